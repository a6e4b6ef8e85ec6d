// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of TForm1 with four, five and six bands, driven offscreen: switching through the
// resistor menu and Alt+R, where the bands and their names stand, their menus and keys, the
// coefficient box Twr, both conversions, and the nearest value from Opor.
#include "accessibility_on.h"
#include "app/main_window.h"
#include "band_anchors.h"
#include "band_fixture.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "components/panel_base.h"
#include "error_box.h"
#include "qtry_timeouts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The band at each position from the left, for each count, as the README's table lays them
// out: written here, not read from the model.
BandNumber bandAt(int count, int position)
{
    // The map is built once, on the first call. Positions count from 1 and the lists from 0:
    // bandAt(5, 3) looks up {1, 2, 5, 3, 4} at index 2 and gives band 5.
    static const QMap<int, QList<BandNumber>> fromTheLeft
        = {{3, {1, 2, 3}}, {4, {1, 2, 3, 4}}, {5, {1, 2, 5, 3, 4}}, {6, {1, 2, 5, 3, 4, 6}}};
    // A count without a list or a position past the end gives 0, which is no band's number.
    // keysAndNamesFollowTheCount relies on this to tell that Alt+5 has nothing to open with four
    // bands.
    return fromTheLeft.value(count).value(position - 1, 0);
}

// Runs `action` and answers the first modal box it opens with OK; the box's text, or an empty
// string when none opened.
QString answerErrorBox(const std::function<void()> &action)
{
    // Stays empty unless the callback runs, so a caller that expects no error compares the result
    // with an empty string.
    QString text;
    AnswerErrorBox(action, [&text](QMessageBox &box) { text = box.text(); });
    return text;
}

// True when the focus is on the widget or on something inside it. An editable combo box such as
// Tol or Twr may hand the focus to its inner line edit, so comparing with the box alone would not
// do. The widget must not be null.
bool hasFocusIn(const QWidget *widget)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

// Looks an action up by object name, so captions and their access-key marks play no part. Gives
// null for a null menu as well as for an unknown name.
QAction *actionNamed(QMenu *menu, const QString &name)
{
    return menu ? menu->findChild<QAction *>(name) : nullptr;
}

// The band codes of a six-band state in band-number order: first digit, second digit,
// multiplier, tolerance, third digit, coefficient.
using Roles = QList<int>;

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each row starts
// with a new window showing four bands and sees nothing an earlier row set. Tests that need Twr,
// band 5 or band 6 must therefore switch the count first.
class BandCountTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithFourBandsAndNothingMore();
    void switchingBackGivesTheSamePicture();
    void switchingKeepsEveryColourAndField_data();
    void switchingKeepsEveryColourAndField();
    void bandsStandWhereTheyShould_data();
    void bandsStandWhereTheyShould();
    void threeBandsLeaveTheRightCapBare();
    void leftClickOpensAtAnchor_data();
    void leftClickOpensAtAnchor();
    void newBandMenus_data();
    void newBandMenus();
    void menuItemsAreTheColoursEachBandTakes();
    void namesKeepApartInsideTheStrip_data();
    void namesKeepApartInsideTheStrip();

    void resistorMenuAtThePointer_data();
    void resistorMenuAtThePointer();
    void resistorMenuFromKeyboard();
    void toolTipOnTheResistorOnly();

    void twrBoxWithSixBandsOnly();
    void conversions_data();
    void conversions();
    void conversionErrorsChangeNothing_data();
    void conversionErrorsChangeNothing();

    void nearestValue_data();
    void nearestValue();
    void nearestValueErrorsChangeNothing_data();
    void nearestValueErrorsChangeNothing();

    void keysAndNamesFollowTheCount_data();
    void keysAndNamesFollowTheCount();

private:
    // The window under test, owned here. It is set from init to cleanup, and the panels, labels
    // and menus the tests take from it must not be used beyond that.
    std::unique_ptr<TForm1> m_form;
};

void BandCountTest::initTestCase()
{
    // Has to come before the first TForm1 is made: startsWithFourBandsAndNothingMore checks a
    // window built while a reader is already listening. A failure here stops the whole suite,
    // since Qt Test runs no tests after a failed initTestCase.
    QVERIFY(SwitchAccessibilityOn(recordEvent));
    // A steady text cursor, so two pictures of the same window are the same.
    QApplication::setCursorFlashTime(0);
}

void BandCountTest::init()
{
    // Cleared before the new window is made. The records hold bare object pointers, and one left
    // from a destroyed window could equal the address of a new panel and count as its event.
    g_nameChanges.clear();
    m_form = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*m_form));
}

void BandCountTest::cleanup()
{
    // Qt Test calls this after a failed check too, so a test that returns early leaves no window
    // behind to hold the activation or the focus in the next row.
    m_form.reset();
}

void BandCountTest::startsWithFourBandsAndNothingMore()
{
    QCOMPARE(m_form->bandCount(), 4);
    // What only five or six bands use is made on first use.
    QVERIFY(!m_form->p5 && !m_form->p6 && !m_form->c5 && !m_form->c6);
    // Members start as null pointers and are filled in when first needed, so other tests check or
    // create them before use.
    QVERIFY(!m_form->PopupMenu5 && !m_form->PopupMenu6);
    QVERIFY(!m_form->Twr && !m_form->Label9 && !m_form->ResistorMenu);
    // The model has a third digit and a coefficient from the start, although no panel shows them
    // yet.
    QCOMPARE(m_form->bandState().ThirdDigit, 0);
    QCOMPARE(m_form->bandState().CoefficientText, std::string("100 ppm/K"));
    // twrText() can be asked while Twr is still null and then gives an empty text; conversions()
    // uses it that way with three and five bands.
    QCOMPARE(m_form->twrText(), std::string());

    // The first window of the process, made with a reader listening: the resistor already
    // reads as a button with a menu, not as the plain pane Qt would have made of it.
    QAccessibleInterface *resistor = QAccessible::queryAccessibleInterface(m_form->GradPan1);
    QCOMPARE(resistor->role(), QAccessible::ButtonMenu);
    QCOMPARE(resistor->text(QAccessible::Name), QStringLiteral("Rezystor: 4 paski"));
}

void BandCountTest::switchingBackGivesTheSamePicture()
{
    const QImage atStart = m_form->grab().toImage();
    // The steps go up and down and skip counts, as in 5 to 3 and 3 to 6. The last one has to be 4,
    // because the picture is compared with the one taken at the start.
    for (const int count : {5, 3, 6, 4, 3, 6, 5, 4}) {
        m_form->setBandCount(count);
        QCOMPARE(m_form->bandCount(), count);
    }
    QCOMPARE(m_form->grab().toImage(), atStart);

    // With other colours too, and names of other widths under the bands.
    SetBands(*m_form, {orange, white, violet, silver, yellow, blue});
    // A second reference picture, taken after the colours are set; atStart no longer applies.
    const QImage coloured = m_form->grab().toImage();
    for (const int count : {6, 3}) {
        m_form->setBandCount(count);
        // Shows that the switch really redrew the window. Without this check, a setBandCount that
        // did nothing would pass the comparison after the switch back.
        QVERIFY(m_form->grab().toImage() != coloured);
        m_form->setBandCount(4);
        QCOMPARE(m_form->grab().toImage(), coloured);
    }

    // A count the window does not draw changes nothing.
    for (const int count : {0, 2, 7, -4})
        m_form->setBandCount(count);
    // The colours set above must survive the refused counts as well, hence the picture in addition
    // to the count.
    QCOMPARE(m_form->bandCount(), 4);
    QCOMPARE(m_form->grab().toImage(), coloured);
}

void BandCountTest::switchingKeepsEveryColourAndField_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("5") << 5;
    QTest::newRow("6") << 6;
    QTest::newRow("3") << 3;
}

void BandCountTest::switchingKeepsEveryColourAndField()
{
    QFETCH(int, count);
    // In band-number order, so green is band 5 and blue band 6, neither of which is shown with
    // four bands. They must still be there once the count changes.
    const Roles roles = {yellow, violet, red, gold, green, blue};
    SetBands(*m_form, roles);
    m_form->Opor->setText(QStringLiteral("4700"));
    m_form->Tol->setEditText(QStringLiteral("+- 1% F"));
    // Twr does not exist until six bands have been shown, so the window goes to six to fill it in
    // and then back to four for the starting state.
    m_form->setBandCount(6);
    m_form->Twr->setEditText(QStringLiteral("10 ppm/K"));
    m_form->setBandCount(4);
    // Taken after the return to four, so the band count is the one field in which the expected
    // state differs from it.
    const BandState before = m_form->bandState();
    const QString k = m_form->k->text();

    m_form->setBandCount(count);
    CompareBands(*m_form, roles);
    BandState expected = before;
    expected.BandCount = count;
    QVERIFY(m_form->bandState() == expected);
    QCOMPARE(m_form->Opor->text(), QStringLiteral("4700"));
    QCOMPARE(m_form->Tol->currentText(), QStringLiteral("+- 1% F"));
    // Twr is hidden with three and five bands but not destroyed, so its text can still be read
    // here.
    QCOMPARE(m_form->Twr->currentText(), QStringLiteral("10 ppm/K"));
    QCOMPARE(m_form->k->text(), k);
}

void BandCountTest::bandsStandWhereTheyShould_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("bands");   // band numbers from the left
    QTest::addColumn<QList<int>>("clientX"); // each panel's left edge in the window
    QTest::addColumn<QList<int>>("heights");

    QTest::newRow("3") << 3 << QList<int> {1, 2, 3} << QList<int> {172, 220, 268}
                       << QList<int> {113, 113, 113};
    QTest::newRow("4") << 4 << QList<int> {1, 2, 3, 4} << QList<int> {172, 220, 268, 408}
                       << QList<int> {113, 113, 113, 135};
    // Band 5 takes x 268, where band 3 stands with four bands, and band 3 moves 48 pixels on to
    // 316. Band 4 stays at 408. Bands 4 and 6 are the tall ones, 135 pixels against 113.
    QTest::newRow("5") << 5 << QList<int> {1, 2, 5, 3, 4} << QList<int> {172, 220, 268, 316, 408}
                       << QList<int> {113, 113, 113, 113, 135};
    QTest::newRow("6") << 6 << QList<int> {1, 2, 5, 3, 4, 6}
                       << QList<int> {172, 220, 268, 316, 408, 441}
                       << QList<int> {113, 113, 113, 113, 135, 135};
}

void BandCountTest::bandsStandWhereTheyShould()
{
    QFETCH(int, count);
    QFETCH(QList<int>, bands);
    QFETCH(QList<int>, clientX);
    QFETCH(QList<int>, heights);

    m_form->setBandCount(count);
    for (qsizetype i = 0; i < bands.size(); ++i) {
        TPanel *panel = m_form->bandPanel(bands[i]);
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->mapTo(m_form.get(), QPoint(0, 0)).x(), clientX[i]);
        QCOMPARE(panel->size(), QSize(25, heights[i]));
        QVERIFY(m_form->bandLabel(bands[i])->isVisible());
    }
    // Covers the bands left out of this count. In a new window bands 5 and 6 have no panel until
    // they are needed, so a null one is passed over; band 4 with three bands does exist and has to
    // be hidden.
    for (BandNumber band = 1; band <= 6; ++band) {
        if (!bands.contains(band) && m_form->bandPanel(band)) {
            QVERIFY(!m_form->bandPanel(band)->isVisible());
            QVERIFY(!m_form->bandLabel(band)->isVisible());
        }
    }
}

// The right end cap's rows are each of one colour, so where band 4 stood it shows the cap as it
// is further right; the body's bands are those of four.
void BandCountTest::threeBandsLeaveTheRightCapBare()
{
    SetBands(*m_form, {yellow, violet, red, gold});
    const QImage four = m_form->grab().toImage();
    // Band 4 is 25 pixels wide from x 408, so it covers 408 to 432 and x 420 lies on it, while 460
    // is bare cap. Finding gold here shows that the sample point is right before the same point is
    // expected to be bare.
    QCOMPARE(QColor(four.pixel(420, 88)), QColor(0xEF, 0xBA, 0x03)); // gold
    m_form->setBandCount(3);
    const QImage three = m_form->grab().toImage();
    for (const int y : {25, 88, 150})
        QCOMPARE(three.pixel(420, y), three.pixel(460, y));
    // The loop above only compares the two columns with each other; this ties the cap's colour to
    // the one it had with four bands.
    QCOMPARE(three.pixel(460, 88), four.pixel(460, 88));
    // Left of the cap, the resistor, the names and the panel below are those of four bands.
    QCOMPARE(three.copy(0, 0, 393, 320), four.copy(0, 0, 393, 320));
    QVERIFY(!m_form->c4->isVisible());
    // With three bands the third is still the multiplier, so it keeps its red.
    QCOMPARE(m_form->c3->text(), QStringLiteral("Czerwony"));
}

void BandCountTest::leftClickOpensAtAnchor_data()
{
    // Gives 3 + 4 + 5 + 6 = 18 rows, one for each line of the table.
    AddBandAnchorRows({3, 4, 5, 6}); // anchors from the outer frame's top-left
}

void BandCountTest::leftClickOpensAtAnchor()
{
    QFETCH(int, count);
    QFETCH(int, band);
    QFETCH(QPoint, anchor);

    m_form->setBandCount(count);
    TPanel *panel = m_form->bandPanel(band);
    QMenu *menu = m_form->bandMenu(band);
    QVERIFY(panel && menu);
    // The anchors count from the outer frame, so the frame has to have reached its place first.
    // With six bands, band 6 has the anchor (453, 80) and its menu must open at (463, 100).
    QTRY_COMPARE(m_form->frameGeometry().topLeft(), QPoint(10, 20));
    // The point within the band does not enter the expected position: a left click opens the menu
    // at the band's anchor, a right click at the pointer.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 30));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), QPoint(10, 20) + anchor);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    // A right click opens it at the pointer.
    const QPoint at(7, 60);
    // Sent to the window, not to the panel. Qt makes the context menu event from a right click at
    // window level; a click sent straight to a widget delivers the mouse events alone.
    QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, panel->mapTo(m_form.get(), at));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), panel->mapToGlobal(at));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

void BandCountTest::newBandMenus_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("keys"); // each item's access key, in menu order

    // No letter occurs twice in a row of keys, so one key press settles on one item. That is why
    // red, Czerwony, answers to Z: C already belongs to black.
    QTest::newRow("third digit") << 5
                                 << QList<int> {black, brown, red, orange, yellow, green, blue,
                                        violet, grey, white}
                                 << QStringLiteral("CBZPTINFSA");
    // White is missing: the coefficient band takes nine colours, matching the nine values that Twr
    // lists.
    QTest::newRow("coefficient") << 6
                                 << QList<int> {black, brown, red, orange, yellow, green, blue,
                                        violet, grey}
                                 << QStringLiteral("CBZPTINFS");
}

void BandCountTest::newBandMenus()
{
    QFETCH(int, band);
    QFETCH(QList<int>, codes);
    QFETCH(QString, keys);

    // Six bands show both new ones, so each row finds its panel and its menu made.
    m_form->setBandCount(6);
    QMenu *menu = m_form->bandMenu(band);
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), codes.size());
    QTest::mouseClick(m_form->bandPanel(band), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(menu->isVisible());
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // The action's data holds the colour's name, the same text the band's label shows once the
        // item is picked.
        QCOMPARE(actions[i]->data().toString(), ColourNameOf(codes[i]));
        const QString text = actions[i]->text();
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        QVERIFY2(mark >= 0, qPrintable(text));
        // The access key is the letter after the ampersand, compared in upper case because it may
        // stand inside the name, where it is a small letter.
        QCOMPARE(text.at(mark + 1).toUpper(), keys.at(i));
        // The swatch is the colour's square.
        const QImage icon
            = actions[i]->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        // The corner pixel is transparent and the middle one opaque, so the square has a margin
        // within the 16 by 16 icon.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QVERIFY(qAlpha(icon.pixel(8, 8)) == 255);
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    // Each item sets the band through the model, with its identity in every count.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // Triggered with the menu closed, so this checks what the action does apart from how the
        // menu is opened.
        actions[i]->trigger();
        QTRY_COMPARE(m_form->bandLabel(band)->text(), ColourNameOf(codes[i]));
        QCOMPARE(m_form->bandPanel(band)->Color(), kShownColour[codes[i]].panel);
    }
    // The loop ends on the last item, which decides the final state: grey for band 6, meaning 1
    // ppm/K, and white for band 5, meaning the digit 9.
    if (band == 6)
        QCOMPARE(m_form->bandState().CoefficientText, std::string("1 ppm/K"));
    else
        QCOMPARE(m_form->bandState().ThirdDigit, 9);
}

// Each band's menu offers exactly the colours the model lets that band take, each once, and
// every item is named after its colour.
void BandCountTest::menuItemsAreTheColoursEachBandTakes()
{
    m_form->setBandCount(6); // every band's menu is made
    for (BandNumber band = 1; band <= kMaxBands; ++band) {
        QMenu *menu = m_form->bandMenu(band);
        QVERIFY(menu);
        QList<int> offered;
        // Turns each item back into a colour code by searching the names. A search that reaches
        // kColourCount found no match, and the check right after it has to come before the code is
        // used.
        for (const QAction *action : menu->actions()) {
            int code = 0;
            while (code < kColourCount && ColourNameOf(code) != action->data().toString())
                ++code;
            QVERIFY2(code < kColourCount, qPrintable(action->objectName()));
            QVERIFY2(BandAccepts(band, ColourCode(code)),
                qPrintable(QStringLiteral("band %1 offers %2").arg(band).arg(ColourNameOf(code))));
            QVERIFY2(!offered.contains(code), qPrintable(action->objectName()));
            offered << code;
        }
        // The other direction: a colour the band accepts must be on offer. Together with the
        // checks above this makes the menu and BandAccepts agree exactly.
        for (int code = 0; code < kColourCount; ++code) {
            QVERIFY2(offered.contains(code) || !BandAccepts(band, ColourCode(code)),
                qPrintable(QStringLiteral("band %1 lacks %2").arg(band).arg(ColourNameOf(code))));
        }
    }
}

void BandCountTest::namesKeepApartInsideTheStrip_data()
{
    QTest::addColumn<int>("count");
    // Listed by band number, not by place: the fourth entry is the tolerance and the fifth the
    // third digit. With five bands the sixth entry is not shown.
    QTest::addColumn<Roles>("roles");

    // The widest name each band can take, and a few mixtures of wide and narrow.
    QTest::newRow("5 widest") << 5 << Roles {orange, orange, orange, blue, orange, brown};
    QTest::newRow("6 widest") << 6 << Roles {orange, orange, orange, blue, orange, orange};
    QTest::newRow("6 wide tail") << 6 << Roles {red, red, violet, violet, white, orange};
    QTest::newRow("6 narrow") << 6 << Roles {red, red, red, gold, red, red};
    // The test picks this row out by its tag for the centring check. Renaming it here would drop
    // that check without any failure.
    QTest::newRow("5 narrow") << 5 << Roles {white, white, gold, gold, white, red};
}

void BandCountTest::namesKeepApartInsideTheStrip()
{
    QFETCH(int, count);
    QFETCH(Roles, roles);

    m_form->setBandCount(count);
    SetBands(*m_form, roles);
    // A label's geometry counts from its parent, so the strip is described in the same terms: its
    // client origin with the size of its client area.
    const QRect strip(m_form->GradPan6->clientOrigin(), m_form->GradPan6->clientRect().size());
    // Collected from left to right, so neighbours in the list are neighbours on the screen and the
    // gaps can be measured pair by pair.
    QList<QLabel *> labels;
    for (int position = 1; position <= count; ++position)
        labels.append(m_form->bandLabel(bandAt(count, position)));
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QRect r = labels[i]->geometry();
        QVERIFY2(strip.contains(r), qPrintable(labels[i]->text()));
        // Goes from place to band to colour. With six bands, i = 2 is the third place, bandAt
        // gives band 5, and its colour is roles[4].
        QCOMPARE(labels[i]->text(), ColourNameOf(roles[bandAt(count, int(i) + 1) - 1]));
        // The names may shrink to fit, but may not grow beyond the window's own font.
        QVERIFY(labels[i]->font().pixelSize() <= m_form->font().pixelSize());
        // The text is not cut: the label is as wide as its text.
        QCOMPARE(r.width(), labels[i]->sizeHint().width());
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1. A name from x
        // 10 to 49 followed by one starting at 54 leaves 54 - 49 - 1 = 4 pixels, the least
        // allowed.
        if (i > 0)
            QVERIFY2(r.left() - labels[i - 1]->geometry().right() - 1 >= 4,
                qPrintable(labels[i - 1]->text() + QLatin1Char('|') + labels[i]->text()));
    }
    // Names with room to spare sit centred under their bands.
    if (QTest::currentDataTag() == QLatin1String("5 narrow")) {
        for (int position = 1; position <= count; ++position) {
            const BandNumber band = bandAt(count, position);
            // Both centres are doubled to stay in whole numbers. A band at x 172 gives 344 + 25 =
            // 369, a centre of 184.5. A name 40 wide cannot sit there exactly; at x 164 it gives
            // 368, and the difference of 1 allowed below is that half pixel.
            const int bandCentre
                = m_form->bandPanel(band)->mapTo(m_form.get(), QPoint(0, 0)).x() * 2 + 25;
            const QRect name = m_form->bandLabel(band)->geometry();
            const int nameCentre
                = m_form->bandLabel(band)->mapTo(m_form.get(), QPoint(0, 0)).x() * 2 + name.width();
            QVERIFY2(qAbs(bandCentre - nameCentre) <= 1, qPrintable(QString::number(band)));
        }
    }
}

void BandCountTest::resistorMenuAtThePointer_data()
{
    // The part's object name, by which the test finds the widget.
    QTest::addColumn<QString>("part");
    QTest::addColumn<QPoint>("at"); // in the part
    QTest::newRow("left lead") << "GradPan4" << QPoint(20, 6);
    QTest::newRow("left cap") << "GradPan2" << QPoint(40, 100);
    QTest::newRow("body") << "GradPan1" << QPoint(200, 50);
    QTest::newRow("body between bands") << "GradPan1" << QPoint(50, 50);
    QTest::newRow("right cap") << "GradPan3" << QPoint(5, 10);
    QTest::newRow("right lead") << "GradPan5" << QPoint(60, 6);
}

void BandCountTest::resistorMenuAtThePointer()
{
    QFETCH(QString, part);
    QFETCH(QPoint, at);

    auto *widget = m_form->findChild<TGradPan *>(part);
    QVERIFY(widget);
    // Starts with the count already shown, so picking the checked item is covered too; the others
    // then follow in the same window, with the menu used again.
    for (const int count : {4, 3, 6, 5}) {
        const QPoint windowPoint = widget->mapTo(m_form.get(), at);
        QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, windowPoint);
        // The menu is made on first use, so the pointer is tested before its visibility and is
        // read again on each try.
        QTRY_VERIFY(m_form->ResistorMenu && m_form->ResistorMenu->isVisible());
        QMenu *menu = m_form->ResistorMenu;
        QCOMPARE(menu->pos(), widget->mapToGlobal(at));
        // Checked before the pick: the one item with a mark is the count still shown, not the one
        // about to be chosen.
        for (int c = 3; c <= 6; ++c)
            QCOMPARE(actionNamed(menu, QStringLiteral("Paski%1").arg(c))->isChecked(),
                c == m_form->bandCount());
        QAction *pick = actionNamed(menu, QStringLiteral("Paski%1").arg(count));
        QVERIFY(pick);
        // Through the menu as a click picks it.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pick).center());
        QTRY_VERIFY(!menu->isVisible());
        QTRY_COMPARE(m_form->bandCount(), count);
    }
    // A right click on a band opens the band's menu, not the resistor's.
    m_form->ResistorMenu->hide();
    QTest::mouseClick(
        m_form->windowHandle(), Qt::RightButton, {}, m_form->p4->mapTo(m_form.get(), QPoint(5, 5)));
    // PopupMenu4 has to be visible before the next check means anything; a resistor menu hidden
    // too early would prove nothing.
    QTRY_VERIFY(m_form->PopupMenu4->isVisible());
    QVERIFY(!m_form->ResistorMenu->isVisible());
    QTest::keyClick(m_form->PopupMenu4, Qt::Key_Escape);
    QTRY_VERIFY(!m_form->PopupMenu4->isVisible());
}

void BandCountTest::resistorMenuFromKeyboard()
{
    SetBands(*m_form, {yellow, violet, red, gold});
    m_form->Tol->setFocus();
    // Taken with the focus in Tol, so the picture compared after Esc matches only if the focus,
    // and not just the bands, is back as it was.
    const QImage before = m_form->grab().toImage();
    QTest::keyClick(m_form->Tol, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(m_form->ResistorMenu && m_form->ResistorMenu->isVisible());
    QMenu *menu = m_form->ResistorMenu;
    // Its top-left corner on the body's, the current count highlighted.
    QCOMPARE(menu->pos(), m_form->GradPan1->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(menu->activeAction(), actionNamed(menu, QStringLiteral("Paski4")));
    // A separator has an empty text, which is the QString() between the counts and the two
    // commands.
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text();
    QCOMPARE(captions,
        QStringList({QStringLiteral("&3 paski"), QStringLiteral("&4 paski"),
            QStringLiteral("&5 pasków"), QStringLiteral("&6 pasków"), QString(),
            QStringLiteral("&Oznaczenia SMD i RKM..."), QStringLiteral("&Dobór rezystorów...")}));

    // Esc closes it with nothing changed, and the focus comes back.
    QTest::keyClick(menu, Qt::Key_Down);
    // Down has moved the highlight from four bands to five, so if Esc picked the highlighted item,
    // the count would show it.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(m_form->bandCount(), 4);
    QTRY_VERIFY(m_form->isActiveWindow());
    QTRY_VERIFY(hasFocusIn(m_form->Tol));
    QCOMPARE(m_form->grab().toImage(), before);

    // Its access keys pick.
    QTest::keyClick(m_form->Tol, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_6);
    // The count and the closing of the menu are waited for separately, since neither has to be
    // done when the key click returns.
    QTRY_COMPARE(m_form->bandCount(), 6);
    QTRY_VERIFY(!menu->isVisible());
    // The window's shortcuts work again once it has the activation back from the menu.
    QTRY_VERIFY(m_form->isActiveWindow());
    QTest::keyClick(m_form->Tol, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_3);
    QTRY_COMPARE(m_form->bandCount(), 3);
    QTRY_VERIFY(!menu->isVisible());
}

void BandCountTest::toolTipOnTheResistorOnly()
{
    const QString tip = QStringLiteral("Prawy przycisk myszy lub Alt+R: 3, 4, 5 albo 6 pasków");
    for (const char *part : {"GradPan4", "GradPan2", "GradPan1", "GradPan3", "GradPan5"})
        QCOMPARE(m_form->findChild<QWidget *>(QLatin1String(part))->toolTip(), tip);
    // A band answers the tool-tip request itself, so its part's tip does not show over it.
    m_form->setBandCount(6);
    for (BandNumber band = 1; band <= 6; ++band) {
        TPanel *panel = m_form->bandPanel(band);
        // Qt passes a tool-tip request that a widget does not accept on to its parent, which is
        // how the resistor part's tip would come up over a band.
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QApplication::sendEvent(panel, &event));
        QVERIFY(panel->toolTip().isEmpty());
    }
    for (const char *strip : {"GradPan6", "GradPan7"})
        QVERIFY(m_form->findChild<QWidget *>(QLatin1String(strip))->toolTip().isEmpty());
}

void BandCountTest::twrBoxWithSixBandsOnly()
{
    m_form->setBandCount(5);
    QVERIFY(!m_form->Twr);
    m_form->setBandCount(6);
    // Kept for the whole test: after the box has been hidden, the same object must come back with
    // its text.
    QComboBox *twr = m_form->Twr;
    QVERIFY(twr && twr->isVisible() && m_form->Label9->isVisible());
    QCOMPARE(m_form->Label9->text(), QStringLiteral("TWR:"));
    QCOMPARE(twr->currentText(), QString());
    QStringList items;
    for (int i = 0; i < twr->count(); ++i)
        items << twr->itemText(i);
    // The order is that of the colour codes, not of the values, which is why 15 stands before 25.
    // Red gives the third item, 50 ppm/K, and yellow the fifth, 25 ppm/K.
    QCOMPARE(items,
        QStringList({"250 ppm/K", "100 ppm/K", "50 ppm/K", "15 ppm/K", "25 ppm/K", "20 ppm/K",
            "10 ppm/K", "5 ppm/K", "1 ppm/K"}));

    // On the tolerance row: the caption on the baseline of "Tolerancja:" under the ohm sign,
    // the box as high and as tall as Tol under k, wide enough for its longest item.
    TGradPan *panel = m_form->GradPan7;
    const QPoint origin = panel->clientOrigin();
    QCOMPARE(m_form->Label9->x() - origin.x(), 192);
    QCOMPARE(m_form->Label9->font(), m_form->Label8->font());
    QCOMPARE(m_form->Label9->y() + m_form->Label9->fontMetrics().ascent(),
        m_form->Label8->y() + m_form->Label8->fontMetrics().ascent());
    QCOMPARE(twr->x() - origin.x(), 240);
    QCOMPARE(twr->y(), m_form->Tol->y());
    QCOMPARE(twr->height(), m_form->Tol->height());
    QCOMPARE(twr->font(), m_form->Tol->font());
    const int longest = twr->fontMetrics().horizontalAdvance(QStringLiteral("250 ppm/K"));
    // Measured on the line edit, because the box's own width includes the arrow button and the
    // frame.
    QVERIFY(twr->lineEdit()->width() >= longest);
    QVERIFY(panel->clientRect().contains(twr->geometry().translated(-origin)));

    // Tab order Opor, Tol, Twr; a screen reader's name and description.
    m_form->Opor->setFocus();
    // The key goes to whatever holds the focus, which for an editable combo box may be its inner
    // line edit. The third Tab must wrap round to Opor, so no other widget is in the cycle.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(hasFocusIn(m_form->Tol));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(hasFocusIn(twr));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(hasFocusIn(m_form->Opor));
    // The reader's name has no colon, unlike the label's text, and the description spells the
    // abbreviation out.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(twr);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("TWR"));
    QCOMPARE(iface->text(QAccessible::Description),
        QStringLiteral("temperaturowy współczynnik rezystancji"));

    twr->setEditText(QStringLiteral("5 ppm/K"));
    for (const int count : {4, 5}) {
        m_form->setBandCount(count);
        QVERIFY(!twr->isVisible() && !m_form->Label9->isVisible());
    }
    m_form->setBandCount(6);
    QCOMPARE(twr->currentText(), QStringLiteral("5 ppm/K"));
}

void BandCountTest::conversions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Roles>("roles");  // before "Kolor -> Oporność"
    QTest::addColumn<QString>("opor"); // then written
    QTest::addColumn<QString>("tol");
    QTest::addColumn<QString>("twr");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("typed"); // then typed, with Tol and Twr, for "Oporność -> Kolor"
    QTest::addColumn<QString>("typedTol");
    QTest::addColumn<QString>("typedTwr");
    QTest::addColumn<Roles>("bands"); // read back from the typed value

    // Digits 4, 7 and 5 with a brown multiplier make 475 x 10 = 4750. Coming back, 4755 needs four
    // digits, so the last is cut and the same digits return. The typed 2 % turns the tolerance
    // red, and the coefficient stays blue.
    QTest::newRow("5: 4k75 1%, back from 4755 cut")
        << 5 << Roles {yellow, violet, brown, brown, green, blue} << "4750"
        << "+- 1% F"
        << ""
        << "4,75 k"
        << "4755"
        << "+- 2% G"
        << "" << Roles {yellow, violet, brown, red, green, blue};
    // 999 x 10 000 000 is the largest value five or six bands can hold. Coming back, 1 has to fill
    // three digits, so it becomes 100 x 0.01: brown, black, black and a silver multiplier.
    QTest::newRow("6: 9,99 G, coefficient from Twr")
        << 6 << Roles {white, white, violet, violet, white, yellow} << "9990000000"
        << "+- 0.10% B"
        << "25 ppm/K"
        << "9990000 k"
        << "1"
        << "+- 0,5% D"
        << "1 ppm/K" << Roles {brown, black, silver, green, black, grey};
    // The typed text lacks the space before ppm, so it matches no coefficient and red stays. The
    // empty tolerance likewise leaves brown in place.
    QTest::newRow("6: unknown Twr text keeps the band")
        << 6 << Roles {brown, black, black, brown, black, red} << "100"
        << "+- 1% F"
        << "50 ppm/K"
        << "0,1 k"
        << "220"
        << ""
        << "50ppm/K" << Roles {red, red, black, brown, black, red};
    // Three bands mean 20 %; the tolerance band keeps its colour and Tol is not read.
    QTest::newRow("3: 47 k 20%, back from 4750 cut")
        << 3 << Roles {yellow, violet, orange, silver} << "47000"
        << "+- 20% M"
        << ""
        << "47 k"
        << "4750"
        << "+- 1% F"
        << "" << Roles {yellow, violet, red, silver};
}

void BandCountTest::conversions()
{
    QFETCH(int, count);
    QFETCH(Roles, roles);
    QFETCH(QString, opor);
    QFETCH(QString, tol);
    QFETCH(QString, twr);
    QFETCH(QString, k);
    QFETCH(QString, typed);
    QFETCH(QString, typedTol);
    QFETCH(QString, typedTwr);
    QFETCH(Roles, bands);

    m_form->setBandCount(count);
    SetBands(*m_form, roles);
    // GradButton3 converts the colours to a value and GradButton2, used further down, the value to
    // colours.
    QTest::mouseClick(m_form->GradButton3, Qt::LeftButton);
    QCOMPARE(m_form->Opor->text(), opor);
    QCOMPARE(m_form->Tol->currentText(), tol);
    QCOMPARE(m_form->twrText(), twr.toStdString());
    QCOMPARE(m_form->k->text(), k);

    m_form->Opor->setText(typed);
    m_form->Tol->setEditText(typedTol);
    // In a new window Twr is null with three or five bands; those rows have no coefficient to
    // type.
    if (m_form->Twr)
        m_form->Twr->setEditText(typedTwr);
    QCOMPARE(answerErrorBox([this] { QTest::mouseClick(m_form->GradButton2, Qt::LeftButton); }),
        QString());
    // Three bands compare four entries, so the hidden tolerance band is checked too and must have
    // kept its silver. With five bands the sixth entry is left out.
    CompareBands(*m_form, bands.first(count == 6 ? 6 : count == 5 ? 5 : 4));
}

void BandCountTest::conversionErrorsChangeNothing_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Three digits run from 100 to 999 and the multiplier from 0.01 to 10 000 000, which gives 1 Ω
    // to 9,99 GΩ. The typed 0,99 lies just below.
    QTest::newRow("5 below") << 5 << "0,99"
                             << "Wartości '0,99' nie da się zapisać pięcioma paskami (zakres od "
                                "1 Ω do 9,99 GΩ)";
    QTest::newRow("6 above") << 6 << "10000000000"
                             << "Wartości '10000000000' nie da się zapisać sześcioma paskami "
                                "(zakres od 1 Ω do 9,99 GΩ)";
    // With two digits the range is 10 x 0.01 = 0,1 Ω to 99 x 10 000 000 = 990 MΩ, the same for
    // three and four bands.
    QTest::newRow("3 above") << 3 << "1000000000"
                             << "Wartości '1000000000' nie da się zapisać trzema paskami (zakres "
                                "od 0,1 Ω do 990 MΩ)";
    QTest::newRow("4 as before") << 4 << "0,09"
                                 << "Wartości '0,09' nie da się zapisać czterema paskami (zakres "
                                    "od 0,1 Ω do 990 MΩ)";
}

void BandCountTest::conversionErrorsChangeNothing()
{
    QFETCH(int, count);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    m_form->setBandCount(count);
    SetBands(*m_form, {yellow, violet, red, gold, green, blue});
    // The resistor and the names under it; the fields are compared by their texts.
    const QRect resistor(0, 0, m_form->width(), 195);
    const QImage before = m_form->grab(resistor).toImage();
    const BandState state = m_form->bandState();
    m_form->Opor->setText(typed);
    const QString shown
        = answerErrorBox([this] { QTest::mouseClick(m_form->GradButton2, Qt::LeftButton); });
    QCOMPARE(shown, message);
    // The model is compared as well as the picture, since a change to the coefficient band would
    // not show with fewer than six bands.
    QVERIFY(m_form->bandState() == state);
    QCOMPARE(m_form->Opor->text(), typed);
    // k does not keep a figure from an earlier value, while the rejected text stays in Opor to be
    // corrected.
    QCOMPARE(m_form->k->text(), QStringLiteral("??? k"));
    QCOMPARE(m_form->grab(resistor).toImage(), before);
}

void BandCountTest::nearestValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tol");
    QTest::addColumn<QString>("how"); // "alt+e", "menu" or an item of "Inny szereg"
    QTest::addColumn<QString>("result");

    QTest::newRow("Alt+E, E24 for no tolerance") << "4800"
                                                 << ""
                                                 << "alt+e"
                                                 << "4700";
    // Nearness goes by ratio, not by difference. 164,5 is 14,5 from 150 and 15,5 from 180, yet the
    // middle by ratio is the root of 150 x 180, about 164,3, so 180 wins.
    QTest::newRow("Alt+E, E12 for K") << "164,5"
                                      << "+- 10% K"
                                      << "alt+e"
                                      << "180";
    // The candidates include the start of the next decade: 9600 lies between 9100 and 10000, above
    // their middle by ratio of about 9539.
    QTest::newRow("Alt+E, next decade") << "9600"
                                        << "+- 5% J"
                                        << "alt+e"
                                        << "10000";
    // A value already on the series stays as it is, apart from losing the spaces around it.
    QTest::newRow("Alt+E, E96 for F, on the series") << " 1,05 "
                                                     << "+- 1% F"
                                                     << "alt+e"
                                                     << "1,05";
    QTest::newRow("menu, E192 for D") << "0,0481"
                                      << "+- 0,5% D"
                                      << "menu"
                                      << "0,0481";
    QTest::newRow("menu, E24") << "0,0481"
                               << ""
                               << "menu"
                               << "0,047";
    // A series picked by name overrides the tolerance, which would have meant E96. In E3, 3000
    // lies between 2200 and 4700, below their middle by ratio of about 3216.
    QTest::newRow("other series E3") << "3000"
                                     << "+- 1% F"
                                     << "E3"
                                     << "2200";
    QTest::newRow("other series E192") << "4800"
                                       << ""
                                       << "E192"
                                       << "4810";
    // The value is on the series already; what changes is the way it is written, with an exponent
    // for so small a number.
    QTest::newRow("with an exponent") << "0,000047"
                                      << ""
                                      << "alt+e"
                                      << "4,7E-5";
}

void BandCountTest::nearestValue()
{
    QFETCH(QString, typed);
    QFETCH(QString, tol);
    QFETCH(QString, how);
    QFETCH(QString, result);

    SetBands(*m_form, {yellow, violet, red, gold});
    const BandState state = m_form->bandState();
    m_form->Opor->setText(typed);
    // The tolerance text chooses the series for Alt+E and for the first menu item; the items of
    // the submenu ignore it.
    m_form->Tol->setEditText(tol);
    m_form->Opor->setFocus();
    if (how == QLatin1String("alt+e")) {
        QTest::keyClick(m_form->Opor, Qt::Key_E, Qt::AltModifier);
    } else {
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_form->Opor->mapToGlobal(at));
        QApplication::sendEvent(m_form->Opor, &event);
        // The menu is waited for as the active popup because it is not a member of the window that
        // the test could ask for.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAction *nearest = actionNamed(menu, QStringLiteral("NearestValue"));
        QVERIFY(nearest);
        QCOMPARE(menu->actions().value(0), nearest);
        auto *others = menu->findChild<QMenu *>(QStringLiteral("OtherSeries"));
        QVERIFY(others);
        QCOMPARE(menu->actions().value(1), others->menuAction());
        QCOMPARE(menu->actions().value(2)->objectName(), QStringLiteral("Markings"));
        QCOMPARE(menu->actions().value(3)->objectName(), QStringLiteral("Finder"));
        QVERIFY(menu->actions().value(4)->isSeparator());
        QStringList series;
        for (const QAction *action : others->actions())
            series << action->text();
        // Checked before the lookup below, which uses the position of `how` in this list and needs
        // it to be there.
        QCOMPARE(series, QStringList({"E3", "E6", "E12", "E24", "E48", "E96", "E192"}));
        if (how == QLatin1String("menu")) {
            nearest->trigger();
        } else {
            others->actions().at(series.indexOf(how))->trigger();
        }
        // Triggering an action from code does not close its menu, and an open popup would take the
        // Ctrl+Z sent later.
        menu->close();
    }
    QTRY_COMPARE(m_form->Opor->text(), result);
    // Only the text in Opor may change: the bands wait for a conversion of their own, which is
    // also why k shows no figure.
    QVERIFY(m_form->bandState() == state);
    QCOMPARE(m_form->Tol->currentText(), tol);
    QCOMPARE(m_form->k->text(), QStringLiteral("??? k"));

    // One edit: undo brings the typed text back at once.
    m_form->Opor->setFocus();
    // setText clears a line edit's undo history, so the typed text is where the history starts.
    // One undo has to bring it back, including the spaces in " 1,05 ".
    QTest::keyClick(m_form->Opor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->Opor->text(), typed);
}

void BandCountTest::nearestValueErrorsChangeNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tol");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "abc"
                                  << ""
                                  << "'abc' is not a valid floating point value.";
    QTest::newRow("zero, E12 for K")
        << "0"
        << "+- 10% K"
        << "Wartość '0' nie ma najbliższej wartości szeregu E12: potrzebna jest liczba większa "
           "od zera.";
    QTest::newRow("negative, E24 for no tolerance")
        << "-47"
        << ""
        << "Wartość '-47' nie ma najbliższej wartości szeregu E24: potrzebna jest liczba "
           "większa od zera.";
}

void BandCountTest::nearestValueErrorsChangeNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, tol);
    QFETCH(QString, message);

    m_form->Opor->setText(typed);
    m_form->Tol->setEditText(tol);
    // Shortcuts work in the active window, so Alt+E sent any earlier might not reach its action
    // and no box would open.
    QTRY_VERIFY(m_form->isActiveWindow());
    m_form->Opor->setFocus();
    const QString shown
        = answerErrorBox([this] { QTest::keyClick(m_form->Opor, Qt::Key_E, Qt::AltModifier); });
    QCOMPARE(shown, message);
    QCOMPARE(m_form->Opor->text(), typed);
    // setText left the undo history empty, so this also catches an edit that was made and then
    // reversed, which comparing the text would miss.
    QVERIFY(!m_form->Opor->isUndoAvailable());
}

void BandCountTest::keysAndNamesFollowTheCount_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("3") << 3;
    QTest::newRow("4") << 4;
    QTest::newRow("5") << 5;
    QTest::newRow("6") << 6;
}

void BandCountTest::keysAndNamesFollowTheCount()
{
    QFETCH(int, count);

    const Roles roles = {yellow, violet, red, gold, green, blue};
    // The colours are set before the switch. The multiplier is then red while still in third
    // place, and the name "Pasek 4: Czerwony" looked for at the end can come only from the change
    // of count.
    SetBands(*m_form, roles);
    m_form->setBandCount(count);
    const QStringList counts = {QStringLiteral("3 paski"), QStringLiteral("4 paski"),
        QStringLiteral("5 pasków"), QStringLiteral("6 pasków")};
    QAccessibleInterface *resistor = QAccessible::queryAccessibleInterface(m_form->GradPan1);
    QCOMPARE(resistor->text(QAccessible::Name), QStringLiteral("Rezystor: ") + counts[count - 3]);
    QVERIFY(resistor->actionInterface());
    QVERIFY(resistor->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
    // Goes through all six places whatever the count, so the keys beyond the last band are tried
    // too.
    for (int position = 1; position <= 6; ++position) {
        const BandNumber band = bandAt(count, position);
        m_form->Opor->setFocus();
        // The key follows the place, not the band number: with five bands Alt+3 opens the menu of
        // band 5, and Alt+4 that of band 3.
        QTest::keyClick(m_form->Opor, Qt::Key(Qt::Key_0 + position), Qt::AltModifier);
        if (band == 0) {
            QCoreApplication::processEvents();
            QVERIFY(!qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            continue;
        }
        QMenu *menu = m_form->bandMenu(band);
        QTRY_VERIFY(menu->isVisible());
        // Opened from the keyboard, the menu has its first item highlighted, ready for the arrow
        // keys.
        QCOMPARE(menu->activeAction(), menu->actions().constFirst());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());

        QAccessibleInterface *iface
            = QAccessible::queryAccessibleInterface(m_form->bandPanel(band));
        // The number spoken is the place and the colour comes from the band: the third place with
        // five bands is band 5, so the name is "Pasek 3" with green, roles[4].
        QCOMPARE(iface->text(QAccessible::Name),
            QStringLiteral("Pasek %1: %2").arg(position).arg(ColourNameOf(roles[band - 1])));
        QCOMPARE(iface->text(QAccessible::Description),
            QStringLiteral("Alt+%1 otwiera listę kolorów").arg(position));
    }
    // The switch is announced as a colour change is: by a new name. The multiplier moves to
    // the fourth place with five and six bands; with three it stays the third.
    if (count != 4) {
        // The list holds every name change since the window was made, so the loop looks for the
        // two wanted ones among the rest and takes no notice of their order or number.
        bool resistorRenamed = false, multiplierRenamed = false;
        for (const NameChange &change : g_nameChanges) {
            resistorRenamed |= change.object == m_form->GradPan1
                && change.name == QStringLiteral("Rezystor: ") + counts[count - 3];
            multiplierRenamed |= change.object == m_form->p3
                && change.name == QStringLiteral("Pasek 4: Czerwony");
        }
        QVERIFY(resistorRenamed);
        // With three bands the multiplier stays in third place, so a "Pasek 4" name for it would
        // be wrong and must not occur.
        QCOMPARE(multiplierRenamed, count != 3);
    }
}

QTEST_MAIN(BandCountTest)
#include "band_count_test.moc"
