/*
 * Turns a style record into a newly allocated style unit of the matching kind. The record's type
 * id picks the concrete record class, whose values are copied field by field; brushes go through a
 * second choice by brush type. A unique_ptr holds each unit until the last statement, so an early
 * return leaks nothing, and a failed allocation comes out as null.
 */
#include "ZEStyleUnits.h"

#include <memory>
#include <new>

namespace {

template <class Unit>
std::unique_ptr<Unit> Make(const CZEGCUnitData& record)
{
    // Plain new would throw when memory is short; the nothrow form gives null, which each caller
    // tests before filling in fields.
    std::unique_ptr<Unit> unit(new (std::nothrow) Unit());
    if (unit) {
        unit->m_nCode = -1;
        // Only the low eight bits of the record's flags are kept, so 0x101 becomes 0x01.
        unit->m_nFlags = uint8_t(record.m_nFlags);
    }
    return unit;
}

std::unique_ptr<CZELogGCUnit> BrushUnit(const CZEGCBrushData& r)
{
    switch (r.m_nBrushType) {
    case ZE_GC_BRUSH_SOLID:
        if (auto unit = Make<CZELogSolidGCBrush>(r)) {
            unit->m_nColor = r.m_nSolidColor;
            return unit;
        }
        return nullptr;
    case ZE_GC_BRUSH_GRADIENT:
        if (auto unit = Make<CZELogGradientGCBrush>(r)) {
            unit->m_nColor1 = r.m_nGradientColor1;
            unit->m_nColor2 = r.m_nGradientColor2;
            unit->m_nGradientType = r.m_nGradientMode;
            return unit;
        }
        return nullptr;
    case ZE_GC_BRUSH_IMAGE:
        // The path wins: with both a path and a resource id, only m_strPath is filled. An id of -1
        // counts as no resource.
        if (!r.m_strImagePath.IsEmpty() || r.m_nImageResId != -1) {
            auto unit = Make<CZELogImgGCBrush>(r);
            if (!unit)
                return nullptr;
            unit->m_nOpacity = r.m_nImageAlpha;
            if (!r.m_strImagePath.IsEmpty())
                unit->m_strPath = r.m_strImagePath;
            else
                unit->m_nResource = r.m_nImageResId;
            return unit;
        }
        break; // neither path nor resource: the null brush
    case ZE_GC_BRUSH_PATTERN:
        if (auto unit = Make<CZELogPatternGCBrush>(r)) {
            unit->m_nForeColor = r.m_nPatternForeColor;
            unit->m_nBackColor = r.m_nPatternBackColor;
            unit->m_nHatchStyle = r.m_nPatternStyle;
            return unit;
        }
        return nullptr;
    default:
        break;
    }
    // Brush types that break out of the switch end here; a failed allocation has already returned
    // null instead.
    auto unit = Make<CZELogNullGCBrush>(r);
    if (unit)
        unit->m_nFlags = 0;
    return unit;
}

} // namespace

CZELogGCUnit* ZE_CreateLogUnit(const CZEGCUnitData* record)
{
    if (!record)
        return nullptr;
    std::unique_ptr<CZELogGCUnit> made;
    switch (record->GetType()) {
    case CZEGCFontData::kTypeId: {
        const auto& r = static_cast<const CZEGCFontData&>(*record);
        if (r.m_strFace.IsEmpty())
            return nullptr;
        if (auto unit = Make<CZELogGCFont>(r)) {
            unit->m_nStyle = r.m_nStyle;
            unit->m_nHeight = r.m_nSize;
            unit->m_strFace = r.m_strFace;
            made = std::move(unit);
        }
        break;
    }
    case CZEGCBorderData::kTypeId: {
        const auto& r = static_cast<const CZEGCBorderData&>(*record);
        if (auto unit = Make<CZELogSolidGCBorder>(r)) {
            unit->m_nColor = r.m_nColor;
            unit->m_fRatio = r.m_fWidth;
            made = std::move(unit);
        }
        break;
    }
    case CZEGCBrushData::kTypeId:
        made = BrushUnit(static_cast<const CZEGCBrushData&>(*record));
        break;
    case CZEGCShadowData::kTypeId: {
        const auto& r = static_cast<const CZEGCShadowData&>(*record);
        if (auto unit = Make<CZELogGCShadow>(r)) {
            unit->m_fRatio = r.m_fValueA;
            unit->m_nShadowType = uint8_t(r.m_nValueB);
            unit->m_nColor = r.m_nColor;
            made = std::move(unit);
        }
        break;
    }
    default:
        break;
    }
    // Ownership passes to the caller here; made is still empty for unknown kinds and failed
    // allocations.
    return made.release();
}
