/*
 * Settles the proxy folder, puts the proxy work into the clip manager's seam and trims the folder
 * on a second thread. That thread asks the proxy work which files are held, so teardown must end
 * the trim before the proxy work is stopped and freed. GetProxyPath answers from the disk alone
 * and does not go through the work's queue.
 */
#include "ZEBackWorkMgr.h"

#include <sys/stat.h>

#include "ZEMediaData.h"
#include "ZEMediaFileKey.h"
#include "ZEPaths.h"
#include "ZEProxyTrim.h"
#include "ZEQtText.h"

namespace {

CVXWString ProxyFolder(const CVXWString& given)
{
    CVXWString folder = given;
    // With no folder given, an app data folder of "/d" becomes "/d/proxy/"; the closing slash is
    // needed because file names are appended directly.
    if (folder.IsEmpty() && ZE_GetProductAppDataFolder(folder)) {
        if (folder.GetAt(folder.GetLength() - 1) != u'/')
            folder += u"/";
        folder += u"proxy";
    }
    if (!folder.IsEmpty() && folder.GetAt(folder.GetLength() - 1) != u'/')
        folder += u"/";
    if (!folder.IsEmpty())
        ZE_CreateFolderPath(folder.GetString());
    return folder;
}

} // namespace

CZEBackWorkMgr::CZEBackWorkMgr(const CVXWString& folder, SZE_PROXY_SEAMS seams)
    : m_proxy(std::make_unique<CZEBackProxyWork>(ProxyFolder(folder), std::move(seams)))
{
    ZE_SetProxyWork(m_proxy.get());
    const CVXWString proxies = m_proxy->GetProxyFolder();
    if (proxies.IsEmpty())
        return;
    m_trim = std::thread([this, proxies] {
        SZE_PROXY_TRIM trim;
        trim.folder = ZE_ToUtf8(proxies.GetString());
        trim.freeMB = ZE_GetFreeDiskMB(proxies.GetString(), nullptr);
        trim.held = [this](const std::string& name) { return m_proxy->IsHeld(name); };
        trim.stop = &m_stopTrim;
        ZE_TrimProxyFolder(trim);
    });
}

CZEBackWorkMgr::~CZEBackWorkMgr()
{
    m_stopTrim = true;
    WaitForTrim();
    // Clears the seam only while it still points at this work, so that another work registered
    // since is left in place.
    if (ZE_GetProxyWork() == m_proxy.get())
        ZE_SetProxyWork(nullptr);
    m_proxy->Stop();
}

void CZEBackWorkMgr::WaitForTrim()
{
    if (m_trim.joinable())
        m_trim.join();
}

int CZEBackWorkMgr::GetProxyPath(CZEMediaData* media, CVXWString& path)
{
    path = u"";
    const VXWChar* file = media ? media->GetPath() : nullptr;
    if (!file)
        return 0;
    CVXWString name;
    // %x gives lower-case hex without padding: key 0x00AB12 looks for "ab12.mp4".
    name.Format(u"%x.mp4", unsigned(ZE_MediaFileKey(file)));
    CVXWString candidate = m_proxy->GetProxyFolder();
    candidate += name;
    struct stat info {};
    if (stat(ZE_ToUtf8(candidate.GetString()).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    path = candidate;
    return 1;
}
