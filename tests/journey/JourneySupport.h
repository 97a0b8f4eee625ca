// The journeys' fixture: the built program on an X server of its own, driven
// by XTEST pointer and keys, its windows found through the dumped window tree,
// each step's picture and line on a page beside the pictures; and readers of
// the saved project (tracks, clips, times). Owned by one test thread.
#pragma once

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

namespace journey {


using namespace smoke;
using vxtest::Media;
using vxtest::Probe;
using vxtest::ProbeResult;
namespace fs = std::filesystem;

constexpr auto kLong = std::chrono::seconds(180);
// The player's time read-out.
constexpr long long kPlayerTime = 10394;
constexpr int kX = 100, kY = 300; // the home's new-project tile; the contents window in the editor

inline int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// Files with extension under folder, sorted.
inline std::vector<std::string> FilesUnder(const std::string& folder, const std::string& extension)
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
inline std::string Attribute(const std::string& line, const std::string& name)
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
inline std::map<std::string, std::vector<SavedClip>> SavedTracks(const std::string& xml)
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
inline std::string Describe(const std::vector<SavedClip>& clips)
{
    std::string text;
    for (const SavedClip& c : clips)
        text += "[" + std::to_string(c.media) + " @" + std::to_string(c.start) + " +" + std::to_string(c.length) + "]";
    return text;
}
// The timeline's length in frames: the end of its longest track.
inline int TimelineFrames(const std::string& xml)
{
    int frames = 0;
    for (const auto& [name, clips] : SavedTracks(xml))
        if (!clips.empty())
            frames = std::max(frames, clips.back().start + clips.back().length);
    return frames;
}
// A rate as ffprobe writes it ("30000/1001").
inline double RateOf(const std::string& fraction)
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
inline std::optional<SourceFrame> ShownAt(const std::vector<SavedClip>& clips, int frame)
{
    for (const SavedClip& c : clips)
        if (c.media >= 0 && frame >= c.start && frame < c.start + c.length)
            return SourceFrame{c.media, c.in + frame - c.start};
    return std::nullopt;
}
inline std::optional<PictureTimes> TimesOf(const std::string& xml)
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
inline double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

class Journey : public ProgramSmoke {
protected:
    void SetUp() override
    {
        ProgramSmoke::SetUp();
        // The pictures of an earlier run would pass for this one's.
        for (const std::string& old : FilesUnder(m_shotDir, ".png"))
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
    // The frame's rectangle on the root (under a window manager its
    // geometry is its place in the manager's decoration).
    QRect FrameRect() const { return RootRect(m_frame); }
    QRect RootRect(xcb_window_t w) const
    {
        QRect rect = WindowRect(C(), w);
        if (xcb_translate_coordinates_reply_t* origin =
                xcb_translate_coordinates_reply(C(), xcb_translate_coordinates(C(), w, m_input->Root(), 0, 0), nullptr)) {
            rect.moveTopLeft(QPoint(origin->dst_x, origin->dst_y));
            free(origin);
        }
        return rect;
    }
    // The pointer over the frame's middle, where the keys reach the program.
    void PointAtFrame() { m_input->MoveTo(FrameRect().center()); }

    // Grabs until the start view's pixel shows rgb.
    QImage WaitForView(uint32_t rgb) { return WaitForPixel(C(), m_frame, View().x(), View().y(), rgb, kLong); }
    // The program's scale (ZE_ScaleInt's rounding): the sizes of what it
    // draws without windows of their own (tiles, swatches) follow it.
    int Scaled(int value) const { return m_scale == 1.0 ? value : int(value * m_scale + 0.5); }
    // The point kX, kY at the program's scale.
    QPoint View() const { return {Scaled(kX), Scaled(kY)}; }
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
                Changed(shot, last, box) == 0 && (shot.pixel(View()) & 0xFFFFFF) == 0x222222)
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
    // scale 1.0, four to a row (0 first; at 1.5 the contents pane is as
    // much wider).
    QPoint TileOrigin(int index) const { return {Scaled(110) * (index % 4), Scaled(103) * (index / 4)}; }
    // Clicks the media bin's tile.
    bool ClickTile(int index)
    {
        const std::optional<TreeWindow> list = ShownTileList();
        if (!list)
            return false;
        const QPoint at = TileOrigin(index) + QPoint(Scaled(55), Scaled(45));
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
        return at ? QRect(*at - FrameRect().topLeft() + QPoint(Scaled(5), Scaled(5)), QSize(Scaled(100), Scaled(93)))
                  : QRect();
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
        const std::optional<QPoint> middle = m_input->ToRoot(*m_locator, list, tile.x() + Scaled(55), tile.y() + Scaled(45));
        const std::optional<QPoint> mark = m_input->ToRoot(*m_locator, list, tile.x() + Scaled(87), tile.y() + Scaled(47));
        if (!middle || !mark)
            return false;
        const QRect markBox(*mark - QPoint(Scaled(8), Scaled(8)), QSize(Scaled(17), Scaled(17)));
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
        const QRect box(*at + QPoint(Scaled(5), Scaled(5)), QSize(Scaled(100), Scaled(60)));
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
    // still when it never does, none when none did. A frame that looks as
    // the one shown before (a still background under both) counts once the
    // player's time read-out moved and the picture held for five seconds.
    // The screen's grab goes to m_seekShots.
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
        const auto time = [&]() -> std::string {
            const std::optional<TreeWindow> readOut = m_locator->Find(WindowQuery().Id(kPlayerTime));
            return readOut ? readOut->title : std::string();
        };
        const std::string timeBefore = time();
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
            } else if (!now.isNull() && Clock::now() - lastSince >= std::chrono::seconds(1) &&
                       (now != before ||
                        (Clock::now() - lastSince >= std::chrono::seconds(5) && time() != timeBefore))) {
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
            shot.save(QString::fromStdString(m_shotDir + "/" + file), "PNG");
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
        std::ofstream page(m_shotDir + "/" + m_pageFile);
        page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Journey</title></head><body>\n"
             << "<h1>" << m_pageTitle << "</h1>\n";
        for (const auto& step : m_steps) {
            page << "<h2>" << step.file << ": " << (step.absent ? "ABSENT" : !step.ok ? "FAILED" : step.found ? "FOUND DEFECT" : "passed") << "</h2>\n<p>"
                 << step.what << " (" << int(std::lround(step.seconds)) << " s)</p>\n";
            if (!step.absent)
                page << "<img src=\"" << step.file << "\" width=\"960\">\n";
        }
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
    // Ctrl+S, then the project file once it has been written again: its
    // text read after its time changed and before it changes again (a text
    // read before the write whose time is seen after it is the old file's).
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
            const auto written = fs::last_write_time(m_project, error);
            if (written == before)
                continue;
            text = ReadFile(m_project);
            if (fs::last_write_time(m_project, error) == written && text.find("</CBRANWEKP>") != std::string::npos)
                return text;
        } while (Clock::now() < until);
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
    // The pixels of box that differ on the whole screen now from before; 0
    // when the screen gives no picture.
    int RootChanged(const QImage& before, const QRect& box) const
    {
        const QImage now = GrabWindow(C(), m_input->Root());
        return now.isNull() ? 0 : Changed(now, before, box);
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
        m_input->MoveTo(RootRect(dialog).center());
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
        bool absent = false; // a step not built yet: neither passed nor failed
        bool found = false;  // a defect the journey found and walked around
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
    // The page beside the pictures and its heading.
    std::string m_pageFile = "journey.html", m_pageTitle = "A person's journey through Qor Vantel";
    // The folder of the pictures and the page (emptied of pictures first).
    std::string m_shotDir = VX_SHOT_DIR;
    // The environment's scale the program is started at.
    double m_scale = 1.0;
};

} // namespace journey
