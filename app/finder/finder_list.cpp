// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FinderList: the rows of the finder window, their texts, the drawing of each part as a small
// resistor with its bands, and the keys and clicks that pick a part.
#include "app/finder/finder_list.h"

#include "app/window_kit.h"
#include "components/gradient_math.h"
#include "components/tcolor_qt.h"
#include "model/markings.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The deviation's colour: inside the parts' tolerance, or outside it.
constexpr TColor kWithinColor = clGreen;
constexpr TColor kBeyondColor = clMaroon;

// The small resistor, in a part's cell: the leads across the cell at mid-height, the body
// centred on them, the bands on the body (left edges from the body's left), the tolerance
// band set apart to the right as on a real part.
constexpr int kLeadInset = 3, kLeadHeight = 2;
constexpr int kBodyWidth = 40, kBodyHeight = 14;
struct BandPlacement
{
    int width;
    std::array<int, 5> lefts;
};
const BandPlacement &placementFor(std::size_t bands)
{
    static constexpr std::array<BandPlacement, 3> kPlacements = {{
        {4, {8, 16, 24}},        // three bands
        {4, {5, 11, 17, 31}},    // four
        {3, {4, 9, 14, 19, 32}}, // five
    }};
    return kPlacements[std::clamp<std::size_t>(bands, 3, 5) - 3];
}

QString countText(int parts)
{
    return parts == 1 ? QStringLiteral("1 część") : QStringLiteral("%1 części").arg(parts);
}

class PartDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        painter->save();
        const auto *part = static_cast<const FinderPart *>(
            index.data(FinderListModel::PartRole).value<const void *>());
        if (part)
            paintPart(painter, option, *part);
        else
            paintText(painter, option, index);
        painter->restore();
    }

private:
    static void paintText(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        painter->setPen(foreground.isValid() ? foreground.value<QColor>() : ToQColor(clBlack));
        painter->setFont(option.font);
        const QRect room = option.rect.adjusted(4, 0, -4, 0);
        const QString text = option.fontMetrics.elidedText(
            index.data(Qt::DisplayRole).toString(), Qt::ElideRight, room.width());
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        painter->drawText(room, int(alignment | Qt::AlignVCenter), text);
    }

    static void paintPart(
        QPainter *painter, const QStyleOptionViewItem &option, const FinderPart &part)
    {
        const QRect cell = option.rect;
        if (option.state.testFlag(QStyle::State_Selected)) {
            QColor mark = option.palette.color(QPalette::Highlight);
            mark.setAlpha(96);
            painter->fillRect(cell.adjusted(1, 1, -1, -1), mark);
        }
        const int middle = cell.top() + cell.height() / 2;
        painter->fillRect(QRect(cell.left() + kLeadInset, middle - kLeadHeight / 2,
                              cell.width() - 2 * kLeadInset, kLeadHeight),
            ToQColor(kLeadGrey));
        const QRect body(cell.left() + (cell.width() - kBodyWidth) / 2, middle - kBodyHeight / 2,
            kBodyWidth, kBodyHeight);
        // Everything is filled in as rectangles of whole logical pixels, as the main window's
        // resistor is: above a device pixel ratio of 1 each then covers whole device pixels,
        // where a gradient brush would shade device rows of its own and a pen centred on the
        // body's edge would straddle two of them, half outside the body. The body is beige lit
        // from above, one colour a row.
        std::array<TColor, kBodyHeight> shade {};
        BuildColorTable(shade, kLightBeige, kTan, kBodyHeight);
        for (int row = 0; row < kBodyHeight; ++row)
            painter->fillRect(QRect(body.left(), body.top() + row, body.width(), 1),
                ToQColor(shade[std::size_t(row)]));
        const BandPlacement &bands = placementFor(part.bands.size());
        for (std::size_t i = 0; i < part.bands.size() && i < bands.lefts.size(); ++i) {
            painter->fillRect(
                QRect(body.left() + bands.lefts[i], body.top(), bands.width, body.height()),
                ToQColor(part.bands[i].color));
        }
        frame(painter, body, ToQColor(kTan).darker(150));
        if (option.state.testFlag(QStyle::State_HasFocus))
            dottedFrame(painter, cell.adjusted(1, 1, -1, -1), ToQColor(clBlack));
    }

    // A one-pixel outline along the inside of `rect`.
    static void frame(QPainter *painter, const QRect &rect, const QColor &colour)
    {
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
        painter->fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
        painter->fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
    }

    // The same dotted: every other pixel along it, from the top-left corner.
    static void dottedFrame(QPainter *painter, const QRect &rect, const QColor &colour)
    {
        const auto dot = [&](int x, int y) {
            if ((x - rect.left() + y - rect.top()) % 2 == 0)
                painter->fillRect(QRect(x, y, 1, 1), colour);
        };
        for (int x = rect.left(); x <= rect.right(); ++x) {
            dot(x, rect.top());
            dot(x, rect.bottom());
        }
        for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
            dot(rect.left(), y);
            dot(rect.right(), y);
        }
    }
};

} // namespace

std::vector<FinderRow> RowsOfCombinations(
    const std::vector<FoundCombination> &found, ESeries series, DecimalSeparator separator)
{
    std::vector<FinderRow> rows;
    rows.reserve(found.size());
    for (const FoundCombination &line : found) {
        FinderRow row;
        const int parts = line.combination.partCount();
        row.count = countText(parts);
        row.formula = fromStd(FormulaText(line.combination));
        row.value = fromStd(OhmsWithUnit(line.ohms, separator));
        row.deviation = fromStd(DeviationText(line.deviation, separator));
        row.withinClass = WithinClass(line.deviation, series);
        row.sentence = row.count + QStringLiteral(": ") + row.formula + QStringLiteral(", ")
            + row.value + QStringLiteral(", odchyłka ") + row.deviation;
        for (int i = 0; i < parts; ++i) {
            FinderPart part;
            part.centiohms = line.combination.parts[std::size_t(i)];
            part.bands = PartBands(part.centiohms, series);
            QStringList names;
            for (const PartBand &band : part.bands)
                names << fromStd(band.name).toLower();
            const QString code = fromStd(PartCode(part.centiohms));
            const QString colours = names.join(QStringLiteral(", "));
            part.name = code + QStringLiteral(": ") + colours;
            part.value = fromStd(OhmsWithUnit(PartOhms(part.centiohms), separator));
            part.tip = part.value + QStringLiteral(" (") + code + QStringLiteral(")\n") + colours;
            row.parts.push_back(std::move(part));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void FinderListModel::setRows(std::vector<FinderRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const FinderPart *FinderListModel::partAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.column() < FirstPart)
        return nullptr;
    const auto &parts = m_rows[std::size_t(index.row())].parts;
    const auto part = std::size_t(index.column() - FirstPart);
    return part < parts.size() ? &parts[part] : nullptr;
}

int FinderListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FinderListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FinderListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FinderRow &row = m_rows[std::size_t(index.row())];
    if (const FinderPart *part = partAt(index)) {
        switch (role) {
        case PartRole:
            return QVariant::fromValue(static_cast<const void *>(part));
        case Qt::AccessibleTextRole:
            return part->name;
        case Qt::ToolTipRole:
            return part->tip;
        case Qt::AccessibleDescriptionRole:
            // With the name, what the pointer's tip says.
            return part->value;
        default:
            return {};
        }
    }
    const QString *text = nullptr;
    switch (index.column()) {
    case Count:
        text = &row.count;
        break;
    case Formula:
        text = &row.formula;
        break;
    case Value:
        text = &row.value;
        break;
    case Deviation:
        text = &row.deviation;
        break;
    default:
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return *text;
    case Qt::AccessibleTextRole:
        // The row's first cell speaks for the whole row.
        return index.column() == Count ? row.sentence : *text;
    case Qt::TextAlignmentRole:
        return int(index.column() >= Value ? Qt::AlignRight : Qt::AlignLeft);
    case Qt::ForegroundRole:
        if (index.column() == Deviation)
            return ToQColor(row.withinClass ? kWithinColor : kBeyondColor);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags FinderListModel::flags(const QModelIndex &index) const
{
    if (partAt(index))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.isValid() && index.column() < FirstPart)
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return Qt::NoItemFlags; // no part there
}

FinderList::FinderList(QWidget *parent)
    : QTableView(parent)
    , m_model(new FinderListModel(this))
{
    setModel(m_model);
    setItemDelegate(new PartDelegate(this));
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    for (int column = 0; column < FinderListModel::ColumnCount; ++column)
        setColumnWidth(column, kColumnWidths[std::size_t(column)]);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Drawn over the gradient of the panel that holds it.
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    viewport()->setAutoFillBackground(false);
    setAccessibleName(QStringLiteral("Połączenia"));
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (const FinderPart *part = m_model->partAt(index))
            emit partPicked(part->centiohms);
    });
}

void FinderList::setRows(std::vector<FinderRow> rows)
{
    m_model->setRows(std::move(rows));
    if (hasFocus() && m_model->rowCount() > 0)
        setCurrentIndex(partIndex(0, 0));
}

int FinderList::partsIn(int row) const
{
    return row >= 0 && row < m_model->rowCount()
        ? int(m_model->rows()[std::size_t(row)].parts.size())
        : 0;
}

QModelIndex FinderList::partIndex(int row, int part) const
{
    if (partsIn(row) == 0)
        return {};
    return m_model->index(row, FinderListModel::FirstPart + std::clamp(part, 0, partsIn(row) - 1));
}

// The cursor walks the parts only: left and right within a row, up and down to the part
// nearest below or above, Home and End to a row's ends (with Ctrl, the list's), Page Up and
// Page Down to the first and last rows.
QModelIndex FinderList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!m_model->partAt(current))
        return partIndex(current.isValid() ? current.row() : 0, 0);
    const int row = current.row();
    const int part = current.column() - FinderListModel::FirstPart;
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    switch (cursorAction) {
    case MoveLeft:
    case MovePrevious:
        return partIndex(row, part - 1);
    case MoveRight:
    case MoveNext:
        return partIndex(row, part + 1);
    case MoveUp:
        return partIndex(std::max(row - 1, 0), part);
    case MoveDown:
        return partIndex(std::min(row + 1, rows - 1), part);
    case MoveHome:
        return control ? partIndex(0, 0) : partIndex(row, 0);
    case MoveEnd:
        return control ? partIndex(rows - 1, 2) : partIndex(row, 2);
    case MovePageUp:
        return partIndex(0, part);
    case MovePageDown:
        return partIndex(rows - 1, part);
    }
    return current;
}

void FinderList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (const FinderPart *part = m_model->partAt(currentIndex())) {
            emit partPicked(part->centiohms);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

// Only a part takes a press; the texts of a row just give the list the focus.
void FinderList::mousePressEvent(QMouseEvent *event)
{
    if (!m_model->partAt(indexAt(event->position().toPoint()))) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void FinderList::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // Coming in by the keyboard, the cursor stands on a part, never on a row's texts.
    if (!m_model->partAt(currentIndex()) && m_model->rowCount() > 0)
        setCurrentIndex(partIndex(0, 0));
}
