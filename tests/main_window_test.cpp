// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of TForm1 driven offscreen: start-up state, layout, GradButton3Click and
// GradButton2Click through the real buttons, the error box, PopupMenu1..4, the dressing.
#include "app/about/about_window.h"
#include "app/main_window.h"
#include "band_anchors.h"
#include "band_fixture.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "components/panel_base.h"
#include "components/tcolor_qt.h"
#include "error_box.h"
#include "qtry_timeouts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <csignal>
#include <functional>
#include <memory>

namespace {

// qRgb sets the alpha byte to 0xFF, so the result compares equal to a pixel read from an opaque
// picture: rgb(0, 0, 0) is 0xFF000000, not 0.
QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

// The three channels share one value, so greyLevel(0xA9) is 0xFFA9A9A9. A drawn pixel with even a
// slight tint fails the comparison.
QRgb greyLevel(int level)
{
    return qRgb(level, level, level);
}

// What an error box showed, read while its modal loop runs.
struct SeenBox
{
    // Takes the result of AnswerErrorBox. The fields below are written only by the callback, so
    // without a box they keep these defaults.
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Empty by default, so a box that never opened cannot pass for one with an OK button.
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat textFormat = Qt::AutoText; // how the box's label reads its text
    QImage picture;                           // the box as it was shown
    int textWidth = 0;    // the width the label's text takes as the label lays it out
    int literalWidth = 0; // the width of the text's characters, one after another
    bool wrapped = false; // a long text is broken into lines, so is narrower than its run
};

// Runs `action`, answering the first modal message box it opens with OK.
SeenBox answerErrorBox(const std::function<void()> &action)
{
    SeenBox seen;
    // The action blocks in the box's modal loop, so the box can be read only from inside this
    // callback. It writes to `seen` by reference, which is why `seen` must outlive the call.
    seen.shown = AnswerErrorBox(action, [&seen](QMessageBox &box) {
        seen.text = box.text();
        seen.title = box.windowTitle();
        seen.icon = box.icon();
        seen.buttons = box.standardButtons();
        // The object name QMessageBox gives its text label. If the lookup fails, textFormat stays
        // Qt::AutoText, so a test that demands Qt::PlainText fails instead of passing unseen.
        if (const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            seen.textFormat = label->textFormat();
            seen.textWidth = label->sizeHint().width();
            // Measured over the raw string, tags and entities included, to set against sizeHint,
            // which reflects how the label really interprets the text.
            seen.literalWidth = label->fontMetrics().horizontalAdvance(label->text());
            seen.wrapped = label->wordWrap();
        }
        // Must be taken here, while the box is still open. Once it is answered there is nothing
        // left to draw.
        seen.picture = box.grab().toImage();
    });
    return seen;
}

// A picture of one colour, found nowhere else in the window or its boxes, written once per
// run: if a box ever shows it, the box loaded a file that a typed text named.
constexpr QRgb kBaitColour = 0xFFFF00FF;
QString baitPicturePath()
{
    // Static because QTemporaryDir deletes its directory when destroyed: a plain local would
    // remove the picture before a box could try to load it. The directory goes away when the
    // program ends.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bait.png"));
    if (!QFile::exists(path)) {
        // PNG is lossless, so the fill colour comes back exactly, and showsColour can search for
        // an exact match.
        QImage picture(48, 48, QImage::Format_RGB32);
        picture.fill(kBaitColour);
        picture.save(path);
    }
    return path;
}

// Scans row by row and stops at the first match, so a single pixel of the colour is enough. An
// empty image has no rows and gives false.
bool showsColour(const QImage &image, QRgb colour)
{
    // The conversion guarantees 32 bits per pixel, which the cast of a scan line to QRgb below
    // depends on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Forcing the top byte to 0xFF leaves only red, green and blue to decide the match.
            // The colour passed in must therefore be opaque too.
            if ((line[x] | 0xFF000000) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

// A row's widget, as the member of the form it is, since each test makes its own form.
using FormLabel = QLabel *TForm1::*;
using FormGradPan = TGradPan *TForm1::*;
// Lets the member pointers travel through QVariant, which the test table's columns and QFETCH use
// to carry row values.
Q_DECLARE_METATYPE(FormLabel)
Q_DECLARE_METATYPE(FormGradPan)

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after every test function, and for a table-driven one
    // around each row. No row therefore sees bands, texts or open menus left by another.
    void init();
    void cleanup();

    // QtTest finds the tests by their being private slots. A slot whose name ends in _data fills
    // the table for the slot of the same name without the ending, so the two must be renamed
    // together.
    void startUpState();
    void windowFrameAndFlags();
    void controlGeometry_data();
    void controlGeometry();
    void labelTextsAndFonts_data();
    void labelTextsAndFonts();
    void textsAndFonts();
    void tabOrderAndFocus();
    void enterStartsNothing();
    void labelsSizeToTheirText();
    void decimalSeparatorFollowsTheLocale();
    void closingEmitsClosed();

    void colourToResistance_data();
    void colourToResistance();
    void resistanceToColour_data();
    void resistanceToColour();
    void toleranceBoxSetsBand4_data();
    void toleranceBoxSetsBand4();
    void errorBox_data();
    void errorBox();
    void errorBoxShowsTypedTextAsTyped_data();
    void errorBoxShowsTypedTextAsTyped();

    void menuItems_data();
    void menuItems();
    void menuHandlers_data();
    void menuHandlers();
    void leftClickOpensAtAnchor_data();
    void leftClickOpensAtAnchor();
    void rightClickOpensAtPointer();
    void escapeChangesNothing();
    void menuKeys_data();
    void menuKeys();
    void menuDrawing();

    void bodyAndCaps_data();
    void bodyAndCaps();
    void stripsLastStripe_data();
    void stripsLastStripe();
    void leads_data();
    void leads();
    void bandPanels();
    void buttonFace_data();
    void buttonFace();
    void panelDressing_data();
    void panelDressing();
    void buttonDressing();

    void programStartsAndCloses();

private:
    void setBands(const Bands &bands) { SetBands(*m_form, bands); }
    void compareBand(BandNumber band, int code) { CompareBand(*m_form, band, code); }
    // Draws the form with its children into a picture without the window frame, so (0, 0) is the
    // client area's top-left corner. The fixed pixel positions in the tests hold at a device pixel
    // ratio of 1.
    QImage windowImage() const { return m_form->grab().toImage(); }

    // Owned for one test row only: made in init and null again after cleanup, so no pointer to a
    // child widget may be kept from one row to the next.
    std::unique_ptr<TForm1> m_form;
};

void MainWindowTest::init()
{
    m_form = std::make_unique<TForm1>();
    // Fixes the decimal mark, so that expected texts such as "4,7 k" do not depend on what the
    // constructor set.
    m_form->setDecimalSeparator(U',');
    m_form->show();
    // Clicks, focus and popups need a window that is really on screen. A failure here ends the row
    // before its body runs.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void MainWindowTest::cleanup()
{
    // Destroys the window together with its child widgets, before the next init builds another.
    m_form.reset();
}

void MainWindowTest::startUpState()
{
    compareBand(1, black);
    compareBand(2, black);
    compareBand(3, black);
    compareBand(4, gold);
    // TColor holds its bytes as 0xBBGGRR, so 0x03BAEF is red 239, green 186, blue 3, the same
    // colour bandPanels reads from the drawn window.
    QCOMPARE(m_form->p4->Color(), TColor(0x03BAEF));
    QCOMPARE(m_form->bandState().FirstDigit, 0);
    QCOMPARE(m_form->bandState().SecondDigit, 0);
    // The cast gives both sides of QCOMPARE the same type. With both digits 0 and a multiplier of
    // 1, the value is 0, in line with the "0" in Opor.
    QCOMPARE(double(m_form->bandState().Multiplier), 1.0);
    QCOMPARE(m_form->bandState().ToleranceText, std::string("+- 5% J"));
    QCOMPARE(m_form->Opor->text(), QStringLiteral("0"));
    // The box starts empty although the band state already holds "+- 5% J". The two meet only when
    // a conversion runs.
    QCOMPARE(m_form->Tol->currentText(), QString());
    QCOMPARE(m_form->Tol->currentIndex(), -1);
    // Stands until the first conversion. Other tests use this text as proof that none has run.
    QCOMPARE(m_form->k->text(), QStringLiteral("??? k"));
}

void MainWindowTest::windowFrameAndFlags()
{
    // A form of its own, never shown, so the position read is the one the constructor set, not one
    // a window system has adjusted.
    TForm1 fresh;
    QCOMPARE(fresh.windowTitle(), QStringLiteral("Pasmik"));
    QCOMPARE(fresh.frameGeometry().topLeft(), QPoint(279, 190));
    QCOMPARE(fresh.size(), QSize(548, 320));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(fresh.minimumSize(), QSize(548, 320));
    QCOMPARE(fresh.maximumSize(), QSize(548, 320));
    const Qt::WindowFlags flags = fresh.windowFlags();
    // The window type shares its bits with the flags, so it has to be masked out before it can be
    // compared.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // Black background: the gap between the left lead and the cap, and the top corner.
    const QImage image = windowImage();
    // GradPan4 covers x 0 to 74 and GradPan2 starts at 76, so column 75 is the one bare column
    // between them.
    QCOMPARE(image.pixel(75, 86), rgb(0, 0, 0));
    QCOMPARE(image.pixel(2, 2), rgb(0, 0, 0));
    // GradButton1 ends at x 520 and y 309, so this point is clear of it and shows the background.
    QCOMPARE(image.pixel(540, 315), rgb(0, 0, 0));
}

void MainWindowTest::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect"); // in the parent's client area
    QTest::addColumn<int>("inset");  // the parent's sunken client edge

    struct Row
    {
        const char *name, *parent;
        QRect rect;
        int inset;
    };
    // The pieces join without gaps, so moving one means moving its neighbours: 156 + 237 = 393 is
    // where GradPan3 starts, 393 + 80 = 473 is where GradPan5 starts, and 473 + 75 = 548 is the
    // window's width.
    const Row rows[] = {
        {"GradPan4", "Form1", {0, 80, 75, 13}, 0},
        {"GradPan2", "Form1", {76, 20, 80, 137}, 0},
        {"GradPan1", "Form1", {156, 30, 237, 115}, 0},
        {"p1", "GradPan1", {16, 1, 25, 113}, 0},
        {"p2", "GradPan1", {64, 1, 25, 113}, 0},
        {"p3", "GradPan1", {112, 1, 25, 113}, 0},
        {"GradPan3", "Form1", {393, 20, 80, 137}, 0},
        {"p4", "GradPan3", {15, 1, 25, 135}, 0},
        {"GradPan5", "Form1", {473, 80, 75, 13}, 0},
        {"GradPan6", "Form1", {76, 168, 397, 21}, 0},
        {"GradPan7", "Form1", {76, 200, 397, 73}, 0},
        {"Opor", "GradPan7", {96, 8, 81, 21}, 2},
        {"Tol", "GradPan7", {96, 40, 81, 21}, 2},
        {"GradButton3", "Form1", {27, 280, 121, 30}, 0},
        {"GradButton2", "Form1", {152, 280, 121, 30}, 0},
        {"GradButton4", "Form1", {276, 280, 121, 30}, 0},
        {"GradButton1", "Form1", {400, 280, 121, 30}, 0},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.name << row.parent << row.rect << row.inset;
}

void MainWindowTest::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QFETCH(int, inset);
    // The search is by object name and goes through all levels of children, so it finds a control
    // wherever it sits. That is why the parent is checked separately.
    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // Qt measures from the parent's outer corner, the table from inside its sunken edge. Opor at
    // (96, 8) with inset 2 must therefore be at (98, 10), its size unchanged.
    QCOMPARE(control->geometry(), rect.translated(inset, inset));
}

void MainWindowTest::labelTextsAndFonts_data()
{
    // A pointer to member, not a widget: the table is filled before init has made the form that
    // the row will use.
    QTest::addColumn<FormLabel>("label");
    QTest::addColumn<QPoint>("clientPos"); // in the parent's client area
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("c1") << &TForm1::c1 << QPoint(64, 2) << QStringLiteral("Czarny") << 11;
    QTest::newRow("c2") << &TForm1::c2 << QPoint(136, 2) << QStringLiteral("Czarny") << 11;
    QTest::newRow("c3") << &TForm1::c3 << QPoint(216, 2) << QStringLiteral("Czarny") << 11;
    QTest::newRow("c4") << &TForm1::c4 << QPoint(328, 2) << QStringLiteral("Złoty") << 11;
    QTest::newRow("Label5") << &TForm1::Label5 << QPoint(16, 10) << QStringLiteral("Oporność:")
                            << 13;
    QTest::newRow("Label6") << &TForm1::Label6 << QPoint(192, 7) << QStringLiteral(u"\u03A9  = ")
                            << 19;
    QTest::newRow("k") << &TForm1::k << QPoint(240, 7) << QStringLiteral("??? k") << 19;
    QTest::newRow("Label8") << &TForm1::Label8 << QPoint(16, 42) << QStringLiteral("Tolerancja:")
                            << 13;
}

void MainWindowTest::labelTextsAndFonts()
{
    QFETCH(FormLabel, label);
    QFETCH(QPoint, clientPos);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    // unique_ptr has no ->* operator, so the raw pointer is needed to apply the member pointer.
    const QLabel *shown = m_form.get()->*label;
    QVERIFY(shown);
    QCOMPARE(shown->text(), text);
    // The labels sit in panels with a two-pixel sunken edge, so the client position (64, 2) of c1
    // becomes (66, 4).
    QCOMPARE(shown->pos(), clientPos + QPoint(2, 2));
    QCOMPARE(shown->font().pixelSize(), pixelSize);
    // A label that filled its own background would cover the gradient behind it with a plain
    // rectangle.
    QVERIFY(!shown->autoFillBackground());
}

void MainWindowTest::textsAndFonts()
{
    QCOMPARE(m_form->font().pixelSize(), 11);
    QCOMPARE(m_form->GradButton3->text(), QStringLiteral("Kolor -> Oporność"));
    QCOMPARE(m_form->GradButton2->text(), QStringLiteral("Oporność -> Kolor"));
    QCOMPARE(m_form->GradButton4->text(), QStringLiteral("O programie..."));
    QCOMPARE(m_form->GradButton1->text(), QStringLiteral("Zamknij"));
    QCOMPARE(m_form->GradButton1->font().pixelSize(), 11);
    QCOMPARE(m_form->GradButton1->FontColor(), clBlack);

    // The order counts as much as the texts: other tests pick index 3 for "+- 2% G" and index 5
    // for "+- 0,25% C".
    QStringList items;
    for (int i = 0; i < m_form->Tol->count(); ++i)
        items << m_form->Tol->itemText(i);
    QCOMPARE(items,
        QStringList({"+- 10% K", "+- 5% J", "+- 1% F", "+- 2% G", "+- 0,5% D", "+- 0,25% C",
            "+- 0,10% B", "+- 0,05% A"}));
    QVERIFY(m_form->Tol->isEditable());
    // As many as there are items, so the open list shows them all without scrolling.
    QCOMPARE(m_form->Tol->maxVisibleItems(), 8);
}

void MainWindowTest::tabOrderAndFocus()
{
    // QApplication::focusWidget is null while no window of the program is active, so the window
    // has to be active before focus is read or keys are sent to it.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // An editable combo box and the line edit inside it count as one stop, whichever of the two
    // has the focus.
    auto inTol = [this] {
        QWidget *focus = QApplication::focusWidget();
        return focus == m_form->Tol || focus == m_form->Tol->lineEdit();
    };
    QCOMPARE(QApplication::focusWidget(), m_form->Opor);
    // The content is selected when the focus arrives, so typing replaces the "0" instead of adding
    // to it.
    QCOMPARE(m_form->Opor->selectedText(), QStringLiteral("0"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(inTol());
    // Tab from the second stop comes back to the first, which shows there are only two stops in
    // the ring.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_form->Opor);
    QCOMPARE(m_form->Opor->selectedText(), QStringLiteral("0"));
    // Going backwards from the first stop wraps to the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(inTol());

    // The list type is spelled out because the elements are pointers to different classes, from
    // which the compiler could not deduce a common one.
    for (QWidget *control : std::initializer_list<QWidget *> {m_form->GradButton1,
             m_form->GradButton2, m_form->GradButton3, m_form->GradButton4, m_form->p1, m_form->p4,
             m_form->GradPan1, m_form->GradPan7})
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::enterStartsNothing()
{
    // A value that would show if converted: 4700 gives yellow, violet, red, while the bands start
    // black.
    m_form->Opor->setText(QStringLiteral("4700"));
    m_form->Opor->setFocus();
    QTest::keyClick(m_form->Opor, Qt::Key_Return);
    m_form->Tol->setFocus();
    QTest::keyClicks(m_form->Tol->lineEdit(), QStringLiteral("+- 0,25% C"));
    // Both Enter keys are tried, since Qt reports the main one as Key_Return and the keypad one as
    // Key_Enter.
    QTest::keyClick(m_form->Tol->lineEdit(), Qt::Key_Return);
    QTest::keyClick(m_form->Tol->lineEdit(), Qt::Key_Enter);

    // An editable QComboBox can add typed text to its list on Enter. The list must keep its eight
    // entries.
    QCOMPARE(m_form->Tol->count(), 8);
    QCOMPARE(m_form->Tol->currentText(), QStringLiteral("+- 0,25% C"));
    // A conversion from either button would have replaced this text, so neither button acted as a
    // default button.
    QCOMPARE(m_form->k->text(), QStringLiteral("??? k"));
    QCOMPARE(m_form->Opor->text(), QStringLiteral("4700"));
    compareBand(1, black);
    compareBand(3, black);
    compareBand(4, gold);
}

void MainWindowTest::labelsSizeToTheirText()
{
    // The left edge has to stay put while the width follows the text, so the position is noted
    // before the first change.
    const QPoint c1Pos = m_form->c1->pos();
    const int blackWidth = m_form->c1->width();
    // Orange has a longer name than "Czarny" and grey a shorter one, so the label has to grow and
    // then shrink. A label that only ever grew would fail the second half.
    m_form->Kolor(1, orange);
    QCOMPARE(m_form->c1->pos(), c1Pos);
    QVERIFY(m_form->c1->width() > blackWidth);
    // Exactly the size hint: the text is neither cut off nor followed by spare width.
    QCOMPARE(m_form->c1->size(), m_form->c1->sizeHint());
    m_form->Kolor(1, grey);
    QCOMPARE(m_form->c1->pos(), c1Pos);
    QVERIFY(m_form->c1->width() < blackWidth);
    QCOMPARE(m_form->c1->size(), m_form->c1->sizeHint());

    const QPoint kPos = m_form->k->pos();
    const int unknownWidth = m_form->k->width();
    setBands({white, white, violet, grey});
    QTest::mouseClick(m_form->GradButton3, Qt::LeftButton);
    QCOMPARE(m_form->k->text(), QStringLiteral("990000 k"));
    QCOMPARE(m_form->k->pos(), kPos);
    QVERIFY(m_form->k->width() > unknownWidth);
    QCOMPARE(m_form->k->size(), m_form->k->sizeHint());
    setBands({black, black, black, gold});
    QTest::mouseClick(m_form->GradButton3, Qt::LeftButton);
    QCOMPARE(m_form->k->text(), QStringLiteral("0 k"));
    QCOMPARE(m_form->k->pos(), kPos);
    QVERIFY(m_form->k->width() < unknownWidth);
}

void MainWindowTest::decimalSeparatorFollowsTheLocale()
{
    // The test runs with LC_ALL=pl_PL.UTF-8, whose decimal mark is a comma.
    TForm1 fresh;
    QCOMPARE(fresh.decimalSeparator(), U',');
    // Moves the mark away from the locale's own first. Without this the last check would pass even
    // if the event were ignored.
    fresh.setDecimalSeparator(U'.');
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers at once, before it returns, so the result can be checked right away and
    // the event can live on the stack.
    QApplication::sendEvent(&fresh, &change);
    QCOMPARE(fresh.decimalSeparator(), U',');
}

void MainWindowTest::closingEmitsClosed()
{
    TForm2 about;
    // GradButton4 shows the window that this global points to, so it has to be set before the
    // click.
    Form2 = &about;
    QTest::mouseClick(m_form->GradButton4, Qt::LeftButton);
    // Reached while the about window is still open, so the click returned without waiting for it
    // to be closed.
    QVERIFY(about.isVisible());
    // Attached before the closing click, as a spy records only what is emitted after it is made.
    // One click must give one signal, even with another window open.
    QSignalSpy closed(m_form.get(), &TForm1::closed);
    QTest::mouseClick(m_form->GradButton1, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_form->isVisible());
}

// The window's wiring of the conversions, a row or two per direction: the arithmetic is the
// model's, and its suites hold the whole tables.
void MainWindowTest::colourToResistance_data()
{
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<QString>("opor");
    QTest::addColumn<QString>("tol");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("kWithPoint");

    // 47 times 10^2 is 4700 ohms, or 4,7 k.
    QTest::newRow("47_red_gold") << Bands {yellow, violet, red, gold} << "4700"
                                 << "+- 5% J"
                                 << "4,7 k"
                                 << "4.7 k";
    // Silver multiplies by 0.01, so 10 becomes 0,1 ohm, or 0,0001 k. The tolerance keeps its point
    // even while the other two texts use a comma.
    QTest::newRow("10_silver_violet") << Bands {brown, black, silver, violet} << "0,1"
                                      << "+- 0.10% B"
                                      << "0,0001 k"
                                      << "0.0001 k";
}

void MainWindowTest::colourToResistance()
{
    QFETCH(Bands, bands);
    QFETCH(QString, opor);
    QFETCH(QString, tol);
    QFETCH(QString, k);
    QFETCH(QString, kWithPoint);

    setBands(bands);
    QTest::mouseClick(m_form->GradButton3, Qt::LeftButton);
    QCOMPARE(m_form->Opor->text(), opor);
    QCOMPARE(m_form->Tol->currentText(), tol);
    QCOMPARE(m_form->k->text(), k);
    // Converting from colours only reads the bands, so they must be as set. Bands count from 1 and
    // the array from 0.
    for (int band = 1; band <= 4; ++band)
        compareBand(band, bands[band - 1]);

    // The same bands are converted again, so only the decimal mark may differ. It takes effect at
    // the next conversion, hence the second click.
    m_form->setDecimalSeparator(U'.');
    QTest::mouseClick(m_form->GradButton3, Qt::LeftButton);
    // Derived from the comma form: "0,1" becomes "0.1", and "4700" has nothing to replace.
    QCOMPARE(m_form->Opor->text(), QString(opor).replace(QLatin1Char(','), QLatin1Char('.')));
    // The same expected text as before the change: the tolerance does not follow the decimal mark.
    QCOMPARE(m_form->Tol->currentText(), tol);
    QCOMPARE(m_form->k->text(), kWithPoint);
}

void MainWindowTest::resistanceToColour_data()
{
    QTest::addColumn<QString>("opor");
    QTest::addColumn<Bands>("bands"); // bands 1, 2, 3
    QTest::addColumn<QString>("k");

    QTest::newRow("4700") << "4700" << Bands {yellow, violet, red} << "4,7 k";
    // Two digit bands can hold only 47, so the 5 is dropped from the colours, but k still shows
    // the full 4,75 k.
    QTest::newRow("4750_third_digit_cut") << "4750" << Bands {yellow, violet, red} << "4,75 k";
}

void MainWindowTest::resistanceToColour()
{
    QFETCH(QString, opor);
    QFETCH(Bands, bands);
    QFETCH(QString, k);

    m_form->Tol->setCurrentIndex(3); // "+- 2% G"
    // Click, select all and type, as a user would. Without the selection the new digits would join
    // the "0" already there.
    QTest::mouseClick(m_form->Opor, Qt::LeftButton);
    m_form->Opor->selectAll();
    QTest::keyClicks(m_form->Opor, opor);
    // No box is expected, but the click still goes through the helper: an unanswered box would
    // hold the test in its modal loop instead of failing it.
    const SeenBox box
        = answerErrorBox([this] { QTest::mouseClick(m_form->GradButton2, Qt::LeftButton); });
    QVERIFY2(!box.shown, qPrintable(box.text));
    for (int band = 1; band <= 3; ++band)
        compareBand(band, bands[band - 1]);
    // Band 4 comes from the tolerance list, where "+- 2% G" stands for red, not from the
    // resistance.
    compareBand(4, red);
    QCOMPARE(m_form->k->text(), k);
    // The typed texts are input here and must not be rewritten, not even when a digit was cut from
    // the bands.
    QCOMPARE(m_form->Opor->text(), opor);
    QCOMPARE(m_form->Tol->currentText(), QStringLiteral("+- 2% G"));
}

void MainWindowTest::toleranceBoxSetsBand4_data()
{
    QTest::addColumn<QString>("typed"); // typed into the box, or empty
    QTest::addColumn<int>("picked");    // list index picked, or -1
    QTest::addColumn<int>("band4");
    QTest::addColumn<QString>("toleranceText");

    // With nothing in the box band 4 keeps its starting gold, and its tolerance text stays with
    // it. The casts to int are needed because the column holds int, not the colour type.
    QTest::newRow("empty_stays") << "" << -1 << int(gold) << "+- 5% J";
    // Typed with a comma as in the list, but kept in the band state with a point.
    QTest::newRow("typed_comma_item") << "+- 0,25% C" << -1 << int(blue) << "+- 0.25% C";
    QTest::newRow("picked_G") << "" << 3 << int(red) << "+- 2% G";
}

void MainWindowTest::toleranceBoxSetsBand4()
{
    QFETCH(QString, typed);
    QFETCH(int, picked);
    QFETCH(int, band4);
    QFETCH(QString, toleranceText);

    // Any resistance that converts will do. An invalid one would end the conversion with an error
    // box.
    m_form->Opor->setText(QStringLiteral("47"));
    if (picked >= 0)
        m_form->Tol->setCurrentIndex(picked);
    else
        QTest::keyClicks(m_form->Tol->lineEdit(), typed);
    // Confirms the input first, so that a failed pick or lost keystrokes are not mistaken for a
    // wrong conversion.
    QCOMPARE(m_form->Tol->currentText(), picked >= 0 ? m_form->Tol->itemText(picked) : typed);
    QTest::mouseClick(m_form->GradButton2, Qt::LeftButton);
    compareBand(4, band4);
    QCOMPARE(QString::fromStdString(m_form->bandState().ToleranceText), toleranceText);
    // Yellow is the 4 of 47. In the row that leaves band 4 alone, this is what shows that the
    // conversion ran at all.
    compareBand(1, yellow);
}

void MainWindowTest::errorBox_data()
{
    QTest::addColumn<QString>("opor");
    QTest::addColumn<QString>("boxText");

    // The text is quoted exactly as typed. These two helpers build the whole message, so a change
    // of wording in the program has to be repeated here.
    const auto invalid = [](const char *text) {
        return QStringLiteral("'%1' is not a valid floating point value.").arg(QLatin1String(text));
    };
    const auto beyond = [](const char *text) {
        return QStringLiteral(u"Wartości '%1' nie da się zapisać czterema paskami "
                              u"(zakres od 0,1 Ω do 990 MΩ)")
            .arg(QLatin1String(text));
    };
    QTest::newRow("invalid_[abc]") << "abc" << invalid("abc");
    // 10^500 is far above the largest double, about 1.8 * 10^308. It is a well-formed number all
    // the same, so it gets the overflow message and not the one for invalid text.
    QTest::newRow("overflow_1E0500") << "1E0500"
                                     << "Floating point overflow.";
    // A proper number, but 47 would need a multiplier of 10^8. The largest one the third band
    // offers is violet, 10^7, which gives the limit of 99 * 10^7, or 990 MΩ.
    QTest::newRow("four_bands_[4700000000]") << "4700000000" << beyond("4700000000");
}

void MainWindowTest::errorBox()
{
    QFETCH(QString, opor);
    QFETCH(QString, boxText);

    // A state that a failed conversion must leave as it is, k included.
    setBands({yellow, violet, red, brown});
    // Converts once successfully, so that k holds a real result which a failed conversion could
    // spoil.
    QTest::mouseClick(m_form->GradButton3, Qt::LeftButton);
    QCOMPARE(m_form->k->text(), QStringLiteral("4,7 k"));
    m_form->Opor->setText(opor);
    m_form->Tol->setCurrentIndex(5); // would make band 4 blue

    const SeenBox box
        = answerErrorBox([this] { QTest::mouseClick(m_form->GradButton2, Qt::LeftButton); });
    QVERIFY(box.shown);
    QCOMPARE(box.text, boxText);
    QCOMPARE(box.title, QStringLiteral("Pasmik"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // Wrapped in the flags type because QCOMPARE needs both sides to be of one type. Equality
    // means OK is the only button.
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    compareBand(1, yellow);
    compareBand(2, violet);
    compareBand(3, red);
    // Still brown although the tolerance box asks for blue: a failed conversion applies none of
    // its parts, not even the valid tolerance.
    compareBand(4, brown);
    QCOMPARE(m_form->k->text(), QStringLiteral("4,7 k"));
    QCOMPARE(m_form->Opor->text(), opor);
    QCOMPARE(m_form->Tol->currentText(), QStringLiteral("+- 0,25% C"));
    // No modal window may remain, or it would go on blocking input to the form.
    QVERIFY(!QApplication::activeModalWidget());
}

void MainWindowTest::errorBoxShowsTypedTextAsTyped_data()
{
    QTest::addColumn<QString>("opor");

    // None of these texts is a number, so each one brings up the error box that quotes it.
    QTest::newRow("bold_tags") << QStringLiteral("<b>47</b>");
    QTest::newRow("entity") << QStringLiteral("&lt;");
    // The picture is named once by a plain path and once, in the next row, by a file address with
    // a fixed size, as these are different ways of naming a local file.
    QTest::newRow("picture") << QStringLiteral("<img src=\"%1\">").arg(baitPicturePath());
    QTest::newRow("file_url_picture")
        << QStringLiteral("<img src=\"file://%1\" width=48 height=48>").arg(baitPicturePath());
    // QString carries its length, so a NUL is an ordinary character in it. Code that stopped at
    // the NUL would show only the 4.
    QTest::newRow("nul_inside") << QStringLiteral("4") + QChar(0) + QStringLiteral("7");
    QTest::newRow("nul_before_markup")
        << QChar(0) + QStringLiteral("<img src=\"%1\">").arg(baitPicturePath());
}

void MainWindowTest::errorBoxShowsTypedTextAsTyped()
{
    QFETCH(QString, opor);

    // Without the file on disk the colour checks at the end would pass for the wrong reason, as
    // there would be nothing to load.
    QVERIFY(QFile::exists(baitPicturePath()));
    m_form->Opor->setText(opor);
    QCOMPARE(m_form->Opor->text(), opor); // the edit keeps every character, NUL included
    const SeenBox box
        = answerErrorBox([this] { QTest::mouseClick(m_form->GradButton2, Qt::LeftButton); });
    QVERIFY(box.shown);
    // Every character as typed, also after a NUL, and nothing read as markup or entity.
    QCOMPARE(box.text, QStringLiteral("'%1' is not a valid floating point value.").arg(opor));
    QCOMPARE(box.textFormat, Qt::PlainText);
    // Markup read as such would drop the tags and shrink "&lt;" to one character.
    QVERIFY2(box.wrapped || box.textWidth >= box.literalWidth,
        qPrintable(QStringLiteral("%1 < %2").arg(box.textWidth).arg(box.literalWidth)));
    // Searches the picture taken while the box was open. The window itself is searched as well, in
    // case the text is drawn there.
    QVERIFY2(!showsColour(box.picture, kBaitColour), "the box loaded the picture the text names");
    QVERIFY(!showsColour(windowImage(), kBaitColour));
}

void MainWindowTest::menuItems_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("captions");
    // One letter per item, in item order: the third letter of "CBZPTINFSA" is Z, for Czerwony. No
    // letter occurs twice within a menu, so one key press is enough to choose.
    QTest::addColumn<QString>("accessKeys");

    const QStringList digitCaptions = {"Czarny", "Brązowy", "Czerwony", "Pomarańczowy", "Żółty",
        "Zielony", "Niebieski", "Fioletowy", "Szary", "Biały"};
    QTest::newRow("PopupMenu1") << 1
                                << QStringList {"Czarny1", "Brzowy1", "Czerwony1", "Pomaraczowy1",
                                       "ty1", "Zielony1", "Niebieski1", "Fioletowy1", "Szary1",
                                       "Biay1"}
                                << digitCaptions << "CBZPTINFSA";
    // The number at the end of an item's name is not the menu's number: the second menu's items
    // end in 3 and the third menu's in 2. Look them up by the names listed here, not by a computed
    // one.
    QTest::newRow("PopupMenu2") << 2
                                << QStringList {"Czarny3", "Brzowy3", "Czerwony3", "Pomaraczowy3",
                                       "ty3", "Zielony3", "Niebieski3", "Fioletowy3", "Szary3",
                                       "Biay3"}
                                << digitCaptions << "CBZPTINFSA";
    // This menu adds silver and gold and has no grey or white. Czerwony is reached by E here,
    // since Z belongs to Złoty.
    QTest::newRow("PopupMenu3") << 3
                                << QStringList {"Srebrny2", "Zoty2", "Czarny2", "Brzowy2",
                                       "Czerwony2", "Pomaraczowy2", "ty2", "Zielony2", "Niebieski2",
                                       "Fioletowy2"}
                                << QStringList {"Srebrny", "Złoty", "Czarny", "Brązowy", "Czerwony",
                                       "Pomarańczowy", "Żółty", "Zielony", "Niebieski", "Fioletowy"}
                                << "SZCBEPTINF";
    // Gold comes before silver here, the reverse of the third menu, and black, orange, yellow and
    // white are absent.
    QTest::newRow("PopupMenu4") << 4
                                << QStringList {"Zoty1", "Srebrny1", "Brzowy4", "Czerwony4",
                                       "Zielony4", "Niebieski4", "Fioletowy4", "Szary4"}
                                << QStringList {"Złoty", "Srebrny", "Brązowy", "Czerwony",
                                       "Zielony", "Niebieski", "Fioletowy", "Szary"}
                                << "ZSBCINFA";
}

void MainWindowTest::menuItems()
{
    QFETCH(int, menu);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    QFETCH(QString, accessKeys);

    QMenu *popup = m_form->findChild<QMenu *>(QStringLiteral("PopupMenu%1").arg(menu));
    QVERIFY(popup);
    // The lookup by name and the form's own accessor must lead to the same menu, as the other
    // tests rely on the accessor alone.
    QCOMPARE(popup, m_form->bandMenu(menu));
    m_form->move(10, 20);
    (m_form.get()
            ->*std::array {&TForm1::p1Click, &TForm1::p2Click, &TForm1::p3Click,
                &TForm1::p4Click}[menu - 1])();
    // Polls with a time limit, so the test works whether the popup appears at once or only after
    // some events.
    QTRY_VERIFY(popup->isVisible());

    const QList<QAction *> actions = popup->actions();
    QCOMPARE(actions.size(), items.size());
    for (int i = 0; i < actions.size(); ++i) {
        QAction *action = actions[i];
        QCOMPARE(action->objectName(), items[i]);
        // An ampersand marks the access key and is not part of the visible caption, so it is
        // removed before comparing.
        QCOMPARE(QString(action->text()).remove(QLatin1Char('&')), captions[i]);
        QCOMPARE(action->text().count(QLatin1Char('&')), 1);
        // The letter after the ampersand is the access key: in "C&zerwony" the ampersand is at 1,
        // so the letter at 2, z, is compared as Z.
        const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
        QCOMPARE(action->text().at(amp + 1).toUpper(), accessKeys.at(i));
        QVERIFY(action->isEnabled() && action->isVisible() && !action->isCheckable());
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->menu());
    }
    // The menu has to be closed before it can be opened a second time.
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    // The keys are the same every time the menu opens.
    const QString before = actions.first()->text() + actions.last()->text();
    (m_form.get()
            ->*std::array {&TForm1::p1Click, &TForm1::p2Click, &TForm1::p3Click,
                &TForm1::p4Click}[menu - 1])();
    QTRY_VERIFY(popup->isVisible());
    // Catches access keys that are worked out afresh, or added twice, on each opening. The first
    // and last items stand for the rest.
    QCOMPARE(actions.first()->text() + actions.last()->text(), before);
    QTest::keyClick(popup, Qt::Key_Escape);
}

void MainWindowTest::menuHandlers_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("code");
    // The swatch colour as 0xRRGGBB, the reverse byte order of TColor. It may differ from the
    // band's own: gold is 0xEFB505 here, while its band is drawn as red 239, green 186, blue 3.
    QTest::addColumn<uint>("fill");

    struct Row
    {
        const char *item;
        int band, code;
        uint fill;
    };
    // Codes run from 0 for silver and 1 for gold to 11 for white, so a digit colour's code is its
    // digit plus 2: Czerwony is 2 and has code 4.
    const Row rows[] = {
        {"Czarny1", 1, 2, 0x000000},
        {"Brzowy1", 1, 3, 0x804000},
        {"Czerwony1", 1, 4, 0xFF0000},
        {"Pomaraczowy1", 1, 5, 0xFF8040},
        {"ty1", 1, 6, 0xFFFF00},
        {"Zielony1", 1, 7, 0x008000},
        {"Niebieski1", 1, 8, 0x4000FF},
        {"Fioletowy1", 1, 9, 0x800080},
        {"Szary1", 1, 10, 0x808080},
        {"Biay1", 1, 11, 0xFFFFFF},
        {"Czarny3", 2, 2, 0x000000},
        {"Brzowy3", 2, 3, 0x804000},
        {"Czerwony3", 2, 4, 0xFF0000},
        {"Pomaraczowy3", 2, 5, 0xFF8040},
        {"ty3", 2, 6, 0xFFFF00},
        {"Zielony3", 2, 7, 0x008000},
        {"Niebieski3", 2, 8, 0x4000FF},
        {"Fioletowy3", 2, 9, 0x800080},
        {"Szary3", 2, 10, 0x808080},
        {"Biay3", 2, 11, 0xFFFFFF},
        {"Srebrny2", 3, 0, 0xC0C0C0},
        {"Zoty2", 3, 1, 0xEFB505},
        {"Czarny2", 3, 2, 0x000000},
        {"Brzowy2", 3, 3, 0x804000},
        {"Czerwony2", 3, 4, 0xFF0000},
        {"Pomaraczowy2", 3, 5, 0xFF8040},
        {"ty2", 3, 6, 0xFFFF00},
        {"Zielony2", 3, 7, 0x008000},
        {"Niebieski2", 3, 8, 0x4000FF},
        {"Fioletowy2", 3, 9, 0x800080},
        {"Zoty1", 4, 1, 0xEFB505},
        {"Srebrny1", 4, 0, 0xC0C0C0},
        {"Brzowy4", 4, 3, 0x804000},
        {"Czerwony4", 4, 4, 0xFF0000},
        {"Zielony4", 4, 7, 0x008000},
        {"Niebieski4", 4, 8, 0x4000FF},
        {"Fioletowy4", 4, 9, 0x800080},
        {"Szary4", 4, 10, 0x808080},
    };
    for (const Row &row : rows)
        QTest::newRow(row.item) << row.item << row.band << row.code << row.fill;
}

void MainWindowTest::menuHandlers()
{
    QFETCH(QString, item);
    QFETCH(int, band);
    QFETCH(int, code);
    QFETCH(uint, fill);

    QAction *action = m_form->bandMenu(band)->findChild<QAction *>(item);
    QVERIFY(action);
    // An action can be a child of the menu without being listed in it, so finding it by name does
    // not prove that a user can see it.
    QVERIFY(m_form->bandMenu(band)->actions().contains(action));

    // The swatch: a square of the listed colour inside a transparent one-pixel frame.
    const QImage icon
        = action->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    // In a 16 by 16 icon the frame is row and column 0 and 15, and the colour fills 1 to 14. One
    // point on each side of that boundary is read at both ends.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(15, 8)), 0);
    QCOMPARE(icon.pixel(1, 1), QRgb(0xFF000000 | fill));
    QCOMPARE(icon.pixel(14, 14), QRgb(0xFF000000 | fill));

    // Some other colour first, with a panel colour of its own (grey and silver share one).
    int other = band == 4 ? int(red) : int(black);
    // The item under test may itself be red or black. Starting from that same colour would hide a
    // handler that does nothing, so a second choice steps in.
    if (other == code)
        other = band == 4 ? int(grey) : int(brown);
    m_form->Kolor(band, ColourCode(other));
    compareBand(band, other);
    action->trigger();
    compareBand(band, other); // the handler runs once the menu's event has returned
    // The label is polled until the delayed handler has run, after which the whole band can be
    // compared at once.
    QTRY_COMPARE(m_form->bandLabel(band)->text(), QString::fromUtf8(kShownColour[code].name));
    compareBand(band, code);
    // Choosing a colour changes only the band. The texts wait for the next click on a conversion
    // button.
    QCOMPARE(m_form->Opor->text(), QStringLiteral("0"));
    QCOMPARE(m_form->Tol->currentText(), QString());
    QCOMPARE(m_form->k->text(), QStringLiteral("??? k"));

    // Choosing the colour the band already has changes nothing.
    action->trigger();
    // Lets the delayed handler run. Without this the comparison below would pass simply because
    // nothing had happened yet.
    QCoreApplication::processEvents();
    compareBand(band, code);
}

void MainWindowTest::leftClickOpensAtAnchor_data()
{
    // The rows come from the shared band helpers: a band number and the place of its menu, counted
    // from the window's top-left corner.
    AddBandAnchorRows();
}

void MainWindowTest::leftClickOpensAtAnchor()
{
    QFETCH(int, band);
    QFETCH(QPoint, anchor);

    TPanel *panel = m_form->bandPanel(band);
    QMenu *menu = m_form->bandMenu(band);
    // Two window positions show that the menu follows the window and is not tied to a fixed place
    // on the screen.
    for (const QPoint windowPos : {QPoint(10, 20), QPoint(90, 60)}) {
        m_form->move(windowPos);
        // The move may take effect later, and a click before that would open the menu relative to
        // the old position.
        QTRY_COMPARE(m_form->frameGeometry().topLeft(), windowPos);
        // Wherever in the band the click falls.
        for (const QPoint at : {QPoint(3, 3), QPoint(20, panel->height() - 4)}) {
            QTest::mouseClick(panel, Qt::LeftButton, {}, at);
            QTRY_VERIFY(menu->isVisible());
            // The same place for both clicks, near the top and near the bottom of the band, so the
            // pointer has no influence on it.
            QCOMPARE(menu->pos(), windowPos + anchor);
            // A menu left open would take the next click for itself, and the next round would not
            // start from a closed menu.
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
        }
    }
}

void MainWindowTest::rightClickOpensAtPointer()
{
    m_form->move(10, 20);
    // In the coordinates of p3, which starts at window position (268, 31), so the click lands at
    // (274, 101) in the window.
    const QPoint at(6, 70);
    // Through the window, as the platform delivers it, so the context-menu event follows.
    QTest::mouseClick(
        m_form->windowHandle(), Qt::RightButton, {}, m_form->p3->mapTo(m_form.get(), at));
    QTRY_VERIFY(m_form->PopupMenu3->isVisible());
    // Unlike a left click, the menu opens exactly where the pointer is.
    QCOMPARE(m_form->PopupMenu3->pos(), m_form->p3->mapToGlobal(at));
    QVERIFY(!m_form->PopupMenu1->isVisible());
    QTest::keyClick(m_form->PopupMenu3, Qt::Key_Escape);
    QTRY_VERIFY(!m_form->PopupMenu3->isVisible());

    // A right click elsewhere opens none of the band menus.
    QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, QPoint(356, 80));
    // Gives a wrongly opened menu the chance to appear before the loop below checks that none did.
    QCoreApplication::processEvents();
    for (int band = 1; band <= 4; ++band)
        QVERIFY(!m_form->bandMenu(band)->isVisible());
}

void MainWindowTest::escapeChangesNothing()
{
    m_form->move(10, 20);
    // Four different colours, so a change to any band, or a mix-up between two, would show.
    setBands({yellow, violet, red, brown});
    for (int band = 1; band <= 4; ++band) {
        QTest::mouseClick(m_form->bandPanel(band), Qt::LeftButton, {}, QPoint(5, 5));
        QMenu *menu = m_form->bandMenu(band);
        QTRY_VERIFY(menu->isVisible());
        // Moves the highlight onto an item first, so that Escape has a choice to discard.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
    // Item handlers run only after the menu's event has returned. One started by mistake would do
    // its work here, before the bands are compared.
    QCoreApplication::processEvents();
    compareBand(1, yellow);
    compareBand(2, violet);
    compareBand(3, red);
    compareBand(4, brown);
}

void MainWindowTest::menuKeys_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("code");

    // The same letter can mean different colours: Z is red in the first menu and gold in the
    // third. These rows check the access keys by their effect, while menuItems checks the
    // captions.
    QTest::newRow("menu1_A_Bialy") << 1 << QList<int> {Qt::Key_A} << int(white);
    QTest::newRow("menu1_Z_Czerwony") << 1 << QList<int> {Qt::Key_Z} << int(red);
    QTest::newRow("menu2_T_Zolty") << 2 << QList<int> {Qt::Key_T} << int(yellow);
    QTest::newRow("menu3_E_Czerwony") << 3 << QList<int> {Qt::Key_E} << int(red);
    QTest::newRow("menu3_Z_Zloty") << 3 << QList<int> {Qt::Key_Z} << int(gold);
    QTest::newRow("menu4_A_Szary") << 4 << QList<int> {Qt::Key_A} << int(grey);
    QTest::newRow("menu4_C_Czerwony") << 4 << QList<int> {Qt::Key_C} << int(red);
    // Nothing is highlighted when the menu opens, so Down goes to the first item, which is silver,
    // and Return chooses it.
    QTest::newRow("menu3_Down_Enter_Srebrny")
        << 3 << QList<int> {Qt::Key_Down, Qt::Key_Return} << int(silver);
}

void MainWindowTest::menuKeys()
{
    QFETCH(int, band);
    QFETCH(QList<int>, keys);
    QFETCH(int, code);

    m_form->move(10, 20);
    QTest::mouseClick(m_form->bandPanel(band), Qt::LeftButton, {}, QPoint(5, 5));
    QMenu *menu = m_form->bandMenu(band);
    QTRY_VERIFY(menu->isVisible());
    // An access key both chooses the item and closes the menu. A key the menu did not know would
    // leave it open, and the wait below would fail.
    for (int key : keys)
        QTest::keyClick(menu, Qt::Key(key));
    QTRY_VERIFY(!menu->isVisible());
    // The menu closes before the delayed handler has run, so the colour has to be waited for.
    QTRY_COMPARE(m_form->bandPanel(band)->Color(), kShownColour[code].panel);
    compareBand(band, code);
}

void MainWindowTest::menuDrawing()
{
    m_form->move(10, 20);
    m_form->p1Click();
    QMenu *menu = m_form->PopupMenu1;
    QTRY_VERIFY(menu->isVisible());
    // Positions follow the menu's order, Czarny at 0 and Brązowy at 1. Inside this function the
    // two local names hide the colour codes of the same names.
    QAction *brown = menu->actions().at(1);
    QAction *black = menu->actions().at(0);
    // Highlights one item without a mouse, so that a plain and a highlighted item can be read from
    // the same picture.
    menu->setActiveAction(brown);
    const QImage image = menu->grab().toImage();
    const QRect blackRect = menu->actionGeometry(black);
    const QRect brownRect = menu->actionGeometry(brown);
    // The swatch sits centred in a 24-pixel column at the item's left.
    const QPoint swatch = blackRect.topLeft() + QPoint(4, (blackRect.height() - 16) / 2);
    // The swatch is 16 pixels wide in a 24-pixel column, which leaves 4 on each side. Adding 7
    // reaches its middle.
    QCOMPARE(image.pixel(swatch + QPoint(7, 7)), rgb(0, 0, 0));
    // The black swatch's white ring is left out: the column colour shows there.
    const QRgb column = image.pixel(blackRect.left() + 1, blackRect.top() + 1);
    // The ring is the outermost pixel on each side of the swatch, at 0 and 15, so two opposite
    // corners are read.
    QCOMPARE(image.pixel(swatch), column);
    QCOMPARE(image.pixel(swatch + QPoint(15, 15)), column);
    // The face right of the column is lighter than the column.
    const QRgb face = image.pixel(blackRect.right() - 2, blackRect.top() + 1);
    QVERIFY(face != column);
    QVERIFY(qGray(face) >= qGray(column));
    // The item under the pointer: pale fill, border in the highlight colour.
    QCOMPARE(QColor(image.pixel(brownRect.right() - 2, brownRect.top())), ToQColor(clHighlight));
    const QRgb selected = image.pixel(brownRect.right() - 4, brownRect.top() + 3);
    QVERIFY(selected != face);
    QVERIFY(qGray(selected) > qGray(ToQColor(clHighlight).rgb()));
    // The highlight lies behind the swatch and must not tint it, so brown is read unchanged.
    QCOMPARE(
        image.pixel(brownRect.left() + 4 + 7, brownRect.top() + (brownRect.height() - 16) / 2 + 7),
        rgb(0x80, 0x40, 0x00));
    QTest::keyClick(menu, Qt::Key_Escape);
}

void MainWindowTest::bodyAndCaps_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("colour");

    // Entries of the tan-to-light-beige table: 2 64A0E4, 3 65A1E4, 17 6EA7E6, 18 6FA7E6,
    // 97 A3C8EF, 98 A4C9EF, 99 A5C9EF (as 0xBBGGRR).
    const QRgb entry2 = rgb(228, 160, 100), entry3 = rgb(228, 161, 101);
    const QRgb entry17 = rgb(230, 167, 110), entry18 = rgb(230, 167, 111);
    const QRgb entry97 = rgb(239, 200, 163), entry98 = rgb(239, 201, 164);
    const QRgb entry99 = rgb(239, 201, 165);
    struct Row
    {
        const char *name;
        int x, y;
        QRgb colour;
    };
    // The body covers y 30 to 144 with its middle at 87, the caps y 20 to 156 with their middle at
    // 88. The lightest rows differ accordingly: 86 and 87 against 87 and 88. At y 31 a cap is
    // already ten rows into its gradient, hence entry 17 there and entry 3 on the body.
    const Row rows[] = {
        {"body_row31_entry3", 160, 31, entry3},
        {"body_row143_entry2", 160, 143, entry2},
        {"body_row85_entry97", 160, 85, entry97},
        {"body_row86_lightest", 160, 86, entry99},
        {"body_row87_lightest", 350, 87, entry99},
        {"body_row88_entry98", 160, 88, entry98},
        {"left_cap_row31_entry17", 100, 31, entry17},
        {"left_cap_row143_entry18", 100, 143, entry18},
        {"left_cap_row86_entry97", 100, 86, entry97},
        {"left_cap_row87_lightest", 100, 87, entry99},
        {"left_cap_row88_lightest", 100, 88, entry99},
        {"right_cap_row31_entry17", 460, 31, entry17},
        {"right_cap_row143_entry18", 460, 143, entry18},
        {"right_cap_row88_lightest", 460, 88, entry99},
        {"body_top_bevel_white", 200, 30, rgb(255, 255, 255)},
        {"body_bottom_bevel_grey", 200, 144, rgb(128, 128, 128)},
        {"cap_top_bevel_white", 100, 20, rgb(255, 255, 255)},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.x << row.y << row.colour;
}

void MainWindowTest::bodyAndCaps()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, colour);
    QCOMPARE(windowImage().pixel(x, y), colour);
}

void MainWindowTest::stripsLastStripe_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("y"); // a window row inside the panel, clear of its labels
    // The sampled columns, 78 and 79 at the left and 466 to 470 at the right, lie outside every
    // label and edit box of the strip, so the row only has to be inside the panel.
    QTest::newRow("GradPan6") << "GradPan6" << 178;
    QTest::newRow("GradPan7") << "GradPan7" << 262;
}

void MainWindowTest::stripsLastStripe()
{
    QFETCH(QString, panel);
    QFETCH(int, y);
    const QImage image = windowImage();
    // Client x 389..392 is window x 467..470: the 99th stripe, entry 98; client 388 is entry 97.
    for (int x = 467; x <= 470; ++x)
        QCOMPARE(image.pixel(x, y), rgb(239, 201, 164));
    // The last column of the stripe before, so the boundary between the two is fixed to the pixel.
    QCOMPARE(image.pixel(466, y), rgb(239, 200, 163));
    // The left edge starts from tan, just inside the white left line.
    QCOMPARE(image.pixel(79, y), rgb(228, 160, 99));
    // Window x 78 is client x 0: the panel starts at 76 and its sunken edge takes 2.
    QCOMPARE(image.pixel(78, y), rgb(255, 255, 255));
    auto *strip = m_form->findChild<TGradPan *>(panel);
    // The edge takes 2 pixels on each side, so 397 leaves 393 across, and the height loses 4 in
    // the same way.
    QCOMPARE(strip->clientRect().size(), QSize(393, strip->height() - 4));
}

void MainWindowTest::leads_data()
{
    QTest::addColumn<int>("x");
    // The leads cover x 0 to 74 and x 473 to 547. Every column of a lead looks alike away from its
    // ends, so one in the middle is enough.
    QTest::newRow("left_lead") << 30;
    QTest::newRow("right_lead") << 510;
}

void MainWindowTest::leads()
{
    QFETCH(int, x);
    const QImage image = windowImage();
    QCOMPARE(image.pixel(x, 80), rgb(255, 255, 255));
    // Rises to 0xBF in the middle and falls again, but not as an exact mirror: 0xB7 on the way up
    // meets 0xB6 on the way down. The values are to be kept as they stand.
    const int levels[] = {0xA9, 0xAE, 0xB2, 0xB7, 0xBB, 0xBF, 0xBB, 0xB6, 0xB2, 0xAE, 0xA9};
    for (int row = 0; row < 11; ++row)
        QCOMPARE(image.pixel(x, 81 + row), greyLevel(levels[row]));
    // The lead is 13 rows high, y 80 to 92: a white line, eleven gradient rows and this grey line.
    // The rows just outside must be black.
    QCOMPARE(image.pixel(x, 92), greyLevel(0x80));
    QCOMPARE(image.pixel(x, 79), rgb(0, 0, 0));
    QCOMPARE(image.pixel(x, 93), rgb(0, 0, 0));
}

void MainWindowTest::bandPanels()
{
    setBands({yellow, violet, red, gold});
    const QImage image = windowImage();
    // The middle column of the first band: it starts at 156 + 16 = 172 and is 25 wide, so 172 + 12
    // = 184. The other columns are found the same way.
    QCOMPARE(image.pixel(184, 90), rgb(255, 255, 0));
    QCOMPARE(image.pixel(232, 40), rgb(128, 0, 128));
    QCOMPARE(image.pixel(280, 140), rgb(255, 0, 0));
    // Row 150 lies below the body, which ends at 144. The fourth band sits on the taller cap and
    // reaches further down than the others.
    QCOMPARE(image.pixel(420, 150), rgb(239, 186, 3));
    // The body shows between the bands.
    QCOMPARE(image.pixel(208, 86), rgb(239, 201, 165));
}

void MainWindowTest::buttonFace_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("firstRow"); // the face row shown at button y 2
    // Pressing moves the face down by one pixel: what was at y 1 is now at y 2. When raised, the
    // white highlight line covers row 0 of the face.
    QTest::newRow("raised") << false << 1;
    QTest::newRow("pressed") << true << 0;
}

void MainWindowTest::buttonFace()
{
    QFETCH(bool, pressed);
    QFETCH(int, firstRow);
    // Grey levels of the face from top to bottom. The loop reads from firstRow to firstRow + 25,
    // so at most index 26. Index 27 is seen only when the button is pressed.
    const int face[28] = {191, 190, 189, 188, 186, 185, 184, 183, 181, 180, 179, 178, 176, 175, 174,
        173, 171, 170, 169, 168, 166, 165, 164, 163, 161, 160, 159, 158};
    TGradButton *button = m_form->GradButton4;
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // A press without a release keeps the button down while the picture is taken.
    if (pressed)
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 15));
    QCOMPARE(button->isDown(), pressed);
    const QImage image = button->grab().toImage();
    for (int y = 2; y <= 27; ++y)
        QCOMPARE(image.pixel(3, y), greyLevel(face[firstRow + y - 2]));
    QCOMPARE(image.pixel(3, 0), rgb(0, 0, 0));
    if (pressed) {
        QCOMPARE(image.pixel(3, 1), greyLevel(0x91));      // sunken: shadow grey on top
        QCOMPARE(image.pixel(3, 28), greyLevel(0x9D));     // face grey at the bottom
        QCOMPARE(image.pixel(3, 29), greyLevel(face[27])); // the shifted face covers the border
        QCOMPARE(image.pixel(1, 10), greyLevel(0x91));
        // Released outside: raised again, and no click.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-30, -30));
        // Checked together with the redrawn face below, since the state could be right while the
        // picture still showed the pressed look.
        QVERIFY(!button->isDown());
        QCOMPARE(button->grab().toImage().pixel(3, 2), greyLevel(face[1]));
    } else {
        QCOMPARE(image.pixel(3, 1), rgb(255, 255, 255));
        QCOMPARE(image.pixel(3, 28), greyLevel(0x91));
        QCOMPARE(image.pixel(3, 29), rgb(0, 0, 0));
        QCOMPARE(image.pixel(1, 10), rgb(255, 255, 255));
        QCOMPARE(image.pixel(119, 10), greyLevel(0x91));
    }
    // Neither drawing the button nor a press that is dropped outside it may count as a click.
    QCOMPARE(clicked.count(), 0);
}

void MainWindowTest::panelDressing_data()
{
    QTest::addColumn<FormGradPan>("panel");
    QTest::addColumn<TGradPan::TDirection>("effect");
    // Both colours are 0xBBGGRR, so 0xA6CAF0 is red 240, green 202, blue 166. The u suffix in the
    // rows matters: a plain literal would be an int, which is not the column's type.
    QTest::addColumn<TColor>("start");
    QTest::addColumn<TColor>("end");
    QTest::addColumn<TGradPan::TTextEffect>("text");
    QTest::addColumn<TPanel::TBorderStyle>("border");
    QTest::newRow("GradPan1") << &TForm1::GradPan1 << TGradPan::bdHorzOut << 0xA6CAF0u << 0x63A0E4u
                              << TGradPan::teShadow << TPanel::bsNone;
    // The text effect differs from that of GradPan3, although the two panels are alike in the
    // other columns. With empty captions the difference cannot be seen, so only this table holds
    // it.
    QTest::newRow("GradPan2") << &TForm1::GradPan2 << TGradPan::bdHorzOut << 0xA6CAF0u << 0x63A0E4u
                              << TGradPan::teEmbossed << TPanel::bsNone;
    QTest::newRow("GradPan3") << &TForm1::GradPan3 << TGradPan::bdHorzOut << 0xA6CAF0u << 0x63A0E4u
                              << TGradPan::teShadow << TPanel::bsNone;
    QTest::newRow("GradPan4") << &TForm1::GradPan4 << TGradPan::bdHorzOut << 0xC0C0C0u << 0xA3A3A3u
                              << TGradPan::teShadow << TPanel::bsNone;
    QTest::newRow("GradPan5") << &TForm1::GradPan5 << TGradPan::bdHorzOut << 0xC0C0C0u << 0xA3A3A3u
                              << TGradPan::teShadow << TPanel::bsNone;
    QTest::newRow("GradPan6") << &TForm1::GradPan6 << TGradPan::bdRight << 0xA6CAF0u << 0x63A0E4u
                              << TGradPan::teEmbossed << TPanel::bsSingle;
    QTest::newRow("GradPan7") << &TForm1::GradPan7 << TGradPan::bdRight << 0xA6CAF0u << 0x63A0E4u
                              << TGradPan::teEmbossed << TPanel::bsSingle;
}

void MainWindowTest::panelDressing()
{
    QFETCH(FormGradPan, panel);
    QFETCH(TGradPan::TDirection, effect);
    QFETCH(TColor, start);
    QFETCH(TColor, end);
    QFETCH(TGradPan::TTextEffect, text);
    QFETCH(TPanel::TBorderStyle, border);
    // Applies the row's member pointer to the form that init made for this row.
    const TGradPan *dressed = m_form.get()->*panel;
    QVERIFY(dressed);
    QCOMPARE(dressed->BackGroundEffect(), effect);
    QCOMPARE(dressed->ColorStart(), start);
    QCOMPARE(dressed->ColorEnd(), end);
    QCOMPARE(dressed->TextEffect(), text);
    QCOMPARE(dressed->BorderStyle(), border);
    QCOMPARE(dressed->ColorShadow(), TColor(0x808080));
    QCOMPARE(dressed->Moveable(), false);
    QCOMPARE(dressed->Caption(), QString());
}

void MainWindowTest::buttonDressing()
{
    // A failed QCOMPARE leaves the whole function, so the buttons after the first wrong one go
    // unchecked, and the report does not name the button.
    for (TGradButton *button :
        {m_form->GradButton1, m_form->GradButton2, m_form->GradButton3, m_form->GradButton4}) {
        QCOMPARE(button->GradColor(), TColor(0xC0C0C0));
        QCOMPARE(button->FaceColor(), TColor(0x9D9D9D));
        QCOMPARE(button->ShadowColor(), TColor(0x919191));
        QCOMPARE(button->HighlightColor(), TColor(0xFFFFFF));
        QCOMPARE(button->BevelWidth(), 1);
        QCOMPARE(button->BorderWidth(), 1);
        QVERIFY(button->Flat());
        QCOMPARE(button->size(), QSize(121, 30));
    }
}

void MainWindowTest::programStartsAndCloses()
{
    QProcess program;
    // Starts from the test's own environment so that library paths and locale carry over, then
    // sets the platform so that the program needs no display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // The path is a string literal supplied by the build, so the test runs the program that was
    // built along with it.
    program.start(QStringLiteral(PASMIK_BINARY), {});
    QVERIFY(program.waitForStarted());
    // Start-up has set its SIGTERM handler once the kernel lists the signal as caught; from
    // then on the signal waits for the event loop, which closes the main window on it.
    const QString status = QStringLiteral("/proc/%1/status").arg(program.processId());
    const auto catchesTerm = [&status] {
        // Opened anew on each poll, because the kernel produces the content when it is read. If
        // the process is gone the file cannot be opened, which counts as not ready.
        QFile file(status);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : file.readAll().split('\n')) {
            // The line holds a hexadecimal mask in which signal n is bit n - 1. SIGTERM is 15, so
            // bit 14, or 0x4000, is tested. The 7 skips the label "SigCgt:".
            if (line.startsWith("SigCgt:"))
                return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1) != 0;
        }
        return false;
    };
    // A generous limit, as a loaded machine may start the program slowly. The wait ends as soon as
    // the handler is in place.
    QTRY_VERIFY_WITH_TIMEOUT(catchesTerm(), 60000);
    QCOMPARE(program.state(), QProcess::Running);
    // On Unix QProcess sends SIGTERM here. Sent before the handler was in place, it would kill the
    // process, and the exit status below would be a crash.
    program.terminate(); // closes the main window, which ends the program
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// Supplies a main that creates the QApplication and runs the test class. The moc output has to be
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)

#include "main_window_test.moc"
