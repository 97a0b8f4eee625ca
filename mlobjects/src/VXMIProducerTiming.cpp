// Producer timing: positions, sections and lengths between a time-warped clip,
// its unwarped media ("base" positions) and other speeds or frame rates.
//
// The parent is the producer's cut parent (the producer itself when it is no
// cut); a clip is warped when that parent is the time-warp producer. A warp of
// 1 or -1 counts as unwarped everywhere. Speeds and rates of 0 (or not finite)
// cannot be divided by: such a conversion keeps its input instead.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "VXImageFunc.h"
#include "VXMICore.h"
#include "VXMIProducer.h"

namespace {
constexpr const char* kTimeWarpService = "VXSERVICE.TimeWarp";
constexpr double kMicroseconds = 1000000.0;
// The time-warp producer's message that maps a warped position to the media.
constexpr uint32_t kMessageBasePosition = 2;

using vxmi::Nearest;

bool IsUnwarped(double speed)
{
    return speed == 1.0 || speed == -1.0;
}

// Negative rates pass; callers that cannot use a negative result have to handle the sign
// themselves.
bool IsUsableRate(double rate)
{
    return std::isfinite(rate) && rate != 0.0;
}

mlt_properties ParentProperties(mlt_producer parent)
{
    return parent ? MLT_PRODUCER_PROPERTIES(parent) : nullptr;
}

bool IsTimeWarp(mlt_producer parent)
{
    const char* service = mlt_properties_get(ParentProperties(parent), "mlt_service");
    return service && strcmp(service, kTimeWarpService) == 0;
}

// The last frame at speed of a section whose media part ends at baseOut: a
// section's end lies between frames, after its last one, so that boundary
// is what scales (75 frames at half speed are 150, not 149).
int WarpedEnd(int baseOut, double speed)
{
    return Nearest((baseOut + 1) / speed) - 1;
}
} // namespace

// A negative result only ever means that the parent is no time-warp producer, since a stored speed
// loses its sign here. Direction has to be asked from GetWarpReverse.
double CVXMIProducer::GetWarpSpeed() const
{
    mlt_producer parent = GetCutParent();
    if (!IsTimeWarp(parent))
        return -1.0;
    return std::fabs(mlt_properties_get_double(ParentProperties(parent), "warp_speed"));
}

// Fails without a parent and for a time-warp parent whose speed is 0. An unwarped parent accepts
// the flag too.
int CVXMIProducer::SetWarpPitch(int on)
{
    mlt_producer parent = GetCutParent();
    if (!parent || (IsTimeWarp(parent) && GetWarpSpeed() == 0.0))
        return 0;
    mlt_properties_set_int(ParentProperties(parent), "warp_pitch", on ? 1 : 0);
    return 1;
}

int CVXMIProducer::GetWarpPitch() const
{
    return mlt_properties_get_int(ParentProperties(GetCutParent()), "warp_pitch") ? 1 : 0;
}

int CVXMIProducer::GetWarpReverse() const
{
    return mlt_properties_get_int(ParentProperties(GetCutParent()), "warp_reverse") ? 1 : 0;
}

// The flag is kept on the cut parent, not on the cut, so other cuts of the same parent see the
// change as well.
void CVXMIProducer::SetWarpReverse(int on)
{
    if (mlt_producer parent = GetCutParent())
        mlt_properties_set_int(ParentProperties(parent), "warp_reverse", on ? 1 : 0);
}

// A media_len of 0 counts as missing and falls back to the parent's own length.
int CVXMIProducer::GetMediaLength() const
{
    mlt_properties parent = ParentProperties(GetCutParent());
    if (const int length = mlt_properties_get_int(parent, "media_len"))
        return length;
    return mlt_properties_get_int(parent, "length");
}

// Gives the number of frames the clip would have at another speed. A parent that is no time warp
// counts as speed 1 here, not as the -1 of GetWarpSpeed, so asking for speed 1 then returns the
// present length at once. An unusable speed also returns the present length.
int CVXMIProducer::GetClipLengthByWarpSpeed(double speed, double* rate, int ignoreMediaLength) const
{
    mlt_producer parent = GetCutParent();
    const double warp = IsTimeWarp(parent) ? GetWarpSpeed() : 1.0;
    if (warp == speed || !IsUsableRate(speed))
        return GetClipLength();
    // At normal speed the stored media length avoids the rounding of a computed one; a nonzero
    // ignoreMediaLength forces the computation.
    if (speed == 1.0 && !ignoreMediaLength) {
        if (const int mediaLength = mlt_properties_get_int(ParentProperties(parent), "media_len"))
            return mediaLength;
    }
    // The caller's rate wins over the parent's. With 25 frames per second, a speed of 0.5 and a
    // duration of 4000000 microseconds the result is 25 / 0.5 * 4 = 200 frames.
    const double r = rate ? *rate : (parent ? mlt_producer_get_fps(parent) : 0.0);
    const int64_t duration = mlt_properties_get_int64(ParentProperties(parent), "strm_duration");
    return Nearest(r / speed * static_cast<double>(duration) / kMicroseconds);
}

// Maps a frame of a clip running at speed to a frame of the media. Frame 0 stays 0, and last, the
// clip's final frame at that speed, is pinned to the media's final frame so that rounding cannot
// miss it. Other frames go to the parent's callback when this is a cut, and are multiplied by the
// speed if that gives no answer.
int CVXMIProducer::GetBaseClipPosition(int position, double speed, int last, double* rate) const
{
    if (IsUnwarped(speed) || position == 0)
        return position;
    if (position == last)
        return GetMediaLength() - 1;
    mlt_producer parent = GetCutParent();
    if (IsCut() && parent) {
        auto callback = reinterpret_cast<PVX_PDC_CALLBACK>(
            mlt_properties_get_data(ParentProperties(parent), "HPDCBack", nullptr));
        int result = position;
        // The callback's answer is returned as it is; the limit to the media's last frame below
        // applies only to the computed position.
        if (callback && callback(parent, kMessageBasePosition, &position, rate, &result))
            return result;
    }
    return std::min(Nearest(position * speed), GetMediaLength() - 1);
}

// The counterpart of WarpedEnd for section ends. At half speed, with a computed position, out 149
// becomes boundary 150, which maps to 75, so the media part ends at frame 74. Very low speeds can
// map the boundary to 0, and the lower limit then keeps the end from becoming -1.
int CVXMIProducer::GetBaseClipEnd(int out, double speed, int last, double* rate) const
{
    if (IsUnwarped(speed) || !IsUsableRate(speed))
        return out;
    if (out == last)
        return GetMediaLength() - 1;
    // The boundary after the last frame maps, not the frame itself; no last
    // (-1) keeps that boundary from being taken for the clip's last frame.
    return std::max(0, GetBaseClipPosition(out + 1, speed, -1, rate) - 1);
}

int CVXMIProducer::GetBaseClipPosition(int position, double* rate) const
{
    return GetBaseClipPosition(position, GetWarpSpeed(), GetClipLength() - 1, rate);
}

// Moves a position valid at speed to the clip's present speed, by way of the media. If no callback
// answers, position 50 at speed 2 is media frame 100, which is frame 200 in a clip warped to 0.5,
// limited to the clip's last frame.
int CVXMIProducer::GetClipPosByCurWarpSpeed(int position, double speed) const
{
    const double warp = GetWarpSpeed();
    if (position == 0 || speed == warp)
        return position;
    const int base = GetBaseClipPosition(position, speed, GetClipLengthByWarpSpeed(speed, nullptr, 0) - 1, nullptr);
    if (IsUnwarped(warp) || !IsUsableRate(warp))
        return base;
    return std::min(Nearest(base / warp), GetClipLength() - 1);
}

// The two ends convert differently: in scales as a frame, out as the boundary after it. Media
// section 25 to 74 in a clip warped to 0.5 becomes 50 to 149, so 50 frames turn into exactly 100.
// Scaling out like in would give 148 and lose a frame.
void CVXMIProducer::GetClipPosByCurWarpSpeed(int& in, int& out, double speed) const
{
    const int last = GetClipLengthByWarpSpeed(speed, nullptr, 0) - 1;
    if (in != 0)
        in = GetBaseClipPosition(in, speed, last, nullptr);
    out = GetBaseClipEnd(out, speed, last, nullptr);
    const double warp = GetWarpSpeed();
    if (IsUnwarped(warp) || !IsUsableRate(warp))
        return;
    if (in != 0)
        in = std::min(Nearest(in / warp), GetClipLength() - 1);
    out = std::min(WarpedEnd(out, warp), GetClipLength() - 1);
}

int CVXMIProducer::GetClipPosByCurWarpReverse(double speed) const
{
    // A speed of -1 would reach the division in GetClipLengthByWarpSpeed and produce a negative
    // length, so it is replaced by 1.
    return GetClipLengthByWarpSpeed(speed == -1.0 ? 1.0 : speed, nullptr, 0) - 1;
}

// Reads the present section and restates it for speedPercent: first back to media frames, then to
// the target speed. Media section 0 to 74 at 50 percent becomes 0 to 149. A target of 0 percent
// leaves the section in media frames. An unwarped clip reports -1 and so differs from a target of
// 1, but neither step then changes anything.
void CVXMIProducer::GetSection(int& in, int& out, int maxOut, int speedPercent) const
{
    GetSection(in, out);
    const double target = speedPercent / 100.0;
    const double warp = GetWarpSpeed();
    if (warp != target) {
        if (!IsUnwarped(warp)) {
            const int last = GetClipLengthByWarpSpeed(warp, nullptr, 0) - 1;
            if (in != 0)
                in = GetBaseClipPosition(in, warp, last, nullptr);
            out = GetBaseClipEnd(out, warp, last, nullptr);
        }
        if (!IsUnwarped(target) && IsUsableRate(target)) {
            if (in != 0)
                in = Nearest(in / target);
            out = WarpedEnd(out, target);
        }
    }
    // A maxOut of -1 means no limit; only the end is cut, in is left alone.
    if (maxOut != -1 && maxOut < out)
        out = maxOut;
}

// Counts the frames the present section would fill at speedPercent, where 100 and 0 both give its
// length in media frames. Media section 0 to 99 at 200 percent ends at frame 49 and so counts 50.
int CVXMIProducer::GetDurationByWrapSpeed(int speedPercent) const
{
    int in = GetIn();
    int out = GetOut();
    if (in != 0)
        in = GetBaseClipPosition(in, nullptr);
    out = GetBaseClipEnd(out, GetWarpSpeed(), GetClipLength() - 1, nullptr);
    if (speedPercent == 100 || speedPercent == 0)
        return out - in + 1;
    const double target = speedPercent / 100.0;
    if (in != 0)
        in = Nearest(in / target);
    return WarpedEnd(out, target) - in + 1;
}

// The reverse question of GetDurationByWrapSpeed: the percentage at which the section fills the
// given number of frames. 100 media frames spread over 50 give 200. The result -1 means that no
// speed applies, also when the section already has that length in media frames.
int CVXMIProducer::GetWrapSpeedByDuration(int frames) const
{
    int in = GetIn();
    int out = GetOut();
    if (in != 0)
        in = GetBaseClipPosition(in, nullptr);
    out = GetBaseClipEnd(out, GetWarpSpeed(), GetClipLength() - 1, nullptr);
    // One frame (or none) cannot hold a section of several frames at any speed.
    if (frames == out - in + 1 || frames <= 1)
        return -1;
    return Nearest(static_cast<double>(out - in + 1) / frames * 100.0);
}

// Counts frames at the source's own rate, not the profile's: 4000000 microseconds at a src_fps of
// 30 are 120 frames. A missing duration gives 0, which GetClipProxyInfo takes as no usable clip.
int CVXMIProducer::GetClipOriginalFrames() const
{
    const double sourceRate = GetDouble("src_fps");
    if (sourceRate == 0.0)
        return GetClipLength();
    const int64_t duration = mlt_properties_get_int64(GetPropertyHandle(), "strm_duration");
    return Nearest(static_cast<double>(duration) * sourceRate / kMicroseconds);
}

int CVXMIProducer::GetClipOriginalDuration(int64_t& microseconds, double rate) const
{
    microseconds = mlt_properties_get_int64(ParentProperties(GetCutParent()), "strm_duration");
    // Without a stored duration the length in frames is turned into time, so 100 frames at a rate
    // of 25 give 4000000 microseconds. If this is not possible either, the function returns 0.
    if (microseconds == 0 && IsUsableRate(rate)) {
        microseconds = vxmi::Truncate64(GetClipLength() / rate * kMicroseconds);
    }
    return microseconds != 0 ? 1 : 0;
}

void CVXMIProducer::GetClipProxyInfo(SVX_CLIP_PROXY_INFO& info) const
{
    // Cleared first, so that each early return leaves the record marked invalid; isPCM is then not
    // written at all.
    info.valid = 0;
    if (GetObjectType() != EVX_OBJ_VIDEO)
        return;
    info.frames = GetClipOriginalFrames();
    if (info.frames == 0)
        return;
    info.valid = 1;
    const char* codec = Get("avfmt_acodec_name");
    info.isPCM = codec && strstr(codec, "pcm") ? 1 : 0;
}

void CVXMIProducer::GetAudioLevelInfo(SVX_AUDIO_LEVEL_INFO& info) const
{
    GetSection(info.in, info.out);
    // The absolute value turns the -1 of an unwarped clip into 100 percent.
    info.speed = vxmi::Truncate(std::fabs(GetWarpSpeed() * 100.0));
}

// Restates a section for a new frame rate, working from the media's duration so that the end never
// passes the last frame at that rate. It returns 0 with the section untouched if the rates are
// equal or unusable. A section of -1 and -1 stands for the whole clip and is replaced by 0 to the
// last frame.
int CVXMIProducer::ConvtClipSectionByFPS(CVXSection& section, double oldRate, double newRate, int fullLength) const
{
    if (oldRate == newRate || !IsUsableRate(oldRate) || !IsUsableRate(newRate))
        return 0;
    mlt_properties owner = IsCut() ? ParentProperties(GetCutParent()) : GetPropertyHandle();
    int64_t duration = mlt_properties_get_int64(owner, "strm_duration");
    // The fallback uses the old rate because the clip length still counts frames of that rate: 100
    // frames at 25 are 4 seconds, which become 200 frames at 50.
    if (duration == 0)
        duration = vxmi::Truncate64(GetClipLength() / oldRate * kMicroseconds);
    const int frames = Nearest(static_cast<double>(duration) / kMicroseconds * newRate);
    if (section.in == -1 && section.out == -1) {
        section.in = 0;
        section.out = frames - 1;
    } else {
        // A section over the whole clip ends where the media ends.
        const bool whole = section.out - section.in + 1 == fullLength;
        VXI_ReCalcSection(section, oldRate, newRate, whole ? duration : -1);
        // The media's end time is one frame past its last frame.
        section.out = std::min(section.out, frames - 1);
    }
    return 1;
}

// The caller's section is converted in place and then stored on the producer. The length becomes
// out + 1, so that the section's last frame is also the producer's last. On a result of 0 nothing
// has been stored.
int CVXMIProducer::UpdateSection(CVXSection& section, double oldRate, double newRate, int fullLength)
{
    if (!GetProducerHandle() || !ConvtClipSectionByFPS(section, oldRate, newRate, fullLength))
        return 0;
    mlt_properties_set_position(GetPropertyHandle(), "in", section.in);
    mlt_properties_set_position(GetPropertyHandle(), "out", section.out);
    mlt_properties_set_position(GetPropertyHandle(), "length", section.out + 1);
    return 1;
}

int CVXMIProducer::UpdateSection(double oldRate, double newRate, int fullLength)
{
    CVXSection section(GetIn(), GetOut());
    return UpdateSection(section, oldRate, newRate, fullLength);
}

int CVXMIProducer::ReCalcDuration(double oldRate, double newRate)
{
    CVXSection section;
    return UpdateSection(section, oldRate, newRate, -1);
}
