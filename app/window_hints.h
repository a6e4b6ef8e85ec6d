// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The title bar each window asks the desktop for: exact window-manager hints on X11, and the
// start positions that only a platform able to place windows honours.
#pragma once

class QPoint;
class QWidget;

// What a fixed-size window offers in its title bar, besides moving it by the title.
struct TitleBarButtons
{
    bool systemMenu = false;
    bool minimise = false;
    bool close = false;
};

// Writes the window's Motif hints (_MOTIF_WM_HINTS) so that the window manager offers exactly
// `buttons`: never maximise and never resize. Qt's own hints always allow resizing, so this is
// called each time the window is about to be mapped. Does nothing off X11.
void RequestTitleBar(QWidget *window, TitleBarButtons buttons);

// True where a client may place its own top-level windows (X11); a Wayland compositor places
// them itself and reports no screen positions.
bool PlatformPlacesWindows();

// Moves a top-level window to its start position where the platform allows it.
void PlaceWindow(QWidget *window, const QPoint &outerTopLeft);
