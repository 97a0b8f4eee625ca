// Transform and the chroma keys over their CVXVEScaledFrame part: geometry
// ids, zoom, plain values, clip size and copies.
#include "VXScaledFrameEffects.h"

#include <cstring>
#include <memory>

#include "VXEffectRowFilter.h"
#include "VXGeometryPlainRows.h"
#include "VXGeometryValues.h"
#include "VXMIFilter.h"
#include "VXServiceLock.h"
#include "VXTransformEffect.h"
#include "VXVEGeometry.h"
#include "VXVEGeometryBlock.h"
#include "VXVEScaledFrame.h"

namespace {
namespace scaled_frame {

// Construct stores the part under this name and VXEffect_ScaledFrameOf finds it again by the same
// name and type, so the three must change together.
constexpr const char* kPartName = "_vx.scaled.frame.part";

using vxgeo::SCopiedProperty;
using vxgeo::SPlainValue;

constexpr std::span<const SPlainValue> kPlain = vxgeo::kScaledFramePlain;

// After the geometry, in each class's order; Transform's "anchor" is the
// data property of the copy's own field.
constexpr SCopiedProperty kCopied[] = {
    {3, "rotate", false},       {3, "scale", true},          {3, "opacity", false},
    {66, "size", true},         {66, "min.distance", true},  {66, "max.distance", true},
    {66, "Color.Pick.Mode", false}, {66, "Color1", false},
    {67, "size", true},         {67, "threshold", false},    {67, "CenterXPos", false},
    {67, "CenterYPos", false},  {67, "Color.Pick.Mode", false}, {67, "Color1", false},
};

using vxgeo::KindOf;
using vxgeo::ReadFloat;

// Null when the table has no row for this kind and id; SetValue and GetValue take that as "not a
// plain value".
const SPlainValue* FindPlain(int kind, int id)
{
    return vxgeo::FindPlain(kPlain, kind, id);
}

// Without a framework filter no part is made, and SetValue and GetValue then answer false.
void Construct(CVXIEFilter& filter)
{
    if (CVXMIFilter* framework = filter.GetFilter())
        vxgeo::ShareBlock(*framework, kPartName, std::make_shared<CVXVEScaledFrame>());
}

// The zoom as the plug-in reads it: Transform's "scale" is the fraction, the
// chroma keys' "size" whole thousandths.
int WriteScale(CVXMIFilter& framework, int kind, float scale)
{
    // A scale of 0.5 is written as "scale" 0.5 for Transform and as "size" 500 for a chroma key;
    // GetValue divides the latter by 1000 again.
    if (kind == 3)
        return framework.Set("scale", static_cast<double>(scale));
    return framework.Set("size", vxgeo::WholeUnits(scale, 1000.0f));
}

// The return value tells only whether the filter has a part and a framework filter; the outcome of
// the call itself goes to answer, which stays untouched on false.
bool SetValue(CVXIEFilter& filter, int id, const void* in, int* answer)
{
    const int kind = KindOf(filter);
    CVXVEScaledFrame* part = VXEffect_ScaledFrameOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!part || !framework)
        return false;
    // The same two values have different ids per class: the corner is 102 on Transform and 14 on
    // the keys, the scale 101 and 100.
    const int offsetId = kind == 3 ? 102 : 14;
    const int scaleId = kind == 3 ? 101 : 100;
    const SPlainValue* plain = FindPlain(kind, id);
    const bool geometry = id == offsetId || id == scaleId || id == 18 || (kind == 3 && id == 13);
    // This comes before the null check on in, so the generic ids of Transform receive even a null
    // pointer and decide on it themselves.
    if (!geometry && !plain) {
        // Transform hands every other id to the generic ids; the keys answer 0.
        *answer = kind == 3 ? filter.CVXIEFilter::SetValue(id, in) : 0;
        return true;
    }
    *answer = 0;
    if (!in)
        return true;
    // Plain values are framework properties and touch no field of the part, so they are done
    // before the service lock is taken.
    if (plain) {
        *answer = vxgeo::SetPlain(*framework, *plain, in);
        return true;
    }
    // Framework threads read the pairs under this lock.
    CVXServiceLock lock(filter.GetClipParent());
    SVX_SCALED_FRAME& f = part->Fields();
    if (id == 18) {
        // The buffer must hold the whole clipSize array. The size is stored as given and no
        // property is set, so the answer is a fixed 1.
        std::memcpy(f.clipSize, in, sizeof f.clipSize);
        *answer = 1;
    } else if (id == 13) {
        // Only the anchor is stored and published here; the offset is not rewritten. Zoom reads
        // the new anchor at the next scale change.
        std::memcpy(&f.anchor, in, sizeof f.anchor);
        *answer = part->PublishAnchor(*framework);
    } else if (id == offsetId) {
        // The corner goes through SetOffset and is read back through GetOffset; f.offset holds the
        // stored form, which is also what the key frames animate.
        const float corner[2] = {ReadFloat(in, 0), ReadFloat(in, 1)};
        part->SetOffset(corner);
        *answer = part->Publish(*framework);
    } else {
        const float s = ReadFloat(in);
        // Transform's zoom depends on its anchor, the keys' does not. "offset" is published again
        // only when the stored offset moved, while the scale property is written in either case
        // and gives the answer.
        const bool moved = kind == 3 ? vxtransform::Zoom(*part, s) : part->SetScale(s) == 1;
        if (moved)
            part->Publish(*framework);
        *answer = WriteScale(*framework, kind, s);
    }
    return true;
}

// The caller's buffer must have room for the value of the id: two floats for the corner, one for
// the scale. The answer is 1 unless the id falls through to the last branch.
bool GetValue(CVXIEFilter& filter, int id, void* out, int* answer)
{
    const int kind = KindOf(filter);
    CVXVEScaledFrame* part = VXEffect_ScaledFrameOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!part || !framework)
        return false;
    const SVX_SCALED_FRAME& f = part->Fields();
    *answer = 1;
    if (id == 18) {
        std::memcpy(out, f.clipSize, sizeof f.clipSize);
    } else if (id == (kind == 3 ? 102 : 14)) {
        float corner[2];
        part->GetOffset(corner);
        std::memcpy(out, corner, sizeof corner);
    } else if (kind == 3 && id == 13) {
        std::memcpy(out, &f.anchor, sizeof f.anchor);
    } else if (kind == 3 && id == 101) {
        std::memcpy(out, &f.scale, sizeof f.scale);
    } else if (kind != 3 && id == 100) {
        // The keys' scale is read from the property, so it comes back in whole thousandths: "size"
        // 250 gives 0.25. Transform's comes from the field.
        const float scale = static_cast<float>(framework->GetInt("size")) / 1000.0f;
        std::memcpy(out, &scale, sizeof scale);
    } else if (const SPlainValue* plain = FindPlain(kind, id)) {
        vxgeo::GetPlain(*framework, *plain, out);
    } else {
        *answer = kind == 3 ? filter.CVXIEFilter::GetValue(id, out) : 0;
    }
    return true;
}

void SetClipSize(CVXIEFilter& filter, const ST_SIZE* size)
{
    vxgeo::SetClipSize(VXEffect_ScaledFrameOf(filter), size);
}

void UpdateClipSize(CVXIEFilter& filter)
{
    CVXMIFilter* framework = filter.GetFilter();
    if (!framework)
        return;
    // Generated pictures and texts ("clip_option" 1) fill the frame.
    ST_SIZE size;
    // Only the lowest bit counts: options 1 and 3 pass on a default ST_SIZE, 0 and 2 take the
    // attached clip's size.
    if ((framework->GetInt("OCLIP_Option") & 1) == 0)
        size = vxgeo::AttachedClipSize(*framework);
    SetClipSize(filter, &size);
}

// The target's kind selects the rows of kCopied, so both filters are expected to be of the same
// class. If either lacks its part or framework filter, the target is left unchanged.
void CopyInto(CVXIEFilter& from, CVXIEFilter& to)
{
    const int kind = KindOf(to);
    CVXVEScaledFrame* source = VXEffect_ScaledFrameOf(from);
    CVXVEScaledFrame* copy = VXEffect_ScaledFrameOf(to);
    CVXMIFilter* sourceFramework = from.GetFilter();
    CVXMIFilter* framework = to.GetFilter();
    if (!source || !copy || !sourceFramework || !framework)
        return;
    CVXServiceLock lock(to.GetClipParent());
    // The geometry goes from part to part first; the anchor and offset are then published from the
    // copy's part on the copy's framework filter, never from the source's.
    copy->CopyGeometry(*source);
    if (kind == 3)
        copy->PublishAnchor(*framework);
    vxgeo::CopyProperties(kCopied, kind, *sourceFramework, *framework);
    copy->Publish(*framework);
}

} // namespace scaled_frame
} // namespace

// The chroma keys share the key-frame hooks too: those answer false for any kind but Transform,
// and ClearKeyFrames returns without effect. Designated initialisers must keep the member order of
// SVX_EFFECT_HOOKS.
const SVX_EFFECT_HOOKS kVXScaledFrameHooks = {
    .construct = scaled_frame::Construct,
    .setValue = scaled_frame::SetValue,
    .getValue = scaled_frame::GetValue,
    .updateClipSize = scaled_frame::UpdateClipSize,
    .setClipSize = scaled_frame::SetClipSize,
    .copyInto = scaled_frame::CopyInto,
    .addKeyFrame = vxtransform::AddKeyFrame,
    .setKeyFrameValue = vxtransform::SetKeyFrameValue,
    .getKeyFrameValue = vxtransform::GetKeyFrameValue,
    .clearKeyFrames = vxtransform::ClearKeyFrames,
};

CVXVEScaledFrame* VXEffect_ScaledFrameOf(CVXIEFilter& filter)
{
    return vxgeo::SharedBlockOf<CVXVEScaledFrame>(filter.GetFilter(), scaled_frame::kPartName);
}
