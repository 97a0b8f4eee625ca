// Plain values and copied properties of the geometry effect classes.
#include "VXGeometryValues.h"

#include <cstdint>
#include <cstring>

#include "VXMIFilter.h"

namespace vxgeo {

const SPlainValue* FindPlain(std::span<const SPlainValue> table, int kind, int id)
{
    for (const SPlainValue& value : table)
        if (value.kind == kind && value.id == id)
            return &value;
    return nullptr;
}

int GetPlain(CVXMIFilter& filter, const SPlainValue& value, void* out)
{
    if (value.real) {
        const float v = static_cast<float>(filter.GetDouble(value.property));
        std::memcpy(out, &v, sizeof v);
    } else {
        const int32_t v = filter.GetInt(value.property);
        std::memcpy(out, &v, sizeof v);
    }
    return 1;
}

int SetPlain(CVXMIFilter& filter, const SPlainValue& value, const void* in)
{
    if (value.real) {
        float v;
        std::memcpy(&v, in, sizeof v);
        return filter.Set(value.property, static_cast<double>(v));
    }
    int32_t v;
    std::memcpy(&v, in, sizeof v);
    return filter.Set(value.property, int{v});
}

void CopyProperties(std::span<const SCopiedProperty> table, int kind, CVXMIFilter& from, CVXMIFilter& to)
{
    for (const SCopiedProperty& step : table) {
        if (step.kind != kind || !from.Get(step.property))
            continue;
        if (step.real)
            to.Set(step.property, static_cast<double>(from.GetFloat(step.property)));
        else
            to.Set(step.property, from.GetInt(step.property));
    }
}

} // namespace vxgeo
