// The opening several program-level tests share: the built program on an Xvfb
// of its own, started in the test's folder with a project, a red picture
// (red.png, beside the project) imported through the chooser until its tile
// shows in the contents pane, and on request put on the timeline with Q.
#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <QColor>

#include "SmokeSupport.h"

namespace smoke {

// A project with nothing in it, of the program's default format.
inline constexpr const char* kEmptyProject =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";

// Grabs frame until more than `more` pixels of the box changed against
// before, for at most limit; the last picture.
inline QImage WaitForChange(xcb_connection_t* c, xcb_window_t frame, const QImage& before, const QRect& box,
                            int more, std::chrono::seconds limit = std::chrono::seconds(60))
{
    QImage shot;
    const auto until = Clock::now() + limit;
    do {
        shot = GrabWindow(c, frame);
        if (!shot.isNull() && shot.size() == before.size() && Changed(shot, before, box) > more)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    return shot;
}

// The running program with the picture in its bin. Open and AddWithQ report
// through GoogleTest's fatal assertions: call them in ASSERT_NO_FATAL_FAILURE.
// The program ends (killed) before its input connection and its X server go.
class PictureInTheBin {
public:
    // Writes the project (projectText) and red.png into dir, starts the
    // program there (dumping its window tree to treeDump when given), waits
    // for the editor to paint, imports the picture through the chooser and
    // waits for its tile in the contents pane.
    void Open(const TempDir& dir, const LocalSite& site, const std::string& projectName,
              const std::string& projectText = kEmptyProject, const std::string& treeDump = {})
    {
        xvfb = std::make_unique<Xvfb>();
        ASSERT_FALSE(xvfb->Display().empty()) << "Xvfb did not start";
        input = std::make_unique<XInput>(xvfb->Display());
        ASSERT_TRUE(input->Ok()) << "no XTEST on the test's server";
        project = dir.File(projectName);
        std::ofstream(project) << projectText;
        if (mediaName == "red.png") {
            QImage picture(320, 180, QImage::Format_RGB32);
            picture.fill(QColor(0xE0, 0x30, 0x30));
            ASSERT_TRUE(picture.save(QString::fromStdString(dir.File("red.png"))));
        } else {
            // A red video with a tone, of the project's size and rate.
            const std::string seconds = std::to_string(mediaSeconds);
            const std::string make = "ffmpeg -v error -y -f lavfi -i color=c=0xE03030:size=1280x720:rate=25:d=" +
                                     seconds + mediaFilter + " -f lavfi -i sine=frequency=440:duration=" + seconds +
                                     " -c:v libx264 -preset ultrafast "
                                     "-pix_fmt yuv420p -c:a aac -shortest '" + dir.File(mediaName) + "'";
            ASSERT_EQ(std::system(make.c_str()), 0);
        }

        // The program runs in the picture's folder.
        program = std::make_unique<Child>(std::vector<std::string>{VX_PROGRAM, project},
                                          ProgramEnvironment(dir, site, xvfb->Display(), treeDump),
                                          dir.Path().string());
        ASSERT_TRUE(program->Started());
        frame = WaitForProgramFrame(C(), input->Root(), *program);
        ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
        // The editor is up once its timeline rows are painted.
        const auto until = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < until) {
            empty = GrabWindow(C(), frame);
            if (!empty.isNull() && empty.pixel(empty.width() / 2, empty.height() * 3 / 4) != empty.pixel(0, 0))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        ASSERT_FALSE(empty.isNull());
        // By its whole path: the chooser starts in the videos folder.
        ASSERT_TRUE(ImportByChooser(*input, frame, dir.File(mediaName), std::chrono::seconds(120)))
            << "no import chooser";

        // The contents pane (upper left) shows the new tile with the picture.
        contents = QRect(0, 40, empty.width() / 2, empty.height() / 2 - 40);
        const auto tileUntil = Clock::now() + std::chrono::seconds(120);
        do {
            shot = GrabWindow(C(), frame);
            if (!shot.isNull() && Reds(shot, contents) > 2000)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        } while (Clock::now() < tileUntil);
        ASSERT_FALSE(shot.isNull());
        if (Reds(shot, contents) <= 2000)
            SaveShot(GrabWindow(C(), input->Root()), "bin-import-" + projectName);
        ASSERT_GT(Reds(shot, contents), 2000) << "no tile with the picture in the bin";
    }

    // Q adds the selected tile at the timeline cursor: the rows (the lower
    // half) change. The first picture on the empty timeline offers its size
    // to the project, which keeps its own.
    void AddWithQ()
    {
        const QImage before = shot;
        const QRect rows(0, empty.height() / 2, empty.width(), empty.height() / 2);
        ASSERT_TRUE(input->Key('q'));
        if (mediaName == "red.png" && !declined) {
            ASSERT_TRUE(DeclineQuestion(*input, frame, std::chrono::seconds(60))) << "the profile question";
            declined = true;
        }
        shot = WaitForChange(C(), frame, before, rows, 500);
        ASSERT_GT(Changed(shot, before, rows), 500) << "the clip on the timeline";
    }

    xcb_connection_t* C() const { return input->Connection(); }

    // The file imported: the red picture, or (set before Open) a red
    // 1280 × 720 video with a tone of that name.
    std::string mediaName = "red.png";
    int mediaSeconds = 2; // the video's length
    // Filters drawn over the video's red (",drawgrid=…": edges an effect can
    // change), mostly red still.
    std::string mediaFilter;
    bool declined = false; // the picture's profile question was answered

    std::unique_ptr<Xvfb> xvfb;
    std::unique_ptr<XInput> input;
    std::unique_ptr<Child> program;
    std::string project;
    xcb_window_t frame = 0;
    QImage empty;   // the editor before the import
    QImage shot;    // the last grab of the frame
    QRect contents; // the contents pane
};

} // namespace smoke
