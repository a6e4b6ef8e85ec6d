// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// LeaveFocusToWindowManager: Qt's transient parents taken away once they have done their part.
#include "app/popup_focus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// A window the window manager must know as its owner's: it keeps it above the owner.
bool IsOwnedWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return (type == Qt::Dialog || type == Qt::Tool) && widget->parentWidget()
        && widget->windowModality() != Qt::WindowModal;
}

class TransientParentFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            // A pop-up stays Qt's focus window for a while after it has gone, and that is
            // when Qt hands the focus back.
            leavePopup(watched);
            return false;
        }
        if (event->type() != QEvent::Show)
            return false;
        if (watched->isWindowType()) {
            // The native window's own show event comes after the widget's, whose handler in
            // QMenu sets the transient parent again at every showing.
            leavePopup(watched);
        } else if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && IsOwnedWindow(widget))
                leaveOwnerAfterMapping(widget);
        }
        return false;
    }

private:
    static void leavePopup(QObject *watched)
    {
        QWindow *window = nullptr;
        if (watched->isWindowType())
            window = static_cast<QWindow *>(watched);
        else if (watched->isWidgetType())
            window = static_cast<QWidget *>(watched)->windowHandle();
        if (window && window->type() == Qt::Popup && window->transientParent())
            window->setTransientParent(nullptr);
    }

    // Qt writes WM_TRANSIENT_FOR from the transient parent when it maps the window, which
    // comes after this show event, and only then; a window shown again needs it back first.
    static void leaveOwnerAfterMapping(QWidget *widget)
    {
        QWindow *window = widget->windowHandle();
        QWindow *owner = widget->parentWidget()->window()->windowHandle();
        if (!window || !owner)
            return;
        window->setTransientParent(owner);
        QMetaObject::invokeMethod(
            widget,
            [guard = QPointer<QWidget>(widget)] {
                if (guard && guard->isVisible() && guard->windowHandle())
                    guard->windowHandle()->setTransientParent(nullptr);
            },
            Qt::QueuedConnection);
    }
};

} // namespace

void LeaveFocusToWindowManager(QApplication &app)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    app.installEventFilter(new TransientParentFilter(&app));
}
