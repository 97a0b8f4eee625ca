/*
 * Builds two child pages: one asks for a newer version while it initialises and shows a status
 * line or a button, the other loads a text file into a read-only box. Both make their controls in
 * OnInitDialog and give them their fonts in OnAfterInit, after the dialog font has reached them.
 * WM_SIZE drives the placing, and ZE_InfoFaceMessage gets each message not already answered before
 * the base class does. The check's answer stays in m_nAnswer until the update button passes it to
 * the main frame.
 */
#include "ZEInfoPages.h"

#include <QFile>

#include "ZEConnection.h"
#include "ZEFileUtil.h"
#include "ZEHomeLook.h"
#include "ZEInfoLook.h"
#include "ZENotifyCodes.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUpdateCheck.h"
#include "ZEWnd.h"
#include "ui/Window.h"

namespace {

// kPageUpdateText is both the button's label and the text Layout measures for its width, so the
// two change together.
constexpr int kStatusText = 6546, kPageUpdateText = 6547, kPagePicture = 3331;

} // namespace

// --- the version page ---

CZEInfoPageVersionDlg::CZEInfoPageVersionDlg(ui::Wnd* parent, ui::Wnd* owner)
    : CZEDialog(ZE_INFO_VERSION_TEMPLATE, parent), m_btnUpdate(ZE_INFO_FACE, false, false), m_pOwner(owner)
{
    m_nFlags |= ZE_DLG_ESC_PASSES | ZE_DLG_AFTER_INIT;
}

ui::BOOL CZEInfoPageVersionDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ZE_CreateHomePicture(m_picture, ID_PICTURE, kPagePicture, ZE_INFO_FACE, this);
    const std::u16string version = u"Version " + std::u16string(ZE_PROGRAM_VERSION);
    // Text id 0, because the text is composed from ZE_PROGRAM_VERSION and set on the next line.
    ZE_CreateHomeStatic(m_version, {ID_VERSION, 0, 0xFFFFFF, ZE_INFO_FACE, 12, true, ui::SS_LEFT}, this);
    m_version.SetWindowText(version.c_str());
    ZE_CreateHomeStatic(m_status, {ID_STATUS, kStatusText, 0xAAAAAA, ZE_INFO_FACE, 10, false, ui::SS_LEFT}, this);
    ZE_CreateInfoButton(m_btnUpdate, ID_UPDATE, kPageUpdateText, this);
    // The check blocks for at most its 10 seconds, before the dialog shows.
    int answer = 0;
    // Offline the && skips the check, so answered is false and ShowAnswer shows the status line.
    const bool answered = ZE_IsInternetConnected() && ZE_CheckForUpdate(0, answer);
    ShowAnswer(answered, uint32_t(answer));
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    // Places the controls now that they exist; each later WM_SIZE with a width does it again.
    Layout(client.right);
    return ui::TRUE;
}

void CZEInfoPageVersionDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    const struct {
        ui::Wnd& control;
        int offset;
        bool bold;
    } fonts[] = {{m_version, 12, true}, {m_status, 10, false}, {m_btnUpdate, 10, true}};
    // A font that cannot be had is skipped, and the control keeps the one it has.
    for (const auto& f : fonts)
        if (gdi::HFONT font = ZE_HomeFont(f.offset, f.bold))
            f.control.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 1);
}

void CZEInfoPageVersionDlg::ShowAnswer(bool answered, uint32_t answer)
{
    // Without an answer m_nAnswer keeps its earlier value, 0 at first; the button that would send
    // it is hidden then.
    if (answered)
        m_nAnswer = answer;
    const bool newer = answered && ZE_IsNewerVersionAnswer(int(answer));
    // Just one of the two may be visible, since Layout puts both at the same corner.
    m_status.ShowWindow(newer ? ui::SW_HIDE : ui::SW_SHOW);
    m_btnUpdate.ShowWindow(newer ? ui::SW_SHOW : ui::SW_HIDE);
}

// Positions are for 100 % and scaled. The two text lines take what is left of the width: with cx
// 500 at 100 % they are 500 - 192 = 308 wide. The button's width comes from its text and does not
// follow cx.
void CZEInfoPageVersionDlg::Layout(int cx)
{
    auto s = [](int v) { return ZE_ScaleInt(v); };
    ZE_PlaceChild(this, ID_PICTURE, s(54), s(74), s(108), s(108));
    ZE_PlaceChild(this, ID_VERSION, s(192), s(104), cx - s(192), s(20));
    ZE_PlaceChild(this, ID_STATUS, s(192), s(134), cx - s(192), s(20));
    ZE_PlaceChild(this, ID_UPDATE, s(192), s(134), ZE_GetButtonWidthById(kPageUpdateText), s(30));
}

ui::LRESULT CZEInfoPageVersionDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ID_UPDATE) {
            // The frame gets its command and the answer before the owner is told, because the
            // owner's reaction closes the dialog this page sits in.
            ZE_PostToMainFrame(ZE_FRAME_CMD_UPDATE_INFO, ui::LPARAM(m_nAnswer));
            if (m_pOwner && m_pOwner->GetSafeHwnd())
                m_pOwner->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TAB_COMMAND, ID_UPDATE);
            return 0;
        }
        break;
    case ui::WM_SIZE:
        // A width of 0, as when minimised, would make the text lines' widths negative, so it is
        // not laid out.
        if (ui::LOWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam));
        break;
    default: break;
    }
    ui::LRESULT answer = 0;
    if (ZE_InfoFaceMessage(*this, message, {}, answer))
        return answer;
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// --- the licence page ---

CVXWString ZE_GetLicenseFilePath(int language)
{
    CVXWString path;
    ZE_GetModuleFolder(path);
    path += language == 1 ? u"/licenseKOR.txt" : language == 3 ? u"/licenseJPN.txt" : u"/licenseENU.txt";
    return path;
}

CZEInfoPageLicenseDlg::CZEInfoPageLicenseDlg(ui::Wnd* parent)
    : CZEDialog(ZE_INFO_LICENSE_TEMPLATE, parent), m_edit(ZE_INFO_FACE)
{
    m_nFlags |= ZE_DLG_ESC_PASSES | ZE_DLG_AFTER_INIT;
}

ui::BOOL CZEInfoPageLicenseDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    // The box starts with an empty rectangle and gets its place from the WM_SIZE handler, so the
    // page has to be sized after this.
    m_edit.Create(ui::WS_CHILD | ui::WS_VISIBLE | ui::kit::ES_READONLY, ui::RECT{}, this, ID_TEXT);
    LoadLicenseText(ZE_GetLicenseFilePath(ZE_GetLanguageSetting()));
    return ui::TRUE;
}

void CZEInfoPageLicenseDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    if (gdi::HFONT font = ZE_HomeFont(10, false))
        m_edit.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 1);
    // Set outside the font's test, so the margins apply even when no font was found.
    m_edit.SetTextMargins(ZE_ScaleInt(10), ZE_ScaleInt(10));
}

void CZEInfoPageLicenseDlg::LoadLicenseText(const CVXWString& path)
{
    QFile file(ZE_ToQString(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return;
    const QByteArray bytes = file.readAll();
    // The size test comes first so that the two index accesses stay in range. The casts matter
    // where char is signed: the byte FF would read as -1 and not equal 0xFF.
    if (bytes.size() < 2 || uint8_t(bytes[0]) != 0xFF || uint8_t(bytes[1]) != 0xFE)
        return;
    // Little-endian UTF-16 after the mark; an odd last byte pairs with a zero
    // and the text ends at its first zero character.
    std::u16string text;
    text.reserve(size_t(bytes.size() / 2));
    for (qsizetype i = 2; i < bytes.size(); i += 2) {
        // The low byte comes first: FF FE 41 00 42 gives 0x0041 from the bytes at 2 and 3, then
        // 0x0042 from the lone byte at 4.
        const char16_t c = char16_t(uint8_t(bytes[i]) | (i + 1 < bytes.size() ? uint8_t(bytes[i + 1]) << 8 : 0));
        if (c == 0)
            break;
        text.push_back(c);
    }
    m_edit.SetWindowText(text.c_str());
}

ui::LRESULT CZEInfoPageLicenseDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // WM_SIZE can come before OnInitDialog has made the box, hence the handle test. At 100 % a
    // client of 400 by 300 gives a box of 380 by 280 at (10, 10).
    if (message == ui::WM_SIZE && ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0 && m_edit.GetSafeHwnd()) {
        const int m = ZE_ScaleInt(10);
        m_edit.MoveWindow(m, m, ui::LOWORD(lParam) - 2 * m, ui::HIWORD(lParam) - 2 * m, ui::TRUE);
    }
    ui::LRESULT answer = 0;
    if (ZE_InfoFaceMessage(*this, message, {}, answer))
        return answer;
    return CZEDialog::WindowProc(message, wParam, lParam);
}
