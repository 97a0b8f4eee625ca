// CWebBrowserWnd: the host of one embedded web page view inside a parent
// window, telling its receivers (the browser panes, ZEWBrowser.h) what the
// page does. The program builds no web engine in: a web library, or a test
// with a view of its own, registers a view factory (ZE_SetWebViewFactory);
// without one Create answers FALSE, says why in the log, and the panes'
// owners show what they show without a page. A loaded page posts
// ZE_WORK_STATE (wParam the host, lParam 1) to the parent window. UI thread
// only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "VXWString.h"
#include "ui/Messages.h"
#include "ui/UiTypes.h"

class CWebBrowserWnd;

// A web page view under CWebBrowserWnd (the web engine's side).
class IZEWebView {
public:
    virtual ~IZEWebView() = default;
    virtual bool Create(ui::HWND parent) = 0;
    virtual void SetRect(const ui::RECT& rect, bool repaint) = 0;
    virtual bool IsVisible() const = 0;
    virtual void Show(bool show) = 0;
    // false when the navigation cannot be started.
    virtual bool Navigate(const VXWChar* url) = 0;
    // true when the view took the message.
    virtual bool TranslateAccelerator(ui::MSG* msg) = 0;
    // The view's own window (null: none the host can see).
    virtual ui::HWND GetWindow() const { return nullptr; }
    // The host the view reports its events to (CWebBrowserWnd::On...).
    virtual void SetHost(CWebBrowserWnd* host) { (void)host; }
    virtual void GoBack() {}
    virtual void GoForward() {}
};

using ZEWebViewFactory = std::function<std::unique_ptr<IZEWebView>()>;
// The factory every later Create uses (null: no web engine).
void ZE_SetWebViewFactory(ZEWebViewFactory factory);

// What a host tells of its page; every event names the host first. The
// cancel flags are 0 (go on) or 1 (cancel).
class CWebBrowserEventReceiver {
public:
    virtual ~CWebBrowserEventReceiver() = default;
    virtual void OnBeforeNavigate2(CWebBrowserWnd* /*host*/, const VXWChar* /*url*/, int* /*cancel*/) {}
    virtual void OnDocumentComplete(CWebBrowserWnd* /*host*/, const VXWChar* /*url*/) {}
    virtual void OnNewWindow2(CWebBrowserWnd* /*host*/, void** /*newWindow*/) {}
    virtual void OnStatusTextChange(CWebBrowserWnd* /*host*/, const VXWChar* /*text*/) {}
    virtual void OnTitleChange(CWebBrowserWnd* /*host*/, const VXWChar* /*title*/) {}
    virtual void OnProgressChange(CWebBrowserWnd* /*host*/, long /*progress*/, long /*progressMax*/) {}
    virtual void OnCommandStateChange(CWebBrowserWnd* /*host*/, long /*command*/, ui::BOOL /*enabled*/) {}
    virtual void OnNavigateError(CWebBrowserWnd* /*host*/, const VXWChar* /*url*/, int /*status*/, int* /*cancel*/) {}
    virtual void OnElementClick(CWebBrowserWnd* /*host*/, const VXWChar* /*elementId*/) {}
    virtual void OnNavigateComplete(CWebBrowserWnd* /*host*/, const VXWChar* /*url*/) {}
    virtual void OnDownloadComplete(CWebBrowserWnd* /*host*/, const VXWChar* /*url*/) {}
    virtual void OnDownloadBegin(CWebBrowserWnd* /*host*/, const VXWChar* /*url*/) {}
};

// Navigation state bits.
inline constexpr uint8_t ZE_WEB_NAVIGATING = 0x1, ZE_WEB_NAVIGATED = 0x2, ZE_WEB_LOADED = 0x4;

class CWebBrowserWnd {
public:
    CWebBrowserWnd() = default;
    CWebBrowserWnd(const CWebBrowserWnd&) = delete;
    CWebBrowserWnd& operator=(const CWebBrowserWnd&) = delete;
    virtual ~CWebBrowserWnd();

    // Makes the view in parent; FALSE (logged) without a web engine or when
    // the view cannot be made, leaving no view.
    ui::BOOL Create(ui::HWND parent);
    // FALSE without a view or when the navigation cannot be started.
    ui::BOOL Navigate(const VXWChar* url);
    ui::BOOL MoveTo(const ui::RECT* rect, ui::BOOL repaint);
    // TRUE when the message was consumed (swallowed, or taken by the view).
    ui::BOOL PreTranslateMessage(ui::MSG* msg);
    ui::BOOL IsBrowserVisible() const;
    void ShowBrowser(ui::BOOL show);

    // The view reports its page's events here.
    void OnBeforeNavigate(const VXWChar* url, int* cancel);
    void OnNavigateComplete(const VXWChar* url);
    void OnDocumentComplete(const VXWChar* url);
    void OnNavigateError(const VXWChar* url, int status);

    bool HasView() const { return m_pView != nullptr; }
    ui::HWND GetBrowserWindow() const { return m_pView ? m_pView->GetWindow() : nullptr; }

    int m_nNoWheel = 0;
    int m_nNoContextMenu = 0;
    int m_nNoRefresh = 0;
    int m_nHideScroll = 0;
    int m_nSilent = 0;
    std::vector<CWebBrowserEventReceiver*> m_receivers; // not owned
    CVXWString m_strCurrentUrl;
    ui::HWND m_hParent = nullptr;
    int m_nLastNavError = 0;
    uint8_t m_nNavState = 0;

private:
    // Whether hwnd is the view's window or inside it.
    bool IsInside(ui::HWND hwnd) const;

    std::unique_ptr<IZEWebView> m_pView;
};
