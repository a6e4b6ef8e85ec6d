// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TPanel: the panel base: Color, Caption, Alignment, BevelOuter, BevelInner, BevelWidth,
// BorderWidth, BorderStyle, the single border outside the client area and the standard face.
#include "components/panel_base.h"

#include "components/canvas.h"

#include <QPainter>

namespace {

// Desktop colours of the sunken client edge that the model's colour list does not name.
constexpr TColor clWindowFrame = kSystemColorFlag | 6;
// These two colour the inner ring of the sunken edge in paintBorder.
constexpr TColor cl3DDkShadow = kSystemColorFlag | 21;
constexpr TColor cl3DLight = kSystemColorFlag | 22;

// One-pixel rings on (left, top, right, bottom), shrinking inwards: the top row and left
// column in `topLeft`, the bottom row and right column (with three corners) in `bottomRight`.
void frame3D(TCanvas &canvas, int &left, int &top, int &right, int &bottom, TColor topLeft,
    TColor bottomRight, int rings)
{
    // The four rectangles of a ring do not overlap. The edges are references, so the caller
    // carries on with the area left inside: (0, 0, 185, 41) becomes (1, 1, 184, 40) after one
    // ring. A count of 0 or less draws nothing.
    for (int k = 0; k < rings; ++k) {
        canvas.setBrushColor(topLeft);
        canvas.fillRect(left, top, right - 1, top + 1);
        canvas.fillRect(left, top + 1, left + 1, bottom - 1);
        canvas.setBrushColor(bottomRight);
        canvas.fillRect(left, bottom - 1, right, bottom);
        canvas.fillRect(right - 1, top, right, bottom - 1);
        ++left;
        ++top;
        --right;
        --bottom;
    }
}

} // namespace

TPanel::TPanel(QWidget *parent)
    : QWidget(parent)
{
    // Qt no longer clears the background before a paint event, so a Paint override has to cover
    // the whole client area itself, as PaintStandardFace does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(185, 41);
}

TPanel::~TPanel() = default;

void TPanel::setColor(TColor color)
{
    m_Color = color;
    // update() only schedules a paint, so several property changes in a row can end in a single
    // one.
    update();
}

void TPanel::setCaption(const QString &caption)
{
    m_Caption = caption;
    update();
}

void TPanel::setAlignment(TAlignment alignment)
{
    m_Alignment = alignment;
    update();
}

void TPanel::setBevelOuter(TBevelCut cut)
{
    m_BevelOuter = cut;
    update();
}

void TPanel::setBevelInner(TBevelCut cut)
{
    m_BevelInner = cut;
    update();
}

void TPanel::setBevelWidth(int width)
{
    m_BevelWidth = width;
    update();
}

void TPanel::setBorderWidth(int width)
{
    m_BorderWidth = width;
    update();
}

void TPanel::setBorderStyle(TBorderStyle style)
{
    // The old inset must be read before the style changes, as borderInset() works from the current
    // fields. Turning on a single border under ParentCtl3D takes it from 0 to 2, and the children
    // move by 2 pixels both ways.
    const int oldInset = borderInset();
    m_BorderStyle = style;
    shiftChildren(oldInset);
    update();
}

void TPanel::setParentCtl3D(bool on)
{
    const int oldInset = borderInset();
    m_ParentCtl3D = on;
    shiftChildren(oldInset);
    update();
}

void TPanel::setFontColor(TColor color)
{
    m_FontColor = color;
    update();
}

// This must match the number of rings paintBorder draws: two for the sunken edge, one for the
// plain frame.
int TPanel::borderInset() const
{
    if (m_BorderStyle != bsSingle)
        return 0;
    return m_ParentCtl3D ? 2 : 1;
}

QRect TPanel::clientRect() const
{
    const int inset = borderInset();
    // The rectangle starts at 0, 0 in client coordinates. A 185 x 41 panel with an inset of 2 has
    // a client area of 181 x 37; a panel smaller than its border gets 0, not a negative size.
    return {0, 0, qMax(0, width() - 2 * inset), qMax(0, height() - 2 * inset)};
}

void TPanel::placeChild(QWidget *child, int left, int top, int width, int height) const
{
    const int inset = borderInset();
    child->setGeometry(left + inset, top + inset, width, height);
}

// Children count their position from the client origin, so they follow it when the border
// changes.
void TPanel::shiftChildren(int oldInset)
{
    const int delta = borderInset() - oldInset;
    if (delta == 0)
        return;
    for (QObject *object : children()) {
        // Child windows such as dialogs are positioned on the screen, not in the panel, so they
        // stay where they are.
        if (auto *child = qobject_cast<QWidget *>(object); child && !child->isWindow())
            child->move(child->pos() + QPoint(delta, delta));
    }
}

void TPanel::paintBorder(QPainter &painter) const
{
    TCanvas canvas(painter);
    int left = 0, top = 0, right = width(), bottom = height();
    // The first ring shrinks the four edges, which places the second one directly inside it.
    if (m_ParentCtl3D) {
        // The sunken client edge: a shadow ring outside a dark-shadow ring.
        frame3D(canvas, left, top, right, bottom, clBtnShadow, clBtnHighlight, 1);
        frame3D(canvas, left, top, right, bottom, cl3DDkShadow, cl3DLight, 1);
    } else {
        canvas.setBrushColor(clWindowFrame);
        canvas.frameRect(left, top, right, bottom);
    }
}

void TPanel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const int inset = borderInset();
    if (inset > 0) {
        // The border has to be painted before the clip is set, since the clip shuts it out. The
        // clip is given in widget coordinates and therefore comes before the translation, after
        // which Paint can draw from 0, 0.
        paintBorder(painter);
        const QRect client = clientRect();
        painter.setClipRect(client.translated(inset, inset));
        painter.translate(inset, inset);
    }
    painter.setFont(font());
    TCanvas canvas(painter);
    Paint(canvas);
}

void TPanel::Paint(TCanvas &canvas)
{
    canvas.setFont(font());
    canvas.setFontColor(m_FontColor);
    PaintStandardFace(canvas);
}

void TPanel::PaintStandardFace(TCanvas &canvas)
{
    const QRect client = clientRect();
    int left = 0, top = 0, right = client.width(), bottom = client.height();
    const auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone)
            return;
        // Any cut other than bvNone and bvLowered gets the raised colours, with the highlight at
        // the top left.
        const bool lowered = cut == bvLowered;
        frame3D(canvas, left, top, right, bottom, lowered ? clBtnShadow : clBtnHighlight,
            lowered ? clBtnHighlight : clBtnShadow, m_BevelWidth);
    };
    // Each step shrinks the rectangle for the next. An outer bevel of 1, a border of 3 and no
    // inner bevel leave (4, 4, 181, 37) of a 185 x 41 client area for the fill and the caption.
    bevel(m_BevelOuter);
    frame3D(canvas, left, top, right, bottom, m_Color, m_Color, m_BorderWidth);
    bevel(m_BevelInner);
    canvas.setBrushColor(m_Color);
    canvas.fillRect(left, top, right, bottom);
    if (m_Caption.isEmpty())
        return;
    const int y = top + (bottom - top - canvas.textHeight(QStringLiteral("W"))) / 2;
    switch (m_Alignment) {
    case taLeftJustify:
        canvas.setTextAlign(TCanvas::TA_LEFT);
        canvas.textOut(left, y, m_Caption);
        break;
    case taRightJustify:
        canvas.setTextAlign(TCanvas::TA_RIGHT);
        canvas.textOut(right, y, m_Caption);
        break;
    case taCenter:
        canvas.setTextAlign(TCanvas::TA_CENTER);
        canvas.textOut((left + right) / 2, y, m_Caption);
        break;
    }
    // Resets the alignment so that later drawing on this canvas starts from the left again.
    canvas.setTextAlign(TCanvas::TA_LEFT);
}
