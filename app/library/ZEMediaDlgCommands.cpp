// The media bin's commands: the media list's context menu (menu 101) with
// the mask that enables its items, the clipboard commands (copy, cut,
// paste, duplicate) that the frame's edit commands also call, and open,
// show in folder, edit and snapshot for the focus item.
#include <QFileInfo>

#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipboardData.h"
#include "ZEDesktopOpen.h"
#include "ZEFileDetailInfoDlg.h"
#include "ZEFileInfoRecord.h"
#include "ZEFrameCommands.h"
#include "ZEMediaBinCmd.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEMessageBox.h"
#include "ZEMenuCommands.h"
#include "ZEObjListCtrl.h"
#include "ZEPopupMenu.h"
#include "ZEQtText.h"
#include "ZEWnd.h"
#include "ui/Menu.h"

namespace {

// The cast yields null when the registered clipboard is absent or of another class, so each caller
// tests the result before use.
CZEClipboard* Clipboard() { return dynamic_cast<CZEClipboard*>(ZE_GetClipboard()); }

// Without the app state the word reads as 0, so no state bit counts as set: the mask falls back to
// the focus item and copying is refused.
int32_t ContentsWord()
{
    const auto* state = dynamic_cast<const CZEAppState*>(ZE_GetAppStateWords());
    return state ? state->GetWord(ZE_WORD_CONTENTS).GetValue() : 0;
}

// Works on the list's current item, not on the selection. Null when there is no list, no current
// item, or the item's data is not a pool record.
CZEMediaData* FocusMedia(CZEObjListCtrl* list)
{
    return list && list->m_current.item ? dynamic_cast<CZEMediaData*>(list->m_current.item->m_pData) : nullptr;
}

// Command ids of the menu and the mask bit of each.
constexpr struct {
    // An id missing from this table counts as disabled in IsCommandEnabled, so OnBinCommand
    // refuses it even if its switch has a case for it. A new menu command needs a row here and a
    // bit in ComputeCommandMask.
    ui::UINT id;
    uint16_t bit;
} kCommands[] = {
    {ZE_MEDIA_CMD_OPEN, 0x0001},   {ZE_MEDIA_CMD_SHOW_FOLDER, 0x0002}, {ZE_MEDIA_CMD_EDIT, 0x0004},
    {ZE_MEDIA_CMD_PROPERTIES, 0x0008}, {ZE_MEDIA_CMD_CUT, 0x0010},  {ZE_MEDIA_CMD_COPY, 0x0020},
    {ZE_MEDIA_CMD_PASTE, 0x0040},  {ZE_MEDIA_CMD_DELETE, 0x0080},      {ZE_MEDIA_CMD_SNAPSHOT, 0x0100},
    {ZE_MEDIA_CMD_DUPLICATE, 0x0200},
};

} // namespace

// Builds the mask from the selection state first and the clipboard second, then stores it.
// IsCommandEnabled reads the stored copy, so it reflects the moment of this call and not later
// changes of selection or clipboard.
uint16_t CZEMediaDlg::ComputeCommandMask()
{
    const int32_t word = ContentsWord();
    uint16_t mask = 0;
    if (word & ZE_MEDIA_STATE_MULTI) {
        // With several items selected the focus item is ignored. 0x02B0 is duplicate (0x0200),
        // delete (0x0080), copy (0x0020) and cut (0x0010); without the generated bit only delete
        // remains.
        mask = (word & ZE_MEDIA_STATE_GENERATED) ? 0x02B0 : 0x0080;
    } else if (CZEMediaData* media = FocusMedia(m_pMediaList.get())) {
        // Delete and snapshot are the base for any focused pool record; the kind adds the rest.
        // With no focus record the mask stays 0 and at most paste can be enabled.
        mask = 0x0180;
        switch (media->GetKind()) {
        case 2: mask |= 0x000A; break;
        case 3: mask |= 0x000B; break;
        // A kind-4 sample gets no open, folder or properties bit and keeps just the base.
        case 4: mask |= media->IsSample() ? 0 : 0x000B; break;
        case 8:
        case 9:
        case 11:
        case 12:
        // 0x0234 adds duplicate, copy, cut and edit, so a focused kind-8 item ends at 0x0180 |
        // 0x0234 = 0x03B4, before paste. Open and show in folder stay off for these kinds.
        case 13: mask |= 0x0234; break;
        default: break;
        }
    }
    if (CZEClipboard* clipboard = Clipboard()) {
        const CZEClipboardData* data = clipboard->GetData();
        // Paste depends on the clipboard alone, so it can be enabled in an empty bin. The two
        // tests correspond to the data kinds 1 and 4 that PasteFromClipboard takes.
        if ((data && data->GetKind() == 1) || clipboard->HasDataLike(SZE_CLIP_QUERY{4}))
            mask |= 0x0040;
    }
    m_nCommandMask = mask;
    return mask;
}

bool CZEMediaDlg::IsCommandEnabled(ui::UINT id) const
{
    for (const auto& command : kCommands)
        if (command.id == id)
            return (m_nCommandMask & command.bit) != 0;
    return false;
}

bool CZEMediaDlg::ShowContextMenu(int x, int y)
{
    // Must come before the loop below, which asks IsCommandEnabled and would otherwise grey the
    // items by the mask of an earlier opening.
    ComputeCommandMask();
    ui::HMENU menu = ui::LoadMenu(ZE_MEDIA_MENU);
    if (!menu)
        return false;
    for (const auto& command : kCommands)
        ui::EnableMenuItem(menu, command.id,
                           ui::MF_BYCOMMAND | (IsCommandEnabled(command.id) ? ui::MF_ENABLED : ui::MF_GRAYED));
    return ZE_ShowPopupMenu(ZE_GetContextMenuMgr(), menu, x, y, m_hWnd) != nullptr;
}

// True means the command was enabled and dispatched, not that it succeeded: the results of the
// called methods are dropped.
bool CZEMediaDlg::OnBinCommand(ui::UINT id)
{
    // A menu item is taken only while the mask of its opening allows it.
    if (!IsCommandEnabled(id))
        return false;
    switch (id) {
    case ZE_MEDIA_CMD_OPEN: OpenSelectedFile(); break;
    case ZE_MEDIA_CMD_SHOW_FOLDER: ShowSelectedInFolder(); break;
    case ZE_MEDIA_CMD_EDIT: EditSelected(); break;
    case ZE_MEDIA_CMD_PROPERTIES: ShowSelectedProperties(); break;
    case ZE_MEDIA_CMD_CUT: CopySelectionToClipboard(true); break;
    case ZE_MEDIA_CMD_COPY: CopySelectionToClipboard(false); break;
    case ZE_MEDIA_CMD_PASTE: PasteFromClipboard(); break;
    case ZE_MEDIA_CMD_DELETE: RemoveSelected(); break;
    case ZE_MEDIA_CMD_SNAPSHOT:
        ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_PREVIEW_SNAPSHOT);
        break;
    case ZE_MEDIA_CMD_DUPLICATE: DuplicateSelection(); break;
    default: return false;
    }
    return true;
}

bool CZEMediaDlg::OpenSelectedFile()
{
    CZEMediaData* media = FocusMedia(m_pMediaList.get());
    return media && OpenWithDesktop(media->GetPath());
}

bool CZEMediaDlg::ShowSelectedProperties()
{
    CZEMediaData* media = FocusMedia(m_pMediaList.get());
    if (!media)
        return false;
    if (media->GetKind() == 2) {
        CZEFileDetailInfoDlg dialog(media, this);
        dialog.DoModal();
        return true;
    }
    // Other kinds need the engine to describe the item, so without a clip manager, a plant or an
    // answer no dialog opens.
    CZEClipPlant* plant = m_pClipMgr ? m_pClipMgr->GetPlant() : nullptr;
    SZE_MEDIA_INFO info;
    if (!plant || !plant->GetMediaInfo(media->GetProducer(nullptr), info))
        return false;
    CZEFileDetailInfoDlg dialog(&info, this);
    dialog.DoModal();
    // The dialog works on a pointer to info, so the record may be cleared only after DoModal has
    // returned.
    ZE_ClearFileInfoRecord(info);
    return true;
}

bool CZEMediaDlg::ShowSelectedInFolder()
{
    CZEMediaData* media = FocusMedia(m_pMediaList.get());
    // The folder only: the desktop offers no portable way to select the
    // file in it.
    return media && media->GetPath() && *media->GetPath() &&
           OpenWithDesktop(ZE_FromQString(QFileInfo(ZE_ToQString(media->GetPath())).absolutePath()));
}

bool CZEMediaDlg::OpenWithDesktop(const CVXWString& path)
{
    const ui::HWND self = GetSafeHwnd();
    // The failure handler captures the window handle and a copy of the path instead of this, so it
    // does not depend on the bin still existing. If the window is gone by then, the message is
    // shown without an owner.
    return ZE_OpenWithDesktop(path, [self, path] {
        ZE_MessageBoxOK(ZE_DesktopOpenFailedText(path).GetString(), ui::IsWindow(self) ? self : nullptr);
    });
}

void CZEMediaDlg::EditSelected()
{
    CZEMediaData* media = FocusMedia(m_pMediaList.get());
    if (!media)
        return;
    if (media->GetKind() == 8)
        ZE_PostToMainFrame(ZE_FRAME_CMD_EDIT_PRESET_UNIT, 0);
    else if (media->GetKind() == 11)
        ZE_PostToMainFrame(ZE_FRAME_CMD_EDIT_MEDIA_UNIT, 0);
}

// Copies first and removes only after the copy succeeded, so a failed cut leaves the bin's items
// in place. Several items go through CopyClips; a single one gets a record of its own.
bool CZEMediaDlg::CopySelectionToClipboard(bool remove)
{
    CZEClipboard* clipboard = Clipboard();
    if (!clipboard || !(ContentsWord() & ZE_MEDIA_STATE_GENERATED))
        return false;
    const std::vector<CZEMediaData*> media = GetSelectedMedia();
    if (media.empty())
        return false;
    bool copied = false;
    if (media.size() > 1) {
        CVXPTRArray<CZEMediaData> items;
        for (CZEMediaData* item : media)
            items.Add(item);
        copied = clipboard->CopyClips(items) != 0;
    } else {
        clipboard->Drop();
        auto* record = new CZEClipCBData(clipboard);
        copied = record->CopyFromClip(media.front()) != 0;
        // SetData takes over the filled record; one that could not be filled was never handed on
        // and is deleted here.
        if (copied)
            clipboard->SetData(record);
        else
            delete record;
    }
    if (!copied)
        return false;
    if (remove)
        RemoveSelected();
    SetStateBits(ZE_MEDIA_STATE_COPIED, 0);
    return true;
}

// Works in two stages: the clipboard data makes new records, then each joins the pool and the
// list. Those that were accepted are gathered in one command, so a single undo takes back the
// whole paste.
bool CZEMediaDlg::PasteFromClipboard()
{
    CZEClipboard* clipboard = Clipboard();
    CZEClipboardData* data = clipboard ? clipboard->GetData() : nullptr;
    if (!m_pClipMgr || !m_pMediaList || !data || (data->GetKind() != 1 && data->GetKind() != 4))
        return false;
    // Each paste makes fresh items: the clipboard keeps its copy.
    std::vector<CZEMediaData*> made;
    // The data kind decides what MakeItem's result is cast to: kind 1 gives one record, kind 4 an
    // array of them. The two must stay matched, as static_cast checks nothing.
    if (data->GetKind() == 1) {
        if (auto* media = static_cast<CZEMediaData*>(data->MakeItem(nullptr)))
            made.push_back(media);
    } else if (std::unique_ptr<CZEObjArray> container{static_cast<CZEObjArray*>(data->MakeItem(nullptr))}) {
        // Taking the front entry shrinks the array, which ends the loop, and moves the record out
        // before the container is destroyed. Null entries are dropped.
        while (!container->IsEmpty())
            if (auto* media = static_cast<CZEMediaData*>(container->TakeAt(0)))
                made.push_back(media);
    }
    if (made.empty())
        return false;
    auto command = std::make_unique<CZEMediaBinCmd>();
    CZEMediaDataPool* pool = m_pClipMgr->GetNormalPool();
    for (size_t i = 0; i < made.size(); ++i) {
        // Just the final item asks to be selected: of three pasted items, the one at i = 2.
        const bool last = i + 1 == made.size();
        pool->Add(made[i]);
        // AddMediaItem lets a record the list refuses go again.
        if (AddMediaItem(made[i], false, last, true) < 0)
            continue;
        // The pool position is read after the item was accepted, and refused items are left out,
        // so the command holds only records that are in the bin.
        command->AddItem(m_pClipMgr, made[i], pool->IndexOf(made[i]));
    }
    // When every item was refused, no empty step reaches the undo list.
    if (command->GetCount() == 0)
        return false;
    m_pMediaList->UpdateLayout(true);
    PreviewFocus();
    UpdateSelectionState();
    ZE_PushMediaBinCmd(std::move(command));
    return true;
}

// Goes through the program's clipboard, so it replaces what was there and has the copy command's
// limit to generated items. If the copy fails, nothing is pasted, which keeps older clipboard
// contents from being inserted instead.
bool CZEMediaDlg::DuplicateSelection() { return CopySelectionToClipboard(false) && PasteFromClipboard(); }
