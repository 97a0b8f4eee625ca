// The first clip's question: media put on a timeline whose video rows hold
// no clip yet offers its picture size and frame rate to the project.
#include "VXGeometry.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEMediaData.h"
#include "ZEMessageBox.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackProfile.h"
#include "ZETrackWnd.h"
#include "ui/kit/Dialog.h"

namespace {

// One item that is not blank, in any row, settles the answer; empty rows and rows of blank items
// count as holding no clip. The row pointers must not be null.
bool VideoRowsHoldAClip(const CZETrackRowArray& rows)
{
    for (const CZETrackListCtrl* row : rows)
        for (int i = 0; i < row->GetItemCount(); ++i)
            if (!row->GetTrackItem(i)->IsBlank())
                return true;
    return false;
}

} // namespace

// Returns 1 only after the user accepts. The size and rate are written just before that, so on
// every 0 the caller's values stay untouched.
int CZETrackWnd::AskMatchProfile(CZEMediaData* media, int size[2], double& rate)
{
    const CZETrackListCtrl* active = GetActiveRow();
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    // The order matters: plant is null whenever m_pManager is, so testing it first guards the
    // HasEngine call.
    if (!media || !active || active->GetKind() != 0 || !plant || !m_pManager->HasEngine() ||
        VideoRowsHoldAClip(GetRows(0)))
        return 0;
    const int kind = media->GetKind();
    CVXIFObject* producer = media->GetProducer(nullptr);
    if (kind == 4 || kind == 10 || !producer)
        return 0;
    int pictureWidth = 0, pictureHeight = 0;
    if (kind == 2)
        m_pManager->GetClipResolution(producer, &pictureWidth, &pictureHeight);
    const bool sizedPicture = kind == 2 && pictureWidth > 0 && pictureHeight > 0;
    SZE_MEDIA_INFO info;
    const bool read = plant->GetMediaInfo(producer, info);
    // A failed read is tolerated only for a kind 2 medium with a positive size, since that branch
    // below never looks at info.
    if (!read && !sizedPicture)
        return 0;
    ST_SIZE projectSize{};
    m_pManager->GetProjectSize(&projectSize);
    const SZE_PROFILE project{projectSize.width, projectSize.height, m_pManager->GetFPS()};
    SZE_PROFILE candidate;
    // A sized picture brings no rate of its own, so the project's goes in: 4000 by 3000 in a 25
    // fps project is tried at 25.
    if (sizedPicture) {
        if (!ZE_MakeProfileCandidate(pictureWidth, pictureHeight, project.rate, candidate))
            return 0;
    } else if (info.videoCodec.empty() || !info.video ||
               !ZE_MakeProfileCandidate(info.video->width, info.video->height, info.video->frameRate, candidate)) {
        return 0;
    }
    if (!ZE_ProfilesDiffer(project, candidate))
        return 0;
    const int buttons[2] = {ui::kit::IDOK, ui::kit::IDCANCEL};
    if (ZE_MessageBoxTwoChoices(ZE_FormatProfileQuestion(project, candidate).GetString(), buttons) != ui::kit::IDOK)
        return 0;
    size[0] = candidate.width;
    size[1] = candidate.height;
    rate = candidate.rate;
    return 1;
}
