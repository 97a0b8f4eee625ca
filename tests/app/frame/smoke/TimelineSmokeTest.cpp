// The program started on a project shows the editor with the timeline dock
// at the bottom: its rows in the row colour (0x1C1C1C) and the ruler's ticks
// and time codes (0xAAAAAA); Shift+M puts a bookmark's light green marker
// in the ruler's bottom band, under the control bar's face (0x1C1C1C) with
// its 0x111111 strip over the header column's edge (seen once a click on
// the ruler took the cursor bar off it), and Ctrl+Z takes it away. The pictures are written as timeline-xvfb.png and
// timeline-dock-xvfb.png.
#include <cstdlib>
#include <fstream>

#include <QRect>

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

// The bounds of the pixels of colour within area of picture; null when
// there are none.
QRect Bounds(const QImage& picture, QRect area, QRgb colour)
{
    area &= picture.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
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
    const std::optional<int> exit = program.Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

TEST_F(ProgramSmoke, ShiftMPutsABookmarkOnTheRulerAndCtrlZTakesItAway)
{
    const std::string project = WriteEmptyProject(m_dir.File("bookmark.qvxp"));
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM, project}));
    XInput& input = *m_input;
    xcb_connection_t* c = input.Connection();
    ASSERT_FALSE(WaitForTicks(c, m_frame).isNull());
    const QRect frameRect = WindowRect(c, m_frame);
    ASSERT_FALSE(frameRect.isNull());
    input.MoveTo(frameRect.center());

    constexpr QRgb kMarker = 0x72C853; // the default bookmark colour
    ASSERT_TRUE(input.Key(0x6D, {kShift}));
    QImage shot = WaitForColour(c, m_frame, kMarker, 0);
    // The cursor bar stands over the new marker at frame 0: a click on the
    // ruler further right takes the cursor (and the bar) there.
    const QRect first = Bounds(shot, QRect(0, shot.height() / 2, shot.width(), shot.height()), kMarker);
    ASSERT_FALSE(first.isNull()) << "the bookmark's marker";
    input.Click(frameRect.topLeft() + QPoint(first.left() + 300, first.top() - 8));
    shot = WaitForColour(c, m_frame, kMarker, 30);
    SaveShot(shot, "timeline-dock");
    EXPECT_GT(CountColour(shot, shot.height() / 2, shot.height(), kMarker), 10) << "the bookmark's marker";
    // At frame 0 the marker starts at the ruler's left edge and ends with
    // the ruler's ticks (the bottom band of the 32-pixel ruler).
    const QRect marker = Bounds(shot, QRect(0, shot.height() / 2, shot.width(), shot.height()), kMarker);
    ASSERT_FALSE(marker.isNull());
    // The ruler's ticks beside the marker (the zoom bar below has that
    // colour too).
    const QRect ticks = Bounds(shot, QRect(marker.right() + 1, marker.top() - 32, 400, 64), 0xAAAAAA);
    ASSERT_FALSE(ticks.isNull());
    EXPECT_LE(std::abs(marker.bottom() - ticks.bottom()), 1) << "the marker stands on the ruler's bottom";
    EXPECT_GT(marker.top(), ticks.bottom() - 16) << "the marker keeps to the ruler's bottom half";
    // The control bar, 40 high right above the ruler: its face and, at
    // S(177) of the dock, its two-pixel strip ending at the ruler's left.
    const int barMiddle = ticks.bottom() - 31 - 1 - 20;
    const int rulerLeft = marker.left();
    const auto at = [&](int x) { return shot.pixel(x, barMiddle) & 0xFFFFFF; };
    EXPECT_EQ(at(rulerLeft - 10), 0x1C1C1Cu) << "the bar's face left of the strip";
    EXPECT_EQ(at(rulerLeft - 2), 0x1C1C1Cu);
    EXPECT_EQ(at(rulerLeft - 1), 0x111111u) << "the strip";
    EXPECT_EQ(at(rulerLeft), 0x111111u) << "the strip";
    EXPECT_EQ(at(rulerLeft + 1), 0x1C1C1Cu) << "the bar's face right of the strip";
    ASSERT_TRUE(input.Key(0x7A, {0xFFE3}));
    shot = WaitForColour(c, m_frame, kMarker, -1);
    EXPECT_EQ(CountColour(shot, shot.height() / 2, shot.height(), kMarker), 0) << "the undone bookmark's marker";
    // The edited project would ask before closing: the test ends the program.
}

} // namespace
