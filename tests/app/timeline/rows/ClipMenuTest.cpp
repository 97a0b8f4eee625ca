// The clip row's right-button menu on the real engine: a right press works
// out the context word from the pressed item, the selection, the clipboard
// and the play cursor; the release shows the menu the word chooses with its
// items enabled by it; a chosen item reaches its operation (the main frame's
// menu commands, stood in for by a spy window that forwards them to the
// timeline window as the frame does, or the window's own edits), each edit
// one undo step.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ClipEditFixture.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipboard.h"
#include "ZEEIFWrappers.h"
#include "ZEFrameCommands.h"
#include "ZEMenuCommands.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZEPopupMenu.h"
#include "ZEThreadMainWindow.h"
#include "ZETrackListCtrlMenu.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/kit/PopupMenu.h"

namespace {

using namespace clipedit;

class ClipMenu : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        ZE_CreateContextMenuMgr();
        m_clipboard = std::make_unique<CZEClipboard>(m_mgr.get());
        ZE_SetClipboard(m_clipboard.get());
        // The main frame: its menu commands reach the timeline window as
        // the frame's edit commands do.
        m_frame = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 200, 100);
        m_frame->onMessage = [this](const ui::testkit::SpyMessage& m) {
            if (m.message == ui::ZE_FRAME_COMMAND && m.wParam == ZE_FRAME_CMD_PLAY_STATE)
                m_pausedWithMenuOpen = ui::kit::PopupMenu::GetActive() != nullptr;
            if (m.message != ui::ZE_FRAME_COMMAND || m.wParam != ZE_FRAME_CMD_MENU)
                return;
            switch (m.lParam) {
            case ZE_MENU_CMD_DELETE: Rows()->LiftSelTClip(); break;
            case ZE_MENU_CMD_MULTI_SELECTION: Rows()->DeleteSelTClip(); break;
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
        m_sound = m_mgr->LoadMediaFile(ZE_FromUtf8(plantest::TestMedia::Video().c_str()).GetString(), -1, -1);
        m_audio = LoadWav();
        ASSERT_NE(m_sound, nullptr);
        ASSERT_NE(m_audio, nullptr);
    }
    void TearDown() override
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        s_plant->SetPlayState(ZE_PLAY_NONE);
        for (int vk : {ui::VK_CONTROL, ui::VK_RBUTTON})
            ui::detail::SetKeyDown(vk, false);
        ZE_SetThreadMainWindow(nullptr);
        m_frame.reset();
        ZE_SetClipboard(nullptr);
        m_clipboard.reset();
        ZE_ReleaseContextMenuMgr();
        ClipEdits::TearDown();
    }

    // V1: clips at 0-49 and 100-149 (no sound); V2: a clip with sound at
    // 0-39; A1: a tone at 0-39.
    void BuildRows()
    {
        Build({C(0, 49), B(50, 99), C(100, 149)});
        AddClip(0, 1, m_sound, 0, 39, false);
        AddClip(1, 0, m_audio, 0, 39, false);
        Rows()->RecalcAllRows();
        Rows()->GetMultiSel()->Clear();
        for (int kind : {0, 1})
            for (int i = 0; i < int(Rows()->GetRows(kind).size()); ++i)
                Row(kind, i)->DropAllSelection(true, true);
    }
    ui::POINT At(CZETrackListCtrl* row, int frame) const
    {
        ui::RECT client;
        row->GetClientRect(&client);
        return ui::POINT{row->FrameToPixel(frame, 1) + 1, client.Height() / 2};
    }
    // A right click on the row at frame; the menu it opened (null: none).
    ui::kit::PopupMenu* RightClick(CZETrackListCtrl* row, int frame, ui::WPARAM keys = 0)
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        const ui::POINT p = At(row, frame);
        ui::detail::SetKeyDown(ui::VK_RBUTTON, true);
        row->SendMessage(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON | keys, ui::MAKELPARAM(p.x, p.y));
        ui::detail::SetKeyDown(ui::VK_RBUTTON, false);
        row->SendMessage(ui::WM_RBUTTONUP, keys, ui::MAKELPARAM(p.x, p.y));
        ui::testkit::DrainPosted();
        return ui::kit::PopupMenu::GetActive();
    }
    // The menu's commands (with a sub-menu's), each enabled or not.
    static std::map<unsigned, bool> Commands(ui::HMENU menu)
    {
        std::map<unsigned, bool> commands;
        for (int pos = 0; pos < ui::GetMenuItemCount(menu); ++pos) {
            if (ui::HMENU sub = ui::GetSubMenu(menu, pos)) {
                commands.merge(Commands(sub));
                continue;
            }
            const ui::UINT id = ui::GetMenuItemID(menu, pos);
            if (id && id != ui::UINT(-1))
                commands[id] = !(ui::GetMenuState(menu, ui::UINT(pos), ui::MF_BYPOSITION) & ui::MF_GRAYED);
        }
        return commands;
    }
    static std::set<unsigned> Enabled(ui::kit::PopupMenu* popup)
    {
        std::set<unsigned> enabled;
        if (popup)
            for (const auto& [id, on] : Commands(popup->GetMenu()))
                if (on)
                    enabled.insert(id);
        return enabled;
    }
    static bool Choose(unsigned id) { return ui::testkit::ChooseMenuCommand(id); }
    std::vector<ui::testkit::SpyMessage> MenuCommands() const
    {
        std::vector<ui::testkit::SpyMessage> commands;
        for (const auto& m : m_frame->Of(ui::ZE_FRAME_COMMAND))
            if (m.wParam == ZE_FRAME_CMD_MENU)
                commands.push_back(m);
        return commands;
    }

    std::unique_ptr<CZEClipboard> m_clipboard;
    std::unique_ptr<ui::testkit::SpyParent> m_frame;
    CZEMediaData* m_sound = nullptr;
    CZEMediaData* m_audio = nullptr;
    bool m_pausedWithMenuOpen = false;
};

// The context word and the menu for presses on clips, blanks and empty
// space, with the cursor before, on and after the clip, with sound, filters,
// the clipboard's kinds and the multi-selection.
TEST_F(ClipMenu, TheRightPressWorksOutTheContextWordAndTheMenu)
{
    BuildRows();
    CZEClipTrack* audioTrack = m_mgr->TracksOfKind(1)[0];
    ASSERT_NE(m_mgr->AddClipFilter(audioTrack->m_pTrack, 0, Row(1, 0)->GetTrackItem(0)->GetUnit(), 2, 1), nullptr);
    struct Case {
        const char* name;
        int kind, index, frame, cursor;
        std::function<void()> prepare;
        uint32_t word;
        int menu;
    };
    const uint32_t kAV = ZE_CTX_SPEED; // one audio or video clip selected
    const auto copyFrom = [this](int kind, int index, int item) {
        Row(kind, index)->SelectItem(item, 0x22, false);
        Rows()->SetActiveTrackAt(kind, index);
        ASSERT_EQ(Rows()->CopySelectedTClip(), 1);
    };
    const Case cases[] = {
        {"clip, cursor on its start", 0, 0, 120, 100, nullptr, ZE_CTX_CLIP | kAV, ZE_ROWMENU_CLIP},
        {"clip, cursor after its start", 0, 0, 120, 130, nullptr, ZE_CTX_CLIP | kAV | ZE_CTX_CURSOR_AFTER,
         ZE_ROWMENU_CLIP},
        {"clip, cursor in the blank before it", 0, 0, 120, 60, nullptr, ZE_CTX_CLIP | kAV | ZE_CTX_CURSOR_BEFORE,
         ZE_ROWMENU_CLIP},
        {"clip, cursor before that blank", 0, 0, 120, 20, nullptr, ZE_CTX_CLIP | kAV, ZE_ROWMENU_CLIP},
        {"first clip, cursor at frame 0", 0, 0, 10, 0, nullptr, ZE_CTX_CLIP | kAV, ZE_ROWMENU_CLIP},
        {"clip with sound", 0, 1, 10, 0, nullptr, ZE_CTX_CLIP | kAV | ZE_CTX_AUDIO, ZE_ROWMENU_CLIP},
        {"audio clip with a filter", 1, 0, 10, 20, nullptr,
         ZE_CTX_CLIP | kAV | ZE_CTX_AUDIO | ZE_CTX_FILTERS | ZE_CTX_CURSOR_AFTER, ZE_ROWMENU_CLIP},
        {"blank", 0, 0, 75, 0, nullptr, ZE_CTX_BLANK, ZE_ROWMENU_BLANK},
        {"blank, a video clip copied", 0, 0, 75, 0, [&] { copyFrom(0, 1, 0); }, ZE_CTX_BLANK | ZE_CTX_PASTE_HERE,
         ZE_ROWMENU_PASTE},
        {"blank, an audio clip copied", 0, 0, 75, 0, [&] { copyFrom(1, 0, 0); }, ZE_CTX_BLANK, ZE_ROWMENU_BLANK},
        {"clip, a video clip copied", 0, 0, 10, 0, [&] { copyFrom(0, 1, 0); },
         ZE_CTX_CLIP | kAV | ZE_CTX_CLIP_CLIPBOARD, ZE_ROWMENU_CLIP},
        {"clip, a multi-selection copied", 0, 0, 10, 0,
         [&] {
             Row(0, 0)->SelectItem(0, 0x22, false);
             Row(0, 1)->SelectItem(0, 0x22, false);
             Rows()->GetMultiSel()->AddTrackRow(Row(0, 0));
             Rows()->GetMultiSel()->AddTrackRow(Row(0, 1));
             ASSERT_EQ(Rows()->CopyMultiSelection(), 1);
             Rows()->GetMultiSel()->Clear();
         },
         ZE_CTX_CLIP | kAV | ZE_CTX_CLIP_CLIPBOARD, ZE_ROWMENU_CLIP},
        {"clip, a trans-filter copied", 0, 0, 10, 0,
         [&] {
             int at = -1;
             CZEEIFTransFilter* filter = m_mgr->TracksOfKind(0)[0]->AddTransFilter(40, 60, false, 1, at);
             ASSERT_NE(filter, nullptr);
             ASSERT_EQ(m_clipboard->CopyTransFilter(filter), 1);
         },
         ZE_CTX_CLIP | kAV | ZE_CTX_TF_CLIPBOARD, ZE_ROWMENU_CLIP},
        {"empty space past the last clip", 0, 0, 170, 0, nullptr, 0, ZE_ROWMENU_BLANK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_clipboard->Drop();
        if (c.prepare)
            c.prepare();
        for (int kind : {0, 1})
            for (int i = 0; i < int(Rows()->GetRows(kind).size()); ++i)
                Row(kind, i)->DropAllSelection(true, true);
        Rows()->GetMultiSel()->Clear();
        m_dock->SetPlayCursorPos(c.cursor, true);
        ui::testkit::DrainPosted();
        ui::kit::PopupMenu* popup = RightClick(Row(c.kind, c.index), c.frame);
        EXPECT_EQ(Row(c.kind, c.index)->m_nContextState, c.word) << std::hex << Row(c.kind, c.index)->m_nContextState;
        EXPECT_EQ(Row(c.kind, c.index)->GetContextMenuId(), c.menu);
        EXPECT_NE(popup, nullptr);
    }

    // Ctrl adds the second clip: both are selected, the press keeps them.
    m_clipboard->Drop();
    Row(0, 0)->DropAllSelection(true, true);
    RightClick(Row(0, 0), 10);
    ui::detail::SetKeyDown(ui::VK_CONTROL, true);
    RightClick(Row(0, 0), 120, ui::MK_CONTROL);
    ui::detail::SetKeyDown(ui::VK_CONTROL, false);
    ASSERT_TRUE(Rows()->HasMultiSelection());
    m_dock->SetPlayCursorPos(0, true);
    ui::testkit::DrainPosted();
    RightClick(Row(0, 0), 10);
    EXPECT_EQ(Row(0, 0)->m_nContextState, ZE_CTX_MULTI);
    EXPECT_EQ(Row(0, 0)->GetContextMenuId(), ZE_ROWMENU_MULTI);
    std::vector<int> selected;
    Row(0, 0)->GetSelectedIndices(selected);
    EXPECT_EQ(selected, (std::vector<int>{0, 2})) << "the right release keeps the multi-selection";
}

// Each menu's items are enabled by the word; 40018 never; the cursor
// sub-menu comes only with the cursor off the clip's start.
TEST_F(ClipMenu, TheItemsAreEnabledByTheContextWord)
{
    BuildRows();
    const std::set<unsigned> partRange{ZE_CMD_ROW_PART_START, ZE_CMD_ROW_PART_END};
    const auto with = [&](std::set<unsigned> ids) {
        ids.insert(partRange.begin(), partRange.end());
        return ids;
    };
    const std::set<unsigned> clipAlways{ZE_CMD_ROW_CUT,        ZE_CMD_ROW_COPY,       ZE_CMD_ROW_DELETE,
                                        ZE_CMD_ROW_RIPPLE_DELETE, ZE_CMD_ROW_EDIT_FILTERS, ZE_CMD_ROW_SPEED,
                                        ZE_CMD_ROW_GO_START,   ZE_CMD_ROW_GO_LAST,    ZE_CMD_ROW_GO_END,
                                        ZE_CMD_ROW_EXPORT_CLIP};
    struct Case {
        const char* name;
        int kind, index, frame, cursor;
        std::set<unsigned> enabled;
        bool subMenu;
    };
    std::set<unsigned> after = clipAlways, before = clipAlways, sound = clipAlways;
    // The cursor item carries its sub-menu then: not a command itself.
    after.insert(ZE_CMD_ROW_PUSH_TO_CURSOR);
    before.insert(ZE_CMD_ROW_PULL_TO_CURSOR);
    sound.insert({ZE_CMD_ROW_EDIT_ATTRIBUTES, ZE_CMD_ROW_MUTE});
    const Case cases[] = {
        {"cursor on the clip's start", 0, 0, 120, 100, with(clipAlways), false},
        {"cursor after the clip's start", 0, 0, 120, 130, with(after), true},
        {"cursor in the blank before", 0, 0, 120, 60, with(before), true},
        {"clip with sound", 0, 1, 10, 0, with(sound), false},
        {"blank", 0, 0, 75, 0, with({ZE_CMD_ROW_DELETE_BLANK, ZE_CMD_ROW_DELETE_BLANKS}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int kind : {0, 1})
            Row(kind, 0)->DropAllSelection(true, true);
        Row(0, 1)->DropAllSelection(true, true);
        m_dock->SetPlayCursorPos(c.cursor, true);
        ui::testkit::DrainPosted();
        ui::kit::PopupMenu* popup = RightClick(Row(c.kind, c.index), c.frame);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Enabled(popup), c.enabled);
        // The cursor item sits at position 17 of the clip menu.
        if (Row(c.kind, c.index)->GetContextMenuId() == ZE_ROWMENU_CLIP) {
            ASSERT_GT(int(popup->Items().size()), 17);
            EXPECT_EQ(popup->Items()[17].sub != nullptr, c.subMenu);
        }
        EXPECT_FALSE(Row(c.kind, c.index)->IsContextCommandEnabled(ZE_CMD_ROW_FILTER_SPARE));
    }
    // With a part range the word's part-range items follow the edit word.
    s_plant->ShowTimelineAt(0);
    m_dock->SetPlayCursorPos(20, true);
    ui::testkit::DrainPosted();
    ASSERT_EQ(m_dock->ActivatePartRange(1), 1);
    RightClick(Row(0, 0), 10);
    EXPECT_TRUE(Enabled(ui::kit::PopupMenu::GetActive()).count(ZE_CMD_ROW_PART_OFF));
}

// A locked row opens no menu; a right press during playback pauses it
// before the menu shows.
TEST_F(ClipMenu, ALockedRowOpensNoMenuAndPlaybackPausesFirst)
{
    BuildRows();
    Row(0, 0)->SetFlag(ZE_ROW_LOCKED, true);
    EXPECT_EQ(RightClick(Row(0, 0), 10), nullptr);
    Row(0, 0)->SetFlag(ZE_ROW_LOCKED, false);

    s_plant->SetPlayState(ZE_PLAY_PLAYING);
    m_frame->Clear();
    m_pausedWithMenuOpen = true;
    EXPECT_NE(RightClick(Row(0, 0), 10), nullptr);
    const auto commands = m_frame->Of(ui::ZE_FRAME_COMMAND);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().wParam, ui::WPARAM(ZE_FRAME_CMD_PLAY_STATE));
    EXPECT_EQ(commands.front().lParam, ZE_PLAY_PAUSED);
    EXPECT_FALSE(commands.front().posted) << "sent, so it pauses before anything else";
    EXPECT_FALSE(m_pausedWithMenuOpen);
}

// Chosen items reach their operations: delete and ripple delete through the
// frame's commands, the blank deletions, the mute and the paste through the
// window, each one undo step; the seeks move the cursor; the edit modes are
// asked of the window; the frame's other commands are posted or sent.
TEST_F(ClipMenu, AChosenItemReachesItsOperation)
{
    BuildRows();
    const auto choose = [&](CZETrackListCtrl* row, int frame, unsigned id) {
        EXPECT_NE(RightClick(row, frame), nullptr);
        EXPECT_TRUE(Choose(id)) << id;
        return 1;
    };
    OneStep([&] { return choose(Row(), 120, ZE_CMD_ROW_DELETE); },
            [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 49)})) << "no blank is left at the end"; });
    ZE_Undo();
    OneStep([&] { return choose(Row(), 120, ZE_CMD_ROW_RIPPLE_DELETE); },
            [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 49)})); });
    ZE_Undo();
    OneStep([&] { return choose(Row(), 75, ZE_CMD_ROW_DELETE_BLANK); },
            [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 49), C(50, 99)})); });
    ZE_Undo();
    OneStep([&] { return choose(Row(), 75, ZE_CMD_ROW_DELETE_BLANKS); },
            [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 49), C(50, 99)})); });
    ZE_Undo();
    OneStep([&] { return choose(Row(1, 0), 10, ZE_CMD_ROW_MUTE); },
            [&] { EXPECT_TRUE(Row(1, 0)->GetTrackItem(0)->m_nItemFlags & ZE_ITEM_MUTED); });
    ZE_Undo();
    // Copy through the frame, then paste at the cursor and at the click.
    RightClick(Row(), 10);
    ASSERT_TRUE(Choose(ZE_CMD_ROW_COPY));
    m_dock->SetPlayCursorPos(150, true);
    ui::testkit::DrainPosted();
    OneStep([&] { return choose(Row(), 75, ZE_CMD_ROW_PASTE_AT_CURSOR); },
            [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 49), B(50, 99), C(100, 149), C(150, 199)})); });
    ZE_Undo();
    OneStep([&] { return choose(Row(), 170, ZE_CMD_ROW_PASTE_HERE); },
            [&] {
                EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 49), B(50, 99), C(100, 149), B(150, 169), C(170, 219)}));
                EXPECT_EQ(m_dock->GetCursor(), 170) << "the cursor goes to the pasted clip";
            });
    ZE_Undo();

    // The clip's start to the cursor: pushed later (the blank before grows,
    // or one is made in front of the first clip), pulled earlier (the blank
    // shrinks or goes).
    const struct {
        const char* name;
        int frame, cursor;
        unsigned id;
        std::vector<Span> after;
    } cursorMoves[] = {
        {"push, blank before", 120, 130, ZE_CMD_ROW_PUSH_TO_CURSOR, {C(0, 49), B(50, 129), C(130, 179)}},
        {"push, first clip", 10, 20, ZE_CMD_ROW_PUSH_TO_CURSOR, {B(0, 19), C(20, 69), B(70, 119), C(120, 169)}},
        {"pull into the blank", 120, 70, ZE_CMD_ROW_PULL_TO_CURSOR, {C(0, 49), B(50, 69), C(70, 119)}},
        {"pull to the blank's start", 120, 50, ZE_CMD_ROW_PULL_TO_CURSOR, {C(0, 49), C(50, 99)}},
    };
    for (const auto& c : cursorMoves) {
        SCOPED_TRACE(c.name);
        m_dock->SetPlayCursorPos(c.cursor, true);
        ui::testkit::DrainPosted();
        ASSERT_NE(RightClick(Row(), c.frame), nullptr);
        // The sub-menu's command, as its click posts it.
        OneStep([&] {
            Row()->PostMessage(ui::WM_COMMAND, c.id, 0);
            ui::testkit::DrainPosted();
            return 1;
        }, [&] { EXPECT_EQ(Spans(), c.after); });
        ZE_Undo();
    }

    // The seeks.
    const std::pair<unsigned, int> seeks[] = {
        {ZE_CMD_ROW_GO_START, 100}, {ZE_CMD_ROW_GO_LAST, 149}, {ZE_CMD_ROW_GO_END, 150}};
    for (const auto& [id, frame] : seeks) {
        m_dock->SetPlayCursorPos(0, true);
        RightClick(Row(), 120);
        ASSERT_TRUE(Choose(id));
        EXPECT_EQ(m_dock->GetCursor(), frame) << id;
    }

    // The edit modes: code 11 to the window with the mode.
    const std::pair<unsigned, int> modes[] = {{ZE_CMD_ROW_EDIT_FILTERS, 1}, {ZE_CMD_ROW_EDIT_ATTRIBUTES, 0}};
    for (const auto& [id, mode] : modes) {
        EXPECT_NE(RightClick(Row(0, 1), 10), nullptr);
        ASSERT_TRUE(Row(0, 1)->IsContextCommandEnabled(id)) << id;
        Row(0, 1)->OnContextCommand(id);
        EXPECT_EQ(TakeEditModeRequest(), mode) << id;
    }

    // The frame's other commands: posted, except the part range's and the
    // length or speed dialog's, which are sent.
    const struct {
        unsigned id;
        int command;
        bool posted;
    } frameCommands[] = {{ZE_CMD_ROW_EXPORT_CLIP, ZE_MENU_CMD_EXPORT_CLIP, true},
                         {ZE_CMD_ROW_SPEED, ZE_MENU_CMD_CLIP_LENGTH_SPEED, false},
                         {ZE_CMD_ROW_PART_START, ZE_MENU_CMD_PART_RANGE_ON, false},
                         {ZE_CMD_ROW_PART_END, ZE_MENU_CMD_PART_RANGE_OFF, false}};
    for (const auto& c : frameCommands) {
        RightClick(Row(), 120);
        m_frame->Clear();
        ASSERT_TRUE(Choose(c.id)) << c.id;
        const auto commands = MenuCommands();
        ASSERT_EQ(commands.size(), 1u) << c.id;
        EXPECT_EQ(commands[0].lParam, c.command);
        EXPECT_EQ(commands[0].posted, c.posted) << c.id;
    }
    // A grayed command chosen anyway does nothing.
    RightClick(Row(), 120);
    m_frame->Clear();
    const std::string before = Snapshot();
    for (unsigned id : {ZE_CMD_ROW_FILTER_SPARE, ZE_CMD_ROW_DELETE_BLANK, ZE_CMD_ROW_MUTE, ZE_CMD_ROW_LENGTH})
        Row()->OnContextCommand(id);
    ui::testkit::DrainPosted();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(MenuCommands().empty());
}

} // namespace
