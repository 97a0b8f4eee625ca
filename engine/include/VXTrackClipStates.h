// The engine's command "GetTrackClipStates": the states of a track's clips
// that the project file keeps, read in one pass over the track (no
// track-clip object per clip), for the write of a long track. Called through
// CallNamedCommand with an array of three: the track handle, a borrowed
// SVX_TRACK_CLIP_STATE array (object) and its count. Entry i is the track's
// clip i as GetTrackClip counts them (past a blank an overlay placement put
// into the track), and gets what its wanted bits ask. Answers how many
// entries it filled (int). User-interface thread.
#pragma once

#include <cstdint>

class CVXIFObjUnit;

inline constexpr const char* VX_CMD_GET_TRACK_CLIP_STATES = "GetTrackClipStates";
// Wanted bits: the warp speed, the unit.
inline constexpr int32_t VX_TRACK_CLIP_SPEED = 0x1, VX_TRACK_CLIP_UNIT = 0x2;

struct SVX_TRACK_CLIP_STATE {
    int32_t wanted = 0;           // in: what to read of this clip
    int32_t warpSpeed = -1;       // as GetClipWarpSpeed: percent, -1 when not time-warped or not asked
    CVXIFObjUnit* unit = nullptr; // the clip's unit for the caller (ReleaseObjUnit); null: none or not asked
};
