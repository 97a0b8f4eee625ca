// The AI voice window in the running program: the media category's AI Voice
// button opens it on the voice cards (aivoice-xvfb.png); the age and sex
// combos narrow the cards; the first card's star makes it a favourite, its
// preview icon plays the sample (the player's temporary file comes and
// goes); a card's choose button shows the create page
// (aivoice-create-xvfb.png); typed English text is heard to its end (Listen,
// then Play over the sound bed) and saved through the voice file dialog into
// "<Documents>/QorVantel/RERIDozud" as an MP3 that lands in the media bin
// (aivoice-bin-xvfb.png), one undo step that Ctrl+Z and Ctrl+Y take out and
// back; Q puts it on the audio track and Ctrl+S keeps it. The program quits
// from its caption and leaves no voice service; started again on the
// project, the voice is in the bin and on the audio track, and the first
// card's star is still lit; after the second quit no service is left either.
#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PictureInTheBin.h"
#include "SmokeSupport.h"

namespace {

using namespace smoke;

constexpr long long kAIVoiceButton = 11440, kText = 11483, kSave = 11477, kOK = 1, kListen = 11502, kPlay = 11478,
                    kStop = 11512, kAge = 11487, kSex = 11486;

// The service processes whose parent is pid.
std::vector<int> VoiceServicesOf(int pid)
{
    std::vector<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream status(entry.path() / "status");
        std::string line, command;
        int parent = 0;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0)
                command = line.substr(line.find_first_not_of(" \t", 5));
            if (line.rfind("PPid:", 0) == 0)
                parent = std::atoi(line.c_str() + 5);
        }
        if (command.rfind("QorVantelVoice", 0) == 0 && (pid == 0 || parent == pid))
            found.push_back(std::atoi(name.c_str()));
    }
    return found;
}

// The temporary files of the program's private temporary folder.
int TempFiles(const std::string& tmp)
{
    int count = 0;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(tmp, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == ".dat")
            ++count;
    return count;
}

std::vector<std::filesystem::path> VoiceFiles(const std::string& home)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(home, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == ".mp3" && it->path().parent_path().filename() == "RERIDozud")
            files.push_back(it->path());
    return files;
}

// Whether every process of pids has ended (or its id went to another program).
bool AllEnded(const std::vector<int>& pids)
{
    const std::vector<int> running = VoiceServicesOf(0);
    for (int pid : pids)
        if (std::find(running.begin(), running.end(), pid) != running.end())
            return false;
    return true;
}

// The clips on the saved project's track of that name.
int TrackClips(const std::string& xml, const std::string& track)
{
    std::istringstream lines(xml);
    std::string line;
    bool in = false;
    int clips = 0;
    while (std::getline(lines, line)) {
        if (line.find("<CRTrackList ") != std::string::npos)
            in = line.find(" Name=\"" + track + "\"") != std::string::npos;
        else if (in && line.find("<CRTrackClip ") != std::string::npos)
            ++clips;
    }
    return clips;
}

// Pixels of the box unlike its top left one: drawn text or pictures.
int Varied(const QImage& shot, const QRect& box)
{
    const QRect in = box & shot.rect();
    if (in.isEmpty())
        return 0;
    const QRgb plain = shot.pixel(in.topLeft());
    int count = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            count += shot.pixel(x, y) != plain;
    return count;
}

// What the voice list shows, on the root window: cards are drawn items of
// the list window, 416 x 80 at scale 1.0 with gaps of 6 and 4, two to a row
// from 10 below its top; a card's portrait is its 60-pixel square at 14, 10
// and its star the 16-pixel square centred at 284, 40.
struct VoiceCards {
    XInput& input;
    const WindowLocator& locator;
    TreeWindow list;

    QPoint Origin() const { return input.ToRoot(locator, list, 0, 0).value_or(QPoint(-10000, -10000)); }
    QPoint CardAt(int slot) const { return Origin() + QPoint((slot % 2) * 422, 10 + (slot / 2) * 84); }
    QRect Portrait(int slot) const { return QRect(CardAt(slot) + QPoint(14, 10), QSize(60, 60)); }
    QRect Star() const { return QRect(CardAt(0) + QPoint(276, 32), QSize(16, 16)); }
    QImage Grab() const { return GrabWindow(input.Connection(), input.Root()); }
    // The cards of the first three rows (the rows shown whole) with their
    // portraits drawn.
    int Shown(const QImage& shot) const
    {
        int count = 0;
        for (int slot = 0; slot < 6; ++slot)
            count += Varied(shot, Portrait(slot)) > 300;
        return count;
    }
    // Grabs until the list shows count cards; the cards shown last.
    int WaitShown(int count) const
    {
        int shown = -1;
        for (auto until = Clock::now() + std::chrono::seconds(30); shown != count && Clock::now() < until;) {
            shown = Shown(Grab());
            if (shown != count)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return shown;
    }
    // The star's pixels once they hold still over two grabs.
    QImage StillStar() const
    {
        QImage last = Grab().copy(Star());
        for (auto until = Clock::now() + std::chrono::seconds(10); Clock::now() < until;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            const QImage now = Grab().copy(Star());
            if (now == last)
                break;
            last = now;
        }
        return last;
    }
};

// Opens a drop-down combo by a click on its face and clicks the item of
// that index in its list of count items (mouse only: the window without a
// window manager may not hold the keyboard); true once the list has closed.
bool ChooseInCombo(XInput& input, const WindowLocator& locator, long long id, int index, int count)
{
    const std::optional<TreeWindow> combo = locator.Wait(WindowQuery().Id(id), std::chrono::seconds(30));
    if (!combo)
        return false;
    const auto dropped = [&]() -> std::optional<TreeWindow> {
        for (const TreeWindow& w : ReadWindowTree(locator.Path()))
            if (w.visible && w.className.rfind("ComboLBox", 0) == 0 && w.Height() > 2)
                return w;
        return std::nullopt;
    };
    input.Click(*input.CentreOf(locator, *combo));
    std::optional<TreeWindow> list;
    for (auto until = Clock::now() + std::chrono::seconds(30); !(list = dropped()) && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!list)
        return false;
    // The items fill the list inside its border of 1.
    const int item = (list->Height() - 2) / count;
    const std::optional<QPoint> at = input.ToRoot(locator, *list, list->Width() / 2, 1 + index * item + item / 2);
    if (!at)
        return false;
    input.Click(*at);
    bool open = true;
    for (auto until = Clock::now() + std::chrono::seconds(30); (open = dropped().has_value()) && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return !open;
}

// The visible window of that class prefix (and id, unless negative) whose ancestors all show too.
std::optional<TreeWindow> ShownOfClass(const WindowLocator& locator, const std::string& prefix, long long id,
                                       int minWidth = 1)
{
    const std::vector<TreeWindow> windows = ReadWindowTree(locator.Path());
    const auto shown = [&](const TreeWindow& w) {
        for (uint64_t at = w.parent; at;) {
            const auto parent = std::find_if(windows.begin(), windows.end(), [&](const TreeWindow& p) { return p.handle == at; });
            if (parent == windows.end())
                return true;
            if (!parent->visible)
                return false;
            at = parent->parent;
        }
        return true;
    };
    for (const TreeWindow& w : windows)
        if (w.visible && (id < 0 || w.id == id) && w.className.rfind(prefix, 0) == 0 && w.Width() >= minWidth && shown(w))
            return w;
    return std::nullopt;
}

// The clip rows of the timeline, top to bottom (V2, Main V1, Main A1).
std::vector<TreeWindow> ClipRows(const WindowLocator& locator)
{
    std::vector<TreeWindow> rows;
    for (const TreeWindow& w : ReadWindowTree(locator.Path()))
        if (w.visible && w.id == 1 && w.className.rfind("CZELISTCTRL", 0) == 0 && w.Width() > 500)
            rows.push_back(w);
    std::sort(rows.begin(), rows.end(), [](const TreeWindow& a, const TreeWindow& b) { return a.topEdge < b.topEdge; });
    return rows;
}

} // namespace

TEST_F(ProgramSmoke, TheAIVoiceWindowMakesASpeechFileThatLandsInTheBin)
{
    const std::string project = m_dir.File("voice.qvxp");
    std::ofstream(project) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    // A temporary folder of the test's own: the sample's file is counted.
    const std::string tmp = m_dir.File("tmp");
    std::filesystem::create_directories(tmp);
    ASSERT_NO_FATAL_FAILURE(StartServer());
    std::vector<std::string> env = ProgramEnv(m_xvfb->Display(), m_dump);
    env.push_back("TMPDIR=" + tmp);
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM, project}, env));
    XInput& input = *m_input;
    xcb_connection_t* c = input.Connection();
    const WindowLocator locator(m_dump);

    // The category button opens the window on the cards (the busy cover
    // may eat the first clicks); its list once its first card is drawn.
    xcb_window_t window = 0;
    const auto openWindow = [&]() -> std::optional<VoiceCards> {
        const std::optional<TreeWindow> button =
            locator.Wait(WindowQuery().Id(kAIVoiceButton), std::chrono::seconds(90));
        if (!button)
            return std::nullopt;
        window = 0;
        for (auto until = Clock::now() + std::chrono::seconds(90); !window && Clock::now() < until;) {
            input.Click(*input.CentreOf(locator, *button));
            window = WaitForWindow(c, input.Root(), "AI Voice", std::chrono::seconds(5));
        }
        if (!window)
            return std::nullopt;
        std::optional<TreeWindow> list;
        for (auto until = Clock::now() + std::chrono::seconds(60); !list && Clock::now() < until;) {
            list = ShownOfClass(locator, "CZEAIVoiceListCtrl", -1, 500);
            if (!list)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        if (!list)
            return std::nullopt;
        VoiceCards cards {input, locator, *list};
        cards.WaitShown(6);
        return cards;
    };
    std::optional<VoiceCards> opened = openWindow();
    ASSERT_NE(window, 0u) << "the AI Voice window did not open";
    ASSERT_TRUE(opened.has_value()) << "no voice list";
    VoiceCards& cards = *opened;
    ASSERT_EQ(cards.Shown(cards.Grab()), 6) << "the first three rows of cards";
    SaveShot(GrabWindow(c, window), "aivoice");

    // The age narrows the cards to the two voices in their sixties, the
    // sex to the one man among them; All and All bring them back.
    ASSERT_TRUE(ChooseInCombo(input, locator, kAge, 7, 8)) << "60s from the age combo";
    EXPECT_EQ(cards.WaitShown(2), 2) << "the cards of the 60s";
    ASSERT_TRUE(ChooseInCombo(input, locator, kSex, 1, 3)) << "Male from the sex combo";
    EXPECT_EQ(cards.WaitShown(1), 1) << "the cards of the men in their 60s";
    ASSERT_TRUE(ChooseInCombo(input, locator, kAge, 0, 8)) << "All ages";
    ASSERT_TRUE(ChooseInCombo(input, locator, kSex, 0, 3)) << "All";
    ASSERT_EQ(cards.WaitShown(6), 6) << "all cards again";

    // The first card (ordinal 16): its star lights, then its preview icon
    // plays the sample. The pointer rests on the card's portrait while the
    // star is read, so the star shows without its hover.
    const QPoint portrait = cards.Portrait(0).center();
    input.MoveTo(portrait);
    const QImage unstarred = cards.StillStar();
    input.Click(cards.Star().center());
    input.MoveTo(portrait);
    QImage starred;
    for (auto until = Clock::now() + std::chrono::seconds(30); Clock::now() < until;) {
        starred = cards.StillStar();
        if (starred != unstarred)
            break;
    }
    ASSERT_NE(starred, unstarred) << "the star did not light";
    const int before = TempFiles(tmp);
    input.Click(cards.CardAt(0) + QPoint(312, 40));
    bool came = false, went = false;
    for (auto until = Clock::now() + std::chrono::seconds(60); !went && Clock::now() < until;) {
        const int now = TempFiles(tmp);
        came = came || now > before;
        went = came && now == before;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(came) << "the sample's file never came";
    EXPECT_TRUE(went) << "the sample's file stayed after its end";
    std::optional<TreeWindow> edit;
    for (auto until = Clock::now() + std::chrono::seconds(60); !edit && Clock::now() < until;) {
        input.Click(cards.CardAt(0) + QPoint(367, 40));
        edit = locator.Wait(WindowQuery().Id(kText), std::chrono::seconds(5));
    }
    ASSERT_TRUE(edit.has_value()) << "the create page did not show";
    const QRect editBox(*input.ToRoot(locator, *edit, 0, 0), QSize(edit->Width(), edit->Height()));
    const QImage emptyEdit = cards.Grab();
    input.Click(editBox.center());
    ASSERT_TRUE(Type(input, "Hello from Qor Vantel."));
    for (auto until = Clock::now() + std::chrono::seconds(30);
         Changed(cards.Grab(), emptyEdit, editBox) < 100 && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    SaveShot(GrabWindow(c, window), "aivoice-create");

    // Listen makes the speech and enables Play; Play hears the speech over
    // the sound bed, Stop showing until the end, then Play again.
    const auto shown = [&](long long id) {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == id)
                return true;
        return false;
    };
    const std::optional<TreeWindow> listen = locator.Wait(WindowQuery().Id(kListen), std::chrono::seconds(30));
    ASSERT_TRUE(listen.has_value()) << "no Listen button";
    input.Click(*input.CentreOf(locator, *listen));
    const std::optional<TreeWindow> play = locator.Wait(WindowQuery().Id(kPlay), std::chrono::seconds(30));
    ASSERT_TRUE(play.has_value()) << "no Play button";
    bool stopShown = false;
    for (auto until = Clock::now() + std::chrono::seconds(120); !stopShown && Clock::now() < until;) {
        // Play stays greyed until Listen's speech came: a click then is lost.
        input.Click(*input.CentreOf(locator, *play));
        for (auto soon = Clock::now() + std::chrono::seconds(5); !stopShown && Clock::now() < soon;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            stopShown = shown(kStop);
        }
    }
    ASSERT_TRUE(stopShown) << "Play never started the speech";
    bool ended = false;
    for (auto until = Clock::now() + std::chrono::seconds(60); !ended && Clock::now() < until;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_FALSE(m_program->Wait(std::chrono::milliseconds(0)).has_value()) << "the program ended while playing";
        ended = !shown(kStop) && shown(kPlay);
    }
    EXPECT_TRUE(ended) << "the speech never came to its end";

    // Save: the voice file dialog's Save, then the confirmation; Esc closes
    // the window.
    const std::optional<TreeWindow> save = locator.Wait(WindowQuery().Id(kSave), std::chrono::seconds(30));
    ASSERT_TRUE(save.has_value());
    input.Click(*input.CentreOf(locator, *save));
    const xcb_window_t fileDialog = WaitForWindow(c, input.Root(), "Save Voice", std::chrono::seconds(60));
    ASSERT_NE(fileDialog, 0u) << "no voice file dialog";
    const std::optional<TreeWindow> ok =
        locator.Wait(WindowQuery().Id(kOK).Title("Save"), std::chrono::seconds(30));
    ASSERT_TRUE(ok.has_value()) << "no Save button in the voice file dialog";
    input.Click(*input.CentreOf(locator, *ok));
    std::vector<std::filesystem::path> files;
    for (auto until = Clock::now() + std::chrono::seconds(120); files.empty() && Clock::now() < until;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        files = VoiceFiles(m_dir.File("home"));
    }
    ASSERT_EQ(files.size(), 1u) << "no voice file was saved";
    EXPECT_EQ(files[0].filename().string(), "AI Voice.mp3");
    EXPECT_GT(std::filesystem::file_size(files[0]), 1000u);
    std::vector<int> services = VoiceServicesOf(m_program->Pid());
    EXPECT_FALSE(services.empty()) << "the voice service runs while the window is open";
    EXPECT_TRUE(DeclineQuestion(input, m_frame, std::chrono::seconds(60))) << "the saved voice's notice";
    for (auto until = Clock::now() + std::chrono::seconds(60); IsViewable(c, window) && Clock::now() < until;) {
        input.Key(0xFF1B);
        WaitUntilHidden(c, window, std::chrono::seconds(10));
    }
    ASSERT_FALSE(IsViewable(c, window)) << "the AI Voice window stays";

    // The import is one undo step: Ctrl+Z takes the tile out, Ctrl+Y brings
    // it back.
    const QRect tile(190, 160, 200, 130);
    const auto waitTile = [&] {
        QImage shot = GrabWindow(c, m_frame);
        for (auto until = Clock::now() + std::chrono::seconds(60); Varied(shot, tile) <= 2000 && Clock::now() < until;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            shot = GrabWindow(c, m_frame);
        }
        return shot;
    };
    const QImage withTile = waitTile();
    ASSERT_GT(Varied(withTile, tile), 2000) << "the voice's tile in the bin";
    SaveShot(withTile, "aivoice-bin");
    ASSERT_TRUE(input.Key('z', {kControl}));
    const QImage undone = WaitForChange(c, m_frame, withTile, tile, 2000);
    EXPECT_GT(Changed(undone, withTile, tile), 2000) << "Ctrl+Z left the voice in the bin";
    ASSERT_TRUE(input.Key('y', {kControl}));
    // Back: the tile's pixels differ from the empty bin's again (its
    // highlight may differ from the first picture's).
    const QImage redone = WaitForChange(c, m_frame, undone, tile, 2000);
    EXPECT_GT(Changed(redone, undone, tile), 2000) << "Ctrl+Y did not bring the voice back";

    // A click on the audio row makes it the active track; one on the voice's
    // tile and Q put the voice there; Ctrl+S keeps both in the project file.
    std::vector<TreeWindow> rows = ClipRows(locator);
    ASSERT_EQ(rows.size(), 3u) << "V2, Main V1 and Main A1";
    input.Click(*input.ToRoot(locator, rows[2], rows[2].Width() - 40, rows[2].Height() / 2));
    const std::optional<TreeWindow> tiles = ShownOfClass(locator, "CZEObjListCtrl:", 1);
    ASSERT_TRUE(tiles.has_value()) << "the media bin's tiles";
    input.Click(*input.ToRoot(locator, *tiles, 55, 45));
    ASSERT_TRUE(input.Key('q'));
    std::string saved;
    for (auto until = Clock::now() + std::chrono::seconds(60); Clock::now() < until;) {
        ASSERT_TRUE(input.Key('s', {kControl}));
        saved = ReadFile(project);
        if (TrackClips(saved, "Main A1") == 1 && saved.find("AI Voice.mp3") != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_NE(saved.find("AI Voice.mp3"), std::string::npos) << "the saved project does not name the voice";
    EXPECT_EQ(TrackClips(saved, "Main A1"), 1) << "the voice on the audio track: " << saved;
    EXPECT_EQ(TrackClips(saved, "Main V1"), 0) << saved;
    // The window's end wrote the star: ordinal 16, read again by the next run.
    std::string favourites;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(m_dir.File("data"), error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().filename() == "voice_favority.dat")
            favourites = ReadFile(it->path().string());
    EXPECT_NE(favourites.find("<CRAIVoice Index=\"16\"/>"), std::string::npos) << favourites;

    // Quit from the caption (saved: nothing to ask): the service goes with
    // the program.
    const auto quit = [&](const char* what) {
        SendDeleteRequest(c, m_frame);
        const std::optional<int> exit = m_program->Wait(std::chrono::seconds(120));
        ASSERT_TRUE(exit.has_value()) << what << ": the program did not end after its close";
        EXPECT_EQ(*exit, 0) << what;
        bool gone = false;
        for (auto until = Clock::now() + std::chrono::seconds(30); !(gone = AllEnded(services)) && Clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(gone) << what << ": a voice service outlived the program";
    };
    ASSERT_NO_FATAL_FAILURE(quit("the first run"));

    // Started again on the project: the voice's tile in the bin, its clip on
    // the audio row, the first card's star still lit.
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM, project}, env));
    bool onRow = false;
    for (auto until = Clock::now() + std::chrono::seconds(60); !onRow && Clock::now() < until;) {
        rows = ClipRows(locator);
        if (rows.size() == 3) {
            const QImage shot = GrabWindow(c, input.Root());
            const QPoint at = *input.ToRoot(locator, rows[2], 0, rows[2].Height() / 2);
            onRow = Varied(shot, QRect(at + QPoint(2, 0), QSize(rows[2].Width() / 2, 1))) > 20;
        }
        if (!onRow)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(onRow) << "the reopened audio row shows no clip";
    EXPECT_GT(Varied(waitTile(), tile), 2000) << "the reopened bin shows no tile";
    std::optional<VoiceCards> again = openWindow();
    ASSERT_TRUE(again.has_value()) << "the AI Voice window after the restart";
    input.MoveTo(again->Portrait(0).center());
    QImage star;
    for (auto until = Clock::now() + std::chrono::seconds(30); Clock::now() < until;) {
        star = again->StillStar();
        if (star == starred)
            break;
    }
    EXPECT_EQ(star, starred) << "the star did not survive the restart";
    SendDeleteRequest(c, window); // its caption's close
    WaitUntilHidden(c, window, std::chrono::seconds(30));
    ASSERT_FALSE(IsViewable(c, window)) << "the AI Voice window stays after its close";
    services = VoiceServicesOf(m_program->Pid());
    ASSERT_NO_FATAL_FAILURE(quit("the second run"));
}
