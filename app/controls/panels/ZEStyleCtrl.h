// Text-style swatches: CZEStyleCtrl shows one text style as a small square
// with a letter "A" rendered by the engine's text actor (so it looks as the
// engine will draw it), with hover, press and selection rings and an
// optional delete corner; CZEUserStyleCtrl lays out ten of them in two rows
// and binds them to the user's saved styles in the UI resources. Both are
// light controls drawn into a host window that passes them its mouse
// messages. A release that leaves a swatch selected sends the host
// ZE_CTRL_NOTIFY 17, a press on the delete corner sends 21 on release
// (lParam the swatch). A swatch without a style is inert; without a text
// actor it shows a plain dark square. The host owns the user control, which
// owns its swatches, each of which owns its preview; UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ZEBitmap.h"
#include "ZEConControls.h"
#include "ZEStyleData.h"

class CVXInterface;
class CVXIFTextActor;

// State bits of a swatch.
inline constexpr uint32_t ZE_STYLE_SELECTED = 0x02, ZE_STYLE_PRESSED = 0x04, ZE_STYLE_HOVER = 0x08,
                          ZE_STYLE_DELETE_PRESSED = 0x10;

// An engine text actor, handed back to its engine when the wrapper goes.
class CZEEIFTextActor {
public:
    // Asks engine for an actor (CreateTextActor with 0); Get() is null when
    // there is no engine or it made none.
    explicit CZEEIFTextActor(CVXInterface* engine);
    ~CZEEIFTextActor();
    CZEEIFTextActor(const CZEEIFTextActor&) = delete;
    CZEEIFTextActor& operator=(const CZEEIFTextActor&) = delete;
    CVXIFTextActor* Get() const { return m_pActor; }

private:
    CVXInterface* m_pEngine;
    CVXIFTextActor* m_pActor = nullptr;
};

// 0xAABBGGRR as ARGB.
uint32_t ZE_AbgrToArgb(uint32_t colour);

class CZEStyleCtrl : public CZEControlBase {
public:
    explicit CZEStyleCtrl(ui::Wnd* host) : CZEControlBase(host) {}

    // The swatch rectangle in host coordinates; deletable adds the 13 x 13
    // delete corner at its top right.
    void SetRect(const gdi::RECT& rect, bool deletable);
    // Renders the style with engine's text actor; null engine, no actor or a
    // failed render leave no preview.
    void RenderPreview(CVXInterface* engine);
    void Draw(gdi::Dc* dc);

    int OnMouseDown(ui::POINT point) override;
    int OnMouseUp(ui::POINT point) override;
    int OnMouseMove(ui::POINT point) override;

    const CZEStyleData* m_pStyle = nullptr;
    int m_nIndex = 0;
    uint32_t m_nState = 0;
    gdi::RECT m_rcFrame{};
    gdi::RECT m_rcDelete{};
    bool m_bDeletable = false;
    std::unique_ptr<CZEBitmap> m_pPreview;

    // The release's state change; answers the notification code it calls
    // for (0 none) without sending it.
    ui::WPARAM ReleaseAt(ui::POINT point);

private:
    void Redraw();
};

class CZEUserStyleCtrl : public CZEControlBase {
public:
    explicit CZEUserStyleCtrl(ui::Wnd* host) : CZEControlBase(host) {}

    // Ten inert deletable swatches in two rows of five from origin's
    // top-left (their rectangles appended to rects when given), then the
    // first ten user styles of the UI resources bound and rendered with
    // engine.
    void BuildSwatches(const gdi::RECT& origin, std::vector<gdi::RECT>* rects, CVXInterface* engine);
    void DrawAll(gdi::Dc* dc);

    int OnMouseDown(ui::POINT point) override;
    int OnMouseUp(ui::POINT point) override;
    int OnMouseMove(ui::POINT point) override;

    std::vector<std::unique_ptr<CZEStyleCtrl>> m_swatches;
};
