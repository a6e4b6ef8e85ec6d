// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of TForm2 (the about window): window properties, layout, GradButton1Click, hiding on
// close, the links Label3..Label5, the pictures Image1..Image5, Bevel1/Bevel2, the GIF files.
#include "accessibility_on.h"
#include "app/about/about_window.h"
#include "app/app_icon.h"
#include "app/fonts.h"
#include "components/grad_button.h"
#include "components/tcolor_qt.h"
#include "qtry_timeouts.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// qRgb fills the alpha byte with 0xFF, and QImage::pixel reports the same alpha for a Format_RGB32
// image, so both constants compare with grabbed pixels by plain ==.
const QRgb kWindowGrey = qRgb(0xDF, 0xDF, 0xDF);
const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

// The picture as Qt's GIF reader decodes it, before the window makes white see-through.
QImage readGif(const QString &path)
{
    // The format is named outright, so no guessing from the file name takes place. A failed read
    // gives a null image, which convertToFormat passes on as null. ARGB32 is not premultiplied, so
    // colours and alpha can be compared exactly.
    QImageReader reader(path, "gif");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// QtTest calls initTestCase once, then init and cleanup around each test function and around each
// row of its _data table. No test therefore sees a window that an earlier row moved, hid or
// relabelled. Link targets end in m_opened instead of on the desktop, which lets the tests click
// links freely and count what was opened.
class AboutWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowProperties();
    void fixedControls_data();
    void fixedControls();
    void labels_data();
    void labels();
    void authorLineFollowsTheTexts();
    void licenceNoticeFitsItsArea();
    void closeButtonValues();

    void showDoesNotBlockAndOpensOneWindow();
    void showBringsTheWindowToTheFront();
    void closeButtonHides();
    void releaseOutsideTheButtonKeepsTheWindow();
    void closeRequestOnlyHides();
    void positionKeptAcrossHideAndShow();
    void form2NamesTheProgramsWindowWhileItLives();

    void links_data();
    void links();
    void linksForAScreenReader_data();
    void linksForAScreenReader();
    void closeButtonForAScreenReader();
    void escapeHides();
    void goingGivesTheActivationBackToTheOwner_data();
    void goingGivesTheActivationBackToTheOwner();
    void clicksElsewhereDoNothing_data();
    void clicksElsewhereDoNothing();

    void pictures_data();
    void pictures();
    void etchedLines_data();
    void etchedLines();

    void gifFiles_data();
    void gifFiles();
    void qtReaderHidesTheTransparentEntry();
    void applicationIcon();

private:
    // Looks among the window's direct children alone, so a part nested inside a control cannot
    // match. The result is null both for an unknown name and for a control that is not a T, hence
    // the QVERIFY after most calls.
    template<class T = QWidget> T *control(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    // The opener set in init writes to m_opened through a captured this; cleanup ends the window
    // while the list still exists.
    std::unique_ptr<TForm2> m_form;
    QStringList m_opened;
};

// As with a screen reader running: every control's accessible interface is made as soon as
// the control is created, before the window's constructor has finished.
void AboutWindowTest::initTestCase()
{
    // This has to come before init builds the first window. If it fails, QtTest runs none of the
    // test functions.
    QVERIFY(SwitchAccessibilityOn([](QAccessibleEvent *) {}));
}

void AboutWindowTest::init()
{
    // No parent is passed, so the unique_ptr is the window's sole owner.
    m_form = std::make_unique<TForm2>();
    m_opened.clear();
    // Set before any test can click, so a followed link is appended here, in the order of the
    // clicks.
    m_form->setOpener([this](const QString &target) { m_opened.append(target); });
}

void AboutWindowTest::cleanup()
{
    // Ends the window even after a failed check, because a failing QVERIFY returns from the test
    // function but cleanup still runs. A window left over would disturb the activation tests and
    // the count of visible windows.
    m_form.reset();
}

void AboutWindowTest::windowProperties()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("O Programie..."));
    // a tool window with a title bar and nothing else in it: no system menu, no close box
    QCOMPARE(m_form->windowFlags(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Minimum and maximum equal to the size make the window fixed. The pixel tests depend on this,
    // since they address the grabbed picture by absolute coordinates.
    QCOMPARE(m_form->size(), QSize(246, 242));
    QCOMPARE(m_form->minimumSize(), QSize(246, 242));
    QCOMPARE(m_form->maximumSize(), QSize(246, 242));
    // The position is already set before the first showing; positionKeptAcrossHideAndShow checks
    // that later showings do not bring it back.
    QCOMPARE(m_form->pos(), QPoint(200, 108));
    QCOMPARE(m_form->palette().color(QPalette::Window).rgb(), kWindowGrey);
    QVERIFY(m_form->autoFillBackground());
    QCOMPARE(m_form->font(), DesignFont(QStringLiteral("Verdana"), 11));
    QVERIFY(!m_form->isVisible());
    // With this attribute off, the about window does not count when Qt decides whether the last
    // window has closed and the program should quit.
    QVERIFY(!m_form->testAttribute(Qt::WA_QuitOnClose));
}

void AboutWindowTest::fixedControls_data()
{
    // Rectangles are x, y, width, height in the window's own coordinates. Several overlap on
    // purpose: Bevel2 covers rows 168 to 184, while Image5 starts at row 177.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("GradButton1") << "GradButton1" << QRect(58, 206, 121, 30);
    QTest::newRow("Image1_emblem") << "Image1" << QRect(14, 8, 60, 60);
    QTest::newRow("Image2_word_mark") << "Image2" << QRect(80, 8, 143, 57);
    QTest::newRow("Bevel1") << "Bevel1" << QRect(16, 88, 209, 17);
    QTest::newRow("Image3_envelope") << "Image3" << QRect(16, 129, 14, 11);
    QTest::newRow("Image4_envelope") << "Image4" << QRect(16, 145, 14, 11);
    QTest::newRow("Bevel2") << "Bevel2" << QRect(16, 168, 209, 17);
    QTest::newRow("Image5_globe") << "Image5" << QRect(14, 177, 16, 16);
}

void AboutWindowTest::fixedControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // The temporary byte array lives until the end of this full expression, long enough for the
    // lookup; the pointer from constData must not be kept for later use.
    auto *widget = control(name.toLatin1().constData());
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->geometry(), geometry);
}

void AboutWindowTest::labels_data()
{
    // Label2 and Label7 have x -1 because their place depends on the measured width of the text
    // before them; authorLineFollowsTheTexts checks it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("link");
    const QString verdana = QStringLiteral("Verdana");
    const QFont window = DesignFont(verdana, 11);
    const QFont link = DesignFont(verdana, 11, false, true);
    QTest::newRow("Label1_credits")
        << "Label1" << QPoint(16, 96) << "Programowanie i grafika: " << window << false;
    QTest::newRow("Label2_name_bold")
        << "Label2" << QPoint(-1, 112) << "Pasmik" << DesignFont(verdana, 11, true) << false;
    QTest::newRow("Label3_first_mail")
        << "Label3" << QPoint(34, 128) << "kontakt@example.org" << link << true;
    QTest::newRow("Label4_second_mail")
        << "Label4" << QPoint(34, 144) << "pomoc@example.org" << link << true;
    QTest::newRow("Label5_web") << "Label5" << QPoint(34, 178) << "https://www.example.org/pasmik"
                                << link << true;
    QTest::newRow("Label6_before_name")
        << "Label6" << QPoint(16, 112) << QString::fromUtf8("Zespół \"") << window << false;
    QTest::newRow("Label7_after_name")
        << "Label7" << QPoint(-1, 112) << QString::fromUtf8("\" i współtwórcy") << window << false;
    QTest::newRow("Label8_notice")
        << "Label8" << QPoint(19, 72) << QString::fromUtf8("© 2026 Pasmik. Wolny program (GNU GPL)")
        << DesignFont(verdana, 9) << false;
}

// Each label sits at its place (x -1: placed after the text before it), holds its text in
// one line sized to it, and stays inside the window.
void AboutWindowTest::labels()
{
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(bool, link);
    auto *label = control<QLabel>(name.toLatin1().constData());
    QVERIFY2(label, qPrintable(name));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font(), font);
    // For x -1 just the row is checked, by the line after this one.
    if (topLeft.x() >= 0)
        QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->y(), topLeft.y());
    // as wide and as high as its text, give or take rounding and a bold face's overhang
    const QFontMetrics metrics(font);
    QVERIFY2(qAbs(label->width() - metrics.horizontalAdvance(text)) <= 2,
        qPrintable(QString::number(label->width())));
    QVERIFY2(label->height() >= metrics.height() && label->height() <= metrics.height() + 1,
        qPrintable(QString::number(label->height())));
    // QRect::right is the last column inside the rectangle, so in a window 246 wide it may be at
    // most 245.
    QVERIFY(label->geometry().right() < m_form->width());
    QVERIFY(label->autoFillBackground());
    // The label fills its own background, so that fill has to match the window's grey or a patch
    // would show around the text.
    QCOMPARE(label->palette().color(QPalette::Window).rgb(), kWindowGrey);
    const QRgb textColour = label->palette().color(QPalette::WindowText).rgb();
    if (link) {
        QCOMPARE(textColour, qRgb(0, 0, 0xFF));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    } else {
        // clWindowText is an index into the colour scheme, not a colour, so the expected value has
        // to be resolved through ToQColor. The link blue above is fixed and independent of the
        // scheme.
        QCOMPARE(textColour, ToQColor(clWindowText).rgb());
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    }
}

void AboutWindowTest::authorLineFollowsTheTexts()
{
    // All three widths come from font metrics, so the test compares the controls with one another
    // rather than with fixed columns.
    auto *first = control("Label6");
    auto *nickname = control("Label2");
    auto *last = control("Label7");
    QVERIFY(first && nickname && last);
    // the gaps: 1 pixel after the first part, 2 after the bold name
    QCOMPARE(nickname->x(), first->x() + first->width() + 1);
    // x plus width is the first column after a control, so adding 2 leaves two empty columns. A
    // name at x 70 and 45 wide would put the last part at 117.
    QCOMPARE(last->x(), nickname->x() + nickname->width() + 2);
    // the notice keeps to its line, 203 pixels wide
    QVERIFY(control("Label8")->width() <= 203);
}

// The licence notice is drawn whole inside its 203 x 12 area at (19, 72): between the pictures
// above and the etched line below, every pixel outside that area keeps the window's grey.
void AboutWindowTest::licenceNoticeFitsItsArea()
{
    // The area covers columns 19 to 221 and rows 72 to 83.
    const QRect area(19, 72, 203, 12);
    auto *notice = control<QLabel>("Label8");
    QVERIFY(notice);
    QVERIFY2(area.contains(notice->geometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(notice->x())
                       .arg(notice->y())
                       .arg(notice->width())
                       .arg(notice->height())));
    m_form->Show();
    // grab draws the window's contents without the title bar, so pixel (0, 0) is the corner that
    // the controls' positions count from. Positions and pixels agree one to one at a device pixel
    // ratio of 1.
    const QImage shown = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int inked = 0;
    // Rows 68 to 87 hold nothing but the notice: Image1 ends at row 67 (8 + 60 - 1) and Bevel1
    // begins at 88. Any other colour found here must come from Label8.
    for (int y = 68; y < 88; ++y) {
        for (int x = 0; x < m_form->width(); ++x) {
            if (shown.pixel(x, y) == kWindowGrey)
                continue;
            QVERIFY2(
                area.contains(x, y), qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
            ++inked;
        }
    }
    // the text is really there, across most of the line
    QVERIFY(inked > 100);
    // Finds the rightmost inked column. It has to pass 19 + 203 / 2 = 120, so a notice cut off
    // early fails although all its ink lies inside the area. With no ink, right stays 0 and fails
    // too.
    int right = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            right = shown.pixel(x, y) != kWindowGrey ? qMax(right, x) : right;
    }
    QVERIFY2(right > area.left() + area.width() / 2, qPrintable(QString::number(right)));
}

void AboutWindowTest::closeButtonValues()
{
    auto *button = control<TGradButton>("GradButton1");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Zamknij"));
    // The colours here are greys or black, whose three bytes are equal, so this test cannot reveal
    // a mix-up of red and blue in TColor.
    QCOMPARE(button->GradColor(), TColor(0xC0C0C0));
    QCOMPARE(button->FaceColor(), TColor(0x9D9D9D));
    QCOMPARE(button->ShadowColor(), TColor(0x919191));
    QCOMPARE(button->HighlightColor(), TColor(0xFFFFFF));
    QCOMPARE(button->BevelWidth(), 1);
    QCOMPARE(button->BorderWidth(), 1);
    QVERIFY(button->Flat());
    QCOMPARE(button->FontColor(), TColor(0));
    // The button has a face of its own, while the window and its labels use Verdana.
    QCOMPARE(button->font(), DesignFont(QStringLiteral("MS Sans Serif"), 11));
}

void AboutWindowTest::showDoesNotBlockAndOpensOneWindow()
{
    // A showing that ran its own event loop would not return here until the window closed, and the
    // test would hang.
    m_form->Show();
    QVERIFY(m_form->isVisible());
    QVERIFY(!m_form->isModal());
    QCOMPARE(m_form->windowModality(), Qt::NonModal);
    // Showing a visible window again must neither hide it nor add another.
    m_form->Show();
    QVERIFY(m_form->isVisible());
    int shown = 0;
    // Hidden windows are left out of the count, and qobject_cast gives null for top-level widgets
    // of other classes.
    for (QWidget *window : QApplication::topLevelWidgets())
        shown += qobject_cast<TForm2 *>(window) && window->isVisible() ? 1 : 0;
    QCOMPARE(shown, 1);
}

void AboutWindowTest::showBringsTheWindowToTheFront()
{
    m_form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QWidget other;
    // This rectangle reaches from (150, 100) to (449, 399) and so covers the about window, which
    // spans (200, 108) to (445, 349).
    other.setGeometry(150, 100, 300, 300);
    other.show();
    other.activateWindow();
    // Activation is granted by the window system some time after the request. Without this wait
    // the about window might never have lost it, and the final check would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_form->Show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QVERIFY(m_form->isVisible());
}

void AboutWindowTest::closeButtonHides()
{
    m_form->Show();
    auto *button = control<TGradButton>("GradButton1");
    QVERIFY(button);
    // With no position given, QTest clicks the centre of the button. The next line checks at once,
    // without running the event loop, so the hiding must happen inside the click.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!m_form->isVisible());
    QVERIFY(m_opened.isEmpty());
    // Hiding must leave the window fit to be shown again.
    m_form->Show();
    QVERIFY(m_form->isVisible());
}

void AboutWindowTest::releaseOutsideTheButtonKeepsTheWindow()
{
    m_form->Show();
    auto *button = control<TGradButton>("GradButton1");
    QVERIFY(button);
    QSignalSpy clicks(button, &TGradButton::clicked);
    // The button is 121 by 30, so (60, 15) lies inside and (60, 45) is 15 pixels below its lower
    // edge. The press alone must not count as a click.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 15));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 45));
    QCOMPARE(clicks.count(), 0);
    QVERIFY(m_form->isVisible());
}

void AboutWindowTest::closeRequestOnlyHides()
{
    m_form->Show();
    // QPointer turns null when its object is destroyed, which makes a deletion on close visible
    // without touching freed memory.
    QPointer<TForm2> guard(m_form.get());
    QCloseEvent event;
    // A new QCloseEvent starts out accepted, so finding it not accepted below proves that the
    // window's handler ignored it. The handler hides the window itself.
    QApplication::sendEvent(m_form.get(), &event);
    QVERIFY(!event.isAccepted());
    QVERIFY(!m_form->isVisible());
    // Gives work posted by the close a chance to run before the guard is read.
    QCoreApplication::processEvents();
    QVERIFY(guard); // hidden, not destroyed

    m_form->Show();
    // QWidget::close returns false when the close event was ignored. False therefore does not mean
    // that the window is still up: it is hidden by then.
    QVERIFY(!m_form->close());
    QVERIFY(!m_form->isVisible());
    QVERIFY(guard);
}

void AboutWindowTest::positionKeptAcrossHideAndShow()
{
    m_form->Show();
    QCOMPARE(m_form->pos(), QPoint(200, 108));
    // Any place other than the starting one will do; a Show that applied (200, 108) again would be
    // caught below.
    m_form->move(321, 234);
    m_form->GradButton1Click();
    QVERIFY(!m_form->isVisible());
    m_form->Show();
    QCOMPARE(m_form->pos(), QPoint(321, 234));
    QCOMPARE(m_form->size(), QSize(246, 242));
}

void AboutWindowTest::form2NamesTheProgramsWindowWhileItLives()
{
    // Building a TForm2 directly, as init has done, leaves Form2 null; ensureForm2 is what sets
    // it.
    QVERIFY(!Form2);
    // There is no parent to delete this window, so the test owns it and deletes it below.
    TForm2 *about = ensureForm2();
    QVERIFY(about);
    QCOMPARE(Form2, about);
    // A second call hands back the existing window instead of building another.
    QCOMPARE(ensureForm2(), about);
    // another about window's end leaves Form2 alone
    m_form.reset();
    // The window just destroyed was not the one Form2 names, so the destructor must not clear the
    // pointer unconditionally.
    QCOMPARE(Form2, about);
    // its own end clears it, and the next showing builds a new one
    delete about;
    // compared as a plain pointer: printing a dangling QObject would read freed memory
    QVERIFY2(!Form2, "Form2 still names the deleted window");
    // Owned by a unique_ptr so that the window ends with the test and clears Form2 again, leaving
    // the global as the test found it.
    const std::unique_ptr<TForm2> again(ensureForm2());
    QCOMPARE(Form2, again.get());
}

void AboutWindowTest::links_data()
{
    // The target is the complete string handed to the opener, with "mailto:" for the two mail
    // labels.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");
    QTest::newRow("Label3_first_mail") << "Label3"
                                       << "mailto:kontakt@example.org";
    QTest::newRow("Label4_second_mail") << "Label4"
                                        << "mailto:pomoc@example.org";
    QTest::newRow("Label5_web") << "Label5"
                                << "https://www.example.org/pasmik";
}

void AboutWindowTest::links()
{
    QFETCH(QString, name);
    QFETCH(QString, target);
    m_form->Show();
    auto *label = control<QLabel>(name.toLatin1().constData());
    QVERIFY(label);
    // the label shows what its handler opens, "mailto:" aside
    QCOMPARE(QString(target).remove(QStringLiteral("mailto:")), label->text());

    // clicked through the window, as the user would: Bevel2 lies under Label5
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Sent to the QWindow, the click goes to whichever child Qt finds on top at that point. Label5
    // starts at row 178, within Bevel2's rows 168 to 184, so a bevel stacked above the label would
    // swallow it.
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, label->geometry().center());
    QCOMPARE(m_opened, QStringList {target});
    QVERIFY(m_form->isVisible());

    // the target is the handler's own: a changed label text does not reach the desktop
    label->setText(QStringLiteral("evil@example.com"));
    // Five pixels from the left edge stays on the label whatever width the new text gives it.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, label->height() / 2));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // Two entries mean one opening for each of the two clicks.
    QCOMPARE(m_opened, (QStringList {target, target}));

    // a press that is released away from the link, or a right click, opens nothing
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    // Row 40 lies below the label, which is one text line high, so the release falls outside it.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 40));
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(5, 5));
    // Still the two entries from the left clicks above.
    QCOMPARE(m_opened.size(), 2);
    QVERIFY(m_form->isVisible());
}

void AboutWindowTest::linksForAScreenReader_data()
{
    // The text is what a screen reader speaks as the name; the target is given as the description.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");
    QTest::newRow("Label3_first_mail") << "Label3"
                                       << "kontakt@example.org"
                                       << "mailto:kontakt@example.org";
    QTest::newRow("Label4_second_mail") << "Label4"
                                        << "pomoc@example.org"
                                        << "mailto:pomoc@example.org";
    QTest::newRow("Label5_web") << "Label5"
                                << "https://www.example.org/pasmik"
                                << "https://www.example.org/pasmik";
}

void AboutWindowTest::linksForAScreenReader()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, target);
    m_form->Show();
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface *iface
        = QAccessible::queryAccessibleInterface(control(name.toLatin1().constData()));
    QVERIFY(iface);
    // A plain QLabel reports static text, so the link role has to come from the window's own
    // accessible interface.
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), text);
    QCOMPARE(iface->text(QAccessible::Description), target);
    QVERIFY(iface->state().linked);
    QAccessibleActionInterface *actions = iface->actionInterface();
    // Pressing is the sole action offered; focus is not among them.
    QCOMPARE(actions->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});

    // followed once the client's call has returned, exactly as a click follows it
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The list is still empty right after doAction because the opening is queued. QTRY_COMPARE
    // then runs the event loop until the target arrives or the time is up.
    QVERIFY(m_opened.isEmpty());
    QTRY_COMPARE(m_opened, QStringList {target});
    QVERIFY(m_form->isVisible());
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    // An action that is not offered must do nothing. Running pending events first matters: an
    // opening queued by mistake would otherwise go unnoticed by the check below.
    QCoreApplication::processEvents();
    QCOMPARE(m_opened, QStringList {target});
}

void AboutWindowTest::closeButtonForAScreenReader()
{
    m_form->Show();
    auto *button = control<TGradButton>("GradButton1");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(iface->role(), QAccessible::PushButton);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Zamknij"));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Polled rather than checked at once, so the press may take effect after doAction has
    // returned.
    QTRY_VERIFY(!m_form->isVisible());
    QVERIFY(m_opened.isEmpty());
}

void AboutWindowTest::escapeHides()
{
    m_form->Show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // other keys leave it up
    QTest::keyClick(m_form.get(), Qt::Key_Return);
    QTest::keyClick(m_form.get(), Qt::Key_Space);
    // Return and Space are the usual keys for pressing a default or focused button, so this also
    // shows that neither of them reaches Zamknij.
    QVERIFY(m_form->isVisible());
    QTest::keyClick(m_form.get(), Qt::Key_Escape);
    // Escape may hide the window after the key event has returned, hence the polling.
    QTRY_VERIFY(!m_form->isVisible());
    // and it comes back where it was
    m_form->Show();
    QCOMPARE(m_form->pos(), QPoint(200, 108));
}

void AboutWindowTest::goingGivesTheActivationBackToTheOwner_data()
{
    // The value picks the branch in the test; a value that is neither "button" nor "escape" takes
    // the close request.
    QTest::addColumn<QString>("how");
    QTest::newRow("Zamknij") << "button";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close_request") << "close";
}

// Made by the main window, the about window hands the activation back to it however it goes.
void AboutWindowTest::goingGivesTheActivationBackToTheOwner()
{
    QFETCH(QString, how);
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    // The owner must hold the activation first, or there would be nothing to give back.
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    // Declared after its owner on purpose: locals are destroyed in reverse order, so the child
    // leaves the owner's list before the owner deletes its children. The other order would delete
    // a stack object. This window has no recording opener, so the test must not click its links.
    TForm2 about(&owner);
    about.Show();
    // Waits on QApplication::activeWindow because the check at the end reads that same value.
    QVERIFY(QTest::qWaitFor([&about] { return QApplication::activeWindow() == &about; }));
    if (how == QLatin1String("button"))
        QTest::mouseClick(
            about.findChild<TGradButton *>(QStringLiteral("GradButton1")), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&about, Qt::Key_Escape);
    else
        QVERIFY(!about.close());
    QTRY_VERIFY(!about.isVisible());
    // The change of activation arrives later than the hiding, so it is polled separately. The
    // window built by init was never shown and cannot take the activation instead.
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
    QCOMPARE(about.pos(), QPoint(200, 108));
}

void AboutWindowTest::clicksElsewhereDoNothing_data()
{
    QTest::addColumn<QString>("name");
    // These twelve are the window's controls without the close button and the three links.
    for (const char *name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Label1", "Label2",
             "Label6", "Label7", "Label8", "Bevel1", "Bevel2"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void AboutWindowTest::clicksElsewhereDoNothing()
{
    QFETCH(QString, name);
    m_form->Show();
    auto *widget = control(name.toLatin1().constData());
    QVERIFY(widget);
    // clicked where the control lies, through the window as the user would, and on it directly
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Three pixels in from the corner keeps clear of overlapping neighbours. For Bevel2 the point
    // is (19, 171), above Label5, which starts at row 178; for Bevel1 it is (19, 91), above Label1
    // at row 96.
    const QPoint at = widget->geometry().topLeft() + QPoint(3, 3);
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_form->isVisible());
    // The clicks and the double click must not move the window either.
    QCOMPARE(m_form->pos(), QPoint(200, 108));
}

void AboutWindowTest::pictures_data()
{
    // Transparent means that the window turns the picture's white into its own grey. Both envelope
    // controls use the same file and keep their white.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("Image1_emblem") << "Image1"
                                   << ":/pictures/emblem.gif" << true;
    QTest::newRow("Image2_word_mark") << "Image2"
                                      << ":/pictures/word_mark.gif" << true;
    QTest::newRow("Image3_envelope") << "Image3"
                                     << ":/pictures/envelope.gif" << false;
    QTest::newRow("Image4_envelope") << "Image4"
                                     << ":/pictures/envelope.gif" << false;
    QTest::newRow("Image5_globe") << "Image5"
                                  << ":/pictures/globe.gif" << true;
}

// Every pixel of the picture reaches the window one to one; its pure white pixels show the
// window's grey in the transparent pictures and stay white in the envelopes.
void AboutWindowTest::pictures()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(bool, transparent);
    const QImage picture = readGif(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    auto *widget = control(name.toLatin1().constData());
    QVERIFY(widget);
    // Equal sizes rule out scaling and keep the pixel positions below inside the control.
    QCOMPARE(widget->size(), picture.size());

    m_form->Show();
    const QImage shown = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int whites = 0;
    int others = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb source = picture.pixel(x, y);
            const bool white = source == 0xFFFFFFFFu;
            // Opaque white is the one colour that may change; any other pixel must arrive exactly
            // as decoded, alpha included.
            const QRgb expected = white ? (transparent ? kWindowGrey : kWhite) : source;
            const QRgb actual = shown.pixel(widget->pos() + QPoint(x, y));
            // Compared by hand so that a failure names the picture and the position along with
            // both colours in hexadecimal.
            if (actual != expected)
                QFAIL(qPrintable(QStringLiteral("%1 pixel (%2, %3): shows %4, expected %5")
                                     .arg(name)
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual, 8, 16)
                                     .arg(expected, 8, 16)));
            ++(white ? whites : others);
        }
    }
    // Both kinds must occur, otherwise one of the two rules above would pass without having been
    // tried.
    QVERIFY(whites > 0);
    QVERIFY(others > 0);
}

void AboutWindowTest::etchedLines_data()
{
    // The row is the top of the bevel: the shadow line lies on it and the light line just below.
    QTest::addColumn<int>("row");
    QTest::newRow("Bevel1") << 88;
    QTest::newRow("Bevel2") << 168;
}

void AboutWindowTest::etchedLines()
{
    QFETCH(int, row);
    m_form->Show();
    const QImage shown = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb shadow = ToQColor(clBtnShadow).rgb();
    const QRgb light = ToQColor(clBtnHighlight).rgb();
    // If two of these colours were equal under the current scheme, the comparisons below could
    // pass with a line missing or swapped.
    QVERIFY(shadow != light && shadow != kWindowGrey && light != kWindowGrey);
    // A bevel 209 wide starting at column 16 ends at 224.
    for (int x = 16; x <= 224; ++x) {
        QCOMPARE(shown.pixel(x, row), shadow);
        QCOMPARE(shown.pixel(x, row + 1), light);
        QCOMPARE(shown.pixel(x, row - 1), kWindowGrey);
        // The control is 17 rows high, but just its top two rows are drawn, so the third must
        // already be the window's grey.
        QCOMPARE(shown.pixel(x, row + 2), kWindowGrey);
    }
    // Columns 15 and 225 are the first ones outside, which shows that the lines do not run past
    // their ends.
    for (const int x : {15, 225}) {
        QCOMPARE(shown.pixel(x, row), kWindowGrey);
        QCOMPARE(shown.pixel(x, row + 1), kWindowGrey);
    }
}

void AboutWindowTest::gifFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("emblem") << ":/pictures/emblem.gif" << QSize(60, 60);
    QTest::newRow("word_mark") << ":/pictures/word_mark.gif" << QSize(143, 57);
    QTest::newRow("envelope") << ":/pictures/envelope.gif" << QSize(14, 11);
    QTest::newRow("globe") << ":/pictures/globe.gif" << QSize(16, 16);
}

// GIF89a, one interlaced full-size frame, a 256-entry global table, and a graphic control
// extension whose transparent entry is white and used by no pixel.
void AboutWindowTest::gifFiles()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Without Qt's GIF plugin the pictures could not be decoded at all, so its absence is reported
    // here first.
    QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // QByteArray holds plain char, which may be signed; quint8 keeps values such as 0xF9 from
    // turning negative.
    const auto byte = [&bytes](int i) { return quint8(bytes.at(i)); };
    // GIF stores 16-bit numbers low byte first: 0x3C followed by 0x00 gives 60.
    const auto word = [&](int i) { return int(byte(i) | (byte(i + 1) << 8)); };
    // The sum is 799: header and screen descriptor 13, colour table 768, control extension 8,
    // image descriptor 10. The highest fixed offset read below is 798, so bytes.at stays within
    // range.
    QVERIFY(bytes.size() > 13 + 768 + 8 + 10);
    QCOMPARE(bytes.left(6), QByteArray("GIF89a"));
    QCOMPARE(QSize(word(6), word(8)), size);
    QCOMPARE(byte(10) & 0x87, 0x87); // global table present, 2^(7+1) entries
    // This is 781, and the control extension is expected right after the table. A file with
    // another block in between would fail the next check.
    const int extension = 13 + 3 * 256;
    QCOMPARE(byte(extension), 0x21);
    QCOMPARE(byte(extension + 1), 0xF9);
    // The lowest bit of the flags says that the transparent index, read next, is in use.
    QCOMPARE(byte(extension + 3) & 0x01, 0x01);
    const int transparent = byte(extension + 6);
    const auto entry
        = [&](int i) { return qRgb(byte(13 + 3 * i), byte(14 + 3 * i), byte(15 + 3 * i)); };
    QCOMPARE(entry(transparent), kWhite);
    int whiteEntries = 0;
    for (int i = 0; i < 256; ++i)
        whiteEntries += entry(i) == kWhite ? 1 : 0;
    // One white entry is the transparent one, which no pixel uses. The white that is drawn needs a
    // second entry, so fewer than two would not do.
    QVERIFY(whiteEntries >= 2);
    const int descriptor = extension + 8;
    QCOMPARE(byte(descriptor), 0x2C);
    // Left, top, width and height of the frame, which has to cover the whole picture.
    QCOMPARE(QRect(word(descriptor + 1), word(descriptor + 3), word(descriptor + 5),
                 word(descriptor + 7)),
        QRect(QPoint(0, 0), size));
    QCOMPARE(byte(descriptor + 9) & 0xC0, 0x40); // interlaced, no local table
    QCOMPARE(bytes.back(), char(0x3B));

    QImageReader reader(path, "gif");
    // A single frame, so the first image read is the whole picture and nothing is animated.
    QCOMPARE(reader.imageCount(), 1);
    const QImage image = readGif(path);
    QCOMPARE(image.size(), size);
    int whitePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Qt's reader gives the transparent entry's pixels alpha 0 (checked below)
            QCOMPARE(qAlpha(image.pixel(x, y)), 255);
            // Counts opaque white, the pixels that the window itself turns see-through in the
            // transparent pictures.
            whitePixels += image.pixel(x, y) == 0xFFFFFFFFu ? 1 : 0;
        }
    }
    QVERIFY(whitePixels > 0);
}

// The check above relies on Qt's reader hiding the transparent entry: a one-pixel GIF whose
// pixel uses that entry must come out see-through.
void AboutWindowTest::qtReaderHidesTheTransparentEntry()
{
    QByteArray gif("GIF89a");
    // fromHex skips characters that are not hexadecimal digits, so the spaces merely group the
    // fields.
    gif += QByteArray::fromHex("010001008000 00"         // 1 x 1, 2-entry global table
                               "000000 ffffff"           // black, white
                               "21f904 01 0000 01 00"    // transparent entry 1
                               "2c 00000000 01000100 00" // the frame
                               "02 02 4c01 00"           // LZW: clear, 1, end
                               "3b");
    // The buffer refers to gif without copying it, so the array has to outlive the buffer and the
    // reader. QImageReader opens the buffer itself.
    QBuffer buffer(&gif);
    QImageReader reader(&buffer, "gif");
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // Alpha 0 here gives the alpha check in gifFiles its meaning: a picture using its transparent
    // entry would fail there.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void AboutWindowTest::applicationIcon()
{
    const QIcon icon = ApplicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // Further sizes may be present; these six must be.
    for (const int n : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(n, n)), qPrintable(QString::number(n)));
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    // With no alpha channel the pixels read back with alpha 0xFF, so they compare directly with
    // qRgb values.
    QVERIFY(!image.hasAlphaChannel());
    // green board, yellow track, black chip in the middle, banded resistor along the top
    QCOMPARE(image.pixel(1, 10), qRgb(0x1E, 0x7A, 0x36));
    QCOMPARE(image.pixel(3, 10), qRgb(0xF0, 0xC8, 0x28));
    QCOMPARE(image.pixel(16, 20), qRgb(0x14, 0x14, 0x14));
    QCOMPARE(image.pixel(11, 6), qRgb(0x80, 0x40, 0x00));
    QCOMPARE(image.pixel(17, 6), qRgb(0xE0, 0x10, 0x10));
    QCOMPARE(image.pixel(20, 6), qRgb(0xD4, 0xA0, 0x17));
}

// Supplies main with a QApplication, which widgets need. The .moc file is included because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
