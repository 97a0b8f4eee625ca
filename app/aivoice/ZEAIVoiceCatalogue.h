// The text-to-speech service's voices compiled into the program: 110
// catalogue rows (identifier, Korean name, age group, sex, offered emotions
// and languages, tags, list position, English name), the 40 tag words in
// three languages, the voice objects of the voice list and the describers
// the pages draw with. Constant data; the describers read the language
// setting and the text tables (UI thread).
#pragma once

#include <cstdint>

#include "ZEOPtrArray.h"
#include "VXWString.h"

inline constexpr int ZE_AIVOICE_COUNT = 110;
inline constexpr int ZE_AIVOICE_TAG_COUNT = 40;
inline constexpr uint8_t ZE_AIVOICE_TAG_END = 255;

struct SZE_AIVOICE_INFO {
    const char* identifier;   // sent as "voiceName"
    const char16_t* name;     // Korean display name
    int32_t age;              // -10 child, 10 … 60
    int32_t sex;              // 1 male, 0 female
    uint8_t emotions;         // bit i: emotion code i offered
    uint8_t languages;        // bit i: language code i offered
    uint8_t tags[4];          // tag word indexes, ended by 255
    int32_t position;         // place in the voice list page
    const char16_t* english;  // the name in the English and Japanese pages
};

// The row of ordinal, or null outside 0-109.
const SZE_AIVOICE_INFO* ZE_GetAIVoiceInfo(int ordinal);
// The tag word of index in column 0 Korean, 1 English, 2 Japanese; null
// outside the table.
const char16_t* ZE_GetAIVoiceTagWord(int index, int column);

class CZEKAVoice {
public:
    CZEKAVoice(const SZE_AIVOICE_INFO* info, int ordinal) : m_pInfo(info), m_nOrdinal(ordinal) {}
    const SZE_AIVOICE_INFO* m_pInfo;
    int32_t m_nOrdinal;
};

// Element i is the voice of ordinal i; owns its voices.
class CZEKAVoiceList : public CZEOPtrArray<CZEKAVoice> {};

// PNG id of the voice's portrait (4401-4414), 0 for none or a null voice.
int ZE_GetAIVoicePortraitId(const CZEKAVoice* voice);
// The age group text, " / ", the sex text; empty for a null voice.
CVXWString ZE_GetAIVoiceAgeSexText(const CZEKAVoice* voice);
// "#" + word + " " for every tag, in the language of the user interface.
CVXWString ZE_GetAIVoiceTagText(const CZEKAVoice* voice);
// The same with an explicit language (1 Korean, 3 Japanese, else English).
CVXWString ZE_GetAIVoiceTagTextIn(const CZEKAVoice* voice, int language);
