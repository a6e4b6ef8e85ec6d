// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// MarkingsWindow: the window "Oznaczenia SMD i RKM", which reads a code printed on a part into
// the main window's Opor and Tol and shows the markings of the resistance in Opor.
#pragma once

#include "model/markings.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class TForm1;
class TGradButton;
class TGradPan;

class MarkingsWindow : public QWidget
{
    Q_OBJECT

public:
    // Works on the Opor and Tol of `form` and is deleted with it; built hidden.
    explicit MarkingsWindow(TForm1 &form);
    ~MarkingsWindow() override;

    // Shows the window, or brings it to the front, with the keyboard focus in Kod.
    void Show();

    // Writes reading `index` (from 0) into Opor and, when it states one, its tolerance into Tol,
    // each as one edit that undo takes back. Nothing happens without such a reading.
    void useReading(int index);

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

    TGradPan *CodePanel = nullptr;
    QLabel *CodeLabel = nullptr;
    QLineEdit *Kod = nullptr;
    TGradPan *ReadingsPanel = nullptr;
    std::array<ReadingRow, kMaxReadings> readingRows;
    QLabel *Message = nullptr; // the hint or the model's message, in place of the rows
    QWidget *Bevel1 = nullptr;
    QLabel *MarkingsCaption = nullptr;
    TGradPan *MarkingsPanel = nullptr;
    std::array<MarkingRow, kMarkingFields.size()> markingRows;
    QLabel *Reason = nullptr; // why every marking row shows "—"
    TGradButton *CloseButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void readCode();
    void showMarkings();
    void hideAndGiveBackFocus();

    TForm1 &m_form;
    std::vector<MarkingReading> m_readings;
    bool m_placed = false;
};
