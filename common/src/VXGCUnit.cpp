/*
 * Turns a logical drawing object into a shared, reference-counted realised one. A unit's Create
 * asks NewObject, specialised for each unit type, for an empty font, pen, brush or image and keeps
 * it once that object has realised the logical one. A CVXObjGCUnit holds one reference on its unit
 * for as long as it lives and forwards queries to it.
 */
#include "VXGCUnit.h"

#include <new>

#include "VXLogObject.h"

CVXGCUnit::~CVXGCUnit() = default;

uint32_t CVXGCUnit::GetHashCode() const { return m_pObject ? m_pObject->GetHashCode() : 0; }

CVXLogObject* CVXGCUnit::GetLogObject() const { return m_pObject ? m_pObject->GetLogObject() : nullptr; }

int CVXGCUnit::Create(const CVXLogObject* object)
{
    if (!object) {
        m_pObject.reset();
        return 0;
    }
    // A differing hash empties the unit before the new object is made, so a failed realisation
    // leaves it empty rather than holding the old object. An equal hash keeps what is there and
    // counts as success.
    if (m_pObject && m_pObject->GetHashCode() != object->GetHashCode())
        m_pObject.reset();
    if (m_pObject)
        return 1;
    std::unique_ptr<CVXRContext> made(NewObject());
    // Realising only reads the object; the realised class clones it.
    if (!made || !made->Create(const_cast<CVXLogObject*>(object)))
        return 0;
    m_pObject = std::move(made);
    return 1;
}

template <>
CVXRContext* CVXGCUnitOf<CVXFont, EVX_GC_UNIT_FONT>::NewObject() const
{
    return VXI_CreateFont();
}
template <>
CVXRContext* CVXGCUnitOf<CVXPen, EVX_GC_UNIT_PEN>::NewObject() const
{
    return VXI_CreatePen();
}
template <>
CVXRContext* CVXGCUnitOf<CVXPen, EVX_GC_UNIT_BORDER>::NewObject() const
{
    return VXI_CreatePen();
}
template <>
CVXRContext* CVXGCUnitOf<CVXBrush, EVX_GC_UNIT_BRUSH>::NewObject() const
{
    return VXI_CreateBrush();
}
template <>
CVXRContext* CVXGCUnitOf<CVXImage, EVX_GC_UNIT_IMAGE>::NewObject() const
{
    return new (std::nothrow) CVXImage();
}

// A null or non-font object is refused up front, so the held font survives it; the base Create
// would drop what it holds on null.
int CVXGCFont::Create(const CVXLogObject* object)
{
    if (!object || object->GetObjType() != EVX_LOG_OBJ_FONT)
        return 0;
    return CVXGCUnit::Create(object);
}

int CVXGCImage::SetCurFrame(int position, float fps, int flag)
{
    return GetObject() ? GetObject()->SetCurFrame(position, fps, flag) : 0;
}

int64_t CVXGCImage::GetDuration() const { return GetObject() ? GetObject()->GetDuration() : -1; }

CVXObjGCUnit::CVXObjGCUnit(CVXGCUnit* unit) : m_pUnit(unit)
{
    if (m_pUnit)
        m_pUnit->AddRef();
}

CVXObjGCUnit::~CVXObjGCUnit()
{
    if (m_pUnit)
        m_pUnit->Release();
}

uint32_t CVXObjGCUnit::GetHashCode() const { return m_pUnit ? m_pUnit->GetHashCode() : 0; }

int CVXObjGCUnit::GetUnitType() const { return m_pUnit ? m_pUnit->GetUnitType() : 0; }

CVXLogObject* CVXObjGCUnit::GetLogObject() const { return m_pUnit ? m_pUnit->GetLogObject() : nullptr; }
