// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1 and Form1: the main window's controls and layout, FormCreate, Kolor, the button
// handlers GradButton1Click..GradButton4Click and the error box.
#include "app/main_window.h"

#include "app/about/about_window.h"
#include "app/band_layout.h"
#include "app/fonts.h"
#include "app/window_hints.h"
#include "app/window_kit.h"
#include "components/accessibility.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "components/panel_base.h"
#include "model/conversion_error.h"
#include "model/conversions.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QToolTip>

TForm1 *Form1 = nullptr;

QComboBox *CreateListBox(QWidget *parent, const char *name, std::span<const char *const> items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // No completer: the typed text is compared exactly, so it must stay as typed.
    box->setCompleter(nullptr);
    for (const char *item : items)
        box->addItem(QString::fromUtf8(item));
    box->setMaxVisibleItems(int(items.size()));
    box->setCurrentIndex(-1);
    box->clearEditText();
    return box;
}

DecimalSeparator SystemDecimalSeparator()
{
    const QList<uint> codePoints = QLocale::system().decimalPoint().toUcs4();
    return codePoints.isEmpty() ? U'.' : char32_t(codePoints.front());
}

TForm1::TForm1(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // Before any control exists: with a screen reader listening, the first name given to a
    // panel makes and keeps its accessible interface, which must then be ours.
    InstallComponentAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kApplicationTitle);
    setFixedSize(548, 320);
    PlaceWindow(this, {279, 190});
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    m_decimalSeparator = SystemDecimalSeparator();

    createControls();
    DressWindow();
    placeControls();
    createBandMenus();
    createResistorMenu();
    createNearestValue();
    createMarkingsAccess();
    createFinderAccess();
    createKeyboardAccess();
    FormCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createControls()
{
    // Created in the order of the layout table, so Opor comes before Tol in the focus chain.
    auto gradPan = [this](const char *name) {
        auto *panel = new TGradPan(this);
        panel->setObjectName(QLatin1String(name));
        panel->setFocusPolicy(Qt::NoFocus);
        return panel;
    };
    GradPan4 = gradPan("GradPan4");
    GradPan2 = gradPan("GradPan2");
    GradPan1 = gradPan("GradPan1");
    GradPan3 = gradPan("GradPan3");
    GradPan5 = gradPan("GradPan5");
    GradPan6 = gradPan("GradPan6");
    GradPan7 = gradPan("GradPan7");

    createBands();

    auto label = [](QWidget *parent, const char *name, const QString &text, const QFont &font) {
        auto *result = new QLabel(text, parent);
        result->setObjectName(QLatin1String(name));
        result->setFont(font);
        // k shows the model's texts, which are never markup.
        result->setTextFormat(Qt::PlainText);
        return result;
    };
    const QFont captionFont = DesignFont(QStringLiteral("MS Sans Serif"), 13);
    Label5 = label(GradPan7, "Label5", QStringLiteral("Oporność:"), captionFont);
    Opor = new QLineEdit(QStringLiteral("0"), GradPan7);
    Opor->setObjectName(QStringLiteral("Opor"));
    // The window was laid out with "Symbol", whose W is an omega; the ohm sign is written
    // directly instead.
    Label6 = label(GradPan7, "Label6", QStringLiteral(u"\u03A9  = "),
        DesignFont(QStringLiteral("Symbol"), 19));
    k = label(
        GradPan7, "k", QStringLiteral("??? k"), DesignFont(QStringLiteral("MS Sans Serif"), 19));
    Label8 = label(GradPan7, "Label8", QStringLiteral("Tolerancja:"), captionFont);

    Tol = CreateListBox(GradPan7, "Tol", kToleranceItems);

    GradButton3 = AddButton(this, "GradButton3", QStringLiteral("Kolor -> Oporność"));
    GradButton2 = AddButton(this, "GradButton2", QStringLiteral("Oporność -> Kolor"));
    GradButton4 = AddButton(this, "GradButton4", QStringLiteral("O programie..."));
    GradButton1 = AddButton(this, "GradButton1", QStringLiteral("Zamknij"));
    connect(GradButton1, &TGradButton::clicked, this, &TForm1::GradButton1Click);
    connect(GradButton2, &TGradButton::clicked, this, &TForm1::GradButton2Click);
    connect(GradButton3, &TGradButton::clicked, this, &TForm1::GradButton3Click);
    connect(GradButton4, &TGradButton::clicked, this, &TForm1::GradButton4Click);

    setTabOrder(Opor, Tol);
    // The first tab stop holds the focus when the window is first activated, its text selected.
    Opor->setFocus();
    Opor->selectAll();
}

void TForm1::placeControls()
{
    struct Placement
    {
        QWidget *control;
        int left, top, width, height;
    };
    // Positions count from the parent's client area, inside a single border's sunken edge.
    const Placement placements[] = {
        {GradPan4, 0, 80, 75, 13},
        {GradPan2, 76, 20, 80, 137},
        {GradPan1, 156, 30, 237, 115},
        {GradPan3, 393, 20, 80, 137},
        {GradPan5, 473, 80, 75, 13},
        {GradPan6, 76, 168, 397, 21},
        {GradPan7, 76, 200, 397, 73},
        {Label5, 16, 10, 62, 16},
        {Opor, 96, 8, 81, 21},
        {Label6, 192, 7, 40, 23},
        {k, 240, 7, 44, 24},
        {Label8, 16, 42, 68, 16},
        {Tol, 96, 40, 81, 21},
        {GradButton3, 27, 280, 121, 30},
        {GradButton2, 152, 280, 121, 30},
        {GradButton4, 276, 280, 121, 30},
        {GradButton1, 400, 280, 121, 30},
    };
    for (const Placement &p : placements) {
        if (auto *panel = qobject_cast<TPanel *>(p.control->parentWidget()))
            panel->placeChild(p.control, p.left, p.top, p.width, p.height);
        else
            p.control->setGeometry(p.left, p.top, p.width, p.height);
        if (auto *label = qobject_cast<QLabel *>(p.control))
            label->adjustSize();
    }
    placeBands();
}

void TForm1::FormCreate()
{
    ::FormCreate(m_state, *this);
}

void TForm1::Kolor(BandNumber band, ColourCode code)
{
    ::Kolor(m_state, *this, band, code);
}

void TForm1::setPanelColor(BandNumber band, TColor color)
{
    if (band < 1 || band > kMaxBands)
        return;
    m_bandColours[band - 1] = color;
    if (TPanel *panel = bandPanel(band))
        panel->setColor(color);
}

void TForm1::setLabelCaption(BandNumber band, const std::string &caption)
{
    if (band < 1 || band > kMaxBands)
        return;
    const QString colourName = QString::fromStdString(caption);
    m_bandNames[band - 1] = colourName;
    if (QLabel *label = bandLabel(band)) {
        setAutoSizedCaption(label, colourName);
        nameBandPanel(band, colourName);
        const BandLayout *layout = BandLayoutOf(m_state.BandCount);
        if (layout && !layout->fixedNamePlaces && positionOf(band) != 0)
            placeNames(); // a name of another width moves its neighbours
    }
}

std::string TForm1::oporText() const
{
    return Opor->text().toStdString();
}

void TForm1::setOporText(const std::string &text)
{
    Opor->setText(QString::fromStdString(text));
}

std::string TForm1::tolText() const
{
    return Tol->currentText().toStdString();
}

void TForm1::setTolText(const std::string &text)
{
    Tol->setEditText(QString::fromStdString(text));
}

std::string TForm1::twrText() const
{
    return Twr ? Twr->currentText().toStdString() : std::string();
}

void TForm1::setTwrText(const std::string &text)
{
    createTwr();
    Twr->setEditText(QString::fromStdString(text));
}

void TForm1::setKCaption(const std::string &text)
{
    setAutoSizedCaption(k, QString::fromStdString(text));
}

void TForm1::setAutoSizedCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize(); // grows or shrinks to the right, the left edge stays
}

void TForm1::GradButton1Click()
{
    close();
}

void TForm1::GradButton2Click()
{
    try {
        ::GradButton2Click(m_state, *this, m_decimalSeparator);
    } catch (const ConversionError &error) {
        // Qt lets no exception cross its event loop, so the box is shown here.
        showErrorBox(error.message());
    }
}

void TForm1::GradButton3Click()
{
    ::GradButton3Click(m_state, *this, m_decimalSeparator);
}

void TForm1::GradButton4Click()
{
    ensureForm2(this)->Show();
}

void TForm1::showErrorBox(const std::string &message)
{
    QMessageBox box(QMessageBox::Critical, kApplicationTitle,
        QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // The message quotes what the user typed: tags, entities and <img> stay characters.
    box.setTextFormat(Qt::PlainText);
    box.setAccessibleDescription(box.text()); // read out with the box, not only as a child
    box.exec();
    takeBackActivation();
}

void TForm1::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        m_decimalSeparator = SystemDecimalSeparator();
    QWidget::changeEvent(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    // Title, system menu, minimise and close; a fixed size, so no maximise.
    RequestTitleBar(this, {.systemMenu = true, .minimise = true, .close = true});
    QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const BandNumber band = bandOfPanel(watched);
    if (band == 0)
        return QWidget::eventFilter(watched, event);
    const auto type = event->type();
    if (type == QEvent::ToolTip) {
        // Answered here, so the tool tip of the resistor around the band does not show.
        QToolTip::hideText();
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // A click is a left release over the band that the press went down on.
    if (type == QEvent::MouseButtonRelease
        && bandPanel(band)->rect().contains(mouse->position().toPoint()))
        clickBand(band);
    return true;
}
