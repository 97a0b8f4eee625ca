/*
 * The attributes common to drawn units: one brush, one image, the background mode flag and a
 * cached hash that identifies the combination. Changing a part resets the hash to 0, and
 * GetHashCode rebuilds it on demand from the text GetMakeHashString writes. Brushes are held as
 * logical clones and realised through the shared CVXGCUnitMgr cache, while the image is held as a
 * reference-counted unit. What GetGCUnit hands out goes back through ReleaseGCUnit, and what
 * GetGCImage hands out through ReleaseGCImage.
 */
#include "VXRGPUnitAtt.h"

#include <memory>
#include <new>

#include "VXExtLogObject.h"
#include "VXGCUnitMgr.h"
#include "VXGPObject.h"
#include "VXLogBrush.h"
#include "VXLogImg.h"
#include "VXXValue.h"

namespace {

bool IsPartType(int type) { return type >= 1 && type <= 7; }

// Deletes an extension when the realisation is done with it.
using ExtPtr = std::unique_ptr<CVXExtLogObject>;

} // namespace

CVXRGPUnitAtt::CVXRGPUnitAtt(CVXGPObject* owner, int bgMode)
    : m_pOwner(owner), m_nFlags(bgMode ? kBGMode : 0)
{
}

CVXRGPUnitAtt::~CVXRGPUnitAtt() { CVXRGPUnitAtt::Delete(); }

void CVXRGPUnitAtt::Delete()
{
    DeleteImage();
    DeleteBrush();
    m_nHashCode = 0;
}

void CVXRGPUnitAtt::DeleteImage()
{
    if (m_pImage) {
        // The image is reference-counted, so a caller still holding it from GetGCImage keeps it
        // alive; this gives up only the set's own reference.
        m_pImage->Release();
        m_pImage = nullptr;
    }
    m_nHashCode = 0;
}

void CVXRGPUnitAtt::DeleteObject(CVXLogObject** slot)
{
    delete *slot;
    *slot = nullptr;
    m_nHashCode = 0;
}

int CVXRGPUnitAtt::SetObject(CVXLogObject** slot, CVXLogObject* object)
{
    *slot = object ? object->Clone() : nullptr;
    return *slot ? 1 : 0;
}

uint32_t CVXRGPUnitAtt::GetHashCode()
{
    // 0 means not computed yet, which is why every change of a part has to store 0 here.
    if (m_nHashCode == 0)
        MakeHashCode();
    return m_nHashCode;
}

void CVXRGPUnitAtt::MakeHashCode()
{
    CVXHashText text;
    GetMakeHashString(text);
    m_nHashCode = text.GetHash();
}

// The hash the set would have with object as part type; neither the set nor its cached hash
// changes.
uint32_t CVXRGPUnitAtt::MakeHashCode(int type, CVXLogObject* object)
{
    CVXHashText text;
    GetMakeHashString(type, object, text);
    return text.GetHash();
}

int CVXRGPUnitAtt::SetObjectWithHash(int type, CVXLogObject* object, uint32_t hash)
{
    if (!SetObject(type, object))
        return 0;
    // Stored after SetObject, which resets the hash. The caller's value is not checked, so it must
    // be what MakeHashCode(type, object) returned for the set as it was.
    m_nHashCode = hash;
    return 1;
}

void CVXRGPUnitAtt::GetHashString(int type, const CVXLogObject* object, CVXHashText& text)
{
    // A missing part still writes an entry, type 0 and hash 0, so the entries after it keep their
    // place.
    const bool present = IsPartType(type) && object;
    text.AppendInt(present ? type : 0);
    text.AppendInt(present ? static_cast<int32_t>(const_cast<CVXLogObject*>(object)->GetHashCode()) : 0);
    text.AppendChar(':');
}

void CVXRGPUnitAtt::GetHashString(int type, CVXGCUnit* unit, CVXHashText& text)
{
    GetHashString(type, unit ? unit->GetLogObject() : nullptr, text);
}

void CVXRGPUnitAtt::GetMakeHashString(int type, CVXLogObject* object, CVXHashText& text)
{
    // Parts 4 and 5 both name the one brush; its entry says which it is.
    const bool brushReplaced = type == 4 || type == 5;
    // The entry number comes from the set's mode, not from type: 4 normally, 5 in background mode.
    // The same brush therefore hashes differently in the two modes.
    GetHashString(4 + IsBGMode(), brushReplaced ? object : m_pBrush, text);
    // A replaced image writes the new object's entry, and a removed one an empty entry; a set that
    // has no image and is given none writes nothing at all.
    if (type == 7 && object)
        GetHashString(7, object, text);
    else if (type == 7 && m_pImage)
        GetHashString(0, static_cast<const CVXLogObject*>(nullptr), text);
    else if (m_pImage)
        GetHashString(7, m_pImage, text);
}

void CVXRGPUnitAtt::GetMakeHashString(CVXHashText& text) { GetMakeHashString(0, nullptr, text); }

// -1 says there is no image, as distinct from any duration the image itself reports.
int64_t CVXRGPUnitAtt::GetDuration() { return m_pImage ? m_pImage->GetDuration() : -1; }

int CVXRGPUnitAtt::SetCurFrame(int frame, float fps, int extra)
{
    return m_pImage ? m_pImage->SetCurFrame(frame, fps, extra) : 0;
}

CVXLogObject* CVXRGPUnitAtt::GetObject(int type)
{
    switch (type) {
    case 4:
    case 5:
        return m_pBrush;
    case 7:
        return m_pImage ? m_pImage->GetLogObject() : nullptr;
    default:
        return nullptr;
    }
}

int CVXRGPUnitAtt::SetObject(int type, CVXLogObject* object)
{
    if (!object)
        return 0;
    switch (type) {
    case 4:
    case 5:
        // Objects of another kind are refused before SetBrush can drop the present brush.
        if (auto* brush = dynamic_cast<CVXLogBrush*>(object))
            return SetBrush(brush);
        return 0;
    case 7:
        if (auto* image = dynamic_cast<CVXLogImg*>(object))
            return SetImage(image);
        return 0;
    default:
        return 0;
    }
}

int CVXRGPUnitAtt::SetBrush(CVXLogBrush* brush)
{
    // The old brush goes before the new one is cloned, so brush must not be the set's own; null
    // just clears it and returns 0.
    DeleteBrush();
    if (!brush)
        return 0;
    m_pBrush = static_cast<CVXLogBrush*>(brush->Clone());
    return m_pBrush ? 1 : 0;
}

int CVXRGPUnitAtt::SetImage(CVXLogImg* image)
{
    // Unlike SetBrush, a null image leaves the present one in place.
    if (!image)
        return 0;
    m_nHashCode = 0;
    // An image with the same hash is kept, which saves creating its unit again; only a different
    // one is released.
    if (m_pImage && m_pImage->GetHashCode() != image->GetHashCode())
        DeleteImage();
    if (m_pImage)
        return 1; // the same picture stays
    auto* unit = new (std::nothrow) CVXGCImage;
    if (!unit)
        return 0;
    if (!unit->Create(image)) {
        // A unit that could not be created is given back through its reference count, like any
        // other, and the set stays without an image.
        unit->Release();
        return 0;
    }
    m_pImage = unit;
    return 1;
}

CVXRGPUnitAtt* CVXRGPUnitAtt::MakeAtt(int type, CVXLogObject* object)
{
    if (!object)
        return nullptr;
    // A null owner makes the copy keep this set's owner; the set itself stays unchanged.
    CVXRGPUnitAtt* copy = Clone(nullptr);
    if (copy)
        copy->SetObject(type, object);
    return copy;
}

CVXRGPUnitAtt* CVXRGPUnitAtt::Clone(CVXGPObject* owner)
{
    auto* copy = new (std::nothrow) CVXRGPUnitAtt(owner ? owner : m_pOwner, IsBGMode());
    if (copy)
        copy->CopyData(this);
    return copy;
}

void CVXRGPUnitAtt::CopyData(CVXRGPUnitAtt* other)
{
    if (other && other != this)
        CopyBase(other);
}

void CVXRGPUnitAtt::CopyBase(CVXRGPUnitAtt* other)
{
    // Parts the other lacks go too: a copy keeping a stale brush would carry
    // a hash that no longer describes it.
    DeleteImage();
    DeleteBrush();
    m_nFlags = other->m_nFlags;
    if (other->m_pBrush)
        SetBrush(other->m_pBrush);
    // The image is set from its logical object, so the copy gets a unit of its own, and moving one
    // set's frame does not go through the other's unit.
    if (other->m_pImage)
        if (auto* image = dynamic_cast<CVXLogImg*>(other->m_pImage->GetLogObject()))
            SetImage(image);
    m_nHashCode = 0;
}

CVXGPUnitLinker* CVXRGPUnitAtt::GetUnitLinker() { return m_pOwner ? m_pOwner->GetUnitLinker() : nullptr; }

CVXGCUnit* CVXRGPUnitAtt::GetGCUnit(CVXLogObject* object)
{
    CVXGCUnitMgr* cache = CVXGCUnitMgr::GetPtr();
    if (!object || !cache)
        return nullptr;
    return cache->GetUnit(object, m_pOwner);
}

// Returns null when the object cannot be extended by value, with no fallback to the plain object;
// GetGCUnit with a value adds that fallback.
CVXGCUnit* CVXRGPUnitAtt::GetMeasureGCUnit(CVXLogObject* object, CVXXValue* value)
{
    if (!object || !value || !object->IsSupportExtLog(value))
        return nullptr;
    // The extension is needed only while the cache looks up or makes the unit, and is deleted on
    // return.
    ExtPtr extended(object->GetExtLogObject(value));
    return extended ? GetGCUnit(extended.get()) : nullptr;
}

CVXGCUnit* CVXRGPUnitAtt::GetGCUnit(CVXLogObject* object, CVXXValue* value)
{
    CVXGCUnit* unit = GetMeasureGCUnit(object, value);
    return unit ? unit : GetGCUnit(object);
}

CVXGCBrush* CVXRGPUnitAtt::GetGCBrush(ST_SIZE* size)
{
    if (!m_pBrush)
        return nullptr;
    CVXGCUnit* unit = nullptr;
    // A size with a zero side cannot scale a brush, so the unscaled brush is realised instead.
    if (size && size->width != 0 && size->height != 0) {
        CVXSizeValue value(*size);
        unit = GetGCUnit(m_pBrush, &value);
    } else {
        unit = GetGCUnit(m_pBrush);
    }
    // The unit type is checked before the static cast; a unit of another kind goes back to the
    // cache.
    if (unit && unit->GetUnitType() != EVX_GC_UNIT_BRUSH) {
        ReleaseGCUnit(unit);
        return nullptr;
    }
    return static_cast<CVXGCBrush*>(unit);
}

void CVXRGPUnitAtt::ReleaseGCUnit(CVXGCUnit* unit)
{
    CVXGCUnitMgr* cache = CVXGCUnitMgr::GetPtr();
    if (unit && cache)
        cache->ReleaseEx(unit, m_pOwner, 0);
}

CVXGCImage* CVXRGPUnitAtt::GetGCImage()
{
    // The caller gets a reference of its own, so the image survives a later DeleteImage here until
    // ReleaseGCImage is called.
    if (m_pImage)
        m_pImage->AddRef();
    return m_pImage;
}

void CVXRGPUnitAtt::ReleaseGCImage(CVXGCImage* unit)
{
    if (unit)
        unit->Release();
}
