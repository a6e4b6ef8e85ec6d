// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// DesignFont: the one table that maps the fonts the windows were laid out with to installed
// ones.
#include "app/fonts.h"

#include <QHash>

namespace {

// Liberation Sans (fonts-liberation2) stands in for the narrow sans faces, DejaVu Sans
// (fonts-dejavu-core) for the wide Verdana and for "Symbol", whose one use is the ohm
// sign: the label writes U+03A9 directly instead of relying on a symbol encoding.
QString installedFamily(const QString &laidOutFamily)
{
    static const QHash<QString, QString> kMap = {
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Symbol"), QStringLiteral("DejaVu Sans")},
    };
    return kMap.value(laidOutFamily, QStringLiteral("Liberation Sans"));
}

} // namespace

QFont DesignFont(const QString &family, int pixelHeight, bool bold, bool underline)
{
    QFont font(installedFamily(family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleHint(QFont::SansSerif);
    // Hinting off keeps glyph positions independent of the platform plug-in, so an
    // offscreen test renders what a desktop shows.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
