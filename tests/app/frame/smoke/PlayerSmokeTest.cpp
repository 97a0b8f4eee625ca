// The built program with a project: once the editor shows, the player pane
// lies in it: the control panel's 0x1C1C1C strip around its play button and
// a one-pixel 0x2D2D2D frame around a black preview (nothing is shown yet).
#include <fstream>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

TEST_F(ProgramSmoke, TheEditorShowsThePlayerStripAndItsFramedBlackPreview)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    const XConnection x(xvfb.Display());
    const std::string project = m_dir.File("player.qvxp");
    std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    const std::string dump = m_dir.File("window-tree.txt");
    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display(), dump));
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(x.c, x.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";

    // The play button shows once the editor does; its panel's parent is the
    // player, whose child 1 is the preview panel.
    const WindowLocator locator(dump);
    const std::optional<TreeWindow> play = locator.Wait(WindowQuery().Id(10392), std::chrono::seconds(60));
    ASSERT_TRUE(play.has_value()) << "the editor's player";
    const std::optional<TreeWindow> panel = locator.ParentOf(*play);
    ASSERT_TRUE(panel.has_value());
    const std::optional<TreeWindow> player = locator.ParentOf(*panel);
    ASSERT_TRUE(player.has_value());
    std::optional<TreeWindow> preview;
    for (const TreeWindow& child : locator.ChildrenOf(player->handle))
        if (child.id == 1)
            preview = child;
    ASSERT_TRUE(preview.has_value());
    const std::optional<TreeWindow> top = locator.TopOf(*play);
    ASSERT_TRUE(top.has_value());

    // Painted once it shows: wait for the strip's face beside the button.
    QImage shot;
    const int stripX = play->left - top->left - 12, stripY = play->topEdge - top->topEdge + play->Height() / 2;
    const auto until = Clock::now() + std::chrono::seconds(30);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shot = GrabWindow(x.c, frame);
    } while ((shot.isNull() || (shot.pixel(stripX, stripY) & 0xFFFFFF) != 0x1C1C1Cu) && Clock::now() < until);
    ASSERT_FALSE(shot.isNull());
    SaveShot(shot, "player-editor");
    EXPECT_EQ(shot.pixel(stripX, stripY) & 0xFFFFFF, 0x1C1C1Cu) << "the strip";
    const int left = preview->left - top->left, topY = preview->topEdge - top->topEdge;
    const int midX = left + preview->Width() / 2, midY = topY + preview->Height() / 2;
    EXPECT_EQ(shot.pixel(left - 1, midY) & 0xFFFFFF, 0x2D2D2Du) << "the frame, left";
    EXPECT_EQ(shot.pixel(midX, topY - 1) & 0xFFFFFF, 0x2D2D2Du) << "the frame, top";
    EXPECT_EQ(shot.pixel(left - 2, midY) & 0xFFFFFF, 0x1C1C1Cu) << "outside the frame";
    EXPECT_EQ(shot.pixel(midX, midY) & 0xFFFFFF, 0u) << "a black preview";

    SendDeleteRequest(x.c, frame);
    const std::optional<int> exit = program.Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
