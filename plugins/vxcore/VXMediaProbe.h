// CVXMediaProbe: what libavformat reads from a media file's header, without
// probing the streams by decoding (avformat_open_input only, a few reads), and
// on request a scan of every packet for the durations a header lacks. Owns its
// demuxer context; one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

class CVXMediaProbe {
public:
    explicit CVXMediaProbe(const std::string& file);

    bool IsOpen() const { return m_context != nullptr; }

    // The demuxer's name (AVInputFormat::name, "mov,mp4,m4a,3gp,3g2,mj2", "mpegts", ...).
    const char* FormatName() const;

    // The stream's kind; AVMEDIA_TYPE_UNKNOWN for an index the header lacks.
    AVMediaType StreamType(int index) const;
    // The codec's name ("aac", "pcm_s16le"); null for an index the header lacks.
    const char* CodecName(int index) const;
    // The stream's tag of that name ("alpha_mode"); null without one.
    const char* StreamTag(int index, const char* name) const;
    // The stream's own frame rate: its average, else its real base rate; {0, 1}
    // when the header gives neither.
    AVRational FrameRate(int index) const;

    // Durations the header gives, in microseconds.
    std::optional<int64_t> StreamDuration(int index) const;
    std::optional<int64_t> ContainerDuration() const;
    // The span of a stream whose header gives its end only as a "DURATION"
    // tag (Matroska, WebM): the tag less the stream's first time stamp, read
    // from its first packet (the reading starts over afterwards).
    std::optional<int64_t> TaggedDuration(int index);

    // What a scan of the packets finds, in microseconds: each stream's span
    // from its first time stamp to the end of its last packet, and the span of
    // the audio and video streams together; and how many packets of each
    // stream it read (a video stream's frames).
    struct Spans {
        std::vector<std::optional<int64_t>> streams;
        std::optional<int64_t> whole;
        std::vector<int64_t> packets;
    };
    // Reads every packet of the audio and video streams to the end (no decoding).
    Spans Scan();

private:
    const AVStream* Stream(int index) const;

    struct Closer {
        void operator()(AVFormatContext* context) const;
    };
    std::unique_ptr<AVFormatContext, Closer> m_context;
};
