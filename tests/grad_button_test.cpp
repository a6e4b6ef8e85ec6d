// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of TGradButton: the default button, the cached face (FaceBitmap), the raised and
// pressed look, BorderWidth and BevelWidth, the caption, setters, the click rules and the
// keyboard focus the button takes when asked; pictures such as the face on the same device
// pixels as the rectangles around them.
#include "components/canvas.h"
#include "components/grad_button.h"
#include "qtry_timeouts.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include <functional>

namespace {

// The size is set in pixels, so the screen's DPI does not change the glyphs. Without antialiasing
// a caption pixel is either the full font colour or untouched, which lets the tests compare ink as
// exact sets of points.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Rendering through grab() runs the widget's paint code even while it is hidden, so this call also
// brings the cached face up to date. The fixed RGB32 format keeps image comparisons independent of
// the pixmap's own format.
QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString colourAt(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y)).name();
}

QString grey(int level)
{
    return QColor(level, level, level).name();
}

// The 28 face rows of the main window's buttons, top to bottom.
constexpr int kFaceRows[28] = {191, 190, 189, 188, 186, 185, 184, 183, 181, 180, 179, 178, 176, 175,
    174, 173, 171, 170, 169, 168, 166, 165, 164, 163, 161, 160, 159, 158};

// A 121 x 30 button dressed as the main window's buttons, without a caption.
void dressAsMainWindowButton(TGradButton &button)
{
    // With the default border of 1 this leaves a face of 121 - 2 = 119 by 30 - 2 = 28 pixels,
    // which is why the table above has 28 rows. Changing the size or border here invalidates the
    // coordinates in the tests below.
    button.resize(121, 30);
    // Colours are written with blue in the high byte and red in the low one. The greys here read
    // the same either way, unlike 0xFF0000, which is blue.
    button.setGradColor(0xC0C0C0);
    button.setFaceColor(0x9D9D9D);
    button.setShadowColor(0x919191);
    button.setFlat(true);
    button.setFont(testFont());
    button.setFontColor(clBlack);
    // The caption is cleared because its ink would cover face pixels that the tests sample.
    // HighlightColor is left at its default white, and both widths at 1.
    button.setText(QString());
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The count goes up when the paint event is delivered, before the widget handles it.
        // Passing the event on to the base class, which returns false, lets the painting go ahead.
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The pixels where `with` differs from `without`, as a set of points.
QList<QPoint> difference(const QImage &with, const QImage &without)
{
    // Points are collected row by row, left to right, so two results can be compared as lists
    // without sorting. `without` must be at least as large as `with`, whose size sets the loops.
    QList<QPoint> points;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                points.append(QPoint(x, y));
        }
    }
    return points;
}

} // namespace

using ButtonWrite = std::function<void(TGradButton &)>;
// Declaring the type to Qt's meta type system lets a setter call travel in a test data column. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ButtonWrite)

class GradButtonTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this slot before the others, and a failure here stops the rest from running. Each
    // slot ending in _data fills the table for the slot of the same name, which then runs once per
    // row.
    void initTestCase();
    void newButtonIsBlueToBlackWithWhiteCaption();
    void faceBitmapHoldsTheTwentyEightRows();
    void raisedLook_data();
    void raisedLook();
    void pressedLook_data();
    void pressedLook();
    void borderWidthThreeResizesAndRebuildsTheFace();
    void bevelWidthZero_data();
    void bevelWidthZero();
    void captionMovesOnePixelWhenPressed();
    void captionWiderThanTheButtonStartsLeftOfIt();
    void disabledButtonLooksRaisedAndDoesNotClick();
    void systemColourIsResolvedWhenTheFaceIsBuilt();
    void setters_data();
    void setters();
    void sizeChangeRebuildsTheFaceAtThePaint();
    void borderOverHalfTheHeightLeavesNoFace();
    void clicksOnReleaseInsideOnly();
    void takesTheFocusOnlyWhenAskedAndShowsIt();
    void facePixelsOnTheDevicePixelGrid_data();
    void facePixelsOnTheDevicePixelGrid();
};

void GradButtonTest::initTestCase()
{
    // The height of 14 gives the caption row (30 - 14) / 2 = 8, and the width of 142 gives the
    // overflowing start at -50. With another font those cases would fail for reasons unrelated to
    // the button.
    QVERIFY2(QFontMetrics(testFont()).height() == 14
            && QFontMetrics(testFont()).horizontalAdvance(QStringLiteral("WWWWWWWWWWWW")) == 142,
        "the caption cases assume DejaVu Sans at 12 pixels");
}

void GradButtonTest::newButtonIsBlueToBlackWithWhiteCaption()
{
    TGradButton button;
    QCOMPARE(button.size(), QSize(100, 30));
    QCOMPARE(button.sizeHint(), QSize(100, 30));
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QCOMPARE(button.text(), QStringLiteral("TGradButton"));
    QCOMPARE(button.FontColor(), TColor(0xFFFFFF));
    QCOMPARE(button.GradColor(), TColor(0xFF0000));
    QCOMPARE(button.FaceColor(), TColor(0x000000));
    QCOMPARE(button.HighlightColor(), TColor(0xFFFFFF));
    QCOMPARE(button.ShadowColor(), TColor(0x000000));
    QCOMPARE(button.BevelWidth(), 1);
    QCOMPARE(button.BorderWidth(), 1);
    // built by the constructor at the full button size, 8 bits per channel
    QCOMPARE(button.FaceBitmap().size(), QSize(100, 30));
    QCOMPARE(button.FaceBitmap().format(), QImage::Format_RGB32);
    // GradColor 0xFF0000 is pure blue, and band 4 of the fade to black has lost 4 of its 255
    // levels: 251, or 0xfb.
    QCOMPARE(colourAt(button.FaceBitmap(), 0, 0), QStringLiteral("#0000fb")); // band 4

    // The grab is what replaces the constructor's 100 x 30 face with one that fits inside the
    // border, 98 x 28, so the order of the size checks around it matters.
    const QImage image = grabbed(button);
    QCOMPARE(button.FaceBitmap().size(), QSize(98, 28));
    QCOMPARE(colourAt(image, 0, 0), QStringLiteral("#000000"));
    QCOMPARE(colourAt(image, 1, 1), QStringLiteral("#ffffff"));   // highlight
    QCOMPARE(colourAt(image, 98, 10), QStringLiteral("#000000")); // shadow is black
    // The raised face starts at (1, 1), so widget row 2 shows face row 1. Band 13 gives 255 - 13 =
    // 242, or 0xf2; in the same way band 242 gives 13, or 0x0d.
    QCOMPARE(colourAt(image, 4, 2), QStringLiteral("#0000f2"));   // face row 1, band 13
    QCOMPARE(colourAt(image, 4, 27), QStringLiteral("#00000d"));  // face row 26, band 242
    int white = 0;
    // The ranges start at 2 and stop before 28 and 98 to leave out the bevel, whose white
    // highlight would otherwise be counted as caption ink.
    for (int y = 2; y < 28; ++y) {
        for (int x = 2; x < 98; ++x)
            white += colourAt(image, x, y) == QStringLiteral("#ffffff");
    }
    QVERIFY(white > 20); // the caption
}

void GradButtonTest::faceBitmapHoldsTheTwentyEightRows()
{
    TGradButton button;
    dressAsMainWindowButton(button);
    // The resize in the dressing step does not rebuild the face by itself; this paint does, so it
    // has to come before the size and rows are read.
    grabbed(button);
    const QImage &face = button.FaceBitmap();
    QCOMPARE(face.size(), QSize(119, 28));
    for (int y = 0; y < 28; ++y) {
        // The rows stay inside the two end colours: row 0 is 191 rather than the 192 of 0xC0, and
        // row 27 is 158 rather than the 157 of 0x9D. The first and last columns are both checked,
        // since each row is one flat colour.
        QCOMPARE(colourAt(face, 0, y), grey(kFaceRows[y]));
        QCOMPARE(colourAt(face, 118, y), grey(kFaceRows[y]));
    }
}

void GradButtonTest::raisedLook_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    const QString black = QStringLiteral("#000000"), white = QStringLiteral("#ffffff");
    const QString shadow = QStringLiteral("#919191");
    QTest::newRow("row_0") << QPoint(60, 0) << black;
    QTest::newRow("row_29") << QPoint(60, 29) << black;
    QTest::newRow("column_0") << QPoint(0, 15) << black;
    QTest::newRow("column_120") << QPoint(120, 15) << black;
    QTest::newRow("highlight_row_start") << QPoint(1, 1) << white;
    // The highlight stops one pixel short of the shadow at both ends: (119, 1) and (1, 28) belong
    // to the shadow, so those two corners show which bevel colour wins.
    QTest::newRow("highlight_row_end") << QPoint(118, 1) << white;
    QTest::newRow("highlight_column_end") << QPoint(1, 27) << white;
    QTest::newRow("shadow_column_top") << QPoint(119, 1) << shadow;
    QTest::newRow("shadow_column_bottom") << QPoint(119, 28) << shadow;
    QTest::newRow("shadow_row_start") << QPoint(1, 28) << shadow;
    QTest::newRow("shadow_row_middle") << QPoint(60, 28) << shadow;
    // Face row 0 lies at y = 1 and row 27 at y = 28, where the bevel covers them at this x. That
    // leaves y from 2 to 27, showing face rows 1 to 26.
    for (int y = 2; y <= 27; ++y)
        QTest::addRow("face_y_%d", y) << QPoint(60, y) << grey(kFaceRows[y - 1]);
    QTest::newRow("face_left") << QPoint(2, 2) << grey(kFaceRows[1]);
    QTest::newRow("face_right") << QPoint(118, 27) << grey(kFaceRows[26]);
}

void GradButtonTest::raisedLook()
{
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    TGradButton button;
    dressAsMainWindowButton(button);
    QCOMPARE(colourAt(grabbed(button), at.x(), at.y()), expected);
}

void GradButtonTest::pressedLook_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    const QString black = QStringLiteral("#000000");
    // The sunken bevel uses the shadow colour at the top and left, and FaceColor, not the
    // highlight, at the bottom and right. FaceColor is 157, a level that no face row has, so the
    // two cannot be confused.
    const QString shadow = QStringLiteral("#919191"), face = QStringLiteral("#9d9d9d");
    QTest::newRow("row_0") << QPoint(60, 0) << black;
    QTest::newRow("column_0") << QPoint(0, 15) << black;
    QTest::newRow("corner") << QPoint(0, 29) << black;
    // The pressed face starts at x = 2, so on the bottom row the pixel at x = 1 still shows the
    // border while (60, 29) shows the face.
    QTest::newRow("left_of_face_on_bottom_row") << QPoint(1, 29) << black;
    QTest::newRow("sunken_left") << QPoint(1, 10) << shadow;
    QTest::newRow("sunken_top") << QPoint(60, 1) << shadow;
    QTest::newRow("sunken_top_end") << QPoint(118, 1) << shadow;
    QTest::newRow("sunken_right") << QPoint(119, 10) << face;
    QTest::newRow("sunken_right_top") << QPoint(119, 1) << face;
    QTest::newRow("sunken_bottom") << QPoint(60, 28) << face;
    // Pressed, the face moves to (2, 2), so face row = y - 2. Row 26 would be at y = 28, but the
    // bevel is drawn over it there, and row 27 appears at y = 29.
    QTest::newRow("face_row_0_shifted") << QPoint(60, 2) << grey(kFaceRows[0]);
    QTest::newRow("face_row_25") << QPoint(60, 27) << grey(kFaceRows[25]);
    // the face's last column and row cover the right and bottom border lines
    QTest::newRow("face_over_right_border") << QPoint(120, 10) << grey(kFaceRows[8]);
    QTest::newRow("face_over_bottom_border") << QPoint(60, 29) << grey(kFaceRows[27]);
    QTest::newRow("face_over_corner") << QPoint(120, 29) << grey(kFaceRows[27]);
}

void GradButtonTest::pressedLook()
{
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    TGradButton button;
    dressAsMainWindowButton(button);
    // Setting the down state directly gives the pressed look without mouse events or a visible
    // window.
    button.setDown(true);
    QCOMPARE(colourAt(grabbed(button), at.x(), at.y()), expected);
}

void GradButtonTest::borderWidthThreeResizesAndRebuildsTheFace()
{
    TGradButton button;
    dressAsMainWindowButton(button);
    // The button must be on screen for the setter below to repaint at once; the size check that
    // follows confirms that a first paint has already fitted the face to the border.
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(button.FaceBitmap().size(), QSize(119, 28));
    // QImage's cache key identifies the image's contents, so a changed key shows that the face was
    // built anew and not merely drawn again.
    const qint64 before = button.FaceBitmap().cacheKey();
    button.setBorderWidth(3);
    // The border takes 3 pixels from each side: 121 - 6 = 115 and 30 - 6 = 24.
    QCOMPARE(button.FaceBitmap().size(), QSize(115, 24)); // painted at once
    QVERIFY(button.FaceBitmap().cacheKey() != before);
    const QImage image = grabbed(button);
    // Each pass checks one of the three border lines on all four sides, counting inward from the
    // edges at x = 120 and y = 29.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(colourAt(image, i, 15), QStringLiteral("#000000"));
        QCOMPARE(colourAt(image, 60, i), QStringLiteral("#000000"));
        QCOMPARE(colourAt(image, 120 - i, 15), QStringLiteral("#000000"));
        QCOMPARE(colourAt(image, 60, 29 - i), QStringLiteral("#000000"));
    }
    QCOMPARE(colourAt(image, 3, 3), QStringLiteral("#ffffff"));
    // The bevel moves inward with the border. The shadow column is now at 121 - 1 - 3 = 117, and
    // the highlight row ends just before it.
    QCOMPARE(colourAt(image, 116, 3), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(image, 117, 3), QStringLiteral("#919191"));
    QCOMPARE(colourAt(image, 60, 26), QStringLiteral("#919191"));
    // The face starts at (3, 3), so y = 4 is its row 1. Band 15 lies about 35 * 15 / 255, or 2
    // levels, below 192, which gives 190.
    QCOMPARE(colourAt(image, 60, 4), grey(190)); // face row 1 of 24, band 15
}

void GradButtonTest::bevelWidthZero_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    QTest::newRow("raised_face_at_border") << false << QPoint(1, 1) << grey(kFaceRows[0]);
    QTest::newRow("raised_face_last") << false << QPoint(119, 28) << grey(kFaceRows[27]);
    QTest::newRow("raised_border") << false << QPoint(120, 28) << QStringLiteral("#000000");
    // The one-pixel shift on pressing does not depend on the bevel. With no bevel to fill the gap,
    // row 1 and column 1 stay black between the border and the face at (2, 2).
    QTest::newRow("pressed_column_1_black") << true << QPoint(1, 10) << QStringLiteral("#000000");
    QTest::newRow("pressed_row_1_black") << true << QPoint(10, 1) << QStringLiteral("#000000");
    QTest::newRow("pressed_face_start") << true << QPoint(2, 2) << grey(kFaceRows[0]);
    QTest::newRow("pressed_face_end") << true << QPoint(120, 29) << grey(kFaceRows[27]);
}

void GradButtonTest::bevelWidthZero()
{
    QFETCH(bool, down);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    TGradButton button;
    dressAsMainWindowButton(button);
    button.setBevelWidth(0);
    button.setDown(down);
    QCOMPARE(colourAt(grabbed(button), at.x(), at.y()), expected);
}

void GradButtonTest::captionMovesOnePixelWhenPressed()
{
    TGradButton button;
    dressAsMainWindowButton(button);
    button.setFontColor(0x0000FF); // red, apart from every face grey
    // A bare picture is needed for each state, because the face and bevel also change on pressing.
    // Subtracting the matching one leaves just the caption's ink.
    const QImage raisedBare = grabbed(button);
    button.setDown(true);
    const QImage pressedBare = grabbed(button);
    button.setText(QStringLiteral("Zamknij"));
    const QImage pressed = grabbed(button);
    button.setDown(false);
    const QImage raised = grabbed(button);

    const QList<QPoint> raisedInk = difference(raised, raisedBare);
    // Two empty sets would compare equal below, so this makes sure there is a caption to compare.
    QVERIFY(raisedInk.size() > 20);
    QList<QPoint> shifted;
    for (const QPoint &p : raisedInk)
        shifted.append(p + QPoint(1, 1));
    // Moving every point by (1, 1) keeps the row-by-row order, so the lists can be compared
    // directly. Ink that was cut off or moved by another amount would break the match.
    QCOMPARE(difference(pressed, pressedBare), shifted);

    // raised, the cell's top-left is at ((121 - width) / 2, (30 - 14) / 2)
    const int width = QFontMetrics(testFont()).horizontalAdvance(QStringLiteral("Zamknij"));
    QImage expected = raisedBare;
    {
        // The inner block ends the painter before the image is compared. Drawing the same text
        // through TCanvas onto the bare button checks the caption's absolute position, which the
        // shift test above cannot show.
        QPainter painter(&expected);
        TCanvas canvas(painter);
        canvas.setFont(testFont());
        canvas.setFontColor(0x0000FF);
        canvas.textOut((121 - width) / 2, 8, QStringLiteral("Zamknij"));
    }
    QCOMPARE(raised, expected);
}

void GradButtonTest::captionWiderThanTheButtonStartsLeftOfIt()
{
    TGradButton button;
    dressAsMainWindowButton(button);
    // The face is now 39 pixels wide, from x = 1 to 39. The bevel takes the two outer columns,
    // leaving 2 to 38 open, which are the columns checked at the end.
    button.resize(41, 30);
    const QImage bare = grabbed(button);
    const QString caption = QStringLiteral("WWWWWWWWWWWW"); // 142 pixels
    button.setText(caption);
    const QImage actual = grabbed(button);
    // X = (41 - 142) / 2 = -50.5, truncated toward zero to -50; Y = (30 - 14) / 2 = 8
    const auto withCaptionAt = [&](int x) {
        QImage image = bare;
        QPainter painter(&image);
        TCanvas canvas(painter);
        canvas.setFont(testFont());
        canvas.setFontColor(clBlack);
        canvas.textOut(x, 8, caption);
        return image;
    };
    QCOMPARE(actual, withCaptionAt(-50));
    QVERIFY(actual != withCaptionAt(-51)); // rounding down would show
    // cut off at both edges: the caption's ink reaches both outer columns of the face
    const auto inkInColumn = [&](int x) {
        // The text cell starts at y = 8 and is 14 pixels high, so its rows are 8 to 21.
        for (int y = 8; y < 22; ++y) {
            if (actual.pixel(x, y) != bare.pixel(x, y))
                return true;
        }
        return false;
    };
    QVERIFY(inkInColumn(2));
    QVERIFY(inkInColumn(38));
}

void GradButtonTest::disabledButtonLooksRaisedAndDoesNotClick()
{
    TGradButton enabled, disabled;
    for (TGradButton *button : {&enabled, &disabled}) {
        dressAsMainWindowButton(*button);
        button->setText(QStringLiteral("Zamknij"));
        button->setFontColor(0x0000FF);
    }
    disabled.setEnabled(false);
    // The two buttons differ in nothing but the enabled state, so comparing whole pictures shows
    // that neither the face, the bevel nor the caption is greyed.
    QCOMPARE(grabbed(disabled), grabbed(enabled));
    disabled.show();
    QVERIFY(QTest::qWaitForWindowExposed(&disabled));
    QSignalSpy clicked(&disabled, &QAbstractButton::clicked);
    QTest::mouseClick(&disabled, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(disabled.isDown(), false);
}

void GradButtonTest::systemColourIsResolvedWhenTheFaceIsBuilt()
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    TGradButton button;
    dressAsMainWindowButton(button);
    // The palette colour is packed with red in the low byte and blue in the high one, as a plain
    // value. If clBtnFace resolves to the same colour, both ends of the blend are equal.
    button.setGradColor(
        TColor(buttonFace.red() | buttonFace.green() << 8 | buttonFace.blue() << 16));
    button.setFaceColor(clBtnFace);
    grabbed(button);
    QCOMPARE(colourAt(button.FaceBitmap(), 5, 0), buttonFace.name());
    // Row 0 is close to GradColor and row 27 close to FaceColor, so this last row is the one that
    // would reveal a wrongly resolved system colour.
    QCOMPARE(colourAt(button.FaceBitmap(), 5, 27), buttonFace.name());
}

void GradButtonTest::setters_data()
{
    QTest::addColumn<ButtonWrite>("write");
    // `paints` is the number of paint events the call may cause, and `rebuilds` tells whether the
    // cached face must be a new image afterwards.
    QTest::addColumn<int>("paints");
    QTest::addColumn<bool>("rebuilds");
    QTest::newRow("GradColor_new")
        << ButtonWrite([](TGradButton &b) { b.setGradColor(0x00FFFF); }) << 1 << true;
    // The unchanged cases repeat the values from the dressing step or the defaults, so a change
    // there has to be repeated here.
    QTest::newRow("GradColor_unchanged")
        << ButtonWrite([](TGradButton &b) { b.setGradColor(0xC0C0C0); }) << 0 << false;
    QTest::newRow("FaceColor_new")
        << ButtonWrite([](TGradButton &b) { b.setFaceColor(0x00FFFF); }) << 1 << true;
    QTest::newRow("FaceColor_unchanged")
        << ButtonWrite([](TGradButton &b) { b.setFaceColor(0x9D9D9D); }) << 0 << false;
    QTest::newRow("HighlightColor_new")
        << ButtonWrite([](TGradButton &b) { b.setHighlightColor(0x00FFFF); }) << 1 << false;
    QTest::newRow("HighlightColor_unchanged")
        << ButtonWrite([](TGradButton &b) { b.setHighlightColor(0xFFFFFF); }) << 0 << false;
    QTest::newRow("ShadowColor_new")
        << ButtonWrite([](TGradButton &b) { b.setShadowColor(0x00FFFF); }) << 1 << false;
    QTest::newRow("ShadowColor_unchanged")
        << ButtonWrite([](TGradButton &b) { b.setShadowColor(0x919191); }) << 0 << false;
    // The bevel is drawn over the face and does not affect its size, so a new width repaints
    // without a rebuild. A new border width changes the face's size and needs both.
    QTest::newRow("BevelWidth_new")
        << ButtonWrite([](TGradButton &b) { b.setBevelWidth(2); }) << 1 << false;
    QTest::newRow("BevelWidth_unchanged")
        << ButtonWrite([](TGradButton &b) { b.setBevelWidth(1); }) << 0 << false;
    QTest::newRow("BorderWidth_new")
        << ButtonWrite([](TGradButton &b) { b.setBorderWidth(2); }) << 1 << true;
    QTest::newRow("BorderWidth_unchanged")
        << ButtonWrite([](TGradButton &b) { b.setBorderWidth(1); }) << 0 << false;
}

void GradButtonTest::setters()
{
    QFETCH(ButtonWrite, write);
    QFETCH(int, paints);
    QFETCH(bool, rebuilds);
    TGradButton button;
    dressAsMainWindowButton(button);
    PaintCounter counter;
    button.installEventFilter(&counter);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Paint events left over from showing the window are handled before the count is taken;
    // otherwise they could be counted against the setter.
    QCoreApplication::processEvents();
    const int before = counter.paints;
    const qint64 face = button.FaceBitmap().cacheKey();
    write(button);
    QCOMPARE(counter.paints - before, paints); // painted before the setter returned
    QCOMPARE(button.FaceBitmap().cacheKey() != face, rebuilds);
    QCoreApplication::processEvents();
    // Checking again after the event loop has run shows that the setter did not also queue a
    // second paint.
    QCOMPARE(counter.paints - before, paints);
}

void GradButtonTest::sizeChangeRebuildsTheFaceAtThePaint()
{
    TGradButton button;
    dressAsMainWindowButton(button);
    grabbed(button);
    const qint64 face = button.FaceBitmap().cacheKey();
    grabbed(button);
    QCOMPARE(button.FaceBitmap().cacheKey(), face); // a paint alone rebuilds nothing
    button.resize(121, 40);
    // Between the resize and the next paint the cache still has the old size, so FaceBitmap() is
    // current only after a paint. The grab below then gives 40 - 2 = 38 rows.
    QCOMPARE(button.FaceBitmap().size(), QSize(119, 28));
    grabbed(button);
    QCOMPARE(button.FaceBitmap().size(), QSize(119, 38));
}

void GradButtonTest::borderOverHalfTheHeightLeavesNoFace()
{
    TGradButton button;
    dressAsMainWindowButton(button);
    // Two borders of 15 use up the whole height of 30, so the face has no rows even though 91
    // columns remain.
    button.setBorderWidth(15);
    const QImage image = grabbed(button);
    QVERIFY(button.FaceBitmap().isNull());
    QCOMPARE(colourAt(image, 60, 5), QStringLiteral("#000000"));
    // The height would now be 30 - 40 = -10. Row 5 lies inside the border in both cases and must
    // still be painted black.
    button.setBorderWidth(20); // a negative face size
    QCOMPARE(colourAt(grabbed(button), 60, 5), QStringLiteral("#000000"));
    QVERIFY(button.FaceBitmap().isNull());
    // Going back to a width that leaves room must rebuild the face, so an empty cache may not be
    // taken for a finished one.
    button.setBorderWidth(1);
    grabbed(button);
    QCOMPARE(button.FaceBitmap().size(), QSize(119, 28));
}

void GradButtonTest::clicksOnReleaseInsideOnly()
{
    QWidget window;
    window.resize(300, 100);
    TGradButton button(&window);
    dressAsMainWindowButton(button);
    button.move(50, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);

    // pressed look while held, click on release over the button
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    QVERIFY(button.isDown());
    // Column 1 tells the two looks apart: shadow grey when pressed, white highlight when raised.
    QCOMPARE(colourAt(grabbed(button), 1, 10), QStringLiteral("#919191"));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!button.isDown());

    // pressed, dragged off and released outside: raised again, no click
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    // The event is built by hand so that it reports the left button as held, which a
    // QAbstractButton needs to treat the move as a drag. The point (200, 60) is relative to the
    // button and lies outside its 121 x 30 area.
    QMouseEvent away(QEvent::MouseMove, QPointF(200, 60),
        QPointF(button.mapToGlobal(QPoint(200, 60))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &away);
    QVERIFY(!button.isDown());
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(colourAt(grabbed(button), 1, 10), QStringLiteral("#ffffff"));

    // the secondary button neither presses nor clicks
    QTest::mousePress(&button, Qt::RightButton, Qt::NoModifier, QPoint(60, 15));
    QVERIFY(!button.isDown());
    QTest::mouseRelease(&button, Qt::RightButton, Qt::NoModifier, QPoint(60, 15));
    QCOMPARE(clicked.count(), 1);

    // the button never takes the focus from a click
    QVERIFY(!button.hasFocus());
}

// Off by default, as designed; once asked, Tab stops on the button, a dotted ring one pixel in
// from the bevel shows the focus, and Enter and Return press it as Space does.
void GradButtonTest::takesTheFocusOnlyWhenAskedAndShowsIt()
{
    QWidget window;
    window.resize(300, 100);
    TGradButton focusable(&window), plain(&window);
    dressAsMainWindowButton(focusable);
    dressAsMainWindowButton(plain);
    plain.move(0, 40);
    QVERIFY(!focusable.takesFocus());
    QCOMPARE(focusable.focusPolicy(), Qt::NoFocus);
    focusable.setTakesFocus(true);
    QCOMPARE(focusable.focusPolicy(), Qt::StrongFocus);
    window.show();
    // Keyboard focus needs an active window, so waiting for mere exposure, as the other tests do,
    // would not be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    focusable.setFocus();
    QTRY_VERIFY(focusable.hasFocus());
    QImage image = grabbed(focusable);
    // The points cover the ring's four corners, at x = 3 and 116 and y = 3 and 25, and the second
    // dots at (5, 3) and (3, 5), which show the step of two.
    for (const QPoint dot :
        {QPoint(3, 3), QPoint(5, 3), QPoint(3, 25), QPoint(116, 3), QPoint(116, 25), QPoint(3, 5)})
        QCOMPARE(colourAt(image, dot.x(), dot.y()), QStringLiteral("#000000"));
    // every other pixel only, over the face's own rows
    QCOMPARE(colourAt(image, 4, 3), grey(kFaceRows[2]));
    QCOMPARE(colourAt(image, 3, 4), grey(kFaceRows[3]));
    focusable.clearFocus();
    QCOMPARE(colourAt(grabbed(focusable), 3, 3), grey(kFaceRows[2]));

    QSignalSpy clicked(&focusable, &QAbstractButton::clicked);
    focusable.setFocus();
    QTest::keyClick(&focusable, Qt::Key_Return);
    // The click may arrive after keyClick() has returned, so the count is polled. Waiting for it
    // before the next key keeps the two presses apart.
    QTRY_COMPARE(clicked.count(), 1);
    QTest::keyClick(&focusable, Qt::Key_Enter);
    QTRY_COMPARE(clicked.count(), 2);

    // A button without the option, even given the focus by the program, shows no ring and
    // ignores Return.
    QSignalSpy plainClicked(&plain, &QAbstractButton::clicked);
    // Qt::NoFocus rules out Tab and clicks, but a direct call to setFocus() still works, which
    // makes this case possible.
    plain.setFocus();
    QTRY_VERIFY(plain.hasFocus());
    QTest::keyClick(&plain, Qt::Key_Return);
    // A click that must not happen cannot be polled for, so a fixed wait gives a late one time to
    // arrive.
    QTest::qWait(200);
    QCOMPARE(plainClicked.count(), 0);
    QCOMPARE(colourAt(grabbed(plain), 3, 3), grey(kFaceRows[2]));
}

void GradButtonTest::facePixelsOnTheDevicePixelGrid_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("at"); // the picture's top-left corner, in logical pixels

    // At ratio 1.5 the corner (1, 3) falls at device position (1.5, 4.5), inside a pixel, while
    // (2, 2) falls exactly at (3, 3). Both are needed because rounding matters just in the first.
    QTest::newRow("1.5_odd_corner") << 1.5 << QPoint(1, 3);
    QTest::newRow("1.5_even_corner") << 1.5 << QPoint(2, 2);
    QTest::newRow("1.25") << 1.25 << QPoint(3, 1);
    QTest::newRow("1.75") << 1.75 << QPoint(1, 2);
    QTest::newRow("2") << 2.0 << QPoint(1, 1);
    QTest::newRow("1") << 1.0 << QPoint(1, 1);
}

// Each picture pixel covers exactly the device pixels a one-pixel rectangle at its place covers,
// so a picture meets the frames and bevels drawn around it without a seam or an overlap; a
// see-through pixel leaves what is under it.
void GradButtonTest::facePixelsOnTheDevicePixelGrid()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, at);

    // Neighbouring pixels get different colours, apart from the run made below, so a pixel that is
    // one place off or stretched shows up. The largest values, 30 * 6 = 180 and 40 * 4 = 160, stay
    // within a byte.
    QImage picture(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(30 * x, 40 * y, 90));
    }
    picture.setPixel(2, 1, qRgba(0, 0, 0, 0));
    picture.setPixel(3, 1, picture.pixel(4, 1)); // a run of one colour

    const auto screen = [&] {
        // The 12 x 10 logical area holds the picture at each tested corner; the farthest right
        // edge is 3 + 7 = 10 and the lowest 3 + 5 = 8. Rounding up keeps the last partial device
        // pixel, for example 10 * 1.25 = 12.5 to 13.
        QImage image(qCeil(12 * ratio), qCeil(10 * ratio), QImage::Format_RGB32);
        // The ratio must be set before painting starts, so that both painters work in logical
        // pixels and meet the same fractional edges.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    QImage drawn = screen();
    {
        QPainter painter(&drawn);
        DrawOnPixelGrid(painter, at, picture);
    }
    QImage filled = screen();
    {
        QPainter painter(&filled);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // The see-through pixel has to be skipped here, because QColor built from a QRgb
                // drops the alpha and would paint it solid black instead of leaving the white.
                if (qAlpha(picture.pixel(x, y)) != 0)
                    painter.fillRect(
                        QRect(at.x() + x, at.y() + y, 1, 1), QColor(picture.pixel(x, y)));
            }
        }
    }
    QCOMPARE(difference(drawn, filled), QList<QPoint>());
    // and the picture is there: its first pixel's colour at its corner
    QCOMPARE(drawn.pixel(qCeil(at.x() * ratio), qCeil(at.y() * ratio)), picture.pixel(0, 0));
}

// The macro supplies main() with the QApplication that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(GradButtonTest)

#include "grad_button_test.moc"
