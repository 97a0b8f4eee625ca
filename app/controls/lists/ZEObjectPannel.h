// CZEObjectPannel: the collapsible section of the content and property
// panels: a header button (arrow and title, id 10925) and one content window
// below it that shows while the panel is expanded. A click on the header
// toggles the panel and posts ZE_CTRL_NOTIFY code 3 (the panel as lParam) to
// the parent, which then asks CalcHeight and re-lays out its stack. Derived
// panels make the content window and say how tall it is. The panel owns the
// content window; UI thread only.
#pragma once

#include <memory>

#include "ZEBtnContents.h"
#include "ZEWnd.h"

inline constexpr int ZE_OBJECT_PANEL_HEADER_ID = 10925;

class CZEObjectPannel : public CZEWnd {
public:
    CZEObjectPannel(ui::UINT titleId, gdi::COLORREF background);
    ~CZEObjectPannel() override;

    virtual void Toggle();
    virtual void OnToggleHook() {}
    virtual void SetRedrawAll(bool on);
    virtual void CreateHeader();
    virtual void InitHeader();
    virtual void LayoutHeader(ui::RECT* out);
    virtual int GetContentHeight(int width) = 0;
    virtual int GetCurrentContentHeight() = 0;
    virtual void SetContentRedraw(bool suspend) = 0;
    virtual void UpdateHeaderIcon();

    // Margins + header (+ gap and content when expanded).
    int CalcHeight(int width);
    // The header's title as shown: line breaks as blanks, "&" doubled.
    static std::u16string HeaderTitle(std::u16string text);

    int m_bExpanded = 1;
    gdi::COLORREF m_clrBack;
    int m_nTopMargin, m_nBottomMargin, m_nLeftMargin, m_nRightMargin;
    CZEIconTextButton m_header;
    std::unique_ptr<ui::Wnd> m_pContent;
    ui::UINT m_nTitleId;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
