/*
 * Edits one track's play list so that units, cross-fades, sections and speeds of its cuts stay in
 * step with the list. Cuts are addressed by index through views from GetTrackClip, held only while
 * a step needs them. A warp speed of -1.0 stands for a cut that is not time-warped and 1.0 for
 * normal speed. Changing speed or source follows a fixed order: change the cut, then call
 * UpdateList, then SetSection.
 */
#include "VXTrack.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "VXLog.h"
#include "VXMIEditLock.h"
#include "VXRObjUnit.h"
#include "VXRTrackClip.h"
#include "VXRTrackClipUnit.h"

namespace {

// A null cut is let through, so Remove can hand over a neighbour's handle unchecked.
void ClearMix(mlt_producer cut)
{
    if (!cut)
        return;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(cut);
    mlt_properties_set_int(properties, "mix_in", 0);
    mlt_properties_set_int(properties, "mix_out", 0);
}

} // namespace

int CVXTrack::IsVideo() const
{
    return GetPropertyHandle() && GetInt("VIDEO") ? 1 : 0;
}

int CVXTrack::GetHide() const
{
    return GetPropertyHandle() ? GetInt("hide") : 0;
}

void CVXTrack::SetHide(int audio, int hide)
{
    if (!GetPropertyHandle())
        return;
    // Only the addressed bit moves: with bits at 3, audio 1 and hide 0, 3 & ~2 leaves 1, so the
    // picture stays hidden.
    const int bit = audio == 1 ? 2 : 1;
    const int bits = GetInt("hide");
    Set("hide", hide ? bits | bit : bits & ~bit);
}

int CVXTrack::AppendClip(CVXMIProducer* producer, int in, int out)
{
    if (!EnsureLoaded())
        return -1;
    const int index = CVXMIPlayList::Add(producer, in, out);
    if (index != -1)
        CreateClipUnit(index);
    return index;
}

void CVXTrack::CreateClipUnit(int index)
{
    CVXRTrackClipPtr view(GetTrackClip(index, 0, 0));
    // A unit may turn up on the view or through its producer; either one ends the call, so no
    // second unit is made.
    if (!view || view->GetObjUnit())
        return;
    if (CVXRObjUnit::FromProducer(view.get()))
        return;
    // On an audio track only the sound of the media counts.
    view->LoadFrameType(IsVideo() ? EVX_OBJ_NONE : EVX_OBJ_AUDIO);
    auto* unit = new CVXRTrackClipUnit(view.get());
    unit->GiveHoldTo(view.get());
    view->SetObjUnit(unit);
}

int CVXTrack::ReplaceToBlank(int index)
{
    if (!GetPlayListHandle())
        return 0;
    int length = 0;
    {
        // The view lives only in this block, so it is gone before Remove takes out the cut it
        // stands for. A cut of 50 frames then hands 49 to InsertBlank.
        CVXRTrackClipPtr view(GetTrackClip(index, 0, 0));
        if (!view)
            return 0;
        length = view->GetLength();
    }
    const int removed = Remove(index);
    if (removed)
        InsertBlank(index, length - 1);
    return removed;
}

int CVXTrack::Remove(int index)
{
    if (!GetPlayListHandle())
        return 0;
    // Counted before the removal, while index + 1 still means the right-hand neighbour.
    const int count = GetCount();
    if (index > 0)
        ClearMix(GetClipHandle(index - 1));
    // The unit reference and the mixes go while the cut is still in the list. The view ends with
    // this block, ahead of the removal itself.
    if (CVXRTrackClipPtr view{GetTrackClip(index, 0, 1)}) {
        if (mlt_producer parent = view->GetCutParent())
            mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(parent), "mlt_mix", 0);
        ClearMix(view->GetProducerHandle());
        CVXRObjUnit::DropHold(view.get());
    }
    if (index + 1 < count)
        ClearMix(GetClipHandle(index + 1));
    return CVXMIPlayList::Remove(index);
}

int CVXTrack::ReCalcDuration(double oldRate, double newRate)
{
    // Starts empty, so the sharing of re-timed parents stays within this one track.
    CVXRetimedParents retimed;
    return ReCalcDuration(oldRate, newRate, retimed);
}

int CVXTrack::ReCalcDuration(double oldRate, double newRate, CVXRetimedParents& retimed)
{
    const int count = GetCount();
    if (count == 0 || oldRate == newRate)
        return 0;
    for (int i = 0; i < count; ++i) {
        CVXRTrackClipPtr view(GetTrackClip(i, 1, 1));
        if (!view)
            continue;
        const double speed = view->GetWarpSpeed();
        const int reverse = view->GetWarpReverse();
        if (speed == -1.0 && reverse == 0) {
            view->ReCalcDuration(oldRate, newRate, retimed);
        } else {
            // Back to normal speed, re-time, then the old speed again. The
            // section at normal speed is worked out here, at the old rate:
            // the time-warp producer would read the section's frames at the
            // profile's rate, which is already the new one, and each round
            // trip would stretch the clip.
            int in = 0;
            int out = 0;
            view->GetSection(in, out);
            // Noted before scaling: a section that ran to the clip's last frame goes back to the
            // last frame below, whatever the rounding gives.
            const bool outAtEnd = out >= view->GetClipLength() - 1;
            // Turns section frames into frames at normal speed: at speed 2.0, frames 30 to 59
            // become 60 to 119. The sign is left out here, but the percentage for ApplyClipSpeed
            // keeps it.
            const double factor = speed == -1.0 ? 1.0 : std::fabs(speed);
            in = static_cast<int>(std::floor(in * factor + 0.5));
            // The end is the boundary after the last frame, as the re-timing
            // scales it (150 frames at half speed hold 75 of the media, not
            // 76): a frame-rate change and back keeps the clip's length.
            out = static_cast<int>(std::floor((out + 1) * factor + 0.5)) - 1;
            view->SetWarpSpeed(100, -1, 0, &oldRate, 1);
            view->SetWarpReverse(0);
            view->SetWarpPitch(0);
            // Asked again because the clip was just set to normal speed; the length read earlier
            // belonged to the old speed.
            const int last = view->GetClipLength() - 1;
            if (outAtEnd || out > last)
                out = last;
            in = std::min(in, out);
            UpdateList(i);
            SetSection(i, in, out);
            view->ReCalcDuration(oldRate, newRate, retimed);
            const double percent = (speed == -1.0 ? 1.0 : speed) * 100.0;
            ApplyClipSpeed(i, static_cast<int>(percent), -1, reverse, 1);
        }
        view->UpdateFilterSection();
    }
    return 1;
}

void CVXTrack::ApplyClipSpeed(int index, int speedPercent, int maxSpan, int reverse, int keepPitch,
                              double* rate, int recompute)
{
    CVXRTrackClipPtr view(GetTrackClip(index, 1, 1));
    if (!view)
        return;
    // Only the time-warp producer plays a clip at another speed: a plain
    // media producer would keep its pace while its section was re-timed.
    if (view->GetWarpSpeed() == -1.0) {
        VXI_LogOut(EVX_LOG_WARNING, "track: clip %d is not time-warped; its speed stays", index);
        return;
    }
    view->SetWarpSpeed(speedPercent, maxSpan, reverse, rate, recompute);
    view->SetWarpReverse(reverse);
    view->SetWarpPitch(keepPitch);
    // Read after the speed change, so the list receives the section as the cut now reports it.
    int in = 0;
    int out = 0;
    view->GetSection(in, out);
    UpdateList(index);
    SetSection(index, in, out);
}

int CVXTrack::ReplaceSource(CVXMIProducer* source, int index, int flag)
{
    CVXMIEditLock edit;
    CVXRTrackClipPtr view(GetTrackClip(index, 1, 1));
    if (!view)
        return 0;
    int in = 0;
    int out = 0;
    // Section and speed are read before the exchange, which opens the cut to the whole source;
    // they are needed afterwards to set the section again.
    view->GetSection(in, out);
    const double speed = view->GetWarpSpeed();

    int result = 0;
    mlt_producer sourceHandle = source ? source->GetProducerHandle() : nullptr;
    if (sourceHandle) {
        std::unique_ptr<CVXMIProducer> parent(view->GetParentProducer());
        // A source that is already the parent skips the exchange, yet the result is still 1.
        if (parent && parent->GetProducerHandle() != sourceHandle) {
            mlt_properties cut = view->GetPropertyHandle();
            mlt_properties src = MLT_PRODUCER_PROPERTIES(sourceHandle);
            const int lastFrame = mlt_producer_get_length(sourceHandle) - 1;
            mlt_properties_set_lcnumeric(cut, mlt_properties_get_lcnumeric(src));
            // Events stay blocked until parent, length and aspect ratio have all been replaced.
            mlt_events_block(cut, cut);
            if (parent->GetObjectType() == EVX_OBJ_VIDEO) {
                CVXPlayList* owner = view->GetPlayList();
                mlt_properties_set_data(src, "HTrack", owner ? owner->GetPlayListHandle() : nullptr, 0, nullptr,
                                        nullptr);
            }
            // The property closes the producer when its value is replaced or destroyed, so the cut
            // needs a reference of its own. Without it, that close would use up the source owner's
            // reference.
            mlt_properties_inc_ref(src);
            mlt_properties_set_data(cut, "_cut_parent", sourceHandle, 0,
                                    reinterpret_cast<mlt_destructor>(mlt_producer_close), nullptr);
            mlt_properties_set_position(cut, "length", mlt_properties_get_position(src, "length"));
            mlt_properties_set_double(cut, "aspect_ratio", mlt_properties_get_double(src, "aspect_ratio"));
            mlt_events_unblock(cut, cut);
            // Opens the cut to the full source, 0 to 249 for 250 frames; SetSection narrows it
            // again below.
            mlt_producer_set_in_and_out(view->GetProducerHandle(), 0, lastFrame);
        }
        result = parent ? 1 : 0;
    }

    view->GetClipPosByCurWarpSpeed(in, out, speed);
    UpdateList(index);
    SetSection(index, in, out);
    view->AdjustFilterSection(speed == -1.0 ? 100 : static_cast<int>(speed * 100.0), flag);
    return result;
}
