// CZETrackData: the record behind one clip on a timeline track: the media it
// plays (owned only when that is a media unit, store kind 4), its filters and
// the trans-filters at its edges (owned by the track's list). CZEFilterData
// is the owning list of a clip's filters in chain order. Owned by the
// timeline row, a snapshot or the clipboard; UI thread.
#pragma once

#include <cstdint>

#include "ZEEIFWrappers.h"
#include "ZEItemData.h"

class CZEMediaData;
class CVXIFObject;
namespace tinyxml2 {
class XMLElement;
}

class CZEFilterData : public CZEObjArray {
public:
    CZEEIFFilter* GetAt(int i) const { return static_cast<CZEEIFFilter*>(Get(i)); }
    // Copies of every filter that can copy itself; null for an empty list.
    CZEFilterData* Clone() const;
    int FindIndex(int category, int id) const;
    // Switches every disabled filter on; true when one was switched.
    bool EnableAll();
    // On up to and with filter, off after it; true when filter was found.
    bool EnableUpTo(const CZEEIFFilter* filter);
    // Reads the filters of a project's clip element (children "CRFilter" by
    // any name, "Type" 0 colour, 1 video effect, 2 audio; others skipped):
    // each is attached to the clip, given the clip's section
    // (first and last frame) and reads its values and key frames; unknown
    // types and ids are skipped. 1.
    int LoadXML(const tinyxml2::XMLElement* element, CVXIFObject* track, int clipIndex, int sectionIn = 0,
                int sectionOut = -1);
};

// A new process-wide unique id for a track record (never 0).
uint64_t ZE_NewTrackDataId();

class CZETrackData : public CZEItemData {
public:
    // trackKind 0 video, 1 audio.
    CZETrackData(CZEMediaData* media, int trackKind) : CZEItemData(uint8_t(trackKind)), m_pMedia(media) {}
    ~CZETrackData() override;

    int GetKind() override;
    CZEBitmap* GetThumbImage() override;
    bool IsBlank() override;
    void ReleaseThumbImage() override;
    virtual int GetStoreKind();
    virtual CZEMediaData* GetSourceMedia();
    int GetTrackKind() const { return m_nKind; }

    // A new record over the same media (the source of a copy; a new media
    // unit for store kind 4); null without media.
    CZETrackData* Duplicate(bool deep);
    // Null for a blank or without filters; an empty list is deleted.
    CZEEIFFilter* GetFilterAt(int index);

    CZEMediaData* m_pMedia;
    CZEFilterData* m_pFilters = nullptr; // owned
    CZEEIFTransFilter* m_pStartTransFilter = nullptr;
    CZEEIFTransFilter* m_pEndTransFilter = nullptr;
    CZEBitmap* m_pPendingThumb = nullptr; // owned
    // Names this record in work handed to other threads (the thumbnail
    // maker's results), which must never hold the record itself.
    const uint64_t m_nOwnerId = ZE_NewTrackDataId();
};
