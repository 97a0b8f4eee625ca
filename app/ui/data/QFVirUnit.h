// Window-less mirrors of timeline units while a group of them is dragged:
// each CQFVirUnit carries its frame range and pixel extent in its row, is
// drawn as a translucent box with an opaque outline and registers its two
// edges as snap references. Three levels hold them: a list per row
// (CQFVirUnitList), a pack of lists (CQFVirUnitPackList) and a multi-track
// list of packs (CQFVirUnitPackMTList). The timeline's subclasses give the
// kinds, row windows and styles. UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "QFArray.h"
#include "QFObject.h"
#include "gdi/GdiTypes.h"

namespace gdi {
class Dc;
}
class CQFListWnd;
struct CQFSnapFinder;

struct SQFVirStyle {
    uint8_t alpha = 255;
    gdi::COLORREF normal = 0;
    gdi::COLORREF alternate = 0;
};

struct SQFVirDrawState {
    bool alternate = false; // the alternate colour is used
};

class CQFVirObj : public CQFObject {
public:
    int m_nKind = 0;
    int m_nStart = -1;
    int m_nEnd = -1;
};

class CQFVirUnit : public CQFVirObj {
public:
    // The box over the row between the unit's pixels less offset: filled at
    // the style's alpha, its four edges opaque. Nothing without dc or style.
    virtual void Draw(gdi::Dc* dc, const gdi::RECT& row, int offset, const SQFVirStyle* style,
                      const SQFVirDrawState* state) const;

    void* m_pUnit = nullptr; // the mirrored unit, not owned
    int m_nInitStart = -1;
    int m_nInitEnd = -1;
    int m_nLeft = 0;
    int m_nRight = 0;
};

class CQFVirObjList : public CQFObject {
public:
    CQFListWnd* m_pRow = nullptr;  // converts frames to pixels
    CQFListWnd* m_pDraw = nullptr; // its screen rectangle places the drawing
    CQFTPtrArray<CQFVirObj*> m_objects;
};

class CQFVirUnitList : public CQFVirObjList {
public:
    virtual int GetKind() const = 0;
    // A unit of kind over frames {start, end} with its pixels from the row;
    // with a finder its two edges become snap references. Answers the unit.
    CQFVirUnit* AddUnit(int kind, void* unit, int start, int end, CQFSnapFinder* finder);
    CQFVirUnit* GetUnit(int i) const { return static_cast<CQFVirUnit*>(m_objects[i]); }

    int m_nFirstVisible = -1;
    int m_nLastVisible = -1;
};

// The styles by kind and the drawing state of one drag.
class CQFVirDrawPack {
public:
    virtual ~CQFVirDrawPack() = default;
    virtual const SQFVirStyle* GetStyle(int kind) const = 0;
    SQFVirDrawState m_state;
};

class CQFVirUnitPackList {
public:
    virtual ~CQFVirUnitPackList() = default;
    // Draws the visible units of every list of kind into their rows relative
    // to clip; widens extent {top, bottom} by every list that holds units.
    virtual void Draw(gdi::Dc* dc, const gdi::RECT& clip, int offset, const CQFVirDrawPack* pack, int kind,
                      int extent[2]) const;

    CQFTPtrArray<CQFVirUnitList*> m_lists;
};

class CQFVirUnitPackMTList {
public:
    virtual ~CQFVirUnitPackMTList() = default;
    virtual void Draw(gdi::Dc* dc, const gdi::RECT& clip, int offset, int kind, int extent[2]) const;
    // The union of every list's first start and last end; false and {-1, -1}
    // when no list holds units.
    bool GetFrameRange(int& first, int& last) const;
    // Each list's visible units against its row relative to clip.
    void UpdateVisibleRange(const gdi::RECT& clip, int offset);
    // Every unit back to its initial range moved by delta frames.
    void ShiftUnits(int delta);

    std::unique_ptr<CQFVirDrawPack> m_pDrawPack;
    CQFTPtrArray<CQFVirUnitPackList*> m_packs;
};
