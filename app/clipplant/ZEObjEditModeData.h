// The edited-object records: made by the window that starts an edit (the
// timeline or the main contents window) to name the edited item, and owned
// by the edit's attribute data from the edit start on. Kind 1 a media of the
// main contents, 2 a track clip, 3 a transition, 4 a trans-filter. UI thread.
#pragma once

#include <cstdint>

class CVXIFObject;
class CVXInterface;
class CZEEIFFeatureUnit;
class CZEMediaData;
class CZETrackData;

class CZEObjEditModeData {
public:
    CZEObjEditModeData(int index, void* item, CVXIFObject* handle)
        : m_nIndex(index), m_pItem(item), m_pHandle(handle)
    {
    }
    CZEObjEditModeData(const CZEObjEditModeData&) = delete;
    CZEObjEditModeData& operator=(const CZEObjEditModeData&) = delete;
    virtual ~CZEObjEditModeData() = default;

    virtual int GetKind() const = 0;
    // Whether the record names the item at index on row.
    virtual bool Matches(int index, int row) const { return (void)row, index == m_nIndex; }

    int32_t m_nIndex;
    void* m_pItem;            // not owned
    CVXIFObject* m_pHandle;   // the item's engine object (owned by kind 2 only)
};

// A media of the main contents: the item is the media record, the handle
// its producer.
class CZEClipEditModeData : public CZEObjEditModeData {
public:
    CZEClipEditModeData(int index, CZEMediaData* media, CVXIFObject* producer)
        : CZEObjEditModeData(index, media, producer)
    {
    }
    int GetKind() const override { return 1; }
    CZEMediaData* GetMedia() const { return static_cast<CZEMediaData*>(m_pItem); }

    // The timeline frame where the edited media's clip starts while the
    // preview shows the timeline (an owned unit's clip edited in its pane);
    // 0 when the media is shown alone.
    int32_t m_nStart = 0;
};

// An item on a timeline row: its start frame, the row's kind (0 video, 1
// audio) and index.
class CZETrackUnitEditModeData : public CZEObjEditModeData {
public:
    CZETrackUnitEditModeData(int index, void* item, CVXIFObject* handle, int start, int trackKind, int row)
        : CZEObjEditModeData(index, item, handle), m_nStart(start), m_nTrackKind(trackKind), m_nRow(row)
    {
    }
    bool Matches(int index, int row) const override { return index == m_nIndex && row == m_nRow; }

    int32_t m_nStart;
    int32_t m_nTrackKind;
    int32_t m_nRow;
};

// A track clip: the item is the row's clip record; the handle is the
// engine's track clip, which the record owns and gives back through engine.
class CZETClipEditModeData : public CZETrackUnitEditModeData {
public:
    // origin: how the timeline started the edit (1 or 2).
    CZETClipEditModeData(CVXInterface* engine, int index, CZETrackData* clip, CVXIFObject* trackClip, int start,
                         int trackKind, int row, int origin)
        : CZETrackUnitEditModeData(index, clip, trackClip, start, trackKind, row), m_nOrigin(origin), m_pEngine(engine)
    {
    }
    ~CZETClipEditModeData() override;
    int GetKind() const override { return 2; }
    CZETrackData* GetTrackItem() const { return static_cast<CZETrackData*>(m_pItem); }

    int32_t m_nOrigin;

private:
    CVXInterface* m_pEngine;
};

// A transition (kind 3) or a trans-filter (kind 4): the item is its wrapper;
// no handle.
class CZETransitionEditModeData : public CZETrackUnitEditModeData {
public:
    CZETransitionEditModeData(int index, CZEEIFFeatureUnit* transition, int start, int trackKind, int row)
        : CZETrackUnitEditModeData(index, transition, nullptr, start, trackKind, row)
    {
    }
    int GetKind() const override { return 3; }
    CZEEIFFeatureUnit* GetFeature() const { return static_cast<CZEEIFFeatureUnit*>(m_pItem); }
};

class CZETransFilterEditModeData : public CZETransitionEditModeData {
public:
    using CZETransitionEditModeData::CZETransitionEditModeData;
    int GetKind() const override { return 4; }
};
