// CVXMIAnimation: a view of the key list of an animated property. The
// animation belongs to the property it was taken from and is never freed
// here; the view must not outlive that property. One thread at a time.
#pragma once

#include <framework/mlt.h>

#include "VXMIObject.h"

class VX_API CVXMIAnimation : public CVXMIObject {
public:
    CVXMIAnimation() = default;
    explicit CVXMIAnimation(mlt_animation animation);
    ~CVXMIAnimation() override = default;

    mlt_animation GetHandle() const { return static_cast<mlt_animation>(m_hHandle); }

    int GetLength() const;
    void SetLength(int length);
    // 0 when the core fills nothing.
    int IsKeyFrame(int position) const;
    // The type of the key at or before position; -1 when the core fails.
    int GetKeyFrameType(int position) const;
    // The index-th key's frame (and its type when type is given); -1, with
    // type untouched, past the last key.
    int GetKeyFrame(int index, mlt_keyframe_type* type) const;
    // -1 when there is no such key.
    int NextKeyFrame(int position) const;
    int PrevKeyFrame(int position) const;
    // The core's answer (0 on success).
    int SetKeyFrame(int index, int position);
    int GetKeyFrameCount() const;

protected:
    void Remove(int position);
    void Interpolate();
};
