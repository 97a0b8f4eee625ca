// Clip filters tried as a preset on the timeline: the previewed filter sits
// on the selected clip, marked and unrecorded; the preview's end through
// the dock's preset partner keeps it as one add-filter undo step or takes
// it off again, recording nothing. Activating another track ends a running
// preview (kept) and a running clip edit. A list changed at once undoes whole.
#include <memory>
#include <utility>
#include <vector>

#include "ClipEditFixture.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipTrack.h"
#include "ZEObjEditModeData.h"
#include "ZETrackData.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

namespace {

using namespace clipedit;

constexpr uint8_t kEditMark = 0x04;

class ClipFilters : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        Rows()->GetThumbMaker()->Hold();
        Build({C(0, 49), C(50, 99)});
        m_history.Clear();
        Select(1);
    }
    CZETrackData* Clip() const { return Row()->GetTrackItem(1)->GetUnit(); }
    int FilterCount() const { return Clip()->m_pFilters ? Clip()->m_pFilters->GetCount() : 0; }
    bool Marked() const { return (Row()->GetTrackItem(1)->m_nFlags & kEditMark) != 0; }
    // A filter preview started as the clip manager starts one, with the
    // dock's partner as its primary, and a blur added to the clip.
    CZEPreSetAnchor* Preview()
    {
        CZEPreSetAnchor* anchor = Rows()->GetPresetAnchor();
        anchor->BeginPreset(nullptr, 2);
        anchor->m_pPrimary = m_dock->GetPresetParter();
        EXPECT_NE(anchor->m_pPrimary, nullptr);
        EXPECT_NE(m_dock->AddEffectToSelectedClip(1, 16), nullptr);
        return anchor;
    }
};

TEST_F(ClipFilters, AKeptPresetIsOneAddFilterStep)
{
    // One filter on the clip already: the preset's comes after it.
    ASSERT_NE(m_dock->AddEffectToSelectedClip(2, 2), nullptr);
    const std::string before = Snapshot();
    const int done = m_history.GetDoneCount();
    CZEPreSetAnchor* anchor = Preview();
    EXPECT_EQ(FilterCount(), 2);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(m_history.GetDoneCount(), done) << "a preview records nothing";
    anchor->EndEdit(nullptr, 0);
    EXPECT_EQ(anchor->GetPresetKind(), 0);
    EXPECT_FALSE(Marked());
    ASSERT_EQ(FilterCount(), 2);
    EXPECT_EQ(m_history.GetDoneCount(), done + 1) << "one add-filter step";
    const std::string after = Snapshot();
    for (int round = 0; round < 2; ++round) {
        ZE_Undo();
        EXPECT_EQ(FilterCount(), 1);
        EXPECT_EQ(Clip()->m_pFilters->GetAt(0)->GetCategory(), 2) << "the earlier filter stays";
        EXPECT_EQ(Snapshot(), before);
        ZE_Redo();
        EXPECT_EQ(FilterCount(), 2);
        EXPECT_EQ(Clip()->m_pFilters->GetAt(1)->GetEffectId(), 16);
        EXPECT_EQ(Snapshot(), after);
    }
}

TEST_F(ClipFilters, AnEndedPresetTakesItsFilterBack)
{
    const std::string before = Snapshot();
    const int done = m_history.GetDoneCount();
    CZEPreSetAnchor* anchor = Preview();
    ASSERT_EQ(FilterCount(), 1);
    anchor->EndEdit(nullptr, 1);
    EXPECT_EQ(FilterCount(), 0);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(m_history.GetDoneCount(), done);
    EXPECT_EQ(Snapshot(), before);
    // Nothing previewed: nothing to keep.
    EXPECT_EQ(Rows()->CommitPresetTarget(), 0);
}

// Whatever runs when another track becomes active ends: a preview is kept
// as one undo step, a clip edit closes (the document's edit bit clears), and
// with nothing running nothing is recorded.
TEST_F(ClipFilters, AnotherActiveTrackEndsTheRunningEdits)
{
    const struct {
        const char* name;
        bool preview, clipEdit;
    } cases[] = {
        {"nothing runs", false, false},
        {"a preview", true, false},
        {"a clip edit", false, true},
        {"both", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows()->ActivateRow(Row(0, 0), true);
        Select(1);
        const int done = m_history.GetDoneCount();
        const int filters = FilterCount();
        CZEPreSetAnchor* preset = c.preview ? Preview() : nullptr;
        CZEClipEditAnchor* anchor = m_mgr->GetEditAnchor();
        if (c.clipEdit) {
            CVXIFObject* trackClip = Engine()->GetTrackClip(m_mgr->GetClipTrack(0, 0)->m_pTrack, 1);
            m_mgr->BeginClipEdit(nullptr, new CZETClipEditModeData(Engine(), 1, Clip(), trackClip, 50, 0, 0, 1));
            ASSERT_EQ(anchor->GetEditKind(), 2);
            EXPECT_TRUE(m_state->GetWord(ZE_WORD_DOCUMENT).GetValue() & ZE_DOC_EDIT_OPEN);
        }
        Rows()->ActivateRow(Row(0, 1), true);
        EXPECT_EQ(Rows()->GetActiveIndex(), 1);
        EXPECT_EQ(Rows()->GetPresetAnchor()->GetPresetKind(), 0);
        EXPECT_EQ(anchor->GetEditKind(), 0);
        EXPECT_FALSE(m_state->GetWord(ZE_WORD_DOCUMENT).GetValue() & ZE_DOC_EDIT_OPEN);
        EXPECT_FALSE(Marked());
        EXPECT_EQ(FilterCount(), filters + (preset ? 1 : 0)) << "a preview's filter stays";
        EXPECT_EQ(m_history.GetDoneCount(), done + (preset ? 1 : 0));
    }
}

// A clip's list changed at once, [A, B, C] to [C, A] (B deleted, C moved to
// the front), is one undo step from the list as it was: undo gives back
// every filter in its place (B not at the end), redo the change.
TEST_F(ClipFilters, AListChangedAtOnceUndoesToItsOrder)
{
    CVXIFObject* track = Row()->GetEngineTrack();
    for (const auto& [category, id] : {std::pair{1, 16}, std::pair{2, 1}, std::pair{2, 2}})
        ASSERT_NE(m_mgr->AddClipFilter(track, 1, Clip(), category, id), nullptr);
    using Entry = std::pair<int, int>;
    const auto list = [this] {
        std::vector<Entry> entries;
        for (int i = 0; i < FilterCount(); ++i) {
            CZEEIFFilter* filter = Clip()->m_pFilters->GetAt(i);
            entries.emplace_back(filter->GetCategory(), filter->GetEffectId());
        }
        return entries;
    };
    const std::vector<Entry> abc = {{1, 16}, {2, 1}, {2, 2}};
    const std::vector<Entry> ca = {{2, 2}, {1, 16}};
    ASSERT_EQ(list(), abc);
    const std::string before = Snapshot();
    const int done = m_history.GetDoneCount();

    std::unique_ptr<CZEFilterData> snapshot(Clip()->m_pFilters->Clone());
    m_mgr->RemoveClipFilter(track, 1, Clip(), 1);
    ASSERT_EQ(m_mgr->MoveClipFilter(track, 1, Clip(), 1, 0), 1);
    ASSERT_EQ(list(), ca);
    CZEUndoTClipMakeAdt adapter(Rows());
    ASSERT_TRUE(adapter.RecordFilters(Row(), 0, 1, std::move(snapshot)));
    ASSERT_NE(adapter.Push(ZE_TCLIP_EDIT_FILTERS, 0, 0, 1), 0);
    EXPECT_EQ(m_history.GetDoneCount(), done + 1);
    const std::string after = Snapshot();

    for (int round = 0; round < 2; ++round) {
        ZE_Undo();
        EXPECT_EQ(list(), abc) << "B back in its place";
        EXPECT_EQ(Snapshot(), before);
        ZE_Redo();
        EXPECT_EQ(list(), ca);
        EXPECT_EQ(Snapshot(), after);
    }
}

} // namespace

// A clip with effects moved along its row or onto another row keeps them
// through undo and redo (the redo inserted the clip without them).
TEST_F(ClipFilters, AMovedClipKeepsItsEffectsThroughUndoAndRedo)
{
    ASSERT_NE(m_dock->AddEffectToSelectedClip(1, 16), nullptr);
    ASSERT_NE(m_dock->AddEffectToSelectedClip(1, 20), nullptr);
    const auto effectsAt = [&](int row, int index) {
        CZETrackItem* item = Row(0, row)->GetTrackItem(index);
        CZEFilterData* filters = item && item->GetUnit() ? item->GetUnit()->m_pFilters : nullptr;
        std::vector<int> ids;
        for (int i = 0; filters && i < filters->GetCount(); ++i)
            ids.push_back(filters->GetAt(i)->GetEffectId());
        return ids;
    };
    const std::vector<int> effects{16, 20};
    ASSERT_EQ(effectsAt(0, 1), effects);
    OneStep([&] { return Rows()->MoveTClip(1, 30, 1); }, [&] {
        EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 49), B(50, 79), C(80, 129)}));
        EXPECT_EQ(effectsAt(0, 2), effects) << "moved";
    });
    EXPECT_EQ(effectsAt(0, 2), effects) << "redone";
    ZE_Undo();
    EXPECT_EQ(effectsAt(0, 1), effects) << "undone";
    Build({C(0, 29)}, 0, 1);
    Rows()->SetActiveTrackAt(0, 0);
    OneStep([&] { return Rows()->MoveTClipToTrack(1, 1, 0, 0); }, [&] {
        EXPECT_EQ(Spans(0, 1), (std::vector<Span>{C(0, 29), B(30, 49), C(50, 99)}));
        EXPECT_EQ(effectsAt(1, 2), effects) << "moved to the other row";
    });
    EXPECT_EQ(effectsAt(1, 2), effects) << "redone on the other row";
}
