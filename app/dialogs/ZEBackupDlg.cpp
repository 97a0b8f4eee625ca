/*
 * Shows the backups found on disk in a list, newest first, and lets the user open or delete one.
 * OnInitDialog creates the controls, fills the list and lays it out; after that the list's
 * notifications arrive in OnCtrlNotify and lead to OpenSelected or DeleteSelected. Opening leaves
 * the path with the auto-backup object and posts a command to the main frame, so the recovery
 * itself happens outside the dialog. Layout and the background painting share NoteBand, which
 * keeps the note labels on their painted strip.
 */
#include "ZEBackupDlg.h"

#include <cstdlib>

#include <QFileInfo>

#include "ZEAutoBackup.h"
#include "ZEHomeLook.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEPaths.h"
#include "ZEProjectFiles.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ZEUIText.h"
#include "ZEWnd.h"
#include "gdi/Dc.h"
#include "ui/Messages.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kFace = 0x222222, kNoteFace = 0x111111;
constexpr int kPicture = 4048, kTitleText = 7664, kFirstLineText = 7665, kDeleteQuestion = 7668;
constexpr int kNameNote = 6155, kTimeNote = 7237, kCaption = 6535;
constexpr int kNoteMargin = 10;

using zeui::Text;

// The band of the note line: the list's top less 32, 30 high.
ui::RECT NoteBand(int cx, int cy)
{
    // For a client 459 high at scale 1 the top is 459 - 225 - 32 = 202 and the bottom 232, two
    // pixels above the list at 234.
    const int top = cy - ZE_ScaleInt(225) - ZE_ScaleInt(32);
    return ui::RECT{ZE_ScaleInt(10), top, cx - ZE_ScaleInt(10), top + ZE_ScaleInt(30)};
}

} // namespace

CZEBackupDlg::CZEBackupDlg(ui::Wnd* parent) : CZEDialog(ZE_BACKUP_TEMPLATE, parent), m_btnOK(kFace, false, false)
{
    m_nFontSize += 8 - 9; // the skin's base size + 8
    m_nFlags |= ZE_DLG_AFTER_INIT;
}

// Makes the controls without positions, which Layout supplies later. The && chain stops at the
// first failure, so later controls may have no window when this answers false.
bool CZEBackupDlg::CreateControls()
{
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    const ui::RECT none{};
    if (!m_list.Create(ui::SIZE{ZE_ScaleInt(500), ZE_ScaleInt(38)}, ui::RECT{0, 0, ZE_ScaleInt(500), ZE_ScaleInt(150)},
                       this, ID_LIST))
        return false;
    // Sets the colours before the window exists. A textId of 0 gives an empty label, as the
    // picture needs.
    auto label = [&](CZEStatic& control, int id, int textId, gdi::COLORREF back) {
        control.m_clrBack = back;
        control.m_clrText = 0xFFFFFF;
        return control.Create(textId ? Text(textId).c_str() : u"", child | ui::SS_CENTERIMAGE, none, this,
                              ui::UINT(id)) != 0;
    };
    bool ok = label(m_picture, ID_PICTURE, 0, kFace) && label(m_title, ID_TITLE, kTitleText, kFace);
    for (int i = 0; i < kLines; ++i)
        ok = ok && label(m_lines[i], ID_TITLE + 1 + i, kFirstLineText + i, kFace);
    ok = ok && label(m_noteName, ID_NOTE_NAME, kNameNote, kNoteFace) &&
         label(m_noteTime, ID_NOTE_TIME, kTimeNote, kNoteFace);
    ok = ok && m_btnOK.Create(Text(6000).c_str(), child | ui::WS_TABSTOP, none, this, ID_OK);
    m_btnOK.SetBackImage(3332);
    // label() made every text white; the description lines and notes are dimmed afterwards.
    for (int i = 0; i < kLines; ++i)
        m_lines[i].m_clrText = 0xAAAAAA;
    m_noteName.m_clrText = m_noteTime.m_clrText = 0x888888;
    m_picture.SetImage(ZE_LoadScaledPngResource(kPicture), true);
    return ok;
}

ui::BOOL CZEBackupDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    ZE_SetScaledWindowSize(this, 500, 459);
    SetWindowText(Text(kCaption).c_str());
    if (!CreateControls())
        return result;
    if (gdi::HFONT bold = ZE_HomeFont(8, true))
        m_title.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
    LoadBackupList();
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    // The resize above came before the controls existed, and Layout skips controls without a
    // window, so it has to be run again here.
    Layout(client.right, client.bottom);
    m_btnOK.SetFocus();
    // Enter and Escape close the list as OK does (the dialog base eats
    // both otherwise, so the box stayed up).
    m_nEnterCommand = m_nEscapeCommand = ID_OK;
    // FALSE tells the dialog manager that the focus has already been set; TRUE would let it choose
    // the control itself.
    return ui::FALSE;
}

void CZEBackupDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The base runs first, otherwise its font would replace the two set below.
    CZEDialog::OnAfterInit(wParam, lParam);
    // The dialog font reached every child; the title and OK keep their own.
    if (gdi::HFONT bold = ZE_HomeFont(8, true))
        m_title.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 1);
    if (gdi::HFONT font = ZE_HomeFont(9, true))
        m_btnOK.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 1);
}

// Rebuilds the list from the files on disk. If the listing fails, the rows already there are left
// alone.
void CZEBackupDlg::LoadBackupList()
{
    CVXArray<CVXWString> paths;
    CZEAutoBackup* backup = ZE_GetAutoBackup();
    // The running project's own backup is not offered.
    if (!ZE_ListBackupFiles(backup ? backup->GetBackupName().GetString() : nullptr, paths))
        return;
    m_list.DeleteAllItems();
    for (int i = 0; i < paths.GetCount(); ++i) {
        const QFileInfo info(QString::fromUtf16(paths[i].GetString() ? paths[i].GetString() : u""));
        if (!info.exists())
            continue; // a file whose status cannot be read is left out
        const int64_t time = info.lastModified().toSecsSinceEpoch();
        // Before the first older row: newest first, equal times in listing order.
        int at = -1;
        // With rows timed 300, 200 and 100, a new 200 passes the first two and stops at the 100,
        // so it goes in at row 2, behind its equal. If no row is older, at stays -1, and the order
        // relies on AddBackupItem taking that as the end.
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            auto* item = static_cast<CZEPathListItem*>(m_list.GetItem(row));
            auto* data = item ? static_cast<CZEBackupFileData*>(item->m_pData) : nullptr;
            if (data && data->m_nValue < time) {
                at = row;
                break;
            }
        }
        // Allocated on the heap because the row keeps it: DeleteSelected later frees it through
        // the item's m_pData.
        auto* data = new CZEBackupFileData(ZE_FILE_ITEM_KIND);
        data->SetName(paths[i].GetString());
        data->m_nValue = time;
        // A backup its project's later save outdated says so.
        const CVXWString project = ZE_ReadBackupProjectFile(paths[i].GetString());
        const QFileInfo saved(ZE_ToQString(project));
        // A backup of 10:00 is marked when its project was saved at 10:05, but not when it was
        // saved at 9:55. No recorded project, or one that no longer exists, leaves it unmarked.
        data->m_bOlderThanProject = !project.IsEmpty() && saved.exists() && saved.lastModified() > info.lastModified();
        m_list.AddBackupItem(data, at);
    }
    m_list.RecalcLayout();
}

// Gives an empty string for a row without data or name. Callers may pass the -1 of SelectedIndex,
// so GetItem has to answer null for it.
CVXWString CZEBackupDlg::GetBackupPath(int index) const
{
    auto* item = static_cast<CZEPathListItem*>(m_list.GetItem(index));
    if (!item || !item->m_pData || !item->m_pData->GetName())
        return CVXWString();
    return CVXWString(item->m_pData->GetName());
}

// The first selected row, or -1 when nothing is selected.
int CZEBackupDlg::SelectedIndex()
{
    std::vector<int> selected;
    m_list.GetSelectedIndices(selected);
    return selected.empty() ? -1 : selected.front();
}

void CZEBackupDlg::OpenSelected()
{
    const CVXWString path = GetBackupPath(SelectedIndex());
    if (path.IsEmpty())
        return;
    // The posted command carries only 0, so the path must be stored here before the main frame
    // handles it.
    if (CZEAutoBackup* backup = ZE_GetAutoBackup())
        backup->m_chosenBackupPath = path;
    ZE_PostToMainFrame(ZE_FRAME_CMD_OPEN_RECOVERY, 0);
    // Ends with 1 for a chosen backup, where OK ends with 2, so the caller can tell them apart.
    EndDialog(1);
}

void CZEBackupDlg::DeleteSelected()
{
    // Row and path are read before the question, since the modal box handles messages while it is
    // open. Without a selection the question is not asked.
    const int index = SelectedIndex();
    const CVXWString path = GetBackupPath(index);
    if (index < 0 || !ZE_AskYesNoById(kDeleteQuestion, m_hWnd))
        return;
    if (!path.IsEmpty())
        ZE_DeleteFileIfExists(path.GetString()); // a file already gone is simply dropped
    // RemoveItemAt gives the item back to the caller. Its data is freed first because the pointer
    // to it lives in the item.
    if (auto* item = static_cast<CZEPathListItem*>(m_list.RemoveItemAt(index))) {
        delete item->m_pData;
        delete item;
    }
    m_list.Invalidate();
}

ui::LRESULT CZEBackupDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // This test must stay ahead of the free() below: for the list's own commands lParam is the
    // address of m_list, not an allocated record.
    if (reinterpret_cast<ui::Wnd*>(lParam) == &m_list) {
        if (wParam == ZE_BACKUP_OPEN)
            OpenSelected();
        else if (wParam == ZE_BACKUP_DELETE)
            DeleteSelected();
        return 1;
    }
    // The list's selection reports carry a record the receiver frees.
    if (wParam == ZE_NOTIFY_VALUE_CHANGED && lParam) {
        std::free(reinterpret_cast<void*>(lParam));
        return 1;
    }
    return CZEDialog::OnCtrlNotify(wParam, lParam);
}

// Header controls hang from the top left, the list, notes and OK from the bottom, so extra height
// opens between them. For a 500 by 459 client at scale 1 the list covers 234 to 384 and OK starts
// at 386, 405.
void CZEBackupDlg::Layout(int cx, int cy)
{
    auto place = [](ui::Wnd& control, int x, int y, int w, int h) {
        // WM_SIZE can arrive before the controls exist, hence the window test. In a narrow client
        // a width can turn negative, for example 100 - 174, and is raised to 0.
        if (control.GetSafeHwnd())
            ui::SetWindowPos(control.GetSafeHwnd(), nullptr, x, y, std::max(0, w), std::max(0, h),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    };
    const int s10 = ZE_ScaleInt(10);
    place(m_btnOK, cx - ZE_ScaleInt(114), cy - ZE_ScaleInt(54), ZE_ScaleInt(90), ZE_ScaleInt(30));
    place(m_picture, ZE_ScaleInt(54), ZE_ScaleInt(48), ZE_ScaleInt(80), ZE_ScaleInt(80));
    place(m_title, ZE_ScaleInt(164), ZE_ScaleInt(47), cx - ZE_ScaleInt(174), ZE_ScaleInt(22));
    for (int i = 0; i < kLines; ++i)
        place(m_lines[i], ZE_ScaleInt(164), ZE_ScaleInt(69 + 20 * i), cx - ZE_ScaleInt(174), ZE_ScaleInt(20));
    const int listTop = cy - ZE_ScaleInt(225);
    place(m_list, s10, listTop, cx - 2 * s10, ZE_ScaleInt(150));
    // The notes keep a text margin inside their band, which the dialog paints.
    const ui::RECT band = NoteBand(cx, cy);
    const int margin = ZE_ScaleInt(kNoteMargin);
    // At scale 1 the name runs from 20 to 260 and the time from 270 to 490 in a client 500 wide,
    // which ends it at the band's right edge.
    place(m_noteName, band.left + margin, band.top, ZE_ScaleInt(250) - margin, band.bottom - band.top);
    place(m_noteTime, ZE_ScaleInt(260) + margin, band.top, cx - ZE_ScaleInt(270) - margin, band.bottom - band.top);
    // The strip and the separator are painted from the client size, so they must be redrawn when
    // it changes.
    Invalidate();
}

ui::LRESULT CZEBackupDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        // OK, and Enter as OK: nothing chosen.
        if (ui::LOWORD(wParam) == ID_OK || ui::LOWORD(wParam) == ui::kit::IDOK) {
            EndDialog(2);
            return 0;
        }
        break;
    case ui::WM_SIZE:
        // A minimised window reports 0 by 0, which is no size to lay out for.
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_ERASEBKGND: {
        // The base paints the background first; the strip and separator drawn before it would be
        // covered. wParam is used as a gdi::Dc pointer here, and a null one skips the extra
        // painting.
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (auto* dc = reinterpret_cast<gdi::Dc*>(wParam)) {
            ui::RECT client{};
            ui::GetClientRect(m_hWnd, &client);
            dc->FillSolidRect(NoteBand(client.right, client.bottom), kNoteFace);
            // The separator lies at 459 - 65 = 394 at scale 1, between the list's end at 384 and
            // OK at 405. Its height is kept at 1 or more so that a small scale does not make it
            // vanish.
            const int y = client.bottom - ZE_ScaleInt(65);
            dc->FillSolidRect(ui::RECT{0, y, client.right, y + std::max(1, ZE_ScaleInt(1))}, kNoteFace);
        }
        return result;
    }
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
