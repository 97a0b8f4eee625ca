/*
 * Paints labels as text or as one picture, and runs a delayed tooltip by following the pointer.
 * Setting a picture releases the previous one first; the flags stored with it later decide how it
 * is fitted and whether it is deleted. Mouse moves go to SetHover, which takes the capture and
 * starts a timer, and the timer message pops the tip up. WindowProc does this only while a tooltip
 * object exists, so hover must end before that object goes.
 */
#include "ZEStatic.h"

#include <cstdio>
#include <functional>
#include <string>

#include "ZEScale.h"
#include "ZEToolTipCtrl.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Messages.h"
#include "ui/Window.h"

namespace {

// Selection frame colours: selected, not selected.
constexpr gdi::COLORREF kFrameSelected = 0xCB7E1B, kFrameIdle = 0xFE9D22;

// Mode 0 leaves the frames out, mode 2 puts them after a point and other modes after a semicolon:
// 1, 2, 3, 4 in mode 1 gives 01:02:03;04.
std::u16string TimeText(int mode, int h, int m, int s, int f)
{
    char text[32];
    if (mode == 0)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    else if (mode == 2)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", h, m, s, f);
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d;%02d", h, m, s, f);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

int EvenSize(int n) { return n / 2 * 2; }

} // namespace

gdi::RECT ZE_FitStaticPicture(const gdi::RECT& area, int w, int h, bool keepAspect)
{
    // A picture without width or height has no aspect to keep (the ratio
    // would be 0/0); it is not drawn at all.
    if (w <= 0 || h <= 0)
        return gdi::RECT{};
    const int W = area.Width(), H = area.Height();
    if (!keepAspect)
        return area;
    int dw = 0, dh = 0;
    // The side with the smaller scale fills the area and the other is derived from it. A 200 × 100
    // picture in 100 × 100 compares 1 > 0.5, so dw is 100, dh is 50 and y moves down 25.
    if (float(H) / float(h) > float(W) / float(w)) {
        dw = W;
        dh = EvenSize(int(float(h * W) / float(w)));
    } else {
        dh = H;
        dw = int(float(H * w) / float(h));
        // A width of 1 would be evened to 0 and the picture would not be drawn.
        if (dw != 1)
            dw = EvenSize(dw);
    }
    const int x = area.left + (W - dw) / 2, y = area.top + (H - dh) / 2;
    return gdi::RECT{x, y, x + dw, y + dh};
}

CZEStatic::CZEStatic() = default;

CZEStatic::~CZEStatic()
{
    if (m_pToolTip && m_pToolTip->GetSafeHwnd())
        m_pToolTip->DestroyWindow();
    ReleaseImage();
}

void CZEStatic::SetTooltipText(const std::u16string& text)
{
    if (text.empty()) {
        // Must come before the reset: once m_pToolTip is null, WindowProc no longer follows the
        // pointer and would not give up a capture or timer still held.
        SetHover(false);
        if (m_pToolTip && m_pToolTip->GetSafeHwnd())
            m_pToolTip->DestroyWindow();
        m_pToolTip.reset();
        return;
    }
    if (!GetSafeHwnd())
        return;
    if (!m_pToolTip) {
        auto tip = std::make_unique<CZEToolTipCtrl>();
        if (!tip->CreateTip(m_hWnd))
            return;
        m_pToolTip = std::move(tip);
    }
    m_pToolTip->SetText(text);
}

void CZEStatic::SetHover(bool hover)
{
    if (hover == m_bHover)
        return;
    // Stored before the capture changes, so the WM_CAPTURECHANGED that ReleaseCapture causes finds
    // the state already false and returns at once.
    m_bHover = hover;
    if (hover) {
        if (!ui::GetCapture())
            SetCapture();
        SetTimer(kTooltipTimer, kTooltipDelay, nullptr);
        return;
    }
    if (m_hWnd) {
        KillTimer(kTooltipTimer);
        if (ui::GetCapture() == m_hWnd)
            ui::ReleaseCapture();
    }
    if (m_pToolTip)
        m_pToolTip->Pop();
}

ui::LRESULT CZEStatic::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (m_pToolTip) {
        switch (message) {
        case ui::WM_MOUSEMOVE: {
            ui::RECT client;
            GetClientRect(&client);
            const ui::POINT at{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
            // With the capture held, moves outside the label arrive too, with coordinates that may
            // be negative; that is how leaving is noticed.
            SetHover(at.x >= client.left && at.x < client.right && at.y >= client.top && at.y < client.bottom);
            break;
        }
        case ui::WM_TIMER:
            if (wParam != kTooltipTimer)
                break;
            // Timers repeat, so this one is stopped at its first tick to show the tip once per
            // hover.
            KillTimer(kTooltipTimer);
            if (m_bHover) {
                ui::POINT at{};
                ui::GetCursorPos(&at);
                m_pToolTip->Popup(ui::POINT{at.x, at.y + ZE_ScaleInt(20)});
            }
            return 0;
        case ui::WM_LBUTTONDOWN:
        case ui::WM_RBUTTONDOWN:
        case ui::WM_CAPTURECHANGED:
        case ui::WM_DESTROY:
            SetHover(false);
            break;
        default:
            break;
        }
    }
    return ui::kit::Static::WindowProc(message, wParam, lParam);
}

void CZEStatic::ReleaseImage()
{
    // The not-owned flag belongs to this bitmap, so it is read first and then cleared with it. The
    // selection frame flag survives a change of picture.
    if (m_hBitmap) {
        if (!(m_nPictureFlags & ZE_STATIC_NOT_OWNED))
            gdi::DeleteObject(m_hBitmap);
        m_nPictureFlags &= uint8_t(~ZE_STATIC_NOT_OWNED);
        m_hBitmap = nullptr;
    } else {
        m_pImage.reset();
    }
    m_nPictureFlags &= uint8_t(~ZE_STATIC_KEEP_ASPECT);
}

void CZEStatic::SetBitmap(gdi::HBITMAP bitmap, bool owned, bool keepAspect)
{
    // Goes first because it clears flags set below. It deletes an owned bitmap, so the argument
    // must not be the owned one already held.
    ReleaseImage();
    if (keepAspect)
        m_nPictureFlags |= ZE_STATIC_KEEP_ASPECT;
    if (!owned)
        m_nPictureFlags |= ZE_STATIC_NOT_OWNED;
    m_bTextOverPicture = 0;
    m_hBitmap = bitmap;
    if (m_hWnd)
        Invalidate();
}

void CZEStatic::SetImage(ZEImagePtr image, bool keepAspect)
{
    ReleaseImage();
    if (keepAspect)
        m_nPictureFlags |= ZE_STATIC_KEEP_ASPECT;
    m_bTextOverPicture = 0;
    m_pImage = std::move(image);
    if (m_hWnd)
        Invalidate();
}

void CZEStatic::WithTextFont(const std::function<void()>& paint)
{
    // The bold skin font stands in for the control's font while painting.
    gdi::HFONT font = nullptr;
    if (m_bBoldSkinFont) {
        const CZEUIResources* resources = CZEUIResources::Get();
        font = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 10, ZE_FONT_BOLD);
    }
    const gdi::HFONT saved = GetFont();
    // The last argument 0 asks for no redraw, which would otherwise invalidate the label from
    // within its own painting.
    if (font)
        SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    paint();
    if (font)
        SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(saved), 0);
}

void CZEStatic::OnDraw(gdi::Dc* dc, const ui::RECT& rect)
{
    const bool picture = m_hBitmap || m_pImage;
    if (!picture) {
        // Direct text skips the background, the border and the bold font.
        if (m_bDirectText) {
            DrawLabelText(dc, rect);
            return;
        }
        if (m_clrBackground == 0xFFFFFFFFu) {
            // The kit's own paint (what lies under the label, then the text).
            WithTextFont([&] { ui::kit::Static::OnDraw(dc, rect); });
            return;
        }
        {
            dc->FillSolidRect(rect, m_clrBackground);
            if (m_clrBorder != 0xFFFFFFFFu) {
                gdi::HBRUSH border = gdi::CreateSolidBrush(m_clrBorder);
                dc->FrameRect(rect, border);
                gdi::DeleteObject(border);
            }
        }
        WithTextFont([&] { DrawLabelText(dc, rect); });
        return;
    }
    ui::RECT area = rect;
    if (m_clrBackground != 0xFFFFFFFFu)
        dc->FillSolidRect(area, m_clrBackground);
    if (m_clrBorder != 0xFFFFFFFFu) {
        dc->FillSolidRect(area, m_clrBorder);
        area = ui::RECT{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
    }
    const QImage image = m_hBitmap ? m_hBitmap->Picture() : *m_pImage;
    const ui::RECT drawn =
        ZE_FitStaticPicture(area, image.width(), image.height(), m_nPictureFlags & ZE_STATIC_KEEP_ASPECT);
    if (drawn.Width() > 0 && drawn.Height() > 0)
        dc->DrawImage(drawn, image);
    // Drawn after the picture and around area, not around the fitted picture, so it lies on top
    // where the two meet.
    if (m_nPictureFlags & ZE_STATIC_SELECT_FRAME) {
        gdi::HBRUSH frame = gdi::CreateSolidBrush(m_bFrameSelected ? kFrameSelected : kFrameIdle);
        dc->FrameRect(area, frame);
        gdi::DeleteObject(frame);
    }
    if (m_bTextOverPicture)
        WithTextFont([&] { DrawLabelText(dc, rect); });
}

CZETimeStatic::CZETimeStatic() { m_clrText = 0x444444; }

// Changing the time fields or the mode does not alter the label until this is called.
void CZETimeStatic::UpdateText()
{
    SetWindowText(TimeText(m_nMode, m_nHours, m_nMinutes, m_nSeconds, m_nFrames).c_str());
}

bool CZETimeStatic::CalcIdealSize(gdi::SIZE& size) const
{
    const gdi::HFONT font = GetFont();
    if (!font)
        return false;
    const int m = ZE_ScaleInt(2);
    // Zeros take the place of the current digits, so the size stays the same while the time runs.
    // With m = 2, each dimension gains 2 + 4 = 6 pixels.
    const std::u16string zero = TimeText(m_nMode, 0, 0, 0, 0);
    size.cx = ZE_GetTextWidth(zero.c_str(), font) + 2 + 2 * m;
    size.cy = ZE_GetFontLineHeight(font) + 2 + 2 * m;
    return true;
}
