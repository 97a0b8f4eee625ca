/*
 * Turns the compiled-in font tables into owned rows, one registry per table, and lets the pool
 * drop a row by name hash.
 */
#include "QVERRegFontDatas.h"

#include <memory>
#include <new>

#include "QVERFontTables.h"

int CQVERRegFontDatas::Fill(const ST_QVER_FONT_TABLE& table)
{
    for (int32_t i = 0; i < table.nRows; ++i) {
        const ST_QVER_FONT_ROW& row = table.pRows[i];
        if (!Add(std::make_unique<CQVERRegFontData>(row.pPackPath, row.pFamilyName, row.pEnglishName)))
            return 0;
    }
    return 1;
}

int CQVERRegNormalFonts::Load() { return Fill(g_QVEFDataFonts); }

int CQVERRegExtraFonts::Load() { return Fill(g_QVEPFDataFonts); }

int CQVERRegFontPool::Load()
{
    // A repeated Load starts afresh instead of adding both registries again.
    Clear();
    auto normal = std::make_unique<CQVERRegNormalFonts>();
    auto extra = std::make_unique<CQVERRegExtraFonts>();
    // Both registries fill before either enters the pool; normal goes in first because
    // RemoveFamily searches in pool order.
    return normal->Load() && extra->Load() && Add(std::move(normal)) && Add(std::move(extra)) ? 1 : 0;
}

int CQVERRegFontPool::RemoveFamily(uint32_t nameHash)
{
    for (CQVERRegFontDatas* registry : *this)
        for (int32_t i = 0; i < registry->GetCount(); ++i)
            if (registry->GetAt(i)->GetNameHash() == nameHash) {
                // Returning right after this ends both loops before the changed registry is
                // indexed again; later rows with the same hash stay.
                registry->RemoveAt(i);
                return 1;
            }
    return 0;
}
