/*
 * Runs a modal question with two buttons under a web pane, and a text line that takes the pane's
 * place when no page can be shown. The pane is made in WM_CREATE, so it exists when OnInitDialog
 * calls InitControls to start the page. The note appears either at once, when there is no host or
 * Navigate fails, or later through OnWorkState. Layout works upwards from the client's bottom
 * edge.
 */
#include "ZEInfoUpdateDlg.h"

#include <algorithm>

#include "ZEHomeLook.h"
#include "ZEInfoLook.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEWebAddresses.h"
#include "ui/Window.h"

namespace {

constexpr int kUpdateText = 6878, kLaterText = 6879, kUpdateCloseText = 6001, kUpdatePicture = 3451, kQuestion = 9793;

} // namespace

CZEInfoUpdateDlg::CZEInfoUpdateDlg(ui::Wnd* parent)
    : CZEDialog(ZE_UPDATE_TEMPLATE, parent), m_btnUpdate(ZE_INFO_FACE, false, false),
      m_btnClose(ZE_INFO_FACE, false, false)
{
}

ui::BOOL CZEInfoUpdateDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    // The size is set first, because both the centring and the client rectangle read below depend
    // on it.
    ZE_SetScaledWindowSize(this, 500, 467);
    SetWindowText(ZE_GetResText(kUpdateText).GetString());
    InitControls();
    ModifyStyle(0, ui::WS_CLIPSIBLINGS | ui::WS_CLIPCHILDREN);
    ZE_CentreOverParent(*this);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    m_btnUpdate.SetFocus();
    // FALSE keeps the focus just given to the update button; TRUE would let the dialog manager
    // choose.
    return ui::FALSE;
}

void CZEInfoUpdateDlg::InitControls()
{
    ZE_CreateHomePicture(m_picture, ID_PICTURE, kUpdatePicture, ZE_INFO_FACE, this);
    ZE_CreateInfoButton(m_btnUpdate, ID_UPDATE, kUpdateText, this);
    ZE_CreateInfoButton(m_btnClose, ID_CLOSE, kUpdateCloseText, this);
    if (gdi::HFONT bold = ZE_GetUIFont(9, ZE_FONT_BOLD)) {
        m_btnUpdate.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
        m_btnClose.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
    }
    ZE_SetCoverBackground(m_web, ZE_INFO_FACE);
    ZE_CreateHomeStatic(m_note, {ID_NOTE, kQuestion, 0xAAAAAA, ZE_INFO_FACE, 9, false, ui::SS_CENTER}, this);
    // SS_CENTERIMAGE would hold the question to a single line; without it the text can wrap.
    m_note.ModifyStyle(ui::SS_CENTERIMAGE, 0);
    // Without a host Navigate is not called. True means only that the page was started; a later
    // failure arrives in OnWorkState.
    const bool page =
        m_web.GetHost() &&
        m_web.Navigate(ZE_GetWebAddress(EZE_WEB_PAGE::UpdateNotes, ZE_GetLanguageSetting()).GetString());
    m_note.ShowWindow(page ? ui::SW_HIDE : ui::SW_SHOW);
}

void CZEInfoUpdateDlg::Layout(int cx, int cy)
{
    auto s = [](int v) { return ZE_ScaleInt(v); };
    static constexpr int kTexts[] = {kUpdateText, kLaterText, kUpdateCloseText};
    const int widest = ZE_GetMaxTextWidthById(kTexts, int(std::size(kTexts)), ZE_HomeFont(9, false));
    // Both buttons share one width: a widest text of 100 gives 120 at 100 %, one of 50 gives 70
    // and is raised to 90. kLaterText is only measured here.
    const int button = std::max(widest + 2 * s(10), s(90));
    ZE_PlaceChild(this, ID_CLOSE, cx - button - s(24), cy - s(54), button, s(30));
    ZE_PlaceChild(this, ID_UPDATE, cx - 2 * button - s(34), cy - s(54), button, s(30));
    // The page ends 10 above the face's line, which WindowProc puts 65 from the bottom. For a
    // client of 500 by 467 at 100 % the bottom is 467 - 54 - 20 - 1 = 392, so the page spans 10 to
    // 490 across and 202 to 392 down, and the picture's top is (202 - 48) / 2 = 77.
    const int bottom = cy - s(54) - 2 * s(10) - s(1);
    const ui::RECT page{(cx - s(480)) / 2, bottom - s(190), (cx - s(480)) / 2 + s(480), bottom};
    m_web.MoveTo(&page, ui::TRUE);
    ZE_PlaceChild(this, ID_NOTE, page.left + s(20), page.top + s(50), page.right - page.left - s(40), s(60));
    ZE_PlaceChild(this, ID_PICTURE, (cx - s(302)) / 2, (page.top - s(48)) / 2, s(302), s(48));
    Invalidate();
}

ui::LRESULT CZEInfoUpdateDlg::OnWorkState(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The cast comes before the comparison because the address of the CZEWBrowser part may differ
    // from that of m_web itself.
    if (lParam == -1 && wParam == ui::WPARAM(static_cast<CZEWBrowser*>(&m_web)))
        m_note.ShowWindow(ui::SW_SHOW);
    return 1;
}

ui::BOOL CZEInfoUpdateDlg::PreTranslateMessage(ui::MSG* msg)
{
    if (m_web.GetHost() && m_web.PreTranslateMessage(msg))
        return ui::TRUE;
    return CZEDialog::PreTranslateMessage(msg);
}

ui::LRESULT CZEInfoUpdateDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // -1 means the window is not going to exist, so no pane is made in it.
        if (result != -1)
            m_web.Create(this); // without a page the cover stands
        return result;
    }
    case ui::WM_COMMAND:
        // ID_CLOSE is 2, the value of IDCANCEL, and is left to the base class.
        if (ui::LOWORD(wParam) == ID_UPDATE) {
            EndDialog(ui::kit::IDOK);
            return 0;
        }
        break;
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    default: break;
    }
    ui::LRESULT answer = 0;
    if (ZE_InfoFaceMessage(*this, message, {{-65, 1}}, answer))
        return answer;
    return CZEDialog::WindowProc(message, wParam, lParam);
}
