// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm2 (Form2): the about window; GradButton1Click, Label3Click, Label4Click, Label5Click,
// the pictures Image1..Image5, the etched lines Bevel1 and Bevel2 and the labels Label1..Label8.
#include "app/about/about_window.h"

#include "app/etched_line.h"
#include "app/fonts.h"
#include "app/window_hints.h"
#include "components/accessibility.h"
#include "components/canvas.h"
#include "components/grad_button.h"
#include "components/tcolor_qt.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QShowEvent>
#include <QUrl>

#include <utility>

TForm2 *Form2 = nullptr;

namespace {

constexpr TColor kWindowColor = 0xDFDFDF;

// Where the three links lead.
const QString kContactTarget = QStringLiteral("mailto:kontakt@example.org");
const QString kHelpTarget = QStringLiteral("mailto:pomoc@example.org");
const QString kWebTarget = QStringLiteral("https://www.example.org/pasmik");

// A label that reports a click: press and release of the left button on it, as a link does.
class LinkLabel : public QLabel
{
    // Its own class name, so the accessibility factories can tell it from a plain QLabel.
    Q_OBJECT

public:
    LinkLabel(
        const QString &text, const QString &target, QWidget *parent, std::function<void()> onClick)
        : QLabel(text, parent)
        , m_target(target)
        , m_onClick(std::move(onClick))
    { }

    const QString &target() const { return m_target; }
    void click() const { m_onClick(); }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool click = m_pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
        m_pressed = false;
        event->accept();
        if (click)
            m_onClick();
    }

private:
    QString m_target;
    std::function<void()> m_onClick;
    bool m_pressed = false;
};

// A link for a screen reader: its text as the name, where it leads as the description,
// and a Press action that follows it as a click does.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *link)
        : QAccessibleWidget(link, QAccessible::Link)
    { }

    LinkLabel *link() const { return static_cast<LinkLabel *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.linked = true;
        return result;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return link()->text();
        case QAccessible::Description:
            return link()->target();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action != pressAction())
            return;
        // From the event loop, so the client's call returns before the desktop is asked.
        QPointer<LinkLabel> target = link();
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (target)
                    target->click();
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *linkFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("LinkLabel")) {
        if (auto *link = qobject_cast<LinkLabel *>(object))
            return new LinkAccessible(link);
    }
    return nullptr;
}

// The links' factory and the components' one (GradButton1), once per program.
void installAccessibility()
{
    InstallComponentAccessibility();
    static const bool linksReadable = [] {
        QAccessible::installFactory(linkFactory);
        return true;
    }();
    Q_UNUSED(linksReadable);
}

// A picture drawn one to one in logical pixels. QLabel smooths a picture up to a device pixel
// ratio above 1, which blurs these small drawings; drawn by the painter, each picture pixel
// becomes a block of whole device pixels in its own colour.
class PictureLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        DrawOnPixelGrid(painter, contentsRect().topLeft(), pixmap().toImage());
    }
};

// Every pure white pixel becomes see-through: no pixel uses the GIF's transparent entry, so
// Qt's reader leaves the white ones opaque.
QImage loadPicture(const QString &path, bool transparent)
{
    QImageReader reader(path, "gif");
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("Pasmik: cannot read %s: %s", qPrintable(path), qPrintable(reader.errorString()));
        return image;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (transparent) {
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] == 0xFFFFFFFFu)
                    line[x] = 0;
            }
        }
    }
    return image;
}

QLabel *addPicture(
    QWidget *parent, const char *name, QPoint at, const QString &path, bool transparent)
{
    auto *picture = new PictureLabel(parent);
    picture->setObjectName(QLatin1String(name));
    const QPixmap pixmap = QPixmap::fromImage(loadPicture(path, transparent));
    picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setGeometry(QRect(at, pixmap.size()));
    return picture;
}

// Plain one-line labels size themselves to their text and fill it with the window colour.
void placeLabel(QLabel *label, const char *name, QPoint at, const QFont &font)
{
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAutoFillBackground(true);
    label->setContentsMargins(0, 0, 0, 0);
    label->adjustSize();
    label->move(at);
}

QLabel *addLabel(
    QWidget *parent, const char *name, QPoint at, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    placeLabel(label, name, at, font);
    return label;
}

QLabel *addLink(QWidget *parent, const char *name, QPoint at, const QString &text,
    const QString &target, std::function<void()> onClick)
{
    auto *label = new LinkLabel(text, target, parent, std::move(onClick));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(clBlue));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    placeLabel(label, name, at, DesignFont(QStringLiteral("Verdana"), 11, false, true));
    return label;
}

QWidget *addBevel(QWidget *parent, const char *name, const QRect &bounds)
{
    auto *bevel = new EtchedLine(parent);
    bevel->setObjectName(QLatin1String(name));
    bevel->setGeometry(bounds);
    return bevel;
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_opener([](const QString &target) { QDesktopServices::openUrl(QUrl(target)); })
{
    // First of all: with a screen reader running, each control's accessible interface is made
    // and kept as soon as the control is created, and a factory installed later never sees it.
    installAccessibility();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("O Programie..."));
    setFixedSize(246, 242);
    PlaceWindow(this, {200, 108});
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, ToQColor(kWindowColor));
    windowPalette.setColor(QPalette::WindowText, ToQColor(clWindowText));
    setPalette(windowPalette);
    setAutoFillBackground(true);
    const QFont windowFont = DesignFont(QStringLiteral("Verdana"), 11);
    setFont(windowFont);
    // The main window alone decides when the program ends, whether or not this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);

    GradButton1 = new TGradButton(this);
    GradButton1->setObjectName(QStringLiteral("GradButton1"));
    GradButton1->setGeometry(58, 206, 121, 30);
    GradButton1->setText(QStringLiteral("Zamknij"));
    GradButton1->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    GradButton1->setFontColor(clBlack);
    GradButton1->setFlat(true);
    GradButton1->setGradColor(clSilver);
    GradButton1->setFaceColor(0x9D9D9D);
    GradButton1->setShadowColor(0x919191);
    connect(GradButton1, &TGradButton::clicked, this, &TForm2::GradButton1Click);

    Image1 = addPicture(this, "Image1", {14, 8}, QStringLiteral(":/pictures/emblem.gif"), true);
    Image2 = addPicture(this, "Image2", {80, 8}, QStringLiteral(":/pictures/word_mark.gif"), true);
    Bevel1 = addBevel(this, "Bevel1", {16, 88, 209, 17});
    Label1 = addLabel(
        this, "Label1", {16, 96}, QStringLiteral("Programowanie i grafika: "), windowFont);

    // Label2 and Label7 are placed once Label6, which stands before them, has its width.
    Label2 = addLabel(this, "Label2", {0, 112}, QStringLiteral("Pasmik"),
        DesignFont(QStringLiteral("Verdana"), 11, true));
    Image3
        = addPicture(this, "Image3", {16, 129}, QStringLiteral(":/pictures/envelope.gif"), false);
    Label3 = addLink(this, "Label3", {34, 128}, QStringLiteral("kontakt@example.org"),
        kContactTarget, [this] { Label3Click(); });
    Image4
        = addPicture(this, "Image4", {16, 145}, QStringLiteral(":/pictures/envelope.gif"), false);
    Label4 = addLink(this, "Label4", {34, 144}, QStringLiteral("pomoc@example.org"), kHelpTarget,
        [this] { Label4Click(); });
    Bevel2 = addBevel(this, "Bevel2", {16, 168, 209, 17});
    Label5 = addLink(this, "Label5", {34, 178}, QStringLiteral("https://www.example.org/pasmik"),
        kWebTarget, [this] { Label5Click(); });
    Image5 = addPicture(this, "Image5", {14, 177}, QStringLiteral(":/pictures/globe.gif"), true);
    Label6 = addLabel(this, "Label6", {16, 112}, QStringLiteral("Zespół \""), windowFont);
    Label7 = addLabel(this, "Label7", {0, 112}, QStringLiteral("\" i współtwórcy"), windowFont);
    // The licence notice must stay within its line of 203 x 12 pixels.
    Label8 = addLabel(this, "Label8", {19, 72},
        QStringLiteral("© 2026 Pasmik. Wolny program (GNU GPL)"),
        DesignFont(QStringLiteral("Verdana"), 9));

    // The author line leaves 1 px after the first name and 2 px after the nickname.
    Label2->move(Label6->x() + Label6->width() + 1, Label2->y());
    Label7->move(Label2->x() + Label2->width() + 2, Label7->y());

    // Esc puts the window away as its button does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TForm2::GradButton1Click);
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

TForm2 *ensureForm2()
{
    if (!Form2)
        Form2 = new TForm2;
    return Form2;
}

void TForm2::Show()
{
    show();
    raise();
    activateWindow();
}

void TForm2::setOpener(Opener opener)
{
    m_opener = std::move(opener);
}

void TForm2::GradButton1Click()
{
    hide();
}

void TForm2::Label3Click()
{
    open(kContactTarget);
}

void TForm2::Label4Click()
{
    open(kHelpTarget);
}

void TForm2::Label5Click()
{
    open(kWebTarget);
}

void TForm2::showEvent(QShowEvent *event)
{
    // A tool window with a title only: no system menu, no minimise, maximise or close.
    RequestTitleBar(this, {});
    QWidget::showEvent(event);
}

// A close request from the desktop only hides the window; it lives as long as the program.
void TForm2::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

void TForm2::open(const QString &target) const
{
    if (m_opener)
        m_opener(target);
}

#include "about_window.moc"
