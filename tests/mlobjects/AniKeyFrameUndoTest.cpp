/*
 * Checks how the whole state of a key-frame list travels: by Copy, by the record that GetInfo
 * fills and SetInfo reads, and by undo steps. An undo step is made after an edit by comparing the
 * list with a copy taken before it, and UndoRedo then puts either side back. StateOf snapshots are
 * compared as a whole, so a field that is lost on the way shows up. Sources are often destroyed
 * before the comparison, to prove that the result owns its data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "KeyFrameTestSupport.h"
#include "VXMIAniKeyFrame.h"

using vxtest::KeyFrameState;
using vxtest::Ramp;
using vxtest::StateOf;

namespace {

// A clip at half speed whose effect starts at frame 20: base positions,
// a start index of 1, two kinds of parameter and an ease type.
std::unique_ptr<CVXMIAniKeyFrame> Rich()
{
    // Base positions are position * speed, so at 0.5 the keys 10, 30 and 60 have the bases 5, 15
    // and 30.
    auto list = std::make_unique<CVXMIAniKeyFrame>(100, 20, 80, 0.5f);
    list->AddObject("v", 1.5f);
    list->AddObject("n", -4);
    for (int frame : {10, 30, 60})
        list->AddKeyFrame(frame - 20);
    for (int index = 0; index < 3; ++index) {
        // Index 0 is the key at frame 10, so the key at 0 keeps 1.5 and -4. The values 0.25, 10.25
        // and 20.25 are exact in a float and can be compared with equality.
        float v = 10.0f * static_cast<float>(index) + 0.25f;
        int32_t n = 7 * index;
        list->SetKeyFrameValue("v", index, &v);
        list->SetKeyFrameValue("n", index, &n);
    }
    list->SetKeyFrameType(EVX_KEYFRM_CUBIC_INOUT);
    return list;
}

} // namespace

TEST(AniKeyFrameInfo, RichListIsWhatItClaims)
{
    // The tests below only prove something if the list really has a base, a start index other than
    // 0 and both kinds of value.
    auto list = Rich();
    const KeyFrameState s = StateOf(*list);
    EXPECT_EQ(s.positions, (std::vector<int>{0, 10, 30, 60}));
    EXPECT_EQ(s.base, (std::vector<int>{0, 5, 15, 30}));
    EXPECT_EQ(s.start, 1);
    EXPECT_EQ(s.names, (std::vector<std::string>{"v", "n"}));
    EXPECT_EQ(s.kinds, (std::vector<int>{EVX_VALUE_FLOAT, EVX_VALUE_INT}));
}

TEST(AniKeyFrameInfo, CopyIsEqualAndIndependent)
{
    auto list = Rich();
    const KeyFrameState original = StateOf(*list);
    std::unique_ptr<CVXMIAniKeyFrame> copy(list->Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->IsOrgValue(), 1);
    // Editing and then destroying the source would show in the copy if the two shared an array.
    list->DeleteKeyFrme(0);
    list.reset();
    EXPECT_EQ(StateOf(*copy), original);
}

TEST(AniKeyFrameInfo, RecordMovesAWholeListIntoAnother)
{
    auto list = Rich();
    // The caller deletes the record. Its arrays belong to the list, so deleting it must leave the
    // list whole, as the later reads of the list show.
    std::unique_ptr<CVXIFDKFrameInfo> info(list->GetInfo());
    ASSERT_NE(info, nullptr);
    CVXMIAniKeyFrame target(100, 20, 80, -1.0f);
    // The old parameter has to vanish, since SetInfo replaces the contents and does not merge
    // them.
    target.AddObject("old", 3);
    EXPECT_EQ(target.SetInfo(info.get()), 1);
    // The record goes before the comparison, so the target cannot depend on it.
    info.reset();
    EXPECT_EQ(StateOf(target), StateOf(*list));
    EXPECT_EQ(target.GetKeyFrameFloatValue("v", 0), list->GetKeyFrameFloatValue("v", 0));

    // Its own record: the list reads the record before it lets go of the
    // arrays the record points into.
    const KeyFrameState before = StateOf(*list);
    info.reset(list->GetInfo());
    EXPECT_EQ(list->SetInfo(info.get()), 1);
    info.reset();
    EXPECT_EQ(StateOf(*list), before);
}

TEST(AniKeyFrameInfo, RefusesRecordsItCannotHold)
{
    int positions[] = {0, 10, 20};
    int unsorted[] = {0, 20, 10};
    float values[] = {1.0f, 2.0f, 3.0f};
    // Each row breaks one thing about a record for three sorted keys. With "too few values" the
    // array holds three numbers but only two are announced, so the announced count must be what is
    // checked.
    const struct {
        const char* name;
        int keys;
        int* positions;
        int entries; // -1: one entry with a null value array
        int entryCount;
    } cases[] = {
        {"no keys", 0, positions, 1, 0},
        {"no values", 3, positions, 0, 3},
        {"too few values", 3, positions, 1, 2},
        {"null values", 3, positions, -1, 3},
        {"unordered keys", 3, unsorted, 1, 3},
    };
    for (const auto& c : cases) {
        CVXIFDKFrameInfo info(100, 0, 0, 99, -1.0f);
        info.SetKeyFrame(EVX_KEYFRM_LINEAR, c.keys, c.positions, nullptr);
        if (c.entries != 0)
            info.AddValue("v", EVX_VALUE_FLOAT, c.entries < 0 ? nullptr : values, c.entryCount);
        auto list = Ramp();
        // A refused record still costs the list its old contents: it ends up empty and reads as 0,
        // not half filled.
        EXPECT_EQ(list->SetInfo(&info), 0) << c.name;
        EXPECT_EQ(list->GetTotalCount(), 0) << c.name;
        EXPECT_EQ(list->GetKeyFrameFloatValue("v", 5), 0.0f) << c.name;
    }
    auto list = Ramp();
    // A null record is turned away before anything is cleared, so both keys of Ramp remain.
    EXPECT_EQ(list->SetInfo(nullptr), 0);
    EXPECT_EQ(list->GetTotalCount(), 2);
}

TEST(AniKeyFrameUndo, UndoAndRedoRestoreEachEdit)
{
    // The edits cover a change in the number of keys, in their order, in single values, in the
    // base positions and in the settings. The two rows that start from half speed begin with a
    // base: one drops it, the other rescales it.
    const struct {
        const char* name;
        bool fromHalfSpeed;
        std::function<void(CVXMIAniKeyFrame&)> edit;
    } edits[] = {
        {"add key", false, [](CVXMIAniKeyFrame& l) { l.AddKeyFrame(30); }},
        {"delete key", false, [](CVXMIAniKeyFrame& l) { l.DeleteKeyFrme(1); }},
        {"move key", false, [](CVXMIAniKeyFrame& l) { l.SetKeyFramePosition(1, 70); }},
        {"merge keys", false, [](CVXMIAniKeyFrame& l) { l.SetKeyFramePosition(2, 10); }},
        {"set value",
         false,
         [](CVXMIAniKeyFrame& l) {
             int32_t n = -9;
             l.SetKeyFrameValue("n", 2, &n);
         }},
        {"paste",
         false,
         [](CVXMIAniKeyFrame& l) {
             std::unique_ptr<CVXIFKFrameValueData> values(l.CopyValues(1));
             l.PasteValues(values.get(), 5);
         }},
        {"double speed", false, [](CVXMIAniKeyFrame& l) { l.AdjustSection(0, 49, 0, 50, 200); }},
        {"normal speed", true, [](CVXMIAniKeyFrame& l) { l.AdjustSection(0, 99, 0, 100, 100); }},
        {"quarter speed", true, [](CVXMIAniKeyFrame& l) { l.AdjustSection(0, 99, 0, 100, 25); }},
        {"type and section",
         false,
         [](CVXMIAniKeyFrame& l) {
             l.SetKeyFrameType(EVX_KEYFRM_BOUNCE_OUT);
             l.SetSection(15, 60);
         }},
    };
    for (const auto& e : edits) {
        // Each edit gets a fresh list with keys at 0, 10 and 50. "move key" therefore carries 10
        // past 50, and "merge keys" puts 50 onto 10.
        auto list = Ramp();
        list->AddKeyFrame(50);
        if (e.fromHalfSpeed)
            list->AdjustSection(0, 99, 0, 100, 50);
        // The copy has to be taken before the edit, because UndoData works out the step from the
        // difference between the two.
        std::unique_ptr<CVXMIAniKeyFrame> before(list->Copy());
        const KeyFrameState then = StateOf(*list);
        e.edit(*list);
        const KeyFrameState now = StateOf(*list);
        // An edit that did nothing would make the checks below pass without testing anything.
        ASSERT_NE(now, then) << e.name;

        std::unique_ptr<CVXIFKFrameUndoData> step(list->UndoData(before.get()));
        ASSERT_NE(step, nullptr) << e.name;
        before.reset(); // the record must not lean on the copy
        // Value 0 of a step is the state before the edit and value 1 the state after it. Undo runs
        // first, so redo starts from the restored state.
        list->UndoRedo(step->GetValue(0));
        EXPECT_EQ(StateOf(*list), then) << e.name;
        list->UndoRedo(step->GetValue(1));
        EXPECT_EQ(StateOf(*list), now) << e.name;
    }
}

TEST(AniKeyFrameUndo, NothingChangedIsNoStepAndWholeListsAreNotApplied)
{
    auto list = Rich();
    std::unique_ptr<CVXMIAniKeyFrame> copy(list->Copy());
    // Null means there is no step to store, both for an equal copy and when no earlier list is
    // given.
    EXPECT_EQ(list->UndoData(copy.get()), nullptr);
    EXPECT_EQ(list->UndoData(nullptr), nullptr);

    const KeyFrameState before = StateOf(*list);
    // The copy is made to differ first; applying an equal list could not be told from ignoring it.
    copy->DeleteKeyFrme(0);
    list->UndoRedo(copy.get()); // a whole list is the engine's to install
    list->UndoRedo(nullptr);
    EXPECT_EQ(StateOf(*list), before);
}
