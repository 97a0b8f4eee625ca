/*
 * The attributes of a run of text: font, border and shadow on top of the brush and image of
 * CVXRGPUnitAtt. The set owns clones of its logical parts, and the GetGC methods turn them into
 * realised units, scaled by the owner's ratio, which go back through ReleaseGCUnit. Part numbers
 * are 1 for the font, 2 for the border and 6 for the shadow; other numbers go to the base class.
 * The hash is built from the parts in a fixed order, which MakeCreateHashCode repeats without
 * building a set.
 */
#include "VXRGPStrAtt.h"

#include <memory>
#include <new>

#include "VXExtLogObject.h"
#include "VXGPObject.h"
#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogPen.h"
#include "VXLogShadow.h"
#include "VXXValue.h"

namespace {

template <class Kind>
Kind* As(CVXLogObject* object)
{
    return dynamic_cast<Kind*>(object);
}

template <class Kind>
const Kind* As(const CVXLogObject* object)
{
    return dynamic_cast<const Kind*>(object);
}

// A realised unit of the expected kind, or null (giving back another kind).
template <class Unit>
Unit* UnitOf(CVXRGPUnitAtt& att, CVXGCUnit* unit, int unitType)
{
    // The cast below is static, so the unit type is checked first; a unit of the wrong kind is
    // given back, or its reference would be lost.
    if (unit && unit->GetUnitType() != unitType) {
        att.ReleaseGCUnit(unit);
        return nullptr;
    }
    return static_cast<Unit*>(unit);
}

// The fill a new set starts with.
constexpr uint32_t kCreateFill = 0xFFFFFFFFu;

} // namespace

CVXRGPStrAtt::~CVXRGPStrAtt() { CVXRGPStrAtt::Delete(); }

void CVXRGPStrAtt::Delete()
{
    DeleteFont();
    DeleteBorder();
    DeleteShadow();
    CVXRGPUnitAtt::Delete();
}

template <class Kind>
int CVXRGPStrAtt::SetPart(Kind*& slot, Kind* object)
{
    // The old part goes even when object is null, so passing null clears the slot and returns 0.
    // The slot is emptied before the clone is made, so object must not be the set's own part.
    DeleteObject(reinterpret_cast<CVXLogObject**>(&slot));
    if (!object)
        return 0;
    slot = static_cast<Kind*>(object->Clone());
    return slot ? 1 : 0;
}

int CVXRGPStrAtt::SetFont(CVXLogFont* font) { return SetPart(m_pFont, font); }
int CVXRGPStrAtt::SetBorder(CVXLogBorder* border) { return SetPart(m_pBorder, border); }
int CVXRGPStrAtt::SetShadow(CVXLogShadow* shadow) { return SetPart(m_pShadow, shadow); }

int CVXRGPStrAtt::Create(CVXLogFont* font)
{
    // Starts from nothing, so font must not belong to this set. The result has the font, a null
    // border, an opaque white fill and no shadow.
    Delete();
    if (!font)
        return 0;
    CVXLogNullBorder border;
    SetBorder(&border);
    CVXLogSolidBrush white(kCreateFill);
    SetBrush(&white);
    if (!SetFont(font)) {
        Delete();
        return 0;
    }
    return 1;
}

void CVXRGPStrAtt::GetMakeHashString(int type, CVXLogObject* object, CVXHashText& text)
{
    // For the part named by type, object stands in for the held one, even when it is null; this
    // answers what the hash would be without changing the set. The order font, brush, border,
    // shadow is part of the hash.
    GetHashString(1, type == 1 ? object : m_pFont, text);
    CVXRGPUnitAtt::GetMakeHashString(type, object, text);
    GetHashString(2, type == 2 ? object : m_pBorder, text);
    GetHashString(6, type == 6 ? object : m_pShadow, text);
}

// Gives the hash a set would have after Create(font) and then setting parts, which are border,
// brush and shadow in that order. It also edits parts: entries that would change nothing become
// null, so the caller is left with those still to be set.
uint32_t CVXRGPStrAtt::MakeCreateHashCode(const CVXLogFont* font, const CVXLogObject* parts[3])
{
    // Made once: a title's open asks for this run by run.
    static const CVXLogNullBorder border;
    static const CVXLogSolidBrush fill(kCreateFill);
    const CVXLogObject* created[3] = {&border, &fill, nullptr};
    const bool ofKind[3] = {As<CVXLogBorder>(parts[0]) != nullptr, As<CVXLogBrush>(parts[1]) != nullptr,
                            As<CVXLogShadow>(parts[2]) != nullptr};
    for (int i = 0; i < 3; ++i) {
        // Dropped are missing parts, parts of the wrong kind and parts whose hash equals the
        // default; a shadow has no default, so a valid one stays.
        if (!ofKind[i] || (created[i] && created[i]->GetHashCode() == parts[i]->GetHashCode()))
            parts[i] = nullptr;
        if (parts[i])
            created[i] = parts[i];
    }
    // The entries GetMakeHashString makes for such a set: BG mode off, no image.
    CVXHashText text;
    // The order 1, 4, 2, 6 must stay that of GetMakeHashString, or the two hashes of one set would
    // differ.
    GetHashString(1, font, text);
    GetHashString(4, created[1], text);
    GetHashString(2, created[0], text);
    GetHashString(6, created[2], text);
    return text.GetHash();
}

CVXLogObject* CVXRGPStrAtt::GetObject(int type)
{
    switch (type) {
    case 1:
        return m_pFont;
    case 2:
        return m_pBorder;
    case 6:
        return m_pShadow;
    default:
        return CVXRGPUnitAtt::GetObject(type);
    }
}

int CVXRGPStrAtt::SetObject(int type, CVXLogObject* object)
{
    if (!object)
        return 0;
    switch (type) {
    case 1:
        // The kind is checked before the setter runs, so a mismatched object returns 0 and leaves
        // the present part in place.
        return As<CVXLogFont>(object) ? SetFont(As<CVXLogFont>(object)) : 0;
    case 2:
        return As<CVXLogBorder>(object) ? SetBorder(As<CVXLogBorder>(object)) : 0;
    case 6:
        return As<CVXLogShadow>(object) ? SetShadow(As<CVXLogShadow>(object)) : 0;
    default:
        return CVXRGPUnitAtt::SetObject(type, object);
    }
}

CVXRGPUnitAtt* CVXRGPStrAtt::Clone(CVXGPObject* owner)
{
    auto* copy = new (std::nothrow) CVXRGPStrAtt(owner ? owner : m_pOwner);
    if (copy)
        copy->CopyData(this);
    return copy;
}

void CVXRGPStrAtt::CopyData(CVXRGPUnitAtt* other)
{
    if (!other || other == this)
        return;
    DeleteFont();
    DeleteBorder();
    DeleteShadow();
    CopyBase(other);
    // A plain unit set has no text parts, so copying from one leaves font, border and shadow
    // empty.
    if (auto* run = dynamic_cast<CVXRGPStrAtt*>(other)) {
        SetFont(run->m_pFont);
        SetBorder(run->m_pBorder);
        SetShadow(run->m_pShadow);
    }
    m_nHashCode = 0;
}

int CVXRGPStrAtt::GetFontHeight() const { return m_pFont ? m_pFont->GetHeight() : 0; }

float CVXRGPStrAtt::GetFontHeightByRatio() const
{
    // Without a font the height is 1, not 0, so sizes derived from it do not vanish.
    return m_pFont ? float(m_pFont->GetHeight()) * (m_pOwner ? m_pOwner->GetRatio() : 1.0f) : 1.0f;
}

CVXGCFont* CVXRGPStrAtt::GetGCFont(CVXLogFont* font)
{
    if (!font)
        return nullptr;
    const float ratio = m_pOwner ? m_pOwner->GetRatio() : 1.0f;
    CVXGCUnit* unit = nullptr;
    // Scaling is asked for only with a valid page resource and a ratio other than 1; otherwise the
    // plain font is realised.
    if (m_pOwner && m_pOwner->GetPageRes()->IsValid() && ratio != 1.0f) {
        CVXFloatValue value(ratio);
        unit = GetGCUnit(font, &value); // the scaled font, else the plain one
    } else {
        unit = GetGCUnit(font);
    }
    return UnitOf<CVXGCFont>(*this, unit, EVX_GC_UNIT_FONT);
}

CVXGCFont* CVXRGPStrAtt::GetMeasureGCFont(int height, uint8_t style)
{
    if (!m_pFont)
        return nullptr;
    // Height and style change on a clone, so the set's own font and its cached hash stay as they
    // are.
    std::unique_ptr<CVXLogFont> copy(static_cast<CVXLogFont*>(m_pFont->Clone()));
    if (!copy)
        return nullptr;
    copy->SetHeight(height);
    copy->SetStyle(style);
    return GetGCFont(copy.get());
}

CVXGCBorder* CVXRGPStrAtt::GetGCBorder()
{
    if (!m_pBorder || !m_pBorder->IsEnable() || m_pBorder->IsEmpty())
        return nullptr;
    const float ratio = m_pOwner ? m_pOwner->GetRatio() : 1.0f;
    // Border ratios are relative to half the scaled font height: height 40 at ratio 1 gives a base
    // of 20, so a border ratio of 0.1 means 2 pixels.
    const float width = m_pFont ? 0.5f * float(m_pFont->GetHeight()) * ratio : 0.5f;
    CVXExtFVLogObject extended(m_pBorder, width);
    return UnitOf<CVXGCBorder>(*this, GetGCUnit(&extended), EVX_GC_UNIT_BORDER);
}

// The shadow

void CVXRGPStrAtt::GetShadowOffset(EVX_SHADOW_TYPE type, ST_FPOINT& p)
{
    // A type outside the grid leaves p unchanged.
    if (type < EVX_SHADOW_LEFT_TOP || type > EVX_SHADOW_RIGHT_BOTTOM)
        return;
    // The types form a 3 x 3 grid, row by row from the top left.
    const int cell = int(type) - 1;
    // Type 6 is cell 5: 5 % 3 - 1 = 1 and 5 / 3 - 1 = 0, so (2, 2) becomes (2, 0), straight to the
    // right. The middle cell gives no offset.
    p.x *= float(cell % 3 - 1);
    p.y *= float(cell / 3 - 1);
}

int CVXRGPStrAtt::GetShadowPos(ST_FPOINT& pos) const
{
    if (!m_pShadow || m_pShadow->IsEmpty() || (m_pFont && m_pFont->IsEmpty()))
        return 0;
    // The shadow lies a twenty-fifth of the scaled font height away on each axis, so a height of
    // 50 gives 2 pixels. The offset is added to pos, which must hold the text's position on entry.
    const float d = GetFontHeightByRatio() / 25.0f;
    ST_FPOINT offset{d, d};
    GetShadowOffset(EVX_SHADOW_TYPE(m_pShadow->GetShadowType()), offset);
    pos.x += offset.x;
    pos.y += offset.y;
    return 1;
}

CVXGCBrush* CVXRGPStrAtt::GetShadowGCBrush()
{
    if (!m_pShadow || !m_pShadow->IsEnable() || (m_pFont && m_pFont->IsEmpty()))
        return nullptr;
    // The shadow's fill follows the text's fill: without an enabled brush there is nothing to cast
    // it.
    if (!m_pBrush || !m_pBrush->IsEnable())
        return nullptr;
    CVXLogSolidBrush brush(m_pShadow->GetColor());
    return UnitOf<CVXGCBrush>(*this, GetGCUnit(&brush), EVX_GC_UNIT_BRUSH);
}

CVXGCPen* CVXRGPStrAtt::GetShadowGCPen()
{
    if (!m_pShadow || !m_pShadow->IsEnable() || (m_pFont && m_pFont->IsEmpty()))
        return nullptr;
    const bool filled = m_pBrush && m_pBrush->IsEnable();
    const bool bordered = m_pBorder && m_pBorder->IsEnable();
    // Either an enabled fill or an enabled border is enough for the shadow's outline.
    if (!filled && !bordered)
        return nullptr;
    // The width uses the border's measure: font height 40 at ratio 1 and a shadow ratio of 0.1
    // give 0.5 * 40 * 0.1 = 2.
    CVXLogSolidPen pen(m_pShadow->GetColor(), 0.5f * GetFontHeightByRatio() * m_pShadow->GetRatio());
    return UnitOf<CVXGCPen>(*this, GetGCUnit(&pen), EVX_GC_UNIT_PEN);
}
