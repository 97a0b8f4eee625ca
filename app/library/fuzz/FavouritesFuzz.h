// What the favourites fuzz target does with one input, shared with the test
// that replays the inputs kept in favourites/: the bytes are the favourites
// file (favority.dat), read through the favourites document; what it holds
// goes into the eight contents pages (LoadXml), which then write their
// sections again (SaveXml). Nothing may fault; a damaged, foreign or newer
// file is refused by the document, unknown or doubled entries and huge
// counts are the pages' to read as far as they can.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <tinyxml2.h>

#include "ZEContentsWnd.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEItemData.h"
#include "ZEProjDoc.h"

namespace vx::fuzz {

// Small preset databases held in memory as the loader leaves them: two
// effect tables, an overlay, a trans-filter, a transition and one row in
// each object database, so that favourites have items to find.
inline void FillFavouritesFixture(CZEDBMgr& set)
{
    for (int i = 0; i < 9; ++i)
        set.m_presetPool.Add(set.m_presetPool.CreateDB(i));
    const struct {
        int db, table, type, sub, opt;
        const char* title;
    } rows[] = {{2, 0, 1, 5, 0, "Retro"}, {2, 0, 1, 6, 2, "Blur"},  {2, 1, 1, 7, 1, "Glow"},
                {3, 0, 2, 1, 0, "Rain"},  {4, 0, 4, 2, 0, "Fade"},  {5, 0, 3, 1, 0, "Wipe"},
                {0, 0, 12, 0, 0, "Title"}, {8, 0, 13, 0, 0, "Star"}, {1, 0, 9, 1, 0, "Box"},
                {7, 0, 0, 3, 0, "Sample"}};
    for (const auto& r : rows) {
        CZEDB* db = set.m_presetPool[r.db];
        while (db->m_tables.GetCount() <= r.table)
            db->AddTable(db->m_tables.GetCount() == 0 ? "Basic" : "Second");
        auto* row = new CZEDBTUnitData(db->m_tables[r.table]);
        row->m_nType = int16_t(r.type);
        row->m_nSubType = int16_t(r.sub);
        row->m_nOpt = r.opt;
        row->m_nKindID = 1000 + r.sub;
        row->m_strTitle = r.title;
        db->m_tables[r.table]->m_rows.Add(row);
    }
    set.LoadAll();
}

// scratch: a file the input is written to, as the document reads a file.
inline void RunFavouritesInput(const uint8_t* data, size_t size, CZEContentsTabDlg& pages,
                               const std::filesystem::path& scratch)
{
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        if (!out)
            return;
    }
    CZEFavorityDoc document;
    if (!document.LoadFile(ZE_FromUtf8(scratch.string().c_str()).GetString()) || !document.GetRoot())
        return;
    pages.LoadXml(document.GetRoot()->FirstChildElement());
    tinyxml2::XMLDocument again;
    tinyxml2::XMLElement* root = again.NewElement("CBRANWEKF");
    again.InsertEndChild(root);
    pages.SaveXml(root);
}

} // namespace vx::fuzz
