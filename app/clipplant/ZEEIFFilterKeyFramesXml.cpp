// CZEEIFFilter: the key frames' form in the project file, a "CRFKFrmArr"
// child of the effect's element with a "KeyFrame" child (positions) and one
// "ValueArr" per animated value.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "QFStrID.h"
#include "VXIFDKFrameInfo.h"
#include "VXIFFilter.h"
#include "ZEEIFWrappers.h"
#include "ZEProjElement.h"
#include "ZETextUtil.h"

namespace {

// A decimal number as atoi reads it, saturated at the 32-bit limits (a
// stored text past them names no sensible frame).
int ReadInt(const char* text)
{
    errno = 0;
    // strtoll saturates at the 64-bit limits, so longer digit strings still reach the comparisons
    // below: "3000000000" gives INT_MAX. Text without leading digits gives 0.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

// The pieces of text between ":" as ints; none for a null text.
std::vector<int> ReadIntList(const char* text)
{
    std::vector<int> values;
    if (!text)
        return values;
    // ReadInt stops at the colon, so each piece can be read in place: "10:20:30" gives 10, 20, 30.
    // A trailing colon adds a 0, so "5:" gives two values, which the length checks in
    // LoadKeyFramesXml then see.
    for (const char* piece = text;;) {
        values.push_back(ReadInt(piece));
        const char* colon = std::strchr(piece, ':');
        if (!colon)
            break;
        piece = colon + 1;
    }
    return values;
}

// A null text or one that parses to nothing gives an empty list, which the loader's length check
// refuses.
std::vector<float> ReadFloatList(const char* text)
{
    std::vector<float> values;
    CZEFloatArray parsed;
    if (text && parsed.ParseList(text) > 0)
        values.assign(parsed.GetData(), parsed.GetData() + parsed.GetCount());
    return values;
}

// One value track as read: its name and its ints or floats.
struct ValueTrack {
    // The name is a copy, because the attribute text belongs to an element the loader moves on
    // from.
    std::string name;
    bool isInt = false;
    std::vector<int> ints;
    std::vector<float> floats;
    // Counts the list that isInt selects; the other one stays empty.
    int Count() const { return int(isInt ? ints.size() : floats.size()); }
};

} // namespace

// Writes the settings as attributes of the array element, then the positions, then one child per
// value track. LoadKeyFramesXml reads by position as well as by name, so "KeyFrame" has to stay
// the first child and the tracks have to follow it directly.
void CZEEIFFilter::SaveKeyFramesXml(CZEProjElement* element)
{
    if (!element || !m_pFilter)
        return;
    std::unique_ptr<CVXIFDKFrameInfo> info(m_pFilter->GetKeyFrameInfo());
    if (!info)
        return;
    std::unique_ptr<CZEProjElement> keys = element->InsertNewChild("CRFKFrmArr");
    if (!keys)
        return;
    std::unique_ptr<CZEProjElement> frame = keys->InsertNewChild("KeyFrame");
    int in = 0, out = 0;
    info->GetSection(in, out);
    int valueCount = 0;
    const SVX_XVALUE* values = info->GetValues(valueCount);
    keys->SetIntAttribute("Type", int(info->GetType()));
    keys->SetIntAttribute("ClipLength", info->GetClipLength());
    keys->SetIntAttribute("StartIndex", info->GetStartIndex());
    keys->SetFloatAttribute("Speed", info->GetSpeed());
    // Two ints of at most 11 characters, the colon and the end mark take 24 bytes, so the text
    // fits.
    char range[32];
    std::snprintf(range, sizeof range, "%d%s%d", in, ":", out);
    keys->SetTextAttribute("Range", range);
    // The loader compares this with the number of tracks it finds and refuses the whole set when
    // they differ.
    keys->SetIntAttribute("Values", valueCount);
    int count = 0;
    int* base = nullptr;
    const int* positions = info->GetKeyFrame(count, &base);
    frame->SetIntAttribute("Count", count);
    frame->SetIntListAttribute("Value", count, positions);
    // Base values are optional; a missing attribute reads back as an empty list, which the loader
    // passes on as null.
    if (base)
        frame->SetIntListAttribute("BaseValue", count, base);
    for (int i = 0; i < valueCount; ++i) {
        std::unique_ptr<CZEProjElement> track = keys->InsertNewChild("ValueArr");
        const SVX_XVALUE& value = values[i];
        track->SetTextAttribute("ID", value.name ? value.name : "");
        const bool isInt = value.type == EVX_VALUE_INT;
        // The loader takes 1 as int and anything else as float, so the list written below must
        // match this.
        track->SetIntAttribute("DataType", isInt ? 1 : 2);
        if (isInt)
            track->SetIntListAttribute("Value", value.count, static_cast<const int*>(value.values));
        else
            track->SetFloatListValue(value.count, static_cast<const float*>(value.values));
    }
}

// Reads and checks everything into local lists first and gives the engine filter the result in the
// last step, so data that fails a check leaves its key frames alone. A clip length too short for
// the range is raised to reach the range's end: length 50 with range 10:99 needs 90 frames and
// becomes 100.
void CZEEIFFilter::LoadKeyFramesXml(CZEProjElement* element)
{
    if (!element || !m_pFilter)
        return;
    // Only the first child is looked at; a key-frame array stored after another child is not
    // found.
    std::unique_ptr<CZEProjElement> keys = element->FirstChildElement();
    if (!keys || !keys->IsNamed("CRFKFrmArr"))
        return;
    int type = 0, clipLength = 0, startIndex = 0, valueCount = 0, in = 0, out = 0;
    float speed = -1.0f;
    for (std::unique_ptr<CZEProjAtt> attribute = keys->FirstAttribute(); attribute;) {
        const char* name = attribute->GetName();
        if (std::strcmp(name, "Type") == 0)
            type = attribute->GetInt();
        else if (std::strcmp(name, "ClipLength") == 0)
            clipLength = attribute->GetInt();
        else if (std::strcmp(name, "StartIndex") == 0)
            startIndex = attribute->GetInt();
        else if (std::strcmp(name, "Values") == 0)
            valueCount = attribute->GetInt();
        else if (std::strcmp(name, "Speed") == 0)
            speed = attribute->GetFloat();
        else if (std::strcmp(name, "Range") == 0) {
            const char* text = attribute->GetValue();
            // A range without a colon counts as 0 to 0, which the check after the loop refuses.
            const char* colon = text ? std::strchr(text, ':') : nullptr;
            in = colon ? ReadInt(text) : 0;
            out = colon ? ReadInt(colon + 1) : 0;
        }
        if (!attribute->Next())
            break;
    }
    // A missing range, value count or clip length is still 0 here, so a set lacking one of them is
    // dropped.
    if (valueCount == 0 || clipLength == 0 || type == -1 || out == in)
        return;
    if (type < 0 || type > EVX_KEYFRM_BOUNCE_INOUT)
        return; // no interpolation the engine knows
    // In 64 bits: a damaged range may end at the largest int.
    if (out > in && int64_t{clipLength} < int64_t{out} - in + 1)
        clipLength = int(std::min<int64_t>(int64_t{out} + 1, std::numeric_limits<int>::max()));
    std::unique_ptr<CZEProjElement> frame = keys->FirstChildElement();
    if (!frame || !frame->IsNamed("KeyFrame") || !frame->GetAttribute("Count"))
        return;
    // Read now because the loop below moves this same element object on to the tracks.
    std::vector<int> positions = ReadIntList(frame->GetAttribute("Value"));
    const int count = frame->GetIntAttribute("Count");
    if (count <= 0 || int(positions.size()) != count)
        return;
    // Base values of another length would be read past their end: dropped.
    std::vector<int> base = ReadIntList(frame->GetAttribute("BaseValue"));
    if (int(base.size()) != count)
        base.clear();

    // The class's fixes: tracks it no longer animates are passed over (they
    // still count as read), tracks it added since are made constant below
    // unless the file has them.
    CQFStrIDArry drop;
    // Filled by GetKeyFrameValueFixes: drop gets names to pass over, add gets names with a default
    // value.
    CQFSIDXValueArry add;
    const bool fixes = GetKeyFrameValueFixes(drop, add) != 0;
    int read = 0;
    std::vector<ValueTrack> tracks;
    // NextSiblingElement steps the object itself forward, so from here on frame stands on a track.
    // The loop ends at the first sibling with another name.
    while (frame->NextSiblingElement() && frame->IsNamed("ValueArr")) {
        // Counted before the drop test, because the stored total includes the dropped tracks:
        // three stored with one dropped reads 3 and keeps 2.
        ++read;
        ValueTrack track;
        const char* id = frame->GetAttribute("ID");
        if (fixes && id) {
            if (const int at = drop.Find(id); at >= 0) {
                // Each entry removes one track; a second track of the same name is kept unless the
                // list names it twice.
                drop.RemoveAt(at);
                continue;
            }
            // The file has this track, so its default must not be added a second time.
            if (const int at = add.Find(id); at >= 0)
                add.RemoveAt(at);
        }
        track.name = id ? id : "";
        track.isInt = frame->GetIntAttribute("DataType") == 1;
        if (track.isInt)
            track.ints = ReadIntList(frame->GetAttribute("Value"));
        else
            track.floats = ReadFloatList(frame->GetAttribute("Value"));
        tracks.push_back(std::move(track));
    }
    if (read != valueCount)
        return;
    // A track of another length than the keys would be read past its end.
    for (const ValueTrack& track : tracks)
        if (track.Count() != count)
            return;
    // Each default still left becomes a track with the same value at every key: a default of 5
    // with three keys gives 5, 5, 5. That gives it the length the engine call below states.
    for (int i = 0; fixes && i < add.GetCount(); ++i) {
        CQFSIDXValue* value = add.GetValueAt(i);
        // Only int (1) and float (2) defaults can be read through the casts below.
        if (!value || (value->GetType() != 1 && value->GetType() != 2))
            continue;
        ValueTrack track;
        track.name = value->GetText().GetString() ? value->GetText().GetString() : "";
        track.isInt = value->GetType() == 1;
        if (track.isInt)
            track.ints.assign(size_t(count), *static_cast<const int*>(value->GetData()));
        else
            track.floats.assign(size_t(count), *static_cast<const float*>(value->GetData()));
        tracks.push_back(std::move(track));
    }

    CVXIFDKFrameInfo info(clipLength, startIndex, in, out, speed);
    // The type was range-checked above, so the cast names a known interpolation. All tracks share
    // this count, which is why their lengths were compared with it first.
    info.SetKeyFrame(EVX_KEYFRM_TYPE(type), count, positions.data(), base.empty() ? nullptr : base.data());
    for (ValueTrack& track : tracks) {
        if (track.isInt)
            info.AddValue(track.name.c_str(), EVX_VALUE_INT, track.ints.data(), count);
        else
            info.AddValue(track.name.c_str(), EVX_VALUE_FLOAT, track.floats.data(), count);
    }
    // The lists behind the pointers given to info are still alive during this call.
    m_pFilter->SetKeyFrameInfo(&info);
}
