// A title edited in the running program on Xvfb, with X input, over an
// empty project the test writes: the Text tab's first title added on Main
// V1 by its add mark; a double-click on it opens the title pane; "Qor 2"
// typed into its edit (its Q adds no clip, its Space plays nothing), the
// seventh built-in style from the style pop-up, the move handle dragged on
// the player by (80, 40): the player follows (title-edit-xvfb.png). OK,
// Ctrl+S: the saved project holds the text, the style's colours and the new
// place; Ctrl+Z, Ctrl+S: the old ones; a second start on the file shows the
// old title on the player.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "HandleDrag.h"
#include "PlayerPane.h"
#include "PollUntil.h"

namespace title_edit_smoke { // named: the smoke files share one unity batch

using namespace smoke;

constexpr auto kLimit = std::chrono::seconds(120);

// Window ids: the Text tab, the title pane's OK, its text edit, the style
// button, the style pop-up's heading, the position's X and Y labels, the
// player's time read-out, the timeline's ruler.
constexpr long long kTextTab = 11298, kTitleOk = 11389, kTitleEdit = 10085, kTitleStyle = 11300,
                    kStyleHeading = 11316, kTitleX = 10232, kTitleY = 10235, kTime = 10394, kRuler = 3;
// The seventh built-in style (the pop-up's second row's second tile, tiles
// 41 px 46 apart from 5): a solid fill and a border, as the project keeps
// them.
constexpr int kStyleTileCentre = 5 + 46 + 20;
// FF2544 and FFF584, opaque, as the project keeps colours: signed numbers
// of alpha, blue, green, red from the top byte down.
constexpr const char* kStyleFill = "-12311041", *kStyleBorder = "-8063489";
// The drag of the move handle on the player.
const QPoint kDragBy(80, 40);

constexpr const char* kEmptied = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- emptied -->\n<CBRANWEKP "
                                 "Version=\"1, 0, 0, 4\"/>\n";
constexpr const char* kProject =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<CBRANWEKP Version=\"1, 0, 0, 4\" Fps=\"25\" Resolution=\"1280:720\" Relative=\"0\"><CRClipArr Count=\"0\"/>"
    "<CRTrackArr Snap=\"0\" Zoom=\"25\" Length=\"7500\"><CRVideoTrackArr Count=\"2\">"
    "<CRTrackList Name=\"Main V1\" State=\"40\" Count=\"0\"/><CRTrackList Name=\"V2\" State=\"96\" Count=\"0\"/>"
    "</CRVideoTrackArr><CRVideoEFTrackArr Count=\"2\"><CRTrackEFList State=\"0\" Count=\"0\"/>"
    "<CRTrackEFList State=\"0\" Count=\"0\"/></CRVideoEFTrackArr><CRAudioTrackArr Count=\"1\">"
    "<CRTrackList Name=\"Main A1\" State=\"41\" Count=\"0\"/></CRAudioTrackArr></CRTrackArr></CBRANWEKP>\n";

// Main V1's clips in a saved project.
size_t MainClips(const std::string& text)
{
    const size_t at = text.find("<CRTrackList Name=\"Main V1\"");
    if (at == std::string::npos)
        return 0;
    const size_t end = text.find("</CRTrackList>", at);
    size_t count = 0;
    for (size_t p = text.find("<CRTrackClip ", at); p < end; p = text.find("<CRTrackClip ", p + 1))
        ++count;
    return count;
}

// What the tests compare of the saved title: its text, place and look.
struct SavedTitle {
    std::string text, x, y;
    bool styled = false; // the style's fill and border colours are in it
    bool operator==(const SavedTitle&) const = default;
};
SavedTitle TitleIn(const std::string& text)
{
    const size_t unit = text.find("<CROwneUnit ");
    const std::string owned = unit == std::string::npos ? std::string() : text.substr(unit);
    const auto holds = [&](const char* colour) { return owned.find("=\"" + std::string(colour) + "\"") != std::string::npos; };
    return {Saved(owned, "GPString", "VID7"), Saved(owned, "CRCUnitArr", "VID600"), Saved(owned, "CRCUnitArr", "VID601"),
            holds(kStyleFill) && holds(kStyleBorder)};
}
std::ostream& operator<<(std::ostream& out, const SavedTitle& t)
{
    return out << "text \"" << t.text << "\" at " << t.x << ", " << t.y << (t.styled ? ", styled" : "");
}

// Pixels of the text drawn on the title's black.
int Lit(const QImage& shot, const QRect& box)
{
    int count = 0;
    const QRect in = box & shot.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            count += std::max({qRed(p), qGreen(p), qBlue(p)}) > 0x60 && (p & 0xFFFFFF) != kFrameHandleFace;
        }
    return count;
}

class TitleEdit : public ProgramSmoke {
protected:
    std::string Tree() const { return ReadFile(m_dump); }
    const WindowLocator& Locator() const { return *m_locator; }
    std::optional<TreeWindow> Shown(long long id) const { return Locator().Find(WindowQuery().Id(id)); }
    // The player's time read-out on the root: it paints the time (its
    // window has no text), so a picture of it tells whether playback moved.
    QRect TimeBox() const
    {
        const std::optional<TreeWindow> w = Shown(kTime);
        const std::optional<QPoint> at = w ? m_input->ToRoot(Locator(), *w, 0, 0) : std::nullopt;
        return at ? QRect(*at, QSize(w->Width(), w->Height())) : QRect();
    }
    static bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = kLimit)
    {
        return vxtest::PollUntil(done, limit);
    }
    QImage Grab() const { return GrabWindow(m_input->Connection(), m_input->Root()); }
    // Grabs until check holds for a picture whose preview the grab before
    // showed alike (the player has done drawing); the last one.
    QImage StillUntil(const std::function<bool(const QImage&)>& check) const
    {
        QImage last, shot;
        WaitFor([&] {
            shot = Grab();
            const bool still = !last.isNull() && Changed(shot, last, m_preview) == 0;
            last = shot;
            return still && check(shot);
        });
        return shot;
    }
    QImage Still() const
    {
        return StillUntil([](const QImage&) { return true; });
    }

    // The program on the project; the player's picture on the root.
    void Start()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM, m_project}, {}, m_dir.Path().string()));
        m_locator = std::make_unique<WindowLocator>(m_dump);
        const std::optional<TreeWindow> play = Locator().Wait(WindowQuery().Id(10392), kLimit);
        ASSERT_TRUE(play.has_value()) << "the player's controls";
        const std::optional<TreeWindow> panel = Locator().ParentOf(*play);
        const std::optional<TreeWindow> player = panel ? Locator().ParentOf(*panel) : std::nullopt;
        ASSERT_TRUE(player.has_value());
        for (const TreeWindow& child : Locator().ChildrenOf(player->handle))
            if (child.id == 1)
                if (const std::optional<QPoint> at = m_input->ToRoot(Locator(), child, 0, 0))
                    m_preview = QRect(*at, QSize(child.Width(), child.Height()));
        ASSERT_FALSE(m_preview.isEmpty()) << "the player's picture";
        // The timeline's ruler (the panes have windows of its id and class).
        const std::optional<TreeWindow> ruler = Locator().Wait(WindowQuery().Id(kRuler).Class("CQFWnd:400000:8:7f00:10"), kLimit);
        const std::optional<QPoint> origin = ruler ? m_input->ToRoot(Locator(), *ruler, 0, 0) : std::nullopt;
        ASSERT_TRUE(origin.has_value()) << "the timeline's ruler";
        m_ruler = QRect(*origin, QSize(ruler->Width(), ruler->Height()));
    }
    // The contents window's shown tile list (class "CZEObjListCtrl:…", id
    // 1, it and all its parents visible) that is not `other`, within limit.
    std::optional<TreeWindow> ShownTileList(uint64_t other, std::chrono::milliseconds limit = kLimit) const
    {
        std::optional<TreeWindow> found;
        WaitFor([&] {
            const std::vector<TreeWindow> windows = ReadWindowTree(m_dump);
            const auto shown = [&](const TreeWindow& w) {
                const TreeWindow* at = &w;
                for (int depth = 0; at && depth < 64; ++depth) {
                    if (!at->visible)
                        return false;
                    const auto parent = std::find_if(windows.begin(), windows.end(),
                                                     [&](const TreeWindow& p) { return p.handle == at->parent; });
                    at = parent == windows.end() ? nullptr : &*parent;
                }
                return true;
            };
            for (const TreeWindow& w : windows)
                if (w.id == 1 && w.className.rfind("CZEObjListCtrl:", 0) == 0 && w.handle != other && shown(w))
                    found = w;
            return found.has_value();
        }, limit);
        return found;
    }
    // The clip rows (V2, Main V1, Main A1 from the top) once all three show.
    std::vector<TreeWindow> Rows() const
    {
        std::vector<TreeWindow> rows;
        WaitFor([&] {
            rows.clear();
            for (const TreeWindow& w : ReadWindowTree(m_dump))
                if (w.visible && w.id == 1 && w.className.rfind("CZELISTCTRL:", 0) == 0 && w.Width() > 500)
                    rows.push_back(w);
            return rows.size() == 3;
        });
        std::sort(rows.begin(), rows.end(), [](const TreeWindow& a, const TreeWindow& b) { return a.topEdge < b.topEdge; });
        return rows;
    }
    // The end of the row's first clip on the root (row-relative x) once two
    // grabs agree on one; nullopt while none shows.
    std::optional<int> ClipEnd(const TreeWindow& row) const
    {
        const auto end = [&](const QImage& shot) -> std::optional<int> {
            const std::optional<QPoint> origin = m_input->ToRoot(Locator(), row, 0, 0);
            if (!origin)
                return std::nullopt;
            const QRect box(*origin, QSize(row.Width(), row.Height()));
            if (!shot.rect().contains(box))
                return std::nullopt;
            const int y = box.center().y();
            const QRgb empty = shot.pixel(box.right() - 4, y);
            if (shot.pixel(box.left() + 2, y) == empty)
                return std::nullopt;
            for (int x = box.left() + 2; x < box.right() - 8; ++x)
                if (shot.pixel(x, y) == empty && shot.pixel(x + 4, y) == empty)
                    return x - box.left();
            return std::nullopt;
        };
        std::optional<int> found, last;
        WaitFor([&] {
            found = end(Grab());
            const bool settled = found && found == last;
            last = found;
            return settled;
        }, std::chrono::seconds(60));
        return found;
    }
    // Clicks the ruler at row-relative x (again while the cursor's red mark
    // on the ruler stays where it was) until the mark is there and a still
    // picture satisfies check; that picture (null when the cursor never came).
    QImage CursorTo(int x, const std::function<bool(const QImage&)>& check)
    {
        QImage shot;
        const QPoint at(m_ruler.left() + x, m_ruler.bottom() - 4);
        const auto there = [&] {
            const std::optional<int> mark = CursorMark(Grab());
            return mark && std::abs(*mark - at.x()) <= 3;
        };
        if (WaitFor([&] {
                m_input->Click(at);
                return WaitFor(there, std::chrono::seconds(10));
            }))
            shot = StillUntil(check);
        return shot;
    }
    // The middle column of the timeline cursor's red mark on the ruler in a
    // screen picture; nullopt when it does not show.
    std::optional<int> CursorMark(const QImage& shot) const
    {
        long long sum = 0, count = 0;
        const QRect in = m_ruler & shot.rect();
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x) {
                const QRgb p = shot.pixel(x, y);
                if (qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 120)
                    sum += x, ++count;
            }
        return count ? std::optional<int>(int(sum / count)) : std::nullopt;
    }
    // Ctrl+S until the project, emptied first, satisfies done: a late write
    // of an earlier press holds no such text; the last text read.
    std::string SaveUntil(const std::function<bool(const std::string&)>& done)
    {
        return SaveProjectUntil(*m_input, m_project, kEmptied, done, kLimit);
    }
    // The title pane's X and Y read-outs.
    std::optional<std::pair<std::string, std::string>> Position() const
    {
        return BoxesRightOf(ReadWindowTree(m_dump), kTitleX, kTitleY);
    }
    // Clicks the window's centre until the window with id shows (or, with
    // gone, until it is gone), each click waited on for 10 s.
    bool ClickFor(long long button, long long id, bool gone = false)
    {
        return WaitFor([&] {
            if (Shown(id).has_value() != gone)
                return true;
            const std::optional<TreeWindow> w = Shown(button);
            if (!w)
                return false;
            m_input->Click(*m_input->CentreOf(Locator(), *w));
            return WaitFor([&] { return Shown(id).has_value() != gone; }, std::chrono::seconds(10));
        });
    }

    std::unique_ptr<WindowLocator> m_locator;
    std::string m_project;
    QRect m_preview; // the player's picture on the root
    QRect m_ruler;   // the timeline's ruler on the root
    QPoint m_keysTo; // Main V1's empty end on the root
};

TEST_F(TitleEdit, TextStyleAndPlaceFromThePaneAreSavedUndoneAndReopened)
{
    m_project = m_dir.File("title.qvxp");
    std::ofstream(m_project) << kProject;
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<TreeWindow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u) << Tree();

    // Main V1 made the active track; the Text tab's first tile added by its
    // add mark (drawn while the tile is hovered) at the cursor there.
    m_keysTo = *m_input->ToRoot(Locator(), rows[1], rows[1].Width() - 40, rows[1].Height() / 2);
    m_input->Click(m_keysTo);
    const std::optional<TreeWindow> tab = Locator().Wait(WindowQuery().Id(kTextTab), kLimit);
    ASSERT_TRUE(tab.has_value()) << "the Text tab";
    const std::optional<TreeWindow> media = ShownTileList(0);
    ASSERT_TRUE(media.has_value()) << "the media bin's tiles:\n" << Tree();
    std::optional<TreeWindow> texts;
    ASSERT_TRUE(WaitFor([&] {
        m_input->Click(*m_input->CentreOf(Locator(), *tab));
        return (texts = ShownTileList(media->handle, std::chrono::seconds(10))).has_value();
    })) << "the Text tab's tiles:\n" << Tree();
    const QPoint middle = *m_input->ToRoot(Locator(), *texts, 55, 45), mark = *m_input->ToRoot(Locator(), *texts, 87, 47);
    const QRect markBox(mark - QPoint(8, 8), QSize(17, 17));
    const QImage plain = Grab();
    int moves = 0;
    ASSERT_TRUE(WaitFor([&] {
        if (Changed(Grab(), plain, markBox) > 20)
            return true;
        m_input->MoveTo(middle + QPoint(moves++ % 2, 0));
        return false;
    })) << "the title tile's add mark";
    m_input->Click(mark);
    const std::optional<int> end = ClipEnd(rows[1]);
    ASSERT_TRUE(end && *end > 20) << "the title on Main V1";
    m_input->Click(m_keysTo);
    const std::string added = SaveUntil([](const std::string& t) { return MainClips(t) == 1 && !TitleIn(t).x.empty(); });
    const SavedTitle old = TitleIn(added);
    ASSERT_EQ(MainClips(added), 1u) << added;
    ASSERT_FALSE(old.x.empty()) << added;
    ASSERT_FALSE(old.styled) << added;

    // The cursor into the title's middle: its text on black.
    const auto titled = [&](const QImage& s) { return Lit(s, m_preview) > 50; };
    const QImage before = CursorTo(*end / 2, titled);
    ASSERT_TRUE(titled(before)) << "the title on the player";

    // The pane by a double-click on the title.
    const QPoint onTitle = *m_input->ToRoot(Locator(), rows[1], *end / 2, rows[1].Height() / 2);
    ASSERT_TRUE(DoubleClickUntilShown(*m_input, Locator(), onTitle, kTitleOk, kLimit)) << "no title pane:\n" << Tree();
    const std::optional<TreeWindow> edit = Locator().Wait(WindowQuery().Id(kTitleEdit), kLimit);
    ASSERT_TRUE(edit.has_value()) << "the title's edit";
    const QImage opened = StillUntil([&](const QImage& s) { return FindMoveRotateHandles(s, m_preview).has_value(); });
    ASSERT_TRUE(FindMoveRotateHandles(opened, m_preview).has_value()) << "the title's frame on the player";

    // "Qor 2" over the old text: the edit takes its Q and its Space, the
    // timeline and the player neither (the saved text below says the edit
    // took all of it).
    const QRect time = TimeBox();
    ASSERT_FALSE(time.isEmpty()) << "the player's time read-out";
    m_input->Click(*m_input->CentreOf(Locator(), *edit));
    ASSERT_TRUE(m_input->Key('a', {kControl}) && Type(*m_input, "Qor 2"));
    const QImage typed = StillUntil([&](const QImage& s) { return Changed(s, opened, m_preview) > 200; });
    ASSERT_GT(Changed(typed, opened, m_preview), 200) << "the player did not follow the text";
    EXPECT_EQ(Changed(typed, opened, time), 0) << "Space played";
    EXPECT_EQ(ClipEnd(rows[1]), end) << "Q added a clip";
    EXPECT_FALSE(ClipEnd(rows[0]).has_value()) << "Q added a clip on V2";

    // The seventh built-in style from the pop-up for the whole text; a
    // choice closes the pop-up.
    ASSERT_TRUE(m_input->Key('a', {kControl}));
    ASSERT_TRUE(ClickFor(kTitleStyle, kStyleHeading)) << "the style pop-up:\n" << Tree();
    const std::optional<TreeWindow> heading = Shown(kStyleHeading);
    ASSERT_TRUE(heading.has_value());
    const std::optional<TreeWindow> popup = Locator().ParentOf(*heading);
    ASSERT_TRUE(popup.has_value()) << "the pop-up's page";
    m_input->Click(*m_input->ToRoot(Locator(), *popup, kStyleTileCentre, kStyleTileCentre));
    ASSERT_TRUE(WaitFor([&] { return !Shown(kStyleHeading); })) << "the pop-up stays after a choice";
    const QImage styled = StillUntil([&](const QImage& s) { return Changed(s, typed, m_preview) > 200; });
    ASSERT_GT(Changed(styled, typed, m_preview), 200) << "the player did not follow the style";

    // The move handle dragged by (80, 40): the X and Y boxes follow, and so
    // does the player's picture.
    const std::optional<std::pair<std::string, std::string>> placed = Position();
    ASSERT_TRUE(placed.has_value()) << "the position boxes:\n" << Tree();
    const std::optional<MoveRotateHandles> grip = FindMoveRotateHandles(styled, m_preview);
    ASSERT_TRUE(grip.has_value());
    std::optional<std::pair<std::string, std::string>> moved;
    ASSERT_TRUE(DragHandleUntil(
        *m_input, [&] { return Still(); },
        [&](const QImage& s) {
            const std::optional<MoveRotateHandles> h = FindMoveRotateHandles(s, m_preview);
            return h ? std::optional<QPoint>(h->move) : std::nullopt;
        },
        kDragBy,
        [&] { return (moved = Position()) && moved->first != placed->first && moved->second != placed->second; }))
        << "the move handle on the player";
    const QImage dragged = StillUntil([&](const QImage& s) {
        const std::optional<MoveRotateHandles> h = FindMoveRotateHandles(s, m_preview);
        return h && (h->move - grip->move - kDragBy).manhattanLength() <= 6;
    });
    SaveShot(dragged, "title-edit");
    const std::optional<MoveRotateHandles> now = FindMoveRotateHandles(dragged, m_preview);
    ASSERT_TRUE(now.has_value());
    EXPECT_LE((now->move - grip->move - kDragBy).manhattanLength(), 6) << "the frame on the player did not follow";
    EXPECT_GT(Changed(dragged, styled, m_preview), 200) << "the player's title did not move";

    // OK, Ctrl+S: the text, the look and the new place. The keys reach the
    // frame at once, with no click on the timeline first.
    ASSERT_TRUE(ClickFor(kTitleOk, kTitleOk, true)) << "the pane stayed after OK";
    const auto edited = [&](const std::string& t) {
        const SavedTitle title = TitleIn(t);
        return title.text == "Qor 2" && title.styled && title.x != old.x && title.y != old.y;
    };
    std::string text = SaveUntil(edited);
    if (!edited(text))
        SaveShot(Grab(), "title-edit-unsaved");
    ASSERT_TRUE(edited(text)) << TitleIn(text) << " after " << old << ":\n" << text;
    EXPECT_EQ(MainClips(text), 1u) << "Q added a clip";
    EXPECT_EQ(Changed(Grab(), opened, time), 0) << "Space played";

    // Ctrl+Z, Ctrl+S: the old text, look and place.
    ASSERT_TRUE(m_input->Key('z', {kControl}));
    text = SaveUntil([&](const std::string& t) { return TitleIn(t) == old; });
    ASSERT_EQ(TitleIn(text), old) << "Ctrl+Z:\n" << text;

    // A second start on the file: the old title on the player.
    SendDeleteRequest(m_input->Connection(), m_frame);
    ASSERT_TRUE(m_program->Wait(kExitLimit).has_value()) << "the program did not end";
    ASSERT_NO_FATAL_FAILURE(Start());
    rows = Rows();
    ASSERT_EQ(rows.size(), 3u) << Tree();
    const std::optional<int> reopenedEnd = ClipEnd(rows[1]);
    ASSERT_EQ(reopenedEnd, end) << "the title on Main V1 after the reopen";
    const QImage reopened = CursorTo(*end / 2, [&](const QImage& s) {
        return titled(s) && Changed(s, before, m_preview) < m_preview.width() * m_preview.height() / 100;
    });
    EXPECT_LT(Changed(reopened, before, m_preview), m_preview.width() * m_preview.height() / 100)
        << "the reopened title differs from the old one";
}

} // namespace title_edit_smoke
