// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// MarkingsWindow: the window "Oznaczenia SMD i RKM", which reads a code printed on a part into
// the main window's Opor and Tol and shows the markings of the resistance in Opor.
#pragma once

#include "app/tool_window.h"
#include "model/markings.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class TForm1;
class TGradButton;
class TGradPan;

// Its controls are found by their object names: Kod, Use1, Use2, Value1 .., Tolerance1 ..,
// Kind1 .., Message, Marking1 .. Marking4, MarkingCaption1 .., Reason, CloseButton and the
// panels CodePanel, ReadingsPanel and MarkingsPanel.
class MarkingsWindow : public ToolWindow
{
    Q_OBJECT

public:
    // Works on the Opor and Tol of `form` and is deleted with it; built hidden.
    explicit MarkingsWindow(TForm1 &form);
    ~MarkingsWindow() override;

    // Shows the window, or brings it to the front, with the keyboard focus in Kod and its code
    // selected.
    void open();

    // Writes reading `index` (from 0) into Opor and, when it states one, its tolerance into Tol,
    // each as one edit that undo takes back. Nothing happens without such a reading.
    void useReading(int index);

private:
    // One row of readings: the value with its unit, the tolerance, the kind and its button.
    struct ReadingRow
    {
        QLabel *value = nullptr;
        QLabel *tolerance = nullptr;
        QLabel *kind = nullptr;
        TGradButton *use = nullptr;
    };
    // One row of markings: its caption ("RKM", ...) and the marking, selectable.
    struct MarkingRow
    {
        QLabel *caption = nullptr;
        QLineEdit *marking = nullptr;
    };

    void readCode();
    void showMarkings();

    TForm1 &m_form;
    TGradPan *m_codePanel = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLineEdit *m_code = nullptr;
    TGradPan *m_readingsPanel = nullptr;
    std::array<ReadingRow, kMaxReadings> m_readingRows;
    QLabel *m_message = nullptr; // the hint or the model's message, in place of the rows
    QWidget *m_bevel = nullptr;
    QLabel *m_markingsCaption = nullptr;
    TGradPan *m_markingsPanel = nullptr;
    std::array<MarkingRow, kMarkingFields.size()> m_markingRows;
    QLabel *m_reason = nullptr; // why every marking row shows "—"
    TGradButton *m_closeButton = nullptr;
    std::vector<MarkingReading> m_readings;
};
