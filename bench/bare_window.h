// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmarks: a plain Qt window of the main window's size with the
// same kinds of controls (a label, an edit, an editable combo box and four push buttons).
#pragma once

#include <QWidget>

#include <memory>

std::unique_ptr<QWidget> makeBareWindow();
