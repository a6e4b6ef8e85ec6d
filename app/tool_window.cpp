// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ToolWindow: the set-up, placing, showing and putting away of the windows beside the main one.
#include "app/tool_window.h"

#include "app/fonts.h"
#include "app/window_kit.h"
#include "components/accessibility.h"
#include "components/tcolor_qt.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>

namespace {

// Room between the owner's frame and the window when it is first shown beside it.
constexpr int kGap = 8;

Qt::WindowFlags flagsFor(TitleBarButtons titleBar)
{
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (titleBar.close)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

ToolWindow::ToolWindow(QWidget *owner, const Setup &setup)
    : QWidget(nullptr, flagsFor(setup.titleBar))
    , m_owner(owner)
    , m_titleBar(setup.titleBar)
{
    // First of all: with a screen reader running, each control's accessible interface is made
    // and kept as soon as the control is created, and a factory installed later never sees it.
    InstallComponentAccessibility();
    setObjectName(QLatin1String(setup.objectName));
    setWindowTitle(QString::fromUtf8(setup.title));
    setFixedSize(setup.size);
    if (setup.startAt) {
        PlaceWindow(this, *setup.startAt);
        m_placed = true;
    }
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, ToQColor(kWindowGrey));
    windowPalette.setColor(QPalette::WindowText, ToQColor(clWindowText));
    setPalette(windowPalette);
    setAutoFillBackground(true);
    setFont(DesignFont(QStringLiteral("Verdana"), 11));
    // The main window alone decides when the program ends, whether or not this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &ToolWindow::putAway);
}

void ToolWindow::showActivated()
{
    if (!m_placed) {
        placeBesideOwner();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void ToolWindow::putAway()
{
    hide();
    if (m_owner)
        m_owner->activateWindow();
}

// To the right of the owner when the screen has room there, else to its left.
void ToolWindow::placeBesideOwner()
{
    if (!m_owner)
        return;
    const QRect owner = m_owner->frameGeometry();
    QPoint at(owner.right() + 1 + kGap, owner.top());
    if (const QScreen *screen = m_owner->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.x() + width() > room.right())
            at.setX(qMax(room.left(), owner.left() - kGap - width()));
    }
    PlaceWindow(this, at);
}

void ToolWindow::showEvent(QShowEvent *event)
{
    // A fixed size, so never maximise or resize, whatever the title bar offers.
    RequestTitleBar(this, m_titleBar);
    QWidget::showEvent(event);
}

// A close request from the desktop only hides the window; it lives on with what it shows.
void ToolWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    putAway();
}
