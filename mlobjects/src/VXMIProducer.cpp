/*
 * Wraps a framework producer: opens media or a generated object, and reads and sets its section,
 * speed, type and times. Open and New create a producer and may adapt the profile to it,
 * AttachHandle and DetachHandle move an existing reference in and out, and Close drops it. Type
 * and modes are stored as properties on the producer, so other wrappers of the same handle see
 * them, while stream kinds and the stripped media path are cached in the wrapper. Without a handle
 * most getters answer 0 or null. Questions about the underlying media go to the cut's parent.
 */
#include "VXMIProducer.h"

#include <cstdio>
#include <cstring>

#include "VXHostFacts.h"
#include "VXMICore.h"
#include "VXMIEditLock.h"
#include "VXMIProfile.h"
#include "vxmlcore.h"

namespace {
// Stream kinds counted by GetFrameType.
constexpr int kKindVideo = 1;
// The kinds are separate bits, so a file with both video and audio gives 3.
constexpr int kKindAudio = 2;

// How the engine writes a video clip's resource:
// [warp prefix]VXCORE.avformat:<path>[\?hwaccel=<decoder>].
constexpr const char* kAvformatMarker = "VXCORE.avformat";
// The marker has 15 characters and the colon after it makes 16.
constexpr size_t kAvformatMarkerSkip = 16; // the marker and its separator
constexpr const char* kHwaccelSuffix = "\?hwaccel=";

// Time format of the framework's time texts: hours, minutes, seconds, frames.
constexpr mlt_time_format kTimeFormat = mlt_time_smpte_ndf;

void RaiseWidthToMultipleOf8(mlt_profile profile)
{
    // Integer division rounds up: 1918 becomes 1925 / 8 * 8 = 1920, and 1920 stays 1920.
    profile->width = (profile->width + 7) / 8 * 8;
}

PVX_PDC_CALLBACK MessageCallback(mlt_producer producer)
{
    if (!producer)
        return nullptr;
    // The callback is stored as plain property data, hence the cast; the result is null if none
    // was set.
    return reinterpret_cast<PVX_PDC_CALLBACK>(
        mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(producer), "HPDCBack", nullptr));
}
} // namespace

CVXMIProducer::CVXMIProducer(mlt_producer producer) : CVXMIService(producer ? MLT_PRODUCER_SERVICE(producer) : nullptr)
{
}

CVXMIProducer::CVXMIProducer(CVXMIProfile* profile, const char* service, const char* resource)
{
    // A failed creation is not reported here; the handle stays null and the caller has to test it.
    m_hHandle = Create(profile, service, resource);
}

CVXMIProducer::~CVXMIProducer()
{
    Close();
}

mlt_producer CVXMIProducer::Create(CVXMIProfile* profile, const char* service, const char* resource)
{
    if (!profile || !profile->GetHandle() || !vxmi::CoreRunning())
        return nullptr;
    // True when just one of the two names is given. That name travels as the resource with no
    // service, which leaves the choice of service to the factory's default loader.
    if (!service != !resource) {
        resource = resource ? resource : service;
        service = nullptr;
    }
    return mlt_factory_producer(profile->GetHandle(), service, resource);
}

mlt_producer CVXMIProducer::GetProducerHandle() const
{
    return static_cast<mlt_producer>(m_hHandle);
}

void CVXMIProducer::Close()
{
    mlt_producer producer = GetProducerHandle();
    if (!producer)
        return;
    // A consumer thread inside the producer finishes its frame first.
    mlt_service_lock(MLT_PRODUCER_SERVICE(producer));
    mlt_service_unlock(MLT_PRODUCER_SERVICE(producer));
    // Gives up this wrapper's reference only; the producer lives on while others hold one.
    mlt_producer_close(producer);
    m_hHandle = nullptr;
}

CVXMIProducer* CVXMIProducer::Duplicate() const
{
    // The new wrapper shares the same framework producer, so changes through one show in the
    // other. The caller deletes it.
    return GetProducerHandle() ? new CVXMIProducer(GetProducerHandle()) : nullptr;
}

int CVXMIProducer::AttachHandle(mlt_producer producer)
{
    Close();
    // Takes over the caller's reference without adding one; a later Close drops it.
    m_hHandle = producer;
    return HandleRefCount();
}

mlt_producer CVXMIProducer::DetachHandle()
{
    mlt_producer producer = GetProducerHandle();
    // Cleared without a close: the reference now belongs to the caller, who must close it.
    m_hHandle = nullptr;
    return producer;
}

int CVXMIProducer::HandleRefCount() const
{
    return GetProducerHandle() ? mlt_properties_ref_count(GetPropertyHandle()) : 0;
}

CVXMIProperty* CVXMIProducer::GetProperty() const
{
    return GetProducerHandle() ? new CVXMIProperty(GetPropertyHandle(), 1) : nullptr;
}

int CVXMIProducer::Open(CVXMIProfile* profile, const char* resource, EVX_OBJ_TYPE type)
{
    // The old producer goes first, so a failed Open leaves the object empty rather than on its
    // former media.
    Close();
    if (!resource || !profile || !profile->GetHandle())
        return 0;
    mlt_producer producer = Create(profile, nullptr, resource);
    if (!producer)
        return 0;
    const double rate = profile->GetFPS();
    // An explicit profile is the user's fixed format and stays as it is; any other takes size and
    // rate from the media.
    if (!profile->IsExplicit()) {
        mlt_profile_from_producer(profile->GetHandle(), producer);
        RaiseWidthToMultipleOf8(profile->GetHandle());
    }
    if (profile->GetFPS() != rate) {
        // Made again so that it opens at the rate the profile took from it.
        mlt_producer_close(producer);
        producer = Create(profile, nullptr, resource);
        // A failure here still leaves the profile with the settings taken from the media.
        if (!producer)
            return 0;
    }
    // Has to be set before the lines below, because GetInt, Get and Set work on the held handle.
    m_hHandle = producer;
    if (type == EVX_OBJ_AUDIO) {
        // An audio file that reports a picture size carries an image, such as a cover;
        // IsHasAudioThumbnail reports it.
        if (GetInt("width") && GetInt("height"))
            m_nFlags |= kFlagAudioPicture;
    } else if (type == EVX_OBJ_VIDEO) {
        UpdateResouce(resource);
    }
    const char* service = Get("mlt_service");
    // The novalidate variant lets a producer rebuilt from these properties start without first
    // opening the file to check it.
    if (service && strcmp(service, "avformat") == 0)
        Set("mlt_service", "avformat-novalidate");
    SetObjectType(type);
    return 1;
}

const char* CVXMIProducer::GetServiceID(EVX_OBJ_TYPE type)
{
    switch (type) {
    case EVX_OBJ_BACKGROUND:
        return "VXDRENDER.Color";
    case EVX_OBJ_SHAPE:
        return "VXDRENDER.Shape";
    case EVX_OBJ_TEXT:
        return "VXDRENDER.GPTEXT";
    case EVX_OBJ_IMAGE:
        return "VXDRENDER.GPIMAGE";
    default:
        // Types that come from media files have no generated service, and New refuses them.
        return nullptr;
    }
}

int CVXMIProducer::New(CVXMIProfile* profile, EVX_OBJ_TYPE type)
{
    const char* service = GetServiceID(type);
    // Tested before Close, so an unsupported type leaves the current producer in place; the later
    // failures leave the object empty.
    if (!service)
        return 0;
    Close();
    if (!profile || !profile->GetHandle())
        return 0;
    // The service name is passed as the resource, as Create does with any single name.
    mlt_producer producer = Create(profile, nullptr, service);
    if (!producer)
        return 0;
    if (!profile->IsExplicit()) {
        mlt_profile_from_producer(profile->GetHandle(), producer);
        RaiseWidthToMultipleOf8(profile->GetHandle());
    }
    m_hHandle = producer;
    SetObjectType(type);
    return 1;
}

EVX_OBJ_TYPE CVXMIProducer::GetObjectType() const
{
    return static_cast<EVX_OBJ_TYPE>(GetInt("sv_obj"));
}

void CVXMIProducer::SetObjectType(EVX_OBJ_TYPE type)
{
    Set("sv_obj", static_cast<int>(type));
}

void CVXMIProducer::LoadFrameType(EVX_OBJ_TYPE type)
{
    // The kinds are worked out once per wrapper and then kept in the flags. Without a producer
    // nothing is marked as known, so a later call tries again.
    if ((m_nFlags & kFlagKindsKnown) || !GetProducerHandle())
        return;
    if (type == EVX_OBJ_NONE)
        type = GetObjectType();
    // Only video and audio objects have streams to count; other types, such as text or images, are
    // taken as a picture without sound.
    const int kinds =
        type == EVX_OBJ_VIDEO || type == EVX_OBJ_AUDIO ? GetFrameType(GetPropertyHandle()) : kKindVideo;
    SetFrameType(kinds, type);
}

int CVXMIProducer::GetFrameType(mlt_properties properties)
{
    int kinds = 0;
    // A missing stream count reads as 0, so the loop is skipped and no kind is reported.
    const int count = mlt_properties_get_int(properties, "meta.media.nb_streams");
    for (int n = 0; n < count; ++n) {
        // The longest name needs 34 bytes with a ten-digit stream number, so 64 is enough.
        char name[64];
        snprintf(name, sizeof name, "meta.media.%d.stream.type", n);
        const char* kind = mlt_properties_get(properties, name);
        if (!kind)
            continue;
        if (strcmp(kind, "video") == 0)
            kinds |= kKindVideo;
        else if (strcmp(kind, "audio") == 0)
            kinds |= kKindAudio;
    }
    return kinds;
}

void CVXMIProducer::SetFrameType(int kinds, EVX_OBJ_TYPE type)
{
    // A video stream inside an audio object is not counted as video, so a song with a cover
    // picture still answers no to IsHasVideo.
    if ((kinds & kKindVideo) && type != EVX_OBJ_AUDIO)
        m_nFlags |= kFlagVideo;
    if (kinds & kKindAudio)
        m_nFlags |= kFlagAudio;
    m_nFlags |= kFlagKindsKnown;
}

int CVXMIProducer::IsHasVideo()
{
    // EVX_OBJ_NONE makes LoadFrameType use the type stored on the producer.
    LoadFrameType(EVX_OBJ_NONE);
    return (m_nFlags & kFlagVideo) ? 1 : 0;
}

int CVXMIProducer::IsHasAudio()
{
    LoadFrameType(EVX_OBJ_NONE);
    return (m_nFlags & kFlagAudio) ? 1 : 0;
}

int CVXMIProducer::IsHasAudioThumbnail() const
{
    return (m_nFlags & kFlagAudioPicture) ? 1 : 0;
}

int CVXMIProducer::IsThumbServiceMode() const
{
    return (m_nFlags & kFlagThumbService) ? 1 : 0;
}

void CVXMIProducer::GetClipResolution(int& width, int& height)
{
    // Zeroed first, so a clip without video gives 0 by 0 rather than the caller's old numbers.
    width = 0;
    height = 0;
    if (!IsHasVideo())
        return;
    width = GetInt("width");
    height = GetInt("height");
    CVXHostFacts* host = VXHost_Facts();
    // Only when both sizes are missing does the host's preview size stand in; a single zero is
    // returned as it is.
    if (width == 0 && height == 0 && host) {
        int size[2] = {0, 0};
        host->GetPreviewSize(size, nullptr);
        width = size[0];
        height = size[1];
    }
}

void CVXMIProducer::SetObjUnit(CVXRObjUnit* /*unit*/) {}

CVXRObjUnit* CVXMIProducer::GetObjUnit()
{
    return nullptr;
}

int CVXMIProducer::IncObjUnitRef()
{
    return 0;
}

int CVXMIProducer::DecObjUnitRef()
{
    return 0;
}

int CVXMIProducer::IsBlank() const
{
    // No producer at all counts as blank.
    return GetProducerHandle() ? mlt_producer_is_blank(GetProducerHandle()) : 1;
}

int CVXMIProducer::IsUnlimited() const
{
    return GetInt("unlmt_len") ? 1 : 0;
}

int CVXMIProducer::IsNotUseProxyClip() const
{
    // The answer is negative: 1 means no proxy. That holds for whatever is not video, for video
    // with alpha and for mpegts; an unknown format gives 0.
    if (GetObjectType() != EVX_OBJ_VIDEO || GetInt("avfmt_has_alpha"))
        return 1;
    const char* format = Get("avfmt_name");
    if (!format)
        return 0;
    return strcmp(format, "mpegts") == 0 ? 1 : 0;
}

void CVXMIProducer::SetPreviewMode(int on)
{
    // Applies only to services identified as plain producers; for other kinds, such as playlists,
    // the call does nothing.
    if (GetProducerHandle() && vxmlcore_service_identify(GetServiceHandle()) == mlt_service_producer_type)
        Set("SVMode", on ? 3 : 0);
}

int CVXMIProducer::SendMessage(uint32_t message, void* arg1, void* arg2, void* arg3)
{
    PVX_PDC_CALLBACK callback = MessageCallback(GetProducerHandle());
    // The result is 0 when no callback is set, so a callback's own 0 cannot be told apart from
    // that.
    return callback ? callback(GetProducerHandle(), message, arg1, arg2, arg3) : 0;
}

int CVXMIProducer::ParentSendMessage(uint32_t message, void* arg1, void* arg2, void* arg3)
{
    mlt_producer parent = GetCutParent();
    // A producer that is not a cut is its own parent; stopping here keeps its callback from being
    // called as if it were a separate parent.
    if (!parent || parent == GetProducerHandle())
        return 0;
    PVX_PDC_CALLBACK callback = MessageCallback(parent);
    return callback ? callback(parent, message, arg1, arg2, arg3) : 0;
}

void CVXMIProducer::UpdateData()
{
    // Sends message 0 without arguments and drops the answer.
    if (PVX_PDC_CALLBACK callback = MessageCallback(GetProducerHandle()))
        callback(GetProducerHandle(), 0, nullptr, nullptr, nullptr);
}

void CVXMIProducer::SendEventPropertyChanged()
{
    // Lets listeners, such as a playlist holding this producer, take up changes made through its
    // properties.
    if (GetPropertyHandle())
        mlt_events_fire(GetPropertyHandle(), "producer-changed", mlt_event_data_none());
}

void CVXMIProducer::UpdateResouce(const char* text)
{
    if (!text) {
        m_strResource.Empty();
        return;
    }
    const char* rest = text;
    // For "x:VXCORE.avformat:/a/b.mp4" the match starts at the V, and skipping 16 characters
    // leaves "/a/b.mp4". A text with neither marker nor suffix stores nothing, which GetResource
    // reads as a path that needs no stripping.
    const char* marker = strstr(text, kAvformatMarker);
    if (marker) {
        // A text that ends at the marker has no path behind it.
        rest = marker + strnlen(marker, kAvformatMarkerSkip);
    }
    if (const char* suffix = strstr(rest, kHwaccelSuffix))
        m_strResource.SetString(rest, static_cast<int>(suffix - rest));
    else if (marker)
        m_strResource.SetString(rest);
}

const char* CVXMIProducer::GetResource()
{
    if (!GetProducerHandle())
        return nullptr;
    if (!m_strResource.IsEmpty())
        return m_strResource.GetString();
    // The path belongs to the media, so a cut asks its parent; a producer that is not a cut gets
    // itself back.
    mlt_properties owner = MLT_PRODUCER_PROPERTIES(GetCutParent());
    const char* resource = mlt_properties_get(owner, "resource");
    if (resource && mlt_properties_get_int(owner, "sv_obj") == EVX_OBJ_VIDEO) {
        UpdateResouce(resource);
        // A plain path has nothing to strip: it is the media path itself.
        if (!m_strResource.IsEmpty())
            return m_strResource.GetString();
    }
    // Either way the text is owned by this object or by the producer's properties, so the caller
    // must not free it or keep it past them.
    return resource;
}

void CVXMIProducer::Seek(int position)
{
    CVXMIEditLock edit;
    if (GetProducerHandle())
        mlt_producer_seek(GetProducerHandle(), position);
}

void CVXMIProducer::SetRun(int run)
{
    SetSpeed(run ? 1.0 : 0.0);
}

int CVXMIProducer::IsRun() const
{
    // Any speed but zero counts as running, including reverse playback.
    return GetSpeed() != 0.0 ? 1 : 0;
}

double CVXMIProducer::GetSpeed() const
{
    return GetProducerHandle() ? mlt_producer_get_speed(GetProducerHandle()) : 0.0;
}

void CVXMIProducer::SetSpeed(double speed)
{
    if (GetProducerHandle())
        mlt_producer_set_speed(GetProducerHandle(), speed);
}

int CVXMIProducer::GetIn() const
{
    return GetProducerHandle() ? mlt_producer_get_in(GetProducerHandle()) : 0;
}

int CVXMIProducer::GetOut() const
{
    return GetProducerHandle() ? mlt_producer_get_out(GetProducerHandle()) : 0;
}

void CVXMIProducer::GetSection(int& in, int& out) const
{
    in = GetIn();
    out = GetOut();
}

void CVXMIProducer::GetSection(CVXSection& section) const
{
    GetSection(section.in, section.out);
}

void CVXMIProducer::SetSection(int in, int out)
{
    CVXMIEditLock edit;
    if (!GetProducerHandle())
        return;
    if (in < 0)
        in = 0;
    // An out of 0 or less asks for the whole clip: with length 250, SetSection(0, 0) passes 0 and
    // 250 on. A section of the first frame alone cannot be set this way.
    if (out <= 0)
        out = GetClipLength();
    mlt_producer_set_in_and_out(GetProducerHandle(), in, out);
}

int CVXMIProducer::GetPosition() const
{
    return GetProducerHandle() ? mlt_producer_position(GetProducerHandle()) : 0;
}

double CVXMIProducer::GetFPS() const
{
    return GetProducerHandle() ? mlt_producer_get_fps(GetProducerHandle()) : 0.0;
}

int CVXMIProducer::GetLength()
{
    return GetClipLength();
}

int CVXMIProducer::GetClipLength() const
{
    return GetProducerHandle() ? mlt_producer_get_length(GetProducerHandle()) : 0;
}

int CVXMIProducer::GetCutParentLength() const
{
    mlt_producer parent = GetCutParent();
    // Gives the length of the media the cut was taken from, not of the cut.
    return parent ? mlt_producer_get_length(parent) : 0;
}

int CVXMIProducer::IsCut() const
{
    return GetProducerHandle() ? mlt_producer_is_cut(GetProducerHandle()) : 0;
}

mlt_producer CVXMIProducer::GetCutParent() const
{
    return GetProducerHandle() ? mlt_producer_cut_parent(GetProducerHandle()) : nullptr;
}

int CVXMIProducer::IsBaseClip(mlt_producer handle) const
{
    mlt_producer base = GetCutParent();
    if (!base)
        return 0;
    // If the media names another clip under HRefClip, that clip is the base, and the media's own
    // handle no longer matches.
    if (auto reference = static_cast<mlt_producer>(
            mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(base), "HRefClip", nullptr)))
        base = reference;
    return handle == base ? 1 : 0;
}

int CVXMIProducer::GetBaseClipOption() const
{
    mlt_producer parent = GetCutParent();
    // Read from the parent, so cuts of the same media share one option value.
    return parent ? mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(parent), "clip_option") : 0;
}

mlt_producer CVXMIProducer::GetRefProducerHandle() const
{
    mlt_producer parent = GetCutParent();
    // Borrowed from the parent's properties with no reference added; the caller must not close it.
    return parent ? static_cast<mlt_producer>(
                        mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(parent), "HRefClip", nullptr))
                  : nullptr;
}

int CVXMIProducer::GetDuration(SVX_MTIME& time)
{
    const int length = GetLength();
    // With length 0 the time is left as the caller passed it, so the returned length must be
    // checked first.
    if (length != 0)
        VXI_StringToTime(GetDurationTime(), time);
    return length;
}

const char* CVXMIProducer::GetDurationTime() const
{
    // At 25 frames per second, 250 frames come out as ten seconds and zero frames.
    return GetProducerHandle() ? VXMI_FramesToTime(GetPropertyHandle(), mlt_producer_get_length(GetProducerHandle()),
                                                   kTimeFormat)
                               : nullptr;
}

int CVXMIProducer::GetPlayTime(int position, SVX_MTIME& time) const
{
    if (!GetPropertyHandle())
        return 0;
    // Goes through text because the framework converts frames to a time string, which is then
    // parsed into the fields; time stays unset if no text comes back.
    const char* text = VXMI_FramesToTime(GetPropertyHandle(), position, kTimeFormat);
    if (!text)
        return 0;
    VXI_StringToTime(text, time);
    return 1;
}

int CVXMIProducer::GetPosition(const SVX_MTIME* time) const
{
    char text[24];
    // Returns -1 when there is no producer or the time cannot be written as text, since 0 is a
    // valid frame.
    if (!GetPropertyHandle() || !VXI_TimeToString(text, time))
        return -1;
    return mlt_properties_time_to_frames(GetPropertyHandle(), text);
}

mlt_profile CVXMIProducer::GetConsumerProfile() const
{
    // The consumer is whatever service reads from this producer; while none is connected, the
    // result is null.
    mlt_service consumer = GetServiceHandle() ? mlt_service_consumer(GetServiceHandle()) : nullptr;
    return consumer ? mlt_service_profile(consumer) : nullptr;
}

CVXMIThumbProducer::CVXMIThumbProducer(CVXMIProfile* profile, const char* service, const char* resource, int flag)
    : CVXMIProducer(profile, service, resource)
{
    if (GetProducerHandle())
        Set("SVMode", flag ? 2 : 1);
    // Assigned rather than added, so the stream kinds still count as unknown and are loaded on the
    // first IsHasVideo or IsHasAudio.
    m_nFlags = kFlagThumbService;
}
