// Transform's anchored zoom and key frames over its CVXVEScaledFrame part.
#include "VXTransformEffect.h"

#include <cstdint>
#include <cstring>

#include "VXEffectFactory.h"
#include "VXEffectRowFilter.h"
#include "VXGeometryValues.h"
#include "VXMIAniKeyFrame.h"
#include "VXMIFilter.h"
#include "VXScaledFrameEffects.h"
#include "VXServiceLock.h"
#include "VXVEGeometry.h"
#include "VXVEScaledFrame.h"

namespace vxtransform {

namespace {

constexpr int kTransformKind = 3;

bool IsTransform(CVXIEFilter& filter)
{
    return vxgeo::KindOf(filter) == kTransformKind;
}

using vxgeo::ReadFloat;

// Copies the bytes, so the caller's pointer needs no alignment, only four readable bytes.
int32_t ReadInt(const void* in)
{
    int32_t v;
    std::memcpy(&v, in, sizeof v);
    return v;
}

// Keys the stored offset rather than the corner a caller passed in. Both axes are written at the
// same index, so a key never mixes an old x with a new y.
void KeyOffset(CVXMIAniKeyFrame& list, int index, const SVX_SCALED_FRAME& f)
{
    float x = f.offset[0];
    float y = f.offset[1];
    list.SetKeyFrameValue("pos_x", index, &x);
    list.SetKeyFrameValue("pos_y", index, &y);
}

} // namespace

// The anchored path answers true even if the scale is the same as before; the free path answers
// true only when SetScale returns 1.
bool Zoom(CVXVEScaledFrame& part, float scale)
{
    SVX_SCALED_FRAME& f = part.Fields();
    if (f.anchor != 1)
        return part.SetScale(scale) == 1;
    // The frame-sized box keeps its centre.
    f.scale = scale;
    // With a frame width of 1920, centre 960 and scale 0.5, the box is 960 wide and its left edge
    // is 960 - 480 = 480, stored as 0.25. At scale 2 the edge is 960 - 1920 = -960, stored as
    // -0.5. The centre is read but not written, so repeated zooms do not let it drift.
    for (int i = 0; i < 2; ++i) {
        const float product = static_cast<float>(f.frameSize[i]) * scale;
        // The subtraction is done in long long, as a large scale could take it outside the int
        // range.
        const long long whole = static_cast<long long>(f.centre[i]) - vxgeo::Trunc(product) / 2;
        // A side of zero pixels gives offset 0 instead of a division by zero.
        f.offset[i] = f.frameSize[i] != 0 ? static_cast<float>(whole) / static_cast<float>(f.frameSize[i]) : 0.0f;
    }
    return true;
}

// True means that the filter is a Transform, not that a key was added: a missing part or a refused
// position also answers true.
bool AddKeyFrame(CVXIEFilter& filter, int position)
{
    if (!IsTransform(filter))
        return false;
    CVXVEScaledFrame* part = VXEffect_ScaledFrameOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!part || !framework)
        return true;
    const SVX_SCALED_FRAME& f = part->Fields();
    // The current values: the int "rotate" animated as a float, "scale" as
    // the property holds it, the stored offset.
    const float rotate = static_cast<float>(framework->GetInt("rotate"));
    const float scale = framework->GetFloat("scale");
    const int32_t opacity = framework->GetInt("opacity");
    bool fresh = false;
    // The callback registers the five animated objects with their starting values. "opacity" is
    // added as an int and the others as floats, and the value pointers passed to SetKeyFrameValue
    // below follow the same types.
    const int index = vxgeo::AddGeometryKey(filter, position, [&](CVXMIAniKeyFrame& list) {
        list.AddObject("rotate", rotate);
        list.AddObject("scale", scale);
        list.AddObject("opacity", static_cast<int>(opacity));
        list.AddObject("pos_x", f.offset[0]);
        list.AddObject("pos_y", f.offset[1]);
    }, fresh);
    if (index < 0)
        return true; // no list, or a position the list refuses: no key to write into
    // An index of 0 or more implies a list, so the pointer is used without a check. It is fetched
    // only after AddGeometryKey has run.
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    float values[4] = {rotate, scale, f.offset[0], f.offset[1]};
    int32_t opacityAt = opacity;
    // A fresh list has no animation to read from, so the current values stand. Otherwise the new
    // key records what the animation already gives at this position, with "rotate" read as a whole
    // number.
    if (!fresh) {
        // A later key holds the animation's values at its position.
        values[0] = static_cast<float>(list->GetKeyFrameIntValue("rotate", position));
        values[1] = list->GetKeyFrameFloatValue("scale", position);
        values[2] = list->GetKeyFrameFloatValue("pos_x", position);
        values[3] = list->GetKeyFrameFloatValue("pos_y", position);
        opacityAt = list->GetKeyFrameIntValue("opacity", position);
    }
    // The values were read by position but are written by index, the place of the new key in the
    // list.
    list->SetKeyFrameValue("rotate", index, &values[0]);
    list->SetKeyFrameValue("scale", index, &values[1]);
    list->SetKeyFrameValue("opacity", index, &opacityAt);
    list->SetKeyFrameValue("pos_x", index, &values[2]);
    list->SetKeyFrameValue("pos_y", index, &values[3]);
    return true;
}

// Ids are 100 for the rotation, 101 the scale, 102 the corner and 103 the opacity. For a Transform
// the return value is true throughout; answer becomes 1 only after a key was written.
bool SetKeyFrameValue(CVXIEFilter& filter, int id, int index, const void* in, int* answer)
{
    if (!IsTransform(filter))
        return false;
    *answer = 0;
    CVXVEScaledFrame* part = VXEffect_ScaledFrameOf(filter);
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    if (!part || !list || !in || index < 0 || id < 100 || id > 103)
        return true;
    if (id == 100) {
        // The caller passes an int, but "rotate" is animated as a float, so it is converted before
        // its address is handed over.
        float rotate = static_cast<float>(ReadInt(in));
        list->SetKeyFrameValue("rotate", index, &rotate);
    } else if (id == 103) {
        int32_t opacity = ReadInt(in);
        list->SetKeyFrameValue("opacity", index, &opacity);
    } else {
        // The fields change as for SetValue; the key takes what the
        // properties would.
        CVXServiceLock lock(filter.GetClipParent());
        if (id == 101) {
            float scale = ReadFloat(in);
            // An anchored zoom moves the corner as well, so the key must take the new offset along
            // with the scale. If nothing moved, the key keeps its earlier "pos_x" and "pos_y". The
            // "scale" property is not written here, which lets ClearKeyFrames restore the field
            // from it.
            if (Zoom(*part, scale))
                KeyOffset(*list, index, part->Fields());
            list->SetKeyFrameValue("scale", index, &scale);
        } else {
            const float corner[2] = {ReadFloat(in, 0), ReadFloat(in, 1)};
            part->SetOffset(corner);
            KeyOffset(*list, index, part->Fields());
        }
    }
    *answer = 1;
    return true;
}

// Takes a position, not a key index as SetKeyFrameValue does. Reading the scale or the corner also
// writes the part's fields, which is why the lock is needed for a getter.
bool GetKeyFrameValue(CVXIEFilter& filter, int id, int position, void* out, int* answer)
{
    if (!IsTransform(filter))
        return false;
    *answer = 0;
    CVXVEScaledFrame* part = VXEffect_ScaledFrameOf(filter);
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    if (!part || !list || !out || id < 100 || id > 103)
        return true;
    if (id == 100) {
        // The animated float is cut to a whole number for the caller: 44.9 is returned as 44.
        const int32_t rotate = vxgeo::Trunc(list->GetKeyFrameFloatValue("rotate", position));
        std::memcpy(out, &rotate, sizeof rotate);
    } else if (id == 103) {
        const int32_t opacity = list->GetKeyFrameIntValue("opacity", position);
        std::memcpy(out, &opacity, sizeof opacity);
    } else {
        CVXServiceLock lock(filter.GetClipParent());
        SVX_SCALED_FRAME& f = part->Fields();
        if (id == 101) {
            f.scale = list->GetKeyFrameFloatValue("scale", position);
            std::memcpy(out, &f.scale, sizeof f.scale);
        } else {
            // The list holds the stored offset but the caller wants the corner, so the fields are
            // loaded first and GetOffset derives the corner from them.
            f.offset[0] = list->GetKeyFrameFloatValue("pos_x", position);
            f.offset[1] = list->GetKeyFrameFloatValue("pos_y", position);
            part->UpdateCenter();
            float corner[2];
            part->GetOffset(corner);
            std::memcpy(out, corner, sizeof corner);
        }
    }
    *answer = 1;
    return true;
}

void ClearKeyFrames(CVXIEFilter& filter)
{
    CVXVEScaledFrame* part = VXEffect_ScaledFrameOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!IsTransform(filter) || !part || !framework)
        return;
    CVXServiceLock lock(filter.GetClipParent());
    SVX_SCALED_FRAME& f = part->Fields();
    // With no list, or an empty one, the stored offset stays as it is. This has to run while the
    // list still exists.
    if (CVXMIAniKeyFrame* list = filter.GetKeyFrameList(); list && list->GetTotalCount() > 0) {
        list->GetKeyFrameValue("pos_x", 0, &f.offset[0]);
        list->GetKeyFrameValue("pos_y", 0, &f.offset[1]);
    }
    // The scale comes from the property and not from the first key, because keyed zooms and key
    // reads change the field alone.
    f.scale = framework->GetFloat("scale");
    // The restored box's own centre: the next anchored zoom keeps it.
    part->UpdateCenter();
}

} // namespace vxtransform
