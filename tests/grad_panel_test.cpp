// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of TGradPan and the layer under it (TPanel, TCanvas): backgrounds, pictures,
// bevels and border rings, caption placement and effects, immediate repaint, the hit test,
// moving and sizing, OnPanelMove.
#include "components/canvas.h"
#include "components/grad_panel.h"
#include "components/tcolor_qt.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// The size is set in pixels, so the screen's resolution does not change the glyphs. The tests that
// place text by pixel take their font from here, and the panel and the comparison canvas must both
// use it, or their pictures would differ by glyph shape rather than by position.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias); // whole pixels in exact colours
    return font;
}

// Renders the widget off screen, so most tests never show their panel. The fixed format makes two
// grabs comparable with == and gives pixels with alpha 0xFF, which is what qRgb() produces for the
// background passed to inkBox(). A grab paints the widget, so it also raises the count of a
// CountingPan.
QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Returns the colour as lower-case "#rrggbb", so a failed QCOMPARE prints two readable colours.
// The expected strings must be written in lower case too. Note the order: red comes first here,
// while a TColor literal has red in its lowest byte.
QString colourAt(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y)).name();
}

// The bounding box of the pixels that differ from `background`.
QRect inkBox(const QImage &image, QRgb background)
{
    // Starts as a null rectangle, and uniting a null rectangle with a pixel gives just that pixel,
    // so the first hit needs no special case. Right and bottom are inclusive: a lone pixel at (4,
    // 7) gives left = right = 4 and top = bottom = 7.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    // Still null when no pixel differs, which is how emptyCaptionDrawsNothing() recognises an
    // untouched background.
    return box;
}

// A new QImage has undefined pixels, so the white fill is what gives the "#ffffff" checks their
// meaning.
QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A panel that counts its paints.
class CountingPan : public TGradPan
{
public:
    // Showing a window may paint it more than once, so tests note this value first and compare the
    // difference, not the total.
    int paints = 0;

protected:
    // Counts first and then paints as usual, so a counted panel still looks like a TGradPan and
    // can be grabbed for colour checks.
    void Paint(TCanvas &canvas) override
    {
        ++paints;
        TGradPan::Paint(canvas);
    }
};

// A parent that records the mouse presses that reach it.
class PressRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    // Accepting the event ends its way up the parent chain. Without this, a press on a recorder
    // nested in another one would be counted by both, since QWidget's own handler ignores presses
    // and Qt then offers them to the parent.
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

} // namespace

// Qt Test runs the private slots in order. A slot named like a test with "_data" added fills the
// table for it, and the test then runs once per row and reads its values with QFETCH. Tests build
// their own panels, so no state passes from one test or row to the next. QFETCH names and types
// must match the addColumn calls exactly.
class GradPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // the canvas rules
    void canvasRectanglesExcludeRightAndBottom();
    void canvasLinesExcludeTheirEndPoint();
    void canvasTextSitsInItsCellByAlignment();
    void canvasRotatedTextTurnsCounterClockwise_data();
    void canvasRotatedTextTurnsCounterClockwise();
    void canvasResolvesSystemColours();

    // properties and lifecycle
    void freshPanelHasTheDefaults();
    void freshPanelPaintsTealMirroredGradientWithRaisedBevel();
    void defaultPictureIsOutlinedSquare();
    void settersRepaintAtOnce_data();
    void settersRepaintAtOnce();
    void pictureRepaintsOnlyInImageModes();

    // backgrounds and frame
    void backgrounds_data();
    void backgrounds();
    void gradientReadsSystemColourBytesWhileFlatResolvesThem();
    void pictures_data();
    void pictures();
    void emptyPictureFallsBackToFlat_data();
    void emptyPictureFallsBackToFlat();
    void frame_data();
    void frame();
    void singleBorderClipsBottomAndRight_data();
    void singleBorderClipsBottomAndRight();
    void childrenCountFromInsideTheBorder();
    void plainPanelPaintsColourWithSystemBevel();

    // caption
    void captionReferencePoint_data();
    void captionReferencePoint();
    void captionEffects_data();
    void captionEffects();
    void emptyCaptionDrawsNothing();

    // moving and sizing
    void hitTest_data();
    void hitTest();
    void hitTestFromScreenPoint();
    void dragMovesAndSizes_data();
    void dragMovesAndSizes();
    void fixedPanelPassesPressesOnButKeepsChildren();
    void onPanelMoveFiresOnEveryMove();
};

void GradPanelTest::initTestCase()
{
    // Qt Test skips the test functions when this slot fails, so a substitute font with another
    // height gives one clear message instead of many wrong positions. The 14 enters the tables as
    // numbers: centred text on an 80-pixel panel has its cell top at 40 - 7 = 33.
    QVERIFY2(QFontMetrics(testFont()).height() == 14,
        "the expected caption positions assume a 14-pixel text cell");
}

// --- the canvas rules ---

void GradPanelTest::canvasRectanglesExcludeRightAndBottom()
{
    QImage image = blankImage(10, 10);
    {
        QPainter painter(&image);
        TCanvas canvas(painter);
        canvas.setBrushColor(0x0000FF); // red
        // The arguments are left, top, right, bottom, not width and height. This call inks columns
        // 2 to 4 and rows 2 to 3, so (4, 3) is the last red pixel and (5, 3) and (4, 4) must stay
        // white.
        canvas.fillRect(2, 2, 5, 4);
        canvas.fillRect(7, 7, 7, 9);    // empty: no width
        canvas.fillRect(8, 8, 6, 9);    // empty: right left of left
        canvas.setBrushColor(0xFF0000); // blue
        // The frame takes the brush colour, not the pen's. It is one pixel thick and covers
        // columns 1 to 5 and rows 5 to 8, with the inside left as it was.
        canvas.frameRect(1, 5, 6, 9);
    }
    QCOMPARE(colourAt(image, 2, 2), QStringLiteral("#ff0000"));
    QCOMPARE(colourAt(image, 4, 3), QStringLiteral("#ff0000"));
    QCOMPARE(colourAt(image, 5, 3), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(image, 4, 4), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(image, 7, 7), QStringLiteral("#ffffff"));
    // This pixel serves both empty rectangles. If the sides of (8, 8, 6, 9) were swapped into
    // order, the fill would cover columns 6 and 7 of row 8 and show up here.
    QCOMPARE(colourAt(image, 7, 8), QStringLiteral("#ffffff"));
    // the frame runs along the inside of (1, 5) - (6, 9)
    QCOMPARE(colourAt(image, 1, 5), QStringLiteral("#0000ff"));
    QCOMPARE(colourAt(image, 5, 5), QStringLiteral("#0000ff"));
    QCOMPARE(colourAt(image, 5, 8), QStringLiteral("#0000ff"));
    QCOMPARE(colourAt(image, 1, 8), QStringLiteral("#0000ff"));
    // The first check is inside the frame and must not be filled; the next two lie on the excluded
    // right column 6 and bottom row 9.
    QCOMPARE(colourAt(image, 3, 7), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(image, 6, 5), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(image, 3, 9), QStringLiteral("#ffffff"));
}

void GradPanelTest::canvasLinesExcludeTheirEndPoint()
{
    QImage image = blankImage(10, 10);
    {
        QPainter painter(&image);
        TCanvas canvas(painter);
        // The four lines run in different directions because the missing pixel belongs to the end
        // of the stroke, not to its right or lower side. From (1, 0) to (6, 0) columns 1 to 5 are
        // inked; from (6, 2) to (1, 2) it is columns 6 to 2.
        canvas.setPenColor(clBlack);
        canvas.moveTo(1, 0);
        canvas.lineTo(6, 0); // rightwards
        canvas.moveTo(6, 2);
        canvas.lineTo(1, 2); // leftwards
        canvas.moveTo(8, 9);
        canvas.lineTo(8, 4); // upwards
        canvas.moveTo(0, 4);
        // Inks (0, 4), (1, 5) and (2, 6); the end (3, 7) stays white, as with the straight lines.
        canvas.lineTo(3, 7); // diagonal
    }
    const QString black = QStringLiteral("#000000"), white = QStringLiteral("#ffffff");
    QCOMPARE(colourAt(image, 1, 0), black);
    QCOMPARE(colourAt(image, 5, 0), black);
    QCOMPARE(colourAt(image, 6, 0), white);
    QCOMPARE(colourAt(image, 6, 2), black);
    QCOMPARE(colourAt(image, 2, 2), black);
    QCOMPARE(colourAt(image, 1, 2), white);
    QCOMPARE(colourAt(image, 8, 9), black);
    QCOMPARE(colourAt(image, 8, 5), black);
    QCOMPARE(colourAt(image, 8, 4), white);
    QCOMPARE(colourAt(image, 0, 4), black);
    QCOMPARE(colourAt(image, 2, 6), black);
    QCOMPARE(colourAt(image, 3, 7), white);
}

void GradPanelTest::canvasTextSitsInItsCellByAlignment()
{
    const QString text = QStringLiteral("Ag");
    const int width = QFontMetrics(testFont()).horizontalAdvance(text);
    // Draws the same text on a fresh image with y fixed at 10, so two results can differ only
    // through the alignment and x. This allows whole pictures to be compared below.
    const auto render = [&](int align, int x) {
        QImage image = blankImage(80, 40);
        QPainter painter(&image);
        TCanvas canvas(painter);
        canvas.setFont(testFont());
        canvas.setFontColor(clBlack);
        canvas.setTextAlign(align);
        canvas.textOut(x, 10, text);
        return image;
    };
    const QImage left = render(TCanvas::TA_LEFT, 30);
    const QRect ink = inkBox(left, qRgb(255, 255, 255));
    // the cell's top is the reference: 14 rows from y 10, the descender of g in its lower part
    QVERIFY2(ink.top() >= 10 && ink.top() <= 13, qPrintable(QString::number(ink.top())));
    // The cell covers rows 10 to 23, so 23 is the last row the descender may reach. The checks use
    // ranges because the cell's place is the rule here, not the exact shape of the glyphs.
    QVERIFY2(ink.bottom() >= 21 && ink.bottom() <= 23, qPrintable(QString::number(ink.bottom())));
    QVERIFY(ink.left() >= 30 && ink.left() <= 31);
    // The ink must end inside the advance width. That same width is then used to shift x for the
    // right-aligned and centred copies.
    QVERIFY(ink.right() < 30 + width);
    // the end of the text at x, and its middle at x
    QCOMPARE(render(TCanvas::TA_RIGHT, 30 + width), left);
    // The halving is integer division, so the canvas must round an odd width the same way. With a
    // width of 15, x is 37 and the text must again start at 37 - 7 = 30.
    QCOMPARE(render(TCanvas::TA_CENTER, 30 + width / 2), left);
}

void GradPanelTest::canvasRotatedTextTurnsCounterClockwise_data()
{
    QTest::addColumn<int>("angle");
    QTest::newRow("up_90") << 90;
    QTest::newRow("down_270") << 270;
}

void GradPanelTest::canvasRotatedTextTurnsCounterClockwise()
{
    // The flat text serves as the reference: its ink box is turned by arithmetic and compared with
    // the ink box of the turned text. Only the boxes are compared, so the test fixes the place and
    // the direction of the turn, not the pixels of the glyphs.
    QFETCH(int, angle);
    const QString text = QStringLiteral("Ag");
    QImage flat = blankImage(60, 60);
    QImage turned = blankImage(60, 60);
    {
        QPainter painter(&flat);
        TCanvas canvas(painter);
        canvas.setFont(testFont());
        canvas.setFontColor(clBlack);
        canvas.textOut(30, 30, text);
    }
    {
        QPainter painter(&turned);
        TCanvas canvas(painter);
        canvas.setFont(testFont());
        canvas.setFontColor(clBlack);
        canvas.textOutRotated(30, 30, text, angle);
    }
    // Turning the flat text about (30, 30) must give the turned text's place: for 90 degrees
    // a pixel at (u, v) goes to (30 + (v - 30), 29 - (u - 30)).
    const QRect flatInk = inkBox(flat, qRgb(255, 255, 255));
    const QRect turnedInk = inkBox(turned, qRgb(255, 255, 255));
    QRect expected;
    // Turning swaps the axes and reverses one of them, so the flat right edge becomes the new top
    // at 90 degrees. Ink in columns 30 to 44 and rows 32 to 42 must land in columns 32 to 42 and
    // rows 15 to 29; at 270 degrees it must land in columns 17 to 27 and rows 30 to 44. The extra
    // -1 is there because pixel u of 60 mirrors to 59 - u.
    if (angle == 90)
        expected = QRect(QPoint(flatInk.top(), 60 - flatInk.right() - 1),
            QPoint(flatInk.bottom(), 60 - flatInk.left() - 1));
    else
        expected = QRect(QPoint(60 - flatInk.bottom() - 1, flatInk.left()),
            QPoint(60 - flatInk.top() - 1, flatInk.right()));
    QCOMPARE(turnedInk, expected);
    // TrUp's cell lies right of x and above y; TrDown's left of x and below y
    if (angle == 90)
        QVERIFY(turnedInk.left() >= 30 && turnedInk.bottom() < 30);
    else
        QVERIFY(turnedInk.right() < 30 && turnedInk.top() >= 30);
}

void GradPanelTest::canvasResolvesSystemColours()
{
    // The expected colours are read from the running application's palette, so the test holds
    // under any desktop theme.
    const QPalette palette = QApplication::palette();
    QCOMPARE(ToQColor(clBtnFace), palette.color(QPalette::Button));
    QCOMPARE(ToQColor(clHighlight), palette.color(QPalette::Highlight));
    QCOMPARE(ToQColor(clBtnShadow), palette.color(QPalette::Dark));
    QCOMPARE(ToQColor(clBtnHighlight), palette.color(QPalette::Light));
    QCOMPARE(ToQColor(clWindowText), palette.color(QPalette::WindowText));
    QCOMPARE(ToQColor(clWindow), palette.color(QPalette::Base));
    // plain colours are 0x00BBGGRR
    QCOMPARE(ToQColor(0x0000FF), QColor(255, 0, 0));
    // The three bytes differ, so any wrong byte order is noticed: the lowest byte 0x56 becomes red
    // and the highest, 0x12, blue.
    QCOMPARE(ToQColor(0x123456), QColor(0x56, 0x34, 0x12));
}

// --- properties and lifecycle ---

void GradPanelTest::freshPanelHasTheDefaults()
{
    // Nothing is set and nothing is painted here, so the checks see what the constructor left
    // behind.
    TGradPan pan;
    QCOMPARE(pan.size(), QSize(185, 41));
    QCOMPARE(pan.sizeHint(), QSize(185, 41));
    QCOMPARE(pan.BackGroundEffect(), TGradPan::bdVertIn);
    QCOMPARE(pan.ColorEnd(), TColor(0xFFFFFF));
    QCOMPARE(pan.ColorShadow(), TColor(0x808080));
    // Teal: blue 0x80, green 0x80 and red 0x00 in TColor order, which reads "#008080" in the
    // painted colours.
    QCOMPARE(pan.ColorStart(), TColor(0x808000));
    QCOMPARE(pan.Ctl3D(), false);
    QCOMPARE(pan.TextEffect(), TGradPan::teShadow);
    QCOMPARE(pan.TextRotation(), TGradPan::trNone);
    QCOMPARE(pan.VertAlign(), TGradPan::vlCenter);
    QCOMPARE(pan.Marge(), 6);
    QCOMPARE(pan.Moveable(), false);
    QCOMPARE(pan.Color(), clBtnFace);
    QCOMPARE(pan.Alignment(), TPanel::taCenter);
    QCOMPARE(pan.BevelOuter(), TPanel::bvRaised);
    QCOMPARE(pan.BevelInner(), TPanel::bvNone);
    QCOMPARE(pan.BevelWidth(), 1);
    QCOMPARE(pan.BorderWidth(), 0);
    QCOMPARE(pan.BorderStyle(), TPanel::bsNone);
    // The table is zero because this panel has never been painted.
    for (TColor entry : pan.ColorTable)
        QCOMPARE(entry, TColor(0));
}

void GradPanelTest::freshPanelPaintsTealMirroredGradientWithRaisedBevel()
{
    TGradPan pan;
    const QImage image = grabbed(pan);
    // With a raised bevel of width 1 the top row and left column are white, and the right column
    // 184 and bottom row 40 are grey. The gradient therefore shows from column 1 to column 183.
    QCOMPARE(colourAt(image, 0, 0), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(image, 0, 20), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(image, 184, 20), QStringLiteral("#808080"));
    QCOMPARE(colourAt(image, 92, 40), QStringLiteral("#808080"));
    // An entry is the start plus its number of hundredths of the way to the end, cut to a whole
    // number. For entry 1 from teal to white, red is 2.55, cut to 2, and green and blue are 128 +
    // 1.27, cut to 129 = 0x81.
    QCOMPARE(colourAt(image, 1, 20), QStringLiteral("#028181"));   // entry 1, one step off teal
    QCOMPARE(colourAt(image, 92, 20), QStringLiteral("#fcfdfd"));  // entry 99, near white
    QCOMPARE(colourAt(image, 183, 20), QStringLiteral("#008080")); // entry 0, teal
}

void GradPanelTest::defaultPictureIsOutlinedSquare()
{
    TGradPan pan;
    const QImage &picture = pan.Bitmap();
    QCOMPARE(picture.size(), QSize(50, 50));
    QCOMPARE(colourAt(picture, 0, 0), QStringLiteral("#000000"));
    QCOMPARE(colourAt(picture, 48, 0), QStringLiteral("#000000"));
    QCOMPARE(colourAt(picture, 0, 48), QStringLiteral("#000000"));
    QCOMPARE(colourAt(picture, 48, 48), QStringLiteral("#000000"));
    QCOMPARE(colourAt(picture, 24, 48), QStringLiteral("#000000"));
    QCOMPARE(colourAt(picture, 1, 1), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(picture, 47, 24), QStringLiteral("#ffffff"));
    // The square ends at 48, so column 49 and row 49 stay white. The tile rows of pictures_data()
    // count on this white gap between neighbouring tiles.
    QCOMPARE(colourAt(picture, 49, 0), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(picture, 49, 49), QStringLiteral("#ffffff"));
    QCOMPARE(colourAt(picture, 10, 49), QStringLiteral("#ffffff"));
}

using PanelWrite = std::function<void(TGradPan &)>;
// Lets a QTest column hold a function, since rows are stored through Qt's meta-type system. It
// must stand at global scope and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(PanelWrite)

void GradPanelTest::settersRepaintAtOnce_data()
{
    // Each row is one write to a shown panel and the number of paints it must cause.
    QTest::addColumn<PanelWrite>("write");
    QTest::addColumn<int>("paints");
    QTest::newRow("ColorStart_new")
        << PanelWrite([](TGradPan &p) { p.setColorStart(0x123456); }) << 1;
    // Assigning the value already held still costs one paint. A shortcut for equal values in these
    // setters would break this row and the other "unchanged" rows.
    QTest::newRow("ColorStart_unchanged")
        << PanelWrite([](TGradPan &p) { p.setColorStart(p.ColorStart()); }) << 1;
    QTest::newRow("ColorEnd_unchanged")
        << PanelWrite([](TGradPan &p) { p.setColorEnd(p.ColorEnd()); }) << 1;
    QTest::newRow("ColorShadow_unchanged")
        << PanelWrite([](TGradPan &p) { p.setColorShadow(p.ColorShadow()); }) << 1;
    QTest::newRow("BackGroundEffect_unchanged")
        << PanelWrite([](TGradPan &p) { p.setBackGroundEffect(p.BackGroundEffect()); }) << 1;
    QTest::newRow("Ctl3D_unchanged") << PanelWrite([](TGradPan &p) { p.setCtl3D(p.Ctl3D()); }) << 1;
    QTest::newRow("TextEffect_unchanged")
        << PanelWrite([](TGradPan &p) { p.setTextEffect(p.TextEffect()); }) << 1;
    QTest::newRow("TextRotation_unchanged")
        << PanelWrite([](TGradPan &p) { p.setTextRotation(p.TextRotation()); }) << 1;
    QTest::newRow("VertAlign_unchanged")
        << PanelWrite([](TGradPan &p) { p.setVertAlign(p.VertAlign()); }) << 1;
    // Marge and Moveable affect the hit test and not the picture, so setting them must not paint.
    QTest::newRow("Marge") << PanelWrite([](TGradPan &p) { p.setMarge(12); }) << 0;
    QTest::newRow("Moveable") << PanelWrite([](TGradPan &p) { p.setMoveable(true); }) << 0;
    QTest::newRow("OnPanelMove_connected")
        << PanelWrite([](TGradPan &p) { QObject::connect(&p, &TGradPan::OnPanelMove, &p, [] {}); })
        << 0;
    // The panel is still on its default gradient, where the picture is not visible.
    // pictureRepaintsOnlyInImageModes() covers the other case.
    QTest::newRow("Bitmap_while_gradient")
        << PanelWrite([](TGradPan &p) { p.setBitmap(QImage(4, 4, QImage::Format_RGB32)); }) << 0;
}

void GradPanelTest::settersRepaintAtOnce()
{
    QFETCH(PanelWrite, write);
    QFETCH(int, paints);
    CountingPan pan;
    pan.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pan));
    // Works off paints still queued from showing the window, so that they cannot be counted as the
    // setter's.
    QCoreApplication::processEvents();
    const int before = pan.paints;
    write(pan);
    // The two comparisons belong together. A setter that merely schedules a paint would fail here
    // with 0, and one that paints at once and schedules another as well would pass here and fail
    // after the events are processed.
    QCOMPARE(pan.paints - before, paints); // painted before the setter returned
    QCoreApplication::processEvents();
    QCOMPARE(pan.paints - before, paints); // and nothing left pending
}

void GradPanelTest::pictureRepaintsOnlyInImageModes()
{
    CountingPan pan;
    pan.resize(60, 60);
    pan.setBevelOuter(TPanel::bvNone);
    pan.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pan));
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    QCoreApplication::processEvents();
    // Read just before the write, because showing the window and every grab add paints of their
    // own.
    int before = pan.paints;
    pan.setBitmap(red);
    QCOMPARE(pan.paints, before);
    // The picture is stored but must not show while the gradient is active. The comparison is made
    // against false because the test requires "not red" and not a particular gradient colour.
    QCOMPARE(colourAt(grabbed(pan), 30, 30) == QStringLiteral("#ff0000"), false);
    pan.setBackGroundEffect(TGradPan::bdStretchImage);
    QCOMPARE(colourAt(grabbed(pan), 30, 30), QStringLiteral("#ff0000"));
    QCoreApplication::processEvents();
    // Taken again, since the change of effect and the grabs above have painted in the meantime.
    before = pan.paints;
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    pan.setBitmap(blue);
    // Now that the picture is the background, the same call must repaint once, and before it
    // returns.
    QCOMPARE(pan.paints - before, 1);
    QCOMPARE(colourAt(grabbed(pan), 30, 30), QStringLiteral("#0000ff"));
}

// --- backgrounds and frame ---

void GradPanelTest::backgrounds_data()
{
    // A row describes one pixel of one panel: effect, size, the two colours as TColor numbers,
    // whether the default bevel stays, the place, and the colour expected there.
    QTest::addColumn<int>("effect");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("end");
    QTest::addColumn<bool>("bevel");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");

    // the main window's leads: 13 rows of bdHorzOut from lead grey to silver
    const char *leadRows[13] = {"#a5a5a5", "#a9a9a9", "#aeaeae", "#b2b2b2", "#b7b7b7", "#bbbbbb",
        "#bfbfbf", "#bbbbbb", "#b6b6b6", "#b2b2b2", "#aeaeae", "#a9a9a9", "#a4a4a4"};
    // The colours are not a mirror image about the middle row 6: row 4 is #b7 but row 8 is #b6,
    // and row 0 is #a5 but row 12 is #a4. The first half of a mirrored gradient uses the odd
    // entries and the second half the even ones, as the 100-pixel bands further down show.
    for (int row = 0; row < 13; ++row) {
        QTest::addRow("lead_row_%d", row)
            << int(TGradPan::bdHorzOut) << QSize(75, 13) << 0xC0C0C0u << 0xA3A3A3u << false
            << QPoint(30, row) << QString::fromLatin1(leadRows[row]);
    }
    // with the bevel: white top line and grey bottom line around 11 gradient rows
    QTest::newRow("lead_bevel_top") << int(TGradPan::bdHorzOut) << QSize(75, 13) << 0xC0C0C0u
                                    << 0xA3A3A3u << true << QPoint(30, 0) << "#ffffff";
    // Same colour as lead row 1 without a bevel, and likewise for row 11. The bevel covers the
    // outermost rows; it does not squeeze the gradient into the space that is left.
    QTest::newRow("lead_bevel_row_1") << int(TGradPan::bdHorzOut) << QSize(75, 13) << 0xC0C0C0u
                                      << 0xA3A3A3u << true << QPoint(30, 1) << "#a9a9a9";
    QTest::newRow("lead_bevel_row_11") << int(TGradPan::bdHorzOut) << QSize(75, 13) << 0xC0C0C0u
                                       << 0xA3A3A3u << true << QPoint(30, 11) << "#a9a9a9";
    QTest::newRow("lead_bevel_bottom") << int(TGradPan::bdHorzOut) << QSize(75, 13) << 0xC0C0C0u
                                       << 0xA3A3A3u << true << QPoint(30, 12) << "#808080";
    QTest::newRow("lead_bevel_left") << int(TGradPan::bdHorzOut) << QSize(75, 13) << 0xC0C0C0u
                                     << 0xA3A3A3u << true << QPoint(0, 6) << "#ffffff";
    QTest::newRow("lead_bevel_right") << int(TGradPan::bdHorzOut) << QSize(75, 13) << 0xC0C0C0u
                                      << 0xA3A3A3u << true << QPoint(74, 6) << "#808080";
    // The two corner rows settle which line owns a shared corner: the top line keeps the right end
    // and the bottom line keeps the left end.
    QTest::newRow("lead_bevel_top_right_white")
        << int(TGradPan::bdHorzOut) << QSize(75, 13) << 0xC0C0C0u << 0xA3A3A3u << true
        << QPoint(74, 0) << "#ffffff";
    QTest::newRow("lead_bevel_bottom_left_grey")
        << int(TGradPan::bdHorzOut) << QSize(75, 13) << 0xC0C0C0u << 0xA3A3A3u << true
        << QPoint(0, 12) << "#808080";

    // 50 pixels of bdLeft: only the even bands are drawn, column c shows entry 2c
    const struct
    {
        int column;
        const char *colour;
    } leftColumns[] = {{0, "#000000"}, {1, "#050505"}, {10, "#323232"}, {20, "#656565"},
        {30, "#989898"}, {40, "#cbcbcb"}, {49, "#f9f9f9"}};
    // Column 10 shows entry 20, which is #323232 = 50 although 20 hundredths of 255 is 51. The
    // table's arithmetic ends just under the whole number and is then cut. A calculation that
    // rounds or hits 51 exactly would give #333333 and fail here.
    for (const auto &c : leftColumns) {
        QTest::addRow("left_50_column_%d", c.column)
            << int(TGradPan::bdLeft) << QSize(50, 20) << 0x000000u << 0xFFFFFFu << false
            << QPoint(c.column, 10) << QString::fromLatin1(c.colour);
    }

    // 100 pixels: one band per pixel; black to white
    const struct
    {
        const char *name;
        TGradPan::TDirection effect;
        // The position across the bands: a row for effects that change from top to bottom, a
        // column for those that change from left to right.
        int along;
        const char *colour;
    } bands[] = {
        {"up_top_entry_0", TGradPan::bdUp, 0, "#000000"},
        {"up_entry_20", TGradPan::bdUp, 20, "#323232"},
        {"up_bottom_entry_99", TGradPan::bdUp, 99, "#fcfcfc"},
        {"down_top_end_colour", TGradPan::bdDown, 0, "#ffffff"},
        {"down_entry_20", TGradPan::bdDown, 20, "#cccccc"},
        {"down_bottom_entry_99", TGradPan::bdDown, 99, "#020202"},
        {"left_first_column", TGradPan::bdLeft, 0, "#000000"},
        {"left_last_column", TGradPan::bdLeft, 99, "#fcfcfc"},
        {"right_first_column", TGradPan::bdRight, 0, "#ffffff"},
        {"right_column_20", TGradPan::bdRight, 20, "#cccccc"},
        {"vert_in_first_band_entry_1", TGradPan::bdVertIn, 0, "#020202"},
        {"vert_in_band_49_entry_99", TGradPan::bdVertIn, 49, "#fcfcfc"},
        {"vert_in_band_50_entry_98", TGradPan::bdVertIn, 50, "#f9f9f9"},
        {"vert_in_last_band_entry_0", TGradPan::bdVertIn, 99, "#000000"},
        {"horz_in_first_band_entry_1", TGradPan::bdHorzIn, 0, "#020202"},
        {"horz_in_band_50_entry_98", TGradPan::bdHorzIn, 50, "#f9f9f9"},
        {"horz_in_last_band_entry_0", TGradPan::bdHorzIn, 99, "#000000"},
        {"vert_out_first_band_entry_1", TGradPan::bdVertOut, 0, "#fcfcfc"},
        {"vert_out_band_49_entry_99", TGradPan::bdVertOut, 49, "#020202"},
        {"vert_out_band_50_entry_98", TGradPan::bdVertOut, 50, "#050505"},
        {"vert_out_last_band_entry_0", TGradPan::bdVertOut, 99, "#ffffff"},
        {"horz_out_first_band_entry_1", TGradPan::bdHorzOut, 0, "#fcfcfc"},
        {"horz_out_last_band_entry_0", TGradPan::bdHorzOut, 99, "#ffffff"},
    };
    // With 100 pixels and 100 entries the mapping can be read directly. The one-way effects show
    // entry n at pixel n. The mirrored ones show entry 2n + 1 at pixel n up to 49, then 98 - 2(n -
    // 50): pixel 49 has entry 99, pixel 50 has 98, pixel 99 has 0. In bdDown, bdRight and the two
    // Out effects entry 0 is ColorEnd, in the others ColorStart.
    for (const auto &b : bands) {
        // Decides whether `along` counts rows or columns. The other coordinate, 37, is arbitrary,
        // because the colour does not change along a band.
        const bool rows = b.effect == TGradPan::bdUp || b.effect == TGradPan::bdDown
            || b.effect == TGradPan::bdHorzIn || b.effect == TGradPan::bdHorzOut;
        QTest::newRow(b.name) << int(b.effect) << QSize(100, 100) << 0x000000u << 0xFFFFFFu << false
                              << (rows ? QPoint(37, b.along) : QPoint(b.along, 37))
                              << QString::fromLatin1(b.colour);
    }
    // the main window's body (115 rows) and end caps (137 rows), tan at the edges: just
    // inside the bevel the body shows entries 3 and 2, the caps at the same window rows 17
    // and 18
    QTest::newRow("body_row_1_entry_3") << int(TGradPan::bdHorzOut) << QSize(237, 115) << 0xA6CAF0u
                                        << 0x63A0E4u << true << QPoint(100, 1) << "#e4a165";
    // Entry 2 runs from the edge colour #e4a063 towards #f0caa6. Green gains 42 * 0.02 = 0.84, cut
    // to 0, and blue gains 67 * 0.02 = 1.34, cut to 1, which gives #e4a064. Entry 3 gains 1 in
    // green and 2 in blue, hence #e4a165 in the row above.
    QTest::newRow("body_row_113_entry_2")
        << int(TGradPan::bdHorzOut) << QSize(237, 115) << 0xA6CAF0u << 0x63A0E4u << true
        << QPoint(100, 113) << "#e4a064";
    QTest::newRow("cap_row_11_entry_17") << int(TGradPan::bdHorzOut) << QSize(80, 137) << 0xA6CAF0u
                                         << 0x63A0E4u << true << QPoint(40, 11) << "#e6a76e";
    // Here the step from entry 17 to 18 changes just the blue byte: 67 * 0.17 = 11.39 gives 0x63 +
    // 11 = 0x6e, and 67 * 0.18 = 12.06 gives 0x6f.
    QTest::newRow("cap_row_123_entry_18") << int(TGradPan::bdHorzOut) << QSize(80, 137) << 0xA6CAF0u
                                          << 0x63A0E4u << true << QPoint(40, 123) << "#e6a76f";
    // TColor is 0x00BBGGRR: 0x0000FF is red
    QTest::newRow("flat_red") << int(TGradPan::bdFlat) << QSize(30, 30) << 0x0000FFu << 0xFFFFFFu
                              << false << QPoint(15, 15) << "#ff0000";
    // The flat fill reaches the last column and row. The stretched picture stops one short of
    // both, as pictures_data() shows.
    QTest::newRow("flat_covers_last_pixel") << int(TGradPan::bdFlat) << QSize(30, 30) << 0x0000FFu
                                            << 0xFFFFFFu << false << QPoint(29, 29) << "#ff0000";
    // With equal colours every step is zero, so the whole gradient must be one colour, even on 30
    // pixels, which is fewer than the table has entries.
    QTest::newRow("up_one_colour_red") << int(TGradPan::bdUp) << QSize(30, 30) << 0x0000FFu
                                       << 0x0000FFu << false << QPoint(15, 15) << "#ff0000";
}

void GradPanelTest::backgrounds()
{
    QFETCH(int, effect);
    QFETCH(QSize, size);
    QFETCH(uint, start);
    QFETCH(uint, end);
    QFETCH(bool, bevel);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    TGradPan pan;
    pan.resize(size);
    pan.setColorStart(start);
    pan.setColorEnd(end);
    pan.setBackGroundEffect(TGradPan::TDirection(effect));
    // A new panel starts with the raised outer bevel, so the bevel rows need no call; the others
    // remove it to expose the outermost pixels.
    if (!bevel)
        pan.setBevelOuter(TPanel::bvNone);
    QCOMPARE(colourAt(grabbed(pan), at.x(), at.y()), expected);
}

void GradPanelTest::gradientReadsSystemColourBytesWhileFlatResolvesThem()
{
    TGradPan pan;
    pan.resize(30, 30);
    pan.setBevelOuter(TPanel::bvNone);
    pan.setColorStart(clBtnFace);
    // The gradient takes the low bytes of clBtnFace as if they were a plain colour, and this end
    // colour equals them. Both ends are then red 15, so the first and last rows match; a lookup in
    // the palette would change the first one.
    pan.setColorEnd(0x00000F);
    pan.setBackGroundEffect(TGradPan::bdUp);
    QCOMPARE(colourAt(grabbed(pan), 15, 0), QStringLiteral("#0f0000")); // red 15, green 0, blue 0
    QCOMPARE(colourAt(grabbed(pan), 15, 29), QStringLiteral("#0f0000"));
    // The same ColorStart value now goes through the palette and comes out as the button colour,
    // so the meaning of a system colour here depends on the effect.
    pan.setBackGroundEffect(TGradPan::bdFlat);
    QCOMPARE(
        colourAt(grabbed(pan), 15, 15), QApplication::palette().color(QPalette::Button).name());
}

void GradPanelTest::pictures_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("ctl3D");
    QTest::addColumn<bool>("quadrants"); // a 2 x 2 picture instead of the default one
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    const int stretch = TGradPan::bdStretchImage, tile = TGradPan::bdTileImage;
    const QSize small(21, 11);
    // stretched over (0, 0) - (20, 10): 10 x 5 pixels per picture pixel; the last column and
    // row keep the base face (Color red)
    QTest::newRow("stretch_top_left")
        << stretch << false << true << small << QPoint(0, 0) << "#000000";
    QTest::newRow("stretch_quadrant_1_end")
        << stretch << false << true << small << QPoint(9, 4) << "#000000";
    // Column 10 is where the second picture pixel starts: 20 columns for 2 picture pixels make 10
    // each, so column 9 still belongs to the first.
    QTest::newRow("stretch_quadrant_2")
        << stretch << false << true << small << QPoint(10, 4) << "#00ff00";
    QTest::newRow("stretch_quadrant_3")
        << stretch << false << true << small << QPoint(9, 5) << "#0000ff";
    QTest::newRow("stretch_quadrant_4_end")
        << stretch << false << true << small << QPoint(19, 9) << "#ffffff";
    QTest::newRow("stretch_last_column_face")
        << stretch << false << true << small << QPoint(20, 5) << "#ff0000";
    QTest::newRow("stretch_last_row_face")
        << stretch << false << true << small << QPoint(5, 10) << "#ff0000";
    // own Ctl3D with BevelWidth 1 and BorderWidth 2: inset 4, picture over (4, 4) - (16, 6)
    const QSize inset(21, 11);
    QTest::newRow("stretch_ctl3d_margin")
        << stretch << true << true << inset << QPoint(3, 3) << "#ff0000";
    // The area from (4, 4) up to (16, 6) is 12 x 2, so a picture pixel covers 6 x 1. Its last
    // pixel (15, 5) falls in the fourth quadrant and is white, and (16, 5) is already outside.
    QTest::newRow("stretch_ctl3d_first")
        << stretch << true << true << inset << QPoint(4, 4) << "#000000";
    QTest::newRow("stretch_ctl3d_last")
        << stretch << true << true << inset << QPoint(15, 5) << "#ffffff";
    QTest::newRow("stretch_ctl3d_right_margin")
        << stretch << true << true << inset << QPoint(16, 5) << "#ff0000";
    QTest::newRow("stretch_ctl3d_bottom_margin")
        << stretch << true << true << inset << QPoint(10, 6) << "#ff0000";
    // the default picture tiled 5 x 3 on 237 x 115, the last tiles cut off
    const QSize body(237, 115);
    QTest::newRow("tile_first_outline")
        << tile << false << false << body << QPoint(0, 10) << "#000000";
    QTest::newRow("tile_first_inside")
        << tile << false << false << body << QPoint(1, 10) << "#ffffff";
    QTest::newRow("tile_first_right_outline")
        << tile << false << false << body << QPoint(48, 10) << "#000000";
    QTest::newRow("tile_first_white_column")
        << tile << false << false << body << QPoint(49, 10) << "#ffffff";
    // The fifth tile starts at 4 * 50 = 200, so column 200 is its left outline. It is cut off at
    // the panel's edge, 37 of its 50 columns being visible.
    QTest::newRow("tile_fifth_column_outline")
        << tile << false << false << body << QPoint(200, 60) << "#000000";
    // The third row of tiles starts at y 100: row 100 is the top outline and row 101, checked
    // next, is inside the square.
    QTest::newRow("tile_third_row_outline")
        << tile << false << false << body << QPoint(236, 100) << "#000000";
    QTest::newRow("tile_third_row_inside")
        << tile << false << false << body << QPoint(236, 101) << "#ffffff";
    // Row 98 is row 48 of the second tile row, the bottom outline of its square.
    QTest::newRow("tile_second_row_bottom")
        << tile << false << false << body << QPoint(120, 98) << "#000000";
    // own Ctl3D with BevelWidth 1 and BorderWidth 2: tiles start at (4, 4), the face around
    QTest::newRow("tile_ctl3d_margin")
        << tile << true << false << body << QPoint(3, 3) << "#ff0000";
    QTest::newRow("tile_ctl3d_first") << tile << true << false << body << QPoint(4, 4) << "#000000";
    // The second tile starts at 4 + 50 = 54, so the inset shifts the whole grid and does not
    // merely cover its edge.
    QTest::newRow("tile_ctl3d_second")
        << tile << true << false << body << QPoint(54, 10) << "#000000";
}

void GradPanelTest::pictures()
{
    QFETCH(int, effect);
    QFETCH(bool, ctl3D);
    QFETCH(bool, quadrants);
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    TGradPan pan;
    pan.resize(size);
    pan.setBevelOuter(TPanel::bvNone);
    pan.setColor(0x0000FF); // the base face shows red where no picture falls
    pan.setCtl3D(ctl3D);
    // Set for the rows without Ctl3D as well. There the picture still starts at (0, 0), so
    // BorderWidth alone does not inset it.
    pan.setBorderWidth(2);
    // Black, green, blue and white, one per quadrant. Red is left out because it marks the base
    // face, so a sampled pixel always tells which source it came from.
    if (quadrants) {
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        picture.setPixel(1, 0, qRgb(0, 255, 0));
        picture.setPixel(0, 1, qRgb(0, 0, 255));
        picture.setPixel(1, 1, qRgb(255, 255, 255));
        pan.setBitmap(picture);
    }
    pan.setBackGroundEffect(TGradPan::TDirection(effect));
    QCOMPARE(colourAt(grabbed(pan), at.x(), at.y()), expected);
}

void GradPanelTest::emptyPictureFallsBackToFlat_data()
{
    QTest::addColumn<int>("effect");
    QTest::newRow("stretch") << int(TGradPan::bdStretchImage);
    QTest::newRow("tile") << int(TGradPan::bdTileImage);
}

void GradPanelTest::emptyPictureFallsBackToFlat()
{
    QFETCH(int, effect);
    TGradPan flat, pictured;
    // Both panels get the same settings, so the null picture is the one difference that matters.
    // Ctl3D is on because it insets a real picture; the fallback must fill the whole area, and a
    // red margin would make the grabs differ.
    for (TGradPan *pan : {&flat, &pictured}) {
        pan->resize(60, 40);
        pan->setColorStart(0x336699);
        pan->setColor(0x0000FF);
        pan->setCtl3D(true);
    }
    flat.setBackGroundEffect(TGradPan::bdFlat);
    pictured.setBitmap(QImage());
    pictured.setBackGroundEffect(TGradPan::TDirection(effect));
    QCOMPARE(grabbed(pictured), grabbed(flat));
    // The comparison above would also pass if both were wrong in the same way, so the colour is
    // checked by value. ColorStart 0x336699 is red 0x99, green 0x66, blue 0x33.
    QCOMPARE(colourAt(grabbed(pictured), 30, 20), QStringLiteral("#996633"));
}

void GradPanelTest::frame_data()
{
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<bool>("ctl3D");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    // The enumerators are kept as int columns, which need no meta-type registration; frame() casts
    // them back.
    const int none = TPanel::bvNone, raised = TPanel::bvRaised, lowered = TPanel::bvLowered,
              space = TPanel::bvSpace;
    // 40 x 30, flat black; Color red for the border rings
    QTest::newRow("raised2_corner")
        << raised << none << 2 << 0 << false << QPoint(0, 0) << "#ffffff";
    QTest::newRow("raised2_second_ring")
        << raised << none << 2 << 0 << false << QPoint(1, 1) << "#ffffff";
    QTest::newRow("raised2_inside")
        << raised << none << 2 << 0 << false << QPoint(2, 2) << "#000000";
    QTest::newRow("raised2_bottom_left")
        << raised << none << 2 << 0 << false << QPoint(0, 29) << "#808080";
    QTest::newRow("raised2_left_above")
        << raised << none << 2 << 0 << false << QPoint(0, 28) << "#ffffff";
    // Top right corners are white and bottom left corners grey, on the outer ring as well as on
    // the second one. The rows next to them, (39, 1) and (0, 28), show where the other colour
    // begins.
    QTest::newRow("raised2_top_right")
        << raised << none << 2 << 0 << false << QPoint(39, 0) << "#ffffff";
    QTest::newRow("raised2_right_below")
        << raised << none << 2 << 0 << false << QPoint(39, 1) << "#808080";
    QTest::newRow("raised2_ring2_top_right")
        << raised << none << 2 << 0 << false << QPoint(38, 1) << "#ffffff";
    QTest::newRow("raised2_ring2_right")
        << raised << none << 2 << 0 << false << QPoint(38, 2) << "#808080";
    QTest::newRow("raised2_ring2_bottom")
        << raised << none << 2 << 0 << false << QPoint(1, 28) << "#808080";
    QTest::newRow("raised2_ring2_left")
        << raised << none << 2 << 0 << false << QPoint(1, 27) << "#ffffff";
    QTest::newRow("lowered_corner")
        << lowered << none << 1 << 0 << false << QPoint(0, 0) << "#808080";
    QTest::newRow("lowered_bottom_right")
        << lowered << none << 1 << 0 << false << QPoint(39, 29) << "#ffffff";
    // bvSpace draws the same lines as bvLowered in both places tested: grey at the top left and
    // white along the bottom.
    QTest::newRow("space_like_lowered")
        << space << none << 1 << 0 << false << QPoint(0, 0) << "#808080";
    QTest::newRow("space_bottom_white")
        << space << none << 1 << 0 << false << QPoint(20, 29) << "#ffffff";
    // outer none, inner raised, BevelWidth 1, BorderWidth 2: inner bevel at offset 3
    QTest::newRow("inner_no_outer_line")
        << none << raised << 1 << 2 << true << QPoint(0, 0) << "#000000";
    QTest::newRow("inner_ring_1") << none << raised << 1 << 2 << true << QPoint(1, 1) << "#ff0000";
    QTest::newRow("inner_ring_2") << none << raised << 1 << 2 << true << QPoint(2, 2) << "#ff0000";
    QTest::newRow("inner_ring_1_bottom_right")
        << none << raised << 1 << 2 << true << QPoint(38, 28) << "#ff0000";
    QTest::newRow("inner_ring_2_bottom_right")
        << none << raised << 1 << 2 << true << QPoint(37, 27) << "#ff0000";
    // The offset 3 is BevelWidth 1 + BorderWidth 2, and the width of the outer bevel counts
    // although none is drawn. On the far sides the line lies at 39 - 3 = 36 and 29 - 3 = 26.
    QTest::newRow("inner_bevel_top_left")
        << none << raised << 1 << 2 << true << QPoint(3, 3) << "#ffffff";
    QTest::newRow("inner_bevel_top_right")
        << none << raised << 1 << 2 << true << QPoint(36, 3) << "#ffffff";
    QTest::newRow("inner_bevel_right")
        << none << raised << 1 << 2 << true << QPoint(36, 4) << "#808080";
    QTest::newRow("inner_bevel_bottom_left")
        << none << raised << 1 << 2 << true << QPoint(3, 26) << "#808080";
    QTest::newRow("inner_bevel_bottom_right")
        << none << raised << 1 << 2 << true << QPoint(36, 26) << "#808080";
    QTest::newRow("inner_inside") << none << raised << 1 << 2 << true << QPoint(4, 4) << "#000000";
    // Without Ctl3D the rings disappear and the background shows through, but the inner bevel
    // keeps its offset of 3.
    QTest::newRow("inner_no_rings_without_ctl3d")
        << none << raised << 1 << 2 << false << QPoint(1, 1) << "#000000";
    QTest::newRow("inner_no_rings_without_ctl3d_2")
        << none << raised << 1 << 2 << false << QPoint(2, 2) << "#000000";
    QTest::newRow("inner_without_ctl3d_bevel")
        << none << raised << 1 << 2 << false << QPoint(3, 3) << "#ffffff";
    // outer raised, inner lowered, BevelWidth 2, BorderWidth 1: ring at 2, inner bevel at 3 and 4
    QTest::newRow("both_outer") << raised << lowered << 2 << 1 << true << QPoint(1, 10)
                                << "#ffffff";
    QTest::newRow("both_ring_left")
        << raised << lowered << 2 << 1 << true << QPoint(2, 10) << "#ff0000";
    QTest::newRow("both_ring_right")
        << raised << lowered << 2 << 1 << true << QPoint(37, 10) << "#ff0000";
    QTest::newRow("both_ring_bottom")
        << raised << lowered << 2 << 1 << true << QPoint(20, 27) << "#ff0000";
    // The outer bevel fills 0 and 1, the ring is at 2, and the inner bevel, also 2 wide, takes 3
    // and 4, so 5 is the first background pixel. On the right the same count from 39 puts the ring
    // at 37 and the inner bevel's first line at 36.
    QTest::newRow("both_inner_first")
        << raised << lowered << 2 << 1 << true << QPoint(3, 10) << "#808080";
    QTest::newRow("both_inner_second")
        << raised << lowered << 2 << 1 << true << QPoint(4, 10) << "#808080";
    QTest::newRow("both_inner_right")
        << raised << lowered << 2 << 1 << true << QPoint(36, 10) << "#ffffff";
    QTest::newRow("both_inside") << raised << lowered << 2 << 1 << true << QPoint(5, 10)
                                 << "#000000";
    // rings need an inner bevel
    QTest::newRow("no_rings_without_inner")
        << raised << none << 1 << 2 << true << QPoint(1, 10) << "#000000";
}

void GradPanelTest::frame()
{
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, bevelWidth);
    QFETCH(int, borderWidth);
    QFETCH(bool, ctl3D);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    TGradPan pan;
    pan.resize(40, 30);
    // The colours separate the sources: black is the background, red the border rings, white and
    // grey the bevels. The rings use Color, the flat background ColorStart.
    pan.setBackGroundEffect(TGradPan::bdFlat);
    pan.setColorStart(0x000000);
    pan.setColor(0x0000FF);
    pan.setBevelOuter(TPanel::TBevelCut(outer));
    pan.setBevelInner(TPanel::TBevelCut(inner));
    pan.setBevelWidth(bevelWidth);
    pan.setBorderWidth(borderWidth);
    pan.setCtl3D(ctl3D);
    QCOMPARE(colourAt(grabbed(pan), at.x(), at.y()), expected);
}

void GradPanelTest::singleBorderClipsBottomAndRight_data()
{
    QTest::addColumn<bool>("parentCtl3D");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    // The edge belongs to the system's look, so its colours come from the palette, whereas the
    // panel's own bevel lines are fixed white and grey.
    const QPalette palette = QApplication::palette();
    // 60 x 30 with a sunken 2-pixel edge: client 56 x 26 from (2, 2)
    QTest::newRow("edge_outer") << true << QPoint(0, 0) << palette.color(QPalette::Dark).name();
    QTest::newRow("edge_inner") << true << QPoint(1, 1) << palette.color(QPalette::Shadow).name();
    QTest::newRow("edge_outer_bottom_right")
        << true << QPoint(59, 29) << palette.color(QPalette::Light).name();
    QTest::newRow("edge_inner_bottom_right")
        << true << QPoint(58, 28) << palette.color(QPalette::Midlight).name();
    QTest::newRow("white_top_line") << true << QPoint(10, 2) << "#ffffff";
    QTest::newRow("white_left_line") << true << QPoint(2, 10) << "#ffffff";
    // The last client column is 2 + 56 - 1 = 57 and the last client row is 2 + 26 - 1 = 27. The
    // white lines at the top and left are there, but at these two the background shows instead of
    // the grey lines.
    QTest::newRow("no_grey_right_line") << true << QPoint(57, 10) << "#000000";
    QTest::newRow("no_grey_bottom_line") << true << QPoint(10, 27) << "#000000";
    QTest::newRow("no_grey_corner") << true << QPoint(57, 27) << "#000000";
    // without the 3-D setting: a one-pixel border, client 58 x 28 from (1, 1)
    QTest::newRow("flat_border") << false << QPoint(0, 0) << palette.color(QPalette::Shadow).name();
    QTest::newRow("flat_white_top_line") << false << QPoint(10, 1) << "#ffffff";
    // The same holds with the thin border: the last client column is 58 and the last row is 28.
    QTest::newRow("flat_no_grey_right_line") << false << QPoint(58, 10) << "#000000";
    QTest::newRow("flat_no_grey_bottom_line") << false << QPoint(10, 28) << "#000000";
}

void GradPanelTest::singleBorderClipsBottomAndRight()
{
    QFETCH(bool, parentCtl3D);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    TGradPan pan;
    pan.resize(60, 30);
    pan.setBackGroundEffect(TGradPan::bdFlat);
    pan.setColorStart(0x000000);
    // This switch, and not the panel's own Ctl3D, selects between the sunken 2-pixel edge and the
    // 1-pixel line.
    pan.setParentCtl3D(parentCtl3D);
    pan.setBorderStyle(TPanel::bsSingle);
    // The client rectangle starts at (0, 0) in its own coordinates and loses the border on both
    // sides: 60 - 4 = 56 and 30 - 4 = 26, or 58 and 28 with the thin border.
    QCOMPARE(pan.clientRect(), parentCtl3D ? QRect(0, 0, 56, 26) : QRect(0, 0, 58, 28));
    QCOMPARE(colourAt(grabbed(pan), at.x(), at.y()), expected);
}

void GradPanelTest::childrenCountFromInsideTheBorder()
{
    TGradPan pan;
    pan.resize(397, 73);
    pan.setBorderStyle(TPanel::bsSingle);
    // Declared after its parent so that it is destroyed first. A parent deletes the children it
    // still has, which must not happen to an object on the stack.
    QWidget child(&pan);
    // Takes client coordinates, while geometry() is in widget coordinates, so the border of 2 is
    // added to the position and not to the size.
    pan.placeChild(&child, 96, 8, 81, 21);
    QCOMPARE(child.geometry(), QRect(98, 10, 81, 21));
    QCOMPARE(pan.clientRect(), QRect(0, 0, 393, 69));
    pan.setCtl3D(true); // the panel's own switch leaves the border alone
    QCOMPARE(pan.clientRect(), QRect(0, 0, 393, 69));
    pan.setBorderStyle(TPanel::bsNone);
    // Removing the border moves the child to (96, 8) without a new call to placeChild(), so its
    // client position must be kept and applied again whenever the border changes.
    QCOMPARE(child.geometry(), QRect(96, 8, 81, 21));
}

void GradPanelTest::plainPanelPaintsColourWithSystemBevel()
{
    TPanel p1;
    p1.resize(25, 113);
    p1.setColor(0x0000FF);
    const QImage image = grabbed(p1);
    const QPalette palette = QApplication::palette();
    // The plain panel takes its bevel colours from the palette's Light and Dark, unlike TGradPan
    // with its fixed white and grey. Light or Dark must not be replaced by literals here, or the
    // test would depend on the theme.
    QCOMPARE(colourAt(image, 0, 0), palette.color(QPalette::Light).name());
    QCOMPARE(colourAt(image, 0, 50), palette.color(QPalette::Light).name());
    QCOMPARE(colourAt(image, 24, 50), palette.color(QPalette::Dark).name());
    QCOMPARE(colourAt(image, 12, 112), palette.color(QPalette::Dark).name());
    // The first and last pixels inside the bevel. Together they show that the line is one pixel
    // wide on all four sides and that Color fills everything between.
    QCOMPARE(colourAt(image, 1, 1), QStringLiteral("#ff0000"));
    QCOMPARE(colourAt(image, 23, 111), QStringLiteral("#ff0000"));
}

// --- caption ---

void GradPanelTest::captionReferencePoint_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("vertAlign");
    QTest::addColumn<QPoint>("reference");
    QTest::addColumn<int>("textAlign");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("outerBevel");
    QTest::addColumn<int>("borderWidth");
    const int left = TPanel::taLeftJustify, right = TPanel::taRightJustify,
              centre = TPanel::taCenter;
    const int top = TGradPan::vlTop, middle = TGradPan::vlCenter, bottom = TGradPan::VlBottom;
    const int L = TCanvas::TA_LEFT, R = TCanvas::TA_RIGHT, C = TCanvas::TA_CENTER;
    // Flat text leaves B + 2 pixels at the left, top and right, and B + 1 below its cell. Up text
    // has its cell to the right of x, so right justification gives 120 - 1 - 14 - 1 = 104. Down
    // text has it to the left of x, so left justification gives 1 + 1 + 14 = 16. Centring shifts x
    // by half a cell, to 53 or 67.
    const int none = TGradPan::trNone, up = TGradPan::TrUp, down = TGradPan::TrDown;
    // 120 x 80 with BevelWidth 1 and BorderWidth 0: B = 1; the cell height h is 14
    const auto row = [](const char *name, int rotation, int alignment, int vertAlign,
                         QPoint reference, int textAlign, QSize size = QSize(120, 80),
                         bool outerBevel = true, int borderWidth = 0) {
        QTest::newRow(name) << rotation << alignment << vertAlign << reference << textAlign << size
                            << outerBevel << borderWidth;
    };
    row("none_left_top", none, left, top, QPoint(3, 3), L);
    row("none_left_center", none, left, middle, QPoint(3, 33), L);
    row("none_left_bottom", none, left, bottom, QPoint(3, 64), L);
    row("none_right_top", none, right, top, QPoint(117, 3), R);
    row("none_right_bottom", none, right, bottom, QPoint(117, 64), R);
    row("none_center_center", none, centre, middle, QPoint(60, 33), C);
    row("none_center_top", none, centre, top, QPoint(60, 3), C);
    // Up text is read from bottom to top, so its end is at the top and vlTop needs right
    // alignment; for down text vlTop needs left alignment. With vlCenter the y stays 33 in all
    // three rotations.
    row("up_left_top", up, left, top, QPoint(3, 3), R);
    row("up_left_center", up, left, middle, QPoint(3, 33), C);
    row("up_left_bottom", up, left, bottom, QPoint(3, 78), L);
    row("up_right_top", up, right, top, QPoint(104, 3), R);
    row("up_center_center", up, centre, middle, QPoint(53, 33), C);
    row("up_center_bottom", up, centre, bottom, QPoint(53, 78), L);
    row("down_left_top", down, left, top, QPoint(16, 2), L);
    row("down_left_center", down, left, middle, QPoint(16, 33), C);
    row("down_right_bottom", down, right, bottom, QPoint(117, 77), R);
    row("down_right_top", down, right, top, QPoint(117, 2), L);
    row("down_center_center", down, centre, middle, QPoint(67, 33), C);
    row("down_center_bottom", down, centre, bottom, QPoint(67, 77), R);
    // the defaults on the input panel's 397 x 73: centred on x 198, cell top at 36 - 7
    row("defaults_397x73", none, centre, middle, QPoint(198, 29), C, QSize(397, 73));
    // the margin counts BevelWidth even with no bevel drawn
    row("left_top_without_bevel", none, left, top, QPoint(3, 3), L, QSize(120, 80), false);
    // B = BorderWidth 2 + BevelWidth 1 = 3
    row("none_right_bottom_border_2", none, right, bottom, QPoint(115, 62), R, QSize(120, 80), true,
        2);
    // A border of 2 raises B from 1 to 3, so the reference moves inwards by 2 on both axes: x from
    // 104 to 102, and y from 78 to 76 as compared with up_center_bottom.
    row("up_right_bottom_border_2", up, right, bottom, QPoint(102, 76), L, QSize(120, 80), true, 2);
    row("down_left_top_border_2", down, left, top, QPoint(18, 4), L, QSize(120, 80), true, 2);
}

// Renders `pan` with and without `caption`; the expected picture is the captionless one
// with the caption written by the canvas once, in ColorShadow (the effect tenone).
void GradPanelTest::captionReferencePoint()
{
    QFETCH(int, rotation);
    QFETCH(int, alignment);
    QFETCH(int, vertAlign);
    QFETCH(QPoint, reference);
    QFETCH(int, textAlign);
    QFETCH(QSize, size);
    QFETCH(bool, outerBevel);
    QFETCH(int, borderWidth);
    TGradPan pan;
    pan.resize(size);
    pan.setFont(testFont());
    pan.setBackGroundEffect(TGradPan::bdFlat);
    pan.setColorStart(0xFFFFFF);
    pan.setTextEffect(TGradPan::tenone);
    pan.setTextRotation(TGradPan::TTextRotation(rotation));
    pan.setAlignment(TPanel::TAlignment(alignment));
    pan.setVertAlign(TGradPan::TVertAlign(vertAlign));
    pan.setBorderWidth(borderWidth);
    if (!outerBevel)
        pan.setBevelOuter(TPanel::bvNone);
    // Grabbed before the caption is set, so it already holds the background and the bevel. The
    // test then has to add just the text, and a difference can only come from the caption.
    QImage expected = grabbed(pan);
    pan.setCaption(QStringLiteral("Ab"));
    const QImage actual = grabbed(pan);
    {
        QPainter painter(&expected);
        TCanvas canvas(painter);
        canvas.setFont(testFont());
        canvas.setFontColor(0x808080);
        canvas.setTextAlign(textAlign);
        // TrUp turns by 90 degrees and TrDown by 270. The value is unused when there is no
        // rotation.
        const int angle = rotation == TGradPan::TrUp ? 90 : 270;
        if (rotation == TGradPan::trNone)
            canvas.textOut(reference.x(), reference.y(), QStringLiteral("Ab"));
        else
            canvas.textOutRotated(reference.x(), reference.y(), QStringLiteral("Ab"), angle);
    }
    QVERIFY(inkBox(actual, qRgb(255, 255, 255)).height() > 2); // the caption shows
    // Exact equality of the whole picture works because the font is drawn without antialiasing; it
    // also catches ink in places nobody sampled.
    QCOMPARE(actual, expected);
}

void GradPanelTest::captionEffects_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("effect");
    // A small notation: S is ColorShadow, K black and F the font colour, each followed by the x,y
    // offset. "S1,1 F0,0" is a shadow one pixel right and down with the text over it. Later copies
    // cover earlier ones, so the order is part of the expectation.
    QTest::addColumn<QString>("copies"); // colour letter and offset of each copy, in order
    const int none = TGradPan::trNone, up = TGradPan::TrUp, down = TGradPan::TrDown;
    struct Effect
    {
        const char *name;
        TGradPan::TTextEffect effect;
        const char *copies;
    };
    const Effect effects[] = {
        {"tenone", TGradPan::tenone, "S0,0"},
        {"shadow", TGradPan::teShadow, "S1,1 F0,0"},
        {"raised", TGradPan::teRaised, "S-1,0 S0,-1 K1,0 K0,1 F0,0"},
        {"lowered", TGradPan::teLowered, "S1,0 S0,1 K-1,0 K0,-1 F0,0"},
        {"embossed", TGradPan::teEmbossed, "S-1,0 S1,0 S0,-1 S0,1 F0,0"},
    };
    // The same copies are expected for each rotation: the offsets are screen directions and do not
    // turn with the text, so the shadow falls to the lower right in all three.
    for (int rotation : {none, up, down}) {
        const char *turn = rotation == none ? "none" : rotation == up ? "up" : "down";
        for (const Effect &e : effects) {
            QTest::addRow("%s_%s", e.name, turn)
                << rotation << int(e.effect) << QString::fromLatin1(e.copies);
        }
    }
}

void GradPanelTest::captionEffects()
{
    QFETCH(int, rotation);
    QFETCH(int, effect);
    QFETCH(QString, copies);
    // These two, the black copies and the grey background are all different colours, so a swapped
    // colour or a wrong drawing order changes the picture.
    const TColor S = 0x00FF00, F = 0xFF0000; // green shadow, blue font
    TGradPan pan;
    pan.resize(120, 80);
    pan.setFont(testFont());
    pan.setFontColor(F);
    pan.setBackGroundEffect(TGradPan::bdFlat);
    pan.setColorStart(0xC0C0C0);
    pan.setColorShadow(S);
    pan.setTextEffect(TGradPan::TTextEffect(effect));
    pan.setTextRotation(TGradPan::TTextRotation(rotation));
    QImage expected = grabbed(pan);
    pan.setCaption(QStringLiteral("Wg"));
    const QImage actual = grabbed(pan);
    {
        // defaults taCenter and vlCenter: the reference point by rotation, cell height 14
        const QPoint reference = rotation == TGradPan::trNone ? QPoint(60, 33)
            : rotation == TGradPan::TrUp                      ? QPoint(53, 33)
                                                              : QPoint(67, 33);
        QPainter painter(&expected);
        TCanvas canvas(painter);
        canvas.setFont(testFont());
        canvas.setTextAlign(TCanvas::TA_CENTER);
        // Replays the list one copy at a time. For "S-1,0" the first character selects green and
        // the rest splits into -1 and 0, so flat text is written at (59, 33).
        for (const QString &copy : copies.split(QLatin1Char(' '))) {
            const QChar colour = copy.at(0);
            canvas.setFontColor(colour == QLatin1Char('S') ? S
                    : colour == QLatin1Char('K')           ? clBlack
                                                           : F);
            const QStringList offset = copy.mid(1).split(QLatin1Char(','));
            const int x = reference.x() + offset.at(0).toInt();
            const int y = reference.y() + offset.at(1).toInt();
            if (rotation == TGradPan::trNone)
                canvas.textOut(x, y, QStringLiteral("Wg"));
            else
                canvas.textOutRotated(
                    x, y, QStringLiteral("Wg"), rotation == TGradPan::TrUp ? 90 : 270);
        }
    }
    QVERIFY(inkBox(actual, qRgb(0xC0, 0xC0, 0xC0)).height() > 2);
    QCOMPARE(actual, expected);
}

void GradPanelTest::emptyCaptionDrawsNothing()
{
    // Counts through the enumerators, so it relies on their values being consecutive from tenone
    // to teEmbossed. An effect added after teEmbossed would not be covered.
    for (int effect = TGradPan::tenone; effect <= TGradPan::teEmbossed; ++effect) {
        TGradPan pan;
        pan.resize(80, 40);
        pan.setBackGroundEffect(TGradPan::bdFlat);
        pan.setColorStart(0xFFFFFF);
        // Without the bevel nothing but white may remain, so the box is null unless an effect
        // leaves a mark for the empty text.
        pan.setBevelOuter(TPanel::bvNone);
        pan.setTextEffect(TGradPan::TTextEffect(effect));
        QVERIFY(inkBox(grabbed(pan), qRgb(255, 255, 255)).isNull());
    }
}

// --- moving and sizing ---

void GradPanelTest::hitTest_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("marge");
    QTest::addColumn<bool>("moveable");
    QTest::addColumn<QPoint>("point");
    // The row names give the meaning: 10 left, 11 right, 12 top, 13 top left, 14 top right, 15
    // bottom, 16 bottom left, 17 bottom right, 2 the middle, which dragging treats as a move, and
    // 0 for a panel that is not moveable.
    QTest::addColumn<int>("code");
    const QSize panel(100, 50);
    QTest::newRow("top_left_corner") << panel << 6 << true << QPoint(5, 5) << 13;
    // The bands are tested with "less than": x 5 is inside a band of 6, x 6 is not, so only the
    // top band is hit.
    QTest::newRow("x_equal_marge_is_top") << panel << 6 << true << QPoint(6, 5) << 12;
    QTest::newRow("left_edge") << panel << 6 << true << QPoint(5, 25) << 10;
    // On the far sides the distance is the size minus the coordinate: 100 - 94 = 6 is outside the
    // band and 100 - 95 = 5 is inside. The bottom works the same way, with 50 - 44 and 50 - 45.
    QTest::newRow("right_distance_equal_marge") << panel << 6 << true << QPoint(94, 25) << 2;
    QTest::newRow("right_edge") << panel << 6 << true << QPoint(95, 25) << 11;
    QTest::newRow("bottom_distance_equal_marge") << panel << 6 << true << QPoint(50, 44) << 2;
    QTest::newRow("bottom_edge") << panel << 6 << true << QPoint(50, 45) << 15;
    QTest::newRow("bottom_right_corner") << panel << 6 << true << QPoint(95, 45) << 17;
    QTest::newRow("bottom_left_corner") << panel << 6 << true << QPoint(5, 45) << 16;
    QTest::newRow("top_right_corner") << panel << 6 << true << QPoint(95, 5) << 14;
    QTest::newRow("middle") << panel << 6 << true << QPoint(50, 25) << 2;
    // With a zero or negative margin no distance is small enough, so even the corners count as the
    // middle and the panel can be moved but not sized.
    QTest::newRow("marge_0_corner") << panel << 0 << true << QPoint(0, 0) << 2;
    QTest::newRow("marge_0_far_corner") << panel << 0 << true << QPoint(99, 49) << 2;
    QTest::newRow("marge_negative") << panel << -3 << true << QPoint(0, 25) << 2;
    // narrower than two bands: the left side and the top are tested first
    QTest::newRow("narrow_left_wins") << QSize(10, 50) << 6 << true << QPoint(5, 25) << 10;
    QTest::newRow("narrow_top_left_wins") << QSize(10, 50) << 6 << true << QPoint(5, 2) << 13;
    // At x 6 the left band has ended and the distance to the right is 10 - 6 = 4, so the right
    // edge is found. At x 5 both bands match and the left one takes precedence.
    QTest::newRow("narrow_right_only") << QSize(10, 50) << 6 << true << QPoint(6, 25) << 11;
    QTest::newRow("low_top_wins") << QSize(100, 10) << 6 << true << QPoint(50, 5) << 12;
    QTest::newRow("low_bottom_only") << QSize(100, 10) << 6 << true << QPoint(50, 6) << 15;
    // Moveable is decided before any band: a fixed panel answers 0 in its middle and in its corner
    // alike.
    QTest::newRow("fixed_middle") << panel << 6 << false << QPoint(50, 25) << 0;
    QTest::newRow("fixed_corner") << panel << 6 << false << QPoint(1, 1) << 0;
}

void GradPanelTest::hitTest()
{
    QFETCH(QSize, size);
    QFETCH(int, marge);
    QFETCH(bool, moveable);
    QFETCH(QPoint, point);
    QFETCH(int, code);
    TGradPan pan;
    pan.resize(size);
    pan.setMarge(marge);
    pan.setMoveable(moveable);
    // HitTest() takes client coordinates and needs no window on the screen;
    // hitTestFromScreenPoint() covers the conversion.
    QCOMPARE(pan.HitTest(point), code);
}

void GradPanelTest::hitTestFromScreenPoint()
{
    QWidget window;
    window.resize(300, 200);
    TGradPan pan(&window);
    pan.setGeometry(40, 30, 100, 50);
    pan.setBorderStyle(TPanel::bsSingle); // client origin at (2, 2) of the widget
    pan.setMoveable(true);
    window.show();
    // The test goes through global coordinates, so the window must have its place on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // client (5, 25) is widget (7, 27)
    QCOMPARE(pan.WMNCHitTest(pan.mapToGlobal(QPoint(7, 27))), 10);
    // Widget x 8 is client x 6, the first column outside the band. Had the border been forgotten
    // in the conversion, this point and the one above would not fall on either side of the limit.
    QCOMPARE(pan.WMNCHitTest(pan.mapToGlobal(QPoint(8, 27))), 2);
    QCOMPARE(pan.WMNCHitTest(pan.mapToGlobal(QPoint(52, 27))), 2);
}

void GradPanelTest::dragMovesAndSizes_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QRect>("expected");
    // the panel at (40, 30), 100 x 50; the pointer moves by (+10, +7)
    QTest::newRow("caption_moves") << QPoint(50, 25) << QRect(50, 37, 100, 50);
    // Dragging the left edge changes position and width together, so the right edge stays put: 50
    // + 90 = 140 = 40 + 100. The top edge works the same way: 37 + 43 = 80 = 30 + 50.
    QTest::newRow("left_edge") << QPoint(2, 25) << QRect(50, 30, 90, 50);
    // The press points lie 2 or 3 pixels from an edge, well inside the margin of 6 that a new
    // panel has.
    QTest::newRow("right_edge") << QPoint(97, 25) << QRect(40, 30, 110, 50);
    QTest::newRow("top_edge") << QPoint(50, 2) << QRect(40, 37, 100, 43);
    QTest::newRow("bottom_edge") << QPoint(50, 47) << QRect(40, 30, 100, 57);
    QTest::newRow("top_left") << QPoint(2, 2) << QRect(50, 37, 90, 43);
    QTest::newRow("top_right") << QPoint(97, 2) << QRect(40, 37, 110, 43);
    QTest::newRow("bottom_left") << QPoint(2, 47) << QRect(50, 30, 90, 57);
    QTest::newRow("bottom_right") << QPoint(97, 47) << QRect(40, 30, 110, 57);
}

void GradPanelTest::dragMovesAndSizes()
{
    QFETCH(QPoint, press);
    QFETCH(QRect, expected);
    QWidget window;
    window.resize(300, 200);
    TGradPan pan(&window);
    pan.setGeometry(40, 30, 100, 50);
    pan.setMoveable(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The press must come first: it fixes the grip, by the same bands as the hit test, and the
    // point that later moves are measured from.
    QTest::mousePress(&pan, Qt::LeftButton, Qt::NoModifier, press);
    // the pointer is given relative to where the panel was when pressed
    QMouseEvent move(QEvent::MouseMove, QPointF(press + QPoint(10, 7)),
        QPointF(pan.mapToGlobal(press) + QPoint(10, 7)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    // Delivered directly and synchronously, so the geometry can be checked on the next line
    // without waiting for the event loop.
    QApplication::sendEvent(&pan, &move);
    QCOMPARE(pan.geometry(), expected);
    // Letting go must not change the result, even though this point now means another place on the
    // screen because the panel has moved.
    QTest::mouseRelease(&pan, Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(pan.geometry(), expected);
}

void GradPanelTest::fixedPanelPassesPressesOnButKeepsChildren()
{
    PressRecorder window;
    window.resize(300, 200);
    TGradPan pan(&window);
    pan.setGeometry(40, 30, 100, 50);
    PressRecorder child;
    // Attached before the window is shown, so that it becomes visible together with it. It is also
    // declared last, and so destroyed before the panel that would otherwise delete it.
    child.setParent(&pan);
    child.setGeometry(10, 10, 20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // (60, 25) lies outside the child, which covers 10 to 29 on both axes, so the click meets the
    // panel's own face.
    QTest::mouseClick(&pan, Qt::LeftButton, Qt::NoModifier, QPoint(60, 25));
    QCOMPARE(window.presses, 1); // the face passed the press on
    QCOMPARE(pan.pos(), QPoint(40, 30));
    QTest::mouseClick(&child, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(child.presses, 1);
    // Unchanged, since the child accepted its press. Being fixed takes the panel's face out of the
    // way but must not switch off the controls on it.
    QCOMPARE(window.presses, 1);
    // a moveable panel keeps the press on its face
    pan.setMoveable(true);
    QTest::mouseClick(&pan, Qt::LeftButton, Qt::NoModifier, QPoint(60, 25));
    // Still 1: the moveable panel used the press itself, as the start of a possible drag.
    QCOMPARE(window.presses, 1);
}

void GradPanelTest::onPanelMoveFiresOnEveryMove()
{
    QWidget window;
    window.resize(300, 200);
    TGradPan pan(&window);
    pan.setGeometry(40, 30, 100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Created after the first placement and the showing, so the count starts at zero whatever
    // those steps emitted.
    QSignalSpy spy(&pan, &TGradPan::OnPanelMove);
    QPoint seen;
    // Reads the position inside the handler, which shows that the panel already has its new place
    // when the signal is sent.
    connect(&pan, &TGradPan::OnPanelMove, this, [&](TGradPan *sender) { seen = sender->pos(); });
    pan.move(50, 35);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<TGradPan *>(), &pan);
    QCOMPARE(seen, QPoint(50, 35));
    pan.setGeometry(60, 40, 100, 50);
    QCOMPARE(spy.count(), 2);
    pan.resize(120, 60); // a resize alone is no move
    QCOMPARE(spy.count(), 2);
    // moves made by dragging fire too, once per move
    pan.setMoveable(true);
    // With the size now 120 x 60 this point is the middle, so the drag moves the panel and does
    // not size it.
    QTest::mousePress(&pan, Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
    for (int step = 1; step <= 3; ++step) {
        // The global position is worked out anew in each step from where the panel is now, plus
        // one pixel. The panel follows by one each time, from x 60 to 61, 62 and 63.
        QMouseEvent move(QEvent::MouseMove, QPointF(60 + step, 30),
            QPointF(pan.mapToGlobal(QPoint(60, 30)) + QPoint(1, 0)), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(&pan, &move);
    }
    // The two earlier moves plus three from the drag; neither the resize nor the press has added
    // one.
    QCOMPARE(spy.count(), 5);
    QCOMPARE(pan.pos(), QPoint(63, 40));
}

// Supplies main() with a QApplication, which widgets and the palette need. The include below it
// brings in the moc code for the Q_OBJECT class declared in this source file.
QTEST_MAIN(GradPanelTest)
#include "grad_panel_test.moc"
