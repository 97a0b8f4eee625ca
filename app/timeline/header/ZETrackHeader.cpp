#include "ZETrackHeader.h"

#include <algorithm>
#include <map>
#include <utility>

#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDraw.h"
#include "ZEFileNameChars.h"
#include "ZEFrameCommands.h"
#include "ZEImageHelpers.h"
#include "ZEItemData.h"
#include "ZEMessageBox.h"
#include "ZENotify.h"
#include "ZEPopupMenu.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHelpers.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "gdi/GdiObjects.h"
#include "ui/Input.h"
#include "ui/Menu.h"
#include "ui/Window.h"
#include "ui/kit/Edit.h"

namespace {

using zeui::S;
using zetrack::Text;
using zeui::FontSizeBase;

std::u16string Number(int value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// The five pictures of a button state and its tool tip.
struct Art {
    int images[5];
    int tip;
};
constexpr Art kExpanded{{880, 879, 0, 881, 879}, 6133};
constexpr Art kCollapsed{{873, 872, 0, 874, 872}, 6134};
constexpr Art kShown{{701, 700, 0, 702, 965}, 7117};
constexpr Art kHidden{{698, 697, 0, 699, 964}, 7117};
constexpr Art kMuted{{692, 691, 0, 693, 958}, 7118};
constexpr Art kSounding{{695, 694, 0, 696, 959}, 7118};
constexpr Art kUnlocked{{3314, 3313, 3312, 3315, 3313}, 7119};
constexpr Art kLocked{{877, 876, 875, 878, 876}, 7119};
constexpr Art kEffectClosed{{3562, 3561, 0, 3561, 3561}, 7238};
constexpr Art kEffectOpen{{3564, 3563, 0, 3564, 3564}, 7238};

void Apply(CZETimelineButton& button, const Art& art)
{
    button.SetImages(art.images[0], art.images[1], art.images[2], art.images[3], art.images[4]);
    button.SetTooltipText(Text(art.tip));
}

} // namespace

bool ZE_GetEffectRowOpenOption()
{
    // "EFrackExtend" is an int: read as a byte it was never found (closed).
    int32_t value = 0;
    if (const CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(5, 7, value);
    return value != 0;
}

// ---- the effect header ----

CZETrackEffectHeader::CZETrackEffectHeader(CZETrackDockWnd* dock, bool /*main*/, bool /*first*/, bool open)
    : m_pDock(dock)
{
    if (open)
        m_nFlags |= ZE_EFHDR_OPEN;
}

ui::BOOL CZETrackEffectHeader::CreateHeader(ui::Wnd* parent)
{
    const ui::RECT empty{};
    return ZE_CreateZEWnd(this, ui::WS_CHILD, &empty, parent, 0);
}

void CZETrackEffectHeader::SetLook(uint8_t flags, gdi::COLORREF background, gdi::COLORREF text)
{
    m_nFlags = uint8_t((m_nFlags & ZE_EFHDR_OPEN) | (flags & ~ZE_EFHDR_OPEN));
    m_clrBackground = background;
    m_clrText = text;
    if (m_hWnd)
        Invalidate(ui::TRUE);
}

void CZETrackEffectHeader::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    ui::RECT client;
    GetClientRect(&client);
    // Active wins over dimmed.
    const gdi::COLORREF face = (m_nFlags & ZE_EFHDR_ACTIVE) ? 0x3B3C49 : (m_nFlags & ZE_EFHDR_DIM) ? 0x1C1C1C : 0x2D2D2D;
    dc->FillSolidRect(client, face);
    // The strip and the transition glyph by the row's state: a locked row
    // shows neither.
    const bool locked = m_pRow && m_pRow->IsLocked();
    const bool active = (m_nFlags & ZE_EFHDR_ACTIVE) != 0;
    const int strip = locked ? 3514 : active ? 3515 : 3516;
    const int glyph = locked ? 3510 : active ? 3511 : 3512;
    static std::map<int, ZEImagePtr> pictures; // at the process's scale
    const int y = (client.Height() - S(20)) / 2;
    for (const auto& [id, x] : {std::pair{strip, S(26)}, std::pair{glyph, S(37)}}) {
        auto it = pictures.find(id);
        if (it == pictures.end())
            it = pictures.emplace(id, ZE_LoadScaledPngResource(id)).first;
        if (const gdi::Image* picture = it->second.get())
            ZE_DrawImageAt(dc, picture, gdi::POINT{x, y});
    }
    // The caption from x 66 to the right edge, in the header's text colour.
    const CVXWString caption = ZE_LoadString(6006);
    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 9, 0);
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    const int mode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF color = dc->SetTextColor(m_clrText);
    ui::RECT text{client.left + S(66), client.top, client.right, client.bottom};
    if (caption.GetString())
        dc->DrawText(std::u16string(caption.GetString(), size_t(caption.GetLength())), &text,
                     gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS);
    dc->SetTextColor(color);
    dc->SetBkMode(mode);
    if (old)
        dc->SelectObject(old);
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZETrackEffectHeader::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_LBUTTONDOWN:
        // A press activates the effect row's track.
        if (m_pRow && m_pDock && m_pDock->GetTrackWnd())
            m_pDock->GetTrackWnd()->ActivateEffectRow(m_pRow);
        return 0;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}

// ---- the track header ----

CZETrackHeader::CZETrackHeader(CZETrackDockWnd* dock, int kind, bool main, bool expanded, bool effectOpen,
                               ui::Wnd* parent)
    : CZEDialog(ZE_HEADER_TEMPLATE, parent), m_nameEdit(0x3B3C49, 0), m_nKind(kind), m_pDock(dock)
{
    m_nState = uint8_t((main ? ZE_HDR_MAIN : 0) | (expanded ? ZE_HDR_EXPANDED : 0) |
                       (effectOpen ? ZE_HDR_EFFECT_OPEN : 0) | (kind == 1 ? ZE_HDR_VIDEO_HIDDEN : 0));
    m_hFont = ZE_GetUIFont(FontSizeBase() + 9, 0);
}

CZETrackHeader::~CZETrackHeader()
{
    if (m_pRow && m_pRow->GetHeader() == this)
        m_pRow = nullptr;
    DestroyWindow();
}

ui::BOOL CZETrackHeader::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_HEADER_TEMPLATE, parent); }

ui::BOOL CZETrackHeader::OnInitDialog()
{
    const ui::RECT empty{};
    m_label.Create(u"", ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, ZE_HEADER_LABEL);
    m_btnExpand.Create(u"", ui::WS_VISIBLE, empty, this, ZE_HEADER_EXPAND);
    m_btnHide.Create(u"", ui::WS_VISIBLE, empty, this, ZE_HEADER_HIDE);
    m_btnMute.Create(u"", ui::WS_VISIBLE, empty, this, ZE_HEADER_MUTE);
    m_btnLock.Create(u"", ui::WS_VISIBLE, empty, this, ZE_HEADER_LOCK);
    m_btnEffect.Create(u"", ui::WS_VISIBLE, empty, this, ZE_HEADER_EFFECT);
    m_nameEdit.Create(ui::kit::ES_AUTOHSCROLL, empty, this, ZE_HEADER_EDIT);
    const ui::BOOL result = CZEDialog::OnInitDialog();
    if (m_hFont) {
        m_label.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hFont), 0);
        m_nameEdit.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hFont), 0);
    }
    m_label.m_clrBackground = 0x2D2D2D;
    m_label.m_clrText = 0xFFFFFF;
    m_nameEdit.SetLimitText(ZE_TRACK_NAME_LIMIT);
    m_nameEdit.SetTextMargins(0, S(2));
    m_nameEdit.ShowWindow(ui::SW_HIDE);
    m_label.ShowWindow(ui::SW_SHOW);
    if (m_nKind == 1) {
        m_btnHide.ShowWindow(ui::SW_HIDE);
        m_btnEffect.ShowWindow(ui::SW_HIDE);
    } else if (m_nState & ZE_HDR_MAIN) {
        m_btnEffect.ShowWindow(ui::SW_HIDE);
    }
    UpdateButtons();
    UpdateLabel(nullptr);
    ui::RECT client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
    return result;
}

bool CZETrackHeader::IsActive() const { return m_pRow && (m_pRow->GetFlags() & ZE_ROW_ACTIVE); }

bool CZETrackHeader::IsDim() const
{
    return (m_nState & ZE_HDR_LOCKED) || (m_nKind != 1 && (m_nState & ZE_HDR_VIDEO_HIDDEN)) ||
           (m_nState & ZE_HDR_MUTED);
}

gdi::COLORREF CZETrackHeader::GetBackground() const
{
    if (IsDim())
        return 0x1C1C1C;
    if (IsActive())
        return m_nKind == 1 ? 0x473541 : 0x3B3C49;
    return 0x2D2D2D;
}

void CZETrackHeader::UpdateLabel(const char16_t* name)
{
    bool automatic = name == nullptr;
    if (name) {
        const std::u16string given(name);
        const std::u16string t = ZE_TrimBlanks(given);
        const size_t at = t.find_last_of(m_nKind == 1 ? u'A' : u'V');
        const bool labelForm = at != std::u16string::npos &&
                               std::all_of(t.begin() + ptrdiff_t(at) + 1, t.end(),
                                           [](char16_t c) { return c >= u'0' && c <= u'9'; });
        if (!labelForm) {
            m_customName = given;
            m_displayedName = given;
        } else {
            if (!(m_nMenuState & ZE_HDRMENU_QUIET) && !(!m_savedName.empty() && m_savedName == given)) {
                m_nMenuState |= ZE_HDRMENU_QUIET;
                ZE_MessageBoxOKById(6957, m_hWnd);
                m_nMenuState &= ~ZE_HDRMENU_QUIET;
            }
            automatic = true;
        }
    }
    if (automatic) {
        m_customName.clear();
        const char16_t letter = m_nKind == 1 ? u'A' : u'V';
        std::u16string label = std::u16string(1, letter) + Number(m_nIndex + 1);
        if (m_nState & ZE_HDR_MAIN)
            label = Text(6171) + u" " + label;
        m_displayedName = label;
    }
    if (m_label.GetSafeHwnd()) {
        m_label.SetWindowText(m_displayedName.c_str());
        m_label.Invalidate(ui::TRUE);
    }
}

void CZETrackHeader::SetExpanded(bool on)
{
    m_nState = on ? (m_nState | ZE_HDR_EXPANDED) : (m_nState & ~ZE_HDR_EXPANDED);
    if (m_pRow)
        m_pRow->SetExpanded(on);
    if (m_pDock)
        m_pDock->OnTrackLayoutChanged();
    UpdateButtons();
}

void CZETrackHeader::SetHidden(uint8_t bit, uint32_t rowFlag, int engineKind, bool on)
{
    m_nState = on ? uint8_t(m_nState | bit) : uint8_t(m_nState & ~bit);
    if (m_pRow) {
        m_pRow->SetFlag(rowFlag, on);
        if (CZEClipMgr* manager = ZE_GetClipMgr(); manager && m_pRow->GetEngineTrack())
            manager->SetTrackHide(m_pRow->GetEngineTrack(), engineKind, on ? 1 : 0);
        m_pRow->Invalidate(ui::TRUE);
    }
    UpdateButtons();
}

void CZETrackHeader::SetVideoHidden(bool on) { SetHidden(ZE_HDR_VIDEO_HIDDEN, ZE_ROW_VIDEO_HIDDEN, 2, on); }

void CZETrackHeader::SetAudioMuted(bool on) { SetHidden(ZE_HDR_MUTED, ZE_ROW_MUTED, 1, on); }

void CZETrackHeader::SetLocked(bool on)
{
    m_nState = on ? (m_nState | ZE_HDR_LOCKED) : (m_nState & ~ZE_HDR_LOCKED);
    CZETrackWnd* rows = m_pDock ? m_pDock->GetTrackWnd() : nullptr;
    if (rows && m_pRow)
        rows->SetTrackLocked(on, m_nKind, rows->IndexOfRow(m_nKind == 1, m_pRow));
    UpdateButtons();
}

void CZETrackHeader::SetEffectRowOpen(bool on)
{
    m_nState = on ? (m_nState | ZE_HDR_EFFECT_OPEN) : (m_nState & ~ZE_HDR_EFFECT_OPEN);
    if (m_pEffectHeader)
        m_pEffectHeader->m_nFlags =
            on ? (m_pEffectHeader->m_nFlags | ZE_EFHDR_OPEN) : (m_pEffectHeader->m_nFlags & ~ZE_EFHDR_OPEN);
    if (m_pRow)
        m_pRow->SetFlag(ZE_ROW_EFFECT_OPEN, on);
    if (m_pEffectHeader && m_pEffectHeader->GetRow())
        m_pEffectHeader->GetRow()->SetOpen(on);
    if (m_pDock)
        m_pDock->OnTrackLayoutChanged();
    UpdateButtons();
}

void CZETrackHeader::ToggleEffectRow()
{
    ActivateRow();
    SetEffectRowOpen(!(m_nState & ZE_HDR_EFFECT_OPEN));
}

void CZETrackHeader::BeginNameEdit(bool show)
{
    if (!m_nameEdit.GetSafeHwnd())
        return;
    if (show) {
        m_nameEdit.SetWindowText(m_displayedName.c_str());
        m_label.ShowWindow(ui::SW_HIDE);
        m_nameEdit.ShowWindow(ui::SW_SHOW);
        m_nameEdit.SetFocus();
        m_nameEdit.SetSel(0, -1);
        m_savedName = m_displayedName;
    } else {
        m_nameEdit.ShowWindow(ui::SW_HIDE);
        m_label.ShowWindow(ui::SW_SHOW);
    }
}

void CZETrackHeader::CommitNameEdit()
{
    if (!m_nameEdit.IsWindowVisible())
        return;
    const std::u16string old = m_displayedName;
    const std::u16string oldCustom = m_customName;
    std::u16string typed = ZE_TrimBlanks(m_nameEdit.GetWindowText());
    if (typed.empty()) {
        typed = m_savedName;
        m_nameEdit.SetWindowText(typed.c_str());
    }
    if (int(typed.size()) > ZE_TRACK_NAME_LIMIT)
        typed.resize(ZE_TRACK_NAME_LIMIT);
    BeginNameEdit(false);
    UpdateLabel(typed.c_str());
    if (m_displayedName != old && m_pDock)
        m_pDock->RecordTrackRename(this, oldCustom);
}

void CZETrackHeader::RecordAttributeUndo()
{
    ActivateRow();
    if (m_pDock)
        m_pDock->RecordTrackAttributes(this);
}

int CZETrackHeader::UpdateMenuState()
{
    m_nMenuState &= ZE_HDRMENU_QUIET;
    const bool main = (m_nState & ZE_HDR_MAIN) != 0;
    const bool locked = (m_nState & ZE_HDR_LOCKED) != 0;
    if (!main && !locked)
        m_nMenuState |= ZE_HDRMENU_DELETE | ZE_HDRMENU_RENAME | ZE_HDRMENU_INSERT_ABOVE | ZE_HDRMENU_INSERT_BELOW;
    else if (!main)
        m_nMenuState |= ZE_HDRMENU_INSERT_ABOVE | ZE_HDRMENU_INSERT_BELOW;
    else if (m_nKind == 1)
        m_nMenuState |= ZE_HDRMENU_INSERT_BELOW;
    else
        m_nMenuState |= ZE_HDRMENU_INSERT_ABOVE;
    return m_nMenuState;
}

void CZETrackHeader::UpdateButtons()
{
    if (!m_btnExpand.GetSafeHwnd())
        return;
    Apply(m_btnExpand, (m_nState & ZE_HDR_EXPANDED) ? kExpanded : kCollapsed);
    Apply(m_btnHide, (m_nState & ZE_HDR_VIDEO_HIDDEN) ? kHidden : kShown);
    Apply(m_btnMute, (m_nState & ZE_HDR_MUTED) ? kMuted : kSounding);
    Apply(m_btnLock, (m_nState & ZE_HDR_LOCKED) ? kLocked : kUnlocked);
    Apply(m_btnEffect, (m_nState & ZE_HDR_EFFECT_OPEN) ? kEffectOpen : kEffectClosed);
    UpdateColors();
}

void CZETrackHeader::UpdateColors()
{
    const bool active = IsActive();
    const bool dim = IsDim();
    const gdi::COLORREF face = GetBackground();
    for (CZETimelineButton* button : {&m_btnExpand, &m_btnHide, &m_btnMute, &m_btnLock, &m_btnEffect}) {
        button->SetFaceColors(face, face, face, face, false);
        if (button->GetSafeHwnd())
            button->SetSelect(active, false);
        if (button->GetSafeHwnd())
            button->Invalidate(ui::TRUE);
    }
    m_label.m_clrBackground = face;
    if (m_label.GetSafeHwnd())
        m_label.Invalidate(ui::TRUE);
    if (m_pEffectHeader) {
        uint8_t flags = active ? ZE_EFHDR_ACTIVE : 0;
        gdi::COLORREF background = active ? 0x3B3C49 : 0x2D2D2D;
        gdi::COLORREF text = active ? 0xFFFFFF : 0xAAAAAA;
        if (dim) {
            flags = ZE_EFHDR_DIM;
            background = 0x1C1C1C;
            if (m_nState & ZE_HDR_LOCKED)
                text = 0x444444;
        }
        m_pEffectHeader->SetLook(flags, background, text);
    }
    if (m_hWnd)
        Invalidate(ui::TRUE);
}

void CZETrackHeader::ActivateRow()
{
    if (m_pRow)
        ZE_SendSelfToParent(m_pRow, ZE_NOTIFY_CLICKED);
}

void CZETrackHeader::OnButton(ui::UINT id)
{
    switch (id) {
    case ZE_HEADER_HIDE:
        RecordAttributeUndo();
        SetVideoHidden(!(m_nState & ZE_HDR_VIDEO_HIDDEN));
        break;
    case ZE_HEADER_MUTE:
        RecordAttributeUndo();
        SetAudioMuted(!(m_nState & ZE_HDR_MUTED));
        break;
    case ZE_HEADER_EXPAND: SetExpanded(!(m_nState & ZE_HDR_EXPANDED)); break;
    case ZE_HEADER_LOCK:
        RecordAttributeUndo();
        SetLocked(!(m_nState & ZE_HDR_LOCKED));
        break;
    case ZE_HEADER_EFFECT: ToggleEffectRow(); break;
    default: break;
    }
}

void CZETrackHeader::OnMenuCommand(ui::UINT id)
{
    UpdateMenuState();
    switch (id) {
    case ZE_CMD_TRACK_INSERT_ABOVE:
        if ((m_nMenuState & ZE_HDRMENU_INSERT_ABOVE) && m_pDock)
            m_pDock->InsertTrackNextToActive(false);
        break;
    case ZE_CMD_TRACK_INSERT_BELOW:
        if ((m_nMenuState & ZE_HDRMENU_INSERT_BELOW) && m_pDock)
            m_pDock->InsertTrackNextToActive(true);
        break;
    case ZE_CMD_TRACK_DELETE:
        if ((m_nMenuState & ZE_HDRMENU_DELETE) && m_pDock)
            m_pDock->DeleteActiveTrack();
        break;
    case ZE_CMD_TRACK_RENAME:
        if (m_nMenuState & ZE_HDRMENU_RENAME)
            BeginNameEdit(true);
        break;
    default: break;
    }
}

void CZETrackHeader::ShowMenu(ui::POINT point)
{
    ui::HMENU menu = ui::LoadMenu(ZE_HEADER_MENU);
    if (!menu)
        return;
    const int state = UpdateMenuState();
    const struct {
        ui::UINT id;
        int bit;
    } rules[] = {{ZE_CMD_TRACK_INSERT_ABOVE, ZE_HDRMENU_INSERT_ABOVE},
                 {ZE_CMD_TRACK_INSERT_BELOW, ZE_HDRMENU_INSERT_BELOW},
                 {ZE_CMD_TRACK_DELETE, ZE_HDRMENU_DELETE},
                 {ZE_CMD_TRACK_RENAME, ZE_HDRMENU_RENAME}};
    for (const auto& rule : rules)
        ui::EnableMenuItem(menu, rule.id, ui::MF_BYCOMMAND | ((state & rule.bit) ? ui::MF_ENABLED : ui::MF_GRAYED));
    ui::POINT screen = point;
    ClientToScreen(&screen);
    ZE_ShowPopupMenu(ZE_GetContextMenuMgr(), menu, screen.x, screen.y + S(3), m_hWnd);
}

void CZETrackHeader::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || !m_label.GetSafeHwnd())
        return;
    const int labelX = S(10) + S(3) + S(5) + S(16);
    m_btnExpand.MoveWindow(S(5), S(5), S(16), S(16), ui::TRUE);
    m_label.MoveWindow(labelX, S(5), S(69), S(16), ui::TRUE);
    m_nameEdit.MoveWindow(labelX, S(5), S(69), S(18), ui::TRUE);
    m_btnLock.MoveWindow(cx - S(6) - S(16), S(5), S(16), S(16), ui::TRUE);
    m_btnEffect.MoveWindow(cx - S(6) - S(18), cy - S(4) - S(18), S(18), S(18), ui::TRUE);
    const int muteX = cx - (S(6) + S(18) + S(8) + S(16));
    m_btnMute.MoveWindow(muteX, S(5), S(16), S(16), ui::TRUE);
    m_btnHide.MoveWindow(muteX - S(8) - S(16), S(5), S(16), S(16), ui::TRUE);
}

void CZETrackHeader::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    for (ui::Wnd* child : {static_cast<ui::Wnd*>(&m_label), static_cast<ui::Wnd*>(&m_btnExpand),
                           static_cast<ui::Wnd*>(&m_btnHide), static_cast<ui::Wnd*>(&m_btnMute),
                           static_cast<ui::Wnd*>(&m_btnLock), static_cast<ui::Wnd*>(&m_btnEffect)})
        if (child->GetSafeHwnd())
            ZE_ExcludeChildFromClip(m_hWnd, dc, child->GetSafeHwnd());
    ui::RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(client, GetBackground());
    const bool active = IsActive();
    const gdi::COLORREF strip = m_nKind == 1 ? (active ? 0xFF658D : 0x96485D) : (active ? 0x8D94FD : 0x5D6095);
    const int x = S(10) + S(16);
    dc->FillSolidRect(ui::RECT{x, client.top, x + 3, client.bottom}, strip);
    ui::EndPaint(m_hWnd, &ps);
}

ui::BOOL CZETrackHeader::PreTranslateMessage(ui::MSG* msg)
{
    if (msg && msg->message == ui::WM_KEYDOWN && m_nameEdit.GetSafeHwnd() && msg->hwnd == m_nameEdit.GetSafeHwnd()) {
        if (msg->wParam == ui::VK_RETURN) {
            CommitNameEdit();
            return ui::TRUE;
        }
        if (msg->wParam == ui::VK_ESCAPE) {
            m_nameEdit.SetWindowText(m_savedName.c_str());
            m_nMenuState |= ZE_HDRMENU_QUIET;
            CommitNameEdit();
            m_nMenuState &= ~ZE_HDRMENU_QUIET;
            return ui::TRUE;
        }
    }
    return CZEDialog::PreTranslateMessage(msg);
}

ui::LRESULT CZETrackHeader::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
    switch (message) {
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        Layout(int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam)));
        return result;
    }
    case ui::WM_COMMAND: {
        const ui::UINT id = ui::LOWORD(wParam);
        const ui::UINT code = ui::HIWORD(wParam);
        if (id == ZE_HEADER_EDIT && code == ui::kit::EN_KILLFOCUS) {
            CommitNameEdit();
            return 0;
        }
        if (code == 0 && !ZE_IsSwallowedClick(wParam, lParam)) {
            if (id >= ZE_CMD_TRACK_INSERT_ABOVE && id <= ZE_CMD_TRACK_RENAME) {
                OnMenuCommand(id);
                return 0;
            }
            if (id == ZE_HEADER_HIDE || id == ZE_HEADER_MUTE || id == ZE_HEADER_EXPAND || id == ZE_HEADER_LOCK ||
                id == ZE_HEADER_EFFECT) {
                OnButton(id);
                return 0;
            }
        }
        break;
    }
    case ui::WM_LBUTTONDOWN: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (m_pDock && m_pDock->GetTrackWnd())
            m_pDock->GetTrackWnd()->EndRunningEdits();
        SetFocus();
        ActivateRow();
        return result;
    }
    case ui::WM_LBUTTONDBLCLK: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        ui::RECT edit{};
        if (m_nameEdit.GetSafeHwnd()) {
            const int labelX = S(10) + S(3) + S(5) + S(16);
            edit = ui::RECT{labelX, S(5), labelX + S(69), S(5) + S(18)};
        }
        if (!(m_nState & ZE_HDR_MAIN) && edit.Contains(point))
            BeginNameEdit(true);
        return result;
    }
    case ui::WM_RBUTTONUP: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        SetFocus();
        ActivateRow();
        if (CZEClipPlant* plant = ZE_GetClipPlant(); plant && plant->GetPlayState() == ZE_PLAY_PLAYING)
            ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, 2);
        ShowMenu(point);
        return result;
    }
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- the header column ----

CZETrackHeaderWnd::CZETrackHeaderWnd(CZETrackDockWnd* dock) : m_pDock(dock) {}

CZETrackHeaderWnd::~CZETrackHeaderWnd()
{
    Clear();
    DestroyWindow();
}

ui::BOOL CZETrackHeaderWnd::CreateColumn(ui::Wnd* parent, ui::UINT id)
{
    const ui::RECT empty{};
    return ZE_CreateZEWnd(this, ui::WS_CHILD | ui::WS_VISIBLE, &empty, parent, id);
}

CZETrackHeader* CZETrackHeaderWnd::MakeHeader(int kind, bool main, bool expanded, bool effectOpen, bool firstVideo,
                                              std::unique_ptr<CZETrackEffectHeader>& effect)
{
    auto header = std::make_unique<CZETrackHeader>(m_pDock, kind, main, expanded, effectOpen, this);
    if (!header->Create(this))
        return nullptr;
    if (kind != 1) {
        effect = std::make_unique<CZETrackEffectHeader>(m_pDock, main, firstVideo, effectOpen);
        if (effect->CreateHeader(this))
            header->SetEffectHeader(effect.get());
        else
            effect.reset();
    }
    return header.release();
}

CZETrackHeader* CZETrackHeaderWnd::AddHeader(int kind, int& index, bool main, bool expanded, bool effectOpen,
                                             bool relayout)
{
    index = -1;
    const int k = kind == 1 ? 1 : 0;
    std::unique_ptr<CZETrackEffectHeader> effect;
    CZETrackHeader* header = MakeHeader(k, main, expanded, effectOpen, m_headers[0].empty(), effect);
    if (!header)
        return nullptr;
    if (effect)
        m_effectHeaders.push_back(std::move(effect));
    m_headers[k].emplace_back(header);
    index = int(m_headers[k].size()) - 1;
    Renumber(0);
    Renumber(1);
    if (relayout)
        RecalcLayout();
    return header;
}

CZETrackHeader* CZETrackHeaderWnd::InsertHeader(int kind, int position, bool relayout)
{
    const int k = kind == 1 ? 1 : 0;
    auto& headers = m_headers[k];
    if (position < 0 || position > int(headers.size()))
        return nullptr;
    std::unique_ptr<CZETrackEffectHeader> effect;
    const bool open = ZE_GetEffectRowOpenOption();
    CZETrackHeader* header = MakeHeader(k, false, true, open, m_headers[0].empty(), effect);
    if (!header)
        return nullptr;
    if (effect)
        m_effectHeaders.insert(m_effectHeaders.begin() + std::min(position, int(m_effectHeaders.size())),
                               std::move(effect));
    headers.insert(headers.begin() + position, std::unique_ptr<CZETrackHeader>(header));
    Renumber(0);
    Renumber(1);
    if (relayout)
        RecalcLayout();
    return header;
}

void CZETrackHeaderWnd::RemoveHeader(int kind, int index, bool relayout)
{
    const int k = kind == 1 ? 1 : 0;
    auto& headers = m_headers[k];
    if (index < 0 || index >= int(headers.size()))
        return;
    headers.erase(headers.begin() + index);
    if (k == 0 && index < int(m_effectHeaders.size()))
        m_effectHeaders.erase(m_effectHeaders.begin() + index);
    Renumber(0);
    Renumber(1);
    if (relayout)
        RecalcLayout();
}

CZETrackHeader* CZETrackHeaderWnd::GetHeader(int kind, int index) const
{
    const auto& headers = m_headers[kind == 1 ? 1 : 0];
    return index >= 0 && index < int(headers.size()) ? headers[size_t(index)].get() : nullptr;
}

CZETrackEffectHeader* CZETrackHeaderWnd::GetEffectHeader(int kind, int index) const
{
    if (kind == 1)
        return nullptr;
    return index >= 0 && index < int(m_effectHeaders.size()) ? m_effectHeaders[size_t(index)].get() : nullptr;
}

int CZETrackHeaderWnd::GetCount(int kind) const { return int(m_headers[kind == 1 ? 1 : 0].size()); }

void CZETrackHeaderWnd::Renumber(int kind)
{
    auto& headers = m_headers[kind == 1 ? 1 : 0];
    for (size_t i = 0; i < headers.size(); ++i) {
        headers[i]->SetIndex(int(i));
        if (headers[i]->GetCustomName().empty())
            headers[i]->UpdateLabel(nullptr);
    }
}

void CZETrackHeaderWnd::RecalcLayout(bool resized)
{
    if (!m_hWnd)
        return;
    ui::RECT client;
    GetClientRect(&client);
    const ui::BOOL repaint = resized ? ui::TRUE : ui::FALSE;
    int top = -m_nScrollOffset;
    m_rcContent = ui::RECT{client.left, top, client.right, client.bottom};
    m_rowRects.clear();
    const auto& video = m_headers[0];
    const int effectBase = int(m_effectHeaders.size()) - int(video.size());
    for (int i = int(video.size()) - 1; i >= 0; --i) {
        CZETrackHeader* header = video[size_t(i)].get();
        const int height = S((header->GetState() & ZE_HDR_EXPANDED) ? ZE_ROW_EXPANDED_CY : ZE_ROW_CY);
        const ui::RECT rect{client.left, top, client.right, top + height};
        header->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
        m_rowRects.push_back(rect);
        int bottom = rect.bottom;
        const int e = effectBase + i;
        CZETrackEffectHeader* effect =
            e >= 0 && e < int(m_effectHeaders.size()) ? m_effectHeaders[size_t(e)].get() : nullptr;
        const uint8_t state = header->GetState();
        if ((state & ZE_HDR_EFFECT_OPEN) && !(state & ZE_HDR_MAIN)) {
            if (effect) {
                const ui::RECT band{client.left, rect.bottom + 1, client.right, rect.bottom + 1 + S(ZE_EFROW_OPEN_CY)};
                effect->MoveWindow(band.left, band.top, band.Width(), band.Height(), repaint);
                effect->ShowWindow(ui::SW_SHOW);
                m_rowRects.push_back(band);
                bottom = band.bottom;
            }
        } else if (effect) {
            const int stripTop = rect.bottom - S(ZE_EFROW_STRIP_CY) / 2;
            effect->MoveWindow(client.left, stripTop, client.Width(), S(ZE_EFROW_STRIP_CY), repaint);
            effect->ShowWindow(ui::SW_HIDE);
        }
        if (!header->IsWindowVisible())
            header->ShowWindow(ui::SW_SHOW);
        top = bottom + 1;
    }
    for (const auto& header : m_headers[1]) {
        const int height = S((header->GetState() & ZE_HDR_EXPANDED) ? ZE_ROW_EXPANDED_CY : ZE_ROW_CY);
        const ui::RECT rect{client.left, top, client.right, top + height};
        header->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
        m_rowRects.push_back(rect);
        if (!header->IsWindowVisible())
            header->ShowWindow(ui::SW_SHOW);
        top = rect.bottom + 1;
    }
    m_rcContent.bottom = top;
    // The headers are repainted with the column after a change of the
    // headers. A new size of the column changes a header only through its
    // size: moved with repainting, a header repaints what its class asks
    // for a new size (nothing for a move), and only the column is redrawn.
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | (resized ? 0 : ui::RDW_ALLCHILDREN));
}

void CZETrackHeaderWnd::Clear()
{
    m_headers[0].clear();
    m_headers[1].clear();
    m_effectHeaders.clear();
    m_nScrollOffset = 0;
    m_rowRects.clear();
}

void CZETrackHeaderWnd::SetAllExpanded(bool on)
{
    for (auto& headers : m_headers)
        for (auto& header : headers)
            header->SetExpanded(on);
}

