// CZETrackVirItem: the windowless item a clip row paints over its items
// while one of its clips is moved or trimmed with the mouse: the clip's
// rectangle and frames as the drag has them now, the room the drag may use
// (limits), and the colours of the drag. The row makes it at the press and
// deletes it at the release or a cancel; a copy of it shows the drag in
// another row of the kind while the pointer is over that row. It is also
// the unit the timeline window's snapping pulls onto its targets. Client
// pixels of its row, frames of the timeline (end exclusive); UI thread.
#pragma once

#include <cstdint>

#include "ZETrackHitPos.h"
#include "ui/Window.h"

class CZETrackItem;
class CZETrackListCtrl;

// State bits.
inline constexpr uint8_t ZE_VIR_CHANGED = 0x01, ZE_VIR_HIGHLIGHT = 0x02, ZE_VIR_LEFTWARD = 0x04,
                         ZE_VIR_AT_LIMIT = 0x08;
// Limit flags: the left limit is the end of a clip, the right limit the start
// of one.
inline constexpr uint8_t ZE_VIR_LIMIT_CLIP_LEFT = 0x01, ZE_VIR_LIMIT_CLIP_RIGHT = 0x02;
// Drag colours.
inline constexpr gdi::COLORREF ZE_VIR_HIGHLIGHT_COLOR = 0x00CAFF, ZE_VIR_MOVE_AUDIO = 0xFF658D,
                               ZE_VIR_MOVE_VIDEO = 0x8D94FD, ZE_VIR_TRIM_AUDIO = 0xF299D8,
                               ZE_VIR_TRIM_VIDEO = 0xB8BCFF;

// The room of a drag: x limits in client pixels and frame limits; -1 none.
struct SZE_VIR_LIMITS {
    uint8_t flags = 0;
    int32_t leftX = -1, rightX = -1;
    int32_t firstFrame = -1, lastFrame = -1;
};

// The paste mode of the settings (section 5, key 8): a stored 0 gives 1
// (insert), 2 gives 0 (insert at a blank), anything else 2 (overwrite).
int ZE_GetPasteMode();

class CZETrackVirItem : public CZETrackSnapUnit {
public:
    // type: the press zone (0 shows but never changes, 1 move, 4 start, 5
    // end); rect and frames [first, end) of the pressed clip.
    CZETrackVirItem(CZETrackListCtrl* owner, const CZETrackItem* item, ui::POINT press, int type,
                    const ui::RECT& rect, int first, int end, const SZE_VIR_LIMITS& limits);
    // A copy of source shown in row: the source's press rectangle with the
    // row's height; the source's shown-in link becomes row.
    CZETrackVirItem(CZETrackListCtrl* row, CZETrackVirItem* source);
    ~CZETrackVirItem() override;

    // Start edge (press left + d) and end edge (press right + d) within the
    // limits and the frames; the whole item by d from the press (frames
    // follow the left edge).
    void DragLeftEdge(int d);
    void DragRightEdge(int d);
    void DragMove(int d);
    // The whole item to (client x, frame), width and length kept; state 0x02.
    void MoveTo(int x, int frame);
    // The row scrolled by dx client pixels: every x the drag keeps follows.
    void Shift(int dx);
    // Fill and outline in the drag's colour; nothing when shown in another
    // row or of type 0.
    void Paint(gdi::Dc* dc, const ui::POINT* offset) const;
    // The item's rectangle widened by the margin, in its owner.
    void Invalidate() const;

    // --- CZETrackSnapUnit (content pixels of the owner) ---
    void GetSnapEdges(int& left, int& right, int& start, int& end) const override;
    int GetHitCode() const override { return m_nType; }
    uint8_t GetDragState() const override { return m_nState; }
    void SetDragState(uint8_t state) override { m_nState = state; }
    void SnapMoveTo(int left, int start) override;
    void SnapEdgeTo(int side, int x, int frame) override;
    const CZETrackItem* GetSourceItem() const override { return m_pItem; }

    bool HasMoved() const { return (m_nState & ZE_VIR_CHANGED) != 0; }

    uint8_t m_nState = 0;
    ui::POINT m_ptPress{};
    int32_t m_nLastX = 0;
    gdi::COLORREF m_highlight = ZE_VIR_HIGHLIGHT_COLOR, m_move = ZE_VIR_MOVE_VIDEO, m_trim = ZE_VIR_TRIM_VIDEO;
    int32_t m_nFirst = -1, m_nEnd = -1;
    SZE_VIR_LIMITS m_limits;
    CZETrackListCtrl* m_pOwner;
    int32_t m_nType = 0;
    int32_t m_nPasteMode = 1;
    ui::RECT m_rect{};
    ui::RECT m_pressRect{};
    int32_t m_nPressFirst = -1, m_nPressEnd = -1;
    int32_t m_nMargin = 3;
    // The item this one copies (not owned), or null; the row showing a copy
    // of this one (not owned), or null.
    CZETrackVirItem* m_pSource = nullptr;
    CZETrackListCtrl* m_pShownIn = nullptr;

private:
    // Redraws the union of old and the rectangle now; notes the direction.
    void Changed(const ui::RECT& old, int edge);
    // Moves the start or end edge to x, held at that edge's pixel and frame limits.
    void DragEdge(bool startEdge, int x);
    // A client x of the owner to a frame and back.
    int FrameAt(int x) const;
    int XOf(int frame, bool startEdge) const;

    const CZETrackItem* m_pItem;
};
