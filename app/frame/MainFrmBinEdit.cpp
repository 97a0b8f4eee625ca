// The frame's edit commands (cut, copy, paste, delete, duplicate) while the
// media bin is the active part: the preview shows no timeline (the plant is
// not in timeline mode) and the bin has a focused item, or, for paste, the
// clipboard holds media-bin items. Otherwise the commands go on to the
// timeline.
#include "MainFrm.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipboardData.h"
#include "ZEMediaDlg.h"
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
        if (focused && (contents & ZE_MEDIA_STATE_PAGE) && (contents & ZE_MEDIA_STATE_GENERATED) &&
            plant->GetPreviewMode() == ZE_PREVIEW_PRODUCER)
            bin->DuplicateSelection();
        return true;
    default: return false;
    }
}
