/*
 * Switches the clip plant and the engine over to rendering one source, and back to the preview
 * afterwards. A source has to be chosen first, because Begin and End do nothing while the low four
 * bits of m_nSource are 0. Choosing one resets the object, so ZE_SOURCE_KEEP_PROJECT can only be
 * added after that. Begin stores the shown position for End to seek to, and both hold the refresh
 * locks of plant and engine while they switch.
 */
#include "ZEFrameSourceInfo.h"

#include "VXExportSettings.h"
#include "VXGeometry.h"
#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZESettingStore.h"

ST_SIZE ZE_ProjectOutputSize(CVXInterface* engine)
{
    ST_SIZE size{};
    if (!engine)
        return size;
    engine->GetProjectSize(&size);
    if (size.width > 0 && size.height > 0)
        return size;
    int profile[2] = {0, 0};
    engine->GetProfileSize(profile);
    return ST_SIZE{profile[0], profile[1]};
}

void CZEFrameSourceInfo::Reset()
{
    if (m_pTrackClip && m_pPlant && m_pPlant->GetEngine())
        m_pPlant->GetEngine()->ReleaseObject(&m_pTrackClip);
    m_pTrackClip = nullptr;
    m_nPosition = 1;
    m_fSavedRate = m_fRate = 25.0;
    m_nSource = 0;
    m_pUnit = nullptr;
    m_size[0] = m_size[1] = 0;
}

int CZEFrameSourceInfo::SetSource(CZEMediaData* unit)
{
    Reset();
    if (unit) {
        // Reset has already run, so a refused unit leaves no source at all and a following Begin
        // answers 0.
        if (!unit->GetProducer(nullptr))
            return 0;
        m_nSource = ZE_SOURCE_UNIT;
        m_pUnit = unit;
    } else {
        m_nSource = ZE_SOURCE_TIMELINE;
    }
    return 1;
}

void CZEFrameSourceInfo::SetTrackClip(CVXIFObject* trackClip, int position)
{
    // Must come before the assignments: it would release the new clip and put the position back to
    // 1.
    Reset();
    m_nSource = ZE_SOURCE_TRACK_CLIP;
    m_pTrackClip = trackClip;
    m_nPosition = position;
}

SZE_EXPORT_SOURCE CZEFrameSourceInfo::ExportSource() const
{
    // The mask drops the ZE_SOURCE_KEEP_PROJECT bit: 0x11 & 0x0F is 1, still a unit.
    const bool unit = (m_nSource & 0x0F) == ZE_SOURCE_UNIT;
    return {m_size[0], m_size[1], unit ? 1 : 0, unit ? m_pUnit : nullptr};
}

int CZEFrameSourceInfo::Begin()
{
    if (!(m_nSource & 0x0F))
        return 0;
    CVXInterface* engine = m_pPlant->GetEngine();
    m_fRate = m_fSavedRate = engine->GetFPS();
    // A stored rate of 0 (the settings' reset and missing value) means the
    // project's rate: the encoder keeps it too. The project keeps its own
    // rate either way: the engine's export converts to the output rate, so the
    // progress counts frames at m_fRate.
    double stored = 0.0;
    if (CZESettingStore* settings = ZE_GetSettingStore())
        settings->GetValue(EVX_EXPORT_VIDEO, EVX_EXPID_FRAME_RATE, stored);
    // With a project at 25 and a stored rate of 30, m_fRate becomes 30 and m_fSavedRate stays 25;
    // a stored 0 leaves both at 25.
    if (stored > 0.0)
        m_fRate = stored;
    m_nSavedPosition = engine->GetShownFramePosition();
    m_pPlant->CallCommand("BackupProfile", VXValue());
    m_pPlant->SetRefreshLock(true);
    engine->SetRefreshLock(1);
    if (m_nSource & ZE_SOURCE_KEEP_PROJECT) {
        const ST_SIZE size = ZE_ProjectOutputSize(engine);
        m_size[0] = size.width;
        m_size[1] = size.height;
    } else if (CZESettingStore* settings = ZE_GetSettingStore()) {
        settings->GetValue(EVX_EXPORT_VIDEO, EVX_EXPID_WIDTH, m_size[0]);
        settings->GetValue(EVX_EXPORT_VIDEO, EVX_EXPID_HEIGHT, m_size[1]);
    }
    if ((m_nSource & 0x0F) == ZE_SOURCE_TRACK_CLIP)
        m_pPlant->ShowTrackClipForOutput(m_pTrackClip, m_nPosition);
    // Follows the size step because ExportSource passes m_size on.
    if (m_pManager)
        m_pManager->BeginExportProxies(ExportSource());
    m_pPlant->SetRefreshLock(false);
    engine->SetRefreshLock(0);
    return 1;
}

void CZEFrameSourceInfo::End()
{
    if (!(m_nSource & 0x0F))
        return;
    CVXInterface* engine = m_pPlant->GetEngine();
    m_pPlant->SetRefreshLock(true);
    engine->SetRefreshLock(1);
    m_pPlant->CallCommand("BackupProfile", VXValue());
    if (m_pManager)
        m_pManager->EndExportProxies(ExportSource());
    if ((m_nSource & 0x0F) == ZE_SOURCE_TRACK_CLIP)
        m_pPlant->ShowTimelineAt(-1);
    m_pPlant->SetRefreshLock(false);
    engine->SetRefreshLock(0);
    // The seek waits until both locks are off and the timeline is back in place of a track clip.
    m_pPlant->Seek(m_nSavedPosition, false);
}
