// MLT profiles for tests: an owning pointer and the small explicit profile
// the tests render with. Header only; needs no MLT start-up of its own.
#pragma once

#include <memory>

#include <framework/mlt.h>

namespace vxtest {

struct ProfileCloser {
    void operator()(mlt_profile profile) const { mlt_profile_close(profile); }
};
using ProfilePtr = std::unique_ptr<struct mlt_profile_s, ProfileCloser>;

// 64 × 48, 25 fps, square pixels: small and explicit.
inline ProfilePtr SmallProfile()
{
    ProfilePtr profile(mlt_profile_init(nullptr));
    profile->width = 64;
    profile->height = 48;
    profile->frame_rate_num = 25;
    profile->frame_rate_den = 1;
    profile->progressive = 1;
    profile->sample_aspect_num = 1;
    profile->sample_aspect_den = 1;
    profile->display_aspect_num = 4;
    profile->display_aspect_den = 3;
    profile->is_explicit = 1;
    return profile;
}

} // namespace vxtest
