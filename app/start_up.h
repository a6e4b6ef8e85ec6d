// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up (Project1): the application titled "Pasmik", Form1 built and FormCreate run, the
// main window shown; shared by pasmik and the start-up benchmark's probe.
#pragma once

class QApplication;

// Everything the program does between creating the application object and entering its event
// loop. Closing Form1 ends the loop; afterwards, ShutDown() releases the windows.
void StartUp(QApplication &app);
void ShutDown();
