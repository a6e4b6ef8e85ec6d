// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// MarkingsWindow: the window "Oznaczenia SMD i RKM": the field Kod and its readings with their
// "Użyj" buttons, and the four markings (RKM, 3 cyfry, 4 cyfry, EIA-96) of the value in Opor.
#include "app/markings/markings_window.h"

#include "app/etched_line.h"
#include "app/fonts.h"
#include "app/main_window.h"
#include "app/window_hints.h"
#include "components/accessibility.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "components/tcolor_qt.h"
#include "model/conversion_error.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

namespace {

// The about window's colours for the window and its button, the main window's for the panels.
constexpr TColor kWindowColor = 0xDFDFDF;
constexpr TColor kLightBeige = 0xA6CAF0;
constexpr TColor kTan = 0x63A0E4;
constexpr TColor kButtonFaceGrey = 0x9D9D9D;
constexpr TColor kButtonShadowGrey = 0x919191;

constexpr QSize kWindowSize(380, 326);
// Room between the main window's frame and this one when it is first shown beside it.
constexpr int kGap = 8;

// Where everything stands, in the client coordinates of its parent; the widths fit the longest
// texts: a value of 15 significant digits with its unit, "+- 0,05% A", an RKM marking of 15
// digits with its tolerance letter.
constexpr QRect kCodePanel(8, 8, 364, 37);
constexpr QPoint kCodeLabel(8, 9);
constexpr QRect kCodeField(48, 6, 120, 21);
constexpr QRect kReadingsPanel(8, 53, 364, 72);
constexpr std::array<int, kMaxReadings> kReadingTop = {6, 36};
constexpr int kValueLeft = 8, kValueWidth = 144;
constexpr int kToleranceLeft = 158, kToleranceWidth = 68;
constexpr int kKindLeft = 232, kKindWidth = 50;
constexpr QRect kUseButton(288, 0, 64, 26); // top: the row's
constexpr QRect kMessage(8, 6, 344, 56);
constexpr QRect kBevel(16, 135, 348, 2);
constexpr QPoint kMarkingsCaption(16, 143);
constexpr QRect kMarkingsPanel(8, 162, 364, 96);
constexpr int kMarkingPitch = 22;
constexpr QPoint kMarkingCaption(8, 6); // top: the row's, 4 + pitch * row
constexpr QRect kMarkingField(72, 4, 190, 20);
constexpr QRect kReason(16, 266, 348, 14);
constexpr QRect kCloseButton(130, 288, 121, 30);

const QString kNone = QStringLiteral("—");
const QString kHint = QStringLiteral("Wpisz kod z rezystora: 4K7, 01C, 472 albo 4701.");
// The typed code is quoted in the model's message; a longer one is cut so the message keeps
// within its two lines.
constexpr qsizetype kQuotedCodeLength = 16;

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The gradient strips of the main window's name strip and input panel.
TGradPan *addPanel(QWidget *parent, const char *name, const QRect &bounds)
{
    auto *panel = new TGradPan(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setBackGroundEffect(TGradPan::bdRight);
    panel->setColorStart(kLightBeige);
    panel->setColorEnd(kTan);
    panel->setTextEffect(TGradPan::teEmbossed);
    panel->setBorderStyle(TPanel::bsSingle);
    panel->setGeometry(bounds);
    return panel;
}

// Transparent one-line labels, as on the main window's strips.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setContentsMargins(0, 0, 0, 0);
    return label;
}

void dressButton(TGradButton *button, const char *name, const QString &caption)
{
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    button->setFontColor(clBlack);
    button->setFlat(true);
    button->setGradColor(clSilver);
    button->setFaceColor(kButtonFaceGrey);
    button->setShadowColor(kButtonShadowGrey);
}

// "Użyj" takes the keyboard focus, which the component does not show; a dotted line inside the
// bevel does. Enter presses it as Space does.
class UseButton : public TGradButton
{
public:
    explicit UseButton(QWidget *parent)
        : TGradButton(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        TGradButton::paintEvent(event);
        if (!hasFocus())
            return;
        // Dots of one logical pixel, every other one, filled rather than stroked: a dotted pen
        // spaces its dots by device pixels, which differs at each screen scale.
        QPainter painter(this);
        const QColor dot = ToQColor(clBlack);
        const QRect ring = rect().adjusted(3, 3, -4, -4);
        for (int x = ring.left(); x <= ring.right(); x += 2) {
            painter.fillRect(x, ring.top(), 1, 1, dot);
            painter.fillRect(x, ring.bottom(), 1, 1, dot);
        }
        for (int y = ring.top(); y <= ring.bottom(); y += 2) {
            painter.fillRect(ring.left(), y, 1, 1, dot);
            painter.fillRect(ring.right(), y, 1, 1, dot);
        }
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            animateClick();
            return;
        }
        TGradButton::keyPressEvent(event);
    }
};

// A marking that can be selected and copied, drawn without a frame over the panel's gradient.
QLineEdit *addMarkingField(QWidget *parent, int row, const QFont &font)
{
    auto *field = new QLineEdit(kNone, parent);
    field->setObjectName(QStringLiteral("Marking%1").arg(row + 1));
    field->setReadOnly(true);
    field->setFrame(false);
    field->setFont(font);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
    return field;
}

} // namespace

// Without a parent widget, as the about window: a tool window with a parent shares its parent's
// shortcuts (Qt keeps them working in it), and the main window's Alt+1 and Alt+2 would then
// clash with this window's.
MarkingsWindow::MarkingsWindow(TForm1 &form)
    : QWidget(nullptr,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_form(form)
{
    // It lives as long as the main window.
    connect(&form, &QObject::destroyed, this, [this] { delete this; });
    // With a screen reader listening, the buttons' and panels' interfaces are made as the
    // controls are, and must be the components' own.
    InstallComponentAccessibility();
    setObjectName(QStringLiteral("MarkingsWindow"));
    setWindowTitle(QStringLiteral("Oznaczenia SMD i RKM"));
    setFixedSize(kWindowSize);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, ToQColor(kWindowColor));
    windowPalette.setColor(QPalette::WindowText, ToQColor(clWindowText));
    setPalette(windowPalette);
    setAutoFillBackground(true);
    const QFont windowFont = DesignFont(QStringLiteral("Verdana"), 11);
    const QFont captionFont = DesignFont(QStringLiteral("MS Sans Serif"), 13);
    setFont(windowFont);
    setAttribute(Qt::WA_QuitOnClose, false);

    CodePanel = addPanel(this, "CodePanel", kCodePanel);
    CodeLabel = addLabel(CodePanel, "CodeLabel", QStringLiteral("Kod:"), captionFont);
    CodePanel->placeChild(CodeLabel, kCodeLabel.x(), kCodeLabel.y(), 0, 0);
    CodeLabel->adjustSize();
    Kod = new QLineEdit(CodePanel);
    Kod->setObjectName(QStringLiteral("Kod"));
    Kod->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    CodePanel->placeChild(
        Kod, kCodeField.x(), kCodeField.y(), kCodeField.width(), kCodeField.height());
    CodeLabel->setBuddy(Kod);
    Kod->setAccessibleName(QStringLiteral("Kod"));

    ReadingsPanel = addPanel(this, "ReadingsPanel", kReadingsPanel);
    for (int i = 0; i < int(kMaxReadings); ++i) {
        ReadingRow &row = readingRows[std::size_t(i)];
        const int top = kReadingTop[std::size_t(i)];
        const int textTop = top + (kUseButton.height() - QFontMetrics(windowFont).height()) / 2;
        auto label = [&](const char *name, int left, int width) {
            QLabel *result = addLabel(ReadingsPanel, name, QString(), windowFont);
            result->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i + 1));
            ReadingsPanel->placeChild(
                result, left, textTop, width, QFontMetrics(windowFont).height());
            return result;
        };
        row.value = label("Value", kValueLeft, kValueWidth);
        row.tolerance = label("Tolerance", kToleranceLeft, kToleranceWidth);
        row.kind = label("Kind", kKindLeft, kKindWidth);
        row.use = new UseButton(ReadingsPanel);
        dressButton(row.use, "Use", QStringLiteral("Użyj"));
        row.use->setObjectName(QStringLiteral("Use%1").arg(i + 1));
        ReadingsPanel->placeChild(
            row.use, kUseButton.x(), top, kUseButton.width(), kUseButton.height());
        // Set after the caption, which would replace it with the caption's mnemonic.
        const QKeySequence keys(Qt::ALT | Qt::Key(Qt::Key_1 + i));
        row.use->setShortcut(keys);
        row.use->setAccessibleDescription(keys.toString(QKeySequence::NativeText));
        connect(row.use, &TGradButton::clicked, this, [this, i] { useReading(i); });
    }
    Message = addLabel(ReadingsPanel, "Message", kHint, windowFont);
    Message->setWordWrap(true);
    Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ReadingsPanel->placeChild(
        Message, kMessage.x(), kMessage.y(), kMessage.width(), kMessage.height());

    Bevel1 = new EtchedLine(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(kBevel);
    MarkingsCaption = addLabel(this, "MarkingsCaption",
        QStringLiteral("Oznaczenia wartości z pola „Oporność”:"), windowFont);
    MarkingsCaption->move(kMarkingsCaption);
    MarkingsCaption->adjustSize();

    MarkingsPanel = addPanel(this, "MarkingsPanel", kMarkingsPanel);
    for (int i = 0; i < int(kMarkingFields.size()); ++i) {
        MarkingRow &row = markingRows[std::size_t(i)];
        const int top = kMarkingPitch * i;
        const QString caption = fromStd(MarkingKindName(kMarkingFields[std::size_t(i)].kind));
        row.caption = addLabel(MarkingsPanel, "MarkingCaption", caption, captionFont);
        row.caption->setObjectName(QStringLiteral("MarkingCaption%1").arg(i + 1));
        MarkingsPanel->placeChild(
            row.caption, kMarkingCaption.x(), kMarkingCaption.y() + top, 0, 0);
        row.caption->adjustSize();
        row.marking = addMarkingField(MarkingsPanel, i, captionFont);
        MarkingsPanel->placeChild(row.marking, kMarkingField.x(), kMarkingField.y() + top,
            kMarkingField.width(), kMarkingField.height());
        row.caption->setBuddy(row.marking);
    }
    Reason = addLabel(this, "Reason", QString(), windowFont);
    Reason->setGeometry(kReason);

    CloseButton = new TGradButton(this);
    dressButton(CloseButton, "CloseButton", QStringLiteral("Zamknij"));
    CloseButton->setGeometry(kCloseButton);
    connect(CloseButton, &TGradButton::clicked, this, &MarkingsWindow::hideAndGiveBackFocus);

    // Kod, the "Użyj" buttons in row order, then the marking rows.
    QWidget *previous = Kod;
    for (const ReadingRow &row : readingRows) {
        setTabOrder(previous, row.use);
        previous = row.use;
    }
    for (const MarkingRow &row : markingRows) {
        setTabOrder(previous, row.marking);
        previous = row.marking;
    }
    Kod->setFocus();

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &MarkingsWindow::hideAndGiveBackFocus);
    connect(Kod, &QLineEdit::textChanged, this, &MarkingsWindow::readCode);
    connect(Kod, &QLineEdit::returnPressed, this, [this] { useReading(0); });
    connect(m_form.Opor, &QLineEdit::textChanged, this, &MarkingsWindow::showMarkings);
    connect(m_form.Tol, &QComboBox::editTextChanged, this, &MarkingsWindow::showMarkings);

    readCode();
    showMarkings();
}

MarkingsWindow::~MarkingsWindow() = default;

void MarkingsWindow::Show()
{
    if (!m_placed) {
        // Beside the main window, to the right of it when the screen has room there.
        const QRect main = m_form.frameGeometry();
        QPoint at(main.right() + 1 + kGap, main.top());
        if (const QScreen *screen = m_form.screen()) {
            const QRect room = screen->availableGeometry();
            if (at.x() + width() > room.right())
                at.setX(qMax(room.left(), main.left() - kGap - width()));
        }
        PlaceWindow(this, at);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    Kod->setFocus(Qt::ShortcutFocusReason);
    Kod->selectAll();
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
    const QString code = Kod->text();
    m_readings = code.trimmed().isEmpty() ? std::vector<MarkingReading>()
                                          : ReadMarking(code.toStdString());

    const DecimalSeparator separator = m_form.decimalSeparator();
    QStringList sentences;
    for (std::size_t i = 0; i < readingRows.size(); ++i) {
        const ReadingRow &row = readingRows[i];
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
        Message->setText(code.trimmed().isEmpty()
                ? kHint
                : fromStd(UnknownMarkingMessage(quoted.toStdString())));
        summary = Message->text();
    } else {
        summary = QStringLiteral("Odczyty: ") + sentences.join(QStringLiteral("; "));
    }
    Message->setVisible(m_readings.empty());
    // The panel is renamed, and the field described, with every change, which a screen reader
    // announces as the user types.
    if (ReadingsPanel->accessibleName() != summary) {
        ReadingsPanel->setAccessibleName(summary);
        Kod->setAccessibleDescription(summary);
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
    for (std::size_t i = 0; i < markingRows.size(); ++i) {
        const MarkingRow &row = markingRows[i];
        const QString marking = fromStd(fields.markings.*kMarkingFields[i].text);
        const QString caption = fromStd(MarkingKindName(kMarkingFields[i].kind));
        if (row.marking->text() != (marking.isEmpty() ? kNone : marking))
            row.marking->setText(marking.isEmpty() ? kNone : marking);
        const QString name = caption + QStringLiteral(": ")
            + (marking.isEmpty() ? QStringLiteral("brak") : marking);
        if (row.marking->accessibleName() != name)
            row.marking->setAccessibleName(name);
    }
    Reason->setText(fromStd(fields.none));
}

void MarkingsWindow::hideAndGiveBackFocus()
{
    hide();
    m_form.activateWindow();
}

void MarkingsWindow::showEvent(QShowEvent *event)
{
    // Title and close box; a fixed size, so nothing else.
    RequestTitleBar(this, {.close = true});
    QWidget::showEvent(event);
}

// A close request from the desktop only hides the window; it lives as long as the main one.
void MarkingsWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hideAndGiveBackFocus();
}
