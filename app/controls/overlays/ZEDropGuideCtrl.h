// The floating guide shown while something is dragged over a drop target:
// CZEDropGuideCtrl is a layered window showing a picture with an insertion
// line (its hot spot follows the pointer), and CZEDropContentsWnd, a second
// layered window over the target's screen area, frames the rectangle where
// the drop would land (white, or amber while the place is valid).
// CZEFieldPlaceData is the record of the drop place the guide hands out.
// The guide owns its picture, its drop-contents window and its place record;
// the target is only referred to. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ZEBitmap.h"
#include "ZELayerWnd.h"
#include "gdi/GdiTypes.h"

class CZEFieldPlaceData {
public:
    virtual ~CZEFieldPlaceData() = default;
    int32_t m_nIndex = -1;
    int32_t m_nValue = 0;
};

class CZEDropContentsWnd : public CZELayerWnd {
public:
    static constexpr gdi::COLORREF kNormal = 0xFFFFFF, kActive = 0x00CAFF;

    // Clears the surface to the layer colour, fills each rectangle with the
    // current colour at alpha 51 and frames it with a 1-pixel border of the
    // same colour, then pushes the surface (only while shown).
    void PaintLayer();

    uint8_t m_nFlags = 0; // bit 0: the active colour
    gdi::COLORREF m_crNormal = kNormal;
    gdi::COLORREF m_crActive = kActive;
    std::vector<ui::RECT> m_rects; // client coordinates

protected:
    // WM_SIZE: the surface follows the window's size.
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEDropGuideCtrl : public CZELayerWnd {
public:
    enum : uint8_t {
        FLAG_INITIALISED = 0x1,
        FLAG_DROP_RECT = 0x2,
        FLAG_PICTURE = 0x8,
    };
    static constexpr gdi::COLORREF kLineColor = 0x666666;

    ~CZEDropGuideCtrl() override;

    // Once only: the flags of the picture, the mode (0 takes the drop-guide
    // option (5, 8): 1 → 3, 2 → 4, else 2) and, over a non-empty screen area,
    // the drop-contents window.
    void Init(int mode, int unused, bool showPicture);
    // Shows the guide with its surface and the drop-contents window, or hides
    // both.
    void Show(bool show) override;
    // Moves the guide horizontally so that its hot spot lies at screen x, and
    // stores the target index.
    void MoveTo(int x, int index);
    // A new target resets the guide and clears the drop-contents window.
    void SetTarget(void* target);
    // No target index, inactive, no rectangles; repainted.
    void Reset();
    // While active: the screen rectangle becomes the drop-contents window's
    // only rectangle; repainted.
    void SetDropRect(const ui::RECT& screen);
    // Draws the picture (or the placeholder fill) and the insertion line,
    // pushes the surface; then the drop-contents window.
    void PaintLayer();
    // The place record (made on first request once initialised); null before
    // Init.
    CZEFieldPlaceData* GetPlaceData();

    uint8_t m_nFlags = 0;
    int m_nMode = 0;
    int m_bActive = 0;
    int m_bPlaceholderFill = 0;
    int m_nLineWidth = 0;
    int m_nHotX = 0;
    int m_nTargetIndex = -1;
    void* m_pTarget = nullptr;
    std::unique_ptr<CZEBitmap> m_pPicture;
    ui::RECT m_rcScreenArea{};
    std::unique_ptr<CZEDropContentsWnd> m_pDropContents;
    std::unique_ptr<CZEFieldPlaceData> m_pPlaceData;

private:
    void ClearDropContents();
};
