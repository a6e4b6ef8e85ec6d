// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program by the X11 runs: records every X input focus change the program
// makes itself (xcb_set_input_focus), with the stack that made it, in the file named by
// PASMIK_FOCUS_PROBE_LOG, and then makes it. Pasmik leaves focus changes to the window
// manager, so the runs fail on any line of that file.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

// The call's ABI, without xcb's headers: the cookie is one unsigned int returned by value.
typedef struct { unsigned int sequence; } focus_cookie;
typedef focus_cookie (*set_input_focus_fn)(void *, uint8_t, uint32_t, uint32_t);

focus_cookie xcb_set_input_focus(void *connection, uint8_t revert_to, uint32_t focus,
                                 uint32_t time)
{
    static set_input_focus_fn real;
    if (!real)
        real = (set_input_focus_fn)dlsym(RTLD_NEXT, "xcb_set_input_focus");
    const char *path = getenv("PASMIK_FOCUS_PROBE_LOG");
    int log = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    if (log >= 0) {
        char head[96];
        int length = snprintf(head, sizeof head, "focus change: window 0x%x time %u\n",
                              (unsigned)focus, (unsigned)time);
        if (write(log, head, (size_t)length) < 0) {
            // nothing to do: the run finds the file short and says so
        }
        void *frames[48];
        backtrace_symbols_fd(frames, backtrace(frames, 48), log);
        close(log);
    }
    return real(connection, revert_to, focus, time);
}
