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
        Rows()->GetThumbMaker()->Stop(true);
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

// it off again, recording nothing. Activating another track ends a running
// preview (kept) and a running clip edit. A list changed at once undoes whole.
#include <memory>
#include <utility>
#include <vector>

    }
}

} // namespace
