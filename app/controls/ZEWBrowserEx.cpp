/*
 * Makes one web view through a registered factory, keeps it, and passes the host's calls on to it,
 * answering FALSE or doing nothing while there is no view.
 */
#include "ZEWBrowserEx.h"

#include "ui/Wnd.h"

namespace {

ZEWebViewFactory& Factory()
{
    // Built on first use, so a factory registered during static initialisation is not lost to
    // initialisation order.
    static ZEWebViewFactory factory;
    return factory;
}

} // namespace

void ZE_SetWebViewFactory(ZEWebViewFactory factory) { Factory() = std::move(factory); }

CZEWBrowserEx::~CZEWBrowserEx() = default;

ui::BOOL CZEWBrowserEx::CreateBrowser(ui::Wnd* parent)
{
    // The old view goes first, so any failure below leaves no view.
    m_pView.reset();
    if (!Factory() || !parent || !parent->GetSafeHwnd())
        return ui::FALSE;
    std::unique_ptr<IZEWebView> view = Factory()();
    if (!view || !view->Create(parent->GetSafeHwnd()))
        return ui::FALSE;
    m_pView = std::move(view);
    return ui::TRUE;
}

void CZEWBrowserEx::SetBrowserRect(const ui::RECT& rect, ui::BOOL repaint)
{
    if (m_pView)
        m_pView->SetRect(rect, repaint != 0);
}

ui::BOOL CZEWBrowserEx::IsBrowserVisible() const { return m_pView && m_pView->IsVisible() ? ui::TRUE : ui::FALSE; }

void CZEWBrowserEx::ShowBrowser(ui::BOOL show)
{
    if (m_pView)
        m_pView->Show(show != 0);
}

ui::BOOL CZEWBrowserEx::Navigate(const VXWChar* url)
{
    return m_pView && url && m_pView->Navigate(url) ? ui::TRUE : ui::FALSE;
}

ui::BOOL CZEWBrowserEx::TranslateBrowserAccelerator(ui::MSG* msg)
{
    return m_pView && msg && m_pView->TranslateAccelerator(msg) ? ui::TRUE : ui::FALSE;
}
