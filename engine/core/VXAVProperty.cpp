/*
 * Keeps a clip's media information in storage of its own and lends it out as plain records.
 * FromInfo builds temporary records over the producer's data and passes them to SetInfo, which
 * copies path, duration and streams; GetInfo then answers pointers into those copies. They hold
 * only until the object is changed, cleared or deleted.
 */
#include "VXAVProperty.h"

#include <algorithm>
#include <limits>

#include "VXAVInfo.h"
#include "VXLog.h"

template <class Record>
void CVXAVProperty::Stream<Record>::Assign(const Record& from)
{
    codec = from.pszCodec;
    record = from;
    // Copying the record also copied the caller's codec pointer, so it is turned to the own string
    // last. A Stream must not be copied or moved afterwards, or this pointer would still refer to
    // the old string.
    record.pszCodec = codec.c_str();
}

template <class Record>
Record* CVXAVProperty::Stream<Record>::Reported()
{
    return codec.empty() ? nullptr : &record;
}

template <class Record>
int CVXAVProperty::Store(std::unique_ptr<Stream<Record>>& stream, const Record* from)
{
    // A refused record leaves the stream as it was; SetInfo does the clearing.
    if (!from || !from->pszCodec)
        return 0;
    if (!stream)
        stream = std::make_unique<Stream<Record>>();
    stream->Assign(*from);
    return 1;
}

CVXAVProperty::~CVXAVProperty() = default;

CVXAVProperty* CVXAVProperty::FromInfo(const SVX_AV_INFO& info)
{
    if (!info.hasVideo && !info.hasAudio)
        return nullptr;
    SVX_VIDEO_PROPERTY video;
    video.fFrameRate = info.frameRate;
    video.nWidth = info.video.width;
    video.nHeight = info.video.height;
    video.nAspectNum = info.video.aspectNum;
    video.nAspectDen = info.video.aspectDen;
    video.nColorTransfer = info.video.colorTransfer;
    // The record's rate is 32-bit: larger rates are reported as the largest.
    video.nBitRate = static_cast<int32_t>(
        std::clamp<int64_t>(info.video.bitRate, 0, std::numeric_limits<int32_t>::max()));
    // Borrowed from info, which outlives the SetInfo call that copies the text.
    video.pszCodec = info.video.codec.c_str();
    SVX_AUDIO_PROPERTY audio;
    audio.nChannels = info.audio.channels;
    audio.nSampleRate = info.audio.sampleRate;
    audio.pszCodec = info.audio.codec.c_str();
    SVX_AV_PROPERTY record;
    record.pszPath = info.path.c_str();
    record.duration = info.duration;
    record.pVideo = info.hasVideo ? &video : nullptr;
    record.pAudio = info.hasAudio ? &audio : nullptr;

    auto property = std::make_unique<CVXAVProperty>();
    if (!property->SetInfo(&record)) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXAVProperty: the media information of \"%s\" is refused", record.pszPath);
        return nullptr;
    }
    return property.release();
}

int CVXAVProperty::SetInfo(const SVX_AV_PROPERTY* info)
{
    if (!info || !info->pszPath) {
        Clear();
        return 0;
    }
    m_path = info->pszPath;
    m_duration = info->duration;
    // One refused stream empties the whole object, so a failed call leaves no path with half its
    // streams.
    if ((info->pVideo && !SetVideoInfo(info->pVideo)) || (info->pAudio && !SetAudioInfo(info->pAudio))) {
        Clear();
        return 0;
    }
    return 1;
}

int CVXAVProperty::SetAudioInfo(const SVX_AUDIO_PROPERTY* audio)
{
    return Store(m_pAudio, audio);
}

int CVXAVProperty::SetVideoInfo(const SVX_VIDEO_PROPERTY* video)
{
    return Store(m_pVideo, video);
}

int CVXAVProperty::GetInfo(SVX_AV_PROPERTY* out)
{
    if (!out)
        return 0;
    *out = SVX_AV_PROPERTY{};
    // A path alone is not enough to report; the caller is left with the blank record set above.
    if (!m_pVideo && !m_pAudio)
        return 0;
    out->pszPath = m_path.c_str();
    out->duration = m_duration;
    // A stream with an empty codec name comes out as null here, though the call still answers 1.
    out->pVideo = m_pVideo ? m_pVideo->Reported() : nullptr;
    out->pAudio = m_pAudio ? m_pAudio->Reported() : nullptr;
    return 1;
}

void CVXAVProperty::Clear()
{
    m_path.clear();
    m_duration = SVX_MTIME{};
    m_pAudio.reset();
    m_pVideo.reset();
}
