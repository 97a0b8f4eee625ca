/*
 * Picks the clip boundary nearest a section's middle, then takes the second frame from the far
 * side of it: the next clip's first frame while position is before the boundary, the previous
 * clip's last frame from the boundary on. A blank or a missing neighbour leaves the source without
 * a producer.
 */
#include "VXFramePairing.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vxcore {

FramePairing PairFramesAt(mlt_playlist list, mlt_position in, mlt_position out, mlt_position position,
                          bool laterOnTie)
{
    const int count = mlt_playlist_count(list);
    std::vector<mlt_playlist_clip_info> clips(static_cast<size_t>(std::max(count, 0)));
    mlt_position total = 0;
    for (int i = 0; i < count; ++i) {
        mlt_playlist_get_clip_info(list, &clips[i], i);
        total = clips[i].start + clips[i].frame_count;
    }

    // The boundary nearest the section's middle, the earlier on a tie unless
    // asked for the later (compared doubled to stay in integers; the
    // boundaries come in rising order).
    const mlt_position twiceMiddle = in + out + 1;
    bool found = false;
    mlt_position boundary = 0;
    auto consider = [&](mlt_position b) {
        if (b < in || b > out + 1)
            return;
        // For a section 0..99 over a 100-frame clip, twiceMiddle is 100 and the boundaries 0 and
        // 100 both lie 100 away: 0 wins, or 100 with laterOnTie.
        const mlt_position distance = std::abs(2 * b - twiceMiddle), best = std::abs(2 * boundary - twiceMiddle);
        if (!found || distance < best || (laterOnTie && distance == best)) {
            boundary = b;
            found = true;
        }
    };
    for (const auto& clip : clips)
        consider(clip.start);
    consider(total);

    FramePairing pairing;
    if (!found)
        return pairing;
    if (position < boundary) {
        for (int i = 0; i < count; ++i) {
            // An entry of no frames shares its start with the next one, so it is passed over.
            if (clips[i].start == boundary && clips[i].frame_count > 0) {
                if (!mlt_playlist_is_blank(list, i))
                    pairing.second = {clips[i].cut, 0};
                break;
            }
        }
    } else {
        pairing.order = 1;
        for (int i = count - 1; i >= 0; --i) {
            if (clips[i].start + clips[i].frame_count == boundary && clips[i].frame_count > 0) {
                if (!mlt_playlist_is_blank(list, i)) {
                    // frame_count covers the repeats: 100 frames at repeat 2 give offset 49, the
                    // last of one pass.
                    const int repeat = std::max(clips[i].repeat, 1);
                    pairing.second = {clips[i].cut, clips[i].frame_count / repeat - 1};
                }
                break;
            }
        }
    }
    return pairing;
}

} // namespace vxcore
