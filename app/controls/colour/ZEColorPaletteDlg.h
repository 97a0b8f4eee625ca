// CZEColorPaletteDlg: the borderless pop-up a colour button opens under
// itself — seventy preset swatches in three groups, the nine user colours
// with a reset button, an opacity row when the owner has a swatch style, and
// a button asking the owner for the extended colour dialog. A swatch click
// makes its colour the selected colour and posts (4, 0) to the owner; the
// extended-dialog button sends (4, 11156); losing activation while the
// pointer is off the owner sends (5, 0), so a click on the owner's own button
// leaves the toggling to the button. The owner creates it modelessly (dialog
// 414), shows it and deletes it when it closes it. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QImage>

#include "ZEBtnContents.h"
#include "ZEColorCtrls.h"
#include "ZECommonCtrlWnd.h"
#include "ZEDialog.h"
#include "ZENotifyCodes.h"
#include "ZEStatic.h"

inline constexpr int ZE_COLOR_PALETTE_TEMPLATE = 414;
inline constexpr int ZE_PALETTE_MORE_COLORS = 11156, ZE_PALETTE_RESET_USER = 11162, ZE_PALETTE_PRESET_LABEL = 11163,
                     ZE_PALETTE_USER_LABEL = 11164;

// The preset colours (COLORREF) of groups A (10), B (50, row by row) and C
// (10); built on first use.
const std::vector<uint32_t>& ZE_GetPaletteGroupA();
const std::vector<uint32_t>& ZE_GetPaletteGroupB();
const std::vector<uint32_t>& ZE_GetPaletteGroupC();

// Deletes every swatch of the array and empties it.
void ZE_DeleteAllColorCtrls(std::vector<std::unique_ptr<CZEColorCtrl>>& swatches);

class CZEColorPaletteDlg : public CZEDialog {
public:
    // owner: the colour button (any window), which receives the notifications.
    CZEColorPaletteDlg(uint32_t color, int swatchStyle, int opacity, ui::Wnd* owner);
    ~CZEColorPaletteDlg() override;

    ui::BOOL OnInitDialog() override;
    // 17 from a swatch: the colour becomes the selected colour, (4, 0)
    // posted; 26 from the opacity row: the opacity follows, (4, 0) posted.
    // Records are freed; answers 1.
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;

    uint32_t GetSelectedColor() const { return m_nSelectedColor; }
    int GetOpacity() const { return m_nOpacity; }
    bool HasOpacityRow() const { return m_nSwatchStyle != 0; }

    uint32_t m_nSelectedColor;
    int m_nSwatchStyle;
    int m_nOpacity;
    ui::Wnd* m_pOwner;
    gdi::HFONT m_hFont = nullptr; // the font cache's
    std::vector<std::unique_ptr<CZEColorCtrl>> m_groupA, m_groupB, m_groupC;
    std::vector<gdi::RECT> m_hitRects;
    std::unique_ptr<CZEUserColorCtrl> m_pUserColors;
    CZECommonCtrlWnd m_opacityRow; // label 6036, 0..100, integer; created by WM_CREATE
    int m_nExtraHeight = 0;
    bool m_bPressOnSwatch = false;
    std::unique_ptr<QPainterPath> m_pOutline;
    QImage m_picture; // the paint's picture, reused while the size holds

    CZEIconTextButton m_moreButton;
    CZEImageButton m_resetButton;
    CZEStatic m_presetLabel, m_userLabel;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void PlaceUnderOwner(int width, int height);
    // The opacity row: a visible child with an empty rectangle and id 0,
    // its label column as wide as the wider of labels 7166 and 6036.
    void CreateOpacityRow();
    void CreateChildren();
    void CreateSwatches();
    void Layout(int cx, int cy);
    void Paint();
    // Every swatch of the groups, then the user row.
    template <typename Fn> void ForEachSwatch(Fn fn);
};
