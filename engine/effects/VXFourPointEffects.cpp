// The four-point effects' corner ids, plain values and copies.
#include "VXFourPointEffects.h"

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
#include "VXVEGeometryBlock.h"

namespace {
namespace four_point {

using vxgeo::SCopiedProperty;
using vxgeo::SPlainValue;

// Construct stores the shared point block on the framework filter under this name and
// VXEffect_FourPointsOf looks it up by the same name, so both must use this constant.
constexpr const char* kPartName = "_vx.four.points.part";
constexpr const char* kPointNames[4] = {"position1", "position2", "position3", "position4"};

// One class's corner ids and default corners. RowOf finds a row by kind, and a filter whose kind
// has no row is left alone by the hooks.
struct SFourPointRow {
    int kind;
    // The id of point 1; points 2-4 follow it.
    int firstId;
    // Fractions as x, y pairs. The order goes round the box, (0,0), (0,1), (1,1), (1,0) for kind
    // 36, and index i is published as kPointNames[i].
    float points[4][2];
};

constexpr SFourPointRow kRows[] = {
    {36, 101, {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}},
    {63, 100, {{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}}},
    {112, 100, {{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}}},
    {152, 100, {{0.05f, 0.02f}, {0.05f, 0.98f}, {0.95f, 0.98f}, {0.95f, 0.02f}}},
    {153, 100, {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {1.0f, 0.0f}}},
};

constexpr std::span<const SPlainValue> kPlain = vxgeo::kFourPointPlain;

// Crop4Points also carries "bShow", which no id of it sets or reads.
constexpr SCopiedProperty kCopied[] = {
    {36, "feather", false},          {63, "bShow", false},          {112, "invert", false},
    {152, "Black.Background", false}, {152, "direction.type", false}, {153, "radius", false},
    {153, "Black.Background", false}, {153, "direction.type", false},
};

// Returns null for a kind outside the table, which the hooks take as "not a four-point effect".
const SFourPointRow* RowOf(CVXIEFilter& filter)
{
    const int kind = vxgeo::KindOf(filter);
    for (const SFourPointRow& row : kRows)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

// Hands the framework the address of the pair, not a copy of its numbers, so the block must
// outlive the property. Setting it again after a change also supplies the result that SetValue
// reports.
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
    // The block is attached to the framework filter before any address inside it is published. The
    // local shared pointer ends with this function, and the attached share keeps the points alive.
    vxgeo::ShareBlock(*framework, kPartName, points);
    std::memcpy(points->points, row->points, sizeof points->points);
    for (int i = 0; i < 4; ++i)
        Publish(*framework, *points, i);
}

// Returns false when the filter has no row, block or framework filter, and then leaves *answer
// untouched. True means the id was dealt with here, with *answer 0 for a null input or an id the
// class does not have.
bool SetValue(CVXIEFilter& filter, int id, const void* in, int* answer)
{
    const SFourPointRow* row = RowOf(filter);
    SVX_FOUR_POINTS* points = VXEffect_FourPointsOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!row || !points || !framework)
        return false;
    // A plain id is looked up first and wins over a corner. For kind 36 the corners start at 101,
    // so id 103 gives index 2, which is "position3".
    const SPlainValue* plain = vxgeo::FindPlain(kPlain, row->kind, id);
    const int index = id - row->firstId;
    *answer = 0;
    if (!in || (!plain && (index < 0 || index > 3)))
        return true;
    if (plain) {
        *answer = vxgeo::SetPlain(*framework, *plain, in);
        return true;
    }
    // The lock covers both the copy into the block and the publishing, because the framework holds
    // the address of these same floats.
    CVXServiceLock lock(filter.GetClipParent());
    std::memcpy(points->points[index], in, sizeof points->points[index]);
    *answer = Publish(*framework, *points, index);
    return true;
}

// Mirrors SetValue: false for a filter without the parts, otherwise true with *answer 1 for a
// plain id or a corner and 0 for an id that is neither.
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

// Does nothing unless both filters have their block and framework filter. The row is taken from
// the destination, so its kind selects the properties to copy.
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
    // The properties must point at the copy's own floats. Taking over the source's addresses would
    // tie the copy to memory that the source's framework filter owns.
    for (int i = 0; i < 4; ++i)
        Publish(*framework, *copy, i);
}

// The eight coordinates' key names, point by point.
constexpr const char* kPointKeys[4][2] = {
    {"pos_x", "pos_y"}, {"pos_2_x", "pos_2_y"}, {"pos_3_x", "pos_3_y"}, {"pos_4_x", "pos_4_y"}};

// A value the animated classes key after the points: a float of an int
// property (Perspective4Pos' "feather") or an int (PageCurl's "radius").
using SKeyedExtra = vxgeo::SKeyedValue;
// Neither id collides with a corner: 100 lies just below kind 36's corners 101 to 104, and 104
// just above kind 153's corners 100 to 103.
constexpr SKeyedExtra kExtras[] = {{36, 100, "feather", true}, {153, 104, "radius", false}};

// Crop4Points has no key frames.
bool IsKeyed(int kind)
{
    return kind == 36 || kind == 112 || kind == 152 || kind == 153;
}

// An id of 0 matches any id, so AddKeyFrame can ask for the class's extra by kind alone. The key
// frame accessors pass a real id.
const SKeyedExtra* FindExtra(int kind, int id)
{
    for (const SKeyedExtra& extra : kExtras)
        if (extra.kind == kind && (id == 0 || extra.id == id))
            return &extra;
    return nullptr;
}

// False means the class is not keyed here. True is returned even when no key could be added,
// because the request still belonged to this hook.
bool AddKeyFrame(CVXIEFilter& filter, int position)
{
    const SFourPointRow* row = RowOf(filter);
    if (!row || !IsKeyed(row->kind))
        return false;
    SVX_FOUR_POINTS* points = VXEffect_FourPointsOf(filter);
    CVXMIFilter* framework = filter.GetFilter();
    if (!points || !framework)
        return true;
    const SKeyedExtra* extra = FindExtra(row->kind, 0);
    bool fresh = false;
    // The callback declares the eight coordinates and the extra with their current values as
    // defaults. AddGeometryKey also reports through fresh where the new key's values must come
    // from.
    const int index = vxgeo::AddGeometryKey(filter, position, [&](CVXMIAniKeyFrame& list) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j)
                list.AddObject(kPointKeys[i][j], points->points[i][j]);
        if (extra && extra->real)
            list.AddObject(extra->key, static_cast<float>(framework->GetInt(extra->key)));
        else if (extra)
            list.AddObject(extra->key, framework->GetInt(extra->key));
    }, fresh);
    // A negative index means there is no key to write into.
    if (index < 0)
        return true;
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    for (int i = 0; i < 4; ++i)
        vxgeo::WriteGeometryKeys(*list, kPointKeys[i], points->points[i], fresh, index, position);
    if (extra && extra->real) {
        // When fresh, the key takes the property's present value. Otherwise it takes what the list
        // already gives at this position, so adding the key does not replace the animated value
        // with the static one.
        float v = fresh ? static_cast<float>(framework->GetInt(extra->key))
                        : list->GetKeyFrameFloatValue(extra->key, position);
        list->SetKeyFrameValue(extra->key, index, &v);
    } else if (extra) {
        int32_t v = fresh ? framework->GetInt(extra->key) : list->GetKeyFrameIntValue(extra->key, position);
        list->SetKeyFrameValue(extra->key, index, &v);
    }
    return true;
}

// Writes to a key by index, while GetKeyFrameValue reads by position. A negative index, null input
// or unknown id is refused with *answer 0 and changes nothing.
bool SetKeyFrameValue(CVXIEFilter& filter, int id, int index, const void* in, int* answer)
{
    const SFourPointRow* row = RowOf(filter);
    if (!row || !IsKeyed(row->kind))
        return false;
    *answer = 0;
    SVX_FOUR_POINTS* points = VXEffect_FourPointsOf(filter);
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    const int point = id - row->firstId;
    const SKeyedExtra* extra = FindExtra(row->kind, id);
    if (!points || !list || !in || index < 0 || (!extra && (point < 0 || point > 3)))
        return true;
    if (extra) {
        // Every extra's id carries an int.
        vxgeo::SetKeyed(*extra, true, *list, index, in);
        *answer = 1;
        return true;
    }
    CVXServiceLock lock(filter.GetClipParent());
    // The point moves at once: its data property shows the new corner.
    std::memcpy(points->points[point], in, sizeof points->points[point]);
    // A corner is stored as two separate keys: point 2, with index 1, writes "pos_2_x" and then
    // "pos_2_y".
    for (int j = 0; j < 2; ++j) {
        float v = points->points[point][j];
        list->SetKeyFrameValue(kPointKeys[point][j], index, &v);
    }
    *answer = 1;
    return true;
}

// Without key frames this answers 0 and leaves both the output and the points alone.
bool GetKeyFrameValue(CVXIEFilter& filter, int id, int position, void* out, int* answer)
{
    const SFourPointRow* row = RowOf(filter);
    if (!row || !IsKeyed(row->kind))
        return false;
    *answer = 0;
    SVX_FOUR_POINTS* points = VXEffect_FourPointsOf(filter);
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    const int point = id - row->firstId;
    const SKeyedExtra* extra = FindExtra(row->kind, id);
    if (!points || !list || !out || !filter.HasKeyFrames() || (!extra && (point < 0 || point > 3)))
        return true;
    *answer = 1;
    if (extra) {
        vxgeo::GetKeyed(*extra, true, *list, position, out);
        return true;
    }
    CVXServiceLock lock(filter.GetClipParent());
    // Reading a corner also moves it: the value at this position goes into the shared block, so
    // the data property shows it too. That write is why a getter takes the lock.
    for (int j = 0; j < 2; ++j)
        points->points[point][j] = list->GetKeyFrameFloatValue(kPointKeys[point][j], position);
    std::memcpy(out, points->points[point], sizeof points->points[point]);
    return true;
}

// The first key's corners back into the points before the list goes.
void ClearKeyFrames(CVXIEFilter& filter)
{
    const SFourPointRow* row = RowOf(filter);
    SVX_FOUR_POINTS* points = VXEffect_FourPointsOf(filter);
    CVXMIAniKeyFrame* list = filter.GetKeyFrameList();
    // With an empty list there is no first key, so the points keep their present values.
    if (!row || !IsKeyed(row->kind) || !points || !list || list->GetCount() == 0)
        return;
    // The eight values go straight into the block whose addresses are already published, so the
    // properties need no new Set.
    CVXServiceLock lock(filter.GetClipParent());
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            list->GetKeyFrameValue(kPointKeys[i][j], 0, &points->points[i][j]);
}

} // namespace four_point
} // namespace

const SVX_EFFECT_HOOKS kVXFourPointHooks = {
    .construct = four_point::Construct,
    .setValue = four_point::SetValue,
    .getValue = four_point::GetValue,
    .copyInto = four_point::CopyInto,
    .addKeyFrame = four_point::AddKeyFrame,
    .setKeyFrameValue = four_point::SetKeyFrameValue,
    .getKeyFrameValue = four_point::GetKeyFrameValue,
    .clearKeyFrames = four_point::ClearKeyFrames,
};

// The returned pointer does not own the block. It belongs to the framework filter and must not be
// kept beyond that filter's life.
SVX_FOUR_POINTS* VXEffect_FourPointsOf(CVXIEFilter& filter)
{
    return vxgeo::SharedBlockOf<SVX_FOUR_POINTS>(filter.GetFilter(), four_point::kPartName);
}
