/*
 * Reads and edits the key frames of one core animation through a handle that the constructor
 * stores without taking a reference. Each call tests that handle first and, when it is null, gives
 * a fallback answer or does nothing. Lookups fill a zeroed local item and hand back one fact from
 * it.
 */
#include "VXMIAnimation.h"

// Every lookup passes an item without a property: only positions and types
// are read, and the core then copies no value.

CVXMIAnimation::CVXMIAnimation(mlt_animation animation)
{
    m_hHandle = animation;
}

int CVXMIAnimation::GetLength() const
{
    return GetHandle() ? mlt_animation_get_length(GetHandle()) : 0;
}

void CVXMIAnimation::SetLength(int length)
{
    if (GetHandle())
        mlt_animation_set_length(GetHandle(), length);
}

int CVXMIAnimation::IsKeyFrame(int position) const
{
    mlt_animation_item_s item{};
    if (!GetHandle() || mlt_animation_get_item(GetHandle(), &item, position) != 0)
        return 0;
    return item.is_key ? 1 : 0;
}

int CVXMIAnimation::GetKeyFrameType(int position) const
{
    mlt_animation_item_s item{};
    if (!GetHandle() || mlt_animation_get_item(GetHandle(), &item, position) != 0)
        return -1;
    return item.keyframe_type;
}

// Index counts keys from zero, not frames. On failure type stays untouched, so test for -1 before
// reading it.
int CVXMIAnimation::GetKeyFrame(int index, mlt_keyframe_type* type) const
{
    mlt_animation_item_s item{};
    if (!GetHandle() || mlt_animation_key_get(GetHandle(), &item, index) != 0)
        return -1;
    if (type)
        *type = item.keyframe_type;
    return item.frame;
}

// The search includes position itself: with keys at 0 and 25, asking from 25 answers 25, so a walk
// over the keys goes on from the answer plus 1.
int CVXMIAnimation::NextKeyFrame(int position) const
{
    mlt_animation_item_s item{};
    if (!GetHandle() || mlt_animation_next_key(GetHandle(), &item, position) != 0)
        return -1;
    return item.frame;
}

int CVXMIAnimation::PrevKeyFrame(int position) const
{
    mlt_animation_item_s item{};
    if (!GetHandle() || mlt_animation_prev_key(GetHandle(), &item, position) != 0)
        return -1;
    return item.frame;
}

// Hands on the core's code unconverted: 0 is success, and a null handle answers 1.
int CVXMIAnimation::SetKeyFrame(int index, int position)
{
    return GetHandle() ? mlt_animation_key_set_frame(GetHandle(), index, position) : 1;
}

int CVXMIAnimation::GetKeyFrameCount() const
{
    return GetHandle() ? mlt_animation_key_count(GetHandle()) : 0;
}

void CVXMIAnimation::Remove(int position)
{
    if (GetHandle())
        mlt_animation_remove(GetHandle(), position);
}

void CVXMIAnimation::Interpolate()
{
    if (GetHandle())
        mlt_animation_interpolate(GetHandle());
}
