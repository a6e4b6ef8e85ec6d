// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// RequestTitleBar, PlatformPlacesWindows and PlaceWindow: the windows' requests to the desktop.
#include "app/window_hints.h"

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>

#ifdef PASMIK_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

#ifdef PASMIK_HAVE_XCB
// Asks for the platform plug-in in use at run time; PASMIK_HAVE_XCB only says that the xcb code
// was built in, and such a build can still run on Wayland.
bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The Motif hints as window managers read them: five 32-bit fields.
enum : std::uint32_t {
    // The first two bits say which of the next two fields count. The kFunc and kDecor bits belong
    // to different fields, so equal values, such as kFuncClose and kDecorMinimize, do not clash.
    kHintsFunctions = 1u << 0,
    kHintsDecorations = 1u << 1,
    kFuncMove = 1u << 2,
    kFuncMinimize = 1u << 3,
    kFuncClose = 1u << 5,
    kDecorBorder = 1u << 1,
    kDecorTitle = 1u << 3,
    kDecorMenu = 1u << 4,
    kDecorMinimize = 1u << 5,
};

// Waits for the server's answer. The 0 has the server create an unknown name, so XCB_ATOM_NONE
// comes back only when the request fails. The reply is the caller's to free.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
#endif

} // namespace

void RequestTitleBar(QWidget *window, TitleBarButtons buttons)
{
#ifdef PASMIK_HAVE_XCB
    // A child widget has no title bar, and winId() below would force a native window on it.
    if (!onX11() || !window->isWindow())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Looked up once per process, as each lookup is a round trip to the server; a failed lookup is
    // kept too.
    static const xcb_atom_t motifHints = internAtom(connection, "_MOTIF_WM_HINTS");
    if (motifHints == XCB_ATOM_NONE)
        return;

    // Functions are listed one by one (never "all"): a listed set excludes resizing and
    // maximising, which Qt's flags cannot leave out.
    std::uint32_t functions = kFuncMove;
    std::uint32_t decorations = kDecorBorder | kDecorTitle;
    if (buttons.systemMenu)
        decorations |= kDecorMenu;
    if (buttons.minimise) {
        functions |= kFuncMinimize;
        decorations |= kDecorMinimize;
    }
    if (buttons.close)
        functions |= kFuncClose;
    // With only `close` set: flags 1 + 2 = 3, functions 4 + 32 = 36, decorations 2 + 8 = 10, so
    // {3, 36, 10, 0, 0}.
    const std::array<std::uint32_t, 5> hints
        = {kHintsFunctions | kHintsDecorations, functions, decorations, 0, 0};
    // winId() creates the native window if there is none yet. Replace mode drops the hints already
    // there, Qt's included; 32 is the width of each field in bits.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
        motifHints, motifHints, 32, std::uint32_t(hints.size()), hints.data());
    // xcb only queues the request; this sends it now.
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(buttons);
#endif
}

bool PlatformPlacesWindows()
{
    // Matches by prefix, so variants such as "wayland-egl" count too; every other platform is
    // taken as able to place windows.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void PlaceWindow(QWidget *window, const QPoint &outerTopLeft)
{
    if (PlatformPlacesWindows())
        window->move(outerTopLeft);
}
