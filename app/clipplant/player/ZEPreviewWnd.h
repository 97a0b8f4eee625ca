// CZEPreviewWnd: the window the engine draws the preview into. As the
// engine's host target it takes each finished picture on the consumer
// thread into a present slot and posts one message; the UI thread then copies
// the newest picture into the window's surface (scaled into the client
// rectangle when a resize came between drawing and painting). It also turns
// presses into zoom-tool clicks and pan drags for its parent, the preview
// panel (ZE_CTRL_NOTIFY codes 4 and 12 with the click point, 2 with the pan
// delta). The panel owns it; windows are touched on the UI thread only,
// GetPixelSize and Present on any thread.
#pragma once

#include <array>
#include <atomic>

#include <QCursor>

#include "IVXHostTarget.h"
#include "VXPresentSlot.h"
#include "ZEWnd.h"

class CZEClipPlant;
class CZEPreviewPanel;

// CZEPreviewWnd::m_nFlags.
inline constexpr uint8_t ZE_PREVIEW_ZOOM_TOOL = 0x01, ZE_PREVIEW_ZOOM_HELD = 0x02, ZE_PREVIEW_RIGHT_HELD = 0x04,
                         ZE_PREVIEW_PANNING = 0x08;
// The posted message of a presented picture.
inline constexpr ui::UINT ZE_PREVIEW_PRESENTED = ui::WM_APP + 0x141;

class CZEPreviewWnd : public CZEWnd, public IVXHostTarget {
public:
    explicit CZEPreviewWnd(CZEPreviewPanel* panel) : m_pPanel(panel) {}
    ~CZEPreviewWnd() override;

    void SetPlant(CZEClipPlant* plant) { m_pPlant = plant; }
    CZEClipPlant* GetPlant() const { return m_pPlant; }
    void SetZoomTool(bool on);
    bool IsZoomTool() const { return (m_nFlags & ZE_PREVIEW_ZOOM_TOOL) != 0; }

    // IVXHostTarget (any thread).
    QSize GetPixelSize() const override;
    void Present(QImage image) override;

    // Pictures painted into the window so far, and the last one.
    int GetPaintedCount() const { return m_nPainted; }
    // Pictures presented so far (any thread); those not painted were replaced
    // by newer ones before the UI thread took them.
    int GetPresentedCount() const { return m_nPresented.load(); }
    QSize GetLastPictureSize() const { return m_lastPicture.size(); }
    const QImage& GetLastPicture() const { return m_lastPicture; }

    // The zoom tool's cursors: idle (2161), left held (2160), right held
    // (2162); arrows when their pictures are missing.
    enum ZoomCursor { kZoomIdle, kZoomIn, kZoomOut };
    const QCursor& GetZoomCursor(ZoomCursor which) const { return m_cursors[size_t(which)]; }

    uint8_t m_nFlags = 0;
    ui::POINT m_point{0, 0};
    ui::POINT m_delta{0, 0};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void PaintPresented();
    ui::BOOL OnEraseBackground(gdi::Dc* dc);
    void Notify(ui::WPARAM code);
    void EndZoomClick(ui::POINT point);
    void LoadCursors();
    bool OnSetCursor();

    CZEClipPlant* m_pPlant = nullptr;
    CZEPreviewPanel* m_pPanel;
    CVXPresentSlot m_slot;
    std::atomic<ui::HWND> m_hTarget{nullptr}; // null once the window goes: presents are dropped
    std::atomic<uint64_t> m_size{0};          // width | height << 32
    std::atomic<bool> m_bPosted{false};
    std::atomic<int> m_nPresented{0};
    int m_nPainted = 0;
    QImage m_lastPicture; // shares the painted picture's bytes
    std::array<QCursor, 3> m_cursors;
};
