// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The ways from TForm1 into the window "Dobór rezystorów": Alt+D anywhere in the main window
// and the items of the resistor menu and of Opor's menu, which call showFinderWindow.
#include "app/main_window.h"

#include "app/finder/finder_window.h"

#include <QShortcut>

void TForm1::createFinderAccess()
{
    // Only the key is set up here; the window is made when it is first opened, so start-up
    // does not pay for it.
    auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_D), this);
    connect(shortcut, &QShortcut::activated, this, &TForm1::showFinderWindow);
}

void TForm1::showFinderWindow()
{
    if (!m_finder)
        m_finder = new FinderWindow(*this);
    m_finder->open();
}
