// The clip effects pane in the running frame: a clip edit the timeline
// opens shows the clip's effects, one panel each; a moved control changes
// its parameter at once; OK keeps the edit as one undo step that Ctrl+Z and
// Ctrl+Y replay, Cancel puts every value back and records nothing, the
// values survive the clip's saved form read back, and the list's order,
// scope and delete commands keep panel i on effect i.
#include <functional>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "EngineFrame.h"
#include "ZEDB.h"
#include "ZEEffectContentWnd.h"
#include "ZEEffectPropertyDlg.h"
#include "ZEFrameCommands.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "TrackSectionText.h"
#include "VXIFFilter.h"
#include "ZEAdjustNotify.h"
#include "ZEAppState.h"
#include "ZEBaseAdjust.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZECommonCtrlWnd.h"
#include "ZEGenericAdjust.h"
#include "ZEMainContentsWnd.h"
#include "ZENotify.h"
#include "ZEPropertiesDlg.h"
#include "ZEPropertyWnd.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

// A library item as the pages hold it: a preset row of type and sub-type.
struct EffectItem {
    EffectItem(int type, int subType, int table = 0, const char* title = "") : row(nullptr)
    {
        row.m_nType = int16_t(type);
        row.m_nSubType = int16_t(subType);
        row.m_strTitle = title;
        item = std::make_unique<CZEExtraRegObjData>(0, table, &row);
    }
    ~EffectItem() { item->m_pRow = nullptr; }
    CZEDBTUnitData row;
    std::unique_ptr<CZEExtraRegObjData> item;
};

class FrameClipEffects : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ui::SetFocus(*m_frame);
        CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
        ASSERT_NE(video, nullptr);
        Window()->SetActiveTrackAt(0, 1);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
        Row()->SelectItem(0, 0x22, false);
        ui::testkit::DrainPosted();
    }
    void TearDown() override
    {
        frametest::StopPreview(m_plant);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
    }
    CZETrackWnd* Window() const { return m_frame->TimelineWindow(); }
    CZEMainContentsWnd* Contents() const { return m_frame->m_pContents; }
    CZETrackListCtrl* Row() const { return Window()->GetTrackRow(0, 1); }
    CZETrackData* Clip() const { return Row()->GetTrackItem(0)->GetUnit(); }
    CZEPropertiesDlg* Pane() const
    {
        return static_cast<CZEPropertiesDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_PROPERTIES));
    }
    CZEEIFFilter* Effect(int i) const { return Clip()->GetFilterAt(i); }
    std::string Section() const { return vxtest::SavedTrackSection(m_frame->Dock()); }
    static void WithoutBox(const std::function<void()>& step)
    {
        ui::testkit::MessageBoxAnswers none({});
        step();
        for (const ui::kit::ShownMessageBox& shown : none.Shown())
            ADD_FAILURE() << "a message box: " << testing::PrintToString(shown.text);
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        WithoutBox([&] { frametest::TypeKey(m_frame.get(), key, mods); });
    }
    // Opens the clip's effect edit as a double-click does.
    void OpenPane()
    {
        WithoutBox([&] { Window()->EnterClipEditMode(2); });
        ui::testkit::DrainPosted();
    }
    void Press(ui::UINT id)
    {
        WithoutBox([&] {
            Pane()->SendMessage(ui::WM_COMMAND, ui::WPARAM(id), 0);
            ui::testkit::DrainPosted();
        });
    }
    CZEGenericAdjust* Blur(int section = 0) const
    {
        CZEPropertyPannel* panel = Pane()->GetList()->PannelAt(section);
        return panel ? dynamic_cast<CZEGenericAdjust*>(panel->Adjust()) : nullptr;
    }
    // The user moves the blur's value row to value.
    static void Move(CZEGenericAdjust* panel, int value)
    {
        panel->Rows().SetValueAt(0, value);
        panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                           reinterpret_cast<ui::LPARAM>(
                               ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, nullptr, panel->Rows().WindowAt(0))));
    }
    static int IntOf(CZEEIFFilter* effect, int id)
    {
        int32_t v = 0;
        if (effect && effect->GetFilter())
            effect->GetFilter()->GetValue(id, &v);
        return v;
    }
    CZEEffectPropertyDlg* Trial() const
    {
        return static_cast<CZEEffectPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_EFFECT));
    }
    // A click on a library tile as the effect pages send it.
    void ClickTile(const EffectItem& tile)
    {
        WithoutBox([&] {
            m_frame->PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_EFFECT_PANE,
                                 reinterpret_cast<ui::LPARAM>(tile.item.get()));
            ui::testkit::DrainPosted();
        });
    }
    void PressTrial(ui::UINT id)
    {
        WithoutBox([&] {
            Trial()->SendMessage(ui::WM_COMMAND, ui::WPARAM(id), 0);
            ui::testkit::DrainPosted();
        });
    }
    int EffectCount() const { return Clip()->m_pFilters ? Clip()->m_pFilters->GetCount() : 0; }
    bool AtRest() const
    {
        return Contents()->GetShownPane() == Contents()->GetContentsWnd() &&
               m_manager->GetEditAnchor()->GetEditKind() == 0;
    }
};

TEST_F(FrameClipEffects, AMovedControlIsOneStepOnOkAndNothingOnCancel)
{
    ASSERT_NE(m_frame->Dock()->AddEffectToSelectedClip(1, 19), nullptr);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    const std::string before = Section();
    const int start = IntOf(Effect(0), 100);

    OpenPane();
    ASSERT_EQ(Contents()->GetShownPane(), Pane());
    EXPECT_TRUE(Pane()->IsWindowVisible());
    ASSERT_EQ(Pane()->GetList()->GetCount(), 1);
    EXPECT_EQ(Pane()->GetList()->GetSelectedIndex(), 0) << "the first panel is selected";
    const std::u16string title = Pane()->GetTitle().GetWindowText();
    EXPECT_TRUE(title.starts_with(ZE_GetResText(6865).GetString() + std::u16string(u" - "))) << ZE_ToUtf8(title.c_str());
    CZEGenericAdjust* blur = Blur();
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->Rows().ValueAt(0), start) << "the panel shows the effect's value";

    // A moved control writes at once; OK keeps it as one step.
    const int moved = start == 37 ? 38 : 37;
    Move(blur, moved);
    EXPECT_EQ(IntOf(Effect(0), 100), moved);
    Press(ZE_PROPS_OK_ID);
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(history->GetDoneCount(), done + 1) << "OK is one undo step";
    EXPECT_EQ(IntOf(Effect(0), 100), moved);
    const std::string after = Section();
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("VID100=\"" + std::to_string(moved) + "\""), std::string::npos) << after;
    for (int round = 0; round < 2; ++round) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(IntOf(Effect(0), 100), start);
        EXPECT_EQ(Section(), before);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(IntOf(Effect(0), 100), moved);
        EXPECT_EQ(Section(), after);
    }

    // Cancel puts the value back and records nothing.
    OpenPane();
    ASSERT_NE(Blur(), nullptr);
    Move(Blur(), 80);
    EXPECT_EQ(IntOf(Effect(0), 100), 80);
    const int steps = history->GetDoneCount();
    Press(ZE_PROPS_CANCEL_ID);
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(history->GetDoneCount(), steps);
    EXPECT_EQ(IntOf(Effect(0), 100), moved);
    EXPECT_EQ(Section(), after);

    // An edit that changes nothing leaves no step.
    OpenPane();
    Press(ZE_PROPS_OK_ID);
    EXPECT_EQ(history->GetDoneCount(), steps);

    // The clip's effects read back from the saved form show the same value.
    tinyxml2::XMLDocument saved;
    ASSERT_EQ(saved.Parse(after.c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* clipElement = nullptr;
    std::function<void(const tinyxml2::XMLElement*)> find = [&](const tinyxml2::XMLElement* e) {
        for (; e && !clipElement; e = e->NextSiblingElement()) {
            if (e->FirstChildElement("CRFilter") || (e->FirstChildElement() && std::string(e->Name()) == "CRTrackClip" &&
                                                     e->FirstChildElement("CRFilterList")))
                clipElement = e;
            find(e->FirstChildElement());
        }
    };
    find(saved.RootElement());
    ASSERT_NE(clipElement, nullptr);
    CZEClipTrack* track = m_manager->GetClipTrack(0, 1);
    ASSERT_TRUE(m_frame->Dock()->RemoveClipFilterAt(0));
    ASSERT_EQ(Clip()->m_pFilters, nullptr);
    Clip()->m_pFilters = new CZEFilterData;
    Clip()->m_pFilters->LoadXML(clipElement, track->m_pTrack, 0);
    ASSERT_NE(Effect(0), nullptr);
    OpenPane();
    ASSERT_NE(Blur(), nullptr);
    EXPECT_EQ(Blur()->Rows().ValueAt(0), moved);
    Press(ZE_PROPS_CANCEL_ID);
}

TEST_F(FrameClipEffects, OrderScopeAndDeleteKeepEachPanelOnItsEffect)
{
    for (int id : {19, 20, 31})
        ASSERT_NE(m_frame->Dock()->AddEffectToSelectedClip(1, id), nullptr);
    OpenPane();
    CZEPropertyWnd* list = Pane()->GetList();
    ASSERT_EQ(list->GetCount(), 3);
    // The list lies below the title, 49 + 1 from the top.
    ui::RECT rect;
    list->GetWindowRect(&rect);
    ui::POINT top{rect.left, rect.top};
    Pane()->ScreenToClient(&top);
    EXPECT_EQ(top.y, ZE_ScaleInt(49) + ZE_ScaleInt(1));
    EXPECT_EQ(top.x, ZE_ScaleInt(24));
    // Only the open (first) panel's rows are shown; a closed one's are
    // hidden, not only left undrawn, until its head opens it.
    const auto rowsShown = [&](int i) {
        CZEBaseAdjust* adjust = list->PannelAt(i)->Adjust();
        return adjust && ui::IsWindowVisible(adjust->GetSafeHwnd());
    };
    EXPECT_TRUE(rowsShown(0));
    EXPECT_FALSE(rowsShown(1));
    EXPECT_FALSE(rowsShown(2));

    // Scope 1: selecting the second switches the third off; scope 0 on.
    EXPECT_EQ(Pane()->m_nPreviewScope, 1);
    list->SelectPannel(1, true, false);
    EXPECT_TRUE(Effect(0)->IsEnabled());
    EXPECT_TRUE(Effect(1)->IsEnabled());
    EXPECT_FALSE(Effect(2)->IsEnabled());
    EXPECT_TRUE(list->PannelAt(1)->IsSelected());
    EXPECT_FALSE(list->PannelAt(0)->IsSelected());
    EXPECT_FALSE(rowsShown(0));
    EXPECT_TRUE(rowsShown(1));
    EXPECT_FALSE(rowsShown(2));
    Press(ZE_PROPS_SCOPE_ALL_ID);
    EXPECT_TRUE(Effect(2)->IsEnabled());
    Press(ZE_PROPS_SCOPE_UPTO_ID);
    EXPECT_FALSE(Effect(2)->IsEnabled());
    // Playing holds the scope on every effect; stopping gives scope 1 back.
    m_manager->OnEngineEvent(ZE_ENGINE_EVT_PLAY_STATE, ZE_PLAY_PLAYING);
    EXPECT_TRUE(Effect(2)->IsEnabled());
    EXPECT_EQ(Pane()->m_nPreviewScope, 0);
    m_manager->OnEngineEvent(ZE_ENGINE_EVT_PLAY_STATE, ZE_PLAY_PAUSED);
    EXPECT_FALSE(Effect(2)->IsEnabled());
    EXPECT_EQ(Pane()->m_nPreviewScope, 1);

    // Moving the selected one first keeps the panels on their effects.
    Press(ZE_PROPS_MOVE_FIRST_ID);
    EXPECT_EQ(Effect(0)->GetEffectId(), 20);
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->PannelAt(i)->GetEffectId(), Effect(i)->GetEffectId()) << i;
    EXPECT_FALSE(ui::IsWindowEnabled(Pane()->GetDlgItem(ZE_PROPS_MOVE_FIRST_ID)->GetSafeHwnd()));
    EXPECT_TRUE(ui::IsWindowEnabled(Pane()->GetDlgItem(ZE_PROPS_MOVE_FIRST_ID + 3)->GetSafeHwnd()));

    // Deleting through the header removes effect and panel together.
    list->PannelAt(1)->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_PANNEL_DELETE_ID), 0);
    ASSERT_EQ(list->GetCount(), 2);
    ASSERT_EQ(Clip()->m_pFilters->GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(list->PannelAt(i)->GetEffectId(), Effect(i)->GetEffectId()) << i;
    // OK records the list as one step; undo brings the three back.
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    Press(ZE_PROPS_OK_ID);
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_NE(Clip()->m_pFilters, nullptr);
    ASSERT_EQ(Clip()->m_pFilters->GetCount(), 3);
    EXPECT_EQ(Effect(0)->GetEffectId(), 19);
    EXPECT_EQ(Effect(1)->GetEffectId(), 20);
    EXPECT_EQ(Effect(2)->GetEffectId(), 31);
}

TEST_F(FrameClipEffects, DeletingTheOnlyEffectEmptiesTheList)
{
    ASSERT_NE(m_frame->Dock()->AddEffectToSelectedClip(1, 19), nullptr);
    OpenPane();
    CZEPropertyWnd* list = Pane()->GetList();
    ASSERT_EQ(list->GetCount(), 1);
    list->PannelAt(0)->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_PANNEL_DELETE_ID), 0);
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(Clip()->m_pFilters, nullptr) << "the clip's list goes with its last effect";
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(ui::IsWindowEnabled(Pane()->GetDlgItem(ZE_PROPS_MOVE_FIRST_ID + i)->GetSafeHwnd())) << i;
    // Cancel brings the effect back.
    Press(ZE_PROPS_CANCEL_ID);
    ASSERT_NE(Clip()->m_pFilters, nullptr);
    EXPECT_EQ(Effect(0)->GetEffectId(), 19);
}

// The bottom row keeps its controls apart in a narrow pane: the order
// group never lies over the scope buttons or OK (the label gives way
// first); a wide pane centres it as before.
TEST_F(FrameClipEffects, TheBottomRowKeepsItsControlsApartInANarrowPane)
{
    ASSERT_NE(m_frame->Dock()->AddEffectToSelectedClip(1, 19), nullptr);
    OpenPane();
    CZEPropertiesDlg* pane = Pane();
    auto box = [&](ui::UINT id) {
        ui::RECT r{};
        ui::Wnd* w = pane->GetDlgItem(id);
        if (!w || !ui::IsWindowVisible(w->GetSafeHwnd()))
            return r;
        w->GetWindowRect(&r);
        ui::POINT a{r.left, r.top}, b{r.right, r.bottom};
        pane->ScreenToClient(&a);
        pane->ScreenToClient(&b);
        return ui::RECT{a.x, a.y, b.x, b.y};
    };
    const ui::UINT row[] = {ZE_PROPS_SCOPE_ALL_ID,      ZE_PROPS_SCOPE_UPTO_ID,     ZE_PROPS_ORDER_LABEL_ID,
                            ZE_PROPS_MOVE_FIRST_ID,     ZE_PROPS_MOVE_FIRST_ID + 1, ZE_PROPS_MOVE_FIRST_ID + 2,
                            ZE_PROPS_MOVE_FIRST_ID + 3, ZE_PROPS_OK_ID,             ZE_PROPS_CANCEL_ID};
    for (const int width : {1000, 600, 480, 440}) {
        SCOPED_TRACE(width);
        pane->MoveWindow(0, 0, width, 500, ui::TRUE);
        for (size_t a = 0; a < std::size(row); ++a)
            for (size_t b = a + 1; b < std::size(row); ++b) {
                const ui::RECT p = box(row[a]), q = box(row[b]);
                const bool apart = p.right <= p.left || q.right <= q.left || p.right <= q.left || q.right <= p.left ||
                                   p.bottom <= q.top || q.bottom <= p.top;
                EXPECT_TRUE(apart) << row[a] << " over " << row[b];
            }
        EXPECT_GT(box(ZE_PROPS_MOVE_FIRST_ID + 3).right, 0) << "the order buttons stay";
    }
    // Wide: the label centred in the room as the layout gives it.
    pane->MoveWindow(0, 0, 1000, 500, ui::TRUE);
    const ui::RECT label = box(ZE_PROPS_ORDER_LABEL_ID);
    const int W = label.right - label.left;
    EXPECT_EQ(label.left, ZE_ScaleInt(80) + (1000 - ZE_ScaleInt(414) - W) / 2);
}

TEST_F(FrameClipEffects, AnEffectTheClipCarriesOpensAtItsPanel)
{
    for (int id : {19, 31})
        ASSERT_NE(m_frame->Dock()->AddEffectToSelectedClip(1, id), nullptr);
    const EffectItem mosaic(1, 31);
    WithoutBox([&] {
        m_frame->PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_EFFECT_PANE,
                             reinterpret_cast<ui::LPARAM>(mosaic.item.get()));
        ui::testkit::DrainPosted();
    });
    ASSERT_EQ(Contents()->GetShownPane(), Pane());
    EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 2);
    EXPECT_EQ(Pane()->GetList()->GetSelectedIndex(), 1) << "the carried effect's panel";
    EXPECT_TRUE(Pane()->GetList()->PannelAt(1)->IsSelected());
    Press(ZE_PROPS_CANCEL_ID);
    EXPECT_TRUE(AtRest());
}

TEST_F(FrameClipEffects, AnEffectTheClipLacksIsTriedInTheEffectPane)
{
    ASSERT_NE(m_frame->Dock()->AddEffectToSelectedClip(1, 19), nullptr);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const std::string before = Section();
    const int done = history->GetDoneCount();
    // Table 2 is the library's category 3.
    const EffectItem mask(1, 123, 2, "Crop\nCircle & Mask");
    ClickTile(mask);
    ASSERT_EQ(Contents()->GetShownPane(), Trial());
    EXPECT_TRUE(Trial()->IsWindowVisible());
    EXPECT_EQ(Trial()->GetNameStatic().GetWindowText(), u"Crop Circle && Mask");
    EXPECT_EQ(Trial()->GetCategoryStatic().GetWindowText(), std::u16string(ZE_GetResText(6043).GetString()));
    // The header's rhythm: the title at (130, 24), the name at (130, 46) at 100 %.
    ui::RECT title, name;
    Trial()->GetCategoryStatic().GetWindowRect(&title);
    Trial()->GetNameStatic().GetWindowRect(&name);
    ui::POINT at[2] = {{title.left, title.top}, {name.left, name.top}};
    for (ui::POINT& p : at)
        Trial()->ScreenToClient(&p);
    const int v = ZE_ScaleInt(10) + ZE_ScaleInt(96) + ZE_ScaleInt(24), u = (ZE_ScaleInt(82) - ZE_ScaleInt(54)) / 2;
    EXPECT_EQ(at[0].x, v);
    EXPECT_EQ(at[0].y, u + ZE_ScaleInt(10));
    EXPECT_EQ(at[1].y, u + ZE_ScaleInt(54) / 2 + ZE_ScaleInt(5));
    if (ZE_GetScaleFactor() == 1.0) {
        EXPECT_EQ(at[0].x, 130);
        EXPECT_EQ(at[0].y, 24);
        EXPECT_EQ(at[1].y, 46);
    }

    // The trial holds the preset edit: the panel's binding inside it puts
    // the effect on the clip, and the rectangle's frame is over the player
    // through the preset anchor, owned by that effect.
    CZEPreSetAnchor* anchor = m_manager->GetPresetAnchor();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->GetPresetKind(), 2);
    ASSERT_NE(Trial()->GetPanel(), nullptr);
    ASSERT_EQ(EffectCount(), 2);
    EXPECT_EQ(Effect(1)->GetEffectId(), 123);
    ASSERT_NE(anchor->GetFrameData(), nullptr) << "the frame is drawn through the preset anchor";
    EXPECT_EQ(anchor->GetFrameData()->m_pInfo->m_pOwner, Effect(1));

    // Reset writes the same effect; Cancel takes it off again.
    PressTrial(ZE_EFFPANE_RESET_ID);
    ASSERT_EQ(EffectCount(), 2);
    PressTrial(ZE_EFFPANE_CANCEL_ID);
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(m_manager->GetPresetAnchor(), nullptr);
    EXPECT_EQ(Trial()->GetPanel(), nullptr);
    ASSERT_EQ(EffectCount(), 1);
    EXPECT_EQ(Effect(0)->GetEffectId(), 19);
    EXPECT_EQ(history->GetDoneCount(), done);
    EXPECT_EQ(Section(), before);

    // OK keeps it as one step, which one undo removes.
    ClickTile(mask);
    PressTrial(ZE_EFFPANE_RESET_ID);
    ASSERT_EQ(EffectCount(), 2);
    PressTrial(ZE_EFFPANE_OK_ID);
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(EffectCount(), 2);
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(EffectCount(), 1);
    EXPECT_EQ(Section(), before);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(EffectCount(), 2);
}

TEST_F(FrameClipEffects, ATrialWithoutAPanelOrEndedElsewhereStillEnds)
{
    // The colour filter 2 has no panel: an empty host, "All" for category 2;
    // OK still ends the preset edit and brings the contents back.
    const EffectItem colour(0, 2, 1, "Tone");
    ClickTile(colour);
    ASSERT_EQ(Contents()->GetShownPane(), Trial());
    EXPECT_EQ(Trial()->GetPanel(), nullptr);
    EXPECT_EQ(Trial()->GetCategoryStatic().GetWindowText(), std::u16string(ZE_GetResText(6935).GetString()));
    PressTrial(ZE_EFFPANE_RESET_ID);
    EXPECT_EQ(EffectCount(), 0);
    PressTrial(ZE_EFFPANE_OK_ID);
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(m_manager->GetPresetAnchor(), nullptr);

    // The timeline ends the trial before an edit of its own: the pane closes
    // its panel and the contents come back, with one end only.
    const EffectItem blur(1, 19, 2, "Blur");
    ClickTile(blur);
    ASSERT_EQ(Contents()->GetShownPane(), Trial());
    ASSERT_NE(Trial()->GetPanel(), nullptr);
    ASSERT_EQ(EffectCount(), 1);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    WithoutBox([&] { Window()->EndRunningEdits(); });
    ui::testkit::DrainPosted();
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(Trial()->GetPanel(), nullptr);
    EXPECT_EQ(m_manager->GetPresetAnchor(), nullptr);
    EXPECT_EQ(EffectCount(), 1) << "ended by the timeline, the trial is kept";
    EXPECT_EQ(history->GetDoneCount(), done + 1);
}

} // namespace
