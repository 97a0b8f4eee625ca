/*
 * Reads and writes named values of a property set through the property bag inside it. Bag turns a
 * null set into a null bag, which makes reads answer zero or empty and writes do nothing. Presence
 * is judged by a text read, for numbers too, and ZE_CopyEncoderSettings uses these accessors to
 * carry a fixed list of names from one set to another.
 */
#include "ZEEncoderSet.h"

#include <cstring>

#include "VXIFObjProperty.h"
#include "ZEEIFObjProperty.h"

namespace {

CVXIFObjProperty* Bag(CZEEIFObjProperty* set) { return set ? set->GetProperty() : nullptr; }

// The value of name read as type; a zero value when the set or the value is missing.
template <typename T> T Read(CZEEIFObjProperty* set, const char* name, short type)
{
    CVXIFObjProperty* bag = Bag(set);
    T value{};
    // A failed read answers a fresh zero, not whatever the bag may have left in value.
    if (!bag || !name || !bag->Get(name, type, &value, nullptr))
        return T{};
    return value;
}

const char* Text(CZEEIFObjProperty* set, const char* name) { return Read<const char*>(set, name, EVX_OBJPROP_TEXT); }

} // namespace

int ZE_PropertyHasValue(CZEEIFObjProperty* set, const char* name) { return Text(set, name) ? 1 : 0; }

int ZE_PropGetInt(CZEEIFObjProperty* set, const char* name) { return Read<int>(set, name, EVX_OBJPROP_INT); }

int ZE_PropGetInt(CZEEIFObjProperty* set, const char* name, int fallback)
{
    // The presence test keeps a stored 0 apart from a missing value; the int read alone gives 0
    // for both.
    return ZE_PropertyHasValue(set, name) ? ZE_PropGetInt(set, name) : fallback;
}

float ZE_PropGetFloat(CZEEIFObjProperty* set, const char* name)
{
    return Read<float>(set, name, EVX_OBJPROP_FLOAT);
}

std::string ZE_PropGetText(CZEEIFObjProperty* set, const char* name)
{
    const char* text = Text(set, name);
    return text ? std::string(text) : std::string();
}

void ZE_PropSetInt(CZEEIFObjProperty* set, const char* name, int value)
{
    if (CVXIFObjProperty* bag = Bag(set))
        bag->Set(name, EVX_OBJPROP_INT, &value);
}

void ZE_PropSetText(CZEEIFObjProperty* set, const char* name, const std::string& value)
{
    if (CVXIFObjProperty* bag = Bag(set))
        bag->Set(name, EVX_OBJPROP_TEXT, value.c_str());
}

void ZE_PropDelete(CZEEIFObjProperty* set, const char* name)
{
    if (CVXIFObjProperty* bag = Bag(set))
        bag->Delete(name);
}

void ZE_CopyEncoderSettings(CZEEIFObjProperty* target, CZEEIFObjProperty* source, bool clear)
{
    // Returns before the clearing below, so a missing source leaves target untouched even with
    // clear set.
    if (!source || !Bag(source))
        return;
    // Names absent from source are skipped by the copy, so old rate values would survive without
    // this. A target with crf 23 and a source with only vb end up with vb alone.
    if (clear)
        for (const char* name : {"vb", "vminrate", "vmaxrate", "vbufsize", "crf"})
            ZE_PropDelete(target, name);
    struct Name {
        const char* name;
        char type;
    };
    static constexpr Name kNames[] = {
        {"vcodec", 's'},   {"width", 's'}, {"height", 's'}, {"frame_rate_num", 'i'}, {"vq", 'i'},
        {"qscale", 'i'},   {"bufsize", 'i'}, {"vbufsize", 'i'}, {"vb", 'i'},         {"vmaxrate", 'i'},
        {"g", 'i'},        {"bf", 'i'},    {"crf", 'i'},    {"vResRatio", 'i'},       {"acodec", 's'},
        {"channels", 'i'}, {"ar", 'i'},    {"ab", 'i'},     {"f", 's'},
    };
    for (const Name& entry : kNames) {
        if (!ZE_PropertyHasValue(source, entry.name))
            continue;
        if (entry.type == 's')
            ZE_PropSetText(target, entry.name, ZE_PropGetText(source, entry.name));
        else
            ZE_PropSetInt(target, entry.name, ZE_PropGetInt(source, entry.name));
        // The two numbers give the rate only as a pair, such as 30000 and 1001 for about 29.97, so
        // the denominator is written whenever the numerator is.
        if (std::strcmp(entry.name, "frame_rate_num") == 0)
            ZE_PropSetInt(target, "frame_rate_den", ZE_PropGetInt(source, "frame_rate_den"));
    }
}
