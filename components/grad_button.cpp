// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TGradButton: the gradient push button: BuildFaceGradient into the cached FaceBitmap, the
// black border, the raised or pressed bevel and the centred caption.
#include "components/grad_button.h"

#include "components/canvas.h"
#include "components/gradient_math.h"
#include "components/tcolor_qt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

TGradButton::TGradButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(100, 30);
    m_FaceBitmap = QImage(100, 30, QImage::Format_RGB32);
    BuildFaceGradient(m_GradColor, m_FaceColor, m_FaceBitmap);
    m_FontColor = 0xFFFFFF;
    setText(QStringLiteral("TGradButton"));
}

TGradButton::~TGradButton() = default;

// Each setter leaves an unchanged value alone; otherwise it stores, rebuilds what depends
// on the value and paints at once.
void TGradButton::setGradColor(TColor color)
{
    if (color == m_GradColor)
        return;
    m_GradColor = color;
    BuildFaceGradient(m_GradColor, m_FaceColor, m_FaceBitmap);
    repaint();
}

void TGradButton::setFaceColor(TColor color)
{
    if (color == m_FaceColor)
        return;
    m_FaceColor = color;
    BuildFaceGradient(m_GradColor, m_FaceColor, m_FaceBitmap);
    repaint();
}

void TGradButton::setHighlightColor(TColor color)
{
    if (color == m_HighlightColor)
        return;
    m_HighlightColor = color;
    repaint();
}

void TGradButton::setShadowColor(TColor color)
{
    if (color == m_ShadowColor)
        return;
    m_ShadowColor = color;
    repaint();
}

void TGradButton::setBevelWidth(int width)
{
    if (width == m_BevelWidth)
        return;
    m_BevelWidth = width;
    repaint();
}

void TGradButton::setBorderWidth(int width)
{
    if (width == m_BorderWidth)
        return;
    m_BorderWidth = width;
    repaint();
}

void TGradButton::setFontColor(TColor color)
{
    if (color == m_FontColor)
        return;
    m_FontColor = color;
    update();
}

void TGradButton::setTakesFocus(bool takes)
{
    if (takes == m_takesFocus)
        return;
    m_takesFocus = takes;
    setFocusPolicy(takes ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void TGradButton::keyPressEvent(QKeyEvent *event)
{
    if (m_takesFocus && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TGradButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_measureValid = false;
    QAbstractButton::changeEvent(event);
}

void TGradButton::BuildFaceGradient(TColor start, TColor end, QImage &bitmap)
{
    if (bitmap.isNull())
        return;
    const QColor from = ToQColor(start), to = ToQColor(end);
    const TColor startRgb = rgbColor(from.red(), from.green(), from.blue());
    const TColor endRgb = rgbColor(to.red(), to.green(), to.blue());
    const int height = bitmap.height(), width = bitmap.width();
    for (int i = 0; i < kFaceBands; ++i) {
        const FaceBand band = FaceGradientBand(i, height, startRgb, endRgb);
        const QRgb pixel = ToQColor(band.color).rgb();
        for (int y = std::max(band.top, 0); y < std::min(band.bottom, height); ++y) {
            auto *row = reinterpret_cast<QRgb *>(bitmap.scanLine(y));
            std::fill(row, row + width, pixel);
        }
    }
}

void TGradButton::DrawBevel(
    TCanvas &canvas, const QRect &rect, TColor topLeft, TColor bottomRight, int rings)
{
    const int L = rect.left(), T = rect.top();
    const int Rt = rect.left() + rect.width(), B = rect.top() + rect.height();
    for (int k = 0; k < rings; ++k) {
        // The top-left corner of a ring takes the first colour, its other three the second.
        canvas.setBrushColor(topLeft);
        canvas.fillRect(L + k, T + k, L + k + 1, B - k - 1);
        canvas.fillRect(L + k, T + k, Rt - k - 1, T + k + 1);
        canvas.setBrushColor(bottomRight);
        canvas.fillRect(Rt - k - 1, T + k, Rt - k, B - k);
        canvas.fillRect(L + k, B - k - 1, Rt - k, B - k);
    }
}

void TGradButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    {
        QPainter painter(this);
        TCanvas canvas(painter);
        Paint(canvas);
    }
    if (m_takesFocus && hasFocus())
        paintFocusRing();
}

// Dots of one logical pixel, every other one, filled rather than stroked: a dotted pen spaces
// its dots by device pixels, which differs at each screen scale.
void TGradButton::paintFocusRing()
{
    QPainter painter(this);
    const QColor dot = ToQColor(clBlack);
    const QRect ring = rect().adjusted(3, 3, -4, -4);
    for (int x = ring.left(); x <= ring.right(); x += 2) {
        painter.fillRect(x, ring.top(), 1, 1, dot);
        painter.fillRect(x, ring.bottom(), 1, 1, dot);
    }
    for (int y = ring.top(); y <= ring.bottom(); y += 2) {
        painter.fillRect(ring.left(), y, 1, 1, dot);
        painter.fillRect(ring.right(), y, 1, 1, dot);
    }
}

void TGradButton::Paint(TCanvas &canvas)
{
    const int W = width(), H = height(), bw = m_BorderWidth;
    const QRect F(bw, bw, W - 2 * bw, H - 2 * bw);
    canvas.setFont(font());
    canvas.setFontColor(m_FontColor);

    const QString caption = text();
    if (!m_measureValid || caption != m_measuredText) {
        m_measuredText = caption;
        m_measuredSize = QSize(canvas.textWidth(caption), canvas.textHeight(caption));
        m_preparedCaption.setText(caption);
        m_preparedCaption.setTextFormat(Qt::PlainText); // one line, an ampersand as itself
        m_preparedCaption.prepare(QTransform(), font());
        m_measureValid = true;
    }
    // Integer halving that truncates toward zero, also for a caption wider than the button.
    const int X = (W - m_measuredSize.width()) / 2;
    const int Y = (H - m_measuredSize.height()) / 2;

    const int faceWidth = std::max(W - 2 * bw, 0), faceHeight = std::max(H - 2 * bw, 0);
    if (m_FaceBitmap.width() != faceWidth || m_FaceBitmap.height() != faceHeight) {
        m_FaceBitmap = faceWidth > 0 && faceHeight > 0
            ? QImage(faceWidth, faceHeight, QImage::Format_RGB32)
            : QImage();
        BuildFaceGradient(m_GradColor, m_FaceColor, m_FaceBitmap);
    }

    canvas.setBrushColor(clBlack);
    canvas.fillRect(0, 0, W, H);
    canvas.setTextAlign(TCanvas::TA_LEFT);
    if (!isDown()) {
        canvas.draw(bw, bw, m_FaceBitmap);
        DrawBevel(canvas, F, m_HighlightColor, m_ShadowColor, m_BevelWidth);
        canvas.textOutPrepared(X, Y, m_preparedCaption);
    } else {
        // The face is not clipped to F: its last column and row cover the inner border.
        canvas.draw(bw + 1, bw + 1, m_FaceBitmap);
        DrawBevel(canvas, F, m_ShadowColor, m_FaceColor, m_BevelWidth);
        canvas.textOutPrepared(X + 1, Y + 1, m_preparedCaption);
    }
}
