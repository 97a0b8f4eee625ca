// An export in the running program on Xvfb: a red video with a tone on the timeline,
// Ctrl+E, the dialog's Export button; the progress window counts to 100 %
// (export-progress-xvfb.png) and the file it wrote holds H.264 video of the
// project's 1280 × 720 and AAC sound that ffprobe reads. An export cancelled
// on its way (Cancel, then OK in the question) closes the progress window,
// leaves no file and the saved project as it was.
#include <filesystem>

#include "PictureInTheBin.h"

namespace {

using namespace smoke;

// The media files under folder, newest first.
std::vector<std::filesystem::path> VideosUnder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // The program's proxies of HD clips are made beside the test's files
        // at any moment: they are not the export's.
        if (it->is_directory() && it->path().filename() == "proxy") {
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file() && (extension == ".mp4" || extension == ".mov" || extension == ".mkv"))
            found.push_back(it->path());
    }
    return found;
}

std::string Probe(const std::string& file)
{
    const std::string out = file + ".probe.txt";
    const std::string command = "ffprobe -v error -show_entries stream=codec_type,codec_name,width,height -of "
                                "default=nw=1 '" + file + "' > '" + out + "' 2>&1";
    if (std::system(command.c_str()) != 0)
        return {};
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr const char* kHdProject = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                   "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";

// The files under folder that are not in before.
std::vector<std::filesystem::path> NewVideos(const std::filesystem::path& folder,
                                             const std::vector<std::filesystem::path>& before)
{
    std::vector<std::filesystem::path> made;
    for (const auto& file : VideosUnder(folder))
        if (std::find(before.begin(), before.end(), file) == before.end())
            made.push_back(file);
    return made;
}

// Ctrl+E (again while the timeline is still taken empty) until the export
// dialog shows, then its Export button. Call in ASSERT_NO_FATAL_FAILURE.
void StartExport(PictureInTheBin& run, const WindowLocator& locator)
{
    XInput& input = *run.input;
    xcb_connection_t* c = run.C();
    xcb_window_t dialog = 0;
    const auto dialogUntil = Clock::now() + std::chrono::seconds(120);
    while (!dialog && Clock::now() < dialogUntil) {
        ASSERT_TRUE(input.Key('e', {kControl}));
        dialog = WaitForWindow(c, input.Root(), "Export", std::chrono::seconds(15), run.program.get());
    }
    ASSERT_NE(dialog, 0u) << "no export dialog";
    const std::optional<TreeWindow> exportButton =
        locator.Wait(WindowQuery().Id(1).Title("Export"), std::chrono::seconds(60));
    ASSERT_TRUE(exportButton.has_value()) << "no Export button in the dump";
    const std::optional<QPoint> centre = input.CentreOf(locator, *exportButton);
    ASSERT_TRUE(centre.has_value());
    input.Click(*centre);
}

TEST_F(ProgramSmoke, AnExportReaches100PercentAndWritesAFileFfprobeReads)
{
    PictureInTheBin run;
    run.mediaName = "red.mp4";
    const std::string dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "export-run.qvxp", kHdProject, dump));
    ASSERT_NO_FATAL_FAILURE(run.AddWithQ());
    XInput& input = *run.input;
    xcb_connection_t* c = run.C();
    const auto before = VideosUnder(m_dir.Path());
    const WindowLocator locator(dump);
    ASSERT_NO_FATAL_FAILURE(StartExport(run, locator));

    // The progress window's percentage (10203) reaches 100 %.
    const std::optional<TreeWindow> done =
        locator.Wait(WindowQuery().Id(10203).Title("100%"), std::chrono::minutes(5));
    ASSERT_TRUE(done.has_value()) << "the export did not reach 100 %";
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    SaveShot(GrabWindow(c, input.Root()), "export-progress");

    // A new file, complete once the progress says 100 %: ffprobe reads it.
    std::vector<std::filesystem::path> made;
    const auto fileUntil = Clock::now() + std::chrono::seconds(120);
    std::string probe;
    while (Clock::now() < fileUntil) {
        made = NewVideos(m_dir.Path(), before);
        if (made.size() == 1 && !(probe = Probe(made[0].string())).empty())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    ASSERT_EQ(made.size(), 1u) << "one exported file";
    EXPECT_NE(probe.find("codec_name=h264"), std::string::npos) << probe;
    EXPECT_NE(probe.find("width=1280"), std::string::npos) << probe;
    EXPECT_NE(probe.find("height=720"), std::string::npos) << probe;
    EXPECT_NE(probe.find("codec_name=aac"), std::string::npos) << probe;
}

TEST_F(ProgramSmoke, AnExportCancelledOnItsWayLeavesNoFileAndTheProjectAsItWas)
{
    // A video long enough that the export is still on its way when Cancel
    // is clicked.
    PictureInTheBin run;
    run.mediaName = "red.mp4";
    run.mediaSeconds = 40;
    const std::string dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "export-cancel.qvxp", kHdProject, dump));
    ASSERT_NO_FATAL_FAILURE(run.AddWithQ());
    XInput& input = *run.input;
    xcb_connection_t* c = run.C();
    const auto before = VideosUnder(m_dir.Path());
    const WindowLocator locator(dump);
    ASSERT_NO_FATAL_FAILURE(StartExport(run, locator));

    // The progress window is up (its percentage, 10203) and its file is
    // being written; the project was saved before the export began.
    const std::optional<TreeWindow> percent = locator.Wait(WindowQuery().Id(10203), std::chrono::seconds(120));
    ASSERT_TRUE(percent.has_value()) << "no progress window";
    const std::optional<TreeWindow> progress = locator.TopOf(*percent);
    ASSERT_TRUE(progress.has_value());
    // The progress window's Cancel (2): the export dialog had one too.
    auto progressCancel = [&]() -> std::optional<TreeWindow> {
        for (const TreeWindow& w : ReadWindowTree(locator.Path()))
            if (w.visible && w.top == percent->top && w.id == 2 && w.title == "Cancel")
                return w;
        return std::nullopt;
    };
    const auto cancelUntil = Clock::now() + std::chrono::seconds(60);
    std::optional<TreeWindow> cancel;
    while (!(cancel = progressCancel()) && Clock::now() < cancelUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(cancel.has_value()) << "no Cancel in the progress window";
    const auto fileUntil = Clock::now() + std::chrono::seconds(120);
    while (NewVideos(m_dir.Path(), before).empty() && Clock::now() < fileUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<std::filesystem::path> partial = NewVideos(m_dir.Path(), before);
    ASSERT_EQ(partial.size(), 1u) << "the export's file while it runs";
    const std::string saved = ReadFile(run.project);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(locator.Find(WindowQuery().Id(10203).Title("100%")), std::nullopt) << "the export ended too soon";

    // Cancel asks first (the export waits meanwhile); OK ends the export.
    const std::optional<QPoint> cancelCentre = input.CentreOf(locator, *cancel);
    ASSERT_TRUE(cancelCentre.has_value());
    std::optional<TreeWindow> ok;
    for (int attempt = 0; attempt < 4 && !ok; ++attempt) {
        input.Click(*cancelCentre);
        ok = locator.Wait(WindowQuery().Id(1).Title("&OK"), std::chrono::seconds(30));
    }
    ASSERT_TRUE(ok.has_value()) << "no question after Cancel";
    const std::optional<QPoint> okCentre = input.CentreOf(locator, *ok);
    ASSERT_TRUE(okCentre.has_value());
    const auto closedUntil = Clock::now() + std::chrono::seconds(120);
    auto progressShows = [&] {
        return progressCancel().has_value() || locator.Find(WindowQuery().Id(1).Title("&OK")).has_value();
    };
    for (int attempt = 0; attempt < 4 && progressShows(); ++attempt) {
        if (locator.Find(WindowQuery().Id(1).Title("&OK")))
            input.Click(*okCentre);
        const auto until = std::min(closedUntil, Clock::now() + std::chrono::seconds(30));
        while (progressShows() && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(progressShows()) << "the progress window stayed after the cancel";
    EXPECT_EQ(FindWindow(c, input.Root(), progress->title), 0u) << "the progress window on the screen";

    // The partial file goes; the program goes on with the project as saved.
    const auto goneUntil = Clock::now() + std::chrono::seconds(60);
    while (!NewVideos(m_dir.Path(), before).empty() && Clock::now() < goneUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(NewVideos(m_dir.Path(), before).empty()) << partial[0] << " was left";
    EXPECT_EQ(ReadFile(run.project), saved);
    EXPECT_FALSE(run.program->Wait(std::chrono::milliseconds(0)).has_value()) << "the program ended";
    EXPECT_TRUE(IsViewable(c, run.frame));
}

} // namespace
