/*
 * Turns a synthesis request into MP3 bytes in two stages: espeak-ng speaks the text into a vector
 * of 16-bit samples, and FFmpeg resamples, encodes and packs them in memory. The tables map the
 * request's voice, language and emotion to an engine voice name, pitch, range and loudness. Engine
 * parameters and the callback's target are global, so the speaking stage runs under one mutex;
 * encoding works on local data outside it. The engine is started by the first request that gets
 * that far and then kept.
 */
#include "VoiceSynth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <mutex>

#include <espeak-ng/speak_lib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace {

// The service's voices: identifier, male, age group (-10 child). The
// espeak-ng voice follows the request's language; sex and age pick the
// variant and a base pitch.
struct VoiceRow {
    const char* identifier;
    bool male;
    // Negative for a child, otherwise a multiple of ten from 10 to 60. VariantFor looks for a band
    // with this number.
    int age;
};

// The order of the rows is the order ZE_VoiceIdentifiers reports.
constexpr VoiceRow kVoices[] = {
    {"vos-kt64", true, 30},
    {"vos-male28", true, 10},
    {"vos-male30", true, 20},
    {"vos-female09", false, 20},
    {"vos-female11", false, 20},
    {"vos-female12", false, 20},
    {"vos-female14", false, 20},
    {"vos-female15", false, 30},
    {"vos-kt53", true, 30},
    {"vos-kt48", true, 20},
    {"vos-kt35", false, 20},
    {"vos-kt36", true, 30},
    {"vos-kt50", false, 30},
    {"vos-kt52", false, 20},
    {"vos-kt41", false, 30},
    {"vos-kt42", false, 20},
    {"vos-male09", true, 20},
    {"vos-male10", true, 20},
    {"vos-male11", true, 20},
    {"vos-male12", true, 20},
    {"vos-male13", true, 20},
    {"vos-male14", true, 30},
    {"vos-male15", true, 30},
    {"vos-male16", true, 30},
    {"vos-male17", true, 30},
    {"vos-female01", false, -10},
    {"vos-male18", true, 30},
    {"vos-male19", true, 50},
    {"vos-male20", true, 40},
    {"vos-male21", true, 60},
    {"vos-male23", true, 10},
    {"vos-female02", false, 10},
    {"vos-kt31", false, 30},
    {"vos-kt44", true, 30},
    {"vos-kt45", false, 20},
    {"vos-kt49", true, 40},
    {"vos-kt40", true, 30},
    {"vos-kt32", true, 40},
    {"vos-kt37", true, 20},
    {"vos-kt39", false, 20},
    {"vos-kt43", false, 20},
    {"vos-kt46", false, 10},
    {"vos-female03", false, 20},
    {"vos-female04", false, 30},
    {"vos-male24", true, 40},
    {"vos-male25", true, 20},
    {"vos-male26", true, 50},
    {"vos-male27", true, -10},
    {"vos-female16", false, 30},
    {"vos-female17", false, 50},
    {"vos-female18", false, 30},
    {"vos-female19", false, 30},
    {"vos-female20", false, 40},
    {"vos-female21", false, 60},
    {"vos-female22", false, 10},
    {"vos-female23", false, 20},
    {"vos-female24", false, 20},
    {"vos-female25", false, 20},
    {"vos-male22", true, 20},
    {"vos-kt17", true, 30},
    {"vos-female10", false, 20},
    {"vos-kt16", true, 30},
    {"vos-kt13", true, 30},
    {"vos-kt14", false, 20},
    {"vos-kt15", true, 20},
    {"vos-kt18", true, 20},
    {"vos-kt19", false, 10},
    {"vos-kt20", true, 20},
    {"vos-male01", true, -10},
    {"vos-male03", true, 20},
    {"vos-male04", true, 20},
    {"vos-male05", true, 30},
    {"vos-male02", true, 10},
    {"vos-kt01", false, -10},
    {"vos-kt02", false, -10},
    {"vos-kt03", true, -10},
    {"vos-kt04", false, 10},
    {"vos-kt05", true, 10},
    {"vos-kt07", false, 20},
    {"vos-kt08", true, 20},
    {"vos-male06", true, 40},
    {"vos-male07", true, -10},
    {"vos-male08", true, 10},
    {"vos-female05", false, 30},
    {"vos-female06", false, 40},
    {"vos-female07", false, -10},
    {"vos-female08", false, 10},
    {"vos-kt34", true, -10},
    {"vos-kt09", false, 50},
    {"vos-kt22", false, 50},
    {"vos-kt26", false, 20},
    {"vos-kt57", false, 50},
    {"vos-kt10", true, 50},
    {"vos-kt11", true, 50},
    {"vos-kt12", true, 40},
    {"vos-kt21", false, 10},
    {"vos-kt23", false, 20},
    {"vos-kt24", true, 40},
    {"vos-kt25", false, 20},
    {"vos-kt27", true, 20},
    {"vos-kt28", false, 20},
    {"vos-kt30", false, 20},
    {"vos-kt33", true, 30},
    {"vos-kt38", false, 20},
    {"vos-female26", false, 30},
    {"vos-female27", false, 40},
    {"vos-female28", false, 40},
    {"vos-female29", false, 20},
    {"vos-female30", false, 40},
    {"vos-kt47", false, 40},
};
// Stops the build when a row is lost or added without changing the count.
static_assert(std::size(kVoices) == 110);

struct LanguageRow {
    const char* code;   // the request's "language"
    const char* espeak; // the espeak-ng language voice
};
// The two codes can differ: "zh" is spoken by "cmn" and "en" by "en-us".
constexpr LanguageRow kLanguages[] = {{"ko", "ko"}, {"en", "en-us"}, {"ja", "ja"}, {"zh", "cmn"}, {"es", "es"}};

// Emotion: pitch range (0-100, 50 normal) and amplitude (0-200, 100 normal).
struct EmotionRow {
    const char* name;
    int range;
    int amplitude;
};
// A wide range makes the melody livelier, a narrow one flatter: "happy" has 85 and is a little
// louder than normal, "sad" has 20 and is quieter.
constexpr EmotionRow kEmotions[] = {
    {"neutral", 50, 100}, {"happy", 85, 115}, {"angry", 70, 140}, {"calm", 30, 85}, {"sad", 20, 75}};

const VoiceRow* FindVoice(const std::string& identifier)
{
    // The match is exact, including case. The pointer returned leads into the constant table and
    // stays valid for the whole run.
    for (const VoiceRow& row : kVoices)
        if (identifier == row.identifier)
            return &row;
    return nullptr;
}

// Variant and base pitch (espeak-ng's 0-100 scale) by sex and age group.
void VariantFor(const VoiceRow& voice, const char*& variant, int& basePitch)
{
    struct Band {
        int age;
        const char* male;
        int malePitch;
        const char* female;
        int femalePitch;
    };
    // At each age the female pitch is above the male one. A 30-year-old male voice such as
    // "vos-kt64" gets "m2" and 44; the girl's voice "vos-female01" gets "f5" and 85.
    static constexpr Band kBands[] = {
        {-10, "m7", 78, "f5", 85}, {10, "m6", 62, "f4", 72}, {20, "m1", 48, "f1", 62}, {30, "m2", 44, "f2", 58},
        {40, "m3", 40, "f3", 54},  {50, "m4", 36, "f3", 50}, {60, "m5", 32, "f4", 46},
    };
    for (const Band& band : kBands)
        if (band.age == voice.age || (voice.age < 0 && band.age < 0)) {
            variant = voice.male ? band.male : band.female;
            basePitch = voice.male ? band.malePitch : band.femalePitch;
            return;
        }
    // An age without a band gets the plain adult variant and a middle pitch.
    variant = voice.male ? "m1" : "f1";
    basePitch = 50;
}

// Held for every engine call and for every use of the two variables below.
std::mutex g_engineLock;
// Where the callback puts its samples. It points to a local vector of the running request and is
// null between requests.
std::vector<int16_t>* g_collect = nullptr;
// The engine's output rate in Hz. Zero means not started yet.
int g_engineRate = 0;

int OnSamples(short* wav, int count, espeak_EVENT*)
{
    // The engine also calls with a null wav to mark the end of the speech, which adds nothing.
    if (wav && count > 0 && g_collect)
        g_collect->insert(g_collect->end(), wav, wav + count);
    // Zero tells the engine to go on; any other value would stop the speech.
    return 0;
}

bool StartEngine(std::string& error)
{
    // The caller must hold g_engineLock. A failed start leaves the rate at zero, so the next
    // request tries again.
    if (g_engineRate > 0)
        return true;
    // Synchronous output hands the samples to the callback and plays nothing. DONT_EXIT makes a
    // failure, such as missing voice data, come back as an error instead of ending the process.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        error = "the speech engine did not start";
        return false;
    }
    espeak_SetSynthCallback(OnSamples);
    g_engineRate = rate;
    return true;
}

int Clamp(double value, int low, int high)
{
    // Rounds before limiting, with halves away from zero: 85 * 1.5 = 127.5 becomes 128 and then,
    // with a high limit of 100, 100.
    return std::clamp(int(std::lround(value)), low, high);
}

} // namespace

bool ZE_VoiceIsKnown(const std::string& identifier)
{
    return FindVoice(identifier) != nullptr;
}

const std::vector<std::string>& ZE_VoiceIdentifiers()
{
    // Built once at the first call, which C++ guards against simultaneous callers; the reference
    // then stays valid.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list;
        for (const VoiceRow& row : kVoices)
            list.emplace_back(row.identifier);
        return list;
    }();
    return all;
}

bool ZE_VoiceRateIsSupported(int rate)
{
    // These are the rates MPEG audio layer III defines; the encoder can take no others.
    static constexpr int kRates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    return std::find(std::begin(kRates), std::end(kRates), rate) != std::end(kRates);
}

bool ZE_VoiceSynthesize(const SZE_VOICE_SYNTH_REQUEST& request, std::vector<uint8_t>& mp3, std::string& error)
{
    mp3.clear();
    // All checks come before the engine lock, so a refused request never waits for another one's
    // speech.
    const VoiceRow* voice = FindVoice(request.voice);
    if (!voice) {
        error = "unknown voice";
        return false;
    }
    const LanguageRow* language = nullptr;
    for (const LanguageRow& row : kLanguages)
        if (request.language == row.code)
            language = &row;
    const EmotionRow* emotion = nullptr;
    for (const EmotionRow& row : kEmotions)
        if (request.emotion == row.name)
            emotion = &row;
    if (!language || !emotion) {
        error = !language ? "unknown language" : "unknown emotion";
        return false;
    }
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(request.pitch >= 0.5 && request.pitch <= 1.5) || !(request.speed >= 0.5 && request.speed <= 1.5)) {
        error = "pitch or speed outside 0.5-1.5";
        return false;
    }
    if (!ZE_VoiceRateIsSupported(request.sampleRate)) {
        error = "unsupported sample rate";
        return false;
    }
    if (request.text.empty()) {
        error = "no text";
        return false;
    }
    const char* variant = nullptr;
    int basePitch = 50;
    VariantFor(*voice, variant, basePitch);

    std::vector<int16_t> samples;
    int engineRate = 0;
    {
        std::lock_guard<std::mutex> hold(g_engineLock);
        if (!StartEngine(error))
            return false;
        // espeak-ng takes a language and a variant joined by a plus sign, for example "en-us+f1".
        const std::string name = std::string(language->espeak) + "+" + variant;
        if (espeak_SetVoiceByName(name.c_str()) != EE_OK) {
            error = "the speech engine has no voice " + name;
            return false;
        }
        // 175 words a minute is the normal speed. A speed of 1.5 gives 262.5, rounded to 263, and
        // 0.5 gives 88. Parameters outlast a request, so all four are set every time.
        espeak_SetParameter(espeakRATE, Clamp(175 * request.speed, 80, 450), 0);
        espeak_SetParameter(espeakPITCH, Clamp(basePitch * request.pitch, 0, 100), 0);
        espeak_SetParameter(espeakRANGE, emotion->range, 0);
        espeak_SetParameter(espeakVOLUME, emotion->amplitude, 0);
        g_collect = &samples;
        // The size includes the terminating zero. Without the SSML flag, tags in the text are not
        // interpreted as markup.
        const espeak_ERROR spoken = espeak_Synth(request.text.c_str(), request.text.size() + 1, 0, POS_CHARACTER, 0,
                                                 espeakCHARS_UTF8, nullptr, nullptr);
        // Waits until all samples are delivered, so that none can arrive after the target is
        // cleared.
        espeak_Synchronize();
        // Cleared before the result is tested, so an error return does not leave a pointer to the
        // local vector behind.
        g_collect = nullptr;
        engineRate = g_engineRate;
        if (spoken != EE_OK) {
            error = "the speech engine refused the text";
            return false;
        }
    }
    // A text can be accepted and still yield nothing to encode.
    if (samples.empty()) {
        error = "the speech engine gave no sound";
        return false;
    }
    return ZE_VoiceEncodeMp3(samples, engineRate, request.sampleRate, mp3, error);
}

namespace {

// Owns every FFmpeg object of one encoding, so each early return frees whatever exists by then.
// The free functions accept members that are still null.
struct Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    AVIOContext* io = nullptr;
    ~Encoder()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        if (format) {
            // io is still set only when encoding stopped early. The format context does not free
            // it, and closing it hands over a buffer that must be freed too.
            if (io) {
                uint8_t* left = nullptr;
                avio_close_dyn_buf(io, &left);
                av_free(left);
            }
            avformat_free_context(format);
        }
    }
};

// Moves all finished packets from encoder to file. One frame may yield no packet or several, so it
// is called after each send.
bool Drain(Encoder& e, AVStream* stream)
{
    while (true) {
        const int got = avcodec_receive_packet(e.codec, e.packet);
        // EAGAIN means the encoder wants more input, EOF that it is fully flushed. Both are the
        // normal end of this loop.
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return true;
        if (got < 0)
            return false;
        // The muxer may have replaced the stream's time base when the header was written, so
        // encoder times are converted.
        av_packet_rescale_ts(e.packet, e.codec->time_base, stream->time_base);
        e.packet->stream_index = stream->index;
        if (av_interleaved_write_frame(e.format, e.packet) < 0)
            return false;
    }
}

} // namespace

bool ZE_VoiceEncodeMp3(const std::vector<int16_t>& samples, int inRate, int outRate, std::vector<uint8_t>& mp3,
                       std::string& error)
{
    mp3.clear();
    // A default reason for the returns below that set none of their own; it is cleared on success.
    error = "the MP3 encoder failed";
    const AVCodec* lame = avcodec_find_encoder_by_name("libmp3lame");
    if (!lame) {
        error = "no libmp3lame encoder";
        return false;
    }
    Encoder e;
    if (avformat_alloc_output_context2(&e.format, nullptr, "mp3", nullptr) < 0 || !e.format)
        return false;
    // The file grows in memory, so nothing is written to disk.
    if (avio_open_dyn_buf(&e.io) < 0)
        return false;
    e.format->pb = e.io;
    AVStream* stream = avformat_new_stream(e.format, nullptr);
    e.codec = avcodec_alloc_context3(lame);
    if (!stream || !e.codec)
        return false;
    // The encoder reads these settings when it opens, so they must all come before avcodec_open2.
    e.codec->sample_rate = outRate;
    e.codec->sample_fmt = AV_SAMPLE_FMT_S16P;
    // 64 kbit/s is about 8000 bytes for each second of speech.
    e.codec->bit_rate = 64000;
    av_channel_layout_default(&e.codec->ch_layout, 1);
    e.codec->time_base = AVRational {1, outRate};
    if (avcodec_open2(e.codec, lame, nullptr) < 0 || avcodec_parameters_from_context(stream->codecpar, e.codec) < 0)
        return false;
    stream->time_base = e.codec->time_base;
    if (avformat_write_header(e.format, nullptr) < 0)
        return false;

    AVChannelLayout mono;
    av_channel_layout_default(&mono, 1);
    // With one channel, planar and interleaved samples lie alike in memory, so plain vectors serve
    // both sides and only the rate changes.
    if (swr_alloc_set_opts2(&e.resampler, &mono, AV_SAMPLE_FMT_S16P, outRate, &mono, AV_SAMPLE_FMT_S16, inRate, 0,
                            nullptr) < 0 ||
        swr_init(e.resampler) < 0)
        return false;
    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    if (!e.frame || !e.packet)
        return false;
    // The size is known only once the encoder is open. At 24000 Hz it is 576 samples, or 24 ms.
    const int frameSize = e.codec->frame_size > 0 ? e.codec->frame_size : 1152;

    // Resample everything, then cut into encoder frames.
    const int64_t outCount = swr_get_out_samples(e.resampler, int(samples.size())) + 64;
    // Sized by the resampler's upper estimate plus a margin, and cut to the real count afterwards.
    std::vector<int16_t> resampled(size_t(std::max<int64_t>(outCount, 0)));
    uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(resampled.data())};
    const uint8_t* inPlanes[1] = {reinterpret_cast<const uint8_t*>(samples.data())};
    int made = swr_convert(e.resampler, outPlanes, int(resampled.size()), inPlanes, int(samples.size()));
    if (made < 0)
        return false;
    uint8_t* tailPlanes[1] = {reinterpret_cast<uint8_t*>(resampled.data() + made)};
    // A null input flushes the samples the resampler's filter still holds; without this the end of
    // the speech would be cut off.
    const int tail = swr_convert(e.resampler, tailPlanes, int(resampled.size()) - made, nullptr, 0);
    if (tail > 0)
        made += tail;
    resampled.resize(size_t(made));

    // Counts samples, since the encoder's time base is one sample: frames of 576 start at 0, 576
    // and 1152.
    int64_t pts = 0;
    for (size_t at = 0; at < resampled.size(); at += size_t(frameSize)) {
        // The last frame may be short: 1400 samples in frames of 576 give 576, 576 and 248.
        const int count = int(std::min<size_t>(size_t(frameSize), resampled.size() - at));
        // The encoder may still hold the previous buffer, so each frame gets a new one. This also
        // clears the fields, which is why they are set again.
        av_frame_unref(e.frame);
        e.frame->nb_samples = count;
        e.frame->format = AV_SAMPLE_FMT_S16P;
        e.frame->sample_rate = outRate;
        av_channel_layout_default(&e.frame->ch_layout, 1);
        if (av_frame_get_buffer(e.frame, 0) < 0)
            return false;
        memcpy(e.frame->data[0], resampled.data() + at, size_t(count) * sizeof(int16_t));
        e.frame->pts = pts;
        pts += count;
        if (avcodec_send_frame(e.codec, e.frame) < 0 || !Drain(e, stream))
            return false;
    }
    // A null frame tells the encoder that the input is over, and the packets it held back are then
    // written.
    if (avcodec_send_frame(e.codec, nullptr) < 0 || !Drain(e, stream))
        return false;
    if (av_write_trailer(e.format) < 0)
        return false;
    uint8_t* bytes = nullptr;
    // The finished bytes now belong to this function. Clearing io keeps the destructor from
    // closing it again.
    const int length = avio_close_dyn_buf(e.io, &bytes);
    e.io = nullptr;
    if (length > 0 && bytes)
        mp3.assign(bytes, bytes + length);
    av_free(bytes);
    if (mp3.empty())
        return false;
    error.clear();
    return true;
}
