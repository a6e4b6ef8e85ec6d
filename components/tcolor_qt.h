// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where a TColor becomes a QColor; system colours are resolved from the
// application palette.
#pragma once

#include "model/tcolor.h"

#include <QColor>

QColor ToQColor(TColor color);
