#include "ZEClipUnitRegData.h"

#include <algorithm>
#include <memory>

#include <QString>
#include <sqlcipher/sqlite3.h>
#include <tinyxml2.h>

#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFTextUnitValues.h"
#include "ZEItemData.h"
#include "ZEMediaData.h"
#include "ZEMediaPools.h"
#include "ZEProjElement.h"
#include "ZEValueData.h"

namespace {

constexpr int kXmlTextBit = 0x4; // a text row's stored form is XML

// A shipped text style names the cell of the frame its text goes in (its
// unit element's "VID504", 1-9). The unit is laid out in that cell once, at
// its making, and then placed freely at the position that gave: the position
// is in the unit's values from the start, so a project saved before the
// player drew the title, an undo's redo and a reopen all hold the same one,
// and a text typed longer keeps its anchor (a centred title its middle).
void PlaceInCell(CVXIFObjUnit* unit, int32_t cell)
{
    int sub = -1;
    if (!unit || cell < 1 || cell > 9 || unit->GetUnitKind(&sub) != 7)
        return;
    // The layout writes the cell's position and the anchor it keeps.
    unit->SetValue(504, &cell, 0);
    unit->UpdateData();
    const int32_t free = 0;
    unit->SetValue(504, &free, 0);
}

// The unit element of a stored form put into the wrapper; false when the
// form is not XML or the wrapper refuses it.
bool LoadStored(CZEEIFClipUnit* wrapper, const std::string& raw)
{
    tinyxml2::XMLDocument document;
    if (!wrapper || document.Parse(raw.c_str(), raw.size()) != tinyxml2::XML_SUCCESS)
        return false;
    tinyxml2::XMLElement* root = document.RootElement();
    tinyxml2::XMLElement* unit =
        root && std::string(root->Name()) == ZE_UNIT_RAW_ROOT ? root->FirstChildElement() : nullptr;
    if (!unit)
        return false;
    CZEProjElement element(unit);
    if (!wrapper->LoadXml(&element))
        return false;
    PlaceInCell(wrapper->GetUnit(), unit->IntAttribute("VID504", 0));
    return true;
}

bool IsStoredXml(const std::string& raw) { return raw.rfind(std::string("<") + ZE_UNIT_RAW_ROOT + ">", 0) == 0; }

// A text made without a stored form shows the item's own title.
void EnterTitle(CZEEIFClipUnit* wrapper, const char* title)
{
    if (!wrapper || !wrapper->GetUnit() || !title)
        return;
    if (auto* feature = dynamic_cast<CVXIFGPTextUnitFeature*>(wrapper->GetUnit()->m_pFeature))
        feature->InputString(ZE_FromUtf8(title).GetString(), -1);
}

} // namespace

std::string ZE_StoredUnitOf(CZEEIFClipUnit* wrapper)
{
    if (!wrapper)
        return {};
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("CRCUnit");
    document.InsertEndChild(element);
    CZEProjElement unit(element);
    if (!wrapper->SaveXml(&unit))
        return {};
    tinyxml2::XMLPrinter printer(nullptr, true);
    element->Accept(&printer);
    return std::string("<") + ZE_UNIT_RAW_ROOT + ">" + printer.CStr() + "</" + ZE_UNIT_RAW_ROOT + ">";
}

int CZEClipUnitRegData::GetThumbValue() const { return m_pRow ? m_pRow->m_nThumb : 0; }

bool CZEClipUnitRegData::GetThumbPath(std::string& path) const
{
    path.clear();
    return m_pRow && m_pRow->GetThumbPath(path);
}

const char* CZEClipUnitRegData::GetTitle() const
{
    return m_pRow && !m_pRow->m_strTitle.empty() ? m_pRow->m_strTitle.c_str() : nullptr;
}

int CZEClipUnitRegData::GetKindID() const { return m_pRow ? m_pRow->m_nKindID : -1; }

bool CZEClipUnitRegData::OptBit(int bit) const { return m_pRow && (m_pRow->m_nOpt >> bit & 1); }

bool CZEClipUnitRegData::IsPreset() const
{
    return m_pRow && m_pRow->m_pTable && (static_cast<CZEDBTable*>(m_pRow->m_pTable)->m_nPreset & 1);
}

bool CZEClipUnitRegData::Rename(const char* title)
{
    if (!m_pRow || !title || !*title)
        return false;
    if (m_pRow->m_nRowId == -1)
        return true;
    if (!m_pRow->m_pTable || !m_pRow->m_pTable->m_pDB ||
        !m_pRow->m_pTable->m_pDB->ExecF("UPDATE \"%w\" SET %s = '%q' WHERE rowid = %lld", m_pRow->m_pTable->m_strName.c_str(),
                                        "Title", title, static_cast<long long>(m_pRow->m_nRowId)))
        return false;
    m_pRow->m_strTitle = title;
    return true;
}

bool CZEClipUnitRegData::Update(CZEEIFClipUnit* wrapper, const CZEBitmap* thumb)
{
    if (!m_pRow || !wrapper)
        return false;
    const std::string raw = ZE_StoredUnitOf(wrapper);
    return !raw.empty() && m_pRow->UpdateRawData(raw.c_str(), thumb);
}

void CZEClipUnitRegData::Delete()
{
    if (!m_pRow)
        return;
    CZEDBUnitData* row = m_pRow;
    m_pRow = nullptr;
    row->Delete();
    delete row;
}

std::string CZEClipUnitRegData::ReadRawData() const
{
    if (!m_pRow || m_pRow->m_nRowId < 0 || !m_pRow->m_pTable || !m_pRow->m_pTable->m_pDB ||
        !m_pRow->m_pTable->m_pDB->m_pConn)
        return {};
    char* sql = sqlite3_mprintf("SELECT %s FROM \"%w\" WHERE rowid = %lld", "RawData", m_pRow->m_pTable->m_strName.c_str(),
                                static_cast<long long>(m_pRow->m_nRowId));
    if (!sql)
        return {};
    std::string raw;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_pRow->m_pTable->m_pDB->m_pConn, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        if (const unsigned char* text = sqlite3_column_text(statement, 0))
            raw = reinterpret_cast<const char*>(text);
    sqlite3_finalize(statement);
    sqlite3_free(sql);
    return raw;
}

bool CZEClipUnitRegData::ApplyTo(CZEEIFClipUnit* wrapper) const { return LoadStored(wrapper, ReadRawData()); }

CVXIFObject* CZEClipUnitRegData::MakeProducer(CZEClipPlant* plant) const
{
    CVXInterface* engine = plant ? plant->GetEngine() : nullptr;
    if (!engine || !m_pRow)
        return nullptr;
    CVXIFObject* producer = plant->CreateUnitProducer(GetKind(), std::max(0, GetSubId()), nullptr, 0, -1);
    if (!producer)
        return nullptr;
    std::unique_ptr<CZEEIFClipUnit> wrapper(ZE_NewClipUnitOf(engine, producer));
    bool made = wrapper != nullptr;
    if (made && !ReadRawData().empty())
        made = ApplyTo(wrapper.get());
    else if (made && GetKind() == 12)
        EnterTitle(wrapper.get(), GetTitle());
    wrapper.reset();
    if (!made)
        engine->ReleaseObject(&producer);
    return producer;
}

CZEMediaData* CZEClipUnitRegData::MakeUnit(CZEClipMgr* manager, int& unitIndex) const
{
    unitIndex = -1;
    CVXIFObject* producer = manager ? MakeProducer(manager->GetPlant()) : nullptr;
    if (!producer)
        return nullptr;
    const CVXWString name = ZE_FromUtf8(GetTitle() ? GetTitle() : "");
    int index = -1;
    CZEMediaData* media =
        manager->GetOwnedPool()->NewUnit(producer, GetKind(), -1, name.GetString() ? name.GetString() : u"", index);
    if (!media) {
        if (CVXInterface* engine = manager->Engine())
            engine->ReleaseObject(&producer);
        return nullptr;
    }
    unitIndex = index;
    return media;
}

int CZEShapeUnitRegData::GetSubId() const
{
    const auto* row = dynamic_cast<const CZEDBTUnitData*>(m_pRow);
    return row ? row->m_nSubType : -1;
}

bool CZEShapeUnitRegData::Update(CZEEIFClipUnit* wrapper, const CZEBitmap* thumb)
{
    auto* row = dynamic_cast<CZEDBTUnitData*>(m_pRow);
    if (!row || !wrapper)
        return false;
    int sub = -1;
    wrapper->GetKind(&sub);
    const std::string raw = ZE_StoredUnitOf(wrapper);
    if (raw.empty() || row->m_nRowId == -1)
        return false;
    // A shape saved over another may be of another sub-id: the row's
    // TypeNID makes the unit its stored values go into. Both in one step.
    CQFDB* db = row->m_pTable ? row->m_pTable->m_pDB : nullptr;
    if (!db || !db->Exec("BEGIN"))
        return false;
    const int16_t type = row->m_nType < 0 ? 0 : row->m_nType, oldSub = row->m_nSubType;
    if (!row->SetTypeNID(type, sub) || !row->UpdateRawData(raw.c_str(), nullptr)) {
        db->Exec("ROLLBACK");
        row->m_nSubType = oldSub;
        return false;
    }
    if (!db->Exec("COMMIT")) {
        db->Exec("ROLLBACK");
        row->m_nSubType = oldSub;
        return false;
    }
    row->SaveThumb(thumb);
    return true;
}

bool CZEShapeUnitRegData::ApplyTo(CZEEIFClipUnit* wrapper) const
{
    const std::string raw = ReadRawData();
    if (IsStoredXml(raw))
        return LoadStored(wrapper, raw);
    // CZEValueData's text form of the shape's typed values.
    CZEValueData values;
    if (!wrapper || raw.empty() || !values.FromText(raw.c_str()))
        return false;
    wrapper->ApplyValues(&values);
    return true;
}

bool CZETextUnitRegData::Update(CZEEIFClipUnit* wrapper, const CZEBitmap* thumb)
{
    if (!m_pRow || !wrapper || m_pRow->m_nRowId == -1 || !m_pRow->m_pTable || !m_pRow->m_pTable->m_pDB)
        return false;
    const std::string raw = ZE_StoredUnitOf(wrapper);
    if (raw.empty())
        return false;
    // The form and the bit saying what it is go together: a text whose bit
    // stayed in memory only lost its style at the next start.
    const int opt = m_pRow->m_nOpt | kXmlTextBit;
    if (!m_pRow->m_pTable->m_pDB->ExecF("UPDATE \"%w\" SET RawData = '%q', OPT = %d WHERE rowid = %lld",
                                        m_pRow->m_pTable->m_strName.c_str(), raw.c_str(), opt,
                                        static_cast<long long>(m_pRow->m_nRowId)))
        return false;
    m_pRow->m_nOpt = opt;
    m_pRow->SaveThumb(thumb);
    return true;
}

bool CZETextUnitRegData::ApplyTo(CZEEIFClipUnit* wrapper) const
{
    const std::string raw = ReadRawData();
    if (IsOpt2() || IsStoredXml(raw))
        return LoadStored(wrapper, raw);
    // The text form of a text unit's typed values.
    CZEValueData values;
    const CVXWString text = ZE_FromUtf8(raw.c_str());
    if (!wrapper || raw.empty() || !ZE_ParseTextUnitValues(text.GetString(), &values))
        return false;
    wrapper->ApplyValues(&values);
    return true;
}

CZEClipUnitRegData* ZE_NewUnitRegData(int kind, int value, CZEDBUnitData* row)
{
    if (!row)
        return nullptr;
    switch (kind) {
    case 9: return new CZEShapeUnitRegData(value, row);
    case 12: return new CZETextUnitRegData(value, row);
    case 13: return new CZEStickerUnitRegData(value, row);
    default: return nullptr;
    }
}

CZEClipUnitRegData* ZE_RegisterUnitData(CZEEIFClipUnit* wrapper, const CZEBitmap* thumb, const char* title)
{
    // The user pool is the loader's until it has finished.
    if (!wrapper || !g_pZEDBMgr || !title || !g_pZEDBMgr->WaitUntilLoaded())
        return nullptr;
    // Leading and trailing blanks are not part of the name.
    const std::string trimmed = QString::fromUtf8(title).trimmed().toStdString();
    if (trimmed.empty())
        return nullptr;
    int sub = -1;
    const int engineKind = wrapper->GetKind(&sub);
    int database = -1, kind = 0, opt = 0;
    switch (engineKind) {
    case 1:
    case 7: database = 0, kind = 12, opt = kXmlTextBit; break;
    case 3: database = 1, kind = 9; break;
    case 8: database = 2, kind = 13; break;
    default: return nullptr;
    }
    const std::string raw = ZE_StoredUnitOf(wrapper);
    if (raw.empty())
        return nullptr;
    CZEDBTUnitRecDParam param;
    param.m_strTitle = trimmed;
    param.m_strRawData = raw;
    param.m_pThumb = const_cast<CZEBitmap*>(thumb);
    param.m_nOpt = opt;
    if (kind == 9) {
        param.m_nType = 0;
        param.m_nSubType = int16_t(sub);
    }
    // Texts and stickers keep type -1 (TypeNID -1: their tables have none).
    auto* row = dynamic_cast<CZEDBUnitData*>(g_pZEDBMgr->m_userPool.AddRow(database, 0, &param));
    return row ? ZE_NewUnitRegData(kind, 0, row) : nullptr;
}
