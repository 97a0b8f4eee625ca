// Key frames of the engine filter: the published "ani_kfrm", the list's
// speed, deletion down to one key, the first key kept per filter, exchange
// records, kind-8 handles and key-frame undo.
#include <gtest/gtest.h>

#include <memory>

#include "FilterTestSupport.h"
#include "ModelTestSupport.h"

namespace vxtest {
namespace {

// Two different values for id 102, "pos_y", one for each filter in EachFilterKeepsItsOwnFirstKey,
// so that a first key shared between filters would show up as the wrong box[1].
constexpr float kFirstY = 0.25f;
constexpr float kSecondY = 0.75f;

class FilterKeyFrameTest : public ModelTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, before the catalogue takes the pointer that m_profile holds.
        ModelTest::SetUp();
        m_catalogue = std::make_unique<TestCatalogue>(m_profile.get());
    }
    // Destroying the catalogue puts back the one that was installed before it, so a test leaves
    // the engine's catalogue as it found it.
    void TearDown() override { m_catalogue.reset(); }

    // A mask on a 100-frame clip with keys at the given positions; each key's
    // box x is its position.
    std::unique_ptr<TestMaskFilter> Mask(std::initializer_list<int> keys)
    {
        auto mask = std::make_unique<TestMaskFilter>(m_profile.get());
        // Section and length are set before any key, because the first AddKeyFrame creates the
        // list and the list takes both from the filter.
        mask->GetFilter()->SetSection(0, 99);
        mask->GetFilter()->Set("OCLIP_Len", 100);
        for (int position : keys) {
            // AddKeyFrame copies box into the new key, so box[0] has to be written first. For {0,
            // 40, 80} the key at 40 holds x 40, and box[0] itself is left at 80. With no positions
            // the mask has no list at all.
            mask->box[0] = static_cast<float>(position);
            mask->AddKeyFrame(position);
        }
        return mask;
    }
    static float BoxX(CVXIFFilter* filter, int index)
    {
        // Positions here are not negative, so -1 can only mean that GetKeyFrameValue wrote
        // nothing, as it does when there is no list.
        float x = -1.0f;
        filter->GetKeyFrameValue(101, index, &x);
        return x;
    }

    std::unique_ptr<TestCatalogue> m_catalogue;
};

TEST_F(FilterKeyFrameTest, WithoutListTheKeyFrameOperationsAnswerTheirFailureValues)
{
    TestFilter filter(m_profile.get());
    EXPECT_EQ(filter.GetKeyFrameType(), -1);
    EXPECT_EQ(filter.GetKeyFrameCount(), 0);
    EXPECT_EQ(filter.HasKeyFrames(), 0);
    EXPECT_EQ(filter.GetKeyFramePosition(0), -1);
    EXPECT_EQ(filter.SetKeyFramePosition(0, 5), -1);
    EXPECT_EQ(filter.GetKeyFrameInfo(), nullptr);
    EXPECT_EQ(filter.CopyKeyFrameValues(0), nullptr);
    // A real record, so this -1 is not the answer to a null argument, which
    // CopiedValuesPasteIntoAnotherKey covers.
    CVXIFKFrameValueData values(0);
    EXPECT_EQ(filter.PasteKeyFrameValues(&values, 0), -1);
    EXPECT_EQ(filter.GetKeyFrameObject(), nullptr);
    EXPECT_EQ(filter.MakeKeyFrameUndo(nullptr), nullptr);
    EXPECT_EQ(filter.SetKeyFrameInfo(nullptr), 0);
    EXPECT_EQ(filter.SetKeyFrameObject(nullptr), 0);
    // These calls return nothing; the test asks only that they come back without a list and that
    // HasKeyFrames still answers 0 at the end.
    filter.ApplyKeyFrameUndo(nullptr, 1);
    filter.DeleteKeyFrame(0);
    filter.ClearKeyFrames();
    // The base's key-frame operations leave the plain effect alone.
    filter.AddKeyFrame(3);
    int32_t value = 0;
    EXPECT_EQ(filter.SetKeyFrameValue(101, 0, &value), 0);
    EXPECT_EQ(filter.GetKeyFrameValue(101, 0, &value), 0);
    EXPECT_EQ(filter.HasKeyFrames(), 0);
}

TEST_F(FilterKeyFrameTest, TheListIsPublishedAsAniKfrmWhileItExists)
{
    auto mask = Mask({0, 40, 80});
    ASSERT_EQ(mask->HasKeyFrames(), 1);
    EXPECT_EQ(mask->GetFilter()->GetData("ani_kfrm"), mask->GetKeyFrameList());
    EXPECT_EQ(mask->GetKeyFrameCount(), 3);
    EXPECT_EQ(mask->GetKeyFramePosition(1), 40);
    // 50 still lies between the keys at 0 and 80, so the moved key stays at index 1.
    EXPECT_EQ(mask->SetKeyFramePosition(1, 50), 1);
    EXPECT_EQ(KeyPositions(mask.get()), (std::vector<int>{0, 50, 80}));
    mask->SetKeyFrameType(EVX_KEYFRM_CUBIC_IN);
    EXPECT_EQ(mask->GetKeyFrameType(), EVX_KEYFRM_CUBIC_IN);
    // 99 is not accepted as a type, and the type set before it stays in force.
    mask->SetKeyFrameType(99);
    EXPECT_EQ(mask->GetKeyFrameType(), EVX_KEYFRM_CUBIC_IN);

    mask->ClearKeyFrames();
    EXPECT_EQ(mask->HasKeyFrames(), 0);
    // The property has to go together with the list, or a reader would follow a pointer to a list
    // that is no longer there. It must read as empty both as a pointer and as an integer.
    EXPECT_EQ(mask->GetFilter()->GetData("ani_kfrm"), nullptr);
    EXPECT_EQ(mask->GetFilter()->GetInt("ani_kfrm"), 0);
}

TEST_F(FilterKeyFrameTest, TheListFollowsTheClipSpeed)
{
    struct Case {
        int speedPercent; // "OCLIP_Speed"; 0: never attached
        // Expected GetSpeed(): the size of the percentage divided by 100, or -1 where the list
        // gets no factor of its own.
        float factor;
    };
    // The sign is dropped, so -150 gives 150 / 100 = 1.5. The values 100 and -1 both give -1
    // rather than 1.0 or 0.01, just as a filter without the property does.
    const Case cases[] = {{100, -1.0f}, {-1, -1.0f}, {0, -1.0f}, {50, 0.5f}, {200, 2.0f}, {-150, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedPercent);
        TestMaskFilter mask(m_profile.get());
        mask.GetFilter()->SetSection(5, 60);
        mask.GetFilter()->Set("OCLIP_Len", 100);
        // For 0 the property is left unset, which is a different state from a stored 0.
        if (c.speedPercent)
            mask.GetFilter()->Set("OCLIP_Speed", c.speedPercent);
        // Creates the list, so section, length and speed must all be in place by now.
        mask.AddKeyFrame(0);
        // The exchange record belongs to the caller, hence the unique_ptr.
        std::unique_ptr<CVXIFDKFrameInfo> info(mask.GetKeyFrameInfo());
        ASSERT_TRUE(info);
        EXPECT_FLOAT_EQ(info->GetSpeed(), c.factor);
        EXPECT_EQ(info->GetClipLength(), 100);
        int in = 0;
        int out = 0;
        info->GetSection(in, out);
        EXPECT_EQ(in, 5);
        EXPECT_EQ(out, 60);
    }
}

TEST_F(FilterKeyFrameTest, AnExistingListIsNeverReplacedByANewOne)
{
    auto mask = Mask({0, 30});
    CVXMIAniKeyFrame* list = mask->GetKeyFrameList();
    // The answer 1 means that the filter has a list, not that one was made: the pointer and both
    // keys stay as they were.
    EXPECT_EQ(VXEffect_CreateKeyFrameList(mask.get()), 1);
    EXPECT_EQ(mask->GetKeyFrameList(), list);
    EXPECT_EQ(mask->GetKeyFrameCount(), 2);
}

TEST_F(FilterKeyFrameTest, DeletingDownToOneKeyDropsTheList)
{
    auto mask = Mask({0, 30, 60});
    // Two keys remain, at 0 and 30, which is still enough for a list.
    mask->DeleteKeyFrame(2);
    EXPECT_EQ(mask->HasKeyFrames(), 1);
    // Only the key at 0 would remain, so the whole list goes, and its property with it.
    mask->DeleteKeyFrame(1);
    EXPECT_EQ(mask->HasKeyFrames(), 0);
    EXPECT_EQ(mask->GetFilter()->GetData("ani_kfrm"), nullptr);
    EXPECT_EQ(mask->GetFilter()->GetInt("ani_kfrm"), 0);
}

// The writes to the two filters alternate, so a first key stored per class instead of per filter
// would hold the values of whichever filter wrote last.
TEST_F(FilterKeyFrameTest, EachFilterKeepsItsOwnFirstKey)
{
    auto first = Mask({0, 50});
    auto second = Mask({0, 70});
    second->SetKeyFrameValue(101, 0, &kSecondY);
    first->SetKeyFrameValue(102, 0, &kFirstY);
    second->SetKeyFrameValue(102, 0, &kSecondY);
    // Leaves one key, so the list is dropped and the first key's values return to box. Mask left
    // box[0] at 50; the 0 expected below shows that it was restored from the key at 0.
    first->DeleteKeyFrame(1);
    second->ClearKeyFrames();
    EXPECT_FLOAT_EQ(first->box[0], 0.0f);
    EXPECT_FLOAT_EQ(first->box[1], kFirstY);
    EXPECT_FLOAT_EQ(second->box[0], kSecondY);
    EXPECT_FLOAT_EQ(second->box[1], kSecondY);
}

TEST_F(FilterKeyFrameTest, ExchangeRecordsRebuildTheSameList)
{
    auto source = Mask({0, 25, 75});
    // The target starts without a list, so SetKeyFrameInfo has to create one.
    auto target = Mask({});
    std::unique_ptr<CVXIFDKFrameInfo> info(source->GetKeyFrameInfo());
    EXPECT_EQ(target->SetKeyFrameInfo(info.get()), 1);
    // The record goes before the checks, so the target must hold copies of its keys and values.
    info.reset();
    EXPECT_EQ(KeyPositions(target.get()), (std::vector<int>{0, 25, 75}));
    EXPECT_FLOAT_EQ(BoxX(target.get(), 1), 25.0f);
    EXPECT_EQ(target->GetFilter()->GetData("ani_kfrm"), target->GetKeyFrameList());

    // A record of the filter's own list, which goes while it is read.
    std::unique_ptr<CVXIFDKFrameInfo> own(target->GetKeyFrameInfo());
    EXPECT_EQ(target->SetKeyFrameInfo(own.get()), 1);
    own.reset();
    EXPECT_EQ(KeyPositions(target.get()), (std::vector<int>{0, 25, 75}));

    // A record without keys leaves the list as it is.
    CVXIFDKFrameInfo empty(100, 0, 0, 99, -1.0f);
    // The refusal has to come before the old list is dropped, otherwise the three keys would be
    // lost.
    EXPECT_EQ(target->SetKeyFrameInfo(&empty), 0);
    EXPECT_EQ(target->GetKeyFrameCount(), 3);
}

TEST_F(FilterKeyFrameTest, CopiedValuesPasteIntoAnotherKey)
{
    auto mask = Mask({0, 50});
    std::unique_ptr<CVXIFKFrameValueData> values(mask->CopyKeyFrameValues(1));
    ASSERT_TRUE(values);
    // There is no key at 80 yet, so pasting adds one after those at 0 and 50 and returns its
    // index, 2. Its x is the copied 50, not its own position.
    EXPECT_EQ(mask->PasteKeyFrameValues(values.get(), 80), 2);
    EXPECT_FLOAT_EQ(BoxX(mask.get(), 2), 50.0f);
    EXPECT_EQ(mask->PasteKeyFrameValues(nullptr, 80), -1);
}

TEST_F(FilterKeyFrameTest, KeyFrameObjectsCarryIndependentCopies)
{
    // The macro returns from the test body, so it stands before the first handle is made; a handle
    // that does not delete its object would leak it.
    VX_SKIP_UNLESS_KEYFRAME_HANDLES_OWN();
    auto source = Mask({0, 40});
    KeyFrameHandle handle(source->GetKeyFrameObject());
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetKind(), EVX_IFOBJ_KEYFRAME_LIST);
    // The handle holds a copy of the list, and setting it on the target copies once more, so
    // source, handle and target have three separate lists.
    EXPECT_NE(handle->GetObject(), source->GetKeyFrameList());

    auto target = Mask({});
    EXPECT_EQ(target->SetKeyFrameObject(handle.get()), 1);
    EXPECT_NE(target->GetKeyFrameList(), handle->GetObject());
    // This drops the source's list altogether, as one key would remain, while the target keeps
    // both of its keys.
    source->DeleteKeyFrame(1);
    EXPECT_EQ(KeyPositions(target.get()), (std::vector<int>{0, 40}));

    // A handle that does not carry a key-frame list is refused, and the target's list survives.
    CVXIFObject wrongKind;
    EXPECT_EQ(target->SetKeyFrameObject(&wrongKind), 0);
    EXPECT_EQ(target->GetKeyFrameCount(), 2);
}

// Undo and redo of one edit, from the list's state before (none, or keys)
// to its state after (none, or keys).
struct UndoCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Empty means no list. Otherwise the positions rise from 0, since a new list brings its own
    // key at 0, and there are at least two, since the test reads after[1].
    std::vector<int> before;
    std::vector<int> after;
};

class FilterKeyFrameUndoTest : public FilterKeyFrameTest, public testing::WithParamInterface<UndoCase> {};

TEST_P(FilterKeyFrameUndoTest, UndoRestoresTheStateBeforeAndRedoTheStateAfter)
{
    VX_SKIP_UNLESS_KEYFRAME_HANDLES_OWN();
    const UndoCase& c = GetParam();
    auto mask = Mask({});
    for (int p : c.before) {
        mask->box[0] = static_cast<float>(p);
        mask->AddKeyFrame(p);
    }
    // Taken before the edit, as the undo record compares this state with the current one. In the
    // case "Added" there is no list yet and the handle is null, yet a record must still result.
    KeyFrameHandle before(mask->GetKeyFrameObject());
    // The edit: the keys of "after" replace those of "before".
    mask->ClearKeyFrames();
    for (int p : c.after) {
        mask->box[0] = static_cast<float>(p);
        mask->AddKeyFrame(p);
    }
    KeyFrameHandle undo(mask->MakeKeyFrameUndo(before.get()));
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->GetKind(), EVX_IFOBJ_KEYFRAME_UNDO);

    // The second round shows that applying a record does not use it up.
    for (int round = 0; round < 2; ++round) {
        // 0 undoes and 1 redoes.
        mask->ApplyKeyFrameUndo(undo.get(), 0);
        EXPECT_EQ(KeyPositions(mask.get()), c.before);
        EXPECT_EQ(mask->HasKeyFrames(), c.before.empty() ? 0 : 1);
        mask->ApplyKeyFrameUndo(undo.get(), 1);
        EXPECT_EQ(KeyPositions(mask.get()), c.after);
        if (!c.after.empty()) {
            EXPECT_FLOAT_EQ(BoxX(mask.get(), 1), static_cast<float>(c.after[1]));
        }
    }
    // Holds in the case "Removed" too, where both sides are null.
    EXPECT_EQ(mask->GetFilter()->GetData("ani_kfrm"), mask->GetKeyFrameList());
}

// The cases cover a list that appears, one that changes and one that goes. None to none is left
// out, because it gives no record to apply.
INSTANTIATE_TEST_SUITE_P(Edits, FilterKeyFrameUndoTest,
                         testing::Values(UndoCase{"Added", {}, {0, 30, 60}},
                                         UndoCase{"Changed", {0, 20}, {0, 45, 90}},
                                         UndoCase{"Removed", {0, 20, 40}, {}}),
                         [](const testing::TestParamInfo<UndoCase>& info) { return info.param.name; });

TEST_F(FilterKeyFrameTest, NoChangeMakesNoUndoRecord)
{
    VX_SKIP_UNLESS_KEYFRAME_HANDLES_OWN();
    auto mask = Mask({0, 30});
    KeyFrameHandle before(mask->GetKeyFrameObject());
    // Null is the normal answer when both states are equal, so callers must expect it.
    EXPECT_EQ(mask->MakeKeyFrameUndo(before.get()), nullptr);
}

TEST_F(FilterKeyFrameTest, ADifferenceRecordNeedsAList)
{
    VX_SKIP_UNLESS_KEYFRAME_HANDLES_OWN();
    auto mask = Mask({0, 30});
    KeyFrameHandle before(mask->GetKeyFrameObject());
    // Both states now have a list, so the record describes the difference between two lists and
    // not a whole one.
    mask->AddKeyFrame(60);
    KeyFrameHandle undo(mask->MakeKeyFrameUndo(before.get()));
    ASSERT_TRUE(undo);
    mask->ClearKeyFrames();
    // Without a list there is nothing to apply the difference to, and the call must not create
    // one.
    mask->ApplyKeyFrameUndo(undo.get(), 0);
    EXPECT_EQ(mask->HasKeyFrames(), 0);
    // A kind-8 handle stands for a whole list.
    mask->ApplyKeyFrameUndo(before.get(), 0);
    EXPECT_EQ(KeyPositions(mask.get()), (std::vector<int>{0, 30}));
}

} // namespace
} // namespace vxtest
