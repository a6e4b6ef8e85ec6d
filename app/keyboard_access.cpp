// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and screen-reader access to TForm1: the window-wide shortcuts (Alt+1..Alt+4 for
// the band menus, Alt+K, Alt+O, Alt+P and F1, Alt+Z for the buttons) and the accessible names.
#include "app/main_window.h"

#include "app/band_layout.h"
#include "components/accessibility.h"
#include "components/grad_button.h"
#include "components/panel_base.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QWindow>

namespace {

// A band menu opens with Alt held, so a lone Alt press (QMenu's close key) waits for the next key.
class AltChordFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_altPressed = false;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool press = event->type() == QEvent::KeyPress;
        if (key->key() == Qt::Key_Alt) {
            if (press && !key->isAutoRepeat())
                m_altPressed = true;
            return press;
        }
        // Before the shortcuts are looked up, so that a new Alt+N opens band N's menu.
        if (!press && m_altPressed && key->modifiers().testFlag(Qt::AltModifier))
            static_cast<QWidget *>(watched)->close();
        if (press)
            m_altPressed = false;
        return false;
    }

private:
    bool m_altPressed = false;
};

} // namespace

void TForm1::createKeyboardAccess()
{
    InstallComponentAccessibility();

    // Alt+N opens the menu of the N-th band from the left.
    const auto bands = BandPlacements(4);
    for (std::size_t position = 1; position <= bands.size(); ++position) {
        const BandNumber band = bands[position - 1].band;
        const QKeySequence keys(Qt::ALT | Qt::Key(Qt::Key_0 + position));
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this,
            [this, band] { openBandMenuFromKeyboard(band); });
        TPanel *panel = bandPanel(band);
        QMenu *menu = bandMenu(band);
        if (!panel || !menu)
            continue;
        SetPanelMenuOpener(
            panel, [this, band] { openBandMenuFromKeyboard(band); }, keys);
        panel->setAccessibleDescription(
            QStringLiteral("Alt+%1 otwiera listę kolorów").arg(position));
        // An item chosen through an assistive client's action is a pick like any other, so
        // the menu closes as it does for a click or a key.
        connect(menu, &QMenu::triggered, menu, &QMenu::close);
        menu->installEventFilter(new AltChordFilter(menu));
        connect(menu, &QMenu::aboutToHide, this, &TForm1::takeBackActivation, Qt::QueuedConnection);
    }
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
    // Only a new colour is announced: a conversion sets all four bands, most often to the
    // colours they already had.
    const QString name = QStringLiteral("Pasek %1: %2").arg(band).arg(colourName);
    TPanel *panel = bandPanel(band);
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
