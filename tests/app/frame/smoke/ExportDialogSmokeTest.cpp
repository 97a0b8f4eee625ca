// The export dialog in the running program on Xvfb: a picture imported
// through the chooser goes on the timeline with Q, Ctrl+E saves the project
// and opens the export dialog over the frame (export-dialog-xvfb.png), its
// preset buttons named in the window dump; its Cancel closes it and no
// progress window follows.
#include "PictureInTheBin.h"

namespace {

using namespace smoke;

TEST_F(ProgramSmoke, CtrlEOpensTheExportDialogOverATimelineWithAClip)
{
    // An empty project of 1280 × 720 at 25 fps; the picture goes on the
    // timeline with Q.
    PictureInTheBin run;
    const std::string dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "export.qvxp",
                                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                     "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n",
                                     dump));
    ASSERT_NO_FATAL_FAILURE(run.AddWithQ());
    XInput& input = *run.input;
    xcb_connection_t* c = run.C();

    // An empty timeline opens no export dialog, so Ctrl+E goes again until
    // the dialog shows.
    xcb_window_t dialog = 0;
    const auto dialogUntil = Clock::now() + std::chrono::seconds(120);
    while (!dialog && Clock::now() < dialogUntil) {
        ASSERT_TRUE(input.Key('e', {kControl}));
        dialog = WaitForWindow(c, input.Root(), "Export", std::chrono::seconds(15), run.program.get());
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
    // A click that a busy program took before the dialog took input is
    // given again.
    for (int attempt = 0; attempt < 4 && IsViewable(c, dialog); ++attempt) {
        input.Click(*cancelCentre);
        WaitUntilHidden(c, dialog, std::chrono::seconds(30));
    }
    EXPECT_FALSE(IsViewable(c, dialog));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(FindWindow(c, input.Root(), "Export"), 0u) << "no progress window follows a closed dialog";
    // The edited project would ask before closing: the test ends the program.
}

} // namespace
