/*
 * Places the caption bar's buttons as plain rectangles and turns a point on the bar into a hit
 * code, keeping no state between calls. The program button, home button and menus run from the
 * left edge whatever cx is; the window, save and support buttons run inwards from the right edge,
 * each position derived from an earlier one. The hit test reads those rectangles, so it needs the
 * cx and cy they were laid out for.
 */
#include "ZECaptionLayout.h"

#include "ZEScale.h"
#include "ZEUIShared.h"

namespace {
using zeui::S;
} // namespace

SZECaptionLayout ZE_LayoutCaptionBar(int cx, int cy, const std::array<int, 5>& menuLabelWidths)
{
    SZECaptionLayout out;
    const int gap = S(24), spacing = S(28), windowButton = S(16), iconButton = S(20), margin = S(10);
    const int programWidth = S(113), menuHeight = S(24);
    const int top = (cy - menuHeight) / 2;

    const int programX = 2 * margin - S(3);
    out.rects[ZE_CAP_PROGRAM] = ui::RECT{programX, top, programX + programWidth, top + menuHeight};
    const int homeX = gap + 2 * margin + programWidth - S(3);
    out.rects[ZE_CAP_HOME] = ui::RECT{homeX, top, homeX + iconButton, top + menuHeight};

    // With S(n) = n, homeX is 154 and the first menu starts at 187; a label 40 wide makes its menu
    // 64 wide, so the next starts at 251 with no space between.
    int x = S(25) + iconButton + homeX - gap / 2;
    for (int i = 0; i < 5; ++i) {
        const int width = gap + menuLabelWidths[size_t(i)];
        out.rects[size_t(ZE_CAP_MENU0 + i)] = ui::RECT{x, top, x + width, top + menuHeight};
        x += width;
    }
    out.menusRight = x + 2 * spacing;

    const int buttonTop = (cy - windowButton) / 2;
    const int step = gap + windowButton;
    const int closeX = cx + S(3) - windowButton - gap;
    auto windowRect = [&](int left) { return ui::RECT{left, buttonTop, left + windowButton, buttonTop + windowButton}; };
    out.rects[ZE_CAP_CLOSE] = windowRect(closeX);
    out.rects[ZE_CAP_MAXIMIZE] = windowRect(closeX - step);
    // Shares the maximise button's place, so only the visible flags tell the two apart in the hit
    // test.
    out.rects[ZE_CAP_RESTORE] = windowRect(closeX - step);
    out.rects[ZE_CAP_MINIMIZE] = windowRect(closeX - 2 * step);
    out.windowButtonsLeft = closeX - 2 * step - gap;

    const int iconTop = (cy - iconButton) / 2;
    const int saveX = out.windowButtonsLeft - spacing - iconButton;
    out.rects[ZE_CAP_SAVE] = ui::RECT{saveX, iconTop, saveX + iconButton, iconTop + iconButton};
    // Two icon steps left of save, leaving one place empty between them: with S(n) = n and cx
    // 1000, save starts at 811 and support at 715.
    const int supportX = saveX - 2 * (spacing + iconButton);
    out.rects[ZE_CAP_SUPPORT] = ui::RECT{supportX, iconTop, supportX + iconButton, iconTop + iconButton};
    out.iconGroupLeft = supportX - (spacing + iconButton + spacing);
    return out;
}

int ZE_CaptionHitTest(const SZECaptionLayout& layout, const std::array<bool, ZE_CAP_COUNT>& visible, int cx, int cy,
                      ui::POINT point, int captured)
{
    if (point.x < 0 || point.y < 0 || point.x >= cx || point.y >= cy)
        return ZE_CAP_HIT_NOWHERE;
    auto on = [&](int item) { return visible[size_t(item)] && layout.rects[size_t(item)].Contains(point); };
    if (on(ZE_CAP_CLOSE))
        return ZE_CAP_HIT_CLOSE;
    if (on(ZE_CAP_MAXIMIZE) || (!visible[ZE_CAP_MAXIMIZE] && on(ZE_CAP_RESTORE)))
        return ZE_CAP_HIT_MAXIMIZE;
    if (on(ZE_CAP_MINIMIZE))
        return ZE_CAP_HIT_MINIMIZE;
    static constexpr int kButtons[] = {ZE_CAP_PROGRAM, ZE_CAP_HOME,  ZE_CAP_MENU0, ZE_CAP_MENU1, ZE_CAP_MENU2,
                                       ZE_CAP_MENU3,   ZE_CAP_MENU4, ZE_CAP_SAVE,  ZE_CAP_SUPPORT};
    // Capture counts only here, once the bar's edges and the window buttons are ruled out; -1
    // matches no item.
    for (int item : kButtons)
        if (on(item) || item == captured)
            return ZE_CAP_HIT_BUTTON;
    return ZE_CAP_HIT_CAPTION;
}
