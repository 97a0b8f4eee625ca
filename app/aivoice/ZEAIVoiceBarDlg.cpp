/*
 * Runs the strip of filters above a voice list: three drop-downs and a search field whose values
 * the parent reads through getters. A drop-down choice is stored and reported at once, while typed
 * text is copied into m_strSearch as it changes and reported when the edit loses focus with a text
 * other than the one it had on gaining it. The unfocused, empty edit shows a hint, so m_strSearch
 * and not the window text is the search. Start-up creates the controls, fills them and then lays
 * them out, because the layout needs both the windows and the measured edit width.
 */
#include "ZEAIVoiceBarDlg.h"

#include <algorithm>

#include "ZEAIVoiceCatalogue.h"
#include "ZEAIVoiceListCtrl.h"
#include "ZEAIVoiceLook.h"
#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Text id of the hint in the empty search field; the same id is measured for the width of that
// field.
constexpr int kPlaceholder = 7903;
constexpr gdi::COLORREF kBack = 0x222222;

int S(int v)
{
    return ZE_ScaleInt(v);
}

} // namespace

CZEAIVoiceBarDlg::~CZEAIVoiceBarDlg()
{
    // The window goes first: its last messages still find every member.
    if (GetSafeHwnd())
        DestroyWindow();
}

CZEAIVoiceBarDlg::CZEAIVoiceBarDlg(ui::Wnd* parent)
    : CZEDialog(ZE_AIVOICE_BAR_TEMPLATE, parent), m_cmbSex(0, kBack), m_cmbAge(0, kBack), m_cmbTag(0, kBack)
{
    m_nFlags |= ZE_DLG_AFTER_INIT;
}

ui::BOOL CZEAIVoiceBarDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    const ui::RECT tall {0, 0, 10, S(300)};
    m_cmbSex.Create(child | ui::kit::CBS_DROPDOWNLIST, tall, this, ID_SEX);
    m_cmbAge.Create(child | ui::kit::CBS_DROPDOWNLIST, tall, this, ID_AGE);
    m_cmbTag.Create(child | ui::kit::CBS_DROPDOWNLIST, tall, this, ID_TAG);
    m_btnClear.Create(u"", child, ui::RECT {}, this, ID_CLEAR);
    m_btnIcon.Create(u"", child, ui::RECT {}, this, ID_ICON);
    m_underline.Create(u"", child, ui::RECT {}, this, ID_UNDERLINE);
    m_edtSearch.Create(child | ui::kit::ES_AUTOHSCROLL, ui::RECT {}, this, ID_SEARCH);
    // InitControls needs the windows made above and sets m_nEditWidth, which Layout below reads,
    // so it stands between the two.
    InitControls();
    ui::RECT client {};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    return ui::TRUE;
}

void CZEAIVoiceBarDlg::InitControls()
{
    m_btnClear.SetImages(3249, 3248, 0, 3250, 0);
    m_btnClear.SetFaceColors(kBack, kBack, kBack, kBack, false);
    m_btnClear.ShowWindow(ui::SW_HIDE);
    m_btnIcon.SetImages(2901, 2901, 2901, 2901, 2902);
    m_btnIcon.SetFaceColors(kBack, kBack, kBack, kBack, false);
    m_edtSearch.SetBackColor(kBack);
    // m_bEditFocused is still false here, so an EN_CHANGE raised by the hint is not taken for a
    // search.
    m_edtSearch.SetWindowText(ZE_AIVoiceText(kPlaceholder).c_str());
    m_underline.m_clrBackground = 0x666666;
    // Empties the combo before filling it, so a second run of InitControls does not double the
    // entries.
    auto fill = [](CZEComboBox& combo, const std::vector<std::u16string>& items, int selected) {
        combo.ResetContent();
        for (const std::u16string& item : items)
            combo.AddString(item.c_str());
        // Index -1 addresses the closed field and not the rows of the list.
        combo.SendMessage(ui::kit::CB_SETITEMHEIGHT, ui::WPARAM(-1), ui::LPARAM(S(30) - 6));
        combo.SetCurSel(selected);
    };
    // Entry 0 is an extra one ahead of the sexes, so index 1 is male and 2 is female. These are
    // list indexes and not the catalogue's sex values, where female is 0.
    fill(m_cmbSex, {ZE_AIVoiceText(10032), ZE_AIVoiceText(10006), ZE_AIVoiceText(10007)}, m_nSex);
    std::vector<std::u16string> ages {ZE_AIVoiceText(10033)};
    // Seven age groups follow entry 0: index 1 is the child text 10035, index 2 is ten (10036) and
    // index 7 is sixty (10041).
    for (int id = 10035; id <= 10041; ++id)
        ages.push_back(ZE_AIVoiceText(id));
    fill(m_cmbAge, ages, m_nAge);
    const int language = ZE_GetLanguageSetting();
    const int column = language == 1 ? 0 : language == 3 ? 2 : 1;
    std::vector<std::u16string> tags {ZE_AIVoiceText(10034)};
    // Tag word i lands at list index i + 1, so tag 7 is entry 8. Both arguments stay inside the
    // table, so the word is never the null that a string cannot be built from.
    for (int i = 0; i < ZE_AIVOICE_TAG_COUNT; ++i)
        tags.push_back(ZE_GetAIVoiceTagWord(i, column));
    fill(m_cmbTag, tags, m_nTag);
    m_nEditWidth = ZE_GetLabelWidthById(kPlaceholder, 3, S(110), ZE_GetUIFont(8, 0));
}

void CZEAIVoiceBarDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    if (gdi::HFONT font = ZE_AIVoiceFont(8, false))
        m_edtSearch.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    // The limit binds what the user types; text set by the program passes it, which is why
    // ReadEdit cuts again.
    m_edtSearch.SetLimitText(ZE_AIVOICE_SEARCH_LIMIT);
    ui::RECT client {};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
}

// The drop-downs keep fixed places from the left and the search group hangs from the right edge.
// At scale 1 with width 1000 and an edit width of 110, the edit starts at 1000 - 24 - 110 = 866
// and the icon at 866 - 20 - 6 = 840. With a search present the edit shrinks to 96 and the clear
// button starts at 962, exactly where the edit ends.
void CZEAIVoiceBarDlg::Layout(int width, int)
{
    // A size message can come before OnInitDialog has made the controls; there is nothing to place
    // then.
    if (width <= 0 || !m_cmbAge.GetSafeHwnd())
        return;
    ZE_AIVoicePlace(m_cmbAge, S(24), S(91), S(146), S(30));
    ZE_AIVoicePlace(m_cmbSex, S(180), S(91), S(146), S(30));
    ZE_AIVoicePlace(m_cmbTag, S(336), S(91), S(146), S(30));
    const bool clear = !m_strSearch.empty();
    const int editLeft = width - S(24) - m_nEditWidth;
    ZE_AIVoicePlace(m_edtSearch, editLeft, S(99), m_nEditWidth - (clear ? S(14) : 0), S(116) - S(99));
    if (clear)
        ZE_AIVoicePlace(m_btnClear, width - S(24) - S(14), S(91) + (S(30) - S(14)) / 2, S(14), S(14));
    ZE_AIVoicePlace(m_underline, editLeft, S(116), m_nEditWidth, std::max(1, S(1)));
    ZE_AIVoicePlace(m_btnIcon, editLeft - S(20) - S(6), S(96), S(20), S(20));
    RedrawWindow();
}

// Visibility and layout change together, because the edit gives up S(14) at its right end while
// the button shows.
void CZEAIVoiceBarDlg::RefreshClearButton()
{
    m_btnClear.ShowWindow(m_strSearch.empty() ? ui::SW_HIDE : ui::SW_SHOW);
    ui::RECT client {};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
}

// The notification carries no filter value, so the members must hold the new state before this is
// called.
void CZEAIVoiceBarDlg::PostChanged()
{
    ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_FILTER, 0, nullptr);
}

// Brings m_strSearch in line with the edit. It must run only while the edit shows real text, since
// it would take the hint for a search; the EN_CHANGE handler checks m_bEditFocused for that
// reason.
void CZEAIVoiceBarDlg::ReadEdit()
{
    const std::u16string text = m_edtSearch.GetWindowText().substr(0, ZE_AIVOICE_SEARCH_LIMIT);
    // Equal text ends here, which spares a relayout and redraw when the program writes m_strSearch
    // back into the edit.
    if (text != m_strSearch) {
        m_strSearch = text;
        RefreshClearButton();
    }
}

// Enter keeps the typed text and Escape brings back the text from when the edit gained focus. Both
// return TRUE so that the dialog's own handling of these keys does not see them.
ui::BOOL CZEAIVoiceBarDlg::PreTranslateMessage(ui::MSG* msg)
{
    if (msg && msg->message == ui::WM_KEYDOWN && msg->hwnd == m_edtSearch.GetSafeHwnd()) {
        if (msg->wParam == ui::VK_RETURN) {
            ReadEdit();
            // Moving the focus to the dialog raises EN_KILLFOCUS, and that handler reports the
            // change; posting here too would report it twice.
            SetFocus();
            return ui::TRUE;
        }
        if (msg->wParam == ui::VK_ESCAPE) {
            // The member is restored before the window text, so the EN_CHANGE that follows finds
            // both equal. The later EN_KILLFOCUS then sees no difference from m_strSaved and
            // reports nothing.
            m_strSearch = m_strSaved;
            m_edtSearch.SetWindowText(m_strSearch.c_str());
            RefreshClearButton();
            SetFocus();
            return ui::TRUE;
        }
    }
    return CZEDialog::PreTranslateMessage(msg);
}

void CZEAIVoiceBarDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client {};
        GetClientRect(&client);
        CZEMemDC buffer(dc, GetSafeHwnd());
        // Without a usable buffer the same drawing goes straight to the window.
        gdi::Dc* target = buffer ? buffer.GetDC() : dc;
        target->FillSolidRect(client, kBack);
        const gdi::HFONT bold = ZE_AIVoiceFont(9, true), regular = ZE_AIVoiceFont(9, false);
        const int line = ZE_GetFontLineHeight(bold);
        const uint32_t format = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS;
        int x = S(24);
        const std::u16string first = ZE_AIVoiceText(9999), second = ZE_AIVoiceText(10001);
        ZE_AIVoiceDrawText(target, first, ui::RECT {x, S(26), client.right, S(26) + line}, bold, 0xFFFFFF, format);
        // Each piece of the title starts where the one before ended plus S(5): at scale 1 a first
        // text 60 wide puts the X at 24 + 60 + 5 = 89.
        x += ZE_AIVoiceTextWidth(first, bold) + S(5);
        ZE_AIVoiceDrawText(target, u"X", ui::RECT {x, S(26), client.right, S(26) + line}, regular, 0xAAAAAA, format);
        x += ZE_AIVoiceTextWidth(u"X", regular) + S(5);
        ZE_AIVoiceDrawText(target, second, ui::RECT {x, S(26), client.right, S(26) + line}, bold, 0xFFFFFF, format);
        const gdi::HFONT small = ZE_AIVoiceFont(8, false);
        const int top = S(26) + line + S(7);
        ZE_AIVoiceDrawText(target, ZE_AIVoiceText(10071),
                           ui::RECT {S(24), top, client.right, top + ZE_GetFontLineHeight(small)}, small, 0xAAAAAA,
                           format);
    }
    // Stands outside the block so that it is reached without a dc as well, and after the buffer
    // has gone out of scope while dc was still valid.
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEAIVoiceBarDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    // Claims the background as erased, because Paint fills the whole client area itself; erasing
    // first would flicker.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam), code = ui::HIWORD(wParam);
        if (code == int(ui::kit::CBN_SELCHANGE) && (id == ID_SEX || id == ID_AGE || id == ID_TAG)) {
            // GetCurSel gives -1 without a selection, which max turns into entry 0. The combo and
            // the member are picked by the same id, so a new filter has to be added to both
            // choices.
            CZEComboBox& combo = id == ID_SEX ? m_cmbSex : id == ID_AGE ? m_cmbAge : m_cmbTag;
            (id == ID_SEX ? m_nSex : id == ID_AGE ? m_nAge : m_nTag) = std::max(0, combo.GetCurSel());
            PostChanged();
            return 0;
        }
        if (id == ID_CLEAR && code == int(ui::BN_CLICKED)) {
            // With no search there is nothing to clear, and the parent is not made to refill its
            // list.
            if (!m_strSearch.empty()) {
                m_strSearch.clear();
                m_edtSearch.SetWindowText(ZE_AIVoiceText(kPlaceholder).c_str());
                RefreshClearButton();
                PostChanged();
            }
            return 0;
        }
        if (id == ID_SEARCH) {
            if (code == int(ui::kit::EN_SETFOCUS)) {
                // The flag is set before the hint is replaced by the real search. The EN_CHANGE
                // from that replacement is read, but finds the text equal to m_strSearch.
                m_bEditFocused = true;
                m_strSaved = m_strSearch;
                m_edtSearch.SetWindowText(m_strSearch.c_str());
            } else if (code == int(ui::kit::EN_CHANGE) && m_bEditFocused) {
                ReadEdit();
            } else if (code == int(ui::kit::EN_KILLFOCUS)) {
                // Cleared before the hint is written below, otherwise ReadEdit would store the
                // hint as the search.
                m_bEditFocused = false;
                if (m_strSearch.empty())
                    m_edtSearch.SetWindowText(ZE_AIVoiceText(kPlaceholder).c_str());
                // Compares with the text from when the focus came, so typing a word and deleting
                // it again reports nothing.
                if (m_strSearch != m_strSaved)
                    PostChanged();
                m_strSaved = m_strSearch;
            }
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
