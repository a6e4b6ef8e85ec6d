// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The ways from TForm1 into the window "Oznaczenia SMD i RKM": Alt+S anywhere in the main window
// and the items of the resistor menu and of Opor's menu, which call showMarkingsWindow.
#include "app/main_window.h"

#include "app/markings/markings_window.h"

#include <QShortcut>

void TForm1::createMarkingsAccess()
{
    // Only the key is set up here; the window is made when it is first opened, so start-up
    // does not pay for it.
    auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this);
    connect(shortcut, &QShortcut::activated, this, &TForm1::showMarkingsWindow);
}

void TForm1::showMarkingsWindow()
{
    if (!m_markings)
        m_markings = new MarkingsWindow(*this);
    m_markings->open();
}
