// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// control, waitUntilActive and actionNamed: how the tool-window suites find a window's
// controls and menu items and wait for the window to have the keyboard.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QString>
#include <QTest>
#include <QWidget>

// A control of the window by its object name.
template<class T = QWidget> T *control(const QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// A tool window counts as active while its main window is (QWidget::isActiveWindow), so
// QTest::qWaitForWindowActive returns before it has the keyboard; this waits until it has.
inline bool waitUntilActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// A menu's own item by its object name, not one of a submenu's.
inline QAction *actionNamed(QMenu *menu, const QString &name)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}
