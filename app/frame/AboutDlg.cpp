/*
 * Shows the about dialog modally over its owner and writes the application's version into it as it
 * opens.
 */
#include "AboutDlg.h"

#include <QCoreApplication>

#include "ui/Window.h"
#include "ui/Wnd.h"

ui::BOOL CAboutDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    QString version = QCoreApplication::applicationVersion();
    // Used when the application has set no version of its own.
    if (version.isEmpty())
        version = QStringLiteral("1.0.0.4");
    const std::u16string text = (QStringLiteral("Version ") + version).toStdU16String();
    if (ui::HWND line = ui::GetDlgItem(m_hWnd, ZE_ID_ABOUT_VERSION))
        ui::SetWindowText(line, text.c_str());
    return result;
}

intptr_t ZE_ShowAboutDialog(ui::HWND owner)
{
    CAboutDlg dialog(ui::Wnd::FromHandle(owner));
    return dialog.DoModal();
}
