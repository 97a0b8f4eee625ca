// Snapping on the timeline: CQFHitTestPos scores candidate positions against
// windows around a dragged unit's start and end; CQFSnapFinder with
// CQFRefMapPosArray keeps sorted reference ranges (whose positions live in
// the objects that added them) and collects the nearest candidates. Plain
// ints in the caller's unit. Owned by the dragging code; UI thread.
#pragma once

#include <cstdint>

#include "QFArray.h"
#include "VXArray.h"

struct SQFRange {
    int low = 0;
    int high = 0;
};

class CQFHitTestPos {
public:
    enum : int { TEST_NONE = 0, TEST_EXACT = 1, TEST_NEAR = 2, TEST_BEYOND = 3 };
    virtual ~CQFHitTestPos() = default;
    // Positions {p0, p1} with keys {k0, k1}: p0 and p1 against the start
    // window, then against the end window.
    virtual int TestRange(const int positions[2], const int keys[2]);
    virtual int TestPoint(int position, int key);
    // Windows reaching back (before) or forward from start and end.
    virtual void SetWindow(int width, bool before);

    SQFRange m_startWindow;
    SQFRange m_endWindow;
    int m_nLowerLimit = -1;
    int m_nUpperLimit = -1;
    int m_nStart = 0;
    int m_nEnd = 0;
    int m_nA = 0;
    int m_nB = 0;
    int m_nBestPos = 0;
    int m_nBestKey = 0;
    int m_nBestDist = -1;
    // Whether the best candidate caught the end (not the start).
    bool m_bBestAtEnd = false;

private:
    // Scores position against one window; 1 exact, 2 inside, 0 outside.
    int Score(int position, int key, bool endWindow);
};

struct CQFRefMapPos {
    const int* position = nullptr; // owned by the object that added it
    const int* key = nullptr;
    int low = 0;
    int high = 0;
};

class CQFRefMapPosArray : public CQFTPtrArray<CQFRefMapPos*> {
public:
    // Inserts a reference before the first with a greater position; null
    // pointers and a repeated {position, key} value are ignored. Its range is
    // {p, p + width} (a negative width reaches back).
    void AddSorted(const int* position, const int* key, int width);
    // Every reference's range again from its current position.
    void SetRange(int width);
};

struct CQFUnitPos {
    int position = 0;
    int key = 0;
};

struct CQFSnapFinder {
    int offset = 0;
    int extent1 = 0;
    int extent2 = 0;
    int bestDist = 0;
    int bestKey = 0;
    int snapWidth = 0;
    CVXArray<CQFUnitPos> hits; // sorted by key
    CQFRefMapPosArray references;

    // Before a new drag step: best distance = width + 1, no hits, the
    // references' ranges reaching forward or back by the snap width.
    void Reset(bool forward);
    // 3 without references or beyond them all, 0 before the first range that
    // could hold position + offset, 2 when one holds it (the nearest kept).
    int TestPosition(int position, int key);
};
