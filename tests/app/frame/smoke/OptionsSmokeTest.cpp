// The options dialog in the built program on Xvfb: F5 opens it over the
// frame (options-dialog-xvfb.png); on its Edit page the titles' default
// length typed as 7 is in Option.dat once the Close button ended it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

std::string ReadOptionFile(const std::string& folder)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().filename() == "Option.dat") {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
    return {};
}

TEST_F(ProgramSmoke, F5OpensTheOptionsAndATitleLengthOf7IsSavedOnClose)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}));
    XInput& input = *m_input;
    xcb_connection_t* c = input.Connection();

    const WindowLocator locator(m_dump);
    const std::optional<TreeWindow> top =
        locator.Wait(WindowQuery().Class("QORVANTEL").Title("Qor Vantel"), std::chrono::seconds(30));
    ASSERT_TRUE(top.has_value());
    const std::optional<QPoint> centre = input.CentreOf(locator, *top);
    ASSERT_TRUE(centre.has_value());
    input.MoveTo(*centre);
    ASSERT_TRUE(input.Key(0xFFC2)); // F5
    const xcb_window_t options = WaitForWindow(c, input.Root(), "Options", std::chrono::seconds(60), m_program.get());
    ASSERT_NE(options, 0u) << "no options dialog";
    const std::optional<TreeWindow> editTab = locator.Wait(WindowQuery().Id(11008), std::chrono::seconds(30));
    ASSERT_TRUE(editTab.has_value()) << "the dump does not name the Edit tab";
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    SaveShot(GrabWindow(c, input.Root()), "options-dialog");

    // The Edit page: the titles' number box takes 7 typed into its editor.
    const std::optional<QPoint> tab = input.CentreOf(locator, *editTab);
    ASSERT_TRUE(tab.has_value());
    input.Click(*tab);
    const std::optional<TreeWindow> box = locator.Wait(WindowQuery().Id(11016), std::chrono::seconds(30));
    ASSERT_TRUE(box.has_value()) << "no titles' length box";
    const std::optional<QPoint> boxCentre = input.CentreOf(locator, *box);
    ASSERT_TRUE(boxCentre.has_value());
    input.Click(*boxCentre);
    // Its in-place editor (its one child) takes the typed 7 and closes on
    // Return, committing it.
    const auto hasEditor = [&](bool wanted) {
        const auto until = Clock::now() + std::chrono::seconds(30);
        while (locator.ChildrenOf(box->handle).empty() == wanted && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return locator.ChildrenOf(box->handle).empty() != wanted;
    };
    ASSERT_TRUE(hasEditor(true)) << "the box's editor did not open";
    ASSERT_TRUE(input.Key('7'));
    ASSERT_TRUE(input.Key(0xFF0D)); // Return
    ASSERT_TRUE(hasEditor(false)) << "the box's editor did not close";

    // Close: the settings file holds the new length.
    const std::optional<TreeWindow> close = locator.Wait(WindowQuery().Id(10867), std::chrono::seconds(30));
    ASSERT_TRUE(close.has_value());
    const std::optional<QPoint> closeCentre = input.CentreOf(locator, *close);
    ASSERT_TRUE(closeCentre.has_value());
    input.Click(*closeCentre);
    WaitUntilHidden(c, options, std::chrono::seconds(30));
    EXPECT_FALSE(IsViewable(c, options));
    std::string text;
    const auto written = Clock::now() + std::chrono::seconds(30);
    while ((text = ReadOptionFile(m_dir.File("data"))).find("<CRSetTXUnitArr Duration=\"7\"") == std::string::npos &&
           Clock::now() < written)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(text.find("<CRSetTXUnitArr Duration=\"7\""), std::string::npos) << text;

    SendDeleteRequest(c, m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
