// A bin tile dragged onto the timeline in the running program: a picture
// imported (Ctrl+I) is dragged with XTEST pointer input from its tile in the
// contents pane onto the main video row, the clip shows on the row and the
// project saved with Ctrl+S holds it on the main video track. The pictures
// are written as timeline-drop-before-xvfb.png, timeline-drop-hover-xvfb.png
// (the drop guide before the release) and timeline-drop-after-xvfb.png. The
// picture, first on the timeline, offers its size to the project: declined.
#include "PictureInTheBin.h"
#include "TimelineRows.h"

namespace {

using namespace smoke;

// The middle of the red pixels in the box; (-1, -1) without any.
QPoint RedCentre(const QImage& picture, const QRect& box)
{
    long sx = 0, sy = 0, n = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), picture.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), picture.width() - 1); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90)
                sx += x, sy += y, ++n;
        }
    return n ? QPoint(int(sx / n), int(sy / n)) : QPoint(-1, -1);
}

TEST_F(ProgramSmoke, ABinTileDraggedOntoTheMainVideoRowLandsThere)
{
    PictureInTheBin run;
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "drop.qvxp"));
    XInput& input = *run.input;
    xcb_connection_t* c = run.C();
    const xcb_window_t frame = run.frame;
    const std::string& project = run.project;
    QImage shot = run.shot;
    // The tile in the contents pane (upper left).
    const QPoint tile = RedCentre(shot, run.contents);
    ASSERT_GE(tile.x(), 0) << "no tile in the bin";
    // The main video row: the band of the rows' face whose header (the
    // active one when the program starts) has the reddish tint.
    // On a busy machine the rows may be painted after the bin's tile: the
    // shot is taken again until they show.
    const int column = shot.width() * 3 / 5;
    std::pair<int, int> mainRow{-1, -1};
    std::string seen;
    const auto rowsUntil = Clock::now() + std::chrono::seconds(60);
    for (;;) {
        seen.clear();
        for (const auto& band : RowBands(shot, column))
            seen += std::to_string(band.first) + "-" + std::to_string(band.second) + ": " +
                    QColor(shot.pixel(100, (band.first + band.second) / 2)).name().toStdString() + "\n";
        mainRow = MainRow(shot);
        if (mainRow.first >= 0 || Clock::now() >= rowsUntil)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        shot = GrabWindow(c, frame);
    }
    SaveShot(shot, "timeline-drop-before");
    ASSERT_GE(mainRow.first, 0) << "the main video row was not found; the bands:\n" << seen;
    const QPoint target(column, (mainRow.first + mainRow.second) / 2);

    // The drag, pressed on the tile and moved in steps onto the row; again
    // while a busy cover (the import's thumbnails) eats the pointer, until
    // the picture's red shows on the main video row. The first drop that
    // lands offers the picture's size to the project: declined.
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, frame, input.Root(), 0, 0), nullptr);
    ASSERT_NE(origin, nullptr);
    const QPoint offset(origin->dst_x, origin->dst_y);
    free(origin);
    const QRect row(shot.width() / 5, mainRow.first, shot.width() * 4 / 5, mainRow.second - mainRow.first);
    bool declined = false;
    for (int attempt = 0; attempt < 4 && Reds(shot, row) <= 300; ++attempt) {
        input.MoveTo(offset + tile);
        input.Press(1);
        for (int i = 1; i <= 24; ++i) {
            input.MoveTo(offset + tile + (target - tile) * i / 24);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SaveShot(GrabWindow(c, frame), "timeline-drop-hover"); // the guide over the row
        input.Release(1);
        if (!declined)
            declined = DeclineQuestion(input, frame, std::chrono::seconds(8));
        const auto rowUntil = Clock::now() + std::chrono::seconds(15);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            shot = GrabWindow(c, frame);
        } while (Clock::now() < rowUntil && Reds(shot, row) <= 300);
    }
    SaveShot(shot, "timeline-drop-after");
    ASSERT_GT(Reds(shot, row), 300) << "the clip on the main video row";

    // Saved: the clip is on the main video track ("Main V1"), the other
    // video track stays empty.
    std::string tracks;
    const auto saveUntil = Clock::now() + std::chrono::seconds(120);
    do {
        if (!input.Key('s', {kControl}))
            break;
        const auto wait = Clock::now() + std::chrono::seconds(8);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            tracks = SavedVideoTracks(project);
        } while (tracks.find("<CRTrackClip") == std::string::npos && Clock::now() < wait);
    } while (tracks.find("<CRTrackClip") == std::string::npos && Clock::now() < saveUntil);
    const size_t main = tracks.find("Main V1");
    ASSERT_NE(main, std::string::npos) << tracks;
    const size_t clip = tracks.find("<CRTrackClip");
    ASSERT_NE(clip, std::string::npos) << "no clip saved:\n" << tracks;
    EXPECT_GT(clip, main) << tracks;
    const size_t second = tracks.find("Name=\"V2\"");
    ASSERT_NE(second, std::string::npos) << tracks;
    EXPECT_LT(clip, second) << tracks;
    EXPECT_NE(tracks.substr(second, tracks.find('>', second) - second).find("Count=\"0\""), std::string::npos)
        << tracks;
}

} // namespace
