// The program started on a project shows the editor with the timeline dock
// at the bottom: its rows in the row colour (0x1C1C1C) and the ruler's ticks
// and time codes (0xAAAAAA). The picture is written as timeline-xvfb.png.
#include <fstream>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

// Pixels of colour in the rows y0..y1 of picture.
int CountColour(const QImage& picture, int y0, int y1, QRgb colour)
{
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(y1, picture.height()); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == colour)
                ++count;
    return count;
}

TEST_F(ProgramSmoke, TheEditorShowsTheTimelineWithRulerAndRows)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    const XConnection x(xvfb.Display());
    ASSERT_FALSE(xcb_connection_has_error(x.c));
    const std::string project = m_dir.File("timeline.qvxp");
    std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()));
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(x.c, x.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    // The dock's ticks appear once the editor's panes are shown.
    QImage shot;
    const auto until = Clock::now() + std::chrono::seconds(60);
    do {
        shot = GrabWindow(x.c, frame);
        if (!shot.isNull() && CountColour(shot, shot.height() / 2, shot.height(), 0xAAAAAA) > 50)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    ASSERT_FALSE(shot.isNull());
    SaveShot(shot, "timeline");
    // The dock fills the lower part of the window: rows and ruler ticks.
    const int top = shot.height() / 2;
    EXPECT_GT(CountColour(shot, top, shot.height(), 0x1C1C1C), 20000) << "the rows' colour";
    EXPECT_GT(CountColour(shot, top, shot.height(), 0xAAAAAA), 50) << "the ruler's ticks and time codes";

    SendDeleteRequest(x.c, frame);
    const std::optional<int> exit = program.Wait(std::chrono::seconds(60));
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
