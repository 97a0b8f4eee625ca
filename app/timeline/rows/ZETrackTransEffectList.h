// CZETrackTransEffectList: the trans-filter row of a video clip row: a band
// of windowless items inside the row, one per trans-filter of the track in
// time order, each bound to its engine wrapper (owned by the clip manager's
// track, never by the item). The list follows the track: Follow rebuilds
// the items when the track's trans-filters changed and keeps the selected
// one selected by its wrapper. It paints the items (fill, border and text by
// state: normal, hovered, selected, marked, locked; a type mark for start,
// end and cut trans-filters) and answers the room a dragged edge or body
// may take. Owned by its clip row; UI thread.
#pragma once

#include "ZEFieldList.h"

class CZEClipTrack;
class CZEEIFTransFilter;
class CZETrackListCtrl;
namespace gdi {
class Dc;
}

// The painting colours of every trans-filter row, in their order: fill
// normal, marked, hovered, locked; border normal, hovered, selected,
// marked, locked; text normal, highlighted, locked.
inline constexpr gdi::COLORREF ZE_TF_COLORS[12] = {0x949E4B, 0x949E4B, 0x949E4B, 0x5B6132, 0xAFBA5A, 0xD8EA4B,
                                                   0xA7FF00, 0x949E4B, 0x666C39, 0xAAAAAA, 0xFFFFFF, 0x444444};
// The colours of a dragged item and its highlight.
inline constexpr gdi::COLORREF ZE_TF_DRAG_COLOR = 0xDCEF72, ZE_TF_DRAG_HIGHLIGHT = 0xA7FF00;

// The room of a dragged trans-filter in frames: the range it may cover
// [lo, hi) and its cut frame (-1: none).
struct SZE_TF_ROOM {
    int lo = 0;
    int hi = 0;
    int cut = -1;
};

// Where a dragged edge of a trans-filter [start, end) of type (1 over a
// clip's start, 2 over its end, 16 over a cut) goes when the pointer asks
// for frame g, within room: the new start (zone 4) or end (zone 5). A start
// trans-filter keeps its start, an end one its end; a cut one keeps the
// part on the dragged side no longer than the other part; at least one
// frame stays.
int ZE_ConstrainTransFilterEdge(int zone, int type, int start, int end, const SZE_TF_ROOM& room, int g);

class CZETrackTransEffectList : public CZEFieldList {
public:
    explicit CZETrackTransEffectList(CZETrackListCtrl* row);

    // Rebuilds the items from the track's trans-filters when they changed
    // (wrappers, ranges or the scale); the selected wrapper stays selected.
    void Follow(CZEClipTrack* track);
    // The band inside the row's client rectangle (below the clip title; taller
    // when the row is expanded) and the origin of frame 0 in client x.
    void Place(const ui::RECT& client, bool expanded, int origin);
    // The item's wrapper, or null.
    CZEEIFTransFilter* GetTransFilterAt(int index) const;
    int FindTransFilterIndex(const CZEEIFTransFilter* filter) const { return FindItemByData(filter); }
    // The selected wrapper, or null.
    CZEEIFTransFilter* GetSelectedTransFilter() const;
    void Paint(gdi::Dc* dc, const ui::POINT& offset, bool locked);

    float GetPixelsPerFrame() const override;
    int GetFrameEnd() const override;
    int GetContentWidth() const override;

    // A drag of an item's edge (zone 4, 5) or body (1): the frames shown
    // while it runs; its edit is the timeline window's at the release.
    struct Drag {
        int index = -1;
        int zone = 0;
        int pressX = 0;
        int start = 0, end = 0;       // at the press
        int newStart = 0, newEnd = 0; // now
        int startClip = -1, endClip = -1; // the clips it lies over now
        bool moved = false;
    };
    Drag m_drag;

private:
    CZETrackListCtrl* m_pRow;
};
