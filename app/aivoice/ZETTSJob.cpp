/*
 * Turns the settings of one synthesis into the JSON text that is posted and into a number that
 * shows whether a job has changed. Codes become words through small tables, and a code outside its
 * table gets a default instead of an error. ZE_TTSJobSetText checks the units and stores UTF-8,
 * which both the body and the hash read, so a text has to be set before a body can be built.
 */
#include "ZETTSJob.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <json/json.h>

#include "ZEAIVoiceCatalogue.h"
#include "ZETextUtil.h"

SZE_TTS_JOB::SZE_TTS_JOB() : m_pReply(new SZE_RECV_DATA) {}

SZE_TTS_JOB::~SZE_TTS_JOB()
{
    free(m_pText);
    ZE_RecvDataFree(m_pReply);
}

const char* ZE_TTSEmotionText(int emotion)
{
    static const char* const kTexts[] = {"neutral", "happy", "angry", "calm", "sad"};
    return emotion >= 0 && emotion < 5 ? kTexts[emotion] : kTexts[0];
}

const char* ZE_TTSLanguageText(int language)
{
    static const char* const kTexts[] = {"ko", "en", "ja", "zh", "es"};
    return language >= 0 && language < 5 ? kTexts[language] : kTexts[0];
}

const char* ZE_TTSRateText(int value)
{
    static const char* const kTexts[] = {"0.5", "0.6", "0.7", "0.8", "0.9", "1.0",
                                         "1.1", "1.2", "1.3", "1.4", "1.5"};
    // Adding 5 moves the range onto table indexes 0 to 10: -5 gives "0.5", 0 gives "1.0" and 3
    // gives "1.3".
    return value >= -5 && value <= 5 ? kTexts[value + 5] : "1.0";
}

int ZE_TTSJobSetText(SZE_TTS_JOB* job, const VXWChar* text, int length)
{
    if (!job || !text || length <= 0)
        return 2;
    if (length > ZE_TTS_MAX_TEXT)
        return 3;
    // A surrogate without its partner (a pair cut at the limit) has no UTF-8.
    for (int i = 0; i < length; ++i) {
        const VXWChar unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= length || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return 2;
            // Steps over the low half just checked; otherwise the next round would meet it alone
            // and refuse a valid pair such as D83D DE00.
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return 2;
        } else if (unit == 0) {
            return 2;
        }
    }
    const CVXWString copy(text, length);
    char* utf8 = nullptr;
    const int bytes = ZE_WideToUtf8(copy.GetString(), &utf8);
    // The count includes the terminating zero, so 1 is an empty text.
    if (bytes <= 1) {
        free(utf8);
        return 2;
    }
    // The old text is freed only now, so a refused text leaves the job as it was.
    free(job->m_pText);
    job->m_pText = utf8;
    job->m_nTextSize = uint32_t(bytes);
    return 0;
}

std::string ZE_JsonQuote(const std::string& text)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, Json::Value(text));
}

int ZE_TTSJobBuildBody(const SZE_TTS_JOB* job, std::string& body)
{
    body.clear();
    if (!job || !job->m_pText || !job->m_pText[0] || job->m_nVoice < 0)
        return 0;
    const SZE_AIVOICE_INFO* row = ZE_GetAIVoiceInfo(job->m_nVoice);
    if (!row)
        return 0;
    body = "{\n";
    body += "\"voiceName\":" + ZE_JsonQuote(row->identifier) + ",\n";
    body += "\"emotion\":" + ZE_JsonQuote(ZE_TTSEmotionText(job->m_nEmotion)) + ",\n";
    body += "\"language\":" + ZE_JsonQuote(ZE_TTSLanguageText(job->m_nLanguage)) + ",\n";
    // Pitch and speed go in without quotes, because the service takes them only as JSON numbers.
    body += std::string("\"pitch\":") + ZE_TTSRateText(job->m_nPitch) + ",\n";
    body += std::string("\"speed\":") + ZE_TTSRateText(job->m_nSpeed) + ",\n";
    body += "\"fileFormat\":\"MP3\",\n";
    body += "\"sampleRate\":" + std::to_string(job->m_nSampleRate) + ",\n";
    body += "\"text\":" + ZE_JsonQuote(job->m_pText) + "\n";
    body += "}\n";
    return 1;
}

uint32_t ZE_TTSJobHash(const SZE_TTS_JOB* job)
{
    if (!job)
        return 0;
    char head[80];
    // Five numbers of at most 11 characters, four colons and the zero need 60 bytes, so nothing is
    // cut.
    snprintf(head, sizeof head, "%d:%d:%d:%d:%d", job->m_nVoice, job->m_nEmotion, job->m_nLanguage, job->m_nPitch,
             job->m_nSpeed);
    std::string all = head;
    if (job->m_pText)
        all += job->m_pText;
    uint32_t h = 5381;
    // The sum wraps at 32 bits. Byte 0xE9 counts as -23 whether or not plain char is signed, so
    // the hash is the same on each platform.
    for (char c : all)
        h = h * 33u + uint32_t(int32_t(static_cast<signed char>(c)));
    return h;
}
