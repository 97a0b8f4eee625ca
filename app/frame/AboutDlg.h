// CAboutDlg: the program's about dialog (template 100), modal over the main
// frame, in the program's skin; it shows the program's name and version.
#pragma once

#include "ZEDialog.h"

inline constexpr ui::UINT ZE_ID_APP_ABOUT = 57664; // the standard about command
inline constexpr int ZE_ID_ABOUT_VERSION = 1002;

class CAboutDlg : public CZEDialog {
public:
    explicit CAboutDlg(ui::Wnd* parent = nullptr) : CZEDialog(100, parent) {}
    ui::BOOL OnInitDialog() override;
};

// Runs the about dialog over owner; its answer.
intptr_t ZE_ShowAboutDialog(ui::HWND owner);
