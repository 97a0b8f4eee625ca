// A window manager (openbox) on the test's X server, for the tests of how the
// program's windows stack and move under one, and the client windows as the
// manager sees them (_NET_CLIENT_LIST_STACKING, WM_TRANSIENT_FOR). Under a
// manager the program's top-level windows are no longer children of the
// root (they are reparented into frames): SmokeSupport.h's FindWindow finds
// them only before the manager starts.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "ProgramHost.h"

namespace smoke {

// The windows a 32-bit window-list property of w holds (empty when unset).
inline std::vector<xcb_window_t> WindowListProperty(xcb_connection_t* c, xcb_window_t w, const char* name)
{
    std::vector<xcb_window_t> windows;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, Atom(c, name), XCB_ATOM_WINDOW, 0, 4096), nullptr);
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        windows.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return windows;
}

// The managed client windows, bottom to top.
inline std::vector<xcb_window_t> ClientStacking(xcb_connection_t* c, xcb_window_t root)
{
    return WindowListProperty(c, root, "_NET_CLIENT_LIST_STACKING");
}

inline xcb_window_t TransientFor(xcb_connection_t* c, xcb_window_t w)
{
    const std::vector<xcb_window_t> owner = WindowListProperty(c, w, "WM_TRANSIENT_FOR");
    return owner.empty() ? 0 : owner.front();
}

// The topmost managed client titled name that is not except, or 0.
inline xcb_window_t ClientTitled(xcb_connection_t* c, xcb_window_t root, const std::string& name,
                                 xcb_window_t except = 0)
{
    const std::vector<xcb_window_t> clients = ClientStacking(c, root);
    for (auto it = clients.rbegin(); it != clients.rend(); ++it)
        if (*it != except && WindowName(c, *it) == name && IsViewable(c, *it))
            return *it;
    return 0;
}

// Waits for a managed client titled name (not except) within limit; 0 if none.
inline xcb_window_t WaitForClient(xcb_connection_t* c, xcb_window_t root, const std::string& name,
                                  std::chrono::seconds limit, xcb_window_t except = 0)
{
    const auto until = Clock::now() + limit;
    xcb_window_t found = 0;
    while (!(found = ClientTitled(c, root, name, except)) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return found;
}

// A client window's top-left corner on the root.
inline QPoint RootOrigin(xcb_connection_t* c, xcb_window_t w, xcb_window_t root)
{
    QPoint p(-1, -1);
    if (xcb_translate_coordinates_reply_t* origin =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr)) {
        p = QPoint(origin->dst_x, origin->dst_y);
        free(origin);
    }
    return p;
}

// openbox with its default settings on display; ended with the object (or
// with the test). Ready once it has announced itself on the root
// (_NET_SUPPORTING_WM_CHECK) and put the windows already mapped into its
// client list.
class Openbox {
public:
    Openbox(const std::string& display, xcb_connection_t* c, xcb_window_t root)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "DISPLAY=", 8) != 0)
                env.emplace_back(*e);
        env.push_back("DISPLAY=" + display);
        SpawnSetup setup;
        setup.quietErrors = true;
        m_pid = SpawnTied({"/usr/bin/openbox", "--sm-disable"}, env, SIGTERM, setup);
        const auto until = Clock::now() + std::chrono::seconds(60);
        while (m_pid > 0 && WindowListProperty(c, root, "_NET_SUPPORTING_WM_CHECK").empty() && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_ready = m_pid > 0 && !WindowListProperty(c, root, "_NET_SUPPORTING_WM_CHECK").empty();
    }
    ~Openbox()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Openbox(const Openbox&) = delete;
    Openbox& operator=(const Openbox&) = delete;
    bool Ready() const { return m_ready; }

private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

} // namespace smoke
