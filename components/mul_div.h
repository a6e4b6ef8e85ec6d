// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// MulDiv: a * b / c with a 64-bit product, rounded to the nearest integer, halves away
// from zero; the integer step behind every band edge of the panel and the button.
#pragma once

// Returns -1 when c is 0 or the result does not fit in an int, as the kernel function
// of this name does.
int MulDiv(int a, int b, int c);
