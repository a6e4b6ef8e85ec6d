// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces of the painted components TPanel, TGradPan and TGradButton, and the
// factory that hands them to Qt's accessibility layer.
#pragma once

#include <QKeySequence>

#include <functional>

class TPanel;

// Installs the factory for TPanel, TGradPan and TGradButton; the standard widgets keep Qt's
// own interfaces. Install it before an assistive client first asks; repeated calls are harmless.
void InstallComponentAccessibility();

// Makes `panel` present itself as a button with a pop-up menu: role ButtonMenu, state
// HasPopup, the actions ShowMenu and Press (both call `open`, once the action call has
// returned) and `shortcut` as their key binding. Without an opener a panel is a plain pane.
void SetPanelMenuOpener(TPanel *panel, std::function<void()> open, const QKeySequence &shortcut);
