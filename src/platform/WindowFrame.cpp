// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(ZEMBRISK_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#define ZEMBRISK_FRAME_HINTS 1
#endif

namespace platform {

#if defined(ZEMBRISK_FRAME_HINTS)
namespace {

xcb_connection_t* x11Connection()
{
    // Other platforms may offer the X11 interface too (the offscreen one
    // does, without an X connection); only the X11 platform's windows count.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The Motif window manager hints, as window managers read them.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationTitle = 1U << 3;

}  // namespace

std::optional<QPoint> contentsOnDisplay(const QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window || !window->isWindow() || !window->isVisible() || !window->windowHandle())
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    const xcb_translate_coordinates_cookie_t cookie
        = xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window->winId()), screen->root, 0, 0);
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint place(reply->dst_x, reply->dst_y);
    std::free(reply);
    // In the display's pixels; Qt's are larger on a scaled screen.
    const qreal ratio = window->devicePixelRatioF();
    return ratio > 1.0 ? QPoint(qRound(place.x() / ratio), qRound(place.y() / ratio)) : place;
}

void requestCaptionOnlyFrame(QWidget* window)
{
    xcb_connection_t* connection = window && window->isWindow() ? x11Connection() : nullptr;
    if (!connection)
        return;
    const char* const name = "_MOTIF_WM_HINTS";
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints{kHintsFunctions | kHintsDecorations, kFunctionMove,
                                             kDecorationBorder | kDecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
}
#else
std::optional<QPoint> contentsOnDisplay(const QWidget* window)
{
    (void)window;
    return std::nullopt;
}

void requestCaptionOnlyFrame(QWidget* window)
{
    // Built without X11: the window manager's own frame.
    (void)window;
}
#endif

}  // namespace platform
