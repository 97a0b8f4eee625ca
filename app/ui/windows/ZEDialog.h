// CZEDialog: the base of every dialog, panel page and control bar made from
// a dialog template. It applies the dialog font to every child, routes the
// program's messages (2025, 2027, 2028, 2029) and the size-move loop to
// virtual operations, keeps the key rules every dialog shares (Esc by flag
// bits, Enter swallowed, no dialog-manager keys), posts the after-init step
// and paints the dark background. CZEWaitLogoDialog adds a hidden busy window
// and turns the caption logo on. The dialog object belongs to its creator; the
// dialog font belongs to the font cache. UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "gdi/GdiObjects.h"
#include "ui/kit/Dialog.h"

class CZEWaitWnd;

// Bits of CZEDialog::m_nFlags.
inline constexpr uint8_t ZE_DLG_IN_SIZEMOVE = 0x01;       // between WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE
inline constexpr uint8_t ZE_DLG_SIZED_IN_SIZEMOVE = 0x02; // resized during the current loop
inline constexpr uint8_t ZE_DLG_KEEP_FONTS = 0x04;        // the children keep their template fonts
inline constexpr uint8_t ZE_DLG_AFTER_INIT = 0x08;        // post ZE_DEFERRED_COMMAND code 2 from OnInitDialog
inline constexpr uint8_t ZE_DLG_ESC_CLOSES = 0x10;        // Esc posts WM_CLOSE
inline constexpr uint8_t ZE_DLG_ESC_PASSES = 0x20;        // Esc is not eaten (wins over 0x10)

// Caption close-button pictures (16 × 16 at 100 %): normal, hot, pressed.
inline constexpr int ZE_CAPTION_CLOSE_NORMAL = 617, ZE_CAPTION_CLOSE_HOT = 616, ZE_CAPTION_CLOSE_PRESSED = 618;
// The caption logo (113 × 16 at 100 %).
inline constexpr int ZE_CAPTION_LOGO = 1911;

class CZEDialog : public ui::kit::Dialog {
public:
    // The kit dialog of the template, then InitDialogDefaults; subclasses set
    // their flag bits afterwards.
    CZEDialog(ui::UINT templateId, ui::Wnd* parent);

    // Font none, font size = the skin's base size + 9, flags 0, keep-keys
    // off; the kit's visual-manager styling on, its automatic layout off.
    void InitDialogDefaults();

    // SW_SHOW for a non-zero flag, else SW_HIDE; ShowWindow's answer.
    virtual ui::BOOL ShowDialog(int show);
    // ZE_CTRL_NOTIFY, ZE_CTRL_NOTIFY2, ZE_WORK_STATE, MM_MCINOTIFY: answer 1.
    virtual ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam);
    virtual ui::LRESULT OnCtrlNotify2(ui::WPARAM wParam, ui::LPARAM lParam);
    virtual ui::LRESULT OnWorkState(ui::WPARAM wParam, ui::LPARAM lParam);
    virtual ui::LRESULT OnMciNotify(ui::WPARAM wParam, ui::LPARAM lParam);
    // ZE_DEFERRED_COMMAND: code 2 calls OnAfterInit; answers 1.
    virtual ui::LRESULT OnDeferredCommand(ui::WPARAM code, ui::LPARAM lParam);
    // Entering sets bit 0x01; leaving clears it and calls OnSizeMoveEnd.
    virtual void OnSizeMoveLoop(int entering, ui::WPARAM wParam, ui::LPARAM lParam);
    // WM_SIZE: OnFirstSizeInLoop when 0x01 is set and 0x02 clear.
    virtual void OnSizeChanged(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);
    virtual void OnFirstSizeInLoop();
    virtual void OnSizeMoveEnd();
    virtual void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam);
    // Key hooks of PreTranslateMessage: other key-downs and system key-downs,
    // key-ups, Enter. Non-zero eats the key; base 0, 0 and 1.
    virtual ui::BOOL PreTranslateKeyDown(ui::MSG* msg);
    virtual ui::BOOL PreTranslateKeyUp(ui::MSG* msg);
    virtual ui::BOOL PreTranslateEnter(ui::MSG* msg);

    ui::BOOL OnInitDialog() override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    // Gives the dialog font to every descendant, as OnInitDialog does: for
    // controls made in code after it (unless the dialog keeps its fonts).
    void SetFontToChildren();

    uint8_t m_nFlags = 0;
    gdi::HFONT m_pFont = nullptr; // the font cache's
    int32_t m_nFontSize = 0;
    // The shortcut filter leaves this dialog's keys alone.
    bool m_bKeepKeys = false;
    // A button Enter, and one Escape, click (a command id posted as its
    // BN_CLICKED); 0: Enter is swallowed and Escape follows the flag bits.
    int m_nEnterCommand = 0;
    int m_nEscapeCommand = 0;
    // The caption-logo option: a framed caption shows picture
    // ZE_CAPTION_LOGO at x = 20 (scaled) - 3, centred in 34 (scaled).
    bool m_bCaptionLogo = false;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    void PaintLogo();
};

// What works for a window reports to it through this.
class CZEOwnerPxy {
public:
    virtual ~CZEOwnerPxy() = default;
    virtual ui::LRESULT NotifyOwner(int post, int32_t value) = 0;
};

class CZEWaitLogoDialog : public CZEDialog, public CZEOwnerPxy {
public:
    CZEWaitLogoDialog(ui::UINT templateId, ui::Wnd* parent);
    ~CZEWaitLogoDialog() override;

    // Sends (or posts) ZE_CTRL_NOTIFY with wParam = value and lParam = the
    // dialog to its parent; 0 without a parent.
    ui::LRESULT NotifyOwner(int post, int32_t value) override;
    CZEWaitWnd* GetWaitWnd() const { return m_pWaitWnd.get(); }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The kit's creation, then the hidden busy window (id 1); -1 when either
    // fails.
    virtual int OnCreate(ui::CREATESTRUCTW* create);
    // Makes the busy window object (a seam for tests).
    virtual std::unique_ptr<CZEWaitWnd> MakeWaitWnd();

private:
    std::unique_ptr<CZEWaitWnd> m_pWaitWnd;
};

// Resizes window to a size given at 100 % (each length scaled alone),
// keeping its position and z-order; SetWindowPos's answer.
ui::BOOL ZE_SetScaledWindowSize(ui::Wnd* window, int width, int height);
