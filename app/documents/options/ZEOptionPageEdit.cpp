/*
 * Shows and stores the default durations and the drop mode. ZE_DURATION_ROWS drives the page:
 * OnCreate, Refresh and OnBoxChanged walk it by index, together with the arrays of labels and
 * boxes. Values go from the store to the controls in Refresh, and back through WM_HSCROLL for a
 * number box or WM_COMMAND for the combo. While Refresh runs, m_bRefreshing keeps that second path
 * from writing to the store.
 */
#include "ZEOptionPageEdit.h"

#include <algorithm>

#include "VXInterface.h"
#include "ZEAppSettingStore.h"
#include "ZEItemData.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"

namespace {

constexpr int kSecondsText = 7520;
// Used when the engine gives no limit: 24 * 3600 - 1 seconds.
constexpr int kEngineMaxSeconds = 86399;


} // namespace

int ZE_MaxTimelineSeconds()
{
    CVXInterface* engine = ZE_GetEngine();
    const int seconds = engine ? engine->GetMaxTimelineSeconds() : 0;
    // A result of at least 1 keeps a box's maximum from falling below its minimum of 1, which the
    // std::clamp in Refresh requires.
    return seconds >= 1 ? seconds : kEngineMaxSeconds;
}

CZEOptionPageEdit::CZEOptionPageEdit(ui::Wnd* parent)
    : CZEOptionBaseDlg(ZE_OPTION_EDIT_TEMPLATE, parent),
      m_numRows{CZEIntNumCtrl(0x1C1C1C), CZEIntNumCtrl(0x1C1C1C), CZEIntNumCtrl(0x1C1C1C), CZEIntNumCtrl(0x1C1C1C),
                CZEIntNumCtrl(0x1C1C1C), CZEIntNumCtrl(0x1C1C1C), CZEIntNumCtrl(0x1C1C1C)},
      m_cmbDrop(17, 0x1C1C1C)
{
    // Read in the constructor, before the user can change anything; the options dialog copies it
    // from here. It stays 0 without a store.
    if (m_pStore)
        m_pStore->GetValue(5, 8, m_nOpenDropMode);
}

int CZEOptionPageEdit::OnCreate(ui::CREATESTRUCTW* create)
{
    if (CZEOptionBaseDlg::WindowProc(ui::WM_CREATE, 0, reinterpret_cast<ui::LPARAM>(create)) == -1)
        return -1;
    // The chain stops at the first control that cannot be made, and the page's creation then fails
    // with -1.
    bool ok = CreateImageButton(m_btnReset, ID_RESET, ZE_OPTION_RESET_IMAGES) &&
              CreateLabel(m_lblTitle, ID_TITLE, 7087) && CreateLabel(m_lblDurations, ID_DURATION_LABEL, 6862);
    const int maximum = ZE_MaxTimelineSeconds();
    // The row index also selects the label and box objects, so those arrays must have as many
    // entries as the table.
    for (size_t r = 0; ok && r < ZE_DURATION_ROWS.size(); ++r) {
        const SZE_DURATION_ROW& row = ZE_DURATION_ROWS[r];
        CZEIntNumCtrl& box = m_numRows[r];
        // The range has to be set before the first Refresh, which clamps the stored seconds to it.
        box.m_nMin = 1;
        box.m_nMax = maximum;
        box.m_clrNormalText = 0xAAAAAA;
        box.m_clrBackground = 0x111111;
        ok = CreateLabel(m_lblRows[r], row.labelId, row.textId) &&
             box.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTER | ui::SS_CENTERIMAGE, ui::RECT{}, this,
                        ui::UINT(row.boxId)) &&
             CreateLabel(m_lblUnits[r], row.unitId, kSecondsText);
    }
    ok = ok && CreateLabel(m_lblDrop, ID_DROP_LABEL, 7760) && CreateCombo(m_cmbDrop, ID_DROP);
    return ok ? 0 : -1;
}

ui::BOOL CZEOptionPageEdit::OnInitDialog()
{
    CZEOptionBaseDlg::OnInitDialog();
    // The items must exist before Refresh selects one by the stored mode: 0 is text 7763, 1 is
    // text 7762.
    FillCombo(m_cmbDrop, {7763, 7762});
    Refresh();
    LayoutClient();
    return ui::TRUE;
}

void CZEOptionPageEdit::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEOptionBaseDlg::OnAfterInit(wParam, lParam);
    SetFont(m_lblTitle, m_pBoldFont);
    for (ui::Wnd* control : std::initializer_list<ui::Wnd*>{&m_lblDurations, &m_lblDrop, &m_cmbDrop})
        SetFont(*control, m_pRegularFont);
    for (size_t r = 0; r < m_numRows.size(); ++r)
        for (ui::Wnd* control : std::initializer_list<ui::Wnd*>{&m_lblRows[r], &m_numRows[r], &m_lblUnits[r]})
            SetFont(*control, m_pRegularFont);
}

void CZEOptionPageEdit::Refresh()
{
    uint8_t drop = 0;
    if (m_pStore)
        m_pStore->GetValue(5, 8, drop);
    Refreshing([&] {
        for (size_t r = 0; r < m_numRows.size(); ++r) {
            int32_t seconds = 0;
            if (m_pStore)
                m_pStore->GetValue(7, ZE_DURATION_ROWS[r].key, seconds);
            // Shown within the range; the store keeps what it holds until the
            // box changes.
            CZEIntNumCtrl& box = m_numRows[r];
            // A stored 0, or no store at all, shows as 1; with a maximum of 86399, a stored 100000
            // shows as 86399.
            const int shown = std::clamp(int(seconds), box.m_nMin, box.m_nMax);
            // An unchanged box is left alone, except when it has no text yet: a new box may
            // already hold the right number without displaying it.
            if (shown != box.m_nValue || box.GetWindowText().empty())
                box.SetValue(shown, false);
        }
        m_cmbDrop.SetCurSel(drop);
    });
}

bool CZEOptionPageEdit::OnBoxChanged(ui::HWND source)
{
    for (size_t r = 0; r < m_numRows.size(); ++r)
        if (m_numRows[r].GetSafeHwnd() == source) {
            // The settings key comes from the table, not from the row's position: the fourth row,
            // for example, stores under key 0. During a refresh the change still counts as
            // handled, but nothing is stored.
            if (m_pStore && !m_bRefreshing)
                m_pStore->SetValue(7, ZE_DURATION_ROWS[r].key, int32_t(m_numRows[r].m_nValue));
            return true;
        }
    return false;
}

void CZEOptionPageEdit::OnDropModeChange()
{
    const int selection = m_cmbDrop.GetCurSel();
    // Without a selection the index is -1, which the cast to uint8_t would turn into 255.
    if (m_pStore && selection >= 0 && !m_bRefreshing)
        m_pStore->SetValue(5, 8, uint8_t(selection));
}

void CZEOptionPageEdit::OnReset()
{
    if (m_pStore)
        m_pStore->ResetDurations();
    // The boxes are not set directly here; rereading the store brings the reset values into them.
    Refresh();
}

void CZEOptionPageEdit::Layout(int cx, int /*cy*/)
{
    if (cx <= 0 || !m_lblRows[0].GetSafeHwnd())
        return;
    const auto S = ZE_ScaleInt;
    // The left column is measured in bold because the title shares it, though the other two labels
    // are drawn in the regular font.
    const int B = MaxWidth({7087, 6862, 7760}, m_pBoldFont) + 2 * S(10);
    // These are the seven text ids of ZE_DURATION_ROWS in another order. A text changed in the
    // table must be changed here too, or its label may be cut off.
    const int L = MaxWidth({6863, 6866, 6552, 6571, 6967, 6006, 7482}, m_pRegularFont) + 2 * S(10);
    const int U = TextWidth(kSecondsText, m_pRegularFont);
    const int x0 = S(24), xl = x0 + B + S(10), xn = xl + L + S(10), xu = xn + S(32) + S(4);
    const int title = S(12) + S(18) + S(10);
    // At scale 1 the title starts at 40 and the first row at 87. Rows are 36 apart, so the seventh
    // is at 303 and the drop-mode row at 339.
    const int first = title + S(30) + S(7) + S(10);
    Place(m_btnReset, cx - S(24) - S(18), S(12), S(18), S(18));
    Place(m_lblTitle, x0, title, B, S(30));
    Place(m_lblDurations, x0, first, B, S(18));
    int y = first;
    for (size_t r = 0; r < m_numRows.size(); ++r, y += 2 * S(18)) {
        Place(m_lblRows[r], xl, y, L, S(18));
        Place(m_numRows[r], xn, y, S(32), S(18));
        Place(m_lblUnits[r], xu, y, U, S(18));
    }
    // The drop-mode row follows the last duration row by 2 × 18.
    const int drop = y;
    // At scale 1 a widest item of 80 gives 116, raised to 150, plus 10 makes 160; one of 140 gives
    // 176 plus 10, so 186.
    const int items = std::max(MaxWidth({7763, 7762}, m_pRegularFont) + 2 * S(10) + S(16), S(150)) + S(10);
    Place(m_lblDrop, x0, drop, B, S(30));
    Place(m_cmbDrop, x0 + B + S(10), drop, items, S(30));
}

ui::LRESULT CZEOptionPageEdit::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    case ui::WM_HSCROLL:
        // lParam names the control that sent the scroll message; one that is not a number box of
        // this page goes on to the base class.
        if (OnBoxChanged(reinterpret_cast<ui::HWND>(lParam)))
            return 0;
        break;
    case ui::WM_COMMAND:
        if (m_bRefreshing)
            break; // what Refresh puts into the controls is not stored back
        if (ui::HIWORD(wParam) == ui::kit::CBN_SELCHANGE && ui::LOWORD(wParam) == ID_DROP) {
            OnDropModeChange();
            return 0;
        }
        if (ui::HIWORD(wParam) == ui::BN_CLICKED && ui::LOWORD(wParam) == ID_RESET) {
            OnReset();
            return 0;
        }
        break;
    default: break;
    }
    // WM_SIZE also ends up here: the base class runs this page's Layout for it.
    return CZEOptionBaseDlg::WindowProc(message, wParam, lParam);
}
