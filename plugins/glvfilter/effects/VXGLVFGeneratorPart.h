// What a generator service (a background or shape filter) does with its
// class: the defaults its init callback sets in order and what its
// get-image callback reads per frame, with the mark that converts each
// value, into which uniform. Part of an effect record (VXGLVFCatalogRow.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// How one value is read. The uniform's kind in the class decides how it is
// stored (int and bool truncate, float narrows, vectors take a component).
enum EVXGLVF_GEN_READ : uint8_t {
    EVXGLVF_GEN_INT,      // int property
    EVXGLVF_GEN_DOUBLE,   // double property, narrowed to float
    EVXGLVF_GEN_INTFLOAT, // int property as float
    EVXGLVF_GEN_PERCENT,  // double property × 0.01
    EVXGLVF_GEN_MILLI,    // int property × 0.001
    EVXGLVF_GEN_ASPECT,   // double × (request width ÷ height ÷ 16/9), in float
    EVXGLVF_GEN_EASE,     // int lowered by 1 when 2 or more
    EVXGLVF_GEN_COLOUR,   // int 0x00BBGGRR → (r, g, b, 1) / 255
    EVXGLVF_GEN_DURATION, // double, 0 when the row honours thumbnails and one renders
    EVXGLVF_GEN_PAIRX,    // data property of two floats: the first ((0, 0) when absent)
    EVXGLVF_GEN_PAIRY,    // ... the second
    EVXGLVF_GEN_KEYI,     // key-frame int at the filter position, else the fallback form
    EVXGLVF_GEN_KEYF,     // key-frame float, else the fallback form
    EVXGLVF_GEN_COUNT,    // the pie chart's slice count (no uniform)
};

enum EVXGLVF_GEN_HOOK : uint8_t {
    EVXGLVF_GHOOK_NONE,
    EVXGLVF_GHOOK_ANALOGCLOCK,  // clock time, hour folded to the 12-hour dial
    EVXGLVF_GHOOK_DIGITALCLOCK, // clock time, 24-hour
    EVXGLVF_GHOOK_PIECHART,     // shares of the counted values; not animated in thumbnails
    EVXGLVF_GHOOK_VALUECTOR,    // the class's value constructor binds
};

enum EVXGLVF_GEN_FLAG : uint8_t {
    EVXGLVF_GEN_THUMB = 0x1,      // thumbnails ("SVMode" 1, 2) zero the durations
    EVXGLVF_GEN_THUMBMUTEX = 0x2, // thumbnails hold the manager mutex from the store to the hand-over
};

enum EVXGLVF_GEN_DEFAULT_KIND : uint8_t {
    EVXGLVF_GEN_SETINT,
    EVXGLVF_GEN_SETDOUBLE,
    EVXGLVF_GEN_SETPAIR, // a pair of floats (x, y) the property owns
};

struct STVXGLVF_GEN_DEFAULT {
    const char* name;
    EVXGLVF_GEN_DEFAULT_KIND kind;
    double x;
    double y; // pairs only
};

struct STVXGLVF_GEN_READ {
    EVXGLVF_GEN_READ form;
    const char* prop;    // property (or key-frame parameter) name
    const char* uniform; // the class's value it sets (null: none)
    int8_t component;    // vector component, or -1 for the whole value
    float scale;         // multiplies the value when not 1
    EVXGLVF_GEN_READ fallback; // KEYI / KEYF without "ani_kfrm"
    const char* fallbackProp;
};

// The generator service of a record: its identifier, its place in its
// list (backgrounds or shapes, 0 first; -1 for the shape mask blur, which
// the filter list registers), defaults, reads, hook and flags. Records
// without one leave id null.
struct STVXGLVF_GENERATOR_PART {
    const char* id = nullptr;
    int order = -1;
    std::span<const STVXGLVF_GEN_DEFAULT> defaults = {};
    std::span<const STVXGLVF_GEN_READ> reads = {};
    EVXGLVF_GEN_HOOK hook = EVXGLVF_GHOOK_NONE;
    uint8_t flags = 0; // EVXGLVF_GEN_FLAG
};

// Row-building helpers for the tables.
constexpr STVXGLVF_GEN_DEFAULT GenInt(const char* name, double value)
{
    return {name, EVXGLVF_GEN_SETINT, value, 0.0};
}
constexpr STVXGLVF_GEN_DEFAULT GenDouble(const char* name, double value)
{
    return {name, EVXGLVF_GEN_SETDOUBLE, value, 0.0};
}
constexpr STVXGLVF_GEN_DEFAULT GenPair(const char* name, double x, double y)
{
    return {name, EVXGLVF_GEN_SETPAIR, x, y};
}
constexpr STVXGLVF_GEN_READ GenRead(EVXGLVF_GEN_READ form, const char* prop, const char* uniform,
                                    int8_t component = -1, float scale = 1.0f)
{
    return {form, prop, uniform, component, scale, EVXGLVF_GEN_INT, nullptr};
}
// A key-frame value, or without key frames the fallback form of another property.
constexpr STVXGLVF_GEN_READ GenKey(EVXGLVF_GEN_READ form, const char* prop, const char* uniform,
                                   EVXGLVF_GEN_READ fallback, const char* fallbackProp)
{
    return {form, prop, uniform, -1, 1.0f, fallback, fallbackProp};
}

// One value of a generator's table: what get-image reads (one read, none,
// or a pair's two) and whether the init sets a default first. A table gives
// its defaults and its reads, each list in the table's order.
struct STVXGLVF_GEN_VALUE {
    STVXGLVF_GEN_READ read;
    uint8_t reads;  // 0: a default alone; 2: a pair, x (component 0) then y (1)
    bool hasDefault;
    STVXGLVF_GEN_DEFAULT init;
};

// A read with the default the init sets as an int / as a double.
constexpr STVXGLVF_GEN_VALUE GenValueInt(EVXGLVF_GEN_READ form, const char* prop, const char* uniform, double value)
{
    return {GenRead(form, prop, uniform), 1, true, GenInt(prop, value)};
}
constexpr STVXGLVF_GEN_VALUE GenValueDouble(EVXGLVF_GEN_READ form, const char* prop, const char* uniform,
                                            double value)
{
    return {GenRead(form, prop, uniform), 1, true, GenDouble(prop, value)};
}
// Any read with any default.
constexpr STVXGLVF_GEN_VALUE GenValue(STVXGLVF_GEN_READ read, STVXGLVF_GEN_DEFAULT init)
{
    return {read, 1, true, init};
}
// A read without a default.
constexpr STVXGLVF_GEN_VALUE GenValueRead(STVXGLVF_GEN_READ read)
{
    return {read, 1, false, {}};
}
constexpr STVXGLVF_GEN_VALUE GenValueRead(EVXGLVF_GEN_READ form, const char* prop, const char* uniform,
                                          int8_t component = -1, float scale = 1.0f)
{
    return GenValueRead(GenRead(form, prop, uniform, component, scale));
}
// A default nothing reads.
constexpr STVXGLVF_GEN_VALUE GenValueSet(STVXGLVF_GEN_DEFAULT init)
{
    return {{}, 0, true, init};
}
// A pair of floats set at init and read into the two components of uniform.
constexpr STVXGLVF_GEN_VALUE GenValuePair(const char* prop, const char* uniform, double x, double y)
{
    return {GenRead(EVXGLVF_GEN_PAIRX, prop, uniform, 0), 2, true, GenPair(prop, x, y)};
}

// The init's defaults of a table, in its order.
template <const auto& values>
constexpr auto GenDefaults()
{
    constexpr size_t count = size_t(
        std::count_if(std::begin(values), std::end(values), [](const STVXGLVF_GEN_VALUE& v) { return v.hasDefault; }));
    std::array<STVXGLVF_GEN_DEFAULT, count> defaults{};
    size_t k = 0;
    for (const STVXGLVF_GEN_VALUE& v : values)
        if (v.hasDefault)
            defaults[k++] = v.init;
    return defaults;
}
// The per-frame reads of a table, in its order.
template <const auto& values>
constexpr auto GenReads()
{
    constexpr size_t count = [] {
        size_t n = 0;
        for (const STVXGLVF_GEN_VALUE& v : values)
            n += v.reads;
        return n;
    }();
    std::array<STVXGLVF_GEN_READ, count> reads{};
    size_t k = 0;
    for (const STVXGLVF_GEN_VALUE& v : values) {
        if (v.reads > 0)
            reads[k++] = v.read;
        if (v.reads == 2)
            reads[k++] = GenRead(EVXGLVF_GEN_PAIRY, v.read.prop, v.read.uniform, 1);
    }
    return reads;
}
