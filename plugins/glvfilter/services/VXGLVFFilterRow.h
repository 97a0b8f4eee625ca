// The plain filter services as rows of data: an identifier, the catalogue
// class it builds (by type id), the defaults its init callback sets and what
// its get-image callback reads per frame into which uniform. One family of
// callbacks runs every row (VXGLVFFilterService.cpp); a hook names the few
// rows whose work is more than their reads. Immutable: any thread may read.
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
    const char* name;
    double value;
    bool isDouble; // set as double, else as int
};

struct STVXGLVF_FILTER_READ {
    EVXGLVF_READ form;
    const char* prop;    // property (or key-frame parameter) name
    const char* uniform; // the class's value it sets
    int8_t component;    // vector component, or -1 for the whole value
    EVXGLVF_READ fallback; // KEYF / KEYI without "ani_kfrm"
    const char* fallbackProp;
    float scale; // multiplies the value when not 1
    float low, high; // clamps the value when low < high
};

struct STVXGLVF_FILTER_ROW {
    const char* id;
    int typeId; // catalogue class (VXGLVF_FindEffectRow)
    const STVXGLVF_FILTER_DEFAULT* defaults;
    int defaultCount;
    const STVXGLVF_FILTER_READ* reads;
    int readCount;
    EVXGLVF_FILTER_HOOK hook;

    std::span<const STVXGLVF_FILTER_DEFAULT> Defaults() const { return {defaults, static_cast<size_t>(defaultCount)}; }
    std::span<const STVXGLVF_FILTER_READ> Reads() const { return {reads, static_cast<size_t>(readCount)}; }
};

// The 198 plain filter rows, in class order.
std::span<const STVXGLVF_FILTER_ROW> VXGLVF_FilterRows();
// The 200 identifiers of the filter list, in registration order (the rows'
// and "VXGLVF.Saturation" and "VXGLVF.Shape.Mask.Blur").
std::span<const char* const> VXGLVF_FilterOrder();
// The row of id among the plain rows, or null.
const STVXGLVF_FILTER_ROW* VXGLVF_FindFilterRow(const char* id);
// The core saturation filter's row ("ivalue", key frame "level" ÷ 100 → "Level").
const STVXGLVF_FILTER_ROW& VXGLVF_SaturationRow();
