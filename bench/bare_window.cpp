// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// makeBareWindow: the plain window that the start-up figures are measured against.
#include "bench/bare_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds a parentless widget with controls at fixed pixel positions, using no layout and no signal
// connections, and returns it still hidden, so the caller can time construction apart from showing
// and painting.
std::unique_ptr<QWidget> makeBareWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(548, 320);
    window->setWindowTitle(QStringLiteral("Pasmik"));
    // The window as parent owns each control and deletes it, so the raw pointers need no cleanup.
    auto *label = new QLabel(QStringLiteral("Oporność:"), window.get());
    label->setGeometry(16, 10, 62, 16);
    auto *edit = new QLineEdit(QStringLiteral("0"), window.get());
    edit->setGeometry(96, 8, 81, 21);
    auto *combo = new QComboBox(window.get());
    combo->setEditable(true);
    combo->setGeometry(96, 40, 81, 21);
    // With a width of 121, the first button ends at 148, before the next starts at 152; the last
    // ends at 521, inside the 548-pixel window.
    const int lefts[] = {27, 152, 276, 400};
    for (int left : lefts)
        (new QPushButton(QStringLiteral("Zamknij"), window.get()))->setGeometry(left, 280, 121, 30);
    return window;
}
