// The Qt widget under one window and the window's state: its handle slot,
// class, procedure, styles, id, rectangles, text, retained ARGB surface
// (whole window area), invalid region and erase/frame flags. Qt only shows
// the surface (paintEvent blits it); all drawing happens through messages.
// Top-level windows are frameless; WS_EX_LAYERED ones are tool windows that
// take no focus, with a translucent background. Made and owned by the window
// functions (Window.h): the handle table owns hosts until DestroyWindow, which
// frees them through deleteLater. UI thread only.
#pragma once

#include <string>
#include <vector>

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "ClassRegistry.h"
#include "gdi/Dc.h"
#include "LayeredShape.h"
#include "UiTypes.h"

namespace ui {

class Wnd;

class WindowHost final : public QWidget {
public:
    WindowHost(HWND hwnd, const WindowClass& cls, uint32_t style, uint32_t exStyle, QWidget* qtParent);
    ~WindowHost() override;

    // The host of a live handle, null for a stale one (any thread may ask
    // IsLive; Find is UI thread only).
    static WindowHost* Find(HWND hwnd);
    static bool IsLive(HWND hwnd);
    // Reserves a handle for a new window.
    static HWND AllocateHandle();
    static void Register(HWND hwnd, WindowHost* host);
    // Frees the handle: later Find/IsLive answer null/false.
    static void ReleaseHandle(HWND hwnd);

    HWND hwnd;
    std::u16string className;
    uint32_t classStyle = 0;
    intptr_t classBackground = 0;
    WNDPROC proc = nullptr;
    Wnd* wnd = nullptr;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    intptr_t id = 0;
    intptr_t userData = 0;
    HWND parent = nullptr; // WS_CHILD windows
    HWND owner = nullptr;  // owned top-level windows
    std::vector<HWND> children; // bottom to top
    RECT windowRect;       // parent client coordinates (children) or screen
    RECT clientInWindow;   // client area in window coordinates (from WM_NCCALCSIZE)
    std::u16string text;
    // The items the window draws itself, for the window-tree dump
    // (WindowItems.h): client coordinates.
    RECT itemView{};
    std::vector<RECT> itemRects;
    QImage surface;        // a view into surfaceStore (or empty); Surface() brings it up to date
    QImage surfaceStore;   // the surface's pixels, kept at the largest size seen
    QRegion invalid;       // client coordinates
    detail::LayeredShapeState layeredShape; // the X shapes last set from a layered picture
    bool erasePending = false;
    bool framePending = false;
    bool redrawEnabled = true;
    bool destroying = false;
    bool inPaint = false;
    // The cursor last shown over the window: its class cursor after
    // WM_SETCURSOR, else what SetWindowCursor set (an IDC_* or picture id).
    int32_t cursorId = IDC_ARROW;
    // Window coordinates. Pixels that may not be opaque: every pixel outside
    // is (alpha 255).
    QRegion opacityUnknown;
    // Window coordinates. Areas of the surface not written yet, each standing
    // for its colour: the pixels a growing surface gains (transparent; they
    // still hold an earlier picture) and what paints filled with one colour.
    // They are written out only where something reads or draws over them: most
    // gained pixels are painted over whole or hidden under children, and
    // pictures take the fills from their colours.
    std::vector<gdi::Dc::SolidFill> pending;
    // Window coordinates. Areas known to hold one colour each (premultiplied
    // pixels), drawn by solid fills and not drawn over since.
    std::vector<gdi::Dc::SolidFill> solidFills;
    uint64_t drawCount = 0;      // MarkDrawn calls so far
    uint64_t paintDrawCount = 0; // drawCount when BeginPaint handed out its context

    int ClientWidth() const { return clientInWindow.right - clientInWindow.left; }
    int ClientHeight() const { return clientInWindow.bottom - clientInWindow.top; }
    // Places the widget at the window rectangle. The surface follows the
    // window's size only when next used (Surface()): moves and resizes are
    // bookkeeping, and a window sized several times before it paints gets one
    // surface at its last size.
    void SyncGeometry();
    // The surface at the window's size: content kept at the top-left where
    // every size since it was last brought up to date covered it, the rest
    // transparent. It is a view into a store that only grows, so a window
    // resized back and forth neither reallocates nor copies its pixels.
    QImage& Surface();
    // Shows the surface again where it changed (window coordinates; the
    // whole window without one): Qt's next paint blits only that, and the
    // screen composes only that of the window and what lies over it.
    void ShowSurface();
    void ShowSurface(const QRegion& area);
    // Notes that pixels of the surface (window coordinates) were drawn, so
    // whether it is opaque must be looked at again there.
    void MarkDrawn(const QRegion& area);
    // Notes that pixels of the surface (window coordinates) are opaque now.
    void MarkOpaque(const QRegion& area);
    // Notes areas (window coordinates) that were just filled with one colour.
    void AddSolidFills(const std::vector<gdi::Dc::SolidFill>& fills);
    // Every pixel of the surface is opaque (alpha 255). Looks only at the
    // pixels not known to be opaque, so composing a tree can skip what opaque
    // children hide at little cost.
    bool IsOpaque();
    // The same within area (window coordinates) only.
    bool IsOpaqueIn(const QRegion& area);
    // Writes out the pending pixels inside area (window coordinates), before
    // the surface is read there.
    void WritePending(const QRegion& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Re-sizes the surface to the window rectangle, keeping its pixels in the
    // top-left area kept.
    void ResizeSurface(QSize kept);
    // The size a new store for the given size makes room for (empty: no more
    // than asked).
    QSize RoomToGrow(int width, int height) const;

    // The window was sized since the surface was last brought up to date;
    // surfaceKept is the top-left area every size since then covered.
    bool surfaceStale = false;
    QSize surfaceKept;
};

} // namespace ui
