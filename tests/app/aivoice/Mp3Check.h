// Decodes an MP3 held in memory with FFmpeg, for the AI voice tests: the
// sample rate and the number of samples every frame decoded to.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

struct Mp3Facts {
    // Stays false when any step before the decoding fails, so a caller has to check it before
    // relying on the other two fields.
    bool decoded = false;
    int sampleRate = 0;
    int64_t samples = 0;
    // The rate is 0 until a frame has been decoded, and the test keeps that case from dividing by
    // zero.
    double Seconds() const { return sampleRate ? double(samples) / sampleRate : 0; }
};

inline Mp3Facts DecodeMp3(const uint8_t* data, size_t size)
{
    Mp3Facts facts;
    // This level is global to FFmpeg and stays in force after the return.
    av_log_set_level(AV_LOG_FATAL); // the decoder's notes on the last frame
    char path[] = "/tmp/qv-mp3check-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return facts;
    // A short write counts as a failure, so a truncated file isn't opened.
    const bool wrote = write(fd, data, size) == ssize_t(size);
    close(fd);
    AVFormatContext* format = nullptr;
    // Naming the demuxer skips format probing: the bytes are read as MP3 or refused.
    const AVInputFormat* mp3 = av_find_input_format("mp3");
    if (wrote && avformat_open_input(&format, path, mp3, nullptr) == 0 &&
        avformat_find_stream_info(format, nullptr) >= 0) {
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        const AVCodec* codec = index >= 0 ? avcodec_find_decoder(format->streams[index]->codecpar->codec_id) : nullptr;
        AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
        if (context && avcodec_parameters_to_context(context, format->streams[index]->codecpar) >= 0 &&
            avcodec_open2(context, codec, nullptr) == 0) {
            AVPacket* packet = av_packet_alloc();
            AVFrame* frame = av_frame_alloc();
            bool ok = true;
            while (av_read_frame(format, packet) >= 0) {
                if (packet->stream_index == index && avcodec_send_packet(context, packet) < 0)
                    ok = false;
                av_packet_unref(packet);
                // One packet may yield no frame or several, so the decoder is emptied before the
                // next packet is sent.
                while (avcodec_receive_frame(context, frame) == 0) {
                    // nb_samples counts per channel, so stereo doesn't double the duration.
                    facts.samples += frame->nb_samples;
                    facts.sampleRate = frame->sample_rate;
                }
            }
            facts.decoded = ok && facts.samples > 0;
            av_frame_free(&frame);
            av_packet_free(&packet);
        }
        // Failed paths arrive here too; this call and avformat_close_input both accept a null
        // pointer.
        avcodec_free_context(&context);
    }
    avformat_close_input(&format);
    unlink(path);
    return facts;
}
