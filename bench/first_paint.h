// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up probes' end point: the first frame a window paints, reported on standard output.
#pragma once

class QWidget;

// Once `window` has painted its first frame, prints "first_paint_ns=<CLOCK_MONOTONIC>
// cpu_ns=<process CPU time>" and quits the event loop. Gives up with exit status 3 when no
// frame comes within a minute (callgrind is slow).
void quitAfterFirstPaint(QWidget *window);
