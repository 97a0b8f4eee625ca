// CZEBadFileDlg: the modal notice that lists files the program could not use
// (mode 0 media a project load did not find, 1 media an import could not
// open, 2 items a later stage of a project load could not restore): a
// picture, a bold title, two explanation lines, the list of paths (the full
// path shows as a tip over its row), a note and OK. UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "VXWString.h"
#include "ZEBackupListCtrl.h"
#include "ZEDialog.h"
#include "ZEStatic.h"
#include "ui/kit/Button.h"

inline constexpr ui::UINT ZE_BADFILE_TEMPLATE = 339;
// Child ids: the list and the OK button.
inline constexpr ui::UINT ZE_BADFILE_LIST_ID = 1001, ZE_BADFILE_OK_ID = 10053;

class CZEBadFileDlg : public CZEDialog {
public:
    CZEBadFileDlg(const std::vector<CVXWString>& entries, int mode, ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    CZEBadFileListCtrl& GetList() { return m_list; }
    int GetMode() const { return m_nMode; }
    // The title text id of a mode (6860, 6858, 6958).
    static int TitleTextOf(int mode);
    // The picture (3432, 3430, 3431) and note text (6155, 6155, 7173) of a mode.
    static int PictureOf(int mode);
    static int NoteTextOf(int mode);
    const CZEStatic& GetNote() const { return m_note; }
    const CZEStatic& GetTitle() const { return m_title; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    std::vector<CVXWString> m_entries;
    int m_nMode;
    CZEStatic m_picture, m_title, m_line1, m_line2, m_note;
    CZEBadFileListCtrl m_list;
    ui::kit::Button m_ok;
};

// Runs the dialog over owner; 1 after OK.
intptr_t ZE_ShowBadFiles(const std::vector<CVXWString>& entries, int mode, ui::HWND owner);
