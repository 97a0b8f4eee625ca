// A clip row's mouse on the real engine, by messages to the row: the press
// selects (Ctrl toggles, Shift extends, a plain press inside a selection
// waits for the release), nothing starts within 1 px of the press, a trim
// handle stops where the row gives no room, a move follows the paste mode and
// may land on another row; each release that changes the track is one undo
// step that gives back the saved track section.
#include <vector>

#include "ClipEditFixture.h"
#include "ZEItemData.h"
#include "ZESettingStore.h"
#include "ZETrackUnitPlayInfo.h"
#include "ZETrackVirItem.h"
#include "ui/Input.h"

namespace {

using namespace clipedit;

class ClipDrags : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        ZE_SetSettingStore(&m_store);
        Ruler()->SetZoom(40, false);
        ASSERT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), 4.0f);
        ui::testkit::DrainPosted();
        m_dock->UpdateHScroll();
        m_dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
        ASSERT_EQ(Ruler()->GetScrollPos(), 0);
        ASSERT_EQ(Row()->m_nScrollOffset, 0);
        m_dock->SetSnap(false);
    }
    void TearDown() override
    {
        for (int vk : {ui::VK_CONTROL, ui::VK_SHIFT, ui::VK_LBUTTON})
            ui::detail::SetKeyDown(vk, false);
        ZE_SetSettingStore(nullptr);
        ClipEdits::TearDown();
    }
    // The client x of a frame's first pixel in a row.
    int X(int frame, int kind = 0, int index = 0) const { return Row(kind, index)->FrameToPixel(frame, 1); }
    ui::POINT At(int x, int index = 0) const
    {
        ui::RECT client;
        Row(0, index)->GetClientRect(&client);
        return ui::POINT{x, client.Height() / 2};
    }
    // A point over row index in the client coordinates of row 0 (which
    // holds the capture while it drags).
    ui::POINT OverRow(int x, int index) const
    {
        ui::POINT point = At(x, index);
        Row(0, index)->ClientToScreen(&point);
        Row()->ScreenToClient(&point);
        return point;
    }
    void Send(ui::UINT message, ui::WPARAM flags, ui::POINT point)
    {
        Row()->SendMessage(message, flags, ui::MAKELPARAM(point.x, point.y));
    }
    void Press(ui::POINT point, int key = 0)
    {
        if (key)
            ui::detail::SetKeyDown(key, true);
        ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
        Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, point);
        if (key)
            ui::detail::SetKeyDown(key, false);
    }
    void MoveTo(ui::POINT point) { Send(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, point); }
    void Release(ui::POINT point)
    {
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        Send(ui::WM_LBUTTONUP, 0, point);
        ui::testkit::DrainPosted();
    }
    // Press, one step to the end point, release; 1 when an undo step came.
    int Drag(ui::POINT from, ui::POINT to)
    {
        const int done = m_history.GetDoneCount();
        Press(from);
        MoveTo(to);
        Release(to);
        return m_history.GetDoneCount() > done ? 1 : 0;
    }
    std::vector<int> Selected() const
    {
        std::vector<int> indices;
        Row()->GetSelectedIndices(indices);
        return indices;
    }

    PasteStore m_store;
};

// Three clips of 50; the selection before, the key held, the clip pressed,
// the selection after the press and after the release.
TEST_F(ClipDrags, PressesSelectByTheirKeys)
{
    struct Case {
        const char* name;
        std::vector<int> before;
        int key, item;
        std::vector<int> pressed, released;
    };
    const Case cases[] = {
        {"a plain press inside a selection selects at the release", {0, 1}, 0, 1, {0, 1}, {1}},
        {"a plain press elsewhere selects that clip alone at once", {0, 1}, 0, 2, {2}, {2}},
        {"Ctrl unselects a selected clip at once", {0, 1}, ui::VK_CONTROL, 1, {0}, {0}},
        {"Ctrl adds a clip", {0}, ui::VK_CONTROL, 2, {0, 2}, {0, 2}},
        {"Shift extends the range", {0}, ui::VK_SHIFT, 2, {0, 1, 2}, {0, 1, 2}},
    };
    Build({C(0, 49), C(50, 99), C(100, 149)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row()->DropAllSelection(false, true);
        for (size_t i = 0; i < c.before.size(); ++i)
            Row()->SelectItem(c.before[i], i ? 0x44 : 0x24, false);
        ASSERT_EQ(Selected(), c.before);
        const ui::POINT point = At(X(c.item * 50 + 25));
        Press(point, c.key);
        EXPECT_EQ(Selected(), c.pressed);
        Release(point);
        EXPECT_EQ(Selected(), c.released);
        EXPECT_EQ(Rows()->GetActiveRow(), Row()) << "the pressed row is active";
    }
    EXPECT_EQ(m_history.GetDoneCount(), 0) << "selecting edits nothing";
}

// A pointer that stays within 1 px of the press starts nothing; 2 frames
// away it moves the drag item.
TEST_F(ClipDrags, NothingStartsWithinOnePixel)
{
    Build({C(0, 49), B(50, 99), C(100, 149)});
    const ui::POINT press = At(X(120));
    Refused([&] {
        Press(press);
        MoveTo(ui::POINT{press.x + 1, press.y - 1});
        const CZETrackVirItem* item = Row()->GetDragItem();
        EXPECT_TRUE(item && !item->HasMoved());
        Release(ui::POINT{press.x + 1, press.y - 1});
        return m_history.GetDoneCount();
    });
    Press(press);
    MoveTo(ui::POINT{press.x + 8, press.y});
    const CZETrackVirItem* item = Row()->GetDragItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->HasMoved());
    EXPECT_EQ(item->m_nFirst, 102);
    EXPECT_EQ(item->m_nType, ZE_ITEM_HIT_BODY);
    Row()->CancelDrag();
    Release(press);
    EXPECT_EQ(Row()->GetDragItem(), nullptr);
}

// A handle dragged by frames: a start stays against a clip, stops at a
// blank's start and runs to the timeline start; an end stays against a clip
// and stops at a blank's end; the opposite way shortens the clip.
TEST_F(ClipDrags, TrimHandlesStopWhereTheRowGivesNoRoom)
{
    struct Case {
        const char* name;
        std::vector<Span> before;
        int item;
        bool start;
        int frames; // the pointer's move
        std::vector<Span> after; // empty: no edit
    };
    const Case cases[] = {
        {"a start against a clip stays", {C(0, 49), C(50, 99)}, 1, true, -20, {}},
        {"a start stops at a blank's start", {C(0, 29), B(30, 49), C(50, 99)}, 2, true, -40, {C(0, 29), C(30, 99)}},
        {"a start after a first blank runs to the timeline start", {B(0, 29), C(30, 79)}, 1, true, -100, {C(0, 79)}},
        {"a start moved right shortens", {C(0, 49), C(50, 99)}, 1, true, 10, {C(0, 49), B(50, 59), C(60, 99)}},
        {"an end against a clip stays", {C(0, 49), C(50, 99)}, 0, false, 20, {}},
        {"an end stops at a blank's end", {C(0, 49), B(50, 59), C(60, 99)}, 0, false, 30, {C(0, 59), C(60, 99)}},
        {"an end moved left shortens", {C(0, 49), B(50, 59), C(60, 99)}, 0, false, -10,
         {C(0, 39), B(40, 59), C(60, 99)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.before);
        const Span& clip = c.before[size_t(c.item)];
        // Inside the handle, clear of the end zone of a clip just before.
        const int x = c.start ? X(clip.start) + 2 : X(clip.start + clip.length) - 1;
        const auto drag = [&] { return Drag(At(x), At(x + 4 * c.frames)); };
        if (c.after.empty())
            Refused(drag);
        else
            DoUndoRedo(drag, c.after);
    }
}

// The same move by the paste modes: insert and overwrite follow the pointer
// frame by frame; insert at a blank puts the start on the nearer edge of the
// clip under it (the middle of [100, 150) decides).
TEST_F(ClipDrags, MovesFollowThePasteMode)
{
    struct Case {
        const char* name;
        uint8_t stored;
        std::vector<Span> before;
        int item, fromFrame, toFrame, landing;
        std::vector<Span> after;
    };
    const Case cases[] = {
        {"insert into the blank after it", 0, {C(0, 99), C(100, 149), B(150, 299), C(300, 349)}, 1, 120, 140, 120,
         {C(0, 99), B(100, 119), C(120, 169), B(170, 299), C(300, 349)}},
        {"overwrite of the clip after it", 1, {C(0, 99), C(100, 149), C(150, 299)}, 1, 120, 140, 120,
         {C(0, 99), B(100, 119), C(120, 169), C(170, 299)}},
        {"at a blank, before the clip under it", 2, {C(0, 49), B(50, 99), C(100, 149), B(150, 199), C(200, 229)}, 4,
         210, 120, 100, {C(0, 49), B(50, 99), C(100, 129), C(130, 179)}},
        {"at a blank, after the clip under it", 2, {C(0, 49), B(50, 99), C(100, 149), B(150, 199), C(200, 229)}, 4,
         210, 140, 150, {C(0, 49), B(50, 99), C(100, 149), C(150, 179)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_store.m_nStored = c.stored;
        Rebuild(c.before);
        DoUndoRedo(
            [&] {
                const int done = m_history.GetDoneCount();
                Press(At(X(c.fromFrame)));
                MoveTo(At(X(c.toFrame)));
                const CZETrackVirItem* item = Row()->GetDragItem();
                EXPECT_TRUE(item && item->m_nFirst == c.landing) << (item ? item->m_nFirst : -1);
                Release(At(X(c.toFrame)));
                return m_history.GetDoneCount() > done ? 1 : 0;
            },
            c.after);
    }
}

// Over the video row above, the drag shows there (the source paints
// nothing) and the release lands the clip on that row; back over its own row
// the copy goes.
TEST_F(ClipDrags, AMoveOntoAnotherRowLandsThere)
{
    Build({C(0, 49), C(50, 99), C(100, 149)});
    Build({C(0, 29)}, 0, 1);
    const std::string before = Snapshot();
    Press(At(X(70)));
    MoveTo(OverRow(X(70), 1));
    ASSERT_NE(Row(0, 1)->GetDragItem(), nullptr);
    EXPECT_EQ(Row()->GetDragItem()->m_pShownIn, Row(0, 1));
    MoveTo(At(X(75)));
    EXPECT_EQ(Row(0, 1)->GetDragItem(), nullptr) << "back over its own row";
    EXPECT_EQ(Row()->GetDragItem()->m_pShownIn, nullptr);
    MoveTo(OverRow(X(70), 1));
    Release(OverRow(X(70), 1));
    EXPECT_EQ(Spans(0, 1), (std::vector<Span>{C(0, 29), B(30, 49), C(50, 99)}));
    EXPECT_EQ(Spans(0, 0), (std::vector<Span>{C(0, 49), B(50, 99), C(100, 149)}));
    EXPECT_EQ(Row(0, 1)->GetDragItem(), nullptr);
    ASSERT_EQ(m_history.GetDoneCount(), 1);
    ZE_Undo();
    EXPECT_EQ(Snapshot(), before) << "one undo gives back both rows";
}

// With the dock's snap on, a moved clip's start within the catch width of
// another row's clip end lands on it; off, it follows the pointer.
TEST_F(ClipDrags, SnapPullsAMovedClipOntoAnotherRowsClipEnd)
{
    for (const bool snap : {true, false}) {
        SCOPED_TRACE(snap);
        Rebuild({C(0, 49), B(50, 99), C(100, 149)});
        ClearRow(0, 1);
        Build({C(0, 62)}, 0, 1);
        Rows()->SetActiveTrackAt(0, 0);
        m_dock->SetSnap(snap);
        const int landing = snap ? 63 : 64;
        DoUndoRedo(
            [&] {
                const int done = m_history.GetDoneCount();
                Press(At(X(120)));
                MoveTo(At(X(84)));
                const CZETrackVirItem* item = Row()->GetDragItem();
                EXPECT_TRUE(item && item->m_nFirst == landing) << (item ? item->m_nFirst : -1);
                Release(At(X(84)));
                return m_history.GetDoneCount() > done ? 1 : 0;
            },
            {C(0, 49), B(50, landing - 1), C(landing, landing + 49)});
    }
}

// Past the row's right edge the timeline scrolls by the overshoot and the
// clip lands under the pointer in timeline terms.
TEST_F(ClipDrags, DraggingPastTheRightEdgeScrolls)
{
    Build({C(0, 49), B(50, 99), C(100, 149)});
    ui::RECT client;
    Row()->GetClientRect(&client);
    // 600 px = 150 frames right, 40 px past the edge.
    const int from = client.right + 40 - 600;
    Press(At(from));
    MoveTo(At(client.right + 40));
    EXPECT_EQ(Ruler()->GetScrollPos(), 40);
    EXPECT_EQ(Row()->m_nScrollOffset, -40);
    Release(At(client.right + 40));
    EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 49), B(50, 249), C(250, 299)}));
}

// A locked row selects at the press but never moves or trims; a locked
// target row refuses the clip, which stays where it was.
TEST_F(ClipDrags, LockedRowsRefuseDrags)
{
    Build({C(0, 49), B(50, 99), C(100, 149)});
    Build({C(0, 29)}, 0, 1);
    Row()->SetFlag(ZE_ROW_LOCKED, true);
    Refused([&] { return Drag(At(X(120)), At(X(90))); });
    EXPECT_EQ(Selected(), std::vector<int>{2});
    Row()->SetFlag(ZE_ROW_LOCKED, false);
    Row(0, 1)->SetFlag(ZE_ROW_LOCKED, true);
    Refused([&] { return Drag(At(X(120)), OverRow(X(120), 1)); });
    Row(0, 1)->SetFlag(ZE_ROW_LOCKED, false);
}

// A double click selects the clip alone and posts the edit-mode request as
// a block the timeline window frees (the row itself is never handed over).
TEST_F(ClipDrags, ADoubleClickSelectsTheClipAlone)
{
    Build({C(0, 49), C(50, 99), C(100, 149)});
    Row()->SelectItem(0, 0x24, false);
    Row()->SelectItem(2, 0x44, false);
    const ui::POINT point = At(X(75));
    Send(ui::WM_LBUTTONDBLCLK, ui::MK_LBUTTON, point);
    ui::testkit::DrainPosted();
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_NE(Row()->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_history.GetDoneCount(), 0);
}

} // namespace

namespace {

std::string Code(int32_t packed)
{
    const std::u16string text = ZE_FormatPackedTime(packed);
    return std::string(text.begin(), text.end());
}

// The play-information records: a start trimmed 10 frames left grows the
// duration by 10, trimmed back it resets; a move keeps the duration and the
// change; 29.97 frames a second count as 30.
TEST(TrackUnitPlayInfo, EdgesAndMovesGiveTheirTimeCodes)
{
    struct Case {
        const char* name;
        double fps;
        int kind, frame; // 4 the start to frame, 5 the end to frame, 1 the whole to frame
        int sign;
        const char *change, *length, *start, *end;
    };
    // A clip over [100, 150): 00:00:04;00 to 00:00:05;24 at 25 fps.
    const Case cases[] = {
        {"a start 10 left", 25.0, 4, 90, 1, "00:00:00;10", "00:00:02;10", "00:00:03;15", "00:00:05;24"},
        {"a start 10 right", 25.0, 4, 110, 0, "00:00:00;10", "00:00:01;15", "00:00:04;10", "00:00:05;24"},
        {"an end 25 right", 25.0, 5, 175, 1, "00:00:01;00", "00:00:03;00", "00:00:04;00", "00:00:06;24"},
        {"a move keeps the duration", 25.0, 1, 125, 1, "00:00:00;00", "00:00:02;00", "00:00:05;00", "00:00:06;24"},
        {"29.97 counts as 30", 29.97003, 4, 70, 1, "00:00:01;00", "00:00:02;20", "00:00:02;10", "00:00:04;29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZETrackClipPlayInfo info(c.fps, 100, 150, 20, 69);
        const int changed = c.kind == 4 ? info.SetStart(c.frame) : c.kind == 5 ? info.SetEnd(c.frame)
                                                                                : info.SetPosition(c.frame);
        EXPECT_EQ(changed, 1);
        const CZEPlayInfo event = info.GetEvent();
        EXPECT_EQ(event.sign, c.sign);
        EXPECT_EQ(Code(event.change), c.change);
        EXPECT_EQ(Code(event.length), c.length);
        EXPECT_EQ(Code(event.start), c.start);
        EXPECT_EQ(Code(event.end), c.end);
        if (c.kind == 4) {
            EXPECT_EQ(info.GetCurrentIn(), 20 + (c.frame - 100));
        } else if (c.kind == 5) {
            EXPECT_EQ(info.GetCurrentOut(), 69 + (c.frame - 150));
        }
        // The same request again changes nothing.
        EXPECT_EQ(c.kind == 4 ? info.SetStart(c.frame) : c.kind == 5 ? info.SetEnd(c.frame) : info.SetPosition(c.frame),
                  0);
    }
    // Trimmed back to where it started, the change resets.
    CZETrackClipPlayInfo info(25.0, 100, 150, 20, 69);
    info.SetStart(90);
    EXPECT_EQ(info.SetStart(100), 1);
    EXPECT_EQ(Code(info.GetEvent().change), "00:00:00;00");
    EXPECT_EQ(Code(info.GetEvent().length), "00:00:02;00");
    EXPECT_EQ(info.GetCurrentIn(), 20);
}

// The listeners of the play information (the dock's control bar) get every
// step of a drag on the real row: the pressed clip's codes at the press, the
// growing start while the handle moves left, nothing after the release.
class PlayInfoRecorder : public CZEPlayInfoListener {
public:
    PlayInfoRecorder() { ZE_GetPlayInfoPool().AddListener(this, 1); }
    ~PlayInfoRecorder() override { ZE_GetPlayInfoPool().RemoveListener(this); }
    int OnPlayInfo(const CZEPlayInfo& info, uint32_t) override
    {
        m_events.push_back(info);
        return 0;
    }
    std::vector<CZEPlayInfo> m_events;
};

TEST_F(ClipDrags, TrimsAndMovesPublishTheirPlayInformation)
{
    const SZE_FRAME_RATES rates = ZE_PlayInfoRates(ZE_GetEngine()->GetFPS());
    const auto frames = [&](int count) {
        SZE_TIMECODE code;
        ZE_FramesToTimecode(code, rates, count);
        return Code(ZE_PackTimecode(code));
    };
    Build({C(0, 49), B(50, 99), C(100, 149)});
    {
        SCOPED_TRACE("a start trimmed 10 frames left");
        PlayInfoRecorder recorder;
        const int x = X(100) + 2;
        Press(At(x));
        ASSERT_EQ(recorder.m_events.size(), 1u);
        EXPECT_EQ(Code(recorder.m_events[0].start), frames(100));
        EXPECT_EQ(Code(recorder.m_events[0].length), frames(50));
        ASSERT_NE(Rows()->GetTrimPlayInfo(), nullptr);
        MoveTo(At(x - 4 * 10));
        ASSERT_EQ(recorder.m_events.size(), 2u);
        const CZEPlayInfo& step = recorder.m_events.back();
        EXPECT_EQ(step.sign, 1);
        EXPECT_EQ(Code(step.change), frames(10));
        EXPECT_EQ(Code(step.length), frames(60));
        EXPECT_EQ(Code(step.start), frames(90));
        Release(At(x - 4 * 10));
        EXPECT_EQ(Rows()->GetTrimPlayInfo(), nullptr);
        EXPECT_EQ(recorder.m_events.size(), 2u);
        ZE_Undo();
    }
    {
        SCOPED_TRACE("a move of 20 frames keeps the duration");
        PlayInfoRecorder recorder;
        const int x = X(125);
        Press(At(x));
        MoveTo(At(x + 4 * 20));
        ASSERT_GE(recorder.m_events.size(), 2u);
        const CZEPlayInfo& step = recorder.m_events.back();
        EXPECT_EQ(Code(step.change), frames(0));
        EXPECT_EQ(Code(step.length), frames(50));
        EXPECT_EQ(Code(step.start), frames(120));
        EXPECT_EQ(Code(step.end), frames(169));
        Release(At(x + 4 * 20));
        EXPECT_EQ(Rows()->GetTrimPlayInfo(), nullptr);
    }
}

} // namespace
