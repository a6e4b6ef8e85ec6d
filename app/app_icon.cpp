// ApplicationIcon: the program's icon from the pictures built by resources/make_artwork.py.
#include "app/app_icon.h"

#include <array>

QIcon ApplicationIcon()
{
    // 32 x 32 is the designed picture; the others serve the desktop's larger and smaller slots.
    static constexpr std::array kSizes {16, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int size : kSizes)
        icon.addFile(QStringLiteral(":/icons/pasmik-%1.png").arg(size), QSize(size, size));
    return icon;
}
