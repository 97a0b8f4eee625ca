// Hit positions of the track area: while a clip or effect unit (or one of
// its edges) is dragged, the nearest snap target within the catch width is
// kept and the unit is then put onto it. CZETrackMoveHitPos serves moves of a
// whole unit (both edges may catch), CZETrackTrimHitPos trims of one edge.
// Pixels are content pixels of the rows (before scrolling), frames timeline
// frames. A hit position lives on the caller's stack for one drag step.
#pragma once

#include <cstdint>

#include "QFSnap.h"

class CZEFieldItem;
class CZETrackItem;

// Drag-state bits of a dragged unit.
inline constexpr uint8_t ZE_DRAG_SNAPPED = 0x02, ZE_DRAG_LEFTWARD = 0x04;
// Hit codes of a dragged unit: body (a move), in edge, out edge.
inline constexpr int ZE_DRAG_HIT_BODY = 1, ZE_DRAG_HIT_IN = 4, ZE_DRAG_HIT_OUT = 5;

// What a hit position asks of the unit being dragged.
class CZETrackSnapUnit {
public:
    virtual ~CZETrackSnapUnit() = default;
    // Pixel edges and frames (end exclusive) where the unit is now.
    virtual void GetSnapEdges(int& left, int& right, int& start, int& end) const = 0;
    // The greatest right pixel the unit may reach; -1 for no bound.
    virtual int GetGreatestRight() const { return -1; }
    virtual int GetHitCode() const = 0;
    virtual uint8_t GetDragState() const = 0;
    virtual void SetDragState(uint8_t state) = 0;
    // The whole unit to (left pixel, start frame).
    virtual void SnapMoveTo(int left, int start) = 0;
    // One edge (side 1 the in edge) to (pixel, frame); the unit redraws the
    // larger of its old and new rectangle.
    virtual void SnapEdgeTo(int side, int x, int frame) = 0;
    // The row item the unit was taken from, which never catches it; or null.
    virtual const CZETrackItem* GetSourceItem() const { return nullptr; }
    // Whether a row item never catches the unit: its source item.
    virtual bool Skips(const CZETrackItem* item) const { return item == GetSourceItem(); }
    // Whether an effect-row item never catches the unit: the transition it
    // is (a dragged one).
    virtual bool SkipsField(const CZEFieldItem* /*item*/) const { return false; }
};

class CZETrackHitPos : public CQFHitTestPos {
public:
    // The catch width around the unit's edges with snap on; off catches only
    // exact coincidences.
    static constexpr int kSnapWidth = 10;

    // Binds to unit and reads its edges; nothing for a null unit.
    void AttachUnit(CZETrackSnapUnit* unit, bool snap);
    // 1 when the unit was put onto the best target, 0 without one.
    virtual int Apply() = 0;

    CZETrackSnapUnit* m_pUnit = nullptr;
};

class CZETrackMoveHitPos : public CZETrackHitPos {
public:
    int Apply() override;
};

class CZETrackTrimHitPos : public CZETrackHitPos {
public:
    int TestRange(const int positions[2], const int keys[2]) override;
    int TestPoint(int position, int key) override;
    void SetWindow(int width, bool before) override;
    int Apply() override;

    // 1 trimming the in (left) edge, 0 the out edge.
    int m_nSide = 0;

private:
    int EdgeTest(int position, int key);
    bool InZone(int position) const { return position >= m_startWindow.low && position <= m_startWindow.high; }
};
