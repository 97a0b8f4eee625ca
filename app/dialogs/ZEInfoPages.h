// The information dialog's two pages (ZEInfoDlg.h): the version page
// (template 404) shows the program's version and, after the version check,
// either "no update" (text 6546) or the update button, which has the frame
// run the update dialog (frame command 39 with the check's answer) and
// closes the information dialog; the licence page (template 405) shows the
// licence text of the language (a UTF-16 file with its byte-order mark
// beside the program) read-only. UI thread.
#pragma once

#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZEMLRoundEditCtrl.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_INFO_VERSION_TEMPLATE = 404, ZE_INFO_LICENSE_TEMPLATE = 405;
// The program's version as the version page shows it.
inline constexpr char16_t ZE_PROGRAM_VERSION[] = u"1.0.1.5467";

class CZEInfoPageVersionDlg : public CZEDialog {
public:
    enum : int { ID_PICTURE = 11030, ID_VERSION = 11031, ID_STATUS = 11032, ID_UPDATE = 11033 };

    // owner: the page host, told of the update button (code 4, 11033).
    CZEInfoPageVersionDlg(ui::Wnd* parent, ui::Wnd* owner);

    ui::BOOL OnInitDialog() override;
    // The lines' and the button's fonts, once the dialog font reached them.
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The status line or the update button, by the check's answer (low 16
    // bits 40-44: the button).
    void ShowAnswer(bool answered, uint32_t answer);
    void Layout(int cx);

    CZEStatic m_picture, m_version, m_status;
    CZERoundButton m_btnUpdate;
    ui::Wnd* m_pOwner;
    uint32_t m_nAnswer = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEInfoPageLicenseDlg : public CZEDialog {
public:
    enum : int { ID_TEXT = 11029 };

    explicit CZEInfoPageLicenseDlg(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    // The box's font and margins, once the dialog font reached it.
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The box shows the file's text when it starts with FF FE; a missing,
    // empty or mark-less file leaves it empty.
    void LoadLicenseText(const CVXWString& path);

    CZEMLRoundEditCtrl m_edit;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

// The licence file of a language setting beside the program: licenseKOR.txt
// for 1, licenseJPN.txt for 3, licenseENU.txt otherwise.
CVXWString ZE_GetLicenseFilePath(int language);
