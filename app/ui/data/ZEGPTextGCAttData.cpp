/*
 * Makes style units and drawing objects from the plain style records of a text. CreateLogUnit and
 * MakeUnit both ask the virtual GetUnitData for the part behind a code, so the versions in the
 * base class also serve the larger text record. MakeUnit then picks the unit class by the type of
 * the part, with BrushUnit choosing among the brush kinds, and finally stamps the unit with a hash
 * code.
 */
#include "ZEGPTextGCAttData.h"

#include <memory>

#include "VXLogObject.h"
#include "ZELogGCUnit.h"

CZEGCUnitData* CZEGPObjGCAttData::GetUnitData(int code) { return code == 4 ? &m_fillBrush : nullptr; }

CVXLogObject* CZEGPObjGCAttData::CreateLogUnit(int code)
{
    const CZEGCUnitData* part = GetUnitData(code);
    return part ? part->CreateDrawObject() : nullptr;
}

CZEGCUnitData* CZEGPTextGCAttData::GetUnitData(int code)
{
    // These are style-unit codes, not pool kinds: here 5 is the second brush and 6 the shadow,
    // while the shadow pool of a saved text is kind 5.
    switch (code) {
    case 1: return &m_font;
    case 2: return &m_outline;
    case 4: return &m_fillBrush;
    case 5: return &m_secondBrush;
    case 6: return &m_shadow;
    default: return nullptr;
    }
}

namespace {

// Records and units keep colours in the same order; only the flag bits the
// units carry pass.
template <class T>
T* Flagged(T* unit, const CZEGCUnitData& part)
{
    // Keeps the low four bits: 0x1C becomes 0x0C.
    unit->m_nFlags = uint8_t(part.m_nFlags & 0x0F);
    return unit;
}

CZELogGCUnit* BrushUnit(const CZEGCBrushData& brush)
{
    switch (brush.m_nBrushType) {
    case ZE_GC_BRUSH_SOLID: {
        auto* unit = Flagged(new CZELogSolidGCBrush, brush);
        unit->m_nColor = brush.m_nSolidColor;
        return unit;
    }
    case ZE_GC_BRUSH_GRADIENT: {
        auto* unit = Flagged(new CZELogGradientGCBrush, brush);
        unit->m_nColor1 = brush.m_nGradientColor1;
        unit->m_nColor2 = brush.m_nGradientColor2;
        unit->m_nGradientType = brush.m_nGradientMode;
        return unit;
    }
    case ZE_GC_BRUSH_IMAGE: {
        auto* unit = Flagged(new CZELogImgGCBrush, brush);
        unit->m_nOpacity = brush.m_nImageAlpha;
        unit->m_nResource = brush.m_nImageResId;
        // The path is taken over only with resource id -1; with another id the unit carries just
        // the id.
        if (unit->m_nResource == -1)
            unit->m_strPath = brush.m_strImagePath;
        return unit;
    }
    case ZE_GC_BRUSH_PATTERN: {
        auto* unit = Flagged(new CZELogPatternGCBrush, brush);
        unit->m_nForeColor = brush.m_nPatternForeColor;
        unit->m_nBackColor = brush.m_nPatternBackColor;
        unit->m_nHatchStyle = brush.m_nPatternStyle;
        return unit;
    }
    default: return new CZELogNullGCBrush;
    }
}

} // namespace

CZELogGCUnit* CZEGPObjGCAttData::MakeUnit(int code)
{
    const CZEGCUnitData* part = GetUnitData(code);
    if (!part)
        return nullptr;
    CZELogGCUnit* unit = nullptr;
    // Chosen by the part's type rather than by code, since codes 4 and 5 are both brushes. Each
    // cast below relies on GetType naming the real class.
    switch (part->GetType()) {
    case CZEGCFontData::kTypeId: {
        const auto& font = static_cast<const CZEGCFontData&>(*part);
        auto* f = Flagged(new CZELogGCFont, font);
        f->m_nStyle = font.m_nStyle;
        f->m_nHeight = font.m_nSize;
        f->m_strFace = font.m_strFace;
        unit = f;
        break;
    }
    case CZEGCBorderData::kTypeId: {
        const auto& border = static_cast<const CZEGCBorderData&>(*part);
        // Returns at once, so the null border gets no flags and skips the hash step below, unlike
        // the null brush. A width of 0 still makes a solid border.
        if (border.m_fWidth < 0)
            return new CZELogNullGCBorder;
        auto* b = Flagged(new CZELogSolidGCBorder, border);
        b->m_nColor = border.m_nColor;
        b->m_fRatio = border.m_fWidth;
        unit = b;
        break;
    }
    case CZEGCBrushData::kTypeId: unit = BrushUnit(static_cast<const CZEGCBrushData&>(*part)); break;
    case CZEGCShadowData::kTypeId: {
        const auto& shadow = static_cast<const CZEGCShadowData&>(*part);
        auto* s = Flagged(new CZELogGCShadow, shadow);
        s->m_nColor = shadow.m_nColor;
        s->m_nShadowType = uint8_t(shadow.m_nValueB);
        s->m_fRatio = shadow.m_fValueA;
        unit = s;
        break;
    }
    default: return nullptr;
    }
    // The code a logical object of these values hashes to, so runs of one
    // style share one pool unit.
    std::unique_ptr<CVXLogObject> object(ZE_CreateLogObject(unit));
    // The object exists only to be hashed and is freed on return; if none can be made, the unit
    // keeps the code it was constructed with.
    if (object)
        unit->m_nCode = int32_t(object->GetHashCode());
    return unit;
}
