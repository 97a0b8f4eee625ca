// Clip edits by key in the running program on Xvfb: a picture imported
// through the chooser goes on the main video row three times with Q, a click
// on the ruler puts the cursor inside the third clip, Ctrl+K splits the
// selected clip there and Delete lifts its tail (the last clip: the row ends
// at the cursor), Ctrl+Z gives the tail back. The project saved with Ctrl+S
// then holds four clips on the main video track. The picture after the undo
// is written as timeline-edits-xvfb.png.
#include "PictureInTheBin.h"
#include "TimelineRows.h"

namespace {

using namespace smoke;

TEST_F(ProgramSmoke, CtrlKDeleteAndCtrlZEditTheTimeline)
{
    PictureInTheBin run;
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "edits.qvxp"));
    XInput& input = *run.input;
    xcb_connection_t* c = run.C();
    const xcb_window_t frame = run.frame;

    MainRowWatch watch{c, frame};
    auto& row = watch.row;
    auto& face = watch.face;
    const auto& span = watch.span;
    const QImage& shot = watch.shot;
    auto waitFor = [&](auto done) { return watch.Wait(done); };

    // Three clips: each Q appends the selected picture at the row's end. On
    // a busy machine the rows may be painted after the bin's tile.
    const bool rows = waitFor([&] { return true; });
    SaveShot(shot, "timeline-edits-empty");
    ASSERT_TRUE(rows) << "the main video row was not found";
    ASSERT_GT(face.second - face.first, 300) << "the rows' face";
    int right = face.first;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(input.Key('q'));
        // The first offers the picture's size to the project: declined.
        if (i == 0)
            ASSERT_TRUE(DeclineQuestion(input, frame, std::chrono::seconds(60))) << "the profile question";
        const int before = right;
        const bool added = waitFor([&] { return span.second > before + 20; });
        if (!added)
            SaveShot(shot, "timeline-edits-add");
        ASSERT_TRUE(added) << "clip " << i + 1 << " on the row";
        // The picture of the new clip may still be coming: the end settles.
        int last = span.second;
        waitFor([&] {
            const bool same = span.second == last;
            last = span.second;
            return same;
        });
        right = span.second;
    }
    const int left = span.first;
    ASSERT_GT(right - left, 90) << "three clips side by side";
    const int third = left + (right - left) * 2 / 3;
    const int cut = left + (right - left) * 5 / 6;

    ASSERT_LE(std::abs(left - face.first), 2) << "the first clip starts the row";
    // The ruler: its ticks and time codes (0xAAAAAA) right above the rows.
    const QRect ruler = Ruler(shot, row, left);
    ASSERT_FALSE(ruler.isNull()) << "the ruler above the rows";
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, frame, input.Root(), 0, 0), nullptr);
    ASSERT_NE(origin, nullptr);
    const QPoint offset(origin->dst_x, origin->dst_y);
    free(origin);
    input.Click(offset + QPoint(cut, ruler.bottom() - 4));

    // Ctrl+K splits the selected third clip at the cursor, Delete lifts the
    // tail: the row ends at the cut, not where the third clip began.
    ASSERT_TRUE(input.Key('k', {kControl}));
    ASSERT_TRUE(input.Key(0xFFFF)); // Delete
    const bool lifted = waitFor([&] { return span.second < right - 10; });
    SaveShot(shot, "timeline-edits-lifted");
    ASSERT_TRUE(lifted) << "the tail lifted; the clips span " << span.first << ".." << span.second << ", was "
                        << left << ".." << right;
    EXPECT_GT(span.second, third + 10) << "the split's head stays";
    EXPECT_NEAR(span.second, cut, 10) << "the row ends at the cut";

    // Ctrl+Z gives the tail back.
    ASSERT_TRUE(input.Key('z', {kControl}));
    const bool back = waitFor([&] { return std::abs(span.second - right) <= 2; });
    SaveShot(shot, "timeline-edits");
    ASSERT_TRUE(back) << "the tail back; the clips end at " << span.second << ", was " << right;
    EXPECT_LE(std::abs(span.first - left), 2);

    // Saved: four clips on the main video track, none on the other.
    std::string tracks;
    const auto saveUntil = Clock::now() + std::chrono::seconds(120);
    do {
        if (!input.Key('s', {kControl}))
            break;
        const auto wait = Clock::now() + std::chrono::seconds(8);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            tracks = SavedVideoTracks(run.project);
        } while (tracks.find("<CRTrackClip") == std::string::npos && Clock::now() < wait);
    } while (tracks.find("<CRTrackClip") == std::string::npos && Clock::now() < saveUntil);
    const size_t main = tracks.find("Main V1");
    const size_t second = tracks.find("Name=\"V2\"");
    ASSERT_NE(main, std::string::npos) << tracks;
    ASSERT_NE(second, std::string::npos) << tracks;
    EXPECT_EQ(Count(tracks.substr(main, second - main), "<CRTrackClip"), 4) << tracks;
    EXPECT_EQ(Count(tracks.substr(second), "<CRTrackClip"), 0) << tracks;
}

} // namespace
