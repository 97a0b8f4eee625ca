// The letter box in the running program on Xvfb: a red video with a white
// grid goes on the timeline of a 1920 × 1080 project with Q; the effect
// page's search finds Letter Box, whose tile tries it; OK keeps it and the
// player shows bars above and below. A double-click on the clip opens the
// clip effects pane, whose 4:3 button turns them into bars left and right
// only (letterbox-panel-xvfb.png); OK closes the pane, Ctrl+Z and Ctrl+Y
// swap the two looks, Ctrl+S saves the 4:3 bars (VID102 = VID103 = 222),
// and the program started again on the saved project shows them. There,
// Spurting Heart tried from its tile: palette 16 from its palette button's
// pop-up enables its colour row, OK keeps it and Ctrl+S saves VID105 = 16.
#include <algorithm>

#include "EffectTrial.h"
#include "PlayerPane.h"

namespace generator_panels_smoke { // named: the smoke files share one unity batch

using namespace smoke;

constexpr auto kLimit = std::chrono::seconds(120);

constexpr const char* kProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                 "Resolution=\"1920:1080\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";
constexpr const char* kEmptied = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- emptied -->\n<CBRANWEKP "
                                 "Version=\"1, 0, 0, 4\" Resolution=\"1920:1080\" Fps=\"25\"><CRClipArr/>"
                                 "</CBRANWEKP>\n";

// A value row's slider.
constexpr long long kSliderId = 10997;

// Spurting Heart's palette button (its panel's third row), the palette
// pop-up's first bar, the colour row's swatch button.
constexpr int kMediaTab = 10025, kOverlaysTab = 10028;
constexpr long long kPaletteButton = 11002, kFirstBar = 10925, kSwatch = 10426;
// The effect's id in a saved CRFilter tag and the palette that enables the colour.
constexpr int kSpurtingHeartId = 100, kPalette = 16;

// The letter box panel at scale 1: its only value row (opacity) 210 below
// the panel's top, the strip's first button (4:3) centred 33 right of the
// panel's left edge and 60 below its top.
constexpr int kOpacityTop = 210, kFourThreeX = 33, kFourThreeY = 60;

// Width over height of the red picture in box: the rows and columns of
// which a tenth is red; 0 without any.
double RedAspect(const QImage& shot, const QRect& box)
{
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), shot.height() - 1); ++y) {
        int reds = 0;
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), shot.width() - 1); ++x)
            reds += StrongRed(shot.pixel(x, y)) ? 1 : 0;
        if (reds * 10 >= box.width())
            (top < 0 ? top : bottom) = y, bottom = y;
    }
    for (int x = std::max(0, box.left()); x <= std::min(box.right(), shot.width() - 1); ++x) {
        int reds = 0;
        for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), shot.height() - 1); ++y)
            reds += StrongRed(shot.pixel(x, y)) ? 1 : 0;
        if (reds * 10 >= box.height())
            (left < 0 ? left : right) = x, right = x;
    }
    if (top < 0 || left < 0)
        return 0.0;
    return double(right - left + 1) / double(bottom - top + 1);
}

// An int attribute of the saved effect of id; nullopt without it or before
// the file is written whole.
std::optional<int> SavedValueOf(const std::string& text, int id, const std::string& name)
{
    if (text.find("</CBRANWEKP>") == std::string::npos || text.find("<!-- emptied -->") != std::string::npos)
        return std::nullopt;
    const std::string tag = " ID=\"" + std::to_string(id) + "\"", key = " " + name + "=\"";
    for (size_t at = text.find("<CRFilter "); at != std::string::npos; at = text.find("<CRFilter ", at + 1)) {
        const std::string filter = text.substr(at, text.find('>', at) - at);
        if (filter.find(tag) == std::string::npos)
            continue;
        const size_t value = filter.find(key);
        return value == std::string::npos ? std::nullopt : std::optional<int>(std::atoi(filter.c_str() + value + key.size()));
    }
    return std::nullopt;
}

class GeneratorPanels : public ProgramSmoke {
protected:
    // Grabs the frame until the red picture's aspect in the preview holds
    // done; the last aspect seen.
    template <typename Done> double AspectUntil(Done done, std::chrono::seconds limit = kLimit)
    {
        double aspect = 0.0;
        const auto until = Clock::now() + limit;
        do {
            m_shot = GrabWindow(m_run.C(), m_run.frame);
            if (!m_shot.isNull() && done(aspect = RedAspect(m_shot, m_preview)))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        } while (Clock::now() < until);
        return aspect;
    }

    // Ctrl+S (again while nothing comes) until the project, emptied first,
    // holds the first bar pair; its value.
    std::optional<int> SaveBars()
    {
        std::optional<int> value;
        const auto until = Clock::now() + kLimit;
        do {
            std::ofstream(m_run.project) << kEmptied;
            if (!m_run.input->Key('s', {kControl}))
                break;
            const auto wait = Clock::now() + std::chrono::seconds(10);
            do {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                value = SavedEffectValue(m_run.project, "VID102");
            } while (!value && Clock::now() < wait);
        } while (!value && Clock::now() < until);
        return value;
    }

    std::string Tree() const { return ReadFile(m_dump); }

    // A visible window of id; with top, only one in another top-level window.
    std::optional<TreeWindow> Visible(long long id, uint64_t outside = 0) const
    {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == id && w.Width() > 0 && (outside == 0 || w.top != outside))
                return w;
        return std::nullopt;
    }

    // The strong red pixels of the swatch button of the palette button's
    // colour row, the panel's only one (its veil while disabled leaves none).
    int SwatchReds(const WindowLocator& locator, const TreeWindow& palette)
    {
        std::optional<TreeWindow> swatch;
        for (const TreeWindow& row : locator.ChildrenOf(palette.parent))
            if (row.visible)
                for (const TreeWindow& child : locator.ChildrenOf(row.handle))
                    if (child.visible && child.id == kSwatch)
                        swatch = child;
        m_shot = GrabWindow(m_run.C(), m_run.frame);
        if (!swatch || m_shot.isNull())
            return -1;
        const QRect box = BoxInFrame(locator, *swatch);
        int reds = 0;
        for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), m_shot.height() - 1); ++y)
            for (int x = std::max(0, box.left()); x <= std::min(box.right(), m_shot.width() - 1); ++x)
                reds += StrongRed(m_shot.pixel(x, y)) ? 1 : 0;
        return reds;
    }

    PictureInTheBin m_run;
    QRect m_preview; // the player's picture in the frame
    QImage m_shot;
};

TEST_F(GeneratorPanels, LetterBoxBarsFromItsTileAndItsFourThreeButton)
{
    m_run.mediaName = "grid.mp4";
    m_run.mediaFilter = ",drawgrid=w=80:h=80:t=6:c=white";
    m_dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(m_run.Open(m_dir, *m_site, "letterbox.qvxp", kProject, m_dump));
    ASSERT_NO_FATAL_FAILURE(m_run.AddWithQ());
    xcb_connection_t* c = m_run.C();
    XInput& input = *m_run.input;
    // The 1280 × 720 clip offers its size to the project, which keeps its own.
    ASSERT_TRUE(DeclineQuestion(input, m_run.frame, kLimit)) << "the profile question";
    const WindowLocator locator(m_dump);

    // The player's picture.
    m_preview = FindPlayer(locator, kLimit).preview;
    ASSERT_FALSE(m_preview.isEmpty()) << "the player's preview";
    const double plain = AspectUntil([](double a) { return a > 1.6 && a < 1.95; }, std::chrono::seconds(20));
    if (!(plain > 1.6 && plain < 1.95))
        SaveShot(m_shot, "letterbox-start");
    ASSERT_GT(plain, 1.6) << "the clip's 16:9 on the player";
    ASSERT_LT(plain, 1.95);

    // The clip on the rows; the effect page's search finds Letter Box, whose
    // tile tries it; OK keeps it.
    const EffectTrial trial(m_run, m_dump, kLimit);
    const std::optional<QPoint> onClip = trial.ClipOnRows();
    ASSERT_TRUE(onClip.has_value()) << "the clip on the rows";
    ASSERT_TRUE(trial.Try("letter box", "Letter Box")) << "no trial of Letter Box from its tile:\n" << Tree();
    ASSERT_TRUE(trial.ClickAway(kTrialPaneOk));
    const double framed = AspectUntil([](double a) { return a > 2.0; });
    EXPECT_GT(framed, 2.0) << "no bars above and below";

    // A double-click on the clip opens the clip effects pane with the panel.
    ASSERT_TRUE(trial.OpenClipPane(*onClip)) << "no clip effects pane after a double-click on the clip";
    // The panel's opacity row: the visible slider's row in the pane.
    std::optional<TreeWindow> opacity;
    const auto rowUntil = Clock::now() + kLimit;
    while (!opacity && Clock::now() < rowUntil) {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == kSliderId && w.Width() > 40)
                if (const std::optional<TreeWindow> row = locator.ParentOf(w);
                    row && BoxInFrame(locator, *row).center().x() < m_shot.width() / 2)
                    opacity = row;
        if (!opacity)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(opacity.has_value()) << "no value row in the pane:\n" << Tree();
    const std::optional<QPoint> fourThree =
        input.ToRoot(locator, *opacity, kFourThreeX, kFourThreeY - kOpacityTop);
    ASSERT_TRUE(fourThree.has_value());
    input.Click(*fourThree);
    const double narrowed = AspectUntil([](double a) { return a > 0.0 && a < 1.5; });
    SaveShot(m_shot, "letterbox-panel");
    ASSERT_LT(narrowed, 1.5) << "the 4:3 button left other bars";
    ASSERT_GT(narrowed, 1.2) << "bars left and right only";
    ASSERT_TRUE(trial.ClickAway(kTrialPaneOk)) << "the pane stayed after OK";

    // Ctrl+Z and Ctrl+Y swap the two looks.
    input.Click(*onClip); // the keys go to the frame
    ASSERT_TRUE(input.Key('z', {kControl}));
    EXPECT_GT(AspectUntil([](double a) { return a > 2.0; }), 2.0) << "Ctrl+Z did not give the bars above and below back";
    ASSERT_TRUE(input.Key('y', {kControl}));
    EXPECT_LT(AspectUntil([](double a) { return a > 0.0 && a < 1.5; }), 1.5) << "Ctrl+Y did not give the 4:3 back";

    // Saved: the 4:3 bars of a 16:9 preview.
    const std::optional<int> first = SaveBars();
    ASSERT_TRUE(first.has_value()) << ReadFile(m_run.project);
    EXPECT_EQ(*first, 222);
    EXPECT_EQ(SavedEffectValue(m_run.project, "VID103").value_or(-1), 222);
    EXPECT_EQ(SavedEffectValue(m_run.project, "VID100").value_or(-1), 0);
    const std::string saved = ReadFile(m_run.project);

    // Started again on the saved project, the player shows the 4:3 bars.
    m_run.program.reset();
    std::ofstream(m_run.project) << saved;
    m_run.program = std::make_unique<Child>(std::vector<std::string>{VX_PROGRAM, m_run.project},
                                            ProgramEnvironment(m_dir, *m_site, m_run.xvfb->Display(), m_dump),
                                            m_dir.Path().string());
    ASSERT_TRUE(m_run.program->Started());
    m_run.frame = WaitForProgramFrame(c, input.Root(), *m_run.program);
    ASSERT_NE(m_run.frame, 0u);
    m_preview = FindPlayer(WindowLocator(m_dump), kLimit).preview;
    ASSERT_FALSE(m_preview.isEmpty()) << "the reopened player's preview";
    EXPECT_LT(AspectUntil([](double a) { return a > 0.0 && a < 1.5; }), 1.5) << "the reopened project lost the bars";

    // Spurting Heart tried from its tile on the overlay page with the clip
    // selected: its colour row greyed by the first palette. The reopened
    // program may show the page it left, whose tab then shows nothing new:
    // the media page first (a short wait where it was shown).
    const WindowLocator reopened(m_dump);
    const EffectTrial hearts(m_run, m_dump, kLimit);
    const std::optional<QPoint> clip = hearts.ClipOnRows();
    ASSERT_TRUE(clip.has_value()) << "the clip on the reopened rows";
    input.Click(*clip);
    EffectTrial(m_run, m_dump, std::chrono::seconds(10)).ShowTab(kMediaTab);
    ASSERT_TRUE(hearts.ShowTab(kOverlaysTab) && hearts.Search("spurting heart", "Spurting Heart")) << "no trial of Spurting Heart from its tile:\n"
                                                                << Tree();
    ASSERT_TRUE(reopened.Wait(WindowQuery().Id(kPaletteButton), kLimit)) << "no palette button:\n" << Tree();
    const std::optional<TreeWindow> palette = Visible(kPaletteButton);
    ASSERT_TRUE(palette.has_value());
    const auto greyed = Clock::now() + kLimit;
    while (SwatchReds(reopened, *palette) != 0 && Clock::now() < greyed)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(SwatchReds(reopened, *palette), 0) << "the colour row is not greyed at the first palette";

    // The palette button's pop-up (clicked again while it does not show),
    // then its bar of palette 16.
    std::optional<TreeWindow> bar;
    const auto shown = Clock::now() + kLimit;
    while (!bar && Clock::now() < shown) {
        input.Click(*input.CentreOf(reopened, *palette));
        const auto wait = Clock::now() + std::chrono::seconds(5);
        while (!(bar = Visible(kFirstBar + kPalette, palette->top)) && Clock::now() < wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(bar.has_value()) << "no palette pop-up:\n" << Tree();
    input.Click(*input.CentreOf(reopened, *bar));
    const auto enabled = Clock::now() + kLimit;
    while (SwatchReds(reopened, *palette) <= 20 && Clock::now() < enabled)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    SaveShot(m_shot, "spurting-heart-palette");
    ASSERT_GT(SwatchReds(reopened, *palette), 20) << "palette 16 left the colour row greyed";
    ASSERT_TRUE(hearts.ClickAway(kTrialPaneOk)) << "the pane stayed after OK";

    // Saved: the palette.
    input.Click(*clip); // the keys go to the frame
    const std::string withHearts = hearts.SaveUntil(
        kEmptied, [](const std::string& t) { return SavedValueOf(t, kSpurtingHeartId, "VID105").has_value(); });
    EXPECT_EQ(SavedValueOf(withHearts, kSpurtingHeartId, "VID105").value_or(-1), kPalette) << withHearts;
}

} // namespace generator_panels_smoke
