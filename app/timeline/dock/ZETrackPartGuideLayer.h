// CZETrackPartGuideLayer: while a part range is active, a transparent layer
// over the timeline's rows and its ruler. It shades the rows outside the
// range, draws a line at each end and a handle for each end in the ruler
// strip. Dragging a handle moves that end: the range (with the engine's
// loop and the player's marks) and its play information follow every step,
// and the release is one undo step. Pointer input off the handles goes on
// to the ruler or row beneath, so the layer blocks nothing. Made, moved and
// deleted by the timeline window; UI thread.
#pragma once

#include "ZEImageHelpers.h"
#include "ZELayerWnd.h"

class CZETrackWnd;

class CZETrackPartGuideLayer : public CZELayerWnd {
public:
    explicit CZETrackPartGuideLayer(CZETrackWnd* owner) : m_pOwner(owner) {}
    // A drag cut short by the deletion is still recorded.
    ~CZETrackPartGuideLayer() override;

    // Makes the hidden layer over the rows and the ruler for [start, end);
    // false when the window was not made.
    bool Create(int start, int end);
    // Lays the layer over the timeline window and the ruler again (after a
    // move, a resize or a scroll) and repaints it.
    void Follow();
    void SetRange(int start, int end);
    void Paint();
    // 1 the start handle, 2 the end handle, 0 neither (client point).
    int HitHandle(ui::POINT point) const;
    int GetDragHandle() const { return m_nDrag; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    // The layer client x of a ruler content x.
    int ViewX(int contentX) const;
    int ContentX(int frame) const;
    void OnMouseMove(ui::WPARAM flags, ui::POINT point);
    void OnLeftDown(ui::WPARAM flags, ui::POINT point);
    void OnLeftUp(ui::WPARAM flags, ui::POINT point);
    // The message to the ruler or row under the point; false when none.
    bool PassOn(ui::UINT message, ui::WPARAM flags, ui::POINT point);
    void BeginDrag(ui::POINT point);
    // true when the range changed.
    bool DragHandle(ui::POINT point);
    void EndDrag();
    void SetHandleCursor(bool handle);

    CZETrackWnd* m_pOwner;
    int m_nHover = 0, m_nDrag = 0;
    int m_nTopMargin = 0; // the ruler's height above the rows
    int m_nStart = -1, m_nEnd = -1;
    // The dragged end at the press: its content x and the pointer's x.
    int m_nPressContentX = 0, m_nPressX = 0;
    ZEImagePtr m_handles[4]; // start, start hot, end, end hot
    gdi::SIZE m_handleSize{};
};
