#include "VXPartTractor.h"

#include "VXLog.h"
#include "VXMultiTrack.h"
#include "VXRCTrack.h"
#include "VXRTRTorProcucer.h"
#include "VXRTrackClip.h"

CVXPartTractor::~CVXPartTractor()
{
    CVXBaseTractor::ReleaseTracks();
}

int CVXPartTractor::Init(CVXMIProfile* profile)
{
    ReleaseTracks();
    CreateBaseTrack(profile);
    if (!m_pVideo) {
        m_pVideo.reset(CreateTrack(profile, 1, -1));
        m_pAudio.reset(CreateTrack(profile, 0, -1));
    }
    return 1;
}

CVXTrack* CVXPartTractor::NewTrack(CVXMIProfile* profile) { return new CVXRCTrack(profile); }

void CVXPartTractor::EmptyTracks()
{
    for (CVXTrack* track : {m_pAudio.get(), m_pVideo.get()})
        if (track)
            for (int i = track->GetCount() - 1; i >= 0; --i)
                track->Remove(i);
}

void CVXPartTractor::DropTrack(std::unique_ptr<CVXTrack>& track)
{
    if (!track)
        return;
    const int count = GetCount();
    for (int i = GetFirstUserIndex(); i < count; ++i) {
        if (mlt_tractor_get_track(GetTractorHandle(), i) == track->GetProducerHandle()) {
            RemoveTrackAt(i - GetFirstUserIndex());
            break;
        }
    }
    track.reset();
}

void CVXPartTractor::ReleaseTracks()
{
    EmptyTracks();
    DropTrack(m_pAudio);
    DropTrack(m_pVideo);
    CVXBaseTractor::ReleaseTracks();
}

CVXRTRTorProcucer* CVXPartTractor::Create(CVXMultiTrack* timeline, CVXRTrackClip* clip, int video)
{
    if (!timeline || !clip)
        return nullptr;
    timeline->SetPartTractor(nullptr);
    auto part = std::make_unique<CVXPartTractor>(timeline->GetProfile());
    CVXPartTractor* tractor = part.get();
    timeline->SetPartTractor(std::move(part));
    CVXRTRTorProcucer* record = nullptr;
    if (tractor->Init(timeline->GetProfile())) {
        CVXTrack* track = video ? tractor->GetVideoTrack() : tractor->GetAudioTrack();
        if (track && track->Add(clip, 0, -1) != -1) {
            tractor->SetBaseLength(tractor->GetContentLength(0));
            record = CVXRTRTorProcucer::GetTractorProducer(tractor);
        }
    }
    if (!record) {
        VXI_LogOut(EVX_LOG_ERROR, "No track-clip preview could be made");
        timeline->SetPartTractor(nullptr);
    }
    return record;
}
