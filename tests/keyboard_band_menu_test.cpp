// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+1..Alt+4 on the real TForm1, sent as the platform sends keys: the band menu opened stays
// open whatever presses and releases of Alt and the digit follow, and closes as it should.
#include "app/main_window.h"
#include "band_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

// A row's keys, in the order a keyboard reports them: "+K" presses K, "-K" releases it, "*K"
// is an auto-repeated press of K (held), "~N" waits N ms and "Click" clicks the window outside
// the menus. K is Alt, a digit, Down, Return or Esc.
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
    return Qt::Key_0 + name.toInt();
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

private:
    void play(const KeyScript &script);
    void compareOpenMenu(int band);

    std::unique_ptr<TForm1> m_form;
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
        if (step.startsWith(QLatin1Char('~'))) {
            QTest::qWait(step.mid(1).toInt());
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
        const QString text = key >= Qt::Key_0 && key <= Qt::Key_9 ? step.mid(1) : QString();
        QWindow *window = QGuiApplication::focusWindow();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window ? window : m_form->windowHandle(), press ? QEvent::KeyPress : QEvent::KeyRelease,
            key, modifiers, text, step.startsWith(QLatin1Char('*')));
    }
    // Whatever the keys left queued has run.
    QTest::qWait(50);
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
    QTest::newRow("digit_then_alt_released_late") << "+Alt +3 ~300 -3 ~300 -Alt";
    QTest::newRow("alt_then_digit_released_late") << "+Alt +3 ~300 -Alt ~300 -3";
    QTest::newRow("digit_repeats_while_held") << "+Alt +3 *3 *3 -3 -Alt";
    QTest::newRow("alt_repeats_while_held") << "+Alt +3 -3 *Alt *Alt -Alt";
    // xdotool's --clearmodifiers sends Alt again once the chord is done, when Alt was held.
    QTest::newRow("alt_pressed_again_after_release") << "+Alt +3 -3 -Alt +Alt -Alt";
    QTest::newRow("alt_pressed_again_digit_held") << "+Alt +3 -Alt +Alt -3 -Alt";
    QTest::newRow("alt_pressed_again_late") << "+Alt +3 -3 -Alt ~300 +Alt ~300 -Alt";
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
    QTest::newRow("Alt4_then_Alt2_late")
        << "+Alt +4 ~300 -4 -Alt ~300 +Alt +2 -2 -Alt" << 2 << unchanged;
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

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KeyboardBandMenuTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "keyboard_band_menu_test.moc"
