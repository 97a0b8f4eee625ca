// Every factory's ids on the real engine: the class and engine kind of each
// video effect, colour and audio filter, the ids, texts and previews of every
// transition and trans-filter, and the ids that answer null without asking
// the engine.
#include <memory>
#include <string>
#include <typeinfo>

#include "EffectSuite.h"
#include "VXIFFeatureUnit.h"
#include "VXIFFilter.h"
#include "VideoClassFixture.h"
#include "ZEEIFEffectRecords.h"
#include "ZEEIFPlainFilters.h"
#include "ZEEIFTransitionClasses.h"
#include "ZEEIFVEffectClasses.h"

using namespace effecttest;

namespace {

// The engine kind of a video id as the effect list gives it.
int ExpectedVideoKind(int id) { return id < 40 ? id + 1 : id < 54 ? 41 : id - 12; }

} // namespace

TEST_F(Effects, VideoEffectIdsGiveTheirClassKindAndIdBack)
{
    // Asserted first because the loop's bound and the lookups in the expected class names both
    // rely on this count.
    ASSERT_EQ(ZE_VIDEO_EFFECT_COUNT, 207);
    for (int id = 0; id < 207; ++id) {
        SCOPED_TRACE(id);
        const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(id);
        ASSERT_NE(record, nullptr);
        // Record names leave out the common class prefix, so it is put back before comparing with
        // the fixture's list.
        EXPECT_EQ("CZEEIFVEF" + std::string(record->name), effectfixture::kVideoClass[id]);
        // Kinds run with the ids up to 39, which has 40. Ids 40 to 53 share kind 41, and from 54
        // on the kind trails the id by 12: 54 gives 42 and 206 gives 194.
        EXPECT_EQ(record->kind, ExpectedVideoKind(id));
        std::unique_ptr<CZEEIFFilter> filter(ZE_NewVideoEffectFilter(id, Engine()));
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(filter->GetFilter(), nullptr);
        // The wrapper must give back the id it was made from. For most ids the kind is enough to
        // tell it, but not for those that share kind 41.
        EXPECT_EQ(filter->GetEffectId(), id);
        EXPECT_EQ(filter->GetCategory(), 1);
        // These fourteen ids differ only in the table number under value 101: 40 has table 0 and
        // 53 has table 13. If the factory did not write it, they could not be told apart.
        if (id >= 40 && id <= 53) {
            // Starts at -1 so that a value left unwritten cannot pass for table 0.
            int table = -1;
            EXPECT_TRUE(filter->GetFilter()->GetValue(101, &table));
            EXPECT_EQ(table, id - 40);
        }
    }
    // The named classes are the factory's classes.
    const std::pair<int, const std::type_info*> named[] = {
        {0, &typeid(CZEEIFVEFMirror)},          {2, &typeid(CZEEIFVEFTransform)},
        {39, &typeid(CZEEIFVEFCartoon02)},      {40, &typeid(CZEEIFVEFColorLookupTable)},
        {53, &typeid(CZEEIFVEFColorLookupTable)}, {54, &typeid(CZEEIFVEFRain01)},
        {160, &typeid(CZEEIFVEFToning)},        {206, &typeid(CZEEIFVEFSwirlFade)},
    };
    // typeid on the object behind the pointer compares the exact class, so a base or derived class
    // would fail. The picks sit at the edges of the id ranges; 40 and 53 must share one class.
    for (const auto& [id, type] : named) {
        std::unique_ptr<CZEEIFFilter> filter(ZE_NewVideoEffectFilter(id, Engine()));
        ASSERT_NE(filter, nullptr);
        EXPECT_TRUE(typeid(*filter) == *type) << id;
    }
}

TEST_F(Effects, ColourAndAudioIdsGiveTheirClassAndId)
{
    // The position in the array is the id, so the order of the entries is part of what is tested.
    const std::type_info* colour[] = {&typeid(CZEEIFCFSepia),      &typeid(CZEEIFCFGray),
                                      &typeid(CZEEIFCFBrightness), &typeid(CZEEIFCFSaturation),
                                      &typeid(CZEEIFCFMultiLevelThreshold), &typeid(CZEEIFCFHueSaturationBrightness)};
    for (int id = 0; id < 6; ++id) {
        std::unique_ptr<CZEEIFFilter> filter(ZE_NewColorFilter(id, Engine()));
        ASSERT_NE(filter, nullptr) << id;
        EXPECT_TRUE(typeid(*filter) == *colour[id]) << id;
        EXPECT_EQ(filter->GetEffectId(), id);
        // The category tells the three filter families apart, since their ids overlap: 0 for
        // colour, 1 for video and 2 for audio. Id 0 exists in each of them.
        EXPECT_EQ(filter->GetCategory(), 0);
        EXPECT_EQ(kZEColorFilterRecords[id].kind, id + 1);
    }
    const std::type_info* audio[] = {&typeid(CZEEIFAEFFadeIn), &typeid(CZEEIFAEFFadeOut), &typeid(CZEEIFAEFGain),
                                     &typeid(CZEEIFAEFAudioWave)};
    for (int id = 0; id < 4; ++id) {
        std::unique_ptr<CZEEIFFilter> filter(ZE_NewAudioEffectFilter(id, Engine()));
        ASSERT_NE(filter, nullptr) << id;
        EXPECT_TRUE(typeid(*filter) == *audio[id]) << id;
        EXPECT_EQ(filter->GetEffectId(), id);
        EXPECT_EQ(filter->GetCategory(), 2);
        EXPECT_EQ(kZEAudioFilterRecords[id].kind, id + 1);
    }
}

TEST_F(Effects, TransFilterIdsKeepTheirIdsTextsAndPreviews)
{
    // Walks the whole range and asserts that each id gives an object, so the picks further down
    // can rely on it.
    for (int id = 0; id <= 108; ++id) {
        std::unique_ptr<CZEEIFTransFilter> filter(ZE_NewTransFilter(id, Engine()));
        ASSERT_NE(filter, nullptr) << id;
        EXPECT_EQ(filter->GetId(), id);
        EXPECT_NE(filter->GetNameTextId(), 0) << id;
        EXPECT_NE(filter->GetImageId(), 0) << id;
        // The id has to match exactly; the next one is not the same kind, even where both ids
        // share a class and differ only in variant.
        EXPECT_EQ(filter->IsSameKind(0, id), 1);
        EXPECT_EQ(filter->IsSameKind(0, id + 1), 0);
    }
    struct Row {
        int id, variant, group, name, preview;
        const std::type_info* type;
    };
    // Several ids share a class and are told apart by the variant: 32 and 39 are both FastShift,
    // with variants 0 and 7, and 97 and 98 are the two forms of CircleOpenClose.
    const Row rows[] = {
        {0, 0, 6452, 6116, 3770, &typeid(CZEEIFVETFilterFade)},
        {32, 0, 6456, 6499, 3802, &typeid(CZEEIFVETFilterFastShift)},
        {39, 7, 6456, 6506, 3809, &typeid(CZEEIFVETFilterFastShift)},
        {40, 0, 6458, 6302, 3810, &typeid(CZEEIFVETFilterPixelate)},
        {41, 0, 6458, 6511, 3811, &typeid(CZEEIFVETFilterMorph)},
        {42, 0, 6458, 7242, 3812, &typeid(CZEEIFVETFilterFishEye)},
        {57, 2, 6457, 6514, 3827, &typeid(CZEEIFVETFilterBlindCollect01)},
        {97, 0, 6454, 7631, 4019, &typeid(CZEEIFVETFilterCircleOpenClose)},
        {98, 1, 6454, 7632, 4020, &typeid(CZEEIFVETFilterCircleOpenClose)},
        {99, 0, 6454, 7633, 4021, &typeid(CZEEIFVETFilterHeartOpenClose)},
        {100, 1, 6454, 7634, 4022, &typeid(CZEEIFVETFilterHeartOpenClose)},
        {108, 3, 6453, 7645, 4043, &typeid(CZEEIFVETFilterPullTo02)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        std::unique_ptr<CZEEIFTransFilter> filter(ZE_NewTransFilter(row.id, Engine()));
        ASSERT_NE(filter, nullptr);
        EXPECT_TRUE(typeid(*filter) == *row.type);
        int type = -1;
        // A trans-filter keeps its variant under engine value 0, whereas a transition keeps it
        // under value 1. Mixing the two up would read some other parameter.
        EXPECT_TRUE(filter->GetTransFilter()->GetValue(0, &type));
        EXPECT_EQ(type, row.variant);
        EXPECT_EQ(filter->GetGroupTextId(), row.group);
        EXPECT_EQ(filter->GetNameTextId(), row.name);
        EXPECT_EQ(filter->GetImageId(), row.preview);
    }
    // Spot checks for ids that belong to text group 6117. The null check is not repeated because
    // the loop over 0 to 108 has already asserted each of them.
    for (int id : {15, 61, 69, 71, 75, 77}) {
        std::unique_ptr<CZEEIFTransFilter> filter(ZE_NewTransFilter(id, Engine()));
        EXPECT_EQ(filter->GetGroupTextId(), 6117) << id;
    }
}

TEST_F(Effects, TransitionIdsKeepTheirIdsTextsAndPreviews)
{
    // Only checks that id, name and preview exist for each of the 141 ids; the rows below pin
    // exact values for a selection.
    for (int id = 0; id <= 140; ++id) {
        std::unique_ptr<CZEEIFTransition> transition(ZE_NewTransition(id, Engine()));
        ASSERT_NE(transition, nullptr) << id;
        EXPECT_EQ(transition->GetId(), id);
        EXPECT_NE(transition->GetNameTextId(), 0) << id;
        EXPECT_NE(transition->GetImageId(), 0) << id;
    }
    struct Row {
        int id, variant, group, name, preview;
        const std::type_info* type;
    };
    // BlendPhotoshop's ids come in two runs. From 54 to 78 the variant is the id less 54, so 66
    // gives 12 and 78 gives 24. The numbering goes on at 87 with 25, which makes 90 give 28.
    // Getting the id back from the variant has to allow for the gap, where 79 and 86 belong to
    // other classes.
    const Row rows[] = {
        {1, 0, 6117, 6119, 1894, &typeid(CZEEIFVETWipeTo)},
        {20, 0, 6457, 6512, 1871, &typeid(CZEEIFVETBlindCollect01)},
        {54, 0, 6214, 6185, 1608, &typeid(CZEEIFVETBlendPhotoshop)},
        {55, 1, 6214, 6213, 1632, &typeid(CZEEIFVETBlendPhotoshop)},
        {66, 12, 6214, 6207, 1619, &typeid(CZEEIFVETBlendPhotoshop)},
        {78, 24, 6214, 6212, 1631, &typeid(CZEEIFVETBlendPhotoshop)},
        {79, 0, 6834, 6835, 2440, &typeid(CZEEIFVETAlphaLumaMatte)},
        {86, 3, 6953, 6122, 2576, &typeid(CZEEIFVETPullTo)},
        {87, 25, 6214, 7191, 3468, &typeid(CZEEIFVETBlendPhotoshop)},
        {90, 28, 6214, 7194, 3471, &typeid(CZEEIFVETBlendPhotoshop)},
        {140, 3, 6453, 7645, 4039, &typeid(CZEEIFVETPullTo02)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        std::unique_ptr<CZEEIFTransition> transition(ZE_NewTransition(row.id, Engine()));
        ASSERT_NE(transition, nullptr);
        EXPECT_TRUE(typeid(*transition) == *row.type);
        // Variant 0 is a valid answer, so the start value has to be something no row expects.
        int variant = -1;
        EXPECT_TRUE(transition->GetTransition()->GetValue(1, &variant));
        EXPECT_EQ(variant, row.variant);
        EXPECT_EQ(transition->GetGroupTextId(), row.group);
        EXPECT_EQ(transition->GetNameTextId(), row.name);
        EXPECT_EQ(transition->GetImageId(), row.preview);
    }
    // The fade writes no variant and is 0 whatever value 1 holds.
    std::unique_ptr<CZEEIFTransition> fade(ZE_NewTransition(0, Engine()));
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(typeid(*fade) == typeid(CZEEIFVETFade));
    EXPECT_EQ(fade->GetNameTextId(), 6116);
    EXPECT_EQ(fade->GetImageId(), 1893);
    const int three = 3;
    fade->GetTransition()->SetValue(1, &three);
    // The 3 written above would select another variant in a class that reads value 1. The fade
    // must not take it into account when it works out its id.
    EXPECT_EQ(fade->GetId(), 0);
}

TEST_F(Effects, IdsOutsideTheTablesAnswerNullWithoutAnEngineCall)
{
    // Hands out null for every request and counts them, so the test can tell an id refused by the
    // range check from one that the engine could not serve.
    CountingNullEngine engine;
    // Each family is tried just below its table and just past its end: 207 video, 6 colour, 4
    // audio, 109 trans-filter and 141 transition ids, each counted from 0.
    EXPECT_EQ(ZE_NewVideoEffectFilter(-1, &engine), nullptr);
    EXPECT_EQ(ZE_NewVideoEffectFilter(207, &engine), nullptr);
    EXPECT_EQ(ZE_NewColorFilter(6, &engine), nullptr);
    EXPECT_EQ(ZE_NewColorFilter(-1, &engine), nullptr);
    EXPECT_EQ(ZE_NewAudioEffectFilter(4, &engine), nullptr);
    EXPECT_EQ(ZE_NewAudioEffectFilter(-1, &engine), nullptr);
    EXPECT_EQ(ZE_NewTransFilter(109, &engine), nullptr);
    EXPECT_EQ(ZE_NewTransFilter(1000, &engine), nullptr);
    EXPECT_EQ(ZE_NewTransFilter(-1, &engine), nullptr);
    EXPECT_EQ(ZE_NewTransition(141, &engine), nullptr);
    EXPECT_EQ(ZE_NewTransition(-1, &engine), nullptr);
    // Has to be checked before the valid ids below, which do reach the engine and raise the
    // counter.
    EXPECT_EQ(engine.calls, 0);
    // An engine that makes no object gives no wrapper (one to dereference
    // later), for every family.
    EXPECT_EQ(ZE_NewVideoEffectFilter(0, &engine), nullptr);
    // Id 45 also needs its table number, 5, under value 101, so the factory must test the engine
    // object for null before writing to it.
    EXPECT_EQ(ZE_NewVideoEffectFilter(45, &engine), nullptr);
    EXPECT_EQ(ZE_NewColorFilter(0, &engine), nullptr);
    EXPECT_EQ(ZE_NewAudioEffectFilter(2, &engine), nullptr);
    // Ids 57 and 66 carry variants 2 and 12, which likewise must not be written to an object that
    // was not made.
    EXPECT_EQ(ZE_NewTransFilter(57, &engine), nullptr);
    EXPECT_EQ(ZE_NewTransition(66, &engine), nullptr);
    // Six valid ids give six requests: each factory asks once and does not try again after a null.
    EXPECT_EQ(engine.calls, 6);
}
