// The four-point effects' corner ids, plain values and copies.
#include "VXFourPointEffects.h"

#include <cstring>
#include <memory>

#include "VXEffectRowFilter.h"
#include "VXGeometryValues.h"
#include "VXMIFilter.h"
#include "VXServiceLock.h"
#include "VXVEGeometryBlock.h"

namespace {

using vxgeo::SCopiedProperty;
using vxgeo::SPlainValue;

constexpr const char* kPartName = "_vx.four.points.part";
constexpr const char* kPointNames[4] = {"position1", "position2", "position3", "position4"};

struct SFourPointRow {
    int kind;
    // The id of point 1; points 2-4 follow it.
    int firstId;
    float points[4][2];
};

constexpr SFourPointRow kRows[] = {
    {36, 101, {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}},
    {63, 100, {{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}}},
    {112, 100, {{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}}},
    {152, 100, {{0.05f, 0.02f}, {0.05f, 0.98f}, {0.95f, 0.98f}, {0.95f, 0.02f}}},
    {153, 100, {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {1.0f, 0.0f}}},
};

constexpr SPlainValue kPlain[] = {
    {36, 100, "feather", false},         {112, 104, "invert", false},
    {152, 104, "Black.Background", false}, {152, 105, "direction.type", false},
    {153, 104, "radius", false},         {153, 105, "Black.Background", false},
    {153, 106, "direction.type", false},
};

// Crop4Points also carries "bShow", which no id of it sets or reads.
constexpr SCopiedProperty kCopied[] = {
    {36, "feather", false},          {63, "bShow", false},          {112, "invert", false},
    {152, "Black.Background", false}, {152, "direction.type", false}, {153, "radius", false},
    {153, "Black.Background", false}, {153, "direction.type", false},
};

const SFourPointRow* RowOf(CVXIEFilter& filter)
{
    const int kind = static_cast<CVXEffectRowFilter<CVXVEffectFilter>&>(filter).GetClassRow().kind;
    for (const SFourPointRow& row : kRows)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

int Publish(CVXMIFilter& framework, SVX_FOUR_POINTS& points, int index)
{
    return framework.Set(kPointNames[index], static_cast<void*>(points.points[index]));
}

void Construct(CVXIEFilter& filter)
{
    const SFourPointRow* row = RowOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!row || !framework)
        return;
    auto points = std::make_shared<SVX_FOUR_POINTS>();
    vxgeo::ShareBlock(*framework, kPartName, points);
    std::memcpy(points->points, row->points, sizeof points->points);
    for (int i = 0; i < 4; ++i)
        Publish(*framework, *points, i);
}

bool SetValue(CVXIEFilter& filter, int id, const void* in, int* answer)
{
    const SFourPointRow* row = RowOf(filter);
    SVX_FOUR_POINTS* points = VXEffect_FourPointsOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!row || !points || !framework)
        return false;
    const SPlainValue* plain = vxgeo::FindPlain(kPlain, row->kind, id);
    const int index = id - row->firstId;
    *answer = 0;
    if (!in || (!plain && (index < 0 || index > 3)))
        return true;
    if (plain) {
        *answer = vxgeo::SetPlain(*framework, *plain, in);
        return true;
    }
    CVXServiceLock lock(filter.GetClipParent());
    std::memcpy(points->points[index], in, sizeof points->points[index]);
    *answer = Publish(*framework, *points, index);
    return true;
}

bool GetValue(CVXIEFilter& filter, int id, void* out, int* answer)
{
    const SFourPointRow* row = RowOf(filter);
    SVX_FOUR_POINTS* points = VXEffect_FourPointsOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!row || !points || !framework)
        return false;
    const int index = id - row->firstId;
    *answer = 1;
    if (const SPlainValue* plain = vxgeo::FindPlain(kPlain, row->kind, id))
        vxgeo::GetPlain(*framework, *plain, out);
    else if (index >= 0 && index <= 3)
        std::memcpy(out, points->points[index], sizeof points->points[index]);
    else
        *answer = 0;
    return true;
}

void CopyInto(CVXIEFilter& from, CVXIEFilter& to)
{
    const SFourPointRow* row = RowOf(to);
    SVX_FOUR_POINTS* source = VXEffect_FourPointsOf(from);
    SVX_FOUR_POINTS* copy = VXEffect_FourPointsOf(to);
    CVXMIFilter* sourceFramework = from.GetFilter();
    CVXMIFilter* framework = to.GetFilter();
    if (!row || !source || !copy || !sourceFramework || !framework)
        return;
    CVXServiceLock lock(to.GetClipParent());
    *copy = *source;
    vxgeo::CopyProperties(kCopied, row->kind, *sourceFramework, *framework);
    for (int i = 0; i < 4; ++i)
        Publish(*framework, *copy, i);
}

} // namespace

const SVX_EFFECT_HOOKS kVXFourPointHooks = {
    .construct = Construct,
    .setValue = SetValue,
    .getValue = GetValue,
    .copyInto = CopyInto,
};

SVX_FOUR_POINTS* VXEffect_FourPointsOf(CVXIEFilter& filter)
{
    CVXMIFilter* framework = filter.GetFilter();
    auto* share = framework ? static_cast<std::shared_ptr<SVX_FOUR_POINTS>*>(framework->GetData(kPartName)) : nullptr;
    return share ? share->get() : nullptr;
}
