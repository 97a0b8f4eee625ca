// The browser panes: what a window embeds to show a web page (the home
// screen's banner, the notice and update dialogs). A pane owns one
// CWebBrowserWnd, hears its events and tells its owner window:
// ZE_WORK_STATE lParam 1 (wParam the host) once a page has loaded, lParam -1
// (wParam the pane) at the first failure of a navigation. Without a web
// engine Create answers FALSE and every later operation does nothing: the
// owner shows what it shows without a page.
// - CZEWBrowser: the pane.
// - CZEWBrowserEx: the program's links ("davuri://openUrl/href=...", see
//   ZEAppUrl.h) open in the user's browser instead of the page.
// - CZEDBWBrowser: a cover stands before the page until it has loaded, and
//   it navigates only online; the cover is a subclass's.
// - CZESTWBrowser: the cover is a static window; links as CZEWBrowserEx.
// UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ZEDialog.h"
#include "ZEWebBrowserWnd.h"

namespace ui {
class Wnd;
}

// Owner flag 0x2: the current navigation's failure has been reported.
inline constexpr uint8_t ZE_OWNER_NAV_ERROR_REPORTED = 0x2;

class CZEWBrowser : public CWebBrowserEventReceiver, public CZEOwnerPxy {
public:
    CZEWBrowser() = default;
    CZEWBrowser(const CZEWBrowser&) = delete;
    CZEWBrowser& operator=(const CZEWBrowser&) = delete;
    ~CZEWBrowser() override;

    // FALSE without a web engine (no host is kept).
    virtual ui::BOOL Create(ui::Wnd* owner);
    virtual void MoveTo(const ui::RECT* rect, ui::BOOL repaint);
    virtual ui::BOOL IsVisible();
    virtual void Show(ui::BOOL show);
    virtual ui::BOOL Navigate(const VXWChar* url);
    // Owners call it from their own message pre-translation.
    virtual ui::BOOL PreTranslateMessage(ui::MSG* msg);
    // TRUE cancels the navigation.
    virtual ui::BOOL CheckNavigation(CWebBrowserWnd* host, const VXWChar* url);

    void OnBeforeNavigate2(CWebBrowserWnd* host, const VXWChar* url, int* cancel) override;
    void OnNavigateError(CWebBrowserWnd* host, const VXWChar* url, int status, int* cancel) override;

    // ZE_CTRL_NOTIFY to the owner, wParam this pane, lParam value; sent,
    // or posted with post. 0 without an owner.
    ui::LRESULT NotifyOwner(int post, int32_t value) override;

    CWebBrowserWnd* GetHost() const { return m_pHost.get(); }
    uint8_t m_nOwnerFlags = 0;
    ui::Wnd* m_pOwner = nullptr;

protected:
    // The one report of a navigation's failure.
    void ReportNavigateError();

    std::unique_ptr<CWebBrowserWnd> m_pHost;
};

class CZEWBrowserEx : public CZEWBrowser {
public:
    ui::BOOL CheckNavigation(CWebBrowserWnd* host, const VXWChar* url) override;
    // A program link's address opened in the user's browser: TRUE (the
    // navigation is cancelled); anything else FALSE.
    virtual ui::BOOL HandleAppUrl(CWebBrowserWnd* host, const VXWChar* url);
};

class CZEDBWBrowser : public CZEWBrowser {
public:
    ~CZEDBWBrowser() override;

    // The pane, then its cover, shown. FALSE without either.
    ui::BOOL Create(ui::Wnd* owner) override;
    void MoveTo(const ui::RECT* rect, ui::BOOL repaint) override;
    ui::BOOL IsVisible() override;
    void Show(ui::BOOL show) override;
    // Only online.
    ui::BOOL Navigate(const VXWChar* url) override;
    // With the cover shown only its clicks count: a press tells the owner
    // (ZE_CTRL_NOTIFY code 4), the other buttons are swallowed.
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    void OnNavigateError(CWebBrowserWnd* host, const VXWChar* url, int status, int* cancel) override;

    virtual ui::Wnd* CreateCover(ui::Wnd* owner) = 0;
    virtual void ShowCover(ui::BOOL show, ui::BOOL animate);
    virtual void OnCoverChanged(ui::BOOL shown) { (void)shown; }

    bool IsCoverShown() const { return (m_nCoverFlags & 0x1) != 0; }
    ui::Wnd* GetCover() const { return m_pCover.get(); }

protected:
    uint8_t m_nCoverFlags = 0;
    std::unique_ptr<ui::Wnd> m_pCover;
};

class CZESTWBrowser : public CZEDBWBrowser {
public:
    ui::BOOL CheckNavigation(CWebBrowserWnd* host, const VXWChar* url) override;
    ui::Wnd* CreateCover(ui::Wnd* owner) override;
    // The page uncovered once it has loaded without error.
    void OnDocumentComplete(CWebBrowserWnd* host, const VXWChar* url) override;
    virtual ui::BOOL HandleAppUrl(CWebBrowserWnd* host, const VXWChar* url);
};
