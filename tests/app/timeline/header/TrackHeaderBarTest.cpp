// The header bar over the track headers: its place, the snap and drop-mode
// buttons' pictures and what they switch, and the track menu's commands as
// the dock carries them out.
#include <memory>

#include "TimelineSuite.h"
#include "ZEAppSettingStore.h"
#include "ZEImageHelpers.h"
#include "ZETrackHeader.h"
#include "ZETrackHeaderCtrlBar.h"
#include "ui/kit/PopupMenu.h"

namespace {

class TrackHeaderBar : public timelinetest::TimelineSuite {
protected:
    void SetUp() override
    {
        ZE_SetSettingStore(&m_store);
        TimelineSuite::SetUp();
    }
    void TearDown() override
    {
        TimelineSuite::TearDown();
        ZE_SetSettingStore(nullptr);
    }
    CZETrackHeaderCtrlBar* Bar() const { return m_dock->GetHeaderBar(); }
    // Whether a button's normal picture is the resource's.
    static bool Shows(const CZETimelineButton& button, int id)
    {
        const QImage* shown = button.ChooseImage(0, nullptr);
        const ZEImagePtr expected = ZE_LoadPngResource(id);
        return shown && expected && *shown == *expected;
    }
    uint8_t DropMode() const
    {
        uint8_t mode = 0xFF;
        m_store.GetValue(5, 8, mode);
        return mode;
    }
    int Tracks(int kind) const { return m_dock->GetHeaderColumn()->GetCount(kind); }

    CZEAppSettingStore m_store{nullptr};
};

// Left of the ruler, the column's width and the ruler's height.
TEST_F(TrackHeaderBar, SitsOverTheHeaderColumnBesideTheRuler)
{
    ASSERT_NE(Bar(), nullptr);
    ui::RECT bar, ruler;
    Bar()->GetWindowRect(&bar);
    Ruler()->GetWindowRect(&ruler);
    EXPECT_EQ(bar.top, ruler.top);
    EXPECT_EQ(bar.Height(), ZE_ScaleInt(32));
    EXPECT_EQ(bar.Width(), ZE_ScaleInt(177));
    EXPECT_LT(bar.right, ruler.left);
}

// Two presses of the snap button return the switch and the pictures to
// where they started; the dock reads the same switch.
TEST_F(TrackHeaderBar, TheSnapButtonTogglesTheSwitchTheEditsRead)
{
    CZETrackHeaderCtrlBar& bar = *Bar();
    ASSERT_TRUE(m_dock->IsSnapOn());
    EXPECT_TRUE(Shows(bar.m_btnSnap, 3004));
    bar.OnCommand(ZE_HDRBAR_SNAP_BTN);
    EXPECT_FALSE(m_dock->IsSnapOn());
    EXPECT_FALSE(Rows()->IsSnapOn());
    EXPECT_TRUE(Shows(bar.m_btnSnap, 3007));
    bar.OnCommand(ZE_HDRBAR_SNAP_BTN);
    EXPECT_TRUE(m_dock->IsSnapOn());
    EXPECT_TRUE(Shows(bar.m_btnSnap, 3004));
}

// The drop-mode button flips the stored option between insert and
// overwrite; a stored 2 ("neither") leaves the button as it was until a
// press sets insert.
TEST_F(TrackHeaderBar, TheDropModeButtonFlipsTheStoredOption)
{
    CZETrackHeaderCtrlBar& bar = *Bar();
    m_store.SetValue(5, 8, uint8_t(0));
    bar.RefreshDropModeButton();
    EXPECT_TRUE(Shows(bar.m_btnDropMode, 4132));
    bar.OnCommand(ZE_HDRBAR_DROP_BTN);
    EXPECT_EQ(DropMode(), 1);
    EXPECT_TRUE(Shows(bar.m_btnDropMode, 4136));
    m_store.SetValue(5, 8, uint8_t(2));
    bar.RefreshDropModeButton();
    EXPECT_TRUE(Shows(bar.m_btnDropMode, 4136)) << "unchanged for a value other than 0 and 1";
    bar.OnCommand(ZE_HDRBAR_DROP_BTN);
    EXPECT_EQ(DropMode(), 0);
    EXPECT_TRUE(Shows(bar.m_btnDropMode, 4132));
}

// The menu's adds reach the dock through its notification; delete takes
// the active track; remove-empty takes every empty, unlocked, non-main
// track.
TEST_F(TrackHeaderBar, TheTrackMenuAddsDeletesAndRemovesTracks)
{
    CZETrackHeaderCtrlBar& bar = *Bar();
    const int video = Tracks(0), audio = Tracks(1);
    bar.OnCommand(ZE_CMD_ADD_VIDEO_TRACK);
    bar.OnCommand(ZE_CMD_ADD_AUDIO_TRACK);
    bar.OnCommand(ZE_CMD_ADD_AUDIO_TRACK);
    ui::testkit::DrainPosted();
    EXPECT_EQ(Tracks(0), video + 1);
    EXPECT_EQ(Tracks(1), audio + 2);
    EXPECT_EQ(int(Rows()->GetRows(1).size()), audio + 2);
    Rows()->SetActiveTrackAt(1, audio + 1);
    bar.OnCommand(ZE_CMD_DELETE_SELECTED_TRACK);
    ui::testkit::DrainPosted();
    EXPECT_EQ(Tracks(1), audio + 1);
    bar.OnCommand(ZE_CMD_REMOVE_EMPTY_TRACKS);
    EXPECT_EQ(Tracks(1), 1) << "only the main audio track stays";
    EXPECT_EQ(Tracks(0), 1) << "only the main video track stays";
}

// Show-all flips every effect row; expand-all flips every header; the
// effect-rows command is offered only with more than
// one video row.
TEST_F(TrackHeaderBar, TheMenuTogglesEffectRowsAndExpansionOfEveryTrack)
{
    CZETrackHeaderCtrlBar& bar = *Bar();
    CZETrackHeaderWnd* column = m_dock->GetHeaderColumn();
    const auto every = [column](uint8_t bit, bool on) {
        for (int kind : {0, 1})
            for (int i = 0; i < column->GetCount(kind); ++i)
                if (((column->GetHeader(kind, i)->GetState() & bit) != 0) != on)
                    return false;
        return true;
    };
    const bool shown = bar.m_nEffectRowsShown != 0;
    bar.OnCommand(ZE_CMD_SHOW_ALL_EFFECT_ROWS);
    EXPECT_TRUE(every(ZE_HDR_EFFECT_OPEN, !shown));
    bar.OnCommand(ZE_CMD_SHOW_ALL_EFFECT_ROWS);
    EXPECT_TRUE(every(ZE_HDR_EFFECT_OPEN, shown));

    ASSERT_EQ(bar.m_nAllExpanded, 1);
    bar.OnCommand(ZE_CMD_EXPAND_ALL_TRACKS);
    EXPECT_TRUE(every(ZE_HDR_EXPANDED, false));
    bar.OnCommand(ZE_CMD_EXPAND_ALL_TRACKS);
    EXPECT_TRUE(every(ZE_HDR_EXPANDED, true));

    // Opening the menu works out the enable states (the popup is closed at once).
    bar.OnCommand(ZE_HDRBAR_MENU_BTN);
    ui::kit::PopupMenu::CloseActive();
    EXPECT_TRUE(bar.IsMenuCommandEnabled(ZE_CMD_SHOW_ALL_EFFECT_ROWS)) << "two video rows";
    m_dock->RemoveEmptyTracks();
    bar.OnCommand(ZE_HDRBAR_MENU_BTN);
    ui::kit::PopupMenu::CloseActive();
    EXPECT_FALSE(bar.IsMenuCommandEnabled(ZE_CMD_SHOW_ALL_EFFECT_ROWS)) << "one video row";
    EXPECT_FALSE(bar.IsMenuCommandEnabled(ZE_CMD_REMOVE_EMPTY_TRACKS)) << "nothing left to remove";
}

} // namespace
