// The built program as scripts/run.sh starts it, on an X server of its own
// (Xvfb, 1920 x 1080) with private XDG folders: it opens its "Qor Vantel"
// window, a second start hands over to it and ends (one naming a project has
// the running program open it), and a delete request from the window system
// closes it with exit code 0 and "Backup" = 0 written.
#include <fstream>
#include <iterator>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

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

    // The window can be mapped before its first paint: wait for the caption's face.
    const QImage shot = WaitForPixel(c, frame, 600, 5, 0x111111);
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
    const std::optional<int> exit = program.Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
    EXPECT_EQ(RegistryDword(u"Backup"), std::optional<uint32_t>(0));
    EXPECT_TRUE(RegistryDword(u"Layout.cx").has_value());
    EXPECT_TRUE(RegistryDword(u"ListViewType").has_value());
}

} // namespace

namespace {

using namespace smoke;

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
    // Started without arguments: the home screen covers the client area.
    constexpr int kX = 100, kY = 300; // inside the contents window once the editor shows
    QImage shot = WaitForPixel(c, frame, kX, kY, 0x353535);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x353535u) << "the home screen's new-project tile";

    Child second({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()));
    ASSERT_TRUE(second.Started());
    const std::optional<int> secondExit = second.Wait(std::chrono::seconds(60));
    ASSERT_TRUE(secondExit.has_value()) << "the second instance did not end";
    EXPECT_EQ(*secondExit, 0);
    // The running program takes the path and shows the editor.
    shot = WaitForPixel(c, frame, kX, kY, 0x222222);
    EXPECT_FALSE(HasRegistryValue(u"ReqProj"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "the contents window's face";
    EXPECT_TRUE(shot.save(QString::fromStdString(std::string(VX_SHOT_DIR) + "/main-frame-handed-over.png"), "PNG"));

    SendDeleteRequest(c, frame);
    const std::optional<int> exit = program.Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
    const std::string settings = ReadFile(m_dir.File("data") + "/Qor/QorVantel/Option.dat");
    EXPECT_NE(settings.find("Path=\"" + project + "\""), std::string::npos) << settings;
}

} // namespace
