// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest standard value from Opor: its context menu ("Najbliższa wartość szeregu ...",
// "Inny szereg" and Qt's own items), Alt+E and the one undoable edit that writes the value.
#include "app/main_window.h"

#include "model/conversion_error.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

namespace {

QString nameOf(ESeries series)
{
    const std::string_view name = SeriesName(series);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

void TForm1::createNearestValue()
{
    Opor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Opor, &QWidget::customContextMenuRequested, this, &TForm1::showOporMenu);
    auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_E), this);
    connect(shortcut, &QShortcut::activated, this, [this] { nearestValue(); });
}

void TForm1::showOporMenu(const QPoint &pos)
{
    QMenu *menu = Opor->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("OporMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Queued, so an error box opens only once the menu has closed.
    auto *nearest = new QAction(
        QStringLiteral("Najbliższa wartość szeregu ") + nameOf(SeriesForTolerance(tolText())),
        menu);
    nearest->setObjectName(QStringLiteral("NearestValue"));
    connect(
        nearest, &QAction::triggered, this, [this] { nearestValue(); }, Qt::QueuedConnection);
    auto *others = new QMenu(QStringLiteral("Inny szereg"), menu);
    others->setObjectName(QStringLiteral("OtherSeries"));
    for (const ESeries series : kAllSeries) {
        QAction *action = others->addAction(nameOf(series));
        connect(
            action, &QAction::triggered, this, [this, series] { nearestValue(series); },
            Qt::QueuedConnection);
    }
    auto *markings = new QAction(QStringLiteral("Oznaczenia SMD i RKM..."), menu);
    markings->setObjectName(QStringLiteral("Markings"));
    connect(markings, &QAction::triggered, this, &TForm1::showMarkingsWindow, Qt::QueuedConnection);
    // D: none of Qt's own items of this menu takes it, in English or in Polish.
    auto *finder = new QAction(QStringLiteral("&Dobór rezystorów..."), menu);
    finder->setObjectName(QStringLiteral("Finder"));
    connect(finder, &QAction::triggered, this, &TForm1::showFinderWindow, Qt::QueuedConnection);
    QAction *first = menu->actions().value(0);
    menu->insertAction(first, nearest);
    menu->insertMenu(first, others);
    menu->insertAction(first, markings);
    menu->insertAction(first, finder);
    menu->insertSeparator(first);
    menu->popup(Opor->mapToGlobal(pos));
}

void TForm1::nearestValue(std::optional<ESeries> series)
{
    try {
        const std::string text = NearestValueText(
            oporText(), series.value_or(SeriesForTolerance(tolText())), m_decimalSeparator);
        // Typed over the whole text, so that undo takes the value back in one step.
        Opor->selectAll();
        Opor->insert(QString::fromStdString(text));
    } catch (const ConversionError &error) {
        showErrorBox(error.message());
    }
}
