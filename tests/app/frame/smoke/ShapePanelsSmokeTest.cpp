// The pie chart's panel in the running program on Xvfb: the Shapes page's
// add mark puts a pie chart on the timeline of a 1920 × 1080 project, and a
// double-click on the clip opens its pane with the pie's frame over the
// player. Its animation turned off shows the whole pie at the clip's start;
// its count set to 3 by the slider changes the player's picture; the frame's
// body dragged to the right moves the pie and the position's X box. OK,
// Ctrl+S saves VID101 = 3, VID100 = 0 and the moved VID3, Ctrl+Z the old
// values, Ctrl+Y the new ones; the reopened pane shows the count and the
// place, and a drag there that Cancel ends is not kept: the pane opened
// again shows the place before it
// (pie-chart-panel-xvfb.png).
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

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
// 0), a value row's label, slider and read-out, the position's X and Y
// read-outs (percent of the picture, one decimal).
constexpr int kShapesTab = 11299, kRuler = 3, kRowLabel = 10994, kRowSlider = 10997, kRowValue = 10996,
              kAnimated = 10503, kPositionX = 10233, kPositionY = 10236;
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
    // The saved count (VID101), animation (VID100) and the position's X
    // (VID3, a fraction) once they satisfy done.
    using Pie = std::tuple<std::string, std::string, std::string>;
    Pie SavedPie(const std::function<bool(const Pie&)>& done)
    {
        const auto pie = [](const std::string& t) {
            return Pie{SavedUnitAttribute(t, "VID101"), SavedUnitAttribute(t, "VID100"), SavedUnitAttribute(t, "VID3")};
        };
        const std::string text = SaveUntil([&](const std::string& t) {
            const Pie saved = pie(t);
            return !std::get<0>(saved).empty() && !std::get<1>(saved).empty() && !std::get<2>(saved).empty() &&
                   done(saved);
        });
        return pie(text);
    }
    // A read-out's text of id; empty without it.
    std::string Shown(int id) const
    {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == id)
                return w.title;
        return {};
    }
    // Whether the player's frame is up: a visible pop-up of its own over the
    // middle of the player's picture (screen coordinates).
    bool FrameOverPlayer(QPoint middle) const
    {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.parent == 0 && w.className.rfind("CZEWNDEX", 0) == 0 &&
                QRect(w.left, w.topEdge, w.Width(), w.Height()).contains(middle))
                return true;
        return false;
    }
    bool WaitFrameOverPlayer(QPoint middle) const
    {
        const auto until = Clock::now() + kLimit;
        while (!FrameOverPlayer(middle) && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return FrameOverPlayer(middle);
    }
    // Drags the frame's body from the point (on the root window) a sixth of
    // the picture to the right, again while the X read-out stays as it was
    // (a drag before the frame took the pointer); the read-out after.
    std::string DragFrame(QPoint from, const std::string& x) const
    {
        const auto until = Clock::now() + kLimit;
        std::string now = x;
        while (now == x && Clock::now() < until) {
            m_run.input->Drag(from, from + QPoint(m_previewBox.width() / 6, 0), 12);
            const auto moved = Clock::now() + std::chrono::seconds(5);
            while ((now = Shown(kPositionX)) == x && Clock::now() < moved)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return now;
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

    // The pie's frame over the player: its body dragged to the right moves
    // the pie and the position's X box, the Y box staying.
    const std::optional<TreeWindow> top = locator.TopOf(*ruler);
    ASSERT_TRUE(top.has_value());
    const QPoint middle = m_previewBox.center() + QPoint(top->left, top->topEdge);
    ASSERT_TRUE(WaitFrameOverPlayer(middle)) << "no frame over the player:\n" << Tree();
    QRect pie; // the pie's pixels on the player
    for (int y = m_previewBox.top(); y <= m_previewBox.bottom(); ++y)
        for (int x = m_previewBox.left(); x <= m_previewBox.right(); ++x)
            if (three.pixel(x, y) != start.pixel(x, y))
                pie |= QRect(x, y, 1, 1);
    ASSERT_GT(pie.width(), 20) << "the pie on the player";
    const QPoint body = *input.ToRoot(locator, *ruler, pie.center().x() - rulerBox.left(), pie.center().y() - rulerBox.top());
    const std::string x0 = Shown(kPositionX), y0 = Shown(kPositionY);
    ASSERT_FALSE(x0.empty()) << Tree();
    const std::string x1 = DragFrame(body, x0);
    ASSERT_GT(std::stof(x1), std::stof(x0)) << "the X box did not follow the frame";
    EXPECT_EQ(Shown(kPositionY), y0);
    const QImage moved = PreviewChange(three, enough);
    ASSERT_GT(Changed(moved, three, m_previewBox), enough) << "the pie did not follow the frame";
    SaveShot(GrabWindow(c, input.Root()), "pie-chart-frame");
    ASSERT_TRUE(trial.ClickAway(kTrialPaneOk)) << "the pane stayed after OK";

    // Saved, undone and redone: the count, the animation and the place are
    // one step; the saved place is the X box's.
    input.Click(m_onClip); // the keys go to the frame again
    const auto near = [](const std::string& saved, const std::string& shown) {
        return std::fabs(std::stof(saved) * 100 - std::stof(shown)) < 0.06f;
    };
    const auto saved = [&](const std::string& count, const std::string& animation, const std::string& x) {
        const Pie got = SavedPie([&](const Pie& p) {
            return std::get<0>(p) == count && std::get<1>(p) == animation && near(std::get<2>(p), x);
        });
        return std::get<0>(got) == count && std::get<1>(got) == animation && near(std::get<2>(got), x);
    };
    ASSERT_TRUE(saved("3", "0", x1)) << ReadFile(m_run.project);
    ASSERT_TRUE(input.Key('z', {kControl}));
    EXPECT_TRUE(saved("5", "1", x0)) << "Ctrl+Z: " << ReadFile(m_run.project);
    ASSERT_TRUE(input.Key('y', {kControl}));
    EXPECT_TRUE(saved("3", "0", x1)) << "Ctrl+Y: " << ReadFile(m_run.project);

    // Reopened, the pane shows the count of three and the moved place; a
    // drag that Cancel ends is not kept.
    ASSERT_TRUE(OpenPane());
    EXPECT_EQ(ReadOutUntil("Count", [](const std::string& v) { return v == "3"; }), "3");
    EXPECT_EQ(Shown(kPositionX), x1);
    ASSERT_TRUE(WaitFrameOverPlayer(middle)) << "no frame over the reopened pane's player";
    SaveShot(GrabWindow(c, m_run.frame), "pie-chart-panel");
    const QPoint shifted = body + QPoint(m_previewBox.width() / 6, 0);
    ASSERT_NE(DragFrame(shifted, x1), x1) << "the second drag";
    ASSERT_TRUE(trial.ClickAway(kTrialPaneCancel));
    ASSERT_TRUE(OpenPane());
    EXPECT_EQ(ReadOutUntil("Count", [](const std::string& v) { return v == "3"; }), "3");
    EXPECT_EQ(Shown(kPositionX), x1) << "Cancel kept the second drag";
    ASSERT_TRUE(trial.ClickAway(kTrialPaneCancel));
}

} // namespace shape_panels_smoke
