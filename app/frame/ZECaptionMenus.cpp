// The caption bar's menus: which menu each button opens, the enable rules
// applied from the state words, the recent-projects submenu and the choice
// of a recent project.
#include <QFileInfo>

#include "MainFrm.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEButton.h"
#include "ZEDocumentServices.h"
#include "ZEMainCaptionBar.h"
#include "ZEMessageBox.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIResources.h"
#include "ui/Menu.h"
#include "ui/kit/PopupMenu.h"

namespace {

// Pairs a caption button's id with the menu resource it opens. A button that is not in the table
// leaves resource at 0 in OpenMenu, and nothing opens.
constexpr struct {
    int button;
    int menu;
} kMenus[] = {{5025, 107}, {5026, 108}, {5029, 112}, {5027, 109}, {5028, 5028}};

// Entry i of the recent submenu has the id kFirstRecent + i, so 40046 to 40056 leave room for 11
// projects; OpenMenu does not list the ones after that.
constexpr int kRecentMenu = 40045, kFirstRecent = 40046, kLastRecent = 40056, kClearRecent = 40061, kClearRecentText = 6816,
              kMissingRecentText = 6815;

// Without document services the list comes back empty, which OpenMenu treats like having no recent
// projects.
std::vector<CVXWString> RecentList()
{
    std::vector<CVXWString> list;
    if (CZEDocumentServices* documents = ZE_GetDocumentServices())
        documents->Settings().GetValue(5, 4, list);
    return list;
}

// Enables every command of menu (and its submenus) that has a rule.
void ApplyRules(ui::HMENU menu, const SZEMenuState& state)
{
    const int count = ui::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // A submenu is entered rather than ruled on itself, so the item that opens it keeps its
        // state.
        if (ui::HMENU sub = ui::GetSubMenu(menu, i)) {
            ApplyRules(sub, state);
            continue;
        }
        const ui::UINT id = ui::GetMenuItemID(menu, i);
        // A command without a rule gives no value and keeps the state it already has;
        // MF_BYPOSITION is needed because i is a position, not an id.
        if (const std::optional<bool> on = ZE_IsMenuCommandEnabled(int(id), state))
            ui::EnableMenuItem(menu, ui::UINT(i), ui::MF_BYPOSITION | (*on ? ui::MF_ENABLED : ui::MF_GRAYED));
    }
}

} // namespace

// Without an app state the word fields keep the defaults of SZEMenuState, and so does
// layoutDiffers when the parent is not a CMainFrame. recentFiles comes from m_nRecentFiles, which
// OpenMenu refreshes before calling here for the file menu.
SZEMenuState CZEMainCaptionBar::GetMenuState() const
{
    SZEMenuState s;
    if (const CZEAppState* state = ZE_GetAppState()) {
        s.editCmd = state->GetWord(ZE_WORD_EDIT_CMD).GetValue();
        s.contents = state->GetWord(ZE_WORD_CONTENTS).GetValue();
        s.document = state->GetWord(ZE_WORD_DOCUMENT).GetValue();
        s.preview = state->GetWord(ZE_WORD_PREVIEW).GetValue();
        s.canPaste = state->CanPaste();
    }
    s.modified = ZE_IsDocumentModified() != 0;
    s.recentFiles = m_nRecentFiles == 1;
    if (const auto* frame = dynamic_cast<const CMainFrame*>(GetParent()))
        s.layoutDiffers = frame->LayoutDiffersFromDefault();
    return s;
}

void CZEMainCaptionBar::OpenMenu(int buttonId)
{
    int resource = 0;
    for (const auto& m : kMenus)
        if (m.button == buttonId)
            resource = m.menu;
    ui::HMENU menu = resource ? ui::LoadMenu(resource) : nullptr;
    if (!menu)
        return;
    if (resource == 107) {
        // The recent projects become a submenu of the file menu.
        const std::vector<CVXWString> recent = RecentList();
        m_nRecentFiles = recent.empty() ? 0 : 1;
        if (!recent.empty()) {
            ui::HMENU sub = ui::CreatePopupMenu();
            for (size_t i = 0; i < recent.size() && kFirstRecent + int(i) <= kLastRecent; ++i)
                ui::AppendMenu(sub, ui::MF_STRING, uintptr_t(kFirstRecent + int(i)), recent[i].GetString());
            ui::AppendMenu(sub, ui::MF_SEPARATOR, 0, nullptr);
            ui::AppendMenu(sub, ui::MF_STRING, kClearRecent, ZE_GetResText(kClearRecentText).GetString());
            // The label is read first because ModifyMenu sets the item's text anew when it
            // attaches the submenu.
            const std::u16string label = ui::GetMenuString(menu, kRecentMenu, ui::MF_BYCOMMAND);
            ui::ModifyMenu(menu, kRecentMenu, ui::MF_BYCOMMAND | ui::MF_POPUP, uintptr_t(sub), label.c_str());
        }
    }
    // Comes after the recent submenu is attached, since ApplyRules descends into it as well, and
    // before the menu shows.
    ApplyRules(menu, GetMenuState());
    // Under the button's left edge, 3 below the bar.
    const int index = [buttonId] {
        for (int i = 0; i < 5; ++i)
            if (ZE_ID_CAP_MENUS[i] == buttonId)
                return i;
        return 0;
    }();
    const ui::RECT& button = m_layout.rects[size_t(ZE_CAP_MENU0 + index)];
    ui::POINT at{button.left, m_nBarHeight + ZE_ScaleInt(3)};
    ui::ClientToScreen(m_hWnd, &at);
    ui::kit::PopupMenu::Show(menu, at.x, at.y, m_hWnd);
}

void CZEMainCaptionBar::OnRecentProject(int index)
{
    CZEDocumentServices* documents = ZE_GetDocumentServices();
    std::vector<CVXWString> recent = RecentList();
    if (!documents || index < 0 || size_t(index) >= recent.size())
        return;
    // A copy, not a reference: the erase below would shift the elements under it.
    const CVXWString path = recent[size_t(index)];
    if (!QFileInfo::exists(ZE_ToQString(path))) {
        ZE_MessageBoxOKById(kMissingRecentText, ZE_GetThreadMainWindow());
        return;
    }
    // Stored before the command is posted, so the path is in place when the frame handles it.
    m_strPendingProject = path;
    // Moves the chosen project to the front: index 2 of A, B, C gives C, A, B. A missing file has
    // returned above and leaves the stored order alone.
    if (index > 0) {
        recent.erase(recent.begin() + index);
        recent.insert(recent.begin(), path);
    }
    documents->Settings().SetValue(5, 4, recent);
    ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_GIVEN_PROJECT);
}
