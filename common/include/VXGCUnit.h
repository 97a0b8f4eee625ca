// Units of the cache of realised drawing objects: CVXGCUnit holds one
// realised font, pen, border, brush or image (owned) and is shared by
// reference count; CVXObjGCUnit is one owner's counted hold on a shared unit.
// Units live in the pools of CVXGCUnitMgr, whose pool lock guards every
// shared unit's count; image units are held by image graphic objects. Not
// copyable: a unit owns its realised object.
#pragma once

#include <cstdint>
#include <memory>

#include "VXBase.h"
#include "VXBrush.h"
#include "VXDefs.h"
#include "VXFont.h"
#include "VXImage.h"
#include "VXPen.h"

class CVXLogObject;
class CVXRContext;

// Unit types (pen 2 and border 3: the reverse of the logical kinds).
enum EVX_GC_UNIT_TYPE : int32_t {
    EVX_GC_UNIT_FONT = 1,
    EVX_GC_UNIT_PEN = 2,
    EVX_GC_UNIT_BORDER = 3,
    EVX_GC_UNIT_BRUSH = 4,
    EVX_GC_UNIT_IMAGE = 5,
};

class VX_API CVXGCUnit : public CVXRBase {
public:
    CVXGCUnit() = default;
    CVXGCUnit(const CVXGCUnit&) = delete;
    CVXGCUnit& operator=(const CVXGCUnit&) = delete;

    // The realised object's hash code; 0 without one.
    virtual uint32_t GetHashCode() const;
    virtual int GetUnitType() const = 0;
    // The realised object's logical object; null without one.
    virtual CVXLogObject* GetLogObject() const;
    // Realises object, keeping a realisation of an equal one; 1 on success.
    virtual int Create(const CVXLogObject* object);

    // The realised object, or null.
    CVXRContext* GetContext() const { return m_pObject.get(); }

protected:
    ~CVXGCUnit() override;
    // A new empty realised object of the unit's class, or null.
    virtual CVXRContext* NewObject() const = 0;

    std::unique_ptr<CVXRContext> m_pObject;
};

// The unit kinds differ only in their realised class R and type number.
template <class R, EVX_GC_UNIT_TYPE kType>
class VX_API CVXGCUnitOf : public CVXGCUnit {
public:
    int GetUnitType() const override { return kType; }
    // The realised object, or null.
    R* GetObject() const { return static_cast<R*>(m_pObject.get()); }
    // Realises the null kind with make (CVXPen::CreateNullPen, ...); 1 on
    // success, else the unit is left empty.
    int CreateNull(int (R::*make)())
    {
        std::unique_ptr<R> object(static_cast<R*>(NewObject()));
        if (!object || !((*object).*make)())
            return 0;
        m_pObject = std::move(object);
        return 1;
    }

protected:
    CVXRContext* NewObject() const override;
};

// Each kind's NewObject is its realised class's factory (VXGCUnit.cpp).
template <>
CVXRContext* CVXGCUnitOf<CVXFont, EVX_GC_UNIT_FONT>::NewObject() const;
template <>
CVXRContext* CVXGCUnitOf<CVXPen, EVX_GC_UNIT_PEN>::NewObject() const;
template <>
CVXRContext* CVXGCUnitOf<CVXPen, EVX_GC_UNIT_BORDER>::NewObject() const;
template <>
CVXRContext* CVXGCUnitOf<CVXBrush, EVX_GC_UNIT_BRUSH>::NewObject() const;
template <>
CVXRContext* CVXGCUnitOf<CVXImage, EVX_GC_UNIT_IMAGE>::NewObject() const;

class VX_API CVXGCFont final : public CVXGCUnitOf<CVXFont, EVX_GC_UNIT_FONT> {
public:
    // Only fonts (or extensions over one); anything else answers 0 and keeps
    // what is held.
    int Create(const CVXLogObject* object) override;
};
class VX_API CVXGCPen final : public CVXGCUnitOf<CVXPen, EVX_GC_UNIT_PEN> {};
class VX_API CVXGCBorder final : public CVXGCUnitOf<CVXPen, EVX_GC_UNIT_BORDER> {};
class VX_API CVXGCBrush final : public CVXGCUnitOf<CVXBrush, EVX_GC_UNIT_BRUSH> {};

class VX_API CVXGCImage final : public CVXGCUnitOf<CVXImage, EVX_GC_UNIT_IMAGE> {
public:
    // The image's SetCurFrame; 0 without one.
    virtual int SetCurFrame(int position, float fps, int flag);
    // The image's duration; -1 without one.
    virtual int64_t GetDuration() const;
};

// One owner's hold on a shared unit: its count is how many times the owner
// holds the unit, and it holds one reference on the unit until it goes.
// Made and released under CVXGCUnitMgr's locks.
class VX_API CVXObjGCUnit : public CVXRBase {
public:
    // Takes a reference on unit (null allowed).
    explicit CVXObjGCUnit(CVXGCUnit* unit);
    CVXObjGCUnit(const CVXObjGCUnit&) = delete;
    CVXObjGCUnit& operator=(const CVXObjGCUnit&) = delete;

    // The shared unit's answers; 0 or null without one.
    virtual uint32_t GetHashCode() const;
    virtual int GetUnitType() const;
    virtual CVXLogObject* GetLogObject() const;
    CVXGCUnit* GetUnit() const { return m_pUnit; }

protected:
    ~CVXObjGCUnit() override;

private:
    CVXGCUnit* m_pUnit;
};
