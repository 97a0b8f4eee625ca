// The records of an open edit on the real engine: the edited-object records
// and the attribute data that answers for the edited item (a track clip, a
// transition, a media without an engine object).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "EditTestSupport.h"
#include "TempDir.h"
#include "VXTextFunc.h"
#include "ZEUIResources.h"

using namespace plantest;

namespace {

// The tests build edit data straight from a record with ZE_NewObjEditData and hold it themselves,
// instead of opening an edit on the anchor. The questions then go to the attribute data, whose
// class depends on the record, and the answers are compared with the engine's objects. Where an
// answer is kept after the first request, the test asks twice or changes the source in between.
class EditRecords : public EditSuite {};

TEST_F(EditRecords, ATransitionAnswersFromItsEngineObjectAndFollowsItsMoves)
{
    CZEClipTrack* track = TransitionRow({{0, 30}, {100, 150}});
    CZEClipEditAnchor* anchor = m_mgr->GetEditAnchor();
    std::unique_ptr<CZEObjEditData> edit(ZE_NewObjEditData(anchor, TransitionRecord(track, 1)));
    ASSERT_NE(edit, nullptr);
    auto* att = dynamic_cast<CZETransitionEditAttData*>(edit->GetAttData());
    ASSERT_NE(att, nullptr);

    // Starting from -1 shows that the call writes both values.
    int section[2] = {-1, -1};
    // The section is relative to the transition's own start: 100 to 149 in the engine becomes 0 to
    // 49, which makes 50 frames.
    EXPECT_TRUE(att->GetSection(section));
    EXPECT_EQ(section[0], 0);
    EXPECT_EQ(section[1], 49); // engine 100..149
    EXPECT_EQ(att->GetLength(), 50);
    EXPECT_EQ(att->GetFirstInfo(), 1);  // the row
    EXPECT_EQ(att->GetSecondInfo(), 0); // video
    EXPECT_FALSE(att->IsUnlimited());
    EXPECT_EQ(att->GetEditOrigin(), 0);
    EXPECT_EQ(att->m_nStart, 100);
    EXPECT_EQ(edit->GetFeature(), track->GetTransition(1));

    // The kept index decides, on the transition's own row only.
    const struct {
        // The table is run twice, before and after SetPlace, with the expected answers for index 1
        // and index 3 swapped. Row 0 never matches.
        int index, row;
        bool before, after;
    } cases[] = {{1, 1, true, false}, {3, 1, false, true}, {1, 0, false, false}, {3, 0, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(att->IsEditing(c.index, c.row), c.before) << c.index << "," << c.row;
    // The track holds only two transitions, so index 3 can match only because the record compares
    // its own kept index and does not look at the track.
    att->SetPlace(200, 3);
    for (const auto& c : cases)
        EXPECT_EQ(att->IsEditing(c.index, c.row), c.after) << c.index << "," << c.row;
    EXPECT_EQ(att->GetItemIndex(), 3);
}

TEST_F(EditRecords, ATransitionsNameIsReadOnce)
{
    TempDir data;
    std::ofstream(data.File("ZEResENU.txt"), std::ios::binary) << "ZERes\t1\tENU\n7001\tCross fade\n7002\tWipe\n";
    const char* previous = getenv("VX_DATA_PATH");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("VX_DATA_PATH", data.Path().c_str(), 1);
    auto resources = std::make_unique<CZEUIResources>();

    CZEClipTrack* track = TransitionRow({{10, 40}});
    track->GetTransition(0)->m_nNameId = 7001;
    std::unique_ptr<CZEObjEditData> edit(ZE_NewObjEditData(m_mgr->GetEditAnchor(), TransitionRecord(track, 0)));
    const VXWChar* name = edit->GetName();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(ZE_ToUtf8(name), "Cross fade");
    // The id now names another text, yet the same pointer and the old text must come back: the
    // first request stored the name.
    track->GetTransition(0)->m_nNameId = 7002;
    EXPECT_EQ(edit->GetName(), name);
    EXPECT_EQ(ZE_ToUtf8(edit->GetName()), "Cross fade");

    resources.reset();
    // An empty saved string cannot tell an unset variable from an empty one, so the pointer
    // decides which way to restore.
    if (previous)
        setenv("VX_DATA_PATH", saved.c_str(), 1);
    else
        unsetenv("VX_DATA_PATH");
}

TEST_F(EditRecords, ATrackClipAnswersFromItsRecordAndUnit)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    std::unique_ptr<CZEObjEditData> edit(ZE_NewObjEditData(m_mgr->GetEditAnchor(), ClipRecord(clip, 2)));
    auto* att = dynamic_cast<CZETClipEditAttData*>(edit->GetAttData());
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(ZE_ToUtf8(edit->GetName()), "Clip");
    EXPECT_EQ(att->GetFirstInfo(), 3);  // video
    EXPECT_EQ(att->GetSecondInfo(), 0); // normal pool
    // This is the 2 passed to ClipRecord above.
    EXPECT_EQ(att->GetEditOrigin(), 2);
    // The arguments are index and row, and both must match.
    EXPECT_TRUE(att->IsEditing(0, 0));
    EXPECT_FALSE(att->IsEditing(0, 1));
    EXPECT_FALSE(att->IsEditing(1, 0));

    CZEEIFClipUnit* unit = att->GetUnitEIF();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(att->GetUnitEIF(), unit); // kept
    EXPECT_EQ(att->GetLength(), unit->GetLength());
    int section[2] = {-1, -1};
    EXPECT_TRUE(att->GetSection(section));
    EXPECT_EQ(section[0], 0);
    EXPECT_EQ(section[1], 24);
    EXPECT_EQ(edit->GetTrackItem(), clip);
    EXPECT_EQ(edit->GetClipIndex(), 0);
}

TEST_F(EditRecords, WithoutAnEngineObjectTheUnitQuestionsAnswerNothing)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    // The record carries a media and index 4 but a null engine object.
    std::unique_ptr<CZEObjEditData> edit(
        ZE_NewObjEditData(m_mgr->GetEditAnchor(), new CZEClipEditModeData(4, video, nullptr)));
    auto* att = dynamic_cast<CZEClipEditAttData*>(edit->GetAttData());
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(att->GetUnitEIF(), nullptr);
    EXPECT_EQ(att->GetLength(), 0);
    // Filled with 7 to show that the failing GetSection still writes zeros.
    int section[2] = {7, 7};
    EXPECT_FALSE(att->GetSection(section));
    EXPECT_EQ(section[0], 0);
    EXPECT_EQ(section[1], 0);
    EXPECT_EQ(att->GetItemIndex(), 4);
    EXPECT_TRUE(att->IsEditing(4, 9)); // the contents have no rows
    // This answer comes from the media, so it needs no engine object: 3, as for the video clip on
    // the track.
    EXPECT_EQ(att->GetFirstInfo(), 3);
}

} // namespace
