// CZELayoutOverDlg: the notice (template 445) the main frame shows at start-up
// when the screen is smaller than the default window: a message, a "do not
// show again" box and OK over a separator. OK or the close box store
// "WKLK_LTLayout" (REG_QWORD, the local time stamp) when the box is on; the
// frame skips the notice while that value exists. UI thread; modal on the
// frame's stack without a parent, centred over the main window.
#pragma once

#include "ZEButton.h"
#include "ZECheckRadioButton.h"
#include "ZEDialog.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_LAYOUT_NOTICE_TEMPLATE = 445;
inline constexpr const char16_t* ZE_LAYOUT_NOTICE_VALUE = u"WKLK_LTLayout";

// Whether the program's key holds "WKLK_LTLayout" as a REG_QWORD.
bool ZE_IsLayoutNoticeDismissed();

class CZELayoutOverDlg : public CZEDialog {
public:
    enum : int { ID_MESSAGE = 11276 };

    CZELayoutOverDlg();

    ui::BOOL OnInitDialog() override;
    void Layout(int cx, int cy);
    // "WKLK_LTLayout" when the box is on (no key: nothing).
    void StoreDismissal();

    CZEStatic m_message;
    CZEStatic m_separator;
    CZECheckRadioButton m_check;
    CZERoundButton m_btnOK;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
