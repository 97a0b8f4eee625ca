// CZEImgBtnWnd: a grid of picture buttons with which a panel offers a small
// set of visual choices. Button i shows PNG resource first image + i and has
// command id 10925 + i (at most 60 buttons); cells are 66 x 40 with 10-pixel
// gaps (scaled), count / columns rows. In radio mode the selected button is
// drawn selected. A click selects the button and sends the parent
// ZE_CTRL_NOTIFY code 26 with a kind-25 record without a value; the parent
// reads m_nSelected. The strip owns its buttons; the window object belongs
// to its creator. UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ZEBtnContents.h"
#include "ZEWnd.h"

inline constexpr ui::UINT ZE_IMGBTN_FIRST_ID = 10925, ZE_IMGBTN_MAX_COUNT = 60;

class CZEImgBtnWnd : public CZEWnd {
public:
    CZEImgBtnWnd(int firstImage, int count, int selected, bool radio);
    ~CZEImgBtnWnd() override;

    virtual void ApplySettings();
    // Selects the button without notifying (in radio mode it is drawn
    // selected, the one before no longer).
    void SelectButton(int index);
    // Button i gets the tooltip of string id firstId + i.
    void SetTooltips(int firstId);

    std::vector<std::unique_ptr<CZEImageButton>> m_buttons;
    int m_nCount;
    int m_nColumns;
    int m_nInitial;
    int m_nSelected;
    int m_nFirstImage;
    bool m_bRadio;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout();
    void Paint();
    CZEImageButton* ButtonAt(int index) const
    {
        return index >= 0 && index < int(m_buttons.size()) ? m_buttons[size_t(index)].get() : nullptr;
    }
};
