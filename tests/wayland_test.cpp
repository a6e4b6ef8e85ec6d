// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1 and TForm2 on a Wayland compositor: start-up without placing windows or warnings,
// the band clicks with four, five and six bands and the right-click menus, the resistor menu
// at the pointer and from Alt+R, an item handler, GradButton2Click, GradButton3Click, the error
// box, the about window with its links, and closing.
//
// A Wayland compositor takes no input from outside its clients, so this test builds the real
// windows on Qt's wayland platform and drives them with window-system events (QTest on the
// QWindow, through the same path as the compositor's events). scripts/e2e.sh runs it under
// weston's headless back end.
#include "app/about/about_window.h"
#include "app/main_window.h"
#include "band_anchors.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "components/panel_base.h"
#include "error_box.h"
#include "qtry_timeouts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {

// A click as the compositor delivers it: to the widget's window, at the widget's point.
void click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget *top = widget->window();
    QTest::mouseClick(top->windowHandle(), button, {}, widget->mapTo(top, at));
}

void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
{
    click(widget, widget->rect().center(), button);
}

// Typing as the compositor delivers it, to the focused widget of the window (ASCII only).
void typeText(QWindow *window, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

QAction *menuItem(QMenu *menu, const char *name)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String(name))
            return action;
    }
    return nullptr;
}

struct SeenBox
{
    bool shown = false;
    QString text;
    QString title;
};

// Runs `action`; the first modal message box it opens is read and answered by clicking OK
// once the compositor shows it.
SeenBox answerErrorBox(const std::function<void()> &action)
{
    SeenBox seen;
    seen.shown = AnswerErrorBox(
        action,
        [&seen](QMessageBox &box) {
            seen.text = box.text();
            seen.title = box.windowTitle();
        },
        [](QAbstractButton *ok) { click(ok); }, true);
    return seen;
}

} // namespace

class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void startsWithoutPlacingWindows();
    void leftClickOpensAtFrameAnchor_data();
    void leftClickOpensAtFrameAnchor();
    void rightClickOpensAtPointer();
    void newBandsOpenAtFrameAnchor_data();
    void newBandsOpenAtFrameAnchor();
    void resistorMenuAtPointer_data();
    void resistorMenuAtPointer();
    void resistorMenuFromKeyboard();
    void pickingAColourAndColourToResistance();
    void resistanceToColour();
    void errorBox();
    void aboutWindowAndLinks();
    void closing();

private:
    void clickOpensAt(BandNumber band, QPoint anchor);
    QStringList m_opened;
};

void WaylandTest::init()
{
    // Any warning fails the test: a platform that cannot place windows or raise them must not
    // be asked to.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void WaylandTest::cleanup()
{
    // The tests after one that failed with a menu open, or switched the count, start from a
    // closed menu and four bands.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    if (Form1)
        Form1->setBandCount(4);
}

void WaylandTest::cleanupTestCase()
{
    delete Form2;
    delete Form1;
}

void WaylandTest::startsWithoutPlacingWindows()
{
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
        qPrintable(QGuiApplication::platformName()));
    Form1 = new TForm1;
    Form1->setDecimalSeparator(U'.');
    Form2 = new TForm2;
    Form2->setOpener([this](const QString &target) { m_opened.append(target); });
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QVERIFY(!Form1->testAttribute(Qt::WA_Moved));
    QVERIFY(!Form2->testAttribute(Qt::WA_Moved));
    QCOMPARE(Form1->size(), QSize(548, 320));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Pasmik"));
}

void WaylandTest::leftClickOpensAtFrameAnchor_data()
{
    AddBandAnchorRows();
}

void WaylandTest::leftClickOpensAtFrameAnchor()
{
    QFETCH(int, band);
    QFETCH(QPoint, anchor);
    clickOpensAt(band, anchor);
}

void WaylandTest::clickOpensAt(BandNumber band, QPoint anchor)
{
    TPanel *panel = Form1->bandPanel(band);
    QMenu *menu = Form1->bandMenu(band);
    QVERIFY(panel && menu);
    // The frame's corner as seen from the window: Wayland's decorations lie outside it.
    const QPoint frameCorner = Form1->mapToGlobal(QPoint(0, 0))
        - (Form1->geometry().topLeft() - Form1->frameGeometry().topLeft());
    for (const QPoint at : {QPoint(3, 3), QPoint(20, panel->height() - 4)}) {
        click(panel, at);
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(menu->pos() - frameCorner, anchor);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
}

void WaylandTest::rightClickOpensAtPointer()
{
    const QPoint at(12, 40);
    click(Form1->p3, at, Qt::RightButton);
    QMenu *menu = Form1->PopupMenu3;
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QCOMPARE(menu->pos(), Form1->p3->mapToGlobal(at));
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(Form1->c3->text(), QStringLiteral("Czarny"));
}

void WaylandTest::newBandsOpenAtFrameAnchor_data()
{
    AddBandAnchorRows({3, 5, 6});
}

// The bands that move or come with five and six bands, those that keep their place, and the
// three of three bands.
void WaylandTest::newBandsOpenAtFrameAnchor()
{
    QFETCH(int, count);
    QFETCH(int, band);
    QFETCH(QPoint, anchor);
    Form1->setBandCount(count);
    QCOMPARE(Form1->bandCount(), count);
    clickOpensAt(band, anchor);
}

void WaylandTest::resistorMenuAtPointer_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QPoint>("at"); // in the part
    QTest::addColumn<int>("count"); // picked from the menu
    QTest::newRow("left lead") << "GradPan4" << QPoint(20, 6) << 5;
    QTest::newRow("left cap") << "GradPan2" << QPoint(40, 100) << 6;
    QTest::newRow("body") << "GradPan1" << QPoint(200, 50) << 5;
    QTest::newRow("body between bands") << "GradPan1" << QPoint(50, 50) << 6;
    QTest::newRow("right cap") << "GradPan3" << QPoint(5, 10) << 5;
    QTest::newRow("right lead") << "GradPan5" << QPoint(60, 6) << 6;
}

// A right click on any part of the resistor opens its menu at the pointer; picking an item
// switches the count.
void WaylandTest::resistorMenuAtPointer()
{
    QFETCH(QString, part);
    QFETCH(QPoint, at);
    QFETCH(int, count);

    auto *widget = Form1->findChild<TGradPan *>(part);
    QVERIFY(widget);
    click(widget, at, Qt::RightButton);
    QTRY_VERIFY(Form1->ResistorMenu && Form1->ResistorMenu->isVisible());
    QMenu *menu = Form1->ResistorMenu;
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Relative to the window, since Wayland tells no window where it is on the screen.
    QCOMPARE(menu->pos() - Form1->mapToGlobal(QPoint(0, 0)), widget->mapTo(Form1, at));
    QAction *current = menuItem(menu, "Paski4");
    QVERIFY(current && current->isChecked());
    QAction *pick = menuItem(menu, qPrintable(QStringLiteral("Paski%1").arg(count)));
    QVERIFY(pick);
    QTest::mouseClick(
        menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(pick).center());
    QTRY_VERIFY(!menu->isVisible());
    QTRY_COMPARE(Form1->bandCount(), count);
    QVERIFY(Form1->bandPanel(count == 6 ? 6 : 5)->isVisible());
}

void WaylandTest::resistorMenuFromKeyboard()
{
    for (const int count : {4, 6}) {
        Form1->setBandCount(count);
        // A window's shortcuts work while it has the keyboard focus. The headless compositor
        // has no seat to give it, so the test hands it over as a compositor's keyboard would.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        QWindowSystemInterface::handleFocusWindowChanged<
            QWindowSystemInterface::SynchronousDelivery>(
            Form1->windowHandle(), Qt::ActiveWindowFocusReason);
#else
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            Form1->windowHandle(), Qt::ActiveWindowFocusReason);
#endif
        QTRY_VERIFY(Form1->isActiveWindow());
        QTest::keyClick(Form1->windowHandle(), Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(Form1->ResistorMenu && Form1->ResistorMenu->isVisible());
        QMenu *menu = Form1->ResistorMenu;
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Its top-left corner on the body's, the current count highlighted.
        QCOMPARE(menu->pos() - Form1->mapToGlobal(QPoint(0, 0)),
            Form1->GradPan1->mapTo(Form1, QPoint(0, 0)));
        QCOMPARE(
            menu->activeAction(), menuItem(menu, qPrintable(QStringLiteral("Paski%1").arg(count))));
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(Form1->bandCount(), count);
    }
}

void WaylandTest::pickingAColourAndColourToResistance()
{
    struct Pick
    {
        BandNumber band;
        const char *item;
    };
    for (const Pick pick : {Pick {1, "Brzowy1"}, Pick {3, "Czerwony2"}}) {
        QMenu *menu = Form1->bandMenu(pick.band);
        click(Form1->bandPanel(pick.band));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction *item = menuItem(menu, pick.item);
        QVERIFY(item);
        QTest::mouseClick(
            menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());
    }
    QTRY_COMPARE(Form1->c3->text(), QStringLiteral("Czerwony"));
    QCOMPARE(Form1->c1->text(), QStringLiteral("Brązowy"));
    QCOMPARE(Form1->p1->Color(), TColor(0x000080));
    QCOMPARE(Form1->p3->Color(), TColor(0x0000FF));
    // The read-outs wait for the button.
    QCOMPARE(Form1->Opor->text(), QStringLiteral("0"));

    click(Form1->GradButton3); // "Kolor -> Oporność"
    QCOMPARE(Form1->Opor->text(), QStringLiteral("1000"));
    QCOMPARE(Form1->Tol->currentText(), QStringLiteral("+- 5% J"));
    QCOMPARE(Form1->k->text(), QStringLiteral("1 k"));
}

void WaylandTest::resistanceToColour()
{
    Form1->Opor->clear();
    click(Form1->Opor);
    typeText(Form1->windowHandle(), "4700");
    QCOMPARE(Form1->Opor->text(), QStringLiteral("4700"));
    Form1->Tol->setFocus();
    Form1->Tol->clearEditText();
    typeText(Form1->windowHandle(), "+- 1% F");
    click(Form1->GradButton2); // "Oporność -> Kolor"
    QCOMPARE(Form1->c1->text(), QStringLiteral("Żółty"));
    QCOMPARE(Form1->c2->text(), QStringLiteral("Fioletowy"));
    QCOMPARE(Form1->c3->text(), QStringLiteral("Czerwony"));
    QCOMPARE(Form1->c4->text(), QStringLiteral("Brązowy"));
    QCOMPARE(Form1->k->text(), QStringLiteral("4.7 k"));
}

void WaylandTest::errorBox()
{
    Form1->Opor->selectAll();
    Form1->Opor->setFocus();
    typeText(Form1->windowHandle(), "47x");
    const SeenBox seen = answerErrorBox([] { click(Form1->GradButton2); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("Pasmik"));
    QVERIFY2(seen.text.contains(QStringLiteral("47x")), qPrintable(seen.text));
    // A refused value changes nothing.
    QCOMPARE(Form1->c1->text(), QStringLiteral("Żółty"));
    QCOMPARE(Form1->k->text(), QStringLiteral("4.7 k"));
    QVERIFY(Form1->isVisible());
}

void WaylandTest::aboutWindowAndLinks()
{
    click(Form1->GradButton4); // "O programie..."
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2->windowTitle(), QStringLiteral("O Programie..."));
    QCOMPARE(Form2->size(), QSize(246, 242));

    m_opened.clear();
    for (const char *name : {"Label3", "Label4", "Label5"}) {
        auto *link = Form2->findChild<QLabel *>(QLatin1String(name));
        QVERIFY(link);
        click(link);
    }
    QCOMPARE(m_opened,
        QStringList({QStringLiteral("mailto:kontakt@example.org"),
            QStringLiteral("mailto:pomoc@example.org"),
            QStringLiteral("https://www.example.org/pasmik")}));
    QVERIFY(Form2->isVisible());

    // A close request from the compositor only hides the window.
    Form2->windowHandle()->close();
    QTRY_VERIFY(!Form2->isVisible());
    click(Form1->GradButton4);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    auto *zamknij = Form2->findChild<TGradButton *>(QStringLiteral("GradButton1"));
    QVERIFY(zamknij);
    click(zamknij);
    QTRY_VERIFY(!Form2->isVisible());
}

void WaylandTest::closing()
{
    QSignalSpy closed(Form1, &TForm1::closed);
    click(Form1->GradButton1); // "Zamknij"
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(!Form1->isVisible());
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "wayland");
    // A headless compositor has no seat; Qt's Wayland input method then dereferences the
    // missing text-input device when a line edit is clicked. The program itself never runs
    // without a seat, so the test does without an input method.
    qputenv("QT_IM_MODULE", "none");
    QApplication app(argc, argv);
    app.setApplicationName(kApplicationTitle);
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_test.moc"
