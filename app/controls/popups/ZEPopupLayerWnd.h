// CZEPopupLayerWnd: a layered bubble, a rounded rectangle with a triangular
// tail at one of twelve positions around the body (1-3 on top, 4-6 left, 7-9
// right, 10-12 at the bottom, each from the side's start to its end; 0 none).
// Owners set the fields, call BuildPath after every change of size or tail
// settings and place the window so that the tail tip lands on the point it
// refers to (window position = target point - tail tip). The surface follows
// the window's size. The window object belongs to its owner; UI thread only.
#pragma once

#include <QPainterPath>

#include "ZELayerWnd.h"
#include "gdi/GdiTypes.h"

class CZEPopupLayerWnd : public CZELayerWnd {
public:
    CZEPopupLayerWnd();

    using CZELayerWnd::CreateLayer;
    // A hidden bubble owned by owner, placed and sized later.
    ui::BOOL CreateLayer(ui::Wnd* owner) { return CreateLayer(nullptr, owner, false); }
    // Showing paints the bubble (PaintLayer) without activating it.
    void Show(bool show) override;

    // The outline of the client rectangle less the tail height on every side
    // and the outline width; stores the body rectangle and the tail tip.
    void BuildPath();
    // Clears the surface to the (transparent) layer colour, fills and
    // outlines the path and pushes the surface; nothing while hidden.
    virtual void PaintLayer();

    bool m_bHasPath = false;
    QPainterPath m_path;
    gdi::COLORREF m_crFill = 0x2D2D2D;
    gdi::COLORREF m_crOutline = 0x444444;
    int m_nFillAlpha = 255;
    int m_nOutlineAlpha = 255;
    int m_nOutlineWidth;
    int m_nArcSize = 0;
    int m_nTailOffset = 0;
    int m_nTailPos = 0;
    int m_nTailWidth = 0;
    int m_nTailHeight = 0;
    ui::POINT m_ptTailTip{0, 0};
    ui::RECT m_rcBody{};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
