// The media whose producers play through proxy files: an in-use list, a
// suspended list (proxies switched off during an export) and one held-out
// media (exported on its own). Never owns the media. One per clip manager;
// UI thread.
#pragma once

#include "VXArray.h"
#include "VXWString.h"

class CZEClipMgr;
class CZEMediaData;

class CZEProxyMediaList {
public:
    explicit CZEProxyMediaList(CZEClipMgr* owner) : m_pOwner(owner) {}

    // True when media is held out (use 0), in use (1) or suspended (0).
    bool Find(CZEMediaData* media, int* use) const;
    void AddInUse(CZEMediaData* media) { m_inUse.Add(media); }
    void Remove(CZEMediaData* media);
    // Switches the media's own producer, its tracks' producers and those of
    // its refined copies to or from the proxy file.
    void SetProxyUse(CZEMediaData* media, int use);
    void Clear();

    CZEClipMgr* m_pOwner;
    int m_nValue = 1;
    CZEMediaData* m_pHeld = nullptr;
    CVXPTRArray<CZEMediaData> m_inUse;
    CVXPTRArray<CZEMediaData> m_suspended;
};

// The proxy path of a media (the background work's proxy folder and the
// media's file key as "%x.mp4"): true when that file exists, else the path
// is emptied. Answers false until a source is registered.
using ZE_ProxyPathSource = bool (*)(CZEMediaData* media, CVXWString& path);
void ZE_SetProxyPathSource(ZE_ProxyPathSource source);
bool ZE_GetProxyFilePath(CZEMediaData* media, CVXWString& path);
