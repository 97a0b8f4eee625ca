/*
 * Keeps the list of screenshot scenes and gives scenes their common window handling: fonts,
 * clean-up and a plain coloured window. Scenes add themselves during static initialisation, and
 * the tool later asks for a sorted copy of the list.
 */
#include "ZEShotScene.h"

#include <algorithm>

#include "VXLog.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"

namespace {

// Function-local so that registrations from other files' static
// initialisers never see it unconstructed.
std::vector<ZEShotSceneEntry>& Registry()
{
    static std::vector<ZEShotSceneEntry> entries;
    return entries;
}

} // namespace

void CZEShotScene::GiveDialogFont(ui::HWND parent)
{
    if (!ZE_HasUIFontCache())
        return;
    const CZEUIResources* resources = CZEUIResources::Get();
    // Without the resources the base counts as 0, which gives size 9.
    const gdi::HFONT font = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, 0);
    for (ui::HWND child = ui::GetWindow(parent, ui::GW_CHILD); child; child = ui::GetWindow(child, ui::GW_HWNDNEXT)) {
        ui::SendMessage(child, ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), ui::TRUE);
        // Descends into the child's own children, so nested controls get the font too.
        GiveDialogFont(child);
    }
}

CZEShotScene::~CZEShotScene()
{
    // Goes from the last registered to the first. The check skips windows already destroyed, for
    // example by the subclass's members.
    for (auto it = m_topLevels.rbegin(); it != m_topLevels.rend(); ++it)
        if (ui::IsWindow(*it))
            ui::DestroyWindow(*it);
}

ui::LRESULT CZEShotColorWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Claims the erase as done, because painting covers the whole client area; erasing first could
    // flicker.
    if (message == ui::WM_ERASEBKGND)
        return 1;
    if (message == ui::WM_PAINT) {
        ui::PAINTSTRUCT ps;
        if (gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps)) {
            gdi::RECT client{};
            GetClientRect(&client);
            dc->FillSolidRect(client, m_color);
        }
        ui::EndPaint(m_hWnd, &ps);
        return 0;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}

bool ZE_RegisterShotScene(const char* name, ZEShotSceneFactory make)
{
    if (!name || !*name || !make) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_RegisterShotScene: a scene needs a name and a factory");
        return false;
    }
    auto& entries = Registry();
    // Names are compared exactly, case included, and the first registration stays in force.
    if (std::any_of(entries.begin(), entries.end(), [&](const ZEShotSceneEntry& e) { return e.name == name; })) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_RegisterShotScene: scene \"%s\" registered twice", name);
        return false;
    }
    entries.push_back({name, make});
    return true;
}

std::vector<ZEShotSceneEntry> ZE_ShotScenes()
{
    // Sorts a copy: the order of static initialisation across source files is not fixed, so the
    // registry's own order may differ between builds.
    auto entries = Registry();
    std::sort(entries.begin(), entries.end(),
              [](const ZEShotSceneEntry& a, const ZEShotSceneEntry& b) { return a.name < b.name; });
    return entries;
}
