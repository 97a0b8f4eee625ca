// The guided tour in the built program on Xvfb under openbox, with real
// XTEST input: the home screen's tile and OK make a project and the tour
// follows with its first-run close text; its close button ends it. Help →
// Tutorial lays it over the window again (guided-tour-xvfb.png) with Help's
// close text; Next four times selects the second topic; its close button
// ends it. A second project from the tile shows no tour: the next tour seen
// is the one Help opens.
#include <optional>

#include "HomeScreen.h"
#include "WindowManager.h"

namespace guide_smoke {

using namespace smoke;

constexpr auto kLong = std::chrono::seconds(180);
constexpr int kX = 100, kY = 300; // the tile on the home screen, the contents window in the editor
constexpr long long kHomeTile = 11179, kCaptionHome = 5033, kHelpMenu = 5028, kTourClose = 11265,
                    kTourNext = 11267, kSecondTopic = 11262;
constexpr const char* kFirstRunClose = "Start editing";
constexpr const char* kHelpClose = "Close the tour";

class GuideSmoke : public ProgramSmoke {
protected:
    // Help → Tutorial from the caption's Help menu: its third item.
    void OpenTutorialFromHelp(XInput& input, const WindowLocator& locator)
    {
        const std::optional<TreeWindow> help = locator.Wait(WindowQuery().Id(kHelpMenu), kLong);
        ASSERT_TRUE(help.has_value()) << "the caption's Help";
        input.Click(*input.CentreOf(locator, *help));
        // Once it is open the menu takes the keys: Guide, Tutorial Videos,
        // Tutorial.
        ASSERT_TRUE(locator.Wait(WindowQuery().Class("QVKitPopupMenu"), kLong).has_value()) << "the Help menu";
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(input.Key(0xFF54)); // Down
        ASSERT_TRUE(input.Key(0xFF0D)); // Return
    }
    // Grabs the screen until the window's pixel at (dx, dy) shows rgb.
    QImage WaitForFace(xcb_connection_t* c, XInput& input, const WindowLocator& locator, const TreeWindow& w, int dx,
                       int dy, uint32_t rgb)
    {
        const std::optional<QPoint> at = input.ToRoot(locator, w, dx, dy);
        QImage shot;
        if (!at)
            return shot;
        const auto until = Clock::now() + kLong;
        do {
            shot = GrabWindow(c, input.Root());
            if (!shot.isNull() && (shot.pixel(*at) & 0xFFFFFF) == rgb)
                return shot;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (Clock::now() < until);
        return QImage();
    }
    void ClickId(XInput& input, const WindowLocator& locator, long long id)
    {
        const std::optional<TreeWindow> w = locator.Wait(WindowQuery().Id(id), kLong);
        ASSERT_TRUE(w.has_value()) << "no window " << id;
        input.Click(*input.CentreOf(locator, *w));
    }
};

TEST_F(GuideSmoke, TheTourAfterTheTilesFirstProjectAndFromHelp)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());
    xcb_connection_t* c = m_input->Connection();
    XInput& input = *m_input;
    Openbox wm(m_xvfb->Display(), c, input.Root());
    ASSERT_TRUE(wm.Ready()) << "openbox did not start";
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}, {}, m_dir.Path().string()));
    const WindowLocator locator(m_dump);
    ASSERT_FALSE(WaitForPixel(c, m_frame, kX, kY, 0x353535, kLong).isNull()) << "the home screen";

    // The tile's project: the tour with the first run's close text.
    ASSERT_NO_FATAL_FAILURE(ClickId(input, locator, kHomeTile));
    ASSERT_NO_FATAL_FAILURE(AcceptNewProjectForm(c, input, locator));
    std::optional<TreeWindow> close = WaitForGuidedTour(locator, kLong);
    ASSERT_TRUE(close.has_value()) << "no tour after the tile's project";
    EXPECT_EQ(close->title, kFirstRunClose);
    ASSERT_NO_FATAL_FAILURE(CloseGuidedTour(input, locator));
    ASSERT_FALSE(WaitForPixel(c, m_frame, kX, kY, 0x222222, kLong).isNull()) << "the editor after the tour";

    // Help → Tutorial: the tour over the window, Help's close text.
    ASSERT_NO_FATAL_FAILURE(OpenTutorialFromHelp(input, locator));
    close = WaitForGuidedTour(locator, kLong);
    ASSERT_TRUE(close.has_value()) << "no tour from Help";
    EXPECT_EQ(close->title, kHelpClose);
    const std::optional<TreeWindow> second = locator.Wait(WindowQuery().Id(kSecondTopic), kLong);
    ASSERT_TRUE(second.has_value());
    // The second topic's face is plain until its first step shows.
    const QImage opened = WaitForFace(c, input, locator, *second, second->Width() - 10, 10, 0x353535);
    ASSERT_FALSE(opened.isNull()) << "the tour's second topic";
    SaveShot(opened, "guided-tour");
    for (int i = 0; i < 4; ++i)
        ASSERT_NO_FATAL_FAILURE(ClickId(input, locator, kTourNext));
    EXPECT_FALSE(WaitForFace(c, input, locator, *second, second->Width() - 10, 10, 0x444444).isNull())
        << "four steps on, the second topic is selected";
    ASSERT_NO_FATAL_FAILURE(CloseGuidedTour(input, locator));

    // A second project from the tile: no tour; the next one is Help's.
    ASSERT_NO_FATAL_FAILURE(ClickId(input, locator, kCaptionHome));
    ASSERT_FALSE(WaitForPixel(c, m_frame, kX, kY, 0x353535, kLong).isNull()) << "the home again";
    ASSERT_NO_FATAL_FAILURE(ClickId(input, locator, kHomeTile));
    ASSERT_NO_FATAL_FAILURE(AcceptNewProjectForm(c, input, locator));
    ASSERT_FALSE(WaitForPixel(c, m_frame, kX, kY, 0x222222, kLong).isNull()) << "the editor, no tour";
    ASSERT_NO_FATAL_FAILURE(OpenTutorialFromHelp(input, locator));
    close = WaitForGuidedTour(locator, kLong);
    ASSERT_TRUE(close.has_value());
    EXPECT_EQ(close->title, kHelpClose) << "the tile showed the tour a second time";
    ASSERT_NO_FATAL_FAILURE(CloseGuidedTour(input, locator));

    SendDeleteRequest(c, m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace guide_smoke
