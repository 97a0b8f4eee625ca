/*
 * Shows the effects of the selected timeline clip as a list of panels, and lets the user reorder
 * them, preview all or only those up to the selected one, and close with OK or Cancel. Loading
 * fills the list from the clip's filters in order, so a panel's index is also used as its filter's
 * index; the preview scope and the order buttons rest on that selected index. Whatever changes the
 * selection or the count has to be followed by a refresh of the order buttons. Playback lifts the
 * limited scope for a while, and a flag brings it back on stopping. Layout and painting share the
 * same scaled distances and must be changed together.
 */
#include "ZEPropertiesDlg.h"

#include <algorithm>
#include <string>

#include "ZEAdjustNotify.h"
#include "ZEBaseAdjust.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEMediaData.h"
#include "ZEMemDC.h"
#include "ZEPlayerSeams.h"
#include "ZEPropertyWnd.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZETrackData.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/kit/Dialog.h"
#include "ZEUIShared.h"

namespace {

constexpr gdi::COLORREF kPaneBack = 0x222222;

std::u16string PaneText(int id)
{
    // The CVXWString keeps the characters alive until they are copied; a null string gives an
    // empty text.
    const CVXWString text = ZE_GetResText(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

// The clip's name on one line, an "&" shown as itself.
std::u16string OneLine(const VXWChar* name)
{
    // A line break of two characters becomes one space, and "&" is doubled because a static
    // control takes a single one as a shortcut mark: "A&B\r\nC" gives "A&&B C". Looking at c[1]
    // stays within the string because of its terminator, and a null name gives an empty result.
    std::u16string shown;
    for (const VXWChar* c = name; c && *c; ++c) {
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

// The order buttons' pictures (normal, hot, disabled, pressed) and tips.
struct MoveButton {
    int images[4];
    int tip;
};
// The order is tied to the code: entry i belongs to the button with id ZE_PROPS_MOVE_FIRST_ID + i,
// the first two move up and the last two down.
constexpr MoveButton kMoves[4] = {
    {{886, 967, 966, 968}, 6067},
    {{887, 970, 969, 971}, 6068},
    {{888, 973, 972, 974}, 6069},
    {{889, 976, 975, 977}, 6070},
};

} // namespace

CZEPropertiesDlg::CZEPropertiesDlg()
    : CZEPropertyPaneDlg(ZE_PROPS_TEMPLATE, 6865), m_ok(kPaneBack, false, false), m_cancel(kPaneBack, false, false)
{
}

CZEPropertiesDlg::~CZEPropertiesDlg()
{
    // The list's window is destroyed before its object is released.
    if (m_pList && m_pList->GetSafeHwnd())
        m_pList->DestroyWindow();
    m_pList.reset();
}

void CZEPropertiesDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    // These five controls come from the dialog template; the list, the order buttons and their
    // label are created in OnCreate.
    ui::kit::DDX_Control(dx, ZE_PROPS_TITLE_ID, m_title);
    ui::kit::DDX_Control(dx, ZE_PROPS_SCOPE_ALL_ID, m_scopeAll);
    ui::kit::DDX_Control(dx, ZE_PROPS_SCOPE_UPTO_ID, m_scopeUpTo);
    ui::kit::DDX_Control(dx, ZE_PROPS_OK_ID, m_ok);
    ui::kit::DDX_Control(dx, ZE_PROPS_CANCEL_ID, m_cancel);
}

int CZEPropertiesDlg::OnCreate()
{
    m_pList = std::make_unique<CZEPropertyWnd>();
    if (!m_pList->Create(ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, 1)) {
        // A list without a window is dropped, so that a non-null m_pList means a created one to
        // the other methods.
        m_pList.reset();
        return -1;
    }
    for (int i = 0; i < 4; ++i)
        if (!m_move[i].Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ZE_PROPS_MOVE_FIRST_ID + i))
            return -1;
    if (!m_orderLabel.Create(PaneText(7104).c_str(), ui::WS_CHILD | ui::WS_VISIBLE | ui::SS_CENTERIMAGE, ui::RECT{}, this,
                             ZE_PROPS_ORDER_LABEL_ID))
        return -1;
    return 0;
}

ui::BOOL CZEPropertiesDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    InitControls();
    UpdateOrderButtons();
    Layout();
    return ui::FALSE;
}

void CZEPropertiesDlg::InitControls()
{
    m_title.SendMessage(ui::WM_SETFONT, ui::WPARAM(ZE_GetUIFont(zeui::FontSizeBase() + 10, ZE_FONT_BOLD)), 0);
    m_title.m_clrText = 0xAAAAAA;
    m_title.m_clrBack = kPaneBack;
    m_title.SetWindowText(PaneText(6865).c_str());
    m_scopeAll.SetImages(3678, 3677, 3676, 3679, 3677);
    m_scopeUpTo.SetImages(3526, 3525, 3524, 3527, 3528);
    m_scopeAll.SetTooltipText(PaneText(6983));
    m_scopeUpTo.SetTooltipText(PaneText(6984));
    for (CZEImageButton* b : {&m_scopeAll, &m_scopeUpTo})
        b->SetFaceColors(kPaneBack, kPaneBack, kPaneBack, kPaneBack, false);
    m_orderLabel.m_clrBack = kPaneBack;
    m_orderLabel.m_clrText = 0xAAAAAA;
    for (int i = 0; i < 4; ++i) {
        const MoveButton& m = kMoves[i];
        m_move[i].SetImages(m.images[0], m.images[1], m.images[2], m.images[3], 0);
        m_move[i].SetFaceColors(kPaneBack, kPaneBack, kPaneBack, kPaneBack, false);
        m_move[i].SetTooltipText(PaneText(m.tip));
    }
    const gdi::HFONT bold = ZE_GetUIFont(zeui::FontSizeBase() + 9, ZE_FONT_BOLD);
    for (CZERoundButton* b : {&m_ok, &m_cancel}) {
        b->SetBackImage(3332);
        b->SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
    }
    m_ok.SetWindowText(PaneText(6000).c_str());
    m_cancel.SetWindowText(PaneText(6001).c_str());
}

// ---- Loading and ending ------------------------------------------------------

ui::BOOL CZEPropertiesDlg::Bind(const VXWChar* itemName)
{
    (void)itemName;
    // The name plays no part; the clip is the one selected on the timeline.
    return LoadSelectedClip() ? ui::TRUE : ui::FALSE;
}

int CZEPropertiesDlg::LoadSelectedClip()
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZETimelineSeam* timeline = manager ? manager->GetTimeline() : nullptr;
    CZETrackData* clip = timeline ? timeline->GetSelectedClip() : nullptr;
    if (!clip)
        return 0;
    if (m_pList) {
        // The panels of the clip shown before go first, even when the new clip has no filters.
        m_pList->RemoveAllPannels(0);
        if (CZEFilterData* list = clip->m_pFilters) {
            // Panels are added in filter order, which ApplyPreviewScope relies on when it uses the
            // selected panel's index in the filter list.
            for (int i = 0; i < list->GetCount(); ++i)
                m_pList->AddPannel(list->GetAt(i)->GetCategory(), list->GetAt(i)->GetEffectId());
            m_pList->SelectPannel(0, true, false);
        }
    }
    // After the selection, because the limited scope needs to know which panel is selected.
    ApplyPreviewScope();
    if (clip->m_pMedia && clip->m_pMedia->GetName() && *clip->m_pMedia->GetName())
        m_title.SetWindowText((PaneText(6865) + u" - " + OneLine(clip->m_pMedia->GetName())).c_str());
    UpdateOrderButtons();
    ShowPane(1);
    return m_pList ? 1 : 0;
}

void CZEPropertiesDlg::EndEdit(int result)
{
    if (m_pList)
        m_pList->RemoveAllPannels(result);
    // The list is now empty, so this greys the buttons.
    UpdateOrderButtons();
}

void CZEPropertiesDlg::ShowPane(int show)
{
    ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
    if (m_pList)
        m_pList->SetFrameHandleMode(show);
}

void CZEPropertiesDlg::Finish(int result)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr;
    // The preview returns to the timeline before the panels are removed, but only from these two
    // modes; in others it is left as it is. A non-null plant implies a non-null manager.
    if (plant && (plant->GetPreviewMode() == ZE_PREVIEW_OBJECT_FRAMES || plant->GetPreviewMode() == ZE_PREVIEW_TRACK_CLIP))
        manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, nullptr);
    EndEdit(result);
    // Sent last, with the result in lParam, once the panels are gone.
    if (ui::Wnd* parent = GetParent())
        parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, ui::LPARAM(result));
}

// ---- Scope, order, play head -------------------------------------------------

void CZEPropertiesDlg::ApplyPreviewScope()
{
    // The buttons show the scope even when no clip or filter list is there to apply it to.
    if (m_scopeAll.GetSafeHwnd()) {
        m_scopeAll.SetSelect(m_nPreviewScope == 0, true);
        m_scopeUpTo.SetSelect(m_nPreviewScope == 1, true);
    }
    CZEFilterData* list = ZE_SelectedClipFilters();
    if (!m_pList || !list)
        return;
    m_pList->m_nPreviewScope = m_nPreviewScope;
    if (m_nPreviewScope == 1) {
        const int selected = m_pList->GetSelectedIndex();
        // The index comes from the panel list, so it is checked against the filter list too. With
        // nothing selected the filters keep their state and only the preview is refreshed.
        if (selected >= 0 && selected < list->GetCount())
            list->EnableUpTo(list->GetAt(selected));
    } else {
        list->EnableAll();
    }
    ZE_RefreshPreviewUnlessLocked();
}

void CZEPropertiesDlg::OnScopeAll()
{
    // Choosing the current scope again does nothing, which avoids a needless preview refresh.
    if (m_nPreviewScope != 0) {
        m_nPreviewScope = 0;
        ApplyPreviewScope();
    }
}

void CZEPropertiesDlg::OnScopeUpToSelected()
{
    if (m_nPreviewScope != 1) {
        m_nPreviewScope = 1;
        ApplyPreviewScope();
    }
}

void CZEPropertiesDlg::OnMove(int command)
{
    if (m_pList)
        m_pList->MoveSelectedPannel(command);
    // A move changes the selected index, so the buttons are worked out again.
    UpdateOrderButtons();
}

void CZEPropertiesDlg::UpdateOrderButtons()
{
    const int s = m_pList ? m_pList->GetSelectedIndex() : -1, n = m_pList ? m_pList->GetCount() : 0;
    // With three panels, index 0 allows only down, 1 both and 2 only up. A single panel gives 0 >
    // 0 and 0 < 0, so neither; an empty or absent list gives -1 > 0 and -1 < -1, also neither.
    const bool up = s > 0, down = s < n - 1;
    for (int i = 0; i < 4; ++i)
        if (m_move[i].GetSafeHwnd())
            m_move[i].EnableWindow((i < 2 ? up : down) ? ui::TRUE : ui::FALSE);
    if (m_orderLabel.GetSafeHwnd())
        m_orderLabel.EnableWindow(up || down ? ui::TRUE : ui::FALSE);
}

void CZEPropertiesDlg::SetCropScaleShow(int show)
{
    // Each step may yield null, and then nothing happens. The call acts on effect 95 of category 1
    // alone; other effects are left as they are.
    CZEPropertyPannel* panel = m_pList ? m_pList->PannelAt(m_pList->GetSelectedIndex()) : nullptr;
    CZEBaseAdjust* adjust = panel ? panel->Adjust() : nullptr;
    CZEEIFFilter* effect = adjust ? adjust->GetEffectInstance(false) : nullptr;
    if (effect && effect->GetCategory() == 1 && effect->GetEffectId() == 95)
        effect->ShowFrame(show);
}

void CZEPropertiesDlg::OnPlayStateChanged(bool playing)
{
    SetCropScaleShow(playing ? 1 : 0);
    if (playing) {
        if (m_nPreviewScope == 1) {
            // Notes that playback changed the scope. If the user played with scope 0, the flag
            // stays 0 and stopping leaves the scope alone.
            m_bScopeHeld = 1;
            m_nPreviewScope = 0;
            ApplyPreviewScope();
        }
    } else if (m_bScopeHeld) {
        m_bScopeHeld = 0;
        // The user may have chosen scope 1 again during playback; then it is already applied.
        if (m_nPreviewScope != 1) {
            m_nPreviewScope = 1;
            ApplyPreviewScope();
        }
    }
}

void CZEPropertiesDlg::FollowPosition(int position)
{
    if (m_pList)
        m_pList->FollowPosition(position);
}

void CZEPropertiesDlg::OnFrameChange(int code)
{
    if (m_pList)
        m_pList->ForwardFrameChange(code);
}

ui::LRESULT CZEPropertiesDlg::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code == ZE_NOTIFY_VALUE_CHANGED) {
        CZENotifyRecord record(lParam);
        // Only changes to the list itself can alter the order buttons, so plain value changes are
        // passed over.
        if (record.Kind() == ZE_NOTIFY_KIND_LIST || record.Kind() == ZE_ADJ_KIND_REMOVE)
            UpdateOrderButtons();
    }
    return 1;
}

// ---- Layout and painting -----------------------------------------------------

int CZEPropertiesDlg::Layout()
{
    if (!m_title.GetSafeHwnd())
        return 0;
    ui::RECT client;
    GetClientRect(&client);
    const int cx = client.right, cy = client.bottom;
    const auto S = [](int v) { return ZE_ScaleInt(v); };
    const std::u16string order = PaneText(7104);
    const int W = ZE_GetTextWidth(order.c_str(), ZE_GetUIFont(zeui::FontSizeBase() + 10, 0));
    m_title.MoveWindow(S(24), S(22), cx - S(24) - S(24), S(17), ui::TRUE);
    // At 100 % this is cy - 49 for a row 20 high, whose middle at cy - 39 is also that of the OK
    // and Cancel buttons, 30 high from cy - 54.
    const int t = cy - S(20) - S(5) - S(24);
    m_scopeAll.MoveWindow(S(24), t, S(20), S(20), ui::TRUE);
    m_scopeUpTo.MoveWindow(S(24) + S(20) + S(16), t, S(20), S(20), ui::TRUE);
    // The right edge of the second scope button: 24 + 20 + 16 + 20 = 80 at 100 %.
    const int eighty = S(24) + S(16) + 2 * S(20);
    // The width taken by everything except the label, margins and gaps included: 414 at 100 %.
    const int wide = 2 * S(24) + 2 * S(90) + 2 * S(20) + S(16) + S(10) + 4 * (S(10) + S(20));
    // Centred in the room left of OK; in a narrow pane the group starts
    // its own gap after the scope buttons, and where even then it would
    // reach OK the label gives way (the buttons keep their tooltips).
    const int okLeft = cx - S(24) - S(90) - S(10) - S(90);
    const int buttons = S(10) + 3 * S(30) + S(20);
    // At 100 % with cx 700 and W 50, half the spare room is (700 - 414 - 50) / 2 = 118, so L is
    // 198. The last order button then ends at 368, again 118 before OK at 486.
    int L = std::max(eighty + (cx - wide - W) / 2, eighty + S(16));
    // With cx 480 and W 50, L is raised from 88 to 96 and the group would need 96 + 50 + 120 + 10
    // = 276, but OK starts at 266. The label is hidden and the buttons start at 96, ending at 206.
    const bool labelFits = L + W + buttons + S(10) <= okLeft;
    int first = L + W + S(10);
    if (!labelFits)
        first = eighty + S(16);
    m_orderLabel.MoveWindow(L, t, W, S(20), ui::TRUE);
    m_orderLabel.ShowWindow(labelFits ? ui::SW_SHOW : ui::SW_HIDE);
    for (int i = 0; i < 4; ++i)
        m_move[i].MoveWindow(first + i * S(30), t, S(20), S(20), ui::TRUE);
    m_cancel.MoveWindow(cx - S(24) - S(90), cy - S(24) - S(30), S(90), S(30), ui::TRUE);
    m_ok.MoveWindow(cx - S(24) - S(90) - S(10) - S(90), cy - S(24) - S(30), S(90), S(30), ui::TRUE);
    if (m_pList) {
        const int top = S(49) + S(1);
        // The list fits exactly between the two lines Paint draws, from 50 to cy - 65 at 100 %;
        // the height is kept at 1 or more in a very low window.
        m_pList->MoveWindow(S(24), top, cx - S(24), std::max(1, cy - S(64) - S(1) - top), ui::TRUE);
    }
    return cy;
}

void CZEPropertiesDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client;
        GetClientRect(&client);
        // Everything is drawn into a buffer first to avoid flicker; the buffer's life ends with
        // this block, before EndPaint gives dc back.
        CZEMemDC buffer(dc, GetSafeHwnd());
        if (buffer) {
            buffer->FillSolidRect(client, kPaneBack);
            // Rounded to whole pixels: a scale of 1.25 gives 1, and 1.5 gives 2.
            const int line = int(ZE_GetScaleFactor() + 0.5);
            const int top = ZE_ScaleInt(49), bottom = client.bottom - ZE_ScaleInt(64);
            buffer->FillSolidRect(ui::RECT{0, top, client.right, top + line}, 0x111111);
            buffer->FillSolidRect(ui::RECT{0, bottom - line, client.right, bottom}, 0x111111);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEPropertiesDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // The size in the message only tells whether there is anything to lay out; Layout reads
        // the client area itself.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            Layout();
        return result;
    }
    case ui::WM_COMMAND:
        switch (ui::LOWORD(wParam)) {
        case ZE_PROPS_SCOPE_ALL_ID: OnScopeAll(); return 0;
        case ZE_PROPS_SCOPE_UPTO_ID: OnScopeUpToSelected(); return 0;
        case ZE_PROPS_OK_ID: OnOK(); return 0;
        case ZE_PROPS_CANCEL_ID: OnCancel(); return 0;
        default: break;
        }
        if (ui::LOWORD(wParam) >= ZE_PROPS_MOVE_FIRST_ID && ui::LOWORD(wParam) < ZE_PROPS_MOVE_FIRST_ID + 4) {
            // The four buttons give the commands 9 to 12; the third, two past the first id, gives
            // 11.
            OnMove(9 + int(ui::LOWORD(wParam) - ZE_PROPS_MOVE_FIRST_ID));
            return 0;
        }
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
