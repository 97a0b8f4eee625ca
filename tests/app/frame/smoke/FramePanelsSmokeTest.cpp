// Effect panels with a frame over the player, in the running program on
// Xvfb: a red video with a white grid goes on the timeline with Q; the
// effect page's search finds Transform, whose tile tries it and OK keeps it.
// A double-click on the clip opens the clip effects pane with Transform's
// panel; a drag over the player moves its frame and the picture
// (transform-panel-xvfb.png); OK, Ctrl+S saves the moved corner (VID102),
// Ctrl+Z the old one, Ctrl+Y the moved one again, which a reopened and
// cancelled pane leaves as it is. White Balance 02 tried the same way: its
// Select button and a click on the player take that pixel as its colour
// (VID104), and the pick mode (VID100) is saved off.
#include <algorithm>
#include <functional>

#include "EffectTrial.h"
#include "PictureInTheBin.h"

namespace frame_panels_smoke { // named: the smoke files share one unity batch

using namespace smoke;

constexpr auto kLimit = std::chrono::seconds(120);

constexpr const char* kVideoProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                      "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";
// The project a counting save starts from, marked so that it is not taken
// for a saved one.
constexpr const char* kEmptiedProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- emptied -->\n<CBRANWEKP "
                                        "Version=\"1, 0, 0, 4\" Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/>"
                                        "</CBRANWEKP>\n";

// Window ids: the panes' OK and Cancel, the player's play button, the white
// balance's Select button.
constexpr int kPaneOk = kTrialPaneOk, kPaneCancel = kTrialPaneCancel, kPlay = 10392, kSelect = 10905;

// An attribute of the saved effect of id (its CRFilter tag); empty without
// the tag or the attribute, or before the file is written whole.
std::string SavedAttribute(const std::string& text, int id, const std::string& name)
{
    if (text.find("</CBRANWEKP>") == std::string::npos || text.find("<!-- emptied -->") != std::string::npos)
        return {};
    const std::string tag = "ID=\"" + std::to_string(id) + "\"";
    for (size_t at = text.find("<CRFilter "); at != std::string::npos; at = text.find("<CRFilter ", at + 1)) {
        const size_t end = text.find('>', at);
        const std::string filter = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (filter.find(tag) == std::string::npos)
            continue;
        const std::string key = " " + name + "=\"";
        const size_t value = filter.find(key);
        if (value == std::string::npos)
            return {};
        const size_t close = filter.find('"', value + key.size());
        return filter.substr(value + key.size(), close - value - key.size());
    }
    return {};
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

class FramePanels : public ProgramSmoke {
protected:
    std::string Tree() const { return ReadFile(m_dump); }

    PictureInTheBin m_run;
    std::string m_dump;
    QPoint m_onClip;
};

TEST_F(FramePanels, TransformFrameDraggedOverThePlayerAndAPickedScreenColour)
{
    m_run.mediaName = "grid.mp4";
    m_run.mediaFilter = ",drawgrid=w=80:h=80:t=6:c=white";
    m_dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(m_run.Open(m_dir, *m_site, "frames.qvxp", kVideoProject, m_dump));
    ASSERT_NO_FATAL_FAILURE(m_run.AddWithQ());
    xcb_connection_t* c = m_run.C();
    XInput& input = *m_run.input;
    const WindowLocator locator(m_dump);
    const EffectTrial trial(m_run, m_dump, kLimit);

    // The player's picture and the clip on the rows.
    const std::optional<TreeWindow> play = locator.Wait(WindowQuery().Id(kPlay), kLimit);
    ASSERT_TRUE(play.has_value()) << "the player's controls";
    const std::optional<TreeWindow> controls = locator.ParentOf(*play);
    ASSERT_TRUE(controls.has_value());
    const std::optional<TreeWindow> player = locator.ParentOf(*controls);
    ASSERT_TRUE(player.has_value());
    std::optional<TreeWindow> preview;
    for (const TreeWindow& child : locator.ChildrenOf(player->handle))
        if (child.id == 1)
            preview = child;
    ASSERT_TRUE(preview.has_value());
    const QRect previewBox = BoxInFrame(locator, *preview);
    const QImage rows = GrabWindow(c, m_run.frame);
    ASSERT_FALSE(rows.isNull());
    const QPoint clip = RedMiddle(rows, QRect(0, rows.height() / 2, rows.width(), rows.height() / 2));
    ASSERT_GE(clip.x(), 0) << "the clip on the rows";
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, m_run.frame, input.Root(), 0, 0), nullptr);
    ASSERT_NE(origin, nullptr);
    m_onClip = QPoint(origin->dst_x, origin->dst_y) + clip;
    free(origin);

    // Transform from the effect page: tried, then kept.
    ASSERT_TRUE(trial.Try("transform", "Transform")) << "no trial of Transform:\n" << Tree();
    ASSERT_TRUE(trial.ClickAway(kPaneOk));
    input.Click(m_onClip); // the keys go to the frame again
    const auto saved = [&](int id, const char* name) {
        return [id, name](const std::string& text) { return !SavedAttribute(text, id, name).empty(); };
    };
    const std::string start = SavedAttribute(trial.SaveUntil(kEmptiedProject, saved(2, "VID102")), 2, "VID102");
    ASSERT_FALSE(start.empty()) << "no Transform on the clip: " << ReadFile(m_run.project);

    // The clip's pane shows its panel and frame; the frame dragged right
    // moves the picture.
    ASSERT_TRUE(trial.OpenClipPane(m_onClip)) << "no clip effects pane after a double-click on the clip:\n" << Tree();
    QImage before = GrabWindow(c, m_run.frame);
    ASSERT_FALSE(before.isNull());
    const QPoint inside = *input.ToRoot(locator, *preview, preview->Width() / 2, preview->Height() / 2);
    const int enough = previewBox.width() * previewBox.height() / 50;
    // Dragged again while nothing moved, as a person would: on a loaded
    // machine the frame may not be over the player yet when the pane shows.
    // A pane that went meanwhile (a late second double-click on the clip
    // reads as a click away from it) is opened again first.
    QImage moved;
    const auto dragUntil = Clock::now() + kLimit;
    do {
        if (!locator.Find(WindowQuery().Id(kPaneOk))) {
            ASSERT_TRUE(trial.OpenClipPane(m_onClip)) << "no clip effects pane after a second double-click:\n"
                                                      << Tree();
            before = GrabWindow(c, m_run.frame);
        }
        input.Drag(inside, inside + QPoint(preview->Width() / 6, preview->Height() / 8), 12);
        moved = WaitForChange(c, m_run.frame, before, previewBox, enough, std::chrono::seconds(10));
    } while (Changed(moved, before, previewBox) <= enough && Clock::now() < dragUntil);
    SaveShot(moved, "transform-panel");
    ASSERT_GT(Changed(moved, before, previewBox), enough) << "the picture did not follow the frame";
    ASSERT_TRUE(trial.ClickAway(kPaneOk)) << "the pane stayed after OK";

    // Saved moved; Ctrl+Z gives the old corner back, Ctrl+Y the moved one.
    input.MoveTo(WindowRect(c, m_run.frame).center());
    const auto corner = [&](const std::function<bool(const std::string&)>& is) {
        return SavedAttribute(trial.SaveUntil(kEmptiedProject, [&](const std::string& text) {
                                  const std::string v = SavedAttribute(text, 2, "VID102");
                                  return !v.empty() && is(v);
                              }),
                              2, "VID102");
    };
    const std::string after = corner([&](const std::string& v) { return v != start; });
    ASSERT_NE(after, start) << "the dragged corner was not saved";
    ASSERT_TRUE(input.Key('z', {kControl}));
    EXPECT_EQ(corner([&](const std::string& v) { return v == start; }), start) << "Ctrl+Z";
    ASSERT_TRUE(input.Key('y', {kControl}));
    EXPECT_EQ(corner([&](const std::string& v) { return v == after; }), after) << "Ctrl+Y";

    // Reopened and cancelled, the picture keeps the moved corner and the
    // history is as it was: Ctrl+Z and Ctrl+Y still step between the two.
    input.Click(m_onClip);
    ASSERT_TRUE(trial.OpenClipPane(m_onClip));
    ASSERT_TRUE(trial.ClickAway(kPaneCancel));
    input.Click(m_onClip);
    const QImage held = WaitForChange(c, m_run.frame, before, previewBox, enough);
    EXPECT_GT(Changed(held, before, previewBox), enough) << "the cancelled pane moved the picture back";
    ASSERT_TRUE(input.Key('z', {kControl}));
    EXPECT_EQ(corner([&](const std::string& v) { return v == start; }), start) << "Ctrl+Z after the cancelled pane";
    ASSERT_TRUE(input.Key('y', {kControl}));
    EXPECT_EQ(corner([&](const std::string& v) { return v == after; }), after) << "Ctrl+Y after the cancelled pane";

    // White Balance 02 tried: Select, then a click on the player takes the
    // pixel there.
    ASSERT_TRUE(trial.Search("white balance 02", "White Balance 02")) << "no trial of White Balance 02:\n" << Tree();
    const std::optional<TreeWindow> select = locator.Wait(WindowQuery().Id(kSelect), kLimit);
    ASSERT_TRUE(select.has_value()) << "no Select button:\n" << Tree();
    const QPoint spot = *input.ToRoot(locator, *preview, preview->Width() / 3, preview->Height() / 3);
    const QImage screen = GrabWindow(c, input.Root());
    ASSERT_FALSE(screen.isNull());
    const QRgb pixel = screen.pixel(spot);
    const uint32_t expected = uint32_t(qRed(pixel)) | uint32_t(qGreen(pixel)) << 8 | uint32_t(qBlue(pixel)) << 16;
    // Select until the pick's cover is over the screen, then the click;
    // the cover goes with it.
    const auto covered = [&] {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.className.rfind("CZEColorScreenWnd", 0) == 0)
                return true;
        return false;
    };
    const auto pickUntil = Clock::now() + kLimit;
    while (!covered() && Clock::now() < pickUntil) {
        input.Click(*input.CentreOf(locator, *select));
        const auto shown = Clock::now() + std::chrono::seconds(5);
        while (!covered() && Clock::now() < shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(covered()) << "no pick after Select:\n" << Tree();
    // Clicked again while the cover stays (a press before the pick took
    // the pointer reached the player).
    const auto pickedUntil = Clock::now() + kLimit;
    while (covered() && Clock::now() < pickedUntil) {
        input.MoveTo(spot);
        input.Click(spot);
        const auto gone = Clock::now() + std::chrono::seconds(3);
        while (covered() && Clock::now() < gone)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(covered()) << "the click did not end the pick";
    const bool closed = trial.ClickAway(kPaneOk);
    if (!closed)
        SaveShot(GrabWindow(c, input.Root()), "white-balance-pick");
    ASSERT_TRUE(closed) << Tree();
    input.Click(m_onClip);
    const std::string text = trial.SaveUntil(kEmptiedProject, [](const std::string& t) { return !SavedAttribute(t, 136, "VID104").empty(); });
    const std::string colour = SavedAttribute(text, 136, "VID104");
    ASSERT_FALSE(colour.empty()) << "no White Balance 02 on the clip: " << text;
    EXPECT_EQ(uint32_t(std::stoul(colour)), expected) << "the picked pixel";
    EXPECT_EQ(SavedAttribute(text, 136, "VID100"), "0") << "the pick mode is saved off";
}

} // namespace frame_panels_smoke
