// The journey of a person making a video, in the built program on an X
// server of its own, with real XTEST pointer and key input: start, a new
// project, media imported through the bin's chooser (a broken file refused),
// clips put on the timeline, playback, save, quit, restart and reopen from
// the recent list, and an export through the export dialog and its progress
// window, read back with ffprobe. Every step leaves NN-step.png and a line
// in journey.html beside the pictures; a failed check names its step.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "VXMltTest.h"
#include "XInput.h"

namespace {

using namespace smoke;
using vxtest::Media;
using vxtest::Probe;
using vxtest::ProbeResult;
namespace fs = std::filesystem;

constexpr auto kLong = std::chrono::seconds(180);
constexpr int kX = 100, kY = 300; // the home's new-project tile; the contents window in the editor

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// Files with extension under folder, sorted.
std::vector<std::string> FilesUnder(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> found;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file() && it->path().extension() == extension)
            found.push_back(it->path().string());
    std::sort(found.begin(), found.end());
    return found;
}

class Journey : public ProgramSmoke {
protected:
    void TearDown() override { WritePage(); }

    // The program started in the media folder (the chooser opens there),
    // with its window tree dumped for the locator.
    void Start()
    {
        m_program = std::make_unique<Child>(std::vector<std::string>{VX_PROGRAM}, ProgramEnv(m_xvfb->Display(), m_dump),
                                            Media::Folder());
        ASSERT_TRUE(m_program->Started());
        m_frame = WaitForFrame(C(), m_input->Root(), *m_program);
        ASSERT_NE(m_frame, 0u) << "no \"Qor Vantel\" window";
    }
    xcb_connection_t* C() const { return m_input->Connection(); }
    QImage Grab() const { return GrabWindow(C(), m_frame); }
    QRect FrameRect() const { return WindowRect(C(), m_frame); }
    // The pointer over the frame's middle, where the keys reach the program.
    void PointAtFrame() { m_input->MoveTo(FrameRect().center()); }

    // Grabs until the start view's pixel shows rgb.
    QImage WaitForView(uint32_t rgb) { return WaitForPixel(C(), m_frame, kX, kY, rgb, kLong); }
    // Waits until no shown window answers the query.
    bool WaitGone(const WindowQuery& query) const
    {
        const auto until = Clock::now() + kLong;
        while (m_locator->Find(query)) {
            if (Clock::now() > until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }
    // Grabs until the box differs from before by more than `more` pixels and
    // holds still over two grabs half a second apart (the busy layer's
    // animation moves while an import runs).
    QImage WaitForSettled(const QImage& before, const QRect& box, int more)
    {
        QImage last;
        const auto until = Clock::now() + kLong;
        while (Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            QImage shot = Grab();
            // The contents window's face shows: no busy layer over the frame.
            if (!shot.isNull() && !last.isNull() && Changed(shot, before, box) > more &&
                Changed(shot, last, box) == 0 && (shot.pixel(kX, kY) & 0xFFFFFF) == 0x222222)
                return shot;
            last = shot;
        }
        return last;
    }
    // Whether w and all its parents are visible in the dump.
    static bool Shown(const std::vector<TreeWindow>& windows, const TreeWindow& w)
    {
        const TreeWindow* at = &w;
        for (int depth = 0; at && depth < 64; ++depth) {
            if (!at->visible)
                return false;
            const TreeWindow* parent = nullptr;
            for (const TreeWindow& p : windows)
                if (p.handle == at->parent)
                    parent = &p;
            at = parent;
        }
        return true;
    }
    // Clicks the media bin's tile (0 first, four to a row at scale 1.0: the
    // tiles are drawn items of the bin's list window, not windows).
    bool ClickTile(int index)
    {
        // The effect pages hold lists of the same class and id: the bin's is
        // the one whose every parent is shown.
        std::optional<TreeWindow> list;
        const auto until = Clock::now() + kLong;
        while (!list && Clock::now() < until) {
            const std::vector<TreeWindow> windows = ReadWindowTree(m_locator->Path());
            for (const TreeWindow& w : windows)
                if (w.id == 1 && w.className == "CZEObjListCtrl:400000:8:7f00:10" && Shown(windows, w))
                    list = w;
            if (!list)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!list)
            return false;
        const std::optional<QPoint> at = m_input->ToRoot(*m_locator, *list, 55 + 110 * (index % 4), 45 + 103 * (index / 4));
        if (!at)
            return false;
        m_input->Click(*at);
        return true;
    }
    // Clicks the right end of the timeline's clip row (0 the top row), where
    // no clip lies yet.
    bool ClickRow(size_t index)
    {
        const std::vector<TreeWindow> rows = Rows();
        if (index >= rows.size())
            return false;
        const std::optional<QPoint> at =
            m_input->ToRoot(*m_locator, rows[index], rows[index].Width() - 40, rows[index].Height() / 2);
        if (!at)
            return false;
        m_input->Click(*at);
        return true;
    }
    // Clicks the centre of the first window the query finds.
    bool ClickOn(const WindowQuery& query)
    {
        const std::optional<TreeWindow> w = m_locator->Wait(query, kLong);
        if (!w)
            return false;
        const std::optional<QPoint> at = m_input->CentreOf(*m_locator, *w);
        if (!at)
            return false;
        m_input->Click(*at);
        return true;
    }

    // One step done: its picture and its line on the page.
    void Record(const std::string& file, const std::string& what, const QImage& shot)
    {
        const bool ok = !::testing::Test::HasFailure();
        if (!shot.isNull())
            shot.save(QString::fromStdString(std::string(VX_SHOT_DIR) + "/" + file), "PNG");
        m_steps.push_back({file, what, ok && m_failedBefore == 0});
        if (!ok)
            ++m_failedBefore;
    }
    void WritePage() const
    {
        std::ofstream page(std::string(VX_SHOT_DIR) + "/journey.html");
        page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Journey</title></head><body>\n"
             << "<h1>A person's journey through Qor Vantel</h1>\n";
        for (const auto& step : m_steps)
            page << "<h2>" << step.file << ": " << (step.ok ? "passed" : "FAILED") << "</h2>\n<p>" << step.what
                 << "</p>\n<img src=\"" << step.file << "\" width=\"960\">\n";
        page << "</body></html>\n";
    }

    // Ctrl+I, the name typed into the chooser, Enter.
    void Import(const std::string& name)
    {
        ASSERT_TRUE(ImportByChooser(*m_input, m_frame, name, kLong)) << "no import chooser for " << name;
    }
    // Ctrl+S, then the project file once it has been written again.
    std::string Save()
    {
        std::error_code error;
        const auto before = fs::last_write_time(m_project, error);
        PointAtFrame();
        EXPECT_TRUE(m_input->Key('s', {kControl}));
        std::string text;
        const auto until = Clock::now() + kLong;
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            text = ReadFile(m_project);
        } while ((fs::last_write_time(m_project, error) == before || text.find("</CBRANWEKP>") == std::string::npos) &&
                 Clock::now() < until);
        return text;
    }
    // The x of the right end of the last clip in a clip row's picture: the
    // first pixel from the right on the row's middle line that is not the
    // row's empty face.
    std::optional<int> ClipEnd(const QImage& shot, const TreeWindow& row) const
    {
        const std::optional<QPoint> origin = m_input->ToRoot(*m_locator, row, 0, 0);
        const QRect frame = FrameRect();
        if (!origin)
            return std::nullopt;
        const int y = origin->y() - frame.top() + row.Height() / 2;
        const int left = origin->x() - frame.left();
        const QRgb empty = shot.pixel(left + row.Width() - 5, y);
        for (int x = left + row.Width() - 5; x > left; --x)
            if (shot.pixel(x, y) != empty)
                return x - left;
        return std::nullopt;
    }
    std::vector<TreeWindow> Rows() const
    {
        std::vector<TreeWindow> rows;
        for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
            if (w.visible && w.id == 1 && w.className.rfind("CZELISTCTRL", 0) == 0 && w.Width() > 500)
                rows.push_back(w);
        std::sort(rows.begin(), rows.end(), [](const TreeWindow& a, const TreeWindow& b) { return a.topEdge < b.topEdge; });
        return rows;
    }
    // The editor's upper left (the contents pane) and lower half (the rows).
    QRect Contents(const QImage& shot) const { return QRect(0, 40, shot.width() / 2, shot.height() / 2 - 40); }
    QRect Rows(const QImage& shot) const { return QRect(0, shot.height() * 3 / 5, shot.width(), shot.height() * 2 / 5); }
    QRect Preview(const QImage& shot) const { return QRect(shot.width() / 2 + 40, 60, shot.width() / 2 - 80, 280); }

    struct Step {
        std::string file, what;
        bool ok;
    };
    std::vector<Step> m_steps;
    int m_failedBefore = 0;
    std::unique_ptr<Xvfb> m_xvfb;
    std::unique_ptr<XInput> m_input;
    std::unique_ptr<Child> m_program;
    std::unique_ptr<WindowLocator> m_locator;
    std::string m_dump;
    std::string m_project;
    xcb_window_t m_frame = 0;
};

TEST_F(Journey, FromStartToExport)
{
    // Media as a person brings them: two clips with moving pictures and a
    // tone, one at 29.97 fps in full HD, a picture, a sound, and a text file
    // named like a movie.
    const auto clip = [](const std::string& name, const std::string& source, const std::string& size,
                         const std::string& rate, int tone) {
        return Media::Make(name, {"-f", "lavfi", "-i", source + "=size=" + size + ":rate=" + rate + ":duration=2", "-f",
                                  "lavfi", "-i", "sine=frequency=" + std::to_string(tone) + ":duration=2", "-c:v",
                                  "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
    };
    const std::string first = clip("beach.mp4", "testsrc", "1280x720", "25", 440);
    const std::string second = clip("forest.mp4", "testsrc2", "1280x720", "25", 660);
    const std::string tall = clip("city.mp4", "smptebars", "1920x1080", "30000/1001", 550);
    const std::string picture = Media::Still("sunset.png", 1280, 720);
    const std::string sound = Media::Make("music.wav", {"-f", "lavfi", "-i", "sine=frequency=330:duration=4", "-c:a",
                                                        "pcm_s16le"});
    std::ofstream(Media::Folder() + "/broken.mp4") << "plain text, no movie";
    for (const std::string& file : {first, second, tall, picture, sound})
        ASSERT_TRUE(fs::exists(file)) << file;

    m_xvfb = std::make_unique<Xvfb>();
    ASSERT_FALSE(m_xvfb->Display().empty()) << "Xvfb did not start";
    m_input = std::make_unique<XInput>(m_xvfb->Display());
    ASSERT_TRUE(m_input->Ok()) << "no XTEST on the test's server";
    m_dump = m_dir.File("window-tree.txt");
    m_locator = std::make_unique<WindowLocator>(m_dump);

    // 1. Start: the home screen.
    ASSERT_NO_FATAL_FAILURE(Start());
    QImage shot = WaitForView(0x353535);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x353535u) << "step 1: the home screen's new-project tile";
    Record("01-start.png", "The program starts on its home screen.", shot);

    // 2. A new project through the tile and its form.
    ASSERT_TRUE(ClickOn(WindowQuery().Id(11179))) << "step 2: the new-project tile";
    const xcb_window_t form = WaitForWindow(C(), m_input->Root(), "New Project", kLong);
    ASSERT_NE(form, 0u) << "step 2: no new-project form";
    Record("02-new-project-form.png", "The new-project form asks for a name and a folder.", GrabWindow(C(), form));
    ASSERT_TRUE(ClickOn(WindowQuery().Id(1).Title("OK"))) << "step 2: the form's OK";
    WaitUntilHidden(C(), form, kLong);
    shot = WaitForView(0x222222);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "step 2: the editor";
    std::vector<std::string> projects;
    const auto written = Clock::now() + kLong;
    while ((projects = FilesUnder(m_dir.Path().string(), ".qvxp")).empty() && Clock::now() < written)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(projects.size(), 1u) << "step 2: the new project's file";
    m_project = projects[0];
    Record("02-new-project.png", "OK in the form opens the editor; the project file is written at once.", shot);

    // 3. The five files through the bin's chooser; the broken one refused.
    const QImage emptyEditor = shot;
    for (const std::string& file : {first, second, tall, picture, sound}) {
        const QImage before = Grab();
        ASSERT_NO_FATAL_FAILURE(Import(fs::path(file).filename().string())) << "step 3";
        shot = WaitForSettled(before, Contents(before), 1000);
        EXPECT_GT(Changed(shot, before, Contents(before)), 1000) << "step 3: a tile for " << file;
    }
    std::string xml = Save();
    EXPECT_EQ(Count(xml, "<CRClip "), 5) << "step 3: five media in the saved bin\n" << xml;
    Record("03-imported.png", "Five files imported through Ctrl+I's chooser: each has its tile with a picture.", shot);

    ASSERT_NO_FATAL_FAILURE(Import("broken.mp4")) << "step 3";
    const std::optional<TreeWindow> refusal = m_locator->Wait(WindowQuery().Id(10053), kLong);
    ASSERT_TRUE(refusal.has_value()) << "step 3: the list of refused files";
    QImage refusedShot = Grab();
    Record("03-refused.png", "A text file named broken.mp4 is refused in the list of files that could not be imported.",
           refusedShot);
    ASSERT_TRUE(ClickOn(WindowQuery().Id(10053))) << "step 3: OK of the refusal";
    EXPECT_TRUE(WaitGone(WindowQuery().Id(10053))) << "step 3: the refusal closed";
    xml = Save();
    EXPECT_EQ(Count(xml, "<CRClip "), 5) << "step 3: the refused file changed nothing";

    // 4. A click on a tile selects it; Q puts it on the timeline at the
    // cursor: the two 25 fps clips on the main video track, the sound on the
    // audio track.
    for (int tile : {0, 1, 4}) {
        const QImage before = Grab();
        if (tile == 4) { // the sound goes to the audio track: a click makes it the active row
            ASSERT_TRUE(ClickRow(2)) << "step 4: the audio row";
        }
        ASSERT_TRUE(ClickTile(tile)) << "step 4: tile " << tile;
        ASSERT_TRUE(m_input->Key('q'));
        shot = WaitForSettled(before, Rows(before), 500);
        EXPECT_GT(Changed(shot, before, Rows(before)), 500) << "step 4: tile " << tile << " on the timeline";
    }
    Record("04-on-timeline.png", "A click on a tile and Q put two clips on the main video track and the sound on the "
                                 "audio track.", shot);

    // 5. The second clip's end dragged 20 pixels to the left: a trim.
    {
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_GE(rows.size(), 2u) << "step 5: the clip rows";
        const QImage before = Grab();
        const std::optional<int> end = ClipEnd(before, rows[1]);
        ASSERT_TRUE(end.has_value()) << "step 5: the main track's last clip";
        const std::optional<QPoint> from = m_input->ToRoot(*m_locator, rows[1], *end - 1, rows[1].Height() / 2);
        ASSERT_TRUE(from.has_value());
        m_input->Drag(*from, *from - QPoint(20, 0), 10);
        shot = WaitForSettled(before, Rows(before), 200);
        const std::optional<int> trimmed = ClipEnd(shot, rows[1]);
        ASSERT_TRUE(trimmed.has_value());
        EXPECT_LT(*trimmed, *end - 10) << "step 5: the clip ends earlier";
        Record("05-trimmed.png", "The second clip's end edge dragged to the left shortens it.", shot);
    }

    // 8. Three undos take back the trim and the last two adds; three redos
    // bring them back: the saved project is the one before the undos.
    {
        const std::string edited = Save();
        const QImage before = Grab();
        PointAtFrame();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_input->Key('z', {kControl}));
        shot = WaitForSettled(before, Rows(before), 500);
        Record("08-undone.png", "Ctrl+Z three times: the trim and the last two clips are taken back.", shot);
        PointAtFrame();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_input->Key('y', {kControl}));
        shot = WaitForSettled(shot, Rows(before), 500);
        EXPECT_EQ(Save(), edited) << "step 8: after the redos the saved project is the one before the undos";
        Record("08-redone.png", "Ctrl+Y three times brings them back.", shot);
    }

    // 7. Play for two seconds: the preview shows moving pictures.
    const QImage before = Grab();
    ASSERT_TRUE(ClickOn(WindowQuery().Id(10392))) << "step 7: the play button";
    std::this_thread::sleep_for(std::chrono::seconds(2)); // a person watches
    shot = Grab();
    EXPECT_GT(Changed(shot, before, Preview(before)), 1000) << "step 7: the preview shows the clips";
    ASSERT_TRUE(ClickOn(WindowQuery().Id(10392))) << "step 7: pause";
    Record("07-played.png", "The play button plays the timeline for two seconds and pauses again.", shot);

    // 9. Save, quit by the window's close button, start again and open the
    // project from the recent list: the same project file.
    xml = Save();
    const std::string saved = ReadFile(m_project);
    const QRect frameRect = FrameRect();
    m_input->Click(QPoint(frameRect.right() - 32, frameRect.top() + 20));
    std::optional<int> exit = m_program->Wait(std::chrono::seconds(120));
    ASSERT_TRUE(exit.has_value()) << "step 9: the program did not end after its close button";
    EXPECT_EQ(*exit, 0) << "step 9";
    ASSERT_NO_FATAL_FAILURE(Start());
    shot = WaitForView(0x353535);
    const std::optional<TreeWindow> recent = m_locator->Wait(WindowQuery().Id(11196), kLong);
    ASSERT_TRUE(recent.has_value()) << "step 9: the recent list";
    Record("09-restarted.png", "Started again, the home screen lists the project.", shot);
    const std::optional<QPoint> row = m_input->ToRoot(*m_locator, *recent, recent->Width() / 4, 34);
    ASSERT_TRUE(row.has_value());
    m_input->Click(*row);
    shot = WaitForView(0x222222);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "step 9: the editor after the recent row";
    shot = WaitForSettled(emptyEditor, Contents(emptyEditor), 1000);
    const std::string reopened = Save();
    EXPECT_EQ(reopened, saved) << "step 9: saved again after reopening, the file is the same";
    Record("09-reopened.png", "A click on the recent row reopens the project with its media.", shot);

    // 10. Export through the dialog and its progress window.
    ASSERT_TRUE(ClickOn(WindowQuery().Id(10022))) << "step 10: the timeline's Export button";
    const std::optional<TreeWindow> advanced = m_locator->Wait(WindowQuery().Id(10376), kLong);
    ASSERT_TRUE(advanced.has_value()) << "step 10: the export dialog";
    std::optional<TreeWindow> exportButton;
    for (const TreeWindow& w : m_locator->ChildrenOf(advanced->parent))
        if (w.id == 1)
            exportButton = w;
    ASSERT_TRUE(exportButton.has_value()) << "step 10: the dialog's Export button";
    Record("10-export-dialog.png", "The export dialog with its presets and settings.", Grab());
    m_input->Click(*m_input->CentreOf(*m_locator, *exportButton));
    const std::optional<TreeWindow> done = m_locator->Wait(WindowQuery().Id(1).Title("Play"), std::chrono::seconds(540));
    ASSERT_TRUE(done.has_value()) << "step 10: the export did not end";
    Record("10-exported.png", "The progress window at the end of the export.", Grab());
    std::vector<std::string> outputs;
    for (const std::string& file : FilesUnder(m_dir.Path().string(), ".mp4"))
        outputs.push_back(file);
    ASSERT_EQ(outputs.size(), 1u) << "step 10: one exported file";
    const ProbeResult probe = Probe(outputs[0]);
    ASSERT_FALSE(probe.streams.empty()) << "step 10: ffprobe reads the export";
    EXPECT_EQ(probe.streams[0], (std::pair<std::string, std::string>{"video", "h264"})) << "step 10";
    EXPECT_GT(probe.duration, 3.5) << "step 10: the timeline's four seconds";
    ASSERT_TRUE(ClickOn(WindowQuery().Id(2).Title("Close"))) << "step 10: the progress window's Close";

    SendDeleteRequest(C(), m_frame);
    exit = m_program->Wait(std::chrono::seconds(120));
    ASSERT_TRUE(exit.has_value()) << "the program did not end";
}

} // namespace
