// The built program (VX_PROGRAM) on an X server of its own (Xvfb,
// VX_XVFB_PROGRAM) with private XDG folders, its windows found and grabbed
// through XCB: what the program-level tests and the launch benchmark share.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QImage>
#include <QRect>
#include <xcb/xcb.h>

#include "../LocalSite.h"
#include "TempDir.h"
#include "TiedSpawn.h"

extern char** environ;

namespace smoke {

using Clock = std::chrono::steady_clock;

// A child process with an environment of its own, started in folder when one
// is given; killed if still running when the object goes, or when the test
// that started it dies.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& folder = {})
    {
        SpawnSetup setup;
        setup.folder = folder;
        m_pid = SpawnTied(args, env, SIGKILL, setup);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child()
    {
        if (m_pid > 0 && !m_done) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    // The exit status once the process ended within the time, else nothing.
    std::optional<int> Wait(std::chrono::milliseconds limit)
    {
        const auto end = Clock::now() + limit;
        while (!m_done) {
            int status = 0;
            const pid_t r = waitpid(m_pid, &status, WNOHANG);
            if (r == m_pid) {
                m_done = true;
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (Clock::now() > end)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return m_status;
    }

private:
    pid_t m_pid = -1;
    bool m_done = false;
    int m_status = -1;
};

// How long a program may take to end after the window system's delete
// request. The sanitizer build's close frees all it made, each block through
// its quarantine: 17-65 s beside a full parallel build (load 60), the program
// before and after the start order's change alike. The limit only catches a
// hang.
inline constexpr std::chrono::seconds kExitLimit{300};

// Xvfb on a free display (it writes the display number to a pipe), without
// the keyboard's auto-repeat: a faked press whose release a busy two-core
// machine let through 660 ms later typed its key twice ("ccolorama").
class Xvfb {
public:
    // One screen of width x height at 24 bits.
    explicit Xvfb(int width = 1920, int height = 1080)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        std::vector<std::string> args = {VX_XVFB_PROGRAM, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                         std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset",
                                         "-r"};
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        // Ended with the test, by a signal that lets it remove its lock file.
        SpawnSetup setup;
        setup.closeFd = fds[0];
        setup.quietErrors = true;
        m_pid = SpawnTied(args, env, SIGTERM, setup);
        close(fds[1]);
        std::string number;
        char c;
        while (m_pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number.push_back(c);
        close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~Xvfb()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& Display() const { return m_display; }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

inline xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

inline std::string WindowName(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    std::string name;
    if (reply)
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    size_t(xcb_get_property_value_length(reply)));
    free(reply);
    return name;
}

inline bool IsViewable(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    free(reply);
    return viewable;
}

// A window's rectangle in its parent (the root for top-level windows).
inline QRect WindowRect(xcb_connection_t* c, xcb_window_t w)
{
    QRect rect;
    if (xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr)) {
        rect = QRect(g->x, g->y, g->width, g->height);
        free(g);
    }
    return rect;
}
inline QSize WindowSize(xcb_connection_t* c, xcb_window_t w) { return WindowRect(c, w).size(); }

// The program's top-level windows: the root's children and, under a window
// manager, the client windows inside its frames (one level down).
inline std::vector<xcb_window_t> TopLevelWindows(xcb_connection_t* c, xcb_window_t root)
{
    std::vector<xcb_window_t> windows;
    auto children = [c](xcb_window_t w) {
        std::vector<xcb_window_t> list;
        if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr)) {
            const xcb_window_t* first = xcb_query_tree_children(tree);
            list.assign(first, first + xcb_query_tree_children_length(tree));
            free(tree);
        }
        return list;
    };
    for (xcb_window_t w : children(root)) {
        windows.push_back(w);
        if (WindowName(c, w).empty())
            for (xcb_window_t inner : children(w))
                windows.push_back(inner);
    }
    return windows;
}

// The viewable top-level window titled name, or 0; with a size, only one of
// that size (the program's dialogs carry the main window's title).
inline xcb_window_t FindWindow(xcb_connection_t* c, xcb_window_t root, const std::string& name, QSize size = {})
{
    for (xcb_window_t w : TopLevelWindows(c, root))
        if (WindowName(c, w) == name && IsViewable(c, w) && (!size.isValid() || WindowSize(c, w) == size))
            return w;
    return 0;
}

inline QImage GrabWindow(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!geometry)
        return {};
    const uint16_t width = geometry->width, height = geometry->height;
    free(geometry);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, width, height, ~0u), nullptr);
    if (!image)
        return {};
    QImage picture(xcb_get_image_data(image), width, height, QImage::Format_RGB32);
    QImage copy = picture.copy();
    free(image);
    return copy;
}

// Grabs the window until the pixel at (x, y) shows rgb (a busy machine paints
// late) or the time is up; the last grab either way.
inline QImage WaitForPixel(xcb_connection_t* c, xcb_window_t w, int x, int y, uint32_t rgb,
                           std::chrono::seconds limit = std::chrono::seconds(120))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    QImage shot = GrabWindow(c, w);
    while (!shot.isNull() && x < shot.width() && y < shot.height() && (shot.pixel(x, y) & 0xFFFFFF) != rgb &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shot = GrabWindow(c, w);
    }
    return shot;
}

inline void SendDeleteRequest(xcb_connection_t* c, xcb_window_t w)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = Atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// The viewable top-level window titled name once it shows within limit; 0
// when none came, or the program, when given, ended first.
inline xcb_window_t WaitForWindow(xcb_connection_t* c, xcb_window_t root, const std::string& name,
                                  std::chrono::seconds limit, Child* program = nullptr)
{
    xcb_window_t found = 0;
    const auto until = Clock::now() + limit;
    while (!(found = FindWindow(c, root, name)) && Clock::now() < until) {
        if (program && program->Wait(std::chrono::milliseconds(0)))
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return found;
}

// Waits, up to limit, until w is no longer viewable (a dialog closed).
inline void WaitUntilHidden(xcb_connection_t* c, xcb_window_t w, std::chrono::seconds limit)
{
    const auto until = Clock::now() + limit;
    while (IsViewable(c, w) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// A connection to the test's X server, closed with the object.
struct XConnection {
    explicit XConnection(const std::string& display) : c(xcb_connect(display.c_str(), nullptr)) {}
    ~XConnection() { xcb_disconnect(c); }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }
    xcb_connection_t* const c;
};

// The program's environment on display, its folders under dir (the run,
// config, data, cache and home folders, made here) and its connection check
// answered by site; with treeDump, the program dumps its window tree there
// (XInput.h's WindowLocator reads it).
inline std::vector<std::string> ProgramEnvironment(const TempDir& dir, const LocalSite& site,
                                                   const std::string& display, const std::string& treeDump = {})
{
    for (const char* sub : {"run", "config", "data", "cache", "home"})
        std::filesystem::create_directories(dir.File(sub));
    chmod(dir.File("run").c_str(), 0700);
    std::vector<std::string> env = {"DISPLAY=" + display,
            "QT_QPA_PLATFORM=xcb",
            "XDG_RUNTIME_DIR=" + dir.File("run"),
            "XDG_CONFIG_HOME=" + dir.File("config"),
            "XDG_DATA_HOME=" + dir.File("data"),
            "XDG_CACHE_HOME=" + dir.File("cache"),
            "HOME=" + dir.File("home"),
            // The connection check is answered by the local site.
            "QV_MACHINE_SETTINGS=" + site.IniPath(),
            // No system bus: logind's calls fail at once.
            "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + dir.File("no-system-bus"),
            // No session bus either, so libdbus does not autolaunch one: it
            // forks from the started program while other threads (the asset
            // loader) allocate, and under the sanitizers the child can wait
            // for ever on the allocator's lock a parent thread held at the
            // fork; the program then never shows its window.
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir.File("no-session-bus"),
            "PATH=/usr/bin:/bin",
            "SDL_AUDIODRIVER=dummy",
            "LANG=C.UTF-8",
            // Qt and MLT keep blocks until exit; the exit code must say how
            // the program ended, not what the libraries leave behind.
            "ASAN_OPTIONS=detect_leaks=0",
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"};
    if (!treeDump.empty())
        env.push_back("QV_WINDOW_TREE=" + treeDump);
    return env;
}

} // namespace smoke
