// CVXTrack: one user track of the timeline (or the base track): a play list
// whose framework properties say whether it carries video ("VIDEO"), what is
// hidden ("hide": 1 picture, 2 sound) and which producer fills its gaps
// ("blank_clip"). Each cut gets a track-clip render unit, held by the cut.
// Several wrappers may stand for one framework track, each with its own
// reference. User-interface thread.
#pragma once

#include "VXPlayList.h"
#include "VXRTrackClip.h"

class VX_API CVXTrack : public CVXPlayList {
public:
    explicit CVXTrack(CVXMIProfile* profile) : CVXPlayList(profile) {}

    // Appends a cut of producer and gives it its unit; its index, or -1.
    int AppendClip(CVXMIProducer* producer, int in, int out);
    // Gives the cut at index a track-clip unit when it has none.
    virtual void CreateClipUnit(int index);

    // Takes the cut out (its mixes ended) and leaves a blank as long as it was.
    int ReplaceToBlank(int index) override;
    // Takes the cut out, ending every cross-fade that touches it and dropping
    // the unit reference the cut held.
    int Remove(int index) override;
    // Re-times every cut to a new frame rate; 0 when empty or rates equal.
    int ReCalcDuration(double oldRate, double newRate) override;
    // As above, sharing the parents already re-timed with other tracks.
    int ReCalcDuration(double oldRate, double newRate, CVXRetimedParents& retimed);

    int IsVideo() const;
    // audio 1 addresses the sound bit (2), anything else the picture bit (1).
    void SetHide(int audio, int hide);
    int GetHide() const;

    // The cut at index plays at speedPercent (reverse, pitch kept as given);
    // the play list takes the cut's new section.
    void ApplyClipSpeed(int index, int speedPercent, int maxSpan, int reverse, int keepPitch,
                        double* rate = nullptr, int recompute = 0);
    // Gives the cut at index the media of source (null: only re-applies the
    // cut's section); 1 when the media was taken.
    int ReplaceSource(CVXMIProducer* source, int index, int flag);

protected:
    // Plain removal, shared by the part tractor's tracks.
    int RemoveCut(int index) { return CVXPlayList::Remove(index); }
};
