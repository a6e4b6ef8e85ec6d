// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the edit fields' context menus, the standard buttons) in the user's
// language, from the catalogues installed with Qt; the program's own texts are not translated.
#pragma once

#include <QLocale>

class QTranslator;

// Installs Qt's "qtbase" catalogue for `locale` on the application. Returns the installed
// translator, owned by the application (deleting it uninstalls it), or nullptr when no
// catalogue for that language is installed, in which case Qt keeps its English texts.
QTranslator *InstallSystemTranslations(const QLocale &locale = QLocale());
