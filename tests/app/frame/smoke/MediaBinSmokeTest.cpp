// The media bin in the running program: Ctrl+I opens the import chooser, the
// typed path of a picture comes into the bin (its tile appears in the
// contents pane) and Q puts it on the timeline (the rows change under the
// cursor), and the player shows it in its own colours; files dragged in from
// another program join the bin and come back with the saved project. The
// pictures are written as media-bin-chooser-xvfb.png,
// media-bin-timeline-xvfb.png, media-bin-preview-xvfb.png, media-bin-xvfb.png
// (four tiles) and media-bin-reopened-xvfb.png.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "DragFiles.h"
#include "PictureInTheBin.h"

namespace {

using namespace smoke;

// Pixels of the picture's red with red and blue exchanged in the box.
int Blues(const QImage& picture, const QRect& box)
{
    int count = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), picture.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), picture.width() - 1); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qBlue(p) > 180 && qGreen(p) < 90 && qRed(p) < 90)
                ++count;
        }
    return count;
}

TEST_F(ProgramSmoke, AFileImportedThroughTheChooserLandsInTheBinAndQPutsItOnTheTimeline)
{
    PictureInTheBin run;
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "bin.qvxp"));
    SaveShot(run.shot, "media-bin-chooser");
    ASSERT_NO_FATAL_FAILURE(run.AddWithQ());
    SaveShot(run.shot, "media-bin-timeline");
    QImage shot = run.shot;
    const QImage& empty = run.empty;

    // The player pane (upper right) shows the added picture in its own red,
    // never with red and blue exchanged.
    const QRect player(empty.width() / 2, 40, empty.width() / 2, empty.height() / 2 - 40);
    const auto previewUntil = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < previewUntil && Reds(shot, player) <= 2000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        shot = GrabWindow(run.C(), run.frame);
    }
    SaveShot(shot, "media-bin-preview");
    EXPECT_GT(Reds(shot, player), 2000) << "the picture in the player";
    EXPECT_LT(Blues(shot, player), 200) << "no picture with red and blue exchanged";
    // The edited project would ask before closing: the test ends the program.
}

// The pictures of the bin's tiles: a colour each.
struct Swatch {
    const char* file;
    QColor colour;
};
constexpr int kNear = 50; // per channel: a thumbnail's scaling blends the edges

// The middle of the pixels near colour in the box, and their count.
std::pair<QPoint, int> Patch(const QImage& picture, const QRect& box, const QColor& colour)
{
    long sx = 0, sy = 0, n = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), picture.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), picture.width() - 1); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (std::abs(qRed(p) - colour.red()) < kNear && std::abs(qGreen(p) - colour.green()) < kNear &&
                std::abs(qBlue(p) - colour.blue()) < kNear)
                sx += x, sy += y, ++n;
        }
    return {n ? QPoint(int(sx / n), int(sy / n)) : QPoint(-1, -1), int(n)};
}

// Grabs the frame until every swatch shows in the box with more than 2000
// pixels, for up to two minutes (thumbnails are made in the background).
QImage WaitForSwatches(xcb_connection_t* c, xcb_window_t frame, const QRect& box, const std::vector<Swatch>& swatches)
{
    QImage shot;
    const auto until = Clock::now() + std::chrono::seconds(120);
    for (;;) {
        shot = GrabWindow(c, frame);
        const bool all = !shot.isNull() && std::all_of(swatches.begin(), swatches.end(), [&](const Swatch& s) {
            return Patch(shot, box, s.colour).second > 2000;
        });
        if (all || Clock::now() > until)
            return shot;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// The bin's part of a saved project ("" until the file is written whole),
// and how many media it holds.
std::string SavedBin(const std::string& path)
{
    const std::string text = ReadFile(path);
    const size_t start = text.find("<CRClipArr"), end = text.find("</CRClipArr>");
    if (text.find("</CBRANWEKP>") == std::string::npos || start == std::string::npos || end == std::string::npos)
        return {};
    return text.substr(start, end - start);
}
int MediaCount(const std::string& bin)
{
    int n = 0;
    for (size_t at = bin.find("<CRClip "); at != std::string::npos; at = bin.find("<CRClip ", at + 1))
        ++n;
    return n;
}

TEST_F(ProgramSmoke, FilesDraggedInFromAnotherProgramJoinTheBinAndComeBackWithTheProject)
{
    // The chooser's red picture first, then three dragged in at once.
    PictureInTheBin run;
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "dragged.qvxp"));
    const std::vector<Swatch> dragged = {
        {"green.png", QColor(0x30, 0xC0, 0x30)}, {"blue.png", QColor(0x30, 0x50, 0xE0)}, {"yellow.png", QColor(0xE0, 0xE0, 0x30)}};
    std::vector<std::string> files;
    for (const Swatch& s : dragged) {
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(s.colour);
        files.push_back(m_dir.File(s.file));
        ASSERT_TRUE(picture.save(QString::fromStdString(files.back())));
    }
    std::vector<Swatch> all = dragged;
    all.insert(all.begin(), Swatch{"red.png", QColor(0xE0, 0x30, 0x30)});

    // From the other program's window over the timeline: onto the bin (it
    // takes files), over the timeline rows (they take no files) and back
    // onto the bin, where they are let go.
    xcb_connection_t* c = run.C();
    const QPoint origin = WindowRect(c, run.frame).topLeft();
    const QSize size = run.empty.size();
    const std::vector<DragStop> stops = {{origin + QPoint(size.width() / 4, size.height() / 4), "copy"},
                                         {origin + QPoint(size.width() * 3 / 5, size.height() * 3 / 4), "none"},
                                         {origin + QPoint(size.width() / 4, size.height() / 3), "copy"}};
    const QImage before = GrabWindow(c, run.frame);
    std::string trace;
    const std::optional<int> dropped =
        DragFiles(*run.input, ProgramEnv(run.xvfb->Display()), files,
                  origin + QPoint(size.width() - 200, size.height() - 200), stops, std::chrono::seconds(120), &trace);
    ASSERT_TRUE(dropped.has_value()) << trace;
    EXPECT_EQ(*dropped, 0) << "the drop on the bin was not taken";

    QImage shot = WaitForSwatches(c, run.frame, run.contents, all);
    SaveShot(shot, "media-bin");
    const QImage saved = shot;
    std::map<std::string, QPoint> tiles;
    for (const Swatch& s : all) {
        const auto [centre, count] = Patch(shot, run.contents, s.colour);
        EXPECT_GT(count, 2000) << "no tile with " << s.file;
        tiles[s.file] = centre;
    }
    // Four tiles: each file once, in a tile of its own.
    for (const Swatch& a : all)
        for (const Swatch& b : all)
            if (a.file < b.file)
                EXPECT_GT((tiles[a.file] - tiles[b.file]).manhattanLength(), 50) << a.file << " and " << b.file;
    // Nothing came onto the timeline on the way: the rows below the ruler
    // are as before.
    const QRect rows(size.width() / 5, size.height() * 13 / 20, size.width() * 4 / 5 - 30, size.height() * 3 / 10);
    EXPECT_EQ(Changed(shot, before, rows), 0) << "the timeline changed";

    // Saved with Ctrl+S: four media in the bin.
    std::string bin;
    const auto saveUntil = Clock::now() + std::chrono::seconds(120);
    while (MediaCount(bin) < 4 && Clock::now() < saveUntil) {
        run.input->MoveTo(origin + QPoint(size.width() / 2, size.height() / 2));
        ASSERT_TRUE(run.input->Key('s', {kControl}));
        const auto wait = Clock::now() + std::chrono::seconds(8);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            bin = SavedBin(run.project);
        } while (MediaCount(bin) < 4 && Clock::now() < wait);
    }
    ASSERT_EQ(MediaCount(bin), 4) << bin;
    for (const Swatch& s : all)
        EXPECT_NE(bin.find(s.file), std::string::npos) << s.file << " not in the saved bin:\n" << bin;

    // Closed from its caption (nothing to ask: it is saved) and opened again
    // with the project: the same four tiles in the same places.
    SendDeleteRequest(c, run.frame);
    const std::optional<int> exit = run.program->Wait(std::chrono::seconds(120));
    ASSERT_TRUE(exit.has_value()) << "the program did not end after its close";
    EXPECT_EQ(*exit, 0);
    run.program = std::make_unique<Child>(std::vector<std::string>{VX_PROGRAM, run.project},
                                          ProgramEnv(run.xvfb->Display()), m_dir.Path().string());
    ASSERT_TRUE(run.program->Started());
    run.frame = WaitForFrame(c, run.input->Root(), *run.program);
    ASSERT_NE(run.frame, 0u) << "no \"Qor Vantel\" window after the restart";
    shot = WaitForSwatches(c, run.frame, run.contents, all);
    // The bin's tiles show before the track section is read: the picture is
    // taken once the tracks (headers and rows) are back as they were saved.
    const QRect tracks(0, size.height() * 64 / 100, size.width(), size.height() * 27 / 100);
    const auto tracksUntil = Clock::now() + std::chrono::seconds(60);
    while (Changed(shot, saved, tracks) > 200 && Clock::now() < tracksUntil) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        shot = GrabWindow(c, run.frame);
    }
    SaveShot(shot, "media-bin-reopened");
    for (const Swatch& s : all) {
        const auto [centre, count] = Patch(shot, run.contents, s.colour);
        EXPECT_GT(count, 2000) << "no tile with " << s.file << " after reopening";
        EXPECT_LE((centre - tiles[s.file]).manhattanLength(), 4) << s.file << " moved";
    }
    EXPECT_EQ(SavedBin(run.project), bin) << "the project file changed";
}

} // namespace
