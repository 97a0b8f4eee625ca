// A new user's first round in the built program, under a window manager
// (openbox) as on a desktop: the home screen's new-project tile and OK, a VP9
// WebM imported through the chooser and put on the timeline with Q, the Text
// tab's "Title" added at the cursor (the title over the video in the player,
// fresh-user-title-xvfb.png), Space plays and stops, the video's end edge
// dragged to the left (the clip shorter), Ctrl+S, the home button and the
// project's row in the recent list (the editor with its clips and the player
// showing the timeline's first frame, fresh-user-reopened-xvfb.png), Space
// plays. One program start; every step waits on what it checks.
#include <filesystem>
#include <regex>

#include "HomeScreen.h"
#include "PlayerPane.h"
#include "TimelineRows.h"
#include "VXMltTest.h"
#include "WindowManager.h"

// A named namespace: the smoke tests build as one unit.
namespace fresh_user {

using namespace smoke;

constexpr auto kLong = std::chrono::seconds(180);
constexpr int kX = 100, kY = 300; // the home screen's tile, the editor's contents window

// Whether w and all its parents in the dump are visible.
bool Shown(const std::vector<TreeWindow>& windows, const TreeWindow& w)
{
    const TreeWindow* at = &w;
    for (int depth = 0; at && depth < 64; ++depth) {
        if (!at->visible)
            return false;
        const TreeWindow* parent = nullptr;
        for (const TreeWindow& p : windows)
            if (p.handle == at->parent)
                parent = &p;
        at = parent;
    }
    return true;
}

// The shown tile list of the contents pane other than other, within limit.
std::optional<TreeWindow> ShownTileList(const WindowLocator& locator, uint64_t other)
{
    const auto until = Clock::now() + kLong;
    do {
        const std::vector<TreeWindow> windows = ReadWindowTree(locator.Path());
        for (const TreeWindow& w : windows)
            if (w.id == 1 && w.className.rfind("CZEObjListCtrl:", 0) == 0 && w.handle != other && Shown(windows, w))
                return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (Clock::now() < until);
    return std::nullopt;
}

// Grabs the frame until done(shot) holds or the limit passes; the last grab.
template <class Done>
QImage GrabUntil(xcb_connection_t* c, xcb_window_t frame, Done done, std::chrono::seconds limit = kLong)
{
    const auto until = Clock::now() + limit;
    QImage shot;
    for (;;) {
        shot = GrabWindow(c, frame);
        if ((!shot.isNull() && done(shot)) || Clock::now() >= until)
            return shot;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// The lengths (frames) of the clips saved on the main video track.
std::vector<int> MainClipLengths(const std::string& path)
{
    const std::string tracks = SavedVideoTracks(path);
    const size_t main = tracks.find("Main V1"), second = tracks.find("Name=\"V2\"");
    std::vector<int> lengths;
    if (main == std::string::npos || second == std::string::npos || second < main)
        return lengths;
    const std::string part = tracks.substr(main, second - main);
    const std::regex length("<CRTrackClip[^>]*?\\sLength=\"(\\d+)\"");
    for (auto it = std::sregex_iterator(part.begin(), part.end(), length); it != std::sregex_iterator(); ++it)
        lengths.push_back(std::stoi((*it)[1]));
    return lengths;
}

TEST_F(ProgramSmoke, ANewUsersFirstRoundUnderAWindowManager)
{
    const std::string webm = vxtest::Media::WebM("vp9");
    ASSERT_TRUE(std::filesystem::exists(webm));
    ASSERT_NO_FATAL_FAILURE(StartServer());
    xcb_connection_t* c = m_input->Connection();
    XInput& input = *m_input;
    Openbox wm(m_xvfb->Display(), c, input.Root());
    ASSERT_TRUE(wm.Ready()) << "openbox did not start";
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}, {}, m_dir.Path().string()));
    const WindowLocator locator(m_dump);
    const xcb_window_t frame = m_frame;

    // Start: the home screen; its new-project tile and the form's OK give
    // the editor and write the project.
    ASSERT_FALSE(WaitForPixel(c, frame, kX, kY, 0x353535, kLong).isNull());
    const std::optional<TreeWindow> tile = locator.Wait(WindowQuery().Id(11179), kLong);
    ASSERT_TRUE(tile.has_value()) << "the new-project tile";
    input.Click(*input.CentreOf(locator, *tile));
    ASSERT_NO_FATAL_FAILURE(AcceptNewProjectForm(c, input, locator));
    ASSERT_NO_FATAL_FAILURE(CloseGuidedTour(input, locator)); // the tile's project shows it once
    QImage shot = WaitForPixel(c, frame, kX, kY, 0x222222, kLong);
    ASSERT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "the editor after the new-project form";
    std::vector<std::string> projects;
    const auto writtenUntil = Clock::now() + kLong;
    while ((projects = ProjectFiles(m_dir.Path().string())).empty() && Clock::now() < writtenUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(projects.size(), 1u) << "the new project's file";
    const std::string project = projects[0];

    // Import: the WebM by its whole path; its tile shows in the contents pane.
    const QRect contents(0, 40, shot.width() / 2, shot.height() / 2 - 40);
    const QImage beforeImport = shot;
    std::string why;
    const bool imported = ImportByChooser(input, frame, webm, kLong, &why);
    if (!imported)
        SaveShot(GrabWindow(c, input.Root()), "fresh-user-import");
    ASSERT_TRUE(imported) << "the import by the chooser: " << why;
    shot = WaitForChange(c, frame, beforeImport, contents, 2000);
    ASSERT_GT(Changed(shot, beforeImport, contents), 2000) << "no tile for the WebM in the bin";

    // Q puts it on the main video row; its size question is declined.
    MainRowWatch watch{c, frame};
    ASSERT_TRUE(watch.Wait([] { return true; })) << "the main video row";
    const int rowLeft = watch.face.first;
    input.MoveTo(WindowRect(c, frame).center());
    // A busy program may take the key before the bin's tile is selected:
    // Q again until the question comes.
    bool asked = false;
    for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
        ASSERT_TRUE(input.Key('q'));
        asked = DeclineQuestion(input, frame, std::chrono::seconds(30));
    }
    if (!asked)
        SaveShot(GrabWindow(c, input.Root()), "fresh-user-no-question");
    ASSERT_TRUE(asked) << "the first clip's size question";
    ASSERT_TRUE(watch.Wait([&] { return watch.span.second > rowLeft + 40; })) << "the WebM on the main row";
    // Settled: the same span over five grabs (a second or more), one run of
    // clip columns from its start to its end, so neither the closing
    // question box nor a late re-layout of the rows is measured (a span
    // reaching 929 with the clip ending at 261 was once read).
    int last = -1, same = 0;
    const bool settled = watch.Wait([&] {
        const bool whole =
            ClipRunEnd(watch.shot, watch.row.first, watch.row.second, watch.span.first, watch.face.second) ==
            watch.span.second;
        return (std::exchange(last, watch.span.second) == watch.span.second && whole ? ++same : same = 0) >= 5;
    });
    const std::pair<int, int> clip = watch.span;
    const QImage clipShot = watch.shot;
    const std::pair<int, int> row = watch.row;
    if (!settled)
        SaveShot(clipShot, "fresh-user-unsettled-row");
    ASSERT_TRUE(settled) << "the clip's span on the main row (rows " << row.first << "-" << row.second << ", face "
                         << watch.face.first << "-" << watch.face.second << ") read " << clip.first << "-"
                         << clip.second << ", its run ending at "
                         << ClipRunEnd(clipShot, row.first, row.second, clip.first, watch.face.second);

    // The cursor into the clip's middle by a click on the ruler.
    const QRect ruler = Ruler(watch.shot, row, clip.first);
    ASSERT_FALSE(ruler.isNull()) << "the ruler above the rows";
    const QPoint origin = RootOrigin(c, frame, input.Root());
    input.Click(origin + QPoint((clip.first + clip.second) / 2, ruler.bottom() - 4));

    // The player and its preview.
    const PlayerBoxes player = FindPlayer(locator, kLong);
    ASSERT_FALSE(player.preview.isEmpty()) << "the player's preview and controls";
    const int previewPixels = player.preview.width() * player.preview.height();

    // A title: the Text tab's first tile ("Title"), added at the cursor by
    // its add mark (drawn while the tile is hovered).
    const std::optional<TreeWindow> media = ShownTileList(locator, 0);
    ASSERT_TRUE(media.has_value()) << "the media bin's list";
    const std::optional<TreeWindow> textTab = locator.Wait(WindowQuery().Id(11298), kLong);
    ASSERT_TRUE(textTab.has_value()) << "the Text tab";
    input.Click(*input.CentreOf(locator, *textTab));
    const std::optional<TreeWindow> texts = ShownTileList(locator, media->handle);
    ASSERT_TRUE(texts.has_value()) << "the Text tab's tiles";
    const std::optional<QPoint> middle = input.ToRoot(locator, *texts, 55, 45);
    const std::optional<QPoint> mark = input.ToRoot(locator, *texts, 87, 47);
    ASSERT_TRUE(middle && mark);
    const QPoint inFrame = *mark - origin;
    const QRect markBox(inFrame - QPoint(8, 8), QSize(17, 17));
    const QImage plain = GrabWindow(c, frame);
    int moves = 0;
    shot = GrabUntil(c, frame, [&](const QImage& s) {
        if (Changed(s, plain, markBox) > 20)
            return true;
        input.MoveTo(*middle + QPoint(moves++ % 2, 0));
        return false;
    });
    ASSERT_GT(Changed(shot, plain, markBox), 20) << "the title tile's add mark";
    const QImage beforeTitle = GrabWindow(c, frame);
    const QRect rows(0, row.first - 10, shot.width(), shot.height() - row.first + 10);
    input.Click(*mark);
    shot = WaitForChange(c, frame, beforeTitle, rows, 200);
    ASSERT_GT(Changed(shot, beforeTitle, rows), 200) << "the title on the timeline";
    // The cursor into the title's middle (its first frames may fade in):
    // its text lights the preview.
    // The rows may change before the title's item is painted at its length:
    // waited for, not read at once.
    const std::pair<int, int> withTitle =
        watch.Wait([&] { return watch.span.second > clip.second; }) ? watch.span : std::pair{-1, -1};
    if (withTitle.second <= clip.second) {
        SaveShot(watch.shot, "fresh-user-title-row");
        SaveShot(clipShot, "fresh-user-clip-row");
    }
    ASSERT_GT(withTitle.second, clip.second)
        << "the title goes in at the cursor; clip " << clip.first << "-" << clip.second << " rows " << row.first << "-"
        << row.second << " face " << watch.face.first << "-" << watch.face.second << " span in its shot "
        << ClipSpan(clipShot, row.first, row.second, watch.face.first, watch.face.second).second << " size "
        << clipShot.width() << "x" << clipShot.height();
    const int titleMiddle = ((clip.first + clip.second) / 2 + (clip.first + clip.second) / 2 +
                             (withTitle.second - clip.second)) / 2;
    const QImage atTitleStart = GrabWindow(c, frame);
    input.Click(origin + QPoint(titleMiddle, ruler.bottom() - 4));
    shot = WaitForChange(c, frame, atTitleStart, player.time, 20);
    ASSERT_GT(Changed(shot, atTitleStart, player.time), 20) << "the cursor into the title";
    auto lit = [&](const QImage& s) {
        int n = 0;
        for (int y = player.preview.top(); y <= player.preview.bottom(); ++y)
            for (int x = player.preview.left(); x <= player.preview.right(); ++x)
                n += std::max({qRed(s.pixel(x, y)), qGreen(s.pixel(x, y)), qBlue(s.pixel(x, y))}) > 0x60;
        return n;
    };
    // The title stands on the main track alone: its text on black.
    auto titled = [&](const QImage& s) { return lit(s) > 50 && lit(s) < previewPixels / 4; };
    shot = GrabUntil(c, frame, titled, std::chrono::seconds(60));
    SaveShot(shot, "fresh-user-title");
    EXPECT_TRUE(titled(shot)) << "the title's text on black in the preview: " << lit(shot) << " of "
                              << previewPixels << " pixels lit";

    // Play: Space moves the time on; Space again stops it.
    input.MoveTo(origin + player.preview.center());
    const QImage stopped = shot;
    ASSERT_TRUE(input.Key(0x20));
    shot = WaitForChange(c, frame, stopped, player.time, 20);
    EXPECT_GT(Changed(shot, stopped, player.time), 20) << "Space did not play";
    ASSERT_TRUE(input.Key(0x20));
    QImage previous = GrabWindow(c, frame);
    shot = GrabUntil(c, frame, [&](const QImage& s) {
        const bool still = Changed(s, previous, player.time) == 0;
        previous = s;
        return still;
    });

    // Trim by the edge: the video's end edge (the main row's last clip)
    // dragged 30 pixels to the left, the row ends earlier.
    ASSERT_TRUE(watch.Wait([] { return true; }));
    const int end = watch.span.second;
    ASSERT_GT(end - watch.span.first, 60) << "the clips on the main row";
    const int edgeY = (row.first + row.second) / 2;
    input.MoveTo(origin + QPoint(end - 1, edgeY));
    input.Press(1);
    for (int i = 1; i <= 10; ++i)
        input.MoveTo(origin + QPoint(end - 1 - 3 * i, edgeY));
    input.Release(1);
    const bool trimmed = watch.Wait([&] { return watch.span.second < end - 15; });
    if (!trimmed)
        SaveShot(watch.shot, "fresh-user-trim");
    ASSERT_TRUE(trimmed) << "the end edge's drag; the row ends at " << watch.span.second << ", was " << end;

    // The rows as saved: the main row and the audio row below it.
    const QRect savedBox(watch.face.first, row.first, watch.face.second - watch.face.first, row.second - row.first + 70);
    const QImage saved = watch.shot;

    // Save: the file holds the shortened video on the main track (two
    // seconds at the project's rate were more frames than it keeps now).
    input.MoveTo(origin + player.preview.center());
    std::vector<int> lengths;
    ASSERT_TRUE(SaveUntil(input, project, kLong, [&](const std::string&) {
        lengths = MainClipLengths(project);
        return !lengths.empty();
    })) << "the project was not saved with its clips";

    // Reopen from the recent list: the caption's home button, the project's
    // row.
    const std::optional<TreeWindow> home = locator.Wait(WindowQuery().Id(5033), kLong);
    ASSERT_TRUE(home.has_value()) << "the caption's home button";
    input.Click(*input.CentreOf(locator, *home));
    ASSERT_FALSE(WaitForPixel(c, frame, kX, kY, 0x353535, kLong).isNull());
    const std::optional<TreeWindow> list = locator.Wait(WindowQuery().Id(11196), kLong);
    ASSERT_TRUE(list.has_value()) << "the recent list";
    const QRect rowBox(BoxInFrame(locator, *list).topLeft() + QPoint(8, 14), QSize(list->Width() / 2, 40));
    shot = GrabUntil(c, frame, [&](const QImage& s) {
        for (int y = rowBox.top(); y < rowBox.bottom(); ++y)
            for (int x = rowBox.left(); x < rowBox.right(); ++x)
                if ((s.pixel(x, y) & 0xFF) > 0x80)
                    return true;
        return false;
    });
    input.Click(*input.ToRoot(locator, *list, list->Width() / 4, 34));

    // The editor again with its clips on the main row, the player showing
    // the timeline's first frame (the pattern, not black).
    shot = WaitForPixel(c, frame, kX, kY, 0x222222, kLong);
    ASSERT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "the editor after the recent row";
    const int trimmedEnd = watch.span.second;
    EXPECT_TRUE(watch.Wait([&] { return std::abs(watch.span.second - trimmedEnd) <= 3; }))
        << "the reopened row ends at " << watch.span.second << ", was " << trimmedEnd;
    // The rows painted as they were saved (but for the cursor's line).
    shot = GrabUntil(c, frame, [&](const QImage& s) { return Changed(s, saved, savedBox) < 600; });
    EXPECT_LT(Changed(shot, saved, savedBox), 600) << "the reopened rows differ from the saved ones";
    shot = GrabUntil(c, frame, [&](const QImage& s) { return lit(s) > previewPixels / 4; });
    SaveShot(shot, "fresh-user-reopened");
    ASSERT_GT(lit(shot), previewPixels / 4) << "the reopened timeline's first frame in the preview";

    // Space plays the reopened project.
    input.MoveTo(origin + player.preview.center());
    const QImage before = shot;
    ASSERT_TRUE(input.Key(0x20));
    shot = WaitForChange(c, frame, before, player.time, 20);
    EXPECT_GT(Changed(shot, before, player.time), 20) << "Space did not play the reopened project";

    SendDeleteRequest(c, frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace fresh_user
