/*
 * Shows a message with a tick box and records a ticked box as a value in the program's settings.
 * The notice helpers make the foot controls and handle the closing messages, calling back into
 * Layout and StoreDismissal. The value is written and looked up through the same ProgramKeyStore,
 * so without such a store nothing is recorded and the notice counts as not dismissed.
 */
#include "ZELayoutOverDlg.h"

#include <algorithm>

#include "ZEAppSettingStore.h"
#include "ZEHomeLook.h"
#include "ZEInfoLook.h"
#include "ZENoticeLook.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZESystemInfo.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEWnd.h"

namespace {

// The box is as wide as text 7093 needs, not its own 7360.
constexpr int kMessageText = 7181, kCheckText = 7360, kCheckMeasureText = 7093;

// Null both when there is no store and when the store is of another kind, so callers test the
// result.
CZEAppSettingStore* ProgramKeyStore() { return dynamic_cast<CZEAppSettingStore*>(ZE_GetSettingStore()); }

} // namespace

bool ZE_IsLayoutNoticeDismissed()
{
    const CZEAppSettingStore* store = ProgramKeyStore();
    // Only the value's presence counts; the time stamp in it is not read.
    return store && store->HasQword(ZE_LAYOUT_NOTICE_VALUE);
}

CZELayoutOverDlg::CZELayoutOverDlg()
    : CZEDialog(ZE_LAYOUT_NOTICE_TEMPLATE, nullptr), m_btnOK(ZE_INFO_FACE, false, false)
{
    ZE_UseNoticeCaption(*this);
}

ui::BOOL CZELayoutOverDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ZE_SetNoticeCaptionText(*this);
    ZE_CreateHomeStatic(m_message, {ID_MESSAGE, kMessageText, 0xAAAAAA, ZE_INFO_FACE, 9, false, ui::SS_LEFT}, this);
    m_message.ModifyStyle(ui::SS_CENTERIMAGE, 0);
    ZE_CreateNoticeSeparator(m_separator, this);
    ZE_CreateNoticeCheck(m_check, kCheckText, this);
    ZE_CreateNoticeOk(m_btnOK, this);
    // Comes after the controls are made, because it runs Layout, which places them by id, and then
    // focuses OK.
    ZE_FinishNoticeInit(*this, 500, 197, ZE_GetMainWindow(), [this](int cx, int cy) { Layout(cx, cy); });
    // Enter is OK, Escape the close box.
    m_nEnterCommand = ZE_NOTICE_ID_OK;
    m_nFlags |= ZE_DLG_ESC_CLOSES;
    return ui::FALSE;
}

void CZELayoutOverDlg::Layout(int cx, int cy)
{
    auto s = [](int v) { return ZE_ScaleInt(v); };
    const int measured = ZE_GetTextWidth(ZE_GetResText(kCheckMeasureText).GetString(), ZE_HomeFont(9, false));
    // The width is the 20 box, 10 on either side and the measured text: 150 measured gives 190 at
    // 100 %.
    ZE_PlaceChild(this, ZE_NOTICE_ID_CHECK, s(24), cy - s(5) - s(24) - s(20), s(20) + 2 * s(10) + measured, s(20));
    ZE_PlaceChild(this, ZE_NOTICE_ID_OK, cx - s(24) - s(90), cy - s(24) - s(30), s(90), s(30));
    // With cy 197 at 100 % the line is at 197 - 54 - 10 - 1 = 132, which leaves the message 132 -
    // 10 - 30 = 92 high. The max calls keep the line at least one pixel thick and a low client
    // from giving a negative height.
    const int separator = cy - s(54) - s(10) - s(1);
    ZE_PlaceChild(this, ZE_NOTICE_ID_SEPARATOR, 0, separator, cx, std::max(1, s(1)));
    ZE_PlaceChild(this, ID_MESSAGE, s(30), s(30), cx - s(24) - s(30), std::max(0, separator - s(10) - s(30)));
}

void CZELayoutOverDlg::StoreDismissal()
{
    // An unticked box writes nothing and leaves an earlier value in place.
    if (!ZE_IsNoticeChecked(m_check))
        return;
    if (CZEAppSettingStore* store = ProgramKeyStore())
        store->WriteQword(ZE_LAYOUT_NOTICE_VALUE, uint64_t(ZE_GetLocalTimeStamp()));
}

ui::LRESULT CZELayoutOverDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    ui::LRESULT answer = 0;
    if (ZE_NoticeMessage(*this, message, wParam, lParam,
                         {[this] { StoreDismissal(); }, [this](int cx, int cy) { Layout(cx, cy); }}, answer))
        return answer;
    return CZEDialog::WindowProc(message, wParam, lParam);
}
