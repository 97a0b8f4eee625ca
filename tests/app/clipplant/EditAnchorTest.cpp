// The clip edit anchor and the preset anchor on the real engine: what the
// parters are told and asked, restoring from the snapshot, frame data over
// the preview, and moving an edited transition or clip edge on the rows.
#include <gtest/gtest.h>

#include "EditTestSupport.h"
#include "ZEObjFrame.h"
#include "ZEObjHandleDialog.h"

using namespace plantest;

namespace {

// Each test opens an edit through the support suite with one primary parter and some others, acts
// on the anchor or its edit data, and compares what the parters logged. The three parters share
// one log, so the order in which they are told can be checked as well as the text. TakeLog empties
// the log as it returns it, so each comparison covers only what happened since the previous one.
class EditAnchor : public EditSuite {
protected:
    Log m_parts;
    Parter m_primary {"primary", m_log};
    Parter m_a {"a", m_log};
    Parter m_b {"b", m_log};
};

TEST_F(EditAnchor, ChangesReachEveryParterButTheSender)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    CZEClipEditAnchor* anchor = OpenEdit(ClipRecord(clip), &m_primary, {&m_a, &m_b});
    // A clip record is of kind 2, so asking for kind 3 finds nothing although an edit is open.
    EXPECT_EQ(anchor->GetEditDataOfKind(3), nullptr);
    EXPECT_EQ(anchor->GetEditDataOfKind(2), anchor->GetEditData());

    // The listed parters hear first, in list order, and the primary last. The sender is skipped
    // wherever it stands, and a null sender skips nobody.
    const struct {
        Parter* sender;
        Log update;
    } cases[] = {
        {&m_a, {"b:update(5)", "primary:update(5)"}},
        {&m_primary, {"a:update(5)", "b:update(5)"}},
        {nullptr, {"a:update(5)", "b:update(5)", "primary:update(5)"}},
    };
    for (const auto& c : cases) {
        anchor->NotifyPartersUpdate(c.sender, 5);
        EXPECT_EQ(TakeLog(), c.update);
        anchor->NotifyPartersChanged(c.sender, 5);
        // Both calls reach the same parters in the same order, so the expected lines differ in one
        // word: "b:update(5)" becomes "b:changed(5)".
        Log changed = c.update;
        for (std::string& line : changed)
            line.replace(line.find("update"), 6, "changed");
        EXPECT_EQ(TakeLog(), changed);
    }
}

TEST_F(EditAnchor, AnEndWithoutAResultAsksWhoTakesItOver)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    // Only a result of 0 outside of closing asks for a takeover. The question goes down the listed
    // parters to the primary and stops at the first one that accepts, so in the third row neither
    // b nor the primary is asked.
    const struct {
        const char* name;
        int result;
        int aTakes;
        bool closing;
        Log asked;
    } cases[] = {
        {"result 1", 1, 0, false, {}},
        {"nobody takes it", 0, 0, false, {"a:takeover", "b:takeover", "primary:takeover"}},
        {"the first takes it", 0, 1, false, {"a:takeover"}},
        {"closing", 0, 0, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_a.takeOver = c.aTakes;
        // The first argument holds the flags to set and the second those to clear, so each row
        // puts the closing flag into a known state whatever the row before left.
        m_state->ChangeProcessFlags(c.closing ? ZE_PROCESS_CLOSING : 0, c.closing ? 0 : ZE_PROCESS_CLOSING);
        CZEClipEditAnchor* anchor = OpenEdit(ClipRecord(clip), &m_primary, {&m_a, &m_b});
        // Set by hand, so that the closed state read after EndEdit must come from EndEdit itself.
        ZE_SetEditOpenState(true);
        ASSERT_TRUE(EditOpen());
        anchor->EndEdit(&m_primary, c.result);
        // The questions come before the end notices. A parter that takes over does not stop the
        // notices: in the third row the log is a:takeover, then a, b and primary with end(0).
        Log expected = c.asked;
        const std::string r = "(" + std::to_string(c.result) + ")";
        for (const char* told : {"a:end", "b:end", "primary:end"}) // the primary hears it even as the sender
            expected.push_back(told + r);
        EXPECT_EQ(TakeLog(), expected);
        EXPECT_EQ(anchor->GetEditData(), nullptr);
        EXPECT_EQ(anchor->GetParters().GetCount(), 0);
        EXPECT_EQ(anchor->GetBackDataMgr().GetCount(), 0);
        EXPECT_FALSE(EditOpen());
        // The first end dropped the parters along with the edit data, so a repeated call has
        // nobody to tell.
        anchor->EndEdit(&m_primary, 1); // nothing open: nothing told
        EXPECT_TRUE(TakeLog().empty());
    }
    // The last row leaves the closing flag set, and later code of this test run must not see it.
    m_state->ChangeProcessFlags(0, ZE_PROCESS_CLOSING);
}

TEST_F(EditAnchor, RestoringATrackClipTakesOnlyItsModes)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    CZEClipEditAnchor* anchor = OpenEdit(ClipRecord(clip), &m_primary, {&m_a});
    ASSERT_NE(anchor->GetSnapshot(), nullptr);
    // The section changes after the snapshot was taken, so a restore has a difference to undo.
    ASSERT_NE(m_mgr->SetTrackClipSection(0, 0, 0, 5, 20), 0);

    // Mode 5 restores nothing on a track clip, yet the other parters still get an update, with
    // code 0. The sender m_a is left out of it.
    EXPECT_EQ(anchor->RestoreFromSnapshot(&m_a, 5), 0);
    EXPECT_EQ(TakeLog(), (Log {"primary:update(0)"}));
    int in = 0, out = 0;
    anchor->GetEditData()->GetSection(in, out);
    EXPECT_EQ(in, 5); // untouched

    // The answer doubles as the update code the other parters hear, so the test compares the two
    // with each other instead of fixing a number.
    const int restored = anchor->RestoreFromSnapshot(&m_primary, 2);
    EXPECT_NE(restored, 0);
    EXPECT_EQ(TakeLog(), (Log {"a:update(" + std::to_string(restored) + ")"}));
    anchor->GetEditData()->GetSection(in, out);
    EXPECT_EQ(in, 0);
    EXPECT_EQ(out, 24);
}

TEST_F(EditAnchor, ASecondFrameDataReplacesTheFirst)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    CZEClipEditAnchor* anchor = OpenEdit(ClipRecord(clip), &m_primary, {&m_a});
    // The frame info raises this counter when it is deleted, which makes the anchor's ownership
    // visible to the test.
    int deleted = 0;
    CZEObjFrameData* first = anchor->CreateFrameData(&m_primary, new CountedFrameInfo(deleted));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TakeLog(), (Log {"a:changed(1)"}));
    EXPECT_NE(dynamic_cast<CZERectFrameData*>(first), nullptr);
    EXPECT_EQ(first->m_unitSize.cx, 160); // the unit's picture
    EXPECT_EQ(first->m_unitSize.cy, 90);
    ASSERT_NE(first->m_pSection, nullptr);
    EXPECT_EQ(first->m_pSection[0], 0);
    // The end here is one past the last frame: 25, where GetSection answers 24 for the same clip.
    EXPECT_EQ(first->m_pSection[1], 25);

    auto* info = new CountedFrameInfo(deleted);
    // With this style the clip's 160 by 90 picture is not used, and both sizes stay at -1.
    info->m_nStyle = ZE_FRAME_NO_UNIT_SIZE;
    CZEObjFrameData* second = anchor->CreateFrameData(&m_primary, info);
    // From here on the pointer in first is dangling, so only second may be read.
    EXPECT_EQ(deleted, 1); // the first, with its info
    EXPECT_EQ(TakeLog(), (Log {"a:changed(1)"}));
    ASSERT_EQ(anchor->GetFrameData(), second);
    EXPECT_EQ(second->m_unitSize.cx, -1);
    EXPECT_EQ(second->m_unitSize.cy, -1);
    // Reset deletes the frame data still held, which brings the count from 1 to 2.
    anchor->Reset();
    EXPECT_EQ(deleted, 2);
}

TEST_F(EditAnchor, OnlyClipsGetFrameData)
{
    CZEClipTrack* track = TransitionRow({{0, 30}});
    CZEClipEditAnchor* anchor = OpenEdit(TransitionRecord(track, 0), &m_primary, {});
    int deleted = 0;
    // The info is deleted even when no frame data is made, so a caller must not touch it after the
    // call, whatever the answer.
    EXPECT_EQ(anchor->CreateFrameData(&m_primary, new CountedFrameInfo(deleted)), nullptr);
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(EditAnchor, ADraggedTransitionMovesOnlyWhereItFits)
{
    // The ranges given here end one past the last frame, while GetSection answers with the last
    // frame itself: {40, 70} reads back as 40 and 69.
    CZEClipTrack* track = TransitionRow({{0, 30}, {40, 70}});
    CZEClipEditAnchor* anchor = OpenEdit(TransitionRecord(track, 1), &m_primary, {&m_a});
    CZEObjEditData* edit = anchor->GetEditData();
    auto* att = static_cast<CZETransitionEditAttData*>(edit->GetAttData());
    CZEEIFTransition* moved = track->GetTransition(1);
    int in = 0, out = 0;

    // Thirty frames from 10 would cover 10 to 39 and overlap the first transition's 0 to 29. A
    // refused move changes neither the engine object nor the kept start, and causes no report and
    // no refresh.
    EXPECT_FALSE(edit->MoveToStart(&m_primary, 10)); // over the first
    moved->GetSection(in, out);
    EXPECT_EQ(in, 40);
    EXPECT_EQ(out, 69);
    EXPECT_EQ(att->m_nStart, 40);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(m_timeline->refreshes.empty());

    // A move keeps the length: 30 frames from 80 end at 109. The engine section and the start kept
    // in the attribute data must change together.
    EXPECT_TRUE(edit->MoveToStart(&m_primary, 80));
    moved->GetSection(in, out);
    EXPECT_EQ(in, 80);
    EXPECT_EQ(out, 109);
    EXPECT_EQ(att->m_nStart, 80);
    EXPECT_EQ(TakeLog(), (Log {"a:update(1)"}));
    EXPECT_EQ(m_timeline->refreshes, (std::vector<std::string> {"0/1+before"}));

    // Placing on a range tells nobody; it answers 0 either way.
    EXPECT_EQ(edit->PlaceOnRange(200, 219), 0);
    // Since the answer says nothing about success, the section is read back. Both ends are
    // inclusive and the length may change, here from 30 frames to 20.
    moved->GetSection(in, out);
    EXPECT_EQ(in, 200);
    EXPECT_EQ(out, 219);
    EXPECT_EQ(att->m_nStart, 200);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(EditAnchor, AClipEdgeMovesOnItsRow)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    CZEClipEditAnchor* anchor = OpenEdit(ClipRecord(clip), &m_primary, {&m_a});
    // Edge 1 is the end of the clip: it moves from 24 to 20 while the start stays at 0.
    EXPECT_TRUE(anchor->GetEditData()->SetEdge(&m_primary, 20, 1));
    int in = 0, out = 0;
    anchor->GetEditData()->GetSection(in, out);
    EXPECT_EQ(in, 0);
    EXPECT_EQ(out, 20);
    EXPECT_EQ(TakeLog(), (Log {"a:update(48)"}));
    EXPECT_EQ(m_timeline->refreshes, (std::vector<std::string> {"0/0"}));
}

TEST_F(EditAnchor, AnEditThatLeftItsItemEnds)
{
    CZEClipTrack* track = TransitionRow({{0, 30}, {40, 70}});
    // CheckEditTarget answers 3 for another kind and 1 for the same item. For another item it
    // answers 0 and ends the edit with result 0, which brings the takeover question first.
    // EndEditIfTarget answers 0 whether it ended anything or not, so the log must tell: it ends
    // only on a match, with result 1 and hence no question.
    const struct {
        const char* name;
        bool check; // CheckEditTarget, else EndEditIfTarget
        int kind, row, index;
        int answer;
        Log told;
    } cases[] = {
        {"another kind", true, 2, 1, 1, 3, {}},
        {"still the item", true, 3, 1, 1, 1, {}},
        {"another item", true, 3, 1, 0, 0, {"primary:takeover", "primary:end(0)"}},
        {"end another item", false, 3, 1, 0, 0, {}},
        {"end the item", false, 3, 1, 1, 0, {"primary:end(1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZEClipEditAnchor* anchor = OpenEdit(TransitionRecord(track, 1), &m_primary, {});
        const int answer = c.check ? anchor->CheckEditTarget(nullptr, c.kind, c.row, c.index)
                                   : anchor->EndEditIfTarget(nullptr, c.kind, c.row, c.index);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(TakeLog(), c.told);
        // The expected log also gives the expected state: the edit stays open exactly in the rows
        // where nobody was told.
        EXPECT_EQ(anchor->GetEditData() != nullptr, c.told.empty());
        anchor->Reset();
    }
    // Without an edit the answer is the same 0 as for an edit that has just been ended, so 0 means
    // that no edit is left.
    EXPECT_EQ(m_mgr->GetEditAnchor()->CheckEditTarget(nullptr, 3, 1, 1), 0); // no edit
}

// --- Preset anchor ---

TEST_F(EditAnchor, APresetGetsFrameDataOnlyOfTheTimelineKind)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    CZEPreSetAnchor preset(m_mgr.get());
    m_primary.source = Engine()->GetTrackClip(m_mgr->GetClipTrack(0, 0)->m_pTrack, 0);
    for (int kind : {3, 2}) {
        SCOPED_TRACE(kind);
        preset.BeginPreset(&m_a, kind);
        EXPECT_TRUE(EditOpen());
        // Set by hand after BeginPreset. The reports below go to this parter, while m_a, which
        // began the preset, counts as the sender.
        preset.m_pPrimary = &m_primary;
        int deleted = 0;
        CZEObjFrameData* data = preset.CreateFrameData(&m_a, new CountedFrameInfo(deleted), 0);
        if (kind != 2) {
            EXPECT_EQ(data, nullptr);
            EXPECT_EQ(deleted, 1);
            EXPECT_TRUE(TakeLog().empty());
            preset.EndEdit(&m_a, 1);
            EXPECT_EQ(TakeLog(), (Log {"primary:preset-end(1)"}));
            continue;
        }
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->m_pSection[0], 3); // the source's section
        EXPECT_EQ(data->m_pSection[1], 9);
        EXPECT_EQ(data->m_unitSize.cx, 160);
        EXPECT_EQ(TakeLog(), (Log {"primary:preset-update(1)"}));
        // The exchange clears the parter's pointer, which leaves the anchor as the only one to
        // release the engine object.
        preset.m_pObject = std::exchange(m_primary.source, nullptr); // the anchor gives it back
        // Ending with 0 reports code 1 once more, then asks m_a and the primary to take over. When
        // neither does, only the primary is told of the end.
        preset.EndEdit(&m_a, 0);
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(TakeLog(), (Log {"primary:preset-update(1)", "a:preset-takeover", "primary:preset-takeover",
                                   "primary:preset-end(0)"}));
        EXPECT_EQ(preset.GetPresetKind(), 0);
        EXPECT_EQ(preset.m_pObject, nullptr);
        EXPECT_FALSE(EditOpen());
    }
}

// A property pane's frame of handles: made and reported through the preset
// anchor when a preset edit is open, even with a clip edit open too; through
// the clip edit anchor otherwise; forgotten, and nothing reported, once the
// anchor that made it no longer holds it.
TEST_F(EditAnchor, TheHandleFrameGoesThroughThePresetFirstAndIsForgottenWithTheEdit)
{
    struct Pane : CZEObjHandleDialog {
        using CZEObjHandleDialog::CZEObjHandleDialog;
        void OnFrameChanged() override {}
    } pane(m_mgr.get());
    int deleted = 0;
    EXPECT_EQ(pane.CreatePreviewFrame(nullptr), 0);
    EXPECT_EQ(pane.CreatePreviewFrame(new CountedFrameInfo(deleted)), 0) << "no edit open";
    EXPECT_EQ(deleted, 1);
    pane.NotifyFrameChange(2);
    EXPECT_TRUE(TakeLog().empty());

    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    CZEClipEditAnchor* anchor = OpenEdit(ClipRecord(clip), &m_primary, {&m_a, &m_contents.parter});
    // Both edits open: the timeline's preset of its active clip.
    m_timeline->activeRow = 0;
    // This engine object has to be released by hand after the preset has ended.
    m_timeline->parter.source = Engine()->GetTrackClip(m_mgr->GetClipTrack(0, 0)->m_pTrack, 0);
    m_mgr->SelectTimelineObject(&m_contents.parter, 2);
    CZEPreSetAnchor* preset = m_mgr->GetPresetAnchor();
    ASSERT_EQ(preset, &m_timeline->preset);
    // Drops the lines logged by the selection, so the next log shows only what making the frame
    // caused.
    TakeLog();
    ASSERT_EQ(pane.CreatePreviewFrame(new CountedFrameInfo(deleted)), 1);
    EXPECT_EQ(pane.GetPreviewFrame(), preset->GetFrameData());
    EXPECT_EQ(anchor->GetFrameData(), nullptr) << "the clip edit's anchor made none";
    const Log made = TakeLog();
    // The entry is searched for rather than compared with the whole log, since other preset lines
    // may stand beside it. The loop then rules out any line from the clip edit's side.
    EXPECT_NE(std::find(made.begin(), made.end(), "timeline:preset-update(3)"), made.end()) << testing::PrintToString(made);
    for (const std::string& entry : made)
        EXPECT_EQ(entry.find(":changed"), std::string::npos) << "the clip edit's parters hear nothing: " << entry;
    pane.NotifyFrameChange(2);
    EXPECT_EQ(TakeLog(), (Log {"timeline:preset-update(2)"}));

    // The preset ends and deletes its frame: the pane forgets it, and with
    // only the clip edit open reports nothing through a frame it never made.
    preset->EndEdit(&m_contents.parter, 1);
    Engine()->ReleaseObject(&m_timeline->parter.source); // the timeline's preset has no engine to give it back
    // One info was deleted for want of an open edit, and the second went with the preset's frame.
    EXPECT_EQ(deleted, 2);
    TakeLog();
    // The clip edit is still open here, but its anchor never made this frame, so the pane must not
    // fall back to it.
    EXPECT_EQ(pane.GetPreviewFrame(), nullptr);
    pane.NotifyFrameChange(2);
    EXPECT_TRUE(TakeLog().empty());

    // The clip edit alone: its anchor makes the frame, the other parters hear.
    ASSERT_EQ(pane.CreatePreviewFrame(new CountedFrameInfo(deleted)), 1);
    EXPECT_EQ(pane.GetPreviewFrame(), anchor->GetFrameData());
    // The anchor's own report of a new frame (1), then the pane's (3).
    EXPECT_EQ(TakeLog(), (Log {"a:changed(1)", "primary:changed(1)", "a:changed(3)", "primary:changed(3)"}));
    pane.NotifyFrameChange(4);
    EXPECT_EQ(TakeLog(), (Log {"a:changed(4)", "primary:changed(4)"}));
    // Fixed ratio marks nothing changed: the others learn it from 7 and 8.
    // The centre anchor is a changed handle flag, reported as 2.
    CZEObjFrameInfo* info = pane.GetPreviewFrame()->m_pInfo;
    info->ResetChanges();
    // The rows work on one info in turn, each switch going on and then off, so their order
    // matters. Only a changed value of 0 is compared with the info's marks; the other rows are
    // judged by style and log.
    const struct {
        void (CZEObjHandleDialog::*op)(bool);
        bool on;
        uint8_t style, changed;
        Log heard;
    } switches[] = {
        {&CZEObjHandleDialog::SetFixedRatio, true, 0x08, 0x00, {"a:changed(7)", "primary:changed(7)"}},
        {&CZEObjHandleDialog::SetFixedRatio, false, 0x00, 0x00, {"a:changed(8)", "primary:changed(8)"}},
        {&CZEObjHandleDialog::SetCenterAnchor, true, 0x10, 0x10, {"a:changed(2)", "primary:changed(2)"}},
        {&CZEObjHandleDialog::SetCenterAnchor, false, 0x00, 0x10, {"a:changed(2)", "primary:changed(2)"}},
    };
    // The mask removes the two switch bits, 0x08 and 0x10. What remains must survive each switch,
    // so with the fixed ratio on the style has to be before | 0x08.
    const uint8_t before = info->m_nStyle & uint8_t(~0x18u);
    for (const auto& s : switches) {
        // Clears the marks of the previous row, so that any found below come from this switch.
        info->ResetChanges();
        (pane.*s.op)(s.on);
        EXPECT_EQ(info->m_nStyle, before | s.style);
        // (The parters read a code 2's changes, and clear them.)
        if (s.changed == 0) {
            EXPECT_EQ(info->m_nChanged, 0);
            EXPECT_EQ(info->m_nChanged2, 0);
        }
        EXPECT_EQ(TakeLog(), s.heard);
    }
    // The frame goes with the edit, so info must not be used after this line.
    anchor->Reset();
    EXPECT_EQ(pane.GetPreviewFrame(), nullptr);
    pane.NotifyFrameChange(4);
    EXPECT_TRUE(TakeLog().empty());
}

} // namespace
