/*
 * Builds the settings store, auto-backup and project flows on one registry key, and ties them to
 * the start and end of a run. Each later object takes raw pointers to the earlier ones, so they
 * are made in that order and released in reverse, with the key closed last. The registry value
 * "Backup" carries state between runs: StartBackups sets it to 1 and SaveLayout puts it back to 0.
 */
#include "ZEDocumentServices.h"

#include "VXArray.h"
#include "VXLog.h"
#include "ZEProjectFiles.h"

using namespace reg;

CZEDocumentServices::CZEDocumentServices(CZEAppState* state)
{
    if (RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Qor\\QorVantel", 0, KEY_ALL_ACCESS, &m_key, nullptr) !=
        ERROR_SUCCESS) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEDocumentServices: the program's registry key cannot be opened");
        m_key = nullptr;
    }
    // Made even with a null key, so Settings() has an object to return when the registry is
    // unavailable.
    m_settings = std::make_unique<CZEAppSettingStore>(m_key);
    ZE_SetSettingStore(m_settings.get());
    m_backup = std::make_unique<CZEAutoBackup>(m_settings.get(), state);
    m_flows = std::make_unique<CZEProjectFlows>(state, m_settings.get(), m_backup.get());
}

CZEDocumentServices::~CZEDocumentServices()
{
    m_flows.reset();
    m_backup.reset();
    // Clears the global registration only while it still points at this store; one registered
    // since then stays in place.
    if (ZE_GetSettingStore() == m_settings.get())
        ZE_SetSettingStore(nullptr);
    m_settings.reset();
    if (m_key)
        RegCloseKey(m_key);
}

bool CZEDocumentServices::StartBackups(std::vector<CVXWString>& offered)
{
    offered.clear();
    int32_t on = 1;
    m_settings->GetValue(6, 0, on);
    const uint32_t lastRun = m_settings->ReadDword(u"Backup", 0);
    // A leftover 1 means the last run never reached the end of SaveLayout. A missing value reads
    // as 0, so a first run takes the other branch.
    if (on && lastRun != 0) {
        CVXArray<CVXWString> paths;
        ZE_ListBackupFiles(m_backup->GetBackupName().GetString(), paths);
        for (int i = 0; i < paths.GetCount(); ++i)
            offered.push_back(paths[i]);
    } else if (on) {
        m_backup->Enable(true);
    }
    m_settings->WriteDword(u"Backup", 1);
    return !offered.empty();
}

bool CZEDocumentServices::SaveLayout(const SZE_FRAME_LAYOUT& layout)
{
    const struct {
        const char16_t* name;
        uint32_t value;
    } values[] = {{u"Layout.cx", uint32_t(layout.layoutCx)},
                  {u"Layout.cy", uint32_t(layout.layoutCy)},
                  {u"Player.cx", uint32_t(layout.playerCx)},
                  {u"Player.cy", uint32_t(layout.playerCy)},
                  {u"FrmOption", layout.frameOption},
                  {u"Pos.x", uint32_t(layout.posX)},
                  {u"Pos.y", uint32_t(layout.posY)},
                  {u"ListViewType", layout.listViewType},
                  {u"Layout.Scale", layout.scalePercent},
                  {u"Backup", 0}};
    // "Backup" is last in the table, so a failed layout write returns before the mark is cleared.
    for (const auto& v : values)
        if (!m_settings->WriteDword(v.name, v.value))
            return false;
    return true;
}

void CZEDocumentServices::Shutdown()
{
    m_backup->Shutdown();
    m_settings->Save();
    m_settings->WriteRegistry();
}
