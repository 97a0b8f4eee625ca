// Titles of styled runs for the unit tests' XML cases.
#pragma once

#include <memory>

#include "ZEGPObject.h"
#include "ZEGPTextGCAttData.h"

namespace titlefixture {

// A style record whose parts differ by the font height given.
inline void Style(CZEGPTextGCAttData& style, int height, bool shadow)
{
    style.m_font.m_strFace = u"DejaVu Sans";
    style.m_font.m_nSize = height;
    style.m_font.m_nFlags = 1;
    style.m_fillBrush.m_nBrushType = ZE_GC_BRUSH_SOLID;
    style.m_fillBrush.m_nSolidColor = 0xFF0000FF; // opaque red in unit order
    style.m_fillBrush.m_nFlags = 1;
    style.m_secondBrush.m_nBrushType = ZE_GC_BRUSH_SOLID;
    style.m_secondBrush.m_nSolidColor = 0x40FFFFFF;
    style.m_outline.m_fWidth = 0.1f;
    style.m_outline.m_nColor = 0xFF00FF00;
    style.m_outline.m_nFlags = 1;
    if (shadow) {
        style.m_shadow.m_fValueA = 0.2f;
        style.m_shadow.m_nValueB = 3;
        style.m_shadow.m_nColor = 0x80000000;
        style.m_shadow.m_nFlags = 1;
    }
}

// Two lines of three runs each, the runs alternating between two fonts (so
// the engine keeps them apart), with or without a shadow, aligned by align.
inline std::unique_ptr<CZEGPText> TitleOfRuns(const char16_t* const (&words)[2][3], bool shadow, int align)
{
    auto text = std::make_unique<CZEGPText>();
    CZEGPTextGCAttData small, large;
    Style(small, 60, shadow);
    Style(large, 90, shadow);
    CZEGPStrAttPool* pools = text->GetTextAtt()->GetPools();
    for (auto& line : words) {
        CZEGPStrLine runs;
        for (int r = 0; r < 3; ++r) {
            CZEGPText one;
            one.SetString(line[r], r % 2 ? large : small);
            std::unique_ptr<CZEGPString> run(
                one.GetLines()[0][0]->CloneInto(*one.GetTextAtt()->GetPools(), *one.GetTextAtt()->GetPools()));
            // Move the run's units into the shared pools.
            for (const int kind : {1, 2, 4, 5}) {
                const CZELogGCUnit* unit = one.GetTextAtt()->GetPools()->GetPool(kind)->GetAt(run->IndexOf(kind));
                std::unique_ptr<CZELogGCUnit> copy(unit ? unit->Clone() : nullptr);
                int existed = 0;
                const int index = pools->AddUnit(copy.get(), &existed);
                if (index >= 0 && !existed)
                    copy.release();
                run->SetIndex(kind, index);
            }
            runs.push_back(std::move(run));
        }
        text->GetLines().push_back(std::move(runs));
    }
    text->GetTextAtt()->SetUnit(5, small.MakeUnit(5));
    text->GetTextAtt()->SetHorTextAlign(align);
    return text;
}

} // namespace titlefixture
