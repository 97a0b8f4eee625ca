/*
 * Maps between parent and child coordinates to keep children out of a parent's painting and to
 * pass mouse messages down; both uses rest on ChildRectInParent, which turns away null and dead
 * windows.
 */
#include "ZEChildInput.h"

#include "ui/MessageLoop.h"
#include "ui/Window.h"

namespace {

// child's window rectangle in parent's client coordinates.
bool ChildRectInParent(ui::HWND parent, ui::HWND child, ui::RECT* rect)
{
    if (!parent || !child || !ui::IsWindow(parent) || !ui::IsWindow(child) || !ui::GetWindowRect(child, rect))
        return false;
    ui::POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    // A null source window means screen coordinates: with the parent's client origin at (100,
    // 200), a corner at (110, 220) becomes (10, 20).
    ui::MapWindowPoints(nullptr, parent, corners, 2);
    *rect = ui::RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    return true;
}

} // namespace

void ZE_ExcludeChildFromClip(ui::HWND parent, gdi::Dc* dc, ui::HWND child)
{
    ui::RECT rect;
    if (dc && ui::IsWindowVisible(child) && ChildRectInParent(parent, child, &rect))
        dc->ExcludeClipRect(rect);
}

void ZE_ExcludeChildrenFromClip(ui::HWND parent, gdi::Dc* dc)
{
    for (ui::HWND child = ui::GetWindow(parent, ui::GW_CHILD); child; child = ui::GetWindow(child, ui::GW_HWNDNEXT))
        ZE_ExcludeChildFromClip(parent, dc, child);
}

int ZE_ForwardMouseToChild(ui::HWND parent, ui::HWND child, ui::UINT message, ui::WPARAM wParam, ui::POINT point)
{
    ui::RECT rect;
    if (!ChildRectInParent(parent, child, &rect) || !rect.Contains(point))
        return 0;
    ui::MapWindowPoints(parent, child, &point, 1);
    // The send is synchronous; the child's own answer is dropped, and 1 only says that it got the
    // message.
    ui::SendMessage(child, message, wParam, ui::MAKELPARAM(point.x, point.y));
    return 1;
}
