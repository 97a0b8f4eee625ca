// The plain value ids and copied properties of the geometry effect classes,
// as small tables beside their geometry: one reader and writer for all.
// User-interface thread.
#pragma once

#include <cstring>
#include <functional>
#include <span>

class CVXIEFilter;
class CVXMIAniKeyFrame;
class CVXMIFilter;

namespace vxgeo {

// The class kind of a geometry effect (its hooks sit on video rows only).
int KindOf(CVXIEFilter& filter);

// Float index of a value handed in through an id.
inline float ReadFloat(const void* in, int index = 0)
{
    float v;
    std::memcpy(&v, static_cast<const char*>(in) + index * sizeof v, sizeof v);
    return v;
}

// A plain value id of a class: an int property, or a float at the interface
// kept as a double property.
struct SPlainValue {
    int kind;
    int id;
    const char* property;
    bool real;
};

// A property a copy carries from its source: read as an int, or as a 32-bit
// float written as a double.
struct SCopiedProperty {
    int kind;
    const char* property;
    bool real;
};

const SPlainValue* FindPlain(std::span<const SPlainValue> table, int kind, int id);
// The id's value into out / from in; the answer of the read or the write.
int GetPlain(CVXMIFilter& filter, const SPlainValue& value, void* out);
int SetPlain(CVXMIFilter& filter, const SPlainValue& value, const void* in);
// Copies kind's properties from one framework filter to another. A property
// the source never had keeps the service's own default in the copy (a
// written 0 would be a zoom or size of 0).
void CopyProperties(std::span<const SCopiedProperty> table, int kind, CVXMIFilter& from, CVXMIFilter& to);

// A value a class animates beside its geometry keys, in declaration order:
// the key name, the id that reads and writes it (its property is the first
// key's source) and whether the key is a float.
struct SKeyedValue {
    int kind;
    int id;
    const char* key;
    bool real;
};

const SKeyedValue* FindKeyed(std::span<const SKeyedValue> table, int kind, int id);
// Declares kind's values in a new list, each from its property.
void DeclareKeyed(std::span<const SKeyedValue> table, int kind, CVXMIFilter& filter, CVXMIAniKeyFrame& list);
// Writes kind's values into the key at index: a fresh list's from the
// properties, else as the list has them at position.
void WriteKeyed(std::span<const SKeyedValue> table, int kind, bool fresh, CVXMIFilter& filter,
                CVXMIAniKeyFrame& list, int index, int position);
// One value into the key at index from in / out of the list at position.
// wholeId: the id carries an int; a float key then takes the int's value and
// reads back cut toward zero.
void SetKeyed(const SKeyedValue& value, bool wholeId, CVXMIAniKeyFrame& list, int index, const void* in);
void GetKeyed(const SKeyedValue& value, bool wholeId, CVXMIAniKeyFrame& list, int position, void* out);

// The key an add-key hook writes at position: a filter without a key-frame
// list gets one, which declare() fills (that declaration brings a key at
// frame 0, the one taken when position and the section's in point are 0);
// a filter with a list adds a key there. fresh: the list was made here.
// -1: no list could be made, or the list refuses the position.
int AddGeometryKey(CVXIEFilter& filter, int position, const std::function<void(CVXMIAniKeyFrame&)>& declare,
                   bool& fresh);
// Writes float keys into the key at index: a fresh list's from start, else
// as the list has them at position.
void WriteGeometryKeys(CVXMIAniKeyFrame& list, std::span<const char* const> keys, std::span<const float> start,
                       bool fresh, int index, int position);

} // namespace vxgeo
