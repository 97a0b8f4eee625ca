// Media of the effect tests, made once per program with ffmpeg into a private
// folder: a 12 s 25 fps 160x90 testsrc2 clip with a 997 Hz stereo tone
// (48 kHz, 16-bit) at a given level, SMPTE bars and solid colours. Readers of
// the engine's timeline: the sound of a frame and its level, the picture.
// Test thread only.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "VXMltTest.h"

namespace vxtest {

class EffectMedia {
public:
    // The testsrc2 clip with a stereo tone at dbfs (peak).
    static std::string Tone(int dbfs)
    {
        const std::string amplitude = std::to_string(std::pow(10.0, dbfs / 20.0));
        const std::string wave = amplitude + "*sin(2*PI*997*t)";
        return Make("tone" + std::to_string(-dbfs) + ".mov",
                    {"-f", "lavfi", "-i", "testsrc2=s=160x90:r=25:d=12", "-f", "lavfi", "-i",
                     "aevalsrc=" + wave + "|" + wave + ":s=48000:d=12", "-c:v", "mpeg4", "-q:v", "5", "-c:a",
                     "pcm_s16le", "-shortest"});
    }
    static std::string Bars()
    {
        return Make("bars.mov", {"-f", "lavfi", "-i", "smptebars=s=160x90:r=25:d=4", "-c:v", "mpeg4", "-q:v", "2"});
    }
    static std::string Solid(const std::string& colour)
    {
        return Make(colour + ".mov",
                    {"-f", "lavfi", "-i", "color=c=" + colour + ":s=160x90:r=25:d=4", "-c:v", "mpeg4", "-q:v", "2"});
    }

private:
    static std::string Make(const std::string& name, std::vector<std::string> args)
    {
        static TempDir dir;
        const std::string file = dir.File(name);
        if (!std::filesystem::exists(file)) {
            args.insert(args.begin(), {VX_FFMPEG_PROGRAM, "-v", "error", "-y"});
            args.push_back(file);
            EXPECT_TRUE(RunProgram(args)) << "ffmpeg could not make " << file;
        }
        return file;
    }
};

// The interleaved s16 stereo samples at 48 kHz of a producer's frame at position.
inline std::vector<int16_t> SoundAt(mlt_producer producer, int position, double fps)
{
    mlt_producer_seek(producer, position);
    mlt_frame frame = nullptr;
    if (mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0) != 0 || !frame)
        return {};
    mlt_audio_format format = mlt_audio_s16;
    int frequency = 48000;
    int channels = 2;
    int samples = mlt_audio_calculate_frame_samples(static_cast<float>(fps), frequency, position);
    void* buffer = nullptr;
    std::vector<int16_t> sound;
    if (mlt_frame_get_audio(frame, &buffer, &format, &frequency, &channels, &samples) == 0 && buffer &&
        format == mlt_audio_s16)
        sound.assign(static_cast<int16_t*>(buffer), static_cast<int16_t*>(buffer) + samples * channels);
    mlt_frame_close(frame);
    return sound;
}

// The RMS of samples in dB against full scale; -200 for silence.
inline double RmsDb(const std::vector<int16_t>& samples)
{
    double sum = 0.0;
    for (int16_t s : samples)
        sum += double(s) * s;
    if (samples.empty() || sum == 0.0)
        return -200.0;
    return 10.0 * std::log10(sum / samples.size() / (32768.0 * 32768.0));
}

} // namespace vxtest
