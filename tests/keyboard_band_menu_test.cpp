// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+1..Alt+4 and Alt+R on the real TForm1, sent as the platform sends keys: the band menu
// opened stays open whatever presses and releases of Alt and the digit follow, closes as it
// should, and an open menu's access keys choose its items with or without Alt.
#include "app/main_window.h"
#include "band_fixture.h"
#include "qtry_timeouts.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

// A row's keys, in the order a keyboard reports them, each at a later time than the one before:
// "+K" presses K, "-K" releases it, "*K" is an auto-repeated press of K (held) as Qt marks it,
// "=K" the same as X11 may report it unmarked, a release and a press of K at one time, "~"
// lets everything queued so far run (a pause between keys) and "Click" clicks the window
// outside the menus. K is Alt, a digit, a capital letter, Down, Return or Esc.
using KeyScript = QString;

int qtKey(const QString &name)
{
    if (name == QLatin1String("Alt"))
        return Qt::Key_Alt;
    if (name == QLatin1String("Down"))
        return Qt::Key_Down;
    if (name == QLatin1String("Return"))
        return Qt::Key_Return;
    if (name == QLatin1String("Esc"))
        return Qt::Key_Escape;
    if (name.size() == 1 && name.at(0).isUpper())
        return Qt::Key_A + (name.at(0).unicode() - 'A');
    return Qt::Key_0 + name.toInt();
}

// Runs what the keys have queued (queued slots, closing pop-ups, posted events of those),
// rounds enough for the deepest chain here: a pick's handler queued by a menu that is closing.
void runQueued()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

class KeyboardBandMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void altChordKeepsMenuOpen_data();
    void altChordKeepsMenuOpen();
    void laterKeysActOnTheMenu_data();
    void laterKeysActOnTheMenu();
    void accessKeysOfTheOpenMenu_data();
    void accessKeysOfTheOpenMenu();
    void theSameChordAgainReopensTheMenu_data();
    void theSameChordAgainReopensTheMenu();

private:
    void play(const KeyScript &script);
    void compareOpenMenu(int band);

    std::unique_ptr<TForm1> m_form;
    ulong m_time = 0; // of the last key sent, in milliseconds
};

void KeyboardBandMenuTest::init()
{
    m_form = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*m_form));
    SetBands(*m_form, {yellow, violet, red, brown});
    m_form->Opor->setFocus();
}

void KeyboardBandMenuTest::cleanup()
{
    m_form.reset();
}

// Each key goes to the platform's entry point, to the window that has the keyboard, so it
// takes Qt's whole path: the shortcut map first, then the pop-up menu if one is open.
void KeyboardBandMenuTest::play(const KeyScript &script)
{
    bool altDown = false;
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("~")) {
            runQueued();
            continue;
        }
        if (step == QLatin1String("Click")) {
            QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
            continue;
        }
        const bool press = !step.startsWith(QLatin1Char('-'));
        const int key = qtKey(step.mid(1));
        if (key == Qt::Key_Alt)
            altDown = press;
        // As X11 reports it: the modifiers held once the key has gone down or up.
        const Qt::KeyboardModifiers modifiers = altDown ? Qt::AltModifier : Qt::NoModifier;
        const bool printable
            = (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
        const QString text = printable ? step.mid(1).toLower() : QString();
        const auto send = [&](QEvent::Type type, bool autoRepeat) {
            QWindow *window = QGuiApplication::focusWindow();
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                window ? window : m_form->windowHandle(), m_time, type, key, modifiers, text,
                autoRepeat);
        };
        m_time += 10;
        if (step.startsWith(QLatin1Char('=')))
            send(QEvent::KeyRelease, false);
        send(press ? QEvent::KeyPress : QEvent::KeyRelease, step.startsWith(QLatin1Char('*')));
    }
    runQueued();
}

// Exactly the menu of `band` is shown, none for 0.
void KeyboardBandMenuTest::compareOpenMenu(int band)
{
    for (int other = 1; other <= 4; ++other) {
        QVERIFY2(m_form->bandMenu(other)->isVisible() == (other == band),
            qPrintable(QStringLiteral("menu %1 is %2")
                           .arg(other)
                           .arg(m_form->bandMenu(other)->isVisible() ? "open" : "closed")));
    }
}

void KeyboardBandMenuTest::altChordKeepsMenuOpen_data()
{
    QTest::addColumn<KeyScript>("keys");
    QTest::newRow("digit_then_alt_released_at_once") << "+Alt +3 -3 -Alt";
    QTest::newRow("alt_then_digit_released_at_once") << "+Alt +3 -Alt -3";
    QTest::newRow("digit_then_alt_released_late") << "+Alt +3 ~ -3 ~ -Alt";
    QTest::newRow("alt_then_digit_released_late") << "+Alt +3 ~ -Alt ~ -3";
    QTest::newRow("digit_repeats_while_held") << "+Alt +3 *3 *3 -3 -Alt";
    QTest::newRow("alt_repeats_while_held") << "+Alt +3 -3 *Alt *Alt -Alt";
    // xdotool's --clearmodifiers sends Alt again once the chord is done, when Alt was held.
    QTest::newRow("alt_pressed_again_after_release") << "+Alt +3 -3 -Alt +Alt -Alt";
    QTest::newRow("alt_pressed_again_digit_held") << "+Alt +3 -Alt +Alt -3 -Alt";
    QTest::newRow("alt_pressed_again_late") << "+Alt +3 -3 -Alt ~ +Alt ~ -Alt";
}

void KeyboardBandMenuTest::altChordKeepsMenuOpen()
{
    QFETCH(KeyScript, keys);
    QMenu *menu = m_form->bandMenu(3);
    play(keys);
    compareOpenMenu(3);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());

    // And Esc still puts it away, with the keyboard back in the field and no band changed.
    play(QStringLiteral("+Esc -Esc"));
    compareOpenMenu(0);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_form->Opor));
    CompareBands(*m_form, {yellow, violet, red, brown});
}

void KeyboardBandMenuTest::laterKeysActOnTheMenu_data()
{
    QTest::addColumn<KeyScript>("keys");
    QTest::addColumn<int>("openBand");
    QTest::addColumn<Bands>("bands");

    const Bands unchanged {yellow, violet, red, brown};
    // A second Alt+N puts the open menu away and opens band N's, its first colour highlighted.
    QTest::newRow("Alt3_then_Alt1") << "+Alt +3 -3 -Alt +Alt +1 -1 -Alt" << 1 << unchanged;
    QTest::newRow("Alt3_then_Alt3_again")
        << "+Alt +3 -3 -Alt +Down -Down +Alt +3 -3 -Alt" << 3 << unchanged;
    QTest::newRow("Alt2_then_Alt4_alt_released_first")
        << "+Alt +2 -Alt -2 +Alt +4 -Alt -4" << 4 << unchanged;
    QTest::newRow("Alt4_then_Alt2_late") << "+Alt +4 ~ -4 -Alt ~ +Alt +2 -2 -Alt" << 2 << unchanged;
    // Esc, a pick and a click outside close it.
    QTest::newRow("Alt1_Esc") << "+Alt +1 -1 -Alt +Esc -Esc" << 0 << unchanged;
    QTest::newRow("Alt2_Return_Czarny")
        << "+Alt +2 -2 -Alt +Return -Return" << 0 << Bands {yellow, black, red, brown};
    QTest::newRow("Alt4_click_outside") << "+Alt +4 -Alt -4 Click" << 0 << unchanged;
}

void KeyboardBandMenuTest::laterKeysActOnTheMenu()
{
    QFETCH(KeyScript, keys);
    QFETCH(int, openBand);
    QFETCH(Bands, bands);

    play(keys);
    compareOpenMenu(openBand);
    if (QTest::currentTestFailed())
        return;
    if (openBand != 0) {
        QMenu *menu = m_form->bandMenu(openBand);
        QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    }
    CompareBands(*m_form, bands);
}

void KeyboardBandMenuTest::accessKeysOfTheOpenMenu_data()
{
    QTest::addColumn<KeyScript>("keys");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("openBand");
    QTest::addColumn<Bands>("bands");

    const Bands unchanged {yellow, violet, red, brown};
    // The resistor menu's items have the keys 4, 5 and 6; its digits are its own, not bands'.
    QTest::newRow("resistor_Alt5_after_Alt_released")
        << "+Alt +R -R -Alt +Alt +5 -5 -Alt" << 5 << 0 << unchanged;
    QTest::newRow("resistor_Alt6_Alt_held") << "+Alt +R -R +6 -6 -Alt" << 6 << 0 << unchanged;
    QTest::newRow("resistor_5_without_Alt") << "+Alt +R -R -Alt +5 -5" << 5 << 0 << unchanged;
    // A digit that no item has goes on to the window: band 1's menu.
    QTest::newRow("resistor_Alt1_opens_band_1")
        << "+Alt +R -R -Alt +Alt +1 -1 -Alt" << 4 << 1 << unchanged;
    // Band 3's menu has no item 4: Alt+4, Alt still held from Alt+3, opens band 4's.
    QTest::newRow("Alt_held_3_then_4") << "+Alt +3 -3 +4 -4 -Alt" << 4 << 4 << unchanged;
    // C is Czarny's key in band 3's menu (S and Z taken by Srebrny and Złoty).
    QTest::newRow("band_3_Alt_C_after_Alt_released")
        << "+Alt +3 -3 -Alt +Alt +C -C -Alt" << 4 << 0 << Bands {yellow, violet, black, brown};
    QTest::newRow("band_3_Alt_C_Alt_held")
        << "+Alt +3 -3 +C -C -Alt" << 4 << 0 << Bands {yellow, violet, black, brown};
}

void KeyboardBandMenuTest::accessKeysOfTheOpenMenu()
{
    QFETCH(KeyScript, keys);
    QFETCH(int, count);
    QFETCH(int, openBand);
    QFETCH(Bands, bands);

    play(keys);
    QCOMPARE(m_form->bandCount(), count);
    QVERIFY(!m_form->ResistorMenu || !m_form->ResistorMenu->isVisible());
    compareOpenMenu(openBand);
    CompareBands(*m_form, bands);
}

void KeyboardBandMenuTest::theSameChordAgainReopensTheMenu_data()
{
    QTest::addColumn<KeyScript>("keys");
    QTest::addColumn<int>("showings"); // of band 3's menu
    // A second press of 3, Alt held or not, is a new Alt+3: the menu closes and opens again.
    QTest::newRow("alt_held_3_again") << "+Alt +3 -3 +3 -3 -Alt" << 2;
    QTest::newRow("alt_released_3_again") << "+Alt +3 -3 -Alt +Alt +3 -3 -Alt" << 2;
    // A held 3 repeats, whether Qt marks the repeat or X11 reports it as a release and a press
    // at one time: the menu stays as it opened.
    QTest::newRow("held_repeat_marked") << "+Alt +3 *3 *3 -3 -Alt" << 1;
    QTest::newRow("held_repeat_as_x11_sends_it") << "+Alt +3 =3 =3 -3 -Alt" << 1;
}

void KeyboardBandMenuTest::theSameChordAgainReopensTheMenu()
{
    QFETCH(KeyScript, keys);
    QFETCH(int, showings);

    QSignalSpy shown(m_form->bandMenu(3), &QMenu::aboutToShow);
    play(keys);
    compareOpenMenu(3);
    QCOMPARE(shown.count(), showings);
    QMenu *menu = m_form->bandMenu(3);
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
}

QTEST_MAIN(KeyboardBandMenuTest)

#include "keyboard_band_menu_test.moc"
