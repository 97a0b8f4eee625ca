// The player after a project opens from the home screen's recent list: a red
// video put on the timeline and saved, the program started again, a click on
// the project's row in the recent list. The editor comes back with the player on the timeline's
// first frame (the red picture in the preview, player-reopened-xvfb.png) and
// Space plays it: the player's time moves on
// (player-reopened-playing-xvfb.png).
#include <cstring>
#include <filesystem>

#include "PictureInTheBin.h"
#include "PlayerPane.h"

namespace {

using namespace smoke;

constexpr auto kOpenLimit = std::chrono::seconds(180);

constexpr const char* kReopenedProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                   "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";

TEST_F(ProgramSmoke, AProjectOpenedFromTheRecentListPlaysWithSpace)
{
    PictureInTheBin run;
    run.mediaName = "red.mp4";
    run.mediaSeconds = 6;
    const std::string dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "reopened.qvxp", kReopenedProject, dump));
    ASSERT_NO_FATAL_FAILURE(run.AddWithQ());
    XInput& input = *run.input;
    xcb_connection_t* c = run.C();
    const WindowLocator locator(dump);
    input.MoveTo(WindowRect(c, run.frame).center());
    ASSERT_TRUE(SaveUntil(input, run.project, kOpenLimit, [](const std::string&) { return true; })) << "the project was not saved with its clip";

    // The program ends; started again it shows the home screen, whose
    // recent list holds the project.
    SendDeleteRequest(c, run.frame);
    std::filesystem::remove(dump);
    const std::optional<int> first = run.program->Wait(kExitLimit);
    ASSERT_TRUE(first.has_value()) << "the first run did not end";
    run.program = std::make_unique<Child>(std::vector<std::string>{VX_PROGRAM},
                                          ProgramEnvironment(m_dir, *m_site, run.xvfb->Display(), dump));
    ASSERT_TRUE(run.program->Started());
    run.frame = WaitForProgramFrame(c, input.Root(), *run.program);
    ASSERT_NE(run.frame, 0u) << "no \"Qor Vantel\" window in the second run";
    std::optional<TreeWindow> list;
    const auto listUntil = Clock::now() + kOpenLimit;
    while (!(list = locator.Find(WindowQuery().Id(11196))) && Clock::now() < listUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(list.has_value()) << "the recent list";
    const std::optional<QPoint> row = input.ToRoot(locator, *list, list->Width() / 4, 34);
    ASSERT_TRUE(row.has_value());
    // The list paints its rows once it shows: the row's text on its face.
    const QRect rowBox(BoxInFrame(locator, *list).topLeft() + QPoint(8, 14), QSize(list->Width() / 2, 40));
    const auto paintedUntil = Clock::now() + kOpenLimit;
    bool listed = false;
    while (!listed && Clock::now() < paintedUntil) {
        const QImage shot = GrabWindow(c, run.frame);
        for (int y = rowBox.top(); y < rowBox.bottom() && !listed && !shot.isNull(); ++y)
            for (int x = rowBox.left(); x < rowBox.right() && !listed; ++x)
                listed = (shot.pixel(x, y) & 0xFF) > 0x80;
        if (!listed)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(listed) << "the recent list's row";
    input.Click(*row);

    // The editor again: the preview shows the first frame's red.
    const PlayerBoxes boxes = FindPlayer(locator, kOpenLimit);
    ASSERT_FALSE(boxes.preview.isEmpty()) << "the player's preview and controls";
    const QRect previewBox = boxes.preview, timeBox = boxes.time;
    const int previewPixels = previewBox.width() * previewBox.height();
    QImage shot;
    const auto shownUntil = Clock::now() + kOpenLimit;
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        shot = GrabWindow(c, run.frame);
    } while ((shot.isNull() || Reds(shot, previewBox) < previewPixels / 4) && Clock::now() < shownUntil);
    SaveShot(shot, "player-reopened");
    ASSERT_GT(Reds(shot, previewBox), previewPixels / 4) << "the reopened timeline's first frame in the preview";

    // Space plays: the player's time moves on from 00:00:00:00.
    const QImage before = shot;
    input.MoveTo(WindowRect(c, run.frame).center());
    ASSERT_TRUE(input.Key(0x20));
    const QImage played = WaitForChange(c, run.frame, before, timeBox, 20);
    SaveShot(played, "player-reopened-playing");
    EXPECT_GT(Changed(played, before, timeBox), 20) << "Space did not play";

    SendDeleteRequest(c, run.frame);
    const std::optional<int> exit = run.program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
}

} // namespace
