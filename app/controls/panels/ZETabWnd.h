// Three ways of switching between pages or categories:
// - CZETabWnd holds page windows and shows one at a time under an optional
//   strip of text tabs; a user's switch is first put to the parent with the
//   registered message "ZE_CHANGE_ACTIVE_TAB" (an answer of 0 refuses it).
// - CZESeparateTabBar is a row of up to 11 tab buttons with an underline
//   under the selected one; its parent switches the pages itself.
// - CZESubCategoryWnd is a column of category buttons whose entries can carry
//   a new-content mark kept in the attribute database.
// The windows own their tab records, buttons and lines, never the pages.
// UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZEBtnContents.h"
#include "ZEStatic.h"
#include "ZEWnd.h"

class CZEUTAttDB;

// The registered message a tab window sends its parent before a user switch
// (wParam the tab index, lParam the tab window).
ui::UINT ZE_GetChangeActiveTabMessage();

struct CZETabInfo {
    std::u16string strText;
    ui::Wnd* pPage = nullptr; // not owned
    ui::RECT rcTab{};         // strip coordinates
};

class CZETabWnd : public ui::Wnd {
public:
    CZETabWnd();
    ~CZETabWnd() override;

    // A visible child (id 2) with clip-siblings and clip-children; sets the
    // strip style to 0 (no strip) first.
    bool Create(const ui::RECT& rect, ui::Wnd* parent);
    // Appends a tab for a page that has a window; the first becomes active
    // without asking. Pages are not hidden here.
    void AddTab(ui::Wnd* page, const std::u16string& text);
    // 0 for an index out of range or a refused switch; 1 when switched or
    // already active.
    bool SetActiveTab(int index, bool ask);

    virtual ui::Wnd* GetActivePage() const;
    virtual int GetTabCount() const { return int(m_tabs.size()); }

    const CZETabInfo* GetTab(int index) const;
    // The tab under a client point, -1 when none.
    int TabFromPoint(ui::POINT point) const;

    uint8_t m_nStripStyle = 1; // 0 no strip, 1 text tabs
    ui::RECT m_rcStrip;
    int m_nTextOffsetX = 0, m_nTextOffsetY = 0;
    int m_nTabWidth = 0, m_nTabHeight = 0;
    int m_nActiveTab = -1;
    int m_nHotTab = -1;
    int m_nPressedTab = -1;
    gdi::COLORREF m_clrBack = 0x111111;
    gdi::COLORREF m_clrActive = 0x1C1C1C;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout();
    void LayoutPages(int width, int height);
    void InvalidateTab(int index);
    void DrawStrip(gdi::Dc* dc);
    void OnLButtonDown(ui::POINT point);
    void OnMouseMove(ui::POINT point);
    void OnLButtonUp();

    std::vector<std::unique_ptr<CZETabInfo>> m_tabs;
    gdi::HFONT m_hFont = nullptr;
};

// The bar's buttons and underlines, id 10925 + index and index.
inline constexpr int ZE_SEPARATE_TAB_FIRST_ID = 10925, ZE_SEPARATE_TAB_MAX = 11;

class CZESeparateTabBar : public CZEWnd {
public:
    CZESeparateTabBar();
    ~CZESeparateTabBar() override;

    // False with 11 tabs already, or when a window cannot be made.
    bool AddTab(int textId);
    void SelectTab(int index);
    int GetSelectedIndex() const { return m_nSelected; }
    int GetTabCount() const { return int(m_tabs.size()); }
    CZEButton* GetTabButton(int index) const;
    CZEStatic* GetUnderline(int index) const;
    CZEStatic& GetBottomLine() { return m_bottomLine; }

    virtual void SetRedraw(bool on);
    virtual void CreateBottomLine();
    virtual void ApplyLineColour();

    gdi::COLORREF m_clrBack = 0x222222;
    gdi::COLORREF m_clrLine = 0x1C1C1C;
    int m_nFirstX = 0;
    gdi::COLORREF m_clrButton = 0x222222;
    gdi::COLORREF m_clrText = 0xAAAAAA;
    gdi::COLORREF m_clrSelectedText = 0xFFFFFF;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    struct SeparateTab {
        std::unique_ptr<CZEButton> button;
        std::unique_ptr<CZEStatic> underline;
    };
    void Layout(int width, int height);

    CZEStatic m_bottomLine;
    int m_nSelected = 0;
    std::vector<SeparateTab> m_tabs;
};

inline constexpr int ZE_SUB_CATEGORY_FIRST_ID = 10925;

class CZESubCategoryWnd : public CZEWnd {
public:
    // Kind 8 keeps its marks in notice table 6, any other kind in table 7.
    explicit CZESubCategoryWnd(int kind);
    ~CZESubCategoryWnd() override;

    // markRow -1: no mark; otherwise the mark shows while the notice option
    // of (table, markRow - 1) is set.
    bool AddCategory(int textId, int markRow);
    void SelectCategory(int index);
    int GetIdealHeight() const;
    int GetSelectedIndex() const { return m_nSelected; }
    int GetCount() const { return int(m_buttons.size()); }
    CZERoundIconTextButton* GetButton(int index) const;
    int NoticeTable() const { return m_nKind == 8 ? 6 : 7; }

    // The attribute database the marks are read from and cleared in (null:
    // the process's asset database set).
    CZEUTAttDB* m_pAttDB = nullptr;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool NoticeSet(int row) const;
    void ClearNotice(int row);

    std::vector<std::unique_ptr<CZERoundIconTextButton>> m_buttons;
    int m_nSelected = 0;
    int m_nKind;
};
