// The export dialog in the running program on Xvfb: a picture imported
// through the chooser goes on the timeline with Q, Ctrl+E saves the project
// and opens the export dialog over the frame (export-dialog-xvfb.png), its
// preset buttons named in the window dump; its Cancel closes it and no
// progress window follows.
#include <filesystem>
#include <fstream>

#include <QColor>

#include "SmokeSupport.h"
#include "XInput.h"

namespace {

using namespace smoke;

TEST_F(ProgramSmoke, CtrlEOpensTheExportDialogOverATimelineWithAClip)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    XInput input(xvfb.Display());
    ASSERT_TRUE(input.Ok()) << "no XTEST on the test's server";
    xcb_connection_t* c = input.Connection();
    const std::string project = m_dir.File("export.qvxp");
    // An empty project of 1280 × 720 at 25 fps.
    std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<CBRANWEKP Version=\"1, 0, 0, 4\" Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(0xE0, 0x30, 0x30));
    ASSERT_TRUE(picture.save(QString::fromStdString(m_dir.File("red.png"))));

    const std::string dump = m_dir.File("window-tree.txt");
    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display(), dump), m_dir.Path().string());
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    QImage shot;
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < until) {
        shot = GrabWindow(c, frame);
        if (!shot.isNull() && shot.pixel(shot.width() / 2, shot.height() * 3 / 4) != shot.pixel(0, 0))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(ImportByChooser(input, frame, "red.png", std::chrono::seconds(30))) << "no import chooser";
    const QRect contents(0, 40, shot.width() / 2, shot.height() / 2 - 40);
    const auto tileUntil = Clock::now() + std::chrono::seconds(60);
    do {
        shot = GrabWindow(c, frame);
        if (!shot.isNull() && Reds(shot, contents) > 2000)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < tileUntil);
    ASSERT_GT(Reds(shot, contents), 2000) << "no tile in the bin";

    // Q adds the picture at the timeline cursor; an empty timeline opens no
    // export dialog, so Ctrl+E goes again until the dialog shows.
    const QImage beforeAdd = shot;
    const QRect rows(0, shot.height() / 2, shot.width(), shot.height() / 2);
    ASSERT_TRUE(input.Key('q'));
    const auto rowsUntil = Clock::now() + std::chrono::seconds(60);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        shot = GrabWindow(c, frame);
    } while (Clock::now() < rowsUntil && Changed(shot, beforeAdd, rows) <= 500);
    ASSERT_GT(Changed(shot, beforeAdd, rows), 500) << "the clip on the timeline";

    xcb_window_t dialog = 0;
    const auto dialogUntil = Clock::now() + std::chrono::seconds(120);
    while (!dialog && Clock::now() < dialogUntil) {
        ASSERT_TRUE(input.Key('e', {kControl}));
        dialog = WaitForWindow(c, input.Root(), "Export", std::chrono::seconds(15), &program);
    }
    ASSERT_NE(dialog, 0u) << "no export dialog";
    const WindowLocator locator(dump);
    // The HD preset's button (11338).
    ASSERT_TRUE(locator.Wait(WindowQuery().Id(11338), std::chrono::seconds(30)).has_value())
        << "the dump does not name the preset buttons";
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    SaveShot(GrabWindow(c, input.Root()), "export-dialog");

    // Cancel closes the dialog without an export.
    const std::optional<TreeWindow> cancel = locator.Wait(WindowQuery().Id(2).Title("Cancel"), std::chrono::seconds(30));
    ASSERT_TRUE(cancel.has_value());
    const std::optional<QPoint> cancelCentre = input.CentreOf(locator, *cancel);
    ASSERT_TRUE(cancelCentre.has_value());
    input.Click(*cancelCentre);
    WaitUntilHidden(c, dialog, std::chrono::seconds(30));
    EXPECT_FALSE(IsViewable(c, dialog));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(FindWindow(c, input.Root(), "Export"), 0u) << "no progress window follows a closed dialog";
    // The edited project would ask before closing: the test ends the program.
}

} // namespace
