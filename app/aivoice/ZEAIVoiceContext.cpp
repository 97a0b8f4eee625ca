/*
 * Ties the voice catalogue to one speech client and offers it through a single global pointer. The
 * constructor builds the lookup maps and the client but leaves the voice list empty, so
 * FillVoiceList has to run before GetVoice can find anything. Installing the context is a separate
 * step by the code that made it, and the destructor withdraws it again.
 */
#include "ZEAIVoiceContext.h"

#include "ZEMachineSettings.h"
#include "ZEQtText.h"
#include "ZERegistry.h"
#include "ZESettingStore.h"

namespace {

// Not owned here; whoever made the context frees it.
CZEAIVoiceContext* g_pContext = nullptr;

// The service account's defaults (the values the service was set up with).
constexpr const char16_t* kDefaultAccount = u"voice@qorvantel.app";
constexpr const char16_t* kDefaultPassword = u"bexlonud#4";
constexpr const char16_t* kDefaultServiceCode = u"947API582";

// An empty value counts as absent. A null key skips the registry and yields the fallback.
std::string Text(reg::HKEY key, const char16_t* name, const char16_t* fallback)
{
    CVXWString value;
    if (key)
        ZE_RegQueryStringValue(key, value, name);
    return ZE_ToUtf8(value.IsEmpty() ? CVXWString(fallback) : value);
}

} // namespace

CZEAIVoiceContext::CZEAIVoiceContext(const SZE_TTS_SETTINGS& settings)
{
    for (int i = 0; i < ZE_AIVOICE_COUNT; ++i)
        m_positions[i] = ZE_GetAIVoiceInfo(i)->position;
    for (int i = 0; i < ZE_AIVOICE_COUNT; ++i) {
        const SZE_AIVOICE_INFO* row = ZE_GetAIVoiceInfo(i);
        m_names.emplace(row->name, row->english);
    }
    m_pClient = std::make_unique<CZETTSClient>(settings);
}

CZEAIVoiceContext::~CZEAIVoiceContext()
{
    // Withdrawn before anything is torn down, so a lookup during shut-down gets null. A different
    // context installed meanwhile stays in place.
    if (g_pContext == this)
        g_pContext = nullptr;
    m_pClient->Shutdown();
    m_pClient.reset();
    m_voices.RemoveAll();
}

// Can be run again, but that frees the old voices, so pointers from GetVoice do not outlive it.
void CZEAIVoiceContext::FillVoiceList()
{
    m_voices.RemoveAll();
    for (int i = 0; i < ZE_AIVOICE_COUNT; ++i)
        m_voices.Add(new CZEKAVoice(ZE_GetAIVoiceInfo(i), i));
}

CVXWString CZEAIVoiceContext::GetDisplayName(const VXWChar* name) const
{
    if (!name)
        return CVXWString();
    if (ZE_GetLanguageSetting() != 1) {
        const auto found = m_names.find(std::u16string(name));
        if (found != m_names.end() && !found->second.empty())
            return CVXWString(found->second.c_str());
    }
    return CVXWString(name);
}

// 0 is also a real position, so it does not tell that an ordinal is unknown.
int CZEAIVoiceContext::GetPosition(int ordinal) const
{
    const auto found = m_positions.find(ordinal);
    return found == m_positions.end() ? 0 : found->second;
}

CZEKAVoice* CZEAIVoiceContext::GetVoice(int ordinal)
{
    return ordinal >= 0 && ordinal < m_voices.GetCount() ? m_voices[ordinal] : nullptr;
}

CZEAIVoiceContext* ZE_GetAIVoiceContext()
{
    return g_pContext;
}

void ZE_SetAIVoiceContext(CZEAIVoiceContext* context)
{
    g_pContext = context;
}

SZE_TTS_SETTINGS ZE_ReadVoiceSettings(reg::HKEY key)
{
    SZE_TTS_SETTINGS settings;
    CVXWString host;
    ZE_ReadMachineValue("QORVANTEL", "VoiceHost", host);
    settings.host = ZE_ToUtf8(host);
    settings.account = Text(key, u"VoiceAccount", kDefaultAccount);
    settings.password = Text(key, u"VoicePassword", kDefaultPassword);
    settings.serviceCode = Text(key, u"VoiceServiceCode", kDefaultServiceCode);
    // Without a key these three keep the values that SZE_TTS_SETTINGS starts with.
    if (key) {
        settings.connectTimeoutMs = int(ZE_RegQueryDwordValue(key, u"VoiceConnectTimeout", 10000));
        settings.lowSpeedTimeS = int(ZE_RegQueryDwordValue(key, u"VoiceLowSpeedTime", 30));
        settings.lowSpeedLimit = int(ZE_RegQueryDwordValue(key, u"VoiceLowSpeedLimit", 100));
    }
    return settings;
}
