/*
 * Builds the resource string for a media path, fetches single frames from an opened producer, and
 * reads its stream facts out of the "meta.media" properties. GetAVInfo walks the streams once,
 * keeps at most one video and one audio stream, and records the kinds found on the producer.
 * GetFrame moves the producer's position and does not put it back. The unit held here is given up
 * through ReleaseHeld, on replacement and on destruction.
 */
#include "VXRProducer.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

extern "C" {
#include <libavutil/rational.h>
}

#include "VXFrame.h"
#include "VXLog.h"
#include "VXRObjUnit.h"
#include "VXSourceText.h"

namespace {

std::string StreamKey(int stream, const char* field)
{
    return "meta.media." + std::to_string(stream) + "." + field;
}

} // namespace

CVXRProducer::~CVXRProducer()
{
    CVXRObjUnit::ReleaseHeld(m_pUnit, this);
}

void CVXRProducer::SetObjUnit(CVXRObjUnit* unit)
{
    if (unit == m_pUnit)
        return;
    CVXRObjUnit::ReleaseHeld(m_pUnit, this);
    m_pUnit = unit;
}

CVXFrame* CVXRProducer::GetFrame(int position)
{
    if (!GetProducerHandle())
        return nullptr;
    Seek(position);
    mlt_frame frame = CVXMIService::GetFrame(0);
    if (!frame)
        return nullptr;
    auto* wrapper = new CVXFrame(frame);
    // Drops the reference the fetch gave this method; the wrapper must hold its own for the frame
    // to live on.
    mlt_frame_close(frame);
    return wrapper;
}

int CVXRProducer::GetAVInfo(SVX_AV_INFO& info)
{
    mlt_properties properties = GetPropertyHandle();
    if (!GetProducerHandle() || !properties)
        return 0;
    info = SVX_AV_INFO();
    const int rateNum = mlt_properties_get_int(properties, "meta.media.frame_rate_num");
    const int rateDen = mlt_properties_get_int(properties, "meta.media.frame_rate_den");
    // 30000 over 1001 gives about 29.97; with either part missing or 0 the rate falls back to 25.
    info.frameRate = rateNum && rateDen ? static_cast<float>(rateNum) / static_cast<float>(rateDen) : 25.0f;

    // A missing field reads as empty text, which the number parsers below turn into 0.
    const auto text = [&](int stream, const char* field) {
        const char* value = mlt_properties_get(properties, StreamKey(stream, field).c_str());
        return value ? value : "";
    };
    // The facts are those of the streams that play: the framework's choice,
    // else the first of each kind (a later one told of another stream).
    const auto chosen = [&](const char* name) {
        // A missing property would read as 0, a real stream index, so its absence is told apart as
        // -1.
        return mlt_properties_get(properties, name) ? mlt_properties_get_int(properties, name) : -1;
    };
    const int playedVideo = chosen("video_index");
    const int playedAudio = chosen("audio_index");
    const int streams = mlt_properties_get_int(properties, "meta.media.nb_streams");
    for (int n = 0; n < streams; ++n) {
        const std::string type = text(n, "stream.type");
        if (type == "video" && (info.hasVideo || (playedVideo >= 0 && n != playedVideo)))
            continue;
        if (type == "audio" && (info.hasAudio || (playedAudio >= 0 && n != playedAudio)))
            continue;
        if (type == "video") {
            SVX_AV_VIDEO_INFO& video = info.video;
            video.width = std::atoi(text(n, "codec.width"));
            video.height = std::atoi(text(n, "codec.height"));
            // The framework keeps the angle cut to whole degrees (a matrix a
            // hair under 90 reads 89): the nearest quarter turn decides.
            const int rotate = std::atoi(text(n, "codec.rotate"));
            // 89 gives (89 + 45) / 90 = 1, odd, so the sides swap; -90 becomes 270 and gives 3,
            // also odd; 180 gives 2 and 359 gives 4, so they stay.
            if (((rotate % 360 + 360) % 360 + 45) / 90 % 2 == 1)
                std::swap(video.width, video.height);
            video.codec = text(n, "codec.name");
            // Worked out after the swap, so it is the shape as shown: 1920 x 1080 gives 16:9, and
            // the same picture turned a quarter gives 9:16. A height of 0 gives 0 instead of a
            // division by zero.
            const AVRational aspect =
                av_d2q(video.height ? static_cast<double>(video.width) / video.height : 0.0, 255);
            video.aspectNum = aspect.num;
            video.aspectDen = aspect.den;
            video.bitRate = std::strtoll(text(n, "codec.bit_rate"), nullptr, 10);
            video.colorTransfer = static_cast<int>(std::strtod(text(n, "codec.color_trc"), nullptr));
            info.hasVideo = true;
        } else if (type == "audio") {
            SVX_AV_AUDIO_INFO& audio = info.audio;
            audio.codec = text(n, "codec.name");
            audio.channels = std::atoi(text(n, "codec.channels"));
            audio.sampleRate = std::atoi(text(n, "codec.sample_rate"));
            info.hasAudio = true;
        }
    }
    // 1 for video and 2 for audio, so 3 for both. Recorded before the early return, so a producer
    // with neither is marked 0.
    SetFrameType((info.hasVideo ? 1 : 0) | (info.hasAudio ? 2 : 0), EVX_OBJ_NONE);
    if (!info.hasVideo && !info.hasAudio)
        return 0;
    GetPlayTime(GetClipLength(), info.duration);
    if (const char* path = GetResource())
        info.path = path;
    return 1;
}

int CVXRProducer::MakeProducerResource(CVXString& text, const char* path, EVX_OBJ_TYPE type, float warpSpeed,
                                       const char* hwDecodeName)
{
    if (!path)
        return 0;
    // Video at speed 2 with "cuda" becomes the warp prefix, "VXCORE.avformat:", the path and
    // "?hwaccel=cuda", in that order. A speed of 0 means no warp; pictures and multi-image sources
    // ignore the speed.
    const std::string warp = warpSpeed != 0.0f ? "VXSERVICE.TimeWarp:" + CVXSourceText::Fixed(warpSpeed) + ":" : "";
    std::string resource;
    // Type 1, a picture, has no name among the object types.
    switch (static_cast<int>(type)) {
    case 1:
        resource = std::string("VXDRENDER:0:") + path;
        break;
    case EVX_OBJ_VIDEO:
        resource = warp + "VXCORE.avformat:" + path;
        if (hwDecodeName && *hwDecodeName)
            resource += std::string("?hwaccel=") + hwDecodeName;
        break;
    case EVX_OBJ_AUDIO:
        resource = warp + path;
        break;
    case EVX_OBJ_MULTI_IMAGE:
        resource = std::string("VXDRENDER.MTImg:0:") + path;
        break;
    default:
        resource = path;
        break;
    }
    text = resource.c_str();
    return 1;
}
