// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TGradPan: the gradient panel (backgrounds, pictures, bevels, caption effects, moving
// and sizing). BuildColorTable, PaintLinearGradient, PaintMirroredGradient, PaintImage,
// PaintFrame, DrawRotatedText, WMNCHitTest, WMMove, OnPanelMove.
#pragma once

#include "components/panel_base.h"

#include <QImage>
#include <array>

class TGradPan : public TPanel
{
    Q_OBJECT
    Q_PROPERTY(TDirection BackGroundEffect READ BackGroundEffect WRITE setBackGroundEffect)
    Q_PROPERTY(TColor ColorEnd READ ColorEnd WRITE setColorEnd)
    Q_PROPERTY(TColor ColorShadow READ ColorShadow WRITE setColorShadow)
    Q_PROPERTY(TColor ColorStart READ ColorStart WRITE setColorStart)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE setCtl3D)
    Q_PROPERTY(TTextEffect TextEffect READ TextEffect WRITE setTextEffect)
    Q_PROPERTY(TTextRotation TextRotation READ TextRotation WRITE setTextRotation)
    Q_PROPERTY(TVertAlign VertAlign READ VertAlign WRITE setVertAlign)
    Q_PROPERTY(int Marge READ Marge WRITE setMarge)
    Q_PROPERTY(bool Moveable READ Moveable WRITE setMoveable)

public:
    enum TDirection : quint8 {
        bdFlat = 0,
        bdStretchImage = 1,
        bdTileImage = 2,
        bdUp = 3,
        bdDown = 4,
        bdLeft = 5,
        bdRight = 6,
        bdHorzIn = 7,
        bdHorzOut = 8,
        bdVertIn = 9,
        bdVertOut = 10
    };
    Q_ENUM(TDirection)
    enum TVertAlign : quint8 {
        vlTop = 0,
        vlCenter = 1,
        VlBottom = 2 // capital V: the name is spelt so on purpose
    };
    Q_ENUM(TVertAlign)
    enum TTextEffect : quint8 {
        tenone = 0, // all lower case: the name is spelt so on purpose
        teShadow = 1,
        teRaised = 2,
        teLowered = 3,
        teEmbossed = 4
    };
    Q_ENUM(TTextEffect)
    enum TTextRotation : quint8 {
        trNone = 0,
        TrUp = 1, // capital T in both rotations, on purpose
        TrDown = 2
    };
    Q_ENUM(TTextRotation)

    // Hit-test codes of the moving and sizing bands.
    enum HitTestCode : int {
        HTNOWHERE = 0,
        HTCAPTION = 2,
        HTLEFT = 10,
        HTRIGHT = 11,
        HTTOP = 12,
        HTTOPLEFT = 13,
        HTTOPRIGHT = 14,
        HTBOTTOM = 15,
        HTBOTTOMLEFT = 16,
        HTBOTTOMRIGHT = 17
    };

    explicit TGradPan(QWidget *parent = nullptr);
    ~TGradPan() override;

    // The owned picture; writing copies the given picture into it.
    const QImage &Bitmap() const { return m_Bitmap; }
    void setBitmap(const QImage &picture);

    TDirection BackGroundEffect() const { return m_BackGroundEffect; }
    void setBackGroundEffect(TDirection effect);
    TColor ColorEnd() const { return m_ColorEnd; }
    void setColorEnd(TColor color);
    TColor ColorShadow() const { return m_ColorShadow; }
    void setColorShadow(TColor color);
    TColor ColorStart() const { return m_ColorStart; }
    void setColorStart(TColor color);
    bool Ctl3D() const { return m_Ctl3D; }
    void setCtl3D(bool on);
    TTextEffect TextEffect() const { return m_TextEffect; }
    void setTextEffect(TTextEffect effect);
    TTextRotation TextRotation() const { return m_TextRotation; }
    void setTextRotation(TTextRotation rotation);
    TVertAlign VertAlign() const { return m_VertAlign; }
    void setVertAlign(TVertAlign align);
    int Marge() const { return m_Marge; }
    void setMarge(int marge);
    bool Moveable() const { return m_Moveable; }
    void setMoveable(bool moveable);

    // The scratch table of the last gradient paint.
    std::array<TColor, 100> ColorTable {};

    // The hit test for a point in client coordinates: one of HitTestCode.
    int HitTest(QPoint clientPos) const;
    // The same for a point in screen coordinates.
    int WMNCHitTest(QPoint screenPos) const;

signals:
    // Fires on every move of the panel, also for moves made from code.
    void OnPanelMove(TGradPan *sender);

protected:
    void Paint(TCanvas &canvas) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void BitmapChanged();

    // The steps of Paint.
    void FillFlat(TCanvas &canvas);
    void FillRows(TCanvas &canvas);
    void FillColumns(TCanvas &canvas);
    void FillRowsMirrored(TCanvas &canvas);
    void FillColumnsMirrored(TCanvas &canvas);
    void PaintLinearGradient(TCanvas &canvas, int Kind);
    void PaintMirroredGradient(TCanvas &canvas, bool Reverse, bool Columns);
    void PaintImage(TCanvas &canvas);
    void PaintCaption(TCanvas &canvas);
    void DrawRotatedText(TCanvas &canvas, int X, int Y, const QString &Text, quint16 Angle);
    void PaintFrame(TCanvas &canvas);
    void updateSizingCursor(QPoint widgetPos);

    QImage m_Bitmap;
    TDirection m_BackGroundEffect = bdVertIn;
    TVertAlign m_VertAlign = vlCenter;
    TColor m_ColorEnd = 0xFFFFFF;
    TColor m_ColorStart = 0x808000;
    TColor m_ColorShadow = 0x808080;
    TTextEffect m_TextEffect = teShadow;
    TTextRotation m_TextRotation = trNone;
    bool m_Ctl3D = false;
    int m_Marge = 6;
    bool m_Moveable = false;

    // The mouse drag in progress: its hit-test code (0 when none), where it started.
    int m_dragCode = HTNOWHERE;
    QPoint m_dragStart;
    QRect m_dragGeometry;
};
