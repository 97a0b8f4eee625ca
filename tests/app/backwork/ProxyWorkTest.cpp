// The proxy work: which media get a job, one job per media file, the job's
// ffmpeg arguments, success only with the whole frame count and a clean
// exit, the stop through ffmpeg's input when the last waiting media goes,
// the real ffmpeg's 540-line proxy, the "frame=" reader and the folder trim.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "VXSysFunc.h"
#include "ZEBackProxyWork.h"
#include "ZEFfmpegProgress.h"
#include "ZEMediaFileKey.h"
#include "ZEProxyTrim.h"
#include "ZEQtText.h"

namespace fs = std::filesystem;

namespace {

// Tests a background encoder that turns large videos into small proxy files. The ProxyWork fixture
// feeds it made-up media facts and, except in the case with the real ffmpeg, a fake one steered
// through QV_FF_ environment variables, which the child process inherits. A case sets these, calls
// Make, fills m_media, requests proxies and waits for idle, then looks at the proxy folder, the
// finished count and the job handed out. The last two tests need no fixture: they feed the frame
// reader with pieces of output and trim folders of sparse files.
std::u16string U(const std::string& text) { return QString::fromStdString(text).toStdU16String(); }

bool WaitFor(const std::function<bool()>& condition)
{
    // The limit ends a case whose encode hangs. The condition is tried before the clock, so one
    // that already holds costs no sleep.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string Read(const std::string& path)
{
    // A file that can't be opened reads as empty, which the killed-program case relies on to see
    // that a process has left /proc.
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Media the work only passes around: their facts come from the table.
struct FakeMedia {
    std::string path;
    // The defaults are the smallest size that gets a proxy, so a case that fills in the path alone
    // has a candidate.
    int width = 1280, height = 720;
    bool video = true, noProxy = false;
};

class ProxyWork : public ::testing::Test {
protected:
    ProxyWork()
    {
        fs::create_directories(m_dir.Path() / "proxy");
        fs::create_directories(m_dir.Path() / "media");
        // These name files for the fake ffmpeg to write: its arguments, a mark that it has
        // started, and what it was told on its input.
        for (const char* name : {"QV_FF_ARGS", "QV_FF_MARK", "QV_FF_QUIT"})
            setenv(name, m_dir.File(std::string(name) + ".txt").c_str(), 1);
    }
    ~ProxyWork() override
    {
        // The work goes first, while the media and the counter that its callbacks use still exist;
        // left to member order, the counter would go before it.
        m_work.reset();
        for (const char* name : {"QV_FF_ARGS", "QV_FF_MARK", "QV_FF_QUIT", "QV_FF_MODE", "QV_FF_FRAMES", "QV_FF_EXIT"})
            unsetenv(name);
    }
    // The work gets this address as an opaque handle, and the facts callback in Make casts it
    // back. A map keeps the addresses steady while more media are added; a vector could move them.
    CZEMediaData* Media(int index) { return reinterpret_cast<CZEMediaData*>(&m_media[index]); }
    FakeMedia& Facts(int index) { return m_media[index]; }
    std::string MediaFile(const std::string& name)
    {
        const std::string path = (m_dir.Path() / "media" / name).string();
        if (!fs::exists(path))
            std::ofstream(path) << name;
        return path;
    }
    std::string ProxyFolder() const { return (m_dir.Path() / "proxy").string() + "/"; }
    std::string ProxyOf(const std::string& media) const
    {
        char name[24];
        // The name is the file key in hex without leading zeros, so a key of 0x1a2b gives
        // 1a2b.mp4. Eight digits, the ending and the terminator need 13 of the 24 bytes.
        std::snprintf(name, sizeof name, "%x.mp4", unsigned(ZE_MediaFileKey(U(media).c_str())));
        return ProxyFolder() + name;
    }
    void Make(const std::string& ffmpeg, int frames = 100)
    {
        CZEBackProxyWork::Seams seams;
        seams.ffmpeg = ffmpeg;
        seams.facts = [](CZEMediaData* media, SZE_PROXY_FACTS& facts) {
            const auto* fake = reinterpret_cast<FakeMedia*>(media);
            facts.video = fake->video;
            facts.width = fake->width;
            facts.height = fake->height;
            facts.noProxy = fake->noProxy;
            facts.path = CVXWString(U(fake->path).c_str());
            return true;
        };
        // The frame count given here is what a finished encode is measured against, so it has to
        // fit what the ffmpeg in use will report.
        seams.sourceInfo = [frames](CZEMediaData*, SZE_PROXY_SOURCE_INFO& info) {
            info = {true, frames, false};
            return true;
        };
        // Fixed answers keep the encoder choice and the pausing from depending on the machine that
        // runs the tests.
        seams.hardwareEncoder = [] { return false; };
        seams.mustPause = [] { return false; };
        seams.finished = [this] { ++m_finished; };
        m_work = std::make_unique<CZEBackProxyWork>(CVXWString(U(ProxyFolder()).c_str()), seams);
    }
    int Request(int index)
    {
        CVXWString path;
        return m_work->RequestProxy(Media(index), path);
    }
    // Files of the proxy folder.
    int ProxyFiles() const
    {
        // Counts whatever is in the folder, so a temporary file left behind shows as one too many.
        return int(std::distance(fs::directory_iterator(ProxyFolder()), fs::directory_iterator()));
    }

    TempDir m_dir;
    std::map<int, FakeMedia> m_media;
    std::unique_ptr<CZEBackProxyWork> m_work;
    std::atomic<int> m_finished {0};
};

} // namespace

TEST_F(ProxyWork, OnlyPlainVideosOfAtLeast1280By720AreCandidates)
{
    Make(QV_FAKE_FFMPEG);
    const struct {
        int width, height;
        bool video, noProxy;
        int candidate;
    } cases[] = {
        {1280, 720, true, false, 1}, {1279, 720, true, false, 0}, {720, 1280, true, false, 1},
        {3840, 2160, false, false, 0}, {1920, 1080, true, true, 0},
    };
    int index = 0;
    for (const auto& c : cases) {
        // All rows use the same file, so the facts alone decide. 720x1280 passes, so the size
        // limit also holds for upright video, while 1279x720 misses it by one.
        m_media[index] = {MediaFile("clip.mp4"), c.width, c.height, c.video, c.noProxy};
        EXPECT_EQ(m_work->IsProxyCandidate(Media(index)), c.candidate) << c.width << "x" << c.height;
        // Starts with text in it, to show that RequestProxy empties the path when there is no
        // proxy to give.
        CVXWString path(u"stale");
        EXPECT_EQ(m_work->RequestProxy(Media(index), path), c.candidate);
        EXPECT_TRUE(path.IsEmpty()) << "no proxy file yet: queued, or none";
        ++index;
    }
}

TEST_F(ProxyWork, TwoClipsOfOneFileShareAJobWhoseProxyIsAppliedOnce)
{
    setenv("QV_FF_FRAMES", "100", 1);
    Make(QV_FAKE_FFMPEG);
    const std::string file = MediaFile("shared.mov");
    m_media[0] = {file};
    m_media[1] = {file};
    ASSERT_EQ(Request(0), 1);
    ASSERT_EQ(Request(1), 1);
    ASSERT_TRUE(WaitFor([&] { return m_work->IsIdle(); }));
    EXPECT_EQ(m_finished.load(), 1);
    SZE_PROXY_JOB* job = m_work->TakeFinishedJob();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->key, ZE_MediaFileKey(U(file).c_str()));
    ASSERT_EQ(job->media.GetCount(), 2);
    EXPECT_EQ(job->media[0], Media(0));
    EXPECT_EQ(job->media[1], Media(1));
    EXPECT_EQ(m_work->TakeFinishedJob(), nullptr) << "a finished job is handed out once";
    EXPECT_TRUE(fs::is_regular_file(ProxyOf(file)));
    EXPECT_EQ(ProxyFiles(), 1) << "the temporary file took the proxy's name";
    EXPECT_TRUE(m_work->IsHeld(fs::path(ProxyOf(file)).filename().string()));
    // The arguments: one each, the input and output whole (no shell).
    std::string expected;
    const std::string output = Read(getenv("QV_FF_ARGS"));
    // The temporary name isn't known beforehand, so it is taken from the last recorded line. With
    // "a\nb\n" the search starts at index 2, finds the line feed at 1 and leaves "b\n"; the final
    // line feed is cut off below.
    const std::string temporary = output.substr(output.rfind('\n', output.size() - 2) + 1);
    for (const std::string& argument :
         CZEBackProxyWork::Arguments(file, temporary.substr(0, temporary.size() - 1), false, false,
                                     VXI_GetMaxThreadsPerProcess()))
        expected += argument + "\n";
    EXPECT_EQ(output, expected);
    // The line feeds on both sides show that the filter is one whole argument. Height 540 is
    // fixed, and -2 lets ffmpeg work out an even width that keeps the shape.
    EXPECT_NE(output.find("\nscale=-2:540\n"), std::string::npos);
    // A later request finds the file at once.
    m_media[2] = {file};
    CVXWString path;
    EXPECT_EQ(m_work->RequestProxy(Media(2), path), 1);
    EXPECT_EQ(ZE_ToUtf8(path.GetString()), ProxyOf(file));
}

TEST_F(ProxyWork, AnEncodeThatEndsShortFailsOrPrintsNoiseLeavesNoFile)
{
    const struct {
        const char* what;
        const char* mode;
        const char* frames;
        const char* exit;
        bool ffmpeg;
        // With 100 frames expected, 98 still makes a proxy and 97 doesn't. A full count with a
        // failing exit makes none either.
        bool made;
    } cases[] = {
        {"the frame count minus 2", "", "98", "0", true, true},
        {"the frame count minus 3", "", "97", "0", true, false},
        {"a failing exit", "", "100", "1", true, false},
        {"noise, no frame numbers", "noise", "100", "0", true, false},
        {"no ffmpeg program", "", "100", "0", false, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setenv("QV_FF_MODE", c.mode, 1);
        setenv("QV_FF_FRAMES", c.frames, 1);
        setenv("QV_FF_EXIT", c.exit, 1);
        Make(c.ffmpeg ? QV_FAKE_FFMPEG : m_dir.File("no-such-ffmpeg"));
        m_finished = 0;
        const std::string file = MediaFile("clip" + std::to_string(index) + ".mp4");
        m_media[index] = {file};
        // The request is accepted even when the program doesn't exist; the failure shows later, as
        // an idle work without a proxy.
        ASSERT_EQ(Request(index), 1);
        ASSERT_TRUE(WaitFor([&] { return m_work->IsIdle(); }));
        EXPECT_EQ(fs::exists(ProxyOf(file)), c.made);
        EXPECT_EQ(ProxyFiles(), c.made ? 1 : 0) << "no temporary file stays";
        EXPECT_EQ(m_finished.load(), c.made ? 1 : 0);
        EXPECT_TRUE(fs::exists(file)) << "the media keep their file";
        // Clears the folder, so that the next row's file count starts from zero.
        fs::remove(ProxyOf(file));
        ++index;
    }
}

TEST_F(ProxyWork, CancellingOneClipKeepsTheJobBothStopTheEncodeThroughItsInput)
{
    setenv("QV_FF_MODE", "hang", 1);
    Make(QV_FAKE_FFMPEG);
    const std::string file = MediaFile("long.mov");
    m_media[0] = {file};
    m_media[1] = {file};
    ASSERT_EQ(Request(0), 1);
    ASSERT_EQ(Request(1), 1);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(getenv("QV_FF_MARK")); })) << "the encode started";
    // The cancel calls are made with the work's lock held, so keep the Lock and Unlock around
    // them.
    m_work->Lock();
    m_work->CancelProxyJob(Media(0));
    m_work->Unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // room for a wrong stop to show
    EXPECT_FALSE(fs::exists(getenv("QV_FF_QUIT"))) << "one clip still waits";
    EXPECT_FALSE(m_work->IsIdle());
    m_work->Lock();
    m_work->CancelProxyJob(Media(1));
    m_work->Unlock();
    ASSERT_TRUE(WaitFor([&] { return m_work->IsIdle(); }));
    // The letter q is ffmpeg's own key for quitting, so the encode is asked to end through its
    // input and not killed.
    EXPECT_EQ(Read(getenv("QV_FF_QUIT")), "q");
    EXPECT_EQ(ProxyFiles(), 0);
    EXPECT_EQ(m_finished.load(), 0);
}

// Run by the test below in a program of its own, which it then kills.
TEST_F(ProxyWork, DISABLED_AnEncodeUnderWayWhenTheProgramIsKilled)
{
    const char* mark = getenv("QV_PROXY_KILLED_MARK");
    ASSERT_NE(mark, nullptr);
    // SIGKILL runs no destructors, so this program can't remove its own folder and leaves the path
    // for the other test.
    std::ofstream(std::string(mark) + ".dir") << m_dir.Path().string(); // for the killer to remove
    setenv("QV_FF_MARK", mark, 1);
    setenv("QV_FF_MODE", "deaf", 1);
    Make(QV_FAKE_FFMPEG);
    m_media[0] = {MediaFile("long.mov")};
    ASSERT_EQ(Request(0), 1);
    // Outlasts the 120 s that the other test waits for the mark, so the kill comes while the
    // encode is running.
    std::this_thread::sleep_for(std::chrono::minutes(5));
}

TEST_F(ProxyWork, AProgramKilledMidEncodeTakesItsEncoderWithIt)
{
    const std::string mark = m_dir.File("encoder-pid");
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        setenv("QV_PROXY_KILLED_MARK", mark.c_str(), 1);
        // The child runs this same test program afresh, limited to the one disabled test. If that
        // fails, _exit leaves without running the parent's cleanup a second time.
        execl("/proc/self/exe", "ProxyWorkTest", "--gtest_also_run_disabled_tests",
              "--gtest_filter=ProxyWork.DISABLED_AnEncodeUnderWayWhenTheProgramIsKilled", nullptr);
        _exit(127);
    }
    const bool started = WaitFor([&] { return fs::exists(mark); });
    // Killed and reaped before the assertion on started, so a failed start leaves no program
    // behind.
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    fs::remove_all(Read(mark + ".dir"));
    ASSERT_TRUE(started) << "the encode started";
    const pid_t encoder = pid_t(std::stol(Read(mark)));
    ASSERT_GT(encoder, 0);
    // Gone, or a zombie its new parent has not reaped yet.
    const auto ended = [encoder] {
        const std::string stat = Read("/proc/" + std::to_string(encoder) + "/stat");
        // The stat line reads like "123 (name) Z ...". The name may itself contain a bracket, so
        // the search for the closing one runs from the end.
        const size_t close = stat.rfind(')');
        return stat.empty() || (close != std::string::npos && stat.compare(close, 3, ") Z") == 0);
    };
    const bool gone = WaitFor(ended);
    // An encoder that did outlive its parent is ended here, so that a failure doesn't leave it
    // running.
    if (!gone)
        kill(encoder, SIGKILL);
    EXPECT_TRUE(gone) << "the encoder outlived the killed program";
}

TEST_F(ProxyWork, TheRealFfmpegMakesA540LineProxy)
{
    const std::string file = m_dir.File("media/hd.mp4");
    const std::string make = "ffmpeg -v error -y -f lavfi -i testsrc=size=1280x720:rate=25:duration=2 -f lavfi -i "
                             "sine=frequency=440:duration=2 -c:v libx264 -preset ultrafast -c:a aac -shortest '" +
                             file + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);
    // Two seconds at 25 frames make the 50 that the work must see before it keeps the file.
    Make("ffmpeg", 50);
    m_media[0] = {file};
    ASSERT_EQ(Request(0), 1);
    ASSERT_TRUE(WaitFor([&] { return m_work->IsIdle(); }));
    ASSERT_EQ(m_finished.load(), 1);
    const std::string probe = "ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0 '" +
                              ProxyOf(file) + "' > '" + m_dir.File("probe.txt") + "'";
    ASSERT_EQ(std::system(probe.c_str()), 0);
    // Scaled to 540 lines, 1280 becomes 1280 * 540 / 720 = 960.
    EXPECT_EQ(Read(m_dir.File("probe.txt")), "960,540\n");
}

TEST(FfmpegProgress, TheLastFrameNumberOfTheStatsLinesCounts)
{
    const struct {
        std::vector<std::string> pieces;
        // -1 stands for no number yet. A line counts once a CR or a line feed ends it, so "frame=
        // 99" without one gives -1, and later noise doesn't undo an earlier number.
        long long frame;
    } cases[] = {
        {{"frame=   12 fps=0.0\rframe=  250 fps=25 q=-1.0 Lsize=1kB\r\n"}, 250},
        {{"fra", "me=  4", "2 fps", "\r"}, 42},          // split anywhere
        {{"frame=7\n"}, 7},                               // no blank, a line feed
        {{"frame=  99 fps=1"}, -1},                       // an unfinished line counts not yet
        {{"frame=\rframe=abc\rerror\r"}, -1},             // no number
        {{"frame=  10\rnoise\r"}, 10},                    // the last number, not the last line
        {{"frame=99999999999999999999\r"}, -1},           // not a frame number
        {{std::string(10000, 'x') + "frame= 5\r"}, -1},  // a line beyond 4 KiB loses its end
        {{std::string(10000, 'x') + "\rframe= 5\r"}, 5},
    };
    for (const auto& c : cases) {
        CZEFfmpegProgress progress;
        // The pieces go in one by one with the reader keeping the unfinished line between calls,
        // so "fra", "me=  4" and "2 fps" add up to 42.
        for (const std::string& piece : c.pieces)
            progress.Feed(piece.data(), piece.size());
        EXPECT_EQ(progress.LastFrame(), c.frame) << c.pieces[0].substr(0, 40);
    }
}

TEST(ProxyTrim, LowSpaceEmptiesTheFolderOtherwiseTheOldestGoDownTo5GiB)
{
    constexpr int64_t GiB = 1LL << 30;
    const struct {
        const char* what;
        int64_t freeMB;
        int files;          // of 1 GiB each (sparse), the first the oldest
        // From 12 GiB, deleting files 1 to 7 leaves the held 0 and 8 to 11, which is 5. The 9 GiB
        // folder stays whole although it is above 5, so trimming starts at some larger size.
        int kept;           // files left
    } cases[] = {
        {"9 GB free: all but the held one", 9 * 1024, 4, 1},
        {"50 GB free, 12 GB folder: down to 5 GiB", 50 * 1024, 12, 5},
        {"50 GB free, 9 GB folder: nothing", 50 * 1024, 9, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto now = fs::file_time_type::clock::now();
        for (int i = 0; i < c.files; ++i) {
            const fs::path file = dir.Path() / (std::to_string(i) + ".mp4");
            std::ofstream(file).close();
            // Growing an empty file sets its size without writing data, so 12 GiB of files need
            // hardly any disk space.
            fs::resize_file(file, GiB);
            // File 0 is the oldest: with 12 files it is 12 hours old and file 11 one hour. Times
            // set by hand keep the order from resting on how fast the loop runs.
            fs::last_write_time(file, now - std::chrono::hours(c.files - i));
        }
        SZE_PROXY_TRIM trim;
        trim.folder = dir.Path().string();
        trim.freeMB = c.freeMB;
        // The callback gets the bare file name, without the folder. Holding the oldest file shows
        // that it is passed over and the next oldest goes.
        trim.held = [](const std::string& name) { return name == "0.mp4"; }; // the oldest, held open
        ZE_TrimProxyFolder(trim);
        int left = 0;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            (void)entry, ++left;
        EXPECT_EQ(left, c.kept);
        EXPECT_TRUE(fs::exists(dir.Path() / "0.mp4")) << "a held file stays";
        if (c.files == 12) {
            // The held oldest stays, so the next oldest went: 1..7 deleted.
            EXPECT_FALSE(fs::exists(dir.Path() / "7.mp4"));
            EXPECT_TRUE(fs::exists(dir.Path() / "8.mp4"));
        }
    }
}
