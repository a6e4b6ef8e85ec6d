// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces of the painted components: TPanel and TGradPan as panes (or as menu
// buttons once given an opener) and TGradButton as a push button with a Press action.
#include "components/accessibility.h"

#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "components/panel_base.h"

#include <QAccessibleWidget>

namespace {

// Held by a panel as a child object, so the opener lives and dies with its panel.
class PanelMenuOpener : public QObject
{
public:
    PanelMenuOpener(TPanel *panel, std::function<void()> opener, const QKeySequence &keys)
        : QObject(panel)
        , open(std::move(opener))
        , shortcut(keys)
    { }

    std::function<void()> open;
    QKeySequence shortcut;
};

PanelMenuOpener *menuOpenerOf(QObject *panel)
{
    for (QObject *child : panel->children()) {
        if (auto *opener = dynamic_cast<PanelMenuOpener *>(child))
            return opener;
    }
    return nullptr;
}

// Runs `work` from the event loop, so that an assistive client's action call returns at
// once even when the work opens a modal loop (a menu, an error box).
void runSoon(QObject *context, std::function<void()> work)
{
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(TPanel *panel)
        : QAccessibleWidget(panel, QAccessible::Pane)
    { }

    TPanel *panel() const { return static_cast<TPanel *>(widget()); }
    PanelMenuOpener *opener() const { return menuOpenerOf(panel()); }

    QAccessible::Role role() const override
    {
        return opener() ? QAccessible::ButtonMenu : QAccessible::Pane;
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        if (opener())
            result.hasPopup = true;
        return result;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // The caption is drawn as plain text, so an ampersand is read as itself.
            return panel()->accessibleName().isEmpty() ? panel()->Caption()
                                                       : panel()->accessibleName();
        case QAccessible::Accelerator:
            if (PanelMenuOpener *menu = opener())
                return menu->shortcut.toString(QKeySequence::NativeText);
            return {};
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override
    {
        if (!opener())
            return QAccessibleWidget::actionNames();
        return {showMenuAction(), pressAction()};
    }

    void doAction(const QString &action) override
    {
        PanelMenuOpener *menu = opener();
        if (!menu || (action != showMenuAction() && action != pressAction())) {
            QAccessibleWidget::doAction(action);
            return;
        }
        runSoon(panel(), menu->open);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        PanelMenuOpener *menu = opener();
        if (!menu || menu->shortcut.isEmpty()
            || (action != showMenuAction() && action != pressAction()))
            return QAccessibleWidget::keyBindingsForAction(action);
        return {menu->shortcut.toString(QKeySequence::NativeText)};
    }
};

class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(TGradButton *button)
        : QAccessibleWidget(button, QAccessible::PushButton)
    { }

    TGradButton *button() const { return static_cast<TGradButton *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.pressed = button()->isDown();
        result.checkable = button()->isCheckable();
        result.checked = button()->isChecked();
        return result;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // The caption is drawn as plain text, so an ampersand is read as itself.
            return button()->accessibleName().isEmpty() ? button()->text()
                                                        : button()->accessibleName();
        case QAccessible::Accelerator:
            return button()->shortcut().toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override
    {
        return QStringList {pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // As a shortcut presses it: shown down for a moment, then clicked from the event
        // loop, so the client's call returns before any error box opens.
        if (button()->isEnabled())
            button()->animateClick();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action != pressAction() || button()->shortcut().isEmpty())
            return QAccessibleWidget::keyBindingsForAction(action);
        return {button()->shortcut().toString(QKeySequence::NativeText)};
    }
};

QAccessibleInterface *componentFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TGradButton")) {
        if (auto *button = qobject_cast<TGradButton *>(object))
            return new ButtonAccessible(button);
    }
    if (className == QLatin1String("TGradPan") || className == QLatin1String("TPanel")) {
        if (auto *panel = qobject_cast<TPanel *>(object))
            return new PanelAccessible(panel);
    }
    return nullptr;
}

} // namespace

void InstallComponentAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(componentFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void SetPanelMenuOpener(TPanel *panel, std::function<void()> open, const QKeySequence &shortcut)
{
    delete menuOpenerOf(panel);
    if (open)
        new PanelMenuOpener(panel, std::move(open), shortcut);
}
