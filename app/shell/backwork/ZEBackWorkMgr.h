// The background works of the running program: the proxy work (registered
// with the clip manager's seam while it lives) and the proxy folder's trim,
// which runs once on a thread of its own at creation. The main frame makes
// it once and deletes it when it is destroyed.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "ZEBackProxyWork.h"

class CZEBackWorkMgr {
public:
    // folder: the proxy folder (made when missing); empty: the product's
    // data folder's "proxy".
    explicit CZEBackWorkMgr(const CVXWString& folder = {}, SZE_PROXY_SEAMS seams = SZE_PROXY_SEAMS());
    ~CZEBackWorkMgr();
    CZEBackWorkMgr(const CZEBackWorkMgr&) = delete;
    CZEBackWorkMgr& operator=(const CZEBackWorkMgr&) = delete;

    CZEBackProxyWork* GetProxyWork() { return m_proxy.get(); }
    // 1 when "%x.mp4" of the media's key is a file in the proxy folder.
    int GetProxyPath(CZEMediaData* media, CVXWString& path);
    // Waits for the trim's end (tests).
    void WaitForTrim();

private:
    std::unique_ptr<CZEBackProxyWork> m_proxy;
    std::atomic<bool> m_stopTrim {false};
    std::thread m_trim;
};
