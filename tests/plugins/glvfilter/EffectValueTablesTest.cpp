// One value, one name from the window to the shader: for every video effect
// id, each parameter the app's set snapshots or saves (app/effects) is a
// value of the engine's class with the same id and type (its catalogue row
// or its geometry family's plain values), and the property the engine
// writes for it is one the plug-in's service reads, as a number of that
// type. A parameter the engine does not know, a type the two read apart or
// a property the shader never sees would otherwise pass every other test.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "VXGLVFCatalogRow.h"
#include "VXGeometryPlainRows.h"
#include "VXVideoEffectKinds.h"
#include "VXVideoEffectRows.h"
#include "ZEEIFEffectRecords.h"

namespace vxtest {
namespace {

struct SKindRow {
    int kind;
    const char* service;
    EVX_EFFECT_FAMILY family;
};
constexpr SKindRow kKindRows[] = {
#define VX_KIND_ROW(kind, Name, service, family) {kind, service, EVX_EFFAM_##family},
    VX_VIDEO_EFFECT_KINDS(VX_KIND_ROW)
#undef VX_KIND_ROW
};

// A value of an engine class: its id, property and whether it is a double.
struct SEngineValue {
    int id;
    const char* property;
    bool real;
};

std::vector<SEngineValue> EngineValues(int kind)
{
    std::vector<SEngineValue> values;
    for (const SVX_EFFECT_VALUE& value : vxvideorows::FindDetail(kind).values)
        values.push_back({value.id, value.property, value.type == EVX_EFVAL_FLOAT});
    for (std::span<const vxgeo::SPlainValue> family :
         {std::span<const vxgeo::SPlainValue>(vxgeo::kCirclePlain), std::span<const vxgeo::SPlainValue>(vxgeo::kFourPointPlain),
          std::span<const vxgeo::SPlainValue>(vxgeo::kFrameCentrePlain),
          std::span<const vxgeo::SPlainValue>(vxgeo::kScaledFramePlain)})
        for (const vxgeo::SPlainValue& value : family)
            if (value.kind == kind)
                values.push_back({value.id, value.property, value.real});
    return values;
}

const STVXGLVF_EFFECT_ROW* ServiceRow(const char* service)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        if (row.service.id && std::strcmp(row.service.id, service) == 0)
            return &row;
    return nullptr;
}

// How a value reaches the plug-in: not at all, or as an int or a double
// property.
enum class ERead { None, Int, Double };

// A key-frame read falls back to its plain form.
ERead FilterRead(const STVXGLVF_FILTER_READ& read)
{
    const bool keyed = read.form == EVXGLVF_READ_KEYF || read.form == EVXGLVF_READ_KEYI;
    return (keyed ? read.fallback : read.form) == EVXGLVF_READ_DOUBLE ? ERead::Double : ERead::Int;
}

ERead GeneratorRead(const STVXGLVF_GEN_READ& read)
{
    const bool keyed = read.form == EVXGLVF_GEN_KEYF || read.form == EVXGLVF_GEN_KEYI;
    switch (keyed ? read.fallback : read.form) {
    case EVXGLVF_GEN_DOUBLE:
    case EVXGLVF_GEN_PERCENT:
    case EVXGLVF_GEN_ASPECT:
    case EVXGLVF_GEN_DURATION: return ERead::Double;
    default: return ERead::Int;
    }
}

bool Names(const char* prop, const char* fallbackProp, const char* property)
{
    return (prop && std::strcmp(prop, property) == 0) || (fallbackProp && std::strcmp(fallbackProp, property) == 0);
}

// How the service reads the property: its filter reads, or the generator
// reads of a filter drawn as a shape (the shape mask blur).
ERead ReadOf(const STVXGLVF_EFFECT_ROW& row, const char* property)
{
    for (const STVXGLVF_FILTER_READ& read : row.service.reads)
        if (Names(read.prop, read.fallbackProp, property))
            return FilterRead(read);
    if (row.generator.id && std::strcmp(row.generator.id, row.service.id) == 0)
        for (const STVXGLVF_GEN_READ& read : row.generator.reads)
            if (Names(read.prop, read.fallbackProp, property))
                return GeneratorRead(read);
    return ERead::None;
}

// Values the plug-in reads otherwise than the engine writes them: a
// service that sets the property as a default only or whose shader has no
// such value, and angles the engine writes as ints and the shader reads as
// doubles (the same number).
struct SReadApart {
    int kind;
    int id;
    ERead read;
};
constexpr SReadApart kReadApart[] = {
    {12, 100, ERead::Double},                            // Trim path rectangle "RotateAngle"
    {13, 100, ERead::Double},                            // Trim path circle "RotateAngle"
    {56, 108, ERead::None},                              // Transparent screen "preset": a default only
    {58, 102, ERead::None}, {58, 103, ERead::None}, {58, 104, ERead::None}, // Bloom's second intensity, saturation, colour
    {157, 104, ERead::None}, {157, 105, ERead::None},    // PIP's border "type" and "sub.type"
    {158, 100, ERead::None}, {158, 101, ERead::None},    // PIP aspect's "type" and "sub.type"
    {161, 100, ERead::None},                             // Light leak "type": a default only
};

ERead ExpectedRead(int kind, const SEngineValue& value)
{
    for (const SReadApart& apart : kReadApart)
        if (apart.kind == kind && apart.id == value.id)
            return apart.read;
    return value.real ? ERead::Double : ERead::Int;
}

const char* Said(ERead read)
{
    return read == ERead::None ? "not read" : read == ERead::Int ? "an int" : "a double";
}

TEST(EffectValueTables, EveryParameterIsOneValueFromTheAppToThePlugIn)
{
    int checked = 0;
    for (const SZE_VIDEO_EFFECT_RECORD& record : kZEVideoEffectRecords) {
        ASSERT_GE(record.kind, 1);
        ASSERT_LE(record.kind, int(std::size(kKindRows)));
        const SKindRow& kind = kKindRows[record.kind - 1];
        ASSERT_EQ(kind.kind, record.kind);
        SCOPED_TRACE("effect " + std::to_string(record.id) + " (" + record.name + ", " + kind.service + ")");
        const STVXGLVF_EFFECT_ROW* service = ServiceRow(kind.service);
        ASSERT_NE(service, nullptr) << "the plug-in has no such service";
        ASSERT_NE(record.params, nullptr);
        const std::vector<SEngineValue> engine = EngineValues(record.kind);

        std::set<int> appIds;
        for (std::span<const SZE_VPARAM> list : {record.params->snapshot, record.params->save})
            for (const SZE_VPARAM& param : list) {
                // Below 100 the shared geometry ids (centre lock, offset,
                // size ...), which the family's geometry answers.
                if (param.id < 100 || !appIds.insert(param.id).second)
                    continue;
                const SEngineValue* value = nullptr;
                for (const SEngineValue& candidate : engine)
                    if (candidate.id == param.id)
                        value = &candidate;
                if (!value) {
                    // A family's own geometry (a one-number size, a pair).
                    EXPECT_NE(kind.family, EVX_EFFAM_NONE) << "parameter " << param.id << ": no engine value";
                    continue;
                }
                ++checked;
                EXPECT_TRUE(param.type == (value->real ? ZE_VP_FLOAT : ZE_VP_INT))
                    << "parameter " << param.id << " is type " << int(param.type) << " in the app, "
                    << (value->real ? "a float" : "an int") << " in the engine (" << value->property << ")";
            }

        for (const SEngineValue& value : engine) {
            SCOPED_TRACE("value " + std::to_string(value.id) + " \"" + value.property + "\"");
            EXPECT_TRUE(appIds.count(value.id)) << "the app's set neither snapshots nor saves it";
            EXPECT_STREQ(Said(ReadOf(*service, value.property)), Said(ExpectedRead(record.kind, value)))
                << "how the plug-in reads what the engine writes as " << Said(value.real ? ERead::Double : ERead::Int);
        }
    }
    EXPECT_GT(checked, 900);
}

} // namespace
} // namespace vxtest
