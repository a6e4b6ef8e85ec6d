// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TGradButton: the push button with a cached two-colour gradient face and a 3-D bevel.
// GradColor, FaceColor, HighlightColor, ShadowColor, BevelWidth, BorderWidth, FaceBitmap,
// BuildFaceGradient.
#pragma once

#include "model/tcolor.h"

#include <QAbstractButton>
#include <QImage>
#include <QStaticText>

class TCanvas;

class TGradButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(TColor GradColor READ GradColor WRITE setGradColor)
    Q_PROPERTY(TColor FaceColor READ FaceColor WRITE setFaceColor)
    Q_PROPERTY(TColor HighlightColor READ HighlightColor WRITE setHighlightColor)
    Q_PROPERTY(TColor ShadowColor READ ShadowColor WRITE setShadowColor)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(bool Flat READ Flat WRITE setFlat)

public:
    explicit TGradButton(QWidget *parent = nullptr);
    ~TGradButton() override;

    TColor GradColor() const { return m_GradColor; }
    void setGradColor(TColor color);
    TColor FaceColor() const { return m_FaceColor; }
    void setFaceColor(TColor color);
    TColor HighlightColor() const { return m_HighlightColor; }
    void setHighlightColor(TColor color);
    TColor ShadowColor() const { return m_ShadowColor; }
    void setShadowColor(TColor color);
    int BevelWidth() const { return m_BevelWidth; }
    void setBevelWidth(int width);
    int BorderWidth() const { return m_BorderWidth; }
    void setBorderWidth(int width);
    // Kept for the window descriptions; it changes nothing in the drawing.
    bool Flat() const { return m_Flat; }
    void setFlat(bool flat) { m_Flat = flat; }

    // The caption's font colour (a TColor, resolved at every paint).
    TColor FontColor() const { return m_FontColor; }
    void setFontColor(TColor color);

    // Whether the button takes the keyboard focus (off by default, as designed): Tab then stops
    // on it, a dotted ring inside the bevel shows the focus, and Enter presses it as Space does.
    bool takesFocus() const { return m_takesFocus; }
    void setTakesFocus(bool takes);

    // The cached face: (Width - 2 BorderWidth) x (Height - 2 BorderWidth) from the first
    // paint on, 8 bits per channel.
    const QImage &FaceBitmap() const { return m_FaceBitmap; }

    QSize sizeHint() const override { return {100, 30}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Paint(TCanvas &canvas);
    void paintFocusRing();
    // Fills the whole of `bitmap` with the 256-band gradient from `start` to `end`.
    static void BuildFaceGradient(TColor start, TColor end, QImage &bitmap);
    static void DrawBevel(
        TCanvas &canvas, const QRect &rect, TColor topLeft, TColor bottomRight, int rings);

    QImage m_FaceBitmap;
    TColor m_GradColor = 0xFF0000;
    TColor m_FaceColor = 0x000000;
    TColor m_HighlightColor = 0xFFFFFF;
    TColor m_ShadowColor = 0x000000;
    int m_BevelWidth = 1;
    int m_BorderWidth = 1;
    bool m_Flat = false;
    TColor m_FontColor = 0xFFFFFF;
    bool m_takesFocus = false;

    // The caption laid out and measured, kept until the text or the font changes, so that
    // a paint neither measures nor lays out the text again.
    QString m_measuredText;
    QStaticText m_preparedCaption;
    QSize m_measuredSize;
    bool m_measureValid = false;
};
