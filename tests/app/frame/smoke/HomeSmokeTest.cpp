// The home screen in the built program on Xvfb (1920 x 1080): the splash
// floats centred while the program starts and is gone once the frame shows;
// the frame then shows the home screen (header, control bar with the
// new-project tile, offline slides, the empty recent list) in place of the
// editor, home-xvfb.png; the same at 1.5, home-xvfb-150.png.
#include "SmokeSupport.h"

namespace {

using namespace smoke;

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The first viewable top-level window of the size, 0 when none.
xcb_window_t FindViewableOfSize(xcb_connection_t* c, xcb_window_t root, int width, int height)
{
    xcb_window_t found = 0;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        if (!IsViewable(c, children[i]))
            continue;
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr);
        if (g && g->width == width && g->height == height)
            found = children[i];
        free(g);
    }
    free(tree);
    return found;
}

uint32_t Rgb(const QImage& shot, int x, int y) { return shot.pixel(x, y) & 0xFFFFFF; }

TEST_F(ProgramSmoke, TheSplashShowsWhileItStartsThenTheHomeScreen)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    const XConnection x(xvfb.Display());
    ASSERT_FALSE(xcb_connection_has_error(x.c));
    xcb_connection_t* c = x.c;
    const xcb_window_t root = x.Root();

    Child program({VX_PROGRAM}, ProgramEnv(xvfb.Display()));
    ASSERT_TRUE(program.Started());
    // The splash while the frame starts: 382 x 229, centred.
    xcb_window_t splash = 0;
    const auto until = Clock::now() + std::chrono::seconds(120);
    while (!splash && !FindWindow(c, root, "Qor Vantel") && Clock::now() < until && !program.Wait(std::chrono::milliseconds(0))) {
        splash = FindViewableOfSize(c, root, 382, 229);
        if (!splash)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(splash, 0u) << "no splash before the frame";
    const auto paintedUntil = Clock::now() + std::chrono::seconds(10);
    // The latest grab until the picture shows or the splash goes.
    QImage splashShot;
    while (IsViewable(c, splash) && Clock::now() < paintedUntil) {
        const QImage grab = GrabWindow(c, splash);
        if (!grab.isNull())
            splashShot = grab;
        if (!splashShot.isNull() && Rgb(splashShot, 191, 114) != 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(splashShot.isNull());
    SaveShot(splashShot, "splash");
    EXPECT_NE(Rgb(splashShot, 191, 114), 0u) << "the splash picture";

    const xcb_window_t frame = WaitForFrame(c, root, program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    EXPECT_FALSE(IsViewable(c, splash)) << "the splash is gone once the frame shows";

    const QImage shot = WaitForPixel(c, frame, 100, 300, 0x353535);
    ASSERT_FALSE(shot.isNull());
    SaveShot(shot, "home");
    ASSERT_EQ(shot.width(), 1280);
    // The header's face, the control bar's face beside the tile, the tile.
    EXPECT_EQ(Rgb(shot, 700, 60), 0x111111u);
    EXPECT_EQ(Rgb(shot, 10, 500), 0x222222u);
    EXPECT_EQ(Rgb(shot, 100, 300), 0x353535u);

    SendDeleteRequest(c, frame);
    const std::optional<int> exit = program.Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace

namespace {

using namespace smoke;

// At 2880 x 1620 with 144 dpi (factor 1.5; Qt's font dpi stands in for the
// Xft resource, no xrdb being at hand) the home screen is laid out from its
// scaled terms: home-xvfb-150.png.
TEST_F(ProgramSmoke, TheHomeScreenAtOneAndAHalf)
{
    Xvfb xvfb(2880, 1620);
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    const XConnection x(xvfb.Display());
    ASSERT_FALSE(xcb_connection_has_error(x.c));
    std::vector<std::string> env = ProgramEnv(xvfb.Display());
    env.push_back("QT_FONT_DPI=144");
    Child program({VX_PROGRAM}, env);
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(x.c, x.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    const QImage shot = WaitForPixel(x.c, frame, 150, 450, 0x353535);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString::fromStdString(std::string(VX_SHOT_DIR) + "/home-xvfb-150.png"), "PNG"));
    ASSERT_EQ(shot.width(), 1920);
    // The tile and the control bar's face beside it, at 1.5.
    EXPECT_EQ(shot.pixel(150, 450) & 0xFFFFFF, 0x353535u);
    EXPECT_EQ(shot.pixel(15, 750) & 0xFFFFFF, 0x222222u);

    SendDeleteRequest(x.c, frame);
    const std::optional<int> exit = program.Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
