// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and screen-reader access to TForm1: the window-wide shortcuts (Alt+1..Alt+6 for
// the band menus, Alt+K, Alt+O, Alt+P and F1, Alt+Z for the buttons) and the accessible names.
#include "app/main_window.h"

#include "app/band_layout.h"
#include "components/accessibility.h"
#include "components/grad_button.h"
#include "components/panel_base.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QWindow>

void TForm1::createKeyboardAccess()
{
    // Alt+N opens the menu of the N-th band from the left, whichever band stands there.
    for (int position = 1; position <= kMaxBands; ++position) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + position)), this);
        connect(shortcut, &QShortcut::activated, this,
            [this, position] { openBandMenuFromKeyboard(BandAt(m_state.BandCount, position)); });
    }
    keyBands();
    // The activation can also reach a pop-up after it has closed; it is taken back then too.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window && !window->isVisible())
            QMetaObject::invokeMethod(this, &TForm1::takeBackActivation, Qt::QueuedConnection);
    });

    // Set after the captions: setText replaces a button's shortcut with the caption's
    // mnemonic, and the captions have none.
    GradButton3->setShortcut(QKeySequence(Qt::ALT | Qt::Key_K));
    GradButton2->setShortcut(QKeySequence(Qt::ALT | Qt::Key_O));
    GradButton4->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    GradButton1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Z));
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, GradButton4, &QAbstractButton::animateClick);

    // The labels name the fields for a screen reader; no mnemonic, so nothing is underlined.
    Label5->setBuddy(Opor);
    Label8->setBuddy(Tol);
    Opor->setAccessibleName(QStringLiteral("Oporność"));
    Tol->setAccessibleName(QStringLiteral("Tolerancja"));
}

// Gives each band shown its key, Alt+N for the N-th from the left, and its name for a screen
// reader, "Pasek N: <colour>".
void TForm1::keyBands()
{
    for (int position = 1; position <= m_state.BandCount; ++position) {
        const BandNumber band = BandAt(m_state.BandCount, position);
        TPanel *panel = bandPanel(band);
        if (!panel)
            continue;
        SetPanelMenuOpener(
            panel, [this, band] { openBandMenuFromKeyboard(band); },
            QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + position)));
        panel->setAccessibleDescription(
            QStringLiteral("Alt+%1 otwiera listę kolorów").arg(position));
        if (!m_bandNames[band - 1].isEmpty())
            nameBandPanel(band, m_bandNames[band - 1]);
    }
    nameResistor();
}

// As a left click opens it, with the first colour highlighted so the arrows start from it.
void TForm1::openBandMenuFromKeyboard(BandNumber band)
{
    QMenu *menu = bandMenu(band);
    if (!menu)
        return;
    clickBand(band);
    if (!menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().constFirst());
}

void TForm1::nameBandPanel(BandNumber band, const QString &colourName)
{
    // Only a new name is announced: a conversion sets every band, most often to the colours
    // they already had.
    const int position = positionOf(band);
    TPanel *panel = bandPanel(band);
    if (position == 0)
        return;
    const QString name = QStringLiteral("Pasek %1: %2").arg(position).arg(colourName);
    if (panel && panel->accessibleName() != name)
        panel->setAccessibleName(name);
}

// Once a menu or an error box has closed, keyboard focus belongs where it was. Some
// platforms (offscreen, X11 without a window manager) leave the closed pop-up or nothing
// active instead; the window then takes the activation back, and with it its focus widget.
void TForm1::takeBackActivation()
{
    QWidget *active = QApplication::activeWindow();
    if (isVisible() && (!active || !active->isVisible()))
        activateWindow();
}
