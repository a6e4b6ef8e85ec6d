// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A left click on "Kolor -> Oporność" of the real TForm1, sent as the platform sends it, with
// the right button counted as held: it clicks once and leaves the button drawn up when no
// control took the right press, and goes to the control that did take it, as Qt sends a chord.
#include "app/held_buttons.h"
#include "app/main_window.h"
#include "band_fixture.h"
#include "components/grad_button.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

// Client points of the window: the resistor's body (its menu on a right press) and the
// k read-out, where a press does nothing.
constexpr QPoint kResistor(356, 80);
constexpr QPoint kReadOut(500, 240);

void runQueued()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

class HeldButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickWithRightCountedAsHeld_data();
    void clickWithRightCountedAsHeld();

private:
    void play(const QString &script);

    std::unique_ptr<TForm1> m_form;
    Qt::MouseButtons m_held; // as the desktop counts them
    ulong m_time = 0;
};

void HeldButtonsTest::initTestCase()
{
    IgnoreButtonsHeldElsewhere(*qobject_cast<QApplication *>(QCoreApplication::instance()));
}

void HeldButtonsTest::init()
{
    m_form = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*m_form));
    m_held = {};
}

void HeldButtonsTest::cleanup()
{
    m_form.reset();
}

// "+L@button" presses the left button on the button, "-R@readout" lets the right one go on
// the read-out, "!R" has the desktop count the right button as held with no press sent (its
// press went to another program, or the desktop's count ran ahead), "~" lets what is queued
// run and "?menu" checks that a menu is open. Each event goes to the platform's entry point
// with the buttons the desktop counts.
void HeldButtonsTest::play(const QString &script)
{
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("~")) {
            runQueued();
            continue;
        }
        if (step == QLatin1String("?menu")) {
            QVERIFY2(QApplication::activePopupWidget(), "no menu open");
            continue;
        }
        const Qt::MouseButton button
            = step.at(1) == QLatin1Char('L') ? Qt::LeftButton : Qt::RightButton;
        if (step.startsWith(QLatin1Char('!'))) {
            m_held |= button;
            continue;
        }
        const QString where = step.section(QLatin1Char('@'), 1);
        QPoint at = where == QLatin1String("resistor") ? kResistor : kReadOut;
        if (where == QLatin1String("button"))
            at = m_form->GradButton3->geometry().center();
        const bool press = step.startsWith(QLatin1Char('+'));
        m_held.setFlag(button, press);
        // Far enough apart that no two presses make a double click.
        m_time += 1000;
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            m_form->windowHandle(), m_time, QPointF(at), QPointF(m_form->mapToGlobal(at)), m_held,
            button, press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
    }
    runQueued();
}

void HeldButtonsTest::clickWithRightCountedAsHeld_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("clicks");

    QTest::newRow("plain_click") << "+L@button -L@button" << 1;
    QTest::newRow("right_counted_held_with_no_press_sent")
        << "!R +L@button -L@button -R@readout" << 1;
    QTest::newRow("right_press_closed_the_resistor_menu_and_is_held")
        << "+R@resistor -R@resistor ~ ?menu +R@readout ~ +L@button -L@button -R@readout" << 1;
    QTest::newRow("twice_while_right_is_counted_held")
        << "!R +L@button -L@button +L@button -L@button -R@readout" << 2;
    // A chord on the window: the right press was taken on the read-out, so the left click
    // goes there too, as Qt sends every button of a chord to the control of its first press.
    QTest::newRow("right_held_on_the_read_out") << "+R@readout +L@button -L@button -R@readout" << 0;
}

void HeldButtonsTest::clickWithRightCountedAsHeld()
{
    QFETCH(QString, script);
    QFETCH(int, clicks);
    QSignalSpy clicked(m_form->GradButton3, &QAbstractButton::clicked);
    play(script);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(clicked.count(), clicks);
    QVERIFY(!m_form->GradButton3->isDown());
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(HeldButtonsTest)
#include "held_buttons_test.moc"
