// The project flows over the document layer and the clip plant's stand-in:
// open, save, the old-format rule, missing media, damaged files, save names,
// the recent list, favourites, user styles, the package save with its media
// copy and a hand-over during a save.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <tinyxml2.h>

#include "AtomicFile.h"
#include "ProjectContentStandIn.h"
#include "TempDir.h"
#include "ZEAppSettingStore.h"
#include "ZEAppState.h"
#include "ZEMediaCopy.h"
#include "ZEPaths.h"
#include "ZEProjectFlows.h"
#include "ZEProjectLimits.h"
#include "ZEProjectProducer.h"
#include "ZEProjectNames.h"
#include "ZEQtText.h"
#include "ZEUIResources.h"

namespace fs = std::filesystem;

namespace {

CVXWString W(const std::string& text) { return ZE_FromQString(QString::fromStdString(text)); }
std::string U(const CVXWString& text) { return ZE_ToUtf8(text); }

// Binary, so that two project files can be compared byte for byte. A file that cannot be opened
// gives an empty string, so callers who expect text also learn that the file is there.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test drives m_flows, which reaches the project's contents through m_content, registered by
// its own constructor. The hooks set in SetUp record what the person would be shown, so a test can
// check both what happened and what was said. The recorded lists and counters last for the whole
// test; a loop over cases has to clear what it compares.
class ProjectFlows : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            setenv(name, m_dir.Path().c_str(), 1);
        // Comes after the variables, so that the settings are looked for in the test's folder.
        m_settings.StartUp();
        m_flows.showMessage = [this](int id) { m_shown.push_back(id); };
        m_flows.showMissingMedia = [this](const std::vector<CVXWString>& missing) { m_missing = missing; };
        m_flows.showUnrestoredItems = [this](const std::vector<CVXWString>& items) { m_unrestored = items; };
        m_flows.requestClose = [this] { ++m_closeRequests; };
        m_media = m_dir.File("clip.mp4");
        std::ofstream(m_media) << "media";
        // A path with no file behind it stands for the open project. A flow that fails has to
        // leave exactly this text.
        m_flows.SetProjectPath(u"/open/current.qvxp");
    }
    void TearDown() override
    {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            unsetenv(name);
    }
    // Replaces a file of the same name, which lets a loop use one name for all its cases. The
    // stream closes within the statement, so the text is complete when the path is returned.
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = m_dir.File(name);
        std::ofstream(path) << text;
        return path;
    }
    // The sections go in unchecked, so that a test can pass damaged XML on purpose. Relative is 0:
    // the clip paths in them are taken as they stand, without a folder put before them.
    static std::string Project(const std::string& sections, const char* version = "1, 0, 0, 4")
    {
        return std::string("<?xml version=\"1.0\"?><CBRANWEKP Version=\"") + version +
               "\" Relative=\"0\" RatioX=\"0.45\" RatioY=\"0.5\" Fps=\"25\" Resolution=\"1280:720\">" + sections +
               "</CBRANWEKP>";
    }
    // Proves that a refusal came before the open project was touched: same path, no Clear, no
    // section read, and no loading or frozen flag left on. The counters run from the start of the
    // test, so this holds only where no earlier load reached the contents.
    void ExpectUnchanged(const std::string& what)
    {
        EXPECT_EQ(U(m_flows.GetProjectPath()), "/open/current.qvxp") << what;
        EXPECT_EQ(m_content.clears, 0) << what;
        EXPECT_TRUE(m_content.sections.empty()) << what;
        EXPECT_FALSE(m_state.GetProcessFlags() & (ZE_PROCESS_LOADING | ZE_PROCESS_FROZEN)) << what;
    }

    TempDir m_dir;
    ProjectContentStandIn m_content;
    CZEAppState m_state;
    CZEAppSettingStore m_settings{nullptr};
    // Declared after the state and the settings whose addresses it takes, so they are built before
    // it and destroyed after it.
    CZEProjectFlows m_flows{&m_state, &m_settings, nullptr};
    std::vector<int> m_shown;
    std::vector<CVXWString> m_missing;
    std::vector<CVXWString> m_unrestored;
    int m_closeRequests = 0;
    std::string m_media;
};

} // namespace

// The four numbers are each held against 1, 0, 0, 3, and one that is larger makes the version not
// old. "0, 0, 0, 9" is therefore not old, because 9 is above 3, although its first number is below
// 1; "0, 5, 0, 6" fails at its second number. A text with fewer than four numbers, or null, is not
// old either.
TEST(ProjectVersion, OldFormatRule)
{
    const struct {
        const char* version;
        bool old;
    } cases[] = {{"0, 5, 0, 6", false}, {"1, 0, 0, 3", true}, {"1, 0, 0, 2", true}, {"0, 0, 0, 0", true},
                 {"1, 0, 0, 4", false}, {"0, 0, 0, 9", false}, {"1, 0", false},      {nullptr, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ZE_IsOldProjectVersion(c.version), c.old) << (c.version ? c.version : "null");
}

TEST(ProjectNames, OfferedAndCompletedSaveNames)
{
    // The folder is dropped and the older extensions become qvxp, whatever their case. Only the
    // last extension counts, so "a.b.qxbp" keeps its "a.b". A backup's bqvxp stays.
    const struct {
        const char16_t* path;
        const char16_t* offered;
    } offers[] = {{u"/p/a.qvdp", u"a.qvxp"}, {u"/p/a.QVLP", u"a.qvxp"}, {u"/p/a.b.qxbp", u"a.b.qvxp"},
                  {u"/p/a.qvxp", u"a.qvxp"}, {u"/p/a.bqvxp", u"a.bqvxp"}};
    for (const auto& c : offers)
        EXPECT_EQ(std::u16string(ZE_GetOfferedSaveName(c.path).GetString()), c.offered);
    // The third row has a dot in the folder's name, which must not be taken for the file's
    // extension.
    const struct {
        const char16_t* typed;
        const char16_t* saved;
    } typed[] = {{u"/p/name", u"/p/name.qvxp"}, {u"/p/name.qvxp", u"/p/name.qvxp"}, {u"/p.d/name", u"/p.d/name.qvxp"}};
    for (const auto& c : typed)
        EXPECT_EQ(std::u16string(ZE_CompleteSaveName(c.typed).GetString()), c.saved);
    // The star comes from the backup extension; an ordinary project shows its bare name.
    EXPECT_EQ(std::u16string(ZE_GetCaptionTitle(u"/b/crpback.bqvxp").GetString()), u"crpback*");
    EXPECT_EQ(std::u16string(ZE_GetCaptionTitle(u"/b/Film.qvxp").GetString()), u"Film");
}

TEST_F(ProjectFlows, SaveThenOpen)
{
    m_content.media = {W(m_media)};
    // Both ratios are exact in binary, so they are written as short decimals and can be looked for
    // as text.
    m_flows.view = {0.25f, 0.5f};
    const std::string path = m_dir.File("Film.qvxp");
    ASSERT_TRUE(m_flows.SaveProject(W(path).GetString()));
    const std::string text = ReadAll(path);
    for (const std::string& part : std::vector<std::string>{"<CBRANWEKP Version=\"1, 0, 0, 4\"", "Resolution=\"1280:720\"", "RatioX=\"0.25\"",
                                   "<CRClip Path=\"" + m_media + "\"/>", "<CRTrackArr/>"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(U(m_flows.GetCaptionTitle()), "Film");

    // The contents are changed after the save so that the values found later must have come from
    // the file: the width goes to 1920 and has to return to 1280.
    m_content.media.clear();
    m_content.width = 1920;
    float ratioX = 0;
    m_flows.applyPaneRatios = [&](float x, float) { ratioX = x; };
    ASSERT_TRUE(m_flows.LoadProject(W(path).GetString()));
    // Saving adds nothing to this list, so it shows the order of reading: the media list before
    // the tracks that may refer to it.
    EXPECT_EQ(m_content.sections, (std::vector<std::string>{"CRClipArr", "CRTrackArr"}));
    ASSERT_EQ(m_content.media.size(), 1u);
    EXPECT_EQ(U(m_content.media[0]), m_media);
    EXPECT_EQ(m_content.width, 1280) << "the file's profile applied";
    EXPECT_FLOAT_EQ(ratioX, 0.25f);
    EXPECT_EQ(U(m_flows.GetProjectPath()), path);
    // A load that succeeds shows no message.
    EXPECT_TRUE(m_shown.empty());
}

TEST_F(ProjectFlows, MissingMediaLeaveTheProjectUnchanged)
{
    // The third clip has no path of its own; the missing file is named by a unit inside it, so the
    // search has to go below the clips. The first clip exists and must not be listed.
    const std::string path = Write("gone.qvxp", Project("<CRClipArr Count=\"3\"><CRClip Path=\"" + m_media +
                                                        "\"/><CRClip Path=\"/nowhere/a.mp4\"/>"
                                                        "<CRClip><CRCUnitArr Path=\"/nowhere/b.png\"/></CRClip>"
                                                        "</CRClipArr><CRTrackArr/>"));
    EXPECT_FALSE(m_flows.LoadProject(W(path).GetString()));
    ASSERT_EQ(m_missing.size(), 2u);
    EXPECT_EQ(U(m_missing[0]), "/nowhere/a.mp4");
    EXPECT_EQ(U(m_missing[1]), "/nowhere/b.png");
    ExpectUnchanged("missing media");
    // The list of missing files takes the place of the general message for unreadable files.
    EXPECT_TRUE(m_shown.empty());

    // A package's media names are checked in its "medias" folder; a name
    // that would leave that folder is missing, whatever lies there.
    fs::create_directories(m_dir.File("medias"));
    std::ofstream(m_dir.File("medias/clip.mp4")) << "media";
    // SetUp made a clip.mp4 in the folder above "medias", so "../clip.mp4" names a file that
    // really exists; it is refused for its form and not for being absent. The backslash in the
    // last row counts as a separator too.
    const struct {
        const char* stored;
        bool found;
    } names[] = {{"clip.mp4", true}, {"../clip.mp4", false}, {"..", false}, {"medias/clip.mp4", false},
                 {"/etc/hostname", false}, {"..\\clip.mp4", false}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.stored);
        // A load that finds its media does not call the hook, so an older list would otherwise
        // remain.
        m_missing.clear();
        const std::string relative =
            Write("rel.qvxp", std::string("<CBRANWEKP Version=\"1, 0, 0, 4\" Relative=\"1\"><CRClipArr><CRClip Path=\"") +
                                  n.stored + "\"/></CRClipArr></CBRANWEKP>");
        // The first row opens its project, which is why the cases after it are not checked with
        // ExpectUnchanged.
        EXPECT_EQ(m_flows.LoadProject(W(relative).GetString()), n.found);
        if (!n.found) {
            ASSERT_EQ(m_missing.size(), 1u);
            // The name is reported as the file stores it, without the package's folder.
            EXPECT_EQ(U(m_missing[0]), n.stored);
        }
    }
}

TEST_F(ProjectFlows, ItemsALoadCouldNotRestoreAreListedAfterTheProjectOpens)
{
    // m_content hands the "Unrestored" text to the document as an item it could not restore. The
    // clip's file exists, so the load gets past the check for missing media.
    const std::string path = Write("faces.qvxp", Project("<CRClipArr Count=\"1\"><CRClip Path=\"" + m_media +
                                                         "\" Unrestored=\"Gone Sans\"/></CRClipArr><CRTrackArr/>"));
    // An item that could not be restored does not refuse the project, unlike a missing media file.
    EXPECT_TRUE(m_flows.LoadProject(W(path).GetString()));
    EXPECT_TRUE(m_missing.empty());
    ASSERT_EQ(m_unrestored.size(), 1u);
    EXPECT_EQ(U(m_unrestored[0]), "Gone Sans");
    EXPECT_EQ(U(m_flows.GetProjectPath()), path);
}

// An opened project of "1, 0, 0, 3" or older loses the owned units its
// sections listed before the tracks (its tracks made their own); only one
// older than "1, 0, 0, 3" whose tracks made units brings the units notice,
// once the project is open.
TEST_F(ProjectFlows, AnOldProjectsListedUnitsGoAndItsTracksUnitsBringTheNotice)
{
    int notices = 0;
    m_flows.showUnitsModified = [&] { ++notices; };
    // The count starts at 3 listed units and the tracks add theirs behind them. For "1, 0, 0, 0"
    // with 2 made, 3 + 2 is 5, and deleting 3 at the head leaves the 2 new ones. "1, 0, 0, 4"
    // deletes nothing and keeps 5. In the last row the media list is refused before the tracks are
    // reached, so the 3 stay.
    const struct {
        const char* version;
        int made;
        int readAnswer;
        const char* tracks;
        int notices;
        int ownedAfter; // of 3 listed
    } cases[] = {
        {"1, 0, 0, 0", 2, 0, "<CRTrackArr/>", 1, 2},
        {"1, 0, 0, 2", 1, 0, "<CRTrackArr/>", 1, 1},
        {"1, 0, 0, 0", 0, 0, "<CRTrackArr/>", 0, 0},
        {"1, 0, 0, 3", 2, 0, "<CRTrackArr/>", 0, 2},
        {"1, 0, 0, 4", 2, 0, "<CRTrackArr/>", 0, 5},
        {"0, 5, 0, 6", 2, 0, "<CRTrackArr/>", 0, 5}, // its second number is above
        {"1, 0, 0, 0", 2, 0, "", 0, 0},               // no tracks read
        {"1, 0, 0, 0", 2, 3, "<CRTrackArr/>", 0, 3},  // the project did not open
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " made " + std::to_string(c.made) + c.tracks);
        notices = 0;
        // Set by hand before the load, as if the sections ahead of the tracks had listed them;
        // Clear in m_content leaves this count alone.
        m_content.ownedUnits = 3;
        m_content.unitsMadeByTracks = c.made;
        m_content.readAnswer = c.readAnswer;
        const std::string path =
            Write("old.qvxp", Project("<CRClipArr Count=\"0\"/>" + std::string(c.tracks), c.version));
        // The third column answers every section read, and anything but 0 refuses the project.
        EXPECT_EQ(m_flows.LoadProject(W(path).GetString()), c.readAnswer == 0);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(m_content.ownedUnits, c.ownedAfter);
    }
}

TEST_F(ProjectFlows, UnreadableFilesShow6859AndTheProjectStays)
{
    // The accepted versions have a lower and an upper end: "0, 5, 0, 5" is refused here while "0,
    // 5, 0, 6" opens in the test above, and "1, 0, 0, 5" lies just past the current one.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {{"damaged XML", Project("<CRClipArr>")},
                 {"another root", "<CBRANWEKF Version=\"1, 0, 0, 4\"/>"},
                 {"newer version", Project("", "1, 0, 0, 5")},
                 {"older than accepted", Project("", "0, 5, 0, 5")},
                 {"no version", "<CBRANWEKP/>"}};
    for (const auto& c : cases) {
        m_shown.clear();
        const std::string path = Write("bad.qvxp", c.text);
        EXPECT_FALSE(m_flows.LoadProject(W(path).GetString())) << c.what;
        // Comparing the whole list also proves that the message comes once.
        EXPECT_EQ(m_shown, std::vector<int>{6859}) << c.what;
        ExpectUnchanged(c.what);
    }
    m_shown.clear();
    EXPECT_FALSE(m_flows.LoadProject(u"/nowhere/x.qvxp"));
    // A null path is answered like a file that is not there, with the same message.
    EXPECT_FALSE(m_flows.LoadProject(nullptr));
    EXPECT_FALSE(m_flows.LoadProject(W(m_dir.Path().string()).GetString())) << "a folder";
    EXPECT_EQ(m_shown, (std::vector<int>{6859, 6859, 6859}));

    // A project cut off in the middle of an element.
    m_shown.clear();
    // Half of this text ends inside the root's own start tag, so the parser does not get a single
    // complete element.
    const std::string whole = Project("<CRClipArr Count=\"0\"/><CRTrackArr/>");
    EXPECT_FALSE(m_flows.LoadProject(W(Write("cut.qvxp", whole.substr(0, whole.size() / 2))).GetString()));
    EXPECT_EQ(m_shown, std::vector<int>{6859});
    ExpectUnchanged("truncated");
}

// A file refused half way through its sections gives back the open project
// as it was (the same file a save writes), with its path, its undo history
// and the version its sections were read as.
TEST_F(ProjectFlows, ADamagedSectionGivesTheOpenProjectBack)
{
    int undoCleared = 0;
    m_flows.clearUndo = [&] { ++undoCleared; };
    // The open project is of version "1, 0, 0, 2" and the damaged ones below are of "1, 0, 0, 3",
    // so the version record tells whose is in force after a refusal.
    const std::string open = Write("Open.qvxp", Project("<CRClipArr Count=\"1\"><CRClip Path=\"" + m_media +
                                                        "\"/></CRClipArr><CRTrackArr/>",
                                                        "1, 0, 0, 2"));
    ASSERT_TRUE(m_flows.LoadProject(W(open).GetString()));
    m_state.SetModified();
    const std::string saved = m_dir.File("saved.qvxp");
    ASSERT_TRUE(m_flows.SaveProject(W(saved).GetString()));
    const SZE_VERSION_RANGE openVersion = ZE_GetVersionRecord(ZE_VERSION_LOADED_PROJECT);
    // The bytes of this save are the measure for each case: the contents given back have to save
    // to exactly the same file.
    const std::string before = ReadAll(saved);
    // The save cleared the mark; it is set again so that a refusal can be seen to keep it.
    m_state.SetModified();

    // The text that names a blamed file comes from the language module, so one has to be loaded
    // before the texts can be compared.
    CZEUIResources resources;
    ASSERT_TRUE(resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
    std::vector<std::string> texts;
    m_flows.showMessageText = [&](const CVXWString& text) { texts.push_back(U(text)); };
    const std::string clip = "<CRClip Path=\"" + m_media + "\"/>";
    // "Refuse" belongs to the section in the damaged file, so reading the open project back, whose
    // sections carry none, succeeds. The rows stop at different points of the reading, some with
    // clips already taken in; a clip left over from them would show in the file saved afterwards.
    const struct {
        const char* what;
        std::string sections;
        CVXWString blamed;
    } cases[] = {
        {"a section out of place", "<CRClipArr/><Unknown/>", {}},
        {"no media list first", "<CRTrackArr/>", {}},
        {"a refused media list", "<CRClipArr Refuse=\"3\">" + clip + "</CRClipArr>", {}},
        {"a refused owned-unit list", "<CRClipArr>" + clip + "</CRClipArr><CROwneUnitArr Refuse=\"4\"/>", {}},
        {"a refused track section", "<CRClipArr>" + clip + clip + "</CRClipArr><CRTrackArr Refuse=\"3\"/>", {}},
        {"media whose content cannot be read", "<CRClipArr Refuse=\"3\">" + clip + "</CRClipArr>",
         W("/media/a broken clip.mp4")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_shown.clear();
        texts.clear();
        // The first load of this test cleared the history once, so the count starts again for each
        // case.
        undoCleared = 0;
        m_content.unreadFile = c.blamed;
        const std::string damaged = Write("Damaged.qvxp", Project(c.sections, "1, 0, 0, 3"));
        EXPECT_FALSE(m_flows.LoadProject(W(damaged).GetString()));
        // With a file to blame the person sees text 9662 with its path filled in; without one it
        // is the general message 6859.
        if (c.blamed.IsEmpty()) {
            EXPECT_EQ(m_shown, std::vector<int>{6859});
        } else {
            std::string expected = U(ZE_GetResText(9662));
            // The 2 is the length of "%s".
            expected.replace(expected.find("%s"), 2, U(c.blamed));
            EXPECT_EQ(texts, std::vector<std::string>{expected});
        }
        EXPECT_EQ(U(m_flows.GetProjectPath()), saved);
        EXPECT_EQ(undoCleared, 0) << "the open project's history stays";
        EXPECT_TRUE(m_state.GetDocumentWord() & ZE_DOC_MODIFIED) << "its edit is still unsaved";
        EXPECT_EQ(ZE_GetVersionRecord(ZE_VERSION_LOADED_PROJECT).upperText, openVersion.upperText);
        EXPECT_FALSE(m_state.GetProcessFlags() & (ZE_PROCESS_LOADING | ZE_PROCESS_FROZEN));
        const std::string again = m_dir.File("again.qvxp");
        ASSERT_TRUE(m_flows.SaveProject(W(again).GetString()));
        EXPECT_EQ(ReadAll(again), before);
        // The check save above changed the path and cleared the modified mark, so both are put
        // back for the next case.
        m_flows.SetProjectPath(W(saved).GetString());
        m_state.SetModified();
    }
    m_content.unreadFile = CVXWString();

    // A track reader that asks the program to close.
    m_shown.clear();
    // Answer 2 is not treated as damage: it asks for the program to close, once, and brings no
    // message.
    EXPECT_FALSE(m_flows.LoadProject(W(Write("Close.qvxp", Project("<CRClipArr Refuse=\"2\"/>"))).GetString()));
    EXPECT_EQ(m_closeRequests, 1);
    EXPECT_TRUE(m_shown.empty());
}

// A file past the program's limits (here a hundred and one video tracks)
// is refused with the limit named before the open project is touched.
TEST_F(ProjectFlows, AProjectPastTheLimitsIsRefusedUntouched)
{
    CZEUIResources resources;
    ASSERT_TRUE(resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
    std::vector<std::string> texts;
    m_flows.showMessageText = [&](const CVXWString& text) { texts.push_back(U(text)); };
    std::string tracks;
    // The "<=" is meant: it makes one track more than the limit allows.
    for (int i = 0; i <= ZE_MAX_PROJECT_TRACKS; ++i)
        tracks += "<CRTrackList/>";
    // The section states a Count of 1, so the refusal has to come from the tracks really present
    // in the file.
    const std::string path =
        Write("Many.qvxp", Project("<CRClipArr/><CRTrackArr><CRVideoTrackArr Count=\"1\">" + tracks +
                                   "</CRVideoTrackArr></CRTrackArr>"));
    EXPECT_FALSE(m_flows.LoadProject(W(path).GetString()));
    std::string expected = U(ZE_GetResText(ZE_TEXT_PROJECT_TOO_MANY_TRACKS));
    expected.replace(expected.find("%d"), 2, std::to_string(ZE_MAX_PROJECT_TRACKS));
    EXPECT_EQ(texts, std::vector<std::string>{expected});
    // No section was read and nothing cleared, so the limit is checked on the file's text before
    // its contents are loaded.
    ExpectUnchanged("past the limits");
}

// When even the open project does not read back, what is left is emptied and
// its path marked, so a save cannot write the emptied project over its file.
TEST_F(ProjectFlows, AnOpenProjectThatDoesNotReadBackIsEmptiedAndItsPathMarked)
{
    int undoCleared = 0;
    m_flows.clearUndo = [&] { ++undoCleared; };
    m_flows.SetProjectPath(W(m_dir.File("Open.qvxp")).GetString());
    // Set on m_content and not in the file, so it refuses the damaged project and then the open
    // one as it is read back.
    m_content.readAnswer = 3; // every read is refused
    EXPECT_FALSE(m_flows.LoadProject(W(Write("Damaged.qvxp", Project("<CRClipArr/>"))).GetString()));
    EXPECT_EQ(m_shown, std::vector<int>{6859});
    // The star goes before the extension, so the path no longer names the project's real file.
    EXPECT_EQ(U(m_flows.GetProjectPath()), m_dir.File("Open*.qvxp"));
    // Here the history does go, as the contents its steps belong to are gone.
    EXPECT_EQ(undoCleared, 1);
}

// The undo history goes exactly when the open project's contents go.
TEST_F(ProjectFlows, TheUndoHistoryIsClearedWithTheContents)
{
    int cleared = 0;
    m_flows.clearUndo = [&] { ++cleared; };
    // The damaged section counts 0 although its reading had begun, because the open project is
    // given back. Each flow is kept as a function so that it runs in its turn, after the counter
    // is reset.
    const struct {
        const char* what;
        std::function<void()> flow;
        int clears;
    } cases[] = {
        {"new project", [&] { m_flows.NewProject(nullptr); }, 1},
        {"unreadable file", [&] { m_flows.LoadProject(W(Write("bad.qvxp", "<CBRANWEKP/>")).GetString()); }, 0},
        {"missing file", [&] { m_flows.LoadProject(u"/nowhere/x.qvxp"); }, 0},
        {"damaged section", [&] { m_flows.LoadProject(W(Write("D.qvxp", Project("<CRClipArr/><Unknown/>"))).GetString()); }, 0},
        {"good file", [&] { m_flows.LoadProject(W(Write("G.qvxp", Project("<CRClipArr/>"))).GetString()); }, 1},
    };
    for (const auto& c : cases) {
        cleared = 0;
        c.flow();
        EXPECT_EQ(cleared, c.clears) << c.what;
    }
}

TEST_F(ProjectFlows, RecentListKeepsTenNewestFirst)
{
    std::vector<CVXWString> recent;
    // Ten entries fill the list, so the next new one has to push the last out.
    for (int i = 0; i < 10; ++i)
        recent.push_back(W("/p/" + std::to_string(i) + ".qvxp"));
    m_settings.SetValue(5, 4, recent);
    ASSERT_TRUE(m_flows.AddRecentProject(u"/p/new.qvxp"));
    m_settings.GetValue(5, 4, recent);
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(U(recent[0]), "/p/new.qvxp");
    EXPECT_EQ(U(recent[9]), "/p/8.qvxp") << "the tenth entry (/p/9) dropped";

    // The list now reads new, 0, 1 and so on to 8, so this path is already in it. It moves to the
    // front in place of being added a second time, and the length stays at ten.
    m_flows.AddRecentProject(u"/p/1.qvxp"); // the third entry
    m_settings.GetValue(5, 4, recent);
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(U(recent[0]), "/p/1.qvxp");
    EXPECT_EQ(U(recent[1]), "/p/new.qvxp");
    EXPECT_EQ(U(recent[9]), "/p/8.qvxp") << "nothing dropped";
}

TEST_F(ProjectFlows, UserStylesNeedTheirRootAndVersion)
{
    // A style file needs a Version, but its value is not held against a range: "9" loads here,
    // while project and favourites files refuse versions that are too new.
    const struct {
        const char* what;
        std::string text;
        bool loads;
    } cases[] = {{"good", "<CBRANWEKUS Version=\"9\"><CRTextArr/></CBRANWEKUS>", true},
                 {"no Version", "<CBRANWEKUS><CRTextArr/></CBRANWEKUS>", false},
                 {"another root", "<CBRANWEKF Version=\"1, 0, 0, 4\"><CRTextArr/></CBRANWEKF>", false},
                 {"damaged", "<CBRANWEKUS Version=\"1\"><CRTextArr>", false}};
    for (const auto& c : cases) {
        const std::string path = Write("userstyle.dat", c.text);
        // Set by the callback when it receives the section; it has to stay false for a refused
        // file, whose contents must not reach the reader.
        bool read = false;
        EXPECT_EQ(ZE_LoadUserStyleFile(W(path).GetString(),
                                    [&](tinyxml2::XMLElement* e) {
                                        read = e && std::string(e->Name()) == "CRTextArr";
                                        return true;
                                    }),
                  c.loads)
            << c.what;
        EXPECT_EQ(read, c.loads) << c.what;
    }

    // Saved with the current version, read back through the product folder.
    ASSERT_TRUE(m_flows.SaveUserStyles([](tinyxml2::XMLElement* root) {
        root->InsertNewChildElement("CRTextArr");
        return true;
    }));
    EXPECT_TRUE(m_flows.LoadUserStyles([](tinyxml2::XMLElement* e) { return e != nullptr; }));
    // A writer that answers false makes the whole save fail.
    EXPECT_FALSE(m_flows.SaveUserStyles([](tinyxml2::XMLElement*) { return false; })) << "nothing to write";
}

TEST_F(ProjectFlows, FavouritesRoundTripAndDamage)
{
    // A file that is not there also answers false, but it does not stop the save that follows.
    EXPECT_FALSE(m_flows.LoadFavorites([](tinyxml2::XMLElement*) { return true; })) << "no file yet";
    ASSERT_TRUE(m_flows.SaveFavorites([](tinyxml2::XMLElement* root) {
        root->InsertNewChildElement("CRFavorite")->SetAttribute("Id", 7);
        return true;
    }));
    int id = 0;
    EXPECT_TRUE(m_flows.LoadFavorites([&](tinyxml2::XMLElement* e) {
        // The reader is given the elements below the root and not the root itself; the null check
        // covers a file without any.
        id = e ? e->IntAttribute("Id") : 0;
        return true;
    }));
    EXPECT_EQ(id, 7);
    CVXWString folder;
    ZE_GetProductAppDataFolder(folder);
    // Overwrites the saved file with one that breaks off inside an element.
    std::ofstream(U(folder) + "/favority.dat") << "<CBRANWEKF Version=\"1, 0, 0, 5\"><CRFavorite";
    EXPECT_FALSE(m_flows.LoadFavorites([](tinyxml2::XMLElement*) { return true; }));
}

// A favourites file that is there but cannot be read (damaged, another root,
// a newer version) is not written over by the save at exit; once a file
// loads again, saving works.
TEST_F(ProjectFlows, ARefusedFavouritesFileIsKept)
{
    // The path is built by hand because the test has to put its own text where the flows look for
    // the favourites.
    CVXWString folder;
    ZE_GetProductAppDataFolder(folder);
    const std::string path = U(folder) + "/favority.dat";
    const auto write = [](tinyxml2::XMLElement* root) {
        root->InsertNewChildElement("CREffectArr")->SetAttribute("Count", 0);
        return true;
    };
    // The third text is sound XML with the right root, and it is its version alone that refuses
    // it.
    for (const std::string text : {"<CBRANWEKF Version=\"1, 0, 0, 5\"><CREffectArr", "<OTHER Version=\"1, 0, 0, 5\"/>",
                                   "<CBRANWEKF Version=\"9, 0, 0, 0\"><CREffectArr Count=\"1\"/></CBRANWEKF>"}) {
        std::ofstream(path, std::ios::trunc) << text;
        EXPECT_FALSE(m_flows.LoadFavorites([](tinyxml2::XMLElement*) { return true; })) << text;
        // The load just before was refused, and that blocks the save. Without it, the empty list
        // left by the failed load would replace the person's file.
        EXPECT_FALSE(m_flows.SaveFavorites(write)) << text;
        std::ifstream in(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    }
    fs::remove(path);
    // The answer is false as for a refused file, yet this load lifts the block, since there is
    // nothing left to lose.
    EXPECT_FALSE(m_flows.LoadFavorites([](tinyxml2::XMLElement*) { return true; })) << "no file";
    ASSERT_TRUE(m_flows.SaveFavorites(write));
    EXPECT_TRUE(m_flows.LoadFavorites([](tinyxml2::XMLElement* e) { return e && e->IntAttribute("Count", -1) == 0; }));
    // The load that succeeded leaves saving allowed.
    EXPECT_TRUE(m_flows.SaveFavorites(write));
}

TEST_F(ProjectFlows, PackageSaveRemovesOnlyWhatItMade)
{
    const std::string target = m_dir.File("target");
    fs::create_directories(target);
    std::ofstream(target + "/keep.txt") << "mine";
    m_content.media = {W(m_media)};
    int copies = 0;
    // Makes a copier that copies nothing and returns the given answer. The answer is captured by
    // value because the parameter is gone when the copier runs; the counter is captured by
    // reference so that all copiers share it.
    auto copier = [&](int answer) {
        return [&copies, answer](const CVXWString&, const std::vector<CVXWString>&) {
            ++copies;
            return answer;
        };
    };

    // Names that would reach the target itself, its parent or elsewhere.
    for (const char16_t* name : {u"", u".", u"..", u"a/b", u"../x"}) {
        EXPECT_FALSE(m_flows.SaveWithMedia(W(target).GetString(), name, copier(ZE_COPY_DONE)));
        EXPECT_TRUE(fs::exists(target + "/keep.txt"));
    }
    // The names were refused before any copying began.
    EXPECT_EQ(copies, 0);

    // A failed save into a folder that was there keeps the folder and its files.
    fs::create_directories(target + "/Old");
    std::ofstream(target + "/Old/notes.txt") << "keep";
    // Makes the media list fail while the project is being written, so the save fails before its
    // copy step matters.
    m_content.failMediaBin = true;
    EXPECT_FALSE(m_flows.SaveWithMedia(W(target).GetString(), u"Old", copier(ZE_COPY_DONE)));
    EXPECT_TRUE(fs::exists(target + "/Old/notes.txt"));
    EXPECT_FALSE(fs::exists(target + "/Old/Old.qvxp"));
    // A failed save into a new folder removes it.
    EXPECT_FALSE(m_flows.SaveWithMedia(W(target).GetString(), u"New", copier(ZE_COPY_DONE)));
    EXPECT_FALSE(fs::exists(target + "/New"));
    m_content.failMediaBin = false;

    // Copying cancelled or without room: the new package goes.
    EXPECT_FALSE(m_flows.SaveWithMedia(W(target).GetString(), u"Cancelled", copier(ZE_COPY_CANCELLED)));
    EXPECT_FALSE(fs::exists(target + "/Cancelled"));
    // A cancelled copy also passes on the request to close the program.
    EXPECT_EQ(m_closeRequests, 1);
    EXPECT_FALSE(m_flows.SaveWithMedia(W(target).GetString(), u"Full", copier(ZE_COPY_NO_ROOM)));
    EXPECT_FALSE(fs::exists(target + "/Full"));
    // The two saves whose project was not written say so; no room says that.
    EXPECT_EQ(m_shown, (std::vector<int>{9621, 9621, 7338}));
    // ... and into a folder that was there, only the project file it wrote.
    EXPECT_FALSE(m_flows.SaveWithMedia(W(target).GetString(), u"Old", copier(ZE_COPY_CANCELLED)));
    EXPECT_TRUE(fs::exists(target + "/Old/notes.txt"));
    EXPECT_FALSE(fs::exists(target + "/Old/Old.qvxp"));

    // Done.qvxp is found although the copier copied nothing: its answer alone decides here.
    EXPECT_TRUE(m_flows.SaveWithMedia(W(target).GetString(), u"Done", copier(ZE_COPY_DONE)));
    EXPECT_TRUE(fs::exists(target + "/Done/Done.qvxp"));
    EXPECT_TRUE(fs::exists(target + "/keep.txt"));
}

TEST_F(ProjectFlows, HandOversDuringASaveOpenNothing)
{
    const std::string other = Write("Other.qvxp", Project("<CRClipArr/>"));
    std::vector<bool> answers;
    // m_content calls this while it writes the media list, which puts both hand-overs in the
    // middle of the save.
    m_content.onWrite = [&] {
        EXPECT_TRUE(m_flows.IsBusy());
        answers.push_back(m_flows.OpenHandedOver(W(other).GetString()));
        answers.push_back(m_flows.OpenHandedOver(W(other).GetString()));
    };
    const std::string path = m_dir.File("Saved.qvxp");
    ASSERT_TRUE(m_flows.SaveProject(W(path).GetString()));
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // A refused hand-over is not kept for later either: nothing has been opened by the time the
    // save returns.
    EXPECT_TRUE(m_content.sections.empty()) << "nothing was opened";
    EXPECT_EQ(U(m_flows.GetProjectPath()), path);
    EXPECT_FALSE(m_flows.IsBusy());
    // Removed because the hook would hand the project over again at any later write.
    m_content.onWrite = nullptr;
    EXPECT_TRUE(m_flows.OpenHandedOver(W(other).GetString())) << "opened once the save is over";
}

TEST_F(ProjectFlows, PendingProjectPath)
{
    // The quotes are stripped before the file is looked for. The file is an .mp4, so the existence
    // of the file is what counts here and not a project's extension.
    EXPECT_TRUE(m_flows.SetPendingProject(W("\"" + m_media + "\"").GetString()));
    EXPECT_EQ(U(m_flows.GetPendingProject()), m_media);
    EXPECT_FALSE(m_flows.SetPendingProject(u"\"/nowhere/x.qvxp\""));
    // A refused path also drops the one accepted before it.
    EXPECT_TRUE(m_flows.GetPendingProject().IsEmpty());
    EXPECT_FALSE(m_flows.SetPendingProject(nullptr));
}

TEST_F(ProjectFlows, BackupOpensAsANewModifiedProject)
{
    const std::string backup = Write("crpback.bqvxp", Project("<CRClipArr/>"));
    // The backup is treated as a project without a name of its own, so that it cannot pass for a
    // saved one. Its path is remembered as the recovery path until the project is saved elsewhere.
    ASSERT_TRUE(m_flows.OpenBackupProject(W(backup).GetString()));
    const int32_t word = m_state.GetDocumentWord();
    EXPECT_TRUE(word & ZE_DOC_UNTITLED);
    EXPECT_TRUE(word & ZE_DOC_MODIFIED);
    EXPECT_EQ(U(m_flows.GetCaptionTitle()), "crpback*");
    EXPECT_EQ(U(m_flows.GetRecoveryPath()), backup);

    // Saved under a name of the user's choice: the recovery file goes.
    int marked = 0;
    m_flows.markUndoSaved = [&] { ++marked; };
    const std::string saved = m_dir.File("Rescued.qvxp");
    // A successful save under another name makes the backup needless: the file is deleted, the
    // recovery path emptied, both marks cleared and the undo history told once that its present
    // state is the saved one.
    ASSERT_TRUE(m_flows.SaveProject(W(saved).GetString()));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(m_state.GetDocumentWord() & (ZE_DOC_UNTITLED | ZE_DOC_MODIFIED), 0);
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(m_flows.GetRecoveryPath().IsEmpty());

    EXPECT_FALSE(m_flows.OpenBackupProject(W(Write("bad.bqvxp", "<CBRANWEKP")).GetString()));
    EXPECT_FALSE(m_flows.OpenBackupProject(u"/nowhere/x.bqvxp"));
}

TEST_F(ProjectFlows, ASaveThatCannotBeWrittenFails)
{
    // A file where the project's folder would be: nothing can be written.
    const std::string blocker = Write("blocker", "x");
    // A regular file stands where a folder is needed, so creating the path fails whatever rights
    // the test runs with.
    const std::string path = blocker + "/Nowhere.qvxp";
    EXPECT_FALSE(m_flows.SaveProject(W(path).GetString()));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadAll(blocker), "x");
    // The path changes only with a save that succeeded, so the project still belongs to its old
    // file.
    EXPECT_EQ(U(m_flows.GetProjectPath()), "/open/current.qvxp");
    // The saving flag has to be cleared on the failing way out too, or the flows would stay busy.
    EXPECT_FALSE(m_state.GetProcessFlags() & ZE_PROCESS_SAVING);
}

TEST_F(ProjectFlows, APackageSaveCountsOnlyMediaReallyCopied)
{
    const std::string target = m_dir.File("copies");
    fs::create_directories(target);
    const std::string empty = Write("silence.wav", "");
    // "Unwritable" sends its copy below Unwritable.qvxp, which is the project file already
    // written, so no folder can be made there. In "Closed" the message pump answers 2, which ends
    // the copy as cancelled and asks the program to close.
    const struct {
        const char* name;
        std::string source, copy; // the copy's path below target/name
        int pumpAnswer;           // what the message pump reports
        bool saved;
        std::vector<int> shown; // the texts the person is shown
    } cases[] = {
        {"Good", m_media, "medias/clip.mp4", 0, true, {}},
        {"Empty", empty, "medias/silence.wav", 0, true, {}}, // nothing to copy: the package stays
        {"Unreadable", m_dir.File("gone.mp4"), "medias/gone.mp4", 0, false, {9621}},
        {"Unwritable", m_media, "Unwritable.qvxp/clip.mp4", 0, false, {9621}}, // its folder is the project file
        {"Closed", m_media, "medias/clip.mp4", 2, false, {}}, // the person's own cancel needs no message
    };
    for (const auto& c : cases) {
        m_shown.clear();
        // An earlier case that saved has moved the path and cleared the modified mark, so both are
        // set anew.
        m_flows.SetProjectPath(u"/open/current.qvxp");
        m_state.ChangeState(ZE_WORD_DOCUMENT, ZE_DOC_MODIFIED, 0);
        const std::string package = target + "/" + c.name;
        // The copy step takes its list in pairs, a source followed by its copy. m_content passes
        // its media on in order, so these two entries make one pair.
        m_content.media = {W(c.source), W(package + "/" + c.copy)};
        // The counter runs through all cases, so each one is measured from here.
        const int closes = m_closeRequests;
        const bool saved = m_flows.SaveWithMedia(W(target).GetString(), W(c.name).GetString(),
                                                 [&](const CVXWString&, const std::vector<CVXWString>& media) {
                                                     return ZE_CopyPackageMedia(media, [&] { return c.pumpAnswer; });
                                                 });
        EXPECT_EQ(saved, c.saved) << c.name;
        EXPECT_EQ(fs::exists(package), c.saved) << c.name << ": a failed copy leaves no package";
        if (saved) {
            EXPECT_EQ(U(m_flows.GetProjectPath()), package + "/" + c.name + ".qvxp");
            // The empty source has no bytes to compare; for it the package's being there is
            // enough.
            if (fs::file_size(c.source) > 0) {
                std::ifstream copy(package + "/" + c.copy);
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "media") << c.name;
            }
        } else {
            // The open project is still the one it was, with its changes unsaved.
            EXPECT_EQ(U(m_flows.GetProjectPath()), "/open/current.qvxp") << c.name;
            EXPECT_TRUE(m_state.GetDocumentWord() & ZE_DOC_MODIFIED) << c.name;
        }
        EXPECT_EQ(m_closeRequests - closes, c.pumpAnswer ? 1 : 0) << c.name;
        EXPECT_EQ(m_shown, c.shown) << c.name;
    }
    // One entry is half a pair, so the copy fails and does not read past the list. The null pump
    // is accepted as an argument.
    EXPECT_EQ(ZE_CopyPackageMedia({W(m_media)}, nullptr), ZE_COPY_FAILED) << "a source without its copy";
}

namespace {

// The process's file size limit for the scope: a write past it fails with
// EFBIG (SIGXFSZ ignored meanwhile), as a full drive fails with ENOSPC.
class FileSizeLimit {
public:
    // Takes the present limit and handler first, so that the destructor can put back what was
    // there. A failure is kept for Ok(), as a constructor cannot answer.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_was) == 0;
        // Ignored before the limit is lowered: the signal's default action would end the test
        // program at the first write past it.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_was;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // one again without special rights.
        limit.rlim_cur = bytes;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // A copy would restore the limit and the handler a second time, perhaps while the first still
    // needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_was);
        // The handler comes back last, after the limit is lifted.
        std::signal(SIGXFSZ, m_handler);
    }
    bool Ok() const { return m_ok; }

private:
    rlimit m_was{};
    void (*m_handler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace

TEST_F(ProjectFlows, APackageSaveThatRunsOutOfRoomSaysSoAndLosesNothing)
{
    // Media of 3 MiB; the drive takes 1 MiB more per file: the project file
    // fits, the copy runs out of room on its way.
    const std::string big = m_dir.File("big.mp4");
    {
        // The scope closes the stream, so all 3145728 bytes are written before any limit is in
        // force.
        std::ofstream out(big, std::ios::binary);
        const std::string block(1 << 20, 'v');
        for (int i = 0; i < 3; ++i)
            out << block;
    }
    const std::string target = m_dir.File("packages");
    fs::create_directories(target + "/Again");
    // The attribute Old marks this text, so it cannot be taken for a project written by the save.
    const std::string oldProject = Project("<CRClipArr Old=\"1\"/>");
    std::ofstream(target + "/Again/Again.qvxp") << oldProject;
    std::ofstream(target + "/Again/notes.txt") << "keep";
    // At 1 MiB the project file of a few hundred bytes fits and the copy stops after 1048576 of
    // 3145728 bytes, which gives the message for no room. At 16 bytes the XML text itself does not
    // fit, so the project counts as not written.
    const struct {
        const char* name;
        rlim_t limit;
        int shown;
    } cases[] = {
        {"Trip", 1 << 20, 7338},  // a new folder: it goes
        {"Again", 1 << 20, 7338}, // a folder that was there: its files and its project as they were
        {"Tiny", 16, 9621},       // not even the project file fits
        {"Again", 16, 9621},
    };
    for (const auto& c : cases) {
        m_flows.SetProjectPath(u"/open/current.qvxp");
        m_state.ChangeState(ZE_WORD_DOCUMENT, ZE_DOC_MODIFIED, 0);
        m_shown.clear();
        const std::string package = target + "/" + c.name;
        // Asked before the save, as afterwards the answer should be the same: a new folder gone,
        // an old one kept.
        const bool existed = fs::exists(package);
        m_content.media = {W(big), W(package + "/medias/big.mp4")};
        bool saved = true;
        {
            // Holds for the save alone, so that the checks and the test's own files below are
            // written without it.
            FileSizeLimit limit(c.limit);
            // A limit that could not be set would let the save succeed for the wrong reason.
            // Leaving the test here still runs the destructor.
            ASSERT_TRUE(limit.Ok());
            saved = m_flows.SaveWithMedia(W(target).GetString(), W(c.name).GetString(),
                                          [](const CVXWString&, const std::vector<CVXWString>& media) {
                                              return ZE_CopyPackageMedia(media, [] { return 0; });
                                          });
        }
        EXPECT_FALSE(saved) << c.name;
        EXPECT_EQ(m_shown, std::vector<int>{c.shown}) << c.name;
        EXPECT_EQ(fs::exists(package), existed) << c.name;
        if (existed) {
            // In the 1 MiB case the new project file had already been written over this one, so
            // the old text must have been put back.
            EXPECT_EQ(ReadAll(package + "/Again.qvxp"), oldProject) << c.name;
            EXPECT_EQ(ReadAll(package + "/notes.txt"), "keep") << c.name;
            EXPECT_FALSE(fs::exists(package + "/medias/big.mp4")) << c.name << ": no partial copy";
            // Nothing else is left beside them.
            std::vector<std::string> left;
            for (const auto& entry : fs::directory_iterator(package))
                left.push_back(entry.path().filename().string());
            std::sort(left.begin(), left.end());
            // The two names are the whole folder: the "medias" folder made for the copy is gone as
            // well, and so is any temporary file.
            EXPECT_EQ(left, (std::vector<std::string>{"Again.qvxp", "notes.txt"})) << c.name << " limit " << c.limit;
        }
        // The source keeps its 3145728 bytes; a failed copy must clean up its own file and not
        // this one.
        EXPECT_EQ(fs::file_size(big), 3u << 20) << c.name;
        EXPECT_EQ(U(m_flows.GetProjectPath()), "/open/current.qvxp") << c.name;
        EXPECT_TRUE(m_state.GetDocumentWord() & ZE_DOC_MODIFIED) << c.name;
    }

    // With room, the same save into the folder that was there replaces its
    // project; while the media are copied the old project has a second name
    // the next start knows as a temporary file (a save killed there leaves it).
    m_content.media = {W(big), W(target + "/Again/medias/big.mp4")};
    std::vector<std::string> hidden;
    EXPECT_TRUE(m_flows.SaveWithMedia(W(target).GetString(), u"Again",
                                      [&](const CVXWString&, const std::vector<CVXWString>& media) {
                                          // Looked at inside the copier, before it copies, because
                                          // the second name exists only between the writing of the
                                          // project and the end of the copying.
                                          for (const auto& entry : fs::directory_iterator(target + "/Again"))
                                              if (entry.path().filename().string()[0] == '.')
                                                  hidden.push_back(entry.path().filename().string());
                                          return ZE_CopyPackageMedia(media, [] { return 0; });
                                      }));
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_TRUE(vx::IsAtomicTempName(hidden[0])) << hidden[0];
    // The name carries the id of the running process. That is what lets a later start tell a file
    // whose writer is gone from one still in use.
    EXPECT_EQ(hidden[0].rfind(".Again.qvxp.vxtmp-" + std::to_string(getpid()) + "-", 0), 0u) << hidden[0];
    EXPECT_NE(ReadAll(target + "/Again/Again.qvxp"), oldProject);
    EXPECT_EQ(fs::file_size(target + "/Again/medias/big.mp4"), 3u << 20);
    // Once the save has succeeded the old project is no longer needed, so its second name must be
    // gone.
    for (const auto& entry : fs::directory_iterator(target + "/Again"))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "the kept project's second name goes: " << entry.path();
}
