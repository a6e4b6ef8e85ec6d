// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TCanvas: the drawing surface the painted components draw on, over a QPainter, with the
// rules they were designed for: rectangles without their right and bottom edges, lines
// without their end point, text placed by the top of its cell, colours as TColor.
#pragma once

#include "model/tcolor.h"

#include <QColor>
#include <QFont>
#include <QPoint>

class QImage;
class QPainter;
class QStaticText;
class QString;

class TCanvas
{
public:
    // Text alignment, with the top of the text cell as the vertical reference always.
    enum TextAlign : int {
        TA_LEFT = 0,   // the start of the text at the reference point
        TA_RIGHT = 2,  // the end of the text at the reference point
        TA_CENTER = 6, // the middle of the text at the reference point
    };

    explicit TCanvas(QPainter &painter);

    QPainter &painter() const { return m_painter; }

    // Brush: fills and frames.
    void setBrushColor(TColor color);
    TColor brushColor() const { return m_brushColor; }
    // Fills (left, top) up to but not including (right, bottom); nothing when empty.
    void fillRect(int left, int top, int right, int bottom);
    // A one-pixel outline along the inside of the rectangle, in the brush colour.
    void frameRect(int left, int top, int right, int bottom);

    // Pen: one-pixel solid lines.
    void setPenColor(TColor color);
    TColor penColor() const { return m_penColor; }
    void moveTo(int x, int y) { m_penPos = {x, y}; }
    // Draws from the pen position up to, but not including, (x, y), and moves there.
    void lineTo(int x, int y);

    // Font and text.
    void setFont(const QFont &font);
    const QFont &font() const { return m_font; }
    void setFontColor(TColor color);
    TColor fontColor() const { return m_fontColor; }
    void setTextAlign(int align) { m_textAlign = align; }
    int textAlign() const { return m_textAlign; }
    int textWidth(const QString &text) const;
    // The height of the text cell (ascent plus descent) in the current font.
    int textHeight(const QString &text) const;
    // Writes text on a transparent background at the reference point (x, y), placed by
    // the text alignment, in the font colour.
    void textOut(int x, int y, const QString &text);
    // A text laid out beforehand, with the top-left of its cell at (x, y); repeated paints
    // of the same text then skip the layout.
    void textOutPrepared(int x, int y, const QStaticText &text);
    // The same with the text turned counter-clockwise by angle degrees about (x, y).
    void textOutRotated(int x, int y, const QString &text, int angle);

    // Pictures: one to one with the top-left corner at (x, y), or stretched over a
    // rectangle whose right and bottom edges are excluded.
    void draw(int x, int y, const QImage &picture);
    void stretchDraw(int left, int top, int right, int bottom, const QImage &picture);

private:
    void drawTextAt(int x, int y, const QString &text);

    QPainter &m_painter;
    TColor m_brushColor = clWhite;
    QColor m_brush {Qt::white};
    TColor m_penColor = clBlack;
    QColor m_pen {Qt::black};
    QPoint m_penPos;
    QFont m_font;
    TColor m_fontColor = clBlack;
    QColor m_fontQColor {Qt::black};
    int m_textAlign = TA_LEFT;
};

// Draws a picture one to one in logical pixels, each of its pixels covering exactly the device
// pixels that a one-pixel fillRect there covers, as the frames and bevels around it do. At a
// whole device pixel ratio that is what QPainter does anyway. At a fractional one Qt 6.8 lays a
// picture on a grid of its own, from its corner rounded to a device pixel, so its pixels could
// stand a device pixel off those of the rectangles around them; there the picture is filled
// in as rows of rectangles instead.
void DrawOnPixelGrid(QPainter &painter, QPoint topLeft, const QImage &picture);
