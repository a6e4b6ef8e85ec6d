// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up (Project1): the application titled "Pasmik", Form1 built and FormCreate run, then
// the main window shown; Form2 waits until it is first asked for.
#include "app/start_up.h"

#include "app/about/about_window.h"
#include "app/app_icon.h"
#include "app/held_buttons.h"
#include "app/main_window.h"
#include "app/popup_focus.h"
#include "app/system_translations.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_terminateFds[2] = {-1, -1};

// Async-signal-safe: one write that never blocks (a full socket already holds a wake-up, so a
// lost byte loses nothing), and errno as the interrupted code left it.
void onTerminate(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_terminateFds[0], &byte, 1);
    errno = savedErrno;
}

// A session manager's or a script's SIGTERM closes the main window like any other close, so
// the program ends through its normal path. The pair is closed on exec: the programs that the
// about window's links start must not hold it. One pair per process, and one notifier while an
// application object lives, however often start-up runs.
void closeMainWindowOnTerminate()
{
    static QPointer<QSocketNotifier> notifier;
    if (notifier)
        return;
    if (g_terminateFds[0] == -1) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_terminateFds) != 0)
            return;
        for (const int fd : g_terminateFds)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    notifier = new QSocketNotifier(g_terminateFds[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        // Every wake-up so far at once: a burst of signals is one close.
        char bytes[256];
        while (::read(g_terminateFds[1], bytes, sizeof bytes) > 0) { }
        if (Form1)
            Form1->close();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace

void StartUp(QApplication &app)
{
    // The name only: a display name would be appended to every window title on X11,
    // turning the about window's "O Programie..." into "O Programie... — Pasmik".
    QApplication::setApplicationName(kApplicationTitle);
    // Before any widget exists, so the edit fields' context menus come out in the user's language.
    InstallSystemTranslations();
    closeMainWindowOnTerminate();
    LeaveFocusToWindowManager(app);
    IgnoreButtonsHeldElsewhere(app);

    // Form2 is built on its first showing (ensureForm2), the same window at the same place.
    Form1 = new TForm1;
    // The icon follows the main window's native window, still unmapped: the xcb plug-in
    // converts every icon size when it creates a window and again when the widget hands
    // the icon over; this way the conversion happens once.
    Form1->winId();
    QApplication::setWindowIcon(ApplicationIcon());
    // A shown tool window would keep the loop alive: closing the main window ends it anyway.
    QObject::connect(Form1, &TForm1::closed, &app, &QCoreApplication::quit);

    Form1->show();
}

void ShutDown()
{
    delete Form2;
    delete Form1;
}
