// CZEAppEnv: the program's process-wide environment. Made first (by the main
// frame's constructor, before the splash and the engine), it holds a few facts
// about the process and creates the singletons every window needs from its
// first moment: the application state, the program's registry key, the
// language resources, the UI font cache, the scale record and the pop-up
// tracker, and the document services (settings store, auto-backup, project
// flows) over the program's document layer. ZE_StartAppEnvLoaders starts the
// asset databases' loader before the engine loads; ZE_SetUpAppEnv runs once
// after the engine has loaded and makes the heavier services (the font
// catalogue, the undo history).
// Destroying the environment frees what it made, in the reverse order of
// need. One instance (g_pZEAppEnv); UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Registry.h"

class CZEAppState;
enum EZE_STATE_WORD : int32_t;
class CZEDocumentServices;
class CZEFontInfoMgr;
class CZEScaleInfo;
class CZEUIResources;
class CZEUndoMgr;
class CZEDBMgr;
class CZEUsageStatistics;

// The program's registry key under the current user.
inline constexpr char16_t ZE_APP_REGISTRY_KEY[] = u"SOFTWARE\\Qor\\QorVantel";

class CZEAIVoiceContext;

class CZEAppEnv {
public:
    // homeScreen: 1 when the command-line tail is empty.
    explicit CZEAppEnv(int homeScreen);
    CZEAppEnv(const CZEAppEnv&) = delete;
    CZEAppEnv& operator=(const CZEAppEnv&) = delete;
    ~CZEAppEnv();

    uint32_t m_nProcessId = 0;
    int m_nHomeScreen = 1;
    int m_nCountry = 5;
    bool m_bSetUp = false;

    // Singletons made by the constructor (each only when still missing).
    std::unique_ptr<CZEAppState> m_pAppState;
    reg::HKEY m_hKey = nullptr; // null when the key could not be opened or made
    // Settings started before the first window reads one.
    std::unique_ptr<CZEDocumentServices> m_pDocuments;
    std::unique_ptr<CZEUIResources> m_pResources;
    std::unique_ptr<CZEScaleInfo> m_pScale;
    bool m_bFontCache = false;
    bool m_bPopupTracker = false;
    bool m_bContextMenus = false; // the context-menu manager is the environment's
    // Made by the set-up: the font catalogue (its loader started when the
    // program asks for it, ZE_SetFontCatalogueLoading).
    std::unique_ptr<CZEFontInfoMgr> m_pFontInfo;
    // The project's undo history (limit 100), registered while it lives.
    std::unique_ptr<CZEUndoMgr> m_pUndoMgr;
    // The content library's asset databases with their loader, registered
    // (g_pZEDBMgr) while they live; made when the program asks for them.
    std::unique_ptr<CZEDBMgr> m_pAssetDBs;
    // The usage statistics' collector, registered while it lives (nothing is
    // sent without the statistics host setting).
    std::unique_ptr<CZEUsageStatistics> m_pUsage;
    // The AI voice context (voices, the text-to-speech client), registered
    // while it lives; its end ends the voice service on this machine.
    std::unique_ptr<CZEAIVoiceContext> m_pAIVoice;
};

inline CZEAppEnv* g_pZEAppEnv = nullptr;

// Makes the environment when none exists (homeScreen as for the constructor).
void ZE_EnsureAppEnv(int homeScreen = 1);
// The loaders that need no engine: the asset databases' (it opens them too),
// when the program asks for them. The program starts them before the engine
// loads, so that they work while it waits for the engine; the set-up starts
// them otherwise. Later calls do nothing while the set lives. The library's
// pages wait for the databases' loader before they read a row.
void ZE_StartAppEnvLoaders();
// The second step, once the engine has loaded; nothing on later calls.
void ZE_SetUpAppEnv();
// Destroys the environment and clears its global.
void ZE_DestroyAppEnv();

// The program's key (null without an environment or key).
reg::HKEY ZE_GetAppRegistryKey();
CZEScaleInfo* ZE_GetScaleInfo();
CZEAppState* ZE_GetAppState();
// The value of one of the application state's words (0 without one).
int32_t ZE_GetAppStateWord(EZE_STATE_WORD word);
// The font catalogue (null before the set-up and without an environment).
CZEFontInfoMgr* ZE_GetFontInfoMgr();
// Whether the set-up starts the font catalogue's loader (off until turned
// on). The program turns it on; frames made without the application (tests,
// the screenshot and benchmark tools) keep their catalogue unloaded, so that
// the loader's installation of the embedded fonts (hundreds of milliseconds,
// waited for at shut-down) neither slows them nor changes their pictures.
void ZE_SetFontCatalogueLoading(bool load);
// Whether the set-up opens the asset databases and starts their loader (off
// until turned on): the program turns it on; frames made without the
// application fill the set they need themselves.
void ZE_SetAssetDatabaseLoading(bool load);
// The environment's document services (null without an environment).
CZEDocumentServices* ZE_GetDocumentServices();

// The country code of a two-letter ISO country name: "KR" 1, "US" 2, "CN" 3,
// "JP" 4, anything else 5.
int ZE_CountryCodeOf(const std::string& iso);
