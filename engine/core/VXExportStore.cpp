/*
 * Keeps export settings as id-keyed values, one record per kind, and converts between them and the
 * plain settings structs. Whole structs pass through tables of int fields, with the fields of
 * other widths handled by hand beside them; single values go through a lookup that picks the width
 * from kind and id. Both routes meet in the same record, so a value set alone shows up in the next
 * struct read. Both must therefore agree on the width of an id.
 */
#include "VXExportStore.h"

#include <cstring>

#include "VXLog.h"

namespace {

// How one settings value is kept: its id and width.
enum class Width { Int, Float, Byte };

// The width of a value by kind and id, as the single-value operations use it;
// false when the kind keeps nothing under the id.
bool WidthOf(int kind, int id, Width& width)
{
    // Video, audio and extra kinds accept any id, and one without a special width counts as an
    // int; only the format kind turns ids away.
    switch (kind) {
    case EVX_EXPORT_VIDEO:
        width = id == EVX_EXPID_FRAME_RATE ? Width::Float : id == EVX_EXPID_CODEC ? Width::Byte : Width::Int;
        return true;
    case EVX_EXPORT_AUDIO:
        width = id == EVX_EXPID_CODEC ? Width::Byte : Width::Int;
        return true;
    case EVX_EXPORT_FORMAT:
        width = Width::Byte;
        return id == EVX_EXPID_FORMAT;
    case EVX_EXPORT_EXTRA:
        width = Width::Int;
        return true;
    default:
        return false;
    }
}

// A record's int fields in store order with their ids.
struct IntField {
    // The offset must point at a four-byte integer, since the copies below move exactly that many
    // bytes.
    uint32_t id;
    size_t offset;
};

// One row serves both directions: a field added here is stored and read back without further code,
// as the array length is deduced.
constexpr IntField kVideoInts[] = {
    {EVX_EXPID_RATE_CONTROL, offsetof(SVX_EXPORT_VIDEO, rateControl)},
    {EVX_EXPID_PROFILE, offsetof(SVX_EXPORT_VIDEO, profile)},
    {EVX_EXPID_BIT_RATE, offsetof(SVX_EXPORT_VIDEO, bitRate)},
    {EVX_EXPID_BUFFER_SIZE, offsetof(SVX_EXPORT_VIDEO, bufferSize)},
    {EVX_EXPID_QUALITY, offsetof(SVX_EXPORT_VIDEO, quality)},
    {EVX_EXPID_GOP, offsetof(SVX_EXPORT_VIDEO, gop)},
    {EVX_EXPID_BFRAMES, offsetof(SVX_EXPORT_VIDEO, bFrames)},
    {EVX_EXPID_WIDTH, offsetof(SVX_EXPORT_VIDEO, width)},
    {EVX_EXPID_HEIGHT, offsetof(SVX_EXPORT_VIDEO, height)},
};

constexpr IntField kAudioInts[] = {
    {EVX_EXPID_RATE_CONTROL, offsetof(SVX_EXPORT_AUDIO, rateControl)},
    {EVX_EXPID_CHANNELS, offsetof(SVX_EXPORT_AUDIO, channels)},
    {EVX_EXPID_SAMPLE_RATE, offsetof(SVX_EXPORT_AUDIO, sampleRate)},
    {EVX_EXPID_BIT_RATE, offsetof(SVX_EXPORT_AUDIO, bitRate)},
    {EVX_EXPID_QUALITY, offsetof(SVX_EXPORT_AUDIO, quality)},
};

// The record must be the struct the table was built from; the void pointer lets nothing check
// that. Copying bytes reads the field without casting the pointer to another type.
template <size_t N>
void PutInts(CVXUnitData& data, const void* record, const IntField (&fields)[N])
{
    for (const IntField& field : fields) {
        int32_t value = 0;
        std::memcpy(&value, static_cast<const char*>(record) + field.offset, sizeof(value));
        data.SetInt(field.id, value);
    }
}

// Writes every field in the table, with 0 for an id that has no stored value, so nothing of the
// caller's earlier content survives in them.
template <size_t N>
void TakeInts(const CVXUnitData& data, void* record, const IntField (&fields)[N])
{
    for (const IntField& field : fields) {
        const int32_t value = data.GetInt(field.id, 0);
        std::memcpy(static_cast<char*>(record) + field.offset, &value, sizeof(value));
    }
}

} // namespace

// Looks through the few records by id and adds an empty one on a miss, so even a read can grow the
// list. The kind isn't checked here: the callers below do that first, which keeps stray kinds from
// leaving records behind.
CVXUnitData* CVXExportStore::GetRecord(int kind)
{
    for (CVXUnitData* record : m_records)
        if (record->GetID() == uint32_t(kind))
            return record;
    auto* record = new CVXUnitData(uint32_t(kind));
    m_records.Add(record);
    return record;
}

void CVXExportStore::SetSettings(int kind, const void* record)
{
    if (!record || kind < EVX_EXPORT_VIDEO || kind > EVX_EXPORT_EXTRA) {
        VXI_LogOut(EVX_LOG_WARNING, "export: no settings of kind %d to store", kind);
        return;
    }
    CVXUnitData& data = *GetRecord(kind);
    switch (kind) {
    case EVX_EXPORT_VIDEO: {
        const auto& video = *static_cast<const SVX_EXPORT_VIDEO*>(record);
        PutInts(data, record, kVideoInts);
        // Kept as a float, so 29.97 comes back as about 29.969999; compare it with a tolerance
        // rather than for equality.
        data.SetFloat(EVX_EXPID_FRAME_RATE, float(video.frameRate));
        data.SetByte(EVX_EXPID_CODEC, video.encoder);
        break;
    }
    case EVX_EXPORT_AUDIO:
        PutInts(data, record, kAudioInts);
        data.SetByte(EVX_EXPID_CODEC, static_cast<const SVX_EXPORT_AUDIO*>(record)->codec);
        break;
    case EVX_EXPORT_FORMAT:
        data.SetByte(EVX_EXPID_FORMAT, static_cast<const SVX_EXPORT_FORMAT*>(record)->format);
        break;
    default: {
        const auto& extra = *static_cast<const SVX_EXPORT_EXTRA*>(record);
        // Ids run from first to last inclusive and map onto the array from index 0, so the array
        // needs last - first + 1 entries.
        for (int id = EVX_EXPID_EXTRA_FIRST; id <= EVX_EXPID_EXTRA_LAST; ++id)
            data.SetInt(uint32_t(id), extra.values[id - EVX_EXPID_EXTRA_FIRST]);
        break;
    }
    }
}

int CVXExportStore::GetSettings(int kind, void* record)
{
    if (!record || kind < EVX_EXPORT_VIDEO || kind > EVX_EXPORT_EXTRA)
        return 0;
    const CVXUnitData& data = *GetRecord(kind);
    switch (kind) {
    case EVX_EXPORT_VIDEO: {
        auto& video = *static_cast<SVX_EXPORT_VIDEO*>(record);
        TakeInts(data, record, kVideoInts);
        video.frameRate = data.GetFloat(EVX_EXPID_FRAME_RATE, 0.0f);
        video.encoder = data.GetByte(EVX_EXPID_CODEC, 0);
        break;
    }
    case EVX_EXPORT_AUDIO:
        TakeInts(data, record, kAudioInts);
        static_cast<SVX_EXPORT_AUDIO*>(record)->codec = data.GetByte(EVX_EXPID_CODEC, 0);
        break;
    case EVX_EXPORT_FORMAT:
        static_cast<SVX_EXPORT_FORMAT*>(record)->format = data.GetByte(EVX_EXPID_FORMAT, 0);
        break;
    default: {
        auto& extra = *static_cast<SVX_EXPORT_EXTRA*>(record);
        // Defaults here depend on the id: 21 and 22 give 2 where nothing is stored, the others 4.
        for (int id = EVX_EXPID_EXTRA_FIRST; id <= EVX_EXPID_EXTRA_LAST; ++id)
            extra.values[id - EVX_EXPID_EXTRA_FIRST] = data.GetInt(uint32_t(id), ExtraDefault(id));
        break;
    }
    }
    return 1;
}

// The value pointer must match the width for kind and id: a float for the video frame rate, one
// byte for codec and format, otherwise a 32-bit integer. An id the kind doesn't keep is dropped
// silently.
void CVXExportStore::SetValue(int kind, int id, const void* value)
{
    Width width;
    if (!value || !WidthOf(kind, id, width))
        return;
    CVXUnitData& data = *GetRecord(kind);
    switch (width) {
    case Width::Float:
        data.SetFloat(uint32_t(id), *static_cast<const float*>(value));
        break;
    case Width::Byte:
        data.SetByte(uint32_t(id), *static_cast<const uint8_t*>(value));
        break;
    case Width::Int:
        data.SetInt(uint32_t(id), *static_cast<const int32_t*>(value));
        break;
    }
}

// Not symmetric with the setter: the frame rate is taken as a float but written as a double, so
// out needs eight bytes for it.
int CVXExportStore::GetValue(int kind, int id, void* out)
{
    if (kind < EVX_EXPORT_VIDEO || kind > EVX_EXPORT_EXTRA)
        return 0;
    Width width;
    // Answers 1 although out stays untouched, so a caller can't tell from the result that a value
    // was written and should preset its variable.
    if (!out || !WidthOf(kind, id, width))
        return 1; // a kind 3 id other than 3 writes nothing
    const CVXUnitData& data = *GetRecord(kind);
    switch (width) {
    case Width::Float: // handed out as a double
        *static_cast<double*>(out) = data.GetFloat(uint32_t(id), 0.0f);
        break;
    case Width::Byte:
        *static_cast<uint8_t*>(out) = data.GetByte(uint32_t(id), 0);
        break;
    // Uses the same defaults as the struct read, so an unset extra value looks alike through
    // either route.
    case Width::Int:
        *static_cast<int32_t*>(out) =
            data.GetInt(uint32_t(id), kind == EVX_EXPORT_EXTRA ? ExtraDefault(id) : 0);
        break;
    }
    return 1;
}
