// The second journey: a person changes values in the program's panes and
// windows, under a window manager on an X server of its own, with real
// XTEST pointer and keys, and the player, the saved project and the
// exported file agree. A new project with a moving clip, a picture and a
// sound; effect values in the clip effects pane, a mask's frame dragged on
// the player and key-framed on its bar, a title's text and look in the
// title pane, a gradient background's colours and angle and a rectangle's
// stroke and place in their panes and on the player, a transition's variant
// and length in its pane, a trans-filter's placement and length on a cut in
// its pane, the clip's speed, the picture's length, a voice
// from the AI voice window on the audio track; kept through a close and a reopen from the recent list, and
// exported. Each step is done, checked on the screen and in the saved file,
// undone and redone once; its picture and line go to journey-values.html.
#include <QPainter>
#include <array>
#include <climits>
#include <cmath>
#include <ctime>
#include <fstream>

#include "HandleDrag.h"
#include "JourneySupport.h"
#include "ListItems.h"
#include "PlayerPane.h"
#include "WindowManager.h"

namespace {

using namespace journey;

// Window ids the steps use: the contents tabs (media, effects), the effect
// page's search field (two forms), the clip effects pane's OK and Cancel, a
// value row's slider, Colorama's map list, the player's play button, a
// panel's head, the speed dialog's length button, a value row's number box
// and its editor, the voice window's Play and Stop.
constexpr long long kMediaTab = 10025, kEffectTab = 10026, kSearchA = 10010, kSearchB = 11223, kPaneOk = 10053,
                    kPaneCancel = 10360, kSlider = 10997, kColoramaMap = 11274, kPlay = 10392, kPanelHead = 10925,
                    kSpeedLength = 10810, kSpeedBox = 10996, kNumEditor = 11, kVoicePlay = 11478, kVoiceStop = 11512,
                    kTrialName = 10031;
// The title's: the Text tab, the title pane's OK, its text edit and face
// list, the fill and outline chips and the shadow's check box, the style
// button, the pop-up's heading, a palette's standard colours' label, the
// position boxes' labels.
constexpr long long kTextTab = 11298, kTitleOk = 11389, kTitleEdit = 10085, kTitleFace = 10086, kFillChip = 10087,
                    kOutlineChip = 10088, kShadowCheck = 11436, kTitleStyle = 11300, kStyleHeading = 11316,
                    kStandardColours = 11163, kTitleX = 10232, kTitleY = 10235;
// The background and the shape: the media page's Backgrounds button and
// tile list (Two-Color Linear its second tile), the pane's Preset button and
// preset grid (its seventh picture), a value row's label and read-out, the Shapes tab (the
// rectangle its second tile), the position's X read-out.
constexpr long long kBackgrounds = 10542, kBackgroundList = 3, kPreset = 10735, kPresetGrid = 2, kRowLabel = 10994,
                    kRowValue = 10996, kShapesTab = 11299, kPositionX = 10233;
// The Transitions and Clip transitions tabs.
constexpr long long kTransitionsTab = 10027, kVariantList = 10991,
                    kTransitionLength = 10799, kSeekBar = 10390, kTotalTime = 10622;
// Wipe To, the Transitions page's fourth tile.
constexpr int kWipeTile = 3;
// The Clip transitions tab; the trans-filter pane's "Across the Cut" and
// its length.
constexpr long long kClipTransitionsTab = 11309, kTfAcross = 11313, kTfLength = 11311;
// The key-frame bar's add button and ruler.
constexpr long long kKeyAdd = 10279, kKeyRuler = 10276;
constexpr int kLinearTile = 1, kRectTile = 1, kSeventhPreset = 6;
// The bin's tiles: the clip, the picture, the sound, the background, the voice.
constexpr int kVoiceTile = 4;
// Half the height of the band of the player's rows the title's text lies in.
constexpr int kTitleHalfRows = 30;

class JourneyValues : public Journey {
protected:
    void SetUp() override
    {
        m_pageFile = "journey-values.html";
        m_pageTitle = "A person's journey through Qor Vantel: values in their panes";
        if (m_scale != 1.0) {
            m_pageFile = "journey-values-scaled.html";
            m_pageTitle += " at the environment's scale " + std::to_string(m_scale).substr(0, 3);
            m_shotDir = VX_SCALED_SHOT_DIR;
        }
        Journey::SetUp();
    }
    void TearDown() override
    {
        // The last window tree beside the pictures: what a failed wait saw.
        std::error_code error;
        fs::copy_file(m_dump, m_shotDir + "/window-tree.txt", fs::copy_options::overwrite_existing, error);
        Journey::TearDown();
        m_wm.reset();
    }

    // A step whose panes are not in the program yet: its line on the page
    // says so; it neither passes nor fails.
    void Absent(const std::string& file, const std::string& what)
    {
        m_steps.push_back({file, what, true, 0, true});
        std::cout << "[journey] " << file << " absent: " << what << std::endl;
    }

    // A defect the journey found where a person sees it: its picture and
    // line on the page, marked; the journey walks on around it.
    void Found(const std::string& file, const std::string& what, const QImage& shot)
    {
        Record(file, what, shot);
        m_steps.back().found = true;
        std::cout << "[journey] " << file << " found a defect: " << what << std::endl;
    }
    // The player's pixels that are not dark (a frame's handles and dashes
    // apart: only coloured ones count), and their bounds.
    static bool IsLit(QRgb p) { return qGray(p) > 40 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) && (p & 0xFFFFFF) != kFrameHandleFace; }
    static int Lit(const QImage& root, const QRect& preview)
    {
        int count = 0;
        const QRect box = preview & root.rect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += IsLit(root.pixel(x, y));
        return count;
    }
    static QRect LitBox(const QImage& root, const QRect& preview)
    {
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
        const QRect box = preview.adjusted(2, 2, -2, -2) & root.rect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (IsLit(root.pixel(x, y)))
                    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
        return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // The middle of the frame's move handle where the frame shows handles
    // at its corners and sides too: of the blobs of the handles' face, the
    // one nearest the middle of them all.
    static std::optional<QPoint> MiddleHandle(const QImage& root, const QRect& preview)
    {
        const FrameHandleBlobs handles = FindFrameHandles(root, preview);
        std::optional<QPoint> best;
        for (const QPoint& middle : handles.middles)
            if (!best || (middle - handles.all.center()).manhattanLength() <
                             (*best - handles.all.center()).manhattanLength())
                best = middle;
        return best;
    }

    // A frame's handle on the player (handle finds it on the screen's
    // picture) dragged by `by` until done holds, found again before each
    // drag (DragUntil); false when it did not show.
    bool DragHandleUntil(const std::function<std::optional<QPoint>(const QImage&)>& handle, QPoint by,
                         const std::function<bool()>& done)
    {
        bool shown = true;
        DragUntil(
            *m_input,
            [&]() -> std::optional<DragPath> {
                const std::optional<QPoint> at = handle(StillRoot());
                if (!(shown = at.has_value()))
                    return std::nullopt;
                return DragPath{*at, *at + by};
            },
            done);
        return shown;
    }

    // The saved project with a unit's name changed from one to another.
    static std::string Renamed(std::string xml, const std::string& from, const std::string& to)
    {
        const std::string named = "<CRCUnitArr Name=\"" + to + "\"";
        if (const size_t at = xml.find(named); at != std::string::npos)
            xml.replace(at, named.size(), "<CRCUnitArr Name=\"" + from + "\"");
        return xml;
    }

    // The program in the media folder with a temporary folder of the
    // test's own (the player's sound files are counted there).
    void StartHere()
    {
        m_tmp = m_dir.File("tmp");
        fs::create_directories(m_tmp);
        std::vector<std::string> env = JourneyEnv();
        env.push_back("TMPDIR=" + m_tmp);
        ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}, env, Media::Folder()));
        m_pid = m_program->Pid();
    }
    // The program under openbox, in the media folder, as in the first
    // journey; the home screen's tile and the form's OK give a new project,
    // whose guided tour is closed.
    void NewProject()
    {
        ASSERT_NO_FATAL_FAILURE(StartServer());
        m_wm = std::make_unique<Openbox>(m_xvfb->Display(), C(), m_input->Root());
        ASSERT_TRUE(m_wm->Ready()) << "openbox did not start";
        if (m_scale != 1.0) {
            ASSERT_NO_FATAL_FAILURE(SetResourceDpi(int(std::lround(96 * m_scale))));
        }
        m_locator = std::make_unique<WindowLocator>(m_dump);
        ASSERT_NO_FATAL_FAILURE(StartHere());
        QImage shot = WaitForView(0x353535);
        ASSERT_EQ(shot.pixel(View()) & 0xFFFFFF, 0x353535u) << "the home screen's new-project tile";
        ASSERT_TRUE(ClickOn(WindowQuery().Id(11179))) << "the new-project tile";
        const xcb_window_t form = WaitForWindow(C(), m_input->Root(), "New Project", kLong);
        ASSERT_NE(form, 0u) << "no new-project form";
        ASSERT_TRUE(ClickOn(WindowQuery().Id(1).Title("OK"))) << "the form's OK";
        WaitUntilHidden(C(), form, kLong);
        ASSERT_TRUE(m_locator->Wait(WindowQuery().Id(11265), kLong).has_value()) << "the guided tour";
        ASSERT_TRUE(ClickOn(WindowQuery().Id(11265))) << "the tour's close";
        ASSERT_TRUE(WaitGone(WindowQuery().Id(11265))) << "the guided tour stays";
        shot = WaitForView(0x222222);
        ASSERT_EQ(shot.pixel(View()) & 0xFFFFFF, 0x222222u) << "the editor";
        std::vector<std::string> projects;
        const auto written = Clock::now() + kLong;
        while ((projects = FilesUnder(m_dir.Path().string(), ".qvxp")).empty() && Clock::now() < written)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_EQ(projects.size(), 1u) << "the new project's file";
        m_project = projects[0];
        m_emptyEditor = shot;
    }

    // The three media through Ctrl+I's chooser, each to its tile; the clip
    // and the picture on the main video track, the sound on the audio track.
    // The clip's size question is answered Continue: the project takes 1280 x 720.
    void MediaOnTimeline()
    {
        for (const std::string& file : {m_clip, m_still, m_sound}) {
            const QImage before = Grab();
            ASSERT_NO_FATAL_FAILURE(Import(fs::path(file).filename().string()));
            const QImage shot = WaitForSettled(before, Contents(before), 1000);
            ASSERT_GT(Changed(shot, before, Contents(before)), 1000) << "a tile for " << file;
        }
        const auto acceptProfile = [&] {
            const WindowQuery ok = WindowQuery().Title("Continue");
            ASSERT_TRUE(m_locator->Wait(ok, kLong).has_value()) << "the profile question";
            ASSERT_TRUE(ClickOn(ok)) << "OK of the profile question";
            EXPECT_TRUE(WaitGone(ok)) << "the question closed";
        };
        ASSERT_NO_FATAL_FAILURE(AddMedia(1, 0, "Main V1", "the clip", acceptProfile));
        ASSERT_NO_FATAL_FAILURE(AddMedia(1, 1, "Main V1", "the picture"));
        ASSERT_NO_FATAL_FAILURE(AddMedia(2, 2, "Main A1", "the sound"));
        const QImage shot = Grab();
        const std::string xml = ReadFile(m_project);
        auto tracks = SavedTracks(xml);
        ASSERT_EQ(tracks["Main V1"].size(), 2u) << Describe(tracks["Main V1"]);
        ASSERT_EQ(tracks["Main A1"].size(), 1u) << Describe(tracks["Main A1"]);
        EXPECT_NE(xml.find("Resolution=\"1280:720\""), std::string::npos) << "the clip's size taken";
        Record("00-media.png", "A new project from the home screen's tile; a testsrc2 clip, a picture and a sound "
                               "imported through Ctrl+I's chooser, the clip and the picture on the main video "
                               "track by Q, the sound on the audio track; the clip's size taken for the project.",
               shot);
    }

    // A click near a clip row's end (its track becomes the active one), one
    // on a tile and Q put the tile's media at the track's end, checked in
    // the saved project. Q waits until the tile shows selected, as a person
    // looks before the key: the window manager holds each click for its
    // focus binding and replays it, so a key sent at once can reach the
    // program before the click (and Q then adds the media selected before).
    void AddMedia(size_t row, int tile, const std::string& track, const std::string& what,
                  const std::function<void()>& answer = {})
    {
        const size_t before = SavedTracks(ReadFile(m_project))[track].size();
        const std::vector<TreeWindow> rows = Rows();
        ASSERT_EQ(rows.size(), 3u) << what << ": V2, Main V1 and Main A1";
        const std::optional<int> endBefore = SettledClipEnd(rows[row]);
        ASSERT_TRUE(endBefore || before == 0) << what << ": the end of row " << row << " before";
        ASSERT_TRUE(ClickInRow(row, rows[row].Width() - 40)) << what << ": row " << row;
        ASSERT_TRUE(ClickTile(tile)) << what << ": tile " << tile;
        const QRect box = TileBox(tile);
        const QImage selected = WaitForShot([&](const QImage& s) { return SelectedFill(s, box) > 300; });
        ASSERT_GT(SelectedFill(selected, box), 300) << what << ": tile " << tile << " never showed selected";
        ASSERT_TRUE(m_input->Key('q')) << what;
        if (answer) {
            ASSERT_NO_FATAL_FAILURE(answer());
        }
        const auto grew = [&](const QImage& s) {
            const std::optional<int> end = ClipEnd(s, rows[row]);
            return end && (!endBefore || *end > *endBefore + 10);
        };
        const QImage shot = WaitForShot(grew);
        ASSERT_TRUE(grew(shot)) << what << ": tile " << tile << " at the end of row " << row;
        const std::vector<SavedClip> clips = SavedTracks(Save())[track];
        ASSERT_EQ(clips.size(), before + 1) << what << ": " << Describe(clips);
        EXPECT_EQ(clips.back().media, tile) << what << ": Q added another media than the tile clicked";
    }
    // The pixels of a tile's box in the fill of a selected tile (a hovered
    // one is darker, a plain one darker still).
    static int SelectedFill(const QImage& shot, const QRect& box)
    {
        int count = 0;
        const QRect inside = box & shot.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                count += (shot.pixel(x, y) & 0xFFFFFF) == 0x353535;
        return count;
    }

    // The main video track's first clip, double-clicked until the clip
    // effects pane shows; its OK.
    std::optional<TreeWindow> OpenClipPane()
    {
        const std::vector<TreeWindow> rows = Rows();
        if (rows.size() != 3)
            return std::nullopt;
        const std::optional<int> start = ClipStart(Grab(), rows[1]);
        if (!start)
            return std::nullopt;
        const std::optional<QPoint> at = m_input->ToRoot(*m_locator, rows[1], *start + 12, rows[1].Height() / 2);
        if (!at)
            return std::nullopt;
        std::optional<TreeWindow> ok;
        if (DoubleClickUntilShown(*m_input, *m_locator, *at, kPaneOk, kLong))
            ok = m_locator->Find(WindowQuery().Id(kPaneOk));
        return ok;
    }

    // The saved units' tags ("<CRCUnitArr …"), in order; the first named name.
    static std::vector<std::string> Units(const std::string& xml)
    {
        std::vector<std::string> found;
        for (size_t at = xml.find("<CRCUnitArr "); at != std::string::npos; at = xml.find("<CRCUnitArr ", at + 1))
            found.push_back(xml.substr(at, xml.find('>', at) - at));
        return found;
    }
    static std::string UnitNamed(const std::string& xml, const std::string& name)
    {
        for (const std::string& unit : Units(xml))
            if (Attribute(unit, "Name") == name)
                return unit;
        return {};
    }
    // The name of a unit the project after holds and the one before did not.
    static std::string NewUnitName(const std::string& before, const std::string& after)
    {
        const std::vector<std::string> old = Units(before);
        for (const std::string& unit : Units(after))
            if (std::find(old.begin(), old.end(), unit) == old.end())
                return Attribute(unit, "Name");
        return {};
    }
    // The shown window of id whose row (its parent) holds the value row's
    // label titled label.
    std::optional<TreeWindow> InRow(const std::string& label, long long id) const
    {
        const std::vector<TreeWindow> windows = ReadWindowTree(m_locator->Path());
        for (const TreeWindow& l : windows)
            if (l.visible && l.id == kRowLabel && l.title == label)
                for (const TreeWindow& w : windows)
                    if (w.visible && w.parent == l.parent && w.id == id)
                        return w;
        return std::nullopt;
    }
    // The read-out of the value row labelled label; empty without it.
    std::string ReadOutOf(const std::string& label) const
    {
        const std::optional<TreeWindow> value = InRow(label, kRowValue);
        return value ? value->title : std::string();
    }
    // The title of the first shown window with id; empty without one.
    std::string ShownTitle(long long id) const
    {
        for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
            if (w.visible && w.id == id)
                return w.title;
        return {};
    }
    // A clip of a row double-clicked at x (row-relative) until a pane shows;
    // its OK.
    std::optional<TreeWindow> OpenPaneAt(size_t row, int x)
    {
        const std::vector<TreeWindow> rows = Rows();
        if (row >= rows.size())
            return std::nullopt;
        const std::optional<QPoint> at = m_input->ToRoot(*m_locator, rows[row], x, rows[row].Height() / 2);
        if (!at)
            return std::nullopt;
        std::optional<TreeWindow> ok;
        if (DoubleClickUntilShown(*m_input, *m_locator, *at, kPaneOk, kLong))
            ok = m_locator->Find(WindowQuery().Id(kPaneOk));
        return ok;
    }

    // The effect page's search: a click into its field, the text typed once
    // the field shows its focus (keys before that reach the timeline, where
    // Ctrl+A selects every clip), Enter; the refilled list.
    std::optional<TreeWindow> SearchEffects(const std::string& text)
    {
        const auto field = [&]() -> std::optional<TreeWindow> {
            for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
                if (w.visible && (w.id == kSearchA || w.id == kSearchB) && w.Width() > 20)
                    return w;
            return std::nullopt;
        };
        std::optional<TreeWindow> search;
        for (const auto until = Clock::now() + kLong; !(search = field()) && Clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!search)
            return std::nullopt;
        const std::optional<QPoint> centre = m_input->CentreOf(*m_locator, *search);
        const std::optional<QPoint> corner = m_input->ToRoot(*m_locator, *search, 0, 0);
        if (!centre || !corner)
            return std::nullopt;
        const QRect box(*corner, QSize(search->Width(), search->Height()));
        for (int attempt = 0; attempt < 3; ++attempt) {
            const QImage before = GrabWindow(C(), m_input->Root());
            m_input->Click(*centre);
            const QImage focused = WaitForRoot([&](const QImage& s) { return Changed(s, before, box) > 0; },
                                               std::chrono::seconds(10));
            if (Changed(focused, before, box) == 0)
                continue;
            if ((attempt > 0 && !m_input->Key('a', {kControl})) || !Type(*m_input, text))
                return std::nullopt;
            // The typed text drawn: the field holds still over two grabs.
            QImage last;
            WaitForRoot([&](const QImage& s) {
                const QImage now = s.copy(box);
                return Changed(s, focused, box) > 20 && std::exchange(last, now) == now;
            }, std::chrono::seconds(30));
            m_input->Key(kReturn);
            return ShownTileList();
        }
        return std::nullopt;
    }

    // The clip menu of the main video track's clip (0 the first) by a
    // right click; its entry `downs` arrow presses down, Enter; waits for
    // the window with id the entry opens.
    std::optional<TreeWindow> ClipMenuEntry(int clip, int downs, long long id)
    {
        for (const auto until = Clock::now() + kLong; Clock::now() < until;) {
            const std::vector<TreeWindow> rows = Rows();
            const std::vector<SavedClip> clips = SavedTracks(ReadFile(m_project))["Main V1"];
            const std::optional<int> start = rows.size() == 3 ? ClipStart(Grab(), rows[1]) : std::nullopt;
            const std::optional<int> end = rows.size() == 3 ? ClipEnd(Grab(), rows[1]) : std::nullopt;
            const int frames = clips.empty() ? 0 : clips.back().start + clips.back().length;
            if (!start || !end || frames <= 0 || clip >= int(clips.size()))
                return std::nullopt;
            const double perFrame = double(*end - *start) / frames;
            const int x = *start + int((clips[clip].start + clips[clip].length / 2.0) * perFrame);
            const std::optional<QPoint> at = m_input->ToRoot(*m_locator, rows[1], x, rows[1].Height() / 2);
            if (!at)
                return std::nullopt;
            m_input->Click(*at);
            m_input->Click(*at, 3);
            bool shown = false;
            for (const auto menu = Clock::now() + std::chrono::seconds(10); !shown && Clock::now() < menu;) {
                for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
                    shown = shown || (w.visible && w.className.rfind("QVKitPopupMenu", 0) == 0);
                if (!shown)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (!shown)
                continue;
            for (int i = 0; i < downs; ++i)
                m_input->Key(0xFF54);
            m_input->Key(kReturn);
            if (const std::optional<TreeWindow> w = m_locator->Wait(WindowQuery().Id(id), std::chrono::seconds(20)))
                return w;
            m_input->Key(0xFF1B);
        }
        return std::nullopt;
    }
    // The frames of a time the program shows as "hh:mm:ss;ff" at 25 fps; -1
    // for another text.
    static int FramesOf(const std::string& time)
    {
        int h = 0, m = 0, sec = 0, f = 0;
        return std::sscanf(time.c_str(), "%d:%d:%d%*[;:]%d", &h, &m, &sec, &f) == 4 ? ((h * 60 + m) * 60 + sec) * 25 + f
                                                                                  : -1;
    }
    // The player seeked to timeline frame by a click on the ruler (frame 0
    // at the main video track's start, the frames per pixel from its clips);
    // its picture once it holds still, with the frame asked for (a click
    // lands within a frame of it: a frame is under two pixels wide).
    std::optional<std::pair<int, QImage>> PlayerAt(int frame)
    {
        const std::vector<TreeWindow> rows = Rows();
        if (rows.size() != 3)
            return std::nullopt;
        const QImage now = Grab();
        const std::optional<int> start = ClipStart(now, rows[1]), end = ClipEnd(now, rows[1]);
        const std::vector<SavedClip> clips = SavedTracks(ReadFile(m_project))["Main V1"];
        const int frames = clips.empty() ? 0 : clips.back().start + clips.back().length;
        if (!start || !end || frames <= 0)
            return std::nullopt;
        const double perFrame = double(*end - *start) / frames;
        const std::optional<QImage> picture = SeekPreview(frame, *start, perFrame, [](const QImage&) { return true; });
        if (!picture)
            return std::nullopt;
        return std::make_pair(frame, *picture);
    }

    // The saved effects' elements, in order.
    static std::vector<std::string> Filters(const std::string& xml)
    {
        std::vector<std::string> found;
        for (size_t at = xml.find("<CRFilter "); at != std::string::npos; at = xml.find("<CRFilter ", at + 1))
            found.push_back(xml.substr(at, xml.find('>', at) - at));
        return found;
    }
    // The shown window with id in the pane (the contents' place, the upper
    // left of the frame).
    std::optional<TreeWindow> PaneWindow(long long id) const
    {
        const QRect frame = FrameRect();
        for (const TreeWindow& w : ReadWindowTree(m_locator->Path())) {
            if (!w.visible || w.id != id || w.Width() < 20)
                continue;
            const std::optional<QPoint> at = m_input->CentreOf(*m_locator, w);
            if (at && at->x() < frame.center().x() && at->y() < frame.center().y())
                return w;
        }
        return std::nullopt;
    }
    // The screen once it holds still over two grabs.
    QImage StillRoot()
    {
        QImage last;
        return WaitForRoot([&](const QImage& s) { return std::exchange(last, s) == s; }, std::chrono::seconds(30));
    }

    // The X resources a desktop sets for its scale (what xrdb loads): Xft.dpi
    // on the screen's root, which the program's toolkit reads at its start.
    void SetResourceDpi(int dpi)
    {
        const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
        xcb_generic_error_t* error = xcb_request_check(
            C(), xcb_change_property_checked(C(), XCB_PROP_MODE_REPLACE, m_input->Root(), XCB_ATOM_RESOURCE_MANAGER,
                                             XCB_ATOM_STRING, 8, uint32_t(resources.size()), resources.data()));
        const bool failed = error != nullptr;
        free(error);
        ASSERT_FALSE(failed) << "the screen's resources";
    }
    // The rows of box on shot that hold drawn text: those with a pixel far
    // from the box's commonest colour (its face), the box's outer columns
    // (a frame's sides) and rows all across (a frame's top and bottom) apart.
    int InkHeight(const QImage& shot, const QRect& box) const
    {
        const int side = Scaled(3);
        const QRect in = box.adjusted(side, 0, -side, 0) & shot.rect();
        if (in.width() < 4 || in.height() < 4)
            return 0;
        std::map<QRgb, int> colours;
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x)
                ++colours[shot.pixel(x, y) & 0xFFFFFF];
        const QRgb face = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                              return a.second < b.second;
                          })->first;
        const auto far = [&](QRgb p) {
            return std::abs(qRed(p) - qRed(face)) > 48 || std::abs(qGreen(p) - qGreen(face)) > 48 ||
                   std::abs(qBlue(p) - qBlue(face)) > 48;
        };
        int first = -1, last = -1;
        for (int y = in.top(); y <= in.bottom(); ++y) {
            int n = 0;
            for (int x = in.left(); x <= in.right(); ++x)
                n += far(shot.pixel(x, y));
            if (n > 0 && n < in.width() * 9 / 10)
                last = y, first = first < 0 ? y : first;
        }
        return first < 0 ? 0 : last - first + 1;
    }
    // A pane, dialog or pop-up a person opened, on shot: every shown
    // top-level window lies inside the screen, and so does every window
    // shown whole (inside each of its parents). At a scale above 1.0 no
    // label is drawn unscaled: a window shown whole and under no other
    // top-level window whose title has a capital or a digit and no letter
    // reaching below the line draws its capitals at least Scaled(7) pixels
    // tall (the program's 8-pt face draws them 8 pixels tall at 96 dpi and
    // 12-13 at 144, its 10-pt face 10 at 96). Windows that draw no text
    // (their titles are names) are not judged; the pane must show a few that
    // are. The measured labels and their smallest capitals go to the page.
    void Fits(const std::string& what, const QImage& shot)
    {
        const QRect screen = shot.rect();
        const std::vector<TreeWindow> windows = ReadWindowTree(m_locator->Path());
        std::map<uint64_t, const TreeWindow*> byHandle;
        for (const TreeWindow& w : windows)
            byHandle[w.handle] = &w;
        // Each shown top-level's place on the root, found once; those over
        // the frame (dialogs, lists, pop-ups).
        std::map<uint64_t, QPoint> origins;
        std::vector<std::pair<uint64_t, QRect>> over;
        for (const TreeWindow& w : windows)
            if (w.visible && w.handle == w.top && w.Width() > 0 && w.Height() > 0)
                if (const std::optional<QPoint> at = m_input->ToRoot(*m_locator, w, 0, 0)) {
                    origins[w.handle] = *at;
                    const QRect box(*at, QSize(w.Width(), w.Height()));
                    if (w.className != "QORVANTEL")
                        over.emplace_back(w.handle, box);
                    EXPECT_TRUE(screen.contains(box))
                        << what << ": " << w.className << " \"" << w.title << "\" at " << at->x() << "," << at->y()
                        << " " << w.Width() << " x " << w.Height() << " leaves the screen";
                }
        int judged = 0, smallest = INT_MAX;
        for (const TreeWindow& w : windows) {
            const auto top = byHandle.find(w.top);
            if (w.handle == w.top || top == byHandle.end() || !origins.count(w.top) || w.Width() <= 0 || w.Height() <= 0)
                continue;
            // Shown whole: it and each parent visible, inside each parent.
            const QRect own(w.left, w.topEdge, w.Width(), w.Height());
            bool whole = w.visible;
            for (const TreeWindow* at = &w; whole && at->handle != at->top;) {
                const auto parent = byHandle.find(at->parent);
                whole = parent != byHandle.end() && parent->second->visible &&
                        QRect(parent->second->left, parent->second->topEdge, parent->second->Width(),
                              parent->second->Height())
                            .contains(own);
                at = whole ? parent->second : at;
            }
            if (!whole)
                continue;
            const QRect box = own.translated(origins[w.top] - QPoint(top->second->left, top->second->topEdge));
            EXPECT_TRUE(screen.contains(box)) << what << ": " << w.className << " \"" << w.title << "\" at "
                                              << box.x() << "," << box.y() << " " << box.width() << " x "
                                              << box.height() << " leaves the screen";
            const bool capitals = std::any_of(w.title.begin(), w.title.end(), [](char c) {
                return std::isupper(uint8_t(c)) || std::isdigit(uint8_t(c));
            });
            const bool below = w.title.find_first_of("gjpqyQ,;()[]{}|/@$_") != std::string::npos;
            const bool covered = std::any_of(over.begin(), over.end(), [&](const std::pair<uint64_t, QRect>& t) {
                return t.first != w.top && t.second.intersects(box);
            });
            if (m_scale == 1.0 || !capitals || below || covered || w.Height() > Scaled(40))
                continue;
            const int ink = InkHeight(shot, box);
            if (ink == 0)
                continue;
            ++judged;
            smallest = std::min(smallest, ink);
            EXPECT_GE(ink, Scaled(7)) << what << ": the label \"" << w.title << "\" (" << w.className << " " << w.id
                                      << ", " << w.Width() << " x " << w.Height() << ") draws its capitals " << ink
                                      << " pixels tall";
        }
        if (m_scale == 1.0)
            return;
        EXPECT_GE(judged, 3) << what << ": too few labels to judge the scale by";
        Figure(what + ": " + std::to_string(judged) + " labels measured, their smallest capitals " +
               std::to_string(smallest) + " px tall (at least " + std::to_string(Scaled(7)) + ")");
    }

    // The steps, in the order a person takes them.
    void StepEffectValues();
    void StepPlayerFrame();
    void StepTitle();
    void StepBackgroundShape();
    void StepTransition();
    void StepTransFilter();
    void StepSpeed();
    void StepVoice();
    void StepKept();
    void StepExported();

    // Short media: a moving testsrc2 clip without sound (the voice is
    // measured alone in the export), a picture and a tone, two seconds each.
    void MakeMedia()
    {
        m_clip = Media::Make("walk.mp4", vxtest::Join({{"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=2"},
                                                       vxtest::kH264}));
        m_still = Media::Still("still.png", 1280, 720);
        m_sound = Media::Make("tone.wav", {"-f", "lavfi", "-i", "sine=frequency=330:duration=2", "-c:a", "pcm_s16le"});
        for (const std::string& file : {m_clip, m_still, m_sound})
            ASSERT_TRUE(fs::exists(file)) << file;
    }

    std::unique_ptr<Openbox> m_wm;
    std::string m_clip, m_still, m_sound, m_tmp;
    QImage m_emptyEditor;
    std::string m_values; // the project as the last step saved it
    std::pair<double, double> m_titleRows{0, 0}; // the title's text rows on the player
};

void JourneyValues::StepEffectValues()
{
    const std::vector<TreeWindow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const std::optional<int> start = ClipStart(Grab(), rows[1]);
    ASSERT_TRUE(start.has_value()) << "step 1: the clip";
    ASSERT_TRUE(ClickInRow(1, *start + 12)) << "step 1: the clip selected";
    const std::optional<TreeWindow> effects = ShowPage(kEffectTab);
    ASSERT_TRUE(effects.has_value()) << "step 1: the effect page";
    ASSERT_TRUE(TileDrawn(*effects, 3)) << "step 1: Blur's tile is never drawn";
    const QImage plain = Grab();
    ASSERT_TRUE(AddFromPage(*effects, 3)) << "step 1: Blur's add mark";
    ASSERT_FALSE(Refused(plain)) << "step 1: Blur refused";
    ASSERT_EQ(Count(Save(), "<CRFilter "), 1) << "step 1: Blur saved";
    const std::optional<TreeWindow> found = SearchEffects("colorama");
    ASSERT_TRUE(found.has_value()) << "step 1: the search for Colorama";
    ASSERT_TRUE(TileDrawn(*found, 0)) << "step 1: Colorama's tile";
    {
        // Only Colorama's tile: where a second tile would go stays plain.
        const std::optional<QPoint> second = m_input->ToRoot(*m_locator, *found, TileOrigin(1).x(), TileOrigin(1).y());
        ASSERT_TRUE(second.has_value());
        const QRect box(*second + QPoint(Scaled(5), Scaled(5)), QSize(Scaled(100), Scaled(60)));
        EXPECT_LT(Varied(WaitForRoot([&](const QImage& s) { return Varied(s, box) < 50; }), box), 50)
            << "step 1: the search found more than Colorama";
    }
    Record("01-search.png", "The effect page's search finds Colorama.", GrabWindow(C(), m_input->Root()));
    // The clip's effect badge shows already: the saved project tells. A
    // click on the add mark while the searched list is still refilled is
    // lost: the mark is clicked again.
    bool colorama = false;
    for (int attempt = 0; attempt < 3 && !colorama; ++attempt) {
        ASSERT_TRUE(AddFromPage(*found, 0)) << "step 1: Colorama's add mark";
        for (const auto until = Clock::now() + std::chrono::seconds(30); !colorama && Clock::now() < until;) {
            PointAtFrame();
            m_input->Key('s', {kControl});
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const std::string text = ReadFile(m_project);
            colorama = text.find("</CBRANWEKP>") != std::string::npos && Count(text, "<CRFilter ") == 2;
        }
    }
    std::string xml = ReadFile(m_project);
    ASSERT_EQ(Count(xml, "<CRFilter "), 2) << "step 1: two effects saved";
    const std::vector<std::string> added = Filters(xml);
    const std::optional<QRect> preview = PreviewBox();
    ASSERT_TRUE(preview.has_value()) << "step 1: the player's picture";

    // The pane: Blur's slider dragged to the right, another map chosen in
    // Colorama's list; the player's picture follows each.
    const std::optional<TreeWindow> ok = OpenClipPane();
    ASSERT_TRUE(ok.has_value()) << "step 1: no clip effects pane after a double-click";
    std::optional<TreeWindow> slider;
    for (const auto until = Clock::now() + kLong; !(slider = PaneWindow(kSlider)) && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(slider.has_value()) << "step 1: Blur's slider in the pane";
    const QImage opened = StillRoot();
    Fits("step 1: the clip effects pane", opened);
    Record("01-pane.png", "A double-click on the clip opens the clip effects pane with Blur's and Colorama's panels.",
           opened);
    const QPoint from = *m_input->ToRoot(*m_locator, *slider, slider->Width() / 10, slider->Height() / 2);
    const QPoint to = *m_input->ToRoot(*m_locator, *slider, slider->Width() * 9 / 10, slider->Height() / 2);
    m_input->Drag(from, to, 16);
    const int enough = preview->width() * preview->height() / 50;
    const QImage blurred = WaitForRoot([&](const QImage& s) { return Changed(s, opened, *preview) > enough; });
    EXPECT_GT(Changed(blurred, opened, *preview), enough) << "step 1: the player's picture after Blur's slider";
    Record("01-blur.png", "Blur's slider dragged to the right: the player's picture is blurred more.", blurred);

    // Colorama's panel opened by its head (the pane opens the first panel
    // only; a closed panel's rows are hidden): its map list shows and is
    // drawn.
    EXPECT_FALSE(PaneWindow(kColoramaMap).has_value()) << "step 1: Colorama's rows shown while its panel is closed";
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPanelHead).Title("Colorama"))) << "step 1: Colorama's panel head";
    std::optional<TreeWindow> map;
    for (const auto until = Clock::now() + kLong; Clock::now() < until;) {
        map = PaneWindow(kColoramaMap);
        const std::optional<QPoint> corner = map ? m_input->ToRoot(*m_locator, *map, 0, 0) : std::nullopt;
        if (corner && Varied(GrabWindow(C(), m_input->Root()), QRect(*corner, QSize(map->Width(), map->Height()))) > 50)
            break;
        map.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_TRUE(map.has_value()) << "step 1: Colorama's map list in the pane";
    const QImage beforeMap = StillRoot();
    m_input->Click(*m_input->CentreOf(*m_locator, *map));
    const QImage dropped = WaitForRoot([&](const QImage& s) { return Changed(s, beforeMap, s.rect()) > 500; });
    Fits("step 1: Colorama's map list", StillRoot());
    Record("01-map-list.png", "Colorama's map list open.", dropped);
    m_input->Key(0xFF54);
    m_input->Key(0xFF54);
    m_input->Key(kReturn);
    const QImage mapped = WaitForRoot([&](const QImage& s) { return Changed(s, beforeMap, *preview) > enough; });
    EXPECT_GT(Changed(mapped, beforeMap, *preview), enough) << "step 1: the player's picture after Colorama's map";
    Record("01-colorama.png", "Another map chosen in Colorama's list: the player's picture takes its colours.", mapped);
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPaneOk))) << "step 1: the pane's OK";
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kPaneOk))) << "step 1: the pane stays after OK";

    // Saved: both effects changed; one Ctrl+Z takes both back, Ctrl+Y gives
    // them again.
    PointAtFrame();
    xml = Save();
    const std::vector<std::string> edited = Filters(xml);
    ASSERT_EQ(edited.size(), 2u) << "step 1: the two effects after OK";
    EXPECT_NE(edited[0], added[0]) << "step 1: Blur's value saved";
    EXPECT_NE(edited[1], added[1]) << "step 1: Colorama's map saved";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    EXPECT_EQ(Filters(Save()), added) << "step 1: one Ctrl+Z takes both values back";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('y', {kControl}));
    xml = Save();
    EXPECT_EQ(Filters(xml), edited) << "step 1: Ctrl+Y gives both back";
    Record("01-undo-redo.png", "OK; the saved project holds both values; one Ctrl+Z takes both back, Ctrl+Y gives them "
                               "again.", StillRoot());
    m_values = xml;
}

// 2. A mask with a rectangle frame: Crop Circle Mask tried from the effect
// page's search on the clip; a key frame added on its key-frame bar near the
// section's end (step 1's key frames: Blur's and Colorama's panels have no
// bar); there the frame's top left corner dragged on the player; the
// panel's position and size pairs follow and so does the picture; between
// the keys both lie between the keys' values; OK adds it as one step, which Ctrl+Z and Ctrl+Y take back and give
// again; a click on the clip after OK moves nothing.
void JourneyValues::StepPlayerFrame()
{
    const std::vector<TreeWindow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const std::optional<int> start = ClipStart(Grab(), rows[1]);
    ASSERT_TRUE(start.has_value()) << "step 2: the clip";
    ASSERT_TRUE(ClickInRow(1, *start + 12)) << "step 2: the clip selected";
    std::optional<TreeWindow> name;
    for (const auto until = Clock::now() + kLong; Clock::now() < until;) {
        const std::optional<TreeWindow> found = SearchEffects("crop circle mask");
        if (!found || !TileDrawn(*found, 0))
            continue;
        m_input->Click(*m_input->ToRoot(*m_locator, *found, 40, 30));
        // A tile of an effect the clip carries opens the clip's pane instead.
        if (!m_locator->Wait(WindowQuery().Id(kPaneOk), std::chrono::seconds(20)))
            continue;
        name = m_locator->Find(WindowQuery().Id(10364)) ? m_locator->Find(WindowQuery().Id(kTrialName)) : std::nullopt;
        if (name && name->title == "Crop Circle Mask")
            break;
        ASSERT_TRUE(ClickOn(WindowQuery().Id(kPaneCancel)));
        ASSERT_TRUE(WaitGone(WindowQuery().Id(kPaneOk)));
        name.reset();
    }
    ASSERT_TRUE(name.has_value()) << "step 2: no trial of Crop Circle Mask from its tile";
    const std::optional<QRect> preview = PreviewBox();
    ASSERT_TRUE(preview.has_value()) << "step 2: the player's picture";
    // The position (the top left corner) and size pairs, in percent of the
    // picture.
    const auto pairs = [&]() -> std::optional<std::array<double, 4>> {
        std::vector<TreeWindow> first, second;
        for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
            if (w.visible && (w.id == 10233 || w.id == 10236))
                (w.id == 10233 ? first : second).push_back(w);
        if (first.size() != 2 || second.size() != 2)
            return std::nullopt;
        const auto byTop = [](const TreeWindow& a, const TreeWindow& b) { return a.topEdge < b.topEdge; };
        std::sort(first.begin(), first.end(), byTop);
        std::sort(second.begin(), second.end(), byTop);
        return std::array<double, 4>{std::atof(first[0].title.c_str()), std::atof(second[0].title.c_str()),
                                     std::atof(first[1].title.c_str()), std::atof(second[1].title.c_str())};
    };
    std::optional<std::array<double, 4>> before;
    for (const auto until = Clock::now() + kLong; !(before = pairs()) && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(before.has_value()) << "step 2: the position and size pairs";
    const auto [x, y, w, h] = *before;
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    QImage framed = StillRoot();
    Record("02-mask-tried.png", "Crop Circle Mask tried from the effect page's search: its frame on the player, its "
                                "position and size pairs in the panel.", framed);
    // Key frames on the panel's key-frame bar: the section's start and a
    // key near its end, where the corner's drag below sets the frame's
    // other place and size.
    const std::optional<TreeWindow> add = m_locator->Wait(WindowQuery().Id(kKeyAdd), kLong);
    ASSERT_TRUE(add.has_value()) << "step 2: the key-frame bar's add button";
    const std::optional<TreeWindow> ruler = m_locator->Find(WindowQuery().Id(kKeyRuler));
    ASSERT_TRUE(ruler.has_value()) << "step 2: the key-frame bar's ruler";
    std::optional<TreeWindow> bar;
    for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
        if (w.handle == add->parent)
            bar = w;
    ASSERT_TRUE(bar.has_value()) << "step 2: the key-frame bar";
    const QRect barBox(*m_input->ToRoot(*m_locator, *bar, 0, 0), QSize(bar->Width(), bar->Height()));
    const QRect rulerBox(*m_input->ToRoot(*m_locator, *ruler, 0, 0), QSize(ruler->Width(), ruler->Height()));
    // A key added where the cursor is: its point shows on the bar (a click
    // the busy machine lost is given again).
    const auto addKey = [&](const std::string& what) {
        const QImage was = StillRoot();
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_TRUE(ClickOn(WindowQuery().Id(kKeyAdd))) << "step 2: the add button for " << what;
            if (Changed(WaitForRoot([&](const QImage& s) { return Changed(s, was, barBox) > 20; },
                                    std::chrono::seconds(20)),
                        was, barBox) > 20)
                return;
        }
        FAIL() << "step 2: no key point on the bar for " << what;
    };
    // The cursor put at a share of the section by a click on the bar's
    // ruler; the screen once the ruler and the player hold still.
    const auto cursorAt = [&](double share) {
        const QImage was = StillRoot();
        for (int attempt = 0; attempt < 3; ++attempt) {
            m_input->Click(*m_input->ToRoot(*m_locator, *ruler, int(ruler->Width() * share), ruler->Height() / 2));
            if (Changed(WaitForRoot([&](const QImage& s) { return Changed(s, was, rulerBox) > 10; },
                                    std::chrono::seconds(20)),
                        was, rulerBox) > 10)
                break;
        }
        return StillRoot();
    };
    // The section starts with the clip: its first key is the fixed one at
    // the start (the add button is disabled there).
    framed = cursorAt(0.9);
    ASSERT_NO_FATAL_FAILURE(addKey("the key near the end"));
    // The player once it holds still showing the mask's circle: a busy
    // machine may hold a picture drawn without the mask for a moment.
    const int whole = preview->width() * preview->height();
    const auto maskedStill = [&] {
        QImage last;
        return WaitForRoot([&](const QImage& s) {
            const QImage now = s.copy(*preview);
            return Lit(s, *preview) < whole / 2 && std::exchange(last, now) == now;
        });
    };
    framed = maskedStill();
    // A drag the busy machine lost (the window manager let the press through
    // after the moves) is done again from where the corner is then.
    std::optional<std::array<double, 4>> after = before;
    DragUntil(
        *m_input,
        [&] {
            const QPoint corner = preview->topLeft() + QPoint(int(std::lround((*after)[0] / 100 * preview->width())),
                                                              int(std::lround((*after)[1] / 100 * preview->height())));
            return std::optional<DragPath>({corner, corner - QPoint(preview->width() / 10, preview->height() / 10)});
        },
        [&] {
            if (const std::optional<std::array<double, 4>> now = pairs())
                after = now;
            return (*after)[2] > w + 2 && (*after)[3] > h + 2;
        });
    EXPECT_GT((*after)[2], w + 2) << "step 2: the size pair's width did not follow the dragged corner";
    EXPECT_GT((*after)[3], h + 2) << "step 2: the size pair's height did not follow the dragged corner";
    const int enough = preview->width() * preview->height() / 100;
    const QImage dragged = WaitForRoot([&](const QImage& s) { return Changed(s, framed, *preview) > enough; });
    EXPECT_GT(Changed(dragged, framed, *preview), enough) << "step 2: the picture did not follow the frame";
    Record("02-frame-dragged.png", "The frame's top left corner dragged up and to the left on the player: the size pair "
                                   "grows, the circle with it.", dragged);
    // Between the keys the mask lies between their places and sizes: the
    // pairs read so, and the player's circle (the mask leaves the rest
    // black) spans and covers between its two pictures at the keys.
    {
        const QImage atSecond = maskedStill();
        const QRect first = LitBox(framed, *preview), second = LitBox(atSecond, *preview);
        const auto between = [](double v, double a, double b) { return v > std::min(a, b) + 0.5 && v < std::max(a, b) - 0.5; };
        std::optional<std::array<double, 4>> middle;
        QImage shot;
        for (int attempt = 0; attempt < 3; ++attempt) {
            shot = cursorAt(0.45);
            middle = pairs();
            if (middle && between((*middle)[2], w, (*after)[2]))
                break;
        }
        ASSERT_TRUE(middle.has_value()) << "step 2: the pairs between the keys";
        EXPECT_TRUE(between((*middle)[2], w, (*after)[2]) && between((*middle)[3], h, (*after)[3]))
            << "step 2: the size between the keys is " << (*middle)[2] << " x " << (*middle)[3] << ", at the keys " << w
            << " x " << h << " and " << (*after)[2] << " x " << (*after)[3];
        const QRect circle = LitBox(shot, *preview);
        EXPECT_TRUE(between(circle.left(), first.left(), second.left()) && between(circle.top(), first.top(), second.top()) &&
                    between(circle.width(), first.width(), second.width()))
            << "step 2: the circle between the keys spans " << circle.x() << "," << circle.y() << " " << circle.width()
            << " x " << circle.height() << ", at the keys " << first.x() << "," << first.y() << " " << first.width()
            << " x " << first.height() << " and " << second.x() << "," << second.y() << " " << second.width() << " x "
            << second.height();
        const int lit = Lit(shot, *preview), small = Lit(framed, *preview), large = Lit(atSecond, *preview);
        EXPECT_TRUE(lit > small && lit < large) << "step 2: the circle between the keys covers " << lit
                                                << " pixels, at the keys " << small << " and " << large;
        Record("02-key-frames.png", "Key frames on the mask's key-frame bar (step 1's Blur and Colorama have no bar): "
                                    "one at the start, one near the end where the corner was dragged; between them "
                                    "the size pair reads " + std::to_string((*middle)[2]).substr(0, 4) + " x " +
                                    std::to_string((*middle)[3]).substr(0, 4) + " (" + std::to_string(w).substr(0, 4) +
                                    " x " + std::to_string(h).substr(0, 4) + " and " +
                                    std::to_string((*after)[2]).substr(0, 4) + " x " +
                                    std::to_string((*after)[3]).substr(0, 4) + " at the keys) and the player's circle "
                                    "spans and covers between its two sizes.", shot);
    }
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPaneOk))) << "step 2: the pane's OK";
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kPaneOk))) << "step 2: the pane stays after OK";
    const std::vector<std::string> before2 = Filters(m_values);
    const std::string xml = Save();
    const std::vector<std::string> with = Filters(xml);
    ASSERT_EQ(with.size(), before2.size() + 1) << "step 2: the mask kept";
    EXPECT_NE(with.back().find("VID15="), std::string::npos) << "step 2: the mask's size saved";
    Record("02-kept.png", "OK keeps the mask with the dragged frame's size; the saved project agrees.", Grab());
    // A click on the clip then selects it and moves nothing when the
    // pointer goes on.
    const std::optional<int> end = ClipEnd(Grab(), rows[1]);
    ASSERT_TRUE(ClickInRow(1, *start + 12)) << "step 2: the clip clicked after OK";
    PointAtFrame();
    StillRoot(); // whatever the move would drag has followed it
    const QImage settled = WaitForShot([&](const QImage& s) { return ClipStart(s, rows[1]).has_value(); });
    EXPECT_EQ(ClipStart(settled, rows[1]), start) << "step 2: a click after OK moved the clip";
    EXPECT_EQ(ClipEnd(settled, rows[1]), end) << "step 2: a click after OK moved the clip";
    // One Ctrl+Z takes the mask off, Ctrl+Y puts it back.
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    EXPECT_EQ(Filters(Save()), before2) << "step 2: Ctrl+Z leaves the mask";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('y', {kControl}));
    EXPECT_EQ(Save(), xml) << "step 2: Ctrl+Y does not give the mask back as it was";
    m_values = xml;
}

// 3. A title from the Text tab on V2 over the clip, its pane opened by a
// double-click: the text typed over the old one and selected, another face
// from the list, a fill and an outline colour from their chips' palettes,
// a built-in style from the style pop-up, the shadow switched on; dragged on
// the player by its move handle and rotated by its rotation handle; each
// changes the player's picture. OK names it after its text and keeps it as
// one step, which Ctrl+Z and Ctrl+Y take back and give again. What does not
// follow goes to the page as a defect found.
void JourneyValues::StepTitle()
{
    const std::vector<TreeWindow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The title lands at the cursor on the active track: near the start, so
    // that it lies over the clip.
    ASSERT_TRUE(PlayerAt(1).has_value()) << "step 3: the cursor near the start";
    ASSERT_TRUE(ClickInRow(0, rows[0].Width() - 40)) << "step 3: V2 made the active track";
    const std::optional<TreeWindow> texts = ShowPage(kTextTab);
    ASSERT_TRUE(texts.has_value()) << "step 3: the Text tab";
    ASSERT_TRUE(TileDrawn(*texts, 0)) << "step 3: the first title's tile is never drawn";
    const QImage plain = Grab();
    ASSERT_TRUE(AddFromPage(*texts, 0)) << "step 3: the title's add mark";
    ASSERT_FALSE(Refused(plain)) << "step 3: the title refused";
    std::string xml = Save();
    // V2 holds a blank up to the cursor, then the title.
    const std::vector<SavedClip> v2 = SavedTracks(xml)["V2"];
    ASSERT_TRUE(!v2.empty() && v2.back().length > 25) << "step 3: the title on V2: " << Describe(v2);
    const std::string added = xml;
    const QImage onTrack = WaitForShot([&](const QImage& s) { return ClipStart(s, rows[0]).has_value(); });
    const std::optional<int> start = ClipStart(onTrack, rows[0]);
    ASSERT_TRUE(start.has_value()) << "step 3: the title on V2's row";
    Record("03-title-added.png", "A title from the Text tab's first tile, added by its add mark at the cursor on V2, "
                                 "over the clip.", onTrack);

    const std::optional<QPoint> at = m_input->ToRoot(*m_locator, rows[0], *start + 12, rows[0].Height() / 2);
    ASSERT_TRUE(at.has_value());
    std::optional<TreeWindow> ok;
    if (DoubleClickUntilShown(*m_input, *m_locator, *at, kTitleOk, kLong))
        ok = m_locator->Find(WindowQuery().Id(kTitleOk));
    ASSERT_TRUE(ok.has_value()) << "step 3: no title pane after a double-click on the title";
    const std::optional<QRect> preview = PreviewBox();
    ASSERT_TRUE(preview.has_value()) << "step 3: the player's picture";
    const std::optional<TreeWindow> edit = m_locator->Wait(WindowQuery().Id(kTitleEdit), kLong);
    ASSERT_TRUE(edit.has_value()) << "step 3: the title's text edit";
    const QImage opened = StillRoot();
    Fits("step 3: the title pane", opened);
    Record("03-title-pane.png", "A double-click on the title opens the title pane.", opened);

    // A change of the look shows on the player: enough of its pixels change
    // from the picture before, which then holds still.
    const int enough = 200;
    const auto followed = [&](const QImage& before, const std::string& what) {
        QImage last;
        const QImage after = WaitForRoot([&](const QImage& s) {
            const QImage now = s.copy(*preview);
            return Changed(s, before, *preview) > enough && std::exchange(last, now) == now;
        });
        EXPECT_GT(Changed(after, before, *preview), enough) << "step 3: the player's picture after " << what;
        return after;
    };
    // The text typed over the old one; then all of it selected, so that the
    // look chosen next is the whole text's.
    m_input->Click(*m_input->CentreOf(*m_locator, *edit));
    ASSERT_TRUE(m_input->Key('a', {kControl}) && Type(*m_input, "Qor Vantel journey")) << "step 3: the text typed";
    QImage shot = followed(opened, "the text typed");
    Record("03-title-typed.png", "\"Qor Vantel journey\" typed over the title's text: the player shows it.", shot);
    ASSERT_TRUE(m_input->Key('a', {kControl})) << "step 3: the text selected";

    // Another face from the list: its second row, by the keys.
    QImage before = StillRoot();
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kTitleFace))) << "step 3: the face list";
    m_input->Key(0xFF54);
    m_input->Key(kReturn);
    shot = followed(before, "another face");
    const std::optional<TreeWindow> face = m_locator->Find(WindowQuery().Id(kTitleFace));
    ASSERT_TRUE(face.has_value());
    Record("03-title-face.png", "Another face from the face list (" + face->title + "): the player draws the text in it.",
           shot);

    // A colour of a chip's palette: its standard colours' row under the
    // row's label, 23 pixels apart; the chip's second click closes it.
    const auto pick = [&](long long chip, int colour, const std::string& what) {
        const QImage was = StillRoot();
        std::optional<TreeWindow> label;
        for (const auto until = Clock::now() + kLong; !label && Clock::now() < until;) {
            ASSERT_TRUE(ClickOn(WindowQuery().Id(chip))) << "step 3: the " << what << " chip";
            label = m_locator->Wait(WindowQuery().Id(kStandardColours), std::chrono::seconds(10));
        }
        ASSERT_TRUE(label.has_value()) << "step 3: the " << what << " chip's palette";
        Fits("step 3: the " + what + " chip's palette", StillRoot());
        const std::optional<QPoint> swatch =
            m_input->ToRoot(*m_locator, *label, Scaled(9 + 23 * colour), label->Height() + Scaled(17));
        ASSERT_TRUE(swatch.has_value());
        m_input->Click(*swatch);
        const QImage after = followed(was, "the " + what + " colour");
        Record("03-title-" + what + ".png", "A " + what + " colour from its chip's palette: the player's text takes it.",
               after);
        ASSERT_TRUE(ClickOn(WindowQuery().Id(chip))) << "step 3: the " << what << " chip again";
        ASSERT_TRUE(WaitGone(WindowQuery().Id(kStandardColours))) << "step 3: the " << what << " palette stays";
    };
    ASSERT_NO_FATAL_FAILURE(pick(kFillChip, 3, "fill"));
    ASSERT_NO_FATAL_FAILURE(pick(kOutlineChip, 1, "outline"));
    // A built-in style: the pop-up's second row's second swatch (46 pixels
    // apart from 24, 24 of the pop-up); a choice closes the pop-up.
    before = StillRoot();
    std::optional<TreeWindow> heading;
    for (const auto until = Clock::now() + kLong; !heading && Clock::now() < until;) {
        ASSERT_TRUE(ClickOn(WindowQuery().Id(kTitleStyle))) << "step 3: the style button";
        heading = m_locator->Wait(WindowQuery().Id(kStyleHeading), std::chrono::seconds(10));
    }
    ASSERT_TRUE(heading.has_value()) << "step 3: the style pop-up";
    std::optional<TreeWindow> popup;
    for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
        if (w.handle == heading->parent)
            popup = w;
    ASSERT_TRUE(popup.has_value()) << "step 3: the style pop-up's page";
    const QImage styles = StillRoot();
    Fits("step 3: the style pop-up", styles);
    Record("03-title-styles.png", "The style pop-up with the built-in styles.", styles);
    m_input->Click(*m_input->ToRoot(*m_locator, *popup, Scaled(24 + 46), Scaled(24 + 46)));
    EXPECT_TRUE(WaitGone(WindowQuery().Id(kStyleHeading))) << "step 3: the style pop-up stays after a choice";
    shot = followed(before, "a built-in style");
    Record("03-title-style.png", "A built-in style from the pop-up: the player's text takes its look.", shot);

    // The shadow switched on by its check box: the player's text shows no
    // shadow (looked at for a while, not waited for), nor with a placement
    // chosen in the detailed page.
    before = StillRoot();
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kShadowCheck))) << "step 3: the shadow's check box";
    shot = WaitForRoot([&](const QImage& s) { return Changed(s, before, *preview) > enough; }, std::chrono::seconds(15));
    if (Changed(shot, before, *preview) > enough)
        Record("03-title-shadow.png", "The shadow switched on by its check box: the player's text casts it.", shot);
    else
        Found("03-title-shadow.png", "The shadow switched on by its check box (its chip enabled) casts no shadow on "
                                     "the player's text.", shot);

    // Dragged on the player by its frame's move handle towards the middle;
    // the position boxes follow.
    // The boxes are the read-outs right of the X and Y labels.
    const auto position = [&] { return BoxesRightOf(ReadWindowTree(m_locator->Path()), kTitleX, kTitleY); };
    const std::optional<std::pair<std::string, std::string>> placed = position();
    ASSERT_TRUE(placed.has_value()) << "step 3: the position boxes";
    before = StillRoot();
    // A drag the busy machine lost is done again.
    std::optional<std::pair<std::string, std::string>> moved;
    const auto move = [&](const QImage& s) {
        const std::optional<MoveRotateHandles> grip = FindMoveRotateHandles(s, *preview);
        return grip ? std::optional<QPoint>(grip->move) : std::nullopt;
    };
    ASSERT_TRUE(DragHandleUntil(move, QPoint(preview->width() * 3 / 10, preview->height() * 4 / 10), [&] {
        return (moved = position()) && moved->first != placed->first && moved->second != placed->second;
    })) << "step 3: the title's move handle on the player";
    ASSERT_TRUE(moved.has_value());
    EXPECT_NE(moved->first, placed->first) << "step 3: the X box did not follow the drag";
    EXPECT_NE(moved->second, placed->second) << "step 3: the Y box did not follow the drag";
    shot = followed(before, "the drag");
    Record("03-title-dragged.png", "The title dragged on the player towards the middle: the position boxes follow (X " +
                                       moved->first + ", Y " + moved->second + ").", shot);
    // Rotated by its handle above the frame's middle: dragged from straight
    // up to 30 degrees right of it; the text turns about its middle, which
    // stays where it was dragged.
    before = StillRoot();
    const std::optional<MoveRotateHandles> handles = FindMoveRotateHandles(before, *preview);
    ASSERT_TRUE(handles && handles->rotate) << "step 3: the title's rotation handle on the player";
    const QPoint middle = handles->move, radius = *handles->rotate - middle;
    const double r = std::hypot(radius.x(), radius.y()) * 3;
    DragUntil(*m_input, *handles->rotate, middle + QPoint(int(r / 2), -int(r * 0.866)),
              [&] { return RootChanged(before, *preview) > enough; });
    shot = followed(before, "the rotation");
    const std::optional<MoveRotateHandles> turned = FindMoveRotateHandles(shot, *preview);
    EXPECT_TRUE(turned && (turned->move - middle).manhattanLength() <= 4) << "step 3: the rotation moved the title";
    Record("03-title-rotated.png", "The title rotated by its handle: it turns about its middle.", shot);
    // The rows of the player's picture the title's text lies in, as
    // fractions of its height, for step 9.
    m_titleRows = {double(middle.y() - preview->top() - kTitleHalfRows) / preview->height(),
                   double(middle.y() - preview->top() + kTitleHalfRows) / preview->height()};

    // OK names the title after its text.
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kTitleOk))) << "step 3: the pane's OK";
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kTitleOk))) << "step 3: the pane stays after OK";
    const QImage kept = StillRoot();
    PointAtFrame();
    xml = Save();
    EXPECT_NE(xml.find("Name=\"Qor Vantel journey\""), std::string::npos) << "step 3: the title named after its text";
    EXPECT_EQ(SavedTracks(xml), SavedTracks(added)) << "step 3: the title moved on the timeline";
    if (xml.find("VID7=\"Qor Vantel journey\"") != std::string::npos)
        Record("03-title-kept.png", "OK; the saved project holds the title's text and look.", kept);
    else
        Found("03-title-kept.png", "OK names the title after its text, but the saved project keeps the title's old "
                                   "text, face, colours, place and angle.", kept);
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    const std::string undone = Save();
    const QImage back = StillRoot();
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('y', {kControl}));
    const std::string edited = Save();
    EXPECT_EQ(edited, xml) << "step 3: Ctrl+Y gives the edited title";
    if (undone == added)
        Record("03-title-undo-redo.png", "One Ctrl+Z takes the title's edits back, Ctrl+Y gives them again; the saved "
                                         "project agrees.", back);
    else if (undone == xml)
        Found("03-title-undo-redo.png", "Ctrl+Z after the title pane's OK changes nothing in the saved project (nor does "
                                        "Ctrl+Y).", back);
    else if (Renamed(undone, "Title", "Qor Vantel journey") == added)
        Found("03-title-undo-redo.png", "Ctrl+Z after the title pane's OK takes the title's text and look back, but its "
                                        "name in the bin stays \"Qor Vantel journey\"; Ctrl+Y gives the edits again.",
              back);
    else
        ADD_FAILURE() << "step 3: Ctrl+Z after the title pane's OK took something else back";
    m_values = edited;
}

// 4. A gradient background and a shape. Two-Color Linear from the media
// page's backgrounds: its tile's pane, OK, Q at the main video track's end;
// double-clicked there, a preset's colours from the pane's preset grid and
// the angle's slider dragged change the player's picture; OK, Ctrl+Z,
// Ctrl+Y. A rectangle from the Shapes page's add mark on V2 over the
// background: its pane's line width dragged and its frame's body dragged on
// the player (the position's X box follows), each changing the picture; OK,
// Ctrl+Z, Ctrl+Y.
void JourneyValues::StepBackgroundShape()
{
    std::vector<TreeWindow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<SavedClip> mainBefore = SavedTracks(m_values)["Main V1"];
    const std::optional<int> endBefore = SettledClipEnd(rows[1]);
    ASSERT_TRUE(endBefore.has_value()) << "step 4: the main video track's end";
    // The main video track the active one: Q puts the background at its end.
    ASSERT_TRUE(ClickInRow(1, rows[1].Width() - 40)) << "step 4: Main V1 made the active track";
    ASSERT_TRUE(ClickId(kMediaTab)) << "step 4: the media page";
    const auto backgroundList = [&]() -> std::optional<TreeWindow> {
        const std::vector<TreeWindow> windows = ReadWindowTree(m_locator->Path());
        for (const TreeWindow& w : windows)
            if (w.id == kBackgroundList && w.className.rfind("CZEObjListCtrl:", 0) == 0 && Shown(windows, w))
                return w;
        return std::nullopt;
    };
    std::optional<TreeWindow> list;
    for (const auto until = Clock::now() + kLong; !list && Clock::now() < until;) {
        ASSERT_TRUE(ClickId(kBackgrounds)) << "step 4: the media page's Backgrounds";
        for (const auto seen = Clock::now() + std::chrono::seconds(5); !(list = backgroundList()) && Clock::now() < seen;)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(list.has_value()) << "step 4: the backgrounds' tiles";
    ASSERT_TRUE(TileDrawn(*list, kLinearTile)) << "step 4: Two-Color Linear's tile is never drawn";
    Record("04-backgrounds.png", "The media page's Backgrounds: the colour backgrounds' tiles.", StillRoot());
    std::optional<TreeWindow> ok;
    for (const auto until = Clock::now() + kLong; !ok && Clock::now() < until;) {
        const QPoint tile = TileOrigin(kLinearTile);
        m_input->MoveTo(*m_input->ToRoot(*m_locator, *list, tile.x() + 50, tile.y() + 30));
        m_input->Click(*m_input->ToRoot(*m_locator, *list, tile.x() + 55, tile.y() + 34));
        ok = m_locator->Wait(WindowQuery().Id(kPaneOk), std::chrono::seconds(10));
    }
    ASSERT_TRUE(ok.has_value()) << "step 4: no pane from Two-Color Linear's tile";
    Record("04-background-new.png", "Two-Color Linear's tile opens the pane of a new background.", StillRoot());
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPaneOk))) << "step 4: the new background's OK";
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kPaneOk))) << "step 4: the pane stays after OK";
    // OK leaves the background selected in the bin: Q puts it on the track.
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('q')) << "step 4: Q";
    const QImage placed = WaitForShot([&](const QImage& s) {
        const std::optional<int> end = ClipEnd(s, rows[1]);
        return end && *end > *endBefore + 10;
    });
    std::string xml = Save();
    const std::vector<SavedClip> main = SavedTracks(xml)["Main V1"];
    ASSERT_EQ(main.size(), mainBefore.size() + 1) << "step 4: the background at the main track's end: " << Describe(main);
    ASSERT_EQ(Count(xml, "<CRClip Type=\"8\""), 1) << "step 4: the background in the saved bin";
    const std::string backgroundName = NewUnitName(m_values, xml);
    const auto BackgroundUnit = [&](const std::string& text) { return UnitNamed(text, backgroundName); };
    const std::string plainBackground = BackgroundUnit(xml);
    ASSERT_FALSE(plainBackground.empty()) << "step 4: the background's saved values";
    Record("04-background-placed.png", "OK keeps the background in the bin; Q puts it at the main video track's end.",
           placed);

    // The player at the background's middle; its pane by a double-click.
    const int middle = main.back().start + main.back().length / 2;
    ASSERT_TRUE(PlayerAt(middle).has_value()) << "step 4: the player at the background";
    const std::optional<QRect> preview = PreviewBox();
    ASSERT_TRUE(preview.has_value()) << "step 4: the player's picture";
    const std::optional<int> end = SettledClipEnd(rows[1]);
    ASSERT_TRUE(end.has_value());
    ok = OpenPaneAt(1, *end - 20);
    ASSERT_TRUE(ok.has_value()) << "step 4: no background pane after a double-click on it";
    const std::optional<TreeWindow> preset = m_locator->Wait(WindowQuery().Id(kPreset), kLong);
    ASSERT_TRUE(preset.has_value()) << "step 4: the pane's Preset";
    const QImage opened = StillRoot();
    Record("04-background-pane.png", "A double-click on the background opens its pane.", opened);
    const int enough = preview->width() * preview->height() / 10;
    // The preset grid's seventh picture: both colours.
    const WindowQuery gridQuery = WindowQuery().Id(kPresetGrid).Class("CZEWND:400000:8:7f00:10");
    std::optional<TreeWindow> grid;
    for (const auto until = Clock::now() + kLong; !grid && Clock::now() < until;) {
        ASSERT_TRUE(ClickOn(WindowQuery().Id(kPreset))) << "step 4: Preset";
        grid = m_locator->Wait(gridQuery, std::chrono::seconds(10));
    }
    ASSERT_TRUE(grid.has_value()) << "step 4: the preset grid";
    Record("04-background-presets.png", "Preset opens the grid of colour pairs.", StillRoot());
    const std::optional<TreeWindow> presets = ListIn(*m_locator, *grid);
    ASSERT_TRUE(presets.has_value()) << "step 4: the preset grid's list";
    ASSERT_EQ(ClickListItem(*m_input, *m_locator, *presets, kSeventhPreset, kLong), "") << "step 4: the seventh preset";
    QImage last;
    const QImage coloured = WaitForRoot([&](const QImage& s) {
        const QImage now = s.copy(*preview);
        return Changed(s, opened, *preview) > enough && std::exchange(last, now) == now;
    });
    EXPECT_GT(Changed(coloured, opened, *preview), enough) << "step 4: the player's picture after the preset";
    Record("04-background-colours.png", "A pair of colours from the preset grid: the player's gradient takes them.",
           coloured);
    // The grid stays; the same button, now "Parameters", shows the rows again.
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPreset).Title("Parameters"))) << "step 4: Parameters";
    ASSERT_TRUE(WaitGone(gridQuery)) << "step 4: the preset grid stays after Parameters";
    // The angle's knob dragged from the middle (0) an eighth to the right.
    std::optional<TreeWindow> angle;
    for (const auto until = Clock::now() + kLong; !(angle = InRow("Angle", kSlider)) && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(angle.has_value()) << "step 4: the angle's slider";
    const QImage beforeAngle = StillRoot();
    DragUntil(*m_input, *m_input->ToRoot(*m_locator, *angle, angle->Width() / 2, angle->Height() / 2),
              *m_input->ToRoot(*m_locator, *angle, angle->Width() * 5 / 8, angle->Height() / 2),
              [&] { return RootChanged(beforeAngle, *preview) > enough; }, 10);
    const std::string turned = ReadOutOf("Angle");
    const QImage angled = WaitForRoot([&](const QImage& s) {
        const QImage now = s.copy(*preview);
        return Changed(s, beforeAngle, *preview) > enough && std::exchange(last, now) == now;
    });
    EXPECT_GT(Changed(angled, beforeAngle, *preview), enough) << "step 4: the player's picture after the angle";
    EXPECT_NE(turned, "0") << "step 4: the angle's read-out";
    Record("04-background-angle.png", "The angle's slider dragged to " + turned + ": the gradient turns.", angled);
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPaneOk))) << "step 4: the background pane's OK";
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kPaneOk))) << "step 4: the pane stays after OK";
    PointAtFrame();
    xml = Save();
    const std::string background = BackgroundUnit(xml);
    EXPECT_NE(Attribute(background, "VID100"), Attribute(plainBackground, "VID100")) << "step 4: the first colour saved";
    EXPECT_NE(Attribute(background, "VID101"), Attribute(plainBackground, "VID101")) << "step 4: the second colour saved";
    EXPECT_NE(Attribute(background, "VID103"), Attribute(plainBackground, "VID103")) << "step 4: the angle saved";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    EXPECT_EQ(BackgroundUnit(Save()), plainBackground) << "step 4: one Ctrl+Z takes colours and angle back";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('y', {kControl}));
    xml = Save();
    EXPECT_EQ(BackgroundUnit(xml), background) << "step 4: Ctrl+Y gives them again";
    Record("04-background-kept.png", "OK; the saved project holds the colours and the angle (" +
                                         Attribute(background, "VID103") + "); one Ctrl+Z takes them back, Ctrl+Y "
                                         "gives them again.", StillRoot());

    // The rectangle on V2 at the cursor, over the background's middle.
    rows = Rows();
    const std::vector<SavedClip> v2Before = SavedTracks(xml)["V2"];
    // The cursor stays at the background's middle, where the player went.
    ASSERT_TRUE(ClickInRow(0, rows[0].Width() - 40)) << "step 4: V2 made the active track";
    const std::optional<TreeWindow> shapes = ShowPage(kShapesTab);
    ASSERT_TRUE(shapes.has_value()) << "step 4: the Shapes page";
    ASSERT_TRUE(TileDrawn(*shapes, kRectTile)) << "step 4: the rectangle's tile is never drawn";
    const QImage plain = Grab();
    const std::string beforeShape = xml;
    ASSERT_TRUE(AddFromPage(*shapes, kRectTile)) << "step 4: the rectangle's add mark";
    ASSERT_FALSE(Refused(plain)) << "step 4: the rectangle refused";
    xml = Save();
    const std::vector<SavedClip> v2 = SavedTracks(xml)["V2"];
    ASSERT_GT(v2.size(), v2Before.size()) << "step 4: the rectangle on V2: " << Describe(v2);
    const std::string shapeName = NewUnitName(beforeShape, xml);
    ASSERT_NE(shapeName, backgroundName) << "step 4: the rectangle's saved unit";
    const auto ShapeUnit = [&](const std::string& text) { return UnitNamed(text, shapeName); };
    const std::string plainShape = ShapeUnit(xml);
    ASSERT_FALSE(plainShape.empty()) << "step 4: the rectangle's saved values";
    const QImage onTrack = WaitForShot([&](const QImage& s) { return ClipEnd(s, rows[0]).has_value(); });
    Record("04-shape-added.png", "A rectangle from the Shapes page's add mark at the cursor on V2, over the background.",
           onTrack);
    const std::optional<int> shapeEnd = SettledClipEnd(rows[0]);
    ASSERT_TRUE(shapeEnd.has_value());
    ok = OpenPaneAt(0, *shapeEnd - 20);
    ASSERT_TRUE(ok.has_value()) << "step 4: no rectangle pane after a double-click on it";
    std::optional<TreeWindow> width;
    for (const auto until = Clock::now() + kLong; !(width = InRow("Line Width", kSlider)) && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(width.has_value()) << "step 4: the line width's slider";
    const QImage shapePane = StillRoot();
    Record("04-shape-pane.png", "A double-click on the rectangle opens its pane, its frame over the player.", shapePane);
    // The pane shows the rectangle's first frame, where it fades in from
    // nothing: its fade-in's knob (0-5 s, at 1) dragged to 0 shows it whole.
    const int small = preview->width() * preview->height() / 100;
    const std::optional<TreeWindow> fade = InRow("Fade In", kSlider);
    ASSERT_TRUE(fade.has_value()) << "step 4: the fade-in's slider";
    DragUntil(*m_input, *m_input->ToRoot(*m_locator, *fade, fade->Width() / 5, fade->Height() / 2),
              *m_input->ToRoot(*m_locator, *fade, 0, fade->Height() / 2),
              [&] { return ReadOutOf("Fade In") == "0.0"; }, 10);
    ASSERT_EQ(ReadOutOf("Fade In"), "0.0") << "step 4: the fade-in's read-out";
    const QImage whole = WaitForRoot([&](const QImage& s) {
        const QImage now = s.copy(*preview);
        return Changed(s, shapePane, *preview) > small && std::exchange(last, now) == now;
    });
    EXPECT_GT(Changed(whole, shapePane, *preview), small) << "step 4: the rectangle after its fade-in went";
    Record("04-shape-shown.png", "The fade-in dragged to 0: the player shows the rectangle at its first frame.", whole);
    // The line width's knob (1-100, at 20) dragged to about 60.
    const std::string thin = ReadOutOf("Line Width");
    DragUntil(*m_input, *m_input->ToRoot(*m_locator, *width, width->Width() * 19 / 99, width->Height() / 2),
              *m_input->ToRoot(*m_locator, *width, width->Width() * 3 / 5, width->Height() / 2),
              [&] { return ReadOutOf("Line Width") != thin; }, 10);
    const std::string thick = ReadOutOf("Line Width");
    EXPECT_NE(thick, thin) << "step 4: the line width's read-out";
    const QImage stroked = WaitForRoot([&](const QImage& s) {
        const QImage now = s.copy(*preview);
        return Changed(s, whole, *preview) > small && std::exchange(last, now) == now;
    });
    EXPECT_GT(Changed(stroked, whole, *preview), small) << "step 4: the player's picture after the line width";
    Record("04-shape-stroke.png", "The line width dragged from " + thin + " to " + thick + ": the rectangle's stroke "
                                  "on the player grows.", stroked);
    // The frame dragged by its move handle a sixth of the picture to the
    // right: X follows.
    const std::string x0 = ShownTitle(kPositionX);
    ASSERT_FALSE(x0.empty()) << "step 4: the position's X box";
    std::string x1 = x0;
    const QImage beforeMove = StillRoot();
    ASSERT_TRUE(DragHandleUntil([&](const QImage& s) { return MiddleHandle(s, *preview); },
                                QPoint(preview->width() / 6, 0), [&] { return (x1 = ShownTitle(kPositionX)) != x0; }))
        << "step 4: the rectangle's move handle on the player";
    ASSERT_NE(x1, x0) << "step 4: the X box did not follow the frame's drag";
    const QImage moved = WaitForRoot([&](const QImage& s) {
        const QImage now = s.copy(*preview);
        return Changed(s, beforeMove, *preview) > small && std::exchange(last, now) == now;
    });
    EXPECT_GT(Changed(moved, beforeMove, *preview), small) << "step 4: the rectangle did not follow its frame";
    Record("04-shape-moved.png", "The rectangle's frame dragged to the right by its move handle on the player: the X box follows (" + x0 +
                                     " to " + x1 + "), the rectangle with it.", moved);
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPaneOk))) << "step 4: the rectangle pane's OK";
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kPaneOk))) << "step 4: the pane stays after OK";
    PointAtFrame();
    xml = Save();
    const std::string shape = ShapeUnit(xml);
    EXPECT_NE(Attribute(shape, "VID100"), Attribute(plainShape, "VID100")) << "step 4: the line width saved";
    EXPECT_NE(Attribute(shape, "VID104"), Attribute(plainShape, "VID104")) << "step 4: the fade-in saved";
    EXPECT_NE(Attribute(shape, "VID3"), Attribute(plainShape, "VID3")) << "step 4: the frame's place saved";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    EXPECT_EQ(ShapeUnit(Save()), plainShape) << "step 4: one Ctrl+Z takes the width and the place back";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('y', {kControl}));
    xml = Save();
    EXPECT_EQ(ShapeUnit(xml), shape) << "step 4: Ctrl+Y gives them again";
    Record("04-shape-kept.png", "OK; the saved project holds the line width (" + Attribute(shape, "VID100") +
                                    ") and the place; one Ctrl+Z takes them back, Ctrl+Y gives them again.",
           StillRoot());
    m_values = xml;
}

// 5. A transition: Wipe To from the Transitions page's add mark at the
// cursor on V2's transition row, where the rectangle starts over the
// background; its pane by a double-click on its band; the player's seek bar
// clicked at its middle (the player shows the half-wiped rectangle),
// another variant from its Type list and the length typed as one second,
// each changing the player's picture; OK, Ctrl+Z, Ctrl+Y.
void JourneyValues::StepTransition()
{
    std::vector<TreeWindow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The transition lands at the cursor on V2's transition row, where the
    // rectangle starts over the background.
    ASSERT_TRUE(ClickInRow(0, rows[0].Width() - 40)) << "step 5: V2 made the active track";
    const std::optional<TreeWindow> transitions = ShowPage(kTransitionsTab);
    ASSERT_TRUE(transitions.has_value()) << "step 5: the Transitions page";
    ASSERT_TRUE(TileDrawn(*transitions, kWipeTile)) << "step 5: Wipe To's tile is never drawn";
    Record("05-transitions.png", "The Transitions page.", StillRoot());
    const std::string withoutTransition = ReadFile(m_project);
    const QImage plain = Grab();
    ASSERT_TRUE(AddFromPage(*transitions, kWipeTile)) << "step 5: Wipe To's add mark";
    ASSERT_FALSE(Refused(plain)) << "step 5: the transition refused";
    std::string xml = Save();
    ASSERT_EQ(Count(xml, "<CRTransition "), Count(withoutTransition, "<CRTransition ") + 1) << "step 5: the transition saved";
    const std::string added = xml;
    const auto transition = [](const std::string& text) {
        const size_t at = text.find("<CRTransition ");
        return at == std::string::npos ? std::string() : text.substr(at, text.find('>', at) - at);
    };
    const std::string range = Attribute(transition(xml), "Range");
    int in = 0, out = 0;
    ASSERT_EQ(std::sscanf(range.c_str(), "%d:%d", &in, &out), 2) << "step 5: the transition's range " << range;
    const QImage onRow = StillRoot();
    Record("05-transition-added.png", "Wipe To from the Transitions page's add mark at the cursor on V2's transition row, "
                                      "where the rectangle starts over the background (" + range + ").", onRow);

    // Its pane by a double-click on its band; the player stays on the
    // cursor, the transition's first frame.
    const std::optional<TreeWindow> band = [&]() -> std::optional<TreeWindow> {
        for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
            if (w.visible && w.className.rfind("CZETELISTCTRL", 0) == 0 && w.Width() > 500)
                return w;
        return std::nullopt;
    }();
    ASSERT_TRUE(band.has_value()) << "step 5: V2's transition row";
    rows = Rows();
    const std::optional<int> start = ClipStart(onRow, rows[1]), end = SettledClipEnd(rows[1]);
    ASSERT_TRUE(start && end) << "step 5: the main video track's clips";
    const std::vector<SavedClip> main = SavedTracks(xml)["Main V1"];
    const double perFrame = double(*end - *start) / (main.back().start + main.back().length);
    const int middle = (in + out) / 2;
    std::optional<TreeWindow> ok;
    {
        const std::optional<QPoint> at = m_input->ToRoot(*m_locator, *band, *start + int((middle + 0.5) * perFrame), band->Height() / 2);
        ASSERT_TRUE(at.has_value());
        if (DoubleClickUntilShown(*m_input, *m_locator, *at, kVariantList, kLong))
            ok = m_locator->Find(WindowQuery().Id(kVariantList));
    }
    ASSERT_TRUE(ok.has_value()) << "step 5: no transition pane after a double-click on its band";
    const std::optional<QRect> preview = PreviewBox();
    ASSERT_TRUE(preview.has_value()) << "step 5: the player's picture";
    const QImage opened = StillRoot();
    const std::string variant = ShownTitle(kVariantList);
    Record("05-transition-pane.png", "A double-click on the transition's band opens its pane (Type \"" + variant +
                                     "\"); the player shows the cursor's frame, the transition's first.", opened);
    const int enough = preview->width() * preview->height() / 50;
    // The player's seek bar clicked at the transition's middle: the player
    // goes there, half wiped.
    {
        const std::optional<TreeWindow> bar = m_locator->Find(WindowQuery().Id(kSeekBar));
        const int total = FramesOf(ShownTitle(kTotalTime));
        ASSERT_TRUE(bar.has_value() && total > 0) << "step 5: the player's seek bar and length";
        const int handle = bar->Height() / 2;
        const std::optional<QPoint> at = m_input->ToRoot(*m_locator, *bar, handle + int((bar->Width() - 2 * handle) * (middle + 0.5) / total), bar->Height() / 2);
        ASSERT_TRUE(at.has_value());
        QImage last;
        const auto half = [&](const QImage& s) {
            const QImage now = s.copy(*preview);
            return Changed(s, opened, *preview) > enough && std::exchange(last, now) == now;
        };
        QImage sought;
        for (int attempt = 0; attempt < 3 && !half(sought = StillRoot()); ++attempt) {
            m_input->Click(*at);
            sought = WaitForRoot(half, std::chrono::seconds(20));
            if (half(sought))
                break;
        }
        ASSERT_GT(Changed(sought, opened, *preview), enough) << "step 5: the player did not follow its seek bar";
        Record("05-transition-sought.png", "A click on the player's seek bar at the transition's middle: the player goes "
                                           "there, the wipe halfway.", sought);
    }
    // Another variant: the list opened by a click, the next entry by Down
    // and Enter; the wipe turns.
    QImage before = StillRoot();
    for (int attempt = 0; attempt < 3 && ShownTitle(kVariantList) == variant; ++attempt) {
        ASSERT_TRUE(ClickOn(WindowQuery().Id(kVariantList))) << "step 5: the Type list";
        if (m_locator->Wait(WindowQuery().Class("ComboLBox"), std::chrono::seconds(10))) {
            m_input->Key(0xFF54);
            m_input->Key(kReturn);
        }
        for (const auto until = Clock::now() + std::chrono::seconds(20); ShownTitle(kVariantList) == variant && Clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const std::string turned = ShownTitle(kVariantList);
    ASSERT_NE(turned, variant) << "step 5: the Type list kept its entry";
    QImage last;
    const auto followed = [&](const QImage& was) {
        return WaitForRoot([&](const QImage& s) {
            const QImage now = s.copy(*preview);
            return Changed(s, was, *preview) > enough && std::exchange(last, now) == now;
        });
    };
    QImage shot = followed(before);
    EXPECT_GT(Changed(shot, before, *preview), enough) << "step 5: the player did not follow the variant";
    Record("05-transition-variant.png", "Type \"" + turned + "\" from the list: the wipe turns on the player.", shot);
    // The length: a click on the length button's seconds field (the third
    // of "00:00:02;00"'s four) chooses it, "01" and Enter make it one
    // second; the cursor then lies on the shorter transition's last frame,
    // where the wipe has ended.
    before = StillRoot();
    const std::optional<TreeWindow> lengthButton = m_locator->Find(WindowQuery().Id(kTransitionLength));
    ASSERT_TRUE(lengthButton.has_value()) << "step 5: the length button";
    const QRect lengthBox(*m_input->ToRoot(*m_locator, *lengthButton, 0, 0), QSize(lengthButton->Width(), lengthButton->Height()));
    int left = INT_MAX, right = -1;
    for (int x = lengthBox.left(); x <= lengthBox.right(); ++x)
        for (int y = lengthBox.top(); y <= lengthBox.bottom(); ++y)
            if (qGray(before.pixel(x, y)) > 110)
                left = std::min(left, x), right = std::max(right, x);
    ASSERT_GT(right, left) << "step 5: the length button's time";
    const QPoint seconds(left + (right - left) * 63 / 100, lengthBox.center().y());
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QImage was = StillRoot();
        m_input->Click(seconds);
        // A chosen field changes the button's colours.
        if (Changed(WaitForRoot([&](const QImage& s) { return Changed(s, was, lengthBox) > 20; }, std::chrono::seconds(10)),
                    was, lengthBox) > 20)
            break;
    }
    ASSERT_TRUE(Type(*m_input, "01") && m_input->Key(kReturn)) << "step 5: the length typed";
    shot = followed(before);
    EXPECT_GT(Changed(shot, before, *preview), enough) << "step 5: the player did not follow the length";
    Record("05-transition-length.png", "The length typed as one second: the cursor lies on the shorter transition's last "
                                       "frame, where the wipe has ended.", shot);
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPaneOk))) << "step 5: the transition pane's OK";
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kPaneOk))) << "step 5: the pane stays after OK";
    PointAtFrame();
    xml = Save();
    const std::string edited = transition(xml);
    EXPECT_NE(Attribute(edited, "VID1"), Attribute(transition(added), "VID1")) << "step 5: the variant saved";
    EXPECT_EQ(Attribute(edited, "Range"), std::to_string(in) + ":" + std::to_string(in + (out - in) / 2))
        << "step 5: the length saved";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    EXPECT_EQ(transition(Save()), transition(added)) << "step 5: one Ctrl+Z takes variant and length back";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('y', {kControl}));
    xml = Save();
    EXPECT_EQ(transition(xml), edited) << "step 5: Ctrl+Y gives them again";
    Record("05-transition-kept.png", "OK; the saved project holds the variant and the length (" +
                                         Attribute(edited, "Range") + "); one Ctrl+Z takes them back, Ctrl+Y gives them "
                                         "again.", StillRoot());
    m_values = xml;

}

// The first saved trans-filter's tag ("<CRTransFilter …"); empty without one.
std::string TransFilterTag(const std::string& xml)
{
    const size_t at = xml.find("<CRTransFilter ");
    return at == std::string::npos ? std::string() : xml.substr(at, xml.find('>', at) - at);
}

// 5, the trans-filter: the clip selected on the main video track, Wipe To
// from the Clip transitions page's add mark over its end; its pane by a
// double-click on its band; the player at a frame before the cut, then
// "Across the Cut" and the length typed as one second, each changing the
// player's picture; OK, Ctrl+Z, Ctrl+Y.
void JourneyValues::StepTransFilter()
{
    std::vector<TreeWindow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<SavedClip> main = SavedTracks(m_values)["Main V1"];
    ASSERT_GE(main.size(), 2u) << "step 5: the clip and the picture on the main video track";
    const int cut = main[1].start;
    const QImage plainRows = Grab();
    const std::optional<int> start = ClipStart(plainRows, rows[1]), end = SettledClipEnd(rows[1]);
    ASSERT_TRUE(start && end) << "step 5: the main video track's clips";
    const double perFrame = double(*end - *start) / (main.back().start + main.back().length);
    // The clip selected by a click on it: its face changes.
    const QRect clipBox(*m_input->ToRoot(*m_locator, rows[1], *start, 0) - FrameRect().topLeft(),
                        QSize(int(cut * perFrame), rows[1].Height()));
    ASSERT_TRUE(ClickInRow(1, *start + int(cut / 2 * perFrame))) << "step 5: the clip clicked";
    const QImage selected = WaitForShot([&](const QImage& s) { return Changed(s, plainRows, clipBox) > 100; });
    ASSERT_GT(Changed(selected, plainRows, clipBox), 100) << "step 5: the clip never showed selected";
    const std::optional<TreeWindow> page = ShowPage(kClipTransitionsTab);
    ASSERT_TRUE(page.has_value()) << "step 5: the Clip transitions page";
    ASSERT_TRUE(TileDrawn(*page, kWipeTile)) << "step 5: Wipe To's tile is never drawn";
    Record("05-clip-transitions.png", "The clip selected on the main video track; the Clip transitions page.", StillRoot());
    ASSERT_TRUE(TransFilterTag(m_values).empty()) << "step 5: a trans-filter before its add";
    const QImage plain = Grab();
    ASSERT_TRUE(AddFromPage(*page, kWipeTile)) << "step 5: Wipe To's add mark";
    ASSERT_FALSE(Refused(plain)) << "step 5: the trans-filter refused";
    std::string xml = Save();
    const std::string added = TransFilterTag(xml);
    ASSERT_FALSE(added.empty()) << "step 5: the trans-filter saved";
    const std::string range = Attribute(added, "Range");
    int in = 0, out = 0;
    ASSERT_EQ(std::sscanf(range.c_str(), "%d:%d", &in, &out), 2) << "step 5: the trans-filter's range " << range;
    EXPECT_EQ(out, cut) << "step 5: the trans-filter over the clip's end";
    const QImage onRow = StillRoot();
    Record("05-trans-filter-added.png", "Wipe To from the Clip transitions page's add mark over the selected clip's end ("
                                        + range + ").", onRow);
    // The band the trans-filter drew on the clip row: the lines of the row
    // over its range that changed with the add across most of its width.
    rows = Rows();
    const QPoint rowAt = *m_input->ToRoot(*m_locator, rows[1], 0, 0) - FrameRect().topLeft();
    const int left = rowAt.x() + *start + int(in * perFrame), right = rowAt.x() + *start + int(out * perFrame);
    std::vector<int> lines;
    for (int y = rowAt.y(); y < rowAt.y() + rows[1].Height(); ++y) {
        int changed = 0;
        for (int x = left + (right - left) / 10; x < right - (right - left) / 10; ++x)
            changed += onRow.pixel(x, y) != plain.pixel(x, y);
        if (changed > (right - left) / 2)
            lines.push_back(y);
    }
    ASSERT_FALSE(lines.empty()) << "step 5: the trans-filter's band on the clip row";
    const QPoint bandAt = FrameRect().topLeft() + QPoint((left + right) / 2, lines[lines.size() / 2]);
    std::optional<TreeWindow> ok;
    if (DoubleClickUntilShown(*m_input, *m_locator, bandAt, kTfAcross, kLong))
        ok = m_locator->Find(WindowQuery().Id(kTfAcross));
    ASSERT_TRUE(ok.has_value()) << "step 5: no trans-filter pane after a double-click on its band";
    const std::optional<QRect> preview = PreviewBox();
    ASSERT_TRUE(preview.has_value()) << "step 5: the player's picture";
    const QImage opened = StillRoot();
    Record("05-trans-filter-pane.png", "A double-click on the trans-filter's band opens its pane (\"End of Clip\").",
           opened);
    const int enough = preview->width() * preview->height() / 50;
    QImage last;
    const auto followed = [&](const QImage& was) {
        return WaitForRoot([&](const QImage& s) {
            const QImage now = s.copy(*preview);
            return Changed(s, was, *preview) > enough && std::exchange(last, now) == now;
        });
    };
    // The player's seek bar clicked ten frames before the cut.
    const int seen = cut - 10;
    {
        const std::optional<TreeWindow> bar = m_locator->Find(WindowQuery().Id(kSeekBar));
        const int total = FramesOf(ShownTitle(kTotalTime));
        ASSERT_TRUE(bar.has_value() && total > 0) << "step 5: the player's seek bar and length";
        const int handle = bar->Height() / 2;
        const std::optional<QPoint> at = m_input->ToRoot(*m_locator, *bar, handle + int((bar->Width() - 2 * handle) * (seen + 0.5) / total), bar->Height() / 2);
        ASSERT_TRUE(at.has_value());
        m_input->Click(*at);
        const QImage sought = followed(opened);
        Record("05-trans-filter-sought.png", "A click on the player's seek bar ten frames before the cut.", sought);
    }
    QImage before = StillRoot();
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kTfAcross))) << "step 5: Across the Cut";
    QImage shot = followed(before);
    EXPECT_GT(Changed(shot, before, *preview), enough) << "step 5: the player did not follow the placement";
    Record("05-trans-filter-across.png", "\"Across the Cut\": the wipe moves on the player.", shot);
    before = StillRoot();
    const std::optional<TreeWindow> lengthButton = m_locator->Find(WindowQuery().Id(kTfLength));
    ASSERT_TRUE(lengthButton.has_value()) << "step 5: the length button";
    const QRect lengthBox(*m_input->ToRoot(*m_locator, *lengthButton, 0, 0), QSize(lengthButton->Width(), lengthButton->Height()));
    int textLeft = INT_MAX, textRight = -1;
    for (int x = lengthBox.left(); x <= lengthBox.right(); ++x)
        for (int y = lengthBox.top(); y <= lengthBox.bottom(); ++y)
            if (qGray(before.pixel(x, y)) > 110)
                textLeft = std::min(textLeft, x), textRight = std::max(textRight, x);
    ASSERT_GT(textRight, textLeft) << "step 5: the length button's time";
    const QPoint seconds(textLeft + (textRight - textLeft) * 63 / 100, lengthBox.center().y());
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QImage was = StillRoot();
        m_input->Click(seconds);
        if (Changed(WaitForRoot([&](const QImage& s) { return Changed(s, was, lengthBox) > 20; }, std::chrono::seconds(10)),
                    was, lengthBox) > 20)
            break;
    }
    ASSERT_TRUE(Type(*m_input, "01") && m_input->Key(kReturn)) << "step 5: the length typed";
    shot = followed(before);
    EXPECT_GT(Changed(shot, before, *preview), enough) << "step 5: the player did not follow the length";
    Record("05-trans-filter.png", "The length typed as one second: the wipe across the cut moves on the player.", shot);
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPaneOk))) << "step 5: the trans-filter pane's OK";
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kTfAcross))) << "step 5: the pane stays after OK";
    PointAtFrame();
    xml = Save();
    const std::string edited = TransFilterTag(xml);
    EXPECT_EQ(Attribute(edited, "Type"), "16") << "step 5: the placement saved";
    EXPECT_EQ(Attribute(edited, "Range"), std::to_string(cut - 13) + ":" + std::to_string(cut + 12))
        << "step 5: the length saved";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    EXPECT_EQ(TransFilterTag(Save()), added) << "step 5: one Ctrl+Z takes placement and length back";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('y', {kControl}));
    xml = Save();
    EXPECT_EQ(TransFilterTag(xml), edited) << "step 5: Ctrl+Y gives them again";
    Record("05-trans-filter-kept.png", "OK; the saved project holds the placement and the length (" +
                                           Attribute(edited, "Range") + "); one Ctrl+Z takes them back, Ctrl+Y gives "
                                           "them again.", StillRoot());
    m_values = xml;
}

// 6. The clip menu's Speed... at 0.5 times (50 %): the speed's box clicked,
// 0.5 typed and Enter, the length follows; OK: the clip takes twice its own
// length; Ctrl+Z and Ctrl+Y.
void JourneyValues::StepSpeed()
{
    const std::vector<SavedClip> before = SavedTracks(m_values)["Main V1"];
    ASSERT_EQ(before.size(), 3u) << "step 6: the clip, the picture and the background";
    // The speed dialog's length button; the speed's row (its number box
    // within) beside it.
    const std::optional<TreeWindow> length = ClipMenuEntry(0, 11, kSpeedLength);
    ASSERT_TRUE(length.has_value()) << "step 6: the clip menu's Speed... opened no speed dialog";
    const auto speedBox = [&]() -> std::optional<TreeWindow> {
        for (const TreeWindow& row : m_locator->ChildrenOf(length->parent))
            for (const TreeWindow& w : m_locator->ChildrenOf(row.handle))
                if (w.id == kSpeedBox)
                    return w;
        return std::nullopt;
    };
    const std::optional<TreeWindow> box = speedBox();
    ASSERT_TRUE(box.has_value()) << "step 6: the speed dialog's speed box";
    EXPECT_EQ(box->title, "1.0") << "step 6: the clip's own speed";
    const std::optional<QPoint> lengthCorner = m_input->ToRoot(*m_locator, *length, 0, 0);
    ASSERT_TRUE(lengthCorner.has_value());
    const QRect lengthBox(*lengthCorner, QSize(length->Width(), length->Height()));
    const QImage plain = StillRoot();
    // A click opens the box's editor (a child of the box); the factor typed
    // over its text, Enter.
    const auto editing = [&] {
        for (const TreeWindow& w : m_locator->ChildrenOf(box->handle))
            if (w.id == kNumEditor && w.visible)
                return true;
        return false;
    };
    bool typed = false;
    for (const auto until = Clock::now() + kLong; !typed && Clock::now() < until;) {
        m_input->Click(*m_input->CentreOf(*m_locator, *box));
        bool open = false;
        for (const auto soon = Clock::now() + std::chrono::seconds(5); !open && Clock::now() < soon;) {
            open = editing();
            if (!open)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!open)
            continue;
        ASSERT_TRUE(m_input->Key('a', {kControl}) && Type(*m_input, "0.5") && m_input->Key(kReturn))
            << "step 6: the speed typed";
        for (const auto soon = Clock::now() + std::chrono::seconds(10); !typed && Clock::now() < soon;) {
            const std::optional<TreeWindow> now = speedBox();
            typed = now && now->title == "0.5" && !editing();
            if (!typed)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ASSERT_TRUE(typed) << "step 6: the speed box never showed 0.5";
    // The length button shows the length at the new speed.
    QImage last;
    const QImage shown = WaitForRoot([&](const QImage& s) {
        return Changed(s, plain, lengthBox) > 20 && std::exchange(last, s) == s;
    });
    EXPECT_GT(Changed(shown, plain, lengthBox), 20) << "step 6: the length never followed the speed";
    Record("06-speed.png", "The clip menu's Speed... dialog with 0.5 typed in the speed's box; the length button "
                           "shows the length the clip takes at it.", shown);
    std::optional<TreeWindow> ok;
    for (const TreeWindow& w : m_locator->ChildrenOf(length->parent))
        if (w.id == 1)
            ok = w;
    ASSERT_TRUE(ok.has_value()) << "step 6: the speed dialog's OK";
    m_input->Click(*m_input->CentreOf(*m_locator, *ok));
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kSpeedLength))) << "step 6: the speed dialog stays";
    std::string xml = Save();
    const std::vector<SavedClip> slow = SavedTracks(xml)["Main V1"];
    ASSERT_EQ(slow.size(), 3u) << Describe(slow);
    EXPECT_EQ(slow[0].length, 2 * before[0].length) << "step 6: the clip at 50 % is twice as long";
    // The trans-filter of step 5 moves with the cut after the clip.
    const std::string across = TransFilterTag(xml);
    EXPECT_EQ(Attribute(across, "Range"), std::to_string(slow[1].start - 13) + ":" + std::to_string(slow[1].start + 12))
        << "step 6: the trans-filter across the clip's new cut";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    const std::string undone = Save();
    EXPECT_EQ(SavedTracks(undone)["Main V1"], before) << "step 6: Ctrl+Z gives the clip its own speed";
    EXPECT_EQ(TransFilterTag(undone), TransFilterTag(m_values)) << "step 6: and the trans-filter its cut";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('y', {kControl}));
    xml = Save();
    EXPECT_EQ(SavedTracks(xml)["Main V1"], slow) << "step 6: Ctrl+Y makes it slow again";
    EXPECT_EQ(TransFilterTag(xml), across) << "step 6: the trans-filter on the new cut again";
    Record("06-slow.png", "OK: the clip on the timeline is twice as long; the saved project agrees; Ctrl+Z and Ctrl+Y "
                          "take the speed back and give it again.", Grab());
    m_values = xml;
}

// 7. The AI voice window from the media category: a voice chosen, a
// sentence typed, Listen, Play heard to its end, Save: the voice lands in the bin
// (Ctrl+Z and Ctrl+Y take it out and back) and goes onto the audio track.
void JourneyValues::StepVoice()
{
    ASSERT_TRUE(ShowPage(kMediaTab).has_value()) << "step 7: the media page";
    xcb_window_t window = 0;
    for (const auto until = Clock::now() + kLong; !window && Clock::now() < until;) {
        ASSERT_TRUE(ClickId(11440)) << "step 7: the media category's AI Voice";
        window = WaitForWindow(C(), m_input->Root(), "AI Voice", std::chrono::seconds(10));
    }
    ASSERT_NE(window, 0u) << "step 7: the AI Voice window";
    std::optional<TreeWindow> list;
    for (const auto until = Clock::now() + kLong; !list && Clock::now() < until;) {
        for (const TreeWindow& w : ReadWindowTree(m_locator->Path()))
            if (w.visible && w.className.rfind("CZEAIVoiceListCtrl", 0) == 0 && w.Height() > 0)
                list = w;
        if (!list)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(list.has_value()) << "step 7: the voice cards";
    const std::optional<QPoint> card = m_input->ToRoot(*m_locator, *list, 0, 10);
    ASSERT_TRUE(card.has_value());
    const QRect cardBox(*card, QSize(list->Width(), 80));
    Record("07-voices.png", "The AI Voice window from the media category lists the voices.",
           WaitForRoot([&](const QImage& s) { return Varied(s, cardBox) > 1000; }));
    // The first card's choose button: the create page.
    const std::optional<QPoint> choose = m_input->ToRoot(*m_locator, *list, 367, 50);
    ASSERT_TRUE(choose.has_value());
    std::optional<TreeWindow> edit;
    for (const auto until = Clock::now() + kLong; !edit && Clock::now() < until;) {
        m_input->Click(*choose);
        edit = m_locator->Wait(WindowQuery().Id(11483), std::chrono::seconds(10));
    }
    ASSERT_TRUE(edit.has_value()) << "step 7: the create page";
    const std::optional<QPoint> editCorner = m_input->ToRoot(*m_locator, *edit, 0, 0);
    const QRect editBox(*editCorner, QSize(edit->Width(), edit->Height()));
    const QImage empty = StillRoot();
    m_input->Click(*m_input->CentreOf(*m_locator, *edit));
    ASSERT_TRUE(Type(*m_input, "Hello from the journey.")) << "step 7: the sentence";
    // The sentence drawn in the field (its caret blinks: no still picture).
    WaitForRoot([&](const QImage& s) { return Changed(s, empty, editBox) > 100; });
    // Listen makes the speech and enables Play; Play hears it over the sound
    // bed: Stop shows until its end, then Play again.
    const std::optional<TreeWindow> play = m_locator->Wait(WindowQuery().Id(kVoicePlay), kLong);
    ASSERT_TRUE(play.has_value()) << "step 7: the Play button";
    const std::optional<QPoint> playCorner = m_input->ToRoot(*m_locator, *play, 0, 0);
    const QRect playBox(*playCorner, QSize(play->Width(), play->Height()));
    const QImage greyed = GrabWindow(C(), m_input->Root());
    ASSERT_TRUE(ClickId(11502)) << "step 7: Listen";
    const QImage enabled = WaitForRoot([&](const QImage& s) { return Changed(s, greyed, playBox) > 50; });
    Record("07-listen.png", "The sentence typed for the first voice; Listen makes the speech and enables Play.", enabled);
    ASSERT_GT(Changed(enabled, greyed, playBox), 50) << "step 7: Listen never enabled Play";
    ASSERT_TRUE(ClickId(kVoicePlay)) << "step 7: Play";
    const std::optional<TreeWindow> stop = m_locator->Wait(WindowQuery().Id(kVoiceStop), kLong);
    ASSERT_TRUE(stop.has_value()) << "step 7: Play never started the speech";
    Record("07-playing.png", "Play: the speech is heard over the sound bed; Stop shows while it plays.",
           GrabWindow(C(), m_input->Root()));
    EXPECT_TRUE(WaitGone(WindowQuery().Id(kVoiceStop))) << "step 7: the speech never came to its end";
    EXPECT_TRUE(m_locator->Wait(WindowQuery().Id(kVoicePlay), kLong).has_value()) << "step 7: no Play after the end";
    ASSERT_FALSE(m_program->Wait(std::chrono::milliseconds(0)).has_value()) << "step 7: the program ended in Play";

    // Save: the voice file dialog's Save, the file written, the question
    // after it declined, the window closed.
    const size_t mediaBefore = Count(ReadFile(m_project), "<CRClip ");
    ASSERT_TRUE(ClickId(11477)) << "step 7: Save";
    const xcb_window_t fileDialog = WaitForWindow(C(), m_input->Root(), "Save Voice", kLong);
    ASSERT_NE(fileDialog, 0u) << "step 7: the voice file dialog";
    ASSERT_TRUE(ClickOn(WindowQuery().Id(1).Title("Save"))) << "step 7: the voice file dialog's Save";
    EXPECT_TRUE(DeclineQuestion(*m_input, m_frame, kLong)) << "step 7: the question after the save";
    for (const auto until = Clock::now() + kLong; IsViewable(C(), window) && Clock::now() < until;) {
        m_input->Key(0xFF1B);
        WaitUntilHidden(C(), window, std::chrono::seconds(10));
    }
    ASSERT_FALSE(IsViewable(C(), window)) << "step 7: the AI Voice window stays";
    const QRect tile = TileBox(kVoiceTile);
    const QImage inBin = WaitForShot([&](const QImage& s) { return Varied(s, tile) > 500; });
    EXPECT_GT(Varied(inBin, tile), 500) << "step 7: the voice's tile in the bin";
    std::string xml = Save();
    EXPECT_EQ(Count(xml, "<CRClip "), int(mediaBefore) + 1) << "step 7: the voice in the saved bin";
    EXPECT_NE(xml.find(".mp3"), std::string::npos) << "step 7: the voice's MP3";
    Record("07-in-bin.png", "Save writes the voice's MP3; it lands in the media bin.", inBin);
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    EXPECT_EQ(Count(Save(), "<CRClip "), int(mediaBefore)) << "step 7: Ctrl+Z takes the voice out of the bin";
    PointAtFrame();
    ASSERT_TRUE(m_input->Key('y', {kControl}));
    EXPECT_EQ(Save(), xml) << "step 7: Ctrl+Y brings it back";
    ASSERT_NO_FATAL_FAILURE(AddMedia(2, kVoiceTile, "Main A1", "step 7: the voice on the audio track"));
    m_values = ReadFile(m_project);
    Record("07-on-track.png", "A click on the audio track, one on the voice's tile and Q: the voice after the sound.", Grab());
}

// 8. Kept: saved, closed by the caption's button, started again and opened
// from the recent list: the clip effects pane shows the values as before,
// and the project saved again is the one saved before closing, byte for
// byte.
void JourneyValues::StepKept()
{
    m_project = SaveAs("values");
    ASSERT_FALSE(m_project.empty()) << "step 8: saved as values.qvxp";
    const std::string saved = ReadFile(m_project);
    const std::optional<TreeWindow> ok = OpenClipPane();
    ASSERT_TRUE(ok.has_value()) << "step 8: the clip effects pane before closing";
    const QRect pane = Contents(Grab());
    const QImage paneBefore = StillRoot().copy(pane.translated(FrameRect().topLeft()));
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPaneCancel))) << "step 8: the pane's Cancel";
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kPaneOk))) << "step 8: the pane stays";
    ASSERT_TRUE(ClickId(61536)) << "step 8: the caption's close button";
    const std::optional<int> exit = m_program->Wait(std::chrono::seconds(120));
    ASSERT_TRUE(exit.has_value()) << "step 8: the program did not end after its close button";
    EXPECT_EQ(*exit, 0) << "step 8";
    ASSERT_NO_FATAL_FAILURE(StartHere());
    WaitForView(0x353535);
    const std::optional<TreeWindow> recent = m_locator->Wait(WindowQuery().Id(11196), kLong);
    ASSERT_TRUE(recent.has_value()) << "step 8: the recent list";
    const std::optional<QPoint> row = m_input->ToRoot(*m_locator, *recent, recent->Width() / 4, 34);
    ASSERT_TRUE(row.has_value());
    m_input->Click(*row);
    QImage shot = WaitForView(0x222222);
    ASSERT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "step 8: the editor after the recent row";
    const QRect voiceTile = TileBox(kVoiceTile);
    shot = WaitForShot([&](const QImage& s) {
        // One read of the window tree: a second could find fewer rows.
        const std::vector<TreeWindow> rows = Rows();
        return Varied(s, voiceTile) > 500 && rows.size() == 3 && ClipEnd(s, rows[2]);
    });
    // Saved first: a click into the rows makes their track the active one,
    // which the project keeps.
    m_project = SaveAs("reopened");
    EXPECT_EQ(ReadFile(m_project), saved) << "step 8: the reopened project saves byte for byte as it was saved";
    const std::optional<TreeWindow> again = OpenClipPane();
    ASSERT_TRUE(again.has_value()) << "step 8: the clip effects pane after the reopen";
    const QImage paneAfter =
        WaitForRoot([&](const QImage& s) { return s.copy(pane.translated(FrameRect().topLeft())) == paneBefore; })
            .copy(pane.translated(FrameRect().topLeft()));
    EXPECT_LT(Changed(paneAfter, paneBefore, paneAfter.rect()), 50) << "step 8: the pane shows other values after the reopen";
    Record("08-reopened-pane.png", "Closed and opened again from the recent list: the clip effects pane shows Blur's and "
                                   "Colorama's values as before.", GrabWindow(C(), m_input->Root()));
    ASSERT_TRUE(ClickOn(WindowQuery().Id(kPaneCancel))) << "step 8: the pane's Cancel";
    ASSERT_TRUE(WaitGone(WindowQuery().Id(kPaneOk))) << "step 8: the pane stays";
    Record("08-kept.png", "Saved under another name, the reopened project is byte for byte the one saved before closing.",
           Grab());
    m_values = saved;
}

// 9. Exported with the HD preset; six frames of the output against the
// player's frames at the same positions, and the voice heard where it lies.
void JourneyValues::StepExported()
{
    // The player's pictures first, at positions in the slow clip and the
    // picture, one after the other unlike (a seek to the same picture shows
    // no change to wait for). The trans-filter of step 5 lies across the cut
    // between them, 13 frames before it to 12 after, away from all six.
    const std::vector<SavedClip> main = SavedTracks(m_values)["Main V1"];
    ASSERT_EQ(main.size(), 3u);
    const int clip = main[0].length, still = main[1].length;
    const int positions[] = {clip / 5,     main[1].start + still / 4, clip / 2, main[1].start + still * 3 / 4,
                             clip * 4 / 5, main[2].start + main[2].length / 2};
    std::vector<std::pair<int, QImage>> player;
    for (int position : positions) {
        const std::optional<std::pair<int, QImage>> at = PlayerAt(position);
        ASSERT_TRUE(at.has_value()) << "step 9: the player at frame " << position;
        player.push_back(*at);
    }
    // The title's frames on V2 (none when it holds no title): its first
    // clip past the blank before the cursor where it was added; the
    // rectangle follows it.
    std::optional<SavedClip> title;
    const std::vector<SavedClip> v2 = SavedTracks(m_values)["V2"];
    for (const SavedClip& c : v2)
        if (!title && c.length > 10)
            title = c;
    const auto titled = [&](int frame) {
        return title && frame >= title->start - 1 && frame <= title->start + title->length;
    };
    ASSERT_TRUE(ClickOn(WindowQuery().Id(10022))) << "step 9: the timeline's Export button";
    const std::optional<TreeWindow> advanced = m_locator->Wait(WindowQuery().Id(10376), kLong);
    ASSERT_TRUE(advanced.has_value()) << "step 9: the export dialog";
    std::optional<TreeWindow> exportButton;
    for (const TreeWindow& w : m_locator->ChildrenOf(advanced->parent))
        if (w.id == 1)
            exportButton = w;
    ASSERT_TRUE(exportButton.has_value()) << "step 9: the dialog's Export button";
    ASSERT_TRUE(ClickOn(WindowQuery().Title("HD (720p)"))) << "step 9: the HD (720p) preset";
    // The project is 1280 x 720 at 25 fps: the dialog shows that size before
    // the preset's click is handled, and only the preset's own 30 fps tells
    // that it was (a rate read earlier maps every frame to the wrong one).
    const std::optional<TreeWindow> rateLabel = m_locator->Wait(WindowQuery().Id(10483).Title("30.00"), kLong);
    ASSERT_TRUE(rateLabel.has_value()) << "step 9: the preset's frame rate in the dialog";
    ASSERT_TRUE(m_locator->Find(WindowQuery().Id(10378).Title("1280  x  720"))) << "step 9: the preset's size";
    m_input->Click(*m_input->CentreOf(*m_locator, *exportButton));
    std::optional<TreeWindow> close;
    for (const auto until = Clock::now() + std::chrono::seconds(540); !close && Clock::now() < until;) {
        if (const std::optional<TreeWindow> folder = m_locator->Find(WindowQuery().Id(10891)))
            for (const TreeWindow& w : m_locator->ChildrenOf(folder->parent))
                if (w.id == 2 && w.title == "Close")
                    close = w;
        if (!close)
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    ASSERT_TRUE(close.has_value()) << "step 9: the export did not end";
    Record("09-exported.png", "Exported with the HD (720p) preset.", StillRoot());
    std::vector<std::string> outputs = FilesUnder(m_dir.Path().string(), ".mp4");
    outputs.erase(std::remove_if(outputs.begin(), outputs.end(),
                                 [](const std::string& f) { return fs::path(f).parent_path().filename() == "proxy"; }),
                  outputs.end());
    ASSERT_EQ(outputs.size(), 1u) << "step 9: one exported file";
    // The export's frame n shows timeline frame floor(n * 25 / rate), at the
    // file's own rate, which the dialog showed.
    const ProbeResult probe = Probe(outputs[0]);
    const size_t slash = probe.rate.find('/');
    const double denominator = slash == std::string::npos ? 0 : std::atof(probe.rate.c_str() + slash + 1);
    const double rate = denominator > 0 ? std::atof(probe.rate.c_str()) / denominator : 0;
    ASSERT_GT(rate, 0) << "step 9: the exported file's rate " << probe.rate;
    EXPECT_NEAR(rate, std::atof(rateLabel->title.c_str()), 0.01)
        << "step 9: the file's rate " << probe.rate << ", the dialog's " << rateLabel->title;
    // What a frame that disagrees is told by: its pictures, kept out of the
    // shots folder (the next run empties it).
    struct Compared {
        int frame, exported;
        double psnr;
        QImage player;
    };
    std::vector<Compared> compared;
    std::string psnrs;
    std::optional<std::pair<int, double>> titleFrame; // the first title frame's text rows: frame, PSNR
    QImage titlePair;
    for (const auto& [frame, picture] : player) {
        // The player shows the asked frame or a neighbour (the ruler's click):
        // the export's frame that matches it best among those.
        // A frame of the title: the rows of its text apart (the export draws
        // the text smaller, see below), the rest whole.
        const QRect inner = picture.rect().adjusted(4, 4, -5, -5);
        std::vector<QRect> boxes{inner};
        QRect band;
        if (titled(frame)) {
            const int top = int(m_titleRows.first * picture.height()), bottom = int(m_titleRows.second * picture.height());
            band = QRect(inner.left(), top, inner.width(), bottom - top) & inner;
            boxes = {QRect(inner.topLeft(), QPoint(inner.right(), top - 1)) & inner,
                     QRect(QPoint(inner.left(), bottom + 1), inner.bottomRight()) & inner};
        }
        double psnr = 0;
        int n = -1;
        for (int near = std::max(0, frame - 1); near <= frame + 1; ++near) {
            const int at = int(std::ceil(near * rate / 25 - 1e-6));
            const QImage exported(QString::fromStdString(Media::FrameOf(outputs[0], at)));
            double p = 1000;
            for (const QRect& box : boxes)
                if (!box.isEmpty())
                    p = std::min(p, Psnr(exported, picture, picture.size(), box));
            if (p > psnr)
                psnr = p, n = at;
        }
        if (!band.isEmpty() && !titleFrame) {
            const QImage exported = QImage(QString::fromStdString(Media::FrameOf(outputs[0], n)))
                                        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            titleFrame = {frame, Psnr(exported, picture, picture.size(), band)};
            QImage pair(picture.width(), picture.height() * 2, QImage::Format_RGB32);
            QPainter painter(&pair);
            painter.drawImage(0, 0, picture);
            painter.drawImage(0, picture.height(), exported);
            painter.end();
            titlePair = pair;
        }
        psnrs += (psnrs.empty() ? "" : ", ") + std::to_string(frame) + ": " + std::to_string(psnr).substr(0, 5) + " dB";
        EXPECT_GE(psnr, 30) << "step 9: the export's frame " << n << " against the player's at " << frame;
        compared.push_back({frame, n, psnr, picture});
    }
    Figure("step 9, the export's frames against the player's (timeline frame: PSNR; a title's frame without its "
           "text's rows): " + psnrs);
    if (std::any_of(compared.begin(), compared.end(), [](const Compared& c) { return c.psnr < 30; })) {
        const std::string kept = m_shotDir + "-failed/" + std::to_string(std::time(nullptr));
        fs::create_directories(kept);
        std::ofstream notes(kept + "/frames.txt");
        notes << "dialog rate " << rateLabel->title << ", file rate " << probe.rate << ", " << probe.videoFrames
              << " frames\n";
        for (const Compared& c : compared) {
            std::error_code error;
            if (c.exported >= 0)
                fs::copy_file(Media::FrameOf(outputs[0], c.exported),
                              kept + "/export-" + std::to_string(c.exported) + ".png",
                              fs::copy_options::overwrite_existing, error);
            c.player.save(QString::fromStdString(kept + "/player-" + std::to_string(c.frame) + ".png"), "PNG");
            notes << "timeline " << c.frame << ": export " << c.exported << ", " << c.psnr << " dB\n";
        }
        std::cout << "[journey] step 9's pictures and rates kept in " << kept << std::endl;
    }
    // The title's text rows of its first compared frame: the player's
    // picture above, the export's below.
    if (titleFrame) {
        Figure("step 9, the title's text rows at frame " + std::to_string(titleFrame->first) + ": " +
               std::to_string(titleFrame->second).substr(0, 5) + " dB");
        if (titleFrame->second >= 30)
            Record("09-title.png", "The title's text on the player (above) and in the export (below) agree.", titlePair);
        else
            Found("09-title.png", "The title's text in the export (below) is drawn smaller than on the player (above): "
                                  "at the size it has on the player's smaller picture.", titlePair);
    }
    // The voice: the sound of the output where the voice lies on the audio
    // track, decoded by ffmpeg, is well above silence.
    const std::vector<SavedClip> audio = SavedTracks(m_values)["Main A1"];
    ASSERT_EQ(audio.size(), 2u);
    const std::string pcm = m_dir.File("voice.pcm");
    ASSERT_TRUE(vxtest::RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-ss", std::to_string(audio[1].start / 25.0),
                                    "-t", std::to_string(audio[1].length / 25.0), "-i", outputs[0], "-vn", "-ac", "1",
                                    "-f", "s16le", "-acodec", "pcm_s16le", pcm}))
        << "step 9: ffmpeg decoding the voice's part";
    const std::string samples = ReadFile(pcm);
    double sum = 0;
    const size_t count = samples.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        const int16_t v = int16_t(uint8_t(samples[2 * i]) | uint8_t(samples[2 * i + 1]) << 8);
        sum += double(v) * v;
    }
    const double rms = count ? std::sqrt(sum / count) / 32768 : 0;
    const double level = rms > 0 ? 20 * std::log10(rms) : -120;
    Figure("step 9, the voice's level in the export: " + std::to_string(level).substr(0, 6) + " dBFS over " +
           std::to_string(count) + " samples");
    EXPECT_GT(level, -40) << "step 9: the voice is not heard in the export";
    m_input->Click(*m_input->CentreOf(*m_locator, *close));
    EXPECT_TRUE(WaitGone(WindowQuery().Id(10891))) << "step 9: the progress window closed";
}

TEST_F(JourneyValues, ValuesFromTheirPanesToTheExportedFile)
{
    ASSERT_NO_FATAL_FAILURE(MakeMedia());
    ASSERT_NO_FATAL_FAILURE(NewProject());
    ASSERT_NO_FATAL_FAILURE(MediaOnTimeline());
    ASSERT_NO_FATAL_FAILURE(StepEffectValues());
    ASSERT_NO_FATAL_FAILURE(StepPlayerFrame());
    ASSERT_NO_FATAL_FAILURE(StepTitle());
    ASSERT_NO_FATAL_FAILURE(StepBackgroundShape());
    ASSERT_NO_FATAL_FAILURE(StepTransition());
    ASSERT_NO_FATAL_FAILURE(StepTransFilter());
    ASSERT_NO_FATAL_FAILURE(StepSpeed());
    ASSERT_NO_FATAL_FAILURE(StepVoice());
    ASSERT_NO_FATAL_FAILURE(StepKept());
    ASSERT_NO_FATAL_FAILURE(StepExported());
    SendDeleteRequest(C(), m_frame);
    EXPECT_TRUE(m_program->Wait(std::chrono::seconds(120)).has_value()) << "the program did not end";
}

// Steps 1 and 3 again with the program at the environment's scale 1.5: the
// screen's X resources say Xft.dpi 144, as a desktop at 150 % sets them.
// Every pane, list and pop-up opened lies inside the screen and draws its
// labels at the scale; the pointer goes where the scaled panes put their
// parts. Its pictures and journey-values-scaled.html go to a folder of their
// own.
class JourneyValuesScaled : public JourneyValues {
protected:
    void SetUp() override
    {
        m_scale = 1.5;
        JourneyValues::SetUp();
    }
};

TEST_F(JourneyValuesScaled, EffectValuesAndATitleAtOneAndAHalf)
{
    ASSERT_NO_FATAL_FAILURE(MakeMedia());
    ASSERT_NO_FATAL_FAILURE(NewProject());
    Fits("the editor", StillRoot());
    ASSERT_NO_FATAL_FAILURE(MediaOnTimeline());
    ASSERT_NO_FATAL_FAILURE(StepEffectValues());
    ASSERT_NO_FATAL_FAILURE(StepTitle());
    SendDeleteRequest(C(), m_frame);
    EXPECT_TRUE(m_program->Wait(std::chrono::seconds(120)).has_value()) << "the program did not end";
}

} // namespace
