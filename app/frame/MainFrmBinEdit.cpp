// The frame's edit commands (cut, copy, paste, delete, duplicate) while the
// media bin is the active part: the preview shows no timeline (the plant is
// not in timeline mode) and the bin has a focused item, or, for paste, the
// clipboard holds media-bin items. Otherwise the commands go on to the
// timeline. Sub-command 20 (paste media as new) is the bin's alone.
#include "MainFrm.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipboardData.h"
#include "ZEMediaDlg.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEMenuCommands.h"

namespace {

bool ClipboardHoldsBinItems()
{
    const auto* clipboard = dynamic_cast<const CZEClipboard*>(ZE_GetClipboard());
    const CZEClipboardData* data = clipboard ? clipboard->GetData() : nullptr;
    return data && (data->GetKind() == 1 || data->GetKind() == 4);
}

} // namespace

bool CMainFrame::BinEditCommand(int sub)
{
    CZEMediaDlg* bin = MediaBin();
    CZEClipMgr* manager = ClipManager();
    const CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr;
    if (!bin || !plant || plant->GetPreviewMode() == ZE_PREVIEW_TIMELINE)
        return false;
    const int32_t contents = ZE_GetAppStateWord(ZE_WORD_CONTENTS);
    const bool focused = (contents & ZE_MEDIA_STATE_FOCUS) != 0;
    const bool editOpen = (ZE_GetAppStateWord(ZE_WORD_DOCUMENT) & ZE_DOC_EDIT_OPEN) != 0;
    switch (sub) {
    case ZE_MENU_CMD_CUT:
    case ZE_MENU_CMD_COPY:
        if (!focused || editOpen)
            return false;
        bin->CopySelectionToClipboard(sub == ZE_MENU_CMD_CUT);
        return true;
    case ZE_MENU_CMD_PASTE:
        if (!ClipboardHoldsBinItems())
            return false;
        bin->PasteFromClipboard();
        return true;
    case ZE_MENU_CMD_DELETE:
        if (!focused || editOpen)
            return false;
        bin->RemoveSelected();
        return true;
    case ZE_MENU_CMD_DUPLICATE:
        PasteMediaAsNew();
        return true;
    default: return false;
    }
}

bool CMainFrame::PasteMediaAsNew()
{
    CZEMediaDlg* bin = MediaBin();
    CZEClipMgr* manager = ClipManager();
    const CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr;
    if (!bin || !plant || (ZE_GetAppStateWord(ZE_WORD_DOCUMENT) & ZE_DOC_EDIT_OPEN))
        return false;
    constexpr int32_t kNeeded = ZE_MEDIA_STATE_FOCUS | ZE_MEDIA_STATE_PAGE | ZE_MEDIA_STATE_GENERATED;
    if ((ZE_GetAppStateWord(ZE_WORD_CONTENTS) & kNeeded) != kNeeded || !(ZE_GetAppStateWord(ZE_WORD_PREVIEW) & ZE_PREVIEW_WORD_PRODUCER) ||
        plant->GetPreviewMode() != ZE_PREVIEW_PRODUCER)
        return false;
    return bin->DuplicateSelection();
}
