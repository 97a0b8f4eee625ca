// The clip effects pane in the running program on Xvfb: a red video with a
// white grid goes on the timeline with Q, the effect page's Blur tile puts
// Blur on it. A double-click on the clip opens the clip effects pane; Blur's
// slider dragged to the right blurs the player's picture
// (effect-panel-xvfb.png), OK closes the pane. Ctrl+S saves the new value
// (VID100), Ctrl+Z and Ctrl+S the old.
#include <algorithm>
#include <set>

#include "PictureInTheBin.h"

namespace effect_panels_smoke { // named: the smoke files share one unity batch

using namespace smoke;

constexpr auto kLimit = std::chrono::seconds(120);

constexpr const char* kVideoProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                      "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";

// Window ids: the effect page's tab, the pane's OK, the player's play
// button.
constexpr int kEffectTab = 10026, kPaneOk = 10053, kPlay = 10392;
// A value row's slider (the timeline's zoom slider is another, lower down).
constexpr long long kSliderId = 10997;

// The add mark of the fourth tile (Blur) of the effect page's first row at
// scale 1: tiles 110 px wide, the mark 87, 47 into a tile.
constexpr int kBlurMarkX = 87 + 3 * 110, kBlurMarkY = 47;

// The window's box in the frame's picture.
QRect BoxInFrame(const WindowLocator& locator, const TreeWindow& w)
{
    const std::optional<TreeWindow> top = locator.TopOf(w);
    return top ? QRect(w.left - top->left, w.topEdge - top->topEdge, w.Width(), w.Height()) : QRect();
}

// Blur's value in a saved project (VID100 of its filter); nullopt before
// the file is written whole with a filter.
std::optional<int> SavedBlur(const std::string& path)
{
    const std::string text = ReadFile(path);
    const size_t filter = text.find("<CRFilter");
    if (text.find("</CBRANWEKP>") == std::string::npos || filter == std::string::npos)
        return std::nullopt;
    const std::string key = "VID100=\"";
    const size_t at = text.find(key, filter);
    if (at == std::string::npos)
        return std::nullopt;
    return std::atoi(text.c_str() + at + key.size());
}

// The median point of the strong red pixels in box; (-1, -1) without any.
QPoint RedMiddle(const QImage& shot, const QRect& box)
{
    std::vector<int> xs, ys;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), shot.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), shot.width() - 1); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90)
                xs.push_back(x), ys.push_back(y);
        }
    if (xs.empty())
        return {-1, -1};
    std::nth_element(xs.begin(), xs.begin() + xs.size() / 2, xs.end());
    std::nth_element(ys.begin(), ys.begin() + ys.size() / 2, ys.end());
    return {xs[xs.size() / 2], ys[ys.size() / 2]};
}

class EffectPanels : public ProgramSmoke {
protected:
    std::vector<TreeWindow> VisibleLists() const
    {
        std::vector<TreeWindow> lists;
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == 1 && w.className.rfind("CZEObjListCtrl:", 0) == 0 && w.Height() > 0)
                lists.push_back(w);
        return lists;
    }

    // Clicks the tab button until a list shows that did not show before.
    std::optional<TreeWindow> ShowTab(int buttonId)
    {
        const WindowLocator locator(m_dump);
        const std::optional<TreeWindow> button = locator.Wait(WindowQuery().Id(buttonId), kLimit);
        const std::optional<QPoint> centre = button ? m_run.input->CentreOf(locator, *button) : std::nullopt;
        if (!centre)
            return std::nullopt;
        std::set<uint64_t> before;
        for (const TreeWindow& w : VisibleLists())
            before.insert(w.handle);
        const auto until = Clock::now() + kLimit;
        while (Clock::now() < until) { // clicks are eaten while the busy cover is up
            m_run.input->Click(*centre);
            const auto seen = Clock::now() + std::chrono::seconds(3);
            do {
                for (const TreeWindow& w : VisibleLists())
                    if (!before.count(w.handle))
                        return w;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            } while (Clock::now() < seen);
        }
        return std::nullopt;
    }

    // Ctrl+S (again while nothing comes) until the project, emptied first,
    // holds Blur's value and done(value) holds; the last value read.
    template <typename Done> std::optional<int> SaveUntil(Done done)
    {
        std::optional<int> value;
        const auto until = Clock::now() + kLimit;
        do {
            std::ofstream(m_run.project) << kVideoProject;
            if (!m_run.input->Key('s', {kControl}))
                break;
            const auto wait = Clock::now() + std::chrono::seconds(10);
            do {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                value = SavedBlur(m_run.project);
            } while (!value && Clock::now() < wait);
        } while (!(value && done(*value)) && Clock::now() < until);
        return value;
    }

    // The visible value slider the pane shows in the contents' place (upper
    // left).
    std::optional<TreeWindow> PaneSlider(const QSize& frame) const
    {
        const WindowLocator locator(m_dump);
        for (const TreeWindow& w : ReadWindowTree(m_dump)) {
            if (!w.visible || w.id != kSliderId || w.Width() < 40)
                continue;
            const QRect box = BoxInFrame(locator, w);
            if (box.center().x() < frame.width() / 2 && box.center().y() < frame.height() / 2)
                return w;
        }
        return std::nullopt;
    }

    std::string Tree() const { return ReadFile(m_dump); }

    PictureInTheBin m_run;
    std::string m_dump;
};

TEST_F(EffectPanels, BlurDraggedInTheClipEffectsPaneChangesThePictureSavesAndUndoes)
{
    m_run.mediaName = "grid.mp4";
    m_run.mediaFilter = ",drawgrid=w=80:h=80:t=6:c=white";
    m_dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(m_run.Open(m_dir, *m_site, "panels.qvxp", kVideoProject, m_dump));
    ASSERT_NO_FATAL_FAILURE(m_run.AddWithQ());
    xcb_connection_t* c = m_run.C();
    XInput& input = *m_run.input;
    const WindowLocator locator(m_dump);

    // Blur from the effect page onto the selected clip.
    const std::optional<TreeWindow> effects = ShowTab(kEffectTab);
    ASSERT_TRUE(effects.has_value()) << "the effect page's list";
    const std::optional<QPoint> mark = input.ToRoot(locator, *effects, kBlurMarkX, kBlurMarkY);
    ASSERT_TRUE(mark.has_value());
    input.Click(*mark);
    const std::optional<int> start = SaveUntil([](int) { return true; });
    ASSERT_TRUE(start.has_value()) << "no Blur on the clip: " << ReadFile(m_run.project);

    // The player's picture.
    const std::optional<TreeWindow> play = locator.Wait(WindowQuery().Id(kPlay), kLimit);
    ASSERT_TRUE(play.has_value()) << "the player's controls";
    const std::optional<TreeWindow> panel = locator.ParentOf(*play);
    ASSERT_TRUE(panel.has_value());
    const std::optional<TreeWindow> player = locator.ParentOf(*panel);
    ASSERT_TRUE(player.has_value());
    std::optional<TreeWindow> preview;
    for (const TreeWindow& child : locator.ChildrenOf(player->handle))
        if (child.id == 1)
            preview = child;
    ASSERT_TRUE(preview.has_value());
    const QRect previewBox = BoxInFrame(locator, *preview);

    // A double-click on the clip opens the pane: the clip is where the red
    // of its pictures lies on the rows (the lower half).
    const QImage rows = GrabWindow(c, m_run.frame);
    ASSERT_FALSE(rows.isNull());
    const QPoint clip = RedMiddle(rows, QRect(0, rows.height() / 2, rows.width(), rows.height() / 2));
    ASSERT_GE(clip.x(), 0) << "the clip on the rows";
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, m_run.frame, input.Root(), 0, 0), nullptr);
    ASSERT_NE(origin, nullptr);
    const QPoint onClip = QPoint(origin->dst_x, origin->dst_y) + clip;
    free(origin);
    std::optional<TreeWindow> ok;
    const auto openUntil = Clock::now() + kLimit;
    while (!ok && Clock::now() < openUntil) {
        input.Click(onClip);
        input.Click(onClip);
        ok = locator.Wait(WindowQuery().Id(kPaneOk), std::chrono::seconds(5));
    }
    ASSERT_TRUE(ok.has_value()) << "no clip effects pane after a double-click on the clip";

    // Blur's slider dragged right until the player's picture changes.
    std::optional<TreeWindow> slider;
    const auto sliderUntil = Clock::now() + kLimit;
    while (!(slider = PaneSlider(rows.size())) && Clock::now() < sliderUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(slider.has_value()) << "no slider in the pane:\n" << Tree();
    const QImage before = GrabWindow(c, m_run.frame);
    ASSERT_FALSE(before.isNull());
    const QPoint from = *input.ToRoot(locator, *slider, slider->Width() / 10, slider->Height() / 2);
    const QPoint to = *input.ToRoot(locator, *slider, slider->Width() * 9 / 10, slider->Height() / 2);
    input.Drag(from, to, 16);
    const QImage blurred = WaitForChange(c, m_run.frame, before, previewBox, previewBox.width() * previewBox.height() / 50);
    SaveShot(blurred, "effect-panel");
    ASSERT_GT(Changed(blurred, before, previewBox), previewBox.width() * previewBox.height() / 50)
        << "the player's picture did not follow the slider";

    // OK closes the pane.
    const std::optional<QPoint> okCentre = input.CentreOf(locator, *ok);
    ASSERT_TRUE(okCentre.has_value());
    input.Click(*okCentre);
    const auto closedUntil = Clock::now() + kLimit;
    while (locator.Find(WindowQuery().Id(kPaneOk)) && Clock::now() < closedUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_FALSE(locator.Find(WindowQuery().Id(kPaneOk)).has_value()) << "the pane stayed after OK";

    // Saved: the new value; after Ctrl+Z the old.
    input.MoveTo(WindowRect(c, m_run.frame).center());
    const std::optional<int> moved = SaveUntil([&](int v) { return v != *start; });
    ASSERT_TRUE(moved.has_value());
    EXPECT_NE(*moved, *start) << "the moved value was not saved";
    ASSERT_TRUE(input.Key('z', {kControl}));
    const std::optional<int> undone = SaveUntil([&](int v) { return v == *start; });
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(*undone, *start) << "Ctrl+Z did not give the old value back";
}

} // namespace effect_panels_smoke
