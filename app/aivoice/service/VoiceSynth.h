// The voice service's speech maker: a synthesis request (a catalogue voice,
// emotion, language, pitch, speed, rate and UTF-8 text) spoken by
// libespeak-ng and encoded as an MP3 (ID3 tag, then MPEG audio frames) by
// FFmpeg's libmp3lame at the asked rate. Shared by the program QorVantelVoice
// and tools/voicesamples. espeak-ng keeps global state, so calls are
// serialised inside; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SZE_VOICE_SYNTH_REQUEST {
    std::string voice;       // catalogue identifier ("vos-kt64")
    std::string emotion = "neutral";
    std::string language = "ko";
    double pitch = 1.0;      // 0.5 .. 1.5
    double speed = 1.0;      // 0.5 .. 1.5
    int sampleRate = 24000;
    std::string text;        // UTF-8
};

// The service's own voice table: whether identifier is one of its voices.
bool ZE_VoiceIsKnown(const std::string& identifier);
// Every identifier the table holds, in its order.
const std::vector<std::string>& ZE_VoiceIdentifiers();
// Sample rates the encoder takes.
bool ZE_VoiceRateIsSupported(int rate);

// Speaks request into mp3. False with a reason (never the text) when the
// voice, language, emotion, rate or a value is unknown or the engine fails.
bool ZE_VoiceSynthesize(const SZE_VOICE_SYNTH_REQUEST& request, std::vector<uint8_t>& mp3, std::string& error);
// Encodes mono 16-bit samples at inRate as an MP3 at outRate.
bool ZE_VoiceEncodeMp3(const std::vector<int16_t>& samples, int inRate, int outRate, std::vector<uint8_t>& mp3,
                       std::string& error);
