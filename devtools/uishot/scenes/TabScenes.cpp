// The page switchers on a dark panel: a tab window with its strip (the second
// tab active, pages below), a separate tab bar with the second tab selected,
// and a sub-category column with a selected entry and one new-content mark.
#include <memory>
#include <vector>

#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEStatic.h"
#include "ZETabWnd.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kTabPanel = 0x222222;

class CTabsScene : public CZEShotScene {
public:
    ~CTabsScene() override
    {
        m_column.reset();
        m_bar.reset();
        m_pages.clear();
        m_tabs.reset();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(kTabPanel);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Tabs", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(520), ZE_ScaleInt(300), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);

        // A tab window with three pages.
        m_tabs = std::make_unique<CZETabWnd>();
        if (!m_tabs->Create(ui::RECT{ZE_ScaleInt(180), ZE_ScaleInt(16), ZE_ScaleInt(504), ZE_ScaleInt(156)}, m_panel.get()))
            return false;
        m_tabs->m_nStripStyle = 1;
        m_tabs->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(ZE_GetUIFont(9, 0)), 0);
        const char16_t* names[] = {u"General", u"Video", u"Audio"};
        const char16_t* bodies[] = {u"Project name and folder", u"Frame size 1920 x 1080, 30 fps",
                                    u"Sample rate 48 kHz, stereo"};
        for (int i = 0; i < 3; ++i) {
            auto page = std::make_unique<CZEStatic>();
            page->m_clrBackground = 0x1C1C1C;
            // Pages start hidden but the first; the tab window shows the active one.
            if (!page->Create(bodies[i], i == 0 ? ui::WS_VISIBLE : 0, ui::RECT{}, m_tabs.get(), ui::UINT(100 + i)))
                return false;
            page->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(ZE_GetUIFont(9, 0)), 0);
            m_tabs->AddTab(page.get(), names[i]);
            m_pages.push_back(std::move(page));
        }
        m_tabs->SendMessage(ui::WM_SIZE, 0, ui::MAKELPARAM(ZE_ScaleInt(324), ZE_ScaleInt(140)));
        m_tabs->SetActiveTab(1, false);

        // A separate tab bar: File, Edit, View, Tools.
        m_bar = std::make_unique<CZESeparateTabBar>();
        if (!ZE_CreateZEWnd(m_bar.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, m_panel.get(), 5))
            return false;
        for (int id : {6568, 6217, 6876, 6569})
            m_bar->AddTab(id);
        m_bar->MoveWindow(ZE_ScaleInt(180), ZE_ScaleInt(180), ZE_ScaleInt(324), ZE_ScaleInt(34));
        m_bar->SelectTab(1);

        // A sub-category column; the third entry carries the new-content mark.
        m_column = std::make_unique<CZESubCategoryWnd>(3);
        if (!ZE_CreateZEWnd(m_column.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, m_panel.get(), 6))
            return false;
        for (int id : {6140, 7166, 7167, 6036})
            m_column->AddCategory(id, -1);
        m_column->GetButton(2)->SetNewMark(true);
        m_column->MoveWindow(ZE_ScaleInt(16), ZE_ScaleInt(16), ZE_ScaleInt(148), m_column->GetIdealHeight());
        m_column->SelectCategory(1);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::unique_ptr<CZETabWnd> m_tabs;
    std::vector<std::unique_ptr<CZEStatic>> m_pages;
    std::unique_ptr<CZESeparateTabBar> m_bar;
    std::unique_ptr<CZESubCategoryWnd> m_column;
};

} // namespace

ZE_SHOT_SCENE(tabs, CTabsScene);
