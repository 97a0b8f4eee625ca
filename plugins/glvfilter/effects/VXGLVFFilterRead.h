// What a filter service does with its class: the defaults its init sets
// and the values its get-image reads per frame, each into one uniform of
// the class (named once, resolved to an index when the module registers).
// Part of an effect record (VXGLVFCatalogRow.h).
#pragma once

#include <cstdint>
#include <span>

// How one value is read. The uniform's kind in the class decides how it is
// stored (int and bool truncate, float narrows, vectors take a component).
enum EVXGLVF_READ : uint8_t {
    EVXGLVF_READ_NONE,
    EVXGLVF_READ_INT,       // int property
    EVXGLVF_READ_DOUBLE,    // double property
    EVXGLVF_READ_PERCENT,   // int × 0.01
    EVXGLVF_READ_MILLI,     // int × 0.001
    EVXGLVF_READ_COLOUR,    // int 0x00BBGGRR → (r, g, b, 1) / 255
    EVXGLVF_READ_PAIRX,     // data property of two floats: the first ((0, 0) when absent)
    EVXGLVF_READ_PAIRY,     // ... the second
    EVXGLVF_READ_PAIR1000X, // the first × 1000, truncated
    EVXGLVF_READ_PAIR1000Y,
    EVXGLVF_READ_KEYF,      // key-frame float at the filter position, else the fallback form
    EVXGLVF_READ_KEYI,      // key-frame int, else the fallback form
    EVXGLVF_READ_EASE,      // int lowered by 1 when 2 or more
    EVXGLVF_READ_INTM1,     // int − 1
    EVXGLVF_READ_ASPECT,    // int ÷ (request width ÷ height), truncated
    EVXGLVF_READ_LIMITDUR,  // int as float, at most the filter duration
    EVXGLVF_READ_FWANIM,    // MLT's own animated int at the filter position
    EVXGLVF_READ_CLIP,      // clip time, to 1/25 s
    EVXGLVF_READ_CLIPRATE,  // frame position ÷ the clip's rate, to 1/25 s
    EVXGLVF_READ_FRAME,     // frame position ÷ profile rate
    EVXGLVF_READ_FILTER,    // filter position ÷ profile rate
    EVXGLVF_READ_SHIFTED,   // as FILTER with a position p ≠ 0 counted p + 1
    EVXGLVF_READ_DURATION,  // filter length ÷ profile rate
    EVXGLVF_READ_SIZE,      // the requested width and height
};

enum EVXGLVF_FILTER_HOOK : uint8_t {
    EVXGLVF_FHOOK_NONE,
    EVXGLVF_FHOOK_COLORAMA, // count clamped, unused stops filled, stops sorted
    EVXGLVF_FHOOK_FLAGPOS,  // without the "offset" pair its × 1000 reads give 100, not 0
};

struct STVXGLVF_FILTER_DEFAULT {
    const char* name = nullptr;
    double value = 0.0;
    bool isDouble = false; // set as double, else as int
};

// A read leaves out what it does not use: most are {form, property, uniform}.
struct STVXGLVF_FILTER_READ {
    EVXGLVF_READ form = EVXGLVF_READ_NONE;
    const char* prop = nullptr;    // property (or key-frame parameter) name
    const char* uniform = nullptr; // the class's value it sets
    int8_t component = -1;         // vector component, or -1 for the whole value
    EVXGLVF_READ fallback = EVXGLVF_READ_NONE; // KEYF / KEYI without "ani_kfrm"
    const char* fallbackProp = nullptr;
    float scale = 1.0f; // multiplies the value when not 1
    float low = 0.0f, high = 0.0f; // clamps the value when low < high
};

// The service of a record: its identifier, its place in the filter list
// (0 first), defaults and reads. Records without a service leave id null.
struct STVXGLVF_SERVICE_PART {
    const char* id = nullptr;
    int order = -1;
    std::span<const STVXGLVF_FILTER_DEFAULT> defaults = {};
    std::span<const STVXGLVF_FILTER_READ> reads = {};
    EVXGLVF_FILTER_HOOK hook = EVXGLVF_FHOOK_NONE;
};
