// The kit's popup menu over a dark panel: commands with their shortcut
// texts, a checked and a grayed command, separators, and an open sub-menu
// with a hot item.
#include <memory>

#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Menu.h"
#include "ui/Window.h"
#include "ui/kit/PopupMenu.h"

namespace {

class CPopupMenuScene : public CZEShotScene {
public:
    ~CPopupMenuScene() override
    {
        // The open menu was shown with the panel as its owner, so it is closed before the panel is
        // destroyed.
        ui::kit::PopupMenu::CloseActive();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        // WS_VISIBLE shows the panel as it is created, so no ShowWindow call follows.
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Menu", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(520), ZE_ScaleInt(320), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        ui::kit::PopupMenu::SetMenuFont(ZE_GetUIFont(9, 0));
        // The sub-menu is built first because the main menu needs its handle when the entry
        // "Recent projects" is appended.
        ui::HMENU recent = ui::CreatePopupMenu();
        ui::AppendMenu(recent, ui::MF_STRING, 40046, u"Holiday edit.qvxp");
        ui::AppendMenu(recent, ui::MF_STRING, 40047, u"Interview cut.qvxp");
        ui::AppendMenu(recent, ui::MF_STRING, 40048, u"Trailer.qvxp");
        ui::AppendMenu(recent, ui::MF_SEPARATOR, 0, nullptr);
        ui::AppendMenu(recent, ui::MF_STRING, 40061, u"Clear the list");
        ui::HMENU menu = ui::CreatePopupMenu();
        // The tab in an entry's text separates the command from its shortcut, which menus set in a
        // column of its own.
        ui::AppendMenu(menu, ui::MF_STRING, 40031, u"New project\tCtrl+N");
        ui::AppendMenu(menu, ui::MF_STRING, 40032, u"Open project\tCtrl+O");
        // With MF_POPUP the id argument carries the sub-menu's handle instead of a command id,
        // hence the cast.
        ui::AppendMenu(menu, ui::MF_POPUP, reinterpret_cast<uintptr_t>(recent), u"Recent projects");
        ui::AppendMenu(menu, ui::MF_SEPARATOR, 0, nullptr);
        ui::AppendMenu(menu, ui::MF_STRING, 40033, u"Save\tCtrl+S");
        ui::AppendMenu(menu, ui::MF_STRING, 40042, u"Save as\tCtrl+Shift+S");
        ui::AppendMenu(menu, ui::MF_STRING | ui::MF_GRAYED, 40081, u"Export\tCtrl+Shift+E");
        ui::AppendMenu(menu, ui::MF_SEPARATOR, 0, nullptr);
        ui::AppendMenu(menu, ui::MF_STRING | ui::MF_CHECKED, 40107, u"Snap to clips");
        ui::AppendMenu(menu, ui::MF_STRING, 40030, u"Exit\tAlt+F4");
        ui::kit::PopupMenu* popup = ui::kit::PopupMenu::Show(menu, ZE_ScaleInt(60), ZE_ScaleInt(56), *m_panel);
        if (!popup)
            return false;
        AddTopLevel(*popup);
        // Index 2 is "Recent projects", after "New project" and "Open project". Passing true opens
        // its sub-menu, which the next call fetches; inserting an entry above it would make this
        // index point elsewhere.
        popup->SetHotItem(2, true);
        ui::kit::PopupMenu* sub = popup->GetSubMenuPopup();
        if (!sub)
            return false;
        // Index 1 is "Interview cut.qvxp". It has no sub-menu, so false is enough.
        sub->SetHotItem(1, false);
        // The sub-menu is a window of its own and has to be registered beside its parent menu.
        AddTopLevel(*sub);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
};

} // namespace

ZE_SHOT_SCENE(popup-menu, CPopupMenuScene);
