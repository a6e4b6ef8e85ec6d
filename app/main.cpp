// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: start-up, then the event loop until the main window closes.
#include "app/start_up.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartUp(app);
    const int status = QApplication::exec();
    ShutDown();
    return status;
}
