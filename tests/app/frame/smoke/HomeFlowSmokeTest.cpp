// A person's round through the home screen of the built program on Xvfb,
// with real XTEST input: a click on the new-project tile and OK in its form start a project
// (the editor shows, the project file is written at once); the caption's
// home button brings the home back in mode 0 listing that project
// (home-recent-xvfb.png); a click on its row opens it in the editor again;
// Ctrl+N on the home screen starts another project. The start view's pixel
// follows: the tile's face on the home screen, the contents window's face in
// the editor. Started offline, the program says so in its message box, which
// Enter closes with the pointer elsewhere (no window manager hands it the
// keyboard).
#include <fstream>
#include <iterator>

#include "HomeScreen.h"

namespace {

using namespace smoke;

constexpr auto kLong = std::chrono::seconds(180);
constexpr int kX = 100, kY = 300; // the tile on the home screen, the contents window in the editor

class HomeFlow : public ProgramSmoke {
protected:
    // Grabs the frame until the start-view pixel shows rgb.
    QImage WaitForView(xcb_connection_t* c, xcb_window_t frame, uint32_t rgb)
    {
        return WaitForPixel(c, frame, kX, kY, rgb, kLong);
    }
    // Waits until the dump shows the window of id visible (or hidden).
    static bool WaitShown(const WindowLocator& locator, long long id, bool shown)
    {
        const auto until = Clock::now() + kLong;
        while (Clock::now() < until) {
            const std::optional<TreeWindow> w = locator.Find(WindowQuery().Id(id).Hidden());
            if (w && w->visible == shown)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // Waits until the project files under the test's folders number count.
    std::vector<std::string> WaitForProjects(size_t count)
    {
        const auto until = Clock::now() + kLong;
        std::vector<std::string> files = ProjectFiles(m_dir.Path().string());
        while (files.size() < count && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            files = ProjectFiles(m_dir.Path().string());
        }
        return files;
    }
};

TEST_F(HomeFlow, TileHomeButtonRecentRowAndCtrlNRunTheirFlows)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}));
    XInput& input = *m_input;
    xcb_connection_t* c = input.Connection();
    const WindowLocator locator(m_dump);
    ASSERT_FALSE(WaitForView(c, m_frame, 0x353535).isNull());
    ASSERT_TRUE(ProjectFiles(m_dir.Path().string()).empty());

    // The tile: the editor, the project written at once.
    const std::optional<TreeWindow> tile = locator.Wait(WindowQuery().Id(11179), kLong);
    ASSERT_TRUE(tile.has_value()) << "the new-project tile";
    const std::optional<QPoint> tileAt = input.CentreOf(locator, *tile);
    ASSERT_TRUE(tileAt.has_value());
    input.Click(*tileAt);
    ASSERT_NO_FATAL_FAILURE(AcceptNewProjectForm(c, input, locator));
    ASSERT_NO_FATAL_FAILURE(CloseGuidedTour(input, locator)); // the tile's project shows it once
    QImage shot = WaitForView(c, m_frame, 0x222222);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "the editor after the tile";
    EXPECT_TRUE(WaitShown(locator, 10392, true)) << "the player's play button";
    const std::vector<std::string> first = WaitForProjects(1);
    ASSERT_EQ(first.size(), 1u) << "the tile's project file";
    const std::string firstXml = ReadFile(first[0]);
    EXPECT_NE(firstXml.find("<?xml"), std::string::npos);

    // The caption's home button: the home in mode 0 (the back button in the
    // header) listing the project.
    const std::optional<TreeWindow> home = locator.Wait(WindowQuery().Id(5033), kLong);
    ASSERT_TRUE(home.has_value()) << "the caption's home button";
    input.Click(*input.CentreOf(locator, *home));
    shot = WaitForView(c, m_frame, 0x353535);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x353535u) << "the home after its button";
    EXPECT_TRUE(WaitShown(locator, 11211, true)) << "mode 0's back button";
    ASSERT_TRUE(WaitShown(locator, 11196, true)) << "the recent list";
    const std::optional<TreeWindow> list = locator.Find(WindowQuery().Id(11196));
    ASSERT_TRUE(list.has_value());
    // The first row's name column once the list has painted it (white or
    // grey text on the row's face).
    const std::optional<QPoint> origin = input.ToRoot(locator, *locator.TopOf(*list), 0, 0);
    const std::optional<QPoint> row = input.ToRoot(locator, *list, list->Width() / 4, 34);
    ASSERT_TRUE(origin && row);
    const QPoint inShot = *row - *origin;
    const auto paintedUntil = Clock::now() + kLong;
    bool listed = false;
    while (!listed && Clock::now() < paintedUntil) {
        shot = GrabWindow(c, m_frame);
        for (int x = inShot.x() - list->Width() / 4 + 8; x < inShot.x() + list->Width() / 4 && !listed; ++x)
            for (int y = inShot.y() - 20; y < inShot.y() + 20 && !listed; ++y)
                listed = (shot.pixel(x, y) & 0xFF) > 0x80;
        if (!listed)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(listed) << "the row's text";
    SaveShot(shot, "home-recent");

    // A click on the row: the editor with the project, its file untouched.
    input.Click(*row);
    shot = WaitForView(c, m_frame, 0x222222);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "the editor after the recent row";
    EXPECT_TRUE(WaitShown(locator, 11196, false)) << "the home left";
    EXPECT_EQ(ReadFile(first[0]), firstXml) << "opening keeps the saved file";

    // Home again, then Ctrl+N with the pointer over the home screen: another
    // project, written at once.
    input.Click(*input.CentreOf(locator, *home));
    ASSERT_FALSE(WaitForView(c, m_frame, 0x353535).isNull());
    ASSERT_TRUE(WaitShown(locator, 11196, true));
    input.MoveTo(*tileAt);
    ASSERT_TRUE(input.Key('n', {0xFFE3})) << "Ctrl and N have keys";
    ASSERT_NO_FATAL_FAILURE(AcceptNewProjectForm(c, input, locator));
    shot = WaitForView(c, m_frame, 0x222222);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "the editor after Ctrl+N";
    const std::vector<std::string> both = WaitForProjects(2);
    EXPECT_EQ(both.size(), 2u) << "Ctrl+N's project file";

    SendDeleteRequest(c, m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
    // Both projects in the recent list the program writes.
    const std::string settings = ReadFile(m_dir.File("data") + "/Qor/QorVantel/Option.dat");
    for (const std::string& path : both)
        EXPECT_NE(settings.find(path), std::string::npos) << path;
}


TEST_F(HomeFlow, EnterClosesTheOfflineBoxOfAnOfflineStart)
{
    m_site->Close(); // the connection check is refused
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}));
    XInput& input = *m_input;
    xcb_connection_t* c = input.Connection();
    const WindowLocator locator(m_dump);

    // The box's OK, in a top-level window of its own over the frame.
    const std::optional<TreeWindow> ok = locator.Wait(WindowQuery().Id(1).Title("&OK"), kLong);
    ASSERT_TRUE(ok.has_value()) << "no offline message box";
    const std::optional<TreeWindow> box = locator.TopOf(*ok);
    ASSERT_TRUE(box.has_value());
    const QSize boxSize(box->Width(), box->Height());
    const auto mappedUntil = Clock::now() + kLong;
    xcb_window_t xBox = 0;
    while (!(xBox = FindWindow(c, input.Root(), box->title, boxSize)) && Clock::now() < mappedUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(xBox, 0u) << "the box is not on the screen";
    ASSERT_NE(xBox, m_frame);

    // The pointer on the frame's corner, away from the box: Enter answers
    // the box all the same.
    input.MoveTo(QPoint(WindowRect(c, m_frame).x() + 20, WindowRect(c, m_frame).y() + 20));
    ASSERT_TRUE(input.Key(kReturn));
    WaitUntilHidden(c, xBox, kLong);
    EXPECT_FALSE(IsViewable(c, xBox)) << "Enter left the offline box open";
    const auto goneUntil = Clock::now() + kLong;
    while (locator.Find(WindowQuery().Id(1).Title("&OK")) && Clock::now() < goneUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(locator.Find(WindowQuery().Id(1).Title("&OK")).has_value());

    // The home screen answers the keyboard again: Ctrl+N opens the
    // new-project form.
    ASSERT_FALSE(WaitForView(c, m_frame, 0x353535).isNull());
    ASSERT_TRUE(input.Key('n', {kControl}));
    const xcb_window_t form = WaitForWindow(c, input.Root(), "New Project", kLong, m_program.get());
    ASSERT_NE(form, 0u) << "Ctrl+N after the box";
    ASSERT_TRUE(input.Key(0xFF1B)); // Escape: the form closes
    WaitUntilHidden(c, form, kLong);
    EXPECT_FALSE(IsViewable(c, form)) << "Escape left the form open";

    SendDeleteRequest(c, m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
