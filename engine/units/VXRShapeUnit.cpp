/*
 * Turns one row of the shape table into a working unit. The constructor makes the row's filter,
 * sends every default through SetValue and then attaches the filter. Ids below 100 go to the frame
 * geometry, which the unit keeps in its own members and mirrors to the filter; ids from 100 index
 * the row's values, which live in the filter or, for corner points, in a shared float array. Clone
 * builds a new unit from the same row and replays the current values through the same ids.
 */
#include "VXRShapeUnit.h"

#include <cstring>
#include <memory>
#include <new>

#include "VXMIFilter.h"
#include "VXMIProducer.h"
#include "VXRenderFactory.h"

namespace {

constexpr int kFirstShapeValueId = 100;
constexpr int kPointFloats = 8;

void FreePoints(void* points)
{
    // Must stay an array delete on float, to match the make_unique<float[]> that made the corners.
    delete[] static_cast<float*>(points);
}

// Sets a number property only when it would change: unchanged when it holds
// no key frames ("0=0.1;25=0.5" reads as its first number) and reads as
// exactly value, so no "property-changed" fires for it.
int UpdateNumber(CVXMIFilter* filter, const char* name, double value)
{
    mlt_properties properties = filter->GetPropertyHandle();
    const char* now = properties ? mlt_properties_get(properties, name) : nullptr;
    // An animated "0=0.1;25=0.5" would compare equal to 0.1 and keep its key frames; the search
    // for "=" or ";" makes sure it is overwritten by the plain number.
    if (now && !std::strpbrk(now, "=;") && mlt_properties_get_double(properties, name) == value)
        return 1;
    return filter->Set(name, value);
}

} // namespace

void CVXRShapeUnit::AttachFilter(CVXMIFilter* filter)
{
    if (GetProducer() && filter)
        GetProducer()->Attach(filter);
}

CVXRShapeUnitImpl::CVXRShapeUnitImpl(CVXMIProducer* producer, int subId)
    : CVXRShapeUnit(producer), m_nSubId(subId), m_pRow(VXRender_ShapeUnitRow(subId))
{
    // The row is used without a null test, so subId must be 0 to 23; VXRender_NewShapeUnit checks
    // this before it gets here.
    const SVX_SHAPE_UNIT& row = *m_pRow;
    {
        VXRenderProfileRef profile(producer);
        SetUnitFilter(std::make_unique<CVXMIFilter>(profile.Get(), row.filterId));
    }
    if (row.geometry == EVX_SHAPE_FOUR_POINTS) {
        // The filter owns the corners; without a filter (the effects module
        // lacks the shape) the unit keeps them in storage of its own.
        auto points = std::make_unique<float[]>(kPointFloats);
        // Noted before the owner is settled: release and move change who frees the array, not its
        // address.
        m_pPoints = points.get();
        if (GetUnitFilter()->Set("vx.points", points.get(), 0, FreePoints, nullptr))
            points.release();
        else
            m_pOwnPoints = std::move(points);
    }

    if (row.geometry == EVX_SHAPE_RECT_FRAME) {
        // Frame members come first, because the size change through id 5 places the frame from
        // them. The corner is sent afterwards through ids 3 and 4, since under anchor mode 1 the
        // size change may have moved it.
        m_fWidth = row.size[0];
        m_fHeight = row.size[1];
        if (row.anchor == 0)
            m_nFrameAnchor = 0;
        if (row.placeFirst) {
            m_fPosX = row.position[0];
            m_fPosY = row.position[1];
        }
        SetValue(5, row.size, 0);
        SetValue(3, &row.position[0], 0);
        SetValue(4, &row.position[1], 0);
    } else if (row.geometry == EVX_SHAPE_SQUARE_FRAME) {
        const int anchor = 1;
        const float size = 0.5f;
        // Copied before the size is set: with anchor 1 that call recomputes the position, and the
        // copies bring back the corner the frame started with.
        const float x = m_fPosX, y = m_fPosY;
        SetValue(1, &anchor, 0);
        SetValue(2, &size, 0);
        SetValue(3, &x, 0);
        SetValue(4, &y, 0);
    }
    for (int k = 0; k < row.count; ++k) {
        // The table keeps each default as a double, so it is turned into the form SetValue expects
        // for its type. A colour such as 0xFFFFFF passes through the double exactly.
        const SVX_SHAPE_VALUE& value = row.values[k];
        const float pair[2] = {float(value.initial), float(value.initialY)};
        const float number = float(value.initial);
        const int whole = int(value.initial);
        const void* in = value.type == EVX_SHAPE_POINT   ? static_cast<const void*>(pair)
                         : value.type == EVX_SHAPE_FLOAT ? static_cast<const void*>(&number)
                                                         : static_cast<const void*>(&whole);
        SetValue(kFirstShapeValueId + k, in, 0);
    }
    // Attached last, when the filter already holds its defaults.
    ReattachFilter();
}

int CVXRShapeUnitImpl::GetUnitKind(int* subKind)
{
    if (subKind)
        *subKind = m_nSubId;
    return 3;
}

bool CVXRShapeUnitImpl::Framed() const
{
    return m_pRow->geometry == EVX_SHAPE_RECT_FRAME || m_pRow->geometry == EVX_SHAPE_SQUARE_FRAME;
}

const SVX_SHAPE_VALUE* CVXRShapeUnitImpl::ValueOf(int id) const
{
    // For the line, with five values, ids 100 to 104 give entries 0 to 4, and 105 gives null.
    const int index = id - kFirstShapeValueId;
    return index >= 0 && index < m_pRow->count ? &m_pRow->values[index] : nullptr;
}

int CVXRShapeUnitImpl::GetGeometry(int id, void* out)
{
    const bool square = m_pRow->geometry == EVX_SHAPE_SQUARE_FRAME;
    switch (id) {
    case 1: *static_cast<int*>(out) = m_nFrameAnchor; return 1;
    case 2:
        if (!square)
            return 0;
        *static_cast<float*>(out) = m_fHeight;
        return 1;
    case 3: *static_cast<float*>(out) = m_fPosX; return 1;
    case 4: *static_cast<float*>(out) = m_fPosY; return 1;
    case 5:
        if (square)
            return 0;
        static_cast<float*>(out)[0] = m_fWidth;
        static_cast<float*>(out)[1] = m_fHeight;
        return 1;
    default: return 0;
    }
}

// Geometry and values are set only where they change: every set fires the
// filter's "property-changed" up through its producer, and a unit read back
// from a file sets each of them again (a read's cost was mostly these events).
int CVXRShapeUnitImpl::SetPlacement(bool q)
{
    UpdatePosition(q);
    CVXMIFilter* filter = GetUnitFilter();
    // The single & is deliberate in effect: both properties are written even when the first write
    // fails, where && would skip pos_y.
    return UpdateNumber(filter, "pos_x", double(m_fPosX)) & UpdateNumber(filter, "pos_y", double(m_fPosY));
}

int CVXRShapeUnitImpl::SetGeometry(int id, const void* in)
{
    const bool square = m_pRow->geometry == EVX_SHAPE_SQUARE_FRAME;
    CVXMIFilter* filter = GetUnitFilter();
    switch (id) {
    // Only the mode is stored; it takes effect at the next size change, which is why it has to be
    // set before the size.
    case 1: m_nFrameAnchor = *static_cast<const int*>(in); return 1;
    case 2: {
        if (!square)
            return 0;
        const float size = *static_cast<const float*>(in);
        m_fWidth = m_fHeight = size;
        // In mode 1 the position is worked out anew for the new size and sent to the filter; in
        // other modes the position stays and the centre is updated instead. The members must hold
        // the new size before either call.
        if (m_nFrameAnchor == 1)
            SetPlacement(true);
        else
            UpdateCenter(true);
        return UpdateNumber(filter, m_pRow->sizeProperty, double(size));
    }
    case 3:
    case 4: {
        const float value = *static_cast<const float*>(in);
        (id == 3 ? m_fPosX : m_fPosY) = value;
        const int result = UpdateNumber(filter, id == 3 ? "pos_x" : "pos_y", double(value));
        // Run after each move, so the centre does not stay behind at the old corner and mislead
        // the next size change.
        UpdateCenter(square);
        return result;
    }
    case 5: {
        if (square)
            return 0;
        const float* size = static_cast<const float*>(in);
        m_fWidth = size[0];
        m_fHeight = size[1];
        if (m_nFrameAnchor == 1)
            SetPlacement(false);
        else
            UpdateCenter(false);
        UpdateNumber(filter, "width", double(size[0]));
        UpdateNumber(filter, "height", double(size[1]));
        return 1;
    }
    default: return 0;
    }
}

int CVXRShapeUnitImpl::GetValue(int id, void* out, int flag)
{
    if (!out)
        return 0;
    if (id < kFirstShapeValueId) {
        if (Framed())
            return GetGeometry(id, out);
        // Shapes without a frame know just the base class's anchor mode here; ids 2 to 5 return 0.
        return id == 1 ? CVXRObjUnit::GetValue(id, out, flag) : 0;
    }
    const SVX_SHAPE_VALUE* value = ValueOf(id);
    if (!value)
        return 0;
    CVXMIFilter* filter = GetUnitFilter();
    switch (value->type) {
    case EVX_SHAPE_INT:
    case EVX_SHAPE_COLOUR: *static_cast<int*>(out) = filter->GetInt(value->property); break;
    case EVX_SHAPE_FLOAT: *static_cast<float*>(out) = float(filter->GetDouble(value->property)); break;
    case EVX_SHAPE_POINT: {
        // Corners are entries 2 to 5 of their row, hence the extra 2. Id 103 gives index 1, which
        // is floats 2 and 3 of the array.
        const int index = id - kFirstShapeValueId - 2;
        filter->LockService();
        std::memcpy(out, m_pPoints + 2 * index, 2 * sizeof(float));
        filter->UnLockService();
        break;
    }
    }
    return 1;
}

int CVXRShapeUnitImpl::SetPoint(int index, const float* pair)
{
    CVXMIFilter* filter = GetUnitFilter();
    // The renderer reads the pair under the service lock: never half written.
    filter->LockService();
    std::memcpy(m_pPoints + 2 * index, pair, 2 * sizeof(float));
    filter->UnLockService();
    // The property already refers to the pair from the first write on.
    const char* property = m_pRow->values[index + 2].property;
    void* target = static_cast<void*>(m_pPoints + 2 * index);
    // After the first write a moved corner changes only the shared floats, with no new Set. The
    // property points inside the array, so freeing is left to "vx.points", the one set with
    // FreePoints.
    if (filter->GetFilterHandle() && filter->GetData(property) == target)
        return 1;
    return filter->Set(property, target);
}

int CVXRShapeUnitImpl::SetValue(int id, const void* in, int flag)
{
    if (!in)
        return 0;
    if (id < kFirstShapeValueId) {
        if (Framed())
            return SetGeometry(id, in);
        return id == 1 ? CVXRObjUnit::SetValue(id, in, flag) : 0;
    }
    const SVX_SHAPE_VALUE* value = ValueOf(id);
    if (!value)
        return 0;
    CVXMIFilter* filter = GetUnitFilter();
    switch (value->type) {
    case EVX_SHAPE_INT:
    case EVX_SHAPE_COLOUR: return filter->Update(value->property, *static_cast<const int*>(in));
    case EVX_SHAPE_FLOAT: return UpdateNumber(filter, value->property, double(*static_cast<const float*>(in)));
    case EVX_SHAPE_POINT: return SetPoint(id - kFirstShapeValueId - 2, static_cast<const float*>(in));
    }
    return 0;
}

CVXRObjUnit* CVXRShapeUnitImpl::Clone(CVXMIProducer* producer)
{
    auto* clone = new (std::nothrow) CVXRShapeUnitImpl(producer, m_nSubId);
    if (!clone)
        return nullptr;
    if (m_pRow->geometry == EVX_SHAPE_RECT_FRAME) {
        // The clone keeps its class's anchor mode.
        clone->m_fPosX = m_fPosX, clone->m_fPosY = m_fPosY;
        clone->m_fWidth = m_fWidth, clone->m_fHeight = m_fHeight;
        const float size[2] = {m_fWidth, m_fHeight};
        // The members already match, but the clone's filter still holds the row's defaults; these
        // calls carry the values over. The corner follows the size because a size change can move
        // it.
        clone->SetValue(5, size, 0);
        clone->SetValue(3, &m_fPosX, 0);
        clone->SetValue(4, &m_fPosY, 0);
    } else if (m_pRow->geometry == EVX_SHAPE_SQUARE_FRAME) {
        // Copies the whole frame state, anchor mode included, unlike the rectangle case. The calls
        // below then bring the filter in line, the mode first because it steers the size change.
        static_cast<CVXRFrameCenter&>(*clone) = static_cast<const CVXRFrameCenter&>(*this);
        clone->SetValue(1, &m_nFrameAnchor, 0);
        clone->SetValue(2, &m_fHeight, 0);
        clone->SetValue(3, &m_fPosX, 0);
        clone->SetValue(4, &m_fPosY, 0);
    }
    for (int k = 0; k < m_pRow->count; ++k) {
        // Eight bytes hold the largest value, a pair of floats; an int or float uses the first
        // four. Both units share one row, so each id has the same type on both sides, and corners
        // are copied into the clone's own array.
        alignas(8) unsigned char cell[2 * sizeof(float)] = {};
        if (GetValue(kFirstShapeValueId + k, cell, 0))
            clone->SetValue(kFirstShapeValueId + k, cell, 0);
    }
    return clone;
}

CVXRObjUnit* VXRender_NewShapeUnit(int subId, CVXMIProducer* producer)
{
    if (!VXRender_ShapeUnitRow(subId))
        return nullptr;
    return new (std::nothrow) CVXRShapeUnitImpl(producer, subId);
}
