// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of MarkingsWindow ("Oznaczenia SMD i RKM") on a real TForm1: the ways in (Alt+S, the
// resistor menu, Opor's menu), one window kept across hiding, the readings of Kod, "Użyj" and
// its undo, the four markings of Opor, the keyboard and what a screen reader reads.
#include "accessibility_on.h"
#include "app/main_window.h"
#include "app/markings/markings_window.h"
#include "band_fixture.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "qtry_timeouts.h"
#include "tool_window_lookup.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// The controls of reading row `row` (from 1) and of marking row `row`.
TGradButton *useButton(const QWidget *window, int row)
{
    // The lookup goes by object name, so row 2 asks for "Use2". The names count from 1, while
    // MarkingsWindow::useReading() counts its readings from 0.
    return control<TGradButton>(window, QStringLiteral("Use%1").arg(row));
}
// `column` is the leading part of an object name: "Value" with row 2 looks up "Value2". It must
// hold no place marker such as "%1", because the second arg() call would then fill that marker
// too.
QLabel *readingLabel(const QWidget *window, const char *column, int row)
{
    return control<QLabel>(window, QStringLiteral("%1%2").arg(QLatin1String(column)).arg(row));
}
QLineEdit *markingField(const QWidget *window, int row)
{
    return control<QLineEdit>(window, QStringLiteral("Marking%1").arg(row));
}

// The readings shown, one "value|tolerance|kind" per visible row.
QStringList shownReadings(const MarkingsWindow &window)
{
    // The button of a row decides whether the row counts. QWidget::isVisible() is also false for a
    // child of a hidden window, so this list is empty while the window is hidden, whatever was
    // read before.
    QStringList rows;
    for (int row = 1; row <= int(kMaxReadings); ++row) {
        if (useButton(&window, row)->isVisible()) {
            rows << readingLabel(&window, "Value", row)->text() + u'|'
                    + readingLabel(&window, "Tolerance", row)->text() + u'|'
                    + readingLabel(&window, "Kind", row)->text();
        }
    }
    return rows;
}

// The four marking rows as shown, "RKM|3 cyfry|4 cyfry|EIA-96" in that order.
QString shownMarkings(const MarkingsWindow &window)
{
    // Only texts are read here, not visibility, so this also works on a hidden window.
    // markingsFollowBothFields() depends on that.
    QStringList texts;
    for (int row = 1; row <= 4; ++row)
        texts << markingField(&window, row)->text();
    return texts.join(u'|');
}

// Picks from g_nameChanges the entries of one object, compared by pointer. The order is kept, so
// constLast() of the result is the entry of that object nearest the end of the log.
QList<NameChange> nameChangesOf(QObject *object)
{
    QList<NameChange> result;
    for (const NameChange &change : g_nameChanges) {
        if (change.object == object)
            result.append(change);
    }
    return result;
}

// Gives an empty string when the object has no accessible interface, so a comparison fails with a
// message instead of crashing. The interface belongs to Qt's accessibility cache and must not be
// deleted here.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows of a test from the slot of the same
// name ending in "_data". Each row gets its own TForm1 from init(), so no row sees texts, bands or
// undo steps left by another. Most checks go through the widgets and their object names, with keys
// and clicks sent as a user would send them.
class MarkingsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows these three by name: initTestCase() runs once before the tests, init() and
    // cleanup() run around every test and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void startUpMakesNoWindow();
    void openingWays_data();
    void openingWays();
    void oneWindowKeptAcrossHiding();
    void closeRequestOnlyHides();
    void windowProperties();
    void longestTextsFit_data();
    void longestTextsFit();

    void readings_data();
    void readings();
    void noReading_data();
    void noReading();
    void useReading_data();
    void useReading();
    void useWithoutSuchReadingChangesNothing();

    void markingsOfOpor_data();
    void markingsOfOpor();
    void markingsFollowBothFields();
    void markingCanBeCopied();

    void rkmCodeInOpor_data();
    void rkmCodeInOpor();

    void tabOrder_data();
    void tabOrder();
    void screenReader();

private:
    // Opens the window with Alt+S from Opor and waits until it is active.
    bool openByKey();
    // Null until the markings window is first opened, as startUpMakesNoWindow() checks. kod() and
    // message() search below this pointer, so a test has to open the window before it uses them or
    // typeCode().
    MarkingsWindow *window() const { return m_form->markingsWindow(); }
    QLineEdit *kod() const { return control<QLineEdit>(window(), QStringLiteral("Kod")); }
    QLabel *message() const { return control<QLabel>(window(), QStringLiteral("Message")); }
    // Types `code` into Kod as the user does.
    void typeCode(const QString &code);

    std::unique_ptr<TForm1> m_form;
};

void MarkingsWindowTest::initTestCase()
{
    // recordEvent is handed over before the first form exists. If this check fails, Qt Test skips
    // the test functions, so none of them runs without accessibility.
    QVERIFY(SwitchAccessibilityOn(recordEvent));
    // A steady text cursor and no animation of the buttons' clicks to wait for.
    QApplication::setCursorFlashTime(0);
}

void MarkingsWindowTest::init()
{

    m_form = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*m_form));
    // Cleared after the form is shown, so the name changes caused by its start do not count in a
    // test.
    g_nameChanges.clear();
}

void MarkingsWindowTest::cleanup()
{
    // This also runs after a failed row, so the next one still starts without the old form.
    m_form.reset();
}

bool MarkingsWindowTest::openByKey()
{
    // The main window may have lost activation to the markings window opened earlier in the same
    // test. It has to be active before setFocus(), because a widget in an inactive window gets the
    // keyboard focus only once that window is activated.
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        return false;
    m_form->Opor->setFocus();
    QTest::keyClick(m_form->Opor, Qt::Key_S, Qt::AltModifier);
    // The pointer is tested first, so a window that was never made gives false here and the
    // caller's QVERIFY reports it.
    return window() && waitUntilActive(window());
}

void MarkingsWindowTest::typeCode(const QString &code)
{
    // With the old text selected, the first key replaces it. Each further key is a change of its
    // own: typing "47R" passes through "4" and "47". An empty code needs Delete, since keyClicks()
    // with no characters would leave the old text. The two encodings are equal only for pure
    // ASCII: "Ż" is a single "?" in Latin-1 but two bytes in UTF-8, so it goes in through
    // setText().
    kod()->selectAll();
    if (code.isEmpty())
        QTest::keyClick(kod(), Qt::Key_Delete);
    else if (code.toLatin1() != code.toUtf8())
        kod()->setText(code); // keys are simulated for ASCII only
    else
        QTest::keyClicks(kod(), code);
}

void MarkingsWindowTest::startUpMakesNoWindow()
{
    QVERIFY(!m_form->markingsWindow());
    // The null pointer alone would not reveal a window that was built without the form handing it
    // out, so the application's top-level widgets are searched too.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<MarkingsWindow *>(window));
    // The starting text "0" is what later tests compare with to show that Opor was not touched.
    QCOMPARE(m_form->Opor->text(), QStringLiteral("0"));
}

void MarkingsWindowTest::openingWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("alt_s_in_opor") << "alt_s_in_opor";
    QTest::newRow("alt_s_in_tol") << "alt_s_in_tol";
    QTest::newRow("resistor_menu") << "resistor_menu";
    QTest::newRow("opor_menu") << "opor_menu";
}

// Every way in shows the window active with the keyboard focus in Kod.
void MarkingsWindowTest::openingWays()
{
    QFETCH(QString, way);

    // The name of the row steers the test: the prefix "alt_s" means the shortcut and the ending
    // "tol" picks the field. The last branch takes any other name as Opor's menu, so a new way in
    // needs a branch of its own above it.
    if (way.startsWith(QLatin1String("alt_s"))) {
        // The cast gives both sides of the conditional a common type; two pointers to different
        // widget classes would not compile here.
        QWidget *field = way.endsWith(QLatin1String("tol")) ? static_cast<QWidget *>(m_form->Tol)
                                                            : m_form->Opor;
        field->setFocus();
        QTest::keyClick(field, Qt::Key_S, Qt::AltModifier);
    } else if (way == QLatin1String("resistor_menu")) {
        QTest::keyClick(m_form->Opor, Qt::Key_R, Qt::AltModifier);
        QMenu *menu = m_form->ResistorMenu;
        QTRY_VERIFY(menu && menu->isVisible());
        const QList<QAction *> actions = menu->actions();
        // The size is checked first because at() must not be given an index past the end. Indexes
        // 0 to 3 are the counts, 4 the separator, 5 this window and 6 the finder.
        QCOMPARE(actions.size(), 7); // the counts 3 to 6, a separator, this window, the finder
        QVERIFY(actions.at(4)->isSeparator());
        // QAction::text() still contains the "&" that marks the access key, so it is removed
        // before comparing.
        QCOMPARE(actions.at(5)->text().remove(u'&'), QStringLiteral("Oznaczenia SMD i RKM..."));
        QVERIFY(!actions.at(5)->isCheckable());
        // Its access key is the first letter, which no count item takes.
        QTest::keyClick(menu, Qt::Key_O);
        QTRY_VERIFY(!menu->isVisible());
    } else {
        const QPoint at(5, 5);
        // The event carries the point twice: within Opor and on the screen, where a popup is
        // placed. sendEvent() returns only after the handler does, so the menu has to open without
        // blocking, or the checks below would not be reached while it is up.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_form->Opor->mapToGlobal(at));
        QApplication::sendEvent(m_form->Opor, &event);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.value(0), actionNamed(menu, QStringLiteral("NearestValue")));
        QCOMPARE(actions.value(1)->menu()->objectName(), QStringLiteral("OtherSeries"));
        QCOMPARE(actions.value(2)->text(), QStringLiteral("Oznaczenia SMD i RKM..."));
        QVERIFY(actions.value(4)->isSeparator());
        // trigger() runs the action without a click, so the popup does not close by itself. It is
        // closed by hand, because an open popup would keep taking the keyboard and mouse input.
        actions.value(2)->trigger();
        menu->close();
    }
    QTRY_VERIFY(window() && window()->isVisible());
    QVERIFY(waitUntilActive(window()));
    QTRY_COMPARE(QApplication::focusWidget(), kod());
    QCOMPARE(window()->windowTitle(), QStringLiteral("Oznaczenia SMD i RKM"));
    // The resistor menu also lists the band counts, so an unchanged count of 4 shows that only the
    // window's own item took effect.
    QCOMPARE(m_form->bandCount(), 4);
    QCOMPARE(m_form->Opor->text(), QStringLiteral("0"));
}

// Like the about window: one window, hidden by Esc, shown again with what it showed.
void MarkingsWindowTest::oneWindowKeptAcrossHiding()
{
    QVERIFY(openByKey());
    // QPointer turns null if the window is deleted, so the checks after hiding would notice a
    // window destroyed instead of kept.
    QPointer<MarkingsWindow> first = window();
    typeCode(QStringLiteral("47R"));
    QCOMPARE(shownReadings(*first).size(), 2);

    QTest::keyClick(first.data(), Qt::Key_Escape);
    QVERIFY(!first->isVisible());
    QVERIFY(waitUntilActive(m_form.get()));
    QTRY_COMPARE(QApplication::focusWidget(), m_form->Opor);

    QVERIFY(openByKey());
    QCOMPARE(window(), first.data());
    // Equal pointers show that the form hands out the same window; the count shows that no second
    // one lives beside it. Each match adds true, which is 1.
    int windows = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows += qobject_cast<MarkingsWindow *>(window) != nullptr;
    QCOMPARE(windows, 1);
    QCOMPARE(
        control<QLineEdit>(first.data(), QStringLiteral("Kod"))->text(), QStringLiteral("47R"));
    QCOMPARE(shownReadings(*first),
        QStringList({QStringLiteral("47 Ω||RKM"), QStringLiteral("3,01 Ω|+- 1% F|EIA-96")}));
    // Waits, because the focus reaches Kod only when the window system has activated the window
    // again.
    QTRY_COMPARE(
        QApplication::focusWidget(), control<QLineEdit>(first.data(), QStringLiteral("Kod")));
    // The code is selected, so the next one typed replaces it.
    QCOMPARE(control<QLineEdit>(first.data(), QStringLiteral("Kod"))->selectedText(),
        QStringLiteral("47R"));

    // Its own button hides it as Esc does.
    QTest::mouseClick(control(first.data(), QStringLiteral("CloseButton")), Qt::LeftButton);
    QVERIFY(!first->isVisible());
    QVERIFY(waitUntilActive(m_form.get()));
}

void MarkingsWindowTest::closeRequestOnlyHides()
{
    QVERIFY(openByKey());
    QPointer<MarkingsWindow> shown = window();
    // QWidget::close() returns false when the close event is not accepted. Together with the two
    // checks below, this means the window refuses to close, stays alive and hides itself.
    QVERIFY(!shown->close());
    QVERIFY(shown);
    QVERIFY(!shown->isVisible());
    QVERIFY(waitUntilActive(m_form.get()));
    QVERIFY(m_form->isVisible());
}

void MarkingsWindowTest::windowProperties()
{
    m_form->showMarkingsWindow();
    MarkingsWindow *shown = window();
    // The position and the frame are settled by the window system, so the geometry check at the
    // end needs a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // The size, minimum and maximum are equal, which makes the window fixed. A control added to it
    // has to fit this area or all three values change together.
    QCOMPARE(shown->size(), QSize(380, 326));
    QCOMPARE(shown->minimumSize(), QSize(380, 326));
    QCOMPARE(shown->maximumSize(), QSize(380, 326));
    // The whole set of flags is compared, so an extra flag fails as much as a missing one.
    QCOMPARE(shown->windowFlags(),
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint);
    QCOMPARE(shown->palette().color(QPalette::Window).rgb(), qRgb(0xDF, 0xDF, 0xDF));
    // Without this attribute the window does not count when Qt decides whether the last window has
    // closed, so leaving it open does not keep the program running.
    QVERIFY(!shown->testAttribute(Qt::WA_QuitOnClose));
    // The panels are the main window's strips: beige to tan from the left, a single border.
    for (const char *name : {"CodePanel", "ReadingsPanel", "MarkingsPanel"}) {
        const TGradPan *panel = control<TGradPan>(shown, QLatin1String(name));
        QCOMPARE(panel->BackGroundEffect(), TGradPan::bdRight);
        // TColor holds blue, green and red from the high byte down, so 0xA6CAF0 is red F0, green
        // CA and blue A6, a beige. Read as RGB it would be a light blue.
        QCOMPARE(panel->ColorStart(), TColor(0xA6CAF0));
        QCOMPARE(panel->ColorEnd(), TColor(0x63A0E4));
        QCOMPARE(panel->BorderStyle(), TPanel::bsSingle);
    }
    // The buttons are the about window's.
    for (const TGradButton *button :
        {useButton(shown, 1), control<TGradButton>(shown, QStringLiteral("CloseButton"))}) {
        QCOMPARE(button->GradColor(), TColor(0xC0C0C0));
        QCOMPARE(button->FaceColor(), TColor(0x9D9D9D));
        QCOMPARE(button->ShadowColor(), TColor(0x919191));
    }
    // Beside the main window where the screen has room, always on the screen.
    QVERIFY(shown->screen()->availableGeometry().contains(shown->frameGeometry()));
}

void MarkingsWindowTest::longestTextsFit_data()
{
    // `code` goes into Kod and stretches the readings or the message. `opor` and `tol` go into the
    // main window and stretch the markings and the reason. The two sides are independent.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("opor");
    QTest::addColumn<QString>("tol");
    QTest::newRow("15_digits_tera") << "999999999999999T"
                                    << "999999999999999"
                                    << "+- 0,05% A";
    QTest::newRow("15_digits_kilo") << "123456789012345K"
                                    << "123456789,012345"
                                    << "+- 0,10% B";
    QTest::newRow("15_decimals") << "R123456789012345"
                                 << "0,123456789012345"
                                 << "+- 0,25% C";
    QTest::newRow("eia_with_tolerance") << "96F"
                                        << "97600000"
                                        << "+- 1% F";
    // This row covers both message texts: 200 unknown letters in Kod, and a text in Opor that is
    // no number, which fills Reason.
    QTest::newRow("long_unknown_code") << QString(200, u'Ż') << "abc"
                                       << "";
}

// Nothing a code or a value can show is cut: each text fits the place it is drawn in.
void MarkingsWindowTest::longestTextsFit()
{
    QFETCH(QString, code);
    QFETCH(QString, opor);
    QFETCH(QString, tol);

    // Both fields are filled before the window is first shown, so the window must read their
    // present contents when it opens and not only follow later changes.
    m_form->Opor->setText(opor);
    m_form->Tol->setEditText(tol);
    m_form->showMarkingsWindow();
    typeCode(code);
    const MarkingsWindow &shown = *window();
    for (int row = 1; row <= int(kMaxReadings); ++row) {
        if (!useButton(&shown, row)->isVisible())
            continue;
        for (const char *column : {"Value", "Tolerance", "Kind"}) {
            const QLabel *label = readingLabel(&shown, column, row);
            // The second check is needed because a text shortened with an ellipsis would pass the
            // width test although part of it is lost.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                qPrintable(label->text()));
            QVERIFY(!label->text().contains(u'…'));
        }
    }
    if (message()->isVisible()) {
        // The text is wrapped to the width of the label. If it needs more lines than fit, the
        // rectangle returned grows past the bottom of the label and contains() fails.
        const QRect needed = message()->fontMetrics().boundingRect(
            message()->rect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, message()->text());
        QVERIFY2(message()->rect().contains(needed), qPrintable(message()->text()));
    }
    for (int row = 1; row <= 4; ++row) {
        const QLineEdit *marking = markingField(&shown, row);
        // A line edit draws its text inside its own margins, so the text has to be more than 4
        // pixels narrower than the field.
        QVERIFY2(marking->fontMetrics().horizontalAdvance(marking->text()) < marking->width() - 4,
            qPrintable(marking->text()));
    }
    const QLabel *reason = control<QLabel>(&shown, QStringLiteral("Reason"));
    QVERIFY2(reason->fontMetrics().horizontalAdvance(reason->text()) <= reason->width(),
        qPrintable(reason->text()));
}

void MarkingsWindowTest::readings_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("rows"); // value|tolerance|kind
    // An empty middle part means the code states no tolerance. Case matters for M only: "2M2" is
    // mega and "4m7" milli, while "4k7" and "4K7" read alike.
    QTest::newRow("rkm_kilo") << "4K7" << QStringList {"4,7 kΩ||RKM"};
    QTest::newRow("rkm_tolerance_letter") << "4K7J" << QStringList {"4,7 kΩ|+- 5% J|RKM"};
    QTest::newRow("rkm_mega") << "2M2" << QStringList {"2,2 MΩ||RKM"};
    QTest::newRow("rkm_milli") << "4m7" << QStringList {"4,7 mΩ||RKM"};
    QTest::newRow("rkm_lower_case_k_blanks") << "  4k7  " << QStringList {"4,7 kΩ||RKM"};
    // EIA-96 numbers the 96 values of a decade and adds a letter for the multiplier: 01 is 100 and
    // C is times 100, giving 10 kΩ. In "68X", 499 times 0,1 gives 49,9 Ω.
    QTest::newRow("eia96") << "01C" << QStringList {"10 kΩ|+- 1% F|EIA-96"};
    QTest::newRow("eia96_x") << "68X" << QStringList {"49,9 Ω|+- 1% F|EIA-96"};
    // The last digit is the power of ten: 47 times 10² is 4700 Ω. With four digits three are
    // significant, so "4701" is 470 times 10¹, the same value.
    QTest::newRow("three_digits") << "472" << QStringList {"4,7 kΩ||3 cyfry"};
    QTest::newRow("four_digits") << "4701" << QStringList {"4,7 kΩ||4 cyfry"};
    QTest::newRow("jumper") << "0" << QStringList {"0 Ω||zworka"};
    // Two systems claim this code: R as the decimal point gives 47 Ω, while EIA-96 number 47 is
    // 301 and R is times 0,01, giving 3,01 Ω. The order matters, because Enter uses the first row
    // and Alt+1 and Alt+2 count the rows.
    QTest::newRow("47R_rkm_first") << "47R" << QStringList {"47 Ω||RKM", "3,01 Ω|+- 1% F|EIA-96"};
}

void MarkingsWindowTest::readings()
{
    QFETCH(QString, code);
    QFETCH(QStringList, rows);

    QVERIFY(openByKey());
    typeCode(code);
    QCOMPARE(shownReadings(*window()), rows);
    QVERIFY(!message()->isVisible());
    // Reading changes nothing in the main window.
    QCOMPARE(m_form->Opor->text(), QStringLiteral("0"));
    QCOMPARE(m_form->Tol->currentText(), QString());
    // An unchanged text could also come from a write that was taken back; the empty undo history
    // rules out such an edit.
    QVERIFY(!m_form->Opor->isUndoAvailable());
}

void MarkingsWindowTest::noReading_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << "zz9"
                             << "Nieznany kod 'zz9': oczekiwany kod RKM (4K7), EIA-96 (01C) albo "
                                "3 lub 4 cyfry (472, 4701).";
    // Three digits alone are not enough: 47 times 10⁸ is refused. The next row does the same for
    // EIA-96, whose numbers end at 96.
    QTest::newRow("three_digits_power_8")
        << "478"
        << "Nieznany kod '478': oczekiwany kod RKM (4K7), EIA-96 (01C) albo 3 lub 4 cyfry (472, "
           "4701).";
    QTest::newRow("eia96_index_97")
        << "97A"
        << "Nieznany kod '97A': oczekiwany kod RKM (4K7), EIA-96 (01C) albo 3 lub 4 cyfry (472, "
           "4701).";
    // A code longer than anything printed on a part is quoted cut short.
    QTest::newRow("long") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                          << "Nieznany kod 'ABCDEFGHIJKLMNO…': oczekiwany kod RKM (4K7), EIA-96 "
                             "(01C) albo 3 lub 4 cyfry (472, 4701).";
    // Nothing typed is not an unknown code, so the window asks for one instead. Blanks alone count
    // as nothing typed.
    QTest::newRow("empty") << ""
                           << "Wpisz kod z rezystora: 4K7, 01C, 472 albo 4701.";
    QTest::newRow("blanks") << "   "
                            << "Wpisz kod z rezystora: 4K7, 01C, 472 albo 4701.";
}

// The message stands in place of the rows; no box opens while the user types.
void MarkingsWindowTest::noReading()
{
    QFETCH(QString, code);
    QFETCH(QString, message);

    QVERIFY(openByKey());
    // A code with two readings comes first, so the test sees the rows disappear, not merely stay
    // away.
    typeCode(QStringLiteral("47R"));
    typeCode(code);
    QCOMPARE(shownReadings(*window()), QStringList());
    // `this->` is needed because the fetched string `message` hides the method of the same name.
    QVERIFY(this->message()->isVisible());
    QCOMPARE(this->message()->text(), message);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(QApplication::focusWidget(), kod());
    // With no reading to use, Enter must leave Opor alone.
    QTest::keyClick(kod(), Qt::Key_Return);
    QCOMPARE(m_form->Opor->text(), QStringLiteral("0"));
}

void MarkingsWindowTest::useReading_data()
{
    QTest::addColumn<QString>("code");
    // The word names the action and the digit at its end the reading row from 1; "enter" has no
    // digit, as that key takes the first reading.
    QTest::addColumn<QString>("how"); // "click1", "click2", "alt1", "alt2", "enter", "space1"
    QTest::addColumn<QString>("opor");
    QTest::addColumn<QString>("tol");
    // Tol starts as "+- 10% K"; a reading without a tolerance leaves it.
    QTest::newRow("47R_first_alt1") << "47R"
                                    << "alt1"
                                    << "47"
                                    << "+- 10% K";
    QTest::newRow("47R_second_alt2") << "47R"
                                     << "alt2"
                                     << "3,01"
                                     << "+- 1% F";
    QTest::newRow("47R_second_click") << "47R"
                                      << "click2"
                                      << "3,01"
                                      << "+- 1% F";
    QTest::newRow("4K7J_enter_in_kod") << "4K7J"
                                       << "enter"
                                       << "4700"
                                       << "+- 5% J";
    QTest::newRow("01C_click") << "01C"
                               << "click1"
                               << "10000"
                               << "+- 1% F";
    // The first K is kilo and decimal point, the second is the letter for 10%. In the same way the
    // first M of "1M0M" below is mega and the last one 20%.
    QTest::newRow("27KK_space_on_focus") << "27KK"
                                         << "space1"
                                         << "27000"
                                         << "+- 10% K";
    // Opor holds plain ohms with a decimal comma, so 4,7 mΩ is written as 0,0047 without a unit.
    QTest::newRow("4m7_milli") << "4m7"
                               << "alt1"
                               << "0,0047"
                               << "+- 10% K";
    QTest::newRow("jumper") << "00"
                            << "enter"
                            << "0"
                            << "+- 10% K";
    QTest::newRow("rkm_20_percent") << "1M0M"
                                    << "click1"
                                    << "1000000"
                                    << "+- 20% M";
}

// "Użyj" writes the value and the tolerance and nothing else; Ctrl+Z in Opor takes the value back
// in one step.
void MarkingsWindowTest::useReading()
{
    QFETCH(QString, code);
    QFETCH(QString, how);
    QFETCH(QString, opor);
    QFETCH(QString, tol);

    // These bands stand for 4700 Ω at 5%, unlike the 123 and 10% put into the fields below. A
    // conversion started by "Użyj" would therefore show in the state saved here.
    SetBands(*m_form, {yellow, violet, red, gold});
    const BandState state = m_form->bandState();
    // setText() clears the undo history of a line edit, so the only step left to undo later is the
    // one made by "Użyj".
    m_form->Opor->setText(QStringLiteral("123"));
    m_form->Tol->setEditText(QStringLiteral("+- 10% K"));
    QVERIFY(openByKey());
    typeCode(code);
    // The digit at the end of `how` picks the row: "alt2" gives 1, which becomes Key_2 and button
    // "Use2" below. The Enter branch does not use the number.
    const int row = how.back().digitValue() - 1; // 0 or 1; -1 for Enter
    if (how.startsWith(QLatin1String("alt")))
        QTest::keyClick(kod(), Qt::Key(Qt::Key_0 + row + 1), Qt::AltModifier);
    else if (how.startsWith(QLatin1String("click")))
        QTest::mouseClick(useButton(window(), row + 1), Qt::LeftButton);
    else if (how == QLatin1String("enter"))
        QTest::keyClick(kod(), Qt::Key_Return);
    else {
        // Tab from Kod leads to the first button only, so this way can test row 1 and no other.
        QTest::keyClick(kod(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), useButton(window(), row + 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    // Waits for Opor, as a click may take effect later. Once the value is there, the tolerance is
    // compared without a further wait, so both have to be written together.
    QTRY_COMPARE(m_form->Opor->text(), opor);
    QCOMPARE(m_form->Tol->currentText(), tol);
    QVERIFY(m_form->bandState() == state);
    QCOMPARE(m_form->c3->text(), QStringLiteral("Czerwony"));
    // The result in kilo-ohms still shows its placeholder, so "Użyj" has filled the fields without
    // running the conversion.
    QCOMPARE(m_form->k->text(), QStringLiteral("??? k"));
    QVERIFY(window()->isVisible());

    QTest::keyClick(m_form->Opor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->Opor->text(), QStringLiteral("123"));
    // One Ctrl+Z restored the old text and nothing is left to undo. Clearing the field and then
    // inserting the value as two steps would fail here.
    QVERIFY(!m_form->Opor->isUndoAvailable());
}

void MarkingsWindowTest::useWithoutSuchReadingChangesNothing()
{
    m_form->Opor->setText(QStringLiteral("123"));
    QVERIFY(openByKey());
    typeCode(QStringLiteral("4K7"));
    QVERIFY(!useButton(window(), 2)->isVisible());
    QTest::keyClick(kod(), Qt::Key_2, Qt::AltModifier);
    // useReading() counts from 0. "4K7" has one reading, so 1 is just past the end and -1 before
    // the start; both must be ignored.
    window()->useReading(1);
    window()->useReading(-1);
    // Lets anything queued by the three attempts run first, so a late write would still be caught.
    QCoreApplication::processEvents();
    QCOMPARE(m_form->Opor->text(), QStringLiteral("123"));
    QVERIFY(!m_form->Opor->isUndoAvailable());
    QCOMPARE(m_form->Tol->currentText(), QString());
}

void MarkingsWindowTest::markingsOfOpor_data()
{
    QTest::addColumn<QString>("opor");
    QTest::addColumn<QString>("tol");
    QTest::addColumn<QString>("markings"); // RKM|3 cyfry|4 cyfry|EIA-96
    QTest::addColumn<QString>("reason");
    // 4700 is 47 times 10² and 470 times 10¹, hence 472 and 4701. EIA-96 has no value 470, so its
    // row shows a dash.
    QTest::newRow("4700") << "4700"
                          << ""
                          << "4K7|472|4701|—"
                          << "";
    QTest::newRow("4700_tolerance_J") << "4700"
                                      << "+- 5% J"
                                      << "4K7J|472|4701|—"
                                      << "";
    // 475 needs three significant digits, one more than a three-digit code holds, so that row is a
    // dash. The others are 475 times 10¹ as 4751 and number 66 with B, times 10, as 66B. The
    // tolerance letter joins the RKM code only.
    QTest::newRow("4750_tolerance_F") << "4750"
                                      << "+- 1% F"
                                      << "4K75F|—|4751|66B"
                                      << "";
    QTest::newRow("10k_every_marking") << "10000"
                                       << "+- 0,05% A"
                                       << "10KA|103|1002|01C"
                                       << "";
    QTest::newRow("band_text_tolerance") << "47000"
                                         << "+- 10% K"
                                         << "47KK|473|4702|—"
                                         << "";
    QTest::newRow("20_percent") << "2200000"
                                << "+- 20% M"
                                << "2M2M|225|2204|—"
                                << "";
    // The tolerance has no letter here, so none is added to the RKM code; the value itself is
    // still marked.
    QTest::newRow("other_tolerance_text") << "4700"
                                          << "5%"
                                          << "4K7|472|4701|—"
                                          << "";
    // Below the range of the digit codes, R takes the place of the decimal comma in the three and
    // four character markings as well.
    QTest::newRow("4_7_ohm") << "4,7"
                             << ""
                             << "4R7|4R7|4R70|—"
                             << "";
    QTest::newRow("0_47_ohm") << "0,47"
                              << ""
                              << "R47|R47|R470|—"
                              << "";
    QTest::newRow("49_9_ohm") << "49,9"
                              << ""
                              << "49R9|—|49R9|68X"
                              << "";
    // Zero gets no tolerance letter, although Tol holds one.
    QTest::newRow("zero") << "0"
                          << "+- 5% J"
                          << "0R0|000|0000|—"
                          << "";
    QTest::newRow("rkm_typed") << "4K7"
                               << ""
                               << "4K7|472|4701|—"
                               << "";
    // The marking is built from the value and not copied from the typed text: "4m7" is read as
    // 0,0047 Ω and comes out with R as the decimal point.
    QTest::newRow("rkm_typed_milli") << "4m7"
                                     << ""
                                     << "R0047|—|—|—"
                                     << "";
    QTest::newRow("no_number") << "abc"
                               << "+- 5% J"
                               << "—|—|—|—"
                               << "Pole „Oporność” nie zawiera oporności.";
    QTest::newRow("empty") << ""
                           << ""
                           << "—|—|—|—"
                           << "Pole „Oporność” nie zawiera oporności.";
    // Kod accepts a tolerance letter but Opor does not: there "4K7J" counts as no resistance at
    // all.
    QTest::newRow("rkm_with_tolerance_letter_is_no_resistance")
        << "4K7J"
        << ""
        << "—|—|—|—"
        << "Pole „Oporność” nie zawiera oporności.";
    QTest::newRow("negative") << "-47"
                              << ""
                              << "—|—|—|—"
                              << "Wartość ujemna nie ma oznaczeń.";
    QTest::newRow("below_a_milliohm") << "0,0001"
                                      << ""
                                      << "—|—|—|—"
                                      << "Ta wartość nie ma żadnego z tych oznaczeń.";
}

void MarkingsWindowTest::markingsOfOpor()
{
    QFETCH(QString, opor);
    QFETCH(QString, tol);
    QFETCH(QString, markings);
    QFETCH(QString, reason);

    // The window is open before the fields change, so the markings have to follow every key typed
    // into Opor. longestTextsFit() covers the opposite order.
    QVERIFY(openByKey());
    m_form->Tol->setEditText(tol);
    m_form->Opor->selectAll();
    if (opor.isEmpty())
        QTest::keyClick(m_form->Opor, Qt::Key_Delete);
    else
        QTest::keyClicks(m_form->Opor, opor);
    QCOMPARE(shownMarkings(*window()), markings);
    QCOMPARE(control<QLabel>(window(), QStringLiteral("Reason"))->text(), reason);
    // What is shown is only read: Opor keeps its text as typed.
    QCOMPARE(m_form->Opor->text(), opor);
}

// Both fields move the markings at once, also while the window is hidden.
void MarkingsWindowTest::markingsFollowBothFields()
{
    m_form->showMarkingsWindow();
    QCOMPARE(shownMarkings(*window()), QStringLiteral("0R0|000|0000|—"));
    m_form->Opor->setText(QStringLiteral("100"));
    // 100 Ω is 10 times 10¹ as 101, and 100 times 10⁰ as 1000, which is not a thousand ohms here.
    // EIA-96 writes it as number 01 with A, times 1.
    QCOMPARE(shownMarkings(*window()), QStringLiteral("100R|101|1000|01A"));
    m_form->Tol->setCurrentIndex(2); // "+- 1% F", picked from the list
    QCOMPARE(shownMarkings(*window()), QStringLiteral("100RF|101|1000|01A"));
    QVERIFY(waitUntilActive(window()));
    QTest::keyClick(window(), Qt::Key_Escape);
    QVERIFY(!window()->isVisible());
    // Run while the window is hidden, this changes both fields from the main window's side. The
    // RKM code loses its letter F and gains no J, since zero carries none.
    m_form->GradButton3Click(); // black, black, black, gold: 0 and "+- 5% J"
    QCOMPARE(shownMarkings(*window()), QStringLiteral("0R0|000|0000|—"));
    m_form->Opor->setText(QStringLiteral("x"));
    QCOMPARE(shownMarkings(*window()), QStringLiteral("—|—|—|—"));
}

void MarkingsWindowTest::markingCanBeCopied()
{
    m_form->Opor->setText(QStringLiteral("4700"));
    m_form->Tol->setEditText(QStringLiteral("+- 5% J"));
    QVERIFY(openByKey());
    typeCode(QStringLiteral("zz")); // no "Użyj" between Kod and the markings
    QTest::keyClick(kod(), Qt::Key_Tab);
    QLineEdit *rkm = markingField(window(), 1);
    QCOMPARE(QApplication::focusWidget(), rkm);
    QVERIFY(rkm->isReadOnly());
    // Reaching the field with Tab selects its whole text, so Ctrl+C copies the marking without
    // selecting it first.
    QCOMPARE(rkm->selectedText(), QStringLiteral("4K7J"));
    // Emptied first, so a text left from earlier cannot pass for the copied one.
    QApplication::clipboard()->clear();
    QTest::keyClick(rkm, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4K7J"));
    QTest::keyClicks(rkm, QStringLiteral("x"));
    QCOMPARE(rkm->text(), QStringLiteral("4K7J"));
}

void MarkingsWindowTest::rkmCodeInOpor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how"); // "to_colours" (Alt+O) or "nearest" (Alt+E)
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<QString>("opor"); // Opor afterwards
    QTest::addColumn<QString>("k");
    // Tol holds "+- 5% J" (gold, E24) in every row.
    QTest::newRow("4K7_to_colours") << "4K7"
                                    << "to_colours" << Bands {yellow, violet, red, gold} << "4K7"
                                    << "4,7 k";
    // Silver is the multiplier 0,01: 47 times 0,01 is 0,47 Ω, which is 0,00047 in the kilo-ohms of
    // `k`.
    QTest::newRow("R47_to_colours") << "R47"
                                    << "to_colours" << Bands {yellow, violet, silver, gold} << "R47"
                                    << "0,00047 k";
    QTest::newRow("2M2_to_colours") << "2M2"
                                    << "to_colours" << Bands {red, red, green, gold} << "2M2"
                                    << "2200 k";
    QTest::newRow("lower_case_k_blanks")
        << " 4k7 "
        << "to_colours" << Bands {yellow, violet, red, gold} << " 4k7 "
        << "4,7 k";
    // The E24 neighbours of 4800 are 4700 and 5100, and 4700 is nearer. Only Opor changes: the
    // bands stay as at the start and `k` keeps its placeholder until a conversion.
    QTest::newRow("4K8_nearest_E24") << "4K8"
                                     << "nearest" << Bands {black, black, black, gold} << "4700"
                                     << "??? k";
    // L marks milli as m does, so "6L8" is 0,0068 Ω, already an E24 value; the code is replaced by
    // the plain number.
    QTest::newRow("6L8_nearest_E24") << "6L8"
                                     << "nearest" << Bands {black, black, black, gold} << "0,0068"
                                     << "??? k";
}

// A code typed into Opor is read as its value by the conversion and the nearest value; Opor
// keeps the text as typed until the nearest value replaces it.
void MarkingsWindowTest::rkmCodeInOpor()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(Bands, bands);
    QFETCH(QString, opor);
    QFETCH(QString, k);

    m_form->Tol->setEditText(QStringLiteral("+- 5% J"));
    m_form->Opor->setFocus();
    m_form->Opor->selectAll();
    QTest::keyClicks(m_form->Opor, typed);
    QTest::keyClick(
        m_form->Opor, how == QLatin1String("nearest") ? Qt::Key_E : Qt::Key_O, Qt::AltModifier);
    // Alt+O clicks its button after the button has shown itself pressed.
    QTRY_COMPARE(m_form->k->text(), k);
    // In the "nearest" rows `k` shows the expected text from the start, so the wait above ends at
    // once and this one does the waiting. In the "to_colours" rows the roles are swapped, as Opor
    // keeps what was typed.
    QTRY_COMPARE(m_form->Opor->text(), opor);
    // The list counts from 0 and BandNumber from 1, so bands[2] is compared with the label of band
    // 3.
    for (qsizetype i = 0; i < bands.size(); ++i)
        QCOMPARE(m_form->bandLabel(BandNumber(i + 1))->text(), ColourNameOf(bands[i]));
    QVERIFY(!QApplication::activeModalWidget());
}

void MarkingsWindowTest::tabOrder_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("order"); // object names from Kod on, back to Kod
    // Tab stops at the marking fields for every code; only the "Użyj" buttons come and go with the
    // readings, since Tab skips hidden widgets.
    const QStringList markings = {"Marking1", "Marking2", "Marking3", "Marking4"};
    QTest::newRow("two_readings") << "47R"
                                  << QStringList({"Kod", "Use1", "Use2"}) + markings
            + QStringList({"Kod"});
    QTest::newRow("one_reading") << "4K7"
                                 << QStringList({"Kod", "Use1"}) + markings + QStringList({"Kod"});
    QTest::newRow("no_reading") << "zz" << QStringList({"Kod"}) + markings + QStringList({"Kod"});
}

void MarkingsWindowTest::tabOrder()
{
    QFETCH(QString, code);
    QFETCH(QStringList, order);

    QVERIFY(openByKey());
    typeCode(code);
    // The first stop is Kod, focused on opening, so the loop starts at 1. The last Tab has to lead
    // back to Kod, which shows that the ring is closed and that the close button is not one of its
    // stops.
    QStringList seen = {QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, order);
}

void MarkingsWindowTest::screenReader()
{
    m_form->Opor->setText(QStringLiteral("4700"));
    m_form->Tol->setEditText(QStringLiteral("+- 5% J"));
    QVERIFY(openByKey());
    MarkingsWindow &shown = *window();
    typeCode(QStringLiteral("47R"));
    // The name holds what the row shows plus the word on the button, so the button makes sense
    // when heard alone. A missing tolerance is left out and leaves no empty place between commas.
    QCOMPARE(accessibleName(useButton(&shown, 1)), QStringLiteral("47 Ω, RKM, Użyj"));
    QCOMPARE(accessibleName(useButton(&shown, 2)), QStringLiteral("3,01 Ω, +- 1% F, EIA-96, Użyj"));
    QAccessibleInterface *use = QAccessible::queryAccessibleInterface(useButton(&shown, 1));
    QCOMPARE(use->role(), QAccessible::Button);
    QVERIFY(use->actionInterface());
    QCOMPARE(accessibleName(kod()), QStringLiteral("Kod"));

    // A missing marking is read as the word "brak", while the field itself shows a dash.
    const QStringList names = {"RKM: 4K7J", "3 cyfry: 472", "4 cyfry: 4701", "EIA-96: brak"};
    for (int row = 1; row <= 4; ++row)
        QCOMPARE(accessibleName(markingField(&shown, row)), names[row - 1]);

    // Every change of the readings is announced, the new ones as one sentence.
    const QList<NameChange> changes
        = nameChangesOf(control(&shown, QStringLiteral("ReadingsPanel")));
    // Typing "47R" changes the readings more than once on the way, so only the last announcement
    // is compared in full.
    QVERIFY(!changes.isEmpty());
    QCOMPARE(
        changes.constLast().name, QStringLiteral("Odczyty: 47 Ω, RKM; 3,01 Ω, +- 1% F, EIA-96"));
    // The log is emptied so that one key can be matched with exactly one announcement. The cursor
    // stands at the end of Kod after typing, so X without Shift makes "47Rx".
    g_nameChanges.clear();
    QTest::keyClick(kod(), Qt::Key_X);
    QCOMPARE(nameChangesOf(control(&shown, QStringLiteral("ReadingsPanel"))).size(), 1);
    QCOMPARE(nameChangesOf(control(&shown, QStringLiteral("ReadingsPanel"))).constLast().name,
        QStringLiteral("Nieznany kod '47Rx': oczekiwany kod RKM (4K7), EIA-96 (01C) albo 3 lub 4 "
                       "cyfry (472, 4701)."));
    // The message is also the description of Kod, so a user who returns to the field hears why its
    // code was not read.
    QCOMPARE(QAccessible::queryAccessibleInterface(kod())->text(QAccessible::Description),
        nameChangesOf(control(&shown, QStringLiteral("ReadingsPanel"))).constLast().name);

    // A marking that changes is renamed.
    g_nameChanges.clear();
    m_form->Tol->setEditText(QString());
    QCOMPARE(accessibleName(markingField(&shown, 1)), QStringLiteral("RKM: 4K7"));
    QVERIFY(!nameChangesOf(markingField(&shown, 1)).isEmpty());
    // The tolerance is part of the RKM code alone. The three-digit marking stays 472, and an
    // unchanged field must not be announced.
    QVERIFY(nameChangesOf(markingField(&shown, 2)).isEmpty());
}

int main(int argc, char *argv[])
{
    // The application object has to exist before any widget, and it outlives the test object
    // declared after it. qExec() returns 0 when all tests pass, which becomes the exit code.
    QApplication app(argc, argv);
    MarkingsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "markings_window_test.moc"
