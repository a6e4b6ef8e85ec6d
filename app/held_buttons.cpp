// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// IgnoreButtonsHeldElsewhere: held buttons that no window of the program took are left out of
// the mouse events its windows get.
#include "app/held_buttons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

bool IsMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
}

// Sits in front of every window: Qt's choice of the widget that gets a release (the one that
// took the first press, if any) is made per window from the buttons an event says are held.
class HeldButtonsFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_resending || !IsMouseEvent(event->type()) || !watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A button the desktop reports released is over with, wherever its press went.
        m_takenHere &= mouse->buttons();
        m_leftOut &= mouse->buttons();
        // A pop-up takes every event while it is open, and one that a press closes leaves that
        // press with no widget: it is not taken here.
        if (QApplication::activePopupWidget() || window->type() == Qt::Popup)
            return false;
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick) {
            m_leftOut |= mouse->buttons() & ~mouse->button() & ~m_takenHere;
            m_takenHere |= mouse->button();
        }
        if (!(mouse->buttons() & m_leftOut))
            return false;
        QMouseEvent firstHand(event->type(), mouse->position(), mouse->scenePosition(),
            mouse->globalPosition(), mouse->button(), mouse->buttons() & ~m_leftOut,
            mouse->modifiers(), mouse->pointingDevice());
        firstHand.setTimestamp(mouse->timestamp());
        m_resending = true;
        QCoreApplication::sendEvent(window, &firstHand);
        m_resending = false;
        event->setAccepted(firstHand.isAccepted());
        return true;
    }

private:
    // Buttons whose press a window of the program took (no pop-up open) and that are held.
    Qt::MouseButtons m_takenHere;
    // Buttons the desktop counts as held although no window took their press.
    Qt::MouseButtons m_leftOut;
    bool m_resending = false;
};

} // namespace

void IgnoreButtonsHeldElsewhere(QApplication &app)
{
    app.installEventFilter(new HeldButtonsFilter(&app));
}
