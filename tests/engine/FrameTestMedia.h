// Media of the frame, thumbnail and audio-level tests, made once per program
// with ffmpeg (vxtest::Media): short clips of a given picture size and
// one-channel 16-bit 48 kHz sound (a tone, silence) with its raw samples.
// Test thread only.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "VXMltTest.h"

namespace vxtest {

class FrameMedia {
public:
    // A 0.2 s 25 fps blue clip of width x height.
    static std::string Video(int width, int height)
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        return Media::Make("blue" + size + ".mp4", {"-f", "lavfi", "-i", "color=c=blue:s=" + size + ":r=25:d=0.2", "-c:v",
                                             "mpeg4", "-q:v", "5"});
    }

    // 2 s of 16-bit 48 kHz sound from an aevalsrc expression
    // ("0.5*sin(2*PI*997*t)", "0" for silence), as a WAV file (extension
    // "wav") or its raw samples ("raw"); one channel unless a layout ("5.1")
    // is given, which carries the expression on every channel.
    static std::string Sound(const std::string& name, const std::string& expression, const std::string& extension,
                             const std::string& layout = "")
    {
        std::vector<std::string> args{"-f", "lavfi", "-i",
                                      "aevalsrc=" + expression + ":s=48000:d=2" + (layout.empty() ? "" : ":c=" + layout)};
        if (layout.empty())
            args.insert(args.end(), {"-ac", "1"});
        if (extension == "raw")
            args.insert(args.end(), {"-f", "s16le", "-c:a", "pcm_s16le"});
        else
            args.insert(args.end(), {"-c:a", "pcm_s16le"});
        return Media::Make(name + "." + extension, args);
    }

    static std::vector<int16_t> Samples(const std::string& rawFile)
    {
        std::ifstream in(rawFile, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                              (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
        return samples;
    }
};

} // namespace vxtest
