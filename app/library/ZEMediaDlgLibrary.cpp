// The bin's library entries put to use: a sample is previewed or added to
// the pool from the program's sample pack, a background entry becomes a
// generated unit in the pool; the samples, backgrounds and favourites lists
// reach them by their clicks and add marks.
#include "VXInterface.h"
#include "ZEAutoBackup.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEFrameCommands.h"
#include "ZEMediaBinCmd.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZENotify.h"
#include "ZEObjListCtrl.h"
#include "ZEResData.h"
#include "ZEQtText.h"
#include "ZEWnd.h"

namespace {

CZEExtraRegObjData* FocusEntry(CZEObjListCtrl* list)
{
    return list && list->m_current.item ? dynamic_cast<CZEExtraRegObjData*>(list->m_current.item->m_pData) : nullptr;
}

} // namespace

int CZEMediaDlg::AddSample(int number, const VXWChar* title, bool add, bool select)
{
    if (!m_pClipMgr || !m_pClipMgr->GetPlant())
        return -1;
    CZEClipPlant* plant = m_pClipMgr->GetPlant();
    CVXIFObject* previous = m_pPendingPreview;
    m_pPendingPreview = nullptr;
    int index = -1;
    {
        CZEBackupBatch batch;
        CVXWString path;
        if (!ZE_ExtractSampleMusic(number, path)) {
            m_pClipMgr->SetPreviewMode(ZE_PREVIEW_PRODUCER, nullptr, nullptr);
        } else {
            bool added = false;
            if (add) {
                const int before = m_pClipMgr->GetNormalPool()->GetCount();
                index = AddSampleFile(path.GetString(), title, number, select);
                added = m_pClipMgr->GetNormalPool()->GetCount() > before;
            }
            if (!added) {
                // Heard, not added: the file plays in the preview until the
                // next sample takes its place.
                index = -1;
                m_pPendingPreview = plant->OpenFileProducer(ZE_ToUtf8(path).c_str(), 4, 0.0f, -1, 0);
                if (m_pPendingPreview)
                    m_pClipMgr->SetPreviewMode(ZE_PREVIEW_PRODUCER, m_pPendingPreview, nullptr);
            }
        }
    }
    if (previous) {
        if (!m_pPendingPreview)
            m_pClipMgr->SetPreviewMode(ZE_PREVIEW_PRODUCER, nullptr, nullptr);
        if (CVXInterface* engine = m_pClipMgr->Engine())
            engine->ReleaseObject(&previous);
    }
    return index;
}

void CZEMediaDlg::ReleasePendingPreview()
{
    if (!m_pPendingPreview)
        return;
    CVXIFObject* producer = m_pPendingPreview;
    m_pPendingPreview = nullptr;
    if (!m_pClipMgr)
        return;
    m_pClipMgr->SetPreviewMode(ZE_PREVIEW_PRODUCER, nullptr, nullptr);
    if (CVXInterface* engine = m_pClipMgr->Engine())
        engine->ReleaseObject(&producer);
}

int CZEMediaDlg::AddBackgroundUnit(int type, const VXWChar* title, int thumb, int subType)
{
    if (!m_pClipMgr)
        return -1;
    CZEBackupBatch batch;
    int params[1] = {subType};
    CZEMediaData* unit =
        m_pClipMgr->CreateNormalUnitData(8, type, subType == -1 ? nullptr : params, thumb, title, 0, -1, -1);
    if (!unit)
        return -1;
    // With a preset anchor the unit is kept when its edit ends; without one
    // at once.
    const bool edit = m_pPreSet != nullptr;
    const int index = AddMediaItem(unit, edit, true, true);
    if (index >= 0 && !edit) {
        auto command = std::make_unique<CZEMediaBinCmd>();
        command->AddItem(m_pClipMgr, unit, m_pClipMgr->GetNormalPool()->IndexOf(unit));
        ZE_PushMediaBinCmd(std::move(command));
    }
    return index;
}

void CZEMediaDlg::OnLibraryListNotify(int code, ui::Wnd* sender)
{
    auto* list = static_cast<CZEObjListCtrl*>(sender);
    CZEExtraRegObjData* entry = FocusEntry(list);
    if (!entry || !m_pClipMgr)
        return;
    const bool fromSamples = sender == m_pSampleList.get(), fromBackgrounds = sender == m_pBackgroundList.get();
    const bool sample = entry->GetKind() == 10, background = entry->GetKind() == 8;
    if (sample && (fromSamples || sender == m_pFavouriteList.get())) {
        if (code == ZE_NOTIFY_CLICKED) {
            AddSample(entry->GetSubType(), entry->GetName(), false, false);
            ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
        } else if (AddSample(entry->GetSubType(), entry->GetName(), true, true) >= 0 || !fromSamples) {
            // Back to the media page, where the new item shows.
            const int32_t mediaPage = 0;
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, 14, 4, &mediaPage);
        } else {
            ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
        }
        return;
    }
    if (background && (fromBackgrounds || sender == m_pFavouriteList.get())) {
        const int index = AddBackgroundUnit(entry->GetType(), entry->GetName(), entry->GetThumbID(), entry->GetSubType());
        if (index < 0)
            return;
        if (code == ZE_NOTIFY_CLICKED) {
            ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_PRESET_UNIT, 0);
        } else {
            // The add mark adds without an edit: the unit is kept at once.
            EndPresetEdit(0);
        }
    }
}
