/*
 * Drives a generated background from a table row: the sub-id picks the row, and the row names the
 * filter and its properties. The constructor sets the row's starting values on a new filter before
 * attaching it. Later reads and writes turn an id into a row index and go straight to the filter,
 * so the unit keeps no copy of the values.
 */
#include "VXRColorUnit.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <new>

#include "VXMIFilter.h"
#include "VXMIProducer.h"
#include "VXRColorUnitRows.h"
#include "VXRenderFactory.h"

namespace {

constexpr int kFirstValueId = 100;
constexpr int kZigzag = 12;

} // namespace

const SVX_BG_UNIT* VXRender_ColorUnitRow(int subId)
{
    // The cast folds both bounds into one test: -1 becomes a huge unsigned number and fails just
    // as 32 does.
    return unsigned(subId) < std::size(vxr_bg::kVXRColorUnits) ? &vxr_bg::kVXRColorUnits[subId] : nullptr;
}

// subId must have a row, since m_pRow is used unchecked; VXRender_NewColorUnit tests this first.
CVXRColorUnit::CVXRColorUnit(CVXMIProducer* producer, int subId, const int* extra)
    : CVXRObjUnit(producer), m_nSubId(subId), m_pRow(VXRender_ColorUnitRow(subId))
{
    VXRenderProfileRef profile(producer);
    auto filter = std::make_unique<CVXMIFilter>(profile.Get(), m_pRow->filterId);
    for (int i = 0; i < m_pRow->count; ++i) {
        const SVX_BG_VALUE& value = m_pRow->values[i];
        // The zigzag's first value may come from the caller.
        const int initial = subId == kZigzag && i == 0 && extra ? *extra : value.defaultValue;
        filter->Set(value.property, initial);
    }
    SetUnitFilter(std::move(filter));
    ReattachFilter();
}

int CVXRColorUnit::GetUnitKind(int* subKind)
{
    if (subKind)
        *subKind = m_nSubId;
    return 2;
}

const char* CVXRColorUnit::PropertyOf(int id) const
{
    // With the three values of kPastelUnit, id 102 gives index 2, "offset", while 103 gives null
    // and goes to the base class.
    const int index = id - kFirstValueId;
    return index >= 0 && index < m_pRow->count ? m_pRow->values[index].property : nullptr;
}

int CVXRColorUnit::GetValue(int id, void* out, int flag)
{
    const char* property = PropertyOf(id);
    if (!property)
        return CVXRObjUnit::GetValue(id, out, flag);
    CVXMIFilter* filter = GetUnitFilter();
    *static_cast<int*>(out) = filter ? filter->GetInt(property) : 0;
    return 1;
}

int CVXRColorUnit::SetValue(int id, const void* in, int flag)
{
    const char* property = PropertyOf(id);
    if (!property)
        return CVXRObjUnit::SetValue(id, in, flag);
    CVXMIFilter* filter = GetUnitFilter();
    // A project's open sets every value, most of them to what they hold.
    return filter ? filter->Update(property, *static_cast<const int*>(in)) : 0;
}

void CVXRColorUnit::AttachFilter(CVXMIFilter* filter)
{
    if (GetProducer() && filter)
        GetProducer()->Attach(filter);
}

CVXRObjUnit* CVXRColorUnit::Clone(CVXMIProducer* producer)
{
    // Passing no extra is enough for the zigzag too, because the loop below copies its first value
    // as id 100.
    auto* clone = new (std::nothrow) CVXRColorUnit(producer, m_nSubId, nullptr);
    if (!clone)
        return nullptr;
    for (int i = 0; i < m_pRow->count; ++i) {
        int value = 0;
        GetValue(kFirstValueId + i, &value, 0);
        clone->SetValue(kFirstValueId + i, &value, 0);
    }
    return clone;
}

CVXRObjUnit* VXRender_NewColorUnit(int subId, CVXMIProducer* producer, int* extra)
{
    if (!VXRender_ColorUnitRow(subId))
        return nullptr;
    return new (std::nothrow) CVXRColorUnit(producer, subId, extra);
}
