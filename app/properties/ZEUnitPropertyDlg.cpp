/*
 * Edits the values of a single clip unit in a pane with a picture, a title, a panel of controls
 * and Reset, OK and Cancel. LoadUnit wraps the clip in m_pUnit, stores its opening values in
 * m_snapshot and hands the unit to the child window m_pUnitWnd. The buttons arrive in WindowProc,
 * and Finish closes the edit through EndEdit before telling the parent. The panel works on a plain
 * pointer to m_pUnit, so it has to be closed before the unit is released. Two derived panes add to
 * this: one swaps the panel with a window of presets, the other has a save button.
 */
#include "ZEUnitPropertyDlg.h"

#include <algorithm>
#include <string>

#include "VXIFObjUnit.h"
#include "ZEBaseBkPresetWnd.h"
#include "ZEBaseUnitAdjust.h"
#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEImageHelpers.h"
#include "ZEMediaData.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUnitPropertyWnd.h"
#include "ZEUnitValueStep.h"
#include "ui/Window.h"
#include "ui/kit/Dialog.h"

namespace {

constexpr gdi::COLORREF kUnitPaneBack = 0x222222;

gdi::HFONT UnitBoldFont()
{
    // Without loaded resources the base size counts as 0 and the font size is simply 9.
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, ZE_FONT_BOLD);
}

std::u16string UnitPaneText(int id)
{
    const CVXWString text = ZE_GetResText(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

// The name on one line, an "&" shown as itself.
std::u16string UnitOneLine(const VXWChar* name)
{
    // The text A&B, a line break, then C becomes "A&&B C"; the static control draws the doubled
    // sign as one. A null name gives an empty string.
    std::u16string shown;
    for (const VXWChar* c = name; c && *c; ++c) {
        // A carriage return with its line feed makes one space, so the second character is
        // skipped. Looking at c[1] stays within the string, because at worst it is the closing
        // null.
        if (*c == u'\r' && c[1] == u'\n') {
            shown += u' ';
            ++c;
        } else if (*c == u'\n' || *c == u'\r') {
            shown += u' ';
        } else if (*c == u'&') {
            shown += u"&&";
        } else {
            shown += *c;
        }
    }
    return shown;
}

struct SUnitPresetRange {
    int subKind, columns, first, last;
};
// One row per sub-kind of background: the column count of the preset window and its first and last
// id. Sub-kinds 11 and 12 share the same ids.
constexpr SUnitPresetRange kUnitPresetRanges[] = {
    {1, 3, 1204, 1263}, {2, 3, 2239, 2298}, {3, 3, 1264, 1278}, {4, 3, 2299, 2313},
    {11, 4, 1481, 1520}, {12, 4, 1481, 1520}, {13, 3, 2314, 2318}, {29, 3, 2209, 2238},
};

} // namespace

bool ZE_GetBackgroundPresetRange(int subKind, int& columns, int& first, int& last)
{
    // For sub-kind 3 the answer is 3 columns and the ids 1264 and 1278. For one that is not listed
    // the three outputs stay untouched, so the caller's own starting values remain.
    for (const SUnitPresetRange& range : kUnitPresetRanges)
        if (range.subKind == subKind) {
            columns = range.columns, first = range.first, last = range.last;
            return true;
        }
    return false;
}

// ---- CZEUnitPropertyDlg ------------------------------------------------------

CZEUnitPropertyDlg::CZEUnitPropertyDlg(ui::UINT templateId, int nameText, int unitKind)
    : CZEPropertyPaneDlg(templateId, nameText), m_nUnitKind(unitKind), m_ok(kUnitPaneBack, false, false),
      m_cancel(kUnitPaneBack, false, false)
{
}

CZEUnitPropertyDlg::~CZEUnitPropertyDlg()
{
    // This runs before the members are destroyed, so the panel closes while the unit it refers to
    // still exists. The pointer is null when the window could not be created.
    if (m_pUnitWnd) {
        m_pUnitWnd->ClosePanel();
        if (m_pUnitWnd->GetSafeHwnd())
            m_pUnitWnd->DestroyWindow();
        m_pUnitWnd.reset();
    }
}

void CZEUnitPropertyDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    ui::kit::DDX_Control(dx, ZE_UNITPANE_TITLE_ID, m_title);
    ui::kit::DDX_Control(dx, ZE_UNITPANE_ICON_ID, m_icon);
}

ui::BOOL CZEUnitPropertyDlg::OnInitDialog()
{
    // The stand-in pane's own title and Done are not made.
    CZEDialog::OnInitDialog();
    InitControls();
    Layout();
    return ui::FALSE;
}

void CZEUnitPropertyDlg::InitControls()
{
    const gdi::HFONT bold = UnitBoldFont();
    m_title.SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
    m_title.m_clrBack = kUnitPaneBack;
    m_title.m_clrText = 0xDDDDDD;
    m_icon.m_clrBack = kUnitPaneBack;
    m_reset.SetImages(1059, 1060, 1062, 1061, 0);
    m_reset.SetFaceColors(kUnitPaneBack, kUnitPaneBack, kUnitPaneBack, kUnitPaneBack, false);
    m_reset.SetTooltipText(UnitPaneText(6181));
    for (CZERoundButton* b : {&m_ok, &m_cancel}) {
        b->SetBackImage(3332);
        b->SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
    }
    m_ok.SetWindowText(UnitPaneText(6000).c_str());
    m_cancel.SetWindowText(UnitPaneText(6001).c_str());
}

void CZEUnitPropertyDlg::ShowItem(CZEMediaData* item)
{
    if (!item)
        return;
    if (item->GetName() && m_title.GetSafeHwnd())
        m_title.SetWindowText(UnitOneLine(item->GetName()).c_str());
    // The picture is replaced only when the item has a thumbnail with pixels and the icon window
    // exists. It is resampled to the 96 x 54 box at the current scale.
    if (const CZEBitmap* thumb = item->GetThumbImage(); thumb && thumb->GetPicture() && m_icon.GetSafeHwnd()) {
        m_icon.ReleaseImage();
        m_icon.SetImage(ZE_ResampleImage(thumb->GetPicture(), gdi::SIZE{ZE_ScaleInt(96), ZE_ScaleInt(54)}), true);
        m_icon.Invalidate(ui::TRUE);
    }
}

int CZEUnitPropertyDlg::LoadUnit(CVXIFObject* clip, CZEMediaData* item, bool preset)
{
    (void)preset;
    // The panel still refers to the previous unit, so it is closed before that unit is released on
    // the next line.
    if (m_pUnitWnd)
        m_pUnitWnd->ClosePanel();
    m_pUnit.reset();
    m_snapshot.RemoveAll();
    m_bOpen = false;
    // An undo step is possible only for an item's own clip: not for a preset, and not when the
    // clip differs from the producer the item returns. In those cases the pointer stays null and
    // EndEdit records nothing.
    m_pStepMedia = item && !preset && clip && clip == item->GetProducer(nullptr) ? item : nullptr;
    ShowItem(item);
    CZEClipMgr* manager = ZE_GetClipMgr();
    if (clip && manager)
        m_pUnit.reset(ZE_NewClipUnitOf(manager->Engine(), clip));
    // No clip, no manager or no unit for the clip still answers 1. The pane then has no open edit,
    // and EndEdit has no values to put back.
    if (!m_pUnit)
        return 1;
    // The opening values: Cancel puts them back, OK records the step.
    m_pUnit->SnapshotValues(&m_snapshot);
    m_bOpen = true;
    if (m_pUnitWnd) {
        m_pUnitWnd->LoadUnit(m_pUnit.get(), m_nUnitKind, nullptr);
        m_pUnitWnd->ShowWindow(ui::SW_SHOW);
    }
    return 1;
}

void CZEUnitPropertyDlg::EndEdit(int result)
{
    CZEPropertyPaneDlg::EndEdit(result);
    // The panel goes first, while the unit is still there for it.
    if (m_pUnitWnd)
        m_pUnitWnd->ClosePanel();
    if (!m_bOpen || !m_pUnit) {
        m_pUnit.reset();
        return;
    }
    // Cleared before anything is restored or sent, so another EndEdit, even one made while the
    // parent handles the message below, takes the early return and cannot restore or record a
    // second time.
    m_bOpen = false;
    if (result != 0) {
        // Any result other than 0 puts the opening values back, and the refresh then makes the
        // unit take them up.
        m_pUnit->ApplyValues(&m_snapshot);
        if (m_pUnit->GetUnit())
            m_pUnit->GetUnit()->Refresh(1);
    } else {
        // The step needs both the unit with its new values and the snapshot with the old ones, so
        // it is pushed before either is cleared below.
        if (m_pStepMedia)
            ZE_PushUnitValueStep(m_pUnit.get(), m_pStepMedia, &m_snapshot);
        // The other parties of the running edit update.
        if (ui::Wnd* parent = GetParent())
            parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_CONTENT_CHANGED, 0);
    }
    m_snapshot.RemoveAll();
    m_pUnit.reset();
    m_pStepMedia = nullptr;
}

void CZEUnitPropertyDlg::Finish(int result)
{
    // The edit is over before the parent hears of it, so the parent already finds the restored or
    // recorded values. The result travels in lParam.
    EndEdit(result);
    if (ui::Wnd* parent = GetParent())
        parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, ui::LPARAM(result));
}

void CZEUnitPropertyDlg::OnFrameChange(int code)
{
    if (m_pUnitWnd)
        m_pUnitWnd->OnFrameChange(code);
}

int CZEUnitPropertyDlg::Layout()
{
    if (!m_title.GetSafeHwnd())
        return 0;
    ui::RECT client;
    GetClientRect(&client);
    const int cx = client.right, cy = client.bottom;
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    const int a = cx - S(24), u = S((82 - 54) / 2);
    // The 54 high picture is centred in the 82 high header: (82 - 54) / 2 = 14 from the top at 100
    // %.
    m_icon.MoveWindow(S(24), u, S(96), S(54), ui::TRUE);
    if (m_reset.GetSafeHwnd())
        m_reset.MoveWindow(a - S(20), S(24), S(20), S(20), ui::TRUE);
    // With cx 500 at 100 % a is 476; the title starts at 130 and is 326 wide, ending at 456, just
    // where the reset button begins.
    m_title.MoveWindow(S(10) + S(96) + S(24), S(10) + u, std::max(0, a - S(20) - S(10) - S(96) - S(24)),
                       S(54) / 2 - S(10), ui::TRUE);
    // Testing Cancel covers OK as well, because WM_CREATE makes OK first and stops at a failure.
    if (m_cancel.GetSafeHwnd()) {
        m_cancel.MoveWindow(a - S(90), cy - S(24) - S(30), S(90), S(30), ui::TRUE);
        m_ok.MoveWindow(a - S(90) - S(10) - S(90), cy - S(24) - S(30), S(90), S(30), ui::TRUE);
    }
    const int top = S(1) + S(82);
    // The panel fills the space between the header with its line and the footer: with cy 500 at
    // 100 % it starts at 83 and is 500 - 64 - 1 - 83 = 352 high. The lower bound of 1 keeps the
    // height positive in a very low pane.
    if (m_pUnitWnd && m_pUnitWnd->GetSafeHwnd())
        m_pUnitWnd->MoveWindow(S(24), top, std::max(0, a), std::max(1, cy - S(64) - S(1) - top), ui::TRUE);
    LayoutExtra(cx, cy);
    return cy;
}

void CZEUnitPropertyDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
        ui::RECT client;
        GetClientRect(&client);
        // The children's areas are left out of the fill, so the background does not flash over
        // them.
        ZE_ExcludeChildrenFromClip(GetSafeHwnd(), dc);
        dc->FillSolidRect(client, kUnitPaneBack);
        // Rounded to whole pixels: a factor of 1.25 gives a line of 1, and 1.5 gives 2. The upper
        // line lies just under the header and the lower one ends where the footer begins, matching
        // the gaps Layout leaves.
        const int line = int(ZE_GetScaleFactor() + 0.5);
        const int top = ZE_ScaleInt(82), bottom = client.bottom - ZE_ScaleInt(64);
        dc->FillSolidRect(ui::RECT{0, top, client.right, top + line}, 0x111111);
        dc->FillSolidRect(ui::RECT{0, bottom - line, client.right, bottom}, 0x111111);
        dc->SelectClipRgn(nullptr);
    }
    // Called even when no drawing context was obtained, so the paint request is still closed.
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEUnitPropertyDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // CZEDialog is called directly and the result returned from here, so the classes between
        // do not see this message. Any -1 makes the creation of the pane fail.
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        m_pUnitWnd = std::make_unique<CZEUnitPropertyWnd>();
        if (!m_pUnitWnd->Create(ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, 1)) {
            m_pUnitWnd.reset();
            return -1;
        }
        if (!m_reset.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ZE_UNITPANE_RESET_ID) ||
            !m_ok.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ZE_UNITPANE_OK_ID) ||
            !m_cancel.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ZE_UNITPANE_CANCEL_ID))
            return -1;
        return result;
    }
    case ui::WM_ERASEBKGND:
        // Claims the erase as done, because Paint fills the whole background itself and an extra
        // erase would flicker.
        return ui::TRUE;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_COMMAND:
        switch (ui::LOWORD(wParam)) {
        case ZE_UNITPANE_RESET_ID:
            // Reset changes the values but leaves the edit open, so Cancel still goes back to the
            // snapshot taken in LoadUnit. AfterReset lets a derived pane react.
            if (CZEBaseUnitAdjust* panel = m_pUnitWnd ? m_pUnitWnd->GetPanel() : nullptr)
                panel->ResetValues();
            AfterReset();
            return 0;
        case ZE_UNITPANE_OK_ID:
            Finish(0);
            return 0;
        case ZE_UNITPANE_CANCEL_ID:
            Finish(1);
            return 0;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return CZEPropertyPaneDlg::WindowProc(message, wParam, lParam);
}

// ---- CZEBackgroundPropertyDlg ------------------------------------------------

CZEBackgroundPropertyDlg::CZEBackgroundPropertyDlg()
    : CZEUnitPropertyDlg(119, 9708, 8), m_preset(kUnitPaneBack, true, true)
{
}

CZEBackgroundPropertyDlg::~CZEBackgroundPropertyDlg() { DropPresets(); }

void CZEBackgroundPropertyDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    CZEUnitPropertyDlg::DoDataExchange(dx);
    ui::kit::DDX_Control(dx, ZE_UNITPANE_PRESET_ID, m_preset);
}

void CZEBackgroundPropertyDlg::InitControls()
{
    CZEUnitPropertyDlg::InitControls();
    const gdi::HFONT bold = UnitBoldFont();
    m_preset.SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
    m_preset.SetWindowText(UnitPaneText(6150).c_str());
    const int ids[] = {6150, 6379};
    // The button switches between these two captions, so it is as wide as the wider one and
    // TogglePresets need not resize it.
    const int width = ZE_ScaleInt(10) + ZE_GetMaxTextWidthById(ids, 2, bold);
    m_nPresetWidth = width > 90 ? width : 90;
    // No background loaded yet: no presets to show.
    m_preset.ShowWindow(ui::SW_HIDE);
}

void CZEBackgroundPropertyDlg::DropPresets()
{
    // May be called repeatedly: the destructor, WM_DESTROY and LoadUnit all come here, and once
    // the window is gone nothing more happens.
    if (!m_pPresets)
        return;
    if (m_pPresets->GetSafeHwnd())
        m_pPresets->DestroyWindow();
    m_pPresets.reset();
}

int CZEBackgroundPropertyDlg::LoadUnit(CVXIFObject* clip, CZEMediaData* item, bool preset)
{
    // The preset window was built for the sub-kind of the earlier background, so it goes before
    // the new unit is loaded.
    DropPresets();
    CZEUnitPropertyDlg::LoadUnit(clip, item, preset);
    // These values stand for "no presets". Without a unit the sub-kind stays -1, which no row of
    // the table has, and the button is hidden.
    int subKind = -1, columns = 0, first = 0, last = -1;
    if (m_pUnit)
        m_pUnit->GetKind(&subKind);
    if (!ZE_GetBackgroundPresetRange(subKind, columns, first, last)) {
        // A preset window of an earlier background leaves no button behind.
        m_preset.ShowWindow(ui::SW_HIDE);
        return 1;
    }
    m_pPresets = std::make_unique<CZEBaseBkPresetWnd>(columns, first, last);
    if (!ZE_CreateZEWnd(m_pPresets.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, ZE_UNITPANE_PRESETS_ID)) {
        DropPresets();
        m_preset.ShowWindow(ui::SW_HIDE);
        return 0;
    }
    // The caption is set again because the previous background may have been left with its presets
    // showing.
    m_preset.SetWindowText(UnitPaneText(6150).c_str());
    m_preset.ShowWindow(ui::SW_SHOW);
    m_pPresets->ShowWindow(ui::SW_HIDE);
    // Runs after the preset window exists, since LayoutExtra places it only when it has a handle.
    Layout();
    return 1;
}

void CZEBackgroundPropertyDlg::TogglePresets()
{
    // By the windows' own styles: the pane itself may still be hidden.
    if (!m_pPresets || !(m_preset.GetStyle() & ui::WS_VISIBLE))
        return;
    // The unit window's visibility is the state of the switch: when it shows, the presets take its
    // place, otherwise it returns. The caption changes with it, 6379 while the presets show and
    // 6150 while the values do.
    if (m_pUnitWnd && (m_pUnitWnd->GetStyle() & ui::WS_VISIBLE)) {
        m_pUnitWnd->ShowWindow(ui::SW_HIDE);
        m_pPresets->ClearSelection();
        m_pPresets->ShowWindow(ui::SW_SHOW);
        m_preset.SetWindowText(UnitPaneText(6379).c_str());
    } else {
        if (m_pUnitWnd)
            m_pUnitWnd->ShowWindow(ui::SW_SHOW);
        m_pPresets->ShowWindow(ui::SW_HIDE);
        m_preset.SetWindowText(UnitPaneText(6150).c_str());
    }
    m_preset.Invalidate(ui::TRUE);
}

void CZEBackgroundPropertyDlg::AfterReset()
{
    // After a reset the values no longer come from the marked preset, so the mark is removed.
    if (m_pPresets)
        m_pPresets->ClearSelection();
}

void CZEBackgroundPropertyDlg::LayoutExtra(int cx, int cy)
{
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    const int a = cx - S(24), top = S(1) + S(82);
    // The rectangle is the same one Layout gives the unit window, so the two can replace each
    // other without moving anything else.
    if (m_pPresets && m_pPresets->GetSafeHwnd())
        m_pPresets->MoveWindow(S(24), top, std::max(0, a), std::max(1, cy - S(64) - S(1) - top), ui::TRUE);
    if (m_preset.GetSafeHwnd())
        m_preset.MoveWindow(S(24), cy - S(24) - S(30), m_nPresetWidth, S(30), ui::TRUE);
}

ui::LRESULT CZEBackgroundPropertyDlg::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // Other codes go to the base. A value change ends here even when it did not come from the
    // preset window.
    if (code != ZE_NOTIFY_VALUE_CHANGED)
        return CZEUnitPropertyDlg::OnCtrlNotify(code, lParam);
    CZENotifyRecord record(lParam);
    // A thumbnail's record; a click beside the thumbnails sends none.
    if (m_pPresets && record.IsFrom(m_pPresets.get()) && record.IsKind(ZE_NOTIFY_KIND_LIST))
        if (const auto* preset = static_cast<const CZEMemObjData*>(record.Value()); preset && m_pUnitWnd)
            m_pUnitWnd->ApplyPreset(preset->GetIconId());
    return 1;
}

ui::LRESULT CZEBackgroundPropertyDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == ZE_UNITPANE_PRESET_ID) {
        TogglePresets();
        return 0;
    }
    // The preset window is a child of this pane, so it is taken down while the pane's own window
    // still exists, before the base handles the message.
    if (message == ui::WM_DESTROY)
        DropPresets();
    return CZEUnitPropertyDlg::WindowProc(message, wParam, lParam);
}

// ---- CZEShapeClipPropertyDlg -------------------------------------------------

CZEShapeClipPropertyDlg::CZEShapeClipPropertyDlg()
    : CZEUnitPropertyDlg(248, 9709, 9), m_save(kUnitPaneBack, true, true)
{
}

void CZEShapeClipPropertyDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    CZEUnitPropertyDlg::DoDataExchange(dx);
    ui::kit::DDX_Control(dx, ZE_UNITPANE_SAVE_ID, m_save);
}

void CZEShapeClipPropertyDlg::InitControls()
{
    CZEUnitPropertyDlg::InitControls();
    m_save.SendMessage(ui::WM_SETFONT, ui::WPARAM(UnitBoldFont()), 0);
    m_save.SetWindowText(UnitPaneText(7496).c_str());
}

int CZEShapeClipPropertyDlg::LoadUnit(CVXIFObject* clip, CZEMediaData* item, bool preset)
{
    // Loading without an item keeps the one remembered earlier, which is what the save button
    // sends.
    if (item)
        m_pItem = item;
    return CZEUnitPropertyDlg::LoadUnit(clip, item, preset);
}

void CZEShapeClipPropertyDlg::LayoutExtra(int cx, int cy)
{
    (void)cx;
    // The button shares the row of OK and Cancel but stands at the left: with cy 500 at 100 % its
    // top is 446, the same as theirs.
    if (m_save.GetSafeHwnd())
        m_save.MoveWindow(ZE_ScaleInt(24), cy - ZE_ScaleInt(30) - ZE_ScaleInt(24), ZE_ScaleInt(90), ZE_ScaleInt(30),
                          ui::TRUE);
}

ui::LRESULT CZEShapeClipPropertyDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == ZE_UNITPANE_SAVE_ID) {
        // Saving is left to the parent, which gets the remembered item in lParam. The edit stays
        // open, so OK or Cancel must still end it.
        if (ui::Wnd* parent = GetParent())
            parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_SAVE_OBJECT, reinterpret_cast<ui::LPARAM>(m_pItem));
        return 0;
    }
    return CZEUnitPropertyDlg::WindowProc(message, wParam, lParam);
}
