// The update window in the built program on Xvfb: the version service (a
// local server) offers a newer version, so once the frame shows the update
// window runs over the home screen, whose header carries the update mark
// (update-window-xvfb.png); its close button ends it and the program goes
// on and closes normally.
#include <fstream>

#include "LocalHttpAnswer.h"
#include "SmokeSupport.h"

namespace {

using namespace smoke;

TEST_F(ProgramSmoke, AnOfferedUpdateShowsTheUpdateWindowAtTheStartAndItsCloseGoesOn)
{
    LocalHttpAnswer service("200 OK", "42");
    std::ofstream(m_site->IniPath(), std::ios::app) << "VersionCheck=" << service.Url() << "\n";
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}));
    XInput& input = *m_input;
    xcb_connection_t* c = input.Connection();
    const xcb_window_t update = WaitForWindow(c, input.Root(), "Update", std::chrono::seconds(60), m_program.get());
    ASSERT_NE(update, 0u) << "no update window";
    EXPECT_EQ(service.Requests(), 1);

    // Its first paint, then a person's click on its close button (id 2).
    const WindowLocator locator(m_dump);
    const std::optional<TreeWindow> close = locator.Wait(WindowQuery().Id(2).Title("Cancel"), std::chrono::seconds(30));
    ASSERT_TRUE(close.has_value()) << "the dump does not name the close button";
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    SaveShot(GrabWindow(c, input.Root()), "update-window");
    const std::optional<QPoint> centre = input.CentreOf(locator, *close);
    ASSERT_TRUE(centre.has_value());
    input.Click(*centre);
    WaitUntilHidden(c, update, std::chrono::seconds(30));
    EXPECT_FALSE(IsViewable(c, update));

    SendDeleteRequest(c, m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
