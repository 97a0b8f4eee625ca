/*
 * Carries a template dialog through its life: the constructor sets defaults, OnInitDialog hands
 * out the font and posts the deferred step, and WindowProc turns messages into virtual calls. Keys
 * are met earlier, in PreTranslateMessage, before they are dispatched. The flags byte ties these
 * paths together: option bits have to be set before OnInitDialog reads them, while the size-move
 * bits are kept by the message handlers. The derived dialog at the end creates a child busy window
 * during WM_CREATE and destroys it ahead of its own window.
 */
#include "ZEDialog.h"

#include "ZEBitmap.h"
#include "ZEDraw.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEWaitWnd.h"
#include "ZEWnd.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kDialogBackground = 0x222222;

// WM_SETFONT to every descendant, children before grandchildren.
void SetFontToDescendants(ui::HWND parent, gdi::HFONT font)
{
    for (ui::HWND child = ui::GetWindow(parent, ui::GW_CHILD); child; child = ui::GetWindow(child, ui::GW_HWNDNEXT)) {
        ui::SendMessage(child, ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), ui::TRUE);
        SetFontToDescendants(child, font);
    }
}

} // namespace

CZEDialog::CZEDialog(ui::UINT templateId, ui::Wnd* parent) : ui::kit::Dialog(templateId, parent)
{
    InitDialogDefaults();
}

void CZEDialog::InitDialogDefaults()
{
    m_pFont = nullptr;
    const CZEUIResources* resources = CZEUIResources::Get();
    // Without a resources object the base size counts as 0, which gives a font size of 9; a base
    // of 3 gives 12.
    m_nFontSize = (resources ? resources->GetFontSizeBase() : 0) + 9;
    m_nFlags = 0;
    m_bKeepKeys = false;
    EnableVisualManagerStyle(ui::TRUE, ui::TRUE);
    EnableLayout(ui::FALSE);
}

ui::BOOL CZEDialog::ShowDialog(int show) { return ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE); }

ui::LRESULT CZEDialog::OnCtrlNotify(ui::WPARAM, ui::LPARAM) { return 1; }
ui::LRESULT CZEDialog::OnCtrlNotify2(ui::WPARAM, ui::LPARAM) { return 1; }
ui::LRESULT CZEDialog::OnWorkState(ui::WPARAM, ui::LPARAM) { return 1; }
ui::LRESULT CZEDialog::OnMciNotify(ui::WPARAM, ui::LPARAM) { return 1; }

ui::LRESULT CZEDialog::OnDeferredCommand(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code == 2)
        OnAfterInit(code, lParam);
    return 1;
}

void CZEDialog::OnSizeMoveLoop(int entering, ui::WPARAM, ui::LPARAM)
{
    if (entering) {
        m_nFlags |= ZE_DLG_IN_SIZEMOVE;
        return;
    }
    // The loop bit is cleared before the hook, so an override sees the loop as over; the sized bit
    // still stands then and tells whether a resize took place, until the base OnSizeMoveEnd clears
    // it.
    m_nFlags &= uint8_t(~ZE_DLG_IN_SIZEMOVE);
    OnSizeMoveEnd();
}

void CZEDialog::OnSizeChanged(ui::UINT, ui::WPARAM, ui::LPARAM)
{
    // Flags 0x01 pass, 0x00 and 0x03 do not. The base OnFirstSizeInLoop sets 0x02 and so shuts out
    // later sizes of the same loop; an override that does not call it runs again at each one.
    if ((m_nFlags & (ZE_DLG_IN_SIZEMOVE | ZE_DLG_SIZED_IN_SIZEMOVE)) == ZE_DLG_IN_SIZEMOVE)
        OnFirstSizeInLoop();
}

void CZEDialog::OnFirstSizeInLoop() { m_nFlags |= ZE_DLG_SIZED_IN_SIZEMOVE; }

void CZEDialog::OnSizeMoveEnd() { m_nFlags &= uint8_t(~ZE_DLG_SIZED_IN_SIZEMOVE); }

void CZEDialog::OnAfterInit(ui::WPARAM, ui::LPARAM) {}

void CZEDialog::PaintLogo()
{
    CZEResBitmap logo;
    logo.SetFlags(CZEBitmap::FLAG_SCALED);
    if (!m_bFramedCaption || !logo.LoadPngResource(ZE_CAPTION_LOGO))
        return;
    // A window DC covers the caption as well, with its origin at the window's corner; it must be
    // given back, so nothing may return between here and ReleaseDC.
    gdi::Dc* dc = ui::GetWindowDC(m_hWnd);
    if (!dc)
        return;
    const int s10 = ZE_ScaleInt(10), s34 = ZE_ScaleInt(34);
    // With s10 = 10, s34 = 34 and a picture 16 high, the logo lands at x = 17, y = 9.
    logo.Draw(dc, gdi::POINT{2 * s10 - 3, (s34 - logo.GetSize().cy) / 2});
    ui::ReleaseDC(m_hWnd, dc);
}


ui::BOOL CZEDialog::PreTranslateKeyDown(ui::MSG*) { return ui::FALSE; }
ui::BOOL CZEDialog::PreTranslateKeyUp(ui::MSG*) { return ui::FALSE; }
ui::BOOL CZEDialog::PreTranslateEnter(ui::MSG*) { return ui::TRUE; }

ui::BOOL CZEDialog::OnInitDialog()
{
    ui::kit::Dialog::OnInitDialog();
    if (!(m_nFlags & ZE_DLG_KEEP_FONTS)) {
        // Without a font cache the null font is still sent to the children here, whereas
        // SetFontToChildren skips a null font.
        m_pFont = ZE_HasUIFontCache() ? ZE_GetUIFont(m_nFontSize, 0) : nullptr;
        SetFontToDescendants(m_hWnd, m_pFont);
    }
    // Posted, not called, so that OnAfterInit runs from the message loop once this function has
    // returned.
    if (m_nFlags & ZE_DLG_AFTER_INIT)
        PostMessage(ui::ZE_DEFERRED_COMMAND, 2, 0);
    SetCaptionButtonImage(ui::SC_CLOSE, ZE_CAPTION_CLOSE_NORMAL, ZE_CAPTION_CLOSE_HOT, ZE_CAPTION_CLOSE_PRESSED);
    return ui::TRUE;
}

void CZEDialog::SetFontToChildren()
{
    if (!(m_nFlags & ZE_DLG_KEEP_FONTS) && m_pFont)
        SetFontToDescendants(m_hWnd, m_pFont);
}

// The four key messages handled here never reach the kit's pre-translation, which only the default
// case calls. FALSE from a hook lets the key go on to normal dispatch.
ui::BOOL CZEDialog::PreTranslateMessage(ui::MSG* msg)
{
    if (!msg)
        return ui::FALSE;
    switch (msg->message) {
    case ui::WM_KEYDOWN:
        // Tested before everything else, so a set command id beats both Esc flag bits and the
        // PreTranslateEnter hook.
        if ((msg->wParam == ui::VK_RETURN && m_nEnterCommand) || (msg->wParam == ui::VK_ESCAPE && m_nEscapeCommand)) {
            // Once per press, not for its auto-repeats.
            const int id = msg->wParam == ui::VK_RETURN ? m_nEnterCommand : m_nEscapeCommand;
            // Bit 30 of lParam tells that the key was already down; such a repeat posts nothing
            // but is still eaten below. The id fills the low word, BN_CLICKED the high word, and
            // lParam is 0 because no button window is named.
            if (!(msg->lParam & (ui::LPARAM(1) << 30)))
                PostMessage(ui::WM_COMMAND, ui::WPARAM(uint16_t(id)) | (ui::WPARAM(ui::BN_CLICKED) << 16), 0);
            return ui::TRUE;
        }
        if (msg->wParam == ui::VK_ESCAPE) {
            if (m_nFlags & ZE_DLG_ESC_PASSES)
                return ui::FALSE;
            if (m_nFlags & ZE_DLG_ESC_CLOSES)
                PostMessage(ui::WM_CLOSE);
            // With neither Esc bit set the key is eaten without effect.
            return ui::TRUE;
        }
        if (msg->wParam == ui::VK_RETURN)
            return PreTranslateEnter(msg);
        return PreTranslateKeyDown(msg);
    case ui::WM_SYSKEYDOWN:
        // Enter or Esc pressed with Alt arrives here, so it meets this hook and not the rules
        // above.
        return PreTranslateKeyDown(msg);
    case ui::WM_KEYUP:
    case ui::WM_SYSKEYUP:
        return PreTranslateKeyUp(msg);
    default:
        return ui::kit::Dialog::PreTranslateMessage(msg);
    }
}

ui::LRESULT CZEDialog::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE:
        OnSizeChanged(message, wParam, lParam);
        break;
    case ui::WM_COMMAND:
        // Stops the click before the kit can route it to a command handler.
        if (ZE_IsSwallowedClick(wParam, lParam))
            return 0;
        break;
    case ui::WM_ENTERSIZEMOVE:
        OnSizeMoveLoop(1, wParam, lParam);
        break;
    case ui::WM_EXITSIZEMOVE:
        OnSizeMoveLoop(0, wParam, lParam);
        break;
    case ui::MM_MCINOTIFY:
        return OnMciNotify(wParam, lParam);
    case ui::ZE_CTRL_NOTIFY:
        return OnCtrlNotify(wParam, lParam);
    case ui::ZE_CTRL_NOTIFY2:
        return OnCtrlNotify2(wParam, lParam);
    case ui::ZE_DEFERRED_COMMAND:
        return OnDeferredCommand(wParam, lParam);
    case ui::ZE_WORK_STATE:
        return OnWorkState(wParam, lParam);
    case ui::WM_ERASEBKGND:
        // wParam is the device context to erase; the TRUE below tells the system that the
        // background is done.
        ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), kDialogBackground);
        return ui::TRUE;
    case ui::WM_NCPAINT: {
        // The kit draws the frame first; in the other order it would paint over the logo.
        const ui::LRESULT result = ui::kit::Dialog::WindowProc(message, wParam, lParam);
        if (m_bCaptionLogo)
            PaintLogo();
        return result;
    }
    case ui::WM_ACTIVATE: {
        const ui::LRESULT result = ui::kit::Dialog::WindowProc(message, wParam, lParam);
        // Runs on activation and deactivation alike; RDW_UPDATENOW repaints the dialog and its
        // children before the message is answered.
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ALLCHILDREN | ui::RDW_UPDATENOW);
        return result;
    }
    default:
        break;
    }
    return ui::kit::Dialog::WindowProc(message, wParam, lParam);
}

CZEWaitLogoDialog::CZEWaitLogoDialog(ui::UINT templateId, ui::Wnd* parent) : CZEDialog(templateId, parent)
{
    m_bCaptionLogo = true;
}

CZEWaitLogoDialog::~CZEWaitLogoDialog()
{
    // The busy window goes first, then its object.
    if (m_pWaitWnd && m_pWaitWnd->GetSafeHwnd())
        m_pWaitWnd->DestroyWindow();
    m_pWaitWnd.reset();
}

std::unique_ptr<CZEWaitWnd> CZEWaitLogoDialog::MakeWaitWnd()
{
    // The cast picks the owner interface, through which the busy window can reach NotifyOwner
    // without knowing the dialog's class.
    return std::make_unique<CZEWaitWnd>(static_cast<CZEOwnerPxy*>(this));
}

int CZEWaitLogoDialog::OnCreate(ui::CREATESTRUCTW* create)
{
    // Goes straight to the kit, past CZEDialog::WindowProc. Answering -1 to WM_CREATE makes the
    // creation of the window fail.
    if (ui::kit::Dialog::WindowProc(ui::WM_CREATE, 0, reinterpret_cast<ui::LPARAM>(create)) == -1)
        return -1;
    std::unique_ptr<CZEWaitWnd> wait = MakeWaitWnd();
    // The local pointer owns the busy window until creation succeeds; on failure any window
    // already made is destroyed before its object, and m_pWaitWnd is left alone.
    if (!wait || !ZE_CreateZEWnd(wait.get(), ui::WS_CHILD, nullptr, this, 1)) {
        if (wait && wait->GetSafeHwnd())
            wait->DestroyWindow();
        return -1;
    }
    m_pWaitWnd = std::move(wait);
    return 0;
}

ui::LRESULT CZEWaitLogoDialog::NotifyOwner(int post, int32_t value)
{
    const ui::HWND parent = ui::GetParent(m_hWnd);
    if (!parent)
        return 0;
    // Widening through the signed type keeps negative values: -1 sets every bit of wParam and
    // reads back as -1.
    const auto wParam = static_cast<ui::WPARAM>(static_cast<intptr_t>(value));
    // With two base classes the address depends on the type, so the receiver must cast lParam back
    // to ui::Wnd* first.
    const auto lParam = reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(this));
    // A posted notice carries this pointer, so the dialog has to outlive its handling; the answer
    // then tells only whether the message was queued.
    if (post)
        return ui::PostMessage(parent, ui::ZE_CTRL_NOTIFY, wParam, lParam);
    return ui::SendMessage(parent, ui::ZE_CTRL_NOTIFY, wParam, lParam);
}

ui::LRESULT CZEWaitLogoDialog::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    case ui::WM_ERASEBKGND:
        // Reports the background as erased, so CZEDialog's dark fill is skipped.
        return 1;
    default:
        return CZEDialog::WindowProc(message, wParam, lParam);
    }
}

ui::BOOL ZE_SetScaledWindowSize(ui::Wnd* window, int width, int height)
{
    if (!window)
        return ui::FALSE;
    return window->SetWindowPos(nullptr, 0, 0, ZE_ScaleInt(width), ZE_ScaleInt(height),
                                ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}
