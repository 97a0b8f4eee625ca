// The journey of a person making a video, in the built program on an X
// server of its own, with real XTEST pointer and key input: start, a new
// project, media imported through the bin's chooser and one dropped from
// another program (a broken file refused),
// clips put on the timeline, playback, save, quit, restart and reopen from
// the recent list, and an export through the export dialog and its progress
// window, read back with ffprobe. Every step leaves NN-step.png and a line
// in journey.html beside the pictures; a failed check names its step.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <utility>
#include <functional>
#include <iostream>
#include <sstream>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "DragFiles.h"
#include "PictureMeasures.h"
#include "SmokeSupport.h"
#include "VXMltTest.h"

namespace {

using namespace smoke;
using vxtest::Media;
using vxtest::Probe;
using vxtest::ProbeResult;
using namespace journey;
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

// One clip of a track in the saved project: its media's index in the bin
// (-1 a blank), where it starts on the timeline, its length in frames and
// where it starts in its media.
struct SavedClip {
    int media = -1, start = 0, length = 0, in = 0;
    bool operator==(const SavedClip&) const = default;
};
std::string Attribute(const std::string& line, const std::string& name)
{
    const std::string key = " " + name + "=\"";
    const size_t at = line.find(key);
    if (at == std::string::npos)
        return {};
    const size_t from = at + key.size();
    return line.substr(from, line.find('"', from) - from);
}
// The tracks of the saved project by name ("Main V1", "V2", "Main A1"), each
// clip placed after the one before it.
std::map<std::string, std::vector<SavedClip>> SavedTracks(const std::string& xml)
{
    std::map<std::string, std::vector<SavedClip>> tracks;
    std::istringstream lines(xml);
    std::string line, track;
    int at = 0;
    while (std::getline(lines, line)) {
        if (line.find("<CRTrackList ") != std::string::npos) {
            track = Attribute(line, "Name");
            tracks[track];
            at = 0;
        } else if (line.find("<CRTrackClip ") != std::string::npos) {
            SavedClip clip;
            clip.media = Attribute(line, "Type") == "0" ? std::atoi(Attribute(line, "ClipIndex").c_str()) : -1;
            clip.start = at;
            clip.length = std::atoi(Attribute(line, "Length").c_str());
            clip.in = std::atoi(Attribute(line, "Pos").c_str());
            at += clip.length;
            tracks[track].push_back(clip);
        }
    }
    return tracks;
}
std::string Describe(const std::vector<SavedClip>& clips)
{
    std::string text;
    for (const SavedClip& c : clips)
        text += "[" + std::to_string(c.media) + " @" + std::to_string(c.start) + " +" + std::to_string(c.length) + "]";
    return text;
}
// The timeline's length in frames: the end of its longest track.
int TimelineFrames(const std::string& xml)
{
    int frames = 0;
    for (const auto& [name, clips] : SavedTracks(xml))
        if (!clips.empty())
            frames = std::max(frames, clips.back().start + clips.back().length);
    return frames;
}
// A rate as ffprobe writes it ("30000/1001").
double RateOf(const std::string& fraction)
{
    const size_t slash = fraction.find('/');
    const double den = slash == std::string::npos ? 1 : std::atof(fraction.c_str() + slash + 1);
    return den > 0 ? std::atof(fraction.c_str()) / den : 0;
}
// A frame of a media of the bin, at a time counted in timeline frames.
struct SourceFrame {
    int media = -1, frame = 0;
};
// The times step 7 seeks to (timeline frames) and the source frames shown
// there: the middle of the blurred clip before V2's clip begins, the middle
// of the main track's last clip after V2's first clip ends (the plain
// picture: that clip's, or that of a V2 clip added over it later), and the
// middle of the transition with the V2 clip over the main track's clip.
struct PictureTimes {
    int effect = 0, plain = 0, mix = 0;
    SourceFrame effectSource, plainSource, mixUpper, mixLower;
};
std::optional<SourceFrame> ShownAt(const std::vector<SavedClip>& clips, int frame)
{
    for (const SavedClip& c : clips)
        if (c.media >= 0 && frame >= c.start && frame < c.start + c.length)
            return SourceFrame{c.media, c.in + frame - c.start};
    return std::nullopt;
}
std::optional<PictureTimes> TimesOf(const std::string& xml)
{
    auto tracks = SavedTracks(xml);
    const std::vector<SavedClip>& main = tracks["Main V1"];
    const std::vector<SavedClip>& upper = tracks["V2"];
    const std::string range = Attribute(xml.substr(std::min(xml.find("<CRTransition "), xml.size())), "Range");
    if (main.size() < 2 || upper.size() < 2 || upper[0].media != -1 || upper[1].media < 0 ||
        range.find(':') == std::string::npos)
        return std::nullopt;
    PictureTimes times;
    times.effect = std::min(main[0].length, upper[0].length) / 2;
    const int upperEnd = upper[1].start + upper[1].length, mainEnd = main.back().start + main.back().length;
    times.plain = (std::max(upperEnd, main.back().start) + mainEnd) / 2;
    times.mix = (std::atoi(range.c_str()) + std::atoi(range.c_str() + range.find(':') + 1)) / 2;
    const auto effect = ShownAt({main[0]}, times.effect), mixUpper = ShownAt(upper, times.mix),
               mixLower = ShownAt(main, times.mix);
    // V2 is on top: a clip there after its first one hides the main track.
    std::optional<SourceFrame> plain = ShownAt(upper, times.plain);
    if (!plain)
        plain = ShownAt({main.back()}, times.plain);
    if (times.effect <= 0 || times.plain < upperEnd || !effect || !plain || !mixUpper || !mixLower)
        return std::nullopt;
    times.effectSource = *effect;
    times.plainSource = *plain;
    times.mixUpper = *mixUpper;
    times.mixLower = *mixLower;
    return times;
}
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

class Journey : public ProgramSmoke {
protected:
    void SetUp() override
    {
        ProgramSmoke::SetUp();
        // The pictures of an earlier run would pass for this one's.
        for (const std::string& old : FilesUnder(VX_SHOT_DIR, ".png"))
            fs::remove(old);
        // The running program's peak resident memory, sampled: a restart or
        // a kill ends a process whose peak would be lost otherwise.
        m_sampler = std::thread([this] {
            while (m_sampling) {
                NotePeak();
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
            }
        });
    }
    void TearDown() override
    {
        m_sampling = false;
        if (m_sampler.joinable())
            m_sampler.join();
        // A check that failed after the last picture was taken would leave the
        // page showing every step passed: the screen at the failure goes last.
        if (HasFailure() && (m_steps.empty() || m_steps.back().ok))
            Record("99-failed.png", "A check failed after the step above; the screen when it did.",
                   m_input ? GrabWindow(C(), m_input->Root()) : QImage());
        // Written on a failed run too: how far it came and at what cost.
        Figure("peak memory of the program (VmHWM, the highest of its runs; an ASan build counts its shadow): " +
               std::to_string(m_peakKiB / 1024) + " MiB");
        Figure("the journey took " + std::to_string(int(Seconds(m_begun))) + " s");
        WritePage();
    }

    // The program started in the media folder (the chooser opens there),
    // with its window tree dumped for the locator.
    void Start()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}, JourneyEnv(), Media::Folder()));
        m_pid = m_program->Pid();
    }
    // The program's environment. It runs under the sanitizers as a person's
    // would, not as a memory test (the unit tests are): no leak check at its
    // exits, and a small quarantine of freed blocks. The default 256 MiB keeps
    // freed memory out of use so long that nearly every allocation lands on a
    // fresh page, and the page faults are the largest share of its start.
    std::vector<std::string> JourneyEnv() const
    {
        std::vector<std::string> env = ProgramEnv(m_xvfb->Display(), m_dump);
        for (std::string& entry : env)
            if (entry.rfind("ASAN_OPTIONS=", 0) == 0)
                entry = "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=16";
        // The person's videos folder holds the media, where the import
        // chooser starts and the names typed into it are found.
        std::ofstream(m_dir.File("config") + "/user-dirs.dirs") << "XDG_VIDEOS_DIR=\"" << Media::Folder() << "\"\n";
        return env;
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
    // The contents window's shown tile list (class "CZEObjListCtrl:…", id 1):
    // the bin and every effect page hold one, and only the page in front has
    // every parent shown. Waits until there is one that is not `other`.
    std::optional<TreeWindow> ShownTileList(uint64_t other = 0) const
    {
        const auto until = Clock::now() + kLong;
        do {
            const std::vector<TreeWindow> windows = ReadWindowTree(m_locator->Path());
            for (const TreeWindow& w : windows)
                if (w.id == 1 && w.className.rfind("CZEObjListCtrl:", 0) == 0 && w.handle != other && Shown(windows, w))
                    return w;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (Clock::now() < until);
        return std::nullopt;
    }
    // Tiles are drawn items of the list window, not windows: 110 x 103 at
    // scale 1.0, four to a row (0 first).
    static QPoint TileOrigin(int index) { return {110 * (index % 4), 103 * (index / 4)}; }
    // Clicks the media bin's tile.
    bool ClickTile(int index)
    {
        const std::optional<TreeWindow> list = ShownTileList();
        if (!list)
            return false;
        const QPoint at = TileOrigin(index) + QPoint(55, 45);
        const std::optional<QPoint> point = m_input->ToRoot(*m_locator, *list, at.x(), at.y());
        if (!point)
            return false;
        m_input->Click(*point);
        return true;
    }
    // The frame-relative box of the bin's tile (see ClickTile).
    QRect TileBox(int index) const
    {
        const std::optional<TreeWindow> list = ShownTileList();
        if (!list)
            return {};
        const std::optional<QPoint> at = m_input->ToRoot(*m_locator, *list, TileOrigin(index).x(), TileOrigin(index).y());
        return at ? QRect(*at - FrameRect().topLeft() + QPoint(5, 5), QSize(100, 93)) : QRect();
    }
    // The contents tab with the button id in front: its page's tile list.
    std::optional<TreeWindow> ShowPage(long long tab)
    {
        const std::optional<TreeWindow> before = ShownTileList();
        if (!ClickId(tab))
            return std::nullopt;
        return ShownTileList(before ? before->handle : 0);
    }
    // An effect page's tile added: the pointer moves over the tile until its
    // add mark shows (drawn while the tile is hovered; the list takes the
    // pointer at its first move over it and hovers at a later one), then
    // clicks the mark.
    bool AddFromPage(const TreeWindow& list, int index)
    {
        const QPoint tile = TileOrigin(index);
        const std::optional<QPoint> middle = m_input->ToRoot(*m_locator, list, tile.x() + 55, tile.y() + 45);
        const std::optional<QPoint> mark = m_input->ToRoot(*m_locator, list, tile.x() + 87, tile.y() + 47);
        if (!middle || !mark)
            return false;
        const QRect markBox(*mark - QPoint(8, 8), QSize(17, 17));
        const QImage plain = GrabWindow(C(), m_input->Root());
        int moves = 0;
        const QImage hovered = WaitForRoot([&](const QImage& s) {
            if (Changed(s, plain, markBox) > 20)
                return true;
            m_input->MoveTo(*middle + QPoint(moves++ % 2, 0));
            return false;
        });
        if (Changed(hovered, plain, markBox) <= 20)
            return false;
        m_input->Click(*mark);
        return true;
    }
    // Waits until a page's tile shows its picture (the tiles are drawn after
    // the page shows; a hover before that finds no add mark).
    bool TileDrawn(const TreeWindow& list, int index)
    {
        const std::optional<QPoint> at = m_input->ToRoot(*m_locator, list, TileOrigin(index).x(), TileOrigin(index).y());
        if (!at)
            return false;
        const QRect box(*at + QPoint(5, 5), QSize(100, 60));
        return Varied(WaitForRoot([&](const QImage& s) { return Varied(s, box) > 1000; }), box) > 1000;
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

    // The player's picture window: the engine's drawing window inside the
    // preview panel (both drawn windows with id 1), on the root.
    std::optional<QRect> PreviewBox() const
    {
        const std::vector<TreeWindow> windows = ReadWindowTree(m_locator->Path());
        for (const TreeWindow& w : windows)
            for (const TreeWindow& parent : windows)
                if (w.visible && w.id == 1 && w.className.rfind("CZEWND", 0) == 0 && parent.handle == w.parent &&
                    parent.id == 1 && parent.className == w.className)
                    if (const std::optional<QPoint> at = m_input->ToRoot(*m_locator, w, 0, 0))
                        return QRect(*at, QSize(w.Width(), w.Height()));
        return std::nullopt;
    }
    // A click on the ruler at frame (zero and pixels per frame as the rows
    // show them); the player's picture once it changed, holds still for a
    // second and shows what `shows` expects (a late frame of the playback
    // before holds still too on a busy machine); the last picture that held
    // still when it never does, none when none did. The screen's grab goes
    // to m_seekShots.
    std::optional<QImage> SeekPreview(int frame, int zero, double pixels,
                                      const std::function<bool(const QImage&)>& shows)
    {
        const std::optional<TreeWindow> ruler = m_locator->Find(WindowQuery().Id(3).Class("CQFWnd:400000:8:7f00:10"));
        const std::optional<QRect> box = PreviewBox();
        if (!ruler || !box)
            return std::nullopt;
        const std::optional<QPoint> at =
            m_input->ToRoot(*m_locator, *ruler, zero + int((frame + 0.5) * pixels), ruler->Height() / 2);
        if (!at)
            return std::nullopt;
        const QImage before = GrabWindow(C(), m_input->Root()).copy(*box);
        m_input->Click(*at);
        QImage last, still, stillScreen;
        auto lastSince = Clock::now();
        const auto until = Clock::now() + kLong;
        while (Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const QImage screen = GrabWindow(C(), m_input->Root());
            const QImage now = screen.copy(*box);
            if (now != last) {
                last = now;
                lastSince = Clock::now();
            } else if (!now.isNull() && now != before && Clock::now() - lastSince >= std::chrono::seconds(1)) {
                still = now;
                stillScreen = screen;
                if (shows(now))
                    break;
            }
        }
        if (still.isNull())
            return std::nullopt;
        m_seekShots.push_back(stillScreen);
        return still;
    }

    // One step done: its picture and its line on the page.
    void Record(const std::string& file, const std::string& what, const QImage& shot)
    {
        const bool ok = !::testing::Test::HasFailure();
        if (!shot.isNull())
            shot.save(QString::fromStdString(std::string(VX_SHOT_DIR) + "/" + file), "PNG");
        // Where the journey's time goes: each step's share, from the last.
        const double seconds = Seconds(m_lastStep);
        m_lastStep = Clock::now();
        std::cout << "[journey] " << file << " after " << seconds << " s" << std::endl;
        m_steps.push_back({file, what, ok && m_failedBefore == 0, seconds});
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
                 << " (" << int(std::lround(step.seconds)) << " s)</p>\n<img src=\"" << step.file << "\" width=\"960\">\n";
        if (!m_figures.empty()) {
            page << "<h2>Figures of this run</h2>\n<ul>\n";
            for (const std::string& figure : m_figures)
                page << "<li>" << figure << "</li>\n";
            page << "</ul>\n";
        }
        page << "</body></html>\n";
    }

    // Ctrl+I, the name typed into the chooser, Enter. A Ctrl+I that brought
    // no chooser within half a minute (the key taken while the last import's
    // work still held the frame, on a busy machine) is pressed again; never
    // while a chooser shows.
    void Import(const std::string& name)
    {
        bool chosen = false;
        for (const auto until = Clock::now() + kLong; !chosen && Clock::now() < until;) {
            chosen = ImportByChooser(*m_input, m_frame, name, std::chrono::seconds(30));
            if (!chosen && FindWindow(C(), m_input->Root(), "Import Media"))
                break;
        }
        if (!chosen)
            Record("03-no-chooser.png", "Ctrl+I brought no import chooser for " + name + ".",
                   GrabWindow(C(), m_input->Root()));
        ASSERT_TRUE(chosen) << "no import chooser for " << name;
    }
    // The file dragged from another program's window over the timeline onto
    // the bin, where the target takes it with a copy.
    void DropOnBin(const std::string& file)
    {
        const QRect frame = FrameRect();
        const QPoint bin = frame.topLeft() + Contents(Grab()).center();
        std::string trace;
        const std::optional<int> dropped =
            DragFiles(*m_input, ProgramEnv(m_xvfb->Display()), {file}, frame.bottomRight() - QPoint(200, 200),
                      {{bin, "copy"}}, kLong, &trace);
        ASSERT_TRUE(dropped.has_value()) << "the drop of " << file << ": " << trace;
        ASSERT_EQ(*dropped, 0) << "the drop of " << file << " was not taken";
    }
    // Ctrl+S, then the project file once it has been written again.
    std::string Save()
    {
        std::error_code error;
        const auto before = fs::last_write_time(m_project, error);
        std::string text;
        const auto until = Clock::now() + kLong;
        auto pressed = Clock::now() - std::chrono::seconds(60);
        do {
            // Keys are eaten while the busy cover is up: pressed again.
            if (Clock::now() - pressed > std::chrono::seconds(10)) {
                PointAtFrame();
                EXPECT_TRUE(m_input->Key('s', {kControl}));
                pressed = Clock::now();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            text = ReadFile(m_project);
        } while ((fs::last_write_time(m_project, error) == before || text.find("</CBRANWEKP>") == std::string::npos) &&
                 Clock::now() < until);
        return text;
    }
    // The first x from `from` towards `to` (step +1 or -1) on line y where
    // the picture leaves `empty` for a few pixels: a clip's edge, not the
    // timeline cursor's line drawn over the row.
    static std::optional<int> EdgeOnLine(const QImage& shot, int y, int from, int to, int step, QRgb empty)
    {
        constexpr int kRun = 3; // the cursor's line is narrower
        for (int x = from; x != to; x += step) {
            int run = 0;
            while (run < kRun && x + run * step != to && shot.pixel(x + run * step, y) != empty)
                ++run;
            if (run == kRun)
                return x;
        }
        return std::nullopt;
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
        const std::optional<int> x = EdgeOnLine(shot, y, left + row.Width() - 5, left, -1, empty);
        return x ? std::optional<int>(*x - left) : std::nullopt;
    }
    // ClipEnd once the row holds still: read right after a dialog closes,
    // the row may not be repainted under it yet, and a wrong "before"
    // makes the wait for the edit run out.
    std::optional<int> SettledClipEnd(const TreeWindow& row)
    {
        std::optional<int> last = ClipEnd(Grab(), row);
        const auto until = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const std::optional<int> now = ClipEnd(Grab(), row);
            if (now == last)
                return now;
            last = now;
        }
        return last;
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

    // Grabs until check holds for a grab (the program paints late on a busy
    // machine); the last grab either way.
    QImage WaitForShot(const std::function<bool(const QImage&)>& check, std::chrono::seconds limit = kLong)
    {
        const auto until = Clock::now() + limit;
        QImage shot = Grab();
        while (!(!shot.isNull() && check(shot)) && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            shot = Grab();
        }
        return shot;
    }
    // Grabs the whole screen until check holds (dialogs over the frame);
    // the last grab either way.
    QImage WaitForRoot(const std::function<bool(const QImage&)>& check, std::chrono::seconds limit = kLong)
    {
        const auto until = Clock::now() + limit;
        QImage shot = GrabWindow(C(), m_input->Root());
        while (!(!shot.isNull() && check(shot)) && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            shot = GrabWindow(C(), m_input->Root());
        }
        return shot;
    }
    // Pixels of the box unlike its top left one: drawn text or pictures.
    static int Varied(const QImage& shot, const QRect& box)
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
    // The x of the left end of the first clip in a clip row's picture.
    std::optional<int> ClipStart(const QImage& shot, const TreeWindow& row) const
    {
        const std::optional<QPoint> origin = m_input->ToRoot(*m_locator, row, 0, 0);
        if (!origin)
            return std::nullopt;
        const QRect frame = FrameRect();
        const int y = origin->y() - frame.top() + row.Height() / 2;
        const int left = origin->x() - frame.left();
        const QRgb empty = shot.pixel(left + row.Width() - 5, y);
        const std::optional<int> x = EdgeOnLine(shot, y, left + 1, left + row.Width() - 5, 1, empty);
        return x ? std::optional<int>(*x - left) : std::nullopt;
    }
    // Whether the clips between x from and to of a row (row-relative) show
    // their pictures: the lower half of the row, under the clips' titles,
    // is not one plain face.
    bool ClipPictured(const QImage& shot, const TreeWindow& row, int from, int to) const
    {
        const std::optional<QPoint> origin = m_input->ToRoot(*m_locator, row, 0, 0);
        if (!origin)
            return false;
        const QPoint at = *origin - FrameRect().topLeft();
        return Varied(shot, QRect(at.x() + from + 2, at.y() + row.Height() / 2, to - from - 4, row.Height() / 2 - 4)) > 100;
    }
    // Clicks a point of a clip row (row-relative).
    bool ClickInRow(size_t index, int x)
    {
        const std::vector<TreeWindow> rows = Rows();
        if (index >= rows.size())
            return false;
        const std::optional<QPoint> at = m_input->ToRoot(*m_locator, rows[index], x, rows[index].Height() / 2);
        if (!at)
            return false;
        m_input->Click(*at);
        return true;
    }
    // A click near a clip row's end (its track becomes the active one), one
    // on a tile and Q put the tile's media at the track's end; answer handles
    // what the key brings up. Waits until the row's last clip ends further
    // right; shot is the last grab. A row that held clips must have shown
    // its end before.
    void AddAtRowEnd(size_t row, int tile, bool rowHeldClips, const std::string& what, QImage& shot,
                     const std::function<void()>& answer = {})
    {
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_EQ(rows.size(), 3u) << what << ": V2, Main V1 and Main A1";
        const std::optional<int> endBefore = SettledClipEnd(rows[row]);
        ASSERT_TRUE(endBefore || !rowHeldClips) << what << ": the end of row " << row << " before";
        ASSERT_TRUE(ClickInRow(row, rows[row].Width() - 40)) << what << ": row " << row;
        ASSERT_TRUE(ClickTile(tile)) << what << ": tile " << tile;
        ASSERT_TRUE(m_input->Key('q')) << what;
        if (answer) {
            ASSERT_NO_FATAL_FAILURE(answer());
        }
        const auto grew = [&](const QImage& s) {
            const std::optional<int> end = ClipEnd(s, rows[row]);
            return end && (!endBefore || *end > *endBefore + 10);
        };
        shot = WaitForShot(grew);
        EXPECT_TRUE(grew(shot)) << what << ": tile " << tile << " at the end of row " << row;
    }
    // A message over the frame: a shown top-level window other than the
    // frame with an "OK" button; its button, once one shows within limit.
    std::optional<TreeWindow> WaitForMessage(std::chrono::seconds limit = kLong) const
    {
        const auto until = Clock::now() + limit;
        do {
            const std::vector<TreeWindow> windows = ReadWindowTree(m_locator->Path());
            std::optional<TreeWindow> found;
            for (const TreeWindow& w : windows) {
                const bool button = w.title == "OK" || w.id == 10053 || w.id == 1;
                if (!w.visible || !button || !Shown(windows, w))
                    continue;
                for (const TreeWindow& top : windows)
                    if (top.handle == w.top && top.className != "QORVANTEL" && top.visible &&
                        (!found || w.title == "OK"))
                        found = w;
            }
            if (found)
                return found;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (Clock::now() < until);
        return std::nullopt;
    }
    // Whether an add from a page was refused: waits until either the rows'
    // picture differs from before (the clip's effect badge, the transition's
    // band) or a message came over the frame (answered).
    bool Refused(const QImage& before)
    {
        const auto until = Clock::now() + kLong;
        do {
            const std::optional<TreeWindow> message = WaitForMessage(std::chrono::seconds(0));
            if (message && message->title == "OK") {
                Record("refused.png", "A message came where none was expected.", GrabWindow(C(), m_input->Root()));
                AnswerMessage(*message);
                return true;
            }
            if (Changed(Grab(), before, Rows(before)) > 0)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        } while (Clock::now() < until);
        return false;
    }
    bool AnswerMessage(const TreeWindow& ok)
    {
        const std::optional<QPoint> at = m_input->CentreOf(*m_locator, ok);
        if (!at)
            return false;
        m_input->Click(*at);
        const auto until = Clock::now() + kLong;
        while (Clock::now() < until) {
            bool shown = false;
            for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
                shown = shown || (w.handle == ok.handle && w.visible);
            if (!shown)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // A file dialog titled title: the whole name replaced by a plain name
    // (the dialog's folder stays; its completer takes keys typed after a
    // slash), Enter.
    bool ChooseInDialog(const std::string& title, const std::string& path)
    {
        const xcb_window_t dialog = WaitForWindow(C(), m_input->Root(), title, kLong);
        if (!dialog)
            return false;
        m_input->MoveTo(WindowRect(C(), dialog).center());
        // Keys typed before the dialog has laid itself out and focused its
        // name field are lost: its picture holds still first.
        QImage last;
        const auto until = Clock::now() + kLong;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            const QImage now = GrabWindow(C(), dialog);
            if ((!now.isNull() && now == last) || Clock::now() > until)
                break;
            last = now;
        }
        // A name lost under load is typed again while the dialog stays.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!IsViewable(C(), dialog))
                return true;
            if (!m_input->Key('a', {kControl}) || !Type(*m_input, path) || !m_input->Key(kReturn))
                return false;
            WaitUntilHidden(C(), dialog, std::chrono::seconds(60));
        }
        return !IsViewable(C(), dialog);
    }
    // The project file name.qvxp once it is written whole, wherever the
    // save dialog put it; empty when none came within limit.
    std::string Saved(const std::string& name, std::chrono::seconds limit = kLong) const
    {
        const auto until = Clock::now() + limit;
        do {
            for (const std::string& file : FilesUnder(m_dir.Path().string(), ".qvxp"))
                if (fs::path(file).filename() == name + ".qvxp") {
                    const std::string text = ReadFile(file);
                    if (text.find("</CBRANWEKP>") != std::string::npos)
                        return file;
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (Clock::now() < until);
        return {};
    }
    // Ctrl+Shift+S until the save dialog shows (keys are eaten while the
    // busy cover is up).
    bool OpenSaveAs()
    {
        const auto until = Clock::now() + kLong;
        while (Clock::now() < until) {
            PointAtFrame();
            if (!m_input->Key('s', {kControl, kShift}))
                return false;
            if (WaitForWindow(C(), m_input->Root(), "Save Project As", std::chrono::seconds(10)))
                return true;
        }
        return false;
    }
    // Ctrl+Shift+S, name typed into the save dialog; the file once it is
    // written (empty when it never was).
    std::string SaveAs(const std::string& name)
    {
        EXPECT_TRUE(OpenSaveAs()) << "no save dialog";
        EXPECT_TRUE(ChooseInDialog("Save Project As", name)) << "the save dialog stayed";
        return Saved(name);
    }
    // The window-tree button with id (the first shown one).
    bool ClickId(long long id) { return ClickOn(WindowQuery().Id(id)); }
    // Peak resident memory of the running program so far, in MiB.
    long PeakMemoryKiB() const
    {
        std::ifstream status("/proc/" + std::to_string(m_pid.load()) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0)
                return std::atol(line.substr(6).c_str());
        return 0;
    }
    void NotePeak()
    {
        const long now = PeakMemoryKiB();
        for (long peak = m_peakKiB; now > peak && !m_peakKiB.compare_exchange_weak(peak, now);) {
        }
    }
    void Figure(const std::string& line)
    {
        std::cout << "[journey] " << line << std::endl;
        m_figures.push_back(line);
    }

    struct Step {
        std::string file, what;
        bool ok;
        double seconds; // since the step before
    };
    std::vector<Step> m_steps;
    std::vector<QImage> m_seekShots;
    std::vector<std::string> m_figures;
    std::atomic<pid_t> m_pid{0};
    std::atomic<long> m_peakKiB{0};
    std::atomic<bool> m_sampling{true};
    std::thread m_sampler;
    const Clock::time_point m_begun = Clock::now();
    Clock::time_point m_lastStep = m_begun;
    int m_failedBefore = 0;
    std::unique_ptr<WindowLocator> m_locator;
    std::string m_project;
};

TEST_F(Journey, FromStartToExport)
{
    // Media as a person brings them: two clips with moving pictures and a
    // tone, one at 29.97 fps in full HD, a picture, a sound, and a text file
    // named like a movie. Two seconds each: the steps, not the lengths, are
    // what the journey walks through, and the export's length is the
    // timeline's.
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
    const std::string sound = Media::Make("music.wav", {"-f", "lavfi", "-i", "sine=frequency=330:duration=2", "-c:a",
                                                        "pcm_s16le"});
    std::ofstream(Media::Folder() + "/broken.mp4") << "plain text, no movie";
    for (const std::string& file : {first, second, tall, picture, sound})
        ASSERT_TRUE(fs::exists(file)) << file;

    ASSERT_NO_FATAL_FAILURE(StartServer());
    m_locator = std::make_unique<WindowLocator>(m_dump);

    // 1. Start: the home screen. The auto backup is set to every minute in
    // the options (step 11 waits for it).
    const auto started = Clock::now();
    ASSERT_NO_FATAL_FAILURE(Start());
    QImage shot = WaitForView(0x353535);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x353535u) << "step 1: the home screen's new-project tile";
    Figure("start-up to the usable home screen: " + std::to_string(Seconds(started)) + " s");
    Record("01-start.png", "The program starts on its home screen.", shot);
    PointAtFrame();
    ASSERT_TRUE(m_input->Key(0xFFC2)) << "step 1: F5";
    const xcb_window_t options = WaitForWindow(C(), m_input->Root(), "Options", kLong);
    ASSERT_NE(options, 0u) << "step 1: the options";
    ASSERT_TRUE(ClickId(11325)) << "step 1: the options' Save page";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ClickId(11146)) << "step 1: the backup interval's minus";
    EXPECT_TRUE(m_locator->Wait(WindowQuery().Id(11089).Title("1"), kLong)) << "step 1: a backup every minute";
    Record("01-options.png", "The options' Save page: an auto backup every minute.", GrabWindow(C(), options));
    ASSERT_TRUE(ClickId(10867)) << "step 1: the options' Close";
    WaitUntilHidden(C(), options, kLong);
    ASSERT_FALSE(IsViewable(C(), options)) << "step 1: the options stay after their Close";

    // 2. A new project through the tile and its form.
    ASSERT_TRUE(ClickOn(WindowQuery().Id(11179))) << "step 2: the new-project tile";
    const xcb_window_t form = WaitForWindow(C(), m_input->Root(), "New Project", kLong);
    ASSERT_NE(form, 0u) << "step 2: no new-project form";
    Record("02-new-project-form.png", "The new-project form asks for a name and a folder.", GrabWindow(C(), form));
    ASSERT_TRUE(ClickOn(WindowQuery().Id(1).Title("OK"))) << "step 2: the form's OK";
    WaitUntilHidden(C(), form, kLong);
    ASSERT_FALSE(IsViewable(C(), form)) << "step 2: the new-project form stays after its OK";
    // The first project from the tile brings the guided tour over the
    // editor; its close button leaves the editor to work in.
    ASSERT_TRUE(m_locator->Wait(WindowQuery().Id(11265), kLong).has_value())
        << "step 2: no guided tour after the tile's first project";
    Record("02-guided-tour.png", "The first project from the tile opens the guided tour over the editor.", Grab());
    ASSERT_TRUE(ClickOn(WindowQuery().Id(11265))) << "step 2: the tour's close";
    for (const auto until = Clock::now() + kLong; m_locator->Find(WindowQuery().Id(11265)) && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(m_locator->Find(WindowQuery().Id(11265)).has_value()) << "step 2: the guided tour stays";
    shot = WaitForView(0x222222);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "step 2: the editor";
    std::vector<std::string> projects;
    const auto written = Clock::now() + kLong;
    while ((projects = FilesUnder(m_dir.Path().string(), ".qvxp")).empty() && Clock::now() < written)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(projects.size(), 1u) << "step 2: the new project's file";
    m_project = projects[0];
    EXPECT_NE(ReadFile(m_project).find("Fps=\"25\" Resolution=\"1920:1080\""), std::string::npos) << "step 2";
    Record("02-new-project.png", "OK in the form opens the editor; the project file is written at once.", shot);

    // 3. The five files through the bin's chooser, the picture dropped on
    // the bin from another program; the broken one refused.
    const QImage emptyEditor = shot;
    const auto importing = Clock::now();
    for (const std::string& file : {first, second, tall, picture, sound}) {
        const QImage before = Grab();
        if (file == picture)
            ASSERT_NO_FATAL_FAILURE(DropOnBin(file)) << "step 3";
        else
            ASSERT_NO_FATAL_FAILURE(Import(fs::path(file).filename().string())) << "step 3";
        shot = WaitForSettled(before, Contents(before), 1000);
        EXPECT_GT(Changed(shot, before, Contents(before)), 1000) << "step 3: a tile for " << file;
    }
    Figure("import of the five files to their tiles: " + std::to_string(Seconds(importing)) + " s");
    std::string xml = Save();
    EXPECT_EQ(Count(xml, "<CRClip "), 5) << "step 3: five media in the saved bin\n" << xml;
    Record("03-imported.png", "Five files imported, four through Ctrl+I's chooser and sunset.png dropped on the bin from another "
                               "program: each has its tile with a picture.", shot);

    const QImage beforeBroken = Grab();
    ASSERT_NO_FATAL_FAILURE(Import("broken.mp4")) << "step 3";
    const std::optional<TreeWindow> refusal = m_locator->Wait(WindowQuery().Id(10053), kLong);
    ASSERT_TRUE(refusal.has_value()) << "step 3: the list of refused files";
    Record("03-refused.png", "A text file named broken.mp4 is refused in the list of files that could not be imported.",
           Grab());
    ASSERT_TRUE(ClickOn(WindowQuery().Id(10053))) << "step 3: OK of the refusal";
    EXPECT_TRUE(WaitGone(WindowQuery().Id(10053))) << "step 3: the refusal closed";
    // Where a sixth tile would go stays empty.
    const QRect sixth = TileBox(5);
    shot = WaitForShot([&](const QImage& s) { return Changed(s, beforeBroken, sixth) == 0; }, std::chrono::seconds(30));
    EXPECT_EQ(Changed(shot, beforeBroken, sixth), 0) << "step 3: no tile for the refused file";
    EXPECT_EQ(ReadFile(m_project), xml) << "step 3: the refused file changed nothing";

    // 4. A click on a row makes its track the active one, a click on a tile
    // selects the media, Q puts it at the end of that track: two clips on
    // the main video track, the 29.97 fps clip on V2, the sound on the
    // audio track. Rows: 0 V2, 1 Main V1, 2 Main A1.
    {
        const struct {
            int tile;
            size_t row;
            bool heldClips;
        } adds[] = {{0, 1, false}, {1, 1, true}, {4, 2, false}, {2, 0, false}};
        // The first video on the empty timeline offers its 1280 x 720 to
        // the project; Cancel keeps the project's 1920 x 1080.
        const auto cancelProfile = [&] {
            const WindowQuery cancel = WindowQuery().Id(2).Title("Cancel");
            ASSERT_TRUE(m_locator->Wait(cancel, kLong).has_value()) << "step 4: the profile question";
            ASSERT_TRUE(ClickOn(cancel)) << "step 4: Cancel of the profile question";
            EXPECT_TRUE(WaitGone(cancel)) << "step 4: the question closed";
        };
        for (const auto& add : adds) {
            ASSERT_NO_FATAL_FAILURE(AddAtRowEnd(add.row, add.tile, add.heldClips, "step 4", shot,
                                                add.tile == 0 ? std::function<void()>(cancelProfile) : nullptr));
        }
        xml = Save();
        auto tracks = SavedTracks(xml);
        EXPECT_EQ(tracks["Main V1"], (std::vector<SavedClip>{{0, 0, 50}, {1, 50, 50}})) << Describe(tracks["Main V1"]);
        ASSERT_EQ(tracks["V2"].size(), 1u) << "step 4: " << Describe(tracks["V2"]);
        EXPECT_EQ(tracks["V2"][0].media, 2);
        EXPECT_EQ(tracks["V2"][0].start, 0);
        EXPECT_EQ(tracks["Main A1"], (std::vector<SavedClip>{{4, 0, 50}})) << Describe(tracks["Main A1"]);
        Record("04-on-timeline.png", "A click on a track's row, one on a tile and Q: two clips on the main video track, "
                                     "the 29.97 fps clip on V2 and the sound on the audio track.", shot);
    }

    // 5. Trim, split and move; the rows and the saved clip positions agree.
    std::string edited;
    // Where the main track ends and the V2 clip starts before and after the
    // edits (row-relative x).
    int plainEnd = 0, plainUpper = 0, editedEnd = 0, editedUpper = 0;
    // Where frame 0 lies in the rows and the ruler (row-relative x), and the
    // pixels of one frame: the seeks of step 7 click the ruler there.
    int frameZero = 0;
    double framePixels = 0;
    {
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        const TreeWindow& main = rows[1];
        QImage before = Grab();
        const std::optional<int> mainStart = ClipStart(before, main);
        const std::optional<int> end = ClipEnd(before, main);
        ASSERT_TRUE(mainStart && end) << "step 5: the main track's clips";
        plainEnd = *end;
        const double perFrame = double(*end - *mainStart) / 100; // two clips of 50 frames
        frameZero = *mainStart;
        framePixels = perFrame;
        // The second clip's end dragged to the left.
        const std::optional<QPoint> from = m_input->ToRoot(*m_locator, main, *end - 1, main.Height() / 2);
        ASSERT_TRUE(from.has_value());
        m_input->Drag(*from, *from - QPoint(20, 0), 10);
        shot = WaitForShot([&](const QImage& s) { const auto e = ClipEnd(s, main); return e && *e < *end - 10; });
        const std::optional<int> trimmed = ClipEnd(shot, main);
        ASSERT_TRUE(trimmed.has_value());
        EXPECT_LT(*trimmed, *end - 10) << "step 5: the clip ends earlier";
        Record("05-trimmed.png", "The second clip's end edge dragged to the left shortens it.", shot);

        // A click on the ruler above the first clip's middle puts the cursor
        // there, one on the clip selects it, Ctrl+K splits it.
        const std::optional<TreeWindow> ruler = m_locator->Find(WindowQuery().Id(3).Class("CQFWnd:400000:8:7f00:10"));
        ASSERT_TRUE(ruler.has_value()) << "step 5: the ruler";
        const std::optional<QPoint> middle = m_input->ToRoot(*m_locator, *ruler, *mainStart + int(25 * perFrame),
                                                             ruler->Height() / 2);
        ASSERT_TRUE(middle.has_value());
        m_input->Click(*middle);
        ASSERT_TRUE(ClickInRow(1, *mainStart + int(10 * perFrame))) << "step 5: the first clip";
        before = Grab();
        PointAtFrame();
        ASSERT_TRUE(m_input->Key('k', {kControl}));
        shot = WaitForSettled(before, Rows(before), 30);
        xml = Save();
        auto tracks = SavedTracks(xml);
        ASSERT_EQ(tracks["Main V1"].size(), 3u) << "step 5: the split\n" << Describe(tracks["Main V1"]);
        EXPECT_EQ(tracks["Main V1"][0].media, 0);
        EXPECT_EQ(tracks["Main V1"][1].media, 0);
        EXPECT_EQ(tracks["Main V1"][0].length + tracks["Main V1"][1].length, 50) << "step 5: the split keeps the clip";
        EXPECT_NEAR(tracks["Main V1"][0].length, 25, 3) << "step 5: split at the cursor";
        EXPECT_LT(tracks["Main V1"][2].length, 45) << "step 5: the trim";
        EXPECT_NEAR(*trimmed - *mainStart, perFrame * TimelineFrames(xml.substr(0, xml.find("Name=\"V2\""))), 3)
            << "step 5: the row and the saved trim agree";
        Record("05-split.png", "Ctrl+K splits the selected first clip at the cursor.", shot);

        // The V2 clip dragged by its body 40 pixels to the right.
        const TreeWindow& upper = rows[0];
        before = Grab();
        const std::optional<int> upperStart = ClipStart(before, upper);
        ASSERT_TRUE(upperStart.has_value()) << "step 5: the V2 clip";
        plainUpper = *upperStart;
        const std::optional<QPoint> body = m_input->ToRoot(*m_locator, upper, *upperStart + 20, upper.Height() / 2);
        ASSERT_TRUE(body.has_value());
        m_input->Drag(*body, *body + QPoint(40, 0), 10);
        shot = WaitForShot([&](const QImage& s) { const auto st = ClipStart(s, upper); return st && *st > *upperStart + 20; });
        const std::optional<int> moved = ClipStart(shot, upper);
        ASSERT_TRUE(moved.has_value());
        EXPECT_GT(*moved, *upperStart + 20) << "step 5: the V2 clip moved";
        editedUpper = *moved;
        editedEnd = *trimmed;
        xml = Save();
        tracks = SavedTracks(xml);
        ASSERT_EQ(tracks["V2"].size(), 2u) << "step 5: a blank, then the clip\n" << Describe(tracks["V2"]);
        EXPECT_EQ(tracks["V2"][1].media, 2);
        EXPECT_NEAR(*moved - *mainStart, perFrame * tracks["V2"][1].start, 3) << "step 5: the row and the saved move agree";
        Record("05-moved.png", "The V2 clip dragged along its track; the saved project places it where the row shows it.",
               shot);
        edited = xml;
    }
    NotePeak();

    // 8. Three undos take back the move, the split and the trim; three
    // redos bring them back: the project saved under a new name is the one
    // before the undos.
    {
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        // The main track's end and the V2 clip's start as the rows show them.
        const auto showing = [&](const QImage& s, int end, int upper) {
            const std::optional<int> e = ClipEnd(s, rows[1]), u = ClipStart(s, rows[0]);
            return e && u && std::abs(*e - end) <= 1 && std::abs(*u - upper) <= 1;
        };
        PointAtFrame();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_input->Key('z', {kControl}));
        shot = WaitForShot([&](const QImage& s) { return showing(s, plainEnd, plainUpper); });
        EXPECT_TRUE(showing(shot, plainEnd, plainUpper)) << "step 8: the trim and the move taken back";
        Record("08-undone.png", "Ctrl+Z three times: the move, the split and the trim are taken back.", shot);
        PointAtFrame();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_input->Key('y', {kControl}));
        shot = WaitForShot([&](const QImage& s) { return showing(s, editedEnd, editedUpper); });
        EXPECT_TRUE(showing(shot, editedEnd, editedUpper)) << "step 8: the trim and the move back again";
        // After the redos the project is the one before the undos (saved
        // under a new name: back at its saved state it has nothing to save).
        m_project = SaveAs("redone");
        ASSERT_FALSE(m_project.empty()) << "step 8: saved as redone.qvxp";
        EXPECT_EQ(ReadFile(m_project), edited) << "step 8: after the redos the project is the one before the undos";
        Record("08-redone.png", "Ctrl+Y three times brings them back; the saved project is the one before the undos.",
               shot);
    }

    // 6. An effect from the contents window's effect page on the first clip
    // of the main track, then a transition from the transition page at the
    // cursor on V2 (the main track's own effect row is the bottom one, where
    // a transition has nothing below it to mix with). Ctrl+Z takes the
    // transition off, Ctrl+Y puts it back.
    {
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        const std::optional<int> mainStart = ClipStart(Grab(), rows[1]);
        ASSERT_TRUE(mainStart.has_value()) << "step 6: the main track's first clip";
        ASSERT_TRUE(ClickInRow(1, *mainStart + 10)) << "step 6: the first clip selected";
        const std::optional<TreeWindow> effects = ShowPage(10026);
        ASSERT_TRUE(effects.has_value()) << "step 6: the effect page";
        ASSERT_TRUE(TileDrawn(*effects, 3)) << "step 6: Blur's tile is never drawn";
        const QImage withoutEffect = Grab();
        Record("06-effect-page.png", "The contents window's effect page.", withoutEffect);
        ASSERT_TRUE(AddFromPage(*effects, 3)) << "step 6: Blur's add mark";
        ASSERT_FALSE(Refused(withoutEffect)) << "step 6: the effect was refused";
        xml = Save();
        EXPECT_EQ(Count(xml, "<CRFilter "), 1) << "step 6: one effect in the saved project";
        {
            // The effect belongs to the first clip of the main track.
            const size_t main = xml.find("Name=\"Main V1\"");
            const size_t first = xml.find("<CRTrackClip ", main), second = xml.find("<CRTrackClip ", first + 1);
            const size_t filter = xml.find("<CRFilter ", main);
            EXPECT_TRUE(main != std::string::npos && filter > first && filter < second)
                << "step 6: the effect on the first clip of the main track";
        }
        Record("06-effect.png", "Blur from the effect page, added by its tile's add mark to the selected first clip.",
               Grab());

        ASSERT_TRUE(ClickInRow(0, rows[0].Width() - 40)) << "step 6: V2 made the active track";
        const std::optional<TreeWindow> transitions = ShowPage(10027);
        ASSERT_TRUE(transitions.has_value()) << "step 6: the transition page";
        ASSERT_TRUE(TileDrawn(*transitions, 0)) << "step 6: the first transition's tile is never drawn";
        const QImage withoutTransition = Grab();
        ASSERT_TRUE(AddFromPage(*transitions, 0)) << "step 6: the first transition's add mark";
        ASSERT_FALSE(Refused(withoutTransition)) << "step 6: the transition was refused";
        xml = Save();
        EXPECT_EQ(Count(xml, "<CRTransition "), 1) << "step 6: one transition in the saved project";
        EXPECT_EQ(Count(xml, "<CRFilter "), 1) << "step 6: the effect stays";
        {
            // V2's effect row is open below its clip row (new tracks open
            // theirs), so the transition shows there.
            std::optional<TreeWindow> effects;
            for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
                if (w.visible && w.className.rfind("CZETELISTCTRL", 0) == 0 && w.Width() > 500 &&
                    std::abs(w.topEdge - (rows[0].bottom + 1)) <= 1)
                    effects = w;
            ASSERT_TRUE(effects.has_value()) << "step 6: V2's effect row open below its clip row";
            EXPECT_EQ(effects->Height(), 26) << "step 6: an open effect row";
        }
        Record("06-transition.png", "The first transition added at the cursor on V2 from the transition page.", Grab());
        const std::string withTransition = xml;

        PointAtFrame();
        ASSERT_TRUE(m_input->Key('z', {kControl}));
        xml = Save();
        EXPECT_EQ(Count(xml, "<CRTransition "), 0) << "step 6: Ctrl+Z takes the transition off";
        EXPECT_EQ(Count(xml, "<CRFilter "), 1) << "step 6: and leaves the effect";
        PointAtFrame();
        ASSERT_TRUE(m_input->Key('y', {kControl}));
        xml = Save();
        EXPECT_EQ(xml, withTransition) << "step 6: Ctrl+Y puts the transition back as it was";
        Record("06-undo-redo.png", "Ctrl+Z takes the transition off, Ctrl+Y puts it back; the saved project agrees.",
               Grab());
        edited = xml;
        ASSERT_TRUE(ShowPage(10025).has_value()) << "step 6: the media page again";
    }
    NotePeak();

    // 7. Play for two seconds: the preview shows moving pictures; pause.
    {
        const QImage before = Grab();
        ASSERT_TRUE(ClickId(10392)) << "step 7: the play button";
        std::this_thread::sleep_for(std::chrono::seconds(2)); // a person watches
        shot = WaitForShot([&](const QImage& s) { return Changed(s, before, Preview(before)) > 1000; });
        EXPECT_GT(Changed(shot, before, Preview(before)), 1000) << "step 7: the preview shows the clips";
        ASSERT_TRUE(ClickId(10392)) << "step 7: pause";
        Record("07-played.png", "The play button plays the timeline for two seconds and pauses again.", shot);
    }
    // Then the player seeks by clicks on the ruler. Its picture at the
    // effect's time is blurred against ffmpeg's frame of the source, while
    // the plain main track after V2 keeps its edges; the transition's middle
    // is a mix, unlike either clip alone.
    std::optional<PictureTimes> times = TimesOf(edited);
    ASSERT_TRUE(times.has_value()) << "step 7: the effect, transition and plain times of\n" << edited;
    // The bin's first three media with their rates: ffmpeg's frame of one at
    // a time in timeline frames (25 fps).
    const std::pair<std::string, double> sources[] = {{first, 25}, {second, 25}, {tall, 30000.0 / 1001}};
    const auto sourceFrame = [&](const SourceFrame& at) {
        if (at.media < 0 || at.media >= int(std::size(sources)))
            return QImage();
        const auto& [file, rate] = sources[at.media];
        return QImage(QString::fromStdString(Media::FrameOf(file, int(std::lround(at.frame * rate / 25)))));
    };
    {
        const QImage effectSource = sourceFrame(times->effectSource), plainSource = sourceFrame(times->plainSource),
                     mixUpper = sourceFrame(times->mixUpper), mixLower = sourceFrame(times->mixLower);
        // Waited for: the blurred and the plain picture each show their source
        // (against a plain picture's usual noise, about 12), the transition's
        // middle is unlike either clip.
        const auto of = [](const QImage& source) {
            return [&source](const QImage& s) { return OfSource(Apart(s, source), 12); };
        };
        const std::optional<QImage> effect = SeekPreview(times->effect, frameZero, framePixels, of(effectSource));
        ASSERT_TRUE(effect.has_value()) << "step 7: the player's picture at frame " << times->effect;
        const std::optional<QImage> plain = SeekPreview(times->plain, frameZero, framePixels, of(plainSource));
        ASSERT_TRUE(plain.has_value()) << "step 7: the player's picture at frame " << times->plain;
        const PictureCheck blur = CompareBlur(*effect, effectSource, *plain, plainSource);
        Figure("step 7, the player: " + blur.text);
        EXPECT_TRUE(blur.ok) << "step 7: the blur in the player: " << blur.text;
        const std::optional<QImage> mix = SeekPreview(times->mix, frameZero, framePixels, [&](const QImage& s) {
            return CompareMix(s, mixUpper, mixLower, blur.noise).ok;
        });
        ASSERT_TRUE(mix.has_value()) << "step 7: the player's picture at frame " << times->mix;
        const PictureCheck mixed = CompareMix(*mix, mixUpper, mixLower, blur.noise);
        Figure("step 7, the player: " + mixed.text);
        EXPECT_TRUE(mixed.ok) << "step 7: the transition in the player: " << mixed.text;
        Record("07-effect.png", "Seeked to the blurred clip's time: the player's picture is softer than ffmpeg's frame "
                                "of the source.", m_seekShots[0]);
        Record("07-transition.png", "Seeked into the transition: the player shows a mix of the two clips.",
               m_seekShots[2]);
    }

    // 9. Save under a typed name, quit by the caption's close button, start
    // again and open the project from the recent list.
    m_project = SaveAs("journey");
    ASSERT_FALSE(m_project.empty()) << "step 9: saved as journey.qvxp";
    const std::string saved = ReadFile(m_project);
    EXPECT_EQ(saved, edited) << "step 9: saved as the last save left it";
    EXPECT_EQ(Count(saved, "<CRFilter "), 1) << "step 9: with the effect";
    EXPECT_EQ(Count(saved, "<CRTransition "), 1) << "step 9: and the transition";
    const std::string folder = fs::path(m_project).parent_path().string();
    NotePeak();
    ASSERT_TRUE(ClickId(61536)) << "step 9: the caption's close button";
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
    const auto reopening = Clock::now();
    m_input->Click(*row);
    shot = WaitForView(0x222222);
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "step 9: the editor after the recent row";
    // Loaded: the last tile has its picture and the rows show the edited
    // clips where they were.
    {
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        const QRect lastTile = TileBox(4);
        // The rows drawn whole (the sound's row too) and holding still: the
        // later steps compare against them.
        QImage lastRows;
        const auto loaded = [&](const QImage& s) {
            const std::optional<int> e = ClipEnd(s, rows[1]), u = ClipStart(s, rows[0]), a = ClipEnd(s, rows[2]);
            const QImage now = s.copy(Rows(s));
            return Changed(s, emptyEditor, lastTile) > 500 && e && u && a && std::abs(*e - editedEnd) <= 1 &&
                   std::abs(*u - editedUpper) <= 1 && ClipPictured(s, rows[1], frameZero, frameZero + int(20 * framePixels)) &&
                   ClipPictured(s, rows[0], editedUpper, editedUpper + 40) && std::exchange(lastRows, now) == now;
        };
        shot = WaitForShot(loaded);
        EXPECT_TRUE(loaded(shot)) << "step 9: the last tile's picture and the edited clips where they were";
    }
    Figure("reopen from the recent row to the tiles and rows shown: " + std::to_string(Seconds(reopening)) + " s");
    // Saved under another name, the project continues in that file.
    m_project = SaveAs("reopened");
    EXPECT_EQ(ReadFile(m_project), saved) << "step 9: the reopened project saves as it was saved";
    Record("09-reopened.png", "A click on the recent row reopens the project with its media and clips.", shot);

    // Bad input: a project file cut short, opened from the File menu: a
    // message, and the open project stays.
    {
        const std::string cut = folder + "/cut.qvxp";
        std::ofstream(cut) << saved.substr(0, saved.size() / 2);
        const QImage before = Grab();
        const std::optional<TreeWindow> fileButton = m_locator->Wait(WindowQuery().Id(5025), kLong);
        ASSERT_TRUE(fileButton.has_value()) << "the File menu's button";
        const std::optional<QPoint> under = m_input->ToRoot(*m_locator, *fileButton, 0, fileButton->Height() + 6);
        ASSERT_TRUE(under.has_value());
        const QRect menuBox(*under, QSize(150, 100));
        const QImage closed = GrabWindow(C(), m_input->Root());
        ASSERT_TRUE(ClickId(5025)) << "the File menu";
        // The keys go to the menu once it shows under its button.
        const QImage menu = WaitForRoot([&](const QImage& s) { return Changed(s, closed, menuBox) > 500; });
        ASSERT_GT(Changed(menu, closed, menuBox), 500) << "the File menu never opened";
        ASSERT_TRUE(m_input->Key(0xFF54) && m_input->Key(0xFF54) && m_input->Key(kReturn)) << "File > Open Project";
        ASSERT_TRUE(ChooseInDialog("Open Project", "cut.qvxp")) << "the open dialog";
        const std::optional<TreeWindow> message = WaitForMessage();
        Record("12-cut-project.png", "A project file cut short, opened from File > Open Project, is refused with a message.",
               GrabWindow(C(), m_input->Root()));
        ASSERT_TRUE(message.has_value()) << "a project cut short: no message";
        ASSERT_TRUE(AnswerMessage(*message));
        shot = WaitForShot([&](const QImage& s) { return Changed(s, before, Rows(before)) < 50; }, std::chrono::seconds(30));
        EXPECT_LT(Changed(shot, before, Rows(before)), 50) << "the open project stays";
        m_project = SaveAs("after-cut");
        EXPECT_EQ(ReadFile(m_project), saved) << "the open project stays";
    }

    // 10. Export through the dialog and its progress window.
    const int frames = TimelineFrames(ReadFile(m_project));
    ASSERT_TRUE(ClickOn(WindowQuery().Id(10022))) << "step 10: the timeline's Export button";
    const std::optional<TreeWindow> advanced = m_locator->Wait(WindowQuery().Id(10376), kLong);
    ASSERT_TRUE(advanced.has_value()) << "step 10: the export dialog";
    std::optional<TreeWindow> exportButton;
    for (const TreeWindow& w : m_locator->ChildrenOf(advanced->parent))
        if (w.id == 1)
            exportButton = w;
    ASSERT_TRUE(exportButton.has_value()) << "step 10: the dialog's Export button";
    // The HD preset: MP4, H.264 on the processor, 1280 x 720 (at its own
    // rate, which the dialog shows).
    ASSERT_TRUE(ClickOn(WindowQuery().Title("HD (720p)"))) << "step 10: the HD (720p) preset";
    ASSERT_TRUE(m_locator->Wait(WindowQuery().Id(10378).Title("1280  x  720"), kLong))
        << "step 10: the HD preset's size in the dialog";
    const std::optional<TreeWindow> rateLabel = m_locator->Wait(WindowQuery().Id(10483), kLong);
    ASSERT_TRUE(rateLabel.has_value()) << "step 10: the dialog's frame rate";
    const double exportRate = std::atof(rateLabel->title.c_str());
    ASSERT_GT(exportRate, 0) << "step 10: the dialog's frame rate " << rateLabel->title;
    Record("10-export-dialog.png", "The export dialog with the HD (720p) preset chosen: MP4, H.264, 1280 x 720.",
           GrabWindow(C(), m_input->Root()));
    const auto exporting = Clock::now();
    m_input->Click(*m_input->CentreOf(*m_locator, *exportButton));
    // The progress window's button (found beside its Open Folder) with id
    // and text, once it shows.
    const auto progressButton = [&](long long id, const std::string& text) {
        std::optional<TreeWindow> found;
        const auto until = Clock::now() + std::chrono::seconds(540);
        while (!found && Clock::now() < until) {
            if (const std::optional<TreeWindow> folderButton = m_locator->Find(WindowQuery().Id(10891)))
                for (const TreeWindow& w : m_locator->ChildrenOf(folderButton->parent))
                    if (w.id == id && w.title == text)
                        found = w;
            if (!found)
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return found;
    };
    // The end of the export: Cancel becomes Close and Pause becomes Play.
    const std::optional<TreeWindow> close = progressButton(2, "Close");
    const double exportSeconds = Seconds(exporting);
    NotePeak();
    // The window's last paint: its picture holds still between two grabs.
    QImage lastGrab;
    Record("10-exported.png", "The progress window at the end of the export.", WaitForRoot([&](const QImage& s) {
               return std::exchange(lastGrab, s) == s;
           }, std::chrono::seconds(30)));
    ASSERT_TRUE(close.has_value()) << "step 10: the export did not end (the progress window's Cancel stays)";
    EXPECT_TRUE(progressButton(1, "Play").has_value()) << "step 10: the progress window's Pause becomes Play";
    {
        // The time label shows the exported length at the project's 25 fps.
        char length[32];
        std::snprintf(length, sizeof length, "Length : %.2d:%.2d:%.2d", frames / 25 / 3600, frames / 25 / 60 % 60,
                      frames / 25 % 60);
        const std::optional<TreeWindow> label = m_locator->Find(WindowQuery().Id(10836));
        ASSERT_TRUE(label.has_value()) << "step 10: the progress window's time label";
        EXPECT_EQ(label->title.rfind(length, 0), 0u) << "step 10: " << label->title << " for " << frames << " frames";
    }
    // The program's background proxies of the large clips are movies too.
    std::vector<std::string> outputs = FilesUnder(m_dir.Path().string(), ".mp4");
    outputs.erase(std::remove_if(outputs.begin(), outputs.end(),
                                 [](const std::string& file) { return fs::path(file).parent_path().filename() == "proxy"; }),
                  outputs.end());
    ASSERT_EQ(outputs.size(), 1u) << "step 10: one exported file";
    const ProbeResult probe = Probe(outputs[0]);
    ASSERT_FALSE(probe.streams.empty()) << "step 10: the export did not end, or ffprobe cannot read it";
    EXPECT_EQ(probe.streams[0], (std::pair<std::string, std::string>{"video", "h264"})) << "step 10";
    EXPECT_EQ(std::count_if(probe.streams.begin(), probe.streams.end(), [](const auto& s) { return s.first == "audio"; }), 1)
        << "step 10: one sound stream";
    EXPECT_EQ(probe.width, 1280) << "step 10: the preset's size";
    EXPECT_EQ(probe.height, 720) << "step 10: the preset's size";
    const double rate = RateOf(probe.rate);
    EXPECT_NEAR(rate, exportRate, 0.01) << "step 10: the rate the dialog showed, " << probe.rate;
    EXPECT_NEAR(probe.videoFrames / std::max(rate, 1.0), frames / 25.0, 1 / std::max(rate, 1.0))
        << "step 10: " << probe.videoFrames << " frames at " << probe.rate << " for the timeline's " << frames
        << " at 25 fps";
    {
        // The exported pictures against the sources, as the player's in step 7,
        // at the same times of the project as exported. The export shows
        // timeline frame f from its frame ceil(f * rate / 25) on (its frame n
        // shows timeline frame floor(n * 25 / rate)).
        const std::string exportedProject = ReadFile(m_project);
        const std::optional<PictureTimes> shown = TimesOf(exportedProject);
        ASSERT_TRUE(shown.has_value()) << "step 10: the effect, transition and plain times of\n" << exportedProject;
        const auto exported = [&](int frame) {
            const int n = int(std::ceil(frame * rate / 25 - 1e-6));
            return QImage(QString::fromStdString(Media::FrameOf(outputs[0], n)));
        };
        const PictureCheck blur = CompareBlur(exported(shown->effect), sourceFrame(shown->effectSource),
                                              exported(shown->plain), sourceFrame(shown->plainSource));
        Figure("step 10, the export: " + blur.text);
        EXPECT_TRUE(blur.ok) << "step 10: the blur in the export: " << blur.text;
        const PictureCheck mixed = CompareMix(exported(shown->mix), sourceFrame(shown->mixUpper),
                                              sourceFrame(shown->mixLower), blur.noise);
        Figure("step 10, the export: " + mixed.text);
        EXPECT_TRUE(mixed.ok) << "step 10: the transition in the export: " << mixed.text;
    }
    m_input->Click(*m_input->CentreOf(*m_locator, *close));
    ASSERT_TRUE(WaitGone(WindowQuery().Id(10891))) << "step 10: the progress window closed";
    // Bad input: a save into a folder that cannot be written: a message, and
    // the project stays modified (Ctrl+S then saves it where it was). After
    // the export: the clip it adds at V2's end would make the timeline, and
    // with it the export, longer.
    {
        ASSERT_NO_FATAL_FAILURE(AddAtRowEnd(0, 0, true, "the picture added before the read-only save", shot));
        // The project's folder made read-only; root writes past the rights,
        // not past the immutable attribute.
        const bool root = geteuid() == 0;
        const auto lockFolder = [&](bool on) {
            if (root)
                vxtest::RunProgram({"/usr/bin/chattr", on ? "+i" : "-i", folder});
            else
                fs::permissions(folder, on ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
        };
        lockFolder(true);
        ASSERT_TRUE(OpenSaveAs()) << "the save dialog";
        ASSERT_TRUE(ChooseInDialog("Save Project As", "locked")) << "the save dialog";
        const std::optional<TreeWindow> message = WaitForMessage();
        Record("13-read-only-save.png", "A save into a read-only folder is refused with a message.",
               GrabWindow(C(), m_input->Root()));
        if (message)
            AnswerMessage(*message);
        lockFolder(false);
        ASSERT_TRUE(message.has_value()) << "a save into a read-only folder: no message";
        EXPECT_FALSE(fs::exists(folder + "/locked.qvxp"));
        const std::string withPicture = Save();
        auto tracks = SavedTracks(withPicture);
        ASSERT_EQ(tracks["V2"].size(), 3u) << "the clip added before the refused save is kept\n" << Describe(tracks["V2"]);
        EXPECT_EQ(tracks["V2"][2].media, 0);
    }
    NotePeak();

    // 11. One more edit (the sound again at the audio track's end), the
    // auto backup written, the program killed; started again, the backup
    // is offered and restoring it gives the edited project.
    {
        ASSERT_NO_FATAL_FAILURE(AddAtRowEnd(2, 4, true, "step 11: the sound added at the audio track's end", shot));
        Record("11-edited.png", "One more edit: the sound again at the end of the audio track.", shot);
        {
            // ffmpeg alone encoding a picture of the export's size, rate and
            // length with the same codec: what the export costs beyond the
            // encoding. Measured while the program, idle, waits for its next
            // backup.
            const auto alone = Clock::now();
            vxtest::RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-i", outputs[0], "-c:v", "libx264", "-c:a", "aac",
                                m_dir.File("alone.mp4")});
            const double aloneSeconds = Seconds(alone);
            std::ostringstream line;
            line << "export of " << frames << " frames (" << probe.width << "x" << probe.height << "): " << exportSeconds
                 << " s; ffmpeg re-encoding the same output alone: " << aloneSeconds << " s; ratio "
                 << exportSeconds / std::max(aloneSeconds, 0.001);
            Figure(line.str());
        }
        std::string backup;
        const auto until = Clock::now() + std::chrono::seconds(150);
        while (Clock::now() < until) {
            for (const std::string& file : FilesUnder(m_dir.Path().string(), ".bqvxp")) {
                const std::string text = ReadFile(file);
                if (SavedTracks(text)["Main A1"].size() == 2 && text.find("</CBRANWEKP>") != std::string::npos)
                    backup = file;
            }
            if (!backup.empty())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        ASSERT_FALSE(backup.empty()) << "step 11: no backup with the edit within the backup interval";
        NotePeak();
        m_program.reset(); // SIGKILL
        ASSERT_NO_FATAL_FAILURE(Start());
        const std::optional<TreeWindow> list = m_locator->Wait(WindowQuery().Id(11011), kLong);
        ASSERT_TRUE(list.has_value()) << "step 11: the backup offer";
        // The first row (the list's window starts below its column header),
        // once drawn: its rows are read after the offer shows, and a click
        // before that selects nothing.
        const std::optional<QPoint> first = m_input->ToRoot(*m_locator, *list, list->Width() / 3, 15);
        const std::optional<QPoint> corner = m_input->ToRoot(*m_locator, *list, 0, 0);
        ASSERT_TRUE(first && corner);
        const QRect firstRow(*corner, QSize(list->Width(), 30));
        const QImage offer = WaitForRoot([&](const QImage& s) { return Varied(s, firstRow) > 50; });
        ASSERT_GT(Varied(offer, firstRow), 50) << "step 11: the backup offer's row is never drawn";
        Record("11-backup-offer.png", "Started after the kill, the program offers the backup.", offer);
        // The click ends the offer at once and the backup opens after it,
        // which takes long under load: clicked once, so that no second click
        // lands in the editor.
        m_input->Click(*first);
        const bool opened = WaitGone(WindowQuery().Id(11011));
        ASSERT_TRUE(opened) << "step 11: a click on the backup's row opens it";
        const std::optional<TreeWindow> question = WaitForMessage();
        Record("11-recovered-question.png", "A click on the backup's row: the question to save the recovered project.",
               GrabWindow(C(), m_input->Root()));
        ASSERT_TRUE(question.has_value()) << "step 11: the question to save the recovered project";
        ASSERT_TRUE(AnswerMessage(*question));
        ASSERT_TRUE(ChooseInDialog("Save Project As", "recovered")) << "step 11: the save dialog";
        const std::string text = ReadFile(Saved("recovered"));
        auto tracks = SavedTracks(text);
        EXPECT_EQ(tracks["Main A1"].size(), 2u) << "step 11: the recovered project has the edit\n" << text;
        EXPECT_EQ(tracks["V2"].size(), 3u) << "step 11: and what was saved before";
        shot = WaitForView(0x222222);
        Record("11-recovered.png", "The backup restored and saved under a new name holds the last edit.", shot);
    }

    SendDeleteRequest(C(), m_frame);
    exit = m_program->Wait(std::chrono::seconds(120));
    ASSERT_TRUE(exit.has_value()) << "the program did not end";
}

} // namespace
