// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The resistor menu ResistorMenu, one item per count of kBandCounts ("3 paski", ...) and last
// "Oznaczenia SMD i RKM..." and "Dobór rezystorów...", opened by a right click on the resistor or
// Alt+R, and the temperature coefficient box Twr that six bands show.
#include "app/main_window.h"

#include "app/menu_keys.h"
#include "app/xp_menu.h"
#include "components/accessibility.h"
#include "components/grad_panel.h"
#include "model/band_counts.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QStringList>

namespace {

// The property of a resistor menu action that holds its count.
constexpr const char *kCountProperty = "bandCount";

QString captionOf(int count)
{
    const BandCountInfo *info = FindBandCount(count);
    return info ? QString::fromUtf8(info->caption) : QString();
}

// "3, 4, 5 albo 6 pasków": the counts of the menu as the tool tip lists them.
QString countList()
{
    QStringList counts;
    for (const BandCountInfo &info : kBandCounts)
        counts << QString::number(info.count);
    QString list;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        if (i > 0)
            list += i + 1 == counts.size() ? QStringLiteral(" albo ") : QStringLiteral(", ");
        list += counts[i];
    }
    return list + QStringLiteral(" pasków");
}

} // namespace

void TForm1::createResistorMenu()
{
    // Only the tool tip and the ways in are set up here; the menu itself is made when it is
    // first opened, so start-up does not pay for it.
    const QString tip = QStringLiteral("Prawy przycisk myszy lub Alt+R: ") + countList();
    for (TGradPan *part : {GradPan4, GradPan2, GradPan1, GradPan3, GradPan5}) {
        part->setToolTip(tip);
        part->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(part, &QWidget::customContextMenuRequested, this,
            [this, part](const QPoint &pos) { openResistorMenu(part->mapToGlobal(pos), false); });
    }
    const QKeySequence keys(Qt::ALT | Qt::Key_R);
    const auto fromKeyboard
        = [this] { openResistorMenu(GradPan1->mapToGlobal(QPoint(0, 0)), true); };
    auto *shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, fromKeyboard);
    SetPanelMenuOpener(GradPan1, fromKeyboard, keys);
}

void TForm1::openResistorMenu(const QPoint &screenPos, bool fromKeyboard)
{
    if (!ResistorMenu) {
        ResistorMenu = new QMenu(this);
        ResistorMenu->setObjectName(QStringLiteral("ResistorMenu"));
        DressXpMenu(ResistorMenu, m_menuStyle);
        FollowMenuKeys(ResistorMenu);
        auto *group = new QActionGroup(ResistorMenu);
        for (const BandCountInfo &item : kBandCounts) {
            const QString caption = QString::fromUtf8(item.caption);
            auto *action = new QAction(caption, ResistorMenu);
            action->setObjectName(QStringLiteral("Paski%1").arg(item.count));
            action->setData(caption);
            // The count travels with its action, so a separator or a new item cannot shift it.
            action->setProperty(kCountProperty, item.count);
            action->setProperty(kAccessKeyProperty, QChar::fromLatin1(item.accessKey));
            action->setCheckable(true);
            group->addAction(action);
            // Queued, so the switch happens once the menu has closed.
            connect(
                action, &QAction::triggered, this,
                [this, count = item.count] { setBandCount(count); }, Qt::QueuedConnection);
            ResistorMenu->addAction(action);
        }
        ResistorMenu->addSeparator();
        auto *markings = new QAction(QStringLiteral("Oznaczenia SMD i RKM..."), ResistorMenu);
        markings->setObjectName(QStringLiteral("Markings"));
        markings->setData(markings->text());
        // Queued, so the window opens and takes the focus once the menu has closed.
        connect(
            markings, &QAction::triggered, this, &TForm1::showMarkingsWindow, Qt::QueuedConnection);
        ResistorMenu->addAction(markings);
        auto *finder = new QAction(QStringLiteral("Dobór rezystorów..."), ResistorMenu);
        finder->setObjectName(QStringLiteral("Finder"));
        finder->setData(finder->text());
        connect(finder, &QAction::triggered, this, &TForm1::showFinderWindow, Qt::QueuedConnection);
        ResistorMenu->addAction(finder);
        connect(ResistorMenu, &QMenu::triggered, ResistorMenu, &QMenu::close);
        connect(ResistorMenu, &QMenu::aboutToHide, this, &TForm1::takeBackActivation,
            Qt::QueuedConnection);
    }
    QAction *current = nullptr;
    for (QAction *action : ResistorMenu->actions()) {
        const QVariant count = action->property(kCountProperty);
        const bool isCurrent = count.isValid() && count.toInt() == m_state.BandCount;
        action->setChecked(isCurrent);
        if (isCurrent)
            current = action;
    }
    ResistorMenu->popup(screenPos);
    if (fromKeyboard && current)
        ResistorMenu->setActiveAction(current);
}

// Named after the count, so a screen reader hears the switch as it hears a colour change.
void TForm1::nameResistor()
{
    const QString name = QStringLiteral("Rezystor: ") + captionOf(m_state.BandCount);
    if (GradPan1->accessibleName() != name)
        GradPan1->setAccessibleName(name);
}

void TForm1::createTwr()
{
    if (Twr)
        return;
    // On the tolerance row, in its fonts: the caption under the ohm sign, the box under k.
    Label9 = new QLabel(QStringLiteral("TWR:"), GradPan7);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(Label8->font());
    Label9->setTextFormat(Qt::PlainText);
    GradPan7->placeChild(Label9, 192, 42, 0, 16);
    Label9->adjustSize();

    Twr = CreateListBox(GradPan7, "Twr", kCoefficientItems);
    Twr->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    GradPan7->placeChild(Twr, 240, 40, Twr->sizeHint().width(), Tol->height());
    Label9->setBuddy(Twr);
    Twr->setAccessibleName(QStringLiteral("TWR"));
    Twr->setAccessibleDescription(QStringLiteral("temperaturowy współczynnik rezystancji"));
    setTabOrder(Tol, Twr);
    Label9->hide();
    Twr->hide();
}

void TForm1::showTwr(bool shown)
{
    if (!shown && !Twr)
        return;
    createTwr();
    Label9->setVisible(shown);
    Twr->setVisible(shown);
}
