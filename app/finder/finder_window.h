// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FinderWindow: the window "Dobór rezystorów", which makes a value from one, two or three
// standard parts of a series and puts a picked part into the main window's Opor.
#pragma once

#include "app/tool_window.h"
#include "model/e_series.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class TForm1;
class TGradButton;
class TGradPan;
class FinderList;

// Its controls are found by their object names: Wartosc, Szereg, Parts (the list), Message,
// Legend, CloseButton and the panels ValuePanel and ListPanel.
class FinderWindow : public ToolWindow
{
    Q_OBJECT

public:
    // Works on the Opor and Tol of `form` and is deleted with it; built hidden.
    explicit FinderWindow(TForm1 &form);
    ~FinderWindow() override;

    // Fills Wartość with the text of Opor and Szereg with the series Tol implies, then shows
    // the window, or brings it to the front, with the focus in Wartość.
    void open();

    // Puts the part's value into Opor, as one edit that undo takes back, and runs
    // "Oporność -> Kolor" in the main window.
    void usePart(std::uint32_t centiohms);

private:
    void find();
    ESeries series() const;

    TForm1 &m_form;
    TGradPan *m_valuePanel = nullptr;
    QLineEdit *m_value = nullptr;
    QComboBox *m_series = nullptr;
    TGradPan *m_listPanel = nullptr;
    FinderList *m_list = nullptr;
    QLabel *m_message = nullptr; // the hint or the model's message, in place of the list
    QLabel *m_legend = nullptr;  // what the deviation's colour says
    TGradButton *m_closeButton = nullptr;
};
