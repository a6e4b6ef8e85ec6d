// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// LeaveFocusToWindowManager: pop-ups shown without a transient parent on X11.
#include "app/popup_focus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class PopupFocusFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // At every showing: Qt sets the transient parent again when it makes the native window.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->windowType() != Qt::Popup)
            return false;
        if (QWindow *window = widget->windowHandle(); window && window->transientParent())
            window->setTransientParent(nullptr);
        return false;
    }
};

} // namespace

void LeaveFocusToWindowManager(QApplication &app)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    app.installEventFilter(new PopupFocusFilter(&app));
}
