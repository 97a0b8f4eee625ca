/*
 * Fills the category column of an effect page with items from the preset database and restores
 * favourites from XML. OnCreate looks up the type's database and first category, wraps the unit
 * rows as items and then adds the buttons. An item's category number must equal the index of the
 * button that shows it. m_items owns the items while the favourite and flagged lists only point at
 * them. LoadFavourites searches the loaded items, so it must run after creation.
 */
#include "ZEEffectCategoryWnd.h"

#include <cstring>

#include <tinyxml2.h>

#include "ZEBitmap.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEMediaThumb.h"

namespace {

// Fields are type, preset database, first category and section name. The first category must be
// the index of the first table button in ButtonsOf: 14 for type 5, and 3 for the others.
constexpr SZEEffectTypeInfo kTypes[] = {
    {4, 2, 3, "CREffectArr"},
    {5, 3, 14, "CROverlayArr"},
    {6, 4, 3, "CRTransFilterArr"},
    {7, 5, 3, "CRTransArr"},
};

// The buttons of a column: (button index, text id) in column order.
struct SButton {
    int index, textId;
};
// Indexes 0 to 2 mean the same in each list; from there on the index is the first category plus
// the table number, so a new button needs the matching table. The default branch serves type 7, as
// OnCreate turns unknown types away first.
const std::vector<SButton>& ButtonsOf(int type)
{
    static const std::vector<SButton> effects = {{0, 6063}, {1, 7650},  {2, 6935},  {3, 6043},  {4, 6406},
                                                 {5, 6407}, {6, 6321},  {7, 6408},  {8, 6409},  {9, 6411},
                                                 {10, 6412}, {11, 6410}, {12, 6413}, {13, 6009}};
    static const std::vector<SButton> overlays = {{0, 6063},  {1, 7650},  {2, 6935},  {14, 6414}, {15, 6028},
                                                  {16, 6415}, {17, 6416}, {18, 6248}, {19, 6417}, {20, 6418}};
    static const std::vector<SButton> transFilters = {{0, 6063}, {1, 7650}, {2, 6935}, {3, 6452},  {4, 6453},
                                                      {5, 6454}, {6, 6117}, {7, 6455}, {8, 6456},  {9, 6457},
                                                      {10, 6458}, {11, 7097}, {12, 6459}};
    // Copies transFilters, so it must stay below it, and a change to that list shows up here too.
    static const std::vector<SButton> transitions = [] {
        std::vector<SButton> list = transFilters;
        list.push_back({13, 6214});
        list.push_back({14, 6834});
        return list;
    }();
    switch (type) {
    case 4: return effects;
    case 5: return overlays;
    case 6: return transFilters;
    default: return transitions;
    }
}

} // namespace

const SZEEffectTypeInfo* ZE_GetEffectTypeInfo(int type)
{
    for (const SZEEffectTypeInfo& info : kTypes)
        if (info.type == type)
            return &info;
    return nullptr;
}

// --- Items ---

CZEEffectItemData::CZEEffectItemData(int firstCategory, int table, CZEDBTUnitData* row)
    : CZEExtraRegObjData(firstCategory, table, row)
{
    // For type 5, table 2 gives 14 + 2 = 16, the button with text 6415.
    m_nCategory = firstCategory + table;
    // Cleared first, so that only the row decides, whatever the base constructor left in the bit.
    m_nFlags &= ~0x2;
    if (row && (row->m_nOpt & 0x1))
        m_nFlags |= 0x2;
}

CZEEffectItemData::~CZEEffectItemData() = default;

// Reads bit 1 of the row's options, not to be confused with the item flag of the same value 0x2,
// which comes from bit 0.
bool CZEEffectItemData::IsFlagged() const { return m_pRow && (m_pRow->m_nOpt & 0x2); }

CZEBitmap* CZEEffectItemData::GetThumbImage()
{
    // Tried once: a missing picture leaves the tile blank on every paint.
    if (!m_pThumb && !m_bThumbTried) {
        m_bThumbTried = true;
        m_pThumb = ZE_LoadTileThumb(GetThumbID());
    }
    return m_pThumb;
}

// --- Column dialog ---

CZEEffectCategoryDlg::CZEEffectCategoryDlg(int type, ui::Wnd* parent)
    : CZECategoryColumnDlg(parent, ZE_NOTIFY_KIND_EFFECT_CATEGORY), m_nType(type)
{
}

// The two pointer lists belong to the base class and outlive m_items, so they are emptied before
// the items they point at are freed.
CZEEffectCategoryDlg::~CZEEffectCategoryDlg()
{
    m_favourites.clear();
    m_flagged.clear();
    m_items.clear();
}

void CZEEffectCategoryDlg::LoadItems(int firstCategory, int presetDB)
{
    // An early return here or below leaves the column without items; OnCreate still adds the
    // buttons.
    if (!WaitForAssetLoader())
        return;
    CZEDBMgr* set = g_pZEDBMgr;
    if (presetDB < 0 || presetDB >= set->m_presetPool.GetCount())
        return;
    CZEDB* database = set->m_presetPool[presetDB];
    if (!database)
        return;
    for (int t = 0; t < database->m_tables.GetCount(); ++t) {
        CQFDBTable* table = database->m_tables[t];
        // A missing table is skipped but keeps its number, so the categories of later tables do
        // not shift.
        if (!table)
            continue;
        for (int r = 0; r < table->m_rows.GetCount(); ++r) {
            auto* row = dynamic_cast<CZEDBTUnitData*>(table->m_rows[r]);
            if (!row)
                continue;
            auto item = std::make_unique<CZEEffectItemData>(firstCategory, t, row);
            // The pointer stays good after the move below, as only ownership changes hands and the
            // item keeps its address.
            if (item->IsFlagged())
                m_flagged.push_back(item.get());
            m_items.push_back(std::move(item));
        }
    }
}

CZECategoryColumnDlg::SIcons CZEEffectCategoryDlg::IconsOf(int index) const
{
    // Type 7 has a button 13 as well, so the type must be tested too.
    if (index == 13 && m_nType == 4)
        return {{3594, 3593, 3592, 3595, 3593}};
    return CZECategoryColumnDlg::IconsOf(index);
}

// Turns a table category back into its table number: for type 5, index 16 gives database 3 and row
// 2. The buttons below the first category have no mark.
bool CZEEffectCategoryDlg::NewMarkOf(int index, int& database, int& row) const
{
    const SZEEffectTypeInfo* info = ZE_GetEffectTypeInfo(m_nType);
    if (!info || index < info->firstCategory)
        return false;
    database = info->presetDB;
    row = index - info->firstCategory;
    return true;
}

int CZEEffectCategoryDlg::OnCreate()
{
    const SZEEffectTypeInfo* info = ZE_GetEffectTypeInfo(m_nType);
    if (!info)
        return -1;
    LoadItems(info->firstCategory, info->presetDB);
    for (const SButton& b : ButtonsOf(m_nType))
        if (!AddCategoryButton(b.textId, b.index))
            return -1;
    return 0;
}

void CZEEffectCategoryDlg::LoadFavourites(const tinyxml2::XMLElement* section)
{
    if (!section || section->IntAttribute("Count", 0) == 0)
        return;
    for (const tinyxml2::XMLElement* child = section->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "CRFilter") != 0)
            continue;
        const int type = child->IntAttribute("Type", 0), id = child->IntAttribute("ID", 0);
        for (const auto& item : m_items)
            if (item->IsMatch(type, id)) {
                // Only the first match is toggled. As this is a toggle, an item that is already a
                // favourite would be switched off, so the section should be loaded once.
                ToggleFavourite(item.get());
                break;
            }
    }
}
