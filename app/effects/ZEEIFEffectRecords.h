// The effect families as data: one record per video effect id, per colour
// and audio filter, and per run of transition or trans-filter ids (its
// class, engine kind, variants, group text and the first name text and
// preview of the run). The classes and factories read these records only;
// counts come from the tables. Constant data, any thread.
#pragma once

#include <array>
#include <span>

#include "ZEEIFVideoEffectRows.h"
#include "ZEEIFVideoParamSets.h"

// --- Video effects ---

struct SZE_VIDEO_EFFECT_RECORD {
    int id;
    const char* name; // the class, after "CZEEIFVEF"
    int kind;         // the engine kind of CreateFilter (1, kind)
    int classId;      // the first id of the class (40 for the lookup tables)
    const SZE_VPARAM_SET* params; // what the class snapshots, saves and loads
    int levelId;                  // the id behind GetLevel/SetLevel, -1 for none
    int showFrameId;              // the id ShowFrame writes, -1 for none
    int boxOffsetId;              // the id of the box's offset (14; the transform's own 102)
    int scaleId;                  // a float read as 1.0 where the engine does not answer, -1 for none
    int rotateFixId;              // the int a stored key-frame list without "RotateAngle" is given, -1 for none
};

inline constexpr int ZE_VEF_TRANSFORM = 2;
inline constexpr int ZE_VEF_SHAPE_MASK_BLUR = 16;
inline constexpr int ZE_VEF_WARHOL = 71;
inline constexpr int ZE_VEF_COLORAMA = 187;
inline constexpr int ZE_VEF_POSTERIZE = 84;
inline constexpr int ZE_VEF_CROP_SCALE = 95;

inline constexpr int ZE_VEF_LUT_FIRST = 40;
inline constexpr int ZE_VEF_LUT_COUNT = 14;

constexpr int ZE_VideoEffectClassId(int id)
{
    return id > ZE_VEF_LUT_FIRST && id < ZE_VEF_LUT_FIRST + ZE_VEF_LUT_COUNT ? ZE_VEF_LUT_FIRST : id;
}

// clang-format off
inline constexpr SZE_VIDEO_EFFECT_RECORD kZEVideoEffectRecords[] = {
#define ZE_VEF_RECORD(ID, NAME, KIND) {.id = ID, .name = #NAME, .kind = KIND, .classId = ZE_VideoEffectClassId(ID), .params = ZE_VideoParamSetOf(ID), \
                                       .levelId = ID == ZE_VEF_POSTERIZE ? 100 : -1, .showFrameId = ID == ZE_VEF_CROP_SCALE ? 17 : -1, \
                                       .boxOffsetId = ID == ZE_VEF_TRANSFORM ? 102 : 14, .scaleId = ID == ZE_VEF_TRANSFORM ? 101 : -1, \
                                       .rotateFixId = ID == ZE_VEF_SHAPE_MASK_BLUR ? 105 : -1},
    ZE_VIDEO_EFFECT_RECORDS(ZE_VEF_RECORD)
#undef ZE_VEF_RECORD
};
// clang-format on
inline constexpr int ZE_VIDEO_EFFECT_COUNT = int(std::size(kZEVideoEffectRecords));

constexpr bool ZE_VideoRecordsInOrder()
{
    for (int i = 0; i < ZE_VIDEO_EFFECT_COUNT; ++i)
        if (kZEVideoEffectRecords[i].id != i)
            return false;
    return true;
}
static_assert(ZE_VideoRecordsInOrder(), "one video record per id, in id order");

// No id belongs to two parameter sets.
constexpr bool ZE_VideoParamSetsDisjoint()
{
    for (int id = 0; id < ZE_VIDEO_EFFECT_COUNT; ++id) {
        int sets = 0;
        for (const zevparams::SetOfIds& entry : zevparams::kSetsOfIds)
            for (int member : entry.ids)
                sets += member == id ? 1 : 0;
        if (sets > 1)
            return false;
    }
    return true;
}
static_assert(ZE_VideoParamSetsDisjoint(), "one parameter set per video id");

// With the sets disjoint, as many listed ids in range as there are ids.
constexpr bool ZE_EveryVideoIdHasParams()
{
    int listed = 0;
    for (const zevparams::SetOfIds& entry : zevparams::kSetsOfIds)
        for (int member : entry.ids)
            listed += member >= 0 && member < ZE_VIDEO_EFFECT_COUNT ? 1 : 0;
    return listed == ZE_VIDEO_EFFECT_COUNT;
}
static_assert(ZE_EveryVideoIdHasParams(), "every video class has its parameter set");

// The record of id, or null outside the table.
const SZE_VIDEO_EFFECT_RECORD* ZE_GetVideoEffectRecord(int id);

// --- Colour and audio filters ---

// A filter whose values are ints by engine id: snapshotted, applied by
// position, saved as "VID<id>" and read back only for these ids. The level
// id (3 or 100) or the aux id (8 or 9) answers the class's accessors.
struct SZE_PLAIN_FILTER_RECORD {
    int id;
    const char* name; // the class, after "CZEEIFCF" or "CZEEIFAEF"
    int kind;
    int valueIds[3];
    int valueCount;
    int levelId; // -1 for none
    int auxId;   // -1 for none
    // Added from the library, the aux value starts at one second of the
    // project's frames (the fade-out's length: 30 at 30 fps, 29 at 29.97).
    bool auxStartsAtOneSecond = false;
};

// clang-format off
inline constexpr SZE_PLAIN_FILTER_RECORD kZEColorFilterRecords[] = {
    {.id = 0, .name = "Sepia", .kind = 1, .valueIds = {0, 1, 9}, .valueCount = 3, .levelId = -1, .auxId = -1},
    {.id = 1, .name = "Gray", .kind = 2, .valueIds = {9, 11}, .valueCount = 2, .levelId = -1, .auxId = 9},
    {.id = 2, .name = "Brightness", .kind = 3, .valueIds = {3}, .valueCount = 1, .levelId = 3, .auxId = -1},
    {.id = 3, .name = "Saturation", .kind = 4, .valueIds = {3}, .valueCount = 1, .levelId = 3, .auxId = -1},
    {.id = 4, .name = "MultiLevelThreshold", .kind = 5, .valueIds = {9, 12, 19}, .valueCount = 3, .levelId = -1, .auxId = 9},
    {.id = 5, .name = "HueSaturationBrightness", .kind = 6, .valueIds = {100, 101, 102}, .valueCount = 3, .levelId = -1, .auxId = -1},
};
inline constexpr SZE_PLAIN_FILTER_RECORD kZEAudioFilterRecords[] = {
    {.id = 0, .name = "FadeIn", .kind = 1, .valueIds = {8}, .valueCount = 1, .levelId = -1, .auxId = 8},
    {.id = 1, .name = "FadeOut", .kind = 2, .valueIds = {8}, .valueCount = 1, .levelId = -1, .auxId = 8, .auxStartsAtOneSecond = true},
    {.id = 2, .name = "Gain", .kind = 3, .valueIds = {3}, .valueCount = 1, .levelId = 3, .auxId = -1},
    {.id = 3, .name = "AudioWave", .kind = 4, .valueIds = {}, .valueCount = 0, .levelId = -1, .auxId = -1},
};
// clang-format on
inline constexpr int ZE_COLOR_FILTER_COUNT = int(std::size(kZEColorFilterRecords));
inline constexpr int ZE_AUDIO_FILTER_COUNT = int(std::size(kZEAudioFilterRecords));

// Whether a filter of the category (0 colour, 2 audio) and id added from the
// library starts with its aux value at one second of the project's frames.
constexpr bool ZE_FilterAuxStartsAtOneSecond(int category, int id)
{
    const std::span<const SZE_PLAIN_FILTER_RECORD> records = category == 0   ? std::span(kZEColorFilterRecords)
                                                             : category == 2 ? std::span(kZEAudioFilterRecords)
                                                                             : std::span<const SZE_PLAIN_FILTER_RECORD>();
    return id >= 0 && id < int(records.size()) && records[size_t(id)].auxStartsAtOneSecond;
}
static_assert(ZE_FilterAuxStartsAtOneSecond(2, 1) && !ZE_FilterAuxStartsAtOneSecond(2, 0) &&
              !ZE_FilterAuxStartsAtOneSecond(1, 1));

// --- Transitions and trans-filters ---

// One run of consecutive ids of a class: its k-th id is variant
// firstVariant + k, name text nameText + k and preview preview + k (a class
// of one id answers its numbers whatever its variant).
struct SZE_TRANSITION_RUN {
    int firstId;
    int count;
    const char* name; // the class, after "CZEEIFVET" or "CZEEIFVETFilter"
    int kind;
    int classId;      // the class's first id
    int firstVariant;
    int groupText;
    int nameText;
    int preview;
};

// Trans-filter runs in id order; the variant is the engine's value 0.
// clang-format off
inline constexpr SZE_TRANSITION_RUN kZETransFilterRuns[] = {
#define ZE_TF(FIRST, COUNT, NAME, KIND, GROUP, TEXT, PREVIEW) \
    {.firstId = FIRST, .count = COUNT, .name = #NAME, .kind = KIND, .classId = FIRST, .firstVariant = 0, .groupText = GROUP, .nameText = TEXT, .preview = PREVIEW},
    ZE_TF(0, 1, Fade, 1, 6452, 6116, 3770)
    ZE_TF(1, 2, FadeTo, 2, 6452, 6489, 3771)
    ZE_TF(3, 4, PushNSpreadTo, 3, 6118, 6119, 3773)
    ZE_TF(7, 4, PullTo, 4, 6953, 6119, 3777)
    ZE_TF(11, 4, CoverTo, 5, 6149, 6119, 3781)
    ZE_TF(15, 4, WipeTo, 6, 6117, 6119, 3785)
    ZE_TF(19, 5, Doorway, 7, 6454, 6483, 3789)
    ZE_TF(24, 4, SimpleZoom, 8, 6455, 6491, 3794)
    ZE_TF(28, 4, ComplexZoom, 9, 6455, 6495, 3798)
    ZE_TF(32, 8, FastShift, 10, 6456, 6499, 3802)
    ZE_TF(40, 1, Pixelate, 11, 6458, 6302, 3810)
    ZE_TF(41, 1, Morph, 12, 6458, 6511, 3811)
    ZE_TF(42, 1, FishEye, 13, 6458, 7242, 3812)
    ZE_TF(43, 4, Sprinkle, 14, 7097, 6518, 3813)
    ZE_TF(47, 4, Rotate, 15, 6459, 6479, 3817)
    ZE_TF(51, 2, CubeRotate, 16, 6459, 6523, 3821)
    ZE_TF(53, 2, SwapRotate, 17, 6459, 6525, 3823)
    ZE_TF(55, 6, BlindCollect01, 18, 6457, 6512, 3825)
    ZE_TF(61, 8, WipeGentlyTo, 19, 6117, 7592, 3951)
    ZE_TF(69, 2, WipeCircle, 20, 6117, 7602, 3961)
    ZE_TF(71, 4, Wipe2WayDiagonal, 21, 6117, 7604, 3967)
    ZE_TF(75, 2, WipeBowTie, 22, 6117, 7609, 3974)
    ZE_TF(77, 1, WipePinWheel, 23, 6117, 7611, 3976)
    ZE_TF(78, 8, DirectionalWarp, 24, 6458, 7612, 3985)
    ZE_TF(86, 1, DoomScreen, 25, 6457, 7620, 3996)
    ZE_TF(87, 1, LuminanceMelt, 26, 7097, 7621, 3997)
    ZE_TF(88, 1, FlyingSharpLines, 27, 7097, 7622, 3998)
    ZE_TF(89, 4, SpreadNShrink, 28, 6454, 7623, 4003)
    ZE_TF(93, 2, DiamondOpenClose, 29, 6454, 7627, 4015)
    ZE_TF(95, 2, EllipseOpenClose, 30, 6454, 7629, 4017)
    ZE_TF(97, 2, CircleOpenClose, 31, 6454, 7631, 4019)
    ZE_TF(99, 2, HeartOpenClose, 32, 6454, 7633, 4021)
    ZE_TF(101, 2, SplitShift, 33, 6457, 7635, 4027)
    ZE_TF(103, 2, BlindBand03, 34, 6457, 7637, 4029)
    ZE_TF(105, 4, PullTo02, 35, 6453, 7642, 4040)
#undef ZE_TF
};

// Transition runs in id order; the variant is the engine's value 1. The
// blend-mode class (first id 54) has seven runs, split around 79-86; the
// fade writes no variant.
inline constexpr SZE_TRANSITION_RUN kZETransitionRuns[] = {
#define ZE_TR(FIRST, COUNT, NAME, KIND, GROUP, TEXT, PREVIEW) \
    {.firstId = FIRST, .count = COUNT, .name = #NAME, .kind = KIND, .classId = FIRST, .firstVariant = 0, .groupText = GROUP, .nameText = TEXT, .preview = PREVIEW},
#define ZE_BLEND(FIRST, COUNT, VARIANT, TEXT, PREVIEW) \
    {.firstId = FIRST, .count = COUNT, .name = "BlendPhotoshop", .kind = 16, .classId = 54, .firstVariant = VARIANT, .groupText = 6214, .nameText = TEXT, .preview = PREVIEW},
    ZE_TR(0, 1, Fade, 1, 6452, 6116, 1893)
    ZE_TR(1, 4, WipeTo, 2, 6117, 6119, 1894)
    ZE_TR(5, 4, PushNSpreadTo, 3, 6118, 6119, 1898)
    ZE_TR(9, 4, CoverTo, 4, 6149, 6119, 1902)
    ZE_TR(13, 5, Doorway, 5, 6454, 6483, 1786)
    ZE_TR(18, 1, Pixelate, 6, 6458, 6302, 1781)
    ZE_TR(19, 1, Morph, 7, 6458, 6511, 1847)
    ZE_TR(20, 6, BlindCollect01, 15, 6457, 6512, 1871)
    ZE_TR(26, 4, SimpleZoom, 8, 6455, 6491, 1795)
    ZE_TR(30, 4, ComplexZoom, 14, 6455, 6495, 1799)
    ZE_TR(34, 8, FastShift, 9, 6456, 6499, 1807)
    ZE_TR(42, 4, Sprinkle, 10, 7097, 6518, 1881)
    ZE_TR(46, 4, Rotate, 11, 6459, 6479, 1782)
    ZE_TR(50, 2, CubeRotate, 12, 6459, 6523, 1887)
    ZE_TR(52, 2, SwapRotate, 13, 6459, 6525, 1889)
    ZE_BLEND(54, 1, 0, 6185, 1608)
    ZE_BLEND(55, 1, 1, 6213, 1632)
    ZE_BLEND(56, 10, 2, 6186, 1609)
    ZE_BLEND(66, 1, 12, 6207, 1619)
    ZE_BLEND(67, 8, 13, 6196, 1620)
    ZE_BLEND(75, 4, 21, 6209, 1628)
    ZE_TR(79, 2, AlphaLumaMatte, 17, 6834, 6835, 2440)
    ZE_TR(81, 2, FadeTo, 18, 6452, 6489, 2476)
    ZE_TR(83, 4, PullTo, 19, 6953, 6119, 2573)
    ZE_BLEND(87, 4, 25, 7191, 3468)
    ZE_TR(91, 1, FishEye, 20, 6458, 7242, 3523)
    ZE_TR(92, 1, DisplacementMap, 21, 6834, 7334, 3668)
    ZE_TR(93, 8, WipeGentlyTo, 22, 6117, 7592, 3943)
    ZE_TR(101, 2, WipeCircle, 23, 6117, 7602, 3959)
    ZE_TR(103, 4, Wipe2WayDiagonal, 24, 6117, 7604, 3963)
    ZE_TR(107, 2, Wipe2BowTie, 25, 6117, 7609, 3971)
    ZE_TR(109, 1, Wipe2PinWheel, 26, 6117, 7611, 3973)
    ZE_TR(110, 8, DirectionalWarpTo, 27, 6458, 7612, 3977)
    ZE_TR(118, 1, DoomScreen, 28, 6457, 7620, 3993)
    ZE_TR(119, 1, LuminanceMelt, 29, 7097, 7621, 3994)
    ZE_TR(120, 1, FlyingSharpLines, 30, 7097, 7622, 3995)
    ZE_TR(121, 4, SpreadNShrink, 31, 6454, 7623, 3999)
    ZE_TR(125, 2, DiamondOpenClose, 32, 6454, 7627, 4007)
    ZE_TR(127, 2, EllipseOpenClose, 33, 6454, 7629, 4009)
    ZE_TR(129, 2, CircleOpenClose, 34, 6454, 7631, 4011)
    ZE_TR(131, 2, HeartOpenClose, 35, 6454, 7633, 4013)
    ZE_TR(133, 2, SplitShift, 36, 6457, 7635, 4023)
    ZE_TR(135, 2, BlindBand03, 37, 6457, 7637, 4025)
    ZE_TR(137, 4, PullTo02, 38, 6453, 7642, 4036)
#undef ZE_BLEND
#undef ZE_TR
};
// clang-format on

// One past the last id of a run table (the ids are consecutive from 0).
constexpr int ZE_RunIdCount(std::span<const SZE_TRANSITION_RUN> runs)
{
    int next = 0;
    for (const SZE_TRANSITION_RUN& run : runs) {
        if (run.firstId != next)
            return -1;
        next += run.count;
    }
    return next;
}
inline constexpr int ZE_TRANSFILTER_ID_COUNT = ZE_RunIdCount(kZETransFilterRuns);
inline constexpr int ZE_TRANSITION_ID_COUNT = ZE_RunIdCount(kZETransitionRuns);
static_assert(ZE_TRANSFILTER_ID_COUNT == 109, "trans-filter ids run gap-free from 0");
static_assert(ZE_TRANSITION_ID_COUNT == 141, "transition ids run gap-free from 0");

// The run that holds id, or null.
const SZE_TRANSITION_RUN* ZE_FindRunById(std::span<const SZE_TRANSITION_RUN> runs, int id);
// The run of a class (by its first id) that holds variant, or null.
const SZE_TRANSITION_RUN* ZE_FindRunByVariant(std::span<const SZE_TRANSITION_RUN> runs, int classId, int variant);
// The number of variants of a class.
int ZE_ClassVariantCount(std::span<const SZE_TRANSITION_RUN> runs, int classId);
