/*
 * Shows one message balloon at a time for the frame: each call drops the previous balloon, then
 * builds a new one in a local pointer, sizes it, lays out its text and places it by its tail
 * before the frame takes ownership and shows it.
 */
#include "MainFrm.h"

#include "VXLog.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"

namespace {

constexpr int kWidth = 217, kHeight = 82, kRaise = 10;
constexpr int kTailWidth = 16, kTailHeight = 10;
constexpr int kTailDown = 12, kTailDownLeft = 10;
constexpr uint32_t kPreviewLeft = 0x2; // frame option: the preview pane on the left

} // namespace

void CMainFrame::ShowPopupMessage(const SZE_POPUP_MSG_REQUEST* request)
{
    m_pPopupMsg.reset(); // hidden and destroyed with its timer
    // A null request therefore just takes the current balloon away.
    if (!request || !m_hWnd)
        return;
    auto balloon = std::make_unique<CZEPopupMsgLayerWnd>();
    if (!balloon->CreateLayer(this)) {
        VXI_LogOut(EVX_LOG_WARNING, "CMainFrame: the message balloon could not be made");
        return;
    }
    const CZEUIResources* resources = CZEUIResources::Get();
    balloon->m_hFont = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, 0);
    balloon->m_strText = request->text;
    balloon->m_nTailPos = (m_nFrmOption & kPreviewLeft) ? kTailDownLeft : kTailDown;
    balloon->m_nTailWidth = ZE_ScaleInt(kTailWidth);
    balloon->m_nTailHeight = ZE_ScaleInt(kTailHeight);
    balloon->SetWindowPos(nullptr, 0, 0, ZE_ScaleInt(kWidth), ZE_ScaleInt(kHeight),
                          ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    // Tail and window size are set before this call; the body rectangle and tail tip are read only
    // after it.
    balloon->BuildPath();
    // The text in the body, inside the bubble's border and text inset.
    const int border = ZE_ScaleInt(7), inset = ZE_ScaleInt(10);
    // At scale 1 the text starts 17 in from each side of the body and 7 from its top and bottom.
    balloon->m_rcText = ui::RECT{balloon->m_rcBody.left + inset + border, balloon->m_rcBody.top + border,
                                 balloon->m_rcBody.right - inset - border, balloon->m_rcBody.bottom - border};
    // The tail's tip at the point raised by 10.
    const ui::POINT anchor{request->point.x, request->point.y - ZE_ScaleInt(kRaise)};
    // With the tip at (30, 80) in the balloon and a requested point of (500, 400), scale 1 gives
    // anchor (500, 390) and window origin (470, 310).
    balloon->SetWindowPos(nullptr, anchor.x - balloon->m_ptTailTip.x, anchor.y - balloon->m_ptTailTip.y, 0, 0,
                          ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    m_pPopupMsg = std::move(balloon);
    m_pPopupMsg->Show(true);
}
