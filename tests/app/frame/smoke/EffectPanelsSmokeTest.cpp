// The clip effects pane in the running program on Xvfb: a red video with a
// white grid goes on the timeline with Q, the effect page's Blur tile puts
// Blur on it. A double-click on the clip opens the clip effects pane; Blur's
// slider dragged to the right blurs the player's picture
// (effect-panel-xvfb.png), OK closes the pane. Ctrl+S saves the new value
// (VID100), Ctrl+Z and Ctrl+S the old. The clip's menu entry opens the pane
// too. The effect page's search finds Crop Circle Mask, whose tile tries it
// in the effect pane (effect-trial-xvfb.png): OK adds the effect as one step
// that Ctrl+Z takes back; a second trial cancelled leaves tracks and history
// as they were, so Ctrl+Y brings the kept effect back.
#include <algorithm>

#include "EffectTrial.h"
#include "PictureInTheBin.h"

namespace effect_panels_smoke { // named: the smoke files share one unity batch

using namespace smoke;

constexpr auto kLimit = std::chrono::seconds(120);

constexpr const char* kVideoProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                      "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";

// Window ids: the effect page's tab, the panes' OK and Cancel, the player's
// play button.
constexpr int kEffectTab = kTrialEffectTab, kPaneOk = kTrialPaneOk, kPaneCancel = kTrialPaneCancel, kPlay = 10392;
constexpr uint32_t kDown = 0xFF54, kEscape = 0xFF1B;
// A value row's slider (the timeline's zoom slider is another, lower down).
constexpr long long kSliderId = 10997;

// The add mark of the fourth tile (Blur) of the effect page's first row at
// scale 1: tiles 110 px wide, the mark 87, 47 into a tile.
constexpr int kBlurMarkX = 87 + 3 * 110, kBlurMarkY = 47;

// The emptied project the counting saves start from (a valid one, as the
// program may read it back), marked so that it is not taken for a saved one.
constexpr const char* kEmptiedProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- emptied -->\n<CBRANWEKP "
                                        "Version=\"1, 0, 0, 4\" Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/>"
                                        "</CBRANWEKP>\n";

// How many effects a saved project holds; nullopt before it is written whole.
std::optional<int> SavedEffects(const std::string& path)
{
    const std::string text = ReadFile(path);
    if (text.find("</CBRANWEKP>") == std::string::npos || text.find("<!-- emptied -->") != std::string::npos)
        return std::nullopt;
    int count = 0; // each "CRFilter" of a clip's "CRFilterArr"
    const std::string tag = "<CRFilter";
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1))
        if (text.compare(at, tag.size() + 3, tag + "Arr") != 0)
            ++count;
    return count;
}

// The saved form of the second effect (the tried one); empty without it.
std::string SecondEffect(const std::string& path)
{
    const std::string text = ReadFile(path), tag = "<CRFilter ";
    const size_t first = text.find(tag);
    const size_t second = first == std::string::npos ? first : text.find(tag, first + 1);
    if (second == std::string::npos)
        return {};
    const size_t end = text.find('>', second);
    return end == std::string::npos ? std::string() : text.substr(second, end - second);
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

    bool MenuShown() const
    {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.className.rfind("QVKitPopupMenu", 0) == 0)
                return true;
        return false;
    }

    // Saves until the project holds count effects; the last count read.
    std::optional<int> SaveEffectsUntil(int count)
    {
        std::optional<int> value;
        const auto until = Clock::now() + kLimit;
        do {
            std::ofstream(m_run.project) << kEmptiedProject;
            if (!m_run.input->Key('s', {kControl}))
                break;
            const auto wait = Clock::now() + std::chrono::seconds(10);
            do {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                value = SavedEffects(m_run.project);
            } while (!value && Clock::now() < wait);
        } while (!(value && *value == count) && Clock::now() < until);
        return value;
    }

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
    const EffectTrial trial(m_run, m_dump, kLimit);

    // Blur from the effect page onto the selected clip.
    const std::optional<TreeWindow> effects = trial.ShowTab(kEffectTab);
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
    ASSERT_TRUE(DoubleClickUntilShown(input, locator, onClip, kPaneOk, kLimit))
        << "no clip effects pane after a double-click on the clip";
    const std::optional<TreeWindow> ok = locator.Find(WindowQuery().Id(kPaneOk));
    ASSERT_TRUE(ok.has_value()) << "the clip effects pane went";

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
    ASSERT_EQ(*undone, *start) << "Ctrl+Z did not give the old value back";

    // The clip's menu: "Edit Filters..." after its six edit commands opens
    // the pane too.
    std::optional<TreeWindow> menuOk;
    const auto menuUntil = Clock::now() + kLimit;
    while (!menuOk && Clock::now() < menuUntil) {
        input.Click(onClip, 3);
        const auto shown = Clock::now() + std::chrono::seconds(5);
        while (!MenuShown() && Clock::now() < shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!MenuShown())
            continue;
        for (int i = 0; i < 7; ++i)
            input.Key(kDown);
        input.Key(kReturn);
        menuOk = locator.Wait(WindowQuery().Id(kPaneOk), std::chrono::seconds(5));
        if (!menuOk && MenuShown())
            input.Key(kEscape);
    }
    ASSERT_TRUE(menuOk.has_value()) << "the clip menu's entry opened no pane:\n" << Tree();
    ASSERT_TRUE(trial.ClickAway(kPaneCancel)) << "the pane stayed after Cancel";

    // The effect page's search finds Crop Circle Mask; its tile tries it.
    ASSERT_TRUE(trial.Search("crop circle mask", "Crop Circle Mask"))
        << "no trial of Crop Circle Mask from its tile:\n" << Tree();
    SaveShot(GrabWindow(c, m_run.frame), "effect-trial");

    // OK adds the effect as one step: saved with it, without it after Ctrl+Z.
    ASSERT_TRUE(trial.ClickAway(kPaneOk));
    input.Click(onClip); // the keys go to the frame again, not to the search field
    const std::optional<int> kept = SaveEffectsUntil(2);
    if (!kept)
        SaveShot(GrabWindow(c, m_run.frame), "effect-trial-kept");
    ASSERT_TRUE(kept.has_value()) << Tree();
    EXPECT_EQ(*kept, 2) << "OK did not keep the tried effect";
    const std::string keptForm = SecondEffect(m_run.project);
    ASSERT_TRUE(input.Key('z', {kControl}));
    const std::optional<int> undoneTrial = SaveEffectsUntil(1);
    ASSERT_TRUE(undoneTrial.has_value());
    EXPECT_EQ(*undoneTrial, 1) << "one Ctrl+Z did not take the kept effect back";

    // Tried again and cancelled: the tracks and the history stay as they
    // were, so Ctrl+Y still brings the kept effect back, and only it.
    input.Click(onClip); // the undo left no clip selected
    const std::optional<TreeWindow> again = trial.FirstList();
    ASSERT_TRUE(again.has_value());
    input.Click(*input.ToRoot(locator, *again, 40, 30));
    if (!locator.Wait(WindowQuery().Id(kTrialCategory), kLimit))
        SaveShot(GrabWindow(c, m_run.frame), "effect-trial-again");
    ASSERT_TRUE(locator.Find(WindowQuery().Id(kTrialCategory)).has_value()) << "no second trial:\n" << Tree();
    ASSERT_TRUE(trial.ClickAway(kPaneCancel));
    input.Click(onClip);
    ASSERT_TRUE(input.Key('y', {kControl}));
    const std::optional<int> redone = SaveEffectsUntil(2);
    ASSERT_TRUE(redone.has_value());
    EXPECT_EQ(*redone, 2) << "Cancel left the tried effect or a step of its own";

    // Tried once more, its frame dragged to the right over the player: the
    // kept effect saves another position than the first trial's.
    ASSERT_TRUE(input.Key('z', {kControl}));
    ASSERT_EQ(SaveEffectsUntil(1).value_or(-1), 1);
    input.Click(onClip);
    const std::optional<TreeWindow> third = trial.FirstList();
    ASSERT_TRUE(third.has_value());
    input.Click(*input.ToRoot(locator, *third, 40, 30));
    ASSERT_TRUE(locator.Wait(WindowQuery().Id(kTrialCategory), kLimit).has_value()) << "no third trial";
    const QImage framed = GrabWindow(c, m_run.frame);
    // The frame's centre handle (position 0.359, 0.25, size 0.281, 0.5 of
    // the picture).
    const QPoint inside = *input.ToRoot(locator, *preview, preview->Width() * 4995 / 10000, preview->Height() / 2);
    // Dragged again while nothing moved: on a loaded machine the frame may
    // not be over the player yet when the pane shows.
    QImage dragged;
    const auto dragUntil = Clock::now() + kLimit;
    do {
        input.Drag(inside, inside + QPoint(preview->Width() / 6, 0), 12);
        dragged = WaitForChange(c, m_run.frame, framed, previewBox, 50, std::chrono::seconds(10));
    } while (Changed(dragged, framed, previewBox) <= 50 && Clock::now() < dragUntil);
    SaveShot(dragged, "effect-frame-dragged");
    ASSERT_TRUE(trial.ClickAway(kPaneOk));
    input.Click(onClip);
    ASSERT_EQ(SaveEffectsUntil(2).value_or(-1), 2);
    EXPECT_NE(SecondEffect(m_run.project), keptForm) << "the dragged frame left the effect's position as it was";
}

} // namespace effect_panels_smoke
