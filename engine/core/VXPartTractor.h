// CVXPartTractor: the small tractor of the track-clip preview: the base track,
// one video and one audio track (CVXRCTrack), carrying one cut of the
// timeline alone. Owned by the multitrack while the engine is in the
// track-clip mode; user-interface thread.
#pragma once

#include <memory>

#include "VXBaseTractor.h"

class CVXMultiTrack;
class CVXRTRTorProcucer;
class CVXRTrackClip;

class VX_API CVXPartTractor : public CVXBaseTractor {
public:
    explicit CVXPartTractor(CVXMIProfile* profile) : CVXBaseTractor(profile) {}
    ~CVXPartTractor() override;

    // Base, video and audio track; 1.
    int Init(CVXMIProfile* profile) override;
    // A new CVXRCTrack.
    CVXTrack* NewTrack(CVXMIProfile* profile) override;
    // Empties and drops the video and audio tracks, then the base track.
    void ReleaseTracks() override;
    // Removes every cut of the audio track, then of the video track.
    void EmptyTracks();

    CVXTrack* GetVideoTrack() const { return m_pVideo.get(); }
    CVXTrack* GetAudioTrack() const { return m_pAudio.get(); }

    // Makes timeline's part tractor around the clip's cut (on its video track
    // when video is set, else its audio track), replacing any earlier one;
    // its producer record, or null (no part tractor is left then).
    static CVXRTRTorProcucer* Create(CVXMultiTrack* timeline, CVXRTrackClip* clip, int video);

private:
    void DropTrack(std::unique_ptr<CVXTrack>& track);

    std::unique_ptr<CVXTrack> m_pVideo;
    std::unique_ptr<CVXTrack> m_pAudio;
};
