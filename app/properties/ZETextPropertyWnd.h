// CZETextPropertyWnd: the scrolling host of the text pane's page: it makes
// the page (template 463), lays it out to its width (scrolled when taller
// than the window; a shrunk page is pulled down, never past the top) and
// passes the page's layout reports (code 26 kind 19) on to the pane. Owned
// by the pane; UI thread only.
#pragma once

#include <memory>

#include "ZEScrollWnd.h"

class CZETextAttrDlg;

class CZETextPropertyWnd : public CZEScrollWnd {
public:
    CZETextPropertyWnd();
    ~CZETextPropertyWnd() override;

    CZETextAttrDlg* GetPage() const { return m_pPage.get(); }
    // Lays the page out for the client size as it is.
    void Relayout();
    // Back to the top, the background filled at the next erase.
    void ResetScroll();
    void LayoutContent(int width, int height) override;

    int m_bSimple = 1;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void LayoutPage(int cx, int cy);
    void Paint();

    std::unique_ptr<CZETextAttrDlg> m_pPage;
    int m_nLastWidth = 0, m_nLastHeight = 0;
    uint8_t m_nFlags = 0;
};
