/*
 * Hosts a web view made by a registered factory and stands between it and the browser panes.
 * Commands are passed down to the view, and the view's events come back through the On... methods,
 * which update the navigation state and then or first tell the receivers in their order of
 * registration. m_nLastNavError links the events: Navigate clears it, OnNavigateError sets it, and
 * the completion handlers read it to decide whether the page counts as loaded. The factory has to
 * be set before Create is called.
 */
#include "ZEWebBrowserWnd.h"

#include "VXLog.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"

namespace {

// The function keys have consecutive codes, so F1 plus 4 is F5.
constexpr int kVK_F5 = ui::VK_F1 + 4;

ZEWebViewFactory& Factory()
{
    // A local static is built on first use, so a factory can be registered even during another
    // file's static initialisation.
    static ZEWebViewFactory factory;
    return factory;
}

} // namespace

void ZE_SetWebViewFactory(ZEWebViewFactory factory) { Factory() = std::move(factory); }

CWebBrowserWnd::~CWebBrowserWnd()
{
    // The view is destroyed after this body, so it is detached first and cannot report to a host
    // that is going away.
    if (m_pView)
        m_pView->SetHost(nullptr);
}

ui::BOOL CWebBrowserWnd::Create(ui::HWND parent)
{
    m_pView.reset();
    if (!Factory()) {
        VXI_LogOut(EVX_LOG_INFO, "CWebBrowserWnd::Create: no web engine in this build; the page is not shown");
        return ui::FALSE;
    }
    // The view stays local until it has been created, so a failure leaves m_pView empty. The host
    // is attached last, when m_hParent and m_pView are ready for its events.
    std::unique_ptr<IZEWebView> view = Factory()();
    if (!view || !parent || !view->Create(parent)) {
        VXI_LogOut(EVX_LOG_WARNING, "CWebBrowserWnd::Create: the web view could not be made");
        return ui::FALSE;
    }
    m_hParent = parent;
    m_nSilent = 1;
    m_nHideScroll = 1;
    m_pView = std::move(view);
    m_pView->SetHost(this);
    return ui::TRUE;
}

ui::BOOL CWebBrowserWnd::Navigate(const VXWChar* url)
{
    if (!m_pView || !url)
        return ui::FALSE;
    // Assigned rather than or-ed, which drops the previous page's NAVIGATED and LOADED bits. Both
    // resets come before the call because the view may report events from within it.
    m_nNavState = ZE_WEB_NAVIGATING;
    m_nLastNavError = 0;
    return m_pView->Navigate(url) ? ui::TRUE : ui::FALSE;
}

ui::BOOL CWebBrowserWnd::MoveTo(const ui::RECT* rect, ui::BOOL repaint)
{
    if (!m_pView || !rect)
        return ui::FALSE;
    m_pView->SetRect(*rect, repaint != 0);
    return ui::TRUE;
}

ui::BOOL CWebBrowserWnd::IsBrowserVisible() const { return m_pView && m_pView->IsVisible() ? ui::TRUE : ui::FALSE; }

void CWebBrowserWnd::ShowBrowser(ui::BOOL show)
{
    if (m_pView)
        m_pView->Show(show != 0);
}

bool CWebBrowserWnd::IsInside(ui::HWND hwnd) const
{
    const ui::HWND window = GetBrowserWindow();
    // IsChild is false for the window itself, hence the separate comparison.
    return window && hwnd && (hwnd == window || ui::IsChild(window, hwnd));
}

ui::BOOL CWebBrowserWnd::PreTranslateMessage(ui::MSG* msg)
{
    if (!m_pView || !msg)
        return ui::FALSE;
    const bool inside = IsInside(msg->hwnd);
    if (inside && msg->message == ui::WM_XBUTTONUP) {
        // The high word names the side button: 1 goes back, 2 goes forward.
        switch (ui::HIWORD(msg->wParam)) {
        case 1: m_pView->GoBack(); return ui::TRUE;
        case 2: m_pView->GoForward(); return ui::TRUE;
        default: return ui::FALSE;
        }
    }
    if (inside) {
        const ui::UINT m = msg->message;
        // Swallowed before the accelerator step below, so F5 does not reach the view there.
        // GetKeyState is negative while the key is down.
        if ((m_nNoContextMenu && (m == ui::WM_RBUTTONDOWN || m == ui::WM_RBUTTONUP)) ||
            (m_nNoWheel && m == ui::WM_MOUSEWHEEL) ||
            (m_nNoRefresh && m == ui::WM_KEYDOWN && ui::GetKeyState(kVK_F5) < 0))
            return ui::TRUE;
    }
    if (msg->message == ui::WM_KEYDOWN || msg->message == ui::WM_KEYUP)
        return (inside || !GetBrowserWindow()) && m_pView->TranslateAccelerator(msg) ? ui::TRUE : ui::FALSE;
    return ui::FALSE;
}

void CWebBrowserWnd::OnBeforeNavigate(const VXWChar* url, int* cancel)
{
    // All receivers share one cancel flag, so the last to write it decides. They must not change
    // m_receivers during an event, as that would invalidate this loop.
    for (CWebBrowserEventReceiver* receiver : m_receivers)
        receiver->OnBeforeNavigate2(this, url, cancel);
}

void CWebBrowserWnd::OnNavigateComplete(const VXWChar* url)
{
    m_strCurrentUrl = url ? url : u"";
    // A good navigation goes from 0x1 to 0x2; a failed one ends at 0 here.
    m_nNavState &= ~ZE_WEB_NAVIGATING;
    if (m_nLastNavError == 0)
        m_nNavState |= ZE_WEB_NAVIGATED;
    for (CWebBrowserEventReceiver* receiver : m_receivers)
        receiver->OnNavigateComplete(this, url);
}

void CWebBrowserWnd::OnDocumentComplete(const VXWChar* url)
{
    // Receivers run before the post, so a pane has removed its cover by the time the parent
    // handles the message.
    for (CWebBrowserEventReceiver* receiver : m_receivers)
        receiver->OnDocumentComplete(this, url);
    if (m_nLastNavError == 0) {
        m_nNavState |= ZE_WEB_LOADED;
        if (m_hParent)
            ui::PostMessage(m_hParent, ui::ZE_WORK_STATE, ui::WPARAM(this), 1);
    }
}

void CWebBrowserWnd::OnNavigateError(const VXWChar* url, int status)
{
    // The view shows no error page of its own; the panes decide.
    m_nLastNavError = status == 200 ? 0 : status;
    for (CWebBrowserEventReceiver* receiver : m_receivers) {
        int cancel = 1;
        receiver->OnNavigateError(this, url, status, &cancel);
    }
}
