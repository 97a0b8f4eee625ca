/*
 * Runs a label with a drop button that opens a grid of pictures, and turns a pick there into a
 * 1-based selection. A preset fills the grid fields, a button click copies them into a new pop-up,
 * and the pop-up's notice comes back through OnCtrlNotify, which updates selection and face, tells
 * the parent and closes the pop-up. m_pPopup doubles as the open state: null means closed.
 * InitContents reads the preset fields, so a preset must be applied before it runs.
 */
#include "ZEPopupCtrlWnd.h"

#include "VXLog.h"
#include "ZEChildInput.h"
#include "ZENotify.h"
#include "ZEPopupPresets.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ui/DialogTemplates.h"

namespace {
constexpr int kPopupButtonWidth = 59;
} // namespace

CZEPopupCtrlWnd::CZEPopupCtrlWnd(int selection, int presetKind, bool keepFace)
    : m_nSelection(selection), m_nKeepFace(keepFace ? 1 : 0)
{
    ApplyPreset(presetKind);
}

CZEPopupCtrlWnd::~CZEPopupCtrlWnd()
{
    // The pop-up goes first, while the button that ClosePopup resets still has its window.
    ClosePopup();
    DestroyWindow();
}

// An unknown kind leaves all six fields 0. The button face and an open pop-up keep their old
// values: the face follows at the next InitContents, the grid at the next ShowPopup.
void CZEPopupCtrlWnd::ApplyPreset(int kind)
{
    SZE_POPUP_PRESET preset{0, 0, 0, 0, 0, 0};
    if (kind >= 0 && kind < kZEPopupPresetCount)
        preset = kZEPopupPresets[kind];
    m_nFirstId = preset.firstId;
    m_nCount = preset.count;
    m_nColumns = preset.columns;
    m_nRows = preset.rows;
    m_nItemWidth = preset.itemWidth;
    m_nItemHeight = preset.itemHeight;
}

void CZEPopupCtrlWnd::InitContents()
{
    m_label.m_clrBack = m_crBackground;
    // The selection is 1-based and picture ids run on from the first: first id 200 and selection 3
    // give face 202. Without a preset the face is 0.
    m_nFaceId = m_nFirstId ? m_nFirstId + m_nSelection - 1 : 0;
    m_btnDrop.SetImages(m_nFaceId, 0, 0, 0, 0);
}

void CZEPopupCtrlWnd::SetLabelText(int textId)
{
    const CVXWString text = ZE_LoadString(textId);
    m_label.SetWindowText(text.GetString() ? text.GetString() : u"");
}

void CZEPopupCtrlWnd::SetRedrawAll(bool redraw)
{
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(this), static_cast<ui::Wnd*>(&m_label),
                       static_cast<ui::Wnd*>(&m_btnDrop)})
        if (w->GetSafeHwnd())
            w->SendMessage(ui::WM_SETREDRAW, redraw ? ui::TRUE : ui::FALSE, 0);
    if (redraw && GetSafeHwnd())
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

void CZEPopupCtrlWnd::EnableControl(bool enable)
{
    // Comparing with the window's own state avoids a needless repaint on repeated calls.
    if (!GetSafeHwnd() || bool(ui::IsWindowEnabled(GetSafeHwnd())) == enable)
        return;
    m_label.m_clrText = enable ? 0xAAAAAA : 0x444444;
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
    m_btnDrop.EnableWindow(enable ? ui::TRUE : ui::FALSE);
    EnableWindow(enable ? ui::TRUE : ui::FALSE);
}

void CZEPopupCtrlWnd::ShowPopup()
{
    if (m_pPopup) {
        ClosePopup();
        return;
    }
    auto popup = std::make_unique<CZEBasePopupWnd>(this, 0x353535, 3333);
    popup->m_nValue = m_nKeepFace ? -1 : m_nSelection;
    popup->m_nFirstId = m_nFirstId;
    popup->m_nCount = m_nCount;
    popup->m_nColumns = m_nColumns;
    popup->m_nRows = m_nRows;
    popup->m_nItemWidth = m_nItemWidth;
    popup->m_nItemHeight = m_nItemHeight;
    // The pop-up stays in the local pointer until its window exists, so after a failure m_pPopup
    // is still null and the next click tries again.
    if (!popup->CreatePopup(this)) {
        VXI_LogOut(EVX_LOG_ERROR, "pop-up selector: the pop-up could not be made");
        return;
    }
    ui::RECT button;
    m_btnDrop.GetWindowRect(&button);
    // Screen coordinates: the lower left corner of the button.
    const ui::POINT at{button.left, button.bottom};
    m_pPopup = std::move(popup);
    CZEXLayWnd::ShowAt(m_pPopup.get(), true, &at);
}

void CZEPopupCtrlWnd::ClosePopup()
{
    if (!m_pPopup)
        return;
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker())
        tracker->ClearCurrent();
    m_pPopup->m_nState &= uint8_t(~1u);
    CZEXLayWnd::ShowAt(m_pPopup.get(), false, nullptr);
    m_pPopup.reset(); // destroys the window
    if (m_btnDrop.GetSafeHwnd())
        m_btnDrop.SetSelect(false, true);
}

ui::LRESULT CZEPopupCtrlWnd::OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument)
{
    const auto* sender = reinterpret_cast<const ui::Wnd*>(argument);
    if (!m_pPopup || sender != static_cast<const ui::Wnd*>(m_pPopup.get()))
        return 1;
    if (code == ZE_NOTIFY_POPUP_ITEM) {
        // The pick is a 0-based index, read before ClosePopup destroys the pop-up. With first id
        // 200, index 4 gives selection 5 and face 204. An index out of range closes the grid
        // without a notice.
        const int index = m_pPopup->m_nValue;
        if (index >= 0 && index < m_nCount) {
            m_nSelection = index + 1;
            if (!m_nKeepFace) {
                m_nFaceId = m_nFirstId + index;
                m_btnDrop.SetImages(m_nFaceId, 0, 0, 0, 0);
            }
            // The parent is told after selection and face are updated, so it can read the new
            // state.
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr);
        }
        ClosePopup();
    } else if (code == ZE_NOTIFY_POPUP_OUTSIDE) {
        ClosePopup();
    }
    return 1;
}

void CZEPopupCtrlWnd::Layout(int width, int height)
{
    // At 100 % a width of 200 gives the label 0-141 and the button 141-200. Below 59 the label
    // shrinks to width 0.
    const int button = ZE_ScaleInt(kPopupButtonWidth);
    if (m_btnDrop.GetSafeHwnd())
        m_btnDrop.MoveWindow(width - button, 0, button, height, ui::TRUE);
    if (m_label.GetSafeHwnd())
        m_label.MoveWindow(0, 0, std::max(0, width - button), height, ui::TRUE);
}

ui::LRESULT CZEPopupCtrlWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        if (CZEWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        // The children start empty; WM_SIZE gives them their places.
        const ui::RECT empty{0, 0, 0, 0};
        if (!m_label.Create(u"", ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, ZE_POPUPCTRL_LABEL_ID) ||
            !m_btnDrop.Create(u"", ui::WS_VISIBLE, empty, this, ZE_POPUPCTRL_BUTTON_ID))
            return -1;
        InitContents();
        return 0;
    }
    case ui::WM_SIZE:
        CZEWnd::WindowProc(message, wParam, lParam);
        Layout(ui::LOWORD(uintptr_t(lParam)), ui::HIWORD(uintptr_t(lParam)));
        return 0;
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ZE_POPUPCTRL_BUTTON_ID && ui::HIWORD(wParam) == ui::BN_CLICKED &&
            !ZE_IsSwallowedClick(wParam, lParam)) {
            ShowPopup();
            return 0;
        }
        break;
    case ui::WM_ERASEBKGND:
        // WM_PAINT fills the background itself, so erasing here would only add flicker.
        return 1;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
        if (dc) {
            // The children are cut out of the clip so that the fill does not paint over them.
            for (ui::Wnd* child : {static_cast<ui::Wnd*>(&m_label), static_cast<ui::Wnd*>(&m_btnDrop)})
                ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, child->GetSafeHwnd());
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, m_crBackground);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
