// The multi-selection on the real engine: the rubber band started on empty
// row space selects the clips under it across rows and scrolls past the
// window's edge; the selected clips of several rows are lifted, ripple
// deleted, split and moved as one group, each one undo step that gives back
// the saved track section; a refused group move changes nothing; a press on
// a selected clip drags the group on its layer (packs, insert band, snap).
#include <map>
#include <string>
#include <vector>

#include "ClipEditFixture.h"
#include "TrackSectionText.h"
#include "ZEClipTrack.h"
#include "ZEClipboard.h"
#include "ZEFrameCommands.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZESettingStore.h"
#include "ZEThreadMainWindow.h"
#include "ZETrackCtrlBar.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackSelUnitMouse.h"
#include "ZETrackTransEffectList.h"
#include "ZETrackVirItem.h"
#include "ZETrackUnitPlayInfo.h"
#include "ZEVirTUnitTractor.h"
#include "ui/Input.h"
#include "ui/testkit/SpyParent.h"

namespace {

using namespace clipedit;

// The paste-mode setting (5, 8): 0 insert unless a test sets 1, overwrite.
class InsertStore : public CZESettingStore {
public:
    void GetValue(int section, int key, uint8_t& value) const override
    {
        if (section == 5 && key == 8)
            value = m_nPasteMode;
    }
    uint8_t m_nPasteMode = 0;
    void GetValue(int, int, CVXWString&) const override {}
};

// Row (kind, index) -> its selected item indices.
using Selection = std::map<std::pair<int, int>, std::vector<int>>;

class MultiSel : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        ZE_SetSettingStore(&m_store);
        Ruler()->SetZoom(40, false);
        ui::testkit::DrainPosted();
        m_dock->UpdateHScroll();
        m_dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
        m_dock->SetSnap(false);
        m_audio = LoadWav();
        ASSERT_NE(m_audio, nullptr);
    }
    void TearDown() override
    {
        for (int vk : {ui::VK_CONTROL, ui::VK_SHIFT, ui::VK_LBUTTON})
            ui::detail::SetKeyDown(vk, false);
        ZE_SetSettingStore(nullptr);
        ClipEdits::TearDown();
    }
    CZEMultiSelTrackUnit* Sel() const { return Rows()->GetMultiSel(); }
    // The client point of frame at mid-height of a row, in the client
    // coordinates of the row `in` (which holds the capture while it drags).
    ui::POINT At(int frame, int kind, int index, ui::Wnd* in) const
    {
        CZETrackListCtrl* row = Row(kind, index);
        ui::RECT client;
        row->GetClientRect(&client);
        ui::POINT point{row->FrameToPixel(frame, 1), client.Height() / 2};
        row->ClientToScreen(&point);
        in->ScreenToClient(&point);
        return point;
    }
    // The same on an effect row.
    static ui::POINT AtEffect(int frame, CZETrackEffectListCtrl* effects, ui::Wnd* in)
    {
        ui::RECT client;
        effects->GetClientRect(&client);
        ui::POINT point{effects->FrameToPixel(frame, 1), client.Height() / 2};
        effects->ClientToScreen(&point);
        in->ScreenToClient(&point);
        return point;
    }
    static void Send(ui::Wnd* row, ui::UINT message, ui::WPARAM flags, ui::POINT p)
    {
        row->SendMessage(message, flags, ui::MAKELPARAM(p.x, p.y));
    }
    void Press(ui::Wnd* row, ui::POINT p)
    {
        ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
        Send(row, ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, p);
    }
    // A press and release at p with Ctrl or Shift held (vk; 0 none).
    void Click(ui::Wnd* row, ui::POINT p, int vk = 0)
    {
        if (vk)
            ui::detail::SetKeyDown(vk, true);
        Press(row, p);
        Release(row, p);
        if (vk)
            ui::detail::SetKeyDown(vk, false);
    }
    void Release(ui::Wnd* row, ui::POINT p)
    {
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        Send(row, ui::WM_LBUTTONUP, 0, p);
        ui::testkit::DrainPosted();
    }
    Selection Selected() const
    {
        Selection selection;
        for (int kind = 0; kind < 2; ++kind)
            for (int i = 0; i < int(Rows()->GetRows(kind).size()); ++i) {
                std::vector<int> indices;
                Row(kind, i)->GetSelectedIndices(indices);
                if (!indices.empty())
                    selection[{kind, i}] = indices;
            }
        return selection;
    }
    // Selects the items of rows the way Ctrl presses do: each row joins the
    // multi-selection.
    void SelectUnits(const Selection& units)
    {
        Sel()->Clear();
        for (const auto& [row, indices] : units) {
            for (int i : indices)
                Row(row.first, row.second)->SelectItem(i, 0x44, false);
            Sel()->AddTrackRow(Row(row.first, row.second));
        }
    }
    // V1: clips at 0-49 and 100-149; V2: a clip at 0-29 and one at 60-119;
    // A1: a clip at 0-39.
    void BuildThreeRows()
    {
        Build({C(0, 49), B(50, 99), C(100, 149)});
        Build({C(0, 29), B(30, 59), C(60, 119)}, 0, 1);
        AddClip(1, 0, m_audio, 0, 39, false);
        Rows()->RecalcAllRows();
        Sel()->Clear();
    }

    // A trans-filter over [start, end) over the start of inClip and the end
    // of outClip (-1: none) of video row index, unrecorded.
    void PutTransFilter(int start, int end, int inClip, int outClip, int index = 0)
    {
        int at = -1;
        CZEEIFTransFilter* filter = m_mgr->GetClipTrack(0, index)->AddTransFilter(start, end, false, 1, at);
        ASSERT_NE(filter, nullptr);
        if (inClip >= 0)
            Row(0, index)->GetTrackItem(inClip)->GetUnit()->m_pStartTransFilter = filter;
        if (outClip >= 0)
            Row(0, index)->GetTrackItem(outClip)->GetUnit()->m_pEndTransFilter = filter;
        filter->m_bShared = inClip >= 0 && outClip >= 0;
        Row(0, index)->FollowTransFilters();
    }
    // Each trans-filter of video row index as its band shows it: range and
    // side (1 start, 2 end, 16 cut).
    std::vector<std::string> TransFilters(int index)
    {
        CZETrackListCtrl* row = Row(0, index);
        row->FollowTransFilters();
        std::vector<std::string> items;
        CZETrackTransEffectList* band = row->GetTransFilterList();
        for (int i = 0; band && i < band->GetCount(); ++i)
            items.push_back(std::to_string(band->GetItem(i)->m_nStart) + "-" +
                            std::to_string(band->GetItem(i)->m_nEnd) + "/" +
                            std::to_string(row->GetTransFilterSide(band->GetTransFilterAt(i))));
        return items;
    }

    using Units = std::vector<std::pair<int, int>>;
    // V2's effect row, opened.
    CZETrackEffectListCtrl* OpenV2Effects()
    {
        CZETrackEffectListCtrl* effects = Rows()->GetEffectRow(0, 1);
        if (!effects)
            return nullptr;
        Row(0, 1)->GetHeader()->SetEffectRowOpen(true);
        ui::testkit::DrainPosted();
        Rows()->RecalcAllRows();
        return effects;
    }
    // V2's transitions as its effect row shows them; items and the track's
    // transitions must agree.
    Units V2Transitions() const
    {
        Units units;
        const CZEFieldList& list = Rows()->GetEffectRow(0, 1)->GetList();
        CZEClipTrack* track = m_mgr->GetClipTrack(0, 1);
        EXPECT_EQ(list.GetCount(), track->m_transitions.GetCount()) << "items and transitions";
        for (int i = 0; i < list.GetCount(); ++i) {
            units.emplace_back(list.GetItem(i)->m_nStart, list.GetItem(i)->m_nEnd);
            EXPECT_EQ(list.GetItem(i)->m_pData, track->GetTransition(i)) << i;
        }
        return units;
    }
    // V2's effect row emptied, then transitions over units, unrecorded.
    void PutV2Transitions(const Units& units)
    {
        CZETrackEffectListCtrl* effects = Rows()->GetEffectRow(0, 1);
        CZEClipTrack* track = m_mgr->GetClipTrack(0, 1);
        while (effects->GetList().GetCount()) {
            effects->RemoveItem(0, false);
            m_mgr->RemoveTrackTransition(false, 1, 0);
        }
        for (const auto& [start, end] : units) {
            int index = track->m_transitions.GetCount();
            CZEEIFTransition* unit = track->AddTransition(1, false, 1, index, start, end);
            ASSERT_NE(unit, nullptr);
            ASSERT_EQ(effects->AddTransitionItem(unit, index, false, false), index);
        }
        Rows()->RecalcAllRows();
    }
    // The rows, the engine's clips, the saved track section and V2's
    // transitions.
    std::string EffectState()
    {
        std::string text = Snapshot() + vxtest::SavedTrackSection(m_dock.get());
        for (const auto& [start, end] : V2Transitions())
            text += " [" + std::to_string(start) + "," + std::to_string(end) + ")";
        return text;
    }

    InsertStore m_store;
    CZEMediaData* m_audio = nullptr;
};

// A band from a press on V1's blank to a point over another row selects
// every clip it meets on the rows between, whichever way it is drawn.
TEST_F(MultiSel, TheRubberBandSelectsTheClipsUnderItAcrossRows)
{
    BuildThreeRows();
    struct Case {
        const char* name;
        int fromFrame;
        int toFrame, toKind, toIndex;
        Selection selected;
        bool several;
    };
    const Case cases[] = {
        {"up and right", 75, 110, 0, 1, {{{0, 0}, {2}}, {{0, 1}, {2}}}, true},
        {"up and left", 75, 20, 0, 1, {{{0, 0}, {0}}, {{0, 1}, {0, 2}}}, true},
        {"within the row", 75, 120, 0, 0, {{{0, 0}, {2}}}, false},
        {"down onto the audio row", 75, 30, 1, 0, {{{0, 0}, {0}}, {{1, 0}, {0}}}, true},
        {"over blank space only", 60, 90, 0, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sel()->Clear();
        CZETrackListCtrl* row = Row();
        Press(row, At(c.fromFrame, 0, 0, row));
        ASSERT_NE(Sel()->GetBandLayer(), nullptr) << "a press on empty space opens the band";
        EXPECT_FALSE(Sel()->GetBandLayer()->IsWindowVisible()) << "hidden until the pointer moves";
        Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, At(c.toFrame, c.toKind, c.toIndex, row));
        EXPECT_TRUE(Sel()->GetBandLayer()->IsWindowVisible());
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(Sel()->IsSeveral(), c.several);
        EXPECT_EQ((EditWord() & ZE_EDITCMD_SEVERAL) != 0, c.several) << "published";
        Release(row, At(c.toFrame, c.toKind, c.toIndex, row));
        EXPECT_EQ(Sel()->GetBandLayer(), nullptr) << "code 23 closed the band";
        EXPECT_EQ(Selected(), c.selected) << "the selection stays";
    }
    // A press and release without a move selects nothing and leaves no band.
    Sel()->Clear();
    Press(Row(), At(75, 0, 0, Row()));
    Send(Row(), ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::POINT{At(75, 0, 0, Row()).x + 1, At(75, 0, 0, Row()).y});
    EXPECT_FALSE(Sel()->GetBandLayer()->IsWindowVisible()) << "within a pixel nothing starts";
    Release(Row(), At(75, 0, 0, Row()));
    EXPECT_EQ(Sel()->GetBandLayer(), nullptr);
    EXPECT_EQ(Selected(), Selection{});
}

// A step of the band repaints only the clips whose selection it changed: a
// row whose selection stays is not repainted, a row that gains a clip only
// over that clip (whole rows repainted at every step over a long timeline
// miss the display's frame).
TEST_F(MultiSel, ABandStepRepaintsOnlyTheClipsItChanged)
{
    BuildThreeRows();
    Sel()->Clear();
    CZETrackListCtrl* row = Row();
    const auto settle = [this] {
        ui::testkit::DrainPosted();
        for (int kind : {0, 1})
            for (CZETrackListCtrl* r : Rows()->GetRows(kind))
                ui::ValidateRect(r->GetSafeHwnd(), nullptr);
    };
    const auto dirty = [](CZETrackListCtrl* r) {
        ui::RECT rect{};
        ui::GetUpdateRect(r->GetSafeHwnd(), &rect, ui::FALSE);
        return rect;
    };
    Press(row, At(75, 0, 0, row));
    Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, At(110, 0, 0, row));
    ASSERT_EQ(Selected(), (Selection{{{0, 0}, {2}}}));
    settle();
    // Further along the same clip: the selection stays and the other rows
    // are not repainted (the pressed row follows its pointer itself).
    Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, At(120, 0, 0, row));
    EXPECT_TRUE(dirty(Row(0, 1)).IsEmpty());
    EXPECT_TRUE(dirty(Row(1, 0)).IsEmpty());
    // Down over V2: V2 gains its clip at 60-119, the audio row nothing.
    Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, At(110, 0, 1, row));
    ASSERT_EQ(Selected(), (Selection{{{0, 0}, {2}}, {{0, 1}, {2}}}));
    EXPECT_TRUE(dirty(Row(1, 0)).IsEmpty());
    const ui::RECT v2 = dirty(Row(0, 1));
    EXPECT_FALSE(v2.IsEmpty());
    EXPECT_GE(v2.left, Row(0, 1)->FrameToPixel(60, 1) - 4) << "not the clip at 0-29";
    EXPECT_LE(v2.right, Row(0, 1)->FrameToPixel(120, 1) + 4);
    Release(row, At(110, 0, 1, row));
}

// The pointer 30 px left of the window with the rows scrolled to 200 asks for
// 170, from the band and from a group's drag layer; the press keeps its
// place on the timeline.
TEST_F(MultiSel, TheBandScrollsPastTheWindowsEdge)
{
    Build({B(0, 99), C(100, 149), B(150, 299), C(300, 349)});
    Build({B(0, 99), C(100, 129)}, 0, 1);
    m_dock->UpdateHScroll();
    for (const bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "drag layer" : "band");
        m_dock->SetHScrollPos(200, true);
        ui::testkit::DrainPosted();
        ASSERT_EQ(Ruler()->GetScrollPos(), 200);
        if (drag)
            SelectUnits({{{0, 0}, {1}}, {{0, 1}, {1}}});
        CZETrackListCtrl* row = Row();
        Press(row, At(drag ? 120 : 200, 0, 0, row));
        CZELayerWnd* layer = drag ? static_cast<CZELayerWnd*>(Sel()->GetDragLayer()) : Sel()->GetBandLayer();
        ASSERT_NE(layer, nullptr);
        const auto scroll = [&] {
            return drag ? Sel()->GetDragLayer()->m_nXScroll : Sel()->GetBandLayer()->m_nXScroll;
        };
        const auto anchor = [&] {
            return drag ? Sel()->GetDragLayer()->m_ptPress.x : Sel()->GetBandLayer()->m_ptAnchor.x;
        };
        const int pressed = anchor();
        EXPECT_EQ(scroll(), 200);
        ui::RECT window;
        Rows()->GetWindowRect(&window);
        ui::POINT outside{window.left - 30, window.top + 10};
        row->ScreenToClient(&outside);
        Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, outside);
        EXPECT_EQ(Ruler()->GetScrollPos(), 170);
        EXPECT_EQ(scroll(), 170);
        EXPECT_EQ(anchor(), pressed + 30) << "the press stays on its frame";
        Release(row, outside);
        EXPECT_EQ(Sel()->GetBandLayer(), nullptr);
        EXPECT_EQ(Sel()->GetDragLayer(), nullptr);
        m_history.Clear();
    }
}

// Lift, ripple delete and split of clips selected on two rows: each one
// undo step over both rows.
TEST_F(MultiSel, LiftDeleteAndSplitWorkOnEverySelectedRow)
{
    struct Case {
        const char* name;
        std::function<int(CZETrackWnd*)> edit;
        std::vector<Span> v1, v2;
    };
    const Case cases[] = {
        {"lift", [](CZETrackWnd* w) { return w->LiftSelTClip(); },
         {C(0, 49), B(50, 99), C(100, 149)}, {C(0, 29)}},
        {"ripple delete", [](CZETrackWnd* w) { return w->DeleteSelTClip(); },
         {C(0, 49), C(50, 99)}, {C(0, 29)}},
        {"split at 60", [](CZETrackWnd* w) { return w->SplitTClipAtPos(60); },
         {C(0, 49), C(50, 59), C(60, 99), C(100, 149)}, {C(0, 29), C(30, 59), C(60, 89)}},
        // Only the selected clip under the cursor is split: V1's is not.
        {"split at 40", [](CZETrackWnd* w) { return w->SplitTClipAtPos(40); },
         {C(0, 49), C(50, 99), C(100, 149)}, {C(0, 29), C(30, 39), C(40, 89)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_history.Clear();
        ClearRow(0, 0);
        ClearRow(0, 1);
        Build({C(0, 49), C(50, 99), C(100, 149)});
        Build({C(0, 29), C(30, 89)}, 0, 1);
        SelectUnits({{{0, 0}, {1}}, {{0, 1}, {1}}});
        ASSERT_TRUE(Rows()->HasMultiSelection());
        OneStep([&] { return c.edit(Rows()); },
                [&] {
                    EXPECT_EQ(Spans(0, 0), c.v1);
                    EXPECT_EQ(Spans(0, 1), c.v2);
                });
    }
}

// Group moves of a clip on V1 and one on V2 (and A1): by insert the group's
// span opens on each row, by overwrite each clip clears its frames; across
// tracks the video packs change rows while the audio pack stays.
TEST_F(MultiSel, AGroupMoveIsOneUndoStep)
{
    struct Case {
        const char* name;
        Selection selected;
        int shift, trackShift, mode;
        std::vector<Span> v1, v2;
    };
    const Selection all = {{{0, 0}, {0}}, {{0, 1}, {0}}, {{1, 0}, {0}}};
    const Case cases[] = {
        {"insert 20 right", all, 20, 0, 1, {B(0, 19), C(20, 69), B(70, 99), C(100, 149)}, {B(0, 19), C(20, 49)}},
        {"insert 60 right", all, 60, 0, 1, {B(0, 59), C(60, 109), C(110, 159)}, {B(0, 59), C(60, 89)}},
        {"overwrite 60 right", all, 60, 0, 2, {B(0, 59), C(60, 109), C(110, 149)}, {B(0, 59), C(60, 89)}},
        {"one video row up", {{{0, 0}, {0}}, {{1, 0}, {0}}}, 0, 1, 1, {B(0, 99), C(100, 149)},
         {C(0, 49), C(50, 79)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_history.Clear();
        ClearRow(0, 0);
        ClearRow(0, 1);
        ClearRow(1, 0);
        Build({C(0, 49), B(50, 99), C(100, 149)});
        Build({C(0, 29)}, 0, 1);
        AddClip(1, 0, m_audio, 0, 39, false);
        SelectUnits(c.selected);
        ASSERT_EQ(Selected(), c.selected);
        const std::vector<Span> audio = Spans(1, 0);
        // The audio row is active: the move makes the first video pack's
        // row active, and undo the audio row again.
        Rows()->SetActiveTrackAt(1, 0);
        const auto active = [&] {
            return " active " + std::to_string(Rows()->GetActiveKind()) + "/" +
                   std::to_string(Rows()->GetActiveIndex());
        };
        OneStep([&] { return Rows()->MoveMultiSelection(c.shift, c.trackShift, 0, c.mode); },
                [&] {
                    EXPECT_EQ(Spans(0, 0), c.v1);
                    EXPECT_EQ(Spans(0, 1), c.v2);
                    if (c.trackShift) {
                        EXPECT_EQ(Spans(1, 0), audio) << "the audio pack stays";
                    }
                    EXPECT_TRUE(Sel()->IsSeveral()) << "the moved clips stay selected";
                    EXPECT_EQ(Rows()->GetActiveKind(), 0);
                    EXPECT_EQ(Rows()->GetActiveIndex(), c.trackShift);
                },
                [&] { return Snapshot() + vxtest::SavedTrackSection(m_dock.get()) + active(); });
    }
}

// The trans-filters of the group's clips go with them: one at a clip's
// start or end, and one over the cut between two clips of the group (still
// over that cut); one over a cut to a clip that stays is taken off, as it
// no longer lies over a cut. Each move is one undo step that gives back the
// rows, the engine and the saved section with the trans-filters.
TEST_F(MultiSel, TheGroupCarriesItsClipsTransFilters)
{
    using Items = std::vector<std::string>;
    struct Case {
        const char* name;
        Selection selected;
        int shift, trackShift, mode;
        std::vector<Span> v1, v2;
        Items tf1, tf2;
    };
    // V1: clips [0, 50), [50, 100), [100, 150) with a start trans-filter
    // [0, 5), cuts [40, 56) and [95, 105) and an end one [140, 150); V2: a
    // clip [0, 30); A1: a clip [0, 40), which the middle clip's group
    // leaves on its track (the group's span opens V2 from frame 0).
    const Case cases[] = {
        {"the last two, insert 20 right",
         {{{0, 0}, {1, 2}}},
         20,
         0,
         1,
         {C(0, 49), B(50, 69), C(70, 119), C(120, 169)},
         {C(0, 29)},
         {"0-5/1", "115-125/16", "160-170/2"},
         {}},
        {"the first two, overwrite 20 right",
         {{{0, 0}, {0, 1}}},
         20,
         0,
         2,
         {B(0, 19), C(20, 69), C(70, 119), C(120, 149)},
         {C(0, 29)},
         {"20-25/1", "60-76/16", "140-150/2"},
         {}},
        {"the middle one onto V2",
         {{{0, 0}, {1}}, {{1, 0}, {0}}},
         0,
         1,
         1,
         {C(0, 49), B(50, 99), C(100, 149)},
         {B(0, 49), C(50, 99), C(100, 129)},
         {"0-5/1", "140-150/2"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_history.Clear();
        ClearRow(0, 0);
        ClearRow(0, 1);
        ClearRow(1, 0);
        Build({C(0, 49), C(50, 99), C(100, 149)});
        Build({C(0, 29)}, 0, 1);
        AddClip(1, 0, m_audio, 0, 39, false);
        PutTransFilter(0, 5, 0, -1);
        PutTransFilter(40, 56, 1, 0);
        PutTransFilter(95, 105, 2, 1);
        PutTransFilter(140, 150, -1, 2);
        SelectUnits(c.selected);
        ASSERT_TRUE(Sel()->IsSeveral());
        OneStep([&] { return Rows()->MoveMultiSelection(c.shift, c.trackShift, 0, c.mode); },
                [&] {
                    EXPECT_EQ(Spans(0, 0), c.v1);
                    EXPECT_EQ(Spans(0, 1), c.v2);
                    EXPECT_EQ(TransFilters(0), c.tf1);
                    EXPECT_EQ(TransFilters(1), c.tf2);
                },
                [&] {
                    std::string text = Snapshot() + vxtest::SavedTrackSection(m_dock.get());
                    for (int row = 0; row < 2; ++row)
                        for (const std::string& item : TransFilters(row))
                            text += " " + std::to_string(row) + ":" + item;
                    return text;
                });
    }
}

// An inserting group move pushes the clips after its span along, each with
// its trans-filters: at a start, at an end, across a cut between two pushed
// clips, and on the second part of a clip the room split; one across the cut
// where the group lands is taken off. Undo and redo give each back.
TEST_F(MultiSel, AnInsertingGroupPushesLaterClipsWithTheirTransFilters)
{
    struct TF {
        int start, end, inClip, outClip;
    };
    struct Case {
        const char* name;
        std::vector<Span> build;
        std::vector<TF> tfs;
        Selection selected;
        int shift, trackShift;
        std::vector<Span> v1;
        std::vector<std::string> tf1;
    };
    const std::vector<Span> three = {C(0, 49), C(50, 99), C(100, 149)};
    const std::vector<TF> edges = {{0, 5, 0, -1}, {50, 55, 1, -1}, {95, 105, 2, 1}, {140, 150, -1, 2}};
    const Case cases[] = {
        {"V1's first clip into its second, which the room splits",
         three,
         edges,
         {{{0, 0}, {0}}, {{1, 0}, {0}}},
         60,
         0,
         {B(0, 49), C(50, 59), C(60, 109), C(110, 149), C(150, 199)},
         // The split does not reach the cut one, which goes along as it is.
         {"50-55/1", "60-65/1", "145-155/16", "190-200/2"}},
        {"V2's clip onto V1's cut",
         three,
         edges,
         {{{0, 1}, {0}}, {{1, 0}, {0}}},
         100,
         -1,
         {C(0, 49), C(50, 99), C(100, 129), B(130, 139), C(140, 189)},
         {"0-5/1", "50-55/1", "180-190/2"}},
        {"V2's clip into a shorter blank",
         {C(0, 49), B(50, 59), C(60, 109)},
         {{60, 65, 2, -1}, {100, 110, -1, 2}},
         {{{0, 1}, {0}}, {{1, 0}, {0}}},
         50,
         -1,
         {C(0, 49), C(50, 79), B(80, 89), C(90, 139)},
         {"90-95/1", "130-140/2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_history.Clear();
        ClearRow(0, 0);
        ClearRow(0, 1);
        ClearRow(1, 0);
        Build(c.build);
        Build({C(0, 29)}, 0, 1);
        // A1's clip [0, 40) goes along, so that the group is several units;
        // the group's span is 40 frames.
        AddClip(1, 0, m_audio, 0, 39, false);
        for (const TF& tf : c.tfs)
            PutTransFilter(tf.start, tf.end, tf.inClip, tf.outClip);
        SelectUnits(c.selected);
        ASSERT_TRUE(Sel()->IsSeveral());
        OneStep([&] { return Rows()->MoveMultiSelection(c.shift, c.trackShift, 0, 1); },
                [&] {
                    EXPECT_EQ(Spans(0, 0), c.v1);
                    EXPECT_EQ(TransFilters(0), c.tf1);
                },
                [&] {
                    std::string text = Snapshot() + vxtest::SavedTrackSection(m_dock.get());
                    for (const std::string& item : TransFilters(0))
                        text += " " + item;
                    return text;
                });
    }
}

// Trans-filters selected on several rows are one group: delete (lift) and
// ripple delete take each off its track and leave the clips where they are,
// one undo step giving back the rows, the engine, the saved section and the
// trans-filters; split leaves them.
TEST_F(MultiSel, SelectedTransFiltersOfSeveralRowsGoAsOneGroup)
{
    struct Case {
        const char* name;
        std::function<int()> edit;
    };
    const Case cases[] = {
        {"delete", [&] { return Rows()->LiftSelTClip(); }},
        {"ripple delete", [&] { return Rows()->DeleteSelTClip(); }},
    };
    const auto build = [&] {
        m_history.Clear();
        ClearRow(0, 0);
        ClearRow(0, 1);
        Build({C(0, 49), C(50, 99), C(100, 149)});
        Build({C(0, 49), C(50, 99)}, 0, 1);
        PutTransFilter(0, 5, 0, -1);
        PutTransFilter(95, 105, 2, 1);
        PutTransFilter(140, 150, -1, 2);
        PutTransFilter(45, 55, 1, 0, 1);
        PutTransFilter(90, 100, -1, 1, 1);
        // V1's cut one and V2's cut one: each row's band selects one, both
        // bands join the multi-selection.
        Sel()->Clear();
        for (const auto& [row, index] : {std::pair{0, 1}, std::pair{1, 0}}) {
            CZETrackTransEffectList* band = Row(0, row)->GetTransFilterList();
            band->SelectItem(index, 0x44, false);
            Sel()->AddTransFilterList(band, Row(0, row));
        }
        ASSERT_TRUE(Sel()->IsSeveral());
        ASSERT_EQ(Sel()->GetKinds(), ZE_MSEL_VIDEO_FILTERS);
    };
    const auto state = [&] {
        std::string text = Snapshot() + vxtest::SavedTrackSection(m_dock.get());
        for (int row = 0; row < 2; ++row)
            for (const std::string& item : TransFilters(row))
                text += " " + std::to_string(row) + ":" + item;
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        OneStep(c.edit,
                [&] {
                    EXPECT_EQ(Spans(0, 0), (std::vector<Span>{C(0, 49), C(50, 99), C(100, 149)}));
                    EXPECT_EQ(Spans(0, 1), (std::vector<Span>{C(0, 49), C(50, 99)}));
                    EXPECT_EQ(TransFilters(0), (std::vector<std::string>{"0-5/1", "140-150/2"}));
                    EXPECT_EQ(TransFilters(1), (std::vector<std::string>{"90-100/2"}));
                    EXPECT_EQ(Sel()->GetKinds(), 0u) << "the group is gone";
                },
                state);
    }
    build();
    Refused([&] { return Rows()->SplitTClipAtPos(100); });
}

// A group move that cannot land changes nothing and records nothing.
TEST_F(MultiSel, ARefusedGroupMoveChangesNothing)
{
    Build({C(0, 49), B(50, 99), C(100, 149)});
    Build({B(0, 9), C(10, 39)}, 0, 1);
    const auto select = [&] { SelectUnits({{{0, 0}, {2}}, {{0, 1}, {1}}}); };
    struct Case {
        const char* name;
        int shift, trackShift;
        bool lock;
    };
    for (const Case& c : {Case{"past the timeline start", -120, 0, false}, Case{"past the last track", 0, 9, false},
                          Case{"onto a locked row", 10, 0, true}, Case{"nowhere", 0, 0, false}}) {
        SCOPED_TRACE(c.name);
        select();
        Rows()->SetTrackLocked(c.lock, 0, 1);
        Refused([&] { return Rows()->MoveMultiSelection(c.shift, c.trackShift, 0, 1); });
        Rows()->SetTrackLocked(false, 0, 1);
    }
}

// The layer's surface pixel at a client point as 0xAARRGGBB (the surface's
// rows lie bottom-up).
uint32_t LayerPixel(const CZEVirTUnitTractor& layer, ui::POINT p)
{
    const size_t row = size_t(layer.m_szSurface.cy - 1 - p.y);
    const uint8_t* px = layer.m_surface.pixels + (row * size_t(layer.m_szSurface.cx) + size_t(p.x)) * 4;
    return uint32_t(px[3]) << 24 | uint32_t(px[2]) << 16 | uint32_t(px[1]) << 8 | px[0];
}

uint32_t Opaque(gdi::COLORREF c) { return 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

// The frame's timeline holds (commands 2 and 3) a drag sends the main
// frame, counted.
class FrameHolds {
public:
    FrameHolds() : m_frame(std::set<ui::WPARAM>{}, 200, 100)
    {
        m_frame.onMessage = [this](const ui::testkit::SpyMessage& m) {
            if (m.message == ui::ZE_FRAME_COMMAND && m.wParam == ZE_FRAME_CMD_TIMELINE_FREEZE)
                ++freezes;
            if (m.message == ui::ZE_FRAME_COMMAND && m.wParam == ZE_FRAME_CMD_TIMELINE_THAW)
                ++thaws;
        };
        ZE_SetThreadMainWindow(m_frame.GetSafeHwnd());
    }
    ~FrameHolds() { ZE_SetThreadMainWindow(nullptr); }
    int freezes = 0, thaws = 0;

private:
    ui::testkit::SpyParent m_frame;
};

// The control bar's text of a frame's time code.
std::u16string TimeCode(int frame)
{
    SZE_TIMECODE code;
    ZE_FramesToTimecode(code, ZE_PlayInfoRates(ZE_GetEngine()->GetFPS()), frame);
    return ZE_FormatPackedTime(ZE_PackTimecode(code));
}

// A press on a selected clip of a group opens the hidden drag layer; past a
// pixel it shows every selected clip where the drag puts it (the rows stay
// as they were), across the video tracks (the audio clip along when every
// audio pack can go as far), an edge of any of them pulled onto the play
// cursor in the highlight colour with a line there, with the insert band
// over the group when inserting; meanwhile the
// frame holds its timeline and the control bar shows the group's time codes.
// The release moves the group as one undo step, lets the frame go and the
// posted code 23 closes the layer; a release within a pixel moves nothing,
// holds nothing and selects the pressed clip alone.
TEST_F(MultiSel, DraggingOneSelectedClipMovesTheGroup)
{
    struct Case {
        const char* name;
        Selection selected;
        int toFrame, toRow; // V1 pressed at frame 25
        uint8_t pasteMode;
        bool snap;
        int frameShift, trackShift;
        std::vector<Span> v1, v2;
        // With a second audio track: A1 and A2 after the move.
        bool twoAudioTracks = false;
        std::vector<Span> a1 = {C(0, 39)}, a2 = {};
    };
    const Selection pair = {{{0, 0}, {0}}, {{0, 1}, {0}}};
    const Selection withAudio = {{{0, 0}, {0}}, {{1, 0}, {0}}};
    const Case cases[] = {
        {"20 right, inserting", pair, 45, 0, 0, false, 20, 0, {B(0, 19), C(20, 69), B(70, 99), C(100, 149)},
         {B(0, 19), C(20, 49)}},
        {"20 right, overwriting", pair, 45, 0, 1, false, 20, 0, {B(0, 19), C(20, 69), B(70, 99), C(100, 149)},
         {B(0, 19), C(20, 49)}},
        {"8 right snaps the end onto the cursor", pair, 33, 0, 1, true, 10, 0,
         {B(0, 9), C(10, 59), B(60, 99), C(100, 149)}, {B(0, 9), C(10, 39)}},
        {"18 right snaps the audio clip's end onto the cursor", withAudio, 43, 0, 1, true, 20, 0,
         {B(0, 19), C(20, 69), B(70, 99), C(100, 149)}, {}, false, {B(0, 19), C(20, 59)}},
        {"onto V2, the audio clip stays", withAudio, 25, 1, 1, false, 0, 1, {B(0, 99), C(100, 149)}, {C(0, 49)}},
        {"onto V2, the audio clip follows onto A2", withAudio, 25, 1, 1, false, 0, 1, {B(0, 99), C(100, 149)},
         {C(0, 49)}, true, {}, {C(0, 39)}},
    };
    FrameHolds holds;
    CZETrackCtrlBar* bar = m_dock->GetCtrlBar();
    ASSERT_NE(bar, nullptr);
    const auto shows = [&](ui::UINT id) {
        CZEStatic* label = bar->GetStatic(id);
        return label && label->IsWindowVisible() ? label->GetWindowText() : std::u16string();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_history.Clear();
        ClearRow(0, 0);
        ClearRow(0, 1);
        ClearRow(1, 0);
        Build({C(0, 49), B(50, 99), C(100, 149)});
        if (c.selected == pair)
            Build({C(0, 29)}, 0, 1);
        AddClip(1, 0, m_audio, 0, 39, false);
        if (c.twoAudioTracks && Rows()->GetRows(1).size() < 2) {
            ASSERT_GE(m_dock->AddTrack(1, false, true), 0);
        }
        Rows()->RecalcAllRows();
        m_store.m_nPasteMode = c.pasteMode;
        holds.freezes = holds.thaws = 0;
        m_dock->SetSnap(c.snap);
        m_dock->SetPlayCursorPos(60, true);
        ui::testkit::DrainPosted();
        SelectUnits(c.selected);
        const std::vector<Span> v1 = Spans(0, 0), v2 = Spans(0, 1);
        CZETrackListCtrl* row = Row();
        OneStep(
            [&] {
                const int done = m_history.GetDoneCount();
                Press(row, At(25, 0, 0, row));
                CZEVirTUnitTractor* layer = Sel()->GetDragLayer();
                EXPECT_NE(layer, nullptr) << "a press on a selected clip opens the layer";
                if (!layer)
                    return 0;
                EXPECT_FALSE(layer->IsWindowVisible()) << "hidden until the pointer moves";
                Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, At(c.toFrame, 0, c.toRow, row));
                EXPECT_TRUE(layer->IsWindowVisible());
                EXPECT_EQ(holds.freezes, 1) << "the frame holds its timeline";
                EXPECT_EQ(layer->GetFrameShift(), c.frameShift);
                EXPECT_EQ(layer->GetTrackShift(), c.trackShift);
                EXPECT_EQ(layer->GetTrackShift(1), c.twoAudioTracks ? c.trackShift : 0);
                if (c.frameShift) {
                    // The group is frames [0, 50) at the press.
                    EXPECT_EQ(shows(ZE_TRACKBAR_START), TimeCode(c.frameShift));
                    EXPECT_EQ(shows(ZE_TRACKBAR_END), TimeCode(c.frameShift + 49));
                }
                EXPECT_EQ(layer->IsSnapped(), c.snap);
                EXPECT_EQ(Spans(0, 0), v1) << "the rows stay until the release";
                EXPECT_EQ(Spans(0, 1), v2);
                for (const CZEVirTUnitTractor::SZE_PACK& pack : layer->GetPacks()) {
                    // Each clip over its target row at its frames moved.
                    const int track = pack.track + layer->GetTrackShift(pack.kind);
                    CZETrackListCtrl* target = Row(pack.kind, track);
                    const ui::RECT unit = layer->GetUnitRect(pack, 0);
                    ui::POINT left{target->FrameToPixel(pack.units[0].first + c.frameShift, 1), 0};
                    target->ClientToScreen(&left);
                    layer->ScreenToClient(&left);
                    EXPECT_EQ(unit.left, left.x);
                    EXPECT_EQ(unit.top, left.y);
                    if (c.pasteMode != 1)
                        continue; // under the insert band
                    const ui::POINT inside{unit.left + 3, (unit.top + unit.bottom) / 2};
                    const gdi::COLORREF colour =
                        c.snap ? ZE_VIR_HIGHLIGHT_COLOR : pack.kind == 1 ? ZE_VIR_MOVE_AUDIO : ZE_VIR_MOVE_VIDEO;
                    EXPECT_EQ(LayerPixel(*layer, ui::POINT{unit.left, inside.y}), Opaque(colour)) << "outline";
                    EXPECT_EQ(LayerPixel(*layer, inside) >> 24, 128u) << "fill";
                }
                if (c.snap) {
                    // The snap line over the whole layer at the cursor.
                    ui::POINT line{row->FrameToPixel(60, 1), 0};
                    row->ClientToScreen(&line);
                    layer->ScreenToClient(&line);
                    EXPECT_EQ(LayerPixel(*layer, ui::POINT{line.x, 0}), Opaque(ZE_VIR_HIGHLIGHT_COLOR));
                }
                const ui::RECT band = layer->GetInsertBand();
                if (c.pasteMode == 0 && c.selected == pair) {
                    // Over V2 past its shorter clip: the band alone.
                    // V2 stands above V1.
                    const ui::RECT v2Unit = layer->GetUnitRect(layer->GetPacks()[1], 0);
                    EXPECT_EQ(band.top, v2Unit.top);
                    EXPECT_EQ(band.bottom, layer->GetUnitRect(layer->GetPacks()[0], 0).bottom);
                    // White at alpha 51, premultiplied.
                    EXPECT_EQ(LayerPixel(*layer, ui::POINT{v2Unit.right + 8, (v2Unit.top + v2Unit.bottom) / 2}),
                              0x33333333u);
                } else if (c.pasteMode == 1) {
                    EXPECT_TRUE(band.IsEmpty()) << "no band when overwriting";
                }
                Release(row, At(c.toFrame, 0, c.toRow, row));
                EXPECT_EQ(Sel()->GetDragLayer(), nullptr) << "code 23 closed the layer";
                EXPECT_EQ(holds.thaws, 1) << "the frame's hold ends";
                EXPECT_EQ(shows(ZE_TRACKBAR_START), u"") << "the time codes go with the drag";
                return m_history.GetDoneCount() > done ? 1 : 0;
            },
            [&] {
                EXPECT_EQ(Spans(0, 0), c.v1);
                EXPECT_EQ(Spans(0, 1), c.v2);
                EXPECT_EQ(Spans(1, 0), c.a1);
                if (c.twoAudioTracks) {
                    EXPECT_EQ(Spans(1, 1), c.a2);
                }
            });
    }
    // Within a pixel: the layer stays hidden, nothing moves, the pressed
    // clip is selected alone.
    m_dock->SetSnap(false);
    ClearRow(0, 0);
    ClearRow(0, 1);
    Build({C(0, 49), B(50, 99), C(100, 149)});
    Build({C(0, 29)}, 0, 1);
    Rows()->RecalcAllRows();
    SelectUnits(pair);
    const std::string before = Snapshot();
    const int done = m_history.GetDoneCount();
    holds.freezes = holds.thaws = 0;
    CZETrackListCtrl* row = Row();
    const ui::POINT press = At(25, 0, 0, row);
    Press(row, press);
    ASSERT_NE(Sel()->GetDragLayer(), nullptr);
    Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::POINT{press.x + 1, press.y});
    EXPECT_FALSE(Sel()->GetDragLayer()->IsWindowVisible());
    Release(row, ui::POINT{press.x + 1, press.y});
    EXPECT_EQ(Sel()->GetDragLayer(), nullptr) << "code 23 was posted";
    EXPECT_EQ(holds.freezes, 0);
    EXPECT_EQ(holds.thaws, 0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(m_history.GetDoneCount(), done);
    EXPECT_EQ(Selected(), (Selection{{{0, 0}, {0}}}));
}

// Selected transitions of an effect row go with the group: the layer paints
// them over their effect row, the release moves them with the clips in the
// same undo step (insert cuts the group's span open on their row too, a
// transition inside it giving way to its end; overwrite clears their
// frames), and no transition pack goes down onto the
// bottom video track's hidden effect row, so that group stays on its tracks.
// A press on a selected transition drags the group as a press on a clip
// does, and transitions selected with Ctrl form a group without clips.
TEST_F(MultiSel, TheGroupTakesItsSelectedTransitionsAlong)
{
    CZETrackEffectListCtrl* effects = OpenV2Effects();
    ASSERT_NE(effects, nullptr);
    const auto transitions = [&] { return V2Transitions(); };
    const auto state = [&] { return EffectState(); };
    struct Case {
        const char* name;
        bool withV1; // the V1 clip is selected too, else only V2's units
        int pressRow, pressFrame, toRow, toFrame;
        uint8_t pasteMode;
        int frameShift, trackShift;
        bool snapped; // snap off: an edge meeting a target exactly
        std::vector<Span> v1, v2;
        Units fx;
        bool onTransition = false; // pressed on the selected transition
        bool clips = true;         // else its transitions alone, by Ctrl clicks
        std::vector<int> selectedFx = {0};
    };
    // V1: a clip at 0-49; V2: a clip at 0-29, transitions at [10, 20)
    // (selected) and [60, 70). Moved 20 right, V1's clip ends where the
    // other transition does; the transitions alone moved 10 right, the
    // first ends where V2's clip does.
    const Case cases[] = {
        {"20 right, inserting", true, 0, 25, 0, 45, 0, 20, 0, true, {B(0, 19), C(20, 69)}, {B(0, 19), C(20, 49)},
         {{30, 40}, {70, 80}}},
        {"20 right, overwriting", true, 0, 25, 0, 45, 1, 20, 0, true, {B(0, 19), C(20, 69)},
         {B(0, 19), C(20, 49)}, {{30, 40}, {60, 70}}},
        {"V2 onto V1 keeps its tracks", false, 1, 15, 0, 25, 0, 10, 0, false, {C(0, 49)}, {B(0, 9), C(10, 39)},
         {{20, 30}, {60, 70}}},
        {"pressed on the transition, 20 right", true, 1, 15, 1, 35, 0, 20, 0, true, {B(0, 19), C(20, 69)},
         {B(0, 19), C(20, 49)}, {{30, 40}, {70, 80}}, true},
        {"the transitions alone, 10 right", false, 1, 15, 1, 25, 0, 10, 0, true, {C(0, 49)}, {C(0, 29)},
         {{20, 30}, {70, 80}}, true, false, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_history.Clear();
        Sel()->Clear();
        ClearRow(0, 0);
        ClearRow(0, 1);
        Build({C(0, 49)});
        Build({C(0, 29)}, 0, 1);
        PutV2Transitions({{10, 20}, {60, 70}});
        m_store.m_nPasteMode = c.pasteMode;
        Selection clips = {{{0, 1}, {0}}};
        if (c.withV1)
            clips[{0, 0}] = {0};
        if (c.clips) {
            SelectUnits(clips);
            effects->GetList().SelectItem(0, 68, false);
            Sel()->AddEffectRow(effects);
        } else {
            Click(effects, AtEffect(15, effects, effects));
            Click(effects, AtEffect(65, effects, effects), ui::VK_CONTROL);
            EXPECT_EQ(Selected(), Selection{});
        }
        ASSERT_TRUE(Sel()->IsSeveral());
        // The press makes its track active, the move the first moved pack's
        // (V1's when its clip goes along); undo the pressed track again.
        Rows()->SetActiveTrackAt(0, c.pressRow);
        ui::Wnd* row = c.onTransition ? static_cast<ui::Wnd*>(effects) : Row(0, c.pressRow);
        const auto at = [&](int frame, int index) {
            return c.onTransition ? AtEffect(frame, effects, row) : At(frame, 0, index, row);
        };
        OneStep(
            [&] {
                const int done = m_history.GetDoneCount();
                Press(row, at(c.pressFrame, c.pressRow));
                CZEVirTUnitTractor* layer = Sel()->GetDragLayer();
                EXPECT_NE(layer, nullptr);
                if (!layer)
                    return 0;
                Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, at(c.toFrame, c.toRow));
                EXPECT_EQ(layer->GetFrameShift(), c.frameShift);
                EXPECT_EQ(layer->GetTrackShift(), c.trackShift);
                EXPECT_EQ(layer->IsSnapped(), c.snapped);
                EXPECT_EQ(transitions(), (Units{{10, 20}, {60, 70}})) << "the rows stay until the release";
                const auto pack = std::find_if(layer->GetPacks().begin(), layer->GetPacks().end(),
                                               [](const auto& p) { return p.effects != nullptr; });
                EXPECT_NE(pack, layer->GetPacks().end()) << "the transitions' pack";
                if (pack != layer->GetPacks().end()) {
                    // Over V2's effect row at the frames moved.
                    ui::RECT client;
                    effects->GetClientRect(&client);
                    ui::POINT left{effects->FrameToPixel(10 + c.frameShift, 1), client.top};
                    effects->ClientToScreen(&left);
                    layer->ScreenToClient(&left);
                    const ui::RECT unit = layer->GetUnitRect(*pack, 0);
                    EXPECT_EQ(unit.left, left.x);
                    EXPECT_EQ(unit.top, left.y);
                    EXPECT_EQ(unit.Height(), client.Height());
                    if (c.pasteMode == 1) {
                        const ui::POINT inside{unit.left + 3, (unit.top + unit.bottom) / 2};
                        EXPECT_EQ(LayerPixel(*layer, ui::POINT{unit.left, inside.y}),
                                  Opaque(c.snapped ? ZE_VIR_HIGHLIGHT_COLOR : ZE_VIR_MOVE_VIDEO));
                        EXPECT_EQ(LayerPixel(*layer, inside) >> 24, 128u) << "fill";
                    }
                }
                Release(row, at(c.toFrame, c.toRow));
                return m_history.GetDoneCount() > done ? 1 : 0;
            },
            [&] {
                EXPECT_EQ(Spans(0, 0), c.v1);
                EXPECT_EQ(Spans(0, 1), c.v2);
                EXPECT_EQ(transitions(), c.fx);
                std::vector<int> selected;
                effects->GetList().GetSelectedIndices(selected);
                EXPECT_EQ(selected, c.selectedFx) << "the moved transitions stay selected";
            },
            state);
    }
}

// On an effect row Ctrl toggles a transition and Shift extends to it, each
// joining what other rows hold, so transitions alone form a selection of
// several units; a plain press on empty space drops every row's selection
// and starts the band, which selects transitions (and clips) under it.
TEST_F(MultiSel, EffectRowsSelectWithCtrlShiftAndTheBand)
{
    CZETrackEffectListCtrl* effects = Rows()->GetEffectRow(0, 1);
    ASSERT_NE(effects, nullptr);
    Row(0, 1)->GetHeader()->SetEffectRowOpen(true);
    ui::testkit::DrainPosted();
    Build({C(0, 49)});
    Build({C(0, 29)}, 0, 1);
    CZEClipTrack* track = m_mgr->GetClipTrack(0, 1);
    for (const auto& [start, end] : std::vector<std::pair<int, int>>{{10, 20}, {60, 70}}) {
        int index = track->m_transitions.GetCount();
        CZEEIFTransition* unit = track->AddTransition(1, false, 1, index, start, end);
        ASSERT_NE(unit, nullptr);
        ASSERT_EQ(effects->AddTransitionItem(unit, index, false, false), index);
    }
    Rows()->RecalcAllRows();
    // A click (with a key) at a frame of V2's effect row or of V1, or a
    // band from there to another point.
    struct Step {
        int frame;
        bool onV1 = false;
        int vk = 0;
        int toFrame = -1;
        bool toV1 = false;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> fx;
        Selection clips;
        bool several;
    };
    const Case cases[] = {
        {"Ctrl adds the second transition", {{15}, {65, false, ui::VK_CONTROL}}, {0, 1}, {}, true},
        {"Ctrl again drops it", {{15}, {65, false, ui::VK_CONTROL}, {65, false, ui::VK_CONTROL}}, {0}, {}, false},
        {"Shift extends to it", {{15}, {65, false, ui::VK_SHIFT}}, {0, 1}, {}, true},
        {"Ctrl adds a transition to a selected clip", {{25, true}, {15, false, ui::VK_CONTROL}}, {0},
         {{{0, 0}, {0}}}, true},
        {"a plain press on empty space drops all", {{25, true}, {15, false, ui::VK_CONTROL}, {40}}, {}, {}, false},
        {"the band over the effect row", {{5, false, 0, 65}}, {0, 1}, {}, true},
        {"the band down over V1", {{5, false, 0, 25, true}}, {0}, {{{0, 0}, {0}}}, true},
    };
    const auto point = [&](int frame, bool onV1, ui::Wnd* in) {
        return onV1 ? At(frame, 0, 0, in) : AtEffect(frame, effects, in);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sel()->Clear();
        effects->SelectUnit(-1);
        for (const Step& step : c.steps) {
            ui::Wnd* row = step.onV1 ? static_cast<ui::Wnd*>(Row(0, 0)) : effects;
            if (step.toFrame < 0) {
                Click(row, point(step.frame, step.onV1, row), step.vk);
                continue;
            }
            Press(row, point(step.frame, step.onV1, row));
            ASSERT_NE(Sel()->GetBandLayer(), nullptr) << "a press on empty space opens the band";
            Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, point(step.toFrame, step.toV1, row));
            EXPECT_TRUE(Sel()->GetBandLayer()->IsWindowVisible());
            Release(row, point(step.toFrame, step.toV1, row));
            EXPECT_EQ(Sel()->GetBandLayer(), nullptr) << "code 23 closed the band";
        }
        std::vector<int> fx;
        effects->GetList().GetSelectedIndices(fx);
        EXPECT_EQ(fx, c.fx);
        EXPECT_EQ(Selected(), c.clips);
        EXPECT_EQ(Sel()->GetPool(2).GetCount(), c.fx.empty() ? 0 : 1) << "the effect row's membership";
        EXPECT_EQ(Sel()->IsSeveral(), c.several);
        EXPECT_EQ((EditWord() & ZE_EDITCMD_SEVERAL) != 0, c.several) << "published";
    }
}

// Copy, cut and paste of clips selected on two rows through the program's
// clipboard: the paste lays the copied rows out from the active row at the
// frame, each edit one undo step; a pack past the last row gets a new
// track; a locked row and removed media paste nothing.
// Transitions selected alone (two on V2's effect row, with Ctrl) are cut,
// copied, deleted and split as one group: a cut takes both off (their gaps
// stay) and puts them on the clipboard, a delete closes each gap, a split
// cuts the selected one under the cursor; pasted they come back at the
// frame, each edit one undo step. A split on an unselected transition
// does nothing.
TEST_F(MultiSel, TransitionsSelectedAloneAreEditedAsOneGroup)
{
    CZEClipboard clipboard(m_mgr.get());
    ZE_SetClipboard(&clipboard);
    CZETrackEffectListCtrl* effects = OpenV2Effects();
    ASSERT_NE(effects, nullptr);
    const Units all = {{10, 20}, {40, 50}, {60, 70}};
    struct Case {
        const char* name;
        std::function<int(CZETrackWnd*)> edit;
        Units after;
        bool copied;
    };
    const Case cases[] = {
        {"cut", [](CZETrackWnd* w) { return w->CopyOrCut(true); }, {{40, 50}}, true},
        {"lift", [](CZETrackWnd* w) { return w->LiftSelTClip(); }, {{40, 50}}, false},
        {"ripple delete", [](CZETrackWnd* w) { return w->DeleteSelTClip(); }, {{30, 40}}, false},
        {"split at 65", [](CZETrackWnd* w) { return w->SplitTClipAtPos(65); },
         {{10, 20}, {40, 50}, {60, 65}, {65, 70}}, false},
        {"split at 15", [](CZETrackWnd* w) { return w->SplitTClipAtPos(15); },
         {{10, 15}, {15, 20}, {40, 50}, {60, 70}}, false},
    };
    const auto select = [&] {
        m_history.Clear();
        clipboard.Drop();
        ClearRow(0, 1);
        Build({C(0, 99)}, 0, 1);
        PutV2Transitions(all);
        Sel()->Clear();
        Click(effects, AtEffect(15, effects, effects));
        Click(effects, AtEffect(65, effects, effects), ui::VK_CONTROL);
        ASSERT_EQ(Selected(), Selection{});
        ASSERT_TRUE(Sel()->IsSeveral());
        Rows()->SetActiveTrackAt(0, 1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select();
        OneStep([&] { return c.edit(Rows()); },
                [&] {
                    EXPECT_EQ(V2Transitions(), c.after);
                    EXPECT_EQ(clipboard.GetData() != nullptr, c.copied);
                },
                [&] { return EffectState(); });
    }
    select();
    Refused([&] { return Rows()->SplitTClipAtPos(45); });

    // A copy changes nothing; its paste at 100 puts both at the frame.
    select();
    const std::string before = EffectState();
    ASSERT_EQ(Rows()->CopyOrCut(false), 1);
    EXPECT_EQ(EffectState(), before);
    EXPECT_EQ(m_history.GetDoneCount(), 0);
    ASSERT_NE(clipboard.GetData(), nullptr);
    EXPECT_EQ(clipboard.GetData()->GetKind(), 7);
    OneStep([&] { return Rows()->PasteClipboard(100, 1); },
            [&] { EXPECT_EQ(V2Transitions(), (Units{{10, 20}, {40, 50}, {60, 70}, {100, 110}, {150, 160}})); },
            [&] { return EffectState(); });
    ZE_SetClipboard(nullptr);
}

TEST_F(MultiSel, CopyCutAndPasteOfTheSelectedClipsRoundTrip)
{
    CZEClipboard clipboard(m_mgr.get());
    ZE_SetClipboard(&clipboard);
    Build({C(0, 49), B(50, 99), C(100, 149)});
    Build({C(0, 29)}, 0, 1);
    const Selection copied = {{{0, 0}, {2}}, {{0, 1}, {0}}};
    SelectUnits(copied);
    const std::string before = Snapshot();
    ASSERT_EQ(Rows()->CopyOrCut(false), 1);
    EXPECT_EQ(Snapshot(), before) << "a copy changes nothing";
    EXPECT_EQ(m_history.GetDoneCount(), 0);
    ASSERT_NE(clipboard.GetData(), nullptr);
    EXPECT_EQ(clipboard.GetData()->GetKind(), 7);

    // Pasted at 200 from V1: the copied span (150 frames) opens on both rows.
    Rows()->SetActiveTrackAt(0, 0);
    OneStep([&] { return Rows()->PasteClipboard(200, 1); },
            [&] {
                EXPECT_EQ(Spans(0, 0), (std::vector<Span>{C(0, 49), B(50, 99), C(100, 149), B(150, 299), C(300, 349)}));
                EXPECT_EQ(Spans(0, 1), (std::vector<Span>{C(0, 29), B(30, 199), C(200, 229)}));
                EXPECT_EQ(Selected(), (Selection{{{0, 0}, {4}}, {{0, 1}, {2}}})) << "the pasted clips are selected";
            });

    // Cut lifts the copied clips (one step), a paste at 0 brings them back
    // in front of what stayed.
    m_history.Clear();
    ClearRow(0, 0);
    ClearRow(0, 1);
    Build({C(0, 49), B(50, 99), C(100, 149)});
    Build({C(0, 29)}, 0, 1);
    SelectUnits(copied);
    OneStep([&] { return Rows()->CopyOrCut(true); },
            [&] {
                EXPECT_EQ(Spans(0, 0), (std::vector<Span>{C(0, 49)}));
                EXPECT_EQ(Spans(0, 1), std::vector<Span>{});
            });
    Rows()->SetActiveTrackAt(0, 0);
    OneStep([&] { return Rows()->PasteClipboard(0, 1); },
            [&] {
                EXPECT_EQ(Spans(0, 0), (std::vector<Span>{B(0, 99), C(100, 149), C(150, 199)}));
                EXPECT_EQ(Spans(0, 1), (std::vector<Span>{C(0, 29)}));
            });

    // From the last video row the second pack lands on a track added at the
    // end, which the paste's undo takes away again.
    const int last = int(Rows()->GetRows(0).size()) - 1;
    const size_t audioRows = Rows()->GetRows(1).size();
    Rows()->SetActiveTrackAt(0, last);
    OneStep([&] { return Rows()->PasteClipboard(0, 1); },
            [&] {
                ASSERT_EQ(Rows()->GetRows(0).size(), size_t(last + 2)) << "one video track added";
                EXPECT_EQ(Rows()->GetRows(1).size(), audioRows);
                EXPECT_EQ(Spans(0, last + 1), (std::vector<Span>{C(0, 29)}));
                EXPECT_EQ(Row(0, last + 1)->GetHeader() != nullptr, true) << "the track has its header";
            });
    ZE_Undo();
    EXPECT_EQ(Rows()->GetRows(0).size(), size_t(last + 1));
    m_history.Clear();
    // Onto a locked row nothing lands.
    Rows()->SetActiveTrackAt(0, 0);
    Rows()->SetTrackLocked(true, 0, 1);
    Refused([&] { return Rows()->PasteClipboard(0, 1); });
    Rows()->SetTrackLocked(false, 0, 1);
    // The copied clips' media leave the pool: the clipboard empties.
    EXPECT_TRUE(clipboard.DropIfUses(m_long));
    Refused([&] { return Rows()->PasteClipboard(0, 1); });
    ZE_SetClipboard(nullptr);
}

} // namespace
