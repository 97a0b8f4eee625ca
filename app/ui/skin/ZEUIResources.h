// CZEUIResources: the per-language user-interface resources — the language
// module (texts by id), the PNG resources by number, the two default
// thumbnails, the font size base, the show-guide flag and the text styles.
// The environment makes one at start-up (it becomes the current instance and
// registers the PNG source) and deletes it at exit. UI thread; ZE_GetResText
// may be called from any thread while the instance lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VXWString.h"
#include "ZEBitmap.h"
#include "ZELanguageModule.h"
#include "ZEPngResources.h"
#include "ZEStyleData.h"

class CZEUIResources {
public:
    // Reads the language setting (section 4 key 0), loads its module, makes
    // the default thumbnails and notes the voice module when present.
    CZEUIResources();
    CZEUIResources(const CZEUIResources&) = delete;
    CZEUIResources& operator=(const CZEUIResources&) = delete;
    ~CZEUIResources();

    // The instance made last and still alive; null when none.
    static CZEUIResources* Get();

    // Loads "ZERes<code>.txt" (KOR for 1, JPN for 3, ENU otherwise) from the
    // data folder. On failure the current module and language stay; on
    // success the old module is freed after the new one has loaded.
    bool LoadLanguageModule(int language);
    // The UI font face of the language setting.
    const VXWChar* GetUIFontFace() const;

    // The text of id in the current module; false when missing.
    bool FindText(int id, CVXWString& text) const;

    int GetLanguage() const { return m_language; }
    const CZELanguageModule* GetModule() const { return m_module.get(); }
    const CZEBitmap& GetDefaultThumbnail() const { return m_thumbnail; }
    const CZEBitmap& GetSmallDefaultThumbnail() const { return m_smallThumbnail; }
    int GetFontSizeBase() const { return m_fontSizeBase; }
    bool GetShowGuide() const { return m_showGuide; }
    void SetShowGuide(bool show) { m_showGuide = show; }
    std::vector<std::unique_ptr<CZEStyleData>>& GetTextStyles() { return m_textStyles; }
    // The folder of the voice module's MP3 resources; empty when absent.
    const std::string& GetVoiceFolder() const { return m_voiceFolder; }

    // "ZERes<code>.txt" of a language; the data folder with its '/'.
    static std::string ModuleFileName(int language);
    static std::string DataFolder();

private:
    std::unique_ptr<CZELanguageModule> m_module;
    int m_language = 0;
    CZEPngFolderSource m_pngSource;
    const CZEPngResourceSource* m_previousPngSource = nullptr;
    CZEBitmap m_thumbnail;
    CZEBitmap m_smallThumbnail;
    int m_fontSizeBase = 0;
    bool m_showGuide = true;
    std::vector<std::unique_ptr<CZEStyleData>> m_textStyles;
    std::string m_voiceFolder;
    CZEUIResources* m_previousInstance = nullptr;
};

// The text of id in the current language; empty when there is no instance or
// the id is missing (one log line per missing id). Any thread.
CVXWString ZE_GetResText(int id);

// An MP3 resource by id from the voice module or the language resources, in
// a new malloc'd block the caller frees with free(); null (and *length 0)
// when missing or empty.
uint8_t* ZE_LoadMp3Resource(int id, uint32_t* length);
