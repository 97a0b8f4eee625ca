// The background pane in the running program on Xvfb: the Two-Color Linear
// tile of the media page's backgrounds opens the pane of a new background;
// Preset and the preset grid's seventh picture paint the player in its two
// colours; OK keeps the background in the bin and Q puts it on the
// timeline. A double-click on the clip opens the pane with the preset's
// colours on its colour buttons; the midpoint's slider moved and OK, Ctrl+S
// saves the new midpoint (VID102) with the colours (VID100, VID101),
// Ctrl+Z the old midpoint, Ctrl+Y the new one, which the reopened pane
// shows (background-pane-xvfb.png).
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "EffectTrial.h"
#include "ListItems.h"
#include "PlayerPane.h"

namespace unit_panes_smoke { // named: the smoke files share one unity batch

using namespace smoke;

constexpr auto kLimit = std::chrono::seconds(120);

constexpr const char* kProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                 "Resolution=\"1920:1080\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";
constexpr const char* kEmptied = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- emptied -->\n<CBRANWEKP "
                                 "Version=\"1, 0, 0, 4\" Resolution=\"1920:1080\" Fps=\"25\"><CRClipArr/>"
                                 "</CBRANWEKP>\n";

// Window ids: the media page's Backgrounds button and list, the timeline's
// ruler (its left edge is time 0), the pane's Preset button and preset
// grid, a value row's label, slider and read-out, a colour row's label and
// button.
constexpr int kBackgrounds = 10542, kBackgroundList = 3, kRuler = 3, kPreset = 10735, kPresetGrid = 2;
constexpr int kRowLabel = 10994, kRowSlider = 10997, kRowValue = 10996, kColourLabel = 10539, kColourButton = 10426;
// The backgrounds' tiles at scale 1: 110 wide, Two-Color Linear the second;
// the preset grid's seventh picture has the colours below.
constexpr int kTileWidth = 110, kLinearTile = 1, kSeventhPreset = 6;
// The preset's colours, as the player shows them (red, green, blue) and as
// the project saves them (0x00BBGGRR).
constexpr QRgb kFirst = 0xFFC372, kSecond = 0xFF5F6F;
// The player's picture passes through the engine's colour conversion: its
// colours are within 22 of the unit's in each channel.
constexpr int kPlayerTolerance = 22;
constexpr const char* kFirstSaved = "7521279";  // 0x72C3FF
constexpr const char* kSecondSaved = "7299071"; // 0x6F5FFF

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Pixels of the box near colour.
int Near(const QImage& shot, const QRect& box, QRgb colour, int tolerance)
{
    int count = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), shot.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), shot.width() - 1); ++x)
            count += Near(shot.pixel(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

// An attribute of the first background unit of a saved project; empty
// before the file is written whole with it (or while it is the emptied one).
std::string SavedUnitAttribute(const std::string& text, const std::string& name)
{
    if (text.find("</CBRANWEKP>") == std::string::npos || text.find("<!-- emptied -->") != std::string::npos)
        return {};
    const size_t clip = text.find("<CRClip Type=\"8\"");
    const size_t unit = clip == std::string::npos ? clip : text.find("<CRCUnitArr ", clip);
    if (unit == std::string::npos)
        return {};
    const std::string tag = text.substr(unit, text.find('>', unit) - unit);
    const std::string key = " " + name + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string::npos)
        return {};
    const size_t close = tag.find('"', at + key.size());
    return tag.substr(at + key.size(), close - at - key.size());
}

class UnitPanes : public ProgramSmoke {
protected:
    std::string Tree() const { return ReadFile(m_dump); }

    // The visible window of id beside the label of labelId titled label.
    std::optional<TreeWindow> InRow(int labelId, const std::string& label, int id) const
    {
        const std::vector<TreeWindow> windows = ReadWindowTree(m_dump);
        for (const TreeWindow& l : windows)
            if (l.visible && l.id == labelId && l.title == label)
                for (const TreeWindow& w : windows)
                    if (w.visible && w.parent == l.parent && w.id == id)
                        return w;
        return std::nullopt;
    }
    // Waits until the midpoint's read-out holds done.
    std::string MidpointUntil(const std::function<bool(const std::string&)>& done) const
    {
        std::string value;
        const auto until = Clock::now() + kLimit;
        do {
            const std::optional<TreeWindow> shown = InRow(kRowLabel, "Midpoint", kRowValue);
            value = shown ? shown->title : std::string();
            if (done(value))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (Clock::now() < until);
        return value;
    }

    // Ctrl+S (again while nothing comes) until the project, emptied first,
    // holds a midpoint that satisfies done; the last text read.
    std::string SaveUntil(const std::function<bool(const std::string&)>& done)
    {
        std::string text;
        const auto until = Clock::now() + kLimit;
        do {
            std::ofstream(m_run.project) << kEmptied;
            if (!m_run.input->Key('s', {kControl}))
                break;
            const auto wait = Clock::now() + std::chrono::seconds(10);
            do {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                text = ReadFile(m_run.project);
            } while (text.find("<!-- emptied -->") != std::string::npos && Clock::now() < wait);
        } while (!done(SavedUnitAttribute(text, "VID102")) && Clock::now() < until);
        return text;
    }

    // Double-clicks the clip until its pane shows.
    bool OpenPane() const
    {
        const WindowLocator locator(m_dump);
        const auto until = Clock::now() + kLimit;
        while (Clock::now() < until) {
            m_run.input->Click(m_onClip);
            m_run.input->Click(m_onClip);
            if (locator.Wait(WindowQuery().Id(kTrialPaneOk), std::chrono::seconds(5)))
                return true;
        }
        return false;
    }

    PictureInTheBin m_run;
    QPoint m_onClip; // a point on the clip on the rows, on the root window
};

TEST_F(UnitPanes, LinearBackgroundPresetOnTheTimelineItsMidpointSavedUndoneAndShownAgain)
{
    m_dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(m_run.Open(m_dir, *m_site, "backgrounds.qvxp", kProject, m_dump));
    xcb_connection_t* c = m_run.C();
    XInput& input = *m_run.input;
    const WindowLocator locator(m_dump);
    const EffectTrial trial(m_run, m_dump, kLimit);
    const QRect preview = FindPlayer(locator, kLimit).preview;
    ASSERT_FALSE(preview.isEmpty()) << "the player's preview";

    // The backgrounds' list, then the tile until its pane shows.
    const auto backgroundList = [&]() -> std::optional<TreeWindow> {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == kBackgroundList && w.className.rfind("CZEObjListCtrl:", 0) == 0)
                return w;
        return std::nullopt;
    };
    const std::optional<TreeWindow> button = locator.Wait(WindowQuery().Id(kBackgrounds), kLimit);
    ASSERT_TRUE(button.has_value()) << Tree();
    std::optional<TreeWindow> list;
    const auto listUntil = Clock::now() + kLimit;
    while (!(list = backgroundList()) && Clock::now() < listUntil) { // clicks are eaten while the busy cover is up
        input.Click(*input.CentreOf(locator, *button));
        const auto seen = Clock::now() + std::chrono::seconds(3);
        while (!(list = backgroundList()) && Clock::now() < seen)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (list)
            break;
    }
    ASSERT_TRUE(list.has_value()) << "no backgrounds' list:\n" << Tree();
    const auto paneUntil = Clock::now() + kLimit;
    while (!locator.Find(WindowQuery().Id(kTrialPaneOk)) && Clock::now() < paneUntil) {
        input.MoveTo(*input.ToRoot(locator, *list, kLinearTile * kTileWidth + 50, 30));
        input.Click(*input.ToRoot(locator, *list, kLinearTile * kTileWidth + 55, 34));
        locator.Wait(WindowQuery().Id(kTrialPaneOk), std::chrono::seconds(5));
    }
    ASSERT_TRUE(locator.Find(WindowQuery().Id(kTrialPaneOk)).has_value()) << "no pane from the tile";

    // Preset, the seventh picture: the player in the preset's colours, the
    // first at the left edge, the second at the right.
    const std::optional<TreeWindow> preset = locator.Wait(WindowQuery().Id(kPreset), kLimit);
    ASSERT_TRUE(preset.has_value());
    const QImage before = GrabWindow(c, m_run.frame);
    const auto grid = [&] { return locator.Find(WindowQuery().Id(kPresetGrid).Class("CZEWND:400000:8:7f00:10")); };
    const auto gridUntil = Clock::now() + kLimit;
    while (!grid() && Clock::now() < gridUntil) {
        input.Click(*input.CentreOf(locator, *preset));
        locator.Wait(WindowQuery().Id(kPresetGrid).Class("CZEWND:400000:8:7f00:10"), std::chrono::seconds(5));
    }
    ASSERT_TRUE(grid().has_value()) << "no preset grid:\n" << Tree();
    const std::optional<TreeWindow> presets = ListIn(locator, *grid());
    ASSERT_TRUE(presets.has_value()) << "no list in the preset grid:\n" << Tree();
    const std::string missed = ClickListItem(input, locator, *presets, kSeventhPreset, kLimit);
    ASSERT_EQ(missed, "") << Tree();
    const QRect leftEdge(preview.left() + 2, preview.top() + preview.height() / 4, 4, preview.height() / 2);
    const QRect rightEdge(preview.right() - 6, preview.top() + preview.height() / 4, 4, preview.height() / 2);
    QImage painted;
    const auto paintUntil = Clock::now() + kLimit;
    do {
        painted = GrabWindow(c, m_run.frame);
        if (!painted.isNull() && Near(painted, leftEdge, kFirst, kPlayerTolerance) > leftEdge.width() * leftEdge.height() / 2 &&
            Near(painted, rightEdge, kSecond, kPlayerTolerance) > rightEdge.width() * rightEdge.height() / 2)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < paintUntil);
    if (Near(painted, leftEdge, kFirst, kPlayerTolerance) <= leftEdge.width() * leftEdge.height() / 2)
        SaveShot(painted, "background-preset");
    ASSERT_GT(Near(painted, leftEdge, kFirst, kPlayerTolerance), leftEdge.width() * leftEdge.height() / 2) << "the preset's first colour";
    ASSERT_GT(Near(painted, rightEdge, kSecond, kPlayerTolerance), rightEdge.width() * rightEdge.height() / 2) << "its second";
    ASSERT_GT(Changed(painted, before, preview), preview.width() * preview.height() / 2);
    ASSERT_TRUE(trial.ClickAway(kTrialPaneOk)) << "the pane stayed after OK";

    // Q puts the background, selected in the bin, on the timeline.
    const QImage empty = GrabWindow(c, m_run.frame);
    ASSERT_FALSE(empty.isNull());
    const QRect rows(0, empty.height() / 2, empty.width(), empty.height() / 2);
    ASSERT_TRUE(input.Key('q'));
    const QImage added = WaitForChange(c, m_run.frame, empty, rows, 2000);
    ASSERT_GT(Changed(added, empty, rows), 2000) << "no background on the rows";
    const std::optional<TreeWindow> ruler = locator.Find(WindowQuery().Id(kRuler).Class("CQFWnd:400000:8:7f00:10"));
    ASSERT_TRUE(ruler.has_value()) << Tree();
    const QRect rulerBox = BoxInFrame(locator, *ruler);
    QRect clip;
    for (int y = rulerBox.bottom() + 1; y < added.height(); ++y)
        for (int x = rulerBox.left(); x <= rulerBox.right(); ++x)
            if (added.pixel(x, y) != empty.pixel(x, y))
                clip |= QRect(x, y, 1, 1);
    ASSERT_GT(clip.width(), 40) << "the clip on the rows";
    m_onClip = *input.ToRoot(locator, *ruler, clip.center().x() - rulerBox.left(), clip.center().y() - rulerBox.top());

    // Its pane shows the preset's colours on the colour buttons.
    ASSERT_TRUE(OpenPane()) << "no pane after a double-click on the clip";
    ASSERT_EQ(MidpointUntil([](const std::string& v) { return !v.empty(); }), "50.0") << Tree();
    const std::optional<TreeWindow> first = InRow(kColourLabel, "Color 1", kColourButton);
    const std::optional<TreeWindow> second = InRow(kColourLabel, "Color 2", kColourButton);
    ASSERT_TRUE(first && second) << Tree();
    const QImage pane = GrabWindow(c, m_run.frame);
    EXPECT_GT(Near(pane, BoxInFrame(locator, *first), kFirst, 2), 20) << "the first colour's button";
    EXPECT_GT(Near(pane, BoxInFrame(locator, *second), kSecond, 2), 20) << "the second colour's button";

    // The midpoint's knob dragged from the middle to three quarters.
    const std::optional<TreeWindow> slider = InRow(kRowLabel, "Midpoint", kRowSlider);
    ASSERT_TRUE(slider.has_value());
    input.Drag(*input.ToRoot(locator, *slider, slider->Width() / 2, slider->Height() / 2),
               *input.ToRoot(locator, *slider, slider->Width() * 3 / 4, slider->Height() / 2), 10);
    const std::string moved = MidpointUntil([](const std::string& v) { return !v.empty() && v != "50.0"; });
    ASSERT_NE(moved, "50.0") << "the midpoint did not move";
    ASSERT_TRUE(trial.ClickAway(kTrialPaneOk)) << "the pane stayed after OK";

    // Saved with the colours; Ctrl+Z gives the old midpoint, Ctrl+Y the new.
    input.Click(m_onClip); // the keys go to the frame again
    const std::string text = SaveUntil([](const std::string& v) { return !v.empty() && v != "500"; });
    const std::string after = SavedUnitAttribute(text, "VID102");
    ASSERT_FALSE(after.empty()) << text;
    ASSERT_NE(after, "500") << "the moved midpoint was not saved";
    EXPECT_EQ(SavedUnitAttribute(text, "VID100"), kFirstSaved);
    EXPECT_EQ(SavedUnitAttribute(text, "VID101"), kSecondSaved);
    ASSERT_TRUE(input.Key('z', {kControl}));
    EXPECT_EQ(SavedUnitAttribute(SaveUntil([](const std::string& v) { return v == "500"; }), "VID102"), "500")
        << "Ctrl+Z";
    ASSERT_TRUE(input.Key('y', {kControl}));
    EXPECT_EQ(SavedUnitAttribute(SaveUntil([&](const std::string& v) { return v == after; }), "VID102"), after)
        << "Ctrl+Y";

    // Reopened, the pane shows the moved midpoint.
    ASSERT_TRUE(OpenPane());
    EXPECT_EQ(MidpointUntil([&](const std::string& v) { return v == moved; }), moved);
    SaveShot(GrabWindow(c, m_run.frame), "background-pane");
    ASSERT_TRUE(trial.ClickAway(kTrialPaneCancel));
}

} // namespace unit_panes_smoke
