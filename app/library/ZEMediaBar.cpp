/*
 * Drives a toolbar whose modes share one set of child controls, which are shown, hidden and
 * relabelled rather than rebuilt. OnInitDialog creates the controls and then applies the stored
 * mode, so SetMode may be called before the window exists. A filter click reaches WindowProc,
 * which opens a popup. The popup answers through OnCtrlNotify, which stores the value for the
 * current mode, updates the button, notifies and closes the popup. m_pPopup is non-null only while
 * a popup is open, and both toggling and message matching rely on that.
 */
#include "ZEMediaBar.h"

#include <algorithm>

#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIText.h"
#include "ZEViewTypeNotifier.h"
#include "ZEPopupToggles.h"
#include "ZEViewTypePopupWnd.h"

namespace {


// The filter button's look by filter value (1-6): images normal, toggled,
// hot, pressed, and the tooltip text.
struct FilterLook {
    int normal, toggled, hot, pressed, tooltip;
};
constexpr FilterLook kFilterLooks[6] = {
    {2848, 2849, 2850, 2849, 6935}, {903, 902, 904, 902, 6007},     {2784, 2785, 2786, 2785, 6009},
    {2386, 2387, 2388, 2387, 6008}, {3536, 3535, 3537, 3535, 7228}, {2776, 2777, 2778, 2777, 6552},
};

using zeui::Text;

} // namespace

CZEMediaBar::CZEMediaBar(ui::Wnd* parent) : CZESearchBar(ZE_MEDIA_BAR_TEMPLATE, parent) {}

// The popup is closed in the destructor body, while the filter button that CloseFilterPopup
// touches still exists.
CZEMediaBar::~CZEMediaBar() { CloseFilterPopup(); }

ui::BOOL CZEMediaBar::OnInitDialog()
{
    CreateSharedControls();
    const ui::RECT empty{};
    m_btnImport.Create(u"", ui::WS_VISIBLE, empty, this, ZE_MEDIA_BAR_IMPORT);
    m_btnImportUnit.Create(u"", ui::WS_VISIBLE, empty, this, ZE_MEDIA_BAR_IMPORT_UNIT);
    m_label.Create(u"", ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, ZE_MEDIA_BAR_LABEL);
    m_btnFilter.Create(u"", ui::WS_VISIBLE, empty, this, ZE_MEDIA_BAR_FILTER);
    const ui::BOOL result = CZEDialog::OnInitDialog();
    InitSharedControls();

    m_btnImport.SetImages(3542, 3543, 0, 3541, 0);
    m_btnImport.m_clrNormalFace = m_clrBack;
    m_btnImport.SetTooltipText(Text(6039));
    m_btnImportUnit.SetImages(3536, 3537, 0, 3535, 0);
    m_btnImportUnit.m_clrNormalFace = m_clrBack;
    m_btnImportUnit.SetTooltipText(Text(6963));
    m_label.m_clrBackground = m_label.m_clrBack = m_clrBack;
    m_label.m_clrText = 0x666666;
    m_label.SetWindowText(Text(7071).c_str());
    m_title.ShowWindow(ui::SW_HIDE);
    m_btnFilter.SetFaceColors(m_clrBack, m_clrBack, m_clrBack, m_clrBack, false);
    m_btnViewType.SetTooltipText(Text(6064));
    SetFilterButton(m_nFilter0);
    CZEViewTypeNotifier::Get().ApplyButtonLook(&m_btnViewType);
    // A mode set before the window existed was only stored; this call applies it to the controls.
    SetMode(m_nMode);
    return result;
}

void CZEMediaBar::SetMode(int mode)
{
    m_nMode = mode;
    if (!m_hWnd) {
        return;
    }
    // The title is hidden in mode 0, so its old text can stay there.
    if (mode != 0) {
        const int id = mode == 1 ? 6063 : mode == 2 ? 6552 : mode == 3 ? 6027 : 0;
        m_title.SetWindowText(id ? Text(id).c_str() : u"");
    }
    // Modes 0 and 1 keep separate filter values, so the button must be redrawn for the mode just
    // entered. m_nMode has to be set first, because GetFilter and the tooltip choice both read it.
    if (mode == 0 || mode == 1)
        SetFilterButton(GetFilter());
    const int page0 = mode == 0 ? ui::SW_SHOW : ui::SW_HIDE;
    m_btnImport.ShowWindow(page0);
    m_btnImportUnit.ShowWindow(page0);
    m_label.ShowWindow(page0);
    m_title.ShowWindow(mode != 0 ? ui::SW_SHOW : ui::SW_HIDE);
    m_btnFilter.ShowWindow(mode == 0 || mode == 1 ? ui::SW_SHOW : ui::SW_HIDE);
    ShowSearchControls();
    UpdateClearButton();
}

void CZEMediaBar::SetFilterButton(int filter)
{
    if (filter < 1 || filter > 6)
        return;
    const FilterLook& look = kFilterLooks[filter - 1];
    // The hot image goes before the toggled one here, unlike in the table: filter 1 uses entry 0
    // and passes 2848, 2850, 0, 2849, 2849.
    m_btnFilter.SetImages(look.normal, look.hot, 0, look.toggled, look.pressed);
    const int tooltip = filter == 3 && m_nMode != 0 ? 6027 : look.tooltip;
    m_btnFilter.SetTooltipText(Text(tooltip));
    if (m_btnFilter.GetSafeHwnd())
        m_btnFilter.Invalidate(ui::TRUE);
}

void CZEMediaBar::ShowFilterPopup()
{
    if (m_pPopup) {
        CloseFilterPopup();
        return;
    }
    // The popup counts its values from 0 and the bar from 1, hence the minus 1 here and the plus 1
    // in OnCtrlNotify. It stays in a local until creation succeeds, so a failure leaves m_pPopup
    // null and the next click tries again.
    auto popup = std::make_unique<CZEViewTypePopupWnd>(this, GetFilter() - 1,
                                                       m_nMode == 0 ? ZE_VIEW_POPUP_MEDIA : ZE_VIEW_POPUP_FAVOURITES);
    if (!popup->CreatePopup(this))
        return; // the button stays unselected
    ui::RECT button;
    m_btnFilter.GetWindowRect(&button);
    ui::POINT at{button.left, button.bottom};
    if (ZE_GetMainLayoutOption() & ZE_LAYOUT_PANES_SWAPPED) {
        // The popup's own width is needed to line up the right edges: a button ending at 500 and a
        // popup 180 wide give x = 320.
        ui::RECT own;
        popup->GetWindowRect(&own);
        at.x = button.right - own.Width(); // under the button's right edge
    }
    m_pPopup = std::move(popup);
    m_pPopup->m_bShown = true;
    CZEXLayWnd::ShowAt(m_pPopup.get(), true, &at);
    m_btnFilter.SetSelect(true, true);
}

void CZEMediaBar::CloseFilterPopup()
{
    if (!m_pPopup)
        return;
    // Emptying m_pPopup first means that a call arriving while the window is being hidden or
    // destroyed finds no popup and returns, instead of closing it twice.
    std::unique_ptr<CZEViewTypePopupWnd> popup = std::move(m_pPopup);
    popup->m_bShown = false;
    CZEXLayWnd::ShowAt(popup.get(), false, nullptr);
    popup->DestroyWindow();
    popup.reset();
    // The destructor also comes through here, when the button's window may already be gone.
    if (m_btnFilter.GetSafeHwnd())
        m_btnFilter.SetSelect(false, true);
}

ui::LRESULT CZEMediaBar::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    const bool fromPopup = m_pPopup && reinterpret_cast<ui::Wnd*>(lParam) == m_pPopup.get();
    if (wParam == ZE_NOTIFY_POPUP_ITEM && fromPopup) {
        // The value is read before CloseFilterPopup, which destroys the popup holding it.
        const int value = m_pPopup->m_nValue + 1;
        (m_nMode == 0 ? m_nFilter0 : m_nFilter1) = value;
        SetFilterButton(value);
        NotifyChanged();
        CloseFilterPopup();
        return 1;
    }
    if (wParam == ZE_NOTIFY_POPUP_OUTSIDE && fromPopup) {
        CloseFilterPopup();
        return 1;
    }
    return CZESearchBar::OnCtrlNotify(wParam, lParam);
}

int CZEMediaBar::LabelWidth() const { return ZE_GetLabelWidthById(7071, 0, 0, ZE_GetUIFont(10, 0)); }

void CZEMediaBar::RecalcLayout(int width, int height)
{
    if (!m_btnImport.GetSafeHwnd())
        return;
    const int g = ZE_ScaleInt(20), f = ZE_ScaleInt(24), m = ZE_ScaleInt(10);
    // With unscaled sizes, a bar of 600 by 30 gives y = 5 and x = 524, and the search controls get
    // 512 as their right limit.
    const int y = (height - g) / 2, x = width - 2 * g - f - f / 2;
    // The title and the import button start at the same left edge; this works because SetMode
    // never shows both. The moves do not repaint, as the single RedrawWindow at the end covers
    // them.
    m_title.MoveWindow(f, y, m_nEditWidth, g, ui::FALSE);
    m_btnImport.MoveWindow(f, y, g, g, ui::FALSE);
    m_btnImportUnit.MoveWindow(f + g + m, y, g, g, ui::FALSE);
    m_label.MoveWindow(f + 2 * g + m + m / 2, y, LabelWidth(), g, ui::FALSE);
    m_btnFilter.MoveWindow(x, y, g, g, ui::FALSE);
    LayoutSearch(width, height, x - ZE_ScaleInt(12));
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

ui::BOOL CZEMediaBar::GetMinSize(int* width, int* height)
{
    if (!m_btnImport.GetSafeHwnd())
        return ui::FALSE;
    const int g = ZE_ScaleInt(20), f = ZE_ScaleInt(24), m = ZE_ScaleInt(10);
    // Unscaled, the fixed parts add up to 233, to which the edit width and the measured label
    // width are added. Either pointer may be null when the caller wants only one size.
    if (width)
        *width = m_nEditWidth + 6 * g + 2 * m + 2 * f + ZE_ScaleInt(10) + ZE_ScaleInt(5) + ZE_ScaleInt(6) +
                 ZE_ScaleInt(24) + LabelWidth();
    if (height)
        *height = ZE_ScaleInt(30);
    return ui::TRUE;
}

void CZEMediaBar::SendImport(int kind) { ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, kind, 0, nullptr); }

ui::LRESULT CZEMediaBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_COMMAND) {
        switch (ui::LOWORD(wParam)) {
        case ZE_MEDIA_BAR_IMPORT: SendImport(ZE_NOTIFY_KIND_IMPORT_MEDIA_FILES); return 0;
        case ZE_MEDIA_BAR_IMPORT_UNIT: SendImport(ZE_NOTIFY_KIND_IMPORT_UNIT); return 0;
        case ZE_MEDIA_BAR_FILTER: ShowFilterPopup(); return 0;
        default: break;
        }
    }
    return CZESearchBar::WindowProc(message, wParam, lParam);
}
