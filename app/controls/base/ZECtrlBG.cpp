/*
 * Keeps a control's skin records, paints the window frame around its client area from them, and
 * separately draws a drop-down's state image. Since the background setters drop the frame record
 * too, a frame has to be assigned after the background.
 */
#include "ZECtrlBG.h"

#include "ZEDraw.h"
#include "ZEImageHelpers.h"
#include "ZEMemDC.h"
#include "ZEScale.h"
#include "ui/Window.h"

void CZECtrlBG::Drop()
{
    m_pBGImage.reset();
    m_pFrameImage.reset();
}

void CZECtrlBG::SetDefaultBackground() { SetBackgroundImage(kDefaultBackground, 15); }

void CZECtrlBG::SetBackgroundImage(int imageId, int cornerMask)
{
    Drop();
    if (cornerMask == 15) {
        auto record = std::make_unique<CZE1SegImgData>();
        record->m_nCornerId = imageId;
        m_pBGImage = std::move(record);
    } else {
        auto record = std::make_unique<CZE1SegImgXWayData>();
        record->m_nCornerId = imageId;
        record->m_nRoundCorners = uint8_t(cornerMask);
        m_pBGImage = std::move(record);
    }
}

void CZECtrlBG::SetBackground3Seg(const int* imageIds, bool vertical)
{
    Drop();
    // The old records are gone by now, so a null array leaves the control with no background;
    // otherwise it must hold three ids.
    if (!imageIds)
        return;
    std::unique_ptr<CZE3SegImgData> record;
    if (vertical)
        record = std::make_unique<CZEVert3SegImgData>();
    else
        record = std::make_unique<CZEHorz3SegImgData>();
    record->m_nFirstId = imageIds[0];
    record->m_nMiddleId = imageIds[1];
    record->m_nLastId = imageIds[2];
    m_pBGImage = std::move(record);
}

void CZECtrlBG::DrawNcFrame(ui::HWND window, gdi::COLORREF color, gdi::COLORREF frameColor)
{
    if (!window || !ui::IsWindowVisible(window))
        return;
    gdi::Dc* dc = ui::GetWindowDC(window);
    if (!dc)
        return;
    gdi::RECT whole, client;
    ui::GetWindowRect(window, &whole);
    ui::GetClientRect(window, &client);
    gdi::POINT origin{0, 0};
    ui::ClientToScreen(window, &origin);
    // The client area in window coordinates: with the window at (100, 100) and the client origin
    // at (108, 130) on screen, it starts at (8, 30). Excluding it keeps the frame off the client's
    // pixels.
    const gdi::RECT inner{origin.x - whole.left, origin.y - whole.top, origin.x - whole.left + client.Width(),
                          origin.y - whole.top + client.Height()};
    const gdi::RECT rect{0, 0, whole.Width(), whole.Height()};
    dc->ExcludeClipRect(inner);
    {
        // The buffer's lifetime ends with this block, while the client area is still clipped out
        // and dc is still held.
        CZEMemDC buffer;
        buffer.Begin(dc, rect, true);
        gdi::Dc* target = buffer ? buffer.GetDC() : dc;
        if (m_pBGImage)
            m_pBGImage->PaintRect(target, rect, color, m_clrOuter);
        else
            target->FillSolidRect(rect, color);
        if (m_pFrameImage && frameColor != 0xFFFFFFFFu)
            m_pFrameImage->PaintRect(target, rect, frameColor, 0xFFFFFFFFu);
    }
    dc->SelectClipRgn(nullptr);
    ui::ReleaseDC(window, dc);
}

CZECtrlExtOper::CZECtrlExtOper(int openImage) : m_nOpenImage(openImage), m_nRightMargin(ZE_ScaleInt(7)) {}

int CZECtrlExtOper::ImageForState(uint32_t state) const
{
    const struct {
        uint32_t bit;
        int image;
    } rules[] = {{ZE_EXT_DISABLED, m_nDisabledImage},
                 {ZE_EXT_OPEN, m_nOpenImage},
                 {ZE_EXT_HOT, m_nHotImage},
                 {ZE_EXT_HOT2, m_nHotImage}};
    // The first matching rule with a nonzero image wins: open and hot together give the open
    // image, or the hot one when m_nOpenImage is 0.
    for (const auto& rule : rules)
        if ((state & rule.bit) && rule.image)
            return rule.image;
    return m_nNormalImage;
}

void CZECtrlExtOper::Draw(gdi::Dc* dc, gdi::RECT& rect, uint32_t state)
{
    const int image = ImageForState(state);
    if (!image || !dc)
        return;
    ZEImagePtr picture = ZE_LoadScaledPngResource(image);
    if (!picture || picture->isNull())
        return;
    const int s = ZE_ScaleInt(16);
    gdi::RECT box;
    box.right = rect.right - m_nRightMargin;
    box.left = box.right - s;
    box.top = rect.top + (rect.Height() - s) / 2;
    box.bottom = box.top + s;
    // At scale 1, a right edge of 200 and a margin of 7 put the box at 177 to 193 and leave the
    // caption up to 170.
    rect.right = box.left - m_nRightMargin;
    ZE_DrawImageStretched(dc, picture.get(), box);
}
