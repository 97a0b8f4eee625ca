// A clip dragged and trimmed on the timeline of the running program: a
// picture imported through the chooser goes twice onto the main video track
// (Q); the second clip is dragged onto the second video track and its end
// trimmed by 40 px with XTEST pointer input, then Ctrl+Z undoes the trim.
// Ctrl+S after each step saves the project, whose video tracks show the move
// and the trim, then the move alone. The window is written as
// timeline-drag-before-xvfb.png, timeline-drag-after-xvfb.png and
// timeline-drag-undone-xvfb.png. The rows are found in the window dump and
// the outcome read from the saved file: on an X server without a compositor
// the see-through layers over the rows may show black where clear.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "PictureInTheBin.h"

namespace {

using namespace smoke;

// The video track lists of a saved project, one text per track, top of the
// file first ("Main V1" first); empty until the file is written whole.
std::vector<std::string> SavedTrackLists(const std::string& path)
{
    const std::string text = ReadFile(path);
    const size_t start = text.find("<CRVideoTrackArr");
    const size_t end = text.find("</CRVideoTrackArr>");
    std::vector<std::string> tracks;
    if (text.find("</CBRANWEKP>") == std::string::npos || start == std::string::npos || end == std::string::npos)
        return tracks;
    for (size_t at = text.find("<CRTrackList", start); at != std::string::npos && at < end;
         at = text.find("<CRTrackList", at + 1)) {
        const size_t open = text.find('>', at);
        const size_t close = text[open - 1] == '/' ? open + 1 : text.find("</CRTrackList>", at);
        tracks.push_back(text.substr(at, close - at));
    }
    return tracks;
}

// The Length values of a track's clips (not its blanks), in order.
std::vector<int> ClipLengths(const std::string& track)
{
    std::vector<int> lengths;
    for (size_t at = track.find("<CRTrackClip"); at != std::string::npos; at = track.find("<CRTrackClip", at + 1)) {
        const size_t end = track.find('>', at);
        const size_t length = track.find(" Length=\"", at);
        if (length == std::string::npos || length > end || track.substr(at, end - at).find("ClipIndex=\"-1\"") !=
                                                                  std::string::npos)
            continue;
        lengths.push_back(std::atoi(track.c_str() + length + std::strlen(" Length=\"")));
    }
    return lengths;
}

// Empties the file, presses Ctrl+S until it is written whole again (a busy
// cover may take the keys), at most two minutes; its video tracks.
std::vector<std::string> Save(XInput& input, const std::string& project)
{
    std::ofstream(project, std::ios::trunc).flush();
    std::vector<std::string> tracks;
    const auto until = Clock::now() + std::chrono::seconds(120);
    do {
        if (!input.Key('s', {kControl}))
            break;
        const auto wait = Clock::now() + std::chrono::seconds(8);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            tracks = SavedTrackLists(project);
        } while (tracks.empty() && Clock::now() < wait);
    } while (tracks.empty() && Clock::now() < until);
    return tracks;
}

// The first and last x between x0 and x1 along the row y where the picture
// differs from the row's empty face (its colour at x1 - 1): a clip's
// extent, (-1, -1) without one.
std::pair<int, int> Extent(const QImage& shot, int y, int x0, int x1)
{
    const QRgb face = shot.pixel(x1 - 1, y);
    std::pair<int, int> extent{-1, -1};
    for (int x = x0; x < x1; ++x) {
        const QRgb p = shot.pixel(x, y);
        if (std::abs(qRed(p) - qRed(face)) + std::abs(qGreen(p) - qGreen(face)) + std::abs(qBlue(p) - qBlue(face)) > 12) {
            extent.first = extent.first < 0 ? x : extent.first;
            extent.second = x;
        }
    }
    return extent;
}

std::string Joined(const std::vector<std::string>& tracks)
{
    std::string text;
    for (const std::string& t : tracks)
        text += t + "\n";
    return text;
}

TEST_F(ProgramSmoke, AClipDraggedToAnotherTrackAndTrimmedUndoesTheTrim)
{
    PictureInTheBin run;
    const std::string dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "drag.qvxp", kEmptyProject, dump));
    XInput& input = *run.input;
    xcb_connection_t* c = run.C();
    const xcb_window_t frame = run.frame;
    const std::string& project = run.project;
    // Two clips of the picture on the main video track: Q until the saved
    // track holds two.
    std::vector<std::string> tracks;
    for (int added = 0; added < 2; ++added) {
        ASSERT_NO_FATAL_FAILURE(run.AddWithQ());
        const auto until = Clock::now() + std::chrono::seconds(120);
        do
            tracks = Save(input, project);
        while (!tracks.empty() && int(ClipLengths(tracks[0]).size()) < added + 1 && Clock::now() < until &&
               input.Key('q'));
    }
    ASSERT_GE(tracks.size(), 2u);
    const std::vector<int> lengths = ClipLengths(tracks[0]);
    ASSERT_EQ(lengths.size(), 2u) << Joined(tracks);
    ASSERT_TRUE(ClipLengths(tracks[1]).empty()) << Joined(tracks);

    // The clip rows in the dump, top to bottom: the second video track's,
    // the main video track's, the audio track's.
    const WindowLocator locator(dump);
    const std::optional<TreeWindow> top = locator.Wait(WindowQuery().Class("QORVANTEL"), std::chrono::seconds(30));
    ASSERT_TRUE(top.has_value());
    std::vector<TreeWindow> rows;
    for (const TreeWindow& w : ReadWindowTree(dump))
        if (w.visible && w.className.rfind("CZELISTCTRL", 0) == 0 && w.top == top->handle)
            rows.push_back(w);
    std::sort(rows.begin(), rows.end(), [](const TreeWindow& a, const TreeWindow& b) { return a.topEdge < b.topEdge; });
    ASSERT_GE(rows.size(), 3u) << ReadFile(dump);
    const TreeWindow& second = rows[0];
    const TreeWindow& main = rows[1];

    // The two clips on the main row: their title strips' extent, shared by
    // their lengths; the second is dragged.
    QImage shot;
    std::pair<int, int> extent{-1, -1};
    const auto paintUntil = Clock::now() + std::chrono::seconds(60);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        shot = GrabWindow(c, frame);
        if (!shot.isNull())
            extent = Extent(shot, main.topEdge - top->topEdge + 8, main.left - top->left, main.right - top->left);
    } while (extent.second - extent.first < 120 && Clock::now() < paintUntil);
    SaveShot(shot, "timeline-drag-before");
    ASSERT_GT(extent.second - extent.first, 120) << "no clips painted on the main video row";
    int left = extent.first + (extent.second + 1 - extent.first) * lengths[0] / (lengths[0] + lengths[1]);
    int right = extent.second;
    const QPoint origin = *input.ToRoot(locator, *top, 0, 0);
    const auto onScreen = [&](int x, const TreeWindow& row) {
        return origin + QPoint(x, (row.topEdge + row.bottom) / 2 - top->topEdge);
    };

    // The drag onto the second video row, in steps.
    const int middle = (left + right) / 2;
    input.MoveTo(onScreen(middle, main));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    input.Press(1);
    for (int i = 1; i <= 16; ++i) {
        input.MoveTo(onScreen(middle, main) + (onScreen(middle, second) - onScreen(middle, main)) * i / 16);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    input.Release(1);
    // The end trimmed by 40 px: pressed on the moved clip's last pixel (its
    // title strip tells its extent), in its end handle, moved left.
    extent = {-1, -1};
    const int titleY = second.topEdge - top->topEdge + 8;
    const auto movedUntil = Clock::now() + std::chrono::seconds(30);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        shot = GrabWindow(c, frame);
        if (!shot.isNull())
            extent = Extent(shot, titleY, second.left - top->left, second.right - top->left);
    } while (extent.second - extent.first < 40 && Clock::now() < movedUntil);
    ASSERT_GT(extent.second - extent.first, 60) << "the moved clip on the second video row";
    right = extent.second;
    input.MoveTo(onScreen(right, second));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    input.Press(1);
    for (int i = 1; i <= 8; ++i) {
        input.MoveTo(onScreen(right - 5 * i, second));
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    input.Release(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    SaveShot(GrabWindow(c, frame), "timeline-drag-after");

    // Saved: one clip left on the main track, the moved one on the second,
    // shorter than it was.
    tracks = Save(input, project);
    ASSERT_GE(tracks.size(), 2u) << "the project was not saved";
    EXPECT_EQ(ClipLengths(tracks[0]), std::vector<int>{lengths[0]}) << Joined(tracks);
    const std::vector<int> moved = ClipLengths(tracks[1]);
    ASSERT_EQ(moved.size(), 1u) << Joined(tracks);
    EXPECT_LT(moved[0], lengths[1]) << "the trim shortened the clip\n" << Joined(tracks);

    // Ctrl+Z takes the trim back: the move stays.
    ASSERT_TRUE(input.Key('z', {kControl}));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    SaveShot(GrabWindow(c, frame), "timeline-drag-undone");
    tracks = Save(input, project);
    ASSERT_GE(tracks.size(), 2u) << "the project was not saved";
    EXPECT_EQ(ClipLengths(tracks[0]), std::vector<int>{lengths[0]}) << Joined(tracks);
    EXPECT_EQ(ClipLengths(tracks[1]), std::vector<int>{lengths[1]}) << Joined(tracks);
}

} // namespace
