// The media bin in the running program: Ctrl+I opens the import chooser, the
// typed path of a picture comes into the bin (its tile appears in the
// contents pane) and Q puts it on the timeline (the rows change under the
// cursor), and the player shows it in its own colours. The pictures are
// written as media-bin-xvfb.png, media-bin-timeline-xvfb.png and
// media-bin-preview-xvfb.png.
#include <cctype>
#include <fstream>

#include <QColor>

#include "SmokeSupport.h"
#include "XInput.h"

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

// Grabs frame until more than `more` pixels of the box changed against
// before, for at most 60 seconds; the last picture.
QImage WaitForChange(xcb_connection_t* c, xcb_window_t frame, const QImage& before, const QRect& box, int more)
{
    QImage shot;
    const auto until = Clock::now() + std::chrono::seconds(60);
    do {
        shot = GrabWindow(c, frame);
        if (!shot.isNull() && shot.size() == before.size() && Changed(shot, before, box) > more)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    return shot;
}

TEST_F(ProgramSmoke, AFileImportedThroughTheChooserLandsInTheBinAndQPutsItOnTheTimeline)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    XInput input(xvfb.Display());
    ASSERT_TRUE(input.Ok()) << "no XTEST on the test's server";
    xcb_connection_t* c = input.Connection();
    const std::string project = m_dir.File("bin.qvxp");
    std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(0xE0, 0x30, 0x30));
    const std::string media = m_dir.File("red.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(media)));

    // The program runs in the picture's folder.
    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()), m_dir.Path().string());
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
    // The editor is up once its timeline rows are painted.
    QImage empty;
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < until) {
        empty = GrabWindow(c, frame);
        if (!empty.isNull() && empty.pixel(empty.width() / 2, empty.height() * 3 / 4) != empty.pixel(0, 0))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_FALSE(empty.isNull());
    // The chooser starts in the program's working folder, the picture's.
    ASSERT_TRUE(ImportByChooser(input, frame, "red.png", std::chrono::seconds(30))) << "no import chooser";

    // The contents pane (upper left) shows the new tile with the picture.
    const QRect contents(0, 40, empty.width() / 2, empty.height() / 2 - 40);
    QImage shot;
    const auto tileUntil = Clock::now() + std::chrono::seconds(60);
    do {
        shot = GrabWindow(c, frame);
        if (!shot.isNull() && Reds(shot, contents) > 2000)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < tileUntil);
    ASSERT_FALSE(shot.isNull());
    SaveShot(shot, "media-bin");
    EXPECT_GT(Reds(shot, contents), 2000) << "the bin's tile with the picture";

    // Q adds the selected media at the timeline cursor.
    const QImage beforeAdd = shot;
    const QRect rows(0, empty.height() / 2, empty.width(), empty.height() / 2);
    ASSERT_TRUE(input.Key('q'));
    shot = WaitForChange(c, frame, beforeAdd, rows, 500);
    EXPECT_GT(Changed(shot, beforeAdd, rows), 500) << "the clip on the timeline";
    SaveShot(shot, "media-bin-timeline");

    // The player pane (upper right) shows the added picture in its own red,
    // never with red and blue exchanged.
    const QRect player(empty.width() / 2, 40, empty.width() / 2, empty.height() / 2 - 40);
    const auto previewUntil = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < previewUntil && Reds(shot, player) <= 2000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        shot = GrabWindow(c, frame);
    }
    SaveShot(shot, "media-bin-preview");
    EXPECT_GT(Reds(shot, player), 2000) << "the picture in the player";
    EXPECT_LT(Blues(shot, player), 200) << "no picture with red and blue exchanged";
    // The edited project would ask before closing: the test ends the program.
}

} // namespace
