// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Test's QTRY_* macros, clean under -Wconversion with every Qt 6 the tests build against.
#pragma once

#include <QTest>

#include <chrono>

// From Qt 6.7 on, QTRY_* take their timeout as std::chrono::milliseconds and narrow its count
// to int inside the macro, that is in the test's own code, where -Wconversion reports every
// use. The same steps with the narrowing written out: the tests wait seconds, far from int's
// limit. Older Qt takes an int and needs nothing.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
#undef QTRY_IMPL
// clang-format off
#define QTRY_IMPL(expr, timeoutAsGiven) \
    const auto qt_test_timeoutAsMs = [&] { \
        using namespace std::chrono_literals; /* QTRY_VERIFY passes 5s */ \
        return std::chrono::milliseconds {timeoutAsGiven}; \
    }(); \
    const int qt_test_timeoutValue = static_cast<int>(qt_test_timeoutAsMs.count()); \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50; \
    { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) } \
    QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)
// clang-format on
#endif
