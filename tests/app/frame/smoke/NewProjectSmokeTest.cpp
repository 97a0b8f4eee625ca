// The new-project form in the built program on Xvfb: Ctrl+N on the home
// screen opens it over the frame (new-project-xvfb.png); its OK makes the
// project, saved at once in the project folder, and the form goes.
#include <filesystem>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

TEST_F(ProgramSmoke, CtrlNOpensTheNewProjectFormAndItsOKSavesTheProject)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}));
    XInput& input = *m_input;
    xcb_connection_t* c = input.Connection();

    // Ctrl+N over the home screen.
    const WindowLocator locator(m_dump);
    const std::optional<TreeWindow> top =
        locator.Wait(WindowQuery().Class("QORVANTEL").Title("Qor Vantel"), std::chrono::seconds(30));
    ASSERT_TRUE(top.has_value());
    const std::optional<QPoint> centre = input.CentreOf(locator, *top);
    ASSERT_TRUE(centre.has_value());
    input.MoveTo(*centre);
    ASSERT_TRUE(input.Key('n', {0xFFE3})); // Control_L
    const xcb_window_t form = WaitForWindow(c, input.Root(), "New Project", std::chrono::seconds(60), m_program.get());
    ASSERT_NE(form, 0u) << "no new-project form";
    // Its first paint: the OK button's face shows at its place.
    const std::optional<TreeWindow> ok =
        locator.Wait(WindowQuery().Id(1).Title("OK"), std::chrono::seconds(30));
    ASSERT_TRUE(ok.has_value()) << "the dump does not name the form's OK";
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    SaveShot(GrabWindow(c, input.Root()), "new-project");
    SaveShot(GrabWindow(c, form), "new-project-form");

    // Its OK: the form goes and the project is saved at once.
    const std::optional<QPoint> okCentre = input.CentreOf(locator, *ok);
    ASSERT_TRUE(okCentre.has_value());
    input.Click(*okCentre);
    WaitUntilHidden(c, form, std::chrono::seconds(30));
    EXPECT_FALSE(IsViewable(c, form));
    // A crowded machine took about 30 s from the OK to the file.
    bool saved = false;
    const auto written = Clock::now() + std::chrono::seconds(120);
    while (!saved && Clock::now() < written) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.File("")))
            saved = saved || entry.path().extension() == ".qvxp";
        if (!saved)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(saved) << "no project file was written";

    SendDeleteRequest(c, m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
