// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the start-up sequence (StartUp, ShutDown): what is shown at start, and the about
// window Form2, which is built on its first showing and must look as if built at start-up.
#include "app/about/about_window.h"
#include "app/app_icon.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "components/grad_button.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheMainWindowAlone();
    void aboutButtonBuildsTheAboutWindowOnce();
    void lateAboutWindowLooksAsIfBuiltAtStartUp();
    void closingTheMainWindowEndsTheLoop();
    void iconShowsThePictures_data();
    void iconShowsThePictures();

private:
    static QList<QWidget *> visibleWindows();
};

void StartUpTest::init()
{
    StartUp(*qApp);
    QVERIFY(Form1);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void StartUpTest::cleanup()
{
    QPointer<TForm1> form1 = Form1;
    QPointer<TForm2> form2 = Form2;
    ShutDown();
    QVERIFY(!form1);
    QVERIFY(!form2);
    QVERIFY(!Form1);
    QVERIFY(!Form2);
}

QList<QWidget *> StartUpTest::visibleWindows()
{
    QList<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown.append(window);
    }
    return shown;
}

void StartUpTest::showsTheMainWindowAlone()
{
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Pasmik"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(visibleWindows(), QList<QWidget *> {Form1});
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Pasmik"));
    QCOMPARE(Form1->pos(), QPoint(279, 190));
    QCOMPARE(Form1->size(), QSize(548, 320));
    // the about window costs nothing until it is asked for
    QVERIFY(!Form2);
}

void StartUpTest::aboutButtonBuildsTheAboutWindowOnce()
{
    QTest::mouseClick(Form1->GradButton4, Qt::LeftButton);
    QVERIFY(Form2);
    QPointer<TForm2> first = Form2;
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2->windowTitle(), QStringLiteral("O Programie..."));
    QCOMPARE(Form2->pos(), QPoint(200, 108));
    QCOMPARE(Form2->size(), QSize(246, 242));
    QCOMPARE(visibleWindows().size(), 2);

    // hidden by its own button, shown again: the same window, not a second one
    auto *close = Form2->findChild<TGradButton *>(QStringLiteral("GradButton1"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!Form2->isVisible());
    QTest::mouseClick(Form1->GradButton4, Qt::LeftButton);
    QCOMPARE(Form2, first.data());
    QVERIFY(Form2->isVisible());
    int aboutWindows = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        aboutWindows += qobject_cast<TForm2 *>(window) ? 1 : 0;
    QCOMPARE(aboutWindows, 1);
}

void StartUpTest::lateAboutWindowLooksAsIfBuiltAtStartUp()
{
    // The window as start-up used to build it: right after the main window, hidden.
    auto early = std::make_unique<TForm2>();
    // Activity in the main window before the about window is first asked for.
    Form1->Kolor(3, 4);
    QTest::mouseClick(Form1->GradButton3, Qt::LeftButton);
    QTest::mouseClick(Form1->GradButton4, Qt::LeftButton);
    QVERIFY(Form2);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));

    early->Show();
    QVERIFY(QTest::qWaitForWindowExposed(early.get()));
    QCOMPARE(Form2->pos(), early->pos());
    QCOMPARE(Form2->size(), early->size());
    QCOMPARE(Form2->windowFlags(), early->windowFlags());
    const QList<QLabel *> lateLabels = Form2->findChildren<QLabel *>();
    const QList<QLabel *> earlyLabels = early->findChildren<QLabel *>();
    QCOMPARE(lateLabels.size(), earlyLabels.size());
    for (qsizetype i = 0; i < lateLabels.size(); ++i) {
        QCOMPARE(lateLabels[i]->objectName(), earlyLabels[i]->objectName());
        QCOMPARE(lateLabels[i]->geometry(), earlyLabels[i]->geometry());
        QCOMPARE(lateLabels[i]->font(), earlyLabels[i]->font());
    }
    const QImage late = Form2->grab().toImage();
    const QImage reference = early->grab().toImage();
    QCOMPARE(late.size(), QSize(246, 242));
    QVERIFY(late == reference);
}

void StartUpTest::closingTheMainWindowEndsTheLoop()
{
    QTest::mouseClick(Form1->GradButton4, Qt::LeftButton);
    QVERIFY(Form2 && Form2->isVisible());
    // the shown about window does not keep the program running
    QTimer::singleShot(0, Form1, [] { Form1->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    connect(&watchdog, &QTimer::timeout, qApp, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
    QVERIFY(!Form1->isVisible());
}

void StartUpTest::iconShowsThePictures_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%dpx", size) << size;
}

// The icon's pixels are taken from the pictures at build time; they must be those pictures.
void StartUpTest::iconShowsThePictures()
{
    QFETCH(int, size);
    const QImage picture(QStringLiteral(":/icons/pasmik-%1.png").arg(size));
    QCOMPARE(picture.size(), QSize(size, size));
    const QIcon icon = ApplicationIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage shown = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(shown.size(), QSize(size, size));
    QVERIFY(shown.convertToFormat(QImage::Format_ARGB32)
        == picture.convertToFormat(QImage::Format_ARGB32));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartUpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "start_up_test.moc"
