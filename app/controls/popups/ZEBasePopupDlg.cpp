/*
 * Fills a pop-up with a grid of picture buttons and turns a click into a value for the pop-up's
 * owner. MakeContent creates the dialog over the pop-up and hands it over as companion;
 * OnInitDialog makes the buttons, applies faces and selection, and places them. Later size changes
 * place them again through the same ButtonRect arithmetic. A click arrives as WM_COMMAND, and the
 * button's id minus the first id gives the index that Choose reports.
 */
#include "ZEBasePopupDlg.h"

#include <algorithm>

#include "VXLog.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEXLayWnd.h"
#include "ui/Messages.h"

namespace {
constexpr gdi::COLORREF kGridFace = 0x353535;
constexpr int kGridInnerMargin = 3; // not scaled
constexpr gdi::COLORREF kGridAccent = 0x5636F2, kGridHover = 0xAAAAAA;
} // namespace

// Draws the frame after the base's picture so that it lies on top. The frame follows the client
// rectangle rather than the rect passed in, so it runs along the button's outer edge.
void CZEPopupGridButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    CZEImageButton::OnDraw(dc, rect, state);
    // A press shows the accent before the click completes, but only with the pointer over the
    // button; an unselected button dragged off while held has no frame.
    const bool selected = IsSelected() || (state.held && state.hot);
    if (!selected && !state.hot)
        return;
    ui::RECT client;
    GetClientRect(&client);
    const int t = selected ? ZE_ScaleInt(2) : 1;
    const gdi::COLORREF colour = selected ? kGridAccent : kGridHover;
    dc->FillSolidRect(ui::RECT{client.left, client.top, client.right, client.top + t}, colour);
    dc->FillSolidRect(ui::RECT{client.left, client.bottom - t, client.right, client.bottom}, colour);
    dc->FillSolidRect(ui::RECT{client.left, client.top, client.left + t, client.bottom}, colour);
    dc->FillSolidRect(ui::RECT{client.right - t, client.top, client.right, client.bottom}, colour);
}

// The gap and its trim are scaled apart and then subtracted: gap 10 with trim 3 gives 10 - 2 * 3 =
// 4 at 100 %.
CZEBasePopupDlg::CZEBasePopupDlg(CZERoundRectWnd* popup, const SZE_POPUP_GRID& grid, int selectedValue,
                                 ui::UINT templateId)
    : CZEDialog(templateId, popup), m_nSelected(selectedValue), m_nButtonWidth(ZE_ScaleInt(grid.buttonWidth)),
      m_nButtonHeight(ZE_ScaleInt(grid.buttonHeight)), m_nGap(ZE_ScaleInt(grid.gap) - 2 * ZE_ScaleInt(grid.gapTrim)),
      m_pPopup(popup), m_grid(grid)
{
    // Keeps the button ids within 10925 to 10984, the range WindowProc maps back to indices.
    m_grid.count = std::clamp(m_grid.count, 0, ZE_POPUP_MAX_BUTTONS);
}

// Destroys the button windows while their objects still exist; the vector frees the objects
// afterwards.
CZEBasePopupDlg::~CZEBasePopupDlg()
{
    for (auto& button : m_buttons)
        button->DestroyWindow();
}

// Takes the dialog over in every case: on failure it is freed on return and the pop-up's inset and
// companion stay as they were.
bool CZEBasePopupDlg::MakeContent(CZERoundRectWnd* popup, std::unique_ptr<CZEBasePopupDlg> dialog, int marginX,
                                  int marginY)
{
    if (!popup || !dialog)
        return false;
    const ui::UINT templateId = dialog->GetTemplateId();
    if (!dialog->Create(templateId, popup)) {
        VXI_LogOut(EVX_LOG_ERROR, "pop-up: its content dialog %u could not be made", templateId);
        return false;
    }
    // The base's inset is the background picture's size.
    popup->m_szInset = gdi::SIZE{std::max(ZE_ScaleInt(marginX), popup->m_szInset.cx),
                                 std::max(ZE_ScaleInt(marginY), popup->m_szInset.cy)};
    popup->m_pCompanion = std::move(dialog);
    return true;
}

// Returns null for an index out of range, which ApplyInitialState relies on when it passes -1 for
// "no selection" or "no hidden entry".
CZEImageButton* CZEBasePopupDlg::GetButton(int index) const
{
    return index >= 0 && index < GetButtonCount() ? m_buttons[size_t(index)].get() : nullptr;
}

// With firstValue 1 and count 12, value 1 gives button 0, 12 gives button 11, and 0 or 13 gives
// -1.
int CZEBasePopupDlg::ButtonOfValue(int value) const
{
    const int index = value - m_grid.firstValue;
    // The first value may be 1 (0 or less: none) or 0 (negative: none).
    if (m_grid.firstValue > 0 ? value <= 0 : value < 0)
        return -1;
    return index >= 0 && index < m_grid.count ? index : -1;
}

ui::BOOL CZEBasePopupDlg::OnInitDialog()
{
    // The buttons start without a size; LayoutButtons gives them their places.
    const ui::RECT empty{};
    for (int i = 0; i < m_grid.count; ++i) {
        auto button = std::make_unique<CZEPopupGridButton>();
        if (!button->Create(u"", ui::WS_VISIBLE, empty, this, ZE_POPUP_FIRST_BUTTON_ID + ui::UINT(i)))
            return ui::FALSE;
        m_buttons.push_back(std::move(button));
    }
    const ui::BOOL result = CZEDialog::OnInitDialog();
    ApplyInitialState();
    ui::RECT client;
    GetClientRect(&client);
    // WindowProc skips WM_SIZE while there are no buttons, so a size set before this point has to
    // be applied here.
    if (client.Width() > 0 && client.Height() > 0)
        LayoutButtons();
    return result;
}

void CZEBasePopupDlg::SetupButtons()
{
    for (int i = 0; i < GetButtonCount(); ++i) {
        CZEImageButton& button = *m_buttons[size_t(i)];
        // The same colour is passed for all four faces, so the face does not change with the
        // button's state; the frame drawn in OnDraw shows it.
        button.SetFaceColors(kGridFace, kGridFace, kGridFace, kGridFace, false);
        // Without the test, a grid with no image base would ask for pictures 1, 2 and so on from
        // the second button onwards.
        button.SetImages(m_grid.imageBase ? m_grid.imageBase + i : 0, 0, 0, 0, 0);
        button.m_nHorzInset = kGridInnerMargin;
        button.m_nVertInset = kGridInnerMargin;
        if (m_grid.tooltipBase) {
            const CVXWString text = ZE_LoadString(m_grid.tooltipBase + i);
            button.SetTooltipText(text.GetString() ? text.GetString() : u"");
        }
    }
}

void CZEBasePopupDlg::ApplyInitialState()
{
    SetupButtons();
    if (CZEImageButton* button = GetButton(ButtonOfValue(m_nSelected)))
        button->SetSelect(true, false);
    if (CZEImageButton* hidden = GetButton(m_grid.hiddenButton))
        hidden->ShowWindow(ui::SW_HIDE);
}

// Works from scaled sizes. With w = h = 20, g = 4, no margin and 4 columns, the Grid rule puts
// button 5 in column 1 of row 1, at (24, 24).
ui::RECT CZEBasePopupDlg::ButtonRect(int index) const
{
    const int w = m_nButtonWidth, h = m_nButtonHeight, g = m_nGap;
    int x = 0, y = 0;
    switch (m_grid.rule) {
    case EZE_POPUP_ROWS::Grid: {
        // A record's columns default to 0, which would divide by zero below.
        const int columns = std::max(1, m_grid.columns);
        x = m_nMargin + (index % columns) * (w + g);
        y = m_nMargin + (index / columns) * (h + g);
        break;
    }
    case EZE_POPUP_ROWS::EaseRows: {
        // Walk the rows: a new one starts at every i with i mod columns = 2.
        const int columns = std::max(1, m_grid.columns);
        // With 4 columns the rows start at 2, 6 and 10, so they hold 0-1, 2-5 and 6-9. With 1 or 2
        // columns the remainder is never 2 and everything stays in one row.
        for (int i = 1; i <= index; ++i) {
            if (i % columns == 2) {
                x = 0;
                y += h + g;
            } else {
                x += w + g;
            }
        }
        break;
    }
    case EZE_POPUP_ROWS::Column:
        // With h = 20 and g = 4, button 2 starts at 3 * 4 + 2 * 20 = 52.
        y = (index + 1) * g + index * h;
        break;
    }
    return ui::RECT{x, y, x + w, y + h};
}

void CZEBasePopupDlg::LayoutButtons()
{
    for (int i = 0; i < GetButtonCount(); ++i) {
        const ui::RECT r = ButtonRect(i);
        m_buttons[size_t(i)]->MoveWindow(r.left, r.top, r.Width(), r.Height(), ui::TRUE);
    }
}

// Reports on a scale separate from the one ButtonOfValue reads: with the default bases, value 3
// selects button 2, while a click on button 2 reports 2.
void CZEBasePopupDlg::Choose(int index)
{
    const int value = index + m_grid.reportBase;
    m_nSelected = value;
    if (!m_pPopup)
        return;
    m_pPopup->m_nValue = value;
    ui::Wnd* owner = m_pPopup->m_pNotifyTarget;
    // Posted, not sent, so the owner reacts after this click handler has returned. The pointer
    // travels as a ui::Wnd*, and the receiver must cast it back to that type before going to a
    // derived one.
    if (owner && owner->GetSafeHwnd())
        owner->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_ITEM,
                           reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(m_pPopup)));
}

ui::LRESULT CZEBasePopupDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam) && !m_buttons.empty())
            LayoutButtons();
        break;
    case ui::WM_ERASEBKGND:
        if (auto* dc = reinterpret_cast<gdi::Dc*>(wParam)) {
            ui::RECT box{};
            dc->GetClipBox(&box);
            dc->FillSolidRect(box, kGridFace);
        }
        // Tells the system that the background is done, so the base does not fill it again.
        return 1;
    case ui::WM_ACTIVATE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
        return result;
    }
    case ui::WM_COMMAND: {
        const int index = int(ui::LOWORD(wParam)) - int(ZE_POPUP_FIRST_BUTTON_ID);
        // Commands from other ids or with other codes go on to the base class.
        if (ui::HIWORD(wParam) == ui::BN_CLICKED && index >= 0 && index < GetButtonCount()) {
            Choose(index);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
