// The bar controls that place frame values along a thin bar and report drags
// to the parent with ZE_CTRL_NOTIFY2 code 1 and a record the parent deletes:
// - CZESectionCtrl: a section (start and end handles), a play cursor and an
//   optional end limit the bar is filled to; section records (kind 2).
// - CZERangeCtrl: a zoomable, horizontally scrolled seek bar with one handle
//   and auto-repeat at its edges; seek records (kind 3).
// Value-to-pixel arithmetic is float with halves to even; an empty range
// never divides (everything at the low end, every point the minimum).
// Button windows; the window objects belong to their creators; UI thread.
#pragma once

#include <cstdint>

#include "ZECNotifyData.h"
#include "ZEImageHelpers.h"
#include "ui/kit/Button.h"

// CZESectionCtrl::m_nFlags.
inline constexpr uint32_t ZE_SECTION_PICTURES = 0x01, ZE_SECTION_LAID_OUT = 0x02, ZE_SECTION_CURSOR_INSIDE = 0x04,
                          ZE_SECTION_HANDLES = 0x08, ZE_SECTION_DISABLED = 0x10, ZE_SECTION_CURSOR_HIDDEN = 0x20,
                          ZE_SECTION_PRESSED = 0x40, ZE_SECTION_EMPTY = 0x80, ZE_SECTION_FIRST_REPORTED = 0x100;
// Drag and hover kinds.
inline constexpr uint8_t ZE_SECTION_START = 1, ZE_SECTION_END = 2, ZE_SECTION_CURSOR = 3, ZE_SECTION_BAR = 4;
// The auto-repeat timer of the range control.
inline constexpr uintptr_t ZE_RANGE_REPEAT_TIMER = 10002;

// True when both ends are -1 (an unset range).
inline bool ZE_IsIndexRangeEmpty(const int* range) { return range[0] == -1 && range[1] == -1; }

class CZESectionCtrl : public ui::kit::Button {
public:
    CZESectionCtrl();
    ~CZESectionCtrl() override;

    virtual void SetRange(int minimum, int maximum, int endLimit, bool redraw);
    virtual bool LoadPictures();
    virtual void ReleasePictures();
    virtual void Layout();
    virtual void DrawBar(gdi::Dc* dc, const gdi::RECT& client);
    virtual gdi::RECT GetPartRect(int kind);
    virtual bool HitGrab(ui::POINT point);
    virtual bool HitHover(ui::POINT point);
    virtual bool DragTo(int x);
    virtual void BeginDrag(ui::POINT point);
    // A new record of the drag (null without a drag kind); the caller sends it.
    virtual CZENotifySectionData* MakeNotifyData(int phase);

    void SetPos(int value);
    // Moves a value an owner keeps (start, end or a subclass's mark) with its
    // pixel; answers whether it changed.
    bool MoveHandle(int kind, int& pixel, int& value, int newValue);
    int ValueToPixel(int value) const;
    int PixelToValue(int pixel) const;

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;

    uint32_t m_nFlags = 0;
    uint8_t m_nDragKind = 0;
    uint8_t m_nHoverKind = 0;
    int m_nHandleWidth = 0, m_nHandleHeight = 0;
    int m_nCursorWidth = 0;
    int m_nBarPictureHeight = 0;
    int m_nHalfCursor = 0;
    int m_nMin = -1, m_nMax = 100;
    int m_nLowPixel = -1, m_nHighPixel = 0;
    int m_nEndLimit = -1;
    int m_nEndLimitPixel = -1;
    int m_nStart = 0, m_nEnd = 100;
    int m_nStartPixel = -1, m_nEndPixel = -1;
    int m_nCursor = 0;
    int m_nDragOffset = 0;
    int m_nMargin = 0;
    gdi::COLORREF m_clrBackground = 0x1C1C1C;
    gdi::COLORREF m_clrBar = 0x111111;
    gdi::COLORREF m_clrFill = 0x353535;
    int m_nHandleTop = -1;
    int m_nCursorPixel = -1;
    int m_nSnap = 0;
    int m_nCachedId = 0;
    ZEImagePtr m_pCursor, m_pHandle, m_pCachedHandle;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The drag step of a move (jump: the press itself).
    void DragStep(ui::POINT point, bool jump);
    void Send(int phase);
    const gdi::Image* HandlePicture(int kind);
};

class CZERangeCtrl : public ui::kit::Button {
public:
    CZERangeCtrl();
    ~CZERangeCtrl() override;

    void SetRange(int length);
    int SetPos(int value);
    bool SetPosFromPixel(int x);
    bool SetScrollOffset(int offset);
    int GetPos() const { return m_nValue; }
    int ValueToPixel(int value) const;
    int PixelToValue(int pixel) const;
    gdi::RECT HandleRect() const;

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;

    int m_nMinPixelsPerUnit = 3;
    int m_nScroll = 0;
    int m_nContentWidth = 0;
    int m_nVisibleWidth = 0;
    ui::POINT m_ptRepeat{0, 0};
    float m_fPixelsPerUnit = 0;
    int m_nMin = -1, m_nMax = -1;
    uint8_t m_nFlags = 0; // 0x01 picture, 0x02 position pixel valid, 0x04 read-only, 0x08 handle hidden, 0x10 first move reported
    uint8_t m_nDragState = 0;
    int m_nHandleWidth = 0;
    int m_nHandleAreaHeight = 0;
    int m_nValue = 0;
    int m_nHalfHandle = 0;
    gdi::COLORREF m_clrBackground = 0x111111;
    int m_nPosPixel = -1;
    ZEImagePtr m_pHandle;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool HasRange() const { return !(m_nMin == -1 && m_nMax == -1); }
    void Recompute();
    void MoveStep(ui::POINT point, bool jump);
    void Send(int phase);
};
