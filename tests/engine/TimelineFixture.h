// A small timeline for the preview tests: the multitrack on a preview profile
// (with its placement tractor), tracks made through it and clips of one
// colour. Test thread only; MLT must run (vxtest::MltTest).
#pragma once

#include <memory>
#include <vector>

#include "ColourProducer.h"
#include "EngineTestServices.h"
#include "VXMIProfile.h"
#include "VXMultiTrack.h"
#include "VXRProducer.h"
#include "VXTrack.h"
#include "VXTractor.h"
#include "VXVirtualTractor.h"

namespace vxtest {

class TimelineFixture {
public:
    explicit TimelineFixture(CVXMIProfile* profile)
        : m_profile(profile), m_timeline(std::make_unique<CVXMultiTrack>(profile, &CVXVirtualTractor::Make))
    {
        RegisterEngineStandIns();
    }
    ~TimelineFixture()
    {
        m_tracks.clear();
        m_timeline.reset();
        for (CVXRProducer* clip : m_clips)
            clip->Release();
    }
    TimelineFixture(const TimelineFixture&) = delete;
    TimelineFixture& operator=(const TimelineFixture&) = delete;

    // A clip of one colour, frames 0 .. length - 1, kept until the end.
    CVXRProducer* Clip(const char* colour, int length)
    {
        auto* clip = NewColourProducer(m_profile, colour);
        clip->Set("length", length);
        clip->SetSection(0, length - 1);
        m_clips.push_back(clip);
        return clip;
    }
    // A new track holding clip (may be null) from frame 0.
    CVXTrack* Track(int video, CVXRProducer* clip)
    {
        CVXTrack* track = m_timeline->AddTrack(video);
        if (!track)
            return nullptr;
        if (clip)
            track->AppendClip(clip, 0, clip->GetClipLength() - 1);
        m_tracks.emplace_back(track);
        return track;
    }
    // The tractor cut to its content, as playback does.
    void CutToContent() { Tractor()->SetBaseLength(Tractor()->GetContentLength(0)); }

    CVXMultiTrack* Timeline() const { return m_timeline.get(); }
    CVXTractor* Tractor() const { return m_timeline->GetTractor(); }

private:
    CVXMIProfile* m_profile;
    std::unique_ptr<CVXMultiTrack> m_timeline;
    std::vector<std::unique_ptr<CVXTrack>> m_tracks;
    std::vector<CVXRProducer*> m_clips;
};

} // namespace vxtest
