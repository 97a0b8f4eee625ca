// The parameter sets of the video effect classes: per class the ids and
// types it snapshots (in that order), the attributes it saves (in that
// order) and how it reads attributes back (pairs split at the first ":"). One shared implementation
// (CZEEIFVEffectFilter) walks them. Constant data, any thread.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// Constant tables that tell shared effect code which parameters each video effect has. An effect
// id goes into ZE_VideoParamSetOf, which searches kSetsOfIds and hands back one SZE_VPARAM_SET.
// That set points at two lists of id and type pairs, one for snapshots and one for saving, and
// carries the rule for reading attributes back. Effects with the same parameters share one set,
// and a set uses one array for both lists when order, members and types agree. Everything is
// constexpr with static storage, so the spans and pointers between the tables stay valid for the
// whole run and need no locking.
enum EZE_VPARAM_TYPE : uint8_t {
    ZE_VP_INT = 1,
    ZE_VP_FLOAT = 2,
    ZE_VP_FPOINT = 4,  // two floats, saved "x:y"
    // Used with id 18 alone, in the snapshot lists of the transform and the two chromakeys. None
    // of the saved lists has it, which is one reason these three classes need a second array.
    ZE_VP_ISIZE = 5,   // two ints, snapshotted only
    // Goes with id 15 throughout the tables. Classes with a single float extent, such as
    // kTrimPathCircle and kCropScale, carry id 16 as ZE_VP_FLOAT instead.
    ZE_VP_FSIZE = 6,   // two floats, saved "w:h"
    // Goes with id 13. The one list that gives 13 another type is the snapshot of kCropScale,
    // where it is a plain int.
    ZE_VP_ANCHOR = 13, // an int: 1 when anchored, else 0
};

// One parameter of one class. The type belongs to the id within its list, not to the id alone: 102
// is a point in kPIP, an int in kPIPAspect and a float in kFloat102. An entry copied from another
// class's list therefore needs its type checked. No list names an id twice.
struct SZE_VPARAM {
    int id;
    EZE_VPARAM_TYPE type;
};

// How attributes are read back: by the set's types (ids outside the set as
// ints), or every attribute as a float.
enum EZE_VLOAD_RULE : uint8_t {
    // The default of a set that names no rule. It suits lists of mixed types, because each
    // attribute is parsed by its own entry.
    ZE_VLOAD_BY_SET = 0,
    // Chosen by kSetFloat100 alone, whose one parameter is a float.
    ZE_VLOAD_ALL_FLOAT = 1,
    // Chosen by the transform and the crop rectangle, whose saved lists leave out ids that their
    // snapshots hold. Such an id met in a file is skipped here, where ZE_VLOAD_BY_SET would take
    // an id outside the set as an int.
    ZE_VLOAD_SET_ONLY = 2, // ids outside the saved set change nothing
    // Chosen by the four corners alone, where all four parameters are points. A class with even
    // one plain int among its points, such as kCrop4PointsMask with 104, has to stay with
    // ZE_VLOAD_BY_SET.
    ZE_VLOAD_ALL_PAIR = 3, // every attribute is a pair, whatever its id
};

// The snapshot and save lists are separate because a class may record its values for undo in one
// order and write them to the project in another, or save fewer of them. Both spans only refer to
// arrays held elsewhere, so a set must be built on arrays of static storage, as all those below
// are. The order of a list is part of its meaning; sorting one changes the snapshot or the saved
// file.
struct SZE_VPARAM_SET {
    std::span<const SZE_VPARAM> snapshot;
    std::span<const SZE_VPARAM> save;
    EZE_VLOAD_RULE load = ZE_VLOAD_BY_SET;
    // Left at 0 by every set but the two colour fades, kSetFadeInFromColor and kSetFadeOutToColor.
    int withoutList = 0; // what a snapshot without a list answers (the colour fades 1)
};

namespace zevparams {

// clang-format off
inline constexpr SZE_VPARAM kInt100[] = {{100, ZE_VP_INT}};
// The kInts arrays hold consecutive ids, all ints, with both ends of the name included: 100 to 101
// is two entries, and 100 to 119 further down is twenty. Many effects share them, so adding an id
// to one changes the snapshot and the saved attributes of every effect listed under its set. A
// single effect that needs one more parameter should move to another list instead.
inline constexpr SZE_VPARAM kInts100To101[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To102[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To103[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To104[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To105[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To106[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}};
// The saved list, with the same entries as kInts100To106. It has its own name because the class
// pairs it with a snapshot in another order.
inline constexpr SZE_VPARAM kPassingBokeh[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}};
// Same seven ids as the saved list, but 106 comes before 104 and 105. The fifth snapshot entry is
// therefore 106, not 104, so code that takes snapshot values by position must not assume rising
// ids.
inline constexpr SZE_VPARAM kPassingBokehSnapshot[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {106, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}};
inline constexpr SZE_VPARAM kSpace02[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}};
// Here 105 is the id out of line: it stands fourth, before 103 and 104. Compared with kSpace02 the
// members and types are equal and only the order differs.
inline constexpr SZE_VPARAM kSpace02Snapshot[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {105, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {106, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To107[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To109[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To111[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}};
// The kFloat names tell which id is the float, not how far the list runs: kFloat102 ends at 102,
// kFloat101 goes on to 107 and kFloat103 to 106. All their other entries are ints.
inline constexpr SZE_VPARAM kFloat102[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_FLOAT}};
// The float 102 stands last, after 103 and 104. The set uses this one array for both purposes, so
// the saved attributes follow the same order as the snapshot.
inline constexpr SZE_VPARAM kColourLevel[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {102, ZE_VP_FLOAT}};
// Fourteen entries, ids 100 to 113, with the three floats 108 to 110 in the middle of ints. The
// ids match kInts100To113, so the types are all that tells the two lists apart.
inline constexpr SZE_VPARAM kFloatShape[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_FLOAT}, {109, ZE_VP_FLOAT}, {110, ZE_VP_FLOAT}, {111, ZE_VP_INT}, {112, ZE_VP_INT}, {113, ZE_VP_INT}};
inline constexpr SZE_VPARAM kFloat110[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_FLOAT}};
// Differs from kInts100To106 only in the type of 106. Under the shared int list a value such as
// 0.5 in 106 would be handled as an int, which is why the effect has a list of its own.
inline constexpr SZE_VPARAM kFloat106[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_FLOAT}};
// The type matches kSetFloat100's load rule, which reads every attribute as a float. An int added
// here would also be read back as a float unless the rule is changed with it.
inline constexpr SZE_VPARAM kFloat100[] = {{100, ZE_VP_FLOAT}};
inline constexpr SZE_VPARAM kInts100To108[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To113[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}, {112, ZE_VP_INT}, {113, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To115[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}, {112, ZE_VP_INT}, {113, ZE_VP_INT}, {114, ZE_VP_INT}, {115, ZE_VP_INT}};
inline constexpr SZE_VPARAM kInts100To119[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}, {112, ZE_VP_INT}, {113, ZE_VP_INT}, {114, ZE_VP_INT}, {115, ZE_VP_INT}, {116, ZE_VP_INT}, {117, ZE_VP_INT}, {118, ZE_VP_INT}, {119, ZE_VP_INT}};
inline constexpr SZE_VPARAM kFloat101[] = {{100, ZE_VP_INT}, {101, ZE_VP_FLOAT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}};
inline constexpr SZE_VPARAM kFloat103[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_FLOAT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}};
// With two ids in the name, the range is that of the floats: 102 and 103 are floats, while 100 and
// 101 before them are ints.
inline constexpr SZE_VPARAM kFloats102To103[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_FLOAT}, {103, ZE_VP_FLOAT}};
// Ids below 100 recur with the same type in many classes: 15 is a float size, 14 a float point and
// 13 the anchor, while ids from 100 up mean something different per class. Lists of this kind
// often put the size and point first and the anchor last, but not all do, so the order has to be
// read from each array.
inline constexpr SZE_VPARAM kTrimPathLine[] = {{15, ZE_VP_FSIZE}, {14, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
inline constexpr SZE_VPARAM kTwoStrokeRect[] = {{15, ZE_VP_FSIZE}, {14, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// The single float 16 takes the place that the float size 15 has in kTrimPathLine, so this class
// has one extent rather than a width and a height.
inline constexpr SZE_VPARAM kTrimPathCircle[] = {{16, ZE_VP_FLOAT}, {14, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
inline constexpr SZE_VPARAM kShapeMaskBlur[] = {{15, ZE_VP_FSIZE}, {14, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// Same nine entries as the snapshot list, with the point 14 moved from second place to between 102
// and 103.
inline constexpr SZE_VPARAM kShapeMaskBlurSaved[] = {{15, ZE_VP_FSIZE}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {14, ZE_VP_FPOINT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// The points are 101 to 104 and 100 is an int, unlike kFourCorners, where the points start at 100.
// The two lists can't be swapped, and this one needs its types on loading because its attributes
// are not all pairs.
inline constexpr SZE_VPARAM kFourPoints[] = {{100, ZE_VP_INT}, {101, ZE_VP_FPOINT}, {102, ZE_VP_FPOINT}, {103, ZE_VP_FPOINT}, {104, ZE_VP_FPOINT}};
// The int size 18 comes first and is recorded for undo only. Note that 103 stands before 102 in
// both this list and the saved one.
inline constexpr SZE_VPARAM kTransform[] = {{18, ZE_VP_ISIZE}, {13, ZE_VP_ANCHOR}, {100, ZE_VP_INT}, {101, ZE_VP_FLOAT}, {103, ZE_VP_INT}, {102, ZE_VP_FPOINT}};
// The snapshot list without 18. As the set loads by ZE_VLOAD_SET_ONLY, an attribute with id 18 in
// a project changes nothing, instead of a pair being taken as one int.
inline constexpr SZE_VPARAM kTransformSaved[] = {{13, ZE_VP_ANCHOR}, {100, ZE_VP_INT}, {101, ZE_VP_FLOAT}, {103, ZE_VP_INT}, {102, ZE_VP_FPOINT}};
// Shared by the fourteen effects 40 to 53, so a change here reaches all of them.
inline constexpr SZE_VPARAM kLookupTable[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_FLOAT}};
inline constexpr SZE_VPARAM kRectCircleMask[] = {{100, ZE_VP_INT}, {15, ZE_VP_FSIZE}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {14, ZE_VP_FPOINT}, {13, ZE_VP_ANCHOR}};
// Used by two effects: 73 takes it for both snapshot and save, and 85, the zoom, for saving alone.
// Changing it for one changes the other's saved attributes.
inline constexpr SZE_VPARAM kOutFocus[] = {{15, ZE_VP_FSIZE}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {14, ZE_VP_FPOINT}, {13, ZE_VP_ANCHOR}};
// Holds the same seven ids and types as kOutFocus, with 14 placed before 103. That match is what
// lets the zoom snapshot with this list and save with the other without losing a value. An id
// added to one of them has to be added to both, or the zoom would no longer save what it records.
inline constexpr SZE_VPARAM kCropRect[] = {{15, ZE_VP_FSIZE}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {14, ZE_VP_FPOINT}, {103, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// Leaves out 100, 101 and 102, which the snapshot does hold. Undo can therefore bring these three
// back, but a project does not carry them, and the set's ZE_VLOAD_SET_ONLY rule makes loading skip
// them if a file names them.
inline constexpr SZE_VPARAM kCropRectSaved[] = {{15, ZE_VP_FSIZE}, {14, ZE_VP_FPOINT}, {103, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
inline constexpr SZE_VPARAM kCropCircle[] = {{15, ZE_VP_FSIZE}, {100, ZE_VP_INT}, {14, ZE_VP_FPOINT}, {13, ZE_VP_ANCHOR}};
// All four entries are points, which is the condition for the ZE_VLOAD_ALL_PAIR rule of its set.
// Adding an entry of another type means changing the rule too.
inline constexpr SZE_VPARAM kFourCorners[] = {{100, ZE_VP_FPOINT}, {101, ZE_VP_FPOINT}, {102, ZE_VP_FPOINT}, {103, ZE_VP_FPOINT}};
inline constexpr SZE_VPARAM kChromakey01[] = {{18, ZE_VP_ISIZE}, {14, ZE_VP_FPOINT}, {100, ZE_VP_FLOAT}, {101, ZE_VP_FLOAT}, {102, ZE_VP_FLOAT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}};
// Drops the int size 18 and moves the point 14 from the front to the end. The five entries 100 to
// 104 keep their order.
inline constexpr SZE_VPARAM kChromakey01Saved[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_FLOAT}, {102, ZE_VP_FLOAT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {14, ZE_VP_FPOINT}};
// Not the first chromakey's list with a value missing: here 100 is the only float, and 101 and 102
// are ints where kChromakey01 has floats.
inline constexpr SZE_VPARAM kChromakey02[] = {{18, ZE_VP_ISIZE}, {14, ZE_VP_FPOINT}, {100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}};
inline constexpr SZE_VPARAM kChromakey02Saved[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {14, ZE_VP_FPOINT}};
inline constexpr SZE_VPARAM kWavingFlag[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {13, ZE_VP_ANCHOR}, {14, ZE_VP_FPOINT}};
inline constexpr SZE_VPARAM kCropRectMask[] = {{15, ZE_VP_FSIZE}, {101, ZE_VP_INT}, {14, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {102, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// The id 13 is taken as a plain int in the snapshot and as ZE_VP_ANCHOR in the saved list. This
// type is the only difference between the two arrays, so merging them would change how one side
// treats 13.
inline constexpr SZE_VPARAM kCropScale[] = {{16, ZE_VP_FLOAT}, {14, ZE_VP_FPOINT}, {17, ZE_VP_INT}, {13, ZE_VP_INT}};
inline constexpr SZE_VPARAM kCropScaleSaved[] = {{16, ZE_VP_FLOAT}, {14, ZE_VP_FPOINT}, {17, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// Equal to kFadeOutToColor entry for entry. Each fade has its own array, so one can change without
// the other.
inline constexpr SZE_VPARAM kFadeInFromColor[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}};
inline constexpr SZE_VPARAM kFadeOutToColor[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}};
inline constexpr SZE_VPARAM kRadial[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_FLOAT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}};
inline constexpr SZE_VPARAM kNoiseFade[] = {{100, ZE_VP_INT}, {101, ZE_VP_FLOAT}, {102, ZE_VP_FLOAT}, {103, ZE_VP_INT}};
// The snapshot takes the ints first, 100 and 104 to 107, and then the floats 101 to 103. The saved
// list has the same eight entries in rising order.
inline constexpr SZE_VPARAM kTonemap[] = {{100, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {101, ZE_VP_FLOAT}, {102, ZE_VP_FLOAT}, {103, ZE_VP_FLOAT}};
inline constexpr SZE_VPARAM kTonemapSaved[] = {{100, ZE_VP_INT}, {101, ZE_VP_FLOAT}, {102, ZE_VP_FLOAT}, {103, ZE_VP_FLOAT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}};
// The int 109 stands before the floats 106 to 108. There is no separate saved list, so the
// attributes are written in this order too.
inline constexpr SZE_VPARAM kToning[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {109, ZE_VP_INT}, {106, ZE_VP_FLOAT}, {107, ZE_VP_FLOAT}, {108, ZE_VP_FLOAT}};
inline constexpr SZE_VPARAM kLightLeak[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}, {112, ZE_VP_INT}, {113, ZE_VP_INT}, {114, ZE_VP_INT}, {115, ZE_VP_INT}, {116, ZE_VP_FLOAT}, {117, ZE_VP_INT}};
// The float 104 precedes the int 103, in the snapshot and in the saved attributes alike.
inline constexpr SZE_VPARAM kWiggle[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {104, ZE_VP_FLOAT}, {103, ZE_VP_INT}};
// Twenty entries in an order that follows no rising sequence, starting with 105, 103, 104. The ids
// are those of kInts100To119, but 112, 116 and 117 are floats, so that shared list would not fit.
// Any id added here belongs in kFractalNoiseSaved as well, or undo and the project would cover
// different parameters.
inline constexpr SZE_VPARAM kFractalNoise[] = {{105, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {108, ZE_VP_INT}, {113, ZE_VP_INT}, {110, ZE_VP_INT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {111, ZE_VP_INT}, {109, ZE_VP_INT}, {112, ZE_VP_FLOAT}, {114, ZE_VP_INT}, {115, ZE_VP_INT}, {116, ZE_VP_FLOAT}, {117, ZE_VP_FLOAT}, {118, ZE_VP_INT}, {119, ZE_VP_INT}};
inline constexpr SZE_VPARAM kFractalNoiseSaved[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}, {112, ZE_VP_FLOAT}, {113, ZE_VP_INT}, {114, ZE_VP_INT}, {115, ZE_VP_INT}, {116, ZE_VP_FLOAT}, {117, ZE_VP_FLOAT}, {118, ZE_VP_INT}, {119, ZE_VP_INT}};
inline constexpr SZE_VPARAM kColormap[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_FLOAT}, {106, ZE_VP_INT}};
inline constexpr SZE_VPARAM kDirectionalBlur[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_FLOAT}};
// Ints first, then the floats 103 to 105, much like kTonemap, but this class has no rising saved
// list: it saves in this order as well.
inline constexpr SZE_VPARAM kTurbulentDisplace[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {103, ZE_VP_FLOAT}, {104, ZE_VP_FLOAT}, {105, ZE_VP_FLOAT}};
inline constexpr SZE_VPARAM kJigsawPuzzle[] = {{100, ZE_VP_INT}, {101, ZE_VP_FLOAT}, {102, ZE_VP_FLOAT}};
inline constexpr SZE_VPARAM kSwirlFade[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_FLOAT}};
inline constexpr SZE_VPARAM kNeon02[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}};
// 101 comes before 100, which keeps this effect off kInts100To101 although the ids and types are
// the same. kHeartBeat and kFillColor begin with the same swap.
inline constexpr SZE_VPARAM kShake[] = {{101, ZE_VP_INT}, {100, ZE_VP_INT}};
inline constexpr SZE_VPARAM kHeartBeat[] = {{101, ZE_VP_INT}, {100, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}};
inline constexpr SZE_VPARAM kOldTV[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}, {112, ZE_VP_INT}};
inline constexpr SZE_VPARAM kFillColor[] = {{101, ZE_VP_INT}, {100, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}};
inline constexpr SZE_VPARAM kCropCircleMask[] = {{15, ZE_VP_FSIZE}, {14, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// Four points followed by the int 104. The type of that last entry is why the set keeps the
// default load rule and not the pair rule of the four corners.
inline constexpr SZE_VPARAM kCrop4PointsMask[] = {{100, ZE_VP_FPOINT}, {101, ZE_VP_FPOINT}, {102, ZE_VP_FPOINT}, {103, ZE_VP_FPOINT}, {104, ZE_VP_INT}};
// The second waving flag's snapshot keeps its anchor too, so that undo
// restores a lock the panel changed.
inline constexpr SZE_VPARAM kWavingFlag02[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {13, ZE_VP_ANCHOR}, {14, ZE_VP_FPOINT}};
inline constexpr SZE_VPARAM kDeLogo[] = {{15, ZE_VP_FSIZE}, {14, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// The snapshot puts the float 102 after the ints up to 105 and the anchor before 106. The saved
// list has the same ten entries with 102 moved up behind 100 and the anchor moved down to just
// before the point.
inline constexpr SZE_VPARAM kWave01[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {102, ZE_VP_FLOAT}, {13, ZE_VP_ANCHOR}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {14, ZE_VP_FPOINT}};
inline constexpr SZE_VPARAM kWave01Saved[] = {{100, ZE_VP_FLOAT}, {102, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {13, ZE_VP_ANCHOR}, {14, ZE_VP_FPOINT}};
inline constexpr SZE_VPARAM kWave02[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {102, ZE_VP_FLOAT}, {13, ZE_VP_ANCHOR}, {105, ZE_VP_INT}, {14, ZE_VP_FPOINT}};
// Unlike kWave01Saved, this list doesn't end with the point: 105 follows 13 and 14. The eight
// entries are the same as in the snapshot list.
inline constexpr SZE_VPARAM kWave02Saved[] = {{100, ZE_VP_FLOAT}, {102, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {13, ZE_VP_ANCHOR}, {14, ZE_VP_FPOINT}, {105, ZE_VP_INT}};
inline constexpr SZE_VPARAM kPagePeel[] = {{100, ZE_VP_FPOINT}, {101, ZE_VP_FPOINT}, {102, ZE_VP_FPOINT}, {103, ZE_VP_FPOINT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}};
// The page peel's list plus the int 106. Both begin with four points, 100 to 103, whose
// coordinates are saved as pairs.
inline constexpr SZE_VPARAM kPageCurl[] = {{100, ZE_VP_FPOINT}, {101, ZE_VP_FPOINT}, {102, ZE_VP_FPOINT}, {103, ZE_VP_FPOINT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}};
inline constexpr SZE_VPARAM kMagnifyingGlass[] = {{16, ZE_VP_FLOAT}, {14, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
inline constexpr SZE_VPARAM kOverlap[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {13, ZE_VP_ANCHOR}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {14, ZE_VP_FPOINT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}};
// Only the anchor 13 moves against the snapshot list: from before 104 to after 107, next to the
// point 14. The other thirteen entries keep their order.
inline constexpr SZE_VPARAM kOverlapSaved[] = {{100, ZE_VP_FLOAT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {13, ZE_VP_ANCHOR}, {14, ZE_VP_FPOINT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}};
// This class has two points, the common 14 and its own 102. The snapshot takes 100, 101 and 103
// ahead of them, while the saved list writes the size and both points first.
inline constexpr SZE_VPARAM kPIP[] = {{15, ZE_VP_FSIZE}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {103, ZE_VP_INT}, {14, ZE_VP_FPOINT}, {102, ZE_VP_FPOINT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
inline constexpr SZE_VPARAM kPIPSaved[] = {{15, ZE_VP_FSIZE}, {14, ZE_VP_FPOINT}, {102, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// Despite the near name, its types are not those of kPIP: 103 is a float where kPIP has an int,
// and 102 is an int where kPIP has a point. It also has no size 15.
inline constexpr SZE_VPARAM kPIPAspect[] = {{103, ZE_VP_FLOAT}, {13, ZE_VP_ANCHOR}, {102, ZE_VP_INT}, {104, ZE_VP_INT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {14, ZE_VP_FPOINT}};
// The anchor moves from second place in the snapshot to just before the point. The remaining
// entries, led by the float 103, keep their order.
inline constexpr SZE_VPARAM kPIPAspectSaved[] = {{103, ZE_VP_FLOAT}, {102, ZE_VP_INT}, {104, ZE_VP_INT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {13, ZE_VP_ANCHOR}, {14, ZE_VP_FPOINT}};
inline constexpr SZE_VPARAM kBezierWarp[] = {{100, ZE_VP_INT}, {101, ZE_VP_FLOAT}, {102, ZE_VP_FLOAT}, {103, ZE_VP_FLOAT}, {104, ZE_VP_FLOAT}, {13, ZE_VP_ANCHOR}, {14, ZE_VP_FPOINT}};
inline constexpr SZE_VPARAM kCircularSector[] = {{16, ZE_VP_FLOAT}, {14, ZE_VP_FPOINT}, {101, ZE_VP_FLOAT}, {102, ZE_VP_FLOAT}, {103, ZE_VP_FLOAT}, {100, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// Six floats, 102 to 107, lie between the ints 100 and 101 and the ints 108 and 109. The anchor is
// last, as the other mask lists have it.
inline constexpr SZE_VPARAM kCropRoundedRectMask[] = {{15, ZE_VP_FSIZE}, {14, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_FLOAT}, {103, ZE_VP_FLOAT}, {104, ZE_VP_FLOAT}, {105, ZE_VP_FLOAT}, {106, ZE_VP_FLOAT}, {107, ZE_VP_FLOAT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
inline constexpr SZE_VPARAM kCropStarMask[] = {{15, ZE_VP_FSIZE}, {14, ZE_VP_FPOINT}, {100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_FLOAT}, {104, ZE_VP_FLOAT}, {105, ZE_VP_FLOAT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {13, ZE_VP_ANCHOR}};
// After 100 to 104 the snapshot goes in pairs ten apart: 105 with 115, 106 with 116, and so on to
// 114 with 124. That makes 5 + 10 * 2 = 25 entries, the same 25 ids that the saved list writes in
// rising order. An id added to one half needs its partner in the other to keep the pattern.
inline constexpr SZE_VPARAM kColorama[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {115, ZE_VP_INT}, {106, ZE_VP_INT}, {116, ZE_VP_INT}, {107, ZE_VP_INT}, {117, ZE_VP_INT}, {108, ZE_VP_INT}, {118, ZE_VP_INT}, {109, ZE_VP_INT}, {119, ZE_VP_INT}, {110, ZE_VP_INT}, {120, ZE_VP_INT}, {111, ZE_VP_INT}, {121, ZE_VP_INT}, {112, ZE_VP_INT}, {122, ZE_VP_INT}, {113, ZE_VP_INT}, {123, ZE_VP_INT}, {114, ZE_VP_INT}, {124, ZE_VP_INT}};
inline constexpr SZE_VPARAM kColoramaSaved[] = {{100, ZE_VP_INT}, {101, ZE_VP_INT}, {102, ZE_VP_INT}, {103, ZE_VP_INT}, {104, ZE_VP_INT}, {105, ZE_VP_INT}, {106, ZE_VP_INT}, {107, ZE_VP_INT}, {108, ZE_VP_INT}, {109, ZE_VP_INT}, {110, ZE_VP_INT}, {111, ZE_VP_INT}, {112, ZE_VP_INT}, {113, ZE_VP_INT}, {114, ZE_VP_INT}, {115, ZE_VP_INT}, {116, ZE_VP_INT}, {117, ZE_VP_INT}, {118, ZE_VP_INT}, {119, ZE_VP_INT}, {120, ZE_VP_INT}, {121, ZE_VP_INT}, {122, ZE_VP_INT}, {123, ZE_VP_INT}, {124, ZE_VP_INT}};
// clang-format on

inline constexpr SZE_VPARAM_SET kSetInt100{.snapshot = kInt100, .save = kInt100};
// A set that names one array twice snapshots and saves the same parameters in the same order. The
// fields left out take their defaults, so such a set loads by its types and answers 0 for a
// snapshot without a list. Only sets that differ from this name more.
inline constexpr SZE_VPARAM_SET kSetInts100To101{.snapshot = kInts100To101, .save = kInts100To101};
inline constexpr SZE_VPARAM_SET kSetInts100To102{.snapshot = kInts100To102, .save = kInts100To102};
inline constexpr SZE_VPARAM_SET kSetInts100To103{.snapshot = kInts100To103, .save = kInts100To103};
inline constexpr SZE_VPARAM_SET kSetInts100To104{.snapshot = kInts100To104, .save = kInts100To104};
inline constexpr SZE_VPARAM_SET kSetInts100To105{.snapshot = kInts100To105, .save = kInts100To105};
inline constexpr SZE_VPARAM_SET kSetInts100To106{.snapshot = kInts100To106, .save = kInts100To106};
inline constexpr SZE_VPARAM_SET kSetPassingBokeh{.snapshot = kPassingBokehSnapshot, .save = kPassingBokeh};
inline constexpr SZE_VPARAM_SET kSetSpace02{.snapshot = kSpace02Snapshot, .save = kSpace02};
inline constexpr SZE_VPARAM_SET kSetInts100To107{.snapshot = kInts100To107, .save = kInts100To107};
inline constexpr SZE_VPARAM_SET kSetInts100To109{.snapshot = kInts100To109, .save = kInts100To109};
inline constexpr SZE_VPARAM_SET kSetInts100To111{.snapshot = kInts100To111, .save = kInts100To111};
inline constexpr SZE_VPARAM_SET kSetFloat102{.snapshot = kFloat102, .save = kFloat102};
inline constexpr SZE_VPARAM_SET kSetColourLevel{.snapshot = kColourLevel, .save = kColourLevel};
inline constexpr SZE_VPARAM_SET kSetFloatShape{.snapshot = kFloatShape, .save = kFloatShape};
inline constexpr SZE_VPARAM_SET kSetFloat110{.snapshot = kFloat110, .save = kFloat110};
inline constexpr SZE_VPARAM_SET kSetFloat106{.snapshot = kFloat106, .save = kFloat106};
// The float rule covers every attribute, whatever its id, which is harmless to types only while
// the list holds nothing but floats.
inline constexpr SZE_VPARAM_SET kSetFloat100{.snapshot = kFloat100, .save = kFloat100, .load = ZE_VLOAD_ALL_FLOAT};
inline constexpr SZE_VPARAM_SET kSetInts100To108{.snapshot = kInts100To108, .save = kInts100To108};
inline constexpr SZE_VPARAM_SET kSetInts100To113{.snapshot = kInts100To113, .save = kInts100To113};
inline constexpr SZE_VPARAM_SET kSetInts100To115{.snapshot = kInts100To115, .save = kInts100To115};
inline constexpr SZE_VPARAM_SET kSetInts100To119{.snapshot = kInts100To119, .save = kInts100To119};
inline constexpr SZE_VPARAM_SET kSetFloat101{.snapshot = kFloat101, .save = kFloat101};
inline constexpr SZE_VPARAM_SET kSetFloat103{.snapshot = kFloat103, .save = kFloat103};
inline constexpr SZE_VPARAM_SET kSetFloats102To103{.snapshot = kFloats102To103, .save = kFloats102To103};
inline constexpr SZE_VPARAM_SET kSetTrimPathLine{.snapshot = kTrimPathLine, .save = kTrimPathLine};
inline constexpr SZE_VPARAM_SET kSetTwoStrokeRect{.snapshot = kTwoStrokeRect, .save = kTwoStrokeRect};
inline constexpr SZE_VPARAM_SET kSetTrimPathCircle{.snapshot = kTrimPathCircle, .save = kTrimPathCircle};
inline constexpr SZE_VPARAM_SET kSetShapeMaskBlur{.snapshot = kShapeMaskBlur, .save = kShapeMaskBlurSaved};
inline constexpr SZE_VPARAM_SET kSetFourPoints{.snapshot = kFourPoints, .save = kFourPoints};
// The rule goes with the shortened saved list: 18 is in the snapshot but not in the saved
// attributes, so loading has to ignore it rather than guess a type.
inline constexpr SZE_VPARAM_SET kSetTransform{.snapshot = kTransform, .save = kTransformSaved, .load = ZE_VLOAD_SET_ONLY};
inline constexpr SZE_VPARAM_SET kSetLookupTable{.snapshot = kLookupTable, .save = kLookupTable};
inline constexpr SZE_VPARAM_SET kSetRectCircleMask{.snapshot = kRectCircleMask, .save = kRectCircleMask};
inline constexpr SZE_VPARAM_SET kSetOutFocus{.snapshot = kOutFocus, .save = kOutFocus};
// The zoom snapshots in the crop rectangle's order and saves as the out focus.
// The frame effects whose panels set the centre lock (13) keep it last, so
// that undo and a reopened project give it back; a file without it keeps
// the engine's.
inline constexpr SZE_VPARAM_SET kSetZoomRect{.snapshot = kCropRect, .save = kOutFocus};
// The saved list is the one that limits loading. Of the seven snapshotted ids only 15, 14, 103 and
// 13 are taken from a project.
inline constexpr SZE_VPARAM_SET kSetCropRect{.snapshot = kCropRect, .save = kCropRectSaved, .load = ZE_VLOAD_SET_ONLY};
inline constexpr SZE_VPARAM_SET kSetCropCircle{.snapshot = kCropCircle, .save = kCropCircle};
// The pair rule doesn't look at the id, so with it the types in the list matter for the snapshot
// and for saving, not for choosing how an attribute is parsed.
inline constexpr SZE_VPARAM_SET kSetFourCorners{.snapshot = kFourCorners, .save = kFourCorners, .load = ZE_VLOAD_ALL_PAIR};
inline constexpr SZE_VPARAM_SET kSetChromakey01{.snapshot = kChromakey01, .save = kChromakey01Saved};
inline constexpr SZE_VPARAM_SET kSetChromakey02{.snapshot = kChromakey02, .save = kChromakey02Saved};
inline constexpr SZE_VPARAM_SET kSetWavingFlag{.snapshot = kWavingFlag, .save = kWavingFlag};
inline constexpr SZE_VPARAM_SET kSetCropRectMask{.snapshot = kCropRectMask, .save = kCropRectMask};
inline constexpr SZE_VPARAM_SET kSetCropScale{.snapshot = kCropScale, .save = kCropScaleSaved};
// The 1 for a snapshot without a list is set on both fades and has to be named, since the default
// is 0.
inline constexpr SZE_VPARAM_SET kSetFadeInFromColor{.snapshot = kFadeInFromColor, .save = kFadeInFromColor, .withoutList = 1};
inline constexpr SZE_VPARAM_SET kSetFadeOutToColor{.snapshot = kFadeOutToColor, .save = kFadeOutToColor, .withoutList = 1};
inline constexpr SZE_VPARAM_SET kSetRadial{.snapshot = kRadial, .save = kRadial};
inline constexpr SZE_VPARAM_SET kSetNoiseFade{.snapshot = kNoiseFade, .save = kNoiseFade};
inline constexpr SZE_VPARAM_SET kSetTonemap{.snapshot = kTonemap, .save = kTonemapSaved};
inline constexpr SZE_VPARAM_SET kSetToning{.snapshot = kToning, .save = kToning};
inline constexpr SZE_VPARAM_SET kSetLightLeak{.snapshot = kLightLeak, .save = kLightLeak};
inline constexpr SZE_VPARAM_SET kSetWiggle{.snapshot = kWiggle, .save = kWiggle};
inline constexpr SZE_VPARAM_SET kSetFractalNoise{.snapshot = kFractalNoise, .save = kFractalNoiseSaved};
inline constexpr SZE_VPARAM_SET kSetColormap{.snapshot = kColormap, .save = kColormap};
inline constexpr SZE_VPARAM_SET kSetDirectionalBlur{.snapshot = kDirectionalBlur, .save = kDirectionalBlur};
inline constexpr SZE_VPARAM_SET kSetTurbulentDisplace{.snapshot = kTurbulentDisplace, .save = kTurbulentDisplace};
inline constexpr SZE_VPARAM_SET kSetJigsawPuzzle{.snapshot = kJigsawPuzzle, .save = kJigsawPuzzle};
inline constexpr SZE_VPARAM_SET kSetSwirlFade{.snapshot = kSwirlFade, .save = kSwirlFade};
inline constexpr SZE_VPARAM_SET kSetNeon02{.snapshot = kNeon02, .save = kNeon02};
inline constexpr SZE_VPARAM_SET kSetShake{.snapshot = kShake, .save = kShake};
inline constexpr SZE_VPARAM_SET kSetHeartBeat{.snapshot = kHeartBeat, .save = kHeartBeat};
inline constexpr SZE_VPARAM_SET kSetOldTV{.snapshot = kOldTV, .save = kOldTV};
inline constexpr SZE_VPARAM_SET kSetFillColor{.snapshot = kFillColor, .save = kFillColor};
inline constexpr SZE_VPARAM_SET kSetCropCircleMask{.snapshot = kCropCircleMask, .save = kCropCircleMask};
inline constexpr SZE_VPARAM_SET kSetCrop4PointsMask{.snapshot = kCrop4PointsMask, .save = kCrop4PointsMask};
inline constexpr SZE_VPARAM_SET kSetWavingFlag02{.snapshot = kWavingFlag02, .save = kWavingFlag02};
inline constexpr SZE_VPARAM_SET kSetDeLogo{.snapshot = kDeLogo, .save = kDeLogo};
inline constexpr SZE_VPARAM_SET kSetWave01{.snapshot = kWave01, .save = kWave01Saved};
inline constexpr SZE_VPARAM_SET kSetWave02{.snapshot = kWave02, .save = kWave02Saved};
inline constexpr SZE_VPARAM_SET kSetPagePeel{.snapshot = kPagePeel, .save = kPagePeel};
inline constexpr SZE_VPARAM_SET kSetPageCurl{.snapshot = kPageCurl, .save = kPageCurl};
inline constexpr SZE_VPARAM_SET kSetMagnifyingGlass{.snapshot = kMagnifyingGlass, .save = kMagnifyingGlass};
inline constexpr SZE_VPARAM_SET kSetOverlap{.snapshot = kOverlap, .save = kOverlapSaved};
inline constexpr SZE_VPARAM_SET kSetPIP{.snapshot = kPIP, .save = kPIPSaved};
inline constexpr SZE_VPARAM_SET kSetPIPAspect{.snapshot = kPIPAspect, .save = kPIPAspectSaved};
inline constexpr SZE_VPARAM_SET kSetBezierWarp{.snapshot = kBezierWarp, .save = kBezierWarp};
inline constexpr SZE_VPARAM_SET kSetCircularSector{.snapshot = kCircularSector, .save = kCircularSector};
inline constexpr SZE_VPARAM_SET kSetCropRoundedRectMask{.snapshot = kCropRoundedRectMask, .save = kCropRoundedRectMask};
inline constexpr SZE_VPARAM_SET kSetCropStarMask{.snapshot = kCropStarMask, .save = kCropStarMask};
inline constexpr SZE_VPARAM_SET kSetColorama{.snapshot = kColorama, .save = kColoramaSaved};

// One row of the lookup table: a set and the effect ids that use it. Neither the pointer nor the
// span owns anything; both refer to the constants in this namespace.
struct SetOfIds {
    const SZE_VPARAM_SET* set;
    std::span<const int> ids;
};
// The kIds lists together hold each id from 0 to 206 exactly once. Keep it that way when moving an
// effect: take the id out of its old list before adding it to the new one, since a duplicate would
// be settled by the row order of kSetsOfIds. The lists are kept in rising order for reading only;
// the search does not rely on it.
inline constexpr int kIdsInt100[] = {1, 19, 20, 22, 29, 31, 32, 57, 59, 63, 84, 156, 157, 159};
inline constexpr int kIdsInts100To101[] = {0, 18, 26, 34, 39, 56, 60, 83, 86, 92, 117, 118, 153, 178};
inline constexpr int kIdsInts100To102[] = {15, 58, 62, 82, 121, 128, 131, 132, 143, 146, 150, 154, 174, 185};
inline constexpr int kIdsInts100To103[] = {4, 21, 23, 30, 61, 74, 91, 104, 119, 134, 135, 137, 138, 141, 144, 147, 167};
inline constexpr int kIdsInts100To104[] = {3, 14, 24, 25, 36, 64, 69, 70, 87, 88, 93, 103, 107, 120, 125, 130, 136, 155, 172, 176, 182, 200};
inline constexpr int kIdsInts100To105[] = {54, 55, 66, 94, 101, 102, 106, 152, 177, 179, 180, 181, 192, 195};
inline constexpr int kIdsInts100To106[] = {37, 67, 80, 81, 99, 105, 111, 184};
inline constexpr int kIdsPassingBokeh[] = {97};
inline constexpr int kIdsSpace02[] = {129};
inline constexpr int kIdsInts100To107[] = {33, 65, 96, 110};
inline constexpr int kIdsInts100To109[] = {27, 148, 191, 196};
inline constexpr int kIdsInts100To111[] = {6, 7, 100};
inline constexpr int kIdsFloat102[] = {28, 38, 194};
inline constexpr int kIdsColourLevel[] = {13};
inline constexpr int kIdsFloatShape[] = {5};
inline constexpr int kIdsFloat110[] = {8};
inline constexpr int kIdsFloat106[] = {9};
inline constexpr int kIdsFloat100[] = {17};
inline constexpr int kIdsInts100To108[] = {68, 108, 112, 113, 161, 171};
inline constexpr int kIdsInts100To113[] = {98, 190};
inline constexpr int kIdsInts100To115[] = {114};
inline constexpr int kIdsInts100To119[] = {71};
inline constexpr int kIdsFloat101[] = {109};
inline constexpr int kIdsFloat103[] = {90};
inline constexpr int kIdsFloats102To103[] = {89, 197, 198, 199};
inline constexpr int kIdsTrimPathLine[] = {10};
inline constexpr int kIdsTwoStrokeRect[] = {11};
inline constexpr int kIdsTrimPathCircle[] = {12};
inline constexpr int kIdsShapeMaskBlur[] = {16};
inline constexpr int kIdsFourPoints[] = {35};
inline constexpr int kIdsTransform[] = {2};
// The whole run 40 to 53, with no id of another class in between.
inline constexpr int kIdsLookupTable[] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
inline constexpr int kIdsRectCircleMask[] = {72};
inline constexpr int kIdsOutFocus[] = {73};
// The zoom has a set of its own even though both its arrays belong to other classes, because no
// other set combines that snapshot order with that saved order.
inline constexpr int kIdsZoomRect[] = {85};
inline constexpr int kIdsCropRect[] = {77};
inline constexpr int kIdsCropCircle[] = {76};
inline constexpr int kIdsFourCorners[] = {75};
inline constexpr int kIdsChromakey01[] = {78};
inline constexpr int kIdsChromakey02[] = {79};
inline constexpr int kIdsWavingFlag[] = {115};
inline constexpr int kIdsCropRectMask[] = {116};
inline constexpr int kIdsCropScale[] = {95};
inline constexpr int kIdsFadeInFromColor[] = {126};
inline constexpr int kIdsFadeOutToColor[] = {127};
inline constexpr int kIdsRadial[] = {133};
inline constexpr int kIdsNoiseFade[] = {145};
inline constexpr int kIdsTonemap[] = {151};
inline constexpr int kIdsToning[] = {160};
inline constexpr int kIdsLightLeak[] = {173};
inline constexpr int kIdsWiggle[] = {175};
inline constexpr int kIdsFractalNoise[] = {186};
inline constexpr int kIdsColormap[] = {188};
inline constexpr int kIdsDirectionalBlur[] = {189};
inline constexpr int kIdsTurbulentDisplace[] = {193};
inline constexpr int kIdsJigsawPuzzle[] = {201};
inline constexpr int kIdsSwirlFade[] = {206};
inline constexpr int kIdsNeon02[] = {122};
inline constexpr int kIdsShake[] = {139};
inline constexpr int kIdsHeartBeat[] = {140};
inline constexpr int kIdsOldTV[] = {142};
inline constexpr int kIdsFillColor[] = {183};
inline constexpr int kIdsCropCircleMask[] = {123};
inline constexpr int kIdsCrop4PointsMask[] = {124};
inline constexpr int kIdsWavingFlag02[] = {149};
inline constexpr int kIdsDeLogo[] = {158};
inline constexpr int kIdsWave01[] = {162};
inline constexpr int kIdsWave02[] = {163};
inline constexpr int kIdsPagePeel[] = {164};
inline constexpr int kIdsPageCurl[] = {165};
inline constexpr int kIdsMagnifyingGlass[] = {166};
inline constexpr int kIdsOverlap[] = {168};
inline constexpr int kIdsPIP[] = {169};
inline constexpr int kIdsPIPAspect[] = {170};
inline constexpr int kIdsBezierWarp[] = {202};
inline constexpr int kIdsCircularSector[] = {203};
inline constexpr int kIdsCropRoundedRectMask[] = {204};
inline constexpr int kIdsCropStarMask[] = {205};
inline constexpr int kIdsColorama[] = {187};
// Joins each set to its id list. A new set has no effect until it has a row here, and a row that
// pairs a set with the wrong id list still compiles, as all rows have the same types. Since no id
// is listed twice, the order of the rows doesn't change any result, only how soon a match is
// found.
inline constexpr SetOfIds kSetsOfIds[] = {
    {&kSetInt100, kIdsInt100},
    {&kSetInts100To101, kIdsInts100To101},
    {&kSetInts100To102, kIdsInts100To102},
    {&kSetInts100To103, kIdsInts100To103},
    {&kSetInts100To104, kIdsInts100To104},
    {&kSetInts100To105, kIdsInts100To105},
    {&kSetInts100To106, kIdsInts100To106},
    {&kSetPassingBokeh, kIdsPassingBokeh},
    {&kSetSpace02, kIdsSpace02},
    {&kSetInts100To107, kIdsInts100To107},
    {&kSetInts100To109, kIdsInts100To109},
    {&kSetInts100To111, kIdsInts100To111},
    {&kSetFloat102, kIdsFloat102},
    {&kSetColourLevel, kIdsColourLevel},
    {&kSetFloatShape, kIdsFloatShape},
    {&kSetFloat110, kIdsFloat110},
    {&kSetFloat106, kIdsFloat106},
    {&kSetFloat100, kIdsFloat100},
    {&kSetInts100To108, kIdsInts100To108},
    {&kSetInts100To113, kIdsInts100To113},
    {&kSetInts100To115, kIdsInts100To115},
    {&kSetInts100To119, kIdsInts100To119},
    {&kSetFloat101, kIdsFloat101},
    {&kSetFloat103, kIdsFloat103},
    {&kSetFloats102To103, kIdsFloats102To103},
    {&kSetTrimPathLine, kIdsTrimPathLine},
    {&kSetTwoStrokeRect, kIdsTwoStrokeRect},
    {&kSetTrimPathCircle, kIdsTrimPathCircle},
    {&kSetShapeMaskBlur, kIdsShapeMaskBlur},
    {&kSetFourPoints, kIdsFourPoints},
    {&kSetTransform, kIdsTransform},
    {&kSetLookupTable, kIdsLookupTable},
    {&kSetRectCircleMask, kIdsRectCircleMask},
    {&kSetOutFocus, kIdsOutFocus},
    {&kSetZoomRect, kIdsZoomRect},
    {&kSetCropRect, kIdsCropRect},
    {&kSetCropCircle, kIdsCropCircle},
    {&kSetFourCorners, kIdsFourCorners},
    {&kSetChromakey01, kIdsChromakey01},
    {&kSetChromakey02, kIdsChromakey02},
    {&kSetWavingFlag, kIdsWavingFlag},
    {&kSetCropRectMask, kIdsCropRectMask},
    {&kSetCropScale, kIdsCropScale},
    {&kSetFadeInFromColor, kIdsFadeInFromColor},
    {&kSetFadeOutToColor, kIdsFadeOutToColor},
    {&kSetRadial, kIdsRadial},
    {&kSetNoiseFade, kIdsNoiseFade},
    {&kSetTonemap, kIdsTonemap},
    {&kSetToning, kIdsToning},
    {&kSetLightLeak, kIdsLightLeak},
    {&kSetWiggle, kIdsWiggle},
    {&kSetFractalNoise, kIdsFractalNoise},
    {&kSetColormap, kIdsColormap},
    {&kSetDirectionalBlur, kIdsDirectionalBlur},
    {&kSetTurbulentDisplace, kIdsTurbulentDisplace},
    {&kSetJigsawPuzzle, kIdsJigsawPuzzle},
    {&kSetSwirlFade, kIdsSwirlFade},
    {&kSetNeon02, kIdsNeon02},
    {&kSetShake, kIdsShake},
    {&kSetHeartBeat, kIdsHeartBeat},
    {&kSetOldTV, kIdsOldTV},
    {&kSetFillColor, kIdsFillColor},
    {&kSetCropCircleMask, kIdsCropCircleMask},
    {&kSetCrop4PointsMask, kIdsCrop4PointsMask},
    {&kSetWavingFlag02, kIdsWavingFlag02},
    {&kSetDeLogo, kIdsDeLogo},
    {&kSetWave01, kIdsWave01},
    {&kSetWave02, kIdsWave02},
    {&kSetPagePeel, kIdsPagePeel},
    {&kSetPageCurl, kIdsPageCurl},
    {&kSetMagnifyingGlass, kIdsMagnifyingGlass},
    {&kSetOverlap, kIdsOverlap},
    {&kSetPIP, kIdsPIP},
    {&kSetPIPAspect, kIdsPIPAspect},
    {&kSetBezierWarp, kIdsBezierWarp},
    {&kSetCircularSector, kIdsCircularSector},
    {&kSetCropRoundedRectMask, kIdsCropRoundedRectMask},
    {&kSetCropStarMask, kIdsCropStarMask},
    {&kSetColorama, kIdsColorama},
};

} // namespace zevparams

// The parameter set of a video effect id, null for a class without one.
constexpr const SZE_VPARAM_SET* ZE_VideoParamSetOf(int id)
{
    // A plain search through every id list, row by row, stopping at the first match. For id 85 it
    // passes the rows before the zoom's without a match, finds 85 in kIdsZoomRect and returns
    // &kSetZoomRect. The result points at a static constant: callers must not free it, and two ids
    // that share a set, such as 40 and 53, get the same pointer.
    for (const zevparams::SetOfIds& entry : zevparams::kSetsOfIds)
        for (int member : entry.ids)
            if (member == id)
                return entry.set;
    // Reached for negative ids and for ids above 206, after all 207 listed ids have been compared.
    // Callers need to test for null before using the spans.
    return nullptr;
}
