#include "VXMultiTrack.h"

#include <algorithm>
#include <cmath>

#include "VXLog.h"
#include "VXMIProfile.h"
#include "VXTractor.h"
#include "VXTrack.h"
#include "VXVirtualTractor.h"

CVXMultiTrack::CVXMultiTrack(CVXMIProfile* profile, PlacementMaker placementMaker)
    : m_pProfile(profile), m_pPlacementMaker(placementMaker)
{
}

CVXMultiTrack::~CVXMultiTrack()
{
    ReleasePartTractor();
    // The placement undoes its changes while the timeline still stands.
    m_pPlacement.reset();
    m_pTractor.reset();
    m_pBlank.reset();
}

void CVXMultiTrack::SetPartTractor(std::unique_ptr<CVXBaseTractor> partTractor)
{
    ReleasePartTractor();
    m_pPartTractor = std::move(partTractor);
}

void CVXMultiTrack::ReleasePartTractor()
{
    if (m_pPartTractor)
        m_pPartTractor->ReleaseTracks();
    m_pPartTractor.reset();
}

int CVXMultiTrack::EnsureTractor()
{
    if (m_pTractor)
        return 1;
    m_pTractor = std::make_unique<CVXTractor>(m_pProfile);
    if (!m_pTractor->Init(m_pProfile)) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXMultiTrack: the timeline tractor cannot start");
        return 0;
    }
    // A length set before the first track holds for the new base track too.
    if (m_nLength != CVXBaseTractor::kBaseLength)
        m_pTractor->SetBaseLength(m_nLength);
    if (!m_pBlank) {
        m_pBlank = std::make_unique<CVXMIProducer>(m_pProfile, "VXDRENDER.Mem", nullptr);
        if (!m_pBlank->GetProducerHandle())
            VXI_LogOut(EVX_LOG_WARNING, "CVXMultiTrack: the blank producer \"VXDRENDER.Mem\" cannot be made");
    }
    if (m_pPlacementMaker)
        m_pPlacement = m_pPlacementMaker(m_pTractor.get());
    return 1;
}

CVXTrack* CVXMultiTrack::AddTrack(int video)
{
    return InsertTrack(video, -1);
}

CVXTrack* CVXMultiTrack::InsertTrack(int video, int index)
{
    // A tractor that could not start has no base track: it takes no tracks.
    if (!EnsureTractor() || !m_pTractor->GetBaseTrack())
        return nullptr;
    CVXTrack* track = m_pTractor->CreateTrack(m_pProfile, video, index);
    if (track && m_pBlank && m_pBlank->GetProducerHandle())
        track->Set("blank_clip", static_cast<void*>(m_pBlank->GetProducerHandle()));
    // A standing placement follows the tractor's new indices.
    if (track && m_pPlacement)
        m_pPlacement->TrackInserted(track);
    return track;
}

void CVXMultiTrack::SetLength(int frames)
{
    if (!m_pProfile)
        return;
    const float fps = static_cast<float>(m_pProfile->GetFPS());
    const int fiveMinutes = static_cast<int>(std::trunc(fps * 300.0f));
    const int content = m_pTractor ? m_pTractor->GetContentLength(0) : 0;
    // A minute past the content, and never under five minutes.
    const int minimum = std::max(content + static_cast<int>(std::trunc(fps * 60.0f)), fiveMinutes);
    if (frames < minimum || frames == m_nLength)
        return;
    m_nLength = frames;
    if (m_pTractor)
        m_pTractor->SetBaseLength(frames);
}
