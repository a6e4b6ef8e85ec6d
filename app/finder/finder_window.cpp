// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FinderWindow: the window "Dobór rezystorów": Wartość and Szereg, the list of combinations
// with their parts drawn in colour, the legend of the deviation's colours and "Zamknij".
#include "app/finder/finder_window.h"

#include "app/finder/finder_list.h"
#include "app/fonts.h"
#include "app/main_window.h"
#include "app/window_kit.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "model/colour_code.h"
#include "model/conversion_error.h"
#include "model/finder.h"
#include "model/part_bands.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <numeric>

namespace {

// Where everything stands, in the client area of its parent (inside a panel's border); a
// caption without a size takes its text's. The list holds the nine rows of the longest
// answer (three of each part count).
constexpr int kMaxRows = 9;
constexpr int kListWidth
    = std::accumulate(FinderList::kColumnWidths.begin(), FinderList::kColumnWidths.end(), 0);
constexpr QRect kValuePanel(8, 8, kListWidth + 14, 37);
constexpr QRect kValueLabel(8, 9, 0, 0);
constexpr QRect kValueField(76, 6, 150, 21);
constexpr QRect kSeriesLabel(246, 9, 0, 0);
constexpr QRect kSeriesBox(306, 6, 76, 21);
constexpr QRect kListPanel(8, 53, kListWidth + 14, kMaxRows *FinderList::kRowHeight + 12);
constexpr QRect kList(5, 5, kListWidth, kMaxRows *FinderList::kRowHeight);
constexpr QRect kMessage(8, 6, kListWidth - 6, 56);
constexpr int kBelowList = kListPanel.bottom() + 1;
constexpr QRect kLegend(16, kBelowList + 8, kListWidth - 2, 16);
constexpr QRect kCloseButton((kListWidth + 30 - 121) / 2, kBelowList + 32, 121, 30);
constexpr QSize kWindowSize(kListWidth + 30, kCloseButton.bottom() + 1 + 8);

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

FinderWindow::FinderWindow(TForm1 &form)
    : ToolWindow(
        &form, {"FinderWindow", "Dobór rezystorów", kWindowSize, {.close = true}, std::nullopt})
    , m_form(form)
{
    // It lives as long as the main window.
    connect(&form, &QObject::destroyed, this, [this] { delete this; });
    const QFont windowFont = font();
    const QFont captionFont = DesignFont(QStringLiteral("MS Sans Serif"), 13);
    const QFont fieldFont = DesignFont(QStringLiteral("MS Sans Serif"), 11);

    m_valuePanel = AddFieldStrip(this, "ValuePanel");
    QLabel *valueLabel
        = AddLabel(m_valuePanel, "ValueLabel", QStringLiteral("&Wartość:"), captionFont);
    valueLabel->setTextFormat(Qt::AutoText); // plain text would show the access key's '&'
    m_value = new QLineEdit(m_valuePanel);
    m_value->setObjectName(QStringLiteral("Wartosc"));
    m_value->setFont(fieldFont);
    m_value->setAccessibleName(QStringLiteral("Wartość"));
    valueLabel->setBuddy(m_value);
    QLabel *seriesLabel
        = AddLabel(m_valuePanel, "SeriesLabel", QStringLiteral("&Szereg:"), captionFont);
    seriesLabel->setTextFormat(Qt::AutoText);
    m_series = new QComboBox(m_valuePanel);
    m_series->setObjectName(QStringLiteral("Szereg"));
    m_series->setFont(fieldFont);
    m_series->setAccessibleName(QStringLiteral("Szereg"));
    for (const SeriesInfo &info : kSeriesTable)
        m_series->addItem(fromStd(info.name));
    seriesLabel->setBuddy(m_series);

    m_listPanel = AddFieldStrip(this, "ListPanel");
    m_list = new FinderList(m_listPanel);
    m_list->setObjectName(QStringLiteral("Parts"));
    m_list->setFont(windowFont);
    m_message = AddLabel(m_listPanel, "Message", QString(), windowFont);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_legend = AddLabel(this, "Legend", QString(), windowFont);
    m_closeButton = AddButton(this, "CloseButton", QStringLiteral("Zamknij"));
    m_closeButton->setTakesFocus(true);
    const ControlPlacement placements[] = {
        {m_valuePanel, kValuePanel},
        {valueLabel, kValueLabel},
        {m_value, kValueField},
        {seriesLabel, kSeriesLabel},
        {m_series, kSeriesBox},
        {m_listPanel, kListPanel},
        {m_list, kList},
        {m_message, kMessage},
        {m_legend, kLegend},
        {m_closeButton, kCloseButton},
    };
    PlaceControls(placements);

    setTabOrder(m_value, m_series);
    setTabOrder(m_series, m_list);
    setTabOrder(m_list, m_closeButton);
    m_value->setFocus();

    connect(m_closeButton, &TGradButton::clicked, this, &FinderWindow::putAway);
    connect(m_value, &QLineEdit::textChanged, this, &FinderWindow::find);
    connect(m_series, &QComboBox::currentIndexChanged, this, &FinderWindow::find);
    connect(m_list, &FinderList::partPicked, this, &FinderWindow::usePart);
    find();
}

FinderWindow::~FinderWindow() = default;

ESeries FinderWindow::series() const
{
    const int index = std::clamp(m_series->currentIndex(), 0, int(kAllSeries.size()) - 1);
    return kAllSeries[std::size_t(index)];
}

void FinderWindow::open()
{
    // Both are set before the window shows, so the list is worked out once for what it shows.
    const ESeries implied = SeriesForTolerance(m_form.tolText());
    const auto at = std::find(kAllSeries.begin(), kAllSeries.end(), implied);
    m_series->setCurrentIndex(int(at - kAllSeries.begin()));
    m_value->setText(m_form.Opor->text());
    showActivated();
    m_value->setFocus(Qt::ShortcutFocusReason);
    m_value->selectAll();
}

void FinderWindow::usePart(std::uint32_t centiohms)
{
    // Typed over the whole text, so that undo in the field takes the value back in one step.
    m_form.Opor->selectAll();
    m_form.Opor->insert(fromStd(PartOporText(centiohms, m_form.decimalSeparator())));
    m_form.GradButton2Click();
}

void FinderWindow::find()
{
    const ESeries shownSeries = series();
    const DecimalSeparator separator = m_form.decimalSeparator();
    const SeriesClass partClass = ClassOfSeries(shownSeries);
    QString percent = fromStd(partClass.percent);
    if (separator != U',')
        percent.replace(u',', QString::fromStdString(Utf8Of(separator)));
    m_legend->setText(
        QStringLiteral("Zielona odchyłka mieści się w tolerancji szeregu %1 (±%2%), czerwona nie.")
            .arg(fromStd(SeriesName(shownSeries)), percent));

    const QString typed = m_value->text();
    std::vector<FinderRow> rows;
    QString message;
    if (typed.trimmed().isEmpty()) {
        const QString example = QStringLiteral("1234") + QString::fromStdString(Utf8Of(separator))
            + QStringLiteral("5");
        message = QStringLiteral("Wpisz oporność, którą chcesz złożyć z części szeregu, "
                                 "np. 5k, %1 albo 4K7.")
                      .arg(example);
    } else {
        try {
            rows = RowsOfCombinations(FindCombinations(typed.toStdString(), shownSeries, separator),
                shownSeries, separator);
        } catch (const ConversionError &error) {
            // Worded as the error boxes word it.
            message = fromStd(ErrorBoxText(error.message()));
        }
    }
    const bool listed = message.isEmpty();
    QStringList sentences;
    for (const FinderRow &row : rows)
        sentences << row.sentence;
    m_list->setRows(std::move(rows));
    m_list->setVisible(listed);
    m_message->setText(message);
    m_message->setVisible(!listed);
    // The list is described anew with every change, which a screen reader announces as the
    // user types.
    const QString summary = listed ? sentences.join(QStringLiteral("; ")) : message;
    if (m_list->accessibleDescription() != summary) {
        m_list->setAccessibleDescription(summary);
        m_value->setAccessibleDescription(summary);
    }
}
