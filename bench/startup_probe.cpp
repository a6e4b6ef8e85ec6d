// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// pasmik-startup-probe: Pasmik's own start-up, ended right after the main window's first frame.
#include "app/main_window.h"
#include "app/start_up.h"
#include "bench/first_paint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartUp(app);
    quitAfterFirstPaint(Form1);
    const int status = QApplication::exec();
    ShutDown();
    return status;
}
