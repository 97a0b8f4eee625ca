/*
 * Builds the caption's buttons from a table and turns clicks on them, and presses on the empty
 * bar, into messages for the main frame. Create fills m_items, measures the menu labels and runs
 * Layout, whose result in m_layout then feeds both HitTest and Paint, so drawing and hit testing
 * agree on one geometry. Left-button messages meet PreTranslateMessage first, while button clicks
 * arrive as WM_COMMAND and are sorted by OnCommand. The bar listens to the application state from
 * the end of Create until DetachStateListener, which has to run while that state still exists.
 */
#include "ZEMainCaptionBar.h"

#include "VXLog.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEBtnContents.h"
#include "ZECaptionMenuTable.h"
#include "ZEClipPlant.h"
#include "ZEButton.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "gdi/Dc.h"
#include "ui/Input.h"
#include "ui/NonClient.h"

namespace {

constexpr gdi::COLORREF kBarFace = 0x111111, kPanelFace = 0x2D2D2D;

// The picture buttons of the bar: item, control id, PNG ids (normal, hot,
// pressed, disabled), face colour, visible on the home screen, tooltip text
// id (0: none).
struct ImageItem {
    int item;
    int id;
    int normal, hot, pressed, disabled;
    gdi::COLORREF face;
    bool onHome;
    int tooltip;
};
// The rows may stand in any order, since Create stores each button in the m_items slot named by
// its item. The window buttons use system command ids as control ids, which lets OnCommand forward
// them unchanged.
constexpr ImageItem kImageItems[] = {
    {ZE_CAP_PROGRAM, ZE_ID_CAP_PROGRAM, 1911, 0, 0, 0, kBarFace, true, 0},
    {ZE_CAP_HOME, ZE_ID_CAP_HOME, 3520, 3519, 3518, 3521, kBarFace, false, 0},
    {ZE_CAP_CLOSE, int(ui::SC_CLOSE), 2897, 2896, 0, 2898, kBarFace, true, 6879},
    {ZE_CAP_MAXIMIZE, int(ui::SC_MAXIMIZE), 620, 619, 0, 621, kBarFace, true, 6134},
    {ZE_CAP_RESTORE, int(ui::SC_RESTORE), 1914, 1913, 0, 1915, kBarFace, true, 6961},
    {ZE_CAP_MINIMIZE, int(ui::SC_MINIMIZE), 623, 622, 0, 624, kBarFace, true, 6133},
    {ZE_CAP_SAVE, ZE_ID_CAP_SAVE, 917, 918, 930, 919, kPanelFace, false, 6082},
    {ZE_CAP_SUPPORT, ZE_ID_CAP_SUPPORT, 4031, 4032, 4033, 4034, kPanelFace, false, 7639},
};
// Menu labels in the menu order.
constexpr int kMenuTexts[5] = {6568, 6217, 6876, 6569, 6570};

// A picture button on its own face colour (child windows are opaque: the
// bar does not show through).
class CZECaptionButton : public CZEImageButton {
public:
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override
    {
        // The face is filled first because the picture is drawn over it.
        dc->FillSolidRect(rect, m_clrNormalFace);
        CZEBtnContents::Draw(dc, rect, ZE_ContentStateBits(state));
    }
};

// A menu button: its label on the bar's face in every state (the text colour
// shows the state).
class CZECaptionMenuButton : public CZEButton {
public:
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override
    {
        dc->FillSolidRect(rect, m_clrNormalFace);
        OnDrawContents(dc, rect, state);
    }
};

// The size is the resources' base plus 9, or plain 9 while no resources exist: a base of 2 gives
// 11. Create copes with a null result by leaving the font unset and the label width 0.
gdi::HFONT MenuFont()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, 0);
}

bool IsEditorItem(int item)
{
    for (const ImageItem& image : kImageItems)
        if (image.item == item)
            return !image.onHome;
    // The menu buttons have no row in the table, so they are recognised by their item range; this
    // needs ZE_CAP_MENU0 to ZE_CAP_MENU4 to stay consecutive.
    return item >= ZE_CAP_MENU0 && item <= ZE_CAP_MENU4;
}

} // namespace

CZEMainCaptionBar::CZEMainCaptionBar() = default;

CZEMainCaptionBar::~CZEMainCaptionBar()
{
    // Leaves the listener pool first, so that no state change can reach a bar whose buttons are
    // already gone.
    DetachStateListener();
    // The buttons go before the bar's window.
    for (auto& item : m_items)
        item.reset();
}

// Returns FALSE as soon as one window cannot be created. Buttons made up to then stay in m_items
// until the destructor, and the state listener is not yet registered.
ui::BOOL CZEMainCaptionBar::Create(ui::Wnd* frame, ui::UINT id, int homeScreen)
{
    if (!frame || !frame->GetSafeHwnd())
        return ui::FALSE;
    // Set before the buttons are made, because their initial visibility is derived from it.
    m_bHome = homeScreen != 0;
    m_nBarHeight = ZE_ScaleInt(34);
    if (!ZE_CreateWndOfClassPrefix(this, u"CZEMainCaptionBar", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_CLIPCHILDREN,
                                   nullptr, frame, id))
        return ui::FALSE;
    SetWindowText(frame->GetWindowText().c_str());

    // The buttons are created with an empty rectangle; the Layout call further down gives them
    // their places.
    const ui::RECT none{};
    for (const ImageItem& image : kImageItems) {
        auto button = std::make_unique<CZECaptionButton>();
        // The restore button starts hidden whatever the screen, until ShowMaximized swaps it with
        // the maximise button. On the home screen the close button (onHome true) is visible and
        // the save button (onHome false) is not.
        const bool visible = image.item != ZE_CAP_RESTORE && (image.onHome || !m_bHome);
        if (!button->Create(u"", ui::WS_CHILD | (visible ? ui::WS_VISIBLE : 0), none, this, ui::UINT(image.id)))
            return ui::FALSE;
        button->SetFaceColors(image.face, image.face, image.face, image.face, false);
        // The argument order differs from the table's: the disabled picture comes third and the
        // pressed one last.
        button->SetImages(image.normal, image.hot, image.disabled, 0, image.pressed);
        if (image.tooltip) {
            const CVXWString tip = ZE_GetResText(image.tooltip);
            if (!tip.IsEmpty())
                button->SetTooltipText(tip.GetString());
        }
        m_items[size_t(image.item)] = std::move(button);
    }
    gdi::HFONT font = MenuFont();
    for (int i = 0; i < 5; ++i) {
        auto button = std::make_unique<CZECaptionMenuButton>();
        const CVXWString label = ZE_GetResText(kMenuTexts[i]);
        // A null string is replaced by an empty one, as std::u16string must not be built from a
        // null pointer.
        const std::u16string text(label.GetString() ? label.GetString() : u"");
        if (!button->Create(text.c_str(), ui::WS_CHILD | (m_bHome ? 0 : ui::WS_VISIBLE), none, this,
                            ui::UINT(ZE_ID_CAP_MENUS[i])))
            return ui::FALSE;
        button->SetFaceColors(kBarFace, kBarFace, kBarFace, kBarFace, false);
        button->SetTextColors(0xAAAAAA, 0xFFFFFF, 0xFFFFFF, 0x444444);
        if (font)
            button->SendMessage(ui::WM_SETFONT, ui::WPARAM(font), 0);
        // Layout takes the menu label widths from here, so they have to be measured before it
        // runs.
        m_menuLabelWidths[size_t(i)] = font ? ZE_GetTextWidth(text.c_str(), font) : 0;
        m_items[size_t(ZE_CAP_MENU0 + i)] = std::move(button);
    }
    // A WM_SIZE handled during creation could not place buttons that did not exist yet, nor know
    // the label widths, so the layout is done again here.
    ui::RECT client;
    GetClientRect(&client);
    if (client.Width() > 0 && client.Height() > 0)
        Layout(client.Width(), client.Height());
    if ((m_pState = ZE_GetAppState()))
        m_pState->GetListenerPool().AddListener(this, 15);
    // The listener only hears of later changes; this direct call gives the save button its initial
    // state.
    OnAppStateChanged(0, 0, 0);
    return ui::TRUE;
}

// Ignores what changed and asks for the modified flag afresh, so it can be called at any time, as
// Create does with zeros.
int CZEMainCaptionBar::OnAppStateChanged(int32_t /*kind*/, int32_t /*word*/, int32_t /*changed*/)
{
    if (CZEButton* save = Item(ZE_CAP_SAVE); save && save->GetSafeHwnd())
        save->EnableWindow(ZE_IsDocumentModified() ? ui::TRUE : ui::FALSE);
    return 0;
}

// Clearing m_pState makes a second call do nothing, so the destructor may follow an earlier
// explicit detach.
void CZEMainCaptionBar::DetachStateListener()
{
    if (m_pState)
        m_pState->GetListenerPool().RemoveListener(this);
    m_pState = nullptr;
}

// Tests the button's own WS_VISIBLE bit, so the answer does not depend on whether the frame itself
// is shown. The item must lie in 0 to ZE_CAP_COUNT - 1, as Item does not check the index.
bool CZEMainCaptionBar::IsItemVisible(int item) const
{
    const CZEButton* button = Item(item);
    return button && button->GetSafeHwnd() && (button->GetStyle() & ui::WS_VISIBLE);
}

void CZEMainCaptionBar::ShowEditorButtons(bool show)
{
    // Has to change before the redraw below, because Paint reads it to decide on the panel strip.
    m_bHome = !show;
    for (int item = 0; item < ZE_CAP_COUNT; ++item)
        if (IsEditorItem(item) && Item(item))
            Item(item)->ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

// Does not look at the frame's state itself: the caller must report each change, or the wrong one
// of the two buttons stays visible.
void CZEMainCaptionBar::ShowMaximized(bool zoomed)
{
    if (Item(ZE_CAP_MAXIMIZE))
        Item(ZE_CAP_MAXIMIZE)->ShowWindow(zoomed ? ui::SW_HIDE : ui::SW_SHOW);
    if (Item(ZE_CAP_RESTORE))
        Item(ZE_CAP_RESTORE)->ShowWindow(zoomed ? ui::SW_SHOW : ui::SW_HIDE);
}

int CZEMainCaptionBar::HitTest(ui::POINT screen) const
{
    if (!m_hWnd)
        return ZE_CAP_HIT_NOWHERE;
    ui::POINT point = screen;
    ScreenToClient(&point);
    ui::RECT client;
    GetClientRect(&client);
    std::array<bool, ZE_CAP_COUNT> visible{};
    for (int item = 0; item < ZE_CAP_COUNT; ++item)
        visible[size_t(item)] = IsItemVisible(item);
    // Finds the bar's button that holds the mouse capture, if there is one, and hands it to the
    // hit test; -1 means that none does.
    int captured = -1;
    const ui::HWND capture = ui::GetCapture();
    for (int item = 0; item < ZE_CAP_COUNT && capture; ++item)
        if (Item(item) && Item(item)->GetSafeHwnd() == capture)
            captured = item;
    return ZE_CaptionHitTest(m_layout, visible, client.Width(), client.Height(), point, captured);
}

// Hidden buttons are placed too, so ShowEditorButtons and ShowMaximized can show them without a
// new layout. Empty slots are skipped, which covers a WM_SIZE that comes before the buttons exist.
void CZEMainCaptionBar::Layout(int cx, int cy)
{
    m_layout = ZE_LayoutCaptionBar(cx, cy, m_menuLabelWidths);
    for (int item = 0; item < ZE_CAP_COUNT; ++item)
        if (CZEButton* button = Item(item); button && button->GetSafeHwnd())
            button->MoveWindow(m_layout.rects[size_t(item)], ui::TRUE);
    Invalidate(ui::TRUE);
}

void CZEMainCaptionBar::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    ui::RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(client, m_clrBack);
    // In the editor the strip from the icon group to the window buttons gets the same colour as
    // the faces of the save and support buttons, so they blend into it.
    if (!m_bHome)
        dc->FillSolidRect(ui::RECT{m_layout.iconGroupLeft, client.top, m_layout.windowButtonsLeft, client.bottom},
                          kPanelFace);
    ui::EndPaint(m_hWnd, &ps);
}

// The order of the tests matters: fixed buttons, close, other system commands, menu buttons,
// recent projects, and last the menu command table.
void CZEMainCaptionBar::OnCommand(ui::WPARAM wParam, ui::LPARAM lParam)
{
    const int id = int(ui::LOWORD(wParam));
    if (ZE_IsSwallowedClick(wParam, lParam))
        return;
    ui::Wnd* frame = GetParent();
    switch (id) {
    case ZE_ID_CAP_PROGRAM: ZE_PostToMainFrame(ZE_FRAME_CMD_DIALOG, ZE_FRAME_DIALOG_INFORMATION); return;
    case ZE_ID_CAP_SAVE: ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE); return;
    case ZE_ID_CAP_SUPPORT: ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SUPPORT_PAGE); return;
    // Asks for the opposite of the current screen: 0 while the home screen shows, otherwise 1.
    // m_bHome itself changes only when ShowEditorButtons is called.
    case ZE_ID_CAP_HOME: ZE_PostToMainFrame(ZE_FRAME_CMD_SHOW_HOME, m_bHome ? 0 : 1); return;
    default: break;
    }
    // Must come before the range test below: SC_CLOSE is 0xF060 and would otherwise go to the
    // frame as a plain system command instead of the quit command.
    if (id == int(ui::SC_CLOSE)) {
        ZE_PostToMainFrame(ZE_FRAME_CMD_QUIT, 1);
        return;
    }
    // The range takes in SC_MINIMIZE (0xF020), SC_MAXIMIZE (0xF030) and SC_RESTORE (0xF120), which
    // the frame handles as if its own caption had sent them.
    if (id >= 0xF000 && id <= 0xF180) {
        if (frame)
            frame->PostMessage(ui::WM_SYSCOMMAND, ui::WPARAM(id), 0);
        return;
    }
    for (const int menu : ZE_ID_CAP_MENUS)
        if (id == menu) {
            OpenMenu(id);
            return;
        }
    // Both ends are included, so the ids give indexes 0 to 10; 40050, for example, is entry 4.
    if (id >= 40046 && id <= 40056) {
        OnRecentProject(id - 40046);
        return;
    }
    // A menu command posts its frame command.
    if (const SZEMenuCommand* command = ZE_FindMenuCommand(id); command && command->code != ZE_FRAME_CMD_NONE)
        ZE_PostToMainFrame(command->code, ui::LPARAM(command->argument));
}

ui::BOOL CZEMainCaptionBar::PreTranslateMessage(ui::MSG* msg)
{
    const ui::UINT m = msg->message;
    const bool left = m == ui::WM_LBUTTONDOWN || m == ui::WM_LBUTTONUP || m == ui::WM_LBUTTONDBLCLK;
    if (!left || !m_hWnd)
        return CZEWnd::PreTranslateMessage(msg);
    // The message's pt is in screen coordinates, which is what HitTest expects and what the
    // non-client messages below carry.
    const int hit = HitTest(msg->pt);
    ui::Wnd* frame = GetParent();
    if ((hit == ZE_CAP_HIT_CAPTION) && frame) {
        // The empty caption drags, maximises and restores the frame.
        const ui::UINT nc = m == ui::WM_LBUTTONDOWN ? ui::WM_NCLBUTTONDOWN
                           : m == ui::WM_LBUTTONUP  ? ui::WM_NCLBUTTONUP
                                                    : ui::WM_NCLBUTTONDBLCLK;
        frame->SendMessage(nc, ui::WPARAM(ui::HTCAPTION), ui::MAKELPARAM(msg->pt.x, msg->pt.y));
        // TRUE ends the handling here, so the press is not also dispatched as a client click.
        return ui::TRUE;
    }
    // Only the press counts, and the message still goes on to the base class so that the button
    // gets its click.
    if ((hit == ZE_CAP_HIT_MINIMIZE || hit == ZE_CAP_HIT_MAXIMIZE) && m == ui::WM_LBUTTONDOWN)
        // Playback pauses before the window changes.
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
    return CZEWnd::PreTranslateMessage(msg);
}

ui::LRESULT CZEMainCaptionBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: {
        const int cx = ui::GET_X_LPARAM(lParam), cy = ui::GET_Y_LPARAM(lParam);
        // A size without area is ignored, which keeps the last usable layout.
        if (cx > 0 && cy > 0)
            Layout(cx, cy);
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
    case ui::WM_ERASEBKGND:
        // Reports the background as erased, since Paint fills the whole client area itself;
        // erasing first would only add flicker.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_COMMAND:
        OnCommand(wParam, lParam);
        return 0;
    default:
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
}
