/*
 * Keeps two rows of motion controls, entrance and exit, in step with the values of one clip unit.
 * BindUnit reads the unit into the row state and some of the controls, and RefreshControls then
 * shows the types and check marks and enables what the types allow. Changes by the user go the
 * other way: WindowProc finds the row, and the new value is set in the engine's unit, followed by
 * a Refresh. ZE_MotionRowState holds the enabling rules, in which the entrance type can shut the
 * whole exit row. InitControls fills the lists and needs the windows made at WM_CREATE.
 */
#include "ZEGPMotionDataDlg.h"

#include <algorithm>
#include <cmath>

#include "VXIFObjUnit.h"
#include "ZEChildInput.h"
#include "ZEEIFClipUnit.h"
#include "ZEEaseCtrlWnd.h"
#include "ZENotifyCodes.h"
#include "ZEPresetTables.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/kit/ComboBox.h"

namespace {

constexpr gdi::COLORREF kMotionBack = 0x222222;
// Curves count from 1, so curve 1 shows image 1096 and curve 32 image 1127.
constexpr int kEaseCurves = 32;
constexpr int kFirstEaseImage = 1096;

// What a type makes of its row: the classes of the row rules.
enum ERule { RULE_NONE, RULE_PLAIN, RULE_HELD, RULE_FADING };
struct SRule {
    bool easing, duration, fade;
};
// Indexed by ERule, so the entries must stay in the order of that enum.
constexpr SRule kRules[] = {
    {false, false, false}, // none
    {true, true, false},   // plain: 1, 6-9, 27-30
    {true, false, false},  // held: entrance 31-34
    {true, true, true},    // any other
};

// Types 2 to 5 and 10 to 26 match none of the tests and fade: 9 is plain, 10 fading, 30 plain and
// 31 held. There is no upper limit here, so callers clamp the type first.
constexpr ERule RuleOf(int type)
{
    if (type <= 0)
        return RULE_NONE;
    if (type == 1 || (type >= 6 && type <= 9) || (type >= 27 && type <= 30))
        return RULE_PLAIN;
    if (type >= 31)
        return RULE_HELD;
    return RULE_FADING;
}

// A list without a selection answers -1, which becomes type 0. The limit comes from ZE_MOTION_ROWS
// even when the dialog was given its own row table.
int ClampType(int row, int type) { return std::clamp(type, 0, ZE_MOTION_ROWS[row].lastType); }

int ReadInt(CVXIFObjUnit* unit, int id)
{
    // Starts at 0, so a null unit reads as 0.
    int32_t value = 0;
    if (unit)
        unit->GetValue(id, &value, 0);
    return value;
}

float ReadFloat(CVXIFObjUnit* unit, int id)
{
    float value = 0;
    if (unit)
        unit->GetValue(id, &value, 0);
    // A NaN or infinite value is replaced by 0 before it can reach a control.
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

// Works out which controls of a row can be used, in the order list, easing, duration, fade.
// Entrance type 31 gives its own row list and easing only, and gives the exit row nothing. With a
// free entrance, exit type 0 still leaves the list usable, so that a type can be chosen.
SZE_MOTION_ROW_STATE ZE_MotionRowState(int row, int enterType, int exitType)
{
    const ERule enter = RuleOf(ClampType(ZE_MOTION_ENTER, enterType));
    if (row == ZE_MOTION_ENTER) {
        const SRule& r = kRules[enter];
        return {true, r.easing, r.duration, r.fade};
    }
    // A held entrance decides for the exit row whatever the exit's own type is, so this test comes
    // before the exit type is looked at.
    if (enter == RULE_HELD)
        return {false, false, false, false};
    const SRule& r = kRules[RuleOf(ClampType(ZE_MOTION_EXIT, exitType))];
    return {true, r.easing, r.duration, r.fade};
}

// The row table is kept by pointer and not copied, so it must outlive the dialog and have an entry
// for both rows; null selects ZE_MOTION_ROWS.
CZEGPMotionDataDlg::CZEGPMotionDataDlg(ui::UINT templateId, ui::Wnd* parent, const SZE_MOTION_ROW_IDS* rows)
    : CZEDialog(templateId, parent), m_pRowIds(rows ? rows : ZE_MOTION_ROWS)
{
    for (Row& row : m_rows) {
        row.ease = std::make_unique<CZEEaseCtrlWnd>(1, false, false, 1);
        row.duration.SetRange(0.0f, 5.0f);
    }
}

CZEGPMotionDataDlg::~CZEGPMotionDataDlg()
{
    for (Row& row : m_rows)
        row.ease.reset();
}

bool CZEGPMotionDataDlg::CreateMotionControls()
{
    // The controls start without a size; LayoutEffectRow places them. The first one that cannot be
    // created ends the work, and WM_CREATE then answers -1, which stops the dialog's creation.
    const ui::RECT none{};
    for (int r = 0; r < 2; ++r) {
        const SZE_MOTION_ROW_IDS& ids = m_pRowIds[r];
        Row& row = m_rows[r];
        if (!row.label.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE, none, this, ui::UINT(ids.labelId)))
            return false;
        if (!row.list.Create(ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::kit::CBS_DROPDOWNLIST, none, this,
                             ui::UINT(ids.listId)))
            return false;
        if (!ZE_CreateZEWnd(row.ease.get(), ui::WS_CHILD | ui::WS_VISIBLE, &none, this, ui::UINT(ids.easeId)))
            return false;
        if (!row.duration.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE, none, this,
                                 ui::UINT(ids.durationId)))
            return false;
        if (!row.fade.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX, none, this,
                             ui::UINT(ids.fadeId)))
            return false;
    }
    return true;
}

ui::BOOL CZEGPMotionDataDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    // A starting value that stands until BindUnit puts the unit's duration in its place.
    for (Row& row : m_rows)
        row.duration.SetValue(1.0f, false);
    return ui::FALSE;
}

void CZEGPMotionDataDlg::InitControls()
{
    // The list's closed field is a little lower than the 30 high row: 24 at 100 %, and at least 1
    // at small scales.
    const int field = std::max(1, ZE_ScaleInt(30) - 6);
    for (int r = 0; r < 2; ++r) {
        const SZE_MOTION_ROW_IDS& ids = m_pRowIds[r];
        Row& row = m_rows[r];
        if (!row.list.GetSafeHwnd())
            continue;
        // Emptied first, so that a second call does not fill in the presets twice.
        row.list.ResetContent();
        if (r == ZE_MOTION_ENTER)
            ZE_FillMotionPresetCombo(row.list.GetSafeHwnd());
        else
            ZE_FillMotionPresetComboShort(row.list.GetSafeHwnd());
        row.list.SendMessage(ui::kit::CB_SETMINVISIBLE, 6, 0);
        // Index -1 addresses the closed field of the combo box and not the items of its list.
        row.list.SendMessage(ui::kit::CB_SETITEMHEIGHT, ui::WPARAM(-1), field);
        row.list.m_clrOuter = kMotionBack;
        row.label.SetWindowText(ZE_GetResText(ids.labelText).GetString());
        row.label.m_clrBack = kMotionBack;
        row.fade.SetWindowText(ZE_GetResText(ids.fadeText).GetString());
        row.fade.m_clrBackground = kMotionBack;
        row.duration.SetRange(0.0f, 5.0f);
        row.duration.m_clrOuter = kMotionBack;
        row.duration.m_clrBackground = 0x111111;
        row.duration.m_clrNormalText = 0xAAAAAA;
        row.ease->m_crBackground = kMotionBack;
        row.ease->ApplySettings();
        // Comes after the filling, because ResetContent also clears the selection. The type is
        // used directly as the list index, so the order of the presets must follow the type
        // numbers.
        row.list.SetCurSel(row.type);
    }
}

// Cuts the visible children out of the drawing area, so it has to run before the background is
// filled to keep the fill off them.
void CZEGPMotionDataDlg::ExcludeChildren(gdi::Dc* dc)
{
    for (Row& row : m_rows)
        for (ui::Wnd* child : {static_cast<ui::Wnd*>(&row.label), static_cast<ui::Wnd*>(&row.list),
                               static_cast<ui::Wnd*>(row.ease.get()), static_cast<ui::Wnd*>(&row.duration),
                               static_cast<ui::Wnd*>(&row.fade)})
            if (child->GetSafeHwnd() && child->IsWindowVisible())
                ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, child->GetSafeHwnd());
}

int CZEGPMotionDataDlg::BindUnit(CZEEIFClipUnit* unit)
{
    // The pointer is kept for the later writes and not owned, so the unit must live until another
    // one, or null, is bound. Null leaves type 0, no fade, duration 0 and curve 1.
    m_pMotionUnit = unit;
    CVXIFObjUnit* engine = unit ? unit->GetUnit() : nullptr;
    for (int r = 0; r < 2; ++r) {
        const SZE_MOTION_ROW_IDS& ids = m_pRowIds[r];
        Row& row = m_rows[r];
        // Only the state is set here; the list's selection and the check mark follow in
        // RefreshControls.
        row.type = ClampType(r, ReadInt(engine, ids.typeValue));
        row.fadeOn = ReadInt(engine, ids.fadeValue) != 0;
        row.duration.SetValue(ReadFloat(engine, ids.durationValue), false);
        // A unit without a curve reads 0 and is shown as curve 1. The unit itself is not changed
        // by this.
        const int ease = std::clamp(ReadInt(engine, ids.easeValue), 1, kEaseCurves);
        row.ease->m_nCurrentEase = ease;
        row.ease->m_btnEase.SetImages(kFirstEaseImage + ease - 1, 0, 0, 0, 0);
        if (row.ease->m_btnEase.GetSafeHwnd())
            row.ease->m_btnEase.Invalidate();
    }
    return 1;
}

void CZEGPMotionDataDlg::ApplyRowRules(int r)
{
    // Both types go in, because the exit row depends on the entrance as well; the row state must
    // be up to date before this is called.
    const SZE_MOTION_ROW_STATE state = ZE_MotionRowState(r, m_rows[0].type, m_rows[1].type);
    Row& row = m_rows[r];
    const auto enable = [](ui::Wnd& w, bool on) {
        if (w.GetSafeHwnd())
            w.EnableWindow(on ? ui::TRUE : ui::FALSE);
    };
    enable(row.list, state.list);
    row.ease->EnableControl(state.easing);
    enable(row.duration, state.duration);
    enable(row.fade, state.fade);
}

void CZEGPMotionDataDlg::RefreshControls()
{
    for (int r = 0; r < 2; ++r) {
        Row& row = m_rows[r];
        // The selection is set only when it differs, which spares the list a needless redraw.
        if (row.list.GetSafeHwnd() && row.list.GetCurSel() != row.type)
            row.list.SetCurSel(row.type);
        ApplyRowRules(r);
        if (row.fade.GetSafeHwnd())
            row.fade.SetCheck(row.fadeOn ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
    }
}

void CZEGPMotionDataDlg::WriteInt(int id, int value)
{
    // Without a unit nothing is written, though the row state has already taken the change.
    // Refresh follows the new value so that the engine works with it.
    if (CVXIFObjUnit* engine = m_pMotionUnit ? m_pMotionUnit->GetUnit() : nullptr) {
        engine->SetValue(id, &value, 0);
        engine->Refresh(1);
    }
}

// Places one row below rect and hands the row's own top and bottom back in it, so passing the same
// rect on stacks the rows: at 100 % a bottom of 100 gives a row from 110 to 140, and the next from
// 150 to 180.
void CZEGPMotionDataDlg::LayoutEffectRow(int r, ui::RECT& rect)
{
    Row& row = m_rows[r == ZE_MOTION_EXIT ? 1 : 0];
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    const int top = rect.bottom + S(10), height = S(30), left = rect.left, right = rect.right;
    // The wider of the two fade texts sets the column for both rows, so that their controls line
    // up.
    const int texts[] = {m_pRowIds[0].fadeText, m_pRowIds[1].fadeText};
    const CZEUIResources* resources = CZEUIResources::Get();
    const gdi::HFONT font = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 10, 0);
    // Fixed widths are taken from the right and the list gets what is left. At 100 %, with right
    // 500 and a widest text of 54, the column is 80: fade starts at 420, duration takes 375 to
    // 400, easing 305 to 369, and the list ends at 299.
    const int fadeColumn = S(6) + ZE_GetMaxTextWidthById(texts, 2, font) + S(20);
    const int fadeLeft = right - fadeColumn;
    const int fadeWidth = ZE_GetMaxTextWidthById(&RowIds(r).fadeText, 1, font) + S(26);
    const auto centred = [&](int h) { return top + (height - h) / 2; };
    if (row.fade.GetSafeHwnd())
        row.fade.MoveWindow(fadeLeft, centred(S(20)), fadeWidth, S(20), ui::TRUE);
    const int durationRight = fadeLeft - S(20);
    if (row.duration.GetSafeHwnd())
        row.duration.MoveWindow(durationRight - S(25), centred(S(18)), S(25), S(18), ui::TRUE);
    const int easeRight = durationRight - S(25) - S(6);
    if (row.ease->GetSafeHwnd())
        row.ease->MoveWindow(easeRight - S(64), top, S(64), height, ui::TRUE);
    const int listLeft = left + m_nLabelWidth, listRight = easeRight - S(64) - S(6);
    // In a narrow dialog the list shrinks to 0 instead of getting a negative width.
    if (row.list.GetSafeHwnd())
        row.list.MoveWindow(listLeft, top, std::max(0, listRight - listLeft), height, ui::TRUE);
    if (row.label.GetSafeHwnd())
        row.label.MoveWindow(left, top, m_nLabelWidth, height, ui::TRUE);
    rect.top = top;
    rect.bottom = top + height;
}

void CZEGPMotionDataDlg::OnDurationScroll(int code, int position, ui::Wnd* sender)
{
    (void)code, (void)position;
    CVXIFObjUnit* engine = m_pMotionUnit ? m_pMotionUnit->GetUnit() : nullptr;
    for (int r = 0; r < 2 && engine && sender; ++r)
        if (sender->GetSafeHwnd() == m_rows[r].duration.GetSafeHwnd()) {
            // The value is read from the control itself, so the code and position of the scroll
            // message are not needed.
            const float seconds = m_rows[r].duration.m_fValue;
            engine->SetValue(m_pRowIds[r].durationValue, &seconds, 0);
            engine->Refresh(1);
        }
}

bool CZEGPMotionDataDlg::OnEaseChanged(const void* sender)
{
    for (int r = 0; r < 2; ++r) {
        // The sender is compared as a ui::Wnd pointer, the form WindowProc uses too; a pointer to
        // the derived class may hold another address.
        if (sender != static_cast<const void*>(static_cast<const ui::Wnd*>(m_rows[r].ease.get())))
            continue;
        CVXIFObjUnit* engine = m_pMotionUnit ? m_pMotionUnit->GetUnit() : nullptr;
        const int ease = m_rows[r].ease->m_nCurrentEase;
        // An unchanged curve is not written again, which saves a Refresh. The answer is true all
        // the same, as it says only that the sender was one of the two ease controls.
        if (engine && ease != ReadInt(engine, m_pRowIds[r].easeValue)) {
            const int32_t value = ease;
            engine->SetValue(m_pRowIds[r].easeValue, &value, 0);
            engine->Refresh(1);
        }
        return true;
    }
    return false;
}

ui::LRESULT CZEGPMotionDataDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // The base handles the creation first, since the row controls need the dialog's window as
        // their parent.
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return CreateMotionControls() ? 0 : -1;
    }
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam), code = ui::HIWORD(wParam);
        for (int r = 0; r < 2; ++r) {
            const SZE_MOTION_ROW_IDS& ids = m_pRowIds[r];
            Row& row = m_rows[r];
            if (id == ids.listId && code == int(ui::kit::CBN_SELCHANGE)) {
                // The new type has to be stored before the rules run, as they read it from the
                // row. The loop starts at r: an entrance change updates both rows, an exit change
                // only its own.
                row.type = ClampType(r, row.list.GetCurSel());
                // The entrance holds or frees the exit row too.
                for (int k = r; k < 2; ++k)
                    ApplyRowRules(k);
                WriteInt(ids.typeValue, row.type);
                return 0;
            }
            if (id == ids.fadeId && code == int(ui::BN_CLICKED)) {
                // The row's flag leads and the box is set from it, so the mark shown and the value
                // written agree even though the box also switches itself.
                row.fadeOn = !row.fadeOn;
                row.fade.SetCheck(row.fadeOn ? ui::kit::BST_CHECKED : ui::kit::BST_UNCHECKED);
                WriteInt(ids.fadeValue, row.fadeOn);
                return 0;
            }
        }
        break;
    }
    case ui::WM_HSCROLL: {
        // For a control's scroll message lParam is its handle; it is 0 for the window's own bar,
        // which the null test keeps from matching a row without a window. The message still goes
        // on to the base afterwards.
        const ui::HWND from = reinterpret_cast<ui::HWND>(lParam);
        for (Row& row : m_rows)
            if (from && from == row.duration.GetSafeHwnd())
                OnDurationScroll(int(ui::LOWORD(wParam)), int(ui::HIWORD(wParam)), &row.duration);
        break;
    }
    case ui::ZE_CTRL_NOTIFY:
        if (wParam == ZE_NOTIFY_VALUE_CHANGED && lParam) {
            const auto* record = reinterpret_cast<const ui::SZE_NOTIFY_DATA*>(lParam);
            for (Row& row : m_rows)
                if (record->sender == static_cast<void*>(static_cast<ui::Wnd*>(row.ease.get()))) {
                    // The record is wrapped only once its sender is known to be one of the rows,
                    // so notifications from other controls reach the base class untouched.
                    CZENotifyRecord owned(lParam);
                    OnEaseChanged(owned.Sender());
                    return 1;
                }
        }
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
