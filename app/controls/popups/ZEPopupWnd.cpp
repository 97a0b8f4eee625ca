/*
 * Shows a small topmost notice near a point without taking the activation. The notice window is a
 * bare frame that supplies position and colours; a content dialog, made its child, draws the
 * picture and decides the size. Create makes the frame empty, builds the content, then places
 * both, since the size is known only after the content is set up.
 */
#include "ZEPopupWnd.h"

#include <algorithm>

#include "VXLog.h"
#include "ZEItemPopupDlg.h"
#include "ZEScale.h"
#include "ZETrackPopupDlg.h"
#include "ui/ClassRegistry.h"
#include "ui/Screen.h"

namespace {

constexpr char16_t kNoticeClass[] = u"ZEPopupNotice";
constexpr gdi::COLORREF kNoticeGrey = 0x2D2D2D; // the visual manager's pop-up face

bool RegisterNoticeClass()
{
    // The class is registered once; later notices find it and reuse it.
    if (ui::FindWindowClass(kNoticeClass))
        return true;
    ui::WNDCLASSW wc;
    wc.style = ui::CS_SAVEBITS;
    wc.lpfnWndProc = &ui::DefWindowProc;
    wc.lpszClassName = kNoticeClass;
    return ui::RegisterClass(&wc) != 0;
}

} // namespace

// ---- Content dialog -------------------------------------------------------

CZEPopupDlg::CZEPopupDlg() : CZEDialog(ZE_POPUP_DLG_TEMPLATE, nullptr) {}

CZEPopupDlg::~CZEPopupDlg() { DestroyWindow(); }

ui::BOOL CZEPopupDlg::CreatePopupDlg(const SZE_POPUP_PARAMS& params, CZEPopupWnd* parent, const gdi::SIZE* size)
{
    m_pParentPopup = parent;
    if (!Create(ZE_POPUP_DLG_TEMPLATE, parent))
        return ui::FALSE;
    // The template is a pop-up; inside the notice the content is its child.
    ModifyStyle(ui::WS_POPUP, ui::WS_CHILD);
    // The style change has to come first, because SetParent does not alter WS_POPUP or WS_CHILD
    // itself.
    if (parent && parent->GetSafeHwnd())
        ui::SetParent(GetSafeHwnd(), parent->GetSafeHwnd());
    m_params = params;
    if (size) {
        m_size = gdi::SIZE{ZE_ScaleInt(size->cx), ZE_ScaleInt(size->cy)};
        SetWindowPos(nullptr, 0, 0, m_size.cx, m_size.cy, ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    }
    // Runs last, so the contents can rely on the parameters, the parent and any given size.
    InitPopupContents();
    return ui::TRUE;
}

void CZEPopupDlg::DrawPopup(gdi::Dc* dc)
{
    ui::RECT client;
    GetClientRect(&client);
    // The notice's own background colour wins; the grey serves when there is no parent or it
    // declines.
    if (!m_pParentPopup || !m_pParentPopup->OnFillBackground(dc, client))
        dc->FillSolidRect(client, kNoticeGrey);
    if (m_pPicture && !m_pPicture->isNull())
        dc->DrawImage(m_rcPicture, *m_pPicture);
}

ui::LRESULT CZEPopupDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_ERASEBKGND) {
        if (wParam)
            DrawPopup(reinterpret_cast<gdi::Dc*>(wParam));
        // Answers 1 even without a context, so the default erase never paints over the content.
        return 1;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- Notice window --------------------------------------------------------

ui::POINT ZE_PlacePopupNotice(ui::POINT p, gdi::SIZE& size)
{
    // At scale 1, pointer (1900, 1000), size 200 × 80 and work area 1920 × 1040: the shifted point
    // (1910, 1020) overflows both ways and becomes (1700, 920), so the notice ends exactly at the
    // pointer.
    const int ten = ZE_ScaleInt(10), two = ZE_ScaleInt(2);
    p.x += ten;
    p.y += 2 * ten;
    ui::Monitor monitor;
    ui::RECT work{0, 0, 0, 0};
    if (ui::Screen::MonitorFromPoint(p, monitor) || ui::Screen::PrimaryMonitor(monitor))
        work = monitor.work;
    // Shrinks the caller's size before the fit tests below use it. With no monitor found the work
    // area is empty and the size becomes 0.
    size.cx = std::min<int>(size.cx, std::max(0, work.right - work.left - two));
    size.cy = std::min<int>(size.cy, std::max(0, work.bottom - work.top - two));
    if (p.x < work.left)
        p.x = work.left;
    else if (p.x + size.cx > work.right)
        p.x = p.x - size.cx - ten; // to the pointer's left
    if (p.y < work.top)
        p.y = work.top;
    else if (p.y + size.cy > work.bottom)
        p.y = p.y - size.cy - 2 * ten; // above the pointer
    return p;
}

CZEPopupWnd::CZEPopupWnd(bool itemPopup, gdi::COLORREF first, gdi::COLORREF second, gdi::COLORREF third)
    : m_bItemPopup(itemPopup ? 1 : 0), m_crSettings{first, second, third}
{
}

CZEPopupWnd::~CZEPopupWnd()
{
    // The content goes first: it is a child of this window and calls back into it when drawing.
    m_pDlg.reset();
    DestroyWindow();
}

// The second colour is the background in both kinds; the text uses the third for item notices,
// otherwise the first.
gdi::COLORREF CZEPopupWnd::GetTextColor() const { return m_bItemPopup ? m_crSettings[2] : m_crSettings[0]; }

bool CZEPopupWnd::OnFillBackground(gdi::Dc* dc, const ui::RECT& rect)
{
    if (!dc)
        return false;
    dc->FillSolidRect(rect, m_crSettings[1]);
    return true;
}

ui::BOOL CZEPopupWnd::Create(ui::Wnd* owner, const SZE_POPUP_PARAMS& params, void* menu, ui::POINT point,
                             void* itemRecord)
{
    m_pOwner = owner;
    m_pMenu = menu;
    auto* item = static_cast<CZEItemData*>(itemRecord);
    // Checked before any window exists, so this failure leaves nothing to undo.
    if (m_bItemPopup && !item) {
        VXI_LogOut(EVX_LOG_WARNING, "pop-up notice: an item notice without an item");
        return ui::FALSE;
    }
    if (!RegisterNoticeClass() ||
        !CreateEx(ui::WS_EX_TOOLWINDOW | ui::WS_EX_TOPMOST, kNoticeClass, u"", ui::WS_POPUP, 0, 0, 0, 0, nullptr, 0))
        return ui::FALSE;
    std::unique_ptr<CZEPopupDlg> dlg;
    if (m_bItemPopup) {
        auto itemDlg = std::make_unique<CZEItemPopupDlg>(item);
        const VXWChar* name = item->GetName();
        // An item without a name falls back to the text of the parameters.
        itemDlg->SetName(name ? std::u16string(name) : params.strText);
        dlg = std::move(itemDlg);
    } else {
        dlg = std::make_unique<CZETrackPopupDlg>();
    }
    if (!dlg->CreatePopupDlg(params, this, nullptr)) {
        DestroyWindow();
        return ui::FALSE;
    }
    m_pDlg = std::move(dlg);
    gdi::SIZE size = m_pDlg->GetDlgSize();
    // May reduce size, so the frame and the content below both take the reduced one.
    const ui::POINT at = ZE_PlacePopupNotice(point, size);
    SetWindowPos(ui::HWND_TOPMOST, at.x, at.y, size.cx, size.cy, ui::SWP_NOACTIVATE);
    ShowWindow(ui::SW_SHOWNOACTIVATE);
    m_pDlg->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    m_pDlg->ShowWindow(ui::SW_SHOWNOACTIVATE);
    return ui::TRUE;
}
