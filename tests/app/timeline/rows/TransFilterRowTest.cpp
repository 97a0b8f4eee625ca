// The trans-filter band of a video clip row on the real engine: its items
// follow the track's trans-filters (over a clip's start, its end, a cut),
// a press selects one alone and opens the trans-filter menu, drags of its
// edges stay in their room and of its body land on the places of its
// clips, and every edit (delete, cut, paste, replace from the contents
// pages, trim, move) and a deleted clip's trans-filters are one undo step
// whose undo gives back the track section before and whose redo the one
// after; the clips a single clip edit pushes or pulls along take theirs.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TrackSectionText.h"
#include "ClipEditFixture.h"
#include "ZEAppSettingStore.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEClipboard.h"
#include "ZEEIFWrappers.h"
#include "ZEFrameCommands.h"
#include "ZEMenuCommands.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZEObjEditData.h"
#include "ZEPlayInfo.h"
#include "ZEPopupMenu.h"
#include "ZEThreadMainWindow.h"
#include "ZEThumbMaker.h"
#include "ZETrackListCtrlMenu.h"
#include "ZETrackEdges.h"
#include "ZETrackTransEffectList.h"
#include "ZETrackUnitPlayInfo.h"
#include "ZETrackVirItem.h"
#include "ZEUndoTClipRecords.h"
#include "ui/Input.h"
#include "ui/kit/PopupMenu.h"

namespace {

using namespace clipedit;

class TransFilterRow : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        // No picture is looked at: the thumbnails' worker is held so only
        // the UI thread touches the engine's clip views.
        Rows()->GetThumbMaker()->Hold();
        ZE_CreateContextMenuMgr();
        m_clipboard = std::make_unique<CZEClipboard>(m_mgr.get());
        ZE_SetClipboard(m_clipboard.get());
        // The main frame's menu commands reach the timeline window as the
        // frame's edit commands do.
        m_frame = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 200, 100);
        m_frame->onMessage = [this](const ui::testkit::SpyMessage& m) {
            if (m.message != ui::ZE_FRAME_COMMAND || m.wParam != ZE_FRAME_CMD_MENU)
                return;
            switch (m.lParam) {
            case ZE_MENU_CMD_DELETE: Rows()->LiftSelTClip(); break;
            case ZE_MENU_CMD_CUT: Rows()->CopyOrCut(true); break;
            case ZE_MENU_CMD_COPY: Rows()->CopyOrCut(false); break;
            default: break;
            }
        };
        ZE_SetThreadMainWindow(m_frame->GetSafeHwnd());
        Ruler()->SetZoom(40, false);
        ui::testkit::DrainPosted();
        m_dock->UpdateHScroll();
        m_dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
        m_dock->SetSnap(false);
        ASSERT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), 4.0f);
    }
    void TearDown() override
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        ui::detail::SetKeyDown(ui::VK_RBUTTON, false);
        ZE_SetThreadMainWindow(nullptr);
        m_frame.reset();
        ZE_SetClipboard(nullptr);
        m_clipboard.reset();
        ZE_ReleaseContextMenuMgr();
        ClipEdits::TearDown();
    }
    CZETrackTransEffectList* Band() const { return Row()->GetTransFilterList(); }
    // A trans-filter of id over [start, end) over the start of inClip and
    // the end of outClip (-1: none) of video row, unrecorded.
    CZEEIFTransFilter* Put(int start, int end, int inClip, int outClip, int id = 1, int row = 0)
    {
        int index = -1;
        CZEEIFTransFilter* filter = m_mgr->GetClipTrack(0, row)->AddTransFilter(start, end, false, id, index);
        EXPECT_NE(filter, nullptr);
        if (!filter)
            return nullptr;
        if (inClip >= 0)
            Row(0, row)->GetTrackItem(inClip)->GetUnit()->m_pStartTransFilter = filter;
        if (outClip >= 0)
            Row(0, row)->GetTrackItem(outClip)->GetUnit()->m_pEndTransFilter = filter;
        filter->m_bShared = inClip >= 0 && outClip >= 0;
        Row(0, row)->FollowTransFilters();
        return filter;
    }
    // Three clips [0, 50), [50, 100), [100, 150): a start trans-filter
    // [0, 5) on the first, a cut one [40, 56) between the first two (10
    // frames before the cut, 6 after) and an end one [140, 150) on the last.
    void BuildThree()
    {
        m_history.Clear();
        ClearRow();
        Build({C(0, 49), C(50, 99), C(100, 149)});
        Put(0, 5, 0, -1);
        Put(40, 56, 1, 0);
        Put(140, 150, -1, 2);
        Rows()->GetMultiSel()->Clear();
        Row()->DropAllSelection(false, true);
    }
    // Rows and engine clips, then the track section as saved (the
    // trans-filters' "CRTrackTransEFList" among it).
    std::string State() { return Snapshot() + vxtest::SavedTrackSection(m_dock.get()); }
    // Each trans-filter's range and type, as video row's band shows them.
    std::vector<std::string> Items(int row = 0)
    {
        CZETrackListCtrl* clips = Row(0, row);
        clips->FollowTransFilters();
        const CZETrackTransEffectList* band = clips->GetTransFilterList();
        std::vector<std::string> items;
        for (int i = 0; i < band->GetCount(); ++i) {
            const CZEFieldItem* item = band->GetItem(i);
            items.push_back(std::to_string(item->m_nStart) + "-" + std::to_string(item->m_nEnd) + "/" +
                            std::to_string(clips->GetTransFilterSide(band->GetTransFilterAt(i))));
        }
        return items;
    }
    // An edit that must succeed as one undo step; undo gives back the track
    // section before, redo the one after, twice.
    void Step(const std::function<int()>& edit, const std::function<void()>& check)
    {
        const std::string before = State();
        const int done = m_history.GetDoneCount();
        ASSERT_EQ(edit(), 1);
        check();
        const std::string after = State();
        EXPECT_NE(after, before);
        EXPECT_EQ(m_history.GetDoneCount(), done + 1) << "one undo step";
        for (int round = 0; round < 2; ++round) {
            ZE_Undo();
            EXPECT_EQ(State(), before) << "undo, round " << round;
            ZE_Redo();
            EXPECT_EQ(State(), after) << "redo, round " << round;
        }
    }
    // A point on the band over frame.
    ui::POINT OnBand(int frame) const
    {
        return ui::POINT{Row()->FrameToPixel(frame, 1) + 1, ZE_ScaleInt(13) + ZE_ScaleInt(20) / 2};
    }
    void Send(ui::UINT message, ui::WPARAM flags, ui::POINT point)
    {
        Row()->SendMessage(message, flags, ui::MAKELPARAM(point.x, point.y));
    }
    // A left drag by the pointer; 1 when an undo step came.
    int Drag(ui::POINT from, ui::POINT to)
    {
        const int done = m_history.GetDoneCount();
        ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
        Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, from);
        Send(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::POINT{(from.x + to.x) / 2, to.y});
        Send(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, to);
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        Send(ui::WM_LBUTTONUP, 0, to);
        ui::testkit::DrainPosted();
        return m_history.GetDoneCount() > done ? 1 : 0;
    }
    // A right click on the band; the menu it opened (null: none).
    ui::kit::PopupMenu* RightClick(ui::POINT p)
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        ui::detail::SetKeyDown(ui::VK_RBUTTON, true);
        Send(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON, p);
        ui::detail::SetKeyDown(ui::VK_RBUTTON, false);
        Send(ui::WM_RBUTTONUP, 0, p);
        ui::testkit::DrainPosted();
        return ui::kit::PopupMenu::GetActive();
    }
    // A command of the open menu chosen as a click does.
    static bool Choose(unsigned id) { return ui::testkit::ChooseMenuCommand(id); }
    int Selected() const { return Band()->GetCurrent().item ? Band()->GetCurrent().index : -1; }

    std::unique_ptr<CZEClipboard> m_clipboard;
    std::unique_ptr<ui::testkit::SpyParent> m_frame;
};

TEST_F(TransFilterRow, BandFollowsTheTrackInTimeOrder)
{
    BuildThree();
    EXPECT_EQ(Items(), (std::vector<std::string>{"0-5/1", "40-56/16", "140-150/2"}));
    // At 4 px a frame from the timeline start.
    EXPECT_EQ(Band()->GetItem(1)->m_nLeft, 160);
    EXPECT_EQ(Band()->GetItem(1)->m_nRight, 224);
    EXPECT_EQ(Row()->GetTransFilterCut(Band()->GetTransFilterAt(1)), 50);
    // A change made elsewhere shows at the next look; the selected one stays
    // selected by its trans-filter.
    Row()->SelectTransFilter(2);
    Put(90, 100, -1, 1);
    EXPECT_EQ(Items(), (std::vector<std::string>{"0-5/1", "40-56/16", "90-100/2", "140-150/2"}));
    EXPECT_EQ(Selected(), 3);
    // An audio row has no band.
    EXPECT_EQ(Row(1, 0)->GetTransFilterList(), nullptr);
}

TEST_F(TransFilterRow, PressSelectsOneAloneAndOpensItsMenu)
{
    BuildThree();
    Select(1);
    ui::kit::PopupMenu* menu = RightClick(OnBand(45));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Row()->GetSelectedCount(), 0) << "the clips' selection went";
    EXPECT_EQ(Row()->GetContextMenuId(), ZE_ROWMENU_TRANSFILTER);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(EditWord() & ZE_EDITCMD_SEL_FILTERS);
    const std::map<unsigned, bool> expected = {{ZE_CMD_TF_CUT, true},    {ZE_CMD_TF_COPY, true},
                                               {ZE_CMD_TF_PASTE, false}, {ZE_CMD_TF_DELETE, true},
                                               {ZE_CMD_TF_EDIT, true}};
    for (const auto& [id, enabled] : expected)
        EXPECT_EQ(Row()->IsContextCommandEnabled(id), enabled) << id;
    // Copied, the paste is offered too.
    ASSERT_TRUE(Choose(ZE_CMD_TF_COPY));
    RightClick(OnBand(45));
    EXPECT_TRUE(Row()->IsContextCommandEnabled(ZE_CMD_TF_PASTE));
    // A press on a clip's body off the band takes the selection back.
    ui::RECT client;
    Row()->GetClientRect(&client);
    const ui::POINT clip{Row()->FrameToPixel(75, 1), client.bottom - 3};
    Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, clip);
    Send(ui::WM_LBUTTONUP, 0, clip);
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(Row()->GetSelectedCount(), 1);
    // A locked row selects none and opens no menu.
    Rows()->SetTrackLocked(true, 0, 0);
    EXPECT_EQ(RightClick(OnBand(45)), nullptr);
    EXPECT_EQ(Selected(), -1);
    Rows()->SetTrackLocked(false, 0, 0);
}

// Ctrl presses gather trans-filters of several rows as Ctrl presses gather
// clips: each toggles the pressed one, a band with a selection joins the
// multi-selection (the clips' selection goes), a plain press selects one
// alone again; nothing is dragged. Delete then takes the gathered ones off
// as one undo step.
TEST_F(TransFilterRow, CtrlPressesGatherTheTransFiltersOfSeveralRows)
{
    BuildThree();
    Build({C(0, 49), C(50, 99)}, 0, 1);
    Put(45, 55, 1, 0, 1, 1);
    Put(90, 100, -1, 1, 1, 1);
    Rows()->GetMultiSel()->Clear();
    const auto press = [&](int row, int frame, bool ctrl) {
        const ui::POINT p{Row(0, row)->FrameToPixel(frame, 1) + 1, OnBand(frame).y};
        ui::detail::SetKeyDown(ui::VK_CONTROL, ctrl);
        ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
        Row(0, row)->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(p.x, p.y));
        // A Ctrl press drags nothing, whatever the pointer does.
        const ui::POINT away{ctrl ? p.x + 40 : p.x, p.y};
        Row(0, row)->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(away.x, away.y));
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        Row(0, row)->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(away.x, away.y));
        ui::detail::SetKeyDown(ui::VK_CONTROL, false);
        ui::testkit::DrainPosted();
    };
    const auto selected = [&](int row) {
        std::vector<int> indices;
        Row(0, row)->GetTransFilterList()->GetSelectedIndices(indices);
        return indices;
    };
    CZEMultiSelTrackUnit* group = Rows()->GetMultiSel();
    Select(1);
    press(0, 45, true);
    EXPECT_EQ(selected(0), std::vector<int>{1});
    EXPECT_EQ(Row()->GetSelectedCount(), 0) << "the clips' selection went";
    EXPECT_FALSE(group->IsSeveral());
    press(1, 50, true);
    press(1, 95, true);
    EXPECT_EQ(selected(1), (std::vector<int>{0, 1}));
    EXPECT_EQ(selected(0), std::vector<int>{1}) << "the first row's stays";
    EXPECT_TRUE(group->IsSeveral());
    EXPECT_EQ(group->GetKinds(), ZE_MSEL_VIDEO_FILTERS);
    press(1, 95, true);
    EXPECT_EQ(selected(1), std::vector<int>{0}) << "toggled out";
    EXPECT_EQ(m_history.GetDoneCount(), 0) << "nothing was dragged";
    EXPECT_EQ(Items(1), (std::vector<std::string>{"45-55/16", "90-100/2"}));
    Step([&] { return Rows()->LiftSelTClip(); },
         [&] {
             EXPECT_EQ(Items(0), (std::vector<std::string>{"0-5/1", "140-150/2"}));
             EXPECT_EQ(Items(1), (std::vector<std::string>{"90-100/2"}));
         });
    // A plain press selects one alone again.
    BuildThree();
    press(0, 45, true);
    press(0, 2, true);
    EXPECT_TRUE(group->IsSeveral());
    press(0, 145, false);
    EXPECT_EQ(selected(0), std::vector<int>{2});
    EXPECT_FALSE(group->IsSeveral());
    ui::detail::SetKeyDown(ui::VK_CONTROL, false);
}

// A double click off the clips over a trans-filter asks the timeline window
// for the trans-filter's edit (2); on a clip for the clip's (1).
TEST_F(TransFilterRow, ADoubleClickOverATransFilterAsksForItsEdit)
{
    m_history.Clear();
    ClearRow();
    Build({C(0, 49), B(50, 99), C(100, 149)});
    Put(60, 70, -1, -1);
    Row()->DropAllSelection(false, true);
    ui::testkit::DrainPosted();
    const auto doubleClick = [this](ui::POINT p) {
        TakeEditModeRequest();
        Send(ui::WM_MOUSEMOVE, 0, p);
        Send(ui::WM_LBUTTONDBLCLK, ui::MK_LBUTTON, p);
        return TakeEditModeRequest();
    };
    EXPECT_EQ(doubleClick(OnBand(65)), 2);
    EXPECT_EQ(doubleClick(OnBand(120)), 1);
    EXPECT_EQ(Row()->GetSelectedCount(), 1) << "the clip double-clicked";
}

// Opened by a double click, a trans-filter's edit runs with the dock as its
// primary parter, the band follows a range changed during it, and a press
// that ends it records the change as one undo step (an unchanged range
// records nothing).
TEST_F(TransFilterRow, ItsEditOpensByADoubleClickAndEndsAsOneUndoStep)
{
    BuildThree();
    CZEClipEditAnchor* anchor = m_mgr->GetEditAnchor();
    const auto open = [this](int frame) {
        const ui::POINT p = OnBand(frame);
        Send(ui::WM_MOUSEMOVE, 0, p);
        Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, p);
        Send(ui::WM_LBUTTONUP, 0, p);
        Send(ui::WM_LBUTTONDBLCLK, ui::MK_LBUTTON, p);
        Send(ui::WM_LBUTTONUP, 0, p);
        ui::testkit::DrainPosted();
    };
    const auto pressOnAClip = [this] {
        ui::RECT client;
        Row()->GetClientRect(&client);
        const ui::POINT clip{Row()->FrameToPixel(75, 1), client.bottom - 3};
        Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, clip);
        Send(ui::WM_LBUTTONUP, 0, clip);
        ui::testkit::DrainPosted();
    };
    open(45);
    ASSERT_EQ(anchor->GetEditKind(), 4);
    EXPECT_EQ(anchor->GetPrimaryParter(), m_dock->GetEditParter());
    auto* att = static_cast<CZEFieldEditAttData*>(anchor->GetEditData()->GetAttData());
    EXPECT_EQ(att->GetFeature(), m_mgr->GetClipTrack(0, 0)->GetTransFilter(1));
    EXPECT_EQ(att->FieldRecord()->m_nIndex, 1);
    EXPECT_EQ(att->FieldRecord()->m_nStart, 40);
    EXPECT_EQ(att->FieldRecord()->m_nRow, 0);
    const int done = m_history.GetDoneCount();
    pressOnAClip();
    EXPECT_EQ(anchor->GetEditKind(), 0) << "the press ended the edit";
    EXPECT_EQ(m_history.GetDoneCount(), done) << "nothing changed, nothing recorded";

    Step(
        [&] {
            open(45);
            if (anchor->GetEditKind() != 4)
                return 0;
            // As a property pane changes it: the range, then the parters told.
            anchor->GetEditData()->SetRange(36, 57);
            anchor->NotifyPartersUpdate(nullptr, 0x10);
            EXPECT_EQ(Band()->GetItem(1)->m_nStart, 36) << "the band followed";
            EXPECT_EQ(Band()->GetItem(1)->m_nEnd, 58);
            const int before = m_history.GetDoneCount();
            pressOnAClip();
            return anchor->GetEditKind() == 0 && m_history.GetDoneCount() == before + 1 ? 1 : 0;
        },
        [&] { EXPECT_EQ(Items(), (std::vector<std::string>{"0-5/1", "36-58/16", "140-150/2"})); });

    // A locked row opens no edit.
    Rows()->SetTrackLocked(true, 0, 0);
    open(145);
    EXPECT_EQ(anchor->GetEditKind(), 0);
    Rows()->SetTrackLocked(false, 0, 0);
}

TEST_F(TransFilterRow, DraggedEdgesStayInTheirRoom)
{
    struct Case {
        const char* name;
        int zone, type, start, end;
        SZE_TF_ROOM room;
        int asked, expected;
    };
    const Case cases[] = {
        {"a start trans-filter keeps its start", 4, 1, 0, 20, {0, 60, -1}, -15, 0},
        {"an end trans-filter keeps its end", 5, 2, 80, 100, {0, 100, -1}, 120, 100},
        {"an end one's start stops at its clip", 4, 2, 80, 100, {10, 100, -1}, -5, 10},
        {"an end one keeps a frame", 4, 2, 80, 100, {10, 100, -1}, 100, 99},
        {"a start one's end stops at the clip's other one", 5, 1, 0, 20, {0, 60, -1}, 70, 60},
        {"a start one keeps a frame", 5, 1, 0, 20, {0, 60, -1}, -3, 1},
        {"a cut one, 10 before and 6 after: its start goes no further left", 4, 16, 90, 106, {0, 200, 100}, 80, 90},
        {"its end stops 10 after the cut", 5, 16, 90, 106, {0, 200, 100}, 112, 110},
        {"its end keeps a frame after the cut", 5, 16, 90, 106, {0, 200, 100}, 95, 101},
        {"its start keeps a frame before the cut", 4, 16, 90, 106, {0, 200, 100}, 104, 99},
        {"its start may come in", 4, 16, 90, 106, {0, 200, 100}, 96, 96},
        {"its end stops at the room", 5, 16, 96, 104, {0, 102, 100}, 110, 102},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZE_ConstrainTransFilterEdge(c.zone, c.type, c.start, c.end, c.room, c.asked), c.expected) << c.name;
}

TEST_F(TransFilterRow, EditsAreOneUndoStep)
{
    struct Case {
        const char* name;
        std::function<int()> edit;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"Delete from the menu",
         [&] {
             RightClick(OnBand(45));
             return Choose(ZE_CMD_TF_DELETE) && Selected() == -1 ? 1 : 0;
         },
         {"0-5/1", "140-150/2"}},
        {"Cut from the menu",
         [&] {
             RightClick(OnBand(145));
             return Choose(ZE_CMD_TF_CUT) && m_clipboard->GetData() && m_clipboard->GetData()->GetKind() == 6 ? 1 : 0;
         },
         {"0-5/1", "40-56/16"}},
        {"the cut one's end dragged 15 frames stops 10 after the cut",
         [&] { return Drag(ui::POINT{Row()->FrameToPixel(56, 1) - 1, OnBand(0).y}, OnBand(70)); },
         {"0-5/1", "40-60/16", "140-150/2"}},
        {"the end one's start dragged 15 frames left",
         [&] { return Drag(ui::POINT{Row()->FrameToPixel(140, 1), OnBand(0).y}, OnBand(125)); },
         {"0-5/1", "40-56/16", "125-150/2"}},
        {"the end one moved to its clip's start",
         [&] { return Drag(OnBand(145), OnBand(120)); },
         {"0-5/1", "40-56/16", "100-110/1"}},
        {"the end one moved to the cut before its clip",
         [&] { return Drag(OnBand(145), OnBand(110)); },
         {"0-5/1", "40-56/16", "95-105/16"}},
        {"replaced from the contents pages",
         [&] {
             Row()->SelectTransFilter(1);
             return Rows()->ReplaceSelectedTransFilter(0, 2);
         },
         {"0-5/1", "40-56/16", "140-150/2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildThree();
        Step(c.edit, [&] { EXPECT_EQ(Items(), c.expected); });
    }
}

class TransFilterInfoRecorder : public CZEPlayInfoListener {
public:
    TransFilterInfoRecorder() { ZE_GetPlayInfoPool().AddListener(this, 1); }
    ~TransFilterInfoRecorder() override { ZE_GetPlayInfoPool().RemoveListener(this); }
    int OnPlayInfo(const CZEPlayInfo& info, uint32_t) override
    {
        m_events.push_back(info);
        return 0;
    }
    std::vector<CZEPlayInfo> m_events;
};

// A dragged trans-filter publishes its time codes: its own at the drag's
// start, then the trimmed edge (a cut one's range), or the moved range with
// its duration; nothing is left after the release.
TEST_F(TransFilterRow, ADragPublishesItsPlayInformation)
{
    const SZE_FRAME_RATES rates = ZE_PlayInfoRates(ZE_GetEngine()->GetFPS());
    const auto code = [&](int count) {
        SZE_TIMECODE timecode;
        ZE_FramesToTimecode(timecode, rates, count);
        return ZE_PackTimecode(timecode);
    };
    struct Case {
        const char* name;
        int pressX, toFrame;
        int firstStart, firstLength;          // at the drag's start
        int start, end, length, change, grows; // at its last step (end: the last frame)
    };
    const Case cases[] = {
        {"the end one's start dragged 15 frames left", Row()->FrameToPixel(140, 1), 125, 140, 10, 125, 149, 25, 15, 1},
        {"the cut one's end dragged on: its range grows by 4", Row()->FrameToPixel(56, 1) - 1, 70, 40, 16, 40, 59,
         20, 4, 1},
        {"the end one moved to its clip's start", -1, 120, 140, 10, 100, 109, 10, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildThree();
        TransFilterInfoRecorder recorder;
        const ui::POINT from = c.pressX >= 0 ? ui::POINT{c.pressX, OnBand(0).y} : OnBand(145);
        ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
        Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, from);
        Send(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, OnBand(c.toFrame));
        ASSERT_GE(recorder.m_events.size(), 2u);
        EXPECT_EQ(recorder.m_events[0].start, code(c.firstStart));
        EXPECT_EQ(recorder.m_events[0].length, code(c.firstLength));
        const CZEPlayInfo& step = recorder.m_events.back();
        EXPECT_EQ(step.start, code(c.start));
        EXPECT_EQ(step.end, code(c.end));
        EXPECT_EQ(step.length, code(c.length));
        EXPECT_EQ(step.change, code(c.change));
        EXPECT_EQ(step.sign, c.grows);
        EXPECT_NE(Rows()->GetTrimPlayInfo(), nullptr);
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        Send(ui::WM_LBUTTONUP, 0, OnBand(c.toFrame));
        ui::testkit::DrainPosted();
        EXPECT_EQ(Rows()->GetTrimPlayInfo(), nullptr);
    }
}

// Across a cut a trans-filter is centred with its odd frame before the cut;
// when a side is short the range is twice that side, plus one frame before
// the cut when the side before is the longer.
TEST_F(TransFilterRow, CutRangesCentreAndStayWithinTheShorterSide)
{
    struct Case {
        const char* name;
        int n, lo, hi;
        int a, z;
    };
    const Case cases[] = {
        {"9 frames on the cut at 100 cover 95-103", 9, 0, 200, 95, 104},
        {"an even length is centred", 10, 0, 200, 95, 105},
        {"just room before", 9, 95, 200, 95, 104},
        {"a short clip before: twice its length", 9, 97, 200, 97, 103},
        {"a short clip after: twice its length and one frame before", 9, 0, 103, 96, 103},
        {"both sides as short", 9, 97, 103, 97, 103},
        {"an even length with a short side after", 10, 0, 104, 95, 104},
    };
    for (const Case& c : cases) {
        int a = -1, z = -1;
        ZE_CutTransFilterRange(100, c.n, c.lo, c.hi, a, z);
        EXPECT_EQ(a, c.a) << c.name;
        EXPECT_EQ(z, c.z) << c.name;
    }
}

// Moves by the pointer onto a cut, and the cut trans-filters when clips
// move or a clip's start is trimmed.
TEST_F(TransFilterRow, CutPlacesFollowTheClips)
{
    struct Case {
        const char* name;
        std::vector<Span> clips;
        std::function<void()> put;
        std::function<int()> edit;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a 9-frame one moved onto the cut at 100",
         {C(0, 99), C(100, 199)},
         [&] { Put(91, 100, -1, 0); },
         [&] { return Drag(OnBand(95), OnBand(85)); },
         {"95-104/16"}},
        {"onto a cut after a 3-frame clip: twice its length",
         {C(0, 2), C(3, 99)},
         [&] { Put(3, 12, 1, -1); },
         [&] { return Drag(OnBand(8), OnBand(6)); },
         {"0-6/16"}},
        {"onto a cut before a 3-frame clip: one frame more before the cut",
         {C(0, 99), C(100, 102)},
         [&] { Put(91, 100, -1, 0); },
         [&] { return Drag(OnBand(95), OnBand(85)); },
         {"96-103/16"}},
        {"clips moved by a ripple delete keep both cuts centred",
         {C(0, 29), C(30, 79), C(80, 129), C(130, 179)},
         [&] {
             Put(75, 84, 2, 1);
             Put(125, 135, 3, 2);
         },
         [&] {
             Select(0);
             return Rows()->DeleteSelTClip();
         },
         {"45-54/16", "95-105/16"}},
        {"a left trim moves the in one and leaves the out one",
         {C(0, 49), B(50, 59), C(60, 119), C(120, 169)},
         [&] {
             Put(60, 70, 2, -1); // item 1 is the blank
             Put(115, 125, 3, 2);
         },
         [&] { return Rows()->TrimTClipStart(2, 10); },
         {"70-80/1", "115-125/16"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_history.Clear();
        ClearRow();
        Build(c.clips);
        c.put();
        Rows()->GetMultiSel()->Clear();
        Row()->DropAllSelection(false, true);
        Step(c.edit, [&] { EXPECT_EQ(Items(), c.expected); });
    }
}

// A single clip edit that pushes or pulls the later clips along, by a few
// frames or many, takes their trans-filters with them: one at a start, at an
// end, and one across a cut (which a small push left lying over the old
// place of its cut); one across the cut where a clip lands goes. Each is one
// undo step giving back the rows, the engine and the saved section.
TEST_F(TransFilterRow, SingleClipEditsTakeTheTransFiltersOfTheClipsTheyPush)
{
    using Bands = std::vector<std::string>;
    struct TF {
        int start, end, inClip, outClip;
    };
    struct Case {
        const char* name;
        std::vector<Span> clips;
        std::vector<TF> tfs;
        int select;
        std::function<int()> edit;
        Bands v1, v2;
    };
    const std::vector<Span> three = {C(0, 49), C(50, 99), C(100, 149)};
    const std::vector<TF> pushed = {{50, 55, 1, -1}, {95, 105, 2, 1}, {140, 150, -1, 2}};
    // V2: clips [0, 50), [50, 100) with a cut one and an end one.
    const Bands v2 = {"45-55/16", "90-100/2"};
    const std::vector<Case> cases = {
        {"an insert of 3 frames into the first clip",
         three, pushed, -1,
         [&] { return Rows()->AddTClipByMode(1, m_long, Frames(3), 10, 0); },
         {"53-58/1", "98-108/16", "143-153/2"}, v2},
        {"an insert of 3 frames after the selected first clip, whose cut one goes",
         three, {{45, 55, 1, 0}, {95, 105, 2, 1}, {140, 150, -1, 2}}, 0,
         [&] { return Rows()->AddTClipByMode(3, m_long, Frames(3), 0, 0); },
         {"98-108/16", "143-153/2"}, v2},
        {"an insert at a blank on the last cut, whose one goes",
         three, pushed, -1,
         [&] { return Rows()->AddTClipByMode(4, m_long, Frames(3), 101, 0); },
         {"50-55/1", "143-153/2"}, v2},
        {"the first clip moved 3 frames along",
         three, {{95, 105, 2, 1}, {140, 150, -1, 2}}, -1,
         [&] { return Rows()->MoveTClip(0, 3, 1); },
         {"98-108/16", "143-153/2"}, v2},
        {"a 3-frame clip ripple deleted",
         {C(0, 2), C(3, 52), C(53, 102)}, {{48, 58, 2, 1}, {93, 103, -1, 2}}, 0,
         [&] { return Rows()->DeleteSelTClip(); },
         {"45-55/16", "90-100/2"}, v2},
        {"the middle clip pushed 3 frames to the cursor, opening the cut before it",
         three, {{45, 55, 1, 0}, {95, 105, 2, 1}, {140, 150, -1, 2}}, 1,
         [&] {
             Ruler()->SetCursorFrame(53);
             return Rows()->MoveSelectedClipToCursor(0);
         },
         {"98-108/16", "143-153/2"}, v2},
        {"the third clip pulled back to the cursor over its 3-frame blank",
         {C(0, 49), B(50, 52), C(53, 102), C(103, 152)}, {{98, 108, 3, 2}, {143, 153, -1, 3}}, 2,
         [&] {
             Ruler()->SetCursorFrame(50);
             return Rows()->MoveSelectedClipToCursor(1);
         },
         {"95-105/16", "140-150/2"}, v2},
        // V2 becomes active, and undo makes V1 active again. The room splits
        // V2's first clip away from its cut one, which stays as it is.
        {"the first clip moved into V2's first clip",
         three, {{95, 105, 2, 1}}, -1,
         [&] { return Rows()->MoveTClipToTrack(1, 0, 10, 1); },
         {"95-105/16"}, {"95-105/16", "140-150/2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_history.Clear();
        Rows()->SetActiveTrackAt(0, 0);
        ClearRow(0, 1);
        ClearRow();
        Build(c.clips);
        Build({C(0, 49), C(50, 99)}, 0, 1);
        for (const TF& tf : c.tfs)
            Put(tf.start, tf.end, tf.inClip, tf.outClip);
        Put(45, 55, 1, 0, 1, 1);
        Put(90, 100, -1, 1, 1, 1);
        Rows()->GetMultiSel()->Clear();
        Row()->DropAllSelection(false, true);
        if (c.select >= 0)
            Select(c.select);
        Step(c.edit, [&] {
            EXPECT_EQ(Items(0), c.v1);
            EXPECT_EQ(Items(1), c.v2);
        });
    }
}

// The edits that change a clip in place keep the trans-filters at the clip
// edges they lie at: a trim or a speed change moves the edge and the ones
// there with it (the cut one at the moved edge goes); a first clip grown at
// its start pushes the later clips along with theirs; split, lift and mute
// move no edge. Each is one undo step giving back the rows, the engine and
// the saved section.
TEST_F(TransFilterRow, InPlaceClipEditsKeepTheTransFiltersAtTheirEdges)
{
    struct Case {
        const char* name;
        int select;
        std::function<int()> edit;
        std::vector<std::string> expected;
        bool sounding = false; // clips of a video with sound (the long one has none to mute)
    };
    CZEMediaData* sounding = LoadVideo();
    ASSERT_NE(sounding, nullptr);
    const std::vector<Case> cases = {
        {"the first clip grown 3 frames at its start", -1, [&] { return Rows()->TrimTClipStart(0, -3); },
         {"0-5/1", "43-53/2", "53-58/1", "98-108/16", "143-153/2"}},
        {"the first clip's end trimmed 10 frames in", -1, [&] { return Rows()->TrimTClipEnd(0, 10); },
         {"0-5/1", "30-40/2", "50-55/1", "95-105/16", "140-150/2"}},
        {"the middle clip's end trimmed 5 frames in", -1, [&] { return Rows()->TrimTClipEnd(1, 5); },
         {"0-5/1", "40-50/2", "50-55/1", "140-150/2"}},
        {"the last clip twice as fast", 2, [&] { return Rows()->SetClipSpeed(200, 0); },
         {"0-5/1", "40-50/2", "50-55/1", "95-105/16", "115-125/2"}}, // its 50 frames take 25
        {"the middle clip split", 1, [&] { return Rows()->SplitTClipAtPos(70); },
         {"0-5/1", "40-50/2", "50-55/1", "95-105/16", "140-150/2"}},
        {"the middle clip lifted", 1, [&] { return Rows()->LiftSelTClip(); }, {"0-5/1", "40-50/2", "140-150/2"}},
        {"the middle clip muted", 1, [&] { return Rows()->ToggleSelectedClipMute(); },
         {"0-5/1", "40-50/2", "50-55/1", "95-105/16", "140-150/2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_history.Clear();
        ClearRow();
        if (c.sounding)
            for (int i = 0; i < 3; ++i)
                AddClip(0, 0, sounding, 0, 49, false);
        else
            Build({C(0, 49), C(50, 99), C(100, 149)});
        Put(0, 5, 0, -1);
        Put(40, 50, -1, 0);
        Put(50, 55, 1, -1);
        Put(95, 105, 2, 1);
        Put(140, 150, -1, 2);
        Rows()->GetMultiSel()->Clear();
        Row()->DropAllSelection(false, true);
        if (c.select >= 0)
            Select(c.select);
        Step(c.edit, [&] { EXPECT_EQ(Items(), c.expected); });
    }
}

// A moved trans-filter in an insert paste mode is cut short between its
// neighbours; with nothing left the move is refused and nothing recorded.
// In the overwrite mode the ones in its way go, in the same undo step.
TEST_F(TransFilterRow, InsertModeMovesStopBetweenTheNeighbours)
{
    const auto three = [&](int firstEnd, int secondStart, int secondEnd, int secondIn, int secondOut) {
        m_history.Clear();
        ClearRow();
        Build({C(0, 49), C(50, 99), C(100, 149)});
        Put(0, firstEnd, 0, -1);
        Put(secondStart, secondEnd, secondIn, secondOut);
        Rows()->GetMultiSel()->Clear();
        Row()->DropAllSelection(false, true);
    };
    const auto move = [&](SZE_TCLIP_TF place) { return Rows()->ApplyTransFilterEdit(Row(), 1, place, ZE_TCLIP_EDIT_TF_MOVE); };
    const auto refused = [&](const std::function<int()>& edit) {
        const std::string before = State();
        const int done = m_history.GetDoneCount();
        EXPECT_EQ(edit(), 0);
        EXPECT_EQ(State(), before);
        EXPECT_EQ(m_history.GetDoneCount(), done);
    };
    // The end one of the first clip grown over the start one.
    three(20, 45, 50, -1, 0);
    Step([&] { return move(SZE_TCLIP_TF{1, 10, 50, -1, 0}); },
         [&] { EXPECT_EQ(Items(), (std::vector<std::string>{"0-20/1", "20-50/2"})); });
    // A trim meeting it is refused, not cut short.
    three(20, 45, 50, -1, 0);
    refused([&] { return Rows()->ApplyTransFilterEdit(Row(), 1, SZE_TCLIP_TF{1, 10, 50, -1, 0}, ZE_TCLIP_EDIT_TF_TRIM); });
    // Nothing left beside a start one over the whole clip.
    three(50, 95, 105, 2, 1);
    refused([&] { return move(SZE_TCLIP_TF{1, 45, 50, -1, 0}); });
    // A cut one cut short so that it no longer lies across its cut.
    three(50, 95, 105, 2, 1);
    refused([&] { return move(SZE_TCLIP_TF{1, 40, 50, 1, 0}); });
    CZEAppSettingStore store{nullptr};
    ZE_SetSettingStore(&store);
    struct Unset {
        ~Unset() { ZE_SetSettingStore(nullptr); }
    } unset;
    store.SetValue(5, 8, uint8_t(1));
    ASSERT_EQ(ZE_GetPasteMode(), 2);
    struct Case {
        const char* name;
        int firstEnd, secondStart, secondEnd, secondIn, secondOut;
        SZE_TCLIP_TF place;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the end one grown over the start one takes its place", 20, 45, 50, -1, 0, {1, 10, 50, -1, 0}, {"10-50/2"}},
        {"a cut one moved onto the clip side a start one holds", 20, 95, 105, 2, 1, {1, 0, 10, 0, -1}, {"0-10/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        three(c.firstEnd, c.secondStart, c.secondEnd, c.secondIn, c.secondOut);
        Step([&] { return move(c.place); }, [&] { EXPECT_EQ(Items(), c.expected); });
    }
    // One not in its way still bounds it: jumping over it is refused.
    three(10, 95, 105, 2, 1);
    refused([&] { return Rows()->ApplyTransFilterEdit(Row(), 0, SZE_TCLIP_TF{0, 140, 150, -1, 2}, ZE_TCLIP_EDIT_TF_MOVE); });
}

TEST_F(TransFilterRow, ReplacementTakesTheNewEffect)
{
    BuildThree();
    Row()->SelectTransFilter(1);
    const int before = Band()->GetTransFilterAt(1)->GetId();
    ASSERT_EQ(Rows()->ReplaceSelectedTransFilter(0, before == 2 ? 3 : 2), 1);
    EXPECT_NE(Band()->GetTransFilterAt(1)->GetId(), before);
    EXPECT_EQ(Row()->GetTransFilterSide(Band()->GetTransFilterAt(1)), 16);
    EXPECT_EQ(Selected(), 1);
    ZE_Undo();
    EXPECT_EQ(Band()->GetTransFilterAt(1)->GetId(), before);
}

// An add on the selected clip, undone and redone, leaves that clip selected
// alone: a second add on it goes through (the frame refuses a selection
// without a clip, or of several rows, with a message box).
TEST_F(TransFilterRow, SelectedClipStaysSelectedThroughUndoAndRedo)
{
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "at its start" : "at its end");
        BuildThree();
        Select(1);
        ASSERT_NE(Rows()->AddTransFilterToSelectedClip(0, 3, atStart), nullptr);
        for (const bool redo : {false, true}) {
            SCOPED_TRACE(redo ? "redone" : "undone");
            redo ? ZE_Redo() : ZE_Undo();
            EXPECT_EQ(Row()->GetSelectedUnit(), Row()->GetTrackItem(1)->GetUnit());
            EXPECT_FALSE(Rows()->HasMultiSelection());
        }
        const size_t count = Items().size();
        CZEEIFTransFilter* second = Rows()->AddTransFilterToSelectedClip(0, 1, atStart);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->GetId(), 1);
        EXPECT_EQ(Items().size(), count) << "the first one replaced";
    }
}

// The setting keeps seconds with a fraction; a new trans-filter is that
// long at the engine's rate (it held whole seconds only before).
TEST_F(TransFilterRow, NewOnesAreAsLongAsTheSettingSays)
{
    EXPECT_EQ(CZETrackWnd::TransFilterFrames(1.5, 30.0), 45);
    EXPECT_EQ(CZETrackWnd::TransFilterFrames(2.0, 25.0), 50);
    EXPECT_EQ(CZETrackWnd::TransFilterFrames(0.01, 25.0), 1) << "never empty";
    CZEAppSettingStore store{nullptr};
    ZE_SetSettingStore(&store);
    struct Unset {
        ~Unset() { ZE_SetSettingStore(nullptr); }
    } unset;
    store.SetValue(7, 6, 1.5);
    double seconds = 0;
    store.GetValue(7, 6, seconds);
    ASSERT_EQ(seconds, 1.5);
    m_history.Clear();
    ClearRow();
    Build({C(0, 99), C(100, 299)});
    Select(1);
    ASSERT_NE(Rows()->AddTransFilterToSelectedClip(0, 1, true), nullptr);
    const int length = CZETrackWnd::TransFilterFrames(1.5, m_mgr->GetPlant()->GetEngine()->GetFPS());
    EXPECT_EQ(Items(), (std::vector<std::string>{"100-" + std::to_string(100 + length) + "/1"}));
}

TEST_F(TransFilterRow, CopiedOnePastesAtTheSelectedClipsEnd)
{
    BuildThree();
    Row()->SelectTransFilter(0);
    ASSERT_EQ(Rows()->CopyOrCut(false), 1);
    // The clip of the selected trans-filter when no clip is selected.
    // at its end, replacing the cut one there.
    Step([&] { return Rows()->PasteClipboard(0, 1); },
         [&] { EXPECT_EQ(Items(), (std::vector<std::string>{"0-5/1", "45-50/2", "140-150/2"})); });
    BuildThree();
    ASSERT_EQ(Rows()->GetSelectedTransFilter(), nullptr);
    Select(1);
    Step([&] { return Rows()->PasteClipboard(0, 1); },
         [&] { EXPECT_EQ(Items(), (std::vector<std::string>{"0-5/1", "40-56/16", "95-100/2", "140-150/2"})); });
}

TEST_F(TransFilterRow, LockedRowDragsNothing)
{
    BuildThree();
    Rows()->SetTrackLocked(true, 0, 0);
    const std::string before = State();
    EXPECT_EQ(Drag(OnBand(145), OnBand(125)), 0);
    EXPECT_EQ(State(), before);
    Rows()->SetTrackLocked(false, 0, 0);
}

// A clip taken off the row takes its trans-filters with it; undo must give
// them back (they were lost before).
TEST_F(TransFilterRow, RemovedClipsTransFiltersComeBack)
{
    struct Case {
        const char* name;
        int clip;
        std::function<int()> edit;
    };
    const std::vector<Case> cases = {
        {"the middle clip lifted", 1, [&] { return Rows()->LiftSelTClip(); }},
        {"the middle clip deleted", 1, [&] { return Rows()->DeleteSelTClip(); }},
        {"the last clip deleted", 2, [&] { return Rows()->DeleteSelTClip(); }},
        {"the first clip cut", 0, [&] { return Rows()->CopyOrCut(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildThree();
        Put(90, 100, -1, 1); // the middle clip's end
        Select(c.clip);
        Step(c.edit, [] {});
    }
}

} // namespace
