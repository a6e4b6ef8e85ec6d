// The one place where a TColor becomes a QColor; system colours are resolved from the
// application palette.
#pragma once

#include "model/tcolor.h"

#include <QColor>

QColor ToQColor(TColor color);
