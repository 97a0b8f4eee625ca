// The records in which a clip's edge trans-filters travel when the clip is
// copied, recorded or dragged: attribute snapshots (which trans-filter, with
// which section; they never point back to the wrapper) and object holders
// that own a wrapper while a clip floats on the timeline.
//
// Edge kinds: 1 the trans-filter at the clip's start, 2 the one at its end;
// plus 0x10 when it is shared with the neighbouring clip (17, 18).
#pragma once

#include <cstdint>

#include "QFObject.h"

class CZEEIFFeatureUnit;

// One trans-filter: kind and id of its wrapper and its section in the
// engine; all -1 without a wrapper.
class CZETransFilterAtt : public CQFObject {
public:
    explicit CZETransFilterAtt(const CZEEIFFeatureUnit* wrapper = nullptr);

    int32_t m_nKind = -1;
    int32_t m_nId = -1;
    int32_t m_nStart = -1;
    int32_t m_nEnd = -1;
};

class CZETransFilterUnitData : public CQFObject {
public:
    // The snapshot of the edge (null when none), its edge kind in *edge
    // (written only when an edge is answered, except as each record says).
    virtual const CZETransFilterAtt* GetStartAtt(int* edge) const = 0;
    virtual const CZETransFilterAtt* GetEndAtt(int* edge) const = 0;
};

// One edge. Both questions first set *edge to 0.
class CZETransFilterSingleData : public CZETransFilterUnitData {
public:
    CZETransFilterSingleData(const CZEEIFFeatureUnit* wrapper, int edge) : m_att(wrapper), m_nEdge(edge) {}
    const CZETransFilterAtt* GetStartAtt(int* edge) const override;
    const CZETransFilterAtt* GetEndAtt(int* edge) const override;

    CZETransFilterAtt m_att;
    int32_t m_nEdge; // 1, 2, 17 or 18; 0 none
};

// Both edges, each owned and null when the clip has none there.
class CZETransFilterPackData : public CZETransFilterUnitData {
public:
    enum : uint8_t { kStartShared = 0x01, kEndShared = 0x02 };

    CZETransFilterPackData() = default;
    CZETransFilterPackData(const CZETransFilterPackData&) = delete;
    CZETransFilterPackData& operator=(const CZETransFilterPackData&) = delete;
    ~CZETransFilterPackData() override;
    const CZETransFilterAtt* GetStartAtt(int* edge) const override;
    const CZETransFilterAtt* GetEndAtt(int* edge) const override;
    // Replaces the edge's snapshot (none without a wrapper).
    void SetStart(const CZEEIFFeatureUnit* wrapper, bool shared);
    void SetEnd(const CZEEIFFeatureUnit* wrapper, bool shared);

    uint8_t m_nFlags = 0;
    CZETransFilterAtt* m_pStart = nullptr;
    CZETransFilterAtt* m_pEnd = nullptr;
};

// A trans-filter wrapper held (owned) for one edge of a floating clip.
struct SZE_OBJ_HOLDER {
    CZEEIFFeatureUnit* object = nullptr;
    uint8_t flags = 0; // edge kind, plus 0x10 when shared
};

// Start first; each null when that edge has no trans-filter.
struct SZE_OBJ_HOLDER_PAIR {
    SZE_OBJ_HOLDER* start = nullptr;
    SZE_OBJ_HOLDER* end = nullptr;
};

// With an object, *holder (made when null) owns it in place of its old one;
// without, *holder is deleted with its object and becomes null.
void ZE_SetObjHolder(SZE_OBJ_HOLDER*& holder, CZEEIFFeatureUnit* object, int edge, bool shared);
void ZE_DeleteObjHolder(SZE_OBJ_HOLDER* holder);
void ZE_DeleteObjHolderPair(SZE_OBJ_HOLDER_PAIR& pair);
