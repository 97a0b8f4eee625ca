// The program started on a project shows the editor with the timeline dock
// at the bottom: its rows in the row colour (0x1C1C1C) and the ruler's ticks
// and time codes (0xAAAAAA); Shift+M puts a bookmark's light green marker
// on the ruler and Ctrl+Z takes it away. The pictures are written as
// timeline-xvfb.png and timeline-dock-xvfb.png.
#include <fstream>

#include "SmokeSupport.h"
#include "XInput.h"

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

// Waits up to a minute for the dock's ticks in the lower half of frame.
QImage WaitForTicks(xcb_connection_t* c, xcb_window_t frame)
{
    QImage shot;
    const auto until = Clock::now() + std::chrono::seconds(60);
    do {
        shot = GrabWindow(c, frame);
        if (!shot.isNull() && CountColour(shot, shot.height() / 2, shot.height(), 0xAAAAAA) > 50)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    return shot;
}

// The lower half of frame until it holds more than `more` (or, for -1, no)
// pixels of colour, for at most 30 seconds; the last picture.
QImage WaitForColour(xcb_connection_t* c, xcb_window_t frame, QRgb colour, int more)
{
    QImage shot;
    const auto until = Clock::now() + std::chrono::seconds(30);
    do {
        shot = GrabWindow(c, frame);
        if (!shot.isNull()) {
            const int count = CountColour(shot, shot.height() / 2, shot.height(), colour);
            if (more < 0 ? count == 0 : count > more)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    return shot;
}

std::string WriteEmptyProject(const std::string& path)
{
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    return path;
}

TEST_F(ProgramSmoke, TheEditorShowsTheTimelineWithRulerAndRows)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    const XConnection x(xvfb.Display());
    ASSERT_FALSE(xcb_connection_has_error(x.c));
    const std::string project = WriteEmptyProject(m_dir.File("timeline.qvxp"));
    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()));
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(x.c, x.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    // The dock's ticks appear once the editor's panes are shown.
    const QImage shot = WaitForTicks(x.c, frame);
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

TEST_F(ProgramSmoke, ShiftMPutsABookmarkOnTheRulerAndCtrlZTakesItAway)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    XInput input(xvfb.Display());
    ASSERT_TRUE(input.Ok()) << "no XTEST on the test's server";
    xcb_connection_t* c = input.Connection();
    const std::string project = WriteEmptyProject(m_dir.File("bookmark.qvxp"));
    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()));
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    ASSERT_FALSE(WaitForTicks(c, frame).isNull());
    const QRect frameRect = WindowRect(c, frame);
    ASSERT_FALSE(frameRect.isNull());
    input.MoveTo(frameRect.center());

    constexpr QRgb kMarker = 0x72C853; // the default bookmark colour
    ASSERT_TRUE(input.Key(0x6D, {kShift}));
    QImage shot = WaitForColour(c, frame, kMarker, 10);
    SaveShot(shot, "timeline-dock");
    EXPECT_GT(CountColour(shot, shot.height() / 2, shot.height(), kMarker), 10) << "the bookmark's marker";
    ASSERT_TRUE(input.Key(0x7A, {0xFFE3}));
    shot = WaitForColour(c, frame, kMarker, -1);
    EXPECT_EQ(CountColour(shot, shot.height() / 2, shot.height(), kMarker), 0) << "the undone bookmark's marker";
    // The edited project would ask before closing: the test ends the program.
}

} // namespace
