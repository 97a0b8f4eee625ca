// CZEColorExtDlg: the modal colour picker opened for more than the preset
// colours — a saturation-brightness field with a hue strip, the new colour
// above the previous one, red, green and blue number boxes, a six-digit hex
// entry, an eyedropper that picks a colour anywhere on the screen, and the
// nine user colours with add and reset buttons. SetRGB is the one way the
// current colour changes; IDOK leaves it for the caller. CZEColorScreenWnd
// covers the screen while the eyedropper runs, showing the screen as it was,
// and hands its pointer moves and presses to the dialog. The caller owns the
// dialog (on its stack); UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QImage>

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZEColorCtrls.h"
#include "ZEDialog.h"
#include "ZENumCtrl.h"
#include "ZERoundEditCtrl.h"
#include "ZEStatic.h"

inline constexpr int ZE_COLOR_EXT_TEMPLATE = 427;
inline constexpr int ZE_COLOREXT_USER_LABEL = 11165, ZE_COLOREXT_ADD = 11166, ZE_COLOREXT_RESET = 11167,
                     ZE_COLOREXT_NEW_LABEL = 11168, ZE_COLOREXT_OLD_LABEL = 11169, ZE_COLOREXT_RED_LABEL = 11170,
                     ZE_COLOREXT_RED = 11171, ZE_COLOREXT_GREEN_LABEL = 11172, ZE_COLOREXT_GREEN = 11173,
                     ZE_COLOREXT_BLUE_LABEL = 11174, ZE_COLOREXT_BLUE = 11175, ZE_COLOREXT_HEX_LABEL = 11176,
                     ZE_COLOREXT_HEX = 11177, ZE_COLOREXT_PICK = 11178, ZE_COLOREXT_FIELD = 11186,
                     ZE_COLOREXT_STRIP = 11187;

// Reads the screen's colour (COLORREF) at a screen point; false when it
// cannot be read. The default grabs one pixel of the screen under the point.
using ZEScreenPixelReader = std::function<bool(ui::POINT screen, uint32_t& color)>;
// Replaces the reader (an empty one restores the default).
void ZE_SetScreenPixelReader(ZEScreenPixelReader reader);
// The colour under a screen point; white when it cannot be read.
uint32_t ZE_ReadScreenPixel(ui::POINT screen);

class CZEColorExtDlg;

// The eyedropper's cover over the whole desktop: a tool pop-up without owner
// showing the screen grabbed when it was made; its moves and presses reach
// the window that picks (the dialog, an effect panel) in that window's
// client coordinates.
class CZEColorScreenWnd : public ui::Wnd {
public:
    bool Create(ui::Wnd* picker);

    ui::Wnd* m_pDialog = nullptr;
    QImage m_screen;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEColorExtDlg : public CZEDialog {
public:
    CZEColorExtDlg(uint32_t color, ui::Wnd* parent);
    ~CZEColorExtDlg() override;

    ui::BOOL OnInitDialog() override;
    // The colour changes here only: field, strip, number boxes, current
    // colour, hex text (formatted, or the edit's own text kept) and the new
    // swatch follow.
    void SetRGB(int r, int g, int b, bool formatHex);
    // 17 from a user swatch: a colour that is not the empty slot becomes
    // current. Answers 1.
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    // The eyedropper's modal loop (command 11178).
    void RunEyedropper();

    uint32_t GetColor() const { return m_nColor; }

    uint32_t m_nColor;     // COLORREF: the result on OK
    uint32_t m_nPrevColor; // COLORREF, shown unchanged
    gdi::HFONT m_hButtonFont = nullptr, m_hBoxFont = nullptr; // the font cache's
    int m_nRed = 0, m_nGreen = 0, m_nBlue = 0;
    std::u16string m_strHex;
    int m_nPicking = 0;
    QImage m_picture; // the paint's picture, reused while the size holds

    std::unique_ptr<CZEPaletteColorCtrl> m_pField;
    std::unique_ptr<CZELumColorCtrl> m_pStrip;
    std::unique_ptr<CZEColorCtrl> m_pNewSwatch, m_pOldSwatch;
    std::unique_ptr<CZEUserColorCtrl> m_pUserColors;

    CZERoundButton m_ok, m_cancel;
    CZEStatic m_userLabel, m_newLabel, m_oldLabel, m_redLabel, m_greenLabel, m_blueLabel, m_hexLabel;
    CZEIntNumCtrl m_red, m_green, m_blue;
    CZERoundEditCtrl m_hex;
    CZEImageButton m_add, m_reset, m_pick;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void CreateChildren();
    void CreateLightControls();
    void Layout(int cx, int cy);
    void Paint();
    // Steps shared by SetRGB and the field and strip changes: boxes, current
    // colour, hex text and the new swatch.
    void ApplyChannels(int r, int g, int b, bool formatHex);
    void OnHexTyped();
    void OnFieldChanged();
    void OnStripChanged();
    void AddUserColor();
    void RoutePointer(ui::UINT message, ui::POINT point);
};
