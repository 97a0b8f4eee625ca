// The media bin in the running program: Ctrl+I opens the import chooser, the
// typed path of a picture comes into the bin (its tile appears in the
// contents pane) and Q puts it on the timeline (the rows change under the
// cursor), and the player shows it in its own colours. The pictures are
// written as media-bin-xvfb.png, media-bin-timeline-xvfb.png and
// media-bin-preview-xvfb.png.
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
    SaveShot(run.shot, "media-bin");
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

} // namespace
