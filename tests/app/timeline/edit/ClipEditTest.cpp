// The timeline window's clip edits on the real engine: the five add modes
// with their room making, split, lift, delete and blank deletion. Each case
// is done, undone and redone through the program's undo history, comparing
// the rows, the engine's tracks and the rows' saved form with what they were.
#include <map>
#include <memory>

#include "ClipEditFixture.h"
#include "TrackSectionText.h"
#include "ZEClipMgr.h"
#include "ZETrackSection.h"

namespace {

using namespace clipedit;

TEST_F(ClipEdits, AppendAfterALoneBlankStartsAtZero)
{
    Build({B(0, 39)});
    DoUndoRedo([&] { return Rows()->AddTClipByMode(0, m_long, Frames(30), 0, 0); }, {C(0, 29)});
    DoUndoRedo([&] { return Rows()->AddTClipByMode(0, m_long, Frames(20), 0, 0); }, {C(0, 29), C(30, 49)});
}

TEST_F(ClipEdits, InsertPastTheEndAddsABlankOfTheGapAndAtTheEndNone)
{
    Build({C(0, 29)});
    DoUndoRedo([&] { return Rows()->AddTClipByMode(1, m_long, Frames(30), 50, 0); },
               {C(0, 29), B(30, 49), C(50, 79)});
    DoUndoRedo([&] { return Rows()->AddTClipByMode(1, m_long, Frames(10), 80, 0); },
               {C(0, 29), B(30, 49), C(50, 79), C(80, 89)});
}

// A blank of 100 at 50 between two clips: a short clip eats part of it, a
// long one all of it and pushes the later clip by what it lacks.
TEST_F(ClipEdits, InsertIntoABlankEatsBlankSpaceFirst)
{
    struct Case {
        int length;
        std::vector<Span> spans;
    };
    const Case cases[] = {
        {30, {C(0, 49), B(50, 59), C(60, 89), B(90, 149), C(150, 199)}},
        {120, {C(0, 49), B(50, 59), C(60, 179), C(180, 229)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        m_history.Clear();
        Rows()->ClearAllRows();
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(Rows()->AppendTrackRows(0, nullptr, -1, false, i == 0, false), 1);
        ASSERT_EQ(Rows()->AppendTrackRows(1, nullptr, -1, false, true, false), 1);
        Rows()->SetActiveTrackAt(0, 0);
        Build({C(0, 49), B(50, 149), C(150, 199)});
        DoUndoRedo([&] { return Rows()->AddTClipByMode(1, m_long, Frames(c.length), 60, 0); }, c.spans);
    }
}

TEST_F(ClipEdits, InsertInsideAClipSplitsIt)
{
    Build({C(0, 99)});
    DoUndoRedo([&] { return Rows()->AddTClipByMode(1, m_long, Frames(20), 40, 0); },
               {C(0, 39), C(40, 59), C(60, 119)});
    EXPECT_EQ(Row()->GetTrackItem(2)->m_nIn, kIn + 40) << "the second part follows on in the source";
}

// On a clip of 10 at 100, positions up to its middle (105) go before it,
// later ones after it.
TEST_F(ClipEdits, InsertAtABlankMovesToTheNearerClipEdge)
{
    for (const auto& [position, spans] :
         std::vector<std::pair<int, std::vector<Span>>>{{103, {B(0, 99), C(100, 104), C(105, 114)}},
                                                        {105, {B(0, 99), C(100, 104), C(105, 114)}},
                                                        {106, {B(0, 99), C(100, 109), C(110, 114)}},
                                                        {40, {B(0, 39), C(40, 44), B(45, 99), C(100, 109)}}}) {
        SCOPED_TRACE(position);
        Rebuild({B(0, 99), C(100, 109)});
        DoUndoRedo([&, position = position] { return Rows()->AddTClipByMode(4, m_long, Frames(5), position, 0); },
                   spans);
    }
}

TEST_F(ClipEdits, OverwriteReplacesWhatLiesUnderTheNewClip)
{
    Build({C(0, 29), C(30, 99)});
    DoUndoRedo([&] { return Rows()->AddTClipByMode(2, m_long, Frames(50), 20, 0); },
               {C(0, 19), C(20, 69), C(70, 99)});
    EXPECT_EQ(Row()->GetTrackItem(2)->m_nIn, kIn + 40) << "the second clip keeps its own tail";
    DoUndoRedo([&] { return Rows()->AddTClipByMode(2, m_long, Frames(50), 90, 0); },
               {C(0, 19), C(20, 69), C(70, 89), C(90, 139)});
}

TEST_F(ClipEdits, AfterTheSelectedClipEveryLaterItemMovesRight)
{
    Build({C(0, 19), B(20, 39), C(40, 59)});
    Refused([&] { return Rows()->AddTClipByMode(3, m_long, Frames(10), 0, 0); });
    Select(0);
    DoUndoRedo([&] { return Rows()->AddTClipByMode(3, m_long, Frames(10), 0, 0); },
               {C(0, 19), C(20, 29), B(30, 49), C(50, 69)});
}

TEST_F(ClipEdits, RowsRefuseWhatTheyCannotHold)
{
    CZEMediaData* picture = m_mgr->LoadMediaFile(ZE_FromUtf8(plantest::TestMedia::Png().c_str()).GetString(), -1, -1);
    ASSERT_NE(picture, nullptr);
    Build({C(0, 29)});
    Rows()->SetActiveTrackAt(1, 0);
    Refused([&] { return Rows()->AddTClipByMode(0, picture, ST_SECTION{-1, -1}, 0, 0); });
    Rows()->SetActiveTrackAt(0, 0);
    Refused([&] { return Rows()->AddTClipByMode(1, LoadWav(), ST_SECTION{-1, -1}, 0, 0); });
    Refused([&] { return Rows()->AddTClipByMode(1, nullptr, Frames(10), 0, 0); });
    Row()->SetFlag(ZE_ROW_LOCKED, true);
    Refused([&] { return Rows()->AddTClipByMode(1, m_long, Frames(10), 0, 0); });
    Row()->SetFlag(ZE_ROW_LOCKED, false);
    EXPECT_EQ(Rows()->AddTClipByMode(7, m_long, Frames(10), 0, 0), 1) << "an unknown mode does nothing";
    EXPECT_EQ(Spans(), std::vector<Span>{C(0, 29)});
}

// The engine refuses a section that starts past the media's end only once
// the room is made: the room goes back and nothing is recorded.
TEST_F(ClipEdits, AnInsertRefusedAfterTheRoomWasMadeTakesTheRoomBack)
{
    Build({C(0, 49), B(50, 149), C(150, 199)});
    for (int mode : {1, 2, 4})
        Refused([&] { return Rows()->AddTClipByMode(mode, m_long, ST_SECTION{400, 429}, 60, 0); });
    Refused([&] { return Rows()->AddTClipByMode(1, m_long, ST_SECTION{400, 429}, 300, 0); });
    EXPECT_EQ(m_history.GetDoneCount(), 0);
}

TEST_F(ClipEdits, SplitAtAPositionInsideTheSelectedClip)
{
    Build({B(0, 19), C(20, 79)});
    Select(1);
    Refused([&] { return Rows()->SplitTClipAtPos(20); });
    Refused([&] { return Rows()->SplitTClipAtPos(80); });
    OneStep([&] { return Rows()->SplitTClipAtPos(50); },
            [&] {
                EXPECT_EQ(Spans(), (std::vector<Span>{B(0, 19), C(20, 49), C(50, 79)}));
                EXPECT_EQ(Row()->GetSelectedUnit(), Row()->GetTrackItem(2)->GetUnit()) << "the new part is selected";
            });
    Select(0);
    Refused([&] { return Rows()->SplitTClipAtPos(10); }) ;
}

TEST_F(ClipEdits, LiftLeavesOneBlankAndDeleteClosesTheGap)
{
    Build({C(0, 9), B(10, 19), C(20, 29), B(30, 39), C(40, 49)});
    Select(2);
    DoUndoRedo([&] { return Rows()->LiftSelTClip(); }, {C(0, 9), B(10, 39), C(40, 49)});
    Select(2);
    DoUndoRedo([&] { return Rows()->LiftSelTClip(); }, {C(0, 9)}) ;
    Select(0);
    DoUndoRedo([&] { return Rows()->DeleteSelTClip(); }, {});
    Refused([&] { return Rows()->DeleteSelTClip(); });
}

TEST_F(ClipEdits, DeleteBeforeABlankMergesAndTheBlanksGo)
{
    Build({C(0, 9), C(10, 19), B(20, 29), C(30, 39), B(40, 49), C(50, 59)});
    Select(1);
    DoUndoRedo([&] { return Rows()->DeleteSelTClip(); }, {C(0, 9), B(10, 19), C(20, 29), B(30, 39), C(40, 49)});
    DoUndoRedo([&] { return Rows()->DeleteBlanks(0, 1); }, {C(0, 9), C(10, 19), B(20, 29), C(30, 39)});
    DoUndoRedo([&] { return Rows()->DeleteBlanks(1); }, {C(0, 9), C(10, 19), C(20, 29)});
    const int done = m_history.GetDoneCount();
    EXPECT_EQ(Rows()->DeleteBlanks(1), 1);
    EXPECT_EQ(m_history.GetDoneCount(), done) << "no blank, nothing recorded";
}

// Moves in the three modes: the clip's old place becomes a blank joined
// with its neighbours, the clip lands by the mode's room making.
TEST_F(ClipEdits, MovesAlongTheRowLeaveABlankAndLandByTheirMode)
{
    struct Case {
        const char* name;
        std::vector<Span> before;
        int item, shift, mode;
        std::vector<Span> after;
    };
    const Case cases[] = {
        {"insert into the blank after it",
         {C(0, 99), C(100, 149), B(150, 299), C(300, 349)}, 1, 20, 1,
         {C(0, 99), B(100, 119), C(120, 169), B(170, 299), C(300, 349)}},
        {"overwrite of the clip after it",
         {C(0, 99), C(100, 149), C(150, 299)}, 1, 20, 2,
         {C(0, 99), B(100, 119), C(120, 169), C(170, 299)}},
        {"the last clip past the end", {C(0, 99), C(100, 149)}, 1, 100, 0, {C(0, 99), B(100, 199), C(200, 249)}},
        {"left into a blank", {C(0, 49), B(50, 99), C(100, 149), C(150, 199)}, 2, -30, 0,
         {C(0, 49), B(50, 69), C(70, 119), B(120, 149), C(150, 199)}},
        {"to the start, inserted", {C(0, 49), C(50, 79)}, 1, -50, 1, {C(0, 29), C(30, 79)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.before);
        DoUndoRedo([&] { return Rows()->MoveTClip(c.item, c.shift, c.mode); }, c.after);
    }
    Refused([&] { return Rows()->MoveTClip(0, 0, 1); });
}

TEST_F(ClipEdits, AMoveToAnotherRowLeavesABlankButNoTrailingOne)
{
    Build({C(0, 49), C(50, 99), C(100, 149)});
    Build({C(0, 29)}, 0, 1);
    DoUndoRedo([&] { return Rows()->MoveTClipToTrack(1, 1, 0, 0); }, {C(0, 29), B(30, 49), C(50, 99)}, 0, 1);
    EXPECT_EQ(Spans(0, 0), (std::vector<Span>{C(0, 49), B(50, 99), C(100, 149)}));
    EXPECT_EQ(Rows()->GetActiveIndex(), 1) << "the target row is active";
    // Undo makes the source row active again, redo the target row.
    ZE_Undo();
    EXPECT_EQ(Rows()->GetActiveIndex(), 0) << "undo";
    ZE_Redo();
    EXPECT_EQ(Rows()->GetActiveIndex(), 1) << "redo";
    Rows()->SetActiveTrackAt(0, 0);
    DoUndoRedo([&] { return Rows()->MoveTClipToTrack(1, 2, 10, 1); },
               {C(0, 29), B(30, 49), C(50, 99), B(100, 109), C(110, 159)}, 0, 1);
    EXPECT_EQ(Spans(0, 0), (std::vector<Span>{C(0, 49)})) << "no trailing blank";
    // A locked target or another kind's row refuses, changing nothing.
    Rows()->SetActiveTrackAt(0, 1);
    Row(0, 0)->SetFlag(ZE_ROW_LOCKED, true);
    Refused([&] { return Rows()->MoveTClipToTrack(0, 0, 0, 1); });
    Row(0, 0)->SetFlag(ZE_ROW_LOCKED, false);
    Refused([&] { return Rows()->MoveTClipToTrack(5, 0, 0, 1); });
}

TEST_F(ClipEdits, TrimsKeepTheOtherEndAndTheLaterClipsInPlace)
{
    struct Case {
        const char* name;
        std::vector<Span> before;
        bool start;
        int item, d;
        std::vector<Span> after;
    };
    const Case cases[] = {
        {"start +10 after a clip", {C(0, 49), C(50, 99)}, true, 1, 10, {C(0, 49), B(50, 59), C(60, 99)}},
        {"start -30 after a blank of 20 is cut to -20", {C(0, 49), B(50, 69), C(70, 99)}, true, 2, -30,
         {C(0, 49), C(50, 99)}},
        {"start +10 after a blank", {B(0, 19), C(20, 79)}, true, 1, 10, {B(0, 29), C(30, 79)}},
        {"end +5 of the last clip shortens the track", {C(0, 49), C(50, 99)}, false, 1, 5, {C(0, 49), C(50, 94)}},
        {"end +10 before a clip", {C(0, 49), C(50, 99)}, false, 0, 10, {C(0, 39), B(40, 49), C(50, 99)}},
        {"end -20 into a blank of 30", {C(0, 49), B(50, 79), C(80, 99)}, false, 0, -20,
         {C(0, 69), B(70, 79), C(80, 99)}},
        {"start trim that would leave nothing keeps a frame", {C(0, 49)}, true, 0, 80, {B(0, 48), C(49, 49)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.before);
        DoUndoRedo([&] { return c.start ? Rows()->TrimTClipStart(c.item, c.d) : Rows()->TrimTClipEnd(c.item, c.d); },
                   c.after);
    }
    // Lengthening next to a clip changes nothing.
    ClearRow();
    Build({C(0, 49), C(50, 99)});
    Refused([&] { return Rows()->TrimTClipStart(1, -5); });
    Refused([&] { return Rows()->TrimTClipEnd(0, -5); });
    Refused([&] { return Rows()->TrimTClipEnd(0, 0); });
}

// The source bounds an end trim: 10 frames after the out point allow -10.
TEST_F(ClipEdits, AnEndTrimStopsAtTheSourcesLastFrame)
{
    AddClip(0, 0, m_long, 250, 309, false);
    AddClip(0, 0, m_mgr->GetNormalPool()->GetBlank(), 0, 59, false);
    ASSERT_EQ(Spans(), (std::vector<Span>{C(0, 59), B(60, 119)}));
    DoUndoRedo([&] { return Rows()->TrimTClipEnd(0, -50); }, {C(0, 69), B(70, 119)});
    EXPECT_EQ(Row()->GetTrackItem(0)->m_nOut, 319);
}

// Mute is one undo step, and a clip keeps it when it moves and when its
// move is undone.
TEST_F(ClipEdits, MuteSwitchesAndStaysWithAMovedClip)
{
    CZEMediaData* sounding = LoadVideo(); // the long video has no sound to mute
    ASSERT_NE(sounding, nullptr);
    AddClip(0, 0, sounding, 0, 49, false);
    AddClip(0, 0, sounding, 0, 49, false);
    Select(1);
    DoUndoRedo([&] { return Rows()->ToggleSelectedClipMute(); }, {C(0, 49), C(50, 99)});
    EXPECT_TRUE(Row()->GetTrackItem(1)->m_nItemFlags & ZE_ITEM_MUTED);
    DoUndoRedo([&] { return Rows()->MoveTClip(1, 20, 1); }, {C(0, 49), B(50, 69), C(70, 119)});
    EXPECT_TRUE(Row()->GetTrackItem(2)->m_nItemFlags & ZE_ITEM_MUTED) << "the moved clip stays muted";
    Select(0);
    Row()->SetFlag(ZE_ROW_LOCKED, true);
    Refused([&] { return Rows()->ToggleSelectedClipMute(); });
    Row()->SetFlag(ZE_ROW_LOCKED, false);
}

// A copied clip pasted as an insert or an overwrite; a pasted clip keeps
// its section; audio is refused on a video row.
TEST_F(ClipEdits, PastedClipsInsertOrOverwrite)
{
    CZEClipboard clipboard(m_mgr.get());
    ZE_SetClipboard(&clipboard);
    AddClip(0, 1, m_long, 100, 139, true); // 40 frames on the second row
    Rows()->SetActiveTrackAt(0, 1);
    ASSERT_EQ(Rows()->CopySelectedTClip(), 1);
    Rows()->SetActiveTrackAt(0, 0);
    Build({C(0, 99)});
    DoUndoRedo([&] { return Rows()->PasteClipboard(10, 2); }, {C(0, 9), C(10, 49), C(50, 99)});
    EXPECT_EQ(Row()->GetTrackItem(1)->m_nIn, 100);
    DoUndoRedo([&] { return Rows()->PasteClipboard(100, 1); }, {C(0, 9), C(10, 49), C(50, 99), C(100, 139)});
    Refused([&] { return Rows()->PasteClipboard(0, 0); });

    // 10, 20 and 30 frames inserted at 100 into a clip [50, 199].
    ClearRow();
    Build({B(0, 49), C(50, 199)});
    for (int length : {10, 20, 30}) {
        Rows()->SetActiveTrackAt(0, 1);
        ClearRow(0, 1);
        AddClip(0, 1, m_long, 0, length - 1, true);
        ASSERT_EQ(Rows()->CopySelectedTClip(), 1);
        Rows()->SetActiveTrackAt(0, 0);
        ASSERT_EQ(Rows()->PasteClipboard(100, 1), 1);
    }
    EXPECT_EQ(Spans(), (std::vector<Span>{B(0, 49), C(50, 99), C(100, 129), C(130, 149), C(150, 159), C(160, 259)}));

    // Audio copied from the audio row does not go onto a video row.
    AddClip(1, 0, LoadWav(), 0, 19, true);
    Rows()->SetActiveTrackAt(1, 0);
    ASSERT_EQ(Rows()->CopySelectedTClip(), 1);
    Rows()->SetActiveTrackAt(0, 0);
    Refused([&] { return Rows()->PasteClipboard(0, 1); });
    ZE_SetClipboard(nullptr);
}

// A copied clip whose media has since left the pool is not pasted: the
// clipboard lets it go with the media, and the row, the engine and the
// history stay as they were.
TEST_F(ClipEdits, AClipWhoseMediaLeftThePoolIsNotPasted)
{
    CZEClipboard clipboard(m_mgr.get());
    ZE_SetClipboard(&clipboard);
    CZEMediaData* other = LoadVideo();
    ASSERT_NE(other, nullptr);
    AddClip(0, 1, other, 0, 19, true);
    Rows()->SetActiveTrackAt(0, 1);
    ASSERT_EQ(Rows()->CopySelectedTClip(), 1);
    Rows()->SetActiveTrackAt(0, 0);
    Build({C(0, 49)});
    m_mgr->RemoveMediaWithUndo(other, 0);
    m_history.Clear();
    ASSERT_EQ(Spans(0, 1), std::vector<Span>{}) << "its clip left the second row";
    Refused([&] { return Rows()->PasteClipboard(10, 1); });
    Refused([&] { return Rows()->PasteClipboard(10, 2); });
    EXPECT_EQ(clipboard.GetData(), nullptr) << "the held clip was let go";
    ZE_SetClipboard(nullptr);
}

// A seeded walk over two video rows and an audio row of twelve clips, drawn
// among the five adds, both pastes of a clip copied to the program's
// clipboard, moves on and across rows in the three modes, trims of both
// ends, splits, lifts, deletes, blank deletions and mutes: every edit that
// answers 1 is one undo step, a refused one changes nothing.
class ClipEditWalk : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        m_clipboard = std::make_unique<CZEClipboard>(m_mgr.get());
        ZE_SetClipboard(m_clipboard.get());
        m_wav = LoadWav();
        ASSERT_NE(m_wav, nullptr);
        for (int i = 0; i < 5; ++i)
            AddClip(0, 0, m_long, 20 * i, 20 * i + 29, false);
        for (int i = 0; i < 4; ++i) {
            AddClip(0, 1, m_mgr->GetNormalPool()->GetBlank(), 0, 9 + 5 * i, false);
            AddClip(0, 1, m_long, 100 + 10 * i, 139 + 10 * i, false);
        }
        for (int i = 0; i < 3; ++i)
            AddClip(1, 0, m_wav, 0, 19 + 10 * i, false);
        m_states = {Snapshot()};
    }
    void TearDown() override
    {
        ZE_SetClipboard(nullptr);
        m_clipboard.reset(); // it holds media of the manager
        ClipEdits::TearDown();
    }
    // Draws and makes one edit; a made one's state is kept.
    void Step(CZEUndoMgr& history, int step)
    {
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); };
        const int kind = pick(0, 3) == 0 ? 1 : 0;
        const int index = kind ? 0 : pick(0, 1);
        Rows()->SetActiveTrackAt(kind, index);
        CZETrackListCtrl* row = Row(kind, index);
        const int count = row->GetItemCount();
        const int item = count ? pick(0, count - 1) : -1;
        const int end = row->GetRowEnd();
        CZEMediaData* media = kind ? m_wav : m_long;
        const ST_SECTION section{pick(0, 20), pick(30, 80)};
        const int operation = pick(0, 14);
        if (item >= 0)
            row->SelectItem(item, 0x22, false);
        SCOPED_TRACE("step " + std::to_string(step) + ", operation " + std::to_string(operation));
        // A made edit pushes a new last command (the history may be full).
        const auto last = [&] { return history.GetDoneCount() ? history.GetDone(history.GetDoneCount() - 1) : nullptr; };
        const CZEUndoCmd* before = last();
        int done = 0;
        switch (operation) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: done = Rows()->AddTClipByMode(operation, media, section, pick(0, end + 40), 0); break;
        case 5: done = Rows()->MoveTClip(item, pick(-60, 60), pick(0, 2)); break;
        case 6: done = kind ? 0 : Rows()->MoveTClipToTrack(1 - index, item, pick(-40, 40), pick(0, 2)); break;
        case 7: done = Rows()->TrimTClipStart(item, pick(-30, 30)); break;
        case 8: done = Rows()->TrimTClipEnd(item, pick(-30, 30)); break;
        case 9: done = Rows()->SplitTClipAtPos(pick(0, std::max(end, 1))); break;
        case 10: done = pick(0, 1) ? Rows()->LiftSelTClip() : Rows()->DeleteSelTClip(); break;
        case 11: done = Rows()->DeleteBlanks(pick(0, 1), item); break;
        case 12: done = Rows()->ToggleSelectedClipMute(); break;
        default:
            // The selected clip (or the last one copied) pasted as an insert
            // or an overwrite; copying is no undo step.
            Rows()->CopySelectedTClip();
            done = Rows()->PasteClipboard(pick(0, end + 40), operation == 13 ? 1 : 2);
            break;
        }
        const std::string now = Snapshot();
        if (last() == before) {
            ++m_refused;
            EXPECT_EQ(now, m_states.back()) << "an edit that recorded nothing changed nothing";
            return;
        }
        EXPECT_EQ(done, 1);
        ++m_made[operation];
        m_states.push_back(now);
    }

    std::unique_ptr<CZEClipboard> m_clipboard;
    CZEMediaData* m_wav = nullptr;
    std::mt19937 m_random{20261215};
    std::vector<std::string> m_states;
    std::map<int, int> m_made; // made edits by operation
    int m_refused = 0;
};

// With the history's limit lifted, undoing everything passes back through
// every state seen and redoing everything forward again.
TEST_F(ClipEditWalk, UndoesAndRedoesThroughEveryState)
{
    for (int step = 0; step < 100; ++step) {
        ASSERT_NO_FATAL_FAILURE(Step(m_history, step));
        ASSERT_EQ(m_history.GetDoneCount(), int(m_states.size()) - 1) << "one undo step per edit";
    }
    const int steps = m_history.GetDoneCount();
    EXPECT_GT(steps, 50) << "most edits of the walk were made (" << m_refused << " refused)";
    for (int operation : {1, 2, 13, 14})
        EXPECT_GT(m_made[operation], 0) << "operation " << operation << " was made";
    for (int i = steps - 1; i >= 0; --i) {
        ZE_Undo();
        ASSERT_EQ(Snapshot(), m_states[size_t(i)]) << "undo back to state " << i;
    }
    EXPECT_EQ(m_history.GetRedoCount(), steps) << "every replay answered 1";
    for (int i = 1; i <= steps; ++i) {
        ZE_Redo();
        ASSERT_EQ(Snapshot(), m_states[size_t(i)]) << "redo forward to state " << i;
    }
    EXPECT_EQ(m_history.GetDoneCount(), steps);
}

// The walk's end saved as the project's track section and read back into an
// emptied timeline gives the same rows, engine tracks and saved text.
TEST_F(ClipEditWalk, ItsEndSavedAndReopenedGivesTheSameTimeline)
{
    for (int step = 0; step < 100; ++step)
        ASSERT_NO_FATAL_FAILURE(Step(m_history, step));
    ASSERT_GT(m_history.GetDoneCount(), 50);
    // The items write the pool index a save stamps on their media.
    const auto stamped = [&] {
        ZE_TagPoolMedia(m_mgr.get());
        return Snapshot();
    };
    const std::string end = stamped();
    const std::string saved = vxtest::SavedTrackSection(m_dock.get());

    // The saved clip indices are the media pool's, read back in order.
    CZEClipIndexMap map;
    for (int i = 0; i < m_mgr->GetNormalPool()->GetCount(); ++i)
        map[i] = {2, i};
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(saved.c_str()), tinyxml2::XML_SUCCESS);
    m_history.Clear();
    m_dock->ResetTimeline();
    ASSERT_NE(stamped(), end) << "the timeline was emptied";
    ASSERT_EQ(m_dock->LoadXml(document.RootElement()->FirstChildElement("CRTrackArr"), map), 0);
    EXPECT_EQ(stamped(), end);
    EXPECT_EQ(vxtest::SavedTrackSection(m_dock.get()), saved);
}

// With the program's limit of 100 the history keeps the last 100 edits of
// a longer walk: undo passes back through their states to the oldest one
// held, and no further.
TEST_F(ClipEditWalk, TheProgramsLimitKeepsTheLastHundredEdits)
{
    CZEUndoMgr history(100);
    ZE_SetUndoHistory(&history);
    for (int step = 0; step < 400 && int(m_states.size()) < 131; ++step)
        ASSERT_NO_FATAL_FAILURE(Step(history, step));
    ASSERT_EQ(int(m_states.size()), 131) << "130 edits made";
    ASSERT_EQ(history.GetDoneCount(), 100);
    for (int i = 129; i >= 30; --i) {
        ZE_Undo();
        ASSERT_EQ(Snapshot(), m_states[size_t(i)]) << "undo back to state " << i;
    }
    EXPECT_EQ(history.GetDoneCount(), 0);
    ZE_Undo();
    EXPECT_EQ(Snapshot(), m_states[30]) << "nothing older is held";
    history.Clear();
    ZE_SetUndoHistory(&m_history);
}

} // namespace

namespace {

// A dragged unit as the drag layer hands it to the window: pixel edges and
// frames (end exclusive) that the snap moves.
struct DragDouble : CZETrackSnapUnit {
    int left = 0, right = 0, start = 0, end = 0, hit = ZE_DRAG_HIT_BODY;
    uint8_t state = 0;
    void GetSnapEdges(int& l, int& r, int& s, int& e) const override { l = left, r = right, s = start, e = end; }
    int GetHitCode() const override { return hit; }
    uint8_t GetDragState() const override { return state; }
    void SetDragState(uint8_t value) override { state = value; }
    void SnapMoveTo(int x, int frame) override
    {
        right += x - left, end += frame - start;
        left = x, start = frame;
    }
    void SnapEdgeTo(int side, int x, int frame) override { (side ? left : right) = x, (side ? start : end) = frame; }
};

} // namespace

// Snapping of dragged clips, on rows of one pixel per frame: row 0 (active)
// B(0, 9) C(10, 99) B(100, 199) C(200, 299); row 1 B(0, 49) C(50, 149).
TEST_F(ClipEdits, DraggedEdgesSnapToTheCursorBookmarksAndOtherUnits)
{
    Ruler()->SetZoom(20, false);
    ASSERT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), 1.0f);
    Build({B(0, 9), C(10, 99), B(100, 199), C(200, 299)});
    Build({B(0, 49), C(50, 149)}, 0, 1);
    const int x0 = Row()->FrameToContentPixel(0, 1, 0);
    struct Case {
        const char* name;
        bool snap, move, leftward;
        int hit, cursor, mark, start, end; // the dragged unit's frames
        int answer, snappedStart, snappedEnd;
    };
    const Case cases[] = {
        {"snap off: an out edge 3 px from another row's clip end stays", false, false, false, ZE_DRAG_HIT_OUT, 2000,
         -1, 10, 147, 0, 10, 147},
        {"snap off: exactly on it snaps", false, false, false, ZE_DRAG_HIT_OUT, 2000, -1, 10, 150, 1, 10, 150},
        {"snap on: 3 px away snaps", true, false, false, ZE_DRAG_HIT_OUT, 2000, -1, 10, 147, 1, 10, 150},
        {"a trim ignores the ends on its own row", true, false, false, ZE_DRAG_HIT_OUT, 2000, -1, 10, 197, 0, 10,
         197},
        {"an in edge moving left takes a blank's end on another row", true, false, true, ZE_DRAG_HIT_IN, 2000, -1,
         53, 90, 1, 50, 90},
        {"a trim snaps to a bookmark", true, false, false, ZE_DRAG_HIT_OUT, 2000, 170, 10, 165, 1, 10, 170},
        {"a move snaps its end to a clip of its own row", true, true, false, ZE_DRAG_HIT_BODY, 2000, -1, 102, 197, 1,
         105, 200},
        {"a move ignores blanks", true, true, true, ZE_DRAG_HIT_BODY, 2000, -1, 3, 40, 0, 3, 40},
        {"a move's start takes the cursor", true, true, false, ZE_DRAG_HIT_BODY, 154, -1, 152, 180,
         1, 154, 182},
        {"snap off: a move 3 px from a clip's start stays", false, true, false, ZE_DRAG_HIT_BODY, 2000, -1, 47, 60, 0,
         47, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dock->SetSnap(c.snap);
        Ruler()->SetCursorFrame(c.cursor);
        while (Ruler()->GetBookmarks().GetCount())
            m_dock->GetBookmarkList()->SelectItem(0, true), m_dock->DeleteSelectedBookmark();
        if (c.mark >= 0) {
            m_dock->SetPlayCursorPos(c.mark, true);
            m_dock->AddBookmarkAtCursor();
            ASSERT_EQ(Ruler()->GetBookmarks().GetCount(), 1);
            Ruler()->SetCursorFrame(c.cursor);
        }
        DragDouble unit;
        unit.left = x0 + c.start, unit.right = x0 + c.end, unit.start = c.start, unit.end = c.end, unit.hit = c.hit;
        unit.state = c.leftward ? ZE_DRAG_LEFTWARD : 0;
        const int answer = c.move ? Rows()->SnapTClipMove(&unit, nullptr) : Rows()->SnapTClipTrim(&unit);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(unit.start, c.snappedStart);
        EXPECT_EQ(unit.end, c.snappedEnd);
        EXPECT_EQ(unit.left, x0 + c.snappedStart);
        EXPECT_EQ(unit.right, x0 + c.snappedEnd);
        EXPECT_EQ((unit.state & ZE_DRAG_SNAPPED) != 0, c.answer == 1);
        // A unit already snapped stays where it is.
        const DragDouble kept = unit;
        unit.state |= ZE_DRAG_SNAPPED;
        EXPECT_EQ(c.move ? Rows()->SnapTClipMove(&unit, nullptr) : Rows()->SnapTClipTrim(&unit), 1);
        EXPECT_EQ(unit.start, kept.start);
        EXPECT_EQ(unit.end, kept.end);
    }
    EXPECT_EQ(Rows()->SnapTClipMove(nullptr, nullptr), 0);

    // The cursor wins a tie: zoomed out to less than a pixel per frame, a
    // cursor frame on the same pixel as another row's clip end (150) is
    // taken.
    Ruler()->SetZoom(10, false);
    ASSERT_LT(Ruler()->GetPixelsPerFrame(), 1.0f);
    m_dock->SetSnap(true);
    auto x = [&](int frame) { return Row()->FrameToContentPixel(frame, 1, 0); };
    int cursor = -1, end = -1;
    for (int f = 140; f <= 160; ++f) {
        if (f != 150 && x(f) == x(150) && cursor < 0)
            cursor = f;
        if (x(150) - x(f) >= 2 && x(150) - x(f) <= 5)
            end = f;
    }
    ASSERT_GE(cursor, 0);
    ASSERT_GE(end, 0);
    Ruler()->SetCursorFrame(cursor);
    DragDouble unit;
    unit.left = x(10), unit.right = x(end), unit.start = 10, unit.end = end, unit.hit = ZE_DRAG_HIT_OUT;
    EXPECT_EQ(Rows()->SnapTClipTrim(&unit), 1);
    EXPECT_EQ(unit.end, cursor);
    EXPECT_EQ(unit.right, x(150));
}

// The row edits snap when asked: the end lengthened to 3 frames short of
// another row's clip end lands on it, a moved clip's start on the cursor;
// each is one undo step. With snap off the amounts are kept.
TEST_F(ClipEdits, TrimsAndMovesLandOnSnapTargets)
{
    Ruler()->SetZoom(20, false);
    ASSERT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), 1.0f);
    Ruler()->SetCursorFrame(2000);
    Build({C(0, 99), B(100, 299), C(300, 349)});
    Build({C(0, 149)}, 0, 1);
    DoUndoRedo([&] { return Rows()->TrimTClipEnd(0, -47, true); }, {C(0, 149), B(150, 299), C(300, 349)});
    ZE_Undo();
    m_dock->SetSnap(false);
    DoUndoRedo([&] { return Rows()->TrimTClipEnd(0, -47, true); }, {C(0, 146), B(147, 299), C(300, 349)});
    ZE_Undo();
    m_dock->SetSnap(true);
    Ruler()->SetCursorFrame(200);
    // Its own old place never catches the moved clip.
    DoUndoRedo([&] { return Rows()->MoveTClip(2, -97, 0, true); }, {C(0, 99), B(100, 199), C(200, 249)});
}
