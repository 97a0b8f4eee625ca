// A project the program wrote comes back with its timeline: a picture
// imported (Ctrl+I), put on the timeline (Q) and saved (Ctrl+S); the program
// started again on that file shows the clip on its row, and Ctrl+S writes the
// same track section again. The reopened timeline is written as
// track-section-xvfb.png.
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

#include <QColor>

#include "SmokeSupport.h"
#include "XInput.h"

namespace {

using namespace smoke;

// The file's "CRTrackArr" element as written, or "" without one.
std::string TrackSection(const std::string& text)
{
    const size_t start = text.find("<CRTrackArr");
    const size_t end = text.find("</CRTrackArr>");
    return start == std::string::npos || end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// Waits up to a minute for the whole file to hold a track section with a
// clip; the section.
std::string WaitForSavedClip(const std::string& path, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto until = Clock::now() + limit;
    std::string section;
    do {
        const std::string text = ReadFile(path);
        section = TrackSection(text);
        if (section.find("<CRTrackClip") != std::string::npos && text.find("</CBRANWEKP>") != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    return section;
}

// Ctrl+S, again every few seconds while a busy cover takes the keys, until
// the file holds a saved clip or two minutes have passed; its track section.
std::string SaveUntilWritten(XInput& input, const std::string& path)
{
    const auto until = Clock::now() + std::chrono::seconds(120);
    std::string section;
    do {
        if (!input.Key('s', {kControl}))
            break;
        section = WaitForSavedClip(path, std::chrono::seconds(8));
    } while (section.find("<CRTrackClip") == std::string::npos && Clock::now() < until);
    return section;
}

// The timeline's rows: the lower half without the track headers (the active
// header's own tint is reddish).
QRect RowsBox(const QImage& shot) { return QRect(shot.width() / 5, shot.height() / 2, shot.width() * 4 / 5, shot.height() / 2); }

// The window once the rows hold more than `more` red pixels, for at most
// limit; a null picture when they never did.
QImage WaitForRedRows(xcb_connection_t* c, xcb_window_t frame, int more,
                      std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto until = Clock::now() + limit;
    do {
        const QImage shot = GrabWindow(c, frame);
        if (!shot.isNull() && Reds(shot, RowsBox(shot)) > more)
            return shot;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Clock::now() < until);
    return {};
}

// Q until the picture shows on the rows: while the import finishes its media
// under the busy cover, the cover takes the keys.
QImage AddUntilShown(XInput& input, xcb_connection_t* c, xcb_window_t frame)
{
    const auto until = Clock::now() + std::chrono::seconds(120);
    do {
        if (!input.Key('q'))
            break;
        const QImage shot = WaitForRedRows(c, frame, 500, std::chrono::seconds(8));
        if (!shot.isNull())
            return shot;
    } while (Clock::now() < until);
    return {};
}

TEST_F(ProgramSmoke, AProjectItWroteReopensWithItsTimelineAndSavesTheSameTracks)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    XInput input(xvfb.Display());
    ASSERT_TRUE(input.Ok()) << "no XTEST on the test's server";
    xcb_connection_t* c = input.Connection();
    const std::string project = m_dir.File("tracks.qvxp");
    std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(0xE0, 0x30, 0x30));
    ASSERT_TRUE(picture.save(QString::fromStdString(m_dir.File("red.png"))));

    std::string saved;
    {
        // The first run imports the picture, puts it on the timeline, saves;
        // it runs in the picture's folder, where the chooser starts.
        Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()), m_dir.Path().string());
        ASSERT_TRUE(program.Started());
        const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
        ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
        ASSERT_TRUE(ImportByChooser(input, frame, "red.png", std::chrono::seconds(30))) << "no import chooser";
        std::this_thread::sleep_for(std::chrono::milliseconds(1000)); // the bin selects the new tile
        const QImage added = AddUntilShown(input, c, frame);
        ASSERT_FALSE(added.isNull()) << "the picture never showed on the timeline's rows";
        // The import may still be finishing its media under the busy cover,
        // which takes the keys: Ctrl+S is pressed again until the file is
        // written; the test ends the program then.
        saved = SaveUntilWritten(input, project);
    }
    ASSERT_NE(saved.find("<CRTrackClip"), std::string::npos) << "the saved clip:\n" << saved;
    EXPECT_EQ(saved.find("ClipIndex=\"-1\" Pos=\"0\" Length=\"1"), std::string::npos) << saved;

    {
        // The second run opens that file: the clip is back on its row, and a
        // save writes the same section.
        Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()));
        ASSERT_TRUE(program.Started());
        const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
        ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
        const QImage shot = WaitForRedRows(c, frame, 500);
        ASSERT_FALSE(shot.isNull());
        SaveShot(shot, "track-section");
        EXPECT_GT(Reds(shot, RowsBox(shot)), 500)
            << "the reopened clip on the timeline";
        // An emptied file shows that the save below wrote it; a bookmark
        // (Shift+M) gives the save something to write (Ctrl+S saves only a
        // changed project) and leaves the tracks as they are.
        std::ofstream(project, std::ios::trunc).flush();
        input.MoveTo(WindowRect(c, frame).center());
        ASSERT_TRUE(input.Key(0x6D, {kShift}));
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        std::string again = SaveUntilWritten(input, project);
        const size_t marks = again.find("<CRBookmarkArr");
        ASSERT_NE(marks, std::string::npos) << "the bookmark was saved:\n" << again;
        again.erase(marks, again.find("</CRBookmarkArr>") + std::strlen("</CRBookmarkArr>") - marks);
        EXPECT_EQ(again.substr(0, again.find_last_not_of(" \n") + 1), saved.substr(0, saved.find_last_not_of(" \n") + 1));
        SendDeleteRequest(c, frame);
        const std::optional<int> exit = program.Wait(std::chrono::seconds(60));
        ASSERT_TRUE(exit.has_value()) << "the program did not end after the save";
        EXPECT_EQ(*exit, 0);
    }
}

} // namespace
