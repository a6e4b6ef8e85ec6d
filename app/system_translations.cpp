// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// InstallSystemTranslations: Qt's catalogue for the user's language, from Qt's translations folder.
#include "app/system_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator *InstallSystemTranslations(const QLocale &locale)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Tries each of the locale's UI languages in turn (LANGUAGE, then LC_ALL, LC_MESSAGES
    // and LANG for the system locale), so qtbase_pl.qm serves pl_PL.UTF-8.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}
