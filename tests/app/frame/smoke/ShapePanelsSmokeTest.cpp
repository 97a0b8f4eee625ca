// The pie chart's panel in the running program on Xvfb: the Shapes page's
// add mark puts a pie chart on the timeline of a 1920 × 1080 project, and a
// double-click on the clip opens its pane. Its animation turned off shows the
// whole pie at the clip's start; its count set to 3 by the slider changes the
// player's picture. OK, Ctrl+S saves VID101 = 3 and VID100 = 0, Ctrl+Z the
// old values, Ctrl+Y the new ones, and the reopened pane shows the count
// (pie-chart-panel-xvfb.png).
#include <algorithm>
#include <functional>

#include "EffectTrial.h"
#include "PlayerPane.h"

namespace shape_panels_smoke { // named: the smoke files share one unity batch

using namespace smoke;

constexpr auto kLimit = std::chrono::seconds(120);

constexpr const char* kProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                 "Resolution=\"1920:1080\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";
constexpr const char* kEmptied = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- emptied -->\n<CBRANWEKP "
                                 "Version=\"1, 0, 0, 4\" Resolution=\"1920:1080\" Fps=\"25\"><CRClipArr/>"
                                 "</CBRANWEKP>\n";

// Window ids: the Shapes tab, the timeline's ruler (its left edge is time
// 0), a value row's label, slider and read-out.
constexpr int kShapesTab = 11299, kRuler = 3, kRowLabel = 10994, kRowSlider = 10997, kRowValue = 10996,
              kAnimated = 10503;
// The Shapes page's tiles at scale 1: 110 × 103 from the list's corner, the
// thumbnail 96 × 54 seven pixels in, its add mark 87, 47 from the tile's
// corner; the pie chart is the fourth tile of the first row.
constexpr int kTileWidth = 110, kAddX = 87, kAddY = 47, kPieTile = 3;
// The pie chart's count: 1-10.
constexpr int kCountLow = 1, kCountHigh = 10;

// An attribute of the first owned unit of a saved project; empty before the
// file is written whole with it (or while it is the emptied one).
std::string SavedUnitAttribute(const std::string& text, const std::string& name)
{
    if (text.find("</CBRANWEKP>") == std::string::npos || text.find("<!-- emptied -->") != std::string::npos)
        return {};
    const size_t owned = text.find("<CROwneUnit ");
    const size_t unit = owned == std::string::npos ? owned : text.find("<CRCUnitArr ", owned);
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

class ShapePanels : public ProgramSmoke {
protected:
    std::string Tree() const { return ReadFile(m_dump); }

    // The visible window of id whose row (its parent) holds the label.
    std::optional<TreeWindow> InRow(const std::string& label, int id) const
    {
        const std::vector<TreeWindow> windows = ReadWindowTree(m_dump);
        for (const TreeWindow& l : windows)
            if (l.visible && l.id == kRowLabel && l.title == label)
                for (const TreeWindow& w : windows)
                    if (w.visible && w.parent == l.parent && w.id == id)
                        return w;
        return std::nullopt;
    }
    // The read-out of the row labelled label; empty without it.
    std::string ReadOut(const std::string& label) const
    {
        const std::optional<TreeWindow> value = InRow(label, kRowValue);
        return value ? value->title : std::string();
    }
    // Waits until the read-out holds done.
    std::string ReadOutUntil(const std::string& label, const std::function<bool(const std::string&)>& done) const
    {
        std::string value;
        const auto until = Clock::now() + kLimit;
        while (!done(value = ReadOut(label)) && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return value;
    }

    // Ctrl+S (again while nothing comes) until the project, emptied first,
    // satisfies done; the last text read.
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
        } while (!done(text) && Clock::now() < until);
        return text;
    }
    // The saved count (VID101) and animation (VID100) once they satisfy done.
    std::pair<std::string, std::string> SavedPie(const std::function<bool(const std::string&, const std::string&)>& done)
    {
        const std::string text = SaveUntil([&](const std::string& t) {
            const std::string count = SavedUnitAttribute(t, "VID101"), animation = SavedUnitAttribute(t, "VID100");
            return !count.empty() && !animation.empty() && done(count, animation);
        });
        return {SavedUnitAttribute(text, "VID101"), SavedUnitAttribute(text, "VID100")};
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

    // Grabs the frame until the preview differs from before in more than
    // `more` pixels.
    QImage PreviewChange(const QImage& before, int more) const
    {
        return WaitForChange(m_run.C(), m_run.frame, before, m_previewBox, more);
    }

    PictureInTheBin m_run;
    QPoint m_onClip;   // a point on the clip on the rows, on the root window
    QRect m_previewBox; // the player's picture in the frame's picture
};

TEST_F(ShapePanels, PieChartCountAndAnimationSavedUndoneAndShownAgain)
{
    m_dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(m_run.Open(m_dir, *m_site, "shapes.qvxp", kProject, m_dump));
    xcb_connection_t* c = m_run.C();
    XInput& input = *m_run.input;
    const WindowLocator locator(m_dump);
    const EffectTrial trial(m_run, m_dump, kLimit);
    const PlayerBoxes player = FindPlayer(locator, kLimit);
    m_previewBox = player.preview;
    ASSERT_FALSE(m_previewBox.isEmpty()) << "the player's preview";

    // The pie chart's add mark on the Shapes page: a clip on the rows.
    ASSERT_TRUE(trial.ShowTab(kShapesTab)) << "the Shapes page";
    const std::vector<TreeWindow> lists = trial.VisibleLists();
    ASSERT_FALSE(lists.empty());
    const TreeWindow& list = lists.back();
    const QImage empty = GrabWindow(c, m_run.frame);
    ASSERT_FALSE(empty.isNull());
    const QRect rows(0, empty.height() / 2, empty.width(), empty.height() / 2);
    QImage added;
    const auto addUntil = Clock::now() + kLimit;
    while (Clock::now() < addUntil) { // the mark shows while the pointer is over the tile
        input.MoveTo(*input.ToRoot(locator, list, kPieTile * kTileWidth + 50, 30));
        input.MoveTo(*input.ToRoot(locator, list, kPieTile * kTileWidth + kAddX, kAddY));
        input.Click(*input.ToRoot(locator, list, kPieTile * kTileWidth + kAddX, kAddY));
        const auto placed = Clock::now() + std::chrono::seconds(5);
        do {
            added = GrabWindow(c, m_run.frame);
            if (!added.isNull() && Changed(added, empty, rows) > 2000)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        } while (Clock::now() < placed);
        if (!added.isNull() && Changed(added, empty, rows) > 2000)
            break;
    }
    ASSERT_GT(Changed(added, empty, rows), 2000) << "no pie chart on the rows";
    // The clip: the changed pixels of the rows below the ruler.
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

    // The clip's pane: the player shows its start, where the slices'
    // animation has not begun; its check off shows the whole pie.
    const int enough = m_previewBox.width() * m_previewBox.height() / 100;
    ASSERT_TRUE(OpenPane()) << "no pane after a double-click on the clip";
    ASSERT_EQ(ReadOutUntil("Count", [](const std::string& v) { return !v.empty(); }), "5") << Tree();
    const QImage start = GrabWindow(c, m_run.frame);
    const std::optional<TreeWindow> animated = locator.Find(WindowQuery().Id(kAnimated));
    ASSERT_TRUE(animated.has_value()) << Tree();
    input.Click(*input.ToRoot(locator, *animated, 8, 4));
    const QImage framed = PreviewChange(start, enough);
    ASSERT_GT(Changed(framed, start, m_previewBox), enough) << "no pie on the player";

    // Count 3 by its slider's knob: the player's picture changes.
    const std::optional<TreeWindow> slider = InRow("Count", kRowSlider);
    ASSERT_TRUE(slider.has_value());
    const auto knob = [&](int value) {
        return *input.ToRoot(locator, *slider, slider->Width() * (value - kCountLow) / (kCountHigh - kCountLow),
                             slider->Height() / 2);
    };
    input.Drag(knob(5), knob(3), 10);
    ASSERT_EQ(ReadOutUntil("Count", [](const std::string& v) { return v == "3"; }), "3");
    const QImage three = PreviewChange(framed, enough);
    ASSERT_GT(Changed(three, framed, m_previewBox), enough) << "the count did not change the picture";
    ASSERT_TRUE(trial.ClickAway(kTrialPaneOk)) << "the pane stayed after OK";

    // Saved, undone and redone: the count and the animation are one step.
    input.Click(m_onClip); // the keys go to the frame again
    const auto pie = [&](const std::string& count, const std::string& animation) {
        return SavedPie([&](const std::string& n, const std::string& a) { return n == count && a == animation; });
    };
    const std::pair<std::string, std::string> changed{"3", "0"}, old{"5", "1"};
    ASSERT_EQ(pie("3", "0"), changed) << ReadFile(m_run.project);
    ASSERT_TRUE(input.Key('z', {kControl}));
    EXPECT_EQ(pie("5", "1"), old) << "Ctrl+Z";
    ASSERT_TRUE(input.Key('y', {kControl}));
    EXPECT_EQ(pie("3", "0"), changed) << "Ctrl+Y";

    // Reopened, the pane shows the count of three.
    ASSERT_TRUE(OpenPane());
    EXPECT_EQ(ReadOutUntil("Count", [](const std::string& v) { return v == "3"; }), "3");
    SaveShot(GrabWindow(c, m_run.frame), "pie-chart-panel");
    ASSERT_TRUE(trial.ClickAway(kTrialPaneCancel));
}

} // namespace shape_panels_smoke
