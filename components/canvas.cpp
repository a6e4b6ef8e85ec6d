// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TCanvas: rectangles, lines, frames, aligned and rotated text and pictures over a
// QPainter, with the exclusive right/bottom edges and end points the components expect.
#include "components/canvas.h"

#include "components/tcolor_qt.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstdlib>

// Turns integer coordinates with exclusive right and bottom edges into QPainter calls. Brush, pen
// and text colours are converted once when set and kept here, so fills and lines pass their colour
// along and do not depend on the painter's own pen or brush. The font goes to the painter at once,
// while the text colour is applied at each text call. The painter is held by reference and must
// outlive the canvas.
TCanvas::TCanvas(QPainter &painter)
    : m_painter(painter)
    , m_font(painter.font())
{ }

void TCanvas::setBrushColor(TColor color)
{
    m_brushColor = color;
    m_brush = ToQColor(color);
}

void TCanvas::fillRect(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    // QRect takes a width and height, so left 2 and right 5 fill columns 2, 3 and 4.
    m_painter.fillRect(QRect(left, top, right - left, bottom - top), m_brush);
}

void TCanvas::frameRect(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    fillRect(left, top, right, top + 1);
    fillRect(left, bottom - 1, right, bottom);
    // The side strips skip the rows already filled. In a frame one pixel high they come out empty
    // and fillRect drops them.
    fillRect(left, top + 1, left + 1, bottom - 1);
    fillRect(right - 1, top + 1, right, bottom - 1);
}

void TCanvas::setPenColor(TColor color)
{
    m_penColor = color;
    m_pen = ToQColor(color);
}

void TCanvas::lineTo(int x, int y)
{
    // The start is copied first because the pen moves even when nothing is drawn.
    const QPoint from = m_penPos;
    m_penPos = {x, y};
    if (from.y() == y) {
        // Leftward the span shifts by one to keep the start and drop the end: from 5 to 2 it
        // covers 3, 4 and 5. A zero-length line gives an empty span.
        const int left = x > from.x() ? from.x() : x + 1;
        const int right = x > from.x() ? x : from.x() + 1;
        if (right > left)
            m_painter.fillRect(QRect(left, y, right - left, 1), m_pen);
        return;
    }
    if (from.x() == x) {
        const int top = y > from.y() ? from.y() : y + 1;
        const int bottom = y > from.y() ? y : from.y() + 1;
        m_painter.fillRect(QRect(x, top, 1, bottom - top), m_pen);
        return;
    }
    // Any other slope: Bresenham's walk, stopping before the end point.
    const int dx = std::abs(x - from.x()), dy = -std::abs(y - from.y());
    const int sx = from.x() < x ? 1 : -1, sy = from.y() < y ? 1 : -1;
    // dy is kept negative, so one error term serves both axes. From (0, 0) to (3, 1) err starts at
    // 2 and the pixels are (0, 0), (1, 0) and (2, 1).
    int err = dx + dy;
    int cx = from.x(), cy = from.y();
    while (cx != x || cy != y) {
        m_painter.fillRect(QRect(cx, cy, 1, 1), m_pen);
        // Taken before either update, so both tests see the same error and one pass can step
        // diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
}

void TCanvas::setFont(const QFont &font)
{
    m_font = font;
    m_painter.setFont(font);
}

void TCanvas::setFontColor(TColor color)
{
    m_fontColor = color;
    m_fontQColor = ToQColor(color);
}

int TCanvas::textWidth(const QString &text) const
{
    // Measures with the painter's current font, not m_font.
    return m_painter.fontMetrics().horizontalAdvance(text);
}

int TCanvas::textHeight(const QString &text) const
{
    Q_UNUSED(text); // every text has the height of the font's cell
    return m_painter.fontMetrics().height();
}

void TCanvas::drawTextAt(int x, int y, const QString &text)
{
    // The reference point is the top of the cell; QPainter draws from the baseline.
    const QFontMetrics metrics = m_painter.fontMetrics();
    int start = x;
    // With x = 100 and a text 40 wide, right alignment starts at 60 and centring at 80.
    if (m_textAlign == TA_RIGHT)
        start = x - metrics.horizontalAdvance(text);
    else if (m_textAlign == TA_CENTER)
        start = x - metrics.horizontalAdvance(text) / 2;
    m_painter.setPen(m_fontQColor);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.drawText(QPoint(start, y + metrics.ascent()), text);
}

void TCanvas::textOut(int x, int y, const QString &text)
{
    drawTextAt(x, y, text);
}

// The text alignment is not applied here.
void TCanvas::textOutPrepared(int x, int y, const QStaticText &text)
{
    m_painter.setPen(m_fontQColor);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.drawStaticText(QPoint(x, y), text);
}

void TCanvas::textOutRotated(int x, int y, const QString &text, int angle)
{
    m_painter.save();
    // Translating before rotating makes (x, y) the pivot, and alignment then runs along the turned
    // text.
    m_painter.translate(x, y);
    m_painter.rotate(-angle); // QPainter turns clockwise on screen, the angle is counter-clockwise
    drawTextAt(0, 0, text);
    m_painter.restore();
}

void TCanvas::draw(int x, int y, const QImage &picture)
{
    DrawOnPixelGrid(m_painter, QPoint(x, y), picture);
}

void TCanvas::stretchDraw(int left, int top, int right, int bottom, const QImage &picture)
{
    if (right <= left || bottom <= top)
        return;
    m_painter.drawImage(QRect(left, top, right - left, bottom - top), picture);
}

void DrawOnPixelGrid(QPainter &painter, QPoint topLeft, const QImage &picture)
{
    const QTransform device = painter.deviceTransform();
    const bool wholeRatio
        = device.m11() == std::floor(device.m11()) && device.m22() == std::floor(device.m22());
    // Rotated or sheared painters also take this path, whatever their scale.
    if (device.type() > QTransform::TxScale || wholeRatio) {
        painter.drawImage(topLeft, picture);
        return;
    }
    // Gives 32-bit, non-premultiplied pixels, as the QRgb reads and fromRgba below need.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width();) {
            // Equal neighbours merge into one fill; starting at x + 1 guarantees progress.
            int end = x + 1;
            while (end < pixels.width() && row[end] == row[x])
                ++end;
            if (qAlpha(row[x]) != 0)
                painter.fillRect(
                    QRect(topLeft.x() + x, topLeft.y() + y, end - x, 1), QColor::fromRgba(row[x]));
            x = end;
        }
    }
    painter.restore();
}
