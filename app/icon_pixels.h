// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon's pictures as the pixels Qt decodes from resources/icons/pasmik-*.png,
// written at build time by pasmik-embed-icons.
#pragma once

#include <array>

struct IconPixels
{
    int size; // width and height
    int bytesPerLine;
    int format; // a QImage::Format
    const unsigned char *pixels;
};

extern const std::array<IconPixels, 6> kIconPixels;
