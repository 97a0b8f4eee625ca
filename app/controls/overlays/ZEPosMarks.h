// Position marks floating over a host window as layered, never-activated
// tool pop-ups drawn into their own 32-bit surface:
// - CZEPosBar: the timeline's play-position marker, a head (picture or
//   block) over a one-pixel line. Its owner moves it to a pixel position
//   within a range; outside the range it hides itself. It hands the mouse on
//   to a target window and key presses to an owner callback.
// - CZEPosGuideCtrl: a guide line (optionally headed) shown while the user
//   drags or trims, limited to an optional span outside which it hides; its
//   surface is painted once.
// - CZESelectBar: the strip along a pane that shows whether the pane is the
//   selected one (a plain child window).
// Positions, ranges and spans are pixels of the owner's client area; the
// marks keep their screen top. CZEMarkLayerWnd is their layered base, a
// layered window (CZELayerWnd) whose surface follows its size. Window objects
// belong to their creators; UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ZEImageHelpers.h"
#include "ZELayerWnd.h"
#include "ZEWnd.h"

class CZEMarkLayerWnd : public CZELayerWnd {
public:
    ~CZEMarkLayerWnd() override;
    using CZELayerWnd::CreateLayer;
    // A hidden no-activate layered tool pop-up owned by owner, placed and
    // sized later; FALSE (logged) when its memory context cannot be made.
    virtual ui::BOOL CreateLayer(ui::Wnd* owner);
    // Showing paints the mark (PaintLayer) without activating it.
    void Show(bool show) override;
    // Draws the surface and pushes it.
    virtual void PaintLayer() = 0;
    // Key-down hook: non-zero eats the key.
    virtual int OnLayerKey(ui::MSG*) { return 0; }
    // Shown, not minimised, with a surface.
    bool IsPaintable();

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

// CZEPosBar::m_nFlags.
inline constexpr uint8_t ZE_POSBAR_HELD_HIDDEN = 0x02, ZE_POSBAR_OUT_OF_RANGE = 0x04, ZE_POSBAR_INACTIVE = 0x08;

using ZEPosBarKeyProc = bool (*)(int kind, ui::MSG* message, void* context);

class CZEPosBar : public CZEMarkLayerWnd {
public:
    CZEPosBar();
    ~CZEPosBar() override;

    // A hidden bar over parent: the surface 7 × 32 (scaled), the head pictures.
    virtual ui::BOOL Create(ui::Wnd* parent);
    void Show(bool show) override;
    // Moves the bar to position p of the range; answers 0 when nothing moved.
    bool SetPosition(int position, bool force);
    void Refresh();
    void PaintLayer() override;
    int OnLayerKey(ui::MSG* message) override;

    uint8_t m_nFlags = 0;
    gdi::COLORREF m_clrLine = 0x5636F2;
    ui::Wnd* m_pMouseTarget = nullptr;
    int m_nHeadHeight;
    int m_nLineWidth = 1;
    int m_nLineX;
    int m_nRangeStart = 0, m_nRangeEnd = 0;
    int m_nPosition = 0;
    void* m_pKeyContext = nullptr;
    ZEPosBarKeyProc m_pKeyProc = nullptr;
    ZEImagePtr m_pHead, m_pInactiveHead;
    gdi::SIZE m_szHead{};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEPosGuideCtrl : public CZEMarkLayerWnd {
public:
    explicit CZEPosGuideCtrl(gdi::COLORREF color, int headPictureId = 0);
    ~CZEPosGuideCtrl() override;

    void MoveTo(int x);
    void PaintLayer() override;
    void DrawGuide(gdi::Dc* dc, const gdi::RECT& rect);
    // Limits the guide to [start, end] (host pixels); null-like when cleared.
    void SetSpan(int start, int end);
    void ClearSpan() { m_pSpan.reset(); }

    uint8_t m_nFlags = 0; // 0x01 the surface is painted
    int m_nLeftGap = 0, m_nRightGap = 0;
    std::unique_ptr<int[]> m_pSpan;
    gdi::COLORREF m_clrColor;
    int m_nPictureWidth = 0, m_nPictureHeight = 0;
    int m_nHeadHeight = 0;
    int m_nLineWidth = 1;
    int m_nLineX = 0;
    ZEImagePtr m_pHead;
};

class CZESelectBar : public CZEWnd {
public:
    int m_bSelected = 0;
    gdi::COLORREF m_clrColor = 0x111111;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
