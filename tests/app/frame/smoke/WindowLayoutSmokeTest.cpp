// The program's window on a small (1280 x 800) and a large (1920 x 1080)
// screen: a first start opens a window that lies on the screen, and after a
// run that ended maximised (its layout written as a maximised close wrote it
// before) the next start comes back maximised and a close writes a normal
// size that fits the screen. At 1.5 the timeline shows its three default
// tracks whole.
#include <algorithm>
#include <optional>
#include <vector>
#include <utility>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

struct Screen {
    int width;
    int height;
};

class WindowLayoutSmoke : public ProgramSmoke, public ::testing::WithParamInterface<Screen> {
protected:
    static void WriteDword(const char16_t* name, uint32_t value)
    {
        reg::HKEY key = nullptr;
        ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, u"SOFTWARE\\Qor\\QorVantel", 0, reg::KEY_ALL_ACCESS,
                                       &key, nullptr),
                  reg::ERROR_SUCCESS);
        reg::RegSetValueExW(key, name, 0, reg::REG_DWORD, reinterpret_cast<const uint8_t*>(&value), 4);
        reg::RegCloseKey(key);
    }
    // The frame's rectangle on the root window.
    static std::optional<std::pair<xcb_get_geometry_reply_t, xcb_translate_coordinates_reply_t>> Geometry(
        xcb_connection_t* c, xcb_window_t root, xcb_window_t w)
    {
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        xcb_translate_coordinates_reply_t* origin =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
        std::optional<std::pair<xcb_get_geometry_reply_t, xcb_translate_coordinates_reply_t>> out;
        if (geometry && origin)
            out.emplace(*geometry, *origin);
        free(geometry);
        free(origin);
        return out;
    }
    // Starts the program, takes a picture of the screen and closes the
    // program with the window system's delete request; the window's place.
    void RunOnce(const Xvfb& xvfb, const std::string& shot, int& left, int& top, int& width, int& height)
    {
        const XConnection x(xvfb.Display());
        ASSERT_FALSE(xcb_connection_has_error(x.c));
        Child program({VX_PROGRAM}, ProgramEnv(xvfb.Display()));
        ASSERT_TRUE(program.Started());
        const xcb_window_t frame = WaitForFrame(x.c, x.Root(), program);
        ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
        const auto geometry = Geometry(x.c, x.Root(), frame);
        ASSERT_TRUE(geometry.has_value());
        left = geometry->second.dst_x;
        top = geometry->second.dst_y;
        width = geometry->first.width;
        height = geometry->first.height;
        SaveShot(GrabWindow(x.c, x.Root()), shot);
        SendDeleteRequest(x.c, frame);
        const std::optional<int> exit = program.Wait(kExitLimit);
        ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
        EXPECT_EQ(*exit, 0);
    }
};

// Each screen with private folders of its own (a first start on each).
TEST_P(WindowLayoutSmoke, TheWindowLiesOnTheScreenAlsoAfterAMaximisedRun)
{
    {
        const Screen screen = GetParam();
        const std::string name = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(name);
        Xvfb xvfb(screen.width, screen.height);
        ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
        // A first start: the default window, limited by the screen.
        WriteDword(u"FrmOption", 0);
        int left = 0, top = 0, width = 0, height = 0;
        auto onScreen = [&] {
            EXPECT_GE(left, 0);
            EXPECT_GE(top, 0);
            EXPECT_LE(left + width, screen.width);
            EXPECT_LE(top + height, screen.height);
        };
        RunOnce(xvfb, "window-first-start-" + name, left, top, width, height);
        onScreen();
        EXPECT_EQ(width, 1280);
        EXPECT_EQ(height, std::min(895, screen.height));

        // The last run ended maximised, and wrote the maximised client size.
        WriteDword(u"Layout.cx", uint32_t(screen.width));
        WriteDword(u"Layout.cy", uint32_t(screen.height));
        WriteDword(u"Pos.x", 0);
        WriteDword(u"Pos.y", 0);
        WriteDword(u"FrmOption", 1);
        RunOnce(xvfb, "window-maximised-start-" + name, left, top, width, height);
        EXPECT_EQ(width, screen.width) << "maximised";
        EXPECT_EQ(RegistryDword(u"FrmOption"), std::optional<uint32_t>(1));
        const std::optional<uint32_t> cx = RegistryDword(u"Layout.cx"), cy = RegistryDword(u"Layout.cy");
        ASSERT_TRUE(cx && cy);
        EXPECT_LE(int(*cx) + 6, screen.width) << "the normal size is saved";
        EXPECT_LE(int(*cy) + 6, screen.height) << "the normal size is saved";

        // Started normal with what was saved: on the screen.
        WriteDword(u"FrmOption", 0);
        RunOnce(xvfb, "window-after-maximised-run-" + name, left, top, width, height);
        onScreen();
    }
}

// The track rows of the timeline dock (the window holding three or more row
// windows) and that window, from the program's window tree.
struct DockRows {
    TreeWindow tracks;
    std::vector<TreeWindow> rows;
};
std::optional<DockRows> ReadDockRows(const std::string& dump)
{
    const std::vector<TreeWindow> windows = ReadWindowTree(dump);
    for (const TreeWindow& parent : windows) {
        DockRows found{parent, {}};
        for (const TreeWindow& w : windows)
            if (w.parent == parent.handle && w.visible && w.className.rfind("CZELISTCTRL:", 0) == 0)
                found.rows.push_back(w);
        if (parent.visible && found.rows.size() >= 3)
            return found;
    }
    return std::nullopt;
}

// At 1.5 (144 dpi) on a 1920 x 1080 screen the default window is made lower
// to fit: the timeline dock keeps the height that shows its three default
// tracks whole and the upper panes give way (the contents pane's minimum
// held them at 596 pixels and Main A1 showed as a 16-pixel strip).
TEST_F(ProgramSmoke, AtOneAndAHalfTheTimelineShowsEveryDefaultTrackWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());
    std::vector<std::string> env = ProgramEnv(m_xvfb->Display(), m_dump);
    env.push_back("QT_FONT_DPI=144");
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}, env));
    xcb_connection_t* c = m_input->Connection();
    // The rows as they stay over two seconds: the panes show from the first
    // layout on (they are made hidden, at other sizes).
    std::optional<DockRows> dock;
    std::string last;
    int same = 0;
    const auto until = Clock::now() + std::chrono::seconds(120);
    while (same < 10 && Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        dock = ReadDockRows(m_dump);
        std::string reading;
        if (dock)
            for (const TreeWindow* w : {&dock->tracks, &dock->rows.front(), &dock->rows.back()})
                reading += std::to_string(w->topEdge) + "," + std::to_string(w->bottom) + " ";
        same = dock && reading == last ? same + 1 : 0;
        last = reading;
    }
    SaveShot(GrabWindow(c, m_input->Root()), "window-tracks-150");
    EXPECT_EQ(WindowSize(c, m_frame).width(), 1920) << "the default window at 1.5";
    ASSERT_TRUE(dock.has_value()) << "no timeline rows in the window tree";
    EXPECT_EQ(dock->rows.size(), 3u) << "V2, Main V1 and Main A1";
    for (const TreeWindow& row : dock->rows) {
        EXPECT_GE(row.topEdge, dock->tracks.topEdge);
        EXPECT_LE(row.bottom, dock->tracks.bottom)
            << "a row of " << row.Height() << " pixels shows " << std::max(0, dock->tracks.bottom - row.topEdge);
    }
    SendDeleteRequest(c, m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowLayoutSmoke, ::testing::Values(Screen{1280, 800}, Screen{1920, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
