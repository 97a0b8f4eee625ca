// CZEWBrowserEx: the web view a window hosts (the home screen's banner).
// The program builds no web engine in: a web library, or a test with a fake,
// registers a view factory; without one Create answers FALSE and the host
// shows its offline content. The view reports to its parent window with
// ZE_WORK_STATE: wParam the view (GetBrowserId), lParam 1 once a page has
// loaded, -1 when the navigation failed. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "VXWString.h"
#include "ui/Messages.h"
#include "ui/UiTypes.h"

namespace ui {
class Wnd;
}

// A web page view behind CZEWBrowserEx.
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
};

using ZEWebViewFactory = std::function<std::unique_ptr<IZEWebView>()>;
// The factory every later Create uses (null: no web engine).
void ZE_SetWebViewFactory(ZEWebViewFactory factory);

class CZEWBrowserEx {
public:
    CZEWBrowserEx() = default;
    CZEWBrowserEx(const CZEWBrowserEx&) = delete;
    CZEWBrowserEx& operator=(const CZEWBrowserEx&) = delete;
    virtual ~CZEWBrowserEx();

    // Makes the view as a child of parent; FALSE without a web engine or
    // when the view cannot be made (there is then no view).
    virtual ui::BOOL CreateBrowser(ui::Wnd* parent);
    virtual void SetBrowserRect(const ui::RECT& rect, ui::BOOL repaint);
    virtual ui::BOOL IsBrowserVisible() const;
    virtual void ShowBrowser(ui::BOOL show);
    // FALSE without a view or when the navigation cannot be started.
    virtual ui::BOOL Navigate(const VXWChar* url);
    // Nonzero when the view consumed the message.
    virtual ui::BOOL TranslateBrowserAccelerator(ui::MSG* msg);

    bool HasBrowser() const { return m_pView != nullptr; }
    // What the view's reports carry as wParam.
    ui::WPARAM GetBrowserId() const { return ui::WPARAM(m_pView.get()); }
    IZEWebView* GetView() const { return m_pView.get(); }

private:
    std::unique_ptr<IZEWebView> m_pView;
};
