#include "VXAvformatFacts.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

#include "VXMediaProbe.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace {

// Rates as MLT reports them come back from its double exactly for NTSC rates
// (30000/1001) and for the averages of short clips (450/19).
constexpr int kRateTermLimit = 1001000;

// "meta.media.<index>.<field>": MLT's facts about one stream.
std::string MetaKey(int index, const char* field)
{
    char number[16];
    const char* end = std::to_chars(number, number + sizeof number, index).ptr;
    return "meta.media." + std::string(number, static_cast<size_t>(end - number)) + "." + field;
}

// MLT's choice of stream; -1 for none.
int StreamIndex(mlt_properties properties, const char* name)
{
    return mlt_properties_get(properties, name) ? mlt_properties_get_int(properties, name) : -1;
}

bool HasAlpha(const char* pixelFormat)
{
    const AVPixFmtDescriptor* descriptor =
        pixelFormat ? av_pix_fmt_desc_get(av_get_pix_fmt(pixelFormat)) : nullptr;
    return descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA);
}

// VP8 and VP9 carry their alpha in a side stream of the container that the
// decoder MLT picks does not report (its pixel format has none); WebM says so
// in the track's header.
bool HasSideAlpha(const CVXMediaProbe& probe, int video)
{
    const char* mode = probe.StreamType(video) == AVMEDIA_TYPE_VIDEO ? probe.StreamTag(video, "alpha_mode") : nullptr;
    return mode && std::strcmp(mode, "1") == 0;
}

// MLT turns the pictures of a stream rotated within a degree of a quarter
// turn upright before delivering them; its property holds the angle (0 ...
// 360) cut to an int, so 89.9 reads 89.
bool QuarterTurn(int degrees)
{
    return degrees == 89 || degrees == 90 || degrees == 269 || degrees == 270;
}

// MLT's length of media whose duration it could not find: 0 or "forever".
bool UnknownLength(mlt_position length)
{
    return length <= 0 || length >= INT_MAX;
}

constexpr const char* kDisplayedWidth = "_vxcore.displayed_width";
constexpr const char* kDisplayedHeight = "_vxcore.displayed_height";
constexpr const char* kScannedLength = "_vxcore.scanned_length";
char g_keeper; // names our listener; MLT blocks only its own while it reopens

// MLT writes the coded size into "width" and "height" again each time it
// reopens the file (the first frame, and again after its producer cache let
// the decoder go), on the thread that fetches the frame: the displayed size
// goes straight back.
void KeepDisplayedSize(mlt_properties properties, const char* name)
{
    const char* kept = !strcmp(name, "width") ? kDisplayedWidth : !strcmp(name, "height") ? kDisplayedHeight : nullptr;
    if (!kept)
        return;
    const int displayed = mlt_properties_get_int(properties, kept);
    if (displayed > 0 && mlt_properties_get_int(properties, name) != displayed)
        mlt_properties_set_int(properties, name, displayed);
}

// A reopen of media without a duration marks the length unknown again where
// the scan found one frame (MLT reads out 0 as unset): an endless "out" and
// "eof" "loop", which would play a one-frame clip for ever. Only those
// markers are undone: lengths and sections the engine writes stay.
void KeepScannedLength(mlt_properties properties, const char* name)
{
    const mlt_position scanned = mlt_properties_get_position(properties, kScannedLength);
    if (scanned <= 0)
        return;
    if (!strcmp(name, "length")) {
        if (UnknownLength(mlt_properties_get_position(properties, name)))
            mlt_properties_set_position(properties, name, scanned);
    } else if (!strcmp(name, "out")) {
        if (mlt_properties_get_position(properties, name) >= INT_MAX - 1) {
            const mlt_position length = mlt_properties_get_position(properties, "length");
            mlt_properties_set_position(properties, name, (UnknownLength(length) ? scanned : length) - 1);
        }
    } else if (!strcmp(name, "eof")) {
        const char* eof = mlt_properties_get(properties, name);
        if (eof && !strcmp(eof, "loop"))
            mlt_properties_set(properties, name, "pause");
    }
}

void KeepFacts(mlt_properties properties, void*, mlt_event_data data)
{
    if (const char* name = mlt_event_data_to_string(data)) {
        KeepDisplayedSize(properties, name);
        KeepScannedLength(properties, name);
    }
}

void Keep(mlt_properties properties)
{
    // One listener per producer, whichever facts it keeps.
    if (!mlt_properties_get_int(properties, "_vxcore.keeping")) {
        mlt_properties_set_int(properties, "_vxcore.keeping", 1);
        mlt_events_listen(properties, &g_keeper, "property-changed", KeepFacts);
    }
}

void WriteVideo(mlt_properties properties, const CVXMediaProbe& probe, int video)
{
    mlt_properties_set_int(
        properties, "avfmt_has_alpha",
        HasAlpha(mlt_properties_get(properties, MetaKey(video, "codec.pix_fmt").c_str())) ||
            HasSideAlpha(probe, video));

    // MLT's rate is the one its decoder reports; the header's is the stream's own.
    const double reported =
        mlt_properties_get_double(properties, MetaKey(video, "stream.frame_rate").c_str());
    const AVRational own = probe.StreamType(video) == AVMEDIA_TYPE_VIDEO ? probe.FrameRate(video)
                                                                         : AVRational{0, 1};
    mlt_properties_set_double(properties, "src_fps", own.num > 0 ? av_q2d(own) : reported);
    const AVRational rate = reported > 0 ? av_d2q(reported, kRateTermLimit) : own;
    if (rate.num > 0 && rate.den > 0) {
        mlt_properties_set_int(properties, "meta.media.frame_rate_num", rate.num);
        mlt_properties_set_int(properties, "meta.media.frame_rate_den", rate.den);
    }

    if (QuarterTurn(mlt_properties_get_int(properties, MetaKey(video, "codec.rotate").c_str()))) {
        const int width = mlt_properties_get_int(properties, "width");
        const int height = mlt_properties_get_int(properties, "height");
        mlt_properties_set_int(properties, kDisplayedWidth, height);
        mlt_properties_set_int(properties, kDisplayedHeight, width);
        mlt_properties_set_int(properties, "width", height);
        mlt_properties_set_int(properties, "height", width);
        Keep(properties);
    }
}

void WriteAudio(mlt_properties properties, const CVXMediaProbe& probe, int audio)
{
    const char* codec = probe.StreamType(audio) == AVMEDIA_TYPE_AUDIO
                            ? probe.CodecName(audio)
                            : mlt_properties_get(properties, MetaKey(audio, "codec.name").c_str());
    if (codec)
        mlt_properties_set(properties, "avfmt_acodec_name", codec);
}

} // namespace

bool CVXAvformatFacts::Write(mlt_producer producer, const std::string& file)
{
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    const int video = StreamIndex(properties, "video_index");
    const int audio = StreamIndex(properties, "audio_index");

    CVXMediaProbe probe(file);
    if (!probe.IsOpen()) {
        // A resource MLT reads through a protocol or device of its own syntax:
        // its facts are all there are.
        mlt_log_warning(MLT_PRODUCER_SERVICE(producer), "no header probe of %s\n", file.c_str());
        return true;
    }
    mlt_properties_set(properties, "avfmt_name", probe.FormatName());
    if (video >= 0) {
        WriteVideo(properties, probe, video);
    } else {
        mlt_properties_set_int(properties, "avfmt_has_alpha", 0);
        mlt_properties_set_double(properties, "src_fps", 0.0);
    }
    if (audio >= 0)
        WriteAudio(properties, probe, audio);

    const int main = video >= 0 ? video : audio;
    const double fps = mlt_producer_get_fps(producer);
    std::optional<int64_t> duration = probe.StreamDuration(main);
    if (!duration)
        duration = probe.TaggedDuration(main);
    if (!duration)
        duration = probe.ContainerDuration();
    const mlt_position length = mlt_properties_get_position(properties, "length");
    if (UnknownLength(length)) {
        // Neither the header nor MLT's probe knows the duration (a WebM written
        // to a pipe): the packets' time stamps do.
        const CVXMediaProbe::Spans spans = probe.Scan();
        if (!spans.whole || fps <= 0)
            return false;
        // A picture stream counts the frames the scan read, at the stream's
        // own rate: spans miss the last frame's time where packets carry no
        // duration, and the sound may start earlier or end later.
        const AVRational own = video >= 0 ? probe.FrameRate(video) : AVRational{0, 1};
        const int64_t seen = video >= 0 && static_cast<size_t>(video) < spans.packets.size() ? spans.packets[video] : 0;
        if (seen > 0 && own.num > 0 && !duration)
            duration = av_rescale_q(seen, av_inv_q(own), {1, AV_TIME_BASE});
        const double span = seen > 0 && own.num > 0 ? static_cast<double>(seen) / av_q2d(own)
                                                    : static_cast<double>(*spans.whole) / AV_TIME_BASE;
        const mlt_position frames =
            std::max<mlt_position>(1, static_cast<mlt_position>(std::lrint(span * fps)));
        mlt_properties_set_position(properties, "length", frames);
        mlt_properties_set_position(properties, "out", frames - 1);
        mlt_properties_set(properties, "eof", "pause");
        mlt_properties_set_position(properties, kScannedLength, frames);
        Keep(properties);
        if (!duration && static_cast<size_t>(main) < spans.streams.size())
            duration = spans.streams[main];
        if (!duration)
            duration = spans.whole;
    } else if (!duration && fps > 0) {
        // MLT's probe estimated what the header lacks (an MPEG transport stream).
        duration = std::llround(length / fps * AV_TIME_BASE);
    }
    mlt_properties_set_int64(properties, "strm_duration", duration.value_or(0));
    return true;
}
