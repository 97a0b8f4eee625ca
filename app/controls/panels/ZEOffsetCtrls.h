// Labelled value controls of the parameter panels' rows:
// - CZEOffsetArrowCtrlWnd, a 3 x 3 block of arrow buttons (small 16-pixel
//   cells or the large 25/26-pixel set) picking one of nine directions;
// - CZEOffsetScaleBarWnd, a label and two or four step buttons;
// - CZEPairCtrlWnd, a label and "X" and "Y" number boxes.
// Each reports to its parent as ZE_CTRL_NOTIFY code 26 with a kind-25 record
// (the arrows posted with the direction 1-9, the step buttons sent with
// their value 0-3, the pair sent without a value: the parent reads the
// boxes). The window objects belong to their creators; UI thread only.
#pragma once

#include <memory>

#include "ZEBtnContents.h"
#include "ZENumCtrl.h"
#include "ZEStatic.h"
#include "ZEBtnContents.h"

inline constexpr ui::UINT ZE_OFFSET_ARROW_FIRST_ID = 10925; // … 10933 in reading order
inline constexpr ui::UINT ZE_SCALEBAR_LABEL_ID = 10364, ZE_SCALEBAR_FIRST_ID = 10286; // … 10289
inline constexpr ui::UINT ZE_PAIR_LABEL_ID = 10994, ZE_PAIR_X_ID = 10232, ZE_PAIR_FIRST_BOX_ID = 10233,
                          ZE_PAIR_Y_ID = 10235, ZE_PAIR_SECOND_BOX_ID = 10236;

// The labelled-control convention: redraw switching of the control and its
// children, and the contents given after creation.
class CZELabelledCtrlWnd : public CZEWnd {
public:
    explicit CZELabelledCtrlWnd(gdi::COLORREF background) : m_crBackground(background) {}
    // TRUE: redraw on for all, then a full redraw; FALSE: redraw off for all.
    virtual void SetRedrawAll(bool redraw);
    virtual void InitContents() = 0;

    gdi::COLORREF m_crBackground;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The background around the visible children.
    void PaintBackground();
};

class CZEOffsetArrowCtrlWnd : public CZELabelledCtrlWnd {
public:
    CZEOffsetArrowCtrlWnd(gdi::COLORREF background, bool large);
    ~CZEOffsetArrowCtrlWnd() override;
    void InitContents() override;

    std::unique_ptr<CZEXRoundImgButton> m_buttons[9];
    int m_bLarge;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int width, int height);
};

class CZEOffsetScaleBarWnd : public CZELabelledCtrlWnd {
public:
    explicit CZEOffsetScaleBarWnd(bool extraButtons);
    ~CZEOffsetScaleBarWnd() override;
    void InitContents() override;
    // Enables or disables the buttons, then the window; the label keeps its
    // state. Nothing when the state is already the flag.
    void EnableControl(bool enable);

    CZEStatic m_label;
    CZEImageButton m_buttons[2];
    std::unique_ptr<CZEImageButton> m_extra[2];
    int m_nLabelWidth = -1; // -1 hides the label
    int m_bExtraButtons;
    int m_nTooltipIds[4] = {0, 0, 0, 0};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout();
    CZEImageButton* ButtonOf(int index);
};

class CZEPairCtrlWnd : public CZELabelledCtrlWnd {
public:
    CZEPairCtrlWnd(int labelTextId, float first, float second);
    ~CZEPairCtrlWnd() override;
    void InitContents() override;
    // Thousandths: each box holds value / 1000, shown as a percent (no
    // notice).
    void SetValues(int first, int second);
    void SetFloatValues(float first, float second);
    void EnableControl(bool enable);
    // The width right of the label: 2 x box width + 46, scaled.
    int CalcWidth() const;
    int BoxWidth() const; // at 100 %: size kind 0 → 32, 1 → 40, else 50

    CZEStatic m_label, m_xLabel, m_yLabel;
    CZEPercentNumCtrl m_first{0x1C1C1C, 100}, m_second{0x1C1C1C, 100};
    int m_nLabelTextId;
    float m_fFirst, m_fSecond;
    int m_nSizeKind = 2;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int width);
};
