// The program started with QT_SCALE_FACTOR=1.5 on a 1920 x 1080 screen: it
// takes the factor as its own scale, so its windows are as large in the
// window layer as on the server (under Qt's scaling the layer measured a
// 1280-pixel frame the server showed 1920 wide, and a modal box it could not
// draw came up black). The notice the scaled window brings is drawn, Enter
// closes it and the frame ends on the delete request. The pictures are
// qt-scale-notice-xvfb.png and qt-scale-home-xvfb.png.
#include <algorithm>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

// The share of pixels of a picture that are not black.
double Drawn(const QImage& picture)
{
    if (picture.isNull())
        return 0;
    int64_t drawn = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0)
                ++drawn;
    return double(drawn) / (double((picture.width() + 1) / 2) * ((picture.height() + 1) / 2));
}

TEST_F(ProgramSmoke, QtsScaleFactorBecomesTheProgramsOwnScale)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());
    xcb_connection_t* c = m_input->Connection();
    std::vector<std::string> env = ProgramEnv(m_xvfb->Display(), m_dump);
    env.push_back("QT_SCALE_FACTOR=1.5");
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}, env));

    // The notice over the frame, drawn (a box of the frame's title).
    xcb_window_t notice = 0;
    QImage box;
    const auto until = Clock::now() + std::chrono::seconds(120);
    while (Clock::now() < until) {
        notice = OtherWindowTitled(c, m_input->Root(), "Qor Vantel", m_frame);
        box = notice ? GrabWindow(c, notice) : QImage();
        if (Drawn(box) > 0.5)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    SaveShot(GrabWindow(c, m_input->Root()), "qt-scale-notice");
    ASSERT_NE(notice, 0u) << "the screen-too-small notice";
    // The layer's pixels are the screen's: the frame and the notice are as
    // wide in its window tree as on the X server (under Qt's scaling the
    // layer measured 1280 where the server showed 1920).
    std::vector<int> widths;
    for (const TreeWindow& w : ReadWindowTree(m_dump))
        if (w.visible && w.handle == w.top)
            widths.push_back(w.Width());
    std::string listed;
    for (int w : widths)
        listed += " " + std::to_string(w);
    for (const xcb_window_t w : {m_frame, notice})
        EXPECT_NE(std::find(widths.begin(), widths.end(), WindowSize(c, w).width()), widths.end())
            << "a window " << WindowSize(c, w).width() << " wide on the server; the layer's:" << listed;
    ASSERT_GT(Drawn(box), 0.5) << "the notice is not drawn";
    ASSERT_TRUE(WaitForFocus(c, notice, std::chrono::seconds(30)));
    ASSERT_TRUE(m_input->Key(kReturn));
    WaitUntilHidden(c, notice, std::chrono::seconds(30));
    ASSERT_FALSE(IsViewable(c, notice)) << "Enter closed the notice";

    // The home screen takes input again: its window answers the delete
    // request by ending.
    const QImage home = GrabWindow(c, m_frame);
    SaveShot(home, "qt-scale-home");
    EXPECT_GT(Drawn(home), 0.5);
    SendDeleteRequest(c, m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
