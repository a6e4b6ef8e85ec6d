// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ToolWindow: what every window beside the main one does alike: its set-up, its title bar,
// where it first stands, Esc and the close request that only hide it, and the activation
// given back to the main window when it goes.
#pragma once

#include "app/window_hints.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <optional>

class ToolWindow : public QWidget
{
    Q_OBJECT

public:
    struct Setup
    {
        const char *objectName;
        const char *title;
        QSize size; // fixed
        TitleBarButtons titleBar;
        // Where the outer frame first stands; without it, beside the owner when first shown.
        std::optional<QPoint> startAt;
    };

    // Shows the window, raised and active; the first time where the set-up says, afterwards
    // where the person left it.
    void showActivated();

    // Hides the window and gives the activation back to the owner, as Esc and a close
    // request from the desktop do.
    void putAway();

protected:
    // Without a Qt parent: a tool window with a parent shares its parent's shortcuts (Qt keeps
    // them working in it), and the main window's keys would then clash with the window's own.
    // The owner, if any, is the window that gets the activation back.
    ToolWindow(QWidget *owner, const Setup &setup);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void placeBesideOwner();

    QPointer<QWidget> m_owner;
    TitleBarButtons m_titleBar;
    bool m_placed = false;
};
