// The content library's window: CZEContentsTabBar (eight category buttons in
// one row) over CZEContentsTabDlg (the eight pages: media, text, image,
// object, effect, overlay, transition filter, transition; one shown at a
// time), stacked by CZEContentsWnd, which keeps the bar and the pages in step
// and publishes bit 0x80 of the contents word while an object page (text,
// image or object) shows. The tab index is also the page's content kind.
// Every object here belongs to its creator; UI thread only.
#pragma once

#include <array>
#include <memory>

#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZETabDialog.h"

class CZEMediaWnd;
namespace tinyxml2 {
class XMLElement;
}

inline constexpr ui::UINT ZE_CONTENTS_WND_TEMPLATE = 9114; // also the plain pages
inline constexpr ui::UINT ZE_CONTENTS_TAB_BAR_TEMPLATE = 9107;
inline constexpr ui::UINT ZE_CONTENTS_TAB_DLG_TEMPLATE = 9108;
inline constexpr int ZE_CONTENTS_TAB_COUNT = 8;
// The contents word's bit while an object page shows.
inline constexpr int32_t ZE_CONTENTS_OBJECT_PAGE = 0x80;

// One tab: its button id, button and tab text ids and its four pictures
// (normal, toggled, hot, pressed).
struct SZEContentsTab {
    int buttonId;
    int buttonTextId;
    int tabTextId;
    int images[4];
};
extern const std::array<SZEContentsTab, ZE_CONTENTS_TAB_COUNT> g_zeContentsTabs;
// The tab of a button id; -1 for any other id.
int ZE_ContentsTabOfButton(int buttonId);

class CZEContentsTabBar : public CZEDialog {
public:
    CZEContentsTabBar();
    ~CZEContentsTabBar() override;

    // Selects (or unselects) the current tab's button, repainted at once
    // when repaint is set.
    void SelectCurrentButton(bool select, bool repaint);
    // Makes index the current tab: the old button unselected, index's
    // selected, both repainted.
    void SetCurrentTab(int index);
    int GetCurrentTab() const { return m_nCurrentTab; }
    CZEIconTextButton* GetButton(int index) { return &m_buttons[size_t(index)]; }

    // A button's width for a caption width: at least scaled 20 plus the
    // margin, else the caption with a margin on each side.
    static int ButtonWidth(int captionWidth);
    // The gap between buttons: 14 scaled for Korean, half of it otherwise.
    static int ButtonGap(int language);
    // Widths from the captions, then the buttons placed in one row.
    void LayoutButtons();

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;

    gdi::COLORREF m_clrBack = 0x222222;
    uint8_t m_nLayoutFlags = 0; // bit 1: widths computed for the current size
    gdi::HFONT m_hBarFont = nullptr;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool CreateButtons();
    void OnTabButton(int index);
    void Paint();

    std::array<CZEIconTextButton, ZE_CONTENTS_TAB_COUNT> m_buttons;
    int m_nCurrentTab = 0;
};

class CZEContentsTabDlg : public CZETabDialog {
public:
    explicit CZEContentsTabDlg(ui::Wnd* parent);
    ~CZEContentsTabDlg() override;

    // Stores and shows index when it differs from the active one.
    void SetActivePage(int index);
    int GetActivePage() const { return m_nActiveTab; }
    ui::Wnd* GetPage(int index) const;
    CZEMediaWnd* GetMediaWnd() const;

    // The favourites document: the eight sections (media units first to
    // last, the other pages' favourites last to first, as their readers put
    // each entry at the front) appended to root.
    void SaveXml(tinyxml2::XMLElement* root) const;
    // Each section from first on, by its exact name, to its page's reader;
    // other elements are skipped.
    void LoadXml(tinyxml2::XMLElement* first);

protected:
    int OnCreate(ui::CREATESTRUCTW* create) override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    // The page of a tab, made hidden inside the tab window; null on failure.
    std::unique_ptr<ui::Wnd> MakePage(int index);

    std::array<std::unique_ptr<ui::Wnd>, ZE_CONTENTS_TAB_COUNT> m_pages;
};

class CZEContentsWnd : public CZEDialog {
public:
    CZEContentsWnd();
    ~CZEContentsWnd() override;

    bool CreateWnd(ui::Wnd* parent);
    // Back to the media page: tab 0 selected, media category 0, page 0.
    void SwitchToMediaTab();
    void ShowPage(int index);
    // The least size: the larger of scaled 400, the media bar's width plus
    // the category column and the effect page's column and list; the height
    // scaled 56 plus the media bar's. FALSE before the bar has a window.
    ui::BOOL GetMinSize(int& cx, int& cy) const;

    CZEContentsTabBar* GetTabBar() const { return m_pTabBar.get(); }
    CZEContentsTabDlg* GetTabDlg() const { return m_pTabDlg.get(); }
    CZEMediaWnd* GetMediaWnd() const { return m_pTabDlg ? m_pTabDlg->GetMediaWnd() : nullptr; }

    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void Layout(int cx, int cy);
    void Paint();

    std::unique_ptr<CZEContentsTabBar> m_pTabBar;
    std::unique_ptr<CZEContentsTabDlg> m_pTabDlg;
};

// Sets or clears bits of the contents word (skipped while the state is
// frozen; listeners hear real changes only).
void ZE_ChangeContentsWord(int32_t set, int32_t clear);
