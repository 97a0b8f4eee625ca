// An export in the running program on Xvfb: a red video with a tone on the timeline,
// Ctrl+E, the dialog's Export button; the progress window counts to 100 %
// (export-progress-xvfb.png) and the file it wrote holds H.264 video of the
// project's 1280 × 720 and AAC sound that ffprobe reads.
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

TEST_F(ProgramSmoke, AnExportReaches100PercentAndWritesAFileFfprobeReads)
{
    PictureInTheBin run;
    run.mediaName = "red.mp4";
    const std::string dump = m_dir.File("window-tree.txt");
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "export-run.qvxp",
                                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                                     "Resolution=\"1280:720\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n",
                                     dump));
    ASSERT_NO_FATAL_FAILURE(run.AddWithQ());
    XInput& input = *run.input;
    xcb_connection_t* c = run.C();
    const auto before = VideosUnder(m_dir.Path());

    xcb_window_t dialog = 0;
    const auto dialogUntil = Clock::now() + std::chrono::seconds(120);
    while (!dialog && Clock::now() < dialogUntil) {
        ASSERT_TRUE(input.Key('e', {kControl}));
        dialog = WaitForWindow(c, input.Root(), "Export", std::chrono::seconds(15), run.program.get());
    }
    ASSERT_NE(dialog, 0u) << "no export dialog";
    const WindowLocator locator(dump);
    const std::optional<TreeWindow> exportButton =
        locator.Wait(WindowQuery().Id(1).Title("Export"), std::chrono::seconds(60));
    ASSERT_TRUE(exportButton.has_value()) << "no Export button in the dump";
    const std::optional<QPoint> centre = input.CentreOf(locator, *exportButton);
    ASSERT_TRUE(centre.has_value());
    input.Click(*centre);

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
        made.clear();
        for (const auto& file : VideosUnder(m_dir.Path()))
            if (std::find(before.begin(), before.end(), file) == before.end())
                made.push_back(file);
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

} // namespace
