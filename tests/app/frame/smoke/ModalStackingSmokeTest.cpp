// Modal windows under a window manager (openbox): the export dialog is
// transient for the main window (WM_TRANSIENT_FOR), and a click on the main
// window does not put the main window over it: the dialog stays above its
// owner in the manager's stacking (_NET_CLIENT_LIST_STACKING) while the
// manager handles the click. The picture is modal-over-owner-xvfb.png.
#include <algorithm>

#include "PictureInTheBin.h"
#include "WindowManager.h"

namespace {

using namespace smoke;

// The place of w in the stacking, bottom 0; -1 when it is not managed.
int StackIndex(xcb_connection_t* c, xcb_window_t root, xcb_window_t w)
{
    const std::vector<xcb_window_t> stack = ClientStacking(c, root);
    const auto it = std::find(stack.begin(), stack.end(), w);
    return it == stack.end() ? -1 : int(it - stack.begin());
}

TEST_F(ProgramSmoke, ModalDialogStaysAboveItsOwnerUnderAWindowManager)
{
    PictureInTheBin run;
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "stacking.qvxp",
                                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                     "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n"));
    ASSERT_NO_FATAL_FAILURE(run.AddWithQ());
    xcb_connection_t* c = run.C();
    const xcb_window_t root = run.input->Root();
    XInput& input = *run.input;

    // The manager takes over the windows already shown.
    Openbox wm(run.xvfb->Display(), c, root);
    ASSERT_TRUE(wm.Ready()) << "openbox did not start";
    const auto managedUntil = Clock::now() + std::chrono::seconds(60);
    while (StackIndex(c, root, run.frame) < 0 && Clock::now() < managedUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GE(StackIndex(c, root, run.frame), 0) << "openbox does not manage the main window";

    const QPoint origin = RootOrigin(c, run.frame, root);
    const QSize size = WindowSize(c, run.frame);
    // A point of the main window far from where the dialog comes (it is
    // centred): the timeline's lower left corner.
    const QPoint outside = origin + QPoint(40, size.height() - 40);
    input.Click(outside);

    xcb_window_t dialog = 0;
    const auto dialogUntil = Clock::now() + std::chrono::seconds(120);
    while (!dialog && Clock::now() < dialogUntil) {
        // The keyboard goes to the main window: a manager that took over a
        // window already shown may leave the focus elsewhere until asked,
        // and where the keys go is not what this test is about.
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, run.frame, XCB_CURRENT_TIME);
        xcb_flush(c);
        ASSERT_TRUE(input.Key('e', {kControl}));
        dialog = WaitForClient(c, root, "Export", std::chrono::seconds(15));
    }
    if (!dialog)
        SaveShot(GrabWindow(c, root), "modal-over-owner-no-dialog");
    ASSERT_NE(dialog, 0u) << "no export dialog";
    EXPECT_EQ(TransientFor(c, dialog), run.frame) << "the dialog names its owner";
    ASSERT_GT(StackIndex(c, root, dialog), StackIndex(c, root, run.frame));

    // The click on the owner: while the manager handles it the dialog never
    // goes below the main window.
    input.Click(outside);
    bool above = true;
    const auto watchUntil = Clock::now() + std::chrono::seconds(3);
    while (above && Clock::now() < watchUntil) {
        above = StackIndex(c, root, dialog) > StackIndex(c, root, run.frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    SaveShot(GrabWindow(c, root), "modal-over-owner");
    std::string stack;
    for (xcb_window_t w : ClientStacking(c, root))
        stack += " " + std::to_string(w) + (w == dialog ? "(dialog)" : w == run.frame ? "(main)" : "");
    EXPECT_TRUE(above) << "the main window covered its modal dialog; bottom to top:" << stack;
    EXPECT_TRUE(IsViewable(c, dialog));
}

} // namespace
