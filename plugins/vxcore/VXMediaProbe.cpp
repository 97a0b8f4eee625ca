/*
 * Opens a media file with libavformat and answers questions from its header, turning durations
 * into microseconds. The lookups by index go through one bounds check, so a file that did not open
 * or a wrong index gives an empty answer, not a crash. Two methods read packets and so move the
 * shared demuxer position: the tag reading seeks back to the start, while the full scan leaves the
 * context at its end with some streams discarded, so it belongs last.
 */
#include "VXMediaProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr AVRational kMicroseconds = {1, AV_TIME_BASE};

bool Valid(AVRational rate)
{
    return rate.num > 0 && rate.den > 0;
}

bool AudioOrVideo(const AVStream* stream)
{
    const AVMediaType type = stream->codecpar->codec_type;
    return type == AVMEDIA_TYPE_AUDIO || type == AVMEDIA_TYPE_VIDEO;
}

} // namespace

void CVXMediaProbe::Closer::operator()(AVFormatContext* context) const
{
    avformat_close_input(&context);
}

CVXMediaProbe::CVXMediaProbe(const std::string& file)
{
    // On failure avformat_open_input frees the context itself, so m_context just stays empty.
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, file.c_str(), nullptr, nullptr) == 0)
        m_context.reset(context);
}

const char* CVXMediaProbe::FormatName() const
{
    return m_context && m_context->iformat ? m_context->iformat->name : nullptr;
}

const AVStream* CVXMediaProbe::Stream(int index) const
{
    if (!m_context || index < 0 || static_cast<unsigned>(index) >= m_context->nb_streams)
        return nullptr;
    return m_context->streams[index];
}

AVMediaType CVXMediaProbe::StreamType(int index) const
{
    const AVStream* stream = Stream(index);
    return stream ? stream->codecpar->codec_type : AVMEDIA_TYPE_UNKNOWN;
}

const char* CVXMediaProbe::CodecName(int index) const
{
    const AVStream* stream = Stream(index);
    return stream ? avcodec_get_name(stream->codecpar->codec_id) : nullptr;
}

const char* CVXMediaProbe::StreamTag(int index, const char* name) const
{
    const AVStream* stream = Stream(index);
    const AVDictionaryEntry* tag = stream ? av_dict_get(stream->metadata, name, nullptr, 0) : nullptr;
    return tag ? tag->value : nullptr;
}

AVRational CVXMediaProbe::FrameRate(int index) const
{
    const AVStream* stream = Stream(index);
    if (!stream)
        return {0, 1};
    // An unknown rate is 0/0 or has a zero part, which Valid turns away, so callers never get a
    // zero denominator.
    if (Valid(stream->avg_frame_rate))
        return stream->avg_frame_rate;
    if (Valid(stream->r_frame_rate))
        return stream->r_frame_rate;
    return {0, 1};
}

std::optional<int64_t> CVXMediaProbe::StreamDuration(int index) const
{
    const AVStream* stream = Stream(index);
    if (!stream || stream->duration == AV_NOPTS_VALUE || stream->duration <= 0)
        return std::nullopt;
    return av_rescale_q(stream->duration, stream->time_base, kMicroseconds);
}

std::optional<int64_t> CVXMediaProbe::TaggedDuration(int index)
{
    const char* tag = StreamTag(index, "DURATION");
    unsigned hours = 0, minutes = 0;
    double seconds = 0;
    if (!tag || std::sscanf(tag, "%u:%u:%lf", &hours, &minutes, &seconds) != 3)
        return std::nullopt;
    // "00:01:02.5" gives 60 s from the whole fields plus 2,500,000, so 62,500,000. With a first
    // time stamp of 500 in a 1/1000 time base, 500,000 comes off and the result is 62,000,000.
    const int64_t end = (int64_t(hours) * 3600 + minutes * 60) * AV_TIME_BASE + std::llround(seconds * AV_TIME_BASE);
    const AVStream* stream = Stream(index);
    // A tag was found, so the index is valid and stream is not null.
    int64_t start = stream->start_time;
    // The header may lack the first time stamp: a few packets give it.
    constexpr int kPacketLimit = 256;
    AVPacket* packet = start == AV_NOPTS_VALUE ? av_packet_alloc() : nullptr;
    for (int read = 0; packet && read < kPacketLimit && av_read_frame(m_context.get(), packet) >= 0; ++read) {
        const bool found = packet->stream_index == index && packet->pts != AV_NOPTS_VALUE;
        if (found)
            start = packet->pts;
        av_packet_unref(packet);
        if (found)
            break;
    }
    if (packet) {
        av_packet_free(&packet);
        // The packets read above are gone from the demuxer, so go back for the next reader.
        av_seek_frame(m_context.get(), -1, 0, AVSEEK_FLAG_BACKWARD);
    }
    const int64_t first = start == AV_NOPTS_VALUE ? 0 : av_rescale_q(start, stream->time_base, kMicroseconds);
    if (end - first <= 0)
        return std::nullopt;
    return end - first;
}

std::optional<int64_t> CVXMediaProbe::ContainerDuration() const
{
    if (!m_context || m_context->duration == AV_NOPTS_VALUE || m_context->duration <= 0)
        return std::nullopt;
    // Already in AV_TIME_BASE units, unlike a stream's duration, so no rescaling.
    return m_context->duration;
}

CVXMediaProbe::Spans CVXMediaProbe::Scan()
{
    Spans spans;
    if (!m_context)
        return spans;
    const unsigned count = m_context->nb_streams;
    // The opposite extremes let the first stamp replace both values; an end still at kNone marks a
    // stream without any stamped packet.
    constexpr int64_t kNone = std::numeric_limits<int64_t>::min();
    std::vector<int64_t> first(count, std::numeric_limits<int64_t>::max());
    std::vector<int64_t> end(count, kNone);
    spans.packets.assign(count, 0);
    for (unsigned i = 0; i < count; ++i)
        if (!AudioOrVideo(m_context->streams[i]))
            m_context->streams[i]->discard = AVDISCARD_ALL;

    AVPacket* packet = av_packet_alloc();
    while (packet && av_read_frame(m_context.get(), packet) >= 0) {
        const unsigned i = static_cast<unsigned>(packet->stream_index);
        // Packets without a presentation stamp fall back to the decoding stamp; with neither they
        // are counted but do not widen the span.
        const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (i < count)
            ++spans.packets[i];
        if (i < count && stamp != AV_NOPTS_VALUE) {
            // Packets come in decoding order, so with reordered frames the last one read need not
            // end last; hence min and max.
            first[i] = std::min(first[i], stamp);
            end[i] = std::max(end[i], stamp + std::max<int64_t>(packet->duration, 0));
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);

    spans.streams.resize(count);
    int64_t wholeFirst = std::numeric_limits<int64_t>::max();
    int64_t wholeEnd = kNone;
    for (unsigned i = 0; i < count; ++i) {
        if (end[i] == kNone)
            continue;
        const AVRational base = m_context->streams[i]->time_base;
        const int64_t from = av_rescale_q(first[i], base, kMicroseconds);
        const int64_t to = av_rescale_q(end[i], base, kMicroseconds);
        // In a 1/90000 time base, stamps from 90000 to an end of 273000 become 1,000,000 and
        // 3,033,333, a span of 2,033,333.
        spans.streams[i] = to - from;
        wholeFirst = std::min(wholeFirst, from);
        wholeEnd = std::max(wholeEnd, to);
    }
    // Earliest start to latest end: audio from 0 to 5 s and video from 1 to 6 s give 6 s, longer
    // than either.
    if (wholeEnd != kNone)
        spans.whole = wholeEnd - wholeFirst;
    return spans;
}
