// Mix-ins of the skinned controls: CZECtrlBG owns the skin records of a
// control's background and frame and the colour outside its rounded corners,
// and paints the control's non-client frame from them; CZECtrlExtOper draws a
// drop-down control's state chevron at the right end of a rectangle and
// hands the rest back for the caption (CZECtrlDrapOper opens upwards). Plain
// objects held by their controls; UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ZEImgData.h"
#include "gdi/Dc.h"
#include "ui/UiTypes.h"

class CZECtrlBG {
public:
    static constexpr int kDefaultBackground = 3333; // a 5 x 5 corner

    explicit CZECtrlBG(gdi::COLORREF outer) : m_clrOuter(outer) {}
    virtual ~CZECtrlBG() = default;

    // Each setter drops both records first (the frame too), then makes the
    // background.
    void SetDefaultBackground();
    // A rounded record of the image; mask 15 rounds all corners, any other
    // mask only its corners (1 top-left, 2 top-right, 4 bottom-left, 8
    // bottom-right).
    void SetBackgroundImage(int imageId, int cornerMask);
    void SetBackground3Seg(const int* imageIds, bool vertical);
    // Paints the window's non-client area: the background record tinted
    // with color on the outer colour (or color alone without one), then the
    // frame record in frameColor unless that is -1.
    void DrawNcFrame(ui::HWND window, gdi::COLORREF color, gdi::COLORREF frameColor);

    gdi::COLORREF m_clrOuter;
    std::unique_ptr<CZEImgData> m_pBGImage;
    std::unique_ptr<CZEImgData> m_pFrameImage;

private:
    void Drop();
};

// State bits of CZECtrlExtOper::Draw.
inline constexpr uint32_t ZE_EXT_DISABLED = 0x1, ZE_EXT_OPEN = 0x2, ZE_EXT_HOT = 0x4, ZE_EXT_HOT2 = 0x8;

class CZECtrlExtOper {
public:
    explicit CZECtrlExtOper(int openImage);
    virtual ~CZECtrlExtOper() = default;

    // Draws the state's chevron at the right of rect and leaves rect to the
    // caption; nothing (rect untouched) when no image applies or it cannot
    // be loaded.
    virtual void Draw(gdi::Dc* dc, gdi::RECT& rect, uint32_t state);
    // The image id the state shows (0 for none).
    int ImageForState(uint32_t state) const;

    int m_nNormalImage = 873;
    int m_nHotImage = 872;
    int m_nOpenImage;
    int m_nDisabledImage = 3342;
    int m_nRightMargin;
};

class CZECtrlDrapOper : public CZECtrlExtOper {
public:
    CZECtrlDrapOper() : CZECtrlExtOper(880) {}
};
