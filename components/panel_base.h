// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TPanel: the panel base under TGradPan and the main window's plain band panels: Color,
// Caption, Alignment, bevels, BorderWidth, BorderStyle and the standard face.
#pragma once

#include "model/tcolor.h"

#include <QString>
#include <QWidget>

class QPainter;
class TCanvas;

class TPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)

public:
    enum TAlignment : quint8 { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
    Q_ENUM(TAlignment)
    enum TBevelCut : quint8 { bvNone = 0, bvLowered = 1, bvRaised = 2, bvSpace = 3 };
    Q_ENUM(TBevelCut)
    enum TBorderStyle : quint8 { bsNone = 0, bsSingle = 1 };
    Q_ENUM(TBorderStyle)

    explicit TPanel(QWidget *parent = nullptr);
    ~TPanel() override;

    TColor Color() const { return m_Color; }
    void setColor(TColor color);
    QString Caption() const { return m_Caption; }
    void setCaption(const QString &caption);
    TAlignment Alignment() const { return m_Alignment; }
    void setAlignment(TAlignment alignment);
    TBevelCut BevelOuter() const { return m_BevelOuter; }
    void setBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return m_BevelInner; }
    void setBevelInner(TBevelCut cut);
    int BevelWidth() const { return m_BevelWidth; }
    void setBevelWidth(int width);
    int BorderWidth() const { return m_BorderWidth; }
    void setBorderWidth(int width);
    TBorderStyle BorderStyle() const { return m_BorderStyle; }
    void setBorderStyle(TBorderStyle style);

    // The colour of the panel's font (a TColor; QFont carries no colour).
    TColor FontColor() const { return m_FontColor; }
    void setFontColor(TColor color);

    // The 3-D setting a windowed control takes from its parent (on by default); with it,
    // bsSingle draws a sunken client edge two pixels wide outside the client area.
    bool ParentCtl3D() const { return m_ParentCtl3D; }
    void setParentCtl3D(bool on);

    // Width of the single border on each side (0 without one).
    int borderInset() const;
    // Where the client area's origin lies inside the widget.
    QPoint clientOrigin() const { return {borderInset(), borderInset()}; }
    // The client area in client coordinates: (0, 0, width - 2 inset, height - 2 inset).
    QRect clientRect() const;
    // Places a child given in client coordinates, as a form description positions it.
    void placeChild(QWidget *child, int left, int top, int width, int height) const;

    QSize sizeHint() const override { return {185, 41}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Paints the client area; the canvas origin is the client origin and it is clipped to
    // the client area. The base paints the standard face.
    virtual void Paint(TCanvas &canvas);
    void PaintStandardFace(TCanvas &canvas);

private:
    void paintBorder(QPainter &painter) const;
    void shiftChildren(int oldInset);

    TColor m_Color = clBtnFace;
    QString m_Caption;
    TAlignment m_Alignment = taCenter;
    TBevelCut m_BevelOuter = bvRaised;
    TBevelCut m_BevelInner = bvNone;
    int m_BevelWidth = 1;
    int m_BorderWidth = 0;
    TBorderStyle m_BorderStyle = bsNone;
    bool m_ParentCtl3D = true;
    TColor m_FontColor = clWindowText;
};
