// The effect rows' transitions on the real engine: placing one by insert-cut,
// overwrite or at a blank, splitting, deleting, trimming and moving on a row
// or onto another row, each one undo step whose undo gives back the saved
// track section from before and whose redo the one after; a refused edit
// leaves nothing behind. The row by messages: presses select, drags of the
// body or an edge hand the edit to the timeline window at the release, the
// right button opens menu 105 by the menu state, a locked row opens none.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TrackSectionText.h"
#include "ClipEditFixture.h"
#include "VXIFFeatureUnit.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEClipboard.h"
#include "ZEEIFWrappers.h"
#include "ZEFrameCommands.h"
#include "ZEMenuCommands.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZEPopupMenu.h"
#include "ZESettingStore.h"
#include "ZEThreadMainWindow.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackHitGuider.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackUnitPlayInfo.h"
#include "ZEPosMarks.h"
#include "ZEItemData.h"
#include "ZEPlayInfo.h"
#include "ZETrackVirItem.h"
#include "ui/Input.h"
#include "ui/kit/PopupMenu.h"

namespace {

using namespace clipedit;

// A transition over [start, end).
using Unit = std::pair<int, int>;
using Units = std::vector<Unit>;

constexpr int kTransition = 1;   // a transition the plug-in makes
constexpr int kUnknown = 999999; // an id no factory knows

// The paste mode a move reads, as PasteStore stores it.
uint8_t StoredMode(int mode) { return mode == 1 ? 0 : mode == 0 ? 2 : 1; }

class EffectRows : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        ZE_SetSettingStore(&m_store);
        ZE_CreateContextMenuMgr();
        m_clipboard = std::make_unique<CZEClipboard>(m_mgr.get());
        ZE_SetClipboard(m_clipboard.get());
        // The main frame: its edit commands reach the timeline window as the
        // frame's do; the timeline-edit hold is counted.
        m_frame = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 200, 100);
        m_frame->onMessage = [this](const ui::testkit::SpyMessage& m) {
            if (m.message != ui::ZE_FRAME_COMMAND)
                return;
            if (m.wParam == ZE_FRAME_CMD_TIMELINE_FREEZE)
                ++m_nFreezes;
            if (m.wParam == ZE_FRAME_CMD_TIMELINE_THAW)
                ++m_nThaws;
            if (m.wParam != ZE_FRAME_CMD_MENU)
                return;
            switch (m.lParam) {
            case ZE_MENU_CMD_DELETE: Rows()->LiftSelTClip(); break;
            case ZE_MENU_CMD_CUT: Rows()->CopyOrCut(true); break;
            case ZE_MENU_CMD_COPY: Rows()->CopyOrCut(false); break;
            default: break;
            }
        };
        ZE_SetThreadMainWindow(m_frame->GetSafeHwnd());
        ASSERT_GE(m_dock->AddTrack(0, false, true), 0);
        ASSERT_EQ(Rows()->GetRows(0).size(), 3u);
        for (int t = 1; t <= 2; ++t)
            Row(0, t)->GetHeader()->SetEffectRowOpen(true);
        Ruler()->SetZoom(40, false);
        ASSERT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), 4.0f);
        ui::testkit::DrainPosted();
        m_dock->UpdateHScroll();
        m_dock->SetHScrollPos(0, true);
        m_dock->SetSnap(false);
        ui::testkit::DrainPosted();
        Rows()->SetActiveTrackAt(0, 1);
    }
    void TearDown() override
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        for (int vk : {ui::VK_LBUTTON, ui::VK_RBUTTON})
            ui::detail::SetKeyDown(vk, false);
        ZE_SetThreadMainWindow(nullptr);
        m_frame.reset();
        ZE_SetClipboard(nullptr);
        m_clipboard.reset();
        ZE_ReleaseContextMenuMgr();
        ZE_SetSettingStore(nullptr);
        ClipEdits::TearDown();
    }
    CZETrackEffectListCtrl* Effects(int track = 1) const { return Rows()->GetEffectRow(0, track); }
    CZEClipTrack* Track(int track = 1) const { return m_mgr->GetClipTrack(0, track); }
    void SetMode(int mode) { m_store.m_nStored = StoredMode(mode); }

    // Puts transitions on a row, unrecorded.
    void Put(const Units& units, int track = 1)
    {
        for (const Unit& u : units) {
            int index = Track(track)->m_transitions.GetCount();
            CZEEIFTransition* unit = Track(track)->AddTransition(track, false, kTransition, index, u.first, u.second);
            ASSERT_NE(unit, nullptr);
            ASSERT_EQ(Effects(track)->AddTransitionItem(unit, index, false, false), index);
        }
        ASSERT_EQ(Get(track), units);
    }
    // A case of a table starts afresh: no history, the rows rebuilt.
    void Rebuild(const Units& units, const Units& second = {})
    {
        m_history.Clear();
        for (int t = 1; t <= 2; ++t) {
            Effects(t)->SelectUnit(-1);
            while (Effects(t)->GetList().GetCount()) {
                Effects(t)->RemoveItem(0, false);
                m_mgr->RemoveTrackTransition(false, t, 0);
            }
        }
        Put(units, 1);
        Put(second, 2);
        Rows()->SetActiveTrackAt(0, 1);
    }
    // The row's items; they must agree with the track's transitions.
    Units Get(int track = 1) const
    {
        Units units;
        const CZEFieldList& list = Effects(track)->GetList();
        EXPECT_EQ(list.GetCount(), Track(track)->m_transitions.GetCount()) << "items and transitions";
        for (int i = 0; i < list.GetCount(); ++i) {
            const CZEFieldItem* item = list.GetItem(i);
            units.emplace_back(item->m_nStart, item->m_nEnd);
            if (i < Track(track)->m_transitions.GetCount()) {
                EXPECT_EQ(item->m_pData, Track(track)->GetTransition(i)) << "item " << i << " shows transition " << i;
                EXPECT_EQ(Track(track)->GetTransition(i)->GetSectionStart(), item->m_nStart) << i;
                EXPECT_EQ(Track(track)->GetTransition(i)->GetSectionEnd(), item->m_nEnd) << i;
            }
        }
        return units;
    }
    // The saved track section ("CRTrackArr") and the effect rows' items.
    std::string Section()
    {
        std::string text = vxtest::SavedTrackSection(m_dock.get());
        for (int t = 1; t <= 2; ++t)
            for (const Unit& u : Get(t))
                text += " " + std::to_string(t) + ":[" + std::to_string(u.first) + "," + std::to_string(u.second) + ")";
        return text;
    }
    // An edit that must succeed as one undo step leaving the rows as given;
    // undo gives back the section before, redo the one after, twice.
    void OneStep(const std::function<int()>& edit, const Units& first, const Units& second = {})
    {
        const std::string before = Section();
        const int done = m_history.GetDoneCount();
        ASSERT_EQ(edit(), 1);
        EXPECT_EQ(Get(1), first);
        EXPECT_EQ(Get(2), second);
        const std::string after = Section();
        EXPECT_EQ(m_history.GetDoneCount(), done + 1) << "one undo step";
        for (int round = 0; round < 2; ++round) {
            ZE_Undo();
            EXPECT_EQ(Section(), before) << "undo, round " << round;
            ZE_Redo();
            EXPECT_EQ(Section(), after) << "redo, round " << round;
        }
    }
    void Nothing(const std::function<int()>& edit)
    {
        const std::string before = Section();
        const int done = m_history.GetDoneCount();
        EXPECT_EQ(edit(), 0);
        EXPECT_EQ(Section(), before);
        EXPECT_EQ(m_history.GetDoneCount(), done);
    }
    static int Value(CZEEIFTransition* unit, int id)
    {
        int value = -1;
        return unit && unit->GetTransition()->GetValue(id, &value) ? value : -1;
    }
    static void SetValue(CZEEIFTransition* unit, int id, int value)
    {
        ASSERT_TRUE(unit->GetTransition()->SetValue(id, &value));
        ASSERT_EQ(Value(unit, id), value);
    }

    // --- the row by messages ---
    ui::POINT At(int frame, int track = 1) const
    {
        ui::RECT client;
        Effects(track)->GetClientRect(&client);
        return ui::POINT{Effects(track)->FrameToPixel(frame, 1), client.Height() / 2};
    }
    void Send(ui::UINT message, ui::WPARAM flags, ui::POINT point, int track = 1)
    {
        Effects(track)->SendMessage(message, flags, ui::MAKELPARAM(point.x, point.y));
    }
    // Press, steps to each point, release; 1 when an undo step came.
    int Drag(ui::POINT from, const std::vector<ui::POINT>& path)
    {
        const int done = m_history.GetDoneCount();
        ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
        Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, from);
        for (const ui::POINT& p : path)
            Send(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, p);
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        Send(ui::WM_LBUTTONUP, 0, path.empty() ? from : path.back());
        ui::testkit::DrainPosted();
        return m_history.GetDoneCount() > done ? 1 : 0;
    }
    // A right click at frame; the menu it opened (null: none).
    ui::kit::PopupMenu* RightClick(int frame, int track = 1)
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        const ui::POINT p = At(frame, track);
        ui::detail::SetKeyDown(ui::VK_RBUTTON, true);
        Send(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON, p, track);
        ui::detail::SetKeyDown(ui::VK_RBUTTON, false);
        Send(ui::WM_RBUTTONUP, 0, p, track);
        ui::testkit::DrainPosted();
        return ui::kit::PopupMenu::GetActive();
    }
    static std::set<unsigned> Enabled(ui::kit::PopupMenu* popup)
    {
        std::set<unsigned> enabled;
        if (!popup)
            return enabled;
        ui::HMENU menu = popup->GetMenu();
        for (int pos = 0; pos < ui::GetMenuItemCount(menu); ++pos) {
            const ui::UINT id = ui::GetMenuItemID(menu, pos);
            if (id && id != ui::UINT(-1) && !(ui::GetMenuState(menu, ui::UINT(pos), ui::MF_BYPOSITION) & ui::MF_GRAYED))
                enabled.insert(id);
        }
        return enabled;
    }
    static bool Choose(unsigned id) { return ui::testkit::ChooseMenuCommand(id); }

    PasteStore m_store;
    std::unique_ptr<CZEClipboard> m_clipboard;
    std::unique_ptr<ui::testkit::SpyParent> m_frame;
    int m_nFreezes = 0;
    int m_nThaws = 0;
};

// Every placing edge case: the units before, the mode (1 insert-cut, 2
// overwrite, 0 at a blank), the new unit's range and the units after.
TEST_F(EffectRows, PlacingsMakeTheRoomOfTheirMode)
{
    struct Case {
        const char* name;
        Units before;
        int mode;
        Unit range;
        Units after;
    };
    const Case cases[] = {
        {"insert-cut before a far unit moves nothing", {{200, 250}}, 1, {100, 150}, {{100, 150}, {200, 250}}},
        {"insert-cut reaching a unit moves it and the later ones by the overlap",
         {{120, 170}, {300, 320}}, 1, {100, 150}, {{100, 150}, {150, 200}, {330, 350}}},
        {"insert-cut inside a unit cuts it; its second part moves on",
         {{80, 180}, {200, 210}}, 1, {100, 150}, {{80, 100}, {100, 150}, {150, 230}, {250, 260}}},
        {"insert-cut at a unit's start moves it by the length", {{100, 120}}, 1, {100, 150}, {{100, 150}, {150, 170}}},
        {"overwrite cuts the units it covers", {{80, 120}, {140, 200}}, 2, {100, 150},
         {{80, 100}, {100, 150}, {150, 200}}},
        {"overwrite inside one unit leaves its two ends", {{0, 300}}, 2, {100, 150}, {{0, 100}, {100, 150}, {150, 300}}},
        {"overwrite removes the units inside", {{100, 110}, {120, 130}, {160, 170}}, 2, {100, 150},
         {{100, 150}, {160, 170}}},
        {"at a blank a later unit moves to the end", {{120, 170}, {200, 210}}, 0, {100, 150},
         {{100, 150}, {150, 200}, {230, 240}}},
        {"at a blank a unit holding the start moves to the end", {{80, 110}}, 0, {100, 150}, {{100, 150}, {150, 180}}},
        {"on an empty row", {}, 1, {10, 20}, {{10, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.before);
        const int range[2] = {c.range.first, c.range.second};
        OneStep(
            [&] {
                switch (c.mode) {
                case 1: return Rows()->InsertCutTEffect(Effects(), 1, 0, kTransition, range);
                case 2: return Rows()->OverwriteTEffect(Effects(), 1, 0, kTransition, range);
                default: return Rows()->InsertTEffectAtBlank(Effects(), 1, 0, kTransition, range);
                }
            },
            c.after);
    }
}

// The room made for a unit the engine then refuses goes back with it:
// nothing changes and nothing is recorded.
TEST_F(EffectRows, ARefusedPlacingTakesItsRoomBack)
{
    for (int mode : {1, 2, 0}) {
        SCOPED_TRACE(mode);
        Rebuild({{80, 180}, {200, 210}});
        const int range[2] = {100, 150};
        Nothing([&] {
            switch (mode) {
            case 1: return Rows()->InsertCutTEffect(Effects(), 1, 0, kUnknown, range);
            case 2: return Rows()->OverwriteTEffect(Effects(), 1, 0, kUnknown, range);
            default: return Rows()->InsertTEffectAtBlank(Effects(), 1, 0, kUnknown, range);
            }
        });
        EXPECT_EQ(Get(), (Units{{80, 180}, {200, 210}}));
    }
    Rebuild({{0, 10}});
    Rows()->SetTrackLocked(true, 0, 1);
    const int range[2] = {20, 30};
    Nothing([&] { return Rows()->InsertCutTEffect(Effects(), 1, 0, kTransition, range); });
    Rows()->SetTrackLocked(false, 0, 1);
}

// A transition tried as a preset sits on its row marked and unrecorded; the
// preview's end through the dock's preset partner keeps it as one insert
// step, with the values the preview gave it, or takes it off again.
TEST_F(EffectRows, ATransitionPresetIsKeptAsOneInsertOrTakenBack)
{
    // A clip under the cursor's place makes the timeline long enough; the
    // row is the second video track's (the first one's takes none).
    Build({C(0, 99)}, 0, 2);
    s_plant->ShowTimelineAt(0);
    m_dock->UpdateTimelineLength();
    ASSERT_GT(m_dock->GetTimelineLength(), 40);
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "ended");
        Rebuild({}, {{0, 10}});
        Rows()->SetActiveTrackAt(0, 2);
        const std::string before = Section();
        const int done = m_history.GetDoneCount();
        CZEPreSetAnchor* anchor = Rows()->GetPresetAnchor();
        anchor->BeginPreset(nullptr, 3);
        anchor->m_pPrimary = m_dock->GetPresetParter();
        ASSERT_NE(anchor->m_pPrimary, nullptr);
        ASSERT_EQ(Rows()->AddTEffectAtPos(0, kTransition, 40), 1);
        ASSERT_EQ(Get(2).size(), 2u);
        EXPECT_NE(Effects(2)->GetList().GetItem(1)->m_nState & ZE_FIELD_MARKED, 0) << "the preview is marked";
        EXPECT_EQ(m_history.GetDoneCount(), done) << "a preview records nothing";
        SetValue(Track(2)->GetTransition(1), 0, 1);
        anchor->EndEdit(nullptr, keep ? 0 : 1);
        EXPECT_EQ(anchor->GetPresetKind(), 0);
        if (!keep) {
            EXPECT_EQ(Get(2), (Units{{0, 10}}));
            EXPECT_EQ(Section(), before);
            EXPECT_EQ(m_history.GetDoneCount(), done);
            EXPECT_EQ(Rows()->CommitPresetTarget(), 0) << "nothing previewed: nothing to keep";
            continue;
        }
        ASSERT_EQ(Get(2).size(), 2u);
        EXPECT_EQ(Effects(2)->GetList().GetItem(1)->m_nState & ZE_FIELD_MARKED, 0);
        EXPECT_EQ(m_history.GetDoneCount(), done + 1) << "one insert step";
        const std::string after = Section();
        for (int round = 0; round < 2; ++round) {
            ZE_Undo();
            EXPECT_EQ(Section(), before) << "undo, round " << round;
            ZE_Redo();
            EXPECT_EQ(Section(), after) << "redo, round " << round;
            EXPECT_EQ(Value(Track(2)->GetTransition(1), 0), 1) << "the previewed value";
        }
    }
}

// A split's second half and a unit moved to another row keep the values of
// the unit they come from (its engine values, here "reverse").
TEST_F(EffectRows, SplitHalvesAndMovedUnitsKeepTheirValues)
{
    Rebuild({{100, 200}});
    SetValue(Track()->GetTransition(0), 0, 1);
    Effects()->SelectUnit(0);
    OneStep([&] { return Rows()->SplitTEffectAtPos(150); }, {{100, 150}, {150, 200}});
    EXPECT_EQ(Value(Track()->GetTransition(1), 0), 1) << "the second half";
    EXPECT_EQ(Value(Track()->GetTransition(0), 0), 1);

    Rebuild({{100, 200}});
    SetValue(Track()->GetTransition(0), 0, 1);
    SetMode(1);
    OneStep([&] { return Rows()->MoveTEffectToTrack(2, 0, 20); }, {}, {{120, 220}});
    EXPECT_EQ(Value(Track(2)->GetTransition(0), 0), 1) << "the moved unit";
    ZE_Undo();
    EXPECT_EQ(Value(Track(1)->GetTransition(0), 0), 1) << "back on its row";

    // Splits outside the unit's inside are refused.
    Rebuild({{100, 200}});
    Effects()->SelectUnit(0);
    for (int position : {100, 200, 50, 250})
        Nothing([&] { return Rows()->SplitTEffectAtPos(position); });
}

TEST_F(EffectRows, DeletesLeaveOrCloseTheGap)
{
    Rebuild({{0, 40}, {60, 100}, {150, 160}});
    Effects()->SelectUnit(1);
    OneStep([&] { return Rows()->DeleteSelTEffect(); }, {{0, 40}, {150, 160}});
    Rebuild({{0, 40}, {60, 100}, {150, 160}});
    Effects()->SelectUnit(1);
    OneStep([&] { return Rows()->RippleDeleteSelTEffect(); }, {{0, 40}, {110, 120}});
    // The frame's delete and remove reach them while a transition is selected.
    Rebuild({{0, 40}, {60, 100}});
    Effects()->SelectUnit(0);
    OneStep([&] { return Rows()->DeleteSelTClip(); }, {{20, 60}});
    Effects()->SelectUnit(-1);
    Nothing([&] { return Rows()->DeleteSelTEffect(); });
}

// Trims: the units, the unit, start (1) or end, the amount, the units after.
TEST_F(EffectRows, TrimsStopAtTheirNeighbours)
{
    struct Case {
        const char* name;
        Units before;
        int index;
        bool start;
        int amount;
        Units after;
    };
    const Case cases[] = {
        {"a start trim stops at the previous unit's end", {{0, 80}, {100, 200}}, 1, true, -50, {{0, 80}, {80, 200}}},
        {"a first unit's start stops at frame 0", {{30, 60}}, 0, true, -50, {{0, 60}}},
        {"a start trim shortens", {{30, 60}}, 0, true, 10, {{40, 60}}},
        {"a start trim keeps one frame", {{30, 60}}, 0, true, 100, {{59, 60}}},
        {"the last unit's end stops at the timeline's length", {{200, 250}}, 0, false, -500, {{200, 300}}},
        {"an end trim stops at the next unit's start", {{0, 50}, {70, 80}}, 0, false, -100, {{0, 70}, {70, 80}}},
        {"an end trim keeps one frame", {{0, 50}}, 0, false, 100, {{0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.before);
        Ruler()->SetLength(300);
        OneStep([&] { return c.start ? Rows()->TrimTEffectStart(c.index, c.amount)
                                     : Rows()->TrimTEffectEnd(c.index, c.amount); },
                c.after);
    }
    Rebuild({{0, 80}, {80, 200}});
    Nothing([&] { return Rows()->TrimTEffectStart(1, -10); });
    Nothing([&] { return Rows()->TrimTEffectEnd(5, 10); });
}

// Moves on the row by the paste mode: the units, the unit, the shift, the
// mode, the units after.
TEST_F(EffectRows, MovesFollowThePasteMode)
{
    struct Case {
        const char* name;
        Units before;
        int index, shift, mode;
        Units after;
    };
    const Case cases[] = {
        {"insert-cut: the next unit gives way by the overlap", {{0, 100}, {110, 150}, {200, 210}}, 0, 30, 1,
         {{30, 130}, {130, 170}, {220, 230}}},
        {"insert-cut into free space moves nothing else", {{0, 10}, {100, 110}}, 0, 40, 1, {{40, 50}, {100, 110}}},
        {"insert-cut past another unit cuts it", {{0, 10}, {100, 200}}, 0, 140, 1,
         {{100, 140}, {140, 150}, {150, 210}}},
        {"overwrite cuts what it lands on", {{0, 10}, {100, 200}}, 0, 140, 2, {{100, 140}, {140, 150}, {150, 200}}},
        {"overwrite over the following unit removes it", {{0, 20}, {25, 30}, {50, 60}}, 0, 20, 2,
         {{20, 40}, {50, 60}}},
        {"at a blank: a start inside a unit goes to its nearer edge", {{0, 10}, {100, 200}}, 0, 170, 0,
         {{100, 200}, {200, 210}}},
        {"at a blank: leftwards onto a unit's start half", {{0, 100}, {300, 310}}, 1, -280, 0,
         {{0, 10}, {10, 110}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.before);
        SetMode(c.mode);
        OneStep([&] { return Rows()->MoveTEffect(c.index, c.shift); }, c.after);
    }
    Rebuild({{0, 10}});
    Nothing([&] { return Rows()->MoveTEffect(0, 0); });
    Nothing([&] { return Rows()->MoveTEffect(0, -20); });
}

// A move to another row: made there by the mode's room, gone from its row; a
// refused one answers 0 and leaves both rows as they were.
TEST_F(EffectRows, MovesToAnotherRowAreOneStepOrNothing)
{
    Rebuild({{0, 50}, {100, 120}}, {{40, 60}, {200, 210}});
    SetMode(1);
    OneStep([&] { return Rows()->MoveTEffectToTrack(2, 0, 0); }, {{100, 120}},
            {{0, 50}, {50, 70}, {210, 220}});
    EXPECT_EQ(Effects(2)->GetSelectedIndex(), 0) << "the moved unit is selected where it went";

    Rebuild({{0, 50}}, {{40, 60}});
    SetMode(2);
    OneStep([&] { return Rows()->MoveTEffectToTrack(2, 0, 30); }, {}, {{30, 80}});

    Rebuild({{0, 50}}, {{40, 60}});
    Rows()->SetTrackLocked(true, 0, 2);
    Rows()->SetActiveTrackAt(0, 1);
    Nothing([&] { return Rows()->MoveTEffectToTrack(2, 0, 30); });
    Rows()->SetTrackLocked(false, 0, 2);
    Nothing([&] { return Rows()->MoveTEffectToTrack(7, 0, 30); });
}

// Transitions gathered by Ctrl presses and moved as a group onto another
// row: the target's track becomes active, and undo makes the track they
// came from active again with the rest of the saved section.
TEST_F(EffectRows, AGroupOfTransitionsMovedToAnotherRowGivesTheActiveTrackBack)
{
    Rebuild({{0, 50}, {100, 120}});
    SetMode(1);
    for (int frame : {25, 110}) {
        ui::detail::SetKeyDown(ui::VK_CONTROL, true);
        ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
        Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, At(frame));
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        Send(ui::WM_LBUTTONUP, 0, At(frame));
        ui::detail::SetKeyDown(ui::VK_CONTROL, false);
        ui::testkit::DrainPosted();
    }
    ASSERT_TRUE(Rows()->GetMultiSel()->IsSeveral());
    ASSERT_EQ(Rows()->GetActiveIndex(), 1);
    OneStep([&] { return Rows()->MoveMultiSelection(0, 1, 0, 1); }, {}, {{0, 50}, {100, 120}});
    EXPECT_EQ(Rows()->GetActiveIndex(), 2) << "redo";
    ZE_Undo();
    EXPECT_EQ(Rows()->GetActiveIndex(), 1) << "undo";
}

TEST_F(EffectRows, FindFreeSlotLooksBetweenTheOtherUnits)
{
    Rebuild({{0, 10}, {10, 15}, {20, 30}});
    struct Case {
        int ignore, start, end, slot;
    };
    for (const Case& c : {Case{1, 10, 20, 2}, Case{1, 12, 25, -1}, Case{1, 35, 40, 3}, Case{2, 16, 40, 2},
                          Case{1, 35, 4000, -1}, Case{3, 35, 40, -1}}) {
        SCOPED_TRACE(std::to_string(c.start) + "-" + std::to_string(c.end));
        EXPECT_EQ(Effects()->FindFreeSlot(c.ignore, c.start, c.end), c.slot);
    }
    Rebuild({{50, 60}});
    EXPECT_EQ(Effects()->FindFreeSlot(0, 0, 10), 0);
    Rebuild({});
    EXPECT_EQ(Effects()->FindFreeSlot(-1, 0, 10), -1);
}

// Cut, copy and paste through the frame's edit commands and the window's
// paste.
TEST_F(EffectRows, CutCopyAndPasteOneTransition)
{
    Rebuild({{10, 30}, {100, 120}});
    SetValue(Track()->GetTransition(0), 0, 1);
    Effects()->SelectUnit(0);
    OneStep([&] { return Rows()->CopyOrCut(true); }, {{100, 120}});
    ASSERT_NE(m_clipboard->GetData(), nullptr);
    EXPECT_EQ(m_clipboard->GetData()->GetKind(), 3);
    SetMode(1);
    OneStep([&] { return Rows()->PasteClipboard(110, 1); }, {{100, 110}, {110, 130}, {130, 140}});
    EXPECT_EQ(Value(Track()->GetTransition(1), 0), 1) << "the pasted unit keeps the copied values";
    Effects()->SelectUnit(2);
    EXPECT_EQ(Rows()->CopyOrCut(false), 1);
    EXPECT_EQ(Get(), (Units{{100, 110}, {110, 130}, {130, 140}}));
}

// Menu 105 by the menu state: a selected transition enables cut, copy,
// delete and edit; a transition on the clipboard the pastes; with neither
// no menu opens; a locked row opens none and paints 0x111111.
TEST_F(EffectRows, TheMenuFollowsTheMenuState)
{
    Rebuild({{10, 30}, {100, 120}});
    ui::kit::PopupMenu* popup = RightClick(20);
    EXPECT_EQ(Effects()->GetMenuState(), ZE_EFMENU_ITEM);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Enabled(popup), (std::set<unsigned>{ZE_CMD_EF_CUT, ZE_CMD_EF_COPY, ZE_CMD_EF_DELETE, ZE_CMD_EF_EDIT}));
    ASSERT_TRUE(Choose(ZE_CMD_EF_COPY));
    ASSERT_NE(m_clipboard->GetData(), nullptr);
    EXPECT_EQ(m_clipboard->GetData()->GetKind(), 3);

    popup = RightClick(60); // empty space: nothing selected, a transition held
    EXPECT_EQ(Effects()->GetMenuState(), ZE_EFMENU_CLIPBOARD);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Enabled(popup), (std::set<unsigned>{ZE_CMD_EF_PASTE_AT_CURSOR, ZE_CMD_EF_PASTE_HERE}));
    SetMode(0);
    const int done = m_history.GetDoneCount();
    ASSERT_TRUE(Choose(ZE_CMD_EF_PASTE_HERE));
    EXPECT_EQ(m_history.GetDoneCount(), done + 1);
    EXPECT_EQ(Get(), (Units{{10, 30}, {60, 80}, {100, 120}}));

    popup = RightClick(100);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Effects()->GetMenuState(), ZE_EFMENU_ITEM | ZE_EFMENU_CLIPBOARD);
    ASSERT_TRUE(Choose(ZE_CMD_EF_DELETE));
    EXPECT_EQ(Get(), (Units{{10, 30}, {60, 80}}));
    ASSERT_NE(RightClick(20), nullptr);
    ASSERT_TRUE(Choose(ZE_CMD_EF_CUT));
    EXPECT_EQ(Get(), (Units{{60, 80}}));

    m_clipboard->Drop();
    EXPECT_EQ(RightClick(40), nullptr) << "nothing selected, nothing held";
    EXPECT_EQ(Effects()->GetMenuState(), 0);

    Rows()->SetTrackLocked(true, 0, 1);
    EXPECT_EQ(RightClick(70), nullptr) << "a locked row";
    const QImage picture = Picture(Effects());
    EXPECT_EQ(picture.pixel(Effects()->FrameToPixel(40, 1), picture.height() / 2) & 0xFFFFFF, 0x111111u);
    Rows()->SetTrackLocked(false, 0, 1);
}

// The row paints its transitions: a selected one in its own colour.
TEST_F(EffectRows, TheRowPaintsItsTransitions)
{
    Rebuild({{10, 30}, {100, 120}});
    Effects()->SelectUnit(1);
    const QImage picture = Picture(Effects());
    const int y = picture.height() / 2;
    EXPECT_EQ(picture.pixel(At(20).x, y) & 0xFFFFFF, 0x4B669Eu) << "a transition (0x9E664B)";
    EXPECT_EQ(picture.pixel(At(110).x, y) & 0xFFFFFF, 0x729AEFu) << "the selected one (0xEF9A72)";
    EXPECT_NE(picture.pixel(At(60).x, y) & 0xFFFFFF, 0x4B669Eu) << "free space";
}

// Drags by messages: nothing within 1 px; a body drag moves by the frames the
// pointer went (a start inside another unit snapping to its nearer edge in
// paste mode 0); an edge drag stops at the neighbour; a body released over
// another effect row goes there. Every drag that started ends the frame's
// hold once.
TEST_F(EffectRows, DragsHandTheEditToTheWindow)
{
    SetMode(1);
    Rebuild({{10, 30}, {100, 120}});
    const ui::POINT press = At(20);
    EXPECT_EQ(Drag(press, {ui::POINT{press.x + 1, press.y}}), 0) << "within 1 px";
    EXPECT_EQ(m_nFreezes, 0);
    EXPECT_EQ(Get(), (Units{{10, 30}, {100, 120}}));

    EXPECT_EQ(Drag(press, {ui::POINT{press.x + 4 * 40, press.y}}), 1);
    EXPECT_EQ(Get(), (Units{{50, 70}, {100, 120}}));
    EXPECT_EQ(m_nFreezes, 1);
    EXPECT_EQ(m_nThaws, 1);

    // The start edge stops at the previous unit's end, the end edge at the
    // next one's start.
    Rebuild({{10, 30}, {40, 50}, {60, 70}});
    EXPECT_EQ(Drag(At(40), {At(5)}), 1);
    EXPECT_EQ(Get(), (Units{{10, 30}, {30, 50}, {60, 70}}));
    const ui::POINT end{Effects()->FrameToPixel(50, 0) - 1, At(0).y};
    EXPECT_EQ(Drag(end, {ui::POINT{end.x + 4 * 40, end.y}}), 1);
    EXPECT_EQ(Get(), (Units{{10, 30}, {30, 60}, {60, 70}}));

    // Paste mode 0: the start lands inside a unit and goes to its nearer
    // edge.
    SetMode(0);
    Rebuild({{0, 10}, {100, 200}});
    EXPECT_EQ(Drag(At(5), {At(5 + 160)}), 1);
    EXPECT_EQ(Get(), (Units{{100, 200}, {200, 210}}));

    // Over the other effect row: the transition goes there.
    SetMode(1);
    Rebuild({{10, 30}}, {{200, 210}});
    ui::POINT over = At(20, 2);
    Effects(2)->ClientToScreen(&over);
    Effects(1)->ScreenToClient(&over);
    const int thaws = m_nThaws;
    EXPECT_EQ(Drag(At(20), {over}), 1);
    EXPECT_EQ(Get(1), Units{});
    EXPECT_EQ(Get(2), (Units{{10, 30}, {200, 210}}));
    EXPECT_EQ(m_nThaws, thaws + 1);
    // Onto a locked row: refused, nothing recorded, the hold still ends.
    Rebuild({{10, 30}}, {{200, 210}});
    Rows()->SetTrackLocked(true, 0, 2);
    Rows()->SetActiveTrackAt(0, 1);
    const std::string before = Section();
    EXPECT_EQ(Drag(At(20), {over}), 0);
    EXPECT_EQ(Section(), before);
    EXPECT_EQ(m_nThaws, thaws + 2);
    Rows()->SetTrackLocked(false, 0, 2);

    // A locked row selects but never drags.
    Rebuild({{10, 30}});
    Rows()->SetTrackLocked(true, 0, 1);
    EXPECT_EQ(Drag(At(20), {At(60)}), 0);
    EXPECT_EQ(Get(), (Units{{10, 30}}));
    Rows()->SetTrackLocked(false, 0, 1);
}

// A walk of random edits, undone whole and redone whole, gives back each
// saved section.
TEST_F(EffectRows, ARandomWalkUndoesAndRedoesWhole)
{
    Rebuild({{0, 20}, {50, 80}, {120, 200}}, {{10, 40}});
    std::mt19937 random(51);
    const std::string start = Section();
    int steps = 0;
    for (int n = 0; n < 120; ++n) {
        const int track = 1 + int(random() % 2);
        Rows()->SetActiveTrackAt(0, track);
        const int count = Effects(track)->GetList().GetCount();
        const int index = count ? int(random() % unsigned(count)) : -1;
        const int position = int(random() % 400);
        const int range[2] = {position, position + 1 + int(random() % 60)};
        SetMode(int(random() % 3));
        if (index >= 0)
            Effects(track)->SelectUnit(index);
        int done = 0;
        switch (random() % 9) {
        case 0: done = Rows()->InsertCutTEffect(Effects(track), track, 0, kTransition, range); break;
        case 1: done = Rows()->OverwriteTEffect(Effects(track), track, 0, kTransition, range); break;
        case 2: done = Rows()->InsertTEffectAtBlank(Effects(track), track, 0, kTransition, range); break;
        case 3: done = index >= 0 ? Rows()->SplitTEffectAtPos(position) : 0; break;
        case 4: done = index >= 0 ? Rows()->RippleDeleteSelTEffect() : 0; break;
        case 5: done = index >= 0 ? Rows()->TrimTEffectEnd(index, int(random() % 41) - 20) : 0; break;
        case 6: done = index >= 0 ? Rows()->MoveTEffect(index, int(random() % 81) - 40) : 0; break;
        case 7: done = index >= 0 ? Rows()->MoveTEffectToTrack(3 - track, index, int(random() % 81) - 40) : 0; break;
        default: done = index >= 0 ? Rows()->TrimTEffectStart(index, int(random() % 41) - 20) : 0; break;
        }
        steps += done;
        Get(1);
        Get(2);
    }
    ASSERT_GT(steps, 40);
    // The active track is part of the section; the walk changed it outside
    // the history.
    Rows()->SetActiveTrackAt(0, 1);
    const std::string end = Section();
    EXPECT_EQ(m_history.GetDoneCount(), steps);
    for (int n = 0; n < steps; ++n)
        ZE_Undo();
    Rows()->SetActiveTrackAt(0, 1);
    EXPECT_EQ(Section(), start);
    for (int n = 0; n < steps; ++n)
        ZE_Redo();
    Rows()->SetActiveTrackAt(0, 1);
    EXPECT_EQ(Section(), end);
}

// The pointer's steps of a drag, with a look between them.
class EffectRowDrags : public EffectRows {
protected:
    void Press(ui::POINT p)
    {
        ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
        Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, p);
    }
    void MoveTo(ui::POINT p) { Send(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, p); }
    void Release(ui::POINT p)
    {
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        Send(ui::WM_LBUTTONUP, 0, p);
        ui::testkit::DrainPosted();
    }
    // The screen x of frame's left edge on the ruler.
    int ScreenX(int frame) const
    {
        ui::POINT at{Ruler()->FrameToPixel(frame, 1), 0};
        Ruler()->ClientToScreen(&at);
        return at.x;
    }
    // The screen x a guide's line stands on; -1 while it is hidden.
    static int LineX(const CZEPosGuideCtrl* guide)
    {
        if (!guide || !ui::IsWindowVisible(guide->GetSafeHwnd()))
            return -1;
        ui::RECT rect;
        guide->GetWindowRect(&rect);
        return rect.left + guide->m_nLineX;
    }
};

// A dragged transition snaps as a clip does, with the snap on: its start to
// the cursor, its end to a clip's end on another row, a trimmed end to a
// bookmark, never back to where it was itself; with the snap off it moves
// frame by frame. While it is dragged the dock's two guides stand on the
// edge that caught (the headed one) and on the other edge; both go at the
// release. At 4 pixels a frame the catch width is 2.5 frames.
TEST_F(EffectRowDrags, ATransitionSnapsToTheCursorBookmarksAndClipsWithGuides)
{
    Build({C(0, 99), C(100, 149)}, 0, 0);
    SetMode(1);
    struct Case {
        const char* name;
        bool snap;
        int cursor, mark; // the cursor's and a bookmark's frame (-1 none)
        Unit before;
        bool endHandle;          // the end handle pressed, else the body
        std::vector<int> frames; // the pointer's steps from the press
        Units after;
        int headFrame, lineFrame; // where the guides stand (-1 hidden)
    };
    const Case cases[] = {
        {"a move's start onto the cursor", true, 52, -1, {10, 30}, false, {41}, {{52, 72}}, 52, 72},
        {"snap off: the move keeps its frames", false, 52, -1, {10, 30}, false, {41}, {{51, 71}}, -1, -1},
        {"a move's end onto a clip's end of another row", true, 2900, -1, {10, 30}, false, {118}, {{130, 150}}, 150,
         130},
        {"back towards its own place: that does not catch it", true, 2900, -1, {210, 230}, false, {10, 2},
         {{212, 232}}, -1, -1},
        {"an end trim onto a bookmark", true, 2900, 262, {210, 230}, true, {30}, {{210, 262}}, 262, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild({c.before});
        m_dock->SetSnap(c.snap);
        while (Ruler()->GetBookmarks().GetCount())
            m_dock->GetBookmarkList()->SelectItem(0, true), m_dock->DeleteSelectedBookmark();
        if (c.mark >= 0) {
            m_dock->SetPlayCursorPos(c.mark, true);
            m_dock->AddBookmarkAtCursor();
            ASSERT_EQ(Ruler()->GetBookmarks().GetCount(), 1);
        }
        Ruler()->SetCursorFrame(c.cursor);
        const ui::POINT press = c.endHandle ? ui::POINT{Effects()->FrameToPixel(c.before.second, 0) - 1, At(0).y}
                                            : At(c.before.first + 10);
        Press(press);
        for (int frames : c.frames)
            MoveTo(ui::POINT{press.x + 4 * frames, press.y});
        const CZETrackHitGuider* guider = m_dock->GetHitGuider();
        ASSERT_NE(guider, nullptr) << "shown while the transition is dragged";
        EXPECT_EQ(LineX(guider->GetGuide(0)), c.headFrame < 0 ? -1 : ScreenX(c.headFrame)) << "the headed guide";
        EXPECT_EQ(LineX(guider->GetGuide(1)), c.lineFrame < 0 ? -1 : ScreenX(c.lineFrame)) << "the plain guide";
        Release(ui::POINT{press.x + 4 * c.frames.back(), press.y});
        EXPECT_EQ(m_dock->GetHitGuider(), nullptr) << "gone at the release";
        EXPECT_EQ(Get(), c.after);
    }
    m_dock->SetSnap(false);
}

// The guider's head is the pointer picture over the line's pixel; a clip's
// trim shows the guides as well and removes them at the release.
TEST_F(EffectRowDrags, TheGuidesHaveTheirPictureAndFollowAClipTrim)
{
    Build({C(0, 99)}, 0, 0);
    Build({C(0, 49)}, 0, 1);
    m_dock->SetSnap(true);
    Ruler()->SetCursorFrame(2900);
    // The clip's end dragged to 2 frames short of the main row's clip end.
    CZETrackListCtrl* row = Row(0, 1);
    ui::RECT client;
    row->GetClientRect(&client);
    const ui::POINT press{row->FrameToPixel(50, 0) - 1, client.Height() / 2};
    ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
    row->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(press.x, press.y));
    const ui::POINT to{press.x + 4 * 48, press.y};
    row->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(to.x, to.y));
    const CZETrackHitGuider* guider = m_dock->GetHitGuider();
    ASSERT_NE(guider, nullptr);
    const CZEPosGuideCtrl* head = guider->GetGuide(0);
    ASSERT_NE(head->m_pHead, nullptr) << "picture 3317";
    EXPECT_EQ(head->m_nPictureWidth, 7);
    EXPECT_EQ(head->m_nPictureHeight, 12);
    EXPECT_EQ(head->m_nLineX, 3) << "the line under the pointer's tip";
    EXPECT_EQ(head->m_clrColor, CZETrackHitGuider::kColor);
    EXPECT_EQ(LineX(head), ScreenX(100)) << "the trimmed end caught the clip's end";
    EXPECT_EQ(LineX(guider->GetGuide(1)), -1) << "a trim has one guide";
    ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
    row->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(to.x, to.y));
    ui::testkit::DrainPosted();
    EXPECT_EQ(m_dock->GetHitGuider(), nullptr);
    EXPECT_EQ(Spans(0, 1), (std::vector<Span>{C(0, 99)}));
    m_dock->SetSnap(false);
}

class TransitionInfoRecorder : public CZEPlayInfoListener {
public:
    TransitionInfoRecorder() { ZE_GetPlayInfoPool().AddListener(this, 1); }
    ~TransitionInfoRecorder() override { ZE_GetPlayInfoPool().RemoveListener(this); }
    int OnPlayInfo(const CZEPlayInfo& info, uint32_t) override
    {
        m_events.push_back(info);
        return 0;
    }
    std::vector<CZEPlayInfo> m_events;
};

// A dragged transition publishes its time codes: its own at the drag's
// start, then the trimmed start's growth or the moved range; nothing is
// left after the release.
TEST_F(EffectRowDrags, ATransitionsDragPublishesItsPlayInformation)
{
    const SZE_FRAME_RATES rates = ZE_PlayInfoRates(ZE_GetEngine()->GetFPS());
    const auto code = [&](int count) {
        SZE_TIMECODE timecode;
        ZE_FramesToTimecode(timecode, rates, count);
        const std::u16string text = ZE_FormatPackedTime(ZE_PackTimecode(timecode));
        return std::string(text.begin(), text.end());
    };
    const auto text = [](int32_t packed) {
        const std::u16string t = ZE_FormatPackedTime(packed);
        return std::string(t.begin(), t.end());
    };
    SetMode(1);
    {
        SCOPED_TRACE("the start trimmed 10 frames left");
        Rebuild({{100, 150}});
        TransitionInfoRecorder recorder;
        const ui::POINT press = At(100);
        Press(press);
        MoveTo(ui::POINT{press.x - 4 * 10, press.y});
        ASSERT_EQ(recorder.m_events.size(), 2u);
        EXPECT_EQ(text(recorder.m_events[0].start), code(100));
        EXPECT_EQ(text(recorder.m_events[0].length), code(50));
        const CZEPlayInfo& step = recorder.m_events.back();
        EXPECT_EQ(step.sign, 1);
        EXPECT_EQ(text(step.change), code(10));
        EXPECT_EQ(text(step.length), code(60));
        EXPECT_EQ(text(step.start), code(90));
        ASSERT_NE(Rows()->GetTrimPlayInfo(), nullptr);
        Release(ui::POINT{press.x - 4 * 10, press.y});
        EXPECT_EQ(Rows()->GetTrimPlayInfo(), nullptr);
        EXPECT_EQ(Get(), (Units{{90, 150}}));
    }
    {
        SCOPED_TRACE("a move of 20 frames keeps the duration");
        Rebuild({{100, 150}});
        TransitionInfoRecorder recorder;
        const ui::POINT press = At(125);
        Press(press);
        MoveTo(ui::POINT{press.x + 4 * 20, press.y});
        ASSERT_GE(recorder.m_events.size(), 2u);
        const CZEPlayInfo& step = recorder.m_events.back();
        EXPECT_EQ(text(step.change), code(0));
        EXPECT_EQ(text(step.length), code(50));
        EXPECT_EQ(text(step.start), code(120));
        EXPECT_EQ(text(step.end), code(169));
        Release(ui::POINT{press.x + 4 * 20, press.y});
        EXPECT_EQ(Rows()->GetTrimPlayInfo(), nullptr);
        EXPECT_EQ(Get(), (Units{{120, 170}}));
    }
}

} // namespace
