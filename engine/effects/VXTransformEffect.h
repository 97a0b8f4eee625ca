// Transform's own steps beside the scaled-frame hooks it shares with the
// chroma keys: the zoom that honours its anchor, and key frames that animate
// "rotate", "scale", "opacity" and the stored offset ("pos_x", "pos_y").
// User-interface thread.
#pragma once

class CVXIEFilter;
class CVXVEScaledFrame;

namespace vxtransform {

// Sets the scale: anchored, the frame-sized box zooms around the centre;
// free, as CVXVEScaledFrame::SetScale. True when the stored offset moved
// (the caller publishes "offset" again or keys it). The caller holds the
// service lock.
bool Zoom(CVXVEScaledFrame& part, float scale);

// Key-frame hooks; each answers false for a filter that is not a Transform.
bool AddKeyFrame(CVXIEFilter& filter, int position);
bool SetKeyFrameValue(CVXIEFilter& filter, int id, int index, const void* in, int* answer);
bool GetKeyFrameValue(CVXIEFilter& filter, int id, int position, void* out, int* answer);
// Before the list is dropped: the first key's offset comes back, the scale
// from "scale", and the centre follows both (with or without a list).
void ClearKeyFrames(CVXIEFilter& filter);

} // namespace vxtransform
