// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// quitAfterFirstPaint: the probes stop right after the first painted frame.
#include "bench/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

long long clockNs(clockid_t clock)
{
    timespec now {};
    ::clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

class FirstPaintWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: it runs once the whole paint pass (children included) has been flushed.
            QMetaObject::invokeMethod(
                this,
                [] {
                    const long long wall = clockNs(CLOCK_MONOTONIC);
                    const long long cpu = clockNs(CLOCK_PROCESS_CPUTIME_ID);
                    std::printf("first_paint_ns=%lld cpu_ns=%lld\n", wall, cpu);
                    std::fflush(stdout);
                    // Under callgrind, the costs up to here go to a dump of their own.
                    CALLGRIND_DUMP_STATS_AT("first paint");
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void quitAfterFirstPaint(QWidget *window)
{
    window->installEventFilter(new FirstPaintWatch(window));
    QTimer::singleShot(60'000, qApp, [] {
        std::fprintf(stderr, "no frame painted within 60 s\n");
        QCoreApplication::exit(3);
    });
}
