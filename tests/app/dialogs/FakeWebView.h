// A page view a test drives in place of a web engine: it records the
// addresses it is sent to and keeps its host, through which the test plays
// the page's events.
#pragma once

#include <string>
#include <vector>

#include "ZEWebBrowserWnd.h"

class FakeWebView : public IZEWebView {
public:
    explicit FakeWebView(std::vector<std::u16string>* navigations) : m_navigations(navigations) {}
    bool Create(ui::HWND) override { return true; }
    void SetRect(const ui::RECT&, bool) override {}
    bool IsVisible() const override { return m_visible; }
    void Show(bool show) override { m_visible = show; }
    bool Navigate(const VXWChar* url) override
    {
        m_navigations->push_back(url);
        return true;
    }
    bool TranslateAccelerator(ui::MSG*) override { return false; }
    void SetHost(CWebBrowserWnd* host) override { m_host = host; }
    bool m_visible = false;
    CWebBrowserWnd* m_host = nullptr;

private:
    std::vector<std::u16string>* m_navigations;
};
