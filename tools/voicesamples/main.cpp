// voicesamples: makes the AI voice resources with the voice service's own
// speech maker: 20000.mp3, the quiet 40-second bed that plays under every
// preview (the first player to end ends both), and 20001 + ordinal for each
// catalogue voice saying a line. Usage: voicesamples --out <folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VoiceSynth.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path out;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: voicesamples --out <folder>\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    std::string reason;
    // The bed: a soft low hum, faded in and out, 40 s at 24000 Hz.
    const int rate = 24000, seconds = 40;
    std::vector<int16_t> bed(size_t(rate * seconds));
    for (size_t i = 0; i < bed.size(); ++i) {
        const double t = double(i) / rate;
        const double fade = std::min({1.0, t / 2.0, (seconds - t) / 2.0});
        bed[i] = int16_t(600 * fade * (std::sin(2 * M_PI * 110 * t) * 0.6 + std::sin(2 * M_PI * 165 * t) * 0.4));
    }
    std::vector<uint8_t> mp3;
    if (!ZE_VoiceEncodeMp3(bed, rate, rate, mp3, reason) || !Write(out / "20000.mp3", mp3)) {
        std::fprintf(stderr, "voicesamples: the bed: %s\n", reason.c_str());
        return 1;
    }
    const std::vector<std::string>& voices = ZE_VoiceIdentifiers();
    for (size_t ordinal = 0; ordinal < voices.size(); ++ordinal) {
        SZE_VOICE_SYNTH_REQUEST request;
        request.voice = voices[ordinal];
        request.language = "en";
        request.text = "Hello. This is how my voice sounds.";
        const std::string name = std::to_string(20001 + ordinal) + ".mp3";
        if (!ZE_VoiceSynthesize(request, mp3, reason) || !Write(out / name, mp3)) {
            std::fprintf(stderr, "voicesamples: %s: %s\n", request.voice.c_str(), reason.c_str());
            return 1;
        }
    }
    return 0;
}
