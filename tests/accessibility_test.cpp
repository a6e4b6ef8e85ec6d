// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the painted components' accessible interfaces: TPanel and TGradPan as panes or,
// given an opener, as menu buttons; TGradButton as a push button with a Press action.
#include "accessibility_on.h"
#include "components/accessibility.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "components/panel_base.h"
#include "qtry_timeouts.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A marker timer started just after a button's animateClick: Qt fires due timers in the order
// they fall due, and the marker falls due at twice the click's 100 ms, beyond the 5 % that a
// coarse timer may move, so once it has fired the click's timer has too, however loaded the
// machine.
class TimersStartedBefore
{
public:
    TimersStartedBefore()
        : m_fired(&m_marker, &QTimer::timeout)
    {
        m_marker.setSingleShot(true);
        m_marker.start(200);
    }
    // Waits for the marker; the bound only catches a hang.
    bool haveFired() { return !m_fired.isEmpty() || m_fired.wait(60000); }

private:
    QTimer m_marker;
    QSignalSpy m_fired;
};

std::unique_ptr<TPanel> makePanel(const QString &kind)
{
    if (kind == QLatin1String("TGradPan"))
        return std::make_unique<TGradPan>();
    return std::make_unique<TPanel>();
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void plainPanelIsAPane_data();
    void plainPanelIsAPane();
    void panelWithOpenerIsAMenuButton_data();
    void panelWithOpenerIsAMenuButton();
    void openerGoesWithItsPanel();
    void buttonIsAPushButton();
    void pressActionClicksOnce();
    void disabledButtonIgnoresPress();
};

void AccessibilityTest::initTestCase()
{
    InstallComponentAccessibility();
    InstallComponentAccessibility(); // a second call must not install a second factory
    QVERIFY(SwitchAccessibilityOn(recordEvent));
}

void AccessibilityTest::init()
{
    g_nameChanges.clear();
}

void AccessibilityTest::plainPanelIsAPane_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("TPanel") << "TPanel";
    QTest::newRow("TGradPan") << "TGradPan";
}

void AccessibilityTest::plainPanelIsAPane()
{
    QFETCH(QString, kind);
    auto panel = makePanel(kind);
    panel->setCaption(QStringLiteral("R&D"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(panel.get());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Pane);
    // drawn as plain text, so read with its ampersand
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("R&D"));
    QVERIFY(!iface->state().hasPopup);
    QVERIFY(!iface->state().focusable);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().isEmpty());

    // a name given by the owner wins over the caption, and is announced
    panel->setAccessibleName(QStringLiteral("Korpus"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Korpus"));
    QCOMPARE(g_nameChanges.size(), 1);
    QCOMPARE(g_nameChanges.front().object, panel.get());
    QCOMPARE(g_nameChanges.front().name, QStringLiteral("Korpus"));
}

void AccessibilityTest::panelWithOpenerIsAMenuButton_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("action");
    QTest::newRow("TPanel_ShowMenu") << "TPanel" << QAccessibleActionInterface::showMenuAction();
    QTest::newRow("TPanel_Press") << "TPanel" << QAccessibleActionInterface::pressAction();
    QTest::newRow("TGradPan_ShowMenu")
        << "TGradPan" << QAccessibleActionInterface::showMenuAction();
}

void AccessibilityTest::panelWithOpenerIsAMenuButton()
{
    QFETCH(QString, kind);
    QFETCH(QString, action);
    auto panel = makePanel(kind);
    int opened = 0;
    SetPanelMenuOpener(
        panel.get(), [&opened] { ++opened; }, QKeySequence(Qt::ALT | Qt::Key_2));
    panel->setAccessibleDescription(QStringLiteral("Alt+2 otwiera listę kolorów"));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(panel.get());
    QCOMPARE(iface->role(), QAccessible::ButtonMenu);
    QVERIFY(iface->state().hasPopup);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Alt+2 otwiera listę kolorów"));
    QCOMPARE(iface->text(QAccessible::Accelerator), QStringLiteral("Alt+2"));
    QAccessibleActionInterface *actions = iface->actionInterface();
    QCOMPARE(actions->actionNames(),
        (QStringList {QAccessibleActionInterface::showMenuAction(),
            QAccessibleActionInterface::pressAction()}));
    QCOMPARE(actions->keyBindingsForAction(action), QStringList {QStringLiteral("Alt+2")});

    // the opener runs once the client's call has returned, and only for the panel's actions
    actions->doAction(action);
    QCOMPARE(opened, 0);
    QTRY_COMPARE(opened, 1);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCoreApplication::processEvents();
    QCOMPARE(opened, 1);
}

void AccessibilityTest::openerGoesWithItsPanel()
{
    TPanel panel;
    int first = 0;
    int second = 0;
    SetPanelMenuOpener(&panel, [&first] { ++first; }, {});
    SetPanelMenuOpener(&panel, [&second] { ++second; }, {});
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&panel);
    // a replaced opener is gone: one action call, one opening, by the newer one
    iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_COMPARE(second, 1);
    QCOMPARE(first, 0);
    QVERIFY(iface->actionInterface()
                ->keyBindingsForAction(QAccessibleActionInterface::showMenuAction())
                .isEmpty());

    SetPanelMenuOpener(&panel, nullptr, {});
    QCOMPARE(iface->role(), QAccessible::Pane);
    QVERIFY(!iface->state().hasPopup);
    QVERIFY(iface->actionInterface()->actionNames().isEmpty());
}

void AccessibilityTest::buttonIsAPushButton()
{
    TGradButton button;
    button.setText(QStringLiteral("Kolor -> Oporność"));
    button.setShortcut(QKeySequence(Qt::ALT | Qt::Key_K));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::PushButton);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Kolor -> Oporność"));
    QCOMPARE(iface->text(QAccessible::Accelerator), QStringLiteral("Alt+K"));
    QVERIFY(!iface->state().focusable);
    QVERIFY(!iface->state().pressed);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QCOMPARE(actions->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList {QStringLiteral("Alt+K")});

    // the caption is drawn as plain text; an ampersand is read as itself
    button.setText(QStringLiteral("R&D"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("R&D"));
    button.setDown(true);
    QVERIFY(iface->state().pressed);
}

void AccessibilityTest::pressActionClicksOnce()
{
    TGradButton button;
    button.show();
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    TimersStartedBefore started;
    // shown pressed first, clicked from the event loop
    QVERIFY(button.isDown());
    QCOMPARE(clicked.size(), 0);
    QTRY_COMPARE(clicked.size(), 1);
    QVERIFY(!button.isDown());
    QVERIFY(started.haveFired());
    QCOMPARE(clicked.size(), 1);
}

void AccessibilityTest::disabledButtonIgnoresPress()
{
    TGradButton button;
    button.setEnabled(false);
    button.show();
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(iface->state().disabled);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(TimersStartedBefore().haveFired());
    QCOMPARE(clicked.size(), 0);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
