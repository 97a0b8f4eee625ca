// CZEDataSource: the drag source of the media lists and content panels. It
// owns the dragged payload record and keeps it registered in the kit's table
// of live payloads for as long as it lives, so a receiver finds the record
// (through the reference under the kind's MIME format) while the modal drag
// runs and finds nothing once the source is gone. Made on a press in a list,
// filled at once (CacheMediaClip), dragged when the pointer moves far enough
// (StartDrag). UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/UiTypes.h"

class QMimeData;
class CZEDropContentsObjData;
class CZEDropData;
class CZEMediaDataArray;

class CZEDataSource {
public:
    // allowed: the kinds this source may carry (4 media clips, 8 library
    // objects; 1 and 2 are files, which only ever come from the file manager).
    explicit CZEDataSource(uint8_t allowed);
    CZEDataSource(const CZEDataSource&) = delete;
    CZEDataSource& operator=(const CZEDataSource&) = delete;
    // Unregisters the payload before deleting it: no live payload outlives it.
    ~CZEDataSource();

    // Takes ownership of payload and registers it (a payload set before is
    // released first); 1, or 0 for a null payload.
    int SetPayload(CZEDropData* payload);
    // Puts the payload's reference under the current kind's format into the
    // source's MIME data; 1, or 0 without a payload or a kind with a format.
    int CachePayload();
    // Caches a payload record of its own copy of media (the records stay the
    // caller's) as kind 4 when 4 is allowed and the list is not empty;
    // otherwise the source is left empty. Answers 0.
    int CacheMediaClip(const CZEMediaDataArray& media);
    // Takes ownership of a library payload and caches it as kind 8 when 8 is
    // allowed; otherwise the payload is deleted and the source left empty.
    // 1 when cached.
    int CacheContentsObj(CZEDropContentsObjData* payload);
    // Runs the modal drag from window allowing the copy effect only; true
    // when it ended with copy. False without a payload.
    bool StartDrag(ui::HWND window);

    uint8_t GetAllowed() const { return m_nAllowed; }
    uint8_t GetKind() const { return m_nKind; }
    CZEDropData* GetPayload() const { return m_pPayload.get(); }
    // The cached MIME data; null while nothing is cached.
    const QMimeData* GetCache() const { return m_pCache.get(); }

private:
    void ReleasePayload();

    uint8_t m_nAllowed;
    uint8_t m_nKind = 0;
    std::unique_ptr<CZEDropData> m_pPayload;
    uint64_t m_nPayloadId = 0; // its registration, 0 while none
    std::unique_ptr<QMimeData> m_pCache;
};
