// Plain values and copied properties of the geometry effect classes.
#include "VXGeometryValues.h"

#include <cstdint>
#include <cstring>

#include "VXEffectFactory.h"
#include "VXEffectRowFilter.h"
#include "VXIEFilter.h"
#include "VXMIAniKeyFrame.h"
#include "VXMIFilter.h"
#include "VXVEGeometry.h"

namespace vxgeo {

// The cast is unchecked, so filter must really be a CVXEffectRowFilter over CVXVEffectFilter; the
// kind is then read from its class row.
int KindOf(CVXIEFilter& filter)
{
    return static_cast<CVXEffectRowFilter<CVXVEffectFilter>&>(filter).GetClassRow().kind;
}

// Both kind and id must match, and the first match wins. The result points into the table, so it
// stays valid only as long as the table does; null means the class has no such id.
const SPlainValue* FindPlain(std::span<const SPlainValue> table, int kind, int id)
{
    for (const SPlainValue& value : table)
        if (value.kind == kind && value.id == id)
            return &value;
    return nullptr;
}

int GetPlain(CVXMIFilter& filter, const SPlainValue& value, void* out)
{
    // out must have room for four bytes in either case. The stored double is narrowed to a 32-bit
    // float first, and memcpy puts no alignment demand on the caller's buffer.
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
        // A real value passes through 32 bits on its way, so a source double of 0.1 arrives as
        // about 0.100000001.
        if (step.real)
            to.Set(step.property, static_cast<double>(from.GetFloat(step.property)));
        else
            to.Set(step.property, from.GetInt(step.property));
    }
}

const SKeyedValue* FindKeyed(std::span<const SKeyedValue> table, int kind, int id)
{
    for (const SKeyedValue& value : table)
        if (value.kind == kind && value.id == id)
            return &value;
    return nullptr;
}

// Keys enter the list in table order. Each branch passes the property's own type to AddObject, so
// a float key starts from a float and an int key from an int.
void DeclareKeyed(std::span<const SKeyedValue> table, int kind, CVXMIFilter& filter, CVXMIAniKeyFrame& list)
{
    for (const SKeyedValue& value : table) {
        if (value.kind != kind)
            continue;
        if (value.real)
            list.AddObject(value.key, filter.GetFloat(value.key));
        else
            list.AddObject(value.key, filter.GetInt(value.key));
    }
}

// index names the key written, while position is the frame at which an existing list is read. With
// fresh set, the list is not read at all and position goes unused.
void WriteKeyed(std::span<const SKeyedValue> table, int kind, bool fresh, CVXMIFilter& filter,
                CVXMIAniKeyFrame& list, int index, int position)
{
    for (const SKeyedValue& value : table) {
        if (value.kind != kind)
            continue;
        if (value.real) {
            float v = fresh ? filter.GetFloat(value.key) : list.GetKeyFrameFloatValue(value.key, position);
            list.SetKeyFrameValue(value.key, index, &v);
        } else {
            int32_t v = fresh ? filter.GetInt(value.key) : list.GetKeyFrameIntValue(value.key, position);
            list.SetKeyFrameValue(value.key, index, &v);
        }
    }
}

void SetKeyed(const SKeyedValue& value, bool wholeId, CVXMIAniKeyFrame& list, int index, const void* in)
{
    if (value.real) {
        float v;
        // The bytes must be read as the type the id carries: an int 50 becomes 50.0f here, whereas
        // its bits taken as a float would be a value close to 0. An int key ignores wholeId.
        if (wholeId) {
            int32_t whole;
            std::memcpy(&whole, in, sizeof whole);
            v = static_cast<float>(whole);
        } else {
            std::memcpy(&v, in, sizeof v);
        }
        list.SetKeyFrameValue(value.key, index, &v);
    } else {
        int32_t v;
        std::memcpy(&v, in, sizeof v);
        list.SetKeyFrameValue(value.key, index, &v);
    }
}

void GetKeyed(const SKeyedValue& value, bool wholeId, CVXMIAniKeyFrame& list, int position, void* out)
{
    // A float key at 2.9 reads back as 2 and one at -2.9 as -2.
    if (value.real && wholeId) {
        const int32_t v = Trunc(list.GetKeyFrameFloatValue(value.key, position));
        std::memcpy(out, &v, sizeof v);
    } else if (value.real) {
        const float v = list.GetKeyFrameFloatValue(value.key, position);
        std::memcpy(out, &v, sizeof v);
    } else {
        const int32_t v = list.GetKeyFrameIntValue(value.key, position);
        std::memcpy(out, &v, sizeof v);
    }
}

int AddGeometryKey(CVXIEFilter& filter, int position, const std::function<void(CVXMIAniKeyFrame&)>& declare,
                   bool& fresh)
{
    fresh = !filter.GetKeyFrameList();
    if (fresh) {
        VXEffect_CreateKeyFrameList(&filter);
        CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
        // fresh is already true on this failure, so a caller must check the returned index before
        // acting on fresh.
        if (!list)
            return -1;
        declare(*list);
    }
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    int in = 0;
    filter.GetSection(&in, nullptr);
    // A fresh list with position 0 and in point 0 yields index 0 without adding a key. Position
    // 25, or an in point of 10, goes through AddKeyFrame even when the list is fresh.
    return fresh && position == 0 && in == 0 ? 0 : list->AddKeyFrame(position);
}

// For a fresh list, start needs at least one value per key, in the same order as keys; otherwise
// it is never read and may be empty.
void WriteGeometryKeys(CVXMIAniKeyFrame& list, std::span<const char* const> keys, std::span<const float> start,
                       bool fresh, int index, int position)
{
    for (size_t i = 0; i < keys.size(); ++i) {
        float value = fresh ? start[i] : list.GetKeyFrameFloatValue(keys[i], position);
        list.SetKeyFrameValue(keys[i], index, &value);
    }
}

} // namespace vxgeo
