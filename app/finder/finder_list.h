// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FinderList: the finder's combinations, one row each (the part count, the formula, the value,
// the deviation), with every part drawn as the small resistor it is; the parts alone can be
// picked, by a click or by the arrow keys and Enter.
#pragma once

#include "model/finder.h"
#include "model/part_bands.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <array>
#include <vector>

// What one part of a row shows and says.
struct FinderPart
{
    std::uint32_t centiohms = 0;
    std::vector<PartBand> bands;
    QString name;  // "4K7: żółty, fioletowy, czerwony, złoty"
    QString value; // "4,7 kΩ"
    QString tip;   // its value, RKM code and colour names, for the pointer
};

// What one row shows and says.
struct FinderRow
{
    QString count;     // "2 części"
    QString formula;   // "4K7 + 300R"
    QString value;     // "5 kΩ"
    QString deviation; // "+2%"
    bool withinClass = false;
    QString sentence; // "2 części: 4K7 + 300R, 5 kΩ, odchyłka 0%"
    std::vector<FinderPart> parts;
};

// The rows of a list, in the finder's order, with every text in the separator given.
std::vector<FinderRow> RowsOfCombinations(
    const std::vector<FoundCombination> &found, ESeries series, DecimalSeparator separator);

class FinderListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Count, Formula, Value, Deviation, FirstPart, ColumnCount = FirstPart + 3 };
    // The part of a cell, for drawing: a pointer to its FinderPart.
    static constexpr int PartRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<FinderRow> rows);
    const std::vector<FinderRow> &rows() const { return m_rows; }
    // The part a cell shows, nullptr for a text cell or an empty one.
    const FinderPart *partAt(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<FinderRow> m_rows;
};

class FinderList : public QTableView
{
    Q_OBJECT

public:
    // The rows' height and the columns' widths, in pixels.
    static constexpr int kRowHeight = 26;
    static constexpr std::array<int, FinderListModel::ColumnCount> kColumnWidths
        = {58, 140, 150, 92, 52, 52, 52};

    explicit FinderList(QWidget *parent);

    FinderListModel *listModel() const { return m_model; }
    void setRows(std::vector<FinderRow> rows);

signals:
    // A part was picked: by a click on it, or by Enter or Space on the current one.
    void partPicked(std::uint32_t centiohms);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QModelIndex partIndex(int row, int part) const;
    int partsIn(int row) const;

    FinderListModel *m_model;
};
