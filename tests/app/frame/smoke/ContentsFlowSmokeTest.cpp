// From the contents pages onto the timeline of the running program on Xvfb:
// a red video imported through the chooser goes twice with Q on the upper
// video track, made active by a click on its header (the second clip stays
// selected) and the media tab shows its tile
// (contents-media-xvfb.png). A click on the ruler puts the cursor between the
// clips; the add mark of the effect page's first tile puts that effect on the
// selected clip, the add mark of the transition page's first tile a
// transition at the cursor (contents-effect-added-xvfb.png). Each step shows
// in the project saved with Ctrl+S; Ctrl+Z takes the transition off and
// Ctrl+Y puts it back. Closed and started again with the project, the
// program shows the clips again (contents-reopened-xvfb.png) and saves the
// same tracks, effect and transition.
#include <cstdlib>
#include <set>

#include "PictureInTheBin.h"
#include "TimelineRows.h"

namespace {

using namespace smoke;

// The add mark of a list's first tile at scale 1: the tiles of the default
// view (110 × 103 px) start at the list's corner, the thumbnail (96 × 54)
// is centred 7 px in, and the mark (24 × 22) sits 4 px from its right and
// 3 px from its bottom.
constexpr int kAddMarkX = 87, kAddMarkY = 47;

// An empty project of the video's format (1280 × 720, 25 fps).
constexpr const char* kVideoProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                      "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";

// Tab buttons.
constexpr int kMediaTab = 10025, kEffectTab = 10026, kTransitionTab = 10027;

// The video tracks of a saved project with their transition rows
// ("CRVideoEFTrackArr"), "" until the file is written whole.
std::string SavedVideoAndTransitions(const std::string& path)
{
    const std::string tracks = SavedVideoTracks(path);
    const std::string text = ReadFile(path);
    const size_t start = text.find("<CRVideoEFTrackArr");
    const size_t end = text.find("</CRVideoEFTrackArr>");
    if (tracks.empty() || start == std::string::npos || end == std::string::npos)
        return {};
    return tracks + text.substr(start, end - start);
}

class ContentsFlow : public ProgramSmoke {
protected:
    // The visible lists of the pages (class "CZEObjListCtrl:…", id 1).
    std::vector<TreeWindow> VisibleLists() const
    {
        std::vector<TreeWindow> lists;
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == 1 && w.className.rfind("CZEObjListCtrl:", 0) == 0 && w.Height() > 0)
                lists.push_back(w);
        return lists;
    }

    // Clicks the tab button of another page until a list shows that did not
    // show before; that list.
    std::optional<TreeWindow> ShowTab(int buttonId)
    {
        const WindowLocator locator(m_dump);
        const std::optional<TreeWindow> button = locator.Wait(WindowQuery().Id(buttonId), std::chrono::seconds(60));
        if (!button)
            return std::nullopt;
        const std::optional<QPoint> centre = m_run.input->CentreOf(locator, *button);
        if (!centre)
            return std::nullopt;
        std::set<uint64_t> before;
        for (const TreeWindow& w : VisibleLists())
            before.insert(w.handle);
        const auto until = Clock::now() + std::chrono::seconds(60);
        // Clicks are eaten while the busy cover is up: click again.
        while (Clock::now() < until) {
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

    // Presses Ctrl+S (again while nothing comes) until the project on disk,
    // emptied first, holds video tracks and transition rows that satisfy
    // done; those, or the last read after limit.
    template <typename Done> std::string SaveUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(120))
    {
        std::string tracks;
        const auto until = Clock::now() + limit;
        do {
            std::ofstream(m_run.project) << kVideoProject;
            if (!m_run.input->Key('s', {kControl}))
                break;
            const auto wait = Clock::now() + std::chrono::seconds(10);
            do {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                tracks = SavedVideoAndTransitions(m_run.project);
            } while (tracks.empty() && Clock::now() < wait);
        } while (!(!tracks.empty() && done(tracks)) && Clock::now() < until);
        return tracks;
    }

    // Clicks the add mark of the first tile of list.
    bool ClickFirstAddMark(const TreeWindow& list)
    {
        const WindowLocator locator(m_dump);
        const std::optional<QPoint> mark = m_run.input->ToRoot(locator, list, kAddMarkX, kAddMarkY);
        if (!mark)
            return false;
        m_run.input->MoveTo(*mark);
        m_run.input->Click(*mark);
        return true;
    }

    PictureInTheBin m_run;
    std::string m_dump;

};

TEST_F(ContentsFlow, AnEffectAndATransitionFromThePagesThenUndoAndRedo)
{
    m_run.mediaName = "red.mp4";
    m_dump = m_dir.File("window-tree.txt");
    // The project takes the video's format: no question about it at the first clip.
    ASSERT_NO_FATAL_FAILURE(m_run.Open(m_dir, *m_site, "pages.qvxp", kVideoProject, m_dump));
    xcb_connection_t* c = m_run.C();
    XInput& input = *m_run.input;

    // The clips' row: the active one, with the tinted header. Each Q appends
    // the selected video to it.
    MainRowWatch watch{c, m_run.frame};
    auto& row = watch.row;
    auto& face = watch.face;
    const auto& span = watch.span;
    const QImage& shot = watch.shot;
    auto waitFor = [&](auto done) { return watch.Wait(done); };
    ASSERT_TRUE(waitFor([] { return true; })) << "the main video row was not found";
    // Transitions go on the row under the upper video track (V2, the first
    // row): a click on its header, below the name, makes it the active
    // track, whose header then shows the tint and which takes the clips.
    // It is the band right above the main row (the toolbar's face above it
    // looks alike).
    std::pair<int, int> upper{-1, -1};
    for (const std::pair<int, int>& band : RowBands(shot, shot.width() * 3 / 5))
        if (band.second <= row.first)
            upper = band;
    ASSERT_GE(upper.first, 0) << "a video row above the main one";
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, m_run.frame, input.Root(), 0, 0), nullptr);
    ASSERT_NE(origin, nullptr);
    const QPoint offset(origin->dst_x, origin->dst_y);
    free(origin);
    const QPoint onUpper = offset + QPoint(80, upper.first + (upper.second - upper.first) * 3 / 4);
    input.Click(onUpper);
    // What lies under the click, should the clips land elsewhere.
    std::string under;
    for (const TreeWindow& w : ReadWindowTree(m_dump))
        if (w.visible && w.left <= onUpper.x() && onUpper.x() < w.right && w.topEdge <= onUpper.y() &&
            onUpper.y() < w.bottom)
            under += w.className + " ";
    row = upper;
    face = FaceColumns(shot, (upper.first + upper.second) / 2);
    ASSERT_GT(face.second - face.first, 300) << "the upper row's face";
    int right = face.first;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(input.Key('q'));
        const int before = right;
        const bool added = waitFor([&] { return span.second > before + 20; });
        if (!added)
            SaveShot(shot, "contents-flow-add");
        ASSERT_TRUE(added) << "clip " << i + 1 << " on the upper row (" << upper.first << ".." << upper.second
                           << "); under the click: " << under;
        int last = span.second;
        waitFor([&] {
            const bool same = span.second == last;
            last = span.second;
            return same;
        });
        right = span.second;
    }
    const int left = span.first;
    ASSERT_GT(right - left, 40) << "two clips side by side";

    // The media tab (the page the program opens on) shows the video's tile.
    {
        const WindowLocator locator(m_dump);
        const std::optional<TreeWindow> button = locator.Wait(WindowQuery().Id(kMediaTab), std::chrono::seconds(60));
        ASSERT_TRUE(button.has_value()) << "no media tab";
        input.Click(*input.CentreOf(locator, *button));
        QImage media;
        const auto until = Clock::now() + std::chrono::seconds(60);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            media = GrabWindow(c, m_run.frame);
        } while ((media.isNull() || Reds(media, m_run.contents) <= 2000) && Clock::now() < until);
        SaveShot(GrabWindow(c, input.Root()), "contents-media");
        EXPECT_GT(Reds(media, m_run.contents), 2000) << "the video's tile on the media tab";
    }

    // The cursor a quarter of a clip before the second clip starts.
    const QRect ruler = Ruler(shot, row, left);
    ASSERT_FALSE(ruler.isNull()) << "the ruler above the rows";
    input.Click(offset + QPoint(left + (right - left) * 3 / 8, ruler.bottom() - 4));

    const std::string before = SaveUntil([](const std::string&) { return true; });
    ASSERT_EQ(Count(before, "<CRTrackClip"), 2) << before;
    ASSERT_EQ(before.find("<CRFilter"), std::string::npos) << before;
    ASSERT_EQ(before.find("<CRTransition"), std::string::npos) << before;

    // The effect page's first add mark: the effect on the selected clip.
    const std::optional<TreeWindow> effects = ShowTab(kEffectTab);
    ASSERT_TRUE(effects.has_value()) << "the effect page's list";
    ASSERT_TRUE(ClickFirstAddMark(*effects));
    const std::string withEffect =
        SaveUntil([](const std::string& t) { return t.find("<CRFilter") != std::string::npos; });
    ASSERT_NE(withEffect.find("<CRFilter"), std::string::npos) << "no effect on the clip: " << withEffect;

    // The transition page's first add mark: a transition at the cursor.
    const std::optional<TreeWindow> transitions = ShowTab(kTransitionTab);
    ASSERT_TRUE(transitions.has_value()) << "the transition page's list";
    ASSERT_TRUE(ClickFirstAddMark(*transitions));
    const std::string both =
        SaveUntil([](const std::string& t) { return t.find("<CRTransition") != std::string::npos; });
    SaveShot(GrabWindow(c, input.Root()), "contents-effect-added");
    ASSERT_NE(both.find("<CRTransition"), std::string::npos) << "no transition at the cursor: " << both;
    EXPECT_NE(both.find("<CRFilter"), std::string::npos) << both;

    // Ctrl+Z takes the transition off, Ctrl+Y puts it back.
    ASSERT_TRUE(input.Key('z', {kControl}));
    const std::string undone =
        SaveUntil([](const std::string& t) { return t.find("<CRTransition") == std::string::npos; });
    EXPECT_EQ(undone, withEffect);
    ASSERT_TRUE(input.Key('y', {kControl}));
    const std::string redone =
        SaveUntil([](const std::string& t) { return t.find("<CRTransition") != std::string::npos; });
    ASSERT_EQ(redone, both);

    // Closed from its caption (saved: nothing to ask) and started again with
    // the project: the two clips are back on a row, where they were.
    SendDeleteRequest(c, m_run.frame);
    const std::optional<int> exit = m_run.program->Wait(std::chrono::seconds(120));
    ASSERT_TRUE(exit.has_value()) << "the program did not end after its close";
    EXPECT_EQ(*exit, 0);
    m_run.program = std::make_unique<Child>(std::vector<std::string>{VX_PROGRAM, m_run.project},
                                            ProgramEnv(m_run.xvfb->Display(), m_dump), m_dir.Path().string());
    ASSERT_TRUE(m_run.program->Started());
    m_run.frame = WaitForFrame(c, input.Root(), *m_run.program);
    ASSERT_NE(m_run.frame, 0u) << "no \"Qor Vantel\" window after the restart";
    QImage reopened;
    std::pair<int, int> clips{-1, -1};
    const auto shown = Clock::now() + std::chrono::seconds(120);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        reopened = GrabWindow(c, m_run.frame);
        // The rows may stand elsewhere (the transition row is open now):
        // the band whose clips span what the two clips spanned.
        for (const std::pair<int, int>& band : reopened.isNull() ? std::vector<std::pair<int, int>>{}
                                                                  : RowBands(reopened, reopened.width() * 3 / 5)) {
            clips = ClipSpan(reopened, band.first, band.second, face.first, face.second);
            if (std::abs(clips.first - left) <= 4 && std::abs(clips.second - right) <= 4)
                break;
        }
    } while ((std::abs(clips.first - left) > 4 || std::abs(clips.second - right) > 4) && Clock::now() < shown);
    // The shot once the clips show their red pictures again.
    const QRect below(left, ruler.bottom() + 1, right - left, reopened.height() - ruler.bottom() - 1);
    const auto pictured = Clock::now() + std::chrono::seconds(60);
    while (!reopened.isNull() && Reds(reopened, below) < 1000 && Clock::now() < pictured) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        reopened = GrabWindow(c, m_run.frame);
    }
    SaveShot(GrabWindow(c, input.Root()), "contents-reopened");
    EXPECT_NEAR(clips.first, left, 4) << "the clips on a row after reopening";
    EXPECT_NEAR(clips.second, right, 4) << "the clips on a row after reopening";

    // A save writes only a changed project: a bookmark (Shift+M) changes it
    // and leaves the tracks as they are. The restarted program takes keys
    // once a click inside its frame has given it the focus.
    const QPoint moved = WindowRect(c, m_run.frame).topLeft();
    std::string again;
    const auto saved = Clock::now() + std::chrono::seconds(180);
    do {
        input.Click(moved + QPoint(left + (right - left) * 3 / 8, ruler.bottom() - 4));
        WaitForFocus(c, m_run.frame, std::chrono::seconds(10));
        ASSERT_TRUE(input.Key(0x6D, {kShift}));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        again = SaveUntil([](const std::string&) { return true; }, std::chrono::seconds(20));
    } while (again.empty() && Clock::now() < saved);
    EXPECT_NE(ReadFile(m_run.project).find("<CRBookmarkArr"), std::string::npos) << "the bookmark was saved";
    EXPECT_EQ(again, both) << "the reopened project saved other tracks";
}

} // namespace
