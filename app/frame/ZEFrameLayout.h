// The main frame's layout arithmetic, free of windows so that it can be
// checked as tables: the window layout read from the registry values (sizes,
// option bits, position) and the pane sizes of a client size. Lengths are in
// pixels at the current UI scale; any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/UiTypes.h"

// Frame option bits ("FrmOption").
inline constexpr uint32_t ZE_FRMOPT_MAXIMIZED = 0x1;
inline constexpr uint32_t ZE_FRMOPT_PREVIEW_LEFT = 0x2;

struct SZEFrameLayout {
    int layoutCx = 0;
    int layoutCy = 0;
    int playerCx = 0;
    int playerCy = 0;
    uint32_t option = 0;
    int posX = 0;
    int posY = 0;
};

// The defaults of the scale record: window (layout) size and preview size.
struct SZEFrameDefaults {
    int windowCx = 0;
    int windowCy = 0;
    int playerCx = 0;
    int playerCy = 0;
    // The UI scale in percent the sizes are at; stored sizes saved at
    // another scale ("Layout.Scale") are converted to it.
    int scalePercent = 100;
};

// Reads one REG_DWORD value: false when it is missing or of another type.
using ZEDwordReader = std::function<bool(const char16_t* name, uint32_t& value)>;

// The layout from the registry values "Layout.cx/cy", "Player.cx/cy",
// "FrmOption" and "Pos.x/y": a missing (or non-positive) size takes the
// default; a layout larger than the primary monitor puts both sizes back to
// their defaults; a position outside every monitor is replaced by the layout
// centred on the primary monitor (measured from its own origin 0).
SZEFrameLayout ZE_ReadFrameLayout(const ZEDwordReader& read, const SZEFrameDefaults& defaults,
                                  const ui::RECT& primary, const std::vector<ui::RECT>& monitors);

// The layout's window (client size plus the frame of frameX, frameY on each
// side, at the position) kept inside work, the work area of its monitor: too
// large a window shrinks to the work area (the player size shrinks with it,
// so the pane ratios stay) and one that reaches out is moved in.
void ZE_FitFrameLayout(SZEFrameLayout& layout, int frameX, int frameY, const ui::RECT& work);

// What the pane layout needs: the client size, the pane ratios, the panes'
// minimum sizes and the fixed lengths (already scaled).
struct SZEPaneLayoutInput {
    int cx = 0;
    int cy = 0;
    float widthRatio = 0;
    float heightRatio = 0;
    int previewMinCx = 0;
    int previewMinCy = 0;
    int contentsMinCx = 0;
    int contentsMinCy = 0;
    int dockMinCy = 0;
    int captionCy = 34;
    int bottomCy = 30;
    int outerBarCy = 0;
    int innerBarCx = 0;
    int innerBorder = 0;
};

struct SZEPaneLayout {
    int playerCx = 0;
    int playerCy = 0;
    int contentsCx = 0;
    int dockCy = 0;
};

// The player takes the ratios of the client size (not below its minimum
// width, nor below the larger minimum height of the two upper panes); the
// dock keeps its minimum height by shrinking the player row, and the contents
// window keeps the larger minimum width of the two upper panes by shrinking
// the player.
SZEPaneLayout ZE_LayoutPanes(const SZEPaneLayoutInput& in);

