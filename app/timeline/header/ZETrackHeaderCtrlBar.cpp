/*
 * Builds a bar of three buttons and a title, then answers their commands and those of the popup
 * menu in the single OnCommand switch. Some commands flip a switch held here, some call the dock
 * directly, and adding or deleting a track goes out as a notification to the parent. The snap
 * state lives in this object, while the drop mode is read from the settings store each time it is
 * needed. Picture updates skip a button with no window yet, and OnInitDialog applies both states
 * once the buttons exist.
 */
#include "ZETrackHeaderCtrlBar.h"

#include "ZEAppState.h"
#include "ZEChildInput.h"
#include "ZEClipPlant.h"
#include "ZEFrameCommands.h"
#include "ZENotify.h"
#include "ZEPopupMenu.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHeader.h"
#include "ZETrackHelpers.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/Menu.h"
#include "ui/Window.h"

namespace {

using zeui::S;

constexpr gdi::COLORREF kBarFace = 0x111111;
constexpr int kButton = 20;

// Pictures: normal, selected, disabled, first pointer state.
constexpr int kMenuImages[4] = {3000, 2998, 2999, 3001};
// The first index is the stored drop mode: 0 insert, 1 overwrite.
constexpr int kDropImages[2][4] = {{4132, 4133, 4134, 4135}, {4136, 4137, 4138, 4139}};
// The first index is the snap switch: 0 off, 1 on.
constexpr int kSnapImages[2][4] = {{3007, 3005, 3006, 3008}, {3004, 3002, 3003, 3009}};
constexpr int kBarTitleText = 6132, kSnapTip = 7050, kInsertTip = 7763, kOverwriteTip = 7762;

using zetrack::Text;

// Taking the array by reference with its size makes a table without exactly four pictures fail to
// compile.
void SetImages(CZETimelineButton& button, const int (&images)[4])
{
    button.SetImages(images[0], images[1], images[2], images[3], 0);
}

using zeui::FontSizeBase;

// Section 5, key 8: 0 inserts, 1 overwrites, 2 does neither.
uint8_t StoredDropMode()
{
    // Without a settings store the answer stays 0, which is insert.
    uint8_t mode = 0;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(5, 8, mode);
    return mode;
}

} // namespace

CZETrackHeaderCtrlBar::CZETrackHeaderCtrlBar(CZETrackDockWnd* owner)
    : CZEBarDialog(ZE_HDRBAR_TEMPLATE, owner), m_pOwner(owner)
{
}

CZETrackHeaderCtrlBar::~CZETrackHeaderCtrlBar()
{
    // The child windows are destroyed while their C++ members still exist, and before the bar that
    // is their parent.
    m_title.DestroyWindow();
    m_btnSnap.DestroyWindow();
    m_btnDropMode.DestroyWindow();
    m_btnMenu.DestroyWindow();
    DestroyWindow();
}

ui::BOOL CZETrackHeaderCtrlBar::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_HDRBAR_TEMPLATE, parent); }

ui::BOOL CZETrackHeaderCtrlBar::OnInitDialog()
{
    // The children start with no size; Layout gives them their places.
    const ui::RECT empty{};
    m_btnMenu.Create(u"", ui::WS_VISIBLE, empty, this, ZE_HDRBAR_MENU_BTN);
    m_btnDropMode.Create(u"", ui::WS_VISIBLE, empty, this, ZE_HDRBAR_DROP_BTN);
    m_btnSnap.Create(u"", ui::WS_VISIBLE, empty, this, ZE_HDRBAR_SNAP_BTN);
    m_title.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, empty, this, ZE_HDRBAR_TITLE);
    const ui::BOOL result = CZEDialog::OnInitDialog();
    m_hFont = ZE_GetUIFont(FontSizeBase() + 9, 0);
    for (CZETimelineButton* button : {&m_btnMenu, &m_btnDropMode, &m_btnSnap})
        button->SetFaceColors(kBarFace, kBarFace, kBarFace, kBarFace, false);
    SetImages(m_btnMenu, kMenuImages);
    m_btnMenu.SetTooltipText(Text(kBarTitleText));
    // This tip remains when the stored mode is above 1, because RefreshDropModeButton then returns
    // early.
    m_btnDropMode.SetTooltipText(Text(kInsertTip));
    RefreshDropModeButton();
    m_btnSnap.SetTooltipText(Text(kSnapTip));
    RefreshSnapButton();
    m_title.SetWindowText(Text(kBarTitleText).c_str());
    m_title.m_clrBackground = kBarFace;
    m_title.m_clrText = 0x666666;
    if (m_hFont)
        m_title.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hFont), 0);
    return result;
}

void CZETrackHeaderCtrlBar::RefreshSnapButton()
{
    if (m_btnSnap.GetSafeHwnd())
        SetImages(m_btnSnap, kSnapImages[m_nSnap ? 1 : 0]);
}

void CZETrackHeaderCtrlBar::RefreshDropModeButton()
{
    const uint8_t mode = StoredDropMode();
    // Any other value leaves the button as it is.
    if (mode > 1 || !m_btnDropMode.GetSafeHwnd())
        return;
    // The check above leaves only 0 and 1, so the table index stays in range.
    SetImages(m_btnDropMode, kDropImages[mode]);
    m_btnDropMode.SetTooltipText(Text(mode == 0 ? kInsertTip : kOverwriteTip));
}

// May be called before the window exists: the value is kept and OnInitDialog shows it later.
void CZETrackHeaderCtrlBar::SetSnap(bool on)
{
    m_nSnap = on ? 1 : 0;
    RefreshSnapButton();
}

// Answers from the values OpenTrackMenu last computed; before the first opening these are the
// members' initial values.
bool CZETrackHeaderCtrlBar::IsMenuCommandEnabled(ui::UINT id) const
{
    switch (id) {
    case ZE_CMD_DELETE_SELECTED_TRACK: return m_nDeleteTrackEnabled != 0;
    case ZE_CMD_REMOVE_EMPTY_TRACKS: return m_nRemoveEmptyEnabled != 0;
    case ZE_CMD_SHOW_ALL_EFFECT_ROWS: return m_nEffectRowsEnabled != 0;
    default: return true;
    }
}

void CZETrackHeaderCtrlBar::OnCommand(ui::UINT id)
{
    switch (id) {
    case ZE_HDRBAR_MENU_BTN: OpenTrackMenu(); break;
    case ZE_HDRBAR_DROP_BTN: FlipDropMode(); break;
    case ZE_HDRBAR_SNAP_BTN:
        SetSnap(m_nSnap == 0);
        ui::RedrawWindow(m_hWnd, nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
        break;
    case ZE_CMD_ADD_VIDEO_TRACK:
    case ZE_CMD_ADD_AUDIO_TRACK: {
        // The payload is one 4-byte number: 0 for a video track, 1 for an audio track.
        const int32_t kind = id == ZE_CMD_ADD_AUDIO_TRACK ? 1 : 0;
        ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_HDRBAR_ADD_TRACK, 4, &kind);
        break;
    }
    // No payload goes along, so the receiver has to find the selected track itself.
    case ZE_CMD_DELETE_SELECTED_TRACK: ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_HDRBAR_DELETE_TRACK, 0, nullptr); break;
    case ZE_CMD_REMOVE_EMPTY_TRACKS:
        if (m_pOwner)
            m_pOwner->RemoveEmptyTracks();
        break;
    case ZE_CMD_SHOW_ALL_EFFECT_ROWS: ShowAllEffectRows(); break;
    case ZE_CMD_EXPAND_ALL_TRACKS: ExpandAllTracks(); break;
    default: break;
    }
}

void CZETrackHeaderCtrlBar::OpenTrackMenu()
{
    ui::RECT button{}, bar{};
    m_btnMenu.GetWindowRect(&button);
    GetWindowRect(&bar);
    CZETrackWnd* window = m_pOwner ? m_pOwner->GetTrackWnd() : nullptr;
    // Running edits end before the enable states below are read from the window.
    if (window)
        window->EndRunningEdits();
    const CZEAppState* state = dynamic_cast<const CZEAppState*>(ZE_GetAppStateWords());
    const int32_t track = state ? state->GetWord(ZE_WORD_TRACK).GetValue() : 0;
    // Deleting needs both low bits of the track word clear: 4 enables it, 5 and 6 do not. Without
    // an app state the word counts as 0, which enables it.
    m_nDeleteTrackEnabled = (track & 0x03) == 0 ? 1 : 0;
    m_nRemoveEmptyEnabled = window && window->HasRemovableTrack() ? 1 : 0;
    m_nEffectRowsEnabled = window && window->GetRows(0).size() > 1 ? 1 : 0;
    if (const CZEClipPlant* plant = ZE_GetClipPlant(); plant && plant->GetPreviewMode() == ZE_PREVIEW_PRODUCER)
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, 2);
    ui::HMENU loaded = ui::LoadMenu(ZE_HDRBAR_MENU);
    if (!loaded)
        return;
    // Going through IsMenuCommandEnabled keeps the grayed items in line with what that method
    // reports.
    for (ui::UINT id : {ZE_CMD_DELETE_SELECTED_TRACK, ZE_CMD_REMOVE_EMPTY_TRACKS, ZE_CMD_SHOW_ALL_EFFECT_ROWS})
        ui::EnableMenuItem(loaded, id, ui::MF_BYCOMMAND | (IsMenuCommandEnabled(id) ? ui::MF_ENABLED : ui::MF_GRAYED));
    // The menu lines up with the button's left side but opens below the whole bar, both taken from
    // window rectangles.
    ZE_ShowPopupMenu(ZE_GetContextMenuMgr(), loaded, button.left, bar.bottom + S(3), m_hWnd);
}

void CZETrackHeaderCtrlBar::FlipDropMode()
{
    CZESettingStore* store = ZE_GetSettingStore();
    if (!store)
        return;
    // Mode 0 becomes 1, and both 1 and 2 become 0. The write must come before the refresh, which
    // reads the mode back from the store.
    store->SetValue(5, 8, uint8_t(StoredDropMode() == 0 ? 1 : 0));
    RefreshDropModeButton();
}

void CZETrackHeaderCtrlBar::ShowAllEffectRows()
{
    // The switch starts at 1, so the first use closes the effect rows. It flips even when there is
    // no header column.
    m_nEffectRowsShown = 1 - m_nEffectRowsShown;
    CZETrackHeaderWnd* column = m_pOwner ? m_pOwner->GetHeaderColumn() : nullptr;
    if (!column)
        return;
    for (int kind : {0, 1})
        for (int i = 0; i < column->GetCount(kind); ++i)
            if (CZETrackHeader* header = column->GetHeader(kind, i))
                header->SetEffectRowOpen(m_nEffectRowsShown != 0);
    // One layout update after the loops covers all headers. m_pOwner is not null here, since the
    // column came from it.
    m_pOwner->OnTrackLayoutChanged();
}

void CZETrackHeaderCtrlBar::ExpandAllTracks()
{
    m_nAllExpanded = 1 - m_nAllExpanded;
    CZETrackWnd* window = m_pOwner ? m_pOwner->GetTrackWnd() : nullptr;
    if (CZETrackListCtrl* row = window ? window->GetActiveRow() : nullptr) {
        // The cast to ui::Wnd* comes before the cast to an integer, so a receiver that reads the
        // value back as a ui::Wnd* gets the right address.
        if (ui::Wnd* parent = row->GetParent())
            parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_CLICKED, reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(row)));
    }
    if (CZETrackHeaderWnd* column = m_pOwner ? m_pOwner->GetHeaderColumn() : nullptr)
        column->SetAllExpanded(m_nAllExpanded != 0);
}

// At scale 1 with width 200 and height 30, y is 5, the menu button sits at 10, snap at 175, drop
// mode at 147, and the title runs from 38 for 109 pixels.
void CZETrackHeaderCtrlBar::Layout(int width, int height)
{
    if (!m_btnMenu.GetSafeHwnd())
        return;
    const int b = S(kButton);
    const int y = (height - b) / 2;
    m_btnMenu.MoveWindow(S(10), y, b, b, ui::TRUE);
    const int snapX = width - S(5) - b;
    const int dropX = snapX - S(8) - b;
    m_btnSnap.MoveWindow(snapX, y, b, b, ui::TRUE);
    m_btnDropMode.MoveWindow(dropX, y, b, b, ui::TRUE);
    const int titleX = S(10) + b + S(8);
    // On a narrow bar the title shrinks to nothing: width 80 gives dropX 27 and titleX 38, so the
    // width is 0 rather than -11.
    m_title.MoveWindow(titleX, y, std::max(0, dropX - titleX), b, ui::TRUE);
}

void CZETrackHeaderCtrlBar::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    ui::RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(client, kBarFace);
    ui::EndPaint(m_hWnd, &ps);
}

