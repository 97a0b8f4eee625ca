// CZEAIVoiceContext: the process-wide AI voice context: the text-to-speech
// client, the voice list of the catalogue, the list positions and the
// Korean-to-English name map. Made and owned by the environment (set up
// once, freed at shut-down, which also ends the local voice service); read
// on the UI thread.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Registry.h"
#include "VXWString.h"
#include "ZEAIVoiceCatalogue.h"
#include "ZETTSClient.h"

class CZEAIVoiceContext {
public:
    explicit CZEAIVoiceContext(const SZE_TTS_SETTINGS& settings);
    ~CZEAIVoiceContext();
    CZEAIVoiceContext(const CZEAIVoiceContext&) = delete;
    CZEAIVoiceContext& operator=(const CZEAIVoiceContext&) = delete;

    // Sizes the voice list to 110: element i the voice of row i, ordinal i.
    void FillVoiceList();
    // The English name outside the Korean interface (when the map has a
    // non-empty one), else name.
    CVXWString GetDisplayName(const VXWChar* name) const;
    // The list position of ordinal; 0 without an entry.
    int GetPosition(int ordinal) const;

    CZETTSClient* GetClient() { return m_pClient.get(); }
    CZEKAVoiceList& GetVoiceList() { return m_voices; }
    // The voice of ordinal, or null.
    CZEKAVoice* GetVoice(int ordinal);

private:
    std::unique_ptr<CZETTSClient> m_pClient;
    CZEKAVoiceList m_voices;
    std::map<int, int> m_positions;
    std::map<std::u16string, std::u16string> m_names;
};

// The context the environment installed, or null.
CZEAIVoiceContext* ZE_GetAIVoiceContext();
void ZE_SetAIVoiceContext(CZEAIVoiceContext* context);

// The client's settings from the program's registry key (values "VoiceHost"
// of the machine settings; "VoiceAccount", "VoicePassword",
// "VoiceServiceCode", "VoiceConnectTimeout" (ms), "VoiceLowSpeedTime" (s),
// "VoiceLowSpeedLimit" (bytes/s)
// of the key, with their defaults when absent). Never logged.
SZE_TTS_SETTINGS ZE_ReadVoiceSettings(reg::HKEY key);
