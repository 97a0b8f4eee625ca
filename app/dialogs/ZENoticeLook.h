// What the three notices (layout too large, units modified, urgent) share:
// the framed caption with the logo and text 6535, the control ids of their
// foot (separator, "do not show again" box, OK), the bold OK button and the
// registry value a ticked box stores when the notice closes. UI thread.
#pragma once

#include <functional>

#include "ZEButton.h"
#include "ZECheckRadioButton.h"
#include "ZEDialog.h"
#include "ZEStatic.h"

inline constexpr int ZE_NOTICE_ID_SEPARATOR = 11158, ZE_NOTICE_ID_CHECK = 11277, ZE_NOTICE_ID_OK = 11278;

// For a notice's constructor: the framed caption showing the logo.
void ZE_UseNoticeCaption(CZEDialog& notice);
// For its initialisation: caption text 6535.
void ZE_SetNoticeCaptionText(CZEDialog& notice);
// OK (id 11278, text 6000) as a round button in the bold base + 9 font.
bool ZE_CreateNoticeOk(CZERoundButton& button, ui::Wnd* parent);
// The "do not show again" box (id 11277): text id, 0xAAAAAA on the face,
// regular base + 9, unchecked.
bool ZE_CreateNoticeCheck(CZECheckRadioButton& box, int textId, ui::Wnd* parent);
// Whether box exists and is ticked.
bool ZE_IsNoticeChecked(const CZECheckRadioButton& box);
// The one-pixel separator (id 11158) in the line colour.
bool ZE_CreateNoticeSeparator(CZEStatic& line, ui::Wnd* parent);
// The end of a notice's initialisation: its size at 100 %, centred over
// window over (its parent when null), laid out, OK focused.
void ZE_FinishNoticeInit(CZEDialog& notice, int width, int height, ui::HWND over,
                         const std::function<void(int cx, int cy)>& layout);

// What the notices share of their messages: OK runs ending, then ends the
// dialog with IDOK; the close box runs ending, then ends it with IDCANCEL;
// WM_SIZE calls layout. True, with the answer, when the message is handled.
struct SZE_NOTICE_HANDLERS {
    std::function<void()> ending;
    std::function<void(int cx, int cy)> layout;
};
bool ZE_NoticeMessage(CZEDialog& notice, ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam,
                      const SZE_NOTICE_HANDLERS& handlers, ui::LRESULT& answer);
