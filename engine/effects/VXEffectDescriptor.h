// The descriptor form of an engine effect class: every colour, audio and video
// effect is one SVX_EFFECT_CLASS row (its kind, class name, service, family,
// value ids, copy steps, animated values and the few hooks a class truly
// needs), read by the one implementation CVXEffectRowFilter. Rows are
// constant data with static storage; any thread may read them.
#pragma once

#include <cstdint>
#include <span>

#include "VXEffectCatalogue.h"
#include "VXGeometry.h"

class CVXIEFilter;

// The type of a value at the interface (32 bits) and of a key-frame value.
enum EVX_EFFECT_VALUE : uint8_t {
    EVX_EFVAL_INT = 0,   // an int property
    EVX_EFVAL_FLOAT = 1, // a double property, a float at the interface
};

// How a value is converted between the interface and its property.
enum EVX_EFFECT_SCALE : uint8_t {
    EVX_EFSCALE_NONE = 0,
    // An int 0..200 stored as the double v / 200 - 0.5, in single precision
    // as the plug-in expects (Brightness).
    EVX_EFSCALE_HALF_200 = 1,
};

// Which ids a class hands to the generic ids of CVXIEFilter.
enum EVX_EFFECT_FALLBACK : uint8_t {
    EVX_EFFALL_NONE = 0,    // none: only the class's own ids answer
    EVX_EFFALL_GET = 1,     // reads of other ids only
    EVX_EFFALL_GET_SET = 2, // reads and writes of other ids
};

// The geometry family of a video effect class.
enum EVX_EFFECT_FAMILY : uint8_t {
    EVX_EFFAM_NONE = 0,
    EVX_EFFAM_FRAME_CENTRE = 1,
    EVX_EFFAM_INLINE_CENTRE = 2,
    EVX_EFFAM_FOUR_POINTS = 3,
};

// One value id of a class.
struct SVX_EFFECT_VALUE {
    int id;
    const char* property;
    EVX_EFFECT_VALUE type;
    EVX_EFFECT_SCALE scale = EVX_EFSCALE_NONE;
    // The write answers 1 whatever the framework made of it.
    bool answersOne = false;
};

// One step of CopyValues, in write order: the id read from the source and
// written into the copy through GetValue / SetValue, or, where a class copies
// something that is no plain value, a hook.
struct SVX_EFFECT_COPY {
    int id;
    EVX_EFFECT_VALUE type;
    void (*hook)(CVXIEFilter& from, CVXIEFilter& to) = nullptr;
};

// One animated value: declared on a new key-frame list under key (with the
// current value of the property source), and read and written by key frames
// through value id (converted as that id's SetValue / GetValue converts).
struct SVX_EFFECT_ANIMATED {
    const char* key;
    EVX_EFFECT_VALUE type;
    const char* source;
    int id;
    // A float key whose later keys take the list's value there cut to an int
    // (the value animates an int property).
    bool laterKeysCutToInt = false;
};

// What a class does beyond its rows.
struct SVX_EFFECT_HOOKS {
    // Writes the construction defaults once the framework filter is made.
    void (*construct)(CVXIEFilter& filter) = nullptr;
    // A write the class handles itself: true with *answer set when it did,
    // false to go on with the rows.
    bool (*setValue)(CVXIEFilter& filter, int id, const void* in, int* answer) = nullptr;
    // A read the class handles itself, as setValue.
    bool (*getValue)(CVXIEFilter& filter, int id, void* out, int* answer) = nullptr;
    // UpdateClipSize and SetClipSize of a class that fits the clip's picture
    // into the frame (the geometry families).
    void (*updateClipSize)(CVXIEFilter& filter) = nullptr;
    void (*setClipSize)(CVXIEFilter& filter, const ST_SIZE* size) = nullptr;
    // The first copy step: state the class keeps beside its properties.
    void (*copyInto)(CVXIEFilter& from, CVXIEFilter& to) = nullptr;
    // Key frames of a class whose animated values live in its own fields:
    // each answers true when it handled the call (*answer set for the value
    // calls), false to go on with the rows. clearKeyFrames runs before the
    // list is dropped.
    bool (*addKeyFrame)(CVXIEFilter& filter, int position) = nullptr;
    bool (*setKeyFrameValue)(CVXIEFilter& filter, int id, int index, const void* in, int* answer) = nullptr;
    bool (*getKeyFrameValue)(CVXIEFilter& filter, int id, int position, void* out, int* answer) = nullptr;
    void (*clearKeyFrames)(CVXIEFilter& filter) = nullptr;
    // The copy steps run after the section step of SplitAt / Clone (the
    // values depend on the section), and a split also writes them back into
    // the shortened source.
    bool copyAfterSection = false;
};

// One effect class.
struct SVX_EFFECT_CLASS {
    EVX_EFFECT_CATEGORY category;
    int kind;
    const char* className;
    const char* service;
    EVX_EFFECT_FAMILY family = EVX_EFFAM_NONE;
    std::span<const SVX_EFFECT_VALUE> values = {};
    EVX_EFFECT_FALLBACK fallback = EVX_EFFALL_NONE;
    std::span<const SVX_EFFECT_COPY> copies = {};
    std::span<const SVX_EFFECT_ANIMATED> animated = {};
    // GetLevelRange: the range of the main value.
    int rangeMin = 0;
    int rangeMax = 100;
    const SVX_EFFECT_HOOKS* hooks = nullptr;
};
