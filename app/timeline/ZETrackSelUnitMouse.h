// CZETrackSelUnitMouse: the rubber band of the timeline. A transparent layer
// over the whole timeline window, opened hidden at a press on empty row
// space; once shown it draws the band from the press point to the pointer,
// has the timeline window select every unit under it at each pointer step and
// scrolls the rows when the pointer leaves the window. Its release posts
// notification 23 to the timeline window, which closes it. Owned by the
// multi-selection; UI thread.
#pragma once

#include "ZELayerWnd.h"

class CZEMultiSelTrackUnit;
class CZETrackWnd;

// The band's colour (filled at alpha 51, framed opaque).
inline constexpr gdi::COLORREF ZE_BAND_COLOR = 0x2707B3;

class CZETrackSelUnitMouse : public CZELayerWnd {
public:
    CZETrackSelUnitMouse(CZETrackWnd* window, CZEMultiSelTrackUnit* selection, const ui::RECT& layer,
                         ui::POINT screenAnchor);

    // Makes the hidden layer window over the layer rectangle and takes the
    // scroll positions; false when the window cannot be made.
    bool Open();
    // Shown: pushed to the screen with the mouse captured; hidden: the
    // capture released.
    void Show(bool show) override;
    // The band from the anchor to p (layer client coordinates): selection,
    // auto-scroll, drawing.
    void UpdateBand(ui::POINT p);
    // The rows scrolled horizontally to x: the anchor keeps its place on the
    // timeline.
    void OnRowsScrolled(int x);
    // The normalised band in layer client coordinates.
    ui::RECT GetBand() const;

    int32_t m_nXScroll = 0;
    int32_t m_nYScroll = 0;
    ui::RECT m_rcLayer;
    ui::POINT m_ptAnchor;
    ui::POINT m_ptCurrent;
    int32_t m_nLastX = 0, m_nXDirection = 0;
    int32_t m_nLastY = 0, m_nYDirection = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void OnMouseMove(ui::POINT p);
    void OnButtonUp();
    void Paint();

    CZETrackWnd* m_pWnd;
    CZEMultiSelTrackUnit* m_pSelection;
};
