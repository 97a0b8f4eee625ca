/*
 * Edits the level and mute of a clip with sound, through a pane that holds a host window that
 * holds a volume panel. BindTimeline sets the title and has the host drop its old panel and build
 * one for the new anchor, provided SoundClip accepts it. The panel loads its values once at dialog
 * start; after that a change in a control writes level and mute straight to the clip and notifies
 * the anchor's partners. The panel keeps the anchor, not the unit, and looks the unit up on each
 * use, so the anchor must outlive the panel. EndEdit therefore destroys the panel before the base
 * class ends the edit.
 */
#include "ZEAudioPropertyDlg.h"

#include <algorithm>
#include <string>

#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZENotifyCodes.h"
#include "ZEObjEditAttData.h"
#include "ZEObjEditData.h"
#include "ZEPlayerSeams.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Messages.h"
#include "ui/Window.h"
#include "ui/kit/Dialog.h"
#include "ZEUIShared.h"

namespace audio_pane { // named: the pane files share one unity batch

constexpr gdi::COLORREF kBack = CZEObjectPaneDlg::kBack;
// These are unscaled lengths; pass them through Scaled() before placing anything.
constexpr int kMargin = 24, kHeader = 49, kFooter = 64;
// This range is used until a clip reports a usable one of its own.
constexpr int kMinLevel = -96, kMaxLevel = 12;

int Scaled(int length) { return ZE_ScaleInt(length); }

std::u16string ResText(int id)
{
    const CVXWString text = ZE_GetResText(id);
    // A null resource string becomes an empty one. The text is copied, so it no longer depends on
    // the local CVXWString.
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

// The clip edit's data while it edits a clip with sound (kinds 3, 4, 10).
CZEClipObjEditAttData* SoundClip(CZEClipEditAnchor* anchor)
{
    // Each step tolerates a null from the one before, so callers may pass any anchor, even null.
    CZEObjEditData* edit = anchor ? anchor->GetEditDataOfKind(2) : nullptr;
    CZETrackData* item = edit ? edit->GetTrackItem() : nullptr;
    const int kind = item ? item->GetKind() : 0;
    // A missing item counts as kind 0 and leaves here. Past this test edit cannot be null, which
    // is why the next line uses it unchecked.
    if (kind != 3 && kind != 4 && kind != 10)
        return nullptr;
    // The cast is not checked at run time; it relies on the edit data kind asked for above and on
    // the kind test.
    auto* att = static_cast<CZEClipObjEditAttData*>(edit->GetAttData());
    CZEEIFClipUnit* unit = att ? att->GetUnitEIF() : nullptr;
    return unit && unit->HasVolume() ? att : nullptr;
}

} // namespace audio_pane

namespace ap = audio_pane;

// Builds a one-line caption. A line break becomes one space, and an ampersand is doubled because a
// static control would otherwise take it as a mnemonic prefix. A name of "A", CR LF, "B&C" gives
// the title followed by " - A B&&C".
std::u16string ZE_AudioPaneTitle(const VXWChar* name)
{
    std::u16string title = ap::ResText(7364);
    // Without a name the title stands alone, with no trailing dash.
    if (!name || !*name)
        return title;
    title += u" - ";
    for (const VXWChar* c = name; *c; ++c) {
        // Reading c[1] stays within the string, as the terminator follows the last character at
        // the latest. The extra step over the line feed keeps the pair from giving two spaces.
        if (*c == u'\r' && c[1] == u'\n') {
            title += u' ';
            ++c;
        } else if (*c == u'\n') {
            title += u' ';
        } else if (*c == u'&') {
            title += u"&&";
        } else {
            title += *c;
        }
    }
    return title;
}

// ---- The volume panel --------------------------------------------------------

CZEClipEditVolumeDlg::CZEClipEditVolumeDlg(CZEClipEditAnchor* anchor)
    : CZEDialog(ZE_CLIPVOLUME_TEMPLATE, nullptr), m_pAnchor(anchor),
      m_level(6058, 0, ap::kMinLevel, ap::kMaxLevel, 0)
{
}

bool CZEClipEditVolumeDlg::CreatePanel(ui::Wnd* parent) { return Create(ZE_CLIPVOLUME_TEMPLATE, parent) != ui::FALSE; }

// The unit is looked up afresh on each call, so a clip that has gone or lost its sound gives null
// rather than a stale pointer.
CZEEIFClipUnit* CZEClipEditVolumeDlg::Unit() const
{
    CZEClipObjEditAttData* att = ap::SoundClip(m_pAnchor);
    return att ? att->GetUnitEIF() : nullptr;
}

ui::BOOL CZEClipEditVolumeDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    // Values and label width are set before the layout, and the controls already exist because
    // WM_CREATE made them.
    LoadValues();
    ui::RECT client;
    GetClientRect(&client);
    Layout(client.right);
    // By dialog convention, false means that the default keyboard focus is not to be set.
    return ui::FALSE;
}

void CZEClipEditVolumeDlg::LoadValues()
{
    // With no unit the panel shows level 0, unmuted, in the default range.
    int level = 0, minimum = ap::kMinLevel, maximum = ap::kMaxLevel;
    m_bMute = false;
    if (CZEEIFClipUnit* unit = Unit()) {
        level = unit->GetLevel();
        m_bMute = unit->GetMute() != 0;
        int low = 0, high = 0;
        // An empty or reversed range is ignored and the defaults stay. This also keeps the clamp
        // below valid, which needs its lower bound not to exceed the upper.
        if (unit->GetLevelRange(&low, &high) && low < high) {
            minimum = low;
            maximum = high;
        }
    }
    m_mute.m_clrBackground = ap::kBack;
    m_mute.SetWindowText(ap::ResText(7363).c_str());
    m_mute.SendMessage(ui::WM_SETFONT, ui::WPARAM(ZE_GetUIFont(zeui::FontSizeBase() + 8, 0)), 0);
    m_mute.SetCheck(m_bMute ? 1 : 0);
    m_level.m_clrBack = ap::kBack;
    m_level.m_nLabelWidth = ap::Scaled(75);
    m_level.ApplySettings();
    // The range goes in before the value, so the value is set against the new limits. For example,
    // a level of 20 in the range -96 to 12 is shown as 12.
    m_level.SetRange(minimum, maximum);
    // A level beyond the range shows clamped; the clip keeps its own.
    m_level.SetValue(std::clamp(level, minimum, maximum));
    // A muted clip keeps its level, but the slider cannot be moved until mute is off.
    m_level.EnableControl(!m_bMute);
}

void CZEClipEditVolumeDlg::Layout(int width)
{
    // A size message can arrive before the slider has a window.
    if (!m_level.GetSafeHwnd())
        return;
    const int top = ap::Scaled(10), rowH = ap::Scaled(18), checkH = ap::Scaled(20);
    m_level.MoveWindow(0, top, std::max(1, width), rowH, ui::TRUE);
    // At scale 1 the slider covers 10 to 28 and the check box row 38 to 58, which makes the
    // content height 68.
    gdi::RECT row{0, top + rowH + top, width, top + rowH + top + checkH};
    ZE_PlaceLabeledCtrlInRow(&m_mute, &row, ZE_ROW_CHECKBOX, 7363, false);
    m_nContentHeight = top + rowH + top + checkH + top;
}

void CZEClipEditVolumeDlg::ApplyValues()
{
    // When the clip is no longer available, changes are dropped without a message. A unit also
    // proves that m_pAnchor is not null, so it is used below without a test.
    CZEEIFClipUnit* unit = Unit();
    if (!unit)
        return;
    // Both values are written whichever one changed, so m_level and m_bMute must both be current
    // before this method is called.
    unit->SetLevel(m_level.m_nValue);
    unit->SetMute(m_bMute ? 1 : 0);
    CZEClipMgr* manager = m_pAnchor->GetClipMgr();
    CZEContentsSeam* contents = manager ? manager->GetContents() : nullptr;
    // The edit partner is passed as null when there is no clip manager or contents; the
    // notification still goes out.
    m_pAnchor->NotifyPartersUpdate(contents ? contents->GetEditParter() : nullptr, 64);
}

void CZEClipEditVolumeDlg::OnMuteClick()
{
    // m_bMute is the authority here. The auto check box has flipped itself already, and SetCheck
    // then brings it in line with the member.
    m_bMute = !m_bMute;
    m_mute.SetCheck(m_bMute ? 1 : 0);
    m_level.EnableControl(!m_bMute);
    ApplyValues();
}

void CZEClipEditVolumeDlg::ResetValues()
{
    m_bMute = false;
    m_level.SetValue(m_level.m_nDefault);
    m_mute.SetCheck(0);
    m_level.EnableControl(true);
    // One write at the end covers both values, so a reset takes effect at once rather than on OK.
    ApplyValues();
}

ui::LRESULT CZEClipEditVolumeDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // The base class handles creation first; if it fails, no child controls are made.
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        const ui::RECT none{};
        const bool made =
            ZE_CreateZEWnd(&m_level, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0) != ui::FALSE &&
            m_mute.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX, none, this,
                          ZE_CLIPVOLUME_MUTE_ID) != ui::FALSE;
        // Returning -1 from WM_CREATE makes the window's creation fail, so CreatePanel reports
        // false and the host discards the panel.
        return made ? 0 : -1;
    }
    // Claiming the erase as done avoids flicker, as WM_PAINT fills the whole client area.
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, ap::kBack);
        }
        // EndPaint runs even when no device context was obtained, so each BeginPaint has its
        // partner.
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // A window collapsed to zero width or height keeps its last layout.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            Layout(int(ui::LOWORD(lParam)));
        return result;
    }
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ZE_CLIPVOLUME_MUTE_ID) {
            OnMuteClick();
            return 0;
        }
        break;
    case ui::ZE_CTRL_NOTIFY:
        if (wParam == ZE_NOTIFY_VALUE_CHANGED) {
            CZEValueNotify record(lParam);
            // Only value records from the level slider reach the clip. Value changes from other
            // senders are still answered as handled.
            if (record.IsValue() && record.IsFrom(&m_level))
                ApplyValues();
            return 1;
        }
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- The host ----------------------------------------------------------------

CZEAudioPropertyWnd::CZEAudioPropertyWnd() { m_crBarBackground = ap::kBack; }

CZEAudioPropertyWnd::~CZEAudioPropertyWnd() { DestroyPanel(); }

void CZEAudioPropertyWnd::DestroyPanel()
{
    // The window is destroyed while its C++ object still exists, since destruction sends messages
    // to that object. With no panel the method does nothing.
    if (m_pPanel && m_pPanel->GetSafeHwnd())
        m_pPanel->DestroyWindow();
    m_pPanel.reset();
}

bool CZEAudioPropertyWnd::RebuildPanel(CZEClipEditAnchor* anchor)
{
    // The old panel goes first in every case, because it points to the previous anchor.
    DestroyPanel();
    // A clip without sound is not an error: the host stays empty and reports success.
    if (!ap::SoundClip(anchor))
        return true;
    auto panel = std::make_unique<CZEClipEditVolumeDlg>(anchor);
    // The panel is held locally until its window exists. On failure it is freed here and m_pPanel
    // stays null.
    if (!panel->CreatePanel(this))
        return false;
    panel->ShowWindow(ui::SW_SHOW);
    m_pPanel = std::move(panel);
    // This must follow the move into m_pPanel, since Relayout positions the panel through that
    // member.
    Relayout();
    return true;
}

void CZEAudioPropertyWnd::Relayout()
{
    if (!GetSafeHwnd())
        return;
    ui::RECT client;
    GetClientRect(&client);
    // The width loses a scaled 24, so a client 376 wide at scale 1 gives a panel of 352. Neither
    // dimension falls below 1.
    if (m_pPanel && m_pPanel->GetSafeHwnd())
        m_pPanel->MoveWindow(0, 0, std::max(1, int(client.right) - ap::Scaled(24)), std::max(1, int(client.bottom)),
                             ui::TRUE);
    Invalidate(ui::TRUE);
}

void CZEAudioPropertyWnd::LayoutContent(int width, int height)
{
    (void)width, (void)height;
    // The given size is not needed, as Relayout reads the client rectangle itself.
    Relayout();
}

void CZEAudioPropertyWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, ap::kBack);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEAudioPropertyWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEScrollWnd::WindowProc(message, wParam, lParam);
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            Relayout();
        return result;
    }
    case ui::ZE_CTRL_NOTIFY:
        if (wParam == ZE_NOTIFY_HEIGHT_CHANGED)
            Relayout();
        // Control notifications stop here instead of reaching the scroll base; a height change is
        // the one that triggers a new layout.
        return 1;
    default: return CZEScrollWnd::WindowProc(message, wParam, lParam);
    }
}

// ---- The pane ----------------------------------------------------------------

CZEAudioPropertyDlg::CZEAudioPropertyDlg()
    : CZEObjectPaneDlg(ZE_AUDIOPANE_TEMPLATE, 9712, ap::kHeader), m_ok(ap::kBack, false, false), m_cancel(ap::kBack, false, false)
{
}

CZEAudioPropertyDlg::~CZEAudioPropertyDlg()
{
    // The host's window goes before its object. The host's destructor then releases the panel.
    if (m_pHost && m_pHost->GetSafeHwnd())
        m_pHost->DestroyWindow();
    m_pHost.reset();
}

void CZEAudioPropertyDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    ui::kit::DDX_Control(dx, ZE_AUDIOPANE_TITLE_ID, m_title);
    ui::kit::DDX_Control(dx, ZE_AUDIOPANE_RESET_ID, m_reset);
    ui::kit::DDX_Control(dx, ZE_AUDIOPANE_OK_ID, m_ok);
    ui::kit::DDX_Control(dx, ZE_AUDIOPANE_CANCEL_ID, m_cancel);
}

int CZEAudioPropertyDlg::OnCreate()
{
    m_pHost = std::make_unique<CZEAudioPropertyWnd>();
    // The host starts with an empty rectangle and gets its real place from Layout().
    if (!m_pHost->Create(ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, 1)) {
        // Clearing the pointer lets the m_pHost tests elsewhere treat the host as absent, while -1
        // reports the failure.
        m_pHost.reset();
        return -1;
    }
    return 0;
}

ui::BOOL CZEAudioPropertyDlg::OnInitDialog()
{
    // The base call precedes the font, image and text calls below, which need the controls
    // attached in DoDataExchange.
    CZEDialog::OnInitDialog();
    m_title.SendMessage(ui::WM_SETFONT, ui::WPARAM(ZE_GetUIFont(zeui::FontSizeBase() + 10, ZE_FONT_BOLD)), 0);
    m_title.m_clrBack = ap::kBack;
    m_title.m_clrText = 0xAAAAAA;
    m_title.SetWindowText(ap::ResText(7364).c_str());
    m_reset.SetImages(1059, 1060, 1062, 1061, 0);
    m_reset.SetFaceColors(ap::kBack, ap::kBack, ap::kBack, ap::kBack, false);
    m_reset.SetTooltipText(ap::ResText(6181));
    const gdi::HFONT bold = ZE_GetUIFont(zeui::FontSizeBase() + 9, ZE_FONT_BOLD);
    for (CZERoundButton* b : {&m_ok, &m_cancel}) {
        b->SetBackImage(3332);
        b->SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
    }
    m_ok.SetWindowText(ap::ResText(6000).c_str());
    m_cancel.SetWindowText(ap::ResText(6001).c_str());
    Layout();
    return ui::FALSE;
}

ui::BOOL CZEAudioPropertyDlg::Bind(const VXWChar* itemName)
{
    CZEPropertyPaneDlg::Bind(itemName);
    // The title can only be set once its control has a window.
    if (m_title.GetSafeHwnd())
        m_title.SetWindowText(ZE_AudioPaneTitle(itemName).c_str());
    return ui::TRUE;
}

int CZEAudioPropertyDlg::BindTimeline(CZEClipEditAnchor* anchor, const VXWChar* clipName)
{
    // A null anchor changes nothing: the current title and panel stay.
    if (!anchor)
        return 0;
    Bind(clipName);
    if (m_pHost)
        m_pHost->RebuildPanel(anchor);
    return 1;
}

void CZEAudioPropertyDlg::EndEdit(int result)
{
    if (m_pHost)
        m_pHost->DestroyPanel();
    CZEPropertyPaneDlg::EndEdit(result);
}

void CZEAudioPropertyDlg::OnReset()
{
    // There is no panel for a clip without sound, and the button then does nothing.
    if (CZEClipEditVolumeDlg* panel = GetPanel())
        panel->ResetValues();
}

void CZEAudioPropertyDlg::FinishEdit(int result)
{
    // The clip edit ends before the parent is told, so the parent hears of a finished edit.
    EndClipEdit(result);
    NotifyParent(result);
}

void CZEAudioPropertyDlg::Layout(int cx, int cy)
{
    // The cancel button is the last control attached in DoDataExchange, so its window shows that
    // the others have theirs.
    if (!m_cancel.GetSafeHwnd())
        return;
    using ap::Scaled;
    // a is the right edge of the content. At scale 1 with cx 400 it is 376, which puts reset at x
    // 356, cancel at 286 and OK at 186.
    const int margin = Scaled(ap::kMargin), a = cx - margin, header = Scaled(ap::kHeader), reset = Scaled(20);
    const int buttonW = Scaled(90), buttonH = Scaled(30), line = Scaled(1), gap = Scaled(10);
    m_reset.MoveWindow(a - reset, (header - reset) / 2, reset, reset, ui::FALSE);
    m_title.MoveWindow(margin, Scaled(22) - Scaled(8), std::max(0, a - reset - gap - margin), Scaled(17) + Scaled(8),
                       ui::FALSE);
    m_cancel.MoveWindow(a - buttonW, cy - buttonH - margin, buttonW, buttonH, ui::FALSE);
    m_ok.MoveWindow(a - buttonW - buttonW - gap, cy - buttonH - margin, buttonW, buttonH, ui::FALSE);
    // The host starts at the margin and is a wide, so it reaches the pane's right edge (24 + 376 =
    // 400); Relayout takes the margin back off the panel. With cy 600 it runs from y 60 to 525,
    // clear of the buttons at 546.
    if (m_pHost)
        m_pHost->MoveWindow(margin, line + header + gap, std::max(1, a),
                            std::max(1, cy - Scaled(ap::kFooter) - line - gap - line - header - gap), ui::TRUE);
    // The buttons and title were moved without repainting, so this single redraw covers them all.
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}

bool CZEAudioPropertyDlg::OnCommand(ui::UINT id, ui::UINT code)
{
    (void)code;
    switch (id) {
    case ZE_AUDIOPANE_RESET_ID: OnReset(); return true;
    case ZE_AUDIOPANE_OK_ID: OnOK(); return true;
    case ZE_AUDIOPANE_CANCEL_ID: OnCancel(); return true;
    // False leaves an unknown command to the caller.
    default: return false;
    }
}
