// CropScale's geometry ids, clip size and copies over a CVXVEFrameCenter part.
#include "VXCropScaleEffect.h"

#include <cstring>
#include <memory>

#include "VXIEFilter.h"
#include "VXMIFilter.h"
#include "VXServiceLock.h"
#include "VXVEFrameCenter.h"
#include "VXVEGeometryBlock.h"

namespace {
namespace crop_scale {

// Construct shares the part on the framework filter under this name and PartOf looks it up by it.
// The two must agree, or SetValue, GetValue and CopyInto find no part and return early.
constexpr const char* kPartName = "_vx.crop.scale.part";

CVXVEFrameCenter* PartOf(CVXIEFilter& filter)
{
    return vxgeo::SharedBlockOf<CVXVEFrameCenter>(filter.GetFilter(), kPartName);
}

void Construct(CVXIEFilter& filter)
{
    CVXMIFilter* framework = filter.GetFilter();
    if (!framework)
        return;
    auto part = std::make_shared<CVXVEFrameCenter>();
    vxgeo::ShareBlock(*framework, kPartName, part);
    SVX_FRAME_CENTRE& f = part->Fields();
    f.anchor = 0;
    // Both size entries start equal and SetValue keeps them so, which is why size[0] alone can be
    // published and read back as the one size.
    f.offset[0] = f.offset[1] = 0.25f;
    f.size[0] = f.size[1] = 0.5f;
    // No property yet: the service's own start values until the host writes.
}

// Reads the part's fields, so it has to run after the part has been moved, resized or copied into.
int WritePosition(CVXMIFilter& framework, const SVX_FRAME_CENTRE& f)
{
    framework.Set("pos_x", static_cast<double>(f.offset[0]));
    return framework.Set("pos_y", static_cast<double>(f.offset[1]));
}

// True means the id was handled and *answer holds the result. On false *answer is untouched and
// SetValueOrBase turns to the base.
bool SetValue(CVXIEFilter& filter, int id, const void* in, int* answer)
{
    CVXVEFrameCenter* part = PartOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!part || !framework || (id != 13 && id != 14 && id != 16 && id != 17))
        return false; // the generic ids of the base; 15 answers 0 there
    *answer = 0;
    // A null value for one of the four own ids is still handled, with answer 0, so it does not go
    // on to the base.
    if (!in)
        return true;
    if (id == 17) {
        int32_t v;
        std::memcpy(&v, in, sizeof v);
        *answer = framework->Set("bShow", int{v});
        return true;
    }
    // Held to the end of the function, so the change to the part's fields and the property writes
    // that publish it happen under one lock.
    CVXServiceLock lock(filter.GetClipParent());
    SVX_FRAME_CENTRE& f = part->Fields();
    if (id == 13) {
        std::memcpy(&f.anchor, in, sizeof f.anchor);
        *answer = part->PublishAnchor(*framework);
    } else if (id == 14) {
        float position[2];
        std::memcpy(position, in, sizeof position);
        part->MoveTo(position);
        *answer = WritePosition(*framework, f);
    } else {
        float s;
        std::memcpy(&s, in, sizeof s);
        // The one size fills both entries: 0.4 becomes {0.4, 0.4}, a fraction of the width and of
        // the height.
        const float size[2] = {s, s};
        part->Resize(size);
        // The position is published again with the size, so that the properties still match the
        // fields if Resize shifted the offset.
        WritePosition(*framework, f);
        *answer = framework->Set("size", static_cast<double>(f.size[0]));
    }
    return true;
}

bool GetValue(CVXIEFilter& filter, int id, void* out, int* answer)
{
    CVXVEFrameCenter* part = PartOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!part || !framework)
        return false;
    // The geometry is answered from the part's fields, not from the properties. Only id 17 is read
    // from its property, as the part does not hold it.
    const SVX_FRAME_CENTRE& f = part->Fields();
    *answer = 1;
    if (id == 13) {
        std::memcpy(out, &f.anchor, sizeof f.anchor);
    } else if (id == 14) {
        // Writes two floats, so out needs room for 8 bytes here; ids 13, 16 and 17 write one value
        // each.
        std::memcpy(out, f.offset, sizeof f.offset);
    } else if (id == 16) {
        std::memcpy(out, &f.size[0], sizeof f.size[0]);
    } else if (id == 17) {
        const int32_t v = framework->GetInt("bShow");
        std::memcpy(out, &v, sizeof v);
    } else {
        *answer = filter.CVXIEFilter::GetValue(id, out);
    }
    return true;
}

bool SetValueOrBase(CVXIEFilter& filter, int id, const void* in, int* answer)
{
    // The base call after this is qualified on purpose: a virtual SetValue would enter this hook
    // again and never end.
    if (SetValue(filter, id, in, answer))
        return true;
    *answer = filter.CVXIEFilter::SetValue(id, in);
    return true;
}

void SetClipSize(CVXIEFilter& filter, const ST_SIZE* size)
{
    vxgeo::SetClipSize(PartOf(filter), size);
}

void UpdateClipSize(CVXIEFilter& filter)
{
    vxgeo::SetAttachedClipSize(PartOf(filter), filter.GetFilter());
}

void CopyInto(CVXIEFilter& from, CVXIEFilter& to)
{
    CVXVEFrameCenter* source = PartOf(from);
    CVXVEFrameCenter* copy = PartOf(to);
    CVXMIFilter* sourceFramework = from.GetFilter();
    CVXMIFilter* framework = to.GetFilter();
    if (!source || !copy || !sourceFramework || !framework)
        return;
    CVXServiceLock lock(to.GetClipParent());
    // CropScale's copies carry its anchor too, published as the copy's own
    // field like the source's.
    copy->Fields().anchor = source->Fields().anchor;
    // The fields are copied first, because the writes that follow publish the copy's own fields,
    // not the source's.
    copy->CopyGeometry(*source);
    copy->PublishAnchor(*framework);
    WritePosition(*framework, copy->Fields());
    framework->Set("size", static_cast<double>(copy->Fields().size[0]));
    if (sourceFramework->Get("bShow"))
        framework->Set("bShow", sourceFramework->GetInt("bShow"));
}

} // namespace crop_scale
} // namespace

const SVX_EFFECT_HOOKS kVXCropScaleHooks = {
    .construct = crop_scale::Construct,
    .setValue = crop_scale::SetValueOrBase,
    .getValue = crop_scale::GetValue,
    .updateClipSize = crop_scale::UpdateClipSize,
    .setClipSize = crop_scale::SetClipSize,
    .copyInto = crop_scale::CopyInto,
};
