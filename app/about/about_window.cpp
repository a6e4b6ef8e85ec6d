// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm2 (Form2): the about window; GradButton1Click, Label3Click, Label4Click, Label5Click,
// the pictures Image1..Image5, the etched lines Bevel1 and Bevel2 and the labels Label1..Label8.
#include "app/about/about_window.h"

#include "app/fonts.h"
#include "app/window_kit.h"
#include "components/canvas.h"
#include "components/grad_button.h"
#include "components/tcolor_qt.h"

#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>

#include <utility>

TForm2 *Form2 = nullptr;

namespace {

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

// The links' factory, once per program.
void installLinkAccessibility()
{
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

QLabel *addPicture(QWidget *parent, const char *name, const QString &path, bool transparent)
{
    auto *picture = new PictureLabel(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setPixmap(QPixmap::fromImage(loadPicture(path, transparent)));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

// The texts fill their line with the window colour.
QLabel *addText(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    QLabel *label = AddLabel(parent, name, text, font);
    label->setAutoFillBackground(true);
    return label;
}

QLabel *addLink(QWidget *parent, const char *name, const QString &text, const QString &target,
    std::function<void()> onClick)
{
    auto *label = new LinkLabel(text, target, parent, std::move(onClick));
    DressLabel(label, name, DesignFont(QStringLiteral("Verdana"), 11, false, true));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(clBlue));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

TForm2::TForm2(QWidget *owner)
    : ToolWindow(owner, {"Form2", "O Programie...", {246, 242}, {}, QPoint(200, 108)})
    , m_opener([](const QString &target) { QDesktopServices::openUrl(QUrl(target)); })
{
    // Before any link exists: a screen reader's interface of a link is made as it is created.
    installLinkAccessibility();
    const QFont windowFont = font();

    GradButton1 = AddButton(this, "GradButton1", QStringLiteral("Zamknij"));
    connect(GradButton1, &TGradButton::clicked, this, &TForm2::GradButton1Click);
    Image1 = addPicture(this, "Image1", QStringLiteral(":/pictures/emblem.gif"), true);
    Image2 = addPicture(this, "Image2", QStringLiteral(":/pictures/word_mark.gif"), true);
    Bevel1 = AddBevel(this, "Bevel1");
    Label1 = addText(this, "Label1", QStringLiteral("Programowanie i grafika: "), windowFont);
    Label2 = addText(
        this, "Label2", QStringLiteral("Pasmik"), DesignFont(QStringLiteral("Verdana"), 11, true));
    Image3 = addPicture(this, "Image3", QStringLiteral(":/pictures/envelope.gif"), false);
    Label3 = addLink(this, "Label3", QStringLiteral("kontakt@example.org"), kContactTarget,
        [this] { Label3Click(); });
    Image4 = addPicture(this, "Image4", QStringLiteral(":/pictures/envelope.gif"), false);
    Label4 = addLink(this, "Label4", QStringLiteral("pomoc@example.org"), kHelpTarget,
        [this] { Label4Click(); });
    Bevel2 = AddBevel(this, "Bevel2");
    Label5 = addLink(this, "Label5", QStringLiteral("https://www.example.org/pasmik"), kWebTarget,
        [this] { Label5Click(); });
    Image5 = addPicture(this, "Image5", QStringLiteral(":/pictures/globe.gif"), true);
    Label6 = addText(this, "Label6", QStringLiteral("Zespół \""), windowFont);
    Label7 = addText(this, "Label7", QStringLiteral("\" i współtwórcy"), windowFont);
    Label8 = addText(this, "Label8", QStringLiteral("© 2026 Pasmik. Wolny program (GNU GPL)"),
        DesignFont(QStringLiteral("Verdana"), 9));

    // The pictures and texts stand at their top-left corners, in their own sizes. The licence
    // notice must stay within its line of 203 x 12 pixels. Label2 and Label7 follow Label6 on
    // its line once it has its width.
    const ControlPlacement placements[] = {
        {GradButton1, {58, 206, 121, 30}},
        {Image1, {14, 8, 0, 0}},
        {Image2, {80, 8, 0, 0}},
        {Bevel1, {16, 88, 209, 17}},
        {Label1, {16, 96, 0, 0}},
        {Image3, {16, 129, 0, 0}},
        {Label3, {34, 128, 0, 0}},
        {Image4, {16, 145, 0, 0}},
        {Label4, {34, 144, 0, 0}},
        {Bevel2, {16, 168, 209, 17}},
        {Label5, {34, 178, 0, 0}},
        {Image5, {14, 177, 0, 0}},
        {Label6, {16, 112, 0, 0}},
        {Label2, {0, 112, 0, 0}},
        {Label7, {0, 112, 0, 0}},
        {Label8, {19, 72, 0, 0}},
    };
    PlaceControls(placements);
    // The author line leaves 1 px after the first name and 2 px after the nickname.
    Label2->move(Label6->x() + Label6->width() + 1, Label2->y());
    Label7->move(Label2->x() + Label2->width() + 2, Label7->y());
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

TForm2 *ensureForm2(QWidget *owner)
{
    if (!Form2)
        Form2 = new TForm2(owner);
    return Form2;
}

void TForm2::Show()
{
    showActivated();
}

void TForm2::setOpener(Opener opener)
{
    m_opener = std::move(opener);
}

void TForm2::GradButton1Click()
{
    putAway();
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

void TForm2::open(const QString &target) const
{
    if (m_opener)
        m_opener(target);
}

#include "about_window.moc"
