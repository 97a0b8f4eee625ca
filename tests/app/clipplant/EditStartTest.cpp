// The clip manager's edit start on the real engine: the edit data by kind,
// the snapshot, the application state's edit bit and the windows that join;
// the timeline preset select; the length and range changes of an edited
// track clip on its row.
#include <gtest/gtest.h>

#include <functional>

#include "EditTestSupport.h"

using namespace plantest;

namespace {

// A record of a kind no edit knows; notes its own end.
class StrayRecord : public CZEObjEditModeData {
public:
    // Keeps a reference to the caller's flag, so that flag has to outlive the record.
    explicit StrayRecord(bool& deleted) : CZEObjEditModeData(0, nullptr, nullptr), m_deleted(deleted) {}
    ~StrayRecord() override { m_deleted = true; }
    int GetKind() const override { return 5; }
    bool& m_deleted;
};

class EditStart : public EditSuite {
protected:
    // The log belongs to the base suite and is built before this parter, which keeps a reference
    // to it. Notes from the sender and from the windows therefore end up in one ordered list.
    Parter m_sender {"sender", m_log};
};

TEST_F(EditStart, AnUnknownKindMakesNoEditButTheWindowsStillJoin)
{
    bool deleted = false;
    // The timeline's own parter is the sender here, so it gets the begin note and is not asked to
    // join a second time. The record is handed over: the test never deletes it and only watches
    // the flag.
    CZEClipEditAnchor* anchor = m_mgr->BeginClipEdit(&m_timeline->parter, new StrayRecord(deleted));
    ASSERT_EQ(anchor, m_mgr->GetEditAnchor());
    EXPECT_EQ(anchor->GetEditData(), nullptr);
    EXPECT_EQ(anchor->GetSnapshot(), nullptr);
    EXPECT_EQ(anchor->GetBackDataMgr().GetCount(), 0);
    EXPECT_EQ(TakeLog(), (Log {"timeline:begin-none", "player:join", "contents:join"}));
    EXPECT_TRUE(deleted); // no edit data took it
}

TEST_F(EditStart, AnEditTakesASnapshotOfItsKindAndTheWindowsJoinInOrder)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    CZEClipTrack* track = TransitionRow({{0, 30}});
    const struct {
        const char* name;
        // Each record is made by a function just before its edit begins, because beginning the
        // edit takes the record over.
        std::function<CZEObjEditModeData*()> record;
        int kind;
        bool snapshot;
    } cases[] = {
        {"media", [&] { return new CZEClipEditModeData(0, clip->m_pMedia, nullptr); }, 1, false},
        {"track clip", [&] { return ClipRecord(clip); }, 2, true},
        {"transition", [&] { return TransitionRecord(track, 0); }, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZEClipEditAnchor* anchor = m_mgr->BeginClipEdit(&m_sender, c.record());
        ASSERT_NE(anchor->GetEditData(), nullptr);
        EXPECT_EQ(anchor->GetEditKind(), c.kind);
        EXPECT_EQ(anchor->GetPrimaryParter(), &m_sender);
        EXPECT_EQ(anchor->GetSnapshot() != nullptr, c.snapshot);
        if (c.snapshot)
            EXPECT_NE(ZE_GetBackDataOfKind(c.kind, anchor->GetSnapshot()), nullptr);
        EXPECT_TRUE(EditOpen());
        // The sender is not one of the windows this time, so all three windows join, with the
        // timeline last.
        EXPECT_EQ(TakeLog(), (Log {"sender:begin", "player:join", "contents:join", "timeline:join"}));
        // The primary parter is kept apart from this list: the three are the player, the contents
        // window and the timeline.
        EXPECT_EQ(anchor->GetParters().GetCount(), 3);
        // Ends the edit so that the next kind starts with the edit bit down. The notes this causes
        // are dropped below.
        anchor->EndEdit(&m_sender, 1);
        EXPECT_FALSE(EditOpen());
        TakeLog();
    }
}

TEST_F(EditStart, TheLengthOfAClipOnALockedRowStays)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    // The locked round comes first and must leave every field at its initial value. The unlocked
    // round then shows the same call taking effect.
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        m_timeline->locked = locked;
        m_timeline->busy.clear();
        CZEClipEditAnchor* anchor = m_mgr->BeginClipEdit(&m_sender, ClipRecord(clip));
        TakeLog();
        auto* edit = dynamic_cast<CZETClipEditData*>(anchor->GetEditData());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->SetClipLength(&m_sender, 10, 0), locked ? 0 : 1);
        int in = 0, out = 0;
        edit->GetSection(in, out);
        // The clip starts at 0, so a length of 10 ends it on frame 0 + 10 - 1 = 9. On a locked row
        // the old last frame 24 stays.
        EXPECT_EQ(out, locked ? 24 : 9);
        // The row is marked busy before the change and freed after it. A locked row is refused
        // before either happens.
        EXPECT_EQ(m_timeline->busy, (locked ? std::vector<bool> {} : std::vector<bool> {true, false}));
        // The 7 is what the timeline double returns from SetUnitLength on success. The previous
        // length is 24 - 0 + 1 = 25.
        EXPECT_EQ(edit->m_nResult, locked ? 0 : 7);
        EXPECT_EQ(edit->m_nPrevLength, locked ? 0 : 25);
        EXPECT_EQ(edit->m_nPrevOut, locked ? 0 : 24);
        EXPECT_EQ(edit->m_pClipInfo, locked ? nullptr : &m_timeline->info);
        const Log told {"player:update(32)", "contents:update(32)", "timeline:update(32)"};
        EXPECT_EQ(TakeLog(), locked ? Log {} : told);
        anchor->Reset();
        // Puts the clip back to frames 0 to 24 for the next round, after the reset has let go of
        // the edit.
        ASSERT_NE(m_mgr->SetTrackClipSection(0, 0, 0, 0, 24), 0);
    }
}

TEST_F(EditStart, AClipRangePushesTheNextClipsOnlyWithoutALength)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    CZEClipEditAnchor* anchor = m_mgr->BeginClipEdit(&m_sender, ClipRecord(clip));
    TakeLog();
    CZEObjEditData* edit = anchor->GetEditData();
    EXPECT_EQ(edit->SetClipRange(&m_sender, -1, true), 1);
    EXPECT_EQ(TakeLog(), (Log {"player:update(32)", "contents:update(32)", "timeline:update(32)"}));
    EXPECT_EQ(edit->SetClipRange(&m_sender, 12, false), 1);
    EXPECT_TRUE(TakeLog().empty());
    // kind, row, index, length, push, with unit, with clip
    EXPECT_EQ(m_timeline->resizes, (std::vector<std::vector<int>> {{0, 0, 0, -1, 1, 1, 1}, {0, 0, 0, 12, 0, 1, 1}}));
}

TEST_F(EditStart, SelectingATimelineObjectNeedsAnActiveRow)
{
    const struct {
        const char* name;
        // At -1 the timeline double returns no row. Otherwise this number is the index it reports,
        // which the preset keeps as its item index.
        int activeRow;
        int kind;
        bool anchor;
        Log told;
    } cases[] = {
        {"no active row", -1, 3, false, {}},
        {"a transition", 2, 3, true, {"player:preset(3)"}},
        {"another kind keeps the anchor", 2, 1, true, {"player:preset(1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_timeline->activeRow = c.activeRow;
        m_mgr->SelectTimelineObject(&m_sender, c.kind);
        EXPECT_EQ(m_mgr->GetPresetAnchor(), c.anchor ? &m_timeline->preset : nullptr);
        EXPECT_EQ(TakeLog(), c.told);
    }
    CZEPreSetAnchor& preset = m_timeline->preset;
    // The last case asked for kind 1, yet the anchor still holds the 3 of the case before: a
    // second select reuses the anchor and only tells the player the new kind.
    EXPECT_EQ(preset.GetPresetKind(), 3);
    EXPECT_EQ(preset.m_pPrimary, &m_timeline->parter);
    EXPECT_EQ(preset.m_nItemIndex, 2);
    EXPECT_EQ(preset.GetParters().GetCount(), 1); // the sender
    EXPECT_TRUE(EditOpen());
}

TEST_F(EditStart, FieldEditsGoToTheirEffectRow)
{
    CZEClipTrack* track = TransitionRow({{0, 30}, {40, 70}});
    CZEClipEditAnchor* anchor = m_mgr->BeginClipEdit(&m_sender, TransitionRecord(track, 1));
    TakeLog();
    CZEObjEditData* edit = anchor->GetEditData();
    // The record is for transition 1 of row 1, so the row call is logged as "edge 0/1/1 45/0" and
    // the parters get code 2. The placement below gives code 4.
    EXPECT_TRUE(edit->SetEdge(&m_sender, 45, 0));
    EXPECT_EQ(TakeLog(), (Log {"player:update(2)", "contents:update(2)", "timeline:update(2)"}));
    EXPECT_EQ(edit->ApplyPlacement(&m_sender), 1);
    EXPECT_EQ(TakeLog(), (Log {"player:update(4)", "contents:update(4)", "timeline:update(4)"}));
    EXPECT_EQ(ZE_ApplyEditParam(edit, nullptr, &m_sender), 0); // a transition takes no parameter
    anchor->EndEdit(&m_sender, 1);
    TakeLog();

    // A trans-filter: the row's notify code goes to the other parters.
    auto* filter = new CZETransFilterEditModeData(0, track->GetTransition(0), 0, 0, 1);
    anchor = m_mgr->BeginClipEdit(&m_sender, filter);
    TakeLog();
    // The row succeeds both times. With code 0 the edit still returns 1 but tells nobody, while 6
    // is passed on as the update code.
    for (int code : {0, 6}) {
        m_timeline->paramCode = code;
        EXPECT_EQ(ZE_ApplyEditParam(anchor->GetEditData(), nullptr, &m_sender), 1);
        const Log told {"player:update(6)", "contents:update(6)", "timeline:update(6)"};
        EXPECT_EQ(TakeLog(), code ? told : Log {});
    }
    // A trans-filter has no placement of its own: the call returns 0 and adds no "place" line to
    // the row calls below.
    EXPECT_EQ(anchor->GetEditData()->ApplyPlacement(&m_sender), 0);
    EXPECT_EQ(m_timeline->fieldCalls,
              (std::vector<std::string> {"edge 0/1/1 45/0", "place 0/1/1", "param 0/1/0", "param 0/1/0"}));
}

} // namespace
