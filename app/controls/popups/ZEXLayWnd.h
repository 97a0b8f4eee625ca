// CZEXLayWnd: a layered pop-up window (per-pixel alpha): a skin picture
// record as its body, an optional frame over it, drawn into the window's own
// layer and pushed as the window's picture. Shown with ShowAt, it registers
// with the pop-up tracker and posts ZE_CTRL_NOTIFY code 6 to its notify
// target when the user clicks outside it or the application loses
// activation; the target decides whether to hide or destroy it.
// CZERoundRectWnd is the rounded pop-up the program's pop-ups are made of.
// The window object is owned by its creator and owns its records, layer and
// companion window; the notify target is only referred to. UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ZEDib.h"
#include "ZEImgData.h"
#include "ZEListener.h"
#include "ZENotifyCodes.h"
#include "ZEWnd.h"


// The layer of a layered window: a memory context and the 32-bit DIB the
// window's picture is drawn into. Owned by its window.
class CZELayer {
public:
    explicit CZELayer(ui::HWND window) : m_hWnd(window) {}
    CZELayer(const CZELayer&) = delete;
    CZELayer& operator=(const CZELayer&) = delete;
    ~CZELayer();

    // Makes the memory context; false when it cannot be made.
    bool Create();
    // Makes a new DIB of the size unless it already has that size; false
    // when it cannot be made.
    bool Resize(gdi::SIZE size);

    gdi::Dc* m_pDC = nullptr;
    ui::HWND m_hWnd = nullptr;
    SZE_DIB m_dib;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

class CZEXLayWnd : public CZEWnd, public CZEMouseCmdListener {
public:
    CZEXLayWnd() = default;
    // Clears the tracker's current pop-up (whichever it names), destroys the
    // companion window and frees records and layer.
    ~CZEXLayWnd() override;

    // A no-activate layered pop-up owned by owner.
    virtual ui::BOOL Create(ui::Wnd* owner);
    // Takes the inset from the background record (each at least 0); 1.
    virtual int InitLayout();
    // Moves the companion window, when it has one, to rect (repainting).
    virtual void PlaceCompanion(const ui::RECT& rect);
    // The pop-ups' names for the three slots above: the window, its content
    // dialog (made during creation; 0 fails the creation) and its placing.
    ui::BOOL CreatePopup(ui::Wnd* owner) { return Create(owner); }
    int CreateContent() { return InitLayout(); }
    void PlaceContent(const ui::RECT& rect) { PlaceCompanion(rect); }

    // show false: unregisters from the tracker, disarms, hides the companion
    // and the pop-up. show with a point: a hidden pop-up is moved there (no
    // resize, activation or z-order change), shown, painted at once, its
    // companion shown and registered (mode 0, mask 0x115); then, shown
    // before or not, it is armed. show without a point: nothing.
    static void ShowAt(CZEXLayWnd* popup, bool show, const ui::POINT* point);

    // The listener side: HitTest is true inside the window rectangle;
    // OnOutsideClick posts code 6 to the notify target when the point misses
    // the window while armed.
    int OnMouseCommand(int code, uint32_t mask) override;
    bool HitTest(const QPoint& point) override;
    void OnOutsideClick(uint32_t bits, const QPoint& point, int flag) override;

    bool IsArmed() const { return m_nState & 1; }

    gdi::COLORREF m_crColor = 0;
    ui::Wnd* m_pNotifyTarget = nullptr;
    uint8_t m_nState = 0; // bit 0: shown and armed for outside clicks
    gdi::SIZE m_szInset{};
    std::unique_ptr<CZEImgData> m_pBackground;
    std::unique_ptr<CZEImgData> m_pFrame;
    std::unique_ptr<CZELayer> m_pLayer;
    std::unique_ptr<ui::Wnd> m_pCompanion;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    // The companion window when there is one with a live window; else null.
    ui::Wnd* LiveCompanion() const
    {
        return m_pCompanion && m_pCompanion->GetSafeHwnd() ? m_pCompanion.get() : nullptr;
    }
    ui::LRESULT OnCreate(ui::LPARAM lParam);
    void OnSize(int width, int height);
    void OnMove();
    void Paint();
    void PostOutside();
};

// The rounded pop-up: a one-image body of the background picture and the
// frame of pictures 3336, 3340 and 3334; m_nValue is for subclasses.
class CZERoundRectWnd : public CZEXLayWnd {
public:
    static constexpr gdi::COLORREF kDefaultColor = 0x353535;
    static constexpr int kDefaultBackgroundId = 3333;

    CZERoundRectWnd(ui::Wnd* notifyTarget, gdi::COLORREF color, int backgroundId);

    int32_t m_nValue = -1;
};
