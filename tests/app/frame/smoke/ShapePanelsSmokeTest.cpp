// The shape and texture panes in the running program on Xvfb, one program
// start over a 1920 × 1080 project. The pie chart: the Shapes page's add
// mark puts it on the timeline, and a double-click on the clip opens its
// pane with the pie's frame over the player. Its animation turned off shows
// the whole pie at the clip's start; its count set to 3 by the slider
// changes the player's picture; the frame's lower right corner dragged out
// grows the pie and the Size slider (its scale) follows. OK, Ctrl+S saves
// VID101 = 3, VID100 = 0 and the new VID2, Ctrl+Z the old values, Ctrl+Y
// the new ones; the reopened pane shows the count and the size, and a drag
// of the frame's body there that Cancel ends is not kept: the pane opened
// again shows the place before it (pie-chart-panel-xvfb.png). The line:
// from the add mark onto V2, its fade-in dragged to 0 shows it level at its
// first frame; its frame's rotation handle turned a quarter to the right on
// the player stands the line upright and sets its angle box to 90; OK and
// Ctrl+S save VID100 = 90 (line-turned-xvfb.png). Duotone Texture: its tile
// among the media page's background textures opens the pane of a new
// background; the last picture of the pane's preset grid, brought into view
// by the wheel, changes the player's picture (duotone-preset-xvfb.png),
// and OK and Ctrl+S save its variant and colours (VID100 = 30, VID104 =
// 0xFFFFFF, VID105 = 0x0000D5), the sliders at their defaults.
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "EffectTrial.h"
#include "ListItems.h"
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
// read-outs (percent of the picture, one decimal); the media page's tab,
// its Backgrounds button and tile list, the background pane's Preset
// button and preset grid.
constexpr int kShapesTab = 11299, kRuler = 3, kRowLabel = 10994, kRowSlider = 10997, kRowValue = 10996,
              kAnimated = 10503, kPositionX = 10233, kPositionY = 10236, kMediaTab = 10025, kBackgrounds = 10542,
              kBackgroundList = 3, kTextures = 10928, kPreset = 10735, kPresetGrid = 2;
// The pages' tiles at scale 1: 110 × 103 from the list's corner, the
// thumbnail 96 × 54 seven pixels in, its add mark 87, 47 from the tile's
// corner, four to a row; the line and the pie chart are the first and
// fourth tiles of the Shapes page, Duotone Texture the ninth of the
// textures.
constexpr int kTileWidth = 110, kTileHeight = 103, kAddX = 87, kAddY = 47, kLineTile = 0, kPieTile = 3,
              kDuotoneTile = 8;
// The preset grid's last picture (Duotone Texture's thirtieth preset).
constexpr int kLastDuotonePreset = 29;
// The pie chart's count: 1-10.
constexpr int kCountLow = 1, kCountHigh = 10;

// An attribute of the saved unit named unit; empty before the file is
// written whole with it (or while it is the emptied one).
std::string SavedUnitAttribute(const std::string& text, const std::string& unit, const std::string& name)
{
    if (text.find("</CBRANWEKP>") == std::string::npos || text.find("<!-- emptied -->") != std::string::npos)
        return {};
    for (size_t at = text.find("<CRCUnitArr "); at != std::string::npos; at = text.find("<CRCUnitArr ", at + 1)) {
        const std::string tag = text.substr(at, text.find('>', at) - at);
        if (tag.find(" Name=\"" + unit + "\"") == std::string::npos)
            continue;
        const std::string key = " " + name + "=\"";
        const size_t value = tag.find(key);
        if (value == std::string::npos)
            return {};
        const size_t close = tag.find('"', value + key.size());
        return tag.substr(value + key.size(), close - value - key.size());
    }
    return {};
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
    // The saved attributes of a unit once they are all there and satisfy
    // done; what was saved last.
    using Values = std::vector<std::string>;
    Values SavedValues(const std::string& unit, const std::vector<std::string>& names,
                       const std::function<bool(const Values&)>& done)
    {
        const auto values = [&](const std::string& t) {
            Values got;
            for (const std::string& name : names)
                got.push_back(SavedUnitAttribute(t, unit, name));
            return got;
        };
        const std::string text = SaveUntil([&](const std::string& t) {
            const Values got = values(t);
            return std::none_of(got.begin(), got.end(), [](const std::string& v) { return v.empty(); }) && done(got);
        });
        return values(text);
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
    bool WaitFrameOverPlayer() const
    {
        const QPoint middle = m_onScreen.center();
        const auto until = Clock::now() + kLimit;
        while (!FrameOverPlayer(middle) && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return FrameOverPlayer(middle);
    }
    // The frame's handles over the player once it shows at least count of
    // them.
    FrameHandleBlobs HandlesOnPlayer(size_t count) const
    {
        FrameHandleBlobs handles;
        const auto until = Clock::now() + kLimit;
        do {
            handles = FindFrameHandles(GrabWindow(m_run.C(), m_run.input->Root()), m_onScreen);
            if (handles.middles.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        } while (Clock::now() < until);
        return handles;
    }
    // Drags the frame's body from the point (on the root window) a sixth of
    // the picture to the right until the X read-out is no longer x; the
    // read-out after.
    std::string DragFrame(QPoint from, const std::string& x) const
    {
        std::string now = x;
        DragUntil(*m_run.input, from, from + QPoint(m_previewBox.width() / 6, 0),
                  [&] { return (now = Shown(kPositionX)) != x; }, 12, 3, std::chrono::seconds(5));
        return now;
    }

    // Double-clicks the clip at on (the root window) until its pane shows.
    bool OpenPane(QPoint on) const
    {
        const WindowLocator locator(m_dump);
        const auto until = Clock::now() + kLimit;
        while (Clock::now() < until) {
            m_run.input->Click(on);
            m_run.input->Click(on);
            if (locator.Wait(WindowQuery().Id(kTrialPaneOk), std::chrono::seconds(5)))
                return true;
        }
        SaveShot(GrabWindow(m_run.C(), m_run.input->Root()), "shape-panels-no-pane");
        return false;
    }

    // Grabs the frame until the preview differs from before in more than
    // `more` pixels.
    QImage PreviewChange(const QImage& before, int more) const
    {
        return WaitForChange(m_run.C(), m_run.frame, before, m_previewBox, more);
    }
    // The box of the white pixels of box whose neighbours are all white: a
    // white shape's inside (the frame's one-pixel dashes are not).
    static QRect SolidWhite(const QImage& shot, const QRect& box)
    {
        const QRect in = (box & shot.rect()).adjusted(1, 1, -1, -1);
        const auto white = [&](int x, int y) { return (shot.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
        QRect found;
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x)
                if (white(x, y) && white(x - 1, y) && white(x + 1, y) && white(x, y - 1) && white(x, y + 1))
                    found |= QRect(x, y, 1, 1);
        return found;
    }
    // The box of the preview's pixels that differ between two pictures.
    QRect Differing(const QImage& a, const QImage& b) const
    {
        QRect box;
        for (int y = m_previewBox.top(); y <= m_previewBox.bottom(); ++y)
            for (int x = m_previewBox.left(); x <= m_previewBox.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // A point of the frame's picture on the root window.
    QPoint OnRoot(QPoint inFrame) const { return inFrame + m_onScreen.topLeft() - m_previewBox.topLeft(); }

    // The shape of the Shapes page's tile put at the cursor of the active
    // track by its add mark: a point on its new clip on the rows (the root
    // window). The rows' pixels that changed below the ruler are the clip.
    std::optional<QPoint> AddShape(int tile)
    {
        const WindowLocator locator(m_dump);
        XInput& input = *m_run.input;
        const EffectTrial trial(m_run, m_dump, kLimit);
        // The page shown already shows no new list for its tab.
        const std::vector<TreeWindow> lists = trial.VisibleLists();
        if (!m_shapes || std::none_of(lists.begin(), lists.end(),
                                      [&](const TreeWindow& w) { return w.handle == m_shapes->handle; }))
            m_shapes = trial.ShowTab(kShapesTab);
        const std::optional<TreeWindow>& list = m_shapes;
        if (!list)
            return std::nullopt;
        const QImage empty = GrabWindow(m_run.C(), m_run.frame);
        if (empty.isNull())
            return std::nullopt;
        const QRect rows(m_rulerBox.left(), m_rulerBox.bottom() + 1, m_rulerBox.width(),
                         empty.height() - m_rulerBox.bottom() - 1);
        QImage added;
        const auto addUntil = Clock::now() + kLimit;
        while (Clock::now() < addUntil) { // the mark shows while the pointer is over the tile
            input.MoveTo(*input.ToRoot(locator, *list, tile * kTileWidth + 50, 30));
            input.MoveTo(*input.ToRoot(locator, *list, tile * kTileWidth + kAddX, kAddY));
            input.Click(*input.ToRoot(locator, *list, tile * kTileWidth + kAddX, kAddY));
            const auto placed = Clock::now() + std::chrono::seconds(5);
            do {
                added = GrabWindow(m_run.C(), m_run.frame);
                if (!added.isNull() && Changed(added, empty, rows) > 2000)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            } while (Clock::now() < placed);
            if (!added.isNull() && Changed(added, empty, rows) > 2000)
                break;
        }
        if (added.isNull() || Changed(added, empty, rows) <= 2000)
            return std::nullopt;
        // Of the bands of lines with 40 changed pixels or more (a clip that
        // lost the selection changes too; a moved cursor changes a pixel or
        // two of each line), the one with the most changed pixels.
        QRect clip, band;
        int most = 0, count = 0;
        for (int y = rows.top(); y <= rows.bottom() + 1; ++y) {
            QRect line;
            int changed = 0;
            for (int x = rows.left(); y <= rows.bottom() && x <= rows.right(); ++x)
                if (added.pixel(x, y) != empty.pixel(x, y))
                    line |= QRect(x, y, 1, 1), ++changed;
            if (changed >= 40) {
                band |= line, count += changed;
                continue;
            }
            if (count > most)
                clip = band, most = count;
            band = QRect(), count = 0;
        }
        if (clip.width() <= 40)
            return std::nullopt;
        return input.ToRoot(locator, m_ruler, clip.center().x() - m_rulerBox.left(),
                            clip.center().y() - m_rulerBox.top());
    }

    void Start();
    void PieChart();
    void Line();
    void Duotone();

    PictureInTheBin m_run;
    QRect m_previewBox; // the player's picture in the frame's picture
    QRect m_onScreen;   // the player's picture on the root window
    TreeWindow m_ruler;
    std::optional<TreeWindow> m_shapes; // the Shapes page's tile list
    QRect m_rulerBox; // the ruler in the frame's picture
};

void ShapePanels::Start()
{
    m_dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(m_run.Open(m_dir, *m_site, "shapes.qvxp", kProject, m_dump));
    const WindowLocator locator(m_dump);
    const PlayerBoxes player = FindPlayer(locator, kLimit);
    m_previewBox = player.preview;
    ASSERT_FALSE(m_previewBox.isEmpty()) << "the player's preview";
    const std::optional<TreeWindow> ruler = locator.Find(WindowQuery().Id(kRuler).Class("CQFWnd:400000:8:7f00:10"));
    ASSERT_TRUE(ruler.has_value()) << Tree();
    m_ruler = *ruler;
    m_rulerBox = BoxInFrame(locator, m_ruler);
    const std::optional<TreeWindow> top = locator.TopOf(m_ruler);
    ASSERT_TRUE(top.has_value());
    m_onScreen = m_previewBox.translated(top->left, top->topEdge);
}

void ShapePanels::PieChart()
{
    xcb_connection_t* c = m_run.C();
    XInput& input = *m_run.input;
    const WindowLocator locator(m_dump);
    const EffectTrial trial(m_run, m_dump, kLimit);
    const std::optional<QPoint> onClip = AddShape(kPieTile);
    ASSERT_TRUE(onClip.has_value()) << "no pie chart on the rows";

    // The clip's pane: the player shows its start, where the slices'
    // animation has not begun; its check off shows the whole pie.
    const int enough = m_previewBox.width() * m_previewBox.height() / 100;
    ASSERT_TRUE(OpenPane(*onClip)) << "no pane after a double-click on the clip";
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
    ASSERT_TRUE(DragUntil(input, knob(5), knob(3), [&] { return ReadOut("Count") == "3"; }, 10)) << "the count";
    const QImage three = PreviewChange(framed, enough);
    ASSERT_GT(Changed(three, framed, m_previewBox), enough) << "the count did not change the picture";

    // The pie's frame over the player: its lower right corner dragged out
    // grows the pie, and the Size slider (the pie's scale) follows.
    ASSERT_TRUE(WaitFrameOverPlayer()) << "no frame over the player:\n" << Tree();
    const QRect pie = Differing(three, start); // the pie's pixels on the player
    ASSERT_GT(pie.width(), 20) << "the pie on the player";
    const std::string size0 = ReadOut("Size");
    ASSERT_FALSE(size0.empty()) << Tree();
    const FrameHandleBlobs handles = HandlesOnPlayer(5);
    ASSERT_GE(handles.middles.size(), 5u) << "the frame's corner and move handles on the player";
    const QPoint corner = *std::max_element(handles.middles.begin(), handles.middles.end(),
                                            [](QPoint a, QPoint b) { return a.x() + a.y() < b.x() + b.y(); });
    const QPoint out(m_previewBox.width() / 12, m_previewBox.width() / 12);
    ASSERT_TRUE(DragUntil(input, corner, corner + out, [&] { return ReadOut("Size") != size0; }))
        << "the Size slider did not follow the corner";
    const std::string size1 = ReadOut("Size");
    ASSERT_GT(std::stof(size1), std::stof(size0)) << "the corner did not grow the pie";
    QImage grown;
    const auto until = Clock::now() + kLimit;
    do {
        grown = PreviewChange(three, enough);
    } while (Differing(grown, start).width() <= pie.width() + 4 && Clock::now() < until);
    EXPECT_GT(Differing(grown, start).width(), pie.width() + 4) << "the pie on the player did not grow";
    SaveShot(GrabWindow(c, input.Root()), "pie-chart-frame");
    ASSERT_TRUE(trial.ClickAway(kTrialPaneOk)) << "the pane stayed after OK";

    // Saved, undone and redone: the count, the animation and the size are
    // one step; the saved scale is the Size slider's (percent).
    input.Click(*onClip); // the keys go to the frame again
    const auto saved = [&](const std::string& count, const std::string& animation, const std::string& size) {
        const auto matches = [&](const Values& v) {
            return v[0] == count && v[1] == animation && std::fabs(std::stof(v[2]) * 100 - std::stof(size)) < 0.06f;
        };
        return matches(SavedValues("Pie Chart", {"VID101", "VID100", "VID2"}, matches));
    };
    ASSERT_TRUE(saved("3", "0", size1)) << ReadFile(m_run.project);
    ASSERT_TRUE(input.Key('z', {kControl}));
    EXPECT_TRUE(saved("5", "1", size0)) << "Ctrl+Z: " << ReadFile(m_run.project);
    ASSERT_TRUE(input.Key('y', {kControl}));
    EXPECT_TRUE(saved("3", "0", size1)) << "Ctrl+Y: " << ReadFile(m_run.project);

    // Reopened, the pane shows the count of three and the new size; a drag
    // of the frame's body that Cancel ends is not kept.
    ASSERT_TRUE(OpenPane(*onClip));
    EXPECT_EQ(ReadOutUntil("Count", [](const std::string& v) { return v == "3"; }), "3");
    EXPECT_EQ(ReadOutUntil("Size", [&](const std::string& v) { return v == size1; }), size1);
    ASSERT_TRUE(WaitFrameOverPlayer()) << "no frame over the reopened pane's player";
    SaveShot(GrabWindow(c, m_run.frame), "pie-chart-panel");
    const std::string x1 = Shown(kPositionX);
    ASSERT_FALSE(x1.empty()) << Tree();
    ASSERT_NE(DragFrame(OnRoot(pie.center()), x1), x1) << "the body's drag";
    ASSERT_TRUE(trial.ClickAway(kTrialPaneCancel));
    ASSERT_TRUE(OpenPane(*onClip));
    EXPECT_EQ(ReadOutUntil("Count", [](const std::string& v) { return v == "3"; }), "3");
    EXPECT_EQ(Shown(kPositionX), x1) << "Cancel kept the body's drag";
    ASSERT_TRUE(trial.ClickAway(kTrialPaneCancel));
}

void ShapePanels::Line()
{
    XInput& input = *m_run.input;
    const WindowLocator locator(m_dump);
    const EffectTrial trial(m_run, m_dump, kLimit);
    // V2 (the top row, empty at its right) the active track: the line goes
    // there at the cursor, over the pie.
    input.Click(*input.ToRoot(locator, m_ruler, m_rulerBox.width() - 40, m_rulerBox.height() + 20));
    const std::optional<QPoint> onClip = AddShape(kLineTile);
    ASSERT_TRUE(onClip.has_value()) << "no line on the rows";
    ASSERT_TRUE(OpenPane(*onClip)) << "no pane after a double-click on the line";
    ASSERT_TRUE(WaitFrameOverPlayer()) << "no frame over the player:\n" << Tree();
    // The player shows the line's first frame, where it fades in from
    // nothing: its fade-in (0-5 s, at 2.5) dragged to 0 shows it, level.
    const std::optional<TreeWindow> fade = InRow("Fade In", kRowSlider);
    ASSERT_TRUE(fade.has_value()) << Tree();
    ASSERT_TRUE(DragUntil(input, *input.ToRoot(locator, *fade, fade->Width() / 2, fade->Height() / 2),
                          *input.ToRoot(locator, *fade, 0, fade->Height() / 2),
                          [&] { return ReadOut("Fade In") == "0.0"; }, 10))
        << "the fade-in's read-out: " << ReadOut("Fade In");
    QRect line;
    for (const auto until = Clock::now() + kLimit; Clock::now() < until;) {
        line = SolidWhite(GrabWindow(m_run.C(), input.Root()), m_onScreen);
        if (line.width() > 3 * line.height() && line.width() > 40)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_GT(line.width(), 3 * line.height()) << "no level line on the player";

    // The rotation handle: the highest of the frame's handles, above its
    // move handle; turned to the move handle's right, a quarter turn.
    const FrameHandleBlobs handles = HandlesOnPlayer(2);
    ASSERT_GE(handles.middles.size(), 2u) << "the line's handles on the player";
    const QPoint rotate = *std::min_element(handles.middles.begin(), handles.middles.end(),
                                            [](QPoint a, QPoint b) { return a.y() < b.y(); });
    std::optional<QPoint> middle;
    for (const QPoint& h : handles.middles)
        if (std::abs(h.x() - rotate.x()) <= 2 && h.y() > rotate.y() + 8 && (!middle || h.y() < middle->y()))
            middle = h;
    ASSERT_TRUE(middle.has_value()) << "no move handle below the rotation handle";
    const int arm = std::max(40, middle->y() - rotate.y());
    ASSERT_TRUE(DragUntil(input, rotate, *middle + QPoint(arm, 0), [&] { return ReadOut("Angle") == "90"; }))
        << "the angle box after the turn: " << ReadOut("Angle") << "\n" << Tree();
    for (const auto until = Clock::now() + kLimit; Clock::now() < until;) {
        line = SolidWhite(GrabWindow(m_run.C(), input.Root()), m_onScreen);
        if (line.height() > 3 * line.width())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_GT(line.height(), 3 * line.width()) << "the line on the player did not turn upright";
    SaveShot(GrabWindow(m_run.C(), input.Root()), "line-turned");
    ASSERT_TRUE(trial.ClickAway(kTrialPaneOk)) << "the pane stayed after OK";
    input.Click(*onClip);
    EXPECT_EQ(SavedValues("Line", {"VID100"}, [](const Values& v) { return v[0] == "90"; })[0], "90")
        << ReadFile(m_run.project);
}

void ShapePanels::Duotone()
{
    xcb_connection_t* c = m_run.C();
    XInput& input = *m_run.input;
    const WindowLocator locator(m_dump);
    const EffectTrial trial(m_run, m_dump, kLimit);
    const std::optional<TreeWindow> media = locator.Wait(WindowQuery().Id(kMediaTab), kLimit);
    ASSERT_TRUE(media.has_value()) << "the media page's tab";
    const auto backgroundList = [&]() -> std::optional<TreeWindow> {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == kBackgroundList && w.className.rfind("CZEObjListCtrl:", 0) == 0 &&
                w.Height() > 0)
                return w;
        return std::nullopt;
    };
    // The media page's Backgrounds, then its Textures: Duotone Texture's
    // tile opens the pane of a new background (a click before the list
    // took the textures opens another, which is cancelled).
    std::optional<TreeWindow> ok;
    for (const auto until = Clock::now() + kLimit; !ok && Clock::now() < until;) {
        // Backgrounds opens and closes its group of tables.
        std::optional<TreeWindow> textures = locator.Find(WindowQuery().Id(kTextures).Title("Textures"));
        if (!textures) {
            if (!locator.Find(WindowQuery().Id(kBackgrounds)))
                input.Click(*input.CentreOf(locator, *media));
            if (const std::optional<TreeWindow> button =
                    locator.Wait(WindowQuery().Id(kBackgrounds), std::chrono::seconds(5)))
                input.Click(*input.CentreOf(locator, *button));
            textures = locator.Wait(WindowQuery().Id(kTextures).Title("Textures"), std::chrono::seconds(5));
        }
        if (!textures)
            continue;
        input.Click(*input.CentreOf(locator, *textures));
        std::optional<TreeWindow> list;
        for (const auto seen = Clock::now() + std::chrono::seconds(5); !(list = backgroundList()) && Clock::now() < seen;)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!list)
            continue;
        const QPoint tile((kDuotoneTile % 4) * kTileWidth, (kDuotoneTile / 4) * kTileHeight);
        input.MoveTo(*input.ToRoot(locator, *list, tile.x() + 50, tile.y() + 30));
        input.Click(*input.ToRoot(locator, *list, tile.x() + 55, tile.y() + 34));
        ok = locator.Wait(WindowQuery().Id(kTrialPaneOk), std::chrono::seconds(10));
        if (ok && !locator.Find(WindowQuery().Title("Duotone Texture"))) {
            ASSERT_TRUE(trial.ClickAway(kTrialPaneCancel));
            ok.reset();
        }
    }
    ASSERT_TRUE(ok.has_value()) << "no pane from Duotone Texture's tile:\n" << Tree();

    // The pane's preset grid's last picture, brought into view by the wheel,
    // changes the player's picture.
    const WindowQuery gridQuery = WindowQuery().Id(kPresetGrid).Class("CZEWND:400000:8:7f00:10");
    std::optional<TreeWindow> grid;
    for (const auto until = Clock::now() + kLimit; !grid && Clock::now() < until;) {
        if (const std::optional<TreeWindow> preset = locator.Wait(WindowQuery().Id(kPreset), std::chrono::seconds(5)))
            input.Click(*input.CentreOf(locator, *preset));
        grid = locator.Wait(gridQuery, std::chrono::seconds(10));
    }
    ASSERT_TRUE(grid.has_value()) << "the preset grid:\n" << Tree();
    const std::optional<TreeWindow> presets = ListIn(locator, *grid);
    ASSERT_TRUE(presets.has_value()) << "no list in the preset grid:\n" << Tree();
    const QImage unpicked = GrabWindow(c, input.Root());
    const QRect player = m_onScreen;
    ASSERT_EQ(ClickListItem(input, locator, *presets, kLastDuotonePreset, kLimit), "") << Tree();
    QImage preset;
    for (const auto until = Clock::now() + kLimit; Clock::now() < until;) {
        preset = GrabWindow(c, input.Root());
        if (!preset.isNull() && Changed(preset, unpicked, player) > player.width() * player.height() / 20)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_GT(Changed(preset, unpicked, player), player.width() * player.height() / 20)
        << "the last preset did not change the player's picture";
    SaveShot(preset, "duotone-preset");
    ASSERT_TRUE(trial.ClickAway(kTrialPaneOk)) << "the pane stayed after OK";
    input.Click(*input.ToRoot(locator, m_ruler, m_rulerBox.width() - 40, m_rulerBox.height() + 20));
    // The preset's variant and colours; the sliders keep their defaults.
    const Values preset2238{"30", "16777215", "213", "90", "50", "100"};
    EXPECT_EQ(SavedValues("Duotone Texture", {"VID100", "VID104", "VID105", "VID101", "VID102", "VID103"},
                          [&](const Values& v) { return v == preset2238; }),
              preset2238)
        << ReadFile(m_run.project);
}

TEST_F(ShapePanels, APieChartsCornerALinesTurnAndADuotonePresetReachTheirPanesAndTheSave)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(PieChart());
    ASSERT_NO_FATAL_FAILURE(Line());
    ASSERT_NO_FATAL_FAILURE(Duotone());
}

} // namespace shape_panels_smoke
