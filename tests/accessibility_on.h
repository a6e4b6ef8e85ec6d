// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Switches Qt's accessibility on in a test process, as a screen reader connecting does.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

// Without a reader Qt drops every accessibility event before any handler sees it, and the
// offscreen platform never has one; its platform accessibility is switched on instead.
inline bool SwitchAccessibilityOn(QAccessible::UpdateHandler handler)
{
    QAccessible::installUpdateHandler(handler);
    QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        return false;
    platform->setActive(true);
    return QAccessible::isActive();
}

// Every NameChanged event: the object and the name it had when the event was sent.
struct NameChange
{
    QObject *object;
    QString name;
};
inline QList<NameChange> g_nameChanges;

// An update handler for SwitchAccessibilityOn that records the NameChanged events.
inline void recordEvent(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    g_nameChanges.append({event->object(), iface ? iface->text(QAccessible::Name) : QString()});
}
