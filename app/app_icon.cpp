// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ApplicationIcon: the program's icon from the pictures built by resources/make_artwork.py.
#include "app/app_icon.h"

#include "app/icon_pixels.h"

#include <QImage>
#include <QPixmap>

QIcon ApplicationIcon()
{
    // 32 x 32 is the icon's own size; the others serve the desktop's larger and smaller slots.
    // The pixels are those Qt decodes from resources/icons, taken at build time.
    QIcon icon;
    for (const IconPixels &picture : kIconPixels) {
        const QImage image(picture.pixels, picture.size, picture.size, picture.bytesPerLine,
            QImage::Format(picture.format));
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
