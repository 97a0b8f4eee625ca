// SZE_TTS_JOB: one synthesis request of the create page (voice ordinal,
// emotion, language, pitch, speed, rate, UTF-8 text) with its reply record
// and the hash of its last successful synthesis; its text setter, its JSON
// body and its hash. Owned by the create page; the client's worker reads it
// between Submit and the end of the step.
#pragma once

#include <cstdint>
#include <string>

#include "QFTempData.h"
#include "VXWString.h"

inline constexpr int ZE_TTS_MAX_TEXT = 120;

struct SZE_TTS_JOB {
    SZE_TTS_JOB();
    ~SZE_TTS_JOB();
    SZE_TTS_JOB(const SZE_TTS_JOB&) = delete;
    SZE_TTS_JOB& operator=(const SZE_TTS_JOB&) = delete;

    int32_t m_nVoice = -1;
    char* m_pText = nullptr; // malloc
    uint32_t m_nTextSize = 0; // bytes with the terminating zero
    int32_t m_nEmotion = 0;
    int32_t m_nLanguage = 0;
    int32_t m_nPitch = 0;
    int32_t m_nSpeed = 0;
    uint32_t m_nSampleRate = 24000;
    SZE_RECV_DATA* m_pReply = nullptr; // owned
    uint32_t m_nResultHash = 0;
};

// "neutral" … "sad" (any other code "neutral"); "ko" … "es" (any other "ko").
const char* ZE_TTSEmotionText(int emotion);
const char* ZE_TTSLanguageText(int language);
// -5..5 as "0.5" … "1.5"; every other value "1.0".
const char* ZE_TTSRateText(int value);
// 0 ok; 2 empty, not convertible (a lone surrogate); 3 longer than 120 units.
int ZE_TTSJobSetText(SZE_TTS_JOB* job, const VXWChar* text, int length);
// The ten-line body; 0 without text or voice. Each string is written as a
// JSON string (escaped), so any text arrives as typed.
int ZE_TTSJobBuildBody(const SZE_TTS_JOB* job, std::string& body);
// djb2 over "%d:%d:%d:%d:%d" (voice, emotion, language, pitch, speed) and
// the UTF-8 text, bytes taken as signed; the rate is not part of it.
uint32_t ZE_TTSJobHash(const SZE_TTS_JOB* job);
// A JSON string of text (quotes included), UTF-8 kept as it is.
std::string ZE_JsonQuote(const std::string& text);
