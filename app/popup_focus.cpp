// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// LeaveFocusToWindowManager: Qt's transient parents taken away once they are no longer needed.
#include "app/popup_focus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// A dialog the window manager must know as its owner's, to keep it above the owner: the error
// box. A window-modal one keeps its owner for good.
bool IsOwnedDialog(const QWidget *widget)
{
    return widget->windowType() == Qt::Dialog && widget->parentWidget()
        && widget->windowModality() != Qt::WindowModal;
}

class TransientParentFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (watched->isWindowType()) {
            auto *window = static_cast<QWindow *>(watched);
            if (window->type() == Qt::Popup)
                keepPopupUnowned(window);
        } else if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && IsOwnedDialog(widget))
                leaveOwnerAfterMapping(widget);
        }
        return false;
    }

private:
    // Qt gives a pop-up its transient parent again and again: QMenu at every showing, after
    // this filter has seen the widget's show event, and Qt when it makes the native window
    // anew, which it does even for a pop-up that has gone but is still Qt's focus window.
    // So the pop-up's window is watched from its first showing on. A pop-up of a modal
    // dialog keeps its transient parent: that is what keeps it usable while the dialog
    // blocks every other window.
    static void keepPopupUnowned(QWindow *popup)
    {
        static const char *const kWatched = "pasmikUnownedPopup";
        const auto leaveParent = [popup](QWindow *parent) {
            if (parent && parent->modality() == Qt::NonModal)
                popup->setTransientParent(nullptr);
        };
        if (!popup->property(kWatched).toBool()) {
            popup->setProperty(kWatched, true);
            QObject::connect(popup, &QWindow::transientParentChanged, popup, leaveParent);
        }
        leaveParent(popup->transientParent());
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
