// A project the program wrote comes back with its timeline: a picture
// imported (Ctrl+I), put on the timeline (Q) and saved (Ctrl+S); the program
// started again on that file shows the clip on its row, and Ctrl+S writes the
// same track section again. The reopened timeline is written as
// track-section-xvfb.png. A third run opens that file with a trans-filter
// over the clip's start and a transition on the second video track's open
// effect row added: the timeline shows them (timeline-effect-rows-xvfb.png)
// and a save keeps them.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <QColor>

#include "SmokeSupport.h"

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
std::string SaveUntilWritten(XInput& input, const std::string& path,
                             std::chrono::seconds limit = std::chrono::seconds(120))
{
    const auto until = Clock::now() + limit;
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
// under the busy cover, the cover takes the keys. The first Q that reaches
// the timeline offers the picture's size to the project: declined.
QImage AddUntilShown(XInput& input, xcb_connection_t* c, xcb_window_t frame)
{
    const auto until = Clock::now() + std::chrono::seconds(120);
    bool declined = false;
    do {
        if (!input.Key('q'))
            break;
        if (!declined)
            declined = DeclineQuestion(input, frame, std::chrono::seconds(8));
        const QImage shot = WaitForRedRows(c, frame, 500, std::chrono::seconds(8));
        if (!shot.isNull())
            return shot;
    } while (Clock::now() < until);
    return {};
}

// The file's text with a trans-filter over the first video clip's start and
// a transition on the second video track's effect row, opened; "" when the
// text lacks the places.
std::string WithEffectRows(std::string text)
{
    const size_t video = text.find("<CRVideoTrackArr");
    const size_t firstEnd = video == std::string::npos ? video : text.find("</CRTrackList>", video);
    if (firstEnd == std::string::npos)
        return {};
    text.insert(firstEnd + std::strlen("</CRTrackList>"),
                "<CRTrackTransEFList Count=\"1\"><CRTransFilter ID=\"1\" Range=\"0:10\" ClipIndex=\"0\" "
                "Type=\"1\"/></CRTrackTransEFList>");
    // The second video track's state gains the open effect row (0x40).
    const size_t second = text.find("<CRTrackList", text.find("</CRTrackTransEFList>"));
    const size_t state = second == std::string::npos ? second : text.find("State=\"", second);
    if (state == std::string::npos)
        return {};
    const size_t digits = state + std::strlen("State=\"");
    const size_t close = text.find('"', digits);
    const int flags = std::atoi(text.substr(digits, close - digits).c_str()) | 0x40;
    text.replace(digits, close - digits, std::to_string(flags));
    // Its effect list (the second of the video ones) holds one transition.
    const size_t effects = text.find("<CRVideoEFTrackArr");
    size_t list = effects == std::string::npos ? effects : text.find("<CRTrackEFList", effects);
    list = list == std::string::npos ? list : text.find("<CRTrackEFList", list + 1);
    const size_t listEnd = list == std::string::npos ? list : text.find("/>", list);
    if (listEnd == std::string::npos || text.find('>', list) < listEnd)
        return {};
    const size_t listState = text.find("State=\"", list);
    const size_t listStateEnd = text.find('"', listState + std::strlen("State=\""));
    const std::string element = "<CRTrackEFList " + text.substr(listState, listStateEnd + 1 - listState) +
                                " Count=\"1\"><CRTransition ID=\"1\" Range=\"5:40\"/></CRTrackEFList>";
    text.replace(list, listEnd + 2 - list, element);
    return text;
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
        // it runs in the picture's folder.
        Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()), m_dir.Path().string());
        ASSERT_TRUE(program.Started());
        const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
        ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
        // By its whole path: the chooser starts in the videos folder.
        ASSERT_TRUE(ImportByChooser(input, frame, m_dir.File("red.png"), std::chrono::seconds(120)))
            << "no import chooser";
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

    {
        // The third run: effect rows and a trans-filter on the screen, and
        // kept by a save.
        std::string text = WithEffectRows(ReadFile(project));
        ASSERT_FALSE(text.empty()) << "no places for the effects in\n" << ReadFile(project);
        // Without the second run's bookmark, so that Shift+M changes the
        // project again and Ctrl+S saves it.
        const size_t marks = text.find("<CRBookmarkArr");
        const size_t marksEnd = text.find("</CRBookmarkArr>");
        if (marks != std::string::npos && marksEnd != std::string::npos)
            text.replace(marks, marksEnd + std::strlen("</CRBookmarkArr>") - marks, "<CRBookmarkArr Count=\"0\"/>");
        std::ofstream(project, std::ios::trunc) << text;
        Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()));
        ASSERT_TRUE(program.Started());
        const xcb_window_t frame = WaitForFrame(c, input.Root(), program);
        ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";
        ASSERT_FALSE(WaitForRedRows(c, frame, 500).isNull());
        std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // the rows paint their bands
        const QImage shot = GrabWindow(c, frame);
        ASSERT_FALSE(shot.isNull());
        SaveShot(shot, "timeline-effect-rows");
        std::ofstream(project, std::ios::trunc).flush();
        input.MoveTo(WindowRect(c, frame).center());
        ASSERT_TRUE(input.Key(0x6D, {kShift}));
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        const std::string kept = SaveUntilWritten(input, project);
        EXPECT_NE(kept.find("<CRTransFilter ID=\"1\" Range=\"0:10\" ClipIndex=\"0\" Type=\"1\""), std::string::npos)
            << kept;
        EXPECT_NE(kept.find("<CRTransition ID=\"1\" Range=\"5:40\""), std::string::npos) << kept;
        SendDeleteRequest(c, frame);
        const std::optional<int> exit = program.Wait(std::chrono::seconds(60));
        ASSERT_TRUE(exit.has_value()) << "the program did not end after the save";
        EXPECT_EQ(*exit, 0);
    }
}

} // namespace
