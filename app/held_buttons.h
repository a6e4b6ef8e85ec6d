// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// IgnoreButtonsHeldElsewhere: a click always reaches the control it was made on, whatever
// other mouse buttons the desktop counts as held.
#pragma once

class QApplication;

// Qt delivers a press to the control under the pointer, but takes only a first press (no other
// button held) as the start of a click: a press made while the desktop counts another button
// as held goes to the control, which draws itself pressed, and its release then goes to the
// widget that holds the first press, or, when none does, nowhere. That leaves a button drawn
// pressed with no click whenever the other button's press went to a pop-up that has closed
// since (a right click outside a menu, held on) or never reached the program at all (the
// desktop's count running ahead of what it delivered). So a held button whose press no window
// of the program took is left out of the events the windows get, until the desktop reports it
// released: the press is a first press, and its release finds the control. A button held on a
// control of the window, a real chord, is left to Qt as it is, and so are pop-ups.
void IgnoreButtonsHeldElsewhere(QApplication &app);
