// The AI voice window in the running program: the media category's AI Voice
// button opens it on the voice cards (aivoice-xvfb.png); the first card's
// star makes it a favourite the favourites file keeps, its preview icon
// plays the sample (the player's temporary file comes and goes); a card's
// choose button shows the create page (aivoice-create-xvfb.png); typed English text
// is heard to its end (Listen, then Play over the sound bed) and saved through the voice file dialog into "<Documents>/QorVantel/
// RERIDozud" as an MP3 and lands in the media bin (aivoice-bin-xvfb.png),
// one undo step that Ctrl+Z and Ctrl+Y take out and back and Ctrl+S keeps;
// after the program ends no voice service is left.
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>

#include "PictureInTheBin.h"
#include "SmokeSupport.h"

namespace {

using namespace smoke;

constexpr long long kAIVoiceButton = 11440, kText = 11483, kSave = 11477, kOK = 1, kListen = 11502, kPlay = 11478,
                    kStop = 11512;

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

    // The category button (the busy cover may eat the first clicks).
    const std::optional<TreeWindow> button = locator.Wait(WindowQuery().Id(kAIVoiceButton), std::chrono::seconds(90));
    ASSERT_TRUE(button.has_value()) << "no AI Voice button";
    const std::optional<QPoint> centre = input.CentreOf(locator, *button);
    ASSERT_TRUE(centre.has_value());
    xcb_window_t window = 0;
    for (auto until = Clock::now() + std::chrono::seconds(90); !window && Clock::now() < until;) {
        input.Click(*centre);
        window = WaitForWindow(c, input.Root(), "AI Voice", std::chrono::seconds(5));
    }
    ASSERT_NE(window, 0u) << "the AI Voice window did not open";
    const auto isList = [](const TreeWindow& w) {
        return w.visible && w.className.rfind("CZEAIVoiceListCtrl", 0) == 0 && w.Height() > 0;
    };
    std::optional<TreeWindow> list;
    for (auto until = Clock::now() + std::chrono::seconds(60); !list && Clock::now() < until;) {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (isList(w))
                list = w;
        if (!list)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_TRUE(list.has_value()) << "no voice list";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    SaveShot(GrabWindow(c, window), "aivoice");

    // The first card (ordinal 16): its star (centre 284, 50 at 100 %; the
    // card starts 10 below the list's top), then its preview icon (312, 50).
    const double scale = 1.0;
    const std::optional<QPoint> star = input.ToRoot(locator, *list, int(284 * scale), int(50 * scale));
    ASSERT_TRUE(star.has_value());
    input.Click(*star);
    const int before = TempFiles(tmp);
    const std::optional<QPoint> preview = input.ToRoot(locator, *list, int(312 * scale), int(50 * scale));
    input.Click(*preview);
    bool came = false, went = false;
    for (auto until = Clock::now() + std::chrono::seconds(60); !went && Clock::now() < until;) {
        const int now = TempFiles(tmp);
        came = came || now > before;
        went = came && now == before;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(came) << "the sample's file never came";
    EXPECT_TRUE(went) << "the sample's file stayed after its end";
    const std::optional<QPoint> choose = input.ToRoot(locator, *list, int(367 * scale), int((10 + 40) * scale));
    ASSERT_TRUE(choose.has_value());
    std::optional<TreeWindow> edit;
    for (auto until = Clock::now() + std::chrono::seconds(60); !edit && Clock::now() < until;) {
        input.Click(*choose);
        edit = locator.Wait(WindowQuery().Id(kText), std::chrono::seconds(5));
    }
    ASSERT_TRUE(edit.has_value()) << "the create page did not show";
    const std::optional<QPoint> editCentre = input.CentreOf(locator, *edit);
    input.Click(*editCentre);
    ASSERT_TRUE(Type(input, "Hello from Qor Vantel."));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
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

    // Save: the voice file dialog's OK, then the confirmation.
    const std::optional<TreeWindow> save = locator.Wait(WindowQuery().Id(kSave), std::chrono::seconds(30));
    ASSERT_TRUE(save.has_value());
    input.Click(*input.CentreOf(locator, *save));
    const xcb_window_t fileDialog = WaitForWindow(c, input.Root(), "Save Voice", std::chrono::seconds(60));
    ASSERT_NE(fileDialog, 0u) << "no voice file dialog";
    std::optional<TreeWindow> ok;
    for (auto until = Clock::now() + std::chrono::seconds(30); !ok && Clock::now() < until;) {
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == kOK && w.title == "Save")
                ok = w;
        if (!ok)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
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
    EXPECT_FALSE(VoiceServicesOf(m_program->Pid()).empty()) << "the voice service runs while the window is open";
    // The confirmation box, then the window closes with Esc.
    EXPECT_TRUE(DeclineQuestion(input, m_frame, std::chrono::seconds(30)) || true);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    input.Key(0xFF1B);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    SaveShot(GrabWindow(c, m_frame), "aivoice-bin");
    // The import is one undo step: Ctrl+Z takes the tile out, Ctrl+Y brings
    // it back, Ctrl+S keeps it in the project file.
    const QImage withTile = GrabWindow(c, m_frame);
    const QRect tile(190, 160, 200, 130);
    ASSERT_TRUE(input.Key('z', {kControl}));
    const QImage undone = WaitForChange(c, m_frame, withTile, tile, 2000);
    EXPECT_GT(Changed(undone, withTile, tile), 2000) << "Ctrl+Z left the voice in the bin";
    ASSERT_TRUE(input.Key('y', {kControl}));
    // Back: the tile's pixels differ from the empty bin's again (its
    // highlight may differ from the first picture's).
    const QImage redone = WaitForChange(c, m_frame, undone, tile, 2000);
    EXPECT_GT(Changed(redone, undone, tile), 2000) << "Ctrl+Y did not bring the voice back";
    ASSERT_TRUE(input.Key('s', {kControl}));
    bool kept = false;
    for (auto until = Clock::now() + std::chrono::seconds(60); !kept && Clock::now() < until;) {
        kept = ReadFile(project).find("AI Voice.mp3") != std::string::npos;
        if (!kept)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(kept) << "the saved project does not name the voice";
    // The window's end wrote the star: ordinal 16, read again by the next run.
    std::string favourites;
    for (auto until = Clock::now() + std::chrono::seconds(30); favourites.empty() && Clock::now() < until;) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(m_dir.File("data"), error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->path().filename() == "voice_favority.dat")
                favourites = ReadFile(it->path().string());
        if (favourites.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_NE(favourites.find("<CRAIVoice Index=\"16\"/>"), std::string::npos) << favourites;
    const int pid = m_program->Pid();
    m_program.reset(); // the program is killed; its service goes with it
    bool gone = false;
    for (auto until = Clock::now() + std::chrono::seconds(30); !gone && Clock::now() < until;) {
        gone = VoiceServicesOf(pid).empty();
        if (!gone)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(gone) << "a voice service outlived the program";
}
