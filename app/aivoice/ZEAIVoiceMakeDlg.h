// CZEAIVoiceMakeDlg: names the MP3 a voice is saved to (template 527). The
// folder is "<user data>/RERIDozud" (made when missing); the proposed name
// is text 10052, then " (1)", " (2)" … until free; characters file names
// cannot hold and taken names are refused. Modal on the create page's
// stack; UI thread only.
#pragma once

#include <string>

#include "VXWString.h"
#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZERoundEditCtrl.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_AIVOICE_MAKE_TEMPLATE = 527;
inline constexpr int ZE_AIVOICE_NAME_LIMIT = 100;

class CZEAIVoiceMakeDlg : public CZEDialog {
public:
    enum : int { ID_HEADING = 11509, ID_NAME_LABEL = 11199, ID_NAME = 11503, ID_LINE1 = 11158, ID_COUNT_LABEL = 11506,
                 ID_COUNT = 11508, ID_NOTE = 11504, ID_LINE2 = 11510 };
    CZEAIVoiceMakeDlg(int characters, ui::Wnd* parent);
    ~CZEAIVoiceMakeDlg() override;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void OnOK() override;
    virtual void FillInfo();
    virtual void Relayout(int cx, int cy);

    // The output folder ("<user data>/RERIDozud").
    static CVXWString OutputFolder();
    // The first of name, "name (1)", "name (2)" … with no MP3 in folder.
    static std::u16string ProposeName(const CVXWString& folder, const std::u16string& name);

    CVXWString m_strFolder;
    std::u16string m_strName;
    int m_nCharacters;
    CZEStatic m_lblHeading, m_lblName, m_line1, m_lblCount, m_lblCountValue, m_lblNote, m_line2;
    CZERoundPathEditCtrl m_edtName;
    CZERoundButton m_btnOK, m_btnCancel;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

// The output path: folder, "/", name, ".mp3".
CVXWString ZE_AIVoiceOutputPath(const CZEAIVoiceMakeDlg& dialog);
