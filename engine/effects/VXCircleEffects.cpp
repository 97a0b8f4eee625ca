// The circle effects' geometry ids, plain values, clip size and copies.
#include "VXCircleEffects.h"

#include <cstring>
#include <memory>

#include "VXEffectFactory.h"
#include "VXEffectRowFilter.h"
#include "VXMIAniKeyFrame.h"
#include "VXVEGeometry.h"
#include "VXGeometryPlainRows.h"
#include "VXGeometryValues.h"
#include "VXMIFilter.h"
#include "VXServiceLock.h"
#include "VXVECircleFrame.h"
#include "VXVEGeometryBlock.h"

namespace {
namespace circle {

using vxgeo::SCopiedProperty;
using vxgeo::SPlainValue;

// Construct stores the part on the framework filter under this name and VXEffect_CircleFrameOf
// looks it up by the same name, so the two must agree or the other hooks find no part.
constexpr const char* kPartName = "_vx.circle.frame.part";

struct SCircleRow {
    int kind;
    // The diameter a new circle starts with, as a fraction of the smaller
    // frame side.
    float size;
};

constexpr SCircleRow kCircles[] = {{13, 0.5f}, {154, 0.5f}, {191, 1.0f}};

constexpr std::span<const SPlainValue> kPlain = vxgeo::kCirclePlain;

// The rows apply by kind: a copied 154 takes "height" from here and nothing else. "size", "pos_x"
// and "pos_y" are left out because CopyInto writes them from the copied fields.
constexpr SCopiedProperty kCopied[] = {
    {13, "RotateAngle", false}, {13, "LineWidth", false},     {13, "StartPos1", false},
    {13, "EndPos1", false},     {13, "Color1", false},        {154, "height", false},
    {191, "flip", false},       {191, "RotateAngle", true},   {191, "Prop.Arc.Length", true},
    {191, "radius_2", true},
};

using vxgeo::KindOf;
using vxgeo::ReadFloat;

// Takes both coordinates from the part's fields, so callers change the part first. The answer is
// that of the "pos_y" write; the one for "pos_x" is dropped.
int WritePosition(CVXMIFilter& framework, const SVX_CIRCLE_FRAME& f)
{
    framework.Set("pos_x", static_cast<double>(f.position[0]));
    return framework.Set("pos_y", static_cast<double>(f.position[1]));
}

void Construct(CVXIEFilter& filter)
{
    CVXMIFilter* framework = filter.GetFilter();
    if (!framework)
        return;
    const int kind = KindOf(filter);
    // Stays in force for a kind without a row in kCircles; 191 replaces it with 1.0.
    float size = 0.5f;
    for (const SCircleRow& row : kCircles)
        if (row.kind == kind)
            size = row.size;
    auto part = std::make_shared<CVXVECircleFrame>(size);
    // The framework filter takes a share in the part, which therefore outlives the local pointer.
    // Later hooks fetch it from there and never own it.
    vxgeo::ShareBlock(*framework, kPartName, part);
    // The corner of the centred circle; "size" keeps the service's start.
    WritePosition(*framework, part->Fields());
}

// Returns false, with answer untouched, when the part or the framework filter is absent. An
// unknown id or a null input returns true with answer 0 and changes nothing.
bool SetValue(CVXIEFilter& filter, int id, const void* in, int* answer)
{
    CVXVECircleFrame* part = VXEffect_CircleFrameOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!part || !framework)
        return false;
    const SPlainValue* plain = vxgeo::FindPlain(kPlain, KindOf(filter), id);
    *answer = 0;
    if (!plain && id != 13 && id != 14 && id != 16)
        return true;
    if (!in)
        return true;
    // Plain values live in framework properties, not in the part's fields, so they are written
    // before the lock is taken.
    if (plain) {
        *answer = vxgeo::SetPlain(*framework, *plain, in);
        return true;
    }
    // Framework threads read the fields under this lock.
    CVXServiceLock lock(filter.GetClipParent());
    SVX_CIRCLE_FRAME& f = part->Fields();
    if (id == 13) {
        // The property receives the address of the part's own field, not of the caller's buffer,
        // so the caller may release its data after the call. The field has to keep its place for
        // as long as the property is read.
        std::memcpy(&f.anchor, in, sizeof f.anchor);
        *answer = framework->Set("anchor", static_cast<void*>(&f.anchor));
    } else if (id == 14) {
        const float position[2] = {ReadFloat(in, 0), ReadFloat(in, 1)};
        part->MoveTo(position);
        *answer = WritePosition(*framework, f);
    } else {
        // The corner is written again with the size, since both properties have to match the
        // fields as Resize leaves them. The answer comes from the "size" write.
        part->Resize(ReadFloat(in));
        WritePosition(*framework, f);
        *answer = framework->Set("size", static_cast<double>(f.size));
    }
    return true;
}

// Anchor, position and size come from the part, plain values from the framework properties. For an
// id that is neither, out is left as it was and answer is 0. out needs room for the whole field
// asked for: the position is copied as one block, not one coordinate at a time.
bool GetValue(CVXIEFilter& filter, int id, void* out, int* answer)
{
    CVXVECircleFrame* part = VXEffect_CircleFrameOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!part || !framework)
        return false;
    const SVX_CIRCLE_FRAME& f = part->Fields();
    *answer = 1;
    if (id == 13)
        std::memcpy(out, &f.anchor, sizeof f.anchor);
    else if (id == 14)
        std::memcpy(out, f.position, sizeof f.position);
    else if (id == 16)
        std::memcpy(out, &f.size, sizeof f.size);
    else if (const SPlainValue* plain = vxgeo::FindPlain(kPlain, KindOf(filter), id))
        vxgeo::GetPlain(*framework, *plain, out);
    else
        *answer = 0;
    return true;
}

void SetClipSize(CVXIEFilter& filter, const ST_SIZE* size)
{
    vxgeo::SetClipSize(VXEffect_CircleFrameOf(filter), size);
}

void UpdateClipSize(CVXIEFilter& filter)
{
    vxgeo::SetAttachedClipSize(VXEffect_CircleFrameOf(filter), filter.GetFilter());
}

void CopyInto(CVXIEFilter& from, CVXIEFilter& to)
{
    CVXVECircleFrame* source = VXEffect_CircleFrameOf(from);
    CVXVECircleFrame* copy = VXEffect_CircleFrameOf(to);
    CVXMIFilter* sourceFramework = from.GetFilter();
    CVXMIFilter* framework = to.GetFilter();
    if (!source || !copy || !sourceFramework || !framework)
        return;
    // The lock is that of the copy's clip parent, because the copy's fields are the ones changed.
    // The geometry is copied first: the three property writes after it read the copy's fields.
    CVXServiceLock lock(to.GetClipParent());
    copy->CopyGeometry(*source);
    framework->Set("size", static_cast<double>(copy->Fields().size));
    WritePosition(*framework, copy->Fields());
    vxgeo::CopyProperties(kCopied, KindOf(to), *sourceFramework, *framework);
}

// The values each circle animates after "size", "pos_x" and "pos_y".
using vxgeo::SKeyedValue;
// An id has a meaning only together with its kind: 100 is "RotateAngle" for 13 but "height" for
// 154, and 191 starts at 101. Lookups therefore pass both.
constexpr SKeyedValue kKeyed[] = {
    {13, 100, "RotateAngle", true}, {13, 101, "LineWidth", false},       {13, 102, "StartPos1", false},
    {13, 103, "EndPos1", false},    {154, 100, "height", false},         {191, 101, "RotateAngle", true},
    {191, 102, "Prop.Arc.Length", true}, {191, 103, "radius_2", true},
};

const SKeyedValue* FindKeyed(int kind, int id)
{
    return vxgeo::FindKeyed(kKeyed, kind, id);
}

// An id whose plain value is an int.
bool IsWholeId(int kind, int id)
{
    // An id without a plain row counts as not whole. The key-frame hooks pass the result on with
    // the keyed value, so a keyed int needs its row in kPlain as well.
    const SPlainValue* plain = vxgeo::FindPlain(kPlain, kind, id);
    return plain && !plain->real;
}

// AddKeyFrame fills its start array in this order, so start[0] is the size, start[1] and start[2]
// the corner.
constexpr const char* kCircleKeys[3] = {"size", "pos_x", "pos_y"};

// The first key reads the properties the plug-in renders from (the services'
// start values equal the fields until the host writes).
bool AddKeyFrame(CVXIEFilter& filter, int position)
{
    CVXVECircleFrame* part = VXEffect_CircleFrameOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!part || !framework)
        return true;
    const int kind = KindOf(filter);
    bool fresh = false;
    // The callback declares the animated names, first the three shared by all circles, then those
    // of this kind. AddGeometryKey also sets fresh, which decides below whether start values are
    // read.
    const int index = vxgeo::AddGeometryKey(filter, position, [&](CVXMIAniKeyFrame& list) {
        list.AddObject("size", framework->GetFloat("size"));
        list.AddObject("pos_x", part->Fields().position[0]);
        list.AddObject("pos_y", part->Fields().position[1]);
        vxgeo::DeclareKeyed(kKeyed, kind, *framework, list);
    }, fresh);
    if (index < 0)
        return true;
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    // Read from the framework only for a fresh list. Otherwise the loop ends before its first step
    // and the zeros are passed along with fresh false.
    float start[3] = {};
    for (int i = 0; fresh && i < 3; ++i)
        start[i] = framework->GetFloat(kCircleKeys[i]);
    vxgeo::WriteGeometryKeys(*list, kCircleKeys, start, fresh, index, position);
    vxgeo::WriteKeyed(kKeyed, kind, fresh, *framework, *list, index, position);
    return true;
}

// Returns true on every path; answer tells whether the id, index and input were accepted. Position
// and size go through the part first, and the keys are then written from its fields.
bool SetKeyFrameValue(CVXIEFilter& filter, int id, int index, const void* in, int* answer)
{
    *answer = 0;
    CVXVECircleFrame* part = VXEffect_CircleFrameOf(filter);
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    const int kind = KindOf(filter);
    const SKeyedValue* keyed = FindKeyed(kind, id);
    if (!part || !list || !in || index < 0 || (id != 14 && id != 16 && !keyed))
        return true;
    *answer = 1;
    // A keyed value lives in the key-frame list alone, so neither the part nor the lock is needed.
    if (keyed) {
        vxgeo::SetKeyed(*keyed, IsWholeId(kind, id), *list, index, in);
        return true;
    }
    CVXServiceLock lock(filter.GetClipParent());
    SVX_CIRCLE_FRAME& f = part->Fields();
    if (id == 14) {
        const float position[2] = {ReadFloat(in, 0), ReadFloat(in, 1)};
        part->MoveTo(position);
    } else {
        part->Resize(ReadFloat(in));
        float size = f.size;
        list->SetKeyFrameValue("size", index, &size);
    }
    // Read after MoveTo or Resize, so the keys hold the part's new corner. Id 14 at index 2 writes
    // "pos_x" and "pos_y" of key 2; id 16 writes "size" there too.
    float x = f.position[0];
    float y = f.position[1];
    list->SetKeyFrameValue("pos_x", index, &x);
    list->SetKeyFrameValue("pos_y", index, &y);
    return true;
}

// Takes a frame position, where SetKeyFrameValue takes a key index. Without key frames answer
// stays 0 and out is untouched.
bool GetKeyFrameValue(CVXIEFilter& filter, int id, int position, void* out, int* answer)
{
    *answer = 0;
    CVXVECircleFrame* part = VXEffect_CircleFrameOf(filter);
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    const int kind = KindOf(filter);
    const SKeyedValue* keyed = FindKeyed(kind, id);
    if (!part || !list || !out || !filter.HasKeyFrames() || (id != 14 && id != 16 && !keyed))
        return true;
    *answer = 1;
    if (keyed) {
        vxgeo::GetKeyed(*keyed, IsWholeId(kind, id), *list, position, out);
        return true;
    }
    // Reading a position or size also stores it in the part, hence the lock: a later GetValue
    // returns the value last read here.
    CVXServiceLock lock(filter.GetClipParent());
    SVX_CIRCLE_FRAME& f = part->Fields();
    if (id == 14) {
        f.position[0] = list->GetKeyFrameFloatValue("pos_x", position);
        f.position[1] = list->GetKeyFrameFloatValue("pos_y", position);
        // Has to follow both coordinates, since the centre is brought into line with the corner
        // just stored.
        part->UpdateCenter();
        std::memcpy(out, f.position, sizeof f.position);
    } else {
        // The size alone; the centre stays.
        f.size = list->GetKeyFrameFloatValue("size", position);
        std::memcpy(out, &f.size, sizeof f.size);
    }
    return true;
}

} // namespace circle
} // namespace

// The header's extern declaration gives this constant external linkage; a namespace-scope const
// would otherwise be private to its source file.
const SVX_EFFECT_HOOKS kVXCircleHooks = {
    .construct = circle::Construct,
    .setValue = circle::SetValue,
    .getValue = circle::GetValue,
    .updateClipSize = circle::UpdateClipSize,
    .setClipSize = circle::SetClipSize,
    .copyInto = circle::CopyInto,
    .addKeyFrame = circle::AddKeyFrame,
    .setKeyFrameValue = circle::SetKeyFrameValue,
    .getKeyFrameValue = circle::GetKeyFrameValue,
};

CVXVECircleFrame* VXEffect_CircleFrameOf(CVXIEFilter& filter)
{
    return vxgeo::SharedBlockOf<CVXVECircleFrame>(filter.GetFilter(), circle::kPartName);
}
