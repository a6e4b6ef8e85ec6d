// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the start-up sequence (StartUp, ShutDown): what is shown at start, and the about
// window Form2, which is built on its first showing and must look as if built at start-up.
#include "app/about/about_window.h"
#include "app/app_icon.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "components/grad_button.h"
#include "qtry_timeouts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <memory>
#include <utility>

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
    void programsStartedByLinksInheritNoSocket();
    void sigtermClosesTheMainWindow();
    void startUpAgainMakesNoNewSocket();
    void iconShowsThePictures_data();
    void iconShowsThePictures();

private:
    static QList<QWidget *> visibleWindows();
};

namespace {

// The sockets among a process's open descriptors, as /proc lists them ("socket:[inode]").
QSet<QString> socketsIn(const QString &listing)
{
    QSet<QString> sockets;
    static const QRegularExpression socket(QStringLiteral("socket:\\[\\d+\\]"));
    for (auto match = socket.globalMatch(listing); match.hasNext();)
        sockets.insert(match.next().captured());
    return sockets;
}

// Starts the opener for a link's target as Qt's desktop services start one on X11 and
// Wayland, with QProcess::startDetached; the offscreen platform has no desktop to ask.
class DetachedOpener : public QObject
{
    Q_OBJECT

public:
    explicit DetachedOpener(QString program)
        : m_program(std::move(program))
    { }

    const QStringList &opened() const { return m_opened; }

public slots:
    void open(const QUrl &url)
    {
        m_opened.append(url.toString());
        QProcess::startDetached(m_program, {url.toString()});
    }

private:
    QString m_program;
    QStringList m_opened;
};

QString ownDescriptors()
{
    QString listing;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        listing += fd + QLatin1String(" -> ") + QFile::symLinkTarget(fds.filePath(fd)) + u'\n';
    return listing;
}

} // namespace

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

// A link hands its target to the desktop's opener, a program of its own. Pasmik's descriptors
// stay behind, above all the socket pair that carries SIGTERM into the event loop: a program
// holding it would keep it open after Pasmik ends, and could write into it.
void StartUpTest::programsStartedByLinksInheritNoSocket()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString listing = dir.filePath(QStringLiteral("descriptors"));
    // The opener lists the descriptors it was given, then moves the list into place.
    const QString program = dir.filePath(QStringLiteral("opener"));
    QFile opener(program);
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\nls -l /proc/$$/fd/ > '%1.part'\nmv '%1.part' '%1'\n")
                     .arg(listing)
                     .toUtf8());
    opener.close();
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    DetachedOpener desktop(program);
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "open");

    const QSet<QString> ours = socketsIn(ownDescriptors());
    QVERIFY2(ours.size() >= 2, qPrintable(ownDescriptors())); // the pair is there to leak
    QTest::mouseClick(Form1->GradButton4, Qt::LeftButton);
    QVERIFY(Form2);
    Form2->Label5Click(); // through the window's own opener, as a click on the web link
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QTRY_VERIFY(QFile::exists(listing));
    QCOMPARE(desktop.opened(), QStringList {QStringLiteral("https://www.example.org/pasmik")});
    QFile result(listing);
    QVERIFY(result.open(QIODevice::ReadOnly));
    const QString inherited = QString::fromLocal8Bit(result.readAll());
    // the listing is real: the child's standard descriptors are in it
    QVERIFY2(inherited.contains(QLatin1String(" 2 -> ")), qPrintable(inherited));
    const QSet<QString> leaked = socketsIn(inherited) & ours;
    QVERIFY2(leaked.isEmpty(), qPrintable(inherited));
}

// The handler runs inside whatever the program was doing: a burst of signals that fills the
// socket must neither block it nor leave errno changed, and still closes the window once.
void StartUpTest::sigtermClosesTheMainWindow()
{
    QVERIFY(Form1->isVisible());
    for (int i = 0; i < 20000; ++i) { // far more than a socket's buffer holds
        errno = EDOM;
        QCOMPARE(::raise(SIGTERM), 0);
        QCOMPARE(errno, EDOM);
    }
    QTRY_VERIFY(!Form1->isVisible());
    // all of the burst was taken: the next window is not closed by what is left of it
    ShutDown();
    StartUp(*qApp);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QCoreApplication::processEvents();
    QVERIFY(Form1->isVisible());
}

void StartUpTest::startUpAgainMakesNoNewSocket()
{
    const QSet<QString> before = socketsIn(ownDescriptors());
    ShutDown();
    StartUp(*qApp);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QCOMPARE(socketsIn(ownDescriptors()), before);
    ::raise(SIGTERM); // and the one pair still carries the signal
    QTRY_VERIFY(!Form1->isVisible());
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

QTEST_MAIN(StartUpTest)

#include "start_up_test.moc"
