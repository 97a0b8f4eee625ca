// The timeline dock at its least and the timeline window: the children the
// dock makes, the default tracks, the rows' layout and the state words, the
// track operations (insert, delete, the last track of a kind) and the part
// range's clamp, on the real engine.
#include <stdexcept>

#include "TimelineSuite.h"
#include "ZEClipMgr.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZEZoomCtrlBar.h"

namespace {

using timelinetest::RowRect;

class TimelineWindow : public timelinetest::TimelineSuite {
protected:
    // Replaces the default tracks with video and audio rows of normal
    // height with closed effect rows, made without headers.
    void MakeRows(int video, int audio)
    {
        Rows()->ClearAllRows();
        for (int i = 0; i < video; ++i)
            ASSERT_EQ(Rows()->AppendTrackRows(0, nullptr, -1, false, i == 0, false), 1);
        for (int i = 0; i < audio; ++i)
            ASSERT_EQ(Rows()->AppendTrackRows(1, nullptr, -1, false, i == 0, false), 1);
        Rows()->RecalcLayout();
    }
};

TEST_F(TimelineWindow, TheDockMakesItsChildrenAndTheDefaultTracks)
{
    ASSERT_NE(Ruler(), nullptr);
    ASSERT_NE(Rows(), nullptr);
    ASSERT_NE(m_dock->GetHeaderColumn(), nullptr);
    ASSERT_NE(m_dock->GetZoomBar(), nullptr);
    EXPECT_TRUE(ui::IsWindowVisible(Ruler()->GetSafeHwnd()));
    EXPECT_TRUE(ui::IsWindowVisible(Rows()->GetSafeHwnd()));
    EXPECT_TRUE(ui::IsWindowVisible(m_dock->GetZoomBar()->GetSafeHwnd()));
    // Main video, second video and main audio, as the model's tracks too.
    ASSERT_EQ(Rows()->GetRows(0).size(), 2u);
    ASSERT_EQ(Rows()->GetRows(1).size(), 1u);
    EXPECT_EQ(m_mgr->GetVideoTracks().GetCount(), 2);
    EXPECT_EQ(m_mgr->GetAudioTracks().GetCount(), 1);
    EXPECT_TRUE(Rows()->GetTrackRow(0, 0)->GetFlags() & ZE_ROW_MAIN);
    EXPECT_FALSE(Rows()->GetTrackRow(0, 1)->GetFlags() & ZE_ROW_MAIN);
    EXPECT_TRUE(Rows()->GetTrackRow(1, 0)->GetFlags() & ZE_ROW_MAIN);
    EXPECT_TRUE(Rows()->GetTrackRow(1, 0)->GetFlags() & ZE_ROW_VIDEO_HIDDEN) << "an audio row hides video";
    EXPECT_EQ(Rows()->GetEffectRows(0).size(), 2u);
    EXPECT_TRUE(Rows()->GetEffectRows(1).empty()) << "audio tracks get no effect row";
    EXPECT_TRUE(Rows()->GetEffectRow(0, 0)->m_nFlags & ZE_EFROW_BOTTOM);
    EXPECT_FALSE(Rows()->GetEffectRow(0, 1)->m_nFlags & ZE_EFROW_BOTTOM);
    // Video track 0 is active; the headers are labelled.
    EXPECT_EQ(Rows()->GetActiveRow(), Rows()->GetTrackRow(0, 0));
    EXPECT_TRUE(Rows()->GetTrackRow(0, 0)->GetFlags() & ZE_ROW_ACTIVE);
    CZETrackHeaderWnd* column = m_dock->GetHeaderColumn();
    EXPECT_EQ(column->GetHeader(0, 1)->GetDisplayedName(), u"V2");
    EXPECT_EQ(column->GetHeader(0, 0)->GetDisplayedName().substr(0, 4), u"Main");
    EXPECT_EQ(column->GetHeader(1, 0)->GetDisplayedName(), u"Main A1");
    // The ruler knows the engine's length and its maximum.
    EXPECT_EQ(Ruler()->GetLength(), Engine()->GetTimelineLength());
    EXPECT_EQ(Ruler()->GetMaxFrames(), int(Engine()->GetMaxTimelineSeconds() * Engine()->GetFPS()));
    // The clip manager's timeline is the dock.
    EXPECT_EQ(m_dock->GetCursor(), 0);
}

TEST_F(TimelineWindow, RowsStackFromTheHighestVideoTrackWithOnePixelGaps)
{
    MakeRows(3, 2);
    const int expected[5][2] = {{0, 45}, {46, 91}, {92, 137}, {138, 183}, {184, 229}};
    const CZETrackListCtrl* order[5] = {Rows()->GetTrackRow(0, 2), Rows()->GetTrackRow(0, 1),
                                        Rows()->GetTrackRow(0, 0), Rows()->GetTrackRow(1, 0),
                                        Rows()->GetTrackRow(1, 1)};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const ui::RECT r = RowRect(order[i]);
        EXPECT_EQ(r.top, expected[i][0]);
        EXPECT_EQ(r.bottom, expected[i][1]);
    }
    // A closed effect row is a 20-pixel strip centred on its clip row's
    // bottom edge.
    const ui::RECT strip = RowRect(Rows()->GetEffectRow(0, 1));
    EXPECT_EQ(strip.top, 91 - 10);
    EXPECT_EQ(strip.Height(), 20);
    // An open one adds 1 + 26 under its clip row; a main track never opens.
    Rows()->GetTrackRow(0, 1)->SetFlag(ZE_ROW_EFFECT_OPEN, true);
    Rows()->GetEffectRow(0, 1)->SetOpen(true);
    Rows()->GetTrackRow(0, 0)->SetFlag(ZE_ROW_EFFECT_OPEN, true);
    Rows()->RecalcLayout();
    const ui::RECT band = RowRect(Rows()->GetEffectRow(0, 1));
    EXPECT_EQ(band.top, 92);
    EXPECT_EQ(band.Height(), 26);
    EXPECT_EQ(RowRect(Rows()->GetTrackRow(0, 0)).top, 92 + 26 + 1);
    EXPECT_EQ(RowRect(Rows()->GetEffectRow(0, 0)).Height(), 20);
    EXPECT_EQ(RowRect(Rows()->GetTrackRow(1, 0)).top, 92 + 27 + 46);
    // Expanded rows are 72 high.
    Rows()->GetTrackRow(1, 1)->SetExpanded(true);
    Rows()->RecalcLayout();
    EXPECT_EQ(RowRect(Rows()->GetTrackRow(1, 1)).Height(), 72);
}

TEST_F(TimelineWindow, WithoutRowsTheWindowIsOneColourAndNothingIsEnabled)
{
    Rows()->ClearAllRows();
    Rows()->RecalcLayout();
    Rows()->UpdateEditCommandState(true);
    const QImage picture = Picture(Rows());
    ASSERT_FALSE(picture.isNull());
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 13)
            ASSERT_EQ(picture.pixel(x, y) & 0xFFFFFF, 0x1C1C1Cu) << x << "," << y;
    EXPECT_EQ(Rows()->GetActiveRow(), nullptr);
    EXPECT_EQ(EditWord() & (ZE_EDITCMD_UNITS | ZE_EDITCMD_EFFECT_UNITS | ZE_EDITCMD_PASTE), 0);
    EXPECT_FALSE(Rows()->CheckAddLengthLimit(LoadVideo(), 0, 0));
}

TEST_F(TimelineWindow, RowsAndGapsPaintTheirColours)
{
    MakeRows(2, 1);
    const QImage picture = Picture(Rows());
    EXPECT_EQ(picture.pixel(10, 20) & 0xFFFFFF, 0x1C1C1Cu) << "a row";
    EXPECT_EQ(picture.pixel(10, 45) & 0xFFFFFF, 0x111111u) << "a gap";
    Rows()->SetTrackLocked(true, 1, 0);
    const QImage locked = Picture(Rows());
    const ui::RECT audio = RowRect(Rows()->GetTrackRow(1, 0));
    EXPECT_EQ(locked.pixel(10, audio.top + 20) & 0xFFFFFF, 0x111111u) << "a locked row";
}

// A closed effect strip shows the rows under it: when a row paints (a clip
// added, moved or taken back), the strips over its edges paint again, or the
// old picture of the row stays under them.
TEST_F(TimelineWindow, ARowThatPaintsHasTheStripsOverItsEdgesPaintAgain)
{
    MakeRows(3, 1);
    CZETrackEffectListCtrl* upper = Rows()->GetEffectRow(0, 2);
    CZETrackEffectListCtrl* lower = Rows()->GetEffectRow(0, 1);
    ASSERT_TRUE(upper && lower);
    ASSERT_TRUE(upper->IsWindowVisible() && lower->IsWindowVisible());
    ASSERT_FALSE(upper->IsOpen() || lower->IsOpen());
    const auto paintAll = [&] {
        for (ui::Wnd* w : std::initializer_list<ui::Wnd*>{Rows()->GetTrackRow(0, 2), Rows()->GetTrackRow(0, 1),
                                                          Rows()->GetTrackRow(0, 0), Rows()->GetTrackRow(1, 0),
                                                          upper, lower})
            ui::UpdateWindow(w->GetSafeHwnd());
    };
    paintAll();
    ASSERT_FALSE(ui::GetUpdateRect(upper->GetSafeHwnd(), nullptr, ui::FALSE));
    ASSERT_FALSE(ui::GetUpdateRect(lower->GetSafeHwnd(), nullptr, ui::FALSE));
    // The middle video row lies under both strips: the upper row's over its
    // top edge, its own over its bottom edge.
    CZETrackListCtrl* row = Rows()->GetTrackRow(0, 1);
    row->Invalidate(ui::TRUE);
    ui::UpdateWindow(row->GetSafeHwnd());
    ui::RECT pending{};
    EXPECT_TRUE(ui::GetUpdateRect(upper->GetSafeHwnd(), &pending, ui::FALSE));
    EXPECT_EQ(pending.top, 11) << "the upper strip's half over the row";
    EXPECT_TRUE(ui::GetUpdateRect(lower->GetSafeHwnd(), &pending, ui::FALSE));
    EXPECT_EQ(pending.bottom, 10) << "the row's own strip's half over it";
    paintAll();
    // The audio row lies under neither.
    Rows()->GetTrackRow(1, 0)->Invalidate(ui::TRUE);
    ui::UpdateWindow(Rows()->GetTrackRow(1, 0)->GetSafeHwnd());
    EXPECT_FALSE(ui::GetUpdateRect(upper->GetSafeHwnd(), nullptr, ui::FALSE));
    EXPECT_FALSE(ui::GetUpdateRect(lower->GetSafeHwnd(), nullptr, ui::FALSE));
}

TEST_F(TimelineWindow, TheTrackStateWordDescribesTheActiveTrack)
{
    MakeRows(2, 1);
    Rows()->ActivateRow(Rows()->GetTrackRow(0, 0), true);
    EXPECT_EQ(TrackWord() & 0xF, ZE_TRACKSTATE_MAIN | ZE_TRACKSTATE_NO_EFFECTS) << "the bottom video track";
    Rows()->ActivateRow(Rows()->GetTrackRow(0, 1), true);
    EXPECT_EQ(TrackWord() & 0xF, 0);
    Rows()->ActivateRow(Rows()->GetTrackRow(1, 0), true);
    EXPECT_EQ(TrackWord() & 0xF, ZE_TRACKSTATE_MAIN | ZE_TRACKSTATE_AUDIO | ZE_TRACKSTATE_NO_EFFECTS);
}

TEST_F(TimelineWindow, LockingTheActiveTrackSetsItsBitAtOnceAndDropsItsSelection)
{
    MakeRows(2, 1);
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    AddClip(0, 1, video, 0, 49);
    CZETrackListCtrl* row = Rows()->GetTrackRow(0, 1);
    Rows()->ActivateRow(row, true);
    ASSERT_EQ(row->GetSelectedCount(), 1);
    ASSERT_EQ(Rows()->GetMultiSel()->GetListCount(), 1);
    // Even while the state defers, the lock bit is written at once.
    m_state->DeferTrackState(true);
    Rows()->SetTrackLocked(true, 0, 1);
    EXPECT_TRUE(TrackWord() & ZE_TRACKSTATE_LOCKED);
    m_state->DeferTrackState(false);
    EXPECT_EQ(row->GetSelectedCount(), 0);
    EXPECT_EQ(Rows()->GetMultiSel()->GetListCount(), 0);
    EXPECT_TRUE(row->GetFlags() & ZE_ROW_LOCKED);
    Rows()->SetTrackLocked(false, 0, 1);
    EXPECT_FALSE(TrackWord() & ZE_TRACKSTATE_LOCKED);
}

TEST_F(TimelineWindow, SeveralSelectedUnitsSetTheSeveralBitAndClearTheSingleOnes)
{
    MakeRows(2, 1);
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    AddClip(0, 0, video, 0, 49);
    Rows()->UpdateEditCommandState(true);
    EXPECT_TRUE(EditWord() & ZE_EDITCMD_UNITS);
    EXPECT_TRUE(EditWord() & ZE_EDITCMD_SEL_CLIPS);
    EXPECT_TRUE(EditWord() & ZE_EDITCMD_ONE_AV) << "one video clip selected";
    EXPECT_FALSE(EditWord() & ZE_EDITCMD_SEVERAL);
    // A second row joins the selection (as a Ctrl press does).
    AddClip(0, 1, video, 0, 49, false);
    CZETrackListCtrl* second = Rows()->GetTrackRow(0, 1);
    second->SelectItem(0, 0x22, false);
    Rows()->GetMultiSel()->AddTrackRow(second);
    Rows()->UpdateEditCommandState(true);
    EXPECT_TRUE(EditWord() & ZE_EDITCMD_SEVERAL);
    EXPECT_EQ(EditWord() & (ZE_EDITCMD_ONE_AV | ZE_EDITCMD_ONE_FREE | ZE_EDITCMD_ONE_OWNED), 0);
}

// The track state reads the active track (kind, index and row) and forgets it
// when asked or when there is none.
TEST_F(TimelineWindow, TheTrackStateCapturesTheActiveTrack)
{
    CZETrackState& state = Rows()->GetTrackState();
    EXPECT_EQ(state.Capture(), 0);
    EXPECT_EQ(state.m_nActive, 0);
    EXPECT_EQ(state.m_pRow, Rows()->GetTrackRow(0, 0));
    Rows()->ActivateRow(Rows()->GetTrackRow(1, 0), true);
    EXPECT_EQ(state.Capture(), 1);
    EXPECT_EQ(state.m_pRow, Rows()->GetTrackRow(1, 0));
    state.Reset();
    EXPECT_EQ(state.m_nActive, -1);
    EXPECT_EQ(state.m_pRow, nullptr);
    EXPECT_EQ(state.m_nKind, 0);
    Rows()->ClearAllRows();
    EXPECT_EQ(state.Capture(), -1);
    EXPECT_EQ(state.m_pRow, nullptr);
    EXPECT_EQ(state.m_nKind, 0);
}

// The dock hands the clip manager the window's preset anchor: a preview of
// a filter starts on the active row, and only a request for another target
// of the same mode ends it, telling its parters once.
TEST_F(TimelineWindow, ThePresetAnchorEndsOnlyForAnotherTargetOfItsMode)
{
    struct Parter final : CZEPreSetEditParter {
        void JoinPreset(CZEPreSetAnchor*, int) override {}
        void OnPresetEnd(int result) override { ends.push_back(result); }
        CVXIFObject* GetPresetSource(int*, CZEObjFrameInfo*, intptr_t) override { return nullptr; }
        void OnPresetUpdate(int) override {}
        int TakeOverPresetEnd(CZEPreSetAnchor*) override { return 0; }
        std::vector<int> ends;
    } parter;
    CZETrackPreSet* anchor = Rows()->GetPresetAnchor();
    ASSERT_EQ(m_dock->GetPresetAnchor(), anchor);
    EXPECT_EQ(anchor->GetMode(), 0);
    EXPECT_EQ(anchor->m_nTrackIndex, -1);
    EXPECT_EQ(anchor->m_nClipIndex, -1);

    anchor->BeginPreset(&parter, 2);
    anchor->m_pSelected = Rows()->GetActiveRow();
    anchor->m_nTrackIndex = 0;
    anchor->m_nClipIndex = 3;
    const struct {
        int mode, index, ended;
    } cases[] = {{3, 4, 0}, {2, 3, 0}, {2, 4, 1}, {2, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << ", " << c.index);
        EXPECT_EQ(anchor->EndIfOtherTarget(c.mode, c.index), c.ended);
    }
    EXPECT_EQ(parter.ends, std::vector<int>{1});
    EXPECT_EQ(anchor->GetMode(), 0);
    EXPECT_EQ(anchor->m_pSelected, nullptr);
    EXPECT_EQ(anchor->m_nTrackIndex, -1);
    EXPECT_EQ(anchor->m_nClipIndex, -1);
    EXPECT_TRUE(anchor->GetParters().GetCount() == 0);

    // A transition preview compares the target index; its reset clears the
    // engine object without asking the engine.
    anchor->BeginPreset(&parter, 3);
    anchor->m_nItemIndex = 1;
    anchor->m_pObject = reinterpret_cast<CVXIFObject*>(uintptr_t(0x10));
    EXPECT_EQ(anchor->EndIfOtherTarget(3, 1), 0);
    anchor->Reset();
    EXPECT_EQ(anchor->m_pObject, nullptr);
    EXPECT_EQ(anchor->GetMode(), 0);
}

TEST_F(TimelineWindow, InsertTracksAppendsExpandedRowsAndAnswersTheLastIndex)
{
    EXPECT_EQ(Rows()->InsertTracks(0, 3, true, nullptr), 4);
    ASSERT_EQ(Rows()->GetRows(0).size(), 5u);
    for (int i = 2; i < 5; ++i) {
        EXPECT_TRUE(Rows()->GetTrackRow(0, i)->GetFlags() & ZE_ROW_EXPANDED);
        EXPECT_NE(m_dock->GetHeaderColumn()->GetHeader(0, i), nullptr);
    }
    EXPECT_EQ(m_mgr->GetVideoTracks().GetCount(), 5);
    EXPECT_EQ(Rows()->GetEffectRows(0).size(), 5u);
}

TEST_F(TimelineWindow, DeletingTheOnlyAudioTrackLeavesNoActiveTrack)
{
    Rows()->ActivateRow(Rows()->GetTrackRow(1, 0), true);
    // The main track's header refuses it; the window itself deletes it.
    int kind = -1;
    EXPECT_EQ(Rows()->DeleteActiveTrack(kind), 0);
    EXPECT_EQ(kind, 1);
    EXPECT_TRUE(Rows()->GetRows(1).empty());
    EXPECT_EQ(m_mgr->GetAudioTracks().GetCount(), 0);
    EXPECT_EQ(Rows()->GetActiveRow(), nullptr);
    EXPECT_EQ(Rows()->GetActiveIndex(), -1);
    // The row lookup keeps its contract: an empty array is refused.
    EXPECT_THROW(ZE_GetRowClamped(Rows()->GetRows(1), 0), std::invalid_argument);
    // A second delete has nothing to delete.
    EXPECT_EQ(Rows()->DeleteActiveTrack(kind), -1);
}

TEST_F(TimelineWindow, DeletingAVideoTrackActivatesTheRowNowAtItsIndex)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    AddClip(0, 1, video, 0, 24);
    Rows()->ActivateRow(Rows()->GetTrackRow(0, 1), true);
    m_dock->DeleteActiveTrack();
    ASSERT_EQ(Rows()->GetRows(0).size(), 1u);
    EXPECT_EQ(m_mgr->GetVideoTracks().GetCount(), 1);
    EXPECT_EQ(m_dock->GetHeaderColumn()->GetCount(0), 1);
    EXPECT_EQ(Rows()->GetActiveRow(), Rows()->GetTrackRow(0, 0)) << "the last row of the kind";
    // A locked track is never deleted.
    Rows()->SetTrackLocked(true, 0, 0);
    int kind = -1;
    EXPECT_EQ(Rows()->DeleteActiveTrack(kind), -1);
}

TEST_F(TimelineWindow, EmptyTracksAboveAndBelowTheActiveOneAreRemoved)
{
    // Video 0 (main), 1, 2 (with a clip, active), 3, 4; audio 0 (main), 1.
    Rows()->InsertTracks(0, 3, true, nullptr);
    Rows()->InsertTracks(1, 1, true, nullptr);
    AddClip(0, 2, LoadVideo(), 0, 24);
    Rows()->ActivateRow(Rows()->GetTrackRow(0, 2), true);
    Rows()->SetTrackLocked(true, 0, 4);
    EXPECT_EQ(Rows()->HasRemovableTrack(), 1);
    std::vector<int> video, audio;
    EXPECT_NE(Rows()->RemoveEmptyTracks(video, audio), 0);
    EXPECT_EQ(video, (std::vector<int>{3, 1})) << "highest first; locked and main tracks stay";
    EXPECT_EQ(audio, (std::vector<int>{1}));
    for (int index : video)
        m_dock->GetHeaderColumn()->RemoveHeader(0, index, false);
    for (int index : audio)
        m_dock->GetHeaderColumn()->RemoveHeader(1, index, true);
    ASSERT_EQ(Rows()->GetRows(0).size(), 3u);
    EXPECT_EQ(m_mgr->GetVideoTracks().GetCount(), 3);
    EXPECT_EQ(Rows()->GetActiveRow(), Rows()->GetTrackRow(0, 1)) << "the clip's track, now at index 1";
    EXPECT_EQ(Rows()->GetActiveRow()->GetItemCount(), 1);
    EXPECT_EQ(Rows()->HasRemovableTrack(), 0);
    EXPECT_EQ(m_dock->GetHeaderColumn()->GetCount(0), 3);
    EXPECT_EQ(m_dock->GetHeaderColumn()->GetHeader(0, 1)->GetRow(), Rows()->GetTrackRow(0, 1));
    EXPECT_EQ(m_dock->RemoveEmptyTracks(), 0);
    video.clear();
    audio.clear();
    EXPECT_EQ(Rows()->RemoveEmptyTracks(video, audio), 0);
}

TEST_F(TimelineWindow, TheHeaderMenuInsertsNextToTheActiveTrackOnScreen)
{
    CZETrackHeaderWnd* column = m_dock->GetHeaderColumn();
    CZETrackHeader* mainVideo = column->GetHeader(0, 0);
    EXPECT_EQ(mainVideo->UpdateMenuState() & 0xF, ZE_HDRMENU_INSERT_ABOVE) << "only 40009 on a main video track";
    EXPECT_EQ(column->GetHeader(1, 0)->UpdateMenuState() & 0xF, ZE_HDRMENU_INSERT_BELOW);
    EXPECT_EQ(column->GetHeader(0, 1)->UpdateMenuState() & 0xF, 0xF);
    // Above the main video track is index 1 (video tracks stand from the
    // highest index down).
    Rows()->ActivateRow(Rows()->GetTrackRow(0, 0), true);
    mainVideo->OnMenuCommand(ZE_CMD_TRACK_INSERT_ABOVE);
    ASSERT_EQ(Rows()->GetRows(0).size(), 3u);
    EXPECT_EQ(column->GetCount(0), 3);
    EXPECT_EQ(column->GetHeader(0, 1)->GetDisplayedName(), u"V2");
    EXPECT_EQ(column->GetHeader(0, 2)->GetDisplayedName(), u"V3");
    EXPECT_EQ(Rows()->GetActiveRow(), Rows()->GetTrackRow(0, 0)) << "the active track stays";
    // Below the main audio track is index 1.
    Rows()->ActivateRow(Rows()->GetTrackRow(1, 0), true);
    column->GetHeader(1, 0)->OnMenuCommand(ZE_CMD_TRACK_INSERT_BELOW);
    EXPECT_EQ(Rows()->GetRows(1).size(), 2u);
    EXPECT_EQ(m_mgr->GetAudioTracks().GetCount(), 2);
    // Deleting from the menu of a plain track.
    Rows()->ActivateRow(Rows()->GetTrackRow(1, 1), true);
    column->GetHeader(1, 1)->OnMenuCommand(ZE_CMD_TRACK_DELETE);
    EXPECT_EQ(Rows()->GetRows(1).size(), 1u);
    EXPECT_EQ(column->GetCount(1), 1);
}

TEST_F(TimelineWindow, ThePartRangeIsClampedToThePlayLength)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    AddClip(0, 0, video, 0, 49);
    s_plant->ShowTimelineAt(0);
    ui::testkit::DrainPosted();
    ASSERT_EQ(Rows()->ShowPartGuideLayer(10, 80), 1);
    EXPECT_TRUE(EditWord() & ZE_EDITCMD_PART_RANGE);
    Rows()->ClampPartRange();
    int start = -1, end = -1;
    ASSERT_TRUE(Rows()->GetPartRange(start, end));
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 50) << "the end is cut to the play length";
    // A range that starts at or after the play length closes.
    Rows()->ClosePartGuideLayer(nullptr);
    ASSERT_EQ(Rows()->ShowPartGuideLayer(60, 90), 1);
    Rows()->ClampPartRange();
    EXPECT_FALSE(Rows()->GetPartRange(start, end));
    EXPECT_FALSE(EditWord() & ZE_EDITCMD_PART_RANGE);
    // Without a range nothing happens.
    Rows()->ClampPartRange();
    EXPECT_FALSE(Rows()->GetPartRange(start, end));
}

TEST_F(TimelineWindow, NoticesFromOtherWindowsActivateNothing)
{
    CZETrackListCtrl* active = Rows()->GetActiveRow();
    ui::testkit::SpyParent stranger;
    Rows()->SendMessage(ui::ZE_CTRL_NOTIFY, 4, reinterpret_cast<ui::LPARAM>(&stranger));
    EXPECT_EQ(Rows()->GetActiveRow(), active);
    Rows()->SendMessage(ui::ZE_CTRL_NOTIFY, 4, 0);
    EXPECT_EQ(Rows()->GetActiveRow(), active);
    // A row's own notice activates it.
    ui::Wnd* second = Rows()->GetTrackRow(0, 1);
    Rows()->SendMessage(ui::ZE_CTRL_NOTIFY, 4, reinterpret_cast<ui::LPARAM>(second));
    EXPECT_EQ(Rows()->GetActiveRow(), Rows()->GetTrackRow(0, 1));
}

// The layout at a UI scale of 1.25 (its own process; skipped at other
// scales).
class TimelineScaled : public TimelineWindow {};

TEST_F(TimelineScaled, LengthsScaleWithTheFactor)
{
    if (ZE_GetScaleFactor() != 1.25)
        GTEST_SKIP() << "runs at 1.25";
    EXPECT_EQ(ZE_ScaleInt(45), 56);
    EXPECT_EQ(ZE_ScaleInt(72), 90);
    EXPECT_EQ(ZE_ScaleInt(26), 33);
    EXPECT_EQ(ZE_ScaleInt(20), 25);
    MakeRows(2, 1);
    const ui::RECT top = RowRect(Rows()->GetTrackRow(0, 1));
    EXPECT_EQ(top.Height(), 56);
    EXPECT_EQ(RowRect(Rows()->GetTrackRow(0, 0)).top, 57);
    EXPECT_EQ(RowRect(Rows()->GetEffectRow(0, 1)).Height(), 25);
    Rows()->GetTrackRow(0, 1)->SetFlag(ZE_ROW_EFFECT_OPEN, true);
    Rows()->GetTrackRow(0, 1)->SetExpanded(true);
    Rows()->RecalcLayout();
    EXPECT_EQ(RowRect(Rows()->GetTrackRow(0, 1)).Height(), 90);
    EXPECT_EQ(RowRect(Rows()->GetEffectRow(0, 1)).Height(), 33);
    EXPECT_EQ(RowRect(Rows()->GetTrackRow(0, 0)).top, 90 + 1 + 33 + 1);
}

} // namespace
