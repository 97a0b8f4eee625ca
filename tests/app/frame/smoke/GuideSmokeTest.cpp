// The guided tour in the built program on Xvfb under openbox, with real
// XTEST input: the home screen's tile and OK make a project and the tour
// follows with its first-run close text; its close button ends it. Help →
// Tutorial lays it over the window again (guided-tour-xvfb.png) with Help's
// close text; Next four times selects the second topic; its close button
// ends it. A second project from the tile shows no tour: the next tour seen
// is the one Help opens. Then the media bin: Properties in an imported H.264
// clip's menu shows "1280 x 720" and "29.97 fps" (media-details-xvfb.png);
// the media bar's view button and Audio leave no video in the bin
// (view-type-popup-xvfb.png).
#include <optional>

#include "HomeScreen.h"
#include "PictureInTheBin.h"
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

// The centre of the red pixels in box of shot; nullopt without any.
std::optional<QPoint> RedCentre(const QImage& shot, const QRect& box)
{
    long long sx = 0, sy = 0, n = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), shot.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), shot.width() - 1); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90)
                sx += x, sy += y, ++n;
        }
    if (n == 0)
        return std::nullopt;
    return QPoint(int(sx / n), int(sy / n));
}

class GuideMedia : public ProgramSmoke {
protected:
    PictureInTheBin m_run;
};

TEST_F(GuideMedia, PropertiesShowAClipsDetailsAndTheViewTypeFiltersTheBin)
{
    m_run.mediaName = "hd.mp4";
    m_run.mediaFilter = ",fps=30000/1001"; // 29.97 frames per second
    const std::string dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(m_run.Open(m_dir, *m_site, "details.qvxp", kEmptyProject, dump));
    xcb_connection_t* c = m_run.C();
    XInput& input = *m_run.input;
    const WindowLocator locator(dump);
    const QImage shot = GrabWindow(c, m_run.frame);
    const std::optional<QPoint> tile = RedCentre(shot, m_run.contents);
    ASSERT_TRUE(tile.has_value()) << "the clip's tile";
    const std::optional<TreeWindow> top =
        locator.Wait(WindowQuery().Class("QORVANTEL").Title("Qor Vantel"), kLong);
    ASSERT_TRUE(top.has_value());
    const std::optional<QPoint> origin = input.ToRoot(locator, *top, 0, 0);
    ASSERT_TRUE(origin.has_value());

    // The tile's menu: Open, Show in folder, Edit, Properties.
    input.Click(*origin + *tile);
    input.Click(*origin + *tile, 3);
    ASSERT_TRUE(locator.Wait(WindowQuery().Class("QVKitPopupMenu"), kLong).has_value()) << "the tile's menu";
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(input.Key(0xFF54)); // Down
    ASSERT_TRUE(input.Key(0xFF0D));     // Return
    const xcb_window_t details = WaitForWindow(c, input.Root(), "Details", kLong);
    ASSERT_NE(details, 0u) << "no details dialog";
    EXPECT_TRUE(locator.Wait(WindowQuery().Id(10038).Title("1280 x 720"), kLong).has_value()) << "the size";
    EXPECT_TRUE(locator.Wait(WindowQuery().Id(10036).Title("29.97 fps"), kLong).has_value()) << "the rate";
    EXPECT_TRUE(locator.Wait(WindowQuery().Id(10047).Title("44100"), kLong).has_value()) << "the sample rate";
    SaveShot(GrabWindow(c, input.Root()), "media-details");
    const std::optional<TreeWindow> ok = locator.Wait(WindowQuery().Id(1).Title("OK"), kLong);
    ASSERT_TRUE(ok.has_value());
    input.Click(*input.CentreOf(locator, *ok));
    WaitUntilHidden(c, details, kLong);
    ASSERT_FALSE(IsViewable(c, details)) << "the details stayed";

    // The view button's pop-up, Audio: no video tile is left.
    const std::optional<TreeWindow> view = locator.Wait(WindowQuery().Id(11063), kLong);
    ASSERT_TRUE(view.has_value()) << "the media bar's view button";
    input.Click(*input.CentreOf(locator, *view));
    const std::optional<TreeWindow> audio = locator.Wait(WindowQuery().Id(10927), kLong);
    ASSERT_TRUE(audio.has_value()) << "the pop-up's Audio";
    SaveShot(GrabWindow(c, input.Root()), "view-type-popup");
    input.Click(*input.CentreOf(locator, *audio));
    QImage filtered;
    const auto until = Clock::now() + kLong;
    do {
        filtered = GrabWindow(c, m_run.frame);
        if (!filtered.isNull() && !RedCentre(filtered, m_run.contents))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    EXPECT_FALSE(RedCentre(filtered, m_run.contents).has_value()) << "the video stayed in the audio list";
    EXPECT_FALSE(locator.Find(WindowQuery().Id(10927)).has_value()) << "the pop-up stayed";
}

} // namespace guide_smoke
