/*
 * Connects an owner window to an embedded page through a CWebBrowserWnd host that the pane
 * creates, owns and listens to. Calls from the owner go down to the host, while the host's
 * navigation events come back up and are turned into a cancel decision or a posted message.
 * CZEDBWBrowser puts a cover window in front of that path, and its cover flag decides whether
 * showing, visibility and input concern the cover or the page. CZESTWBrowser supplies the cover
 * and removes it once a document completes without an error. Create has to come first, since
 * without a host the page operations do nothing.
 */
#include "ZEWBrowser.h"

#include "ZEAppUrl.h"
#include "ZEConnection.h"
#include "ZENotifyCodes.h"
#include "ZEStaticWnd.h"
#include "ZEWnd.h"
#include "ui/Window.h"
#include "ui/Wnd.h"

// --- CZEWBrowser ---

CZEWBrowser::~CZEWBrowser() = default;

// Goes to the owner only while it has a window. With post the result is PostMessage's, not the
// owner's answer.
ui::LRESULT CZEWBrowser::NotifyOwner(int post, int32_t value)
{
    if (!m_pOwner || !m_pOwner->GetSafeHwnd())
        return 0;
    // The address is that of the CZEWBrowser object. With two base classes a CZEOwnerPxy pointer
    // to the same pane can differ, so the owner must cast wParam back to CZEWBrowser.
    const ui::WPARAM self = ui::WPARAM(static_cast<CZEWBrowser*>(this));
    if (post)
        return m_pOwner->PostMessage(ui::ZE_CTRL_NOTIFY, self, value);
    return m_pOwner->SendMessage(ui::ZE_CTRL_NOTIFY, self, value);
}

ui::BOOL CZEWBrowser::Create(ui::Wnd* owner)
{
    m_pOwner = owner;
    m_pHost = std::make_unique<CWebBrowserWnd>();
    // Registered before the host makes its view, so that no early event is missed. The host keeps
    // a bare pointer, which stays valid because the pane owns the host.
    m_pHost->m_receivers.push_back(this);
    m_pHost->m_nNoWheel = 1;
    if (!owner || !m_pHost->Create(owner->GetSafeHwnd())) {
        m_pHost.reset();
        return ui::FALSE;
    }
    m_pHost->m_nNoContextMenu = 1;
    m_pHost->m_nNoRefresh = 1;
    return ui::TRUE;
}

void CZEWBrowser::MoveTo(const ui::RECT* rect, ui::BOOL repaint)
{
    if (m_pHost)
        m_pHost->MoveTo(rect, repaint);
}

ui::BOOL CZEWBrowser::IsVisible() { return m_pHost ? m_pHost->IsBrowserVisible() : ui::FALSE; }

void CZEWBrowser::Show(ui::BOOL show)
{
    if (m_pHost)
        m_pHost->ShowBrowser(show);
}

ui::BOOL CZEWBrowser::Navigate(const VXWChar* url) { return m_pHost ? m_pHost->Navigate(url) : ui::FALSE; }

ui::BOOL CZEWBrowser::PreTranslateMessage(ui::MSG* msg)
{
    return m_pHost ? m_pHost->PreTranslateMessage(msg) : ui::FALSE;
}

ui::BOOL CZEWBrowser::CheckNavigation(CWebBrowserWnd* /*host*/, const VXWChar* /*url*/) { return ui::FALSE; }

void CZEWBrowser::OnBeforeNavigate2(CWebBrowserWnd* host, const VXWChar* url, int* cancel)
{
    // Each navigation starts with the report flag cleared; otherwise a failure after the first
    // would never reach the owner.
    m_nOwnerFlags &= ~ZE_OWNER_NAV_ERROR_REPORTED;
    const ui::BOOL stop = CheckNavigation(host, url);
    // Written in both cases, so this pane's answer replaces one left by an earlier receiver of the
    // same host.
    if (cancel)
        *cancel = stop ? 1 : 0;
}

// Posts at most once per navigation: errors 404 and then 500 without a new OnBeforeNavigate2
// between them give one message. The flag is set even when there is no owner window to tell.
void CZEWBrowser::ReportNavigateError()
{
    if (m_nOwnerFlags & ZE_OWNER_NAV_ERROR_REPORTED)
        return;
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->PostMessage(ui::ZE_WORK_STATE, ui::WPARAM(this), ui::LPARAM(-1));
    m_nOwnerFlags |= ZE_OWNER_NAV_ERROR_REPORTED;
}

void CZEWBrowser::OnNavigateError(CWebBrowserWnd* /*host*/, const VXWChar* /*url*/, int status, int* /*cancel*/)
{
    if (status != 0)
        ReportNavigateError();
}

// --- CZEWBrowserEx ---

ui::BOOL CZEWBrowserEx::CheckNavigation(CWebBrowserWnd* host, const VXWChar* url) { return HandleAppUrl(host, url); }

ui::BOOL CZEWBrowserEx::HandleAppUrl(CWebBrowserWnd* /*host*/, const VXWChar* url)
{
    return ZE_HandleAppUrl(url) ? ui::TRUE : ui::FALSE;
}

// --- CZEDBWBrowser ---

CZEDBWBrowser::~CZEDBWBrowser()
{
    // The window goes first, while the object behind it is still whole; only then is the object
    // freed.
    if (m_pCover && m_pCover->GetSafeHwnd())
        m_pCover->DestroyWindow();
    m_pCover.reset();
}

ui::BOOL CZEDBWBrowser::Create(ui::Wnd* owner)
{
    // The cover stands even when no page can be made: it is what the owner
    // shows in the page's place.
    CZEWBrowser::Create(owner);
    // CreateCover hands over a raw pointer and m_pCover becomes its owner. The result of this
    // method speaks for the cover alone: after TRUE, GetHost() can still be null.
    m_pCover.reset(CreateCover(owner));
    if (!m_pCover)
        return ui::FALSE;
    ShowCover(ui::TRUE, ui::FALSE);
    return ui::TRUE;
}

// Acts only when the state changes, so repeated calls are harmless. The new window is shown before
// the old one is hidden in both directions, so the place is not left bare. The base Show is named
// explicitly because this class's own Show would act on the cover while the flag is set.
void CZEDBWBrowser::ShowCover(ui::BOOL show, ui::BOOL /*animate*/)
{
    // The static cover has no wait animation.
    if (show && !IsCoverShown()) {
        m_nCoverFlags |= 0x1;
        if (m_pCover)
            m_pCover->ShowWindow(ui::SW_SHOW);
        OnCoverChanged(ui::TRUE);
        CZEWBrowser::Show(ui::FALSE);
    } else if (!show && IsCoverShown()) {
        m_nCoverFlags &= ~0x1;
        OnCoverChanged(ui::FALSE);
        CZEWBrowser::Show(ui::TRUE);
        if (m_pCover)
            m_pCover->ShowWindow(ui::SW_HIDE);
    }
}

void CZEDBWBrowser::MoveTo(const ui::RECT* rect, ui::BOOL repaint)
{
    // Cover and page both move, even the hidden one, so switching between them needs no new
    // layout.
    if (m_pCover && rect)
        m_pCover->MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
    CZEWBrowser::MoveTo(rect, repaint);
}

ui::BOOL CZEDBWBrowser::IsVisible()
{
    // The flag says which of the two stands in the pane, not whether it can be seen; the window
    // itself answers that.
    if (IsCoverShown())
        return m_pCover && m_pCover->IsWindowVisible() ? ui::TRUE : ui::FALSE;
    return CZEWBrowser::IsVisible();
}

void CZEDBWBrowser::Show(ui::BOOL show)
{
    if (IsCoverShown()) {
        // Both sides are reduced to bool because a BOOL may be any non-zero value: 5 and 1 both
        // mean shown and must not count as a change.
        if (m_pCover && bool(m_pCover->IsWindowVisible()) != bool(show))
            m_pCover->ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
    } else if (bool(CZEWBrowser::IsVisible()) != bool(show)) {
        CZEWBrowser::Show(show);
    }
}

ui::BOOL CZEDBWBrowser::Navigate(const VXWChar* url)
{
    // Offline the host is not asked at all, so no navigation event follows and the cover stays as
    // it is.
    return ZE_IsInternetConnected() ? CZEWBrowser::Navigate(url) : ui::FALSE;
}

ui::BOOL CZEDBWBrowser::PreTranslateMessage(ui::MSG* msg)
{
    if (!IsCoverShown())
        return CZEWBrowser::PreTranslateMessage(msg);
    // While the cover stands, the page gets no messages, and those for windows other than the
    // cover go on unhandled.
    if (!msg || !m_pCover || msg->hwnd != m_pCover->GetSafeHwnd())
        return ui::FALSE;
    switch (msg->message) {
    case ui::WM_LBUTTONDOWN:
        // Here wParam carries the code, whereas NotifyOwner puts the pane there.
        if (m_pOwner && m_pOwner->GetSafeHwnd())
            m_pOwner->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_CLICKED, 0);
        return ui::TRUE;
    case ui::WM_LBUTTONUP:
    case ui::WM_RBUTTONDOWN:
    case ui::WM_RBUTTONUP: return ui::TRUE;
    default: return ui::FALSE;
    }
}

void CZEDBWBrowser::OnNavigateError(CWebBrowserWnd* /*host*/, const VXWChar* /*url*/, int status, int* /*cancel*/)
{
    if (status == 0)
        return;
    // The cover flag is not touched, so a cover that stands goes on hiding the failed page.
    OnCoverChanged(ui::FALSE);
    ReportNavigateError();
}

// --- CZESTWBrowser ---

ui::BOOL CZESTWBrowser::CheckNavigation(CWebBrowserWnd* host, const VXWChar* url) { return HandleAppUrl(host, url); }

ui::BOOL CZESTWBrowser::HandleAppUrl(CWebBrowserWnd* /*host*/, const VXWChar* url)
{
    return ZE_HandleAppUrl(url) ? ui::TRUE : ui::FALSE;
}

ui::Wnd* CZESTWBrowser::CreateCover(ui::Wnd* owner)
{
    // The cover gets this pane as its CZEOwnerPxy, the interface behind NotifyOwner. The
    // unique_ptr frees it if its window cannot be made; on success release() passes it to Create.
    // It starts with an empty rectangle and gets its size from MoveTo.
    auto cover = std::make_unique<CZEStaticWnd>(static_cast<CZEOwnerPxy*>(this));
    const ui::RECT empty {};
    if (!owner || !ZE_CreateZEWnd(cover.get(), ui::WS_CHILD | ui::WS_VISIBLE, &empty, owner, 1))
        return nullptr;
    return cover.release();
}

void CZESTWBrowser::OnDocumentComplete(CWebBrowserWnd* host, const VXWChar* /*url*/)
{
    // The host records an error before a completion is reported, so after a 404 this test fails
    // and the cover remains.
    if (host && host->m_nLastNavError == 0)
        ShowCover(ui::FALSE, ui::FALSE);
}
