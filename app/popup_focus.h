// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// LeaveFocusToWindowManager: the pop-ups' way back to the main window on X11 goes through the
// window manager.
#pragma once

class QApplication;

// On X11 Qt makes a pop-up (a menu, a combo box's list) transient for its window, and when
// it closes, Qt's move of the keyboard focus back into that window sets the X input focus
// itself (XSetInputFocus) instead of asking the window manager. A window manager that is
// still working through older input, such as openbox after a click on the desktop, then has
// its own focus request refused by the server while it has already noted that nothing is
// active: the window keeps the focus, but no click and no Alt+Tab activates it again. Without
// the transient parent, Qt asks the window manager (_NET_ACTIVE_WINDOW) like any client.
// Does nothing off X11.
void LeaveFocusToWindowManager(QApplication &app);
