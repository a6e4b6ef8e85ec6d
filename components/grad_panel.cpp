// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TGradPan: the gradient panel: Paint, BuildColorTable use, PaintLinearGradient,
// PaintMirroredGradient, PaintImage, PaintFrame, DrawRotatedText, WMNCHitTest, WMMove.
#include "components/grad_panel.h"

#include "components/canvas.h"
#include "components/gradient_math.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// PaintFrame draws its bevels in these two fixed colours, not in the desktop's button colours that
// the standard face uses.
constexpr TColor kFrameWhite = 0xFFFFFF;
constexpr TColor kFrameGrey = 0x808080;

} // namespace

// m_Bitmap is filled directly, without setBitmap, so building the panel causes no repaint. The
// default background is bdVertIn, so this picture shows only once an image effect is chosen.
TGradPan::TGradPan(QWidget *parent)
    : TPanel(parent)
{
    // The default picture: white, a black outline round its top-left 49 x 49 square.
    m_Bitmap = QImage(50, 50, QImage::Format_RGB32);
    // The image must have its size before the painter opens on it. A new QImage holds
    // uninitialised pixels, so the white fill has to cover all 50 x 50 of them before the outline
    // is drawn.
    QPainter painter(&m_Bitmap);
    TCanvas canvas(painter);
    canvas.setBrushColor(clWhite);
    canvas.fillRect(0, 0, 50, 50);
    canvas.setBrushColor(clBlack);
    canvas.frameRect(0, 0, 49, 49);
}

TGradPan::~TGradPan() = default;

void TGradPan::setBitmap(const QImage &picture)
{
    m_Bitmap = picture;
    BitmapChanged();
}

// Only the two image effects read m_Bitmap, so under a gradient or flat background the new picture
// is stored without a repaint.
void TGradPan::BitmapChanged()
{
    if (m_BackGroundEffect == bdStretchImage || m_BackGroundEffect == bdTileImage)
        repaint();
}

// The panel's own setters repaint at once, also for the value already stored.
void TGradPan::setBackGroundEffect(TDirection effect)
{
    // The value is stored before repaint() because that call runs the paint event before it
    // returns, and Paint reads the field. The setters below keep the same order.
    m_BackGroundEffect = effect;
    repaint();
}

void TGradPan::setColorEnd(TColor color)
{
    m_ColorEnd = color;
    repaint();
}

// This colour draws the offset copies behind the caption; with tenone it is the colour of the
// caption itself.
void TGradPan::setColorShadow(TColor color)
{
    m_ColorShadow = color;
    repaint();
}

void TGradPan::setColorStart(TColor color)
{
    m_ColorStart = color;
    repaint();
}

// Ctl3D sets the margin round a picture and the border rings in PaintFrame. It is separate from
// the base class's ParentCtl3D, which picks the edge outside the client area.
void TGradPan::setCtl3D(bool on)
{
    m_Ctl3D = on;
    repaint();
}

void TGradPan::setTextEffect(TTextEffect effect)
{
    m_TextEffect = effect;
    repaint();
}

void TGradPan::setTextRotation(TTextRotation rotation)
{
    m_TextRotation = rotation;
    repaint();
}

void TGradPan::setVertAlign(TVertAlign align)
{
    m_VertAlign = align;
    repaint();
}

// Painting does not depend on the margin, so nothing is redrawn; HitTest uses the new value from
// the next call. With 0 no point of the client area falls in a sizing band, and a moveable panel
// can then be dragged but not resized.
void TGradPan::setMarge(int marge)
{
    m_Marge = marge;
}

void TGradPan::setMoveable(bool moveable)
{
    m_Moveable = moveable;
    // Qt sends move events without a pressed button only while tracking is on, and mouseMoveEvent
    // needs them to update the cursor.
    setMouseTracking(moveable); // for the sizing cursors
    if (!moveable)
        unsetCursor();
}

// --- painting ---

void TGradPan::Paint(TCanvas &canvas)
{
    // Font and colour go first because PaintCaption later measures its text on this canvas and
    // reads the font colour back from it.
    canvas.setFont(font());
    canvas.setFontColor(FontColor());
    // The order matters: each step paints over the one before. The standard face also draws bevels
    // and a caption, which a full background fill hides, so PaintCaption and PaintFrame draw them
    // again on top.
    PaintStandardFace(canvas);
    switch (m_BackGroundEffect) {
    case bdFlat:
        FillFlat(canvas);
        break;
    case bdUp:
        PaintLinearGradient(canvas, 0);
        break;
    case bdDown:
        PaintLinearGradient(canvas, 1);
        break;
    case bdLeft:
        PaintLinearGradient(canvas, 2);
        break;
    case bdRight:
        PaintLinearGradient(canvas, 3);
        break;
    // The "In" effects put ColorStart at both outer edges and ColorEnd in the middle; the "Out"
    // effects swap the two. "Horz" stacks horizontal bands, "Vert" sets columns side by side.
    case bdHorzIn:
        PaintMirroredGradient(canvas, false, false);
        break;
    case bdHorzOut:
        PaintMirroredGradient(canvas, true, false);
        break;
    case bdVertIn:
        PaintMirroredGradient(canvas, false, true);
        break;
    case bdVertOut:
        PaintMirroredGradient(canvas, true, true);
        break;
    case bdStretchImage:
    case bdTileImage:
        PaintImage(canvas);
        break;
    }
    PaintCaption(canvas);
    PaintFrame(canvas);
}

void TGradPan::FillFlat(TCanvas &canvas)
{
    canvas.setBrushColor(m_ColorStart);
    canvas.fillRect(0, 0, width(), height());
}

void TGradPan::FillRows(TCanvas &canvas)
{
    const int W = width(), H = height();
    // Each band ends where the next begins, so rounding leaves neither gaps nor overlaps. At a
    // height of 250, band 0 covers rows 0 to 2 and band 1 rows 3 and 4. At a height of 41, band 0
    // runs from 0 to 0 and is empty, while band 1 gets row 0.
    for (int i = 0; i < kPanelBands; ++i) {
        canvas.setBrushColor(ColorTable[std::size_t(i)]);
        canvas.fillRect(0, PanelBandStart(i, H), W, PanelBandStart(i + 1, H));
    }
}

void TGradPan::FillColumns(TCanvas &canvas)
{
    const int W = width(), H = height();
    for (int i = 0; i < kPanelBands; ++i) {
        canvas.setBrushColor(ColorTable[std::size_t(i)]);
        canvas.fillRect(PanelBandStart(i, W), 0, PanelBandStart(i + 1, W), H);
    }
}

void TGradPan::FillRowsMirrored(TCanvas &canvas)
{
    const int W = width(), H = height();
    // The table is walked up through its odd entries and back down through its even ones, so all
    // 100 colours are used once. Bands 49 and 50 show entries 99 and 98, next to each other in the
    // table, which keeps the middle smooth.
    for (int i = 0; i < kPanelBands; ++i) {
        canvas.setBrushColor(ColorTable[std::size_t(MirroredEntry(i))]);
        canvas.fillRect(0, PanelBandStart(i, H), W, PanelBandStart(i + 1, H));
    }
}

void TGradPan::FillColumnsMirrored(TCanvas &canvas)
{
    const int W = width(), H = height();
    for (int i = 0; i < kPanelBands; ++i) {
        canvas.setBrushColor(ColorTable[std::size_t(MirroredEntry(i))]);
        canvas.fillRect(PanelBandStart(i, W), 0, PanelBandStart(i + 1, W), H);
    }
}

// Kind 0 and 1 fill rows, 2 and 3 fill columns; the even kinds run from ColorStart to ColorEnd,
// the odd ones back. ColorTable is rebuilt on each call, before the fill that reads it.
void TGradPan::PaintLinearGradient(TCanvas &canvas, int Kind)
{
    const bool fromStart = Kind == 0 || Kind == 2;
    // The far colour is approached but not reached. With the default colours red goes from 0
    // towards 255 in steps of 2.55, so entry 99 holds 252.
    BuildColorTable(ColorTable, fromStart ? m_ColorStart : m_ColorEnd,
        fromStart ? m_ColorEnd : m_ColorStart, kPanelBands);
    if (Kind < 2)
        FillRows(canvas);
    else
        FillColumns(canvas);
}

void TGradPan::PaintMirroredGradient(TCanvas &canvas, bool Reverse, bool Columns)
{
    BuildColorTable(ColorTable, Reverse ? m_ColorEnd : m_ColorStart,
        Reverse ? m_ColorStart : m_ColorEnd, kPanelBands);
    if (Columns)
        FillColumnsMirrored(canvas);
    else
        FillRowsMirrored(canvas);
}

void TGradPan::PaintImage(TCanvas &canvas)
{
    const int W = width(), H = height();
    // With Ctl3D on, the picture keeps clear of the bevels and border: a bevel of 1 and a border
    // of 3 give a margin of 5.
    const int a = m_Ctl3D ? 2 * BevelWidth() + BorderWidth() : 0;
    // setBitmap accepts a null image, so this falls back to ColorStart; it also keeps the tile
    // divisions below from dividing by zero.
    if (m_Bitmap.isNull() || m_Bitmap.width() <= 0 || m_Bitmap.height() <= 0) {
        FillFlat(canvas);
        return;
    }
    if (m_BackGroundEffect == bdStretchImage) {
        canvas.stretchDraw(a, a, W - a - 1, H - a - 1, m_Bitmap);
        return;
    }
    const int bw = m_Bitmap.width(), bh = m_Bitmap.height();
    // The extra tile covers the remainder of the division. A width of 185 with no margin and
    // 50-pixel tiles gives 3 + 1 = 4 columns, the last starting at 150 and cut off at the panel's
    // edge.
    const int columns = (W - 2 * a) / bw + 1;
    const int rows = (H - 2 * a) / bh + 1;
    if (columns <= 0)
        return;
    for (int c = 1; c <= columns; ++c) {
        for (int r = 1; r <= rows; ++r)
            canvas.draw(a + (c - 1) * bw, a + (r - 1) * bh, m_Bitmap);
    }
}

void TGradPan::PaintCaption(TCanvas &canvas)
{
    const QString text = Caption();
    if (text.isEmpty())
        return; // nothing of an empty caption would show, whatever the effect
    const int W = width(), H = height();
    const int B = BorderWidth() + BevelWidth();
    // The line height comes from a fixed text, so the caption's position does not change with the
    // characters in it.
    const int h = canvas.textHeight(QStringLiteral("^_"));
    int x = 0, y = 0;
    int align = TCanvas::TA_LEFT;
    switch (m_TextRotation) {
    case trNone:
        switch (Alignment()) {
        case taLeftJustify:
            x = B + 2;
            align = TCanvas::TA_LEFT;
            break;
        case taRightJustify:
            x = W - B - 2;
            align = TCanvas::TA_RIGHT;
            break;
        case taCenter:
            x = W / 2;
            align = TCanvas::TA_CENTER;
            break;
        }
        switch (m_VertAlign) {
        case vlTop:
            y = B + 2;
            break;
        case vlCenter:
            y = H / 2 - h / 2;
            break;
        case VlBottom:
            // Here y is the top of the text. With H = 41, B = 1 and h = 16 it becomes 23, so the
            // text takes rows 23 to 38 and row 39 stays free above the bevel.
            y = H - B - h - 1;
            break;
        }
        break;
    // Text turned by 90 degrees reads upwards and its line height extends to the right of x. The
    // vertical alignment therefore picks the text alignment: at the top the text must end at y,
    // hence TA_RIGHT, and at the bottom it starts there.
    case TrUp:
        switch (Alignment()) {
        case taLeftJustify:
            x = B + 2;
            break;
        case taRightJustify:
            x = W - B - h - 1;
            break;
        case taCenter:
            x = W / 2 - h / 2;
            break;
        }
        switch (m_VertAlign) {
        case vlTop:
            y = B + 2;
            align = TCanvas::TA_RIGHT;
            break;
        case vlCenter:
            y = H / 2 - h / 2;
            align = TCanvas::TA_CENTER;
            break;
        case VlBottom:
            y = H - B - 1;
            align = TCanvas::TA_LEFT;
            break;
        }
        break;
    // At 270 degrees the text reads downwards and its height extends to the left of x, so the
    // left-justified x has to include h. The text now starts at the top, which swaps TA_LEFT and
    // TA_RIGHT compared with TrUp.
    case TrDown:
        switch (Alignment()) {
        case taLeftJustify:
            x = h + B + 1;
            break;
        case taRightJustify:
            x = W - B - 2;
            break;
        case taCenter:
            x = h / 2 + W / 2;
            break;
        }
        switch (m_VertAlign) {
        case vlTop:
            y = B + 1;
            align = TCanvas::TA_LEFT;
            break;
        case vlCenter:
            y = H / 2 - h / 2;
            align = TCanvas::TA_CENTER;
            break;
        case VlBottom:
            y = H - B - 2;
            align = TCanvas::TA_RIGHT;
            break;
        }
        break;
    }
    canvas.setTextAlign(align);

    // The caption colour is saved before the shadow colour replaces it, since the last copy needs
    // it again.
    const TColor F = canvas.fontColor();
    canvas.setFontColor(m_ColorShadow);
    const quint16 Angle = m_TextRotation == TrUp ? 90 : m_TextRotation == TrDown ? 270 : 0;
    const auto copy = [&](int dx, int dy) {
        if (m_TextRotation == trNone)
            canvas.textOut(x + dx, y + dy, text);
        else
            DrawRotatedText(canvas, x + dx, y + dy, text, Angle);
    };
    switch (m_TextEffect) {
    case tenone:
        copy(0, 0); // in the shadow colour, which stays the font colour afterwards
        return;
    case teShadow:
        copy(1, 1);
        break;
    // The shadow colour goes left and above, black goes right and below; teLowered swaps the
    // sides. The offsets are in panel pixels, so the edges stay on the same sides when the text is
    // rotated.
    case teRaised:
        copy(-1, 0);
        copy(0, -1);
        canvas.setFontColor(clBlack);
        copy(1, 0);
        copy(0, 1);
        break;
    case teLowered:
        copy(1, 0);
        copy(0, 1);
        canvas.setFontColor(clBlack);
        copy(-1, 0);
        copy(0, -1);
        break;
    case teEmbossed:
        copy(-1, 0);
        copy(1, 0);
        copy(0, -1);
        copy(0, 1);
        break;
    }
    // The unshifted copy comes last so that it covers the middle of the offset ones, leaving only
    // their one-pixel edges visible.
    canvas.setFontColor(F);
    copy(0, 0);
}

void TGradPan::DrawRotatedText(TCanvas &canvas, int X, int Y, const QString &Text, quint16 Angle)
{
    canvas.textOutRotated(X, Y, Text, Angle);
}

void TGradPan::PaintFrame(TCanvas &canvas)
{
    const int W = width(), H = height();
    const int n = BevelWidth();
    const auto colours = [](TBevelCut cut) {
        // bvSpace is drawn like bvLowered
        return cut == bvRaised ? std::pair {kFrameWhite, kFrameGrey}
                               : std::pair {kFrameGrey, kFrameWhite};
    };
    // The second colour is drawn after the first because its lines cover the far ends of the first
    // ones. That forms the slanted corners when the bevel is wider than one pixel.
    if (BevelOuter() != bvNone) {
        const auto [first, second] = colours(BevelOuter());
        canvas.setPenColor(first);
        for (int j = 0; j < n; ++j) {
            canvas.moveTo(j, j);
            canvas.lineTo(W, j);
            canvas.moveTo(j, j);
            canvas.lineTo(j, H);
        }
        canvas.setPenColor(second);
        for (int j = 0; j < n; ++j) {
            canvas.moveTo(j, H - 1 - j);
            canvas.lineTo(W - j, H - 1 - j);
            canvas.moveTo(W - 1 - j, H - 1 - j);
            canvas.lineTo(W - 1 - j, j);
        }
    }
    // The inner bevel starts behind the outer bevel and the border: a bevel of 2 and a border of 3
    // give 5. Without an outer bevel the same border gives 4.
    const int o = BevelOuter() != bvNone ? BorderWidth() + BevelWidth() : BorderWidth() + 1;
    if (BevelInner() != bvNone) {
        const auto [first, second] = colours(BevelInner());
        canvas.setPenColor(first);
        for (int k = 0; k < n; ++k) {
            canvas.moveTo(o + k, o + k);
            canvas.lineTo(W - o - k, o + k);
            canvas.moveTo(o + k, o + k);
            canvas.lineTo(o + k, H - o - k);
        }
        canvas.setPenColor(second);
        for (int k = 0; k < n; ++k) {
            canvas.moveTo(o + k, H - o - k - 1);
            canvas.lineTo(W - o - k, H - o - k - 1);
            canvas.moveTo(W - o - k - 1, H - o - 1);
            canvas.lineTo(W - o - k - 1, o + k);
        }
    }
    if (m_Ctl3D && BevelInner() != bvNone) {
        canvas.setBrushColor(Color());
        // The rings fill the space up to the inner bevel with the panel colour. For a bevel of 2
        // and a border of 3, a2 is 1 and the rings lie at 2, 3 and 4, just before the inner bevel
        // at 5. Without Ctl3D the background shows there.
        const int a2 = BevelOuter() != bvNone ? BevelWidth() - 1 : 0;
        for (int i = 1; i <= BorderWidth(); ++i)
            canvas.frameRect(a2 + i, a2 + i, W - i - a2, H - i - a2);
    }
}

// --- moving and sizing ---

int TGradPan::HitTest(QPoint clientPos) const
{
    if (!m_Moveable)
        return HTNOWHERE; // clicks on the face go to no one; child widgets keep theirs
    const int x = clientPos.x(), y = clientPos.y();
    const int M = m_Marge, W = width(), H = height();
    // Corners are tested before their edges, because the plain edge test would also match them. On
    // a panel narrower than two margins the left side wins over the right.
    if (x < M && y < M)
        return HTTOPLEFT;
    if (x < M && H - y < M)
        return HTBOTTOMLEFT;
    if (x < M)
        return HTLEFT;
    if (W - x < M && y < M)
        return HTTOPRIGHT;
    if (W - x < M && H - y < M)
        return HTBOTTOMRIGHT;
    if (W - x < M)
        return HTRIGHT;
    if (y < M)
        return HTTOP;
    if (H - y < M)
        return HTBOTTOM;
    return HTCAPTION;
}

int TGradPan::WMNCHitTest(QPoint screenPos) const
{
    // mapFromGlobal yields widget coordinates, while HitTest counts from the client origin.
    return HitTest(mapFromGlobal(screenPos) - clientOrigin());
}

void TGradPan::moveEvent(QMoveEvent *event)
{
    // Receivers of the signal run before the base class handles the event.
    emit OnPanelMove(this);
    TPanel::moveEvent(event);
}

void TGradPan::mousePressEvent(QMouseEvent *event)
{
    const int code = HitTest(event->position().toPoint() - clientOrigin());
    if (code == HTNOWHERE || event->button() != Qt::LeftButton) {
        event->ignore(); // let the press reach what lies below the panel
        return;
    }
    // The whole drag is measured from this starting point and geometry. Screen coordinates are
    // needed because the panel moves under the pointer, which would shift local ones.
    m_dragCode = code;
    m_dragStart = event->globalPosition().toPoint();
    m_dragGeometry = geometry();
    event->accept();
}

void TGradPan::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragCode == HTNOWHERE) {
        if (!m_Moveable) {
            event->ignore();
            return;
        }
        updateSizingCursor(event->position().toPoint());
        return;
    }
    const QPoint delta = event->globalPosition().toPoint() - m_dragStart;
    const QRect start = m_dragGeometry;
    if (m_dragCode == HTCAPTION) {
        move(start.topLeft() + delta);
        return;
    }
    int left = start.left(), top = start.top();
    // QRect::right() is left + width - 1, so the exclusive edges are computed by hand.
    int right = start.left() + start.width(), bottom = start.top() + start.height();
    // A dragged edge stops at the opposite one, so the size never goes below 0. With left 10 and
    // right 110, a pull of 150 to the right gives left 110 and width 0, and the right edge stays
    // put.
    if (m_dragCode == HTLEFT || m_dragCode == HTTOPLEFT || m_dragCode == HTBOTTOMLEFT)
        left = qMin(left + delta.x(), right);
    if (m_dragCode == HTRIGHT || m_dragCode == HTTOPRIGHT || m_dragCode == HTBOTTOMRIGHT)
        right = qMax(right + delta.x(), left);
    if (m_dragCode == HTTOP || m_dragCode == HTTOPLEFT || m_dragCode == HTTOPRIGHT)
        top = qMin(top + delta.y(), bottom);
    if (m_dragCode == HTBOTTOM || m_dragCode == HTBOTTOMLEFT || m_dragCode == HTBOTTOMRIGHT)
        bottom = qMax(bottom + delta.y(), top);
    setGeometry(left, top, right - left, bottom - top);
}

void TGradPan::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragCode == HTNOWHERE) {
        event->ignore();
        return;
    }
    // Releasing another button during a drag is accepted but does not end it.
    if (event->button() == Qt::LeftButton)
        m_dragCode = HTNOWHERE;
    event->accept();
}

void TGradPan::updateSizingCursor(QPoint widgetPos)
{
    switch (HitTest(widgetPos - clientOrigin())) {
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case HTLEFT:
    case HTRIGHT:
        setCursor(Qt::SizeHorCursor);
        break;
    case HTTOP:
    case HTBOTTOM:
        setCursor(Qt::SizeVerCursor);
        break;
    // HTCAPTION and HTNOWHERE both end here, which removes a sizing cursor once the pointer leaves
    // the bands.
    default:
        unsetCursor();
        break;
    }
}
