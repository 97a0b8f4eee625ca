// CZECBUTUnitTractor: the clipboard form of the timeline's multi-selection.
// Per kind (video, audio) one pack per row, keyed by the row index, holding
// that row's copied clips with their first frames relative to the copied
// span, and the transitions of its effect row. The program's clipboard keeps a copy; a paste places a further copy
// at a target row and frame. Every copy owns its clips outright (the
// clipboard's copy outlives the selection it came from). UI thread.
#pragma once

#include <memory>
#include <vector>

#include "ZEClipMgr.h"
#include "ZEClipboardData.h"

class CZEEIFFeatureUnit;
class CZEFilterData;
class CZEMediaData;
class CZETrackData;

// One copied clip: its placement, its media (for the removal test), copies
// of its filters, its first frame relative to the copied span.
class CZECBUTClip {
public:
    CZECBUTClip() = default;
    CZECBUTClip(const CZECBUTClip& other);
    CZECBUTClip& operator=(const CZECBUTClip&) = delete;
    ~CZECBUTClip();
    int GetLength() const { return m_clip.m_nOut - m_clip.m_nIn + 1; }

    CZEClipIndex m_clip;
    CZEMediaData* m_pMedia = nullptr;
    std::unique_ptr<CZEFilterData> m_pFilters;
    int32_t m_nPosition = 0;
    CZETrackData* m_pPlaced = nullptr; // set by a paste: the record made from it
};

// One copied transition of a row's effect row: a copy of it (made again
// through its engine for each copy of the tractor) and its range [start,
// end) relative to the copied span.
class CZECBUTEffect {
public:
    CZECBUTEffect() = default;
    CZECBUTEffect(const CZECBUTEffect& other);
    CZECBUTEffect& operator=(const CZECBUTEffect&) = delete;
    ~CZECBUTEffect();

    std::unique_ptr<CZEEIFFeatureUnit> m_pUnit;
    int32_t m_nStart = 0;
    int32_t m_nEnd = 0;
};

// The copied clips of one row and the transitions of its effect row, each
// in row order.
class CZECBUTUnitPackList {
public:
    int32_t m_nKey = 0;
    std::vector<CZECBUTClip> m_clips;
    std::vector<CZECBUTEffect> m_effects;
};

// The packs of one kind, in row order.
class CZECBUTUnitPackMTList {
public:
    explicit CZECBUTUnitPackMTList(int audio) : m_nAudio(audio) {}
    // The pack of key, made and appended on first use.
    CZECBUTUnitPackList& PackOf(int key);
    // The union of the packs' spans; false when there is no unit.
    bool GetSpan(int& start, int& end) const;
    void Offset(int rowDelta, int frameDelta);
    bool RefersTo(const void* object) const;
    int LastKey() const { return m_packs.empty() ? -1 : m_packs.back().m_nKey; }

    int32_t m_nAudio;
    std::vector<CZECBUTUnitPackList> m_packs;
};

class CZECBUTUnitTractor : public CZECBUnitTractor {
public:
    CZECBUTUnitTractor() = default;
    CZECBUTUnitTractor(const CZECBUTUnitTractor&) = default;
    // A full copy; none for an empty tractor.
    CZECBUnitTractor* Clone() const override;
    // Whether a copied clip uses object (its media).
    int RefersTo(const void* object) const override;
    // Appends a clip of row (kind 1 audio) at its first frame; the span's
    // start is taken off afterwards by Normalize.
    CZECBUTClip& AddClip(int audio, int row, int position);
    // The same for a transition of the row's effect row over [start, end).
    CZECBUTEffect& AddEffect(int audio, int row, int start, int end);
    // Moves every position so that the earliest clip starts at 0 and sets
    // the length to the copied span's.
    void Normalize();

    int32_t m_nLength = 0;
    CZECBUTUnitPackMTList m_video{0};
    CZECBUTUnitPackMTList m_audio{1};
};
