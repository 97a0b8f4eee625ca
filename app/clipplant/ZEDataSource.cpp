#include "ZEDataSource.h"

#include <QMimeData>

#include "ZEDropData.h"
#include "ZEMediaDataArray.h"
#include "ui/kit/DragDrop.h"

CZEDataSource::CZEDataSource(uint8_t allowed) : m_nAllowed(allowed) {}

CZEDataSource::~CZEDataSource()
{
    m_pCache.reset();
    ReleasePayload();
    m_nKind = 0;
}

void CZEDataSource::ReleasePayload()
{
    // Out of the table first, so nothing can find a record being deleted.
    if (m_nPayloadId)
        ZE_UnregisterDragPayload(m_nPayloadId);
    m_nPayloadId = 0;
    m_pPayload.reset();
}

int CZEDataSource::SetPayload(CZEDropData* payload)
{
    ReleasePayload();
    if (!payload)
        return 0;
    m_pPayload.reset(payload);
    m_nPayloadId = ZE_RegisterDragPayload(payload);
    if (!m_nPayloadId) {
        m_pPayload.reset();
        return 0;
    }
    return 1;
}

int CZEDataSource::CachePayload()
{
    const char* format = ZE_DropFormatOf(m_nKind);
    if (!m_pPayload || !format)
        return 0;
    auto cache = std::make_unique<QMimeData>();
    ZE_PutDragPayload(*cache, m_nKind, m_nPayloadId);
    if (!cache->hasFormat(format))
        return 0;
    m_pCache = std::move(cache);
    return 1;
}

int CZEDataSource::CacheMediaClip(const CZEMediaDataArray& media)
{
    m_pCache.reset();
    m_nKind = 0;
    if ((m_nAllowed & 4) && !media.IsEmpty()) {
        // The record owns its copy of the list, so the caller's list may
        // change or go while the drag runs.
        SetPayload(new CZEDropMediaClipData(new CZEMediaDataArray(media), false));
        m_nKind = 4;
        if (!CachePayload())
            m_nKind = 0;
    }
    if (!m_nKind) {
        m_pCache.reset();
        ReleasePayload();
    }
    return 0;
}

int CZEDataSource::CacheContentsObj(CZEDropContentsObjData* payload)
{
    std::unique_ptr<CZEDropContentsObjData> owned(payload);
    m_pCache.reset();
    ReleasePayload();
    m_nKind = 0;
    if (!owned || !(m_nAllowed & 8) || !SetPayload(owned.release()))
        return 0;
    m_nKind = 8;
    if (CachePayload())
        return 1;
    m_nKind = 0;
    ReleasePayload();
    return 0;
}

bool CZEDataSource::StartDrag(ui::HWND window)
{
    if (!m_pPayload || !m_pCache)
        return false;
    // The drag takes over its MIME data; it gets a copy of the cache, which
    // stays the source's for another drag.
    auto* data = new QMimeData;
    for (const QString& format : m_pCache->formats())
        data->setData(format, m_pCache->data(format));
    return ui::kit::DoDragDrop(data, window) == ui::kit::DROPEFFECT_COPY;
}
