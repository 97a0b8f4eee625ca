// The program started with QT_SCALE_FACTOR=1.5 on a 1920 x 1080 screen: it
// takes the factor as its own scale, so its windows are as large in the
// window layer as on the server (under Qt's scaling the layer measured a
// 1280-pixel frame the server showed 1920 wide, and a modal box it could not
// draw came up black over a frozen window). The window fits the screen once
// made lower, so no screen-too-small notice comes; the frame ends on the
// delete request. The picture is qt-scale-home-xvfb.png.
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

    // The layer's pixels are the screen's: the frame is as wide in its
    // window tree as on the X server (under Qt's scaling the layer measured
    // 1280 where the server showed 1920).
    const int serverWidth = WindowSize(c, m_frame).width();
    std::vector<int> widths;
    const auto until = Clock::now() + std::chrono::seconds(60);
    do {
        widths.clear();
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.handle == w.top)
                widths.push_back(w.Width());
        if (std::find(widths.begin(), widths.end(), serverWidth) != widths.end())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    std::string listed;
    for (int w : widths)
        listed += " " + std::to_string(w);
    EXPECT_NE(std::find(widths.begin(), widths.end(), serverWidth), widths.end())
        << "the frame is " << serverWidth << " wide on the server; the layer's windows:" << listed;
    EXPECT_EQ(serverWidth, 1920) << "the default window at 1.5";

    // Drawn, and it fits the screen once made lower: no notice stands over it.
    const QImage home = WaitForPixel(c, m_frame, 150, 450, 0x353535, std::chrono::seconds(60));
    SaveShot(GrabWindow(c, m_input->Root()), "qt-scale-home");
    EXPECT_GT(Drawn(home), 0.5);
    EXPECT_EQ(OtherWindowTitled(c, m_input->Root(), "Qor Vantel", m_frame), 0u) << "a notice over a window that fits";
    SendDeleteRequest(c, m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
