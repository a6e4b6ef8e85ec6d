// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// LeaveFocusToWindowManager: on X11, every way back to the main window goes through the
// window manager.
#pragma once

class QApplication;

// On X11 Qt sets the X input focus itself (XSetInputFocus), past the window manager, whenever
// it activates a window while the focus is in one of that window's transients: a pop-up (a
// menu, a combo box's list) handing the focus back as it closes, a click on the main window
// behind the error box. A window manager that is still working through older input, such as
// openbox after a click on the desktop, then has its own focus request refused by the server
// while it has already noted that nothing is active: the window keeps the focus, but no click
// and no Alt+Tab activates it again. So Qt's transient parents are taken away once they are no
// longer needed: a pop-up's whenever Qt gives it one (the window manager never sees a pop-up),
// a dialog's after the dialog is mapped, Qt having written WM_TRANSIENT_FOR for the window
// manager by then. The only such dialog is the error box; the about and markings windows have
// no parent, so Qt never makes them transients. Without a transient parent, Qt asks the window
// manager (_NET_ACTIVE_WINDOW) like any client. Window-modal dialogs keep theirs: it is what
// they block. Does nothing off X11.
void LeaveFocusToWindowManager(QApplication &app);
