/*
 * Runs the search part of a title bar: two edit fields that share one spot, a search and a clear
 * button, an underline and a button that switches the view type. ActiveSearch picks the field in
 * use, with a negative value meaning no search, and TextOf holds the search text apart from what
 * the field's window shows, since an empty search displays the hint there. Typing updates the
 * stored text through OnCtrlNotify, while the parent hears of it when the field loses focus or the
 * clear button empties it. The controls must be created before InitSharedControls, which also sets
 * the edit width that LayoutSearch needs.
 */
#include "ZESearchBar.h"

#include "ZEDraw.h"
#include "ZENotify.h"
#include "ZERoundEditCtrl.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEViewTypeNotifier.h"
#include "ui/Input.h"

namespace {

using zeui::FontSizeBase;


} // namespace

CZESearchBar::CZESearchBar(ui::UINT templateId, ui::Wnd* parent) : CZEDialog(templateId, parent)
{
    m_nFlags |= ZE_DLG_AFTER_INIT;
}

CZESearchBar::~CZESearchBar() = default;

ui::BOOL CZESearchBar::Create(ui::Wnd* parent) { return CZEDialog::Create(GetTemplateId(), parent); }

std::u16string CZESearchBar::HintText()
{
    // A missing string gives an empty hint, because constructing a u16string from a null pointer
    // is undefined.
    const CVXWString text = ZE_LoadString(ZE_SEARCH_HINT_TEXT);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

void CZESearchBar::CreateSharedControls()
{
    // The controls start with an empty rectangle and get their places from the layout.
    const ui::RECT empty{};
    m_title.Create(u"", ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, ZE_BAR_TITLE);
    m_btnViewType.Create(u"", ui::WS_VISIBLE, empty, this, ZE_BAR_VIEW_TYPE);
    m_btnClear.Create(u"", 0, empty, this, ZE_BAR_CLEAR);
    m_btnSearch.Create(u"", ui::WS_VISIBLE, empty, this, ZE_BAR_SEARCH);
    m_underline.Create(u"", ui::WS_VISIBLE, empty, this, ZE_BAR_UNDERLINE);
    m_editA.Create(ui::WS_VISIBLE | ui::kit::ES_AUTOHSCROLL, empty, this, ZE_BAR_EDIT_A);
    m_editB.Create(ui::WS_VISIBLE | ui::kit::ES_AUTOHSCROLL, empty, this, ZE_BAR_EDIT_B);
}

void CZESearchBar::InitSharedControls()
{
    m_title.m_clrBackground = m_title.m_clrBack = m_clrBack;
    m_title.m_clrText = 0xAAAAAA;

    m_btnViewType.SetFaceColors(m_clrBack, m_clrBack, m_clrBack, m_clrBack, false);
    CZEViewTypeNotifier::Get().ApplyButtonLook(&m_btnViewType);

    m_btnClear.SetImages(3249, 3250, 0, 3248, 0);
    m_btnClear.m_clrNormalFace = m_clrBack;
    m_btnClear.ShowWindow(ui::SW_HIDE);

    m_btnSearch.SetImages(2901, 2901, 2901, 2901, 2902);
    m_btnSearch.SetFaceColors(m_clrBack, m_clrBack, m_clrBack, m_clrBack, false);

    // The hint is real window text, so code that reads a field must tell it from a search. Setting
    // it here stores nothing, since OnCtrlNotify ignores a field without focus.
    const std::u16string hint = HintText();
    for (CZEEdit* edit : {&m_editA, &m_editB}) {
        edit->SetBackColor(m_clrBack);
        edit->SetWindowText(hint.c_str());
    }
    m_editB.ShowWindow(ui::SW_HIDE);

    m_underline.m_clrBackground = m_underline.m_clrBack = 0x666666;
    m_nEditWidth =
        ZE_GetLabelWidthById(ZE_SEARCH_HINT_TEXT, ZE_ScaleInt(3), ZE_ScaleInt(110), ZE_GetUIFont(8, 0));
}

void CZESearchBar::ApplyFonts()
{
    if (gdi::HFONT bold = ZE_GetUIFont(FontSizeBase() + 9, ZE_FONT_BOLD))
        m_title.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 8, 0);
    for (CZEEdit* edit : {&m_editA, &m_editB}) {
        if (!edit->GetSafeHwnd())
            continue;
        if (font)
            edit->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        ZE_OffsetEditRectVert(edit->GetSafeHwnd(), ZE_ScaleInt(3));
        ZE_SetEditRectLeft(edit->GetSafeHwnd(), ZE_ScaleInt(3));
        edit->SetLimitText(ZE_SEARCH_TEXT_LIMIT);
    }
}

void CZESearchBar::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    ApplyFonts();
}

// Guards against a WM_SIZE that arrives while the window is being created and its child controls
// do not exist yet.
bool CZESearchBar::IsLaidOut() const { return m_hWnd && m_btnViewType.GetSafeHwnd(); }

// Shows at most one of the two fields. The clear button is left alone here because it also depends
// on the stored text; UpdateClearButton handles it.
void CZESearchBar::ShowSearchControls()
{
    const int active = ActiveSearch();
    m_editA.ShowWindow(active == 0 ? ui::SW_SHOW : ui::SW_HIDE);
    m_editB.ShowWindow(active == 1 ? ui::SW_SHOW : ui::SW_HIDE);
    m_btnSearch.ShowWindow(active >= 0 ? ui::SW_SHOW : ui::SW_HIDE);
    m_underline.ShowWindow(active >= 0 ? ui::SW_SHOW : ui::SW_HIDE);
}

void CZESearchBar::UpdateClearButton()
{
    const int active = ActiveSearch();
    const bool show = active >= 0 && !TextOf(active).empty();
    if (m_btnClear.GetSafeHwnd())
        m_btnClear.ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
    if (!m_hWnd)
        return;
    // The layout has to run again because an edit gives up part of its width to the clear button
    // when it holds text.
    ui::RECT client;
    GetClientRect(&client);
    RecalcLayout(client.Width(), client.Height());
}

// Places the search controls leftwards from right, while the view type button hangs on the bar's
// own width. At scale 1 with height 40, right 300 and edit width 110, y is 10, the edits start at
// x 190, the underline lies at y 30, and the search button covers 164 to 184, leaving a gap of 6.
void CZESearchBar::LayoutSearch(int width, int height, int right)
{
    const int g = ZE_ScaleInt(20), f = ZE_ScaleInt(24), m = ZE_ScaleInt(10), w = m_nEditWidth;
    const int s2 = ZE_ScaleInt(2), s3 = ZE_ScaleInt(3), s6 = ZE_ScaleInt(6), s14 = ZE_ScaleInt(14);
    const int y = (height - g) / 2;
    m_btnViewType.MoveWindow(width - g - f, y, g, g, ui::FALSE);
    m_btnClear.MoveWindow(right - s14, y + s2, s14, s14, ui::FALSE);
    const std::u16string hint = HintText();
    for (CZEEdit* edit : {&m_editA, &m_editB}) {
        const std::u16string shown = edit->GetWindowText();
        // An empty field or one showing the hint takes the full width. With text it ends where the
        // clear button begins: for right 300 and width 110 it is 96 wide and stops at 286.
        const int ew = shown.empty() || shown == hint ? w : w - s14;
        edit->MoveWindow(right - w, y + s3, ew, g - s3, ui::FALSE);
    }
    m_underline.MoveWindow(right - w, y + g, w, 1, ui::FALSE);
    m_btnSearch.MoveWindow(right - w - 2 * m - s6, y, 2 * m, g, ui::FALSE);
}

void CZESearchBar::NotifyChanged()
{
    ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_SEARCH_CHANGED, 0, nullptr);
}

void CZESearchBar::OnViewTypeButton()
{
    CZEViewTypeNotifier& notifier = CZEViewTypeNotifier::Get();
    const int mode = notifier.GetViewType();
    // Steps through 0, 1, 2 and back to 0; a mode outside that range is set again unchanged.
    notifier.SetViewType(mode >= 0 && mode <= 2 ? (mode + 1) % 3 : mode);
    notifier.ApplyButtonLook(&m_btnViewType);
}

void CZESearchBar::OnClear()
{
    const int active = ActiveSearch();
    if (active < 0 || TextOf(active).empty())
        return;
    // The stored text is emptied and the hint put back first, because UpdateClearButton decides
    // from the stored text and the layout from the window text.
    TextOf(active).clear();
    EditOf(active)->SetWindowText(HintText().c_str());
    UpdateClearButton();
    NotifyChanged();
}

int CZESearchBar::WhichEdit(ui::HWND hwnd) const
{
    // A field not yet created has a null handle too, so a null argument would otherwise match it.
    if (!hwnd)
        return -1;
    if (hwnd == m_editA.GetSafeHwnd())
        return 0;
    if (hwnd == m_editB.GetSafeHwnd())
        return 1;
    return -1;
}

void CZESearchBar::OnSearchSetFocus(int which)
{
    // The text at focus time serves twice: Escape restores it, and OnSearchKillFocus compares
    // against it.
    m_strSaved = TextOf(which);
    EditOf(which)->SetWindowText(m_strSaved.c_str());
    m_btnSearch.SetSelect(true, true);
}

void CZESearchBar::OnSearchKillFocus(int which)
{
    const std::u16string& text = TextOf(which);
    EditOf(which)->SetWindowText(text.empty() ? HintText().c_str() : text.c_str());
    // One notification covers a whole edit. Entering with "cat" and leaving with "cats" notifies
    // once; typing the "s" and deleting it again notifies nobody.
    if (text != m_strSaved)
        NotifyChanged();
    m_btnSearch.SetSelect(false, true);
}

ui::LRESULT CZESearchBar::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam != ZE_NOTIFY_CONTENT_CHANGED)
        return 1;
    const auto* sender = reinterpret_cast<ui::Wnd*>(lParam);
    const int which = sender ? WhichEdit(sender->GetSafeHwnd()) : -1;
    // Without focus, a change comes from the code, such as the hint being put back, and must not
    // be stored as a search.
    if (which < 0 || ui::GetFocus() != EditOf(which)->GetSafeHwnd())
        return 1;
    const std::u16string typed = EditOf(which)->GetWindowText();
    if (typed != TextOf(which)) {
        TextOf(which) = typed;
        UpdateClearButton();
    }
    return 1;
}

ui::BOOL CZESearchBar::PreTranslateMessage(ui::MSG* msg)
{
    if (msg && msg->message == ui::WM_KEYDOWN) {
        const int which = WhichEdit(msg->hwnd);
        if (which >= 0 && msg->wParam == ui::VK_RETURN) {
            const std::u16string typed = EditOf(which)->GetWindowText();
            if (typed != TextOf(which))
                TextOf(which) = typed;
            SetFocus(); // leaving the field commits and tells the parent
            return ui::TRUE;
        }
        if (which >= 0 && msg->wParam == ui::VK_ESCAPE) {
            // Restoring the stored text before giving up focus makes the comparison in
            // OnSearchKillFocus come out equal, so a cancelled edit is not reported.
            TextOf(which) = m_strSaved;
            EditOf(which)->SetWindowText(m_strSaved.c_str());
            SetFocus();
            return ui::TRUE;
        }
    }
    return CZEDialog::PreTranslateMessage(msg);
}

void CZESearchBar::OnCommand(ui::UINT id, ui::UINT code)
{
    if (const int which = id == ZE_BAR_EDIT_A ? 0 : id == ZE_BAR_EDIT_B ? 1 : -1; which >= 0) {
        if (code == ui::kit::EN_SETFOCUS)
            OnSearchSetFocus(which);
        else if (code == ui::kit::EN_KILLFOCUS)
            OnSearchKillFocus(which);
        return;
    }
    if (id == ZE_BAR_VIEW_TYPE)
        OnViewTypeButton();
    else if (id == ZE_BAR_CLEAR)
        OnClear();
}

void CZESearchBar::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    ZE_FillClientRect(m_hWnd, dc, m_clrBack);
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZESearchBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        const int w = ui::LOWORD(lParam), h = ui::HIWORD(lParam);
        // A zero width or height, as when minimized, leaves the controls where they are.
        if (w && h && IsLaidOut())
            RecalcLayout(w, h);
        return result;
    }
    case ui::WM_ERASEBKGND:
        // Claims the background as erased, since Paint fills the whole client area; erasing as
        // well would flicker.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_COMMAND:
        OnCommand(ui::LOWORD(wParam), ui::HIWORD(wParam));
        break;
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
