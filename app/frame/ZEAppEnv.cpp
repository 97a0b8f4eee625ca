#include "ZEAppEnv.h"
#include "ZEFontFaces.h"

#include <unistd.h>

#include <QLocale>

#include "VXLog.h"
#include "ZEAIVoiceContext.h"
#include "ZEAppState.h"
#include "ZEDocumentServices.h"
#include "ZEEIFWrapperFactory.h"
#include "ZEFontInfoMgr.h"
#include "ZEPopupMenu.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZESettingStore.h"
#include "ZEUBPMCollector.h"
#include "ZEUIResources.h"
#include "ZEWebNotice.h"
#include "ZEDBMgr.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

namespace {

bool g_bLoadFontCatalogue = false;
bool g_bLoadAssetDatabases = false;

} // namespace

void ZE_SetFontCatalogueLoading(bool load) { g_bLoadFontCatalogue = load; }

void ZE_SetAssetDatabaseLoading(bool load) { g_bLoadAssetDatabases = load; }

int ZE_CountryCodeOf(const std::string& iso)
{
    static const struct {
        const char* name;
        int code;
    } kCountries[] = {{"KR", 1}, {"US", 2}, {"CN", 3}, {"JP", 4}};
    for (const auto& country : kCountries)
        if (iso == country.name)
            return country.code;
    return 5;
}

CZEAppEnv::CZEAppEnv(int homeScreen)
{
    m_nHomeScreen = homeScreen ? 1 : 0;
    m_nProcessId = uint32_t(getpid());
    m_nCountry = ZE_CountryCodeOf(QLocale::territoryToCode(QLocale::system().territory()).toStdString());

    m_pAppState = std::make_unique<CZEAppState>();
    reg::DWORD disposition = 0;
    if (reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &m_hKey,
                             &disposition) != reg::ERROR_SUCCESS) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEAppEnv: the program's registry key cannot be opened; defaults apply");
        m_hKey = nullptr;
    }
    m_pDocuments = std::make_unique<CZEDocumentServices>(m_pAppState.get());
    m_pDocuments->StartUp();
    // The language resources read the language setting.
    m_pResources = std::make_unique<CZEUIResources>();
    if (!ZE_HasUIFontCache()) {
        ZE_CreateUIFontCache();
        m_bFontCache = true;
    }
    m_pScale = std::make_unique<CZEScaleInfo>();
    m_pScale->Init();
    if (!ZE_GetPopupTracker()) {
        ZE_CreatePopupTracker();
        m_bPopupTracker = true;
    }
    // The context menus (the media bin's, the track headers') show through it.
    if (!ZE_GetContextMenuMgr()) {
        ZE_CreateContextMenuMgr();
        m_bContextMenus = true;
    }
}

CZEAppEnv::~CZEAppEnv()
{
    // The voice service ends with its context (SIGTERM, wait, reap).
    if (m_pAIVoice) {
        if (ZE_GetAIVoiceContext() == m_pAIVoice.get())
            ZE_SetAIVoiceContext(nullptr);
        m_pAIVoice.reset();
    }
    // The clip manager's usage calls stop before anything else goes.
    m_pUsage.reset();
    // The history's commands go while everything they may name still exists.
    if (m_pUndoMgr) {
        ZE_SetUndoHistory(nullptr);
        m_pUndoMgr.reset();
    }
    // The databases' loader is joined before their rows go, and while the
    // global still names the set: the loader's rows see the stop through it.
    if (m_pAssetDBs) {
        m_pAssetDBs->CloseAll();
        if (g_pZEDBMgr == m_pAssetDBs.get())
            g_pZEDBMgr = nullptr;
        m_pAssetDBs.reset();
    }
    // The loader is joined before the pools and the library go.
    ZE_SetFontFaceCatalogue(nullptr);
    m_pFontInfo.reset();
    m_pScale.reset();
    m_pResources.reset();
    m_pDocuments.reset();
    if (m_bFontCache)
        ZE_ReleaseUIFontCache();
    if (m_hKey)
        reg::RegCloseKey(m_hKey);
    m_hKey = nullptr;
    if (m_bPopupTracker)
        ZE_ReleasePopupTracker();
    if (m_bContextMenus)
        ZE_ReleaseContextMenuMgr();
    m_pAppState.reset();
}

void ZE_EnsureAppEnv(int homeScreen)
{
    if (!g_pZEAppEnv)
        g_pZEAppEnv = new CZEAppEnv(homeScreen);
}

void ZE_StartAppEnvLoaders()
{
    if (!g_pZEAppEnv || !g_bLoadAssetDatabases || g_pZEDBMgr)
        return;
    // Registered before its loader starts: the loader reads the global.
    g_pZEAppEnv->m_pAssetDBs = std::make_unique<CZEDBMgr>();
    g_pZEDBMgr = g_pZEAppEnv->m_pAssetDBs.get();
    if (!g_pZEDBMgr->StartOpening()) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_StartAppEnvLoaders: the asset databases' loader did not start");
        g_pZEDBMgr = nullptr;
        g_pZEAppEnv->m_pAssetDBs.reset();
    }
}

void ZE_SetUpAppEnv()
{
    if (!g_pZEAppEnv || g_pZEAppEnv->m_bSetUp)
        return;
    ZE_StartAppEnvLoaders();
    // The font catalogue fills on its own thread. The other heavier services
    // (resource pack) join here as they land.
    g_pZEAppEnv->m_pFontInfo = std::make_unique<CZEFontInfoMgr>();
    if (g_bLoadFontCatalogue)
        g_pZEAppEnv->m_pFontInfo->Start();
    // Loaded documents check their faces against it.
    ZE_SetFontFaceCatalogue(g_pZEAppEnv->m_pFontInfo.get());
    g_pZEAppEnv->m_pUndoMgr = std::make_unique<CZEUndoMgr>(100);
    ZE_SetUndoHistory(g_pZEAppEnv->m_pUndoMgr.get());
    // Every effect, transition and trans-filter the clip manager makes from
    // here on is the program's own wrapper.
    ZE_RegisterEIFWrappers();
    // The urgent notice of the first showing (asked only when the notice host
    // is set), unless one is registered already.
    static CZEWebNoticeService webNotices;
    if (!ZE_GetNoticeService())
        ZE_SetNoticeService(&webNotices);
    // The usage collector, unless another one is registered.
    if (!ZE_GetUsageCollector())
        g_pZEAppEnv->m_pUsage = std::make_unique<CZEUsageStatistics>(ZE_GetLanguageSetting());
    // The AI voice context: the catalogue now, the voice service at the
    // first login of its window.
    if (!ZE_GetAIVoiceContext()) {
        g_pZEAppEnv->m_pAIVoice = std::make_unique<CZEAIVoiceContext>(ZE_ReadVoiceSettings(g_pZEAppEnv->m_hKey));
        g_pZEAppEnv->m_pAIVoice->FillVoiceList();
        ZE_SetAIVoiceContext(g_pZEAppEnv->m_pAIVoice.get());
    }
    g_pZEAppEnv->m_bSetUp = true;
}

void ZE_DestroyAppEnv()
{
    delete g_pZEAppEnv;
    g_pZEAppEnv = nullptr;
}

reg::HKEY ZE_GetAppRegistryKey() { return g_pZEAppEnv ? g_pZEAppEnv->m_hKey : nullptr; }

CZEScaleInfo* ZE_GetScaleInfo() { return g_pZEAppEnv ? g_pZEAppEnv->m_pScale.get() : nullptr; }

CZEDocumentServices* ZE_GetDocumentServices() { return g_pZEAppEnv ? g_pZEAppEnv->m_pDocuments.get() : nullptr; }

CZEAppState* ZE_GetAppState() { return g_pZEAppEnv ? g_pZEAppEnv->m_pAppState.get() : nullptr; }

int32_t ZE_GetAppStateWord(EZE_STATE_WORD word)
{
    const CZEAppState* state = ZE_GetAppState();
    return state ? state->GetWord(word).GetValue() : 0;
}

CZEFontInfoMgr* ZE_GetFontInfoMgr() { return g_pZEAppEnv ? g_pZEAppEnv->m_pFontInfo.get() : nullptr; }
