// The frame-centre family's rows: defaults, geometry ids, clip size and
// copies over the class's CVXVEFrameCenter part.
#include "VXFrameCentreEffects.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <span>

#include "VXEffectRowFilter.h"
#include "VXEffectFactory.h"
#include "VXGeometryPlainRows.h"
#include "VXGeometryValues.h"
#include "VXMIAniKeyFrame.h"
#include "VXMIFilter.h"
#include "VXServiceLock.h"
#include "VXVEFrameCenter.h"
#include "VXVEGeometry.h"
#include "VXVEGeometryBlock.h"

namespace {
namespace frame_centre {

// How a class publishes its box.
enum class EStyle {
    // "offset" and "size" data properties; ids 13, 14, 15.
    Box,
    // The trim paths: ids 13, 14, 15 written as the doubles "pos_x", "pos_y",
    // "width", "height".
    TrimPath,
    // "offset" data property and a one-number size (ids 13, 14 and the size id).
    Offset,
};

// How the one-number size of an Offset class is stored in "size".
enum class ESize {
    // For classes without a one-number size, whose size is a pair of floats or the two trim path
    // doubles.
    None,
    // The whole percentage (an int; a double at construction).
    Percent,
    // The fraction itself, a double.
    Fraction,
};

// Everything that differs between the classes of the family. The hooks branch on these fields
// rather than on the kind, so a new class mostly needs a row here and its entries in the tables
// below.
struct SFrameCentreRow {
    int kind;
    EStyle style;
    // The box's first corner as fractions of the frame. Together with size it gives the middle:
    // kind 11 has 0.25 + 0.5 / 2 = 0.5 across and 0.45 + 0.1 / 2 = 0.5 down.
    float offset[2];
    // An Offset class publishes size[0] alone, and its rows give both entries the same value.
    float size[2];
    // The id that sets the one-number size, and 0 for a class that has none. SetValue and GetValue
    // test for 0 first, so an id of 0 does not match by accident.
    int sizeId = 0;
    ESize sizeForm = ESize::None;
    // The default box is not centred: the centre is computed from it.
    bool recentre = false;
    // PIP's "Position.Offset" pair, id 102.
    bool positionOffset = false;
    // Reads of ids the class does not list go to the generic ids (writes of
    // them answer 0).
    bool baseGets = false;
};

// Defaults are the 32-bit floats nearest to the decimal values.
constexpr SFrameCentreRow kFamily[] = {
    {11, EStyle::TrimPath, {0.25f, 0.45f}, {0.5f, 0.1f}},          // TrimPathLine
    {12, EStyle::TrimPath, {0.25f, 0.25f}, {0.5f, 0.5f}},          // TrimPath2StrokeRect
    {17, EStyle::Box, {0.25f, 0.25f}, {0.5f, 0.5f}},               // ShapeMaskBlur
    {60, EStyle::Box, {0.25f, 0.25f}, {0.5f, 0.5f}},               // RectCircleMask
    {61, EStyle::Box, {0.25f, 0.25f}, {0.5f, 0.5f}},               // OutFocus
    {64, EStyle::Box, {0.359f, 0.25f}, {0.281f, 0.5f}},            // CropCircle
    {65, EStyle::Box, {0.359f, 0.25f}, {0.281f, 0.5f}, 0, ESize::None, false, false, true}, // CropRect
    {73, EStyle::Box, {0.4f, 0.45f}, {0.2f, 0.1f}},                // ZoomRect
    {103, EStyle::Offset, {0.1f, 0.1f}, {0.8f, 0.8f}, 100, ESize::Percent}, // WavingFlag01
    {104, EStyle::Box, {0.359f, 0.25f}, {0.281f, 0.5f}, 0, ESize::None, false, false, true}, // CropRectMask
    {111, EStyle::Box, {0.359f, 0.25f}, {0.281f, 0.5f}, 0, ESize::None, false, false, true}, // CropCircleMask
    {137, EStyle::Offset, {0.1f, 0.1f}, {0.8f, 0.8f}, 100, ESize::Percent}, // WavingFlag02
    {146, EStyle::Box, {0.25f, 0.4f}, {0.5f, 0.2f}},               // DeLogo
    {150, EStyle::Offset, {0.1f, 0.1f}, {0.8f, 0.8f}, 100, ESize::Percent}, // Wave01
    {151, EStyle::Offset, {0.1f, 0.1f}, {0.8f, 0.8f}, 100, ESize::Percent}, // Wave02
    {156, EStyle::Offset, {0.15f, 0.15f}, {0.7f, 0.7f}, 100, ESize::Percent}, // Overlap
    {157, EStyle::Box, {0.0f, 0.15f}, {0.5f, 0.7f}, 0, ESize::None, true, true, true}, // PIP
    {158, EStyle::Offset, {0.0f, 0.25f}, {0.5f, 0.5f}, 103, ESize::Percent, true}, // PIPAspect
    {190, EStyle::Offset, {0.1f, 0.1f}, {0.8f, 0.8f}, 101, ESize::Fraction}, // BezierWarp
    {192, EStyle::Box, {0.25f, 0.25f}, {0.5f, 0.5f}, 0, ESize::None, false, false, true},   // CropRoundedRectMask
    {193, EStyle::Box, {0.359f, 0.25f}, {0.281f, 0.5f}, 0, ESize::None, false, false, true}, // CropStarMask
};
// Guards against a row being dropped or added unnoticed; change the number together with the
// table.
static_assert(std::size(kFamily) == 21);

using vxgeo::SCopiedProperty;
using vxgeo::SPlainValue;

// The classes' own plain ids (VXGeometryPlainRows.h).
constexpr std::span<const SPlainValue> kPlain = vxgeo::kFrameCentrePlain;

// Copied after the geometry, in each class's order (id order unless the
// class writes otherwise). A "size" step copies the source's percentage or
// fraction as it stands; an "offset" step points the copy's "offset" at its
// own pair again.
constexpr SCopiedProperty kCopied[] = {
    {11, "RotateAngle", false},
    {11, "StartPos1", false},
    {11, "EndPos1", false},
    {11, "Color1", false},
    {12, "RotateAngle", false},
    {12, "LineWidth", false},
    {12, "StartPos1", false},
    {12, "EndPos1", false},
    {12, "StartPos2", false},
    {12, "EndPos2", false},
    {12, "StrokeType", false},
    {12, "Color1", false},
    {17, "type", false},
    {17, "intensity", false},
    {17, "invert", false},
    {17, "feather", false},
    {17, "type_02", false},
    {17, "RotateAngle", false},
    {60, "type", false},
    {60, "intensity", false},
    {60, "type_02", false},
    {60, "bShow", false},
    {60, "Color1", false},
    {61, "intensity", false},
    {61, "intensity_02", false},
    {61, "bShow", false},
    {61, "Color1", false},
    {64, "feather", false},
    {65, "LineWidth", false},
    {65, "bShow", false},
    {65, "Color1", false},
    {65, "curvature", false},
    {73, "zoom", false},
    {73, "direction.type", false},
    {73, "bShow", false},
    {73, "type", false},
    {103, "intensity", false},
    {103, "vertical", false},
    {103, "animated", false},
    {104, "invert", false},
    {104, "RotateAngle", false},
    {104, "curvature", false},
    {111, "invert", false},
    {111, "direction.type", false},
    {111, "outline_thickness", false},
    {111, "Color1", false},
    {111, "Color2", false},
    {137, "intensity", false},
    {137, "vertical", false},
    {137, "animated", false},
    {137, "amplitude", false},
    {146, "Mix.Left.Right", false},
    {146, "Mix.Top.Bottom", false},
    {150, "amplitude", false},
    {150, "speed", false},
    {150, "Position.Offset", false},
    {150, "size", false},
    {150, "vertical", false},
    {150, "Fixed.End", false},
    {150, "Wobble", false},
    {150, "frequency", true},
    {150, "offset", false},
    {151, "amplitude", false},
    {151, "speed", false},
    {151, "size", false},
    {151, "vertical", false},
    {151, "frequency", true},
    {151, "offset", false},
    {151, "invert", false},
    {156, "zoom", false},
    {156, "Shadow.Offset", false},
    {156, "size", false},
    {156, "Black.N.White", false},
    {156, "Use.Blur", false},
    {156, "Shadow", false},
    {156, "Use.Shadow.Feather", false},
    {156, "offset", false},
    {156, "Color1", false},
    {156, "pos_2_x", false},
    {156, "pos_2_y", false},
    {156, "brightness", false},
    {156, "contrast", false},
    {157, "zoom", false},
    {157, "thickness", false},
    {157, "Color1", false},
    {157, "type", false},
    {157, "sub.type", false},
    {158, "size", false},
    {158, "bShow", false},
    {158, "Color1", false},
    {158, "type", false},
    {158, "sub.type", false},
    {158, "offset", false},
    {190, "direction.type", false},
    {190, "Prop.Left.Pos.Y", true},
    {190, "Prop.Right.Pos.Y", true},
    {190, "height", true},
    {192, "invert", false},
    {192, "direction.type", false},
    {192, "outline_thickness", true},
    {192, "RotateAngle", true},
    {192, "value.01", true},
    {192, "value.02", true},
    {192, "value.03", true},
    {192, "value.04", true},
    {192, "Color1", false},
    {192, "Color2", false},
    {193, "invert", false},
    {193, "direction.type", false},
    {193, "Prop.Vertex.Count", false},
    {193, "outline_thickness", true},
    {193, "curvature", true},
    {193, "Prop.Indent", true},
    {193, "Color1", false},
    {193, "Color2", false},
};

// The values a keyed class animates beside its box ("pos_x", "pos_y",
// "width", "height", declared first from the fields).
using vxgeo::SKeyedValue;

// Each row gives the kind, the id, the key's name and whether the key holds a float rather than an
// int. A kind must also stand in kKeyedKinds, or the key frame hooks return before they look here.
constexpr SKeyedValue kKeyed[] = {
    {11, 100, "RotateAngle", true}, {11, 101, "StartPos1", false},  {11, 102, "EndPos1", false},
    {12, 100, "RotateAngle", true}, {12, 101, "LineWidth", false},  {12, 102, "StartPos1", false},
    {12, 103, "EndPos1", false},    {12, 104, "StartPos2", false},  {12, 105, "EndPos2", false},
    {17, 101, "intensity", false},  {17, 105, "RotateAngle", false}, {73, 100, "zoom", false},
    {104, 101, "RotateAngle", true}, {111, 102, "outline_thickness", false},
    {192, 102, "outline_thickness", true}, {192, 103, "RotateAngle", true}, {192, 104, "value.01", true},
    {192, 105, "value.02", true},  {192, 106, "value.03", true},   {192, 107, "value.04", true},
    {193, 102, "Prop.Vertex.Count", false}, {193, 103, "outline_thickness", true}, {193, 104, "curvature", true},
    {193, 105, "Prop.Indent", true},
};

// The classes whose box is animated, and the crop masks among them, which
// take their first key's box back when the key frames go.
constexpr int kKeyedKinds[] = {11, 12, 17, 73, 104, 111, 192, 193};
// Each of these must also be in kKeyedKinds. ClearKeyFrames restores the box for these kinds and
// leaves the box of the other keyed classes as it is.
constexpr int kCropMaskKinds[] = {104, 111, 192, 193};

// Construct stores the part under this name and VXEffect_FrameCenterOf finds it by the same name.
constexpr const char* kPartName = "_vx.frame.centre.part";

// Null means the filter's kind is not in the family, and the hooks then do nothing or return
// false.
const SFrameCentreRow* RowOf(CVXIEFilter& filter)
{
    const int kind = vxgeo::KindOf(filter);
    for (const SFrameCentreRow& row : kFamily)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

using vxgeo::ReadFloat;

// Copies bytes, so the caller's buffer needs room for count floats but no particular type or
// alignment.
void WriteFloats(void* out, const float* values, int count)
{
    std::memcpy(out, values, count * sizeof(float));
}

// The whole percentage of a one-number size.
int WholePercent(float s)
{
    // A size of 0.8 becomes 80. Anything finer than one percent is lost in the stored property,
    // though the part's own size keeps it.
    return vxgeo::WholeUnits(s, 100.0f);
}

// Publishes the offset after it moved.
int WriteOffset(CVXMIFilter& framework, CVXVEFrameCenter& part, EStyle style)
{
    SVX_FRAME_CENTRE& f = part.Fields();
    // The trim path classes take plain numbers, so a moved offset reaches them only through these
    // two writes. The other styles publish the address of the pair.
    if (style == EStyle::TrimPath) {
        framework.Set("pos_x", static_cast<double>(f.offset[0]));
        return framework.Set("pos_y", static_cast<double>(f.offset[1]));
    }
    return framework.Set("offset", static_cast<void*>(f.offset));
}

// Publishes the size after it changed.
int WriteSize(CVXMIFilter& framework, CVXVEFrameCenter& part, const SFrameCentreRow& row, bool atConstruction)
{
    // Three forms of the same field: two doubles for TrimPath, the address of the pair for Box,
    // and a single number taken from size[0] for Offset.
    SVX_FRAME_CENTRE& f = part.Fields();
    switch (row.style) {
    case EStyle::TrimPath:
        framework.Set("width", static_cast<double>(f.size[0]));
        return framework.Set("height", static_cast<double>(f.size[1]));
    case EStyle::Box:
        return framework.Set("size", static_cast<void*>(f.size));
    case EStyle::Offset:
        if (row.sizeForm == ESize::Fraction)
            return framework.Set("size", static_cast<double>(f.size[0]));
        // Only Construct asks for the double form. Later writes store an int, and GetValue reads
        // the percentage back with GetInt.
        if (atConstruction)
            return framework.Set("size", static_cast<double>(WholePercent(f.size[0])));
        return framework.Set("size", WholePercent(f.size[0]));
    }
    return 0;
}

// Builds the part, attaches it to the framework filter, fills it from the row and publishes it.
// Without a row or a framework filter nothing is created, and VXEffect_FrameCenterOf has no part
// to find for the other hooks.
void Construct(CVXIEFilter& filter)
{
    const SFrameCentreRow* row = RowOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!row || !framework)
        return;
    auto part = std::make_shared<CVXVEFrameCenter>();
    // The framework filter owns the part: data properties into its fields
    // stay valid for as long as the framework filter lives.
    vxgeo::ShareBlock(*framework, kPartName, part);
    SVX_FRAME_CENTRE& f = part->Fields();
    f.offset[0] = row->offset[0];
    f.offset[1] = row->offset[1];
    f.size[0] = row->size[0];
    f.size[1] = row->size[1];
    // Must follow the four assignments, since the centre comes from them. For kind 157 the box
    // starts at 0 and is 0.5 wide, so its middle lies at 0.25 across and not at 0.5.
    if (row->recentre)
        part->UpdateCenter();
    // The flag is false for Offset classes, whose "size" is one number and is written by WriteSize
    // just below instead of being published as a pair.
    part->Publish(*framework, row->style != EStyle::Offset);
    if (row->style == EStyle::Offset)
        WriteSize(*framework, *part, *row, true);
    // Publishes the address of the pair inside the part, so later writes to f.positionOffset
    // change what the property points at.
    if (row->positionOffset) {
        f.positionOffset[0] = -0.25f;
        f.positionOffset[1] = 0.0f;
        framework->Set("Position.Offset", static_cast<void*>(f.positionOffset));
    }
}

// Returns false if the filter has no row, part or framework filter. Otherwise it returns true and
// reports through *answer, which stays 0 for an unknown id or a null input.
bool SetValue(CVXIEFilter& filter, int id, const void* in, int* answer)
{
    const SFrameCentreRow* row = RowOf(filter);
    CVXVEFrameCenter* part = VXEffect_FrameCenterOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!row || !part || !framework)
        return false;
    // Id 15 means a two-number size, so an Offset class does not treat it as geometry. Such a
    // class resizes through its own sizeId instead.
    const bool hasBox = row->style != EStyle::Offset;
    // Collects the geometry ids this class really has. The branch chain below relies on it: its
    // last else is reached for sizeId alone.
    const bool handled = id == 13 || id == 14 || (id == 15 && hasBox) || (row->sizeId != 0 && id == row->sizeId) ||
                         (row->positionOffset && id == 102);
    // Geometry ids take precedence, and the plain table is searched only for the rest.
    const SPlainValue* plain = handled ? nullptr : vxgeo::FindPlain(kPlain, row->kind, id);
    // Ids the class does not list answer 0 and write nothing.
    *answer = 0;
    if ((!handled && !plain) || !in)
        return true;
    if (plain) {
        *answer = vxgeo::SetPlain(*framework, *plain, in);
        return true;
    }
    // Framework threads read the pairs under this lock: no render sees a
    // half-written pair.
    CVXServiceLock lock(filter.GetClipParent());
    SVX_FRAME_CENTRE& f = part->Fields();
    if (id == 13) {
        // PublishAnchor passes the new anchor on. The offset and size are not written here.
        std::memcpy(&f.anchor, in, sizeof f.anchor);
        *answer = part->PublishAnchor(*framework);
    } else if (id == 14) {
        const float offset[2] = {ReadFloat(in, 0), ReadFloat(in, 1)};
        // MoveTo, rather than a direct write to the field, keeps the part's centre in step with
        // the new offset, which a later anchored resize depends on.
        part->MoveTo(offset);
        *answer = WriteOffset(*framework, *part, row->style);
    } else if (id == 15) {
        const float size[2] = {ReadFloat(in, 0), ReadFloat(in, 1)};
        part->Resize(size);
        // With anchor 1 a resize keeps the centre and so shifts the offset too. The offset is then
        // published before the size; with other anchors it needs no write.
        if (f.anchor == 1)
            WriteOffset(*framework, *part, row->style);
        *answer = WriteSize(*framework, *part, *row, false);
    } else if (id == 102) {
        f.positionOffset[0] = ReadFloat(in, 0);
        f.positionOffset[1] = ReadFloat(in, 1);
        *answer = framework->Set("Position.Offset", static_cast<void*>(f.positionOffset));
    } else {
        const float s = ReadFloat(in);
        // One number scales both sides: 0.6 gives a box of 0.6 by 0.6, stored as 60 in a Percent
        // class and as 0.6 in a Fraction class.
        const float size[2] = {s, s};
        part->Resize(size);
        if (f.anchor == 1)
            WriteOffset(*framework, *part, row->style);
        *answer = WriteSize(*framework, *part, *row, false);
    }
    return true;
}

// Geometry comes from the part's fields, the one-number size and the plain ids from the
// framework's properties. An id found nowhere goes to CVXIEFilter::GetValue if the row allows it
// and otherwise answers 0. The qualified call bypasses any override, so it cannot come back here
// through one.
bool GetValue(CVXIEFilter& filter, int id, void* out, int* answer)
{
    const SFrameCentreRow* row = RowOf(filter);
    CVXVEFrameCenter* part = VXEffect_FrameCenterOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!row || !part || !framework)
        return false;
    const SVX_FRAME_CENTRE& f = part->Fields();
    *answer = 1;
    if (id == 13) {
        std::memcpy(out, &f.anchor, sizeof f.anchor);
    } else if (id == 14) {
        WriteFloats(out, f.offset, 2);
    } else if (id == 15 && row->style != EStyle::Offset) {
        WriteFloats(out, f.size, 2);
    } else if (row->positionOffset && id == 102) {
        WriteFloats(out, f.positionOffset, 2);
    } else if (row->sizeId != 0 && id == row->sizeId) {
        // The property, as the plug-in sees it.
        const float s = row->sizeForm == ESize::Fraction ? static_cast<float>(framework->GetDouble("size"))
                                                          : static_cast<float>(framework->GetInt("size")) / 100.0f;
        // A percentage of 80 is returned as 0.8. Since a whole number is stored, a size set more
        // finely than one percent does not come back exactly.
        WriteFloats(out, &s, 1);
    } else if (const SPlainValue* plain = vxgeo::FindPlain(kPlain, row->kind, id)) {
        vxgeo::GetPlain(*framework, *plain, out);
    } else {
        *answer = row->baseGets ? filter.CVXIEFilter::GetValue(id, out) : 0;
    }
    return true;
}

// The part receives the size from the caller here, while UpdateClipSize passes the framework
// filter for the size to be found through it.
void SetClipSize(CVXIEFilter& filter, const ST_SIZE* size)
{
    vxgeo::SetClipSize(VXEffect_FrameCenterOf(filter), size);
}

void UpdateClipSize(CVXIEFilter& filter)
{
    vxgeo::SetAttachedClipSize(VXEffect_FrameCenterOf(filter), filter.GetFilter());
}

// Tells CopyInto whether the table copies this property for the kind itself, so that the size is
// not written a second time ahead of its place in the class's order.
bool HasCopyStep(int kind, const char* property)
{
    for (const SCopiedProperty& step : kCopied)
        if (step.kind == kind && std::strcmp(step.property, property) == 0)
            return true;
    return false;
}

// The percentage or fraction follows the source's property.
void CopySize(CVXIEFilter& from, CVXMIFilter& to)
{
    // Get returns text, which carries over a percentage or a fraction alike without knowing which
    // one the class uses. If the source has no framework filter or no such property, the copy
    // keeps its own size.
    if (const char* size = from.GetFilter() ? from.GetFilter()->Get("size") : nullptr)
        to.Set("size", size);
}

// Copies the geometry first and then the class's properties in table order. The destination's row
// decides the style and the steps, and its cut parent's lock is held throughout.
void CopyInto(CVXIEFilter& from, CVXIEFilter& to)
{
    const SFrameCentreRow* row = RowOf(to);
    CVXVEFrameCenter* source = VXEffect_FrameCenterOf(from);
    CVXVEFrameCenter* copy = VXEffect_FrameCenterOf(to);
    CVXMIFilter* framework = to.GetFilter();
    if (!row || !source || !copy || !framework)
        return;
    CVXServiceLock lock(to.GetClipParent());
    // Copies values between the two parts. A Box class needs no further write for its pair,
    // because its properties already point into the copy's own fields.
    copy->CopyGeometry(*source);
    // These classes hold the box as separate doubles, which do not follow the fields and have to
    // be written again.
    if (row->style == EStyle::TrimPath) {
        WriteOffset(*framework, *copy, row->style);
        WriteSize(*framework, *copy, *row, false);
    } else if (row->style == EStyle::Offset && !HasCopyStep(row->kind, "size")) {
        CopySize(from, *framework);
    }
    CVXMIFilter* sourceFramework = from.GetFilter();
    // The geometry copied above stays even when there is no source to read properties from.
    if (!sourceFramework)
        return;
    for (const SCopiedProperty& step : kCopied) {
        if (step.kind != row->kind)
            continue;
        // "size" and "offset" need their own handling. "offset" in particular holds an address,
        // and copying the source's value would leave the copy tied to the source's fields.
        if (std::strcmp(step.property, "size") == 0)
            CopySize(from, *framework);
        else if (std::strcmp(step.property, "offset") == 0)
            copy->Publish(*framework, false);
        else
            vxgeo::CopyProperties(std::span(&step, 1), row->kind, *sourceFramework, *framework);
    }
}

// The key frame hooks other than ClearKeyFrames return false for a kind that is not listed.
bool IsKeyed(int kind)
{
    for (int keyed : kKeyedKinds)
        if (keyed == kind)
            return true;
    return false;
}

const SKeyedValue* FindKeyed(int kind, int id)
{
    return vxgeo::FindKeyed(kKeyed, kind, id);
}

// An id whose plain value is an int.
bool IsWholeId(int kind, int id)
{
    // An id without a plain row gives false, so its key is passed as a float.
    const SPlainValue* plain = vxgeo::FindPlain(kPlain, kind, id);
    return plain && !plain->real;
}

// The order is fixed: offset in entries 0 and 1, size in 2 and 3. BoxValues, WriteKeys and
// ClearKeyFrames index by it, so all of them must change together.
constexpr const char* kBoxKeys[4] = {"pos_x", "pos_y", "width", "height"};

// The box's four values, as the keys hold them.
void BoxValues(const SVX_FRAME_CENTRE& f, float out[4])
{
    out[0] = f.offset[0];
    out[1] = f.offset[1];
    out[2] = f.size[0];
    out[3] = f.size[1];
}

// Adds a key at the position for the box and for the class's other animated values. It returns
// false for a class that is not keyed, and true otherwise, even if no key was made.
bool AddKeyFrame(CVXIEFilter& filter, int position)
{
    const SFrameCentreRow* row = RowOf(filter);
    CVXVEFrameCenter* part = VXEffect_FrameCenterOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!row || !IsKeyed(row->kind))
        return false;
    if (!part || !framework)
        return true;
    // A snapshot of the present box. It supplies the declared defaults and is also handed to
    // WriteGeometryKeys, which gets fresh to choose between it and the list's own values.
    float box[4];
    BoxValues(part->Fields(), box);
    bool fresh = false;
    // The callback declares the keys in a list, the box first and then the kKeyed rows of this
    // kind. The writes below need those names to exist.
    const int index = vxgeo::AddGeometryKey(filter, position, [&](CVXMIAniKeyFrame& list) {
        for (int i = 0; i < 4; ++i)
            list.AddObject(kBoxKeys[i], box[i]);
        vxgeo::DeclareKeyed(kKeyed, row->kind, *framework, list);
    }, fresh);
    if (index < 0)
        return true; // no list, or a position the list refuses: no key to write into
    // Fetched after AddGeometryKey, since the list may not have existed before that call.
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    vxgeo::WriteGeometryKeys(*list, kBoxKeys, box, fresh, index, position);
    vxgeo::WriteKeyed(kKeyed, row->kind, fresh, *framework, *list, index, position);
    return true;
}

// Writes one pair of the box: first is 0 for the offset and 2 for the size, so first 2 writes
// "width" and "height".
void WriteKeys(CVXMIAniKeyFrame& list, int index, int first, const float* values)
{
    for (int i = 0; i < 2; ++i) {
        float v = values[i];
        list.SetKeyFrameValue(kBoxKeys[first + i], index, &v);
    }
}

// Changes the key at an index. Ids 14 and 15 also change the part itself, while the other keyed
// ids touch the list alone and need no part fields or lock.
bool SetKeyFrameValue(CVXIEFilter& filter, int id, int index, const void* in, int* answer)
{
    const SFrameCentreRow* row = RowOf(filter);
    if (!row || !IsKeyed(row->kind))
        return false;
    *answer = 0;
    CVXVEFrameCenter* part = VXEffect_FrameCenterOf(filter);
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    const SKeyedValue* keyed = FindKeyed(row->kind, id);
    // All refusals come before the first write, so *answer 0 means that neither the list nor the
    // part has changed.
    if (!part || !list || !in || index < 0 || (id != 14 && id != 15 && !keyed))
        return true;
    if (keyed) {
        // The flag tells whether the caller's buffer holds an int, which is a separate matter from
        // how the key is stored. It comes from the plain table, so key frame calls and SetValue
        // agree on the type of an id.
        vxgeo::SetKeyed(*keyed, IsWholeId(row->kind, id), *list, index, in);
        *answer = 1;
        return true;
    }
    CVXServiceLock lock(filter.GetClipParent());
    SVX_FRAME_CENTRE& f = part->Fields();
    const float pair[2] = {ReadFloat(in, 0), ReadFloat(in, 1)};
    if (id == 14) {
        part->MoveTo(pair);
        // The key is written from the part's fields after the move, so it records what the part
        // actually holds.
        WriteKeys(*list, index, 0, f.offset);
    } else {
        part->Resize(pair);
        // A resize about the centre shifts the offset as well. Without these two keys the size
        // would be animated around the wrong corner.
        if (f.anchor == 1)
            WriteKeys(*list, index, 0, f.offset);
        WriteKeys(*list, index, 2, f.size);
    }
    *answer = 1;
    return true;
}

// Reads by position rather than by key index. For ids 14 and 15 the result is also stored in the
// part, so asking for a position moves the effect's box to it.
bool GetKeyFrameValue(CVXIEFilter& filter, int id, int position, void* out, int* answer)
{
    const SFrameCentreRow* row = RowOf(filter);
    if (!row || !IsKeyed(row->kind))
        return false;
    *answer = 0;
    CVXVEFrameCenter* part = VXEffect_FrameCenterOf(filter);
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    const SKeyedValue* keyed = FindKeyed(row->kind, id);
    if (!part || !list || !out || (id != 14 && id != 15 && !keyed))
        return true;
    *answer = 1;
    if (keyed) {
        vxgeo::GetKeyed(*keyed, IsWholeId(row->kind, id), *list, position, out);
        return true;
    }
    // Needed although this is a getter, since the pair that the framework reads is overwritten
    // below.
    CVXServiceLock lock(filter.GetClipParent());
    SVX_FRAME_CENTRE& f = part->Fields();
    if (id == 14) {
        f.offset[0] = list->GetKeyFrameFloatValue("pos_x", position);
        f.offset[1] = list->GetKeyFrameFloatValue("pos_y", position);
        // Uses the new offset and whatever size the part holds at this moment, so the centre
        // follows an offset read but not a size read.
        part->UpdateCenter();
        WriteFloats(out, f.offset, 2);
    } else {
        // The size alone: the centre stays where the last move put it.
        f.size[0] = list->GetKeyFrameFloatValue("width", position);
        f.size[1] = list->GetKeyFrameFloatValue("height", position);
        WriteFloats(out, f.size, 2);
    }
    return true;
}

// Meant to run while the list still has its keys, because the first of them supplies the box. An
// empty or absent list leaves the part as it is.
void ClearKeyFrames(CVXIEFilter& filter)
{
    const SFrameCentreRow* row = RowOf(filter);
    CVXVEFrameCenter* part = VXEffect_FrameCenterOf(filter);
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    if (!row || !part || !list || list->GetCount() == 0)
        return;
    bool cropMask = false;
    for (int kind : kCropMaskKinds)
        cropMask = cropMask || kind == row->kind;
    // The remaining keyed classes keep the box last written to the part.
    if (!cropMask)
        return;
    CVXServiceLock lock(filter.GetClipParent());
    SVX_FRAME_CENTRE& f = part->Fields();
    float box[4];
    // Index 0 is the first key. The values arrive in kBoxKeys order, which the assignments below
    // take apart into offset and size.
    for (int i = 0; i < 4; ++i)
        list->GetKeyFrameValue(kBoxKeys[i], 0, &box[i]);
    f.offset[0] = box[0];
    f.offset[1] = box[1];
    f.size[0] = box[2];
    f.size[1] = box[3];
    // The restored box's own centre: the next anchored resize keeps it.
    part->UpdateCenter();
}

} // namespace frame_centre
} // namespace

// The hook set shared by all rows of kFamily. Each function looks up its row again from the
// filter, so the table carries no state of its own. It fills the two clip size hooks, which the
// four-point set leaves at their defaults.
const SVX_EFFECT_HOOKS kVXFrameCentreHooks = {
    .construct = frame_centre::Construct,
    .setValue = frame_centre::SetValue,
    .getValue = frame_centre::GetValue,
    .updateClipSize = frame_centre::UpdateClipSize,
    .setClipSize = frame_centre::SetClipSize,
    .copyInto = frame_centre::CopyInto,
    .addKeyFrame = frame_centre::AddKeyFrame,
    .setKeyFrameValue = frame_centre::SetKeyFrameValue,
    .getKeyFrameValue = frame_centre::GetKeyFrameValue,
    .clearKeyFrames = frame_centre::ClearKeyFrames,
};

// Looks the part up on the framework filter at each call and returns a pointer that does not own
// it. The callers here check for null before using it.
CVXVEFrameCenter* VXEffect_FrameCenterOf(CVXIEFilter& filter)
{
    return vxgeo::SharedBlockOf<CVXVEFrameCenter>(filter.GetFilter(), frame_centre::kPartName);
}
