/*
 * Gives a dialog a row of buttons, some counted from the left edge and confirm and cancel from the
 * right, and routes its create, size and paint messages to OnCreate, Layout and Paint.
 * CreateButtonBand keeps pointers to the caller's buttons for PlaceButtonBand and OnAfterInit, so
 * those buttons must live as long as the band is used.
 */
#include "ZEExportBandDlg.h"

#include "ZEExportLook.h"
#include "ZEScale.h"
#include "ui/Window.h"

namespace {

constexpr int kCancelText = 6001, kBandPicture = 3332;

} // namespace

CZEExportBandDlg::CZEExportBandDlg(ui::UINT templateId, ui::Wnd* parent) : CZEDialog(templateId, parent)
{
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_CLOSES;
}

void CZEExportBandDlg::CreateButtonBand(std::initializer_list<SBandButton> left, CZESegBGButton& confirm,
                                        int confirmText, CZESegBGButton& cancel)
{
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    m_bandLeft.clear();
    for (const SBandButton& entry : left) {
        entry.button->Create(ZE_ExportText(entry.textId).c_str(), child, ui::RECT{}, this, ui::UINT(entry.id));
        m_bandLeft.push_back(entry.button);
    }
    // Ids 1 and 2 are the standard OK and Cancel command ids.
    for (auto [button, id, text] : {std::tuple{&confirm, 1, confirmText}, std::tuple{&cancel, 2, kCancelText}}) {
        button->Create(ZE_ExportText(text).c_str(), child, ui::RECT{}, this, ui::UINT(id));
        button->SetBackImage(kBandPicture);
    }
    m_pConfirm = &confirm;
    m_pCancel = &cancel;
}

void CZEExportBandDlg::PlaceButtonBand(int cx, int y)
{
    const int w = ZE_ScaleInt(90), h = ZE_ScaleInt(30);
    // Left buttons start at 24, 124, 224 before scaling; a width of 90 leaves gaps of 10. Cancel
    // at cx - 114 keeps the same margin of 24 on the right, and confirm sits one step of 100
    // before it.
    for (size_t i = 0; i < m_bandLeft.size(); ++i)
        ZE_PlacePixels(*m_bandLeft[i], ZE_ScaleInt(24 + 100 * int(i)), y, w, h);
    if (m_pCancel)
        ZE_PlacePixels(*m_pCancel, cx - ZE_ScaleInt(114), y, w, h);
    if (m_pConfirm)
        ZE_PlacePixels(*m_pConfirm, cx - ZE_ScaleInt(214), y, w, h);
}

void CZEExportBandDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    const gdi::HFONT font = ZE_ExportFont(9, true);
    for (CZESegBGButton* button : m_bandLeft)
        ZE_SetExportFont({button}, font);
    ZE_SetExportFont({m_pConfirm, m_pCancel}, font);
}

ui::LRESULT CZEExportBandDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // The base handles creation first; its -1 means failure and is passed on without calling
        // OnCreate.
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        return OnCreate();
    }
    case ui::WM_SIZE:
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_ERASEBKGND:
        // Reports the background as erased, so Paint has to cover the client area itself.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
