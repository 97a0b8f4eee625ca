// CZETrackSelUnitMouse: the rubber band of the timeline. A transparent layer
// over the whole timeline window, opened hidden at a press on empty row
// space; once shown it draws the band from the press point to the pointer,
// has the timeline window select every unit under it at each pointer step and
// scrolls the rows when the pointer leaves the window. Its release posts
// notification 23 to the timeline window, which closes it. Owned by the
// multi-selection; UI thread. The base it shares with the group's drag
// layer, their auto-scroll and their boxes are here too.
#pragma once

#include "ZELayerWnd.h"

class CZEMultiSelTrackUnit;
class CZETrackWnd;
class QPainter;
class QRect;

// The band's colour (filled at alpha 51, framed opaque).
inline constexpr gdi::COLORREF ZE_BAND_COLOR = 0x2707B3;

// The rows scrolled by the distance p (layer client coordinates) lies beyond
// the layer's screen rectangle: code 1 of ZE_DEFERRED_COMMAND to the window
// vertically, code 0 horizontally, from the scroll positions given. Points
// on the edges count as inside.
void ZE_AutoScrollRows(CZETrackWnd* window, const ui::Wnd& layer, const ui::RECT& screen, ui::POINT p, int xScroll,
                       int yScroll);

// Fills box at fillAlpha and frames it with a one-pixel opaque edge.
void ZE_PaintLayerBox(QPainter& painter, const QRect& box, gdi::COLORREF color, int fillAlpha);

// The base of the timeline window's pointer layers (the band, the group's
// drag layer): the directions of the pointer's steps, its moves and release
// handed on, the surface following the window's size.
class CZETrackPointerLayer : public CZELayerWnd {
public:
    int32_t m_nLastX = 0, m_nXDirection = 0; // 1 right, 2 left
    int32_t m_nLastY = 0, m_nYDirection = 0; // 1 down, 2 up

protected:
    // The directions start anew from p.
    void StartDirections(ui::POINT p);
    // Records the step's directions; false while none is known yet.
    bool TrackDirections(ui::POINT p);
    virtual void OnPointerMove(ui::POINT p) = 0;
    virtual void OnPointerUp() = 0;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZETrackSelUnitMouse : public CZETrackPointerLayer {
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

private:
    void OnPointerMove(ui::POINT p) override;
    void OnPointerUp() override;
    void Paint();

    CZETrackWnd* m_pWnd;
    CZEMultiSelTrackUnit* m_pSelection;
};
