// CZENoticeUnitModifyDlg: the notice (template 472) shown after opening a
// project of an old version whose generated units were changed on the way:
// a message, a second paragraph painted by the notice, a link to the
// maker's guide page (opened in the user's browser when online) and OK over
// a separator. OK and the close box just close it. UI thread; modal on the
// frame's stack without a parent.
#pragma once

#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZELineStatic.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_UNIT_NOTICE_TEMPLATE = 472;

class CZENoticeUnitModifyDlg : public CZEDialog {
public:
    enum : int { ID_LINK = 11343, ID_MESSAGE = 11344 };

    CZENoticeUnitModifyDlg();

    ui::BOOL OnInitDialog() override;
    void Layout(int cx, int cy);
    // Where the second paragraph is painted (client coordinates).
    ui::RECT ParagraphRect() const;

    CZEStatic m_message;
    CZEStatic m_separator;
    CZELineStatic m_link;
    CZERoundButton m_btnOK;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Paint();
};
