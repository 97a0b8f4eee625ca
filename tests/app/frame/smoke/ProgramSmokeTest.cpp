// The built program as scripts/run.sh starts it, on an X server of its own
// (Xvfb, 1920 x 1080) with private XDG folders: it opens its "Qor Vantel"
// window, a second start hands over to it and ends (one naming a project has
// the running program open it), and a delete request from the window system
// closes it with exit code 0 and "Backup" = 0 written.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QImage>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include "../LocalSite.h"
#include "Registry.h"
#include "TempDir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A child process with an environment of its own; killed if still running
// when the object goes.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env)
    {
        std::vector<char*> argv, envp;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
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

// Xvfb on a free display (it writes the display number to a pipe).
class Xvfb {
public:
    Xvfb()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        std::vector<std::string> args = {VX_XVFB_PROGRAM, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                         "1920x1080x24", "-nolisten", "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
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

private:
    pid_t m_pid = -1;
    std::string m_display;
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

std::string WindowName(xcb_connection_t* c, xcb_window_t w)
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

bool IsViewable(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    free(reply);
    return viewable;
}

// The viewable top-level window titled name, or 0.
xcb_window_t FindWindow(xcb_connection_t* c, xcb_window_t root, const std::string& name)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    xcb_window_t found = 0;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
            if (WindowName(c, children[i]) == name && IsViewable(c, children[i]))
                found = children[i];
    }
    free(tree);
    return found;
}

QImage GrabWindow(xcb_connection_t* c, xcb_window_t w)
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

void SendDeleteRequest(xcb_connection_t* c, xcb_window_t w)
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

std::optional<uint32_t> RegistryDword(const char16_t* name)
{
    reg::HKEY key = nullptr;
    if (reg::RegOpenKeyExW(reg::HKEY_CURRENT_USER, u"SOFTWARE\\Qor\\QorVantel", 0, reg::KEY_READ, &key) !=
        reg::ERROR_SUCCESS)
        return std::nullopt;
    reg::DWORD type = 0, size = 4;
    uint32_t value = 0;
    const bool ok = reg::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&value), &size) ==
                        reg::ERROR_SUCCESS &&
                    type == reg::REG_DWORD;
    reg::RegCloseKey(key);
    return ok ? std::optional<uint32_t>(value) : std::nullopt;
}

bool HasRegistryValue(const char16_t* name)
{
    reg::HKEY key = nullptr;
    if (reg::RegOpenKeyExW(reg::HKEY_CURRENT_USER, u"SOFTWARE\\Qor\\QorVantel", 0, reg::KEY_READ, &key) !=
        reg::ERROR_SUCCESS)
        return false;
    reg::DWORD type = 0, size = 0;
    const bool found = reg::RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == reg::ERROR_SUCCESS;
    reg::RegCloseKey(key);
    return found;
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

class ProgramSmoke : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sub : {"run", "config", "data", "cache", "home"})
            std::filesystem::create_directories(m_dir.File(sub));
        chmod(m_dir.File("run").c_str(), 0700);
        m_site = std::make_unique<LocalSite>(m_dir.File("QorVantelMachine.ini"));
        // The test reads the program's registry stand-in from the same place.
        setenv("XDG_CONFIG_HOME", m_dir.File("config").c_str(), 1);
    }

    std::vector<std::string> ProgramEnv(const std::string& display) const
    {
        return {"DISPLAY=" + display,
                "QT_QPA_PLATFORM=xcb",
                "XDG_RUNTIME_DIR=" + m_dir.File("run"),
                "XDG_CONFIG_HOME=" + m_dir.File("config"),
                "XDG_DATA_HOME=" + m_dir.File("data"),
                "XDG_CACHE_HOME=" + m_dir.File("cache"),
                "HOME=" + m_dir.File("home"),
                // The connection check is answered by the test's local site.
                "QV_MACHINE_SETTINGS=" + m_site->IniPath(),
                // No system bus: logind's calls fail at once.
                "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + m_dir.File("no-system-bus"),
                "PATH=/usr/bin:/bin",
                "SDL_AUDIODRIVER=dummy",
                "LANG=C.UTF-8",
                // Qt and MLT keep blocks until exit; the exit code must say how
                // the program ended, not what the libraries leave behind.
                "ASAN_OPTIONS=detect_leaks=0",
                "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"};
    }

    // Waits for the running program's viewable "Qor Vantel" window and its
    // first paint; 0 when none came (or the program ended first).
    static xcb_window_t WaitForFrame(xcb_connection_t* c, xcb_window_t root, Child& program)
    {
        xcb_window_t frame = 0;
        const auto until = Clock::now() + std::chrono::seconds(120);
        while (!(frame = FindWindow(c, root, "Qor Vantel")) && Clock::now() < until) {
            if (program.Wait(std::chrono::milliseconds(0)))
                return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (frame)
            std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // the first paint
        return frame;
    }

    TempDir m_dir;
    std::unique_ptr<LocalSite> m_site;
};

TEST_F(ProgramSmoke, OpensItsFrameHandsOverAndClosesOnTheDeleteRequest)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    const XConnection x(xvfb.Display());
    ASSERT_FALSE(xcb_connection_has_error(x.c));
    xcb_connection_t* c = x.c;
    const xcb_window_t root = x.Root();

    Child program({VX_PROGRAM}, ProgramEnv(xvfb.Display()));
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(c, root, program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";

    const QImage shot = GrabWindow(c, frame);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString::fromStdString(std::string(VX_SHOT_DIR) + "/main-frame-xvfb.png"), "PNG"));
    // 1280 x 895 on a 1920 x 1080 screen: the caption bar's face at its top,
    // the frame's background below it.
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 895);
    EXPECT_EQ(shot.pixel(600, 5) & 0xFFFFFF, 0x111111u);

    // A second start without arguments hands over and ends at once.
    Child second({VX_PROGRAM}, ProgramEnv(xvfb.Display()));
    ASSERT_TRUE(second.Started());
    const std::optional<int> secondExit = second.Wait(std::chrono::seconds(60));
    ASSERT_TRUE(secondExit.has_value()) << "the second instance did not end";
    EXPECT_EQ(*secondExit, 0);
    // The running frame takes the (empty) value: read once, then deleted.
    const auto readUntil = Clock::now() + std::chrono::seconds(10);
    while (HasRegistryValue(u"ReqProj") && Clock::now() < readUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(HasRegistryValue(u"ReqProj"));
    EXPECT_EQ(RegistryDword(u"Backup"), std::optional<uint32_t>(1)) << "the running program marks itself";

    SendDeleteRequest(c, frame);
    const std::optional<int> exit = program.Wait(std::chrono::seconds(60));
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
    EXPECT_EQ(RegistryDword(u"Backup"), std::optional<uint32_t>(0));
    EXPECT_TRUE(RegistryDword(u"Layout.cx").has_value());
    EXPECT_TRUE(RegistryDword(u"ListViewType").has_value());
}

} // namespace

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A second start naming an existing project (a path with a space, which the
// start quotes) hands it to the running program, which leaves its start view
// for the editor's panes and opens the project: it heads the recent list the
// program writes when it closes.
TEST_F(ProgramSmoke, AStartWithAProjectHandsItToTheRunningProgramWhichOpensIt)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    const XConnection x(xvfb.Display());
    ASSERT_FALSE(xcb_connection_has_error(x.c));
    xcb_connection_t* c = x.c;
    const xcb_window_t root = x.Root();

    const std::string project = m_dir.File("my cut.qvxp");
    std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";

    Child program({VX_PROGRAM}, ProgramEnv(xvfb.Display()));
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(c, root, program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    // Started without arguments: the start view covers the client area.
    constexpr int kX = 100, kY = 300; // inside the contents window once the editor shows
    QImage shot = GrabWindow(c, frame);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x1C1C1Cu);

    Child second({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()));
    ASSERT_TRUE(second.Started());
    const std::optional<int> secondExit = second.Wait(std::chrono::seconds(60));
    ASSERT_TRUE(secondExit.has_value()) << "the second instance did not end";
    EXPECT_EQ(*secondExit, 0);
    // The running program takes the path and shows the editor.
    const auto until = Clock::now() + std::chrono::seconds(20);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        shot = GrabWindow(c, frame);
    } while ((shot.isNull() || (shot.pixel(kX, kY) & 0xFFFFFF) == 0x1C1C1Cu) && Clock::now() < until);
    EXPECT_FALSE(HasRegistryValue(u"ReqProj"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "the contents window's face";
    EXPECT_TRUE(shot.save(QString::fromStdString(std::string(VX_SHOT_DIR) + "/main-frame-handed-over.png"), "PNG"));

    SendDeleteRequest(c, frame);
    const std::optional<int> exit = program.Wait(std::chrono::seconds(60));
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
    const std::string settings = ReadFile(m_dir.File("data") + "/Qor/QorVantel/Option.dat");
    EXPECT_NE(settings.find("Path=\"" + project + "\""), std::string::npos) << settings;
}

} // namespace
