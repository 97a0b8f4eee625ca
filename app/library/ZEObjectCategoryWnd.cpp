/*
 * Fills the category column of an object page from the preset and user databases, restores
 * favourites and stores or deletes the user's own items. What differs between object types comes
 * from one row of kObjectTypes, looked up in the constructor. OnCreate loads the user items and
 * then the presets; favourites can only be restored after that, because they are searched for in
 * the loaded lists. The single, user and table lists own the items, while the flagged and
 * favourites lists hold plain pointers to them, so an item has to leave those two before it is
 * deleted.
 */
#include "ZEObjectCategoryWnd.h"

#include <algorithm>
#include <cstring>

#include <QString>
#include <tinyxml2.h>

#include "VXInterface.h"
#include "VXLog.h"
#include "ZEBitmap.h"
#include "ZEClipPlant.h"
#include "ZEClipUnitRegData.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFGPAtt.h"
#include "ZEEIFGPUnit.h"
#include "ZEGPTextGCAttData.h"
#include "ZELogGCUnit.h"
#include "ZEMediaData.h"
#include "ZENotify.h"
#include "ZEProjElement.h"
#include "ZESaveUserPresetDlg.h"
#include "ZETextWidth.h"
#include "ZEUsageReports.h"
#include "ZEVersion.h"

namespace {

// A text saved as a user item tells the usage statistics its style: the
// face without blanks, the height, and the outline and shadow ratios in
// hundredths, read from the unit's attribute record.
void ReportSavedTextStyle(CZEEIFClipUnit* unit)
{
    CZEUBPMCollector* collector = ZE_GetUsageCollector();
    auto* text = dynamic_cast<CZEEIFGPClipUnit*>(unit);
    int sub = -1;
    if (!collector || !text || text->GetKind(&sub) != 1)
        return;
    // The attribute record is made on demand; the second check covers a creation that yielded
    // none.
    if (!text->GetAtt())
        text->CreateAtt();
    if (!text->GetAtt())
        return;
    CZEGPTextGCAttData style;
    text->GetAtt()->ApplyTo(style);
    // A null face becomes an empty text, since a string must not be built from a null pointer.
    std::u16string face(style.m_font.m_strFace.GetString() ? style.m_font.m_strFace.GetString() : u"");
    std::erase(face, u' ');
    // The ratios are cut to whole hundredths: an outline width of 0.25 is sent as 25.
    collector->PostTextStyleSaved(QString::fromStdU16String(face).toStdString().c_str(), style.m_font.m_nSize,
                                  int(style.m_outline.m_fWidth * 100), int(style.m_shadow.m_fValueA * 100));
}

// Stickers, for example, read preset database 8 and user database 2, hold units of kind 13, take
// new marks from attribute table 8 and have six table lists. Shapes have none, which sends all
// their presets to the single list.
constexpr SZEObjectTypeInfo kObjectTypes[] = {
    {1, 0, 0, 12, 0, "CRTextArr", 4},
    {2, 8, 2, 13, 8, "CRImageArr", 6},
    {3, 1, 1, 9, 1, "CRObjectArr", 0},
};

// The text ids of a column's buttons from index 0 on.
const std::vector<int>& ButtonTextsOf(int type)
{
    // A text's position is its category number, so the count must fit the table lists: 4 fixed + 4
    // tables for texts, 4 + 6 for stickers, and 4 + 1 for shapes, whose category 4 is the single
    // list.
    static const std::vector<int> texts = {6063, 7650, 6935, 7493, 9310, 9311, 9312, 9313};
    static const std::vector<int> stickers = {6063, 7650, 6935, 7493, 9300, 9301, 9302, 9303, 9304, 9305};
    static const std::vector<int> shapes = {6063, 7650, 6935, 7493, 6571};
    return type == 1 ? texts : type == 2 ? stickers : shapes;
}

// Compares addresses without looking into item.
template <typename List>
bool Contains(const List& list, const CZEItemData* item)
{
    return std::any_of(list.begin(), list.end(), [item](const auto& entry) { return entry.get() == item; });
}

} // namespace

const SZEObjectTypeInfo* ZE_GetObjectTypeInfo(int type)
{
    for (const SZEObjectTypeInfo& info : kObjectTypes)
        if (info.type == type)
            return &info;
    // A dialog of an unknown type can still be constructed with this null; its OnCreate then
    // fails.
    return nullptr;
}

int ZE_ObjectTypeOfKind(int kind)
{
    for (const SZEObjectTypeInfo& info : kObjectTypes)
        if (info.unitKind == kind)
            return info.type;
    return 0;
}

bool ZE_IsVersionBefore(const char* version, const char* other)
{
    int a[4], b[4];
    // A text that cannot be parsed gives false, so LoadFavourites treats the document as current
    // and leaves its KindIDs alone.
    if (!ZE_ParseVersionText(version ? version : "", a) || !ZE_ParseVersionText(other ? other : "", b))
        return false;
    // The program's own rule (projects rely on it): every number at most the
    // other's and the fourth ones differ.
    for (int i = 0; i < 4; ++i)
        if (a[i] > b[i])
            return false;
    // "1, 0, 0, 4" comes before "1, 0, 0, 5"; two equal versions give false because 5 equals 5.
    return a[3] != b[3];
}

int ZE_MigrateTextKindID(int kindId)
{
    // Ids outside 4 to 9 pass unchanged, including -1, which keeps its meaning of any KindID. New
    // ids are outside that range too, so migrating twice does no harm.
    switch (kindId) {
    case 4: return 1001;
    case 5: return 1002;
    case 6: return 1003;
    case 7: return 1004;
    case 8: return 2001;
    case 9: return 2002;
    default: return kindId;
    }
}

// --- Column dialog ---

CZEObjectCategoryDlg::CZEObjectCategoryDlg(int type, ui::Wnd* parent)
    : CZECategoryColumnDlg(parent, ZE_NOTIFY_KIND_OBJECT_CATEGORY), m_nType(type), m_pInfo(ZE_GetObjectTypeInfo(type))
{
    m_tables.resize(m_pInfo ? size_t(m_pInfo->tableLists) : 0);
}

CZEObjectCategoryDlg::~CZEObjectCategoryDlg() { ClearItems(); }

void CZEObjectCategoryDlg::ClearItems()
{
    // The pointer lists are emptied before the lists that own the items, so they never hold
    // deleted ones.
    m_favourites.clear();
    m_flagged.clear();
    m_single.clear();
    m_user.clear();
    for (auto& list : m_tables)
        list.clear();
}

const CZEObjectItemList& CZEObjectCategoryDlg::GetTableList(int table) const
{
    // Static, so that the reference stays valid; a table out of range reads as an empty list and
    // callers need no check of their own.
    static const CZEObjectItemList none;
    return table >= 0 && table < int(m_tables.size()) ? m_tables[size_t(table)] : none;
}

bool CZEObjectCategoryDlg::IsUserItem(const CZEItemData* item) const { return item && Contains(m_user, item); }

// Rows of all tables go into the one user list. m_pInfo must be set, which OnCreate checks
// beforehand; a missing database just leaves the list empty.
void CZEObjectCategoryDlg::LoadUserItems()
{
    CZEDBMgr* set = g_pZEDBMgr;
    if (!set || m_pInfo->userDB >= set->m_userPool.GetCount())
        return;
    CZEDB* db = set->m_userPool[m_pInfo->userDB];
    if (!db)
        return;
    for (int t = 0; t < db->m_tables.GetCount(); ++t)
        if (CQFDBTable* table = db->m_tables[t])
            for (int r = 0; r < table->m_rows.GetCount(); ++r)
                if (auto* row = dynamic_cast<CZEDBUnitData*>(table->m_rows[r])) {
                    auto item = std::make_unique<CZEObjectItemData>(m_pInfo->unitKind, t, row, false);
                    // The pointer stays good after the move below, which hands over ownership
                    // without moving the item itself.
                    if (item->IsFlagged())
                        m_flagged.push_back(item.get());
                    m_user.push_back(std::move(item));
                }
}

void CZEObjectCategoryDlg::LoadPresets()
{
    CZEDBMgr* set = g_pZEDBMgr;
    if (!set || m_pInfo->presetDB >= set->m_presetPool.GetCount())
        return;
    CZEDB* db = set->m_presetPool[m_pInfo->presetDB];
    if (!db)
        return;
    // Shapes, and a one-table text or sticker database, use the single list.
    const bool single = m_tables.empty() || db->m_tables.GetCount() == 1;
    for (int t = 0; t < db->m_tables.GetCount(); ++t) {
        CQFDBTable* table = db->m_tables[t];
        // With several tables, those beyond the lists are skipped: a text database of six would
        // fill lists 0 to 3 only.
        if (!table || (!single && t >= int(m_tables.size())))
            continue;
        CZEObjectItemList& list = single ? m_single : m_tables[size_t(t)];
        for (int r = 0; r < table->m_rows.GetCount(); ++r)
            if (auto* row = dynamic_cast<CZEDBUnitData*>(table->m_rows[r])) {
                auto item = std::make_unique<CZEObjectItemData>(m_pInfo->unitKind, t, row, true);
                if (item->IsFlagged())
                    m_flagged.push_back(item.get());
                list.push_back(std::move(item));
            }
    }
}

bool CZEObjectCategoryDlg::NewMarkOf(int index, int& database, int& row) const
{
    // The table categories follow the four fixed ones.
    if (!m_pInfo || index < 4)
        return false;
    database = m_pInfo->attTable;
    // Sticker category 6 asks for row 2 of attribute table 8.
    row = index - 4;
    return true;
}

int CZEObjectCategoryDlg::OnCreate()
{
    if (!m_pInfo)
        return -1;
    // When the wait fails the lists stay empty, but the buttons are still made.
    if (WaitForAssetLoader()) {
        LoadUserItems();
        LoadPresets();
    }
    const std::vector<int>& texts = ButtonTextsOf(m_nType);
    for (size_t i = 0; i < texts.size(); ++i)
        if (!AddCategoryButton(texts[i], int(i)))
            return -1;
    return 0;
}

bool CZEObjectCategoryDlg::FindAndToggleFavourite(int type, int fixed, int kindId)
{
    const auto matches = [type, kindId](const CZEObjectItemData& item) {
        return item.GetSubId() == type && (kindId == -1 || item.GetKindID() == kindId);
    };
    const auto toggleFirst = [&](const CZEObjectItemList& list) {
        for (const auto& item : list)
            if (matches(*item)) {
                ToggleFavourite(item.get());
                return true;
            }
        return false;
    };
    // Fixed 0 searches the user items alone; a preset with the same ids is not touched.
    if (fixed == 0)
        return toggleFirst(m_user);
    // The single list holds the shapes and the presets of a one-table text
    // or sticker database: their favourites are searched for there too.
    bool found = toggleFirst(m_single);
    if (!found && !m_tables.empty()) {
        found = toggleFirst(m_tables[0]);
        if (!found)
            for (size_t t = 1; t < m_tables.size(); ++t)
                found = toggleFirst(m_tables[t]) || found;
    }
    return found;
}

// Stickers and shapes keep the stored id; texts override this.
int CZEObjectCategoryDlg::CurrentKindID(int kindId, bool) const { return kindId; }

int CZETextCategoryDlg::CurrentKindID(int kindId, bool oldDocument) const
{
    return oldDocument ? ZE_MigrateTextKindID(kindId) : kindId;
}

// Every entry toggles, so reading the same section a second time would take the marks off again.
// An entry without attributes defaults to a preset of type 0 with any KindID.
void CZEObjectCategoryDlg::LoadFavourites(const tinyxml2::XMLElement* section, const char* version)
{
    if (!section || section->IntAttribute("Count", 0) == 0)
        return;
    const bool old = ZE_IsVersionBefore(version, "1, 0, 0, 5");
    for (const tinyxml2::XMLElement* child = section->FirstChildElement(); child; child = child->NextSiblingElement())
        if (std::strcmp(child->Name(), "CRObject") == 0)
            FindAndToggleFavourite(child->IntAttribute("Type", 0), child->IntAttribute("Fixed", 1),
                                   CurrentKindID(child->IntAttribute("KindID", -1), old));
}

bool CZEObjectCategoryDlg::SaveUserItem(CZEMediaData* media)
{
    const int kind = media ? media->GetKind() : 0;
    if (!m_pInfo || kind != m_pInfo->unitKind)
        return false;
    // Handed over in the order of m_user, because the dialog's m_nReplace is used as an index into
    // that list below. An index out of range means a new item.
    std::vector<CZEItemData*> items;
    for (const auto& item : m_user)
        items.push_back(item.get());
    CZESaveUserPresetDlg dialog(&items, kind, this);
    if (dialog.DoModal() != ui::kit::IDOK)
        return false;
    const int replace = dialog.m_nReplace;
    CZEObjectItemData* existing = replace >= 0 && replace < int(m_user.size()) ? m_user[size_t(replace)].get() : nullptr;
    return SaveUserItem(media, dialog.m_strName, existing);
}

bool CZEObjectCategoryDlg::SaveUserItem(CZEMediaData* media, const std::u16string& name, CZEObjectItemData* existing)
{
    const int kind = media ? media->GetKind() : 0;
    // Checked again here because this overload can be called without the dialog.
    if (!m_pInfo || kind != m_pInfo->unitKind || !g_pZEDBMgr)
        return false;
    CZEClipPlant* plant = ZE_GetClipPlant();
    CVXIFObject* producer = media->GetProducer(nullptr);
    if (!plant || !plant->GetEngine() || !producer)
        return false;
    std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(plant->GetEngine(), producer));
    if (!unit)
        return false;
    std::unique_ptr<CZEBitmap> thumb(ZE_GetMediaThumbImage(producer, kind));
    if (existing) {
        // Replacing rewrites the row in place with the new unit and picture; name is not used.
        // IsUserItem comes first, so a pointer that is not in the list is never followed.
        if (!IsUserItem(existing) || !existing->GetRecord() || !existing->GetRecord()->Update(unit.get(), thumb.get()))
            return false;
        // The item's picture belongs to the former content and is let go.
        existing->ReleaseThumbImage();
        ReportSavedTextStyle(unit.get());
        return true;
    }
    std::unique_ptr<CZEClipUnitRegData> record(
        ZE_RegisterUnitData(unit.get(), thumb.get(), QString::fromStdU16String(name).toStdString().c_str()));
    // The record is deleted when this method returns; the new item keeps only the row.
    CZEDBUnitData* row = record ? record->GetRow() : nullptr;
    if (!row)
        return false;
    m_user.push_back(std::make_unique<CZEObjectItemData>(m_pInfo->unitKind, 0, row, false));
    // Sent once the item is in m_user, so a receiver that reads the list finds it. The 4 is the
    // payload's size in bytes.
    const int32_t category = GetSelectedCategory();
    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_USER_ITEM_SAVED, 4, &category);
    ReportSavedTextStyle(unit.get());
    return true;
}

bool CZEObjectCategoryDlg::DeleteUserItem(CZEObjectItemData* item)
{
    auto it = std::find_if(m_user.begin(), m_user.end(), [item](const auto& entry) { return entry.get() == item; });
    if (!item || it == m_user.end())
        return false;
    // Done while the item is still alive and owned, as the favourites hold only its address.
    if (item->IsFavourite())
        ToggleFavourite(item);
    m_flagged.erase(std::remove(m_flagged.begin(), m_flagged.end(), item), m_flagged.end());
    // Ownership moves out first, so the row is deleted with the item already off the list. The
    // item dies on return, and the caller's pointer with it.
    std::unique_ptr<CZEObjectItemData> owned = std::move(*it);
    m_user.erase(it);
    owned->DeleteRow();
    return true;
}

// --- Scrolling window ---

std::unique_ptr<CZECategoryColumnDlg> CZEObjectCategoryWnd::MakeDialog()
{
    // GetDialog casts the result statically, so each branch must make a CZEObjectCategoryDlg or a
    // subclass.
    switch (m_nType) {
    case 1: return std::make_unique<CZETextCategoryDlg>(this);
    case 2: return std::make_unique<CZEStickerCategoryDlg>(this);
    default: return std::make_unique<CZEObjectCategoryDlg>(m_nType, this);
    }
}
