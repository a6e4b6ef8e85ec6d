// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// pasmik-bare-window-probe: the bare window's start-up, ended right after its first frame.
#include "bench/bare_window.h"
#include "bench/first_paint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto window = makeBareWindow();
    window->show();
    quitAfterFirstPaint(window.get());
    return QApplication::exec();
}
