// The undo of track operations on the real engine, made as a person makes
// them (the header bar's menu commands, the header's menu, buttons and name
// edit): every one is one undo step whose undo gives back the saved track
// section ("CRTrackArr") from before it and whose redo the one after it; a
// deleted track comes back with its state, name, clips, trans-filters and
// transitions; the clips a deletion of media takes from several tracks group
// by track; a long random walk over track operations and clip edits undoes
// and redoes whole.
#include <map>

#include "TrackSectionText.h"
#include "ClipEditFixture.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZEThumbMaker.h"
#include "ZETrackData.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackHeaderCtrlBar.h"
#include "ZEUndoTrackRecords.h"

namespace clipedit {
namespace {

// Fixture that judges undo by comparing text. Section() renders the tracks and clips, Step() takes
// that text around one action and demands the same text after each undo and redo, and the other
// helpers build rows or press the controls a user would.
class TrackUndo : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        // No picture is looked at: the thumbnails' worker is held so that
        // only the UI thread touches the engine's clip views.
        Rows()->GetThumbMaker()->Hold();
        // A fatal assertion in SetUp() keeps the test body from running, so the tests can use
        // m_wav without checking it.
        m_wav = LoadWav();
        ASSERT_NE(m_wav, nullptr);
    }
    // Looks the row up again at each call. Adding, deleting or undoing a track can replace rows,
    // so the tests ask by index instead of keeping a header pointer across such a change.
    CZETrackHeader* Header(int kind, int index) const { return Row(kind, index)->GetHeader(); }
    int Count(int kind) const { return int(Rows()->GetRows(kind).size()); }

    // The track section as the project saves it, and the engine's clips
    // agreeing with the rows.
    std::string Section()
    {
        // Saving numbers the clips the rows' saved form prints: it goes first.
        const std::string saved = vxtest::SavedTrackSection(m_dock.get());
        // The saved text is held in a variable of its own because the language does not fix the
        // order in which the two operands of + are evaluated, and Snapshot() must come second.
        return saved + Snapshot();
    }
    // A person's action on the track (kind, index), which is active first
    // as a click on its header makes it: one undo step whose undo and redo
    // give back the sections before and after, twice.
    void Step(int kind, int index, const std::function<void()>& action)
    {
        // Comes before the first snapshot, so that the change of active track cannot show up as a
        // difference made by the action.
        Rows()->SetActiveTrackAt(kind, index);
        const std::string before = Section();
        // Only the growth from here on counts, so steps left by the preparation or by earlier
        // calls of Step() do no harm.
        const int done = m_history.GetDoneCount();
        action();
        // Work the action posted for later has to run before the second snapshot and the count, or
        // it would show up in the middle of the undo rounds.
        ui::testkit::DrainPosted();
        const std::string after = Section();
        EXPECT_NE(after, before) << "the action changed the section";
        // Stops here if the count is wrong, since ZE_Undo() would then take back something other
        // than this action. It leaves only Step(), not the calling test.
        ASSERT_EQ(m_history.GetDoneCount(), done + 1) << "one undo step";
        // The second round undoes a state that a redo built, not the action itself, which finds
        // replays that lose data for the next one. The loop ends on a redo, so the action stays in
        // force for the caller.
        for (int round = 0; round < 2; ++round) {
            ZE_Undo();
            EXPECT_EQ(Section(), before) << "undo, round " << round;
            ZE_Redo();
            EXPECT_EQ(Section(), after) << "redo, round " << round;
        }
    }
    // Drives the name edit through opening, typing and committing. If the edit does not open, the
    // assertion returns before the commit and no name is set.
    void Rename(int kind, int index, const std::u16string& name)
    {
        CZETrackHeader* header = Header(kind, index);
        header->BeginNameEdit(true);
        ASSERT_TRUE(header->m_nameEdit.IsWindowVisible());
        header->m_nameEdit.SetWindowText(name.c_str());
        header->CommitNameEdit();
    }
    void Click(CZETimelineButton& button) { button.SendMessage(ui::kit::BM_CLICK, 0, 0); }
    // Takes no track, so a command such as deleting the selected track depends on
    // SetActiveTrackAt() having been called before.
    void BarCommand(ui::UINT id) { m_dock->GetHeaderBar()->OnCommand(id); }
    // A trans-filter over [start, end) tied as in-filter to inClip and as
    // out-filter to outClip of the video row (-1: none).
    void TransFilter(int track, int start, int end, int inClip, int outClip)
    {
        int index = -1;
        CZEEIFTransFilter* filter = m_mgr->GetClipTrack(0, track)->AddTransFilter(start, end, false, 1, index);
        ASSERT_NE(filter, nullptr);
        if (inClip >= 0)
            Row(0, track)->GetTrackItem(inClip)->GetUnit()->m_pStartTransFilter = filter;
        if (outClip >= 0)
            Row(0, track)->GetTrackItem(outClip)->GetUnit()->m_pEndTransFilter = filter;
        // Shared only when both clips are given: a filter at the start of a single clip, with
        // outClip -1, stays unshared.
        filter->m_bShared = inClip >= 0 && outClip >= 0;
    }
    // Video 2 gets clips, a blank, two trans-filters (one across a cut), a
    // transition, a name and a hidden picture.
    void BuildRichTrack()
    {
        ASSERT_GE(m_dock->AddTrack(0, false, true), 0);
        // The items are 0 for frames 0-29, 1 for the blank, 2 for 40-69 and 3 for 70-89. The
        // filter over 65-75 therefore crosses the cut at 70 and is the in-filter of item 3 and the
        // out-filter of item 2.
        Build({C(0, 29), B(30, 39), C(40, 69), C(70, 89)}, 0, 2);
        TransFilter(2, 0, 8, 0, -1);
        TransFilter(2, 65, 75, 3, 2);
        int index = -1;
        ASSERT_NE(m_mgr->GetClipTrack(0, 2)->AddTransition(1, false, 1, index, 10, 30), nullptr);
        ASSERT_TRUE(Rows()->GetEffectRow(0, 2));
        Header(0, 2)->UpdateLabel(u"Titles");
        // Hidden from the start, so that a later click on the hide button shows the picture again.
        Header(0, 2)->SetVideoHidden(true);
        Header(0, 2)->SetAudioMuted(true);
    }

    CZEMediaData* m_wav = nullptr;
};

TEST_F(TrackUndo, EveryTrackOperationIsOneStep)
{
    BuildRichTrack();
    // Keeps audio 0 from being empty, so the closing removal of empty tracks meets a row with
    // content as well as empty ones.
    AddClip(1, 0, m_wav, 0, 19, false);
    // The rich track is video 2 until a track is inserted above video 1.
    struct Case {
        const char* name;
        int kind, index; // the track made active first
        std::function<void()> action;
    };
    // The order matters, because each case starts from what the one before left. Unlocking needs
    // the lock just made, audio 1 is there to delete after the insert below, and the cases on
    // video 3 rely on the insert above video 1 having moved the rich track up from 2.
    const std::vector<Case> cases = {
        {"add a video track", 0, 1, [&] { BarCommand(ZE_CMD_ADD_VIDEO_TRACK); }},
        {"add an audio track", 1, 0, [&] { BarCommand(ZE_CMD_ADD_AUDIO_TRACK); }},
        {"insert above", 0, 1, [&] { Header(0, 1)->OnMenuCommand(ZE_CMD_TRACK_INSERT_ABOVE); }},
        {"insert below", 1, 1, [&] { Header(1, 1)->OnMenuCommand(ZE_CMD_TRACK_INSERT_BELOW); }},
        {"rename", 0, 1, [&] { Rename(0, 1, u"Overlay ä"); }},
        {"rename a named track", 0, 3, [&] { Rename(0, 3, u"Subtitles"); }},
        {"hide the picture", 0, 1, [&] { Click(Header(0, 1)->m_btnHide); }},
        {"show it again", 0, 3, [&] { Click(Header(0, 3)->m_btnHide); }},
        {"mute", 1, 0, [&] { Click(Header(1, 0)->m_btnMute); }},
        {"lock", 0, 1, [&] { Click(Header(0, 1)->m_btnLock); }},
        {"unlock", 0, 1, [&] { Click(Header(0, 1)->m_btnLock); }},
        {"delete the track with units", 0, 3, [&] { Header(0, 3)->OnMenuCommand(ZE_CMD_TRACK_DELETE); }},
        {"delete an empty track from the bar", 1, 1, [&] { BarCommand(ZE_CMD_DELETE_SELECTED_TRACK); }},
        {"remove the empty tracks", 0, 0, [&] { BarCommand(ZE_CMD_REMOVE_EMPTY_TRACKS); }},
    };
    for (const Case& c : cases) {
        // A fatal failure inside Step() does not end this loop, so the trace tells which case
        // failed.
        SCOPED_TRACE(c.name);
        Step(c.kind, c.index, c.action);
    }
}

TEST_F(TrackUndo, ADeletedTrackComesBackWhole)
{
    BuildRichTrack();
    const std::vector<Span> spans = Spans(0, 2);
    Rows()->SetActiveTrackAt(0, 2);
    const std::string before = Section();
    m_dock->DeleteActiveTrack();
    ASSERT_EQ(Count(0), 2);
    ZE_Undo();
    ASSERT_EQ(Count(0), 3);
    // State and name, then the clips, then what lies over them.
    EXPECT_EQ(Header(0, 2)->GetCustomName(), u"Titles");
    EXPECT_TRUE(Header(0, 2)->GetState() & ZE_HDR_VIDEO_HIDDEN);
    EXPECT_TRUE(Header(0, 2)->GetState() & ZE_HDR_MUTED);
    EXPECT_EQ(Spans(0, 2), spans);
    // Fetched after the undo, because the track that was there before the deletion is gone.
    CZEClipTrack* track = m_mgr->GetClipTrack(0, 2);
    ASSERT_EQ(track->m_transFilters.GetCount(), 2);
    // Second and third count clips, not items: the blank is item 1, so these clips are items 2 and
    // 3.
    CZETrackData* second = Row(0, 2)->GetTrackItem(2)->GetUnit();
    CZETrackData* third = Row(0, 2)->GetTrackItem(3)->GetUnit();
    // Compares pointers, so the clip has to refer to the very filter the restored track holds, not
    // to an equal copy or the deleted one.
    EXPECT_EQ(Row(0, 2)->GetTrackItem(0)->GetUnit()->m_pStartTransFilter, track->GetTransFilter(0));
    EXPECT_EQ(second->m_pEndTransFilter, track->GetTransFilter(1)) << "the cut's trans-filter joins both clips";
    EXPECT_EQ(third->m_pStartTransFilter, track->GetTransFilter(1));
    ASSERT_EQ(track->m_transitions.GetCount(), 1);
    EXPECT_EQ(Rows()->GetEffectRow(0, 2)->GetList().GetCount(), 1) << "the transition's item";
    EXPECT_EQ(Rows()->GetActiveIndex(), 2) << "the deleted track was active";
    // The checks above name what is missing when something is lost; this one covers whatever else
    // the section's text holds.
    EXPECT_EQ(Section(), before);
}

TEST_F(TrackUndo, TrimsNamesAndStatesAlternate)
{
    Build({C(0, 29), B(30, 39), C(40, 79)});
    ASSERT_GE(m_dock->AddTrack(0, false, true), 0);
    // states[n] is the text before action n and states[n + 1] the text after it, so the list ends
    // up one longer than the actions.
    std::vector<std::string> states{Section()};
    const std::vector<std::function<void()>> actions = {
        [&] { Rows()->SetActiveTrackAt(0, 0), Rows()->TrimTClipEnd(0, 5); },
        [&] { Rename(0, 1, u"B-roll"); },
        [&] { Rows()->SetActiveTrackAt(0, 1), Click(Header(0, 1)->m_btnHide); },
        [&] { Rows()->SetActiveTrackAt(0, 0), Rows()->TrimTClipStart(2, -4); },
        [&] { Rename(0, 1, u"Cutaways"); },
        [&] { Rows()->SetActiveTrackAt(0, 1), Click(Header(0, 1)->m_btnLock); },
        [&] { Rows()->SetActiveTrackAt(0, 0), Rows()->TrimTClipEnd(2, 10); },
        [&] { Rows()->SetActiveTrackAt(0, 1), Click(Header(0, 1)->m_btnHide); },
    };
    for (size_t n = 0; n < actions.size(); ++n) {
        actions[n]();
        // Counts from zero, so it also requires that the building above left no undo step behind.
        ASSERT_EQ(m_history.GetDoneCount(), int(n) + 1) << "action " << n;
        // The actions leave different tracks active. Going back to video 0 before the snapshot,
        // here and in the replays, leaves only the undoable changes to compare.
        Rows()->SetActiveTrackAt(0, 0);
        states.push_back(Section());
    }
    for (int round = 0; round < 2; ++round) {
        // With eight actions the first undo has n = 7 and must give states[7], the text before the
        // last action; the eighth gives states[0].
        for (int n = int(actions.size()) - 1; n >= 0; --n) {
            ZE_Undo();
            Rows()->SetActiveTrackAt(0, 0);
            EXPECT_EQ(Section(), states[size_t(n)]) << "undo to " << n << ", round " << round;
        }
        EXPECT_EQ(Header(0, 1)->GetCustomName(), u"") << "the track's automatic label is back";
        for (size_t n = 1; n < states.size(); ++n) {
            ZE_Redo();
            Rows()->SetActiveTrackAt(0, 0);
            EXPECT_EQ(Section(), states[n]) << "redo to " << n << ", round " << round;
        }
    }
}

TEST_F(TrackUndo, ClipsOfDeletedMediaGroupByTrack)
{
    ASSERT_GE(m_dock->AddTrack(0, false, true), 0);
    CZEMediaData* other = m_mgr->LoadMediaFile(ZE_FromUtf8(plantest::TestMedia::Png().c_str()).GetString(), -1, -1);
    ASSERT_NE(other, nullptr);
    Build({C(0, 19)}, 0, 0);
    AddClip(0, 2, m_long, 0, 9, false);
    AddClip(0, 2, other, 0, 14, false);
    AddClip(0, 2, m_long, 20, 29, false);
    const std::string before = Section();
    std::unique_ptr<CZEUndoCmd> command = ZE_MakeDeleteClipTracksCmd(0, 2);
    ASSERT_NE(command, nullptr);
    // Points into the object the command holds, so the checks on it come before the command is
    // released to the history.
    auto* group = dynamic_cast<CZEUndoDeleteClipTracks*>(command->GetObject());
    ASSERT_NE(group, nullptr);
    // Tracks 2, 2, 0, 2: a new member whenever the track changes.
    for (const auto& [index, media] : std::vector<std::pair<int, CZEMediaData*>>{{2, m_long}, {2, other}, {0, m_long}}) {
        // A new list for each call, because ApplyToTrackClips() takes out media the row no longer
        // plays.
        CVXPTRArray<CZEMediaData> list;
        list.Add(media);
        m_dock->ApplyToTrackClips(0, index, list, nullptr, command.get());
    }
    // Put in after the first deletions and not part of the text in before. The last member removes
    // it again, so the undo gives row 2 its three first clips and this one, four items in all.
    AddClip(0, 2, m_long, 0, 4, false);
    CVXPTRArray<CZEMediaData> list;
    list.Add(m_long);
    m_dock->ApplyToTrackClips(0, 2, list, nullptr, command.get());
    EXPECT_TRUE(list.IsEmpty()) << "the media leaves the list once the row no longer plays it";
    ASSERT_EQ(group->m_members.size(), 3u);
    EXPECT_EQ(group->m_members[0]->m_nTrackIndex, 2);
    EXPECT_EQ(group->m_members[1]->m_nTrackIndex, 0);
    EXPECT_EQ(group->m_members[2]->m_nTrackIndex, 2);
    EXPECT_EQ(Row(0, 2)->GetItemCount(), 0);
    EXPECT_EQ(Row(0, 0)->GetItemCount(), 0);
    const std::string after = Section();
    // release() gives up ownership, so neither command nor group is used after this line.
    ASSERT_EQ(ZE_PushUndoCmd(command.release()), 1);
    ZE_Undo();
    EXPECT_NE(Section(), before) << "the clip added between the runs is back";
    EXPECT_EQ(Row(0, 2)->GetItemCount(), 4);
    ZE_Redo();
    EXPECT_EQ(Section(), after);
}

TEST_F(TrackUndo, ReplaysOutsideTheTracksAnswerZero)
{
    const std::string before = Section();
    struct Case {
        const char* name;
        // A factory, so that each record is made only when its case runs and goes straight into
        // the command that wraps it.
        std::function<CZEUndoTrack*()> make;
        bool redo;
    };
    const std::vector<Case> cases = {
        {"an insert redone past the end", [] { return new CZEUndoInsertTrack(0, 9); }, true},
        {"an insert undone past the end", [] { return new CZEUndoInsertTrack(1, 9); }, false},
        {"a deleted track made again past the end",
         [] {
             auto record = std::make_unique<CZEUndoDeleteUnitTrackUnitData>(0, u"", 0u);
             auto filter = std::make_unique<CZEUndoTEffectDeleteData>(0, nullptr);
             filter->m_nStart = 0, filter->m_nEnd = 10, filter->m_nClipIndex = 0, filter->m_nSide = 1;
             record->m_transFilters.push_back(std::move(filter));
             return new CZEUndoDeleteUnitTrack(0, 9, std::move(record));
         },
         false},
        {"a deleted track without its record", [] { return new CZEUndoDeleteUnitTrack(0, 1, nullptr); }, false},
        {"a rename of a missing track",
         [] { return new CZEUndoChangeAttTrack(0, 7, std::make_unique<CZEUndoChangeNameTrackData>(u"x")); }, false},
        {"a state of a negative index",
         [] { return new CZEUndoChangeAttTrack(1, -1, std::make_unique<CZEUndoChangeAttTrackData>(1)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZEUndoTrackCmd command(c.make());
        // Calls the dock's replay directly, without the history, so the answer itself can be
        // checked.
        EXPECT_EQ(c.redo ? m_dock->RedoTrackCmd(&command) : m_dock->UndoTrackCmd(&command), 0);
        EXPECT_EQ(Section(), before);
    }
    // The row step of a trans-filter outside the rows.
    CZEUndoTEffectUnitData record(-1, nullptr);
    record.m_nStart = 0, record.m_nEnd = 10, record.m_nClipIndex = 0, record.m_nSide = 1;
    CZEUndoUnitTrackUnitData units(0, u"", 0u);
    units.m_transFilters.push_back(std::make_unique<CZEUndoTEffectUnitData>(std::move(record)));
    EXPECT_EQ(Rows()->RestoreTrackUnits(0, 5, units), 0);
    CZEUndoTracksCmd empty(new CZEUndoDeleteTracks);
    EXPECT_EQ(m_dock->UndoUnitCmd(ZE_UNDO_CMD_TRACKS, &empty), 0) << "a group without members";
    EXPECT_EQ(Section(), before);
}

TEST_F(TrackUndo, ARandomWalkOverTracksAndClipsUndoesAndRedoesWhole)
{
    Build({C(0, 29), B(30, 39), C(40, 69)});
    AddClip(1, 0, m_wav, 0, 19, false);
    AddClip(1, 0, m_wav, 0, 29, false);
    // The fixed seed makes a failing walk repeatable. Adding, removing or reordering a draw
    // changes all that follow it.
    std::mt19937 random(51200);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Each state with the track that was active in it: activating a track
    // is no undo step, so the comparisons make it active again.
    struct State {
        std::string section;
        int kind, index;
        std::string action; // the action that led here
    };
    auto active = [&] { return std::pair{Rows()->GetActiveKind(), Rows()->GetActiveIndex()}; };
    auto section = [&] {
        const auto [kind, index] = active();
        return State{Section(), kind, index, {}};
    };
    // A failed assertion returns only from this lambda, so the walk or replay goes on. A negative
    // index means that no track was active, and then none is activated.
    auto compare = [&](const State& state, const std::string& what) {
        if (state.index >= 0)
            Rows()->SetActiveTrackAt(state.kind, state.index);
        ASSERT_EQ(Section(), state.section) << what;
    };
    // states[i] is the state after i undo steps, so the list stays one longer than the history's
    // done count.
    std::vector<State> states{section()};
    int names = 0;
    std::map<int, int> made; // steps by operation

    // 200 steps made; refused actions do not count.
    for (int step = 0; step < 1000 && m_history.GetDoneCount() < 200; ++step) {
        // One draw in three picks audio, the others video.
        const int kind = pick(0, 2) == 0 ? 1 : 0;
        const int index = pick(0, Count(kind) - 1);
        Rows()->SetActiveTrackAt(kind, index);
        CZETrackListCtrl* row = Row(kind, index);
        const int count = row->GetItemCount();
        // An empty row gives -1, which is passed on to the trims and the move on purpose: they
        // must cope with it and change nothing.
        const int item = count ? pick(0, count - 1) : -1;
        if (item >= 0)
            row->SelectItem(item, 0x22, false);
        const int end = row->GetRowEnd();
        CZEMediaData* media = kind ? m_wav : m_long;
        const int operation = pick(0, 14);
        const std::string action = "step " + std::to_string(step) + ", operation " + std::to_string(operation) +
                                   " on " + std::to_string(kind) + "/" + std::to_string(index);
        SCOPED_TRACE(action);
        // Taken after the track is activated and the item selected, so a refused action is
        // compared with the same track active.
        State before = section();
        switch (operation) {
        case 0:
            // At five rows of a kind nothing is called, which counts as a refused action and keeps
            // the walk from piling up tracks.
            if (Count(kind) < 5)
                BarCommand(kind ? ZE_CMD_ADD_AUDIO_TRACK : ZE_CMD_ADD_VIDEO_TRACK);
            break;
        case 1:
            if (Count(kind) < 5)
                Header(kind, index)->OnMenuCommand(pick(0, 1) ? ZE_CMD_TRACK_INSERT_ABOVE : ZE_CMD_TRACK_INSERT_BELOW);
            break;
        case 2: Header(kind, index)->OnMenuCommand(ZE_CMD_TRACK_DELETE); break;
        case 3:
            // Rename() asserts that the edit opens, so main and locked tracks are left out here.
            if (!(Header(kind, index)->GetState() & (ZE_HDR_MAIN | ZE_HDR_LOCKED)))
                Rename(kind, index, u"Name " + std::u16string(1, char16_t(u'a' + names++ % 26)));
            break;
        case 4: Click(kind ? Header(kind, index)->m_btnMute : Header(kind, index)->m_btnHide); break;
        case 5: Click(Header(kind, index)->m_btnLock); break;
        case 6: BarCommand(ZE_CMD_REMOVE_EMPTY_TRACKS); break;
        case 7:
        // The section starts at 20 at most and ends at 30 at least, so it is never empty or
        // reversed. The position may lie up to 30 past the row's end.
        case 8: Rows()->AddTClipByMode(pick(0, 2), media, ST_SECTION{pick(0, 20), pick(30, 80)}, pick(0, end + 30), 0); break;
        case 9: Rows()->TrimTClipStart(item, pick(-20, 20)); break;
        case 10: Rows()->TrimTClipEnd(item, pick(-20, 20)); break;
        // Keeps the upper bound at 1 or more for an empty row, as the distribution requires a low
        // bound not above the high one.
        case 11: Rows()->SplitTClipAtPos(pick(0, std::max(end, 1))); break;
        case 12: Rows()->MoveTClip(item, pick(-40, 40), pick(0, 2)); break;
        case 13: Rows()->DeleteSelTClip(); break;
        default: Rows()->SetClipSpeed(std::vector<int>{50, 200, -1}[size_t(pick(0, 2))], 0); break;
        }
        ui::testkit::DrainPosted();
        // After five steps there are six states: a count still at 5 means the action was refused,
        // and 6 means it made its one step.
        if (m_history.GetDoneCount() == int(states.size()) - 1) {
            // Refused: nothing changed but perhaps the active track.
            compare(before, "a refused action changed nothing");
            continue;
        }
        ASSERT_EQ(m_history.GetDoneCount(), int(states.size())) << "one undo step per action";
        states.push_back(section());
        states.back().action = action;
        // Operations 7 and 8 run the same code, which makes adding a clip twice as likely, and are
        // counted together under 7.
        ++made[operation == 8 ? 7 : operation];
    }
    const int steps = m_history.GetDoneCount();
    EXPECT_EQ(steps, 200);
    // Shows that the walk really covered each operation. A changed seed or changed odds can fail
    // here without any fault in undo.
    for (int operation = 0; operation <= 14; ++operation)
        if (operation != 8) {
            EXPECT_GT(made[operation], 0) << "operation " << operation << " was made";
        }
    // With 200 steps the first pass has i = 199: it undoes the action stored in states[200] and
    // must arrive at states[199].
    for (int i = steps - 1; i >= 0; --i) {
        ZE_Undo();
        compare(states[size_t(i)], "undo of " + states[size_t(i) + 1].action);
    }
    EXPECT_EQ(m_history.GetRedoCount(), steps) << "every replay answered 1";
    for (int i = 1; i <= steps; ++i) {
        ZE_Redo();
        compare(states[size_t(i)], "redo of " + states[size_t(i)].action);
    }
}

} // namespace
} // namespace clipedit
