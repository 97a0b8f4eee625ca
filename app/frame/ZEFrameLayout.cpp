/*
 * Computes the main window's size and position and divides its client area among the panes, using
 * plain numbers only. ZE_ReadFrameLayout starts from the defaults and replaces them with stored
 * values that pass its checks. ZE_FitFrameLayout then adjusts such a layout to a monitor's work
 * area. ZE_LayoutPanes works separately, from a client size and the pane ratios.
 */
#include "ZEFrameLayout.h"

#include <algorithm>
#include <cmath>

void ZE_FitFrameLayout(SZEFrameLayout& layout, int frameX, int frameY, const ui::RECT& work)
{
    if (work.Width() <= 0 || work.Height() <= 0)
        return;
    const int maxCx = std::max(1, work.Width() - 2 * frameX), maxCy = std::max(1, work.Height() - 2 * frameY);
    if (layout.layoutCx > maxCx) {
        // The player is scaled before layoutCx is overwritten, as it needs the old width: with
        // maxCx 1904, a layout of 2560 and a player of 1280 give 952. The 64-bit product cannot
        // overflow.
        layout.playerCx = int(int64_t(layout.playerCx) * maxCx / layout.layoutCx);
        layout.layoutCx = maxCx;
    }
    if (layout.layoutCy > maxCy) {
        layout.playerCy = int(int64_t(layout.playerCy) * maxCy / layout.layoutCy);
        layout.layoutCy = maxCy;
    }
    const int width = layout.layoutCx + 2 * frameX, height = layout.layoutCy + 2 * frameY;
    // std::clamp needs a low bound not above the high one, so shrinking comes first. A window 800
    // wide at 1500 in a work area from 0 to 1920 moves to 1120.
    layout.posX = std::clamp(layout.posX, int(work.left), int(work.right) - width);
    layout.posY = std::clamp(layout.posY, int(work.top), int(work.bottom) - height);
}

SZEFrameLayout ZE_ReadFrameLayout(const ZEDwordReader& read, const SZEFrameDefaults& defaults,
                                  const ui::RECT& primary, const std::vector<ui::RECT>& monitors)
{
    SZEFrameLayout layout;
    layout.layoutCx = defaults.windowCx;
    layout.layoutCy = defaults.windowCy;
    layout.playerCx = defaults.playerCx;
    layout.playerCy = defaults.playerCy;

    // Sizes are stored as DWORDs; a value that is not a positive int is as
    // good as missing.
    auto readSize = [&read](const char16_t* name, int& out) {
        uint32_t value = 0;
        if (!read(name, value) || value == 0 || value > 0x7FFFFFFFu)
            return false;
        out = int(value);
        return true;
    };
    // Sizes saved at another UI scale are pixels of that scale: converted,
    // not reused as they stand (a file without the scale is at this one).
    uint32_t saved = 0;
    // A stored scale outside 50 to 400 is ignored and the sizes are taken unconverted. Saved at
    // 100 and read at 150, a width of 1000 becomes 1500.
    const double convert = read(u"Layout.Scale", saved) && saved >= 50 && saved <= 400 && defaults.scalePercent > 0
                               ? double(defaults.scalePercent) / double(saved)
                               : 1.0;
    auto readScaled = [&](const char16_t* name, int& out) {
        if (!readSize(name, out))
            return false;
        out = std::max(1, int(std::lround(out * convert)));
        return true;
    };
    int cx = 0, cy = 0;
    bool readPlayer = true;
    // Width and height count only as a pair, and are compared with the monitor after conversion.
    // When either is missing the player size is still read.
    if (readScaled(u"Layout.cx", cx) && readScaled(u"Layout.cy", cy)) {
        if (cx > primary.Width() || cy > primary.Height())
            readPlayer = false; // both sizes stay at their defaults
        else {
            layout.layoutCx = cx;
            layout.layoutCy = cy;
        }
    }
    if (readPlayer) {
        int px = 0, py = 0;
        if (readScaled(u"Player.cx", px) && readScaled(u"Player.cy", py)) {
            layout.playerCx = px;
            layout.playerCy = py;
        }
    }
    uint32_t option = 0;
    layout.option = read(u"FrmOption", option) ? option : 0;

    uint32_t x = 0, y = 0;
    bool placed = false;
    if (read(u"Pos.x", x) && read(u"Pos.y", y) && !monitors.empty()) {
        // Grows to the rectangle that encloses all monitors, against which the stored position is
        // tested.
        ui::RECT all = monitors.front();
        for (const ui::RECT& monitor : monitors) {
            all.left = std::min(all.left, monitor.left);
            all.top = std::min(all.top, monitor.top);
            all.right = std::max(all.right, monitor.right);
            all.bottom = std::max(all.bottom, monitor.bottom);
        }
        // The cast brings back negative coordinates, as on a monitor left of the primary:
        // 0xFFFFFF38 is -200.
        const ui::POINT point{int32_t(x), int32_t(y)};
        if (all.Contains(point)) {
            layout.posX = point.x;
            layout.posY = point.y;
            placed = true;
        }
    }
    if (!placed) {
        layout.posX = (primary.Width() - layout.layoutCx) / 2;
        layout.posY = (primary.Height() - layout.layoutCy) / 2;
    }
    return layout;
}

SZEPaneLayout ZE_LayoutPanes(const SZEPaneLayoutInput& in)
{
    SZEPaneLayout out;
    out.playerCx = std::max(int(std::lround(double(in.cx) * in.widthRatio)), in.previewMinCx);
    out.playerCy = std::max(int(std::lround(double(in.cy) * in.heightRatio)),
                            std::max(in.previewMinCy, in.contentsMinCy));
    const int rowGap = in.outerBarCy + 2 * in.innerBorder;
    out.dockCy = in.cy - in.bottomCy - in.captionCy - out.playerCy - rowGap;
    // The dock's minimum wins over the player's. With cy 800, caption 34, bottom 30, a row gap of
    // 6 and a player of 480, the dock gets 250; a minimum of 300 takes 50 from the player, leaving
    // 430, and the sum stays 800.
    if (out.dockCy < in.dockMinCy) {
        out.playerCy -= in.dockMinCy - out.dockCy;
        out.dockCy = in.dockMinCy;
    }
    const int columnGap = in.innerBarCx + 2 * in.innerBorder;
    out.contentsCx = in.cx - out.playerCx - columnGap;
    const int contentsMin = std::max(in.previewMinCx, in.contentsMinCx);
    // Same trade across the width: what the contents window lacks is taken from the player, so
    // both plus the gap still add up to cx.
    if (out.contentsCx < contentsMin) {
        out.playerCx -= contentsMin - out.contentsCx;
        out.contentsCx = contentsMin;
    }
    return out;
}
