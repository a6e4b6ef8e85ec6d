// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// MarkingsWindow: the window "Oznaczenia SMD i RKM": the field Kod and its readings with their
// "Użyj" buttons, and the four markings (RKM, 3 cyfry, 4 cyfry, EIA-96) of the value in Opor.
#include "app/markings/markings_window.h"

#include "app/fonts.h"
#include "app/main_window.h"
#include "app/window_kit.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "model/conversion_error.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Where everything stands, in the client area of its parent (inside a panel's border); a
// caption without a size takes its text's. The widths fit the longest texts: a value of 15
// significant digits with its unit, "+- 0,05% A", an RKM marking of 15 digits with its
// tolerance letter.
constexpr QRect kCodePanel(8, 8, 364, 37);
constexpr QRect kCodeLabel(8, 9, 0, 0);
constexpr QRect kCodeField(48, 6, 120, 21);
constexpr QRect kReadingsPanel(8, 53, 364, 72);
constexpr QRect kMessage(8, 6, 344, 56);
constexpr QRect kBevel(16, 135, 348, 2);
constexpr QRect kMarkingsCaption(16, 143, 0, 0);
constexpr QRect kMarkingsPanel(8, 162, 364, 96);
constexpr QRect kReason(16, 266, 348, 14);
constexpr QRect kCloseButton(130, 288, 121, 30);

// A row of readings at its top: the three texts, centred on the button's height, and the
// button.
constexpr std::array<int, kMaxReadings> kReadingTop = {6, 36};
constexpr int kValueLeft = 8, kValueWidth = 144;
constexpr int kToleranceLeft = 158, kToleranceWidth = 68;
constexpr int kKindLeft = 232, kKindWidth = 50;
constexpr QRect kUseButton(288, 0, 64, 26);
// A row of markings, one under the other: the caption and the selectable marking.
constexpr int kMarkingPitch = 22;
constexpr QRect kMarkingCaption(8, 6, 0, 0);
constexpr QRect kMarkingField(72, 4, 190, 20);

const QString kNone = QStringLiteral("—");
const QString kHint = QStringLiteral("Wpisz kod z rezystora: 4K7, 01C, 472 albo 4701.");
// The typed code is quoted in the model's message; a longer one is cut so the message keeps
// within its two lines.
constexpr qsizetype kQuotedCodeLength = 16;

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The row's object name with its number from 1: "Use1".
QString numbered(const char *name, std::size_t row)
{
    return QLatin1String(name) + QString::number(row + 1);
}

// A marking that can be selected and copied, drawn without a frame over the panel's gradient.
QLineEdit *addMarkingField(QWidget *parent, std::size_t row, const QFont &font)
{
    auto *field = new QLineEdit(kNone, parent);
    field->setObjectName(numbered("Marking", row));
    field->setReadOnly(true);
    field->setFrame(false);
    field->setFont(font);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
    return field;
}

} // namespace

MarkingsWindow::MarkingsWindow(TForm1 &form)
    : ToolWindow(&form,
        {"MarkingsWindow", "Oznaczenia SMD i RKM", {380, 326}, {.close = true}, std::nullopt})
    , m_form(form)
{
    // It lives as long as the main window.
    connect(&form, &QObject::destroyed, this, [this] { delete this; });
    const QFont windowFont = font();
    const QFont captionFont = DesignFont(QStringLiteral("MS Sans Serif"), 13);
    const int textHeight = QFontMetrics(windowFont).height();

    m_codePanel = AddFieldStrip(this, "CodePanel");
    m_codeLabel = AddLabel(m_codePanel, "CodeLabel", QStringLiteral("Kod:"), captionFont);
    m_code = new QLineEdit(m_codePanel);
    m_code->setObjectName(QStringLiteral("Kod"));
    m_code->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    m_code->setAccessibleName(QStringLiteral("Kod"));
    m_codeLabel->setBuddy(m_code);
    std::vector<ControlPlacement> placements
        = {{m_codePanel, kCodePanel}, {m_codeLabel, kCodeLabel}, {m_code, kCodeField}};

    m_readingsPanel = AddFieldStrip(this, "ReadingsPanel");
    placements.push_back({m_readingsPanel, kReadingsPanel});
    for (std::size_t i = 0; i < m_readingRows.size(); ++i) {
        ReadingRow &row = m_readingRows[i];
        const int top = kReadingTop[i];
        const int textTop = top + (kUseButton.height() - textHeight) / 2;
        const auto text = [&](const char *name) {
            return AddLabel(m_readingsPanel, qPrintable(numbered(name, i)), QString(), windowFont);
        };
        row.value = text("Value");
        row.tolerance = text("Tolerance");
        row.kind = text("Kind");
        row.use
            = AddButton(m_readingsPanel, qPrintable(numbered("Use", i)), QStringLiteral("Użyj"));
        // The keyboard reaches the readings through their buttons.
        row.use->setTakesFocus(true);
        // Set after the caption, which would replace it with the caption's mnemonic.
        const QKeySequence keys(Qt::ALT | Qt::Key(Qt::Key_1 + int(i)));
        row.use->setShortcut(keys);
        row.use->setAccessibleDescription(keys.toString(QKeySequence::NativeText));
        connect(row.use, &TGradButton::clicked, this, [this, i] { useReading(int(i)); });
        placements.insert(placements.end(),
            {{row.value, {kValueLeft, textTop, kValueWidth, textHeight}},
                {row.tolerance, {kToleranceLeft, textTop, kToleranceWidth, textHeight}},
                {row.kind, {kKindLeft, textTop, kKindWidth, textHeight}},
                {row.use, kUseButton.translated(0, top)}});
    }
    m_message = AddLabel(m_readingsPanel, "Message", kHint, windowFont);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placements.push_back({m_message, kMessage});

    m_bevel = AddBevel(this, "Bevel1");
    m_markingsCaption = AddLabel(this, "MarkingsCaption",
        QStringLiteral("Oznaczenia wartości z pola „Oporność”:"), windowFont);
    m_markingsPanel = AddFieldStrip(this, "MarkingsPanel");
    placements.insert(placements.end(),
        {{m_bevel, kBevel}, {m_markingsCaption, kMarkingsCaption},
            {m_markingsPanel, kMarkingsPanel}});
    for (std::size_t i = 0; i < m_markingRows.size(); ++i) {
        MarkingRow &row = m_markingRows[i];
        const int top = kMarkingPitch * int(i);
        row.caption = AddLabel(m_markingsPanel, qPrintable(numbered("MarkingCaption", i)),
            fromStd(MarkingKindName(kMarkingFields[i].kind)), captionFont);
        row.marking = addMarkingField(m_markingsPanel, i, captionFont);
        row.caption->setBuddy(row.marking);
        placements.insert(placements.end(),
            {{row.caption, kMarkingCaption.translated(0, top)},
                {row.marking, kMarkingField.translated(0, top)}});
    }
    m_reason = AddLabel(this, "Reason", QString(), windowFont);
    m_closeButton = AddButton(this, "CloseButton", QStringLiteral("Zamknij"));
    placements.insert(placements.end(), {{m_reason, kReason}, {m_closeButton, kCloseButton}});
    PlaceControls(placements);

    // Kod, the "Użyj" buttons in row order, then the marking rows.
    QWidget *previous = m_code;
    for (const ReadingRow &row : m_readingRows) {
        setTabOrder(previous, row.use);
        previous = row.use;
    }
    for (const MarkingRow &row : m_markingRows) {
        setTabOrder(previous, row.marking);
        previous = row.marking;
    }
    m_code->setFocus();

    connect(m_closeButton, &TGradButton::clicked, this, &MarkingsWindow::putAway);
    connect(m_code, &QLineEdit::textChanged, this, &MarkingsWindow::readCode);
    connect(m_code, &QLineEdit::returnPressed, this, [this] { useReading(0); });
    connect(m_form.Opor, &QLineEdit::textChanged, this, &MarkingsWindow::showMarkings);
    connect(m_form.Tol, &QComboBox::editTextChanged, this, &MarkingsWindow::showMarkings);

    readCode();
    showMarkings();
}

MarkingsWindow::~MarkingsWindow() = default;

void MarkingsWindow::open()
{
    showActivated();
    m_code->setFocus(Qt::ShortcutFocusReason);
    m_code->selectAll();
}

void MarkingsWindow::useReading(int index)
{
    if (index < 0 || std::size_t(index) >= m_readings.size())
        return;
    const ReadingTexts texts
        = TextsOfReading(m_readings[std::size_t(index)], m_form.decimalSeparator());
    // Typed over the whole text, so that undo in the field takes the value back in one step.
    m_form.Opor->selectAll();
    m_form.Opor->insert(fromStd(texts.opor));
    if (!texts.tol.empty()) {
        if (QLineEdit *tolerance = m_form.Tol->lineEdit()) {
            tolerance->selectAll();
            tolerance->insert(fromStd(texts.tol));
        }
    }
}

void MarkingsWindow::readCode()
{
    const QString code = m_code->text();
    m_readings = code.trimmed().isEmpty() ? std::vector<MarkingReading>()
                                          : ReadMarking(code.toStdString());

    const DecimalSeparator separator = m_form.decimalSeparator();
    QStringList sentences;
    for (std::size_t i = 0; i < m_readingRows.size(); ++i) {
        const ReadingRow &row = m_readingRows[i];
        const bool shown = i < m_readings.size();
        for (QWidget *widget :
            {static_cast<QWidget *>(row.value), static_cast<QWidget *>(row.tolerance),
                static_cast<QWidget *>(row.kind), static_cast<QWidget *>(row.use)})
            widget->setVisible(shown);
        if (!shown)
            continue;
        const MarkingReading &reading = m_readings[i];
        const QString value = fromStd(OhmsWithUnit(reading.ohms, separator));
        const QString tolerance = fromStd(reading.tolerance);
        const QString kind = fromStd(MarkingKindName(reading.kind));
        row.value->setText(
            row.value->fontMetrics().elidedText(value, Qt::ElideRight, row.value->width()));
        row.value->setToolTip(value);
        row.tolerance->setText(tolerance);
        row.kind->setText(kind);
        // The row as one sentence: what the button takes over, and what it is.
        QString sentence = value + QStringLiteral(", ");
        if (!tolerance.isEmpty())
            sentence += tolerance + QStringLiteral(", ");
        sentence += kind;
        row.use->setAccessibleName(sentence + QStringLiteral(", Użyj"));
        sentences.append(sentence);
    }

    QString summary;
    if (m_readings.empty()) {
        QString quoted = code;
        if (quoted.size() > kQuotedCodeLength)
            quoted = quoted.left(kQuotedCodeLength - 1) + QStringLiteral("…");
        m_message->setText(code.trimmed().isEmpty()
                ? kHint
                : fromStd(UnknownMarkingMessage(quoted.toStdString())));
        summary = m_message->text();
    } else {
        summary = QStringLiteral("Odczyty: ") + sentences.join(QStringLiteral("; "));
    }
    m_message->setVisible(m_readings.empty());
    // The panel is renamed, and the field described, with every change, which a screen reader
    // announces as the user types.
    if (m_readingsPanel->accessibleName() != summary) {
        m_readingsPanel->setAccessibleName(summary);
        m_code->setAccessibleDescription(summary);
    }
}

void MarkingsWindow::showMarkings()
{
    FieldMarkings fields;
    try {
        fields = MarkingsOfFields(m_form.oporText(), m_form.tolText(), m_form.decimalSeparator());
    } catch (const ConversionError &) {
        fields.none = "Pole „Oporność” nie zawiera oporności.";
    }
    for (std::size_t i = 0; i < m_markingRows.size(); ++i) {
        const MarkingRow &row = m_markingRows[i];
        const QString marking = fromStd(fields.markings.*kMarkingFields[i].text);
        const QString shown = marking.isEmpty() ? kNone : marking;
        if (row.marking->text() != shown)
            row.marking->setText(shown);
        const QString name = row.caption->text() + QStringLiteral(": ")
            + (marking.isEmpty() ? QStringLiteral("brak") : marking);
        if (row.marking->accessibleName() != name)
            row.marking->setAccessibleName(name);
    }
    m_reason->setText(fromStd(fields.none));
}
