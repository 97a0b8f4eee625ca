#include "ZEObjectItemData.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <sqlite3.h>
#include <tinyxml2.h>

#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "VXMIDefs.h"
#include "ZEBitmap.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDB.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZEMediaPools.h"
#include "ZEMediaThumb.h"
#include "ZEProjElement.h"
#include "ZEScale.h"

namespace {

constexpr const char* kRawRoot = "QDCDBUnit";

} // namespace

bool ZE_ApplyUnitRawData(CVXInterface* engine, CVXIFObject* producer, const std::string& raw)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(raw.c_str(), raw.size()) != tinyxml2::XML_SUCCESS)
        return false;
    tinyxml2::XMLElement* root = document.RootElement();
    tinyxml2::XMLElement* unitElement = root && std::string(root->Name()) == kRawRoot ? root->FirstChildElement() : nullptr;
    if (!unitElement)
        return false;
    std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(engine, producer));
    if (!unit)
        return false;
    CZEProjElement element(unitElement);
    return unit->LoadXml(&element) != 0;
}

std::string ZE_UnitRawDataOf(CVXInterface* engine, CVXIFObject* producer)
{
    std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(engine, producer));
    if (!unit)
        return {};
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("CRCUnit");
    document.InsertEndChild(element);
    CZEProjElement wrapper(element);
    if (!unit->SaveXml(&wrapper))
        return {};
    tinyxml2::XMLPrinter printer(nullptr, true);
    element->Accept(&printer);
    return ZE_WrapUnitRawData(printer.CStr());
}

namespace {

// A text made without a stored form shows its own name.
void EnterText(CVXInterface* engine, CVXIFObject* producer, const VXWChar* text)
{
    std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(engine, producer));
    if (!unit || !unit->GetUnit() || !text)
        return;
    if (auto* feature = dynamic_cast<CVXIFGPTextUnitFeature*>(unit->GetUnit()->m_pFeature))
        feature->InputString(text, -1);
}

// A frame from the middle of the unit (texts and shapes may still be coming
// in at its start) on black, fitted into the tile's picture box; null when
// the engine renders nothing.
CZEBitmap* MakeObjectThumb(CVXInterface* engine, CVXIFObject* producer)
{
    const double factor = ZE_GetScaleFactor();
    const gdi::SIZE box{int(96 * factor + 0.5), int(54 * factor + 0.5)};
    SVX_IMGDATA image;
    CVXIFObject* frame = engine->RenderFrameImage(producer, std::max(0, engine->GetClipLength(producer) / 2), 2, &image);
    if (!frame)
        return nullptr;
    CZEBitmap* picture = nullptr;
    const int w = std::abs(image.width), h = std::abs(image.height);
    if (image.pixels && w > 0 && h > 0) {
        const double scale = std::min(double(box.cx) / w, double(box.cy) / h);
        const gdi::SIZE size{std::max(1, int(w * scale)), std::max(1, int(h * scale))};
        // The engine's rows run top-down (a negative height says so).
        const SZE_RAW_IMAGE raw{image.rgbOrder == 0 ? 1 : 0, w, -h, image.pixels};
        const gdi::COLORREF black = 0;
        picture = new CZEBitmap;
        if (!picture->CreateFrom(raw, size, &black)) {
            delete picture;
            picture = nullptr;
        }
    }
    engine->ReleaseObject(&frame);
    return picture;
}

} // namespace

std::string ZE_WrapUnitRawData(const std::string& unitElement)
{
    return std::string("<") + kRawRoot + ">" + unitElement + "</" + kRawRoot + ">";
}

CZEObjectItemData::CZEObjectItemData(int kind, int table, CZEDBUnitData* row, bool preset)
    : CZEItemData(uint8_t(kind)), m_nTable(table), m_pRow(row), m_bPreset(preset)
{
    if (row) {
        SetName(ZE_FromUtf8(row->m_strTitle.c_str()).GetString());
        if (row->m_nOpt & 0x1)
            m_nFlags |= 0x2;
        if (row->m_nOpt & 0x2)
            m_nFlags |= 0x4;
    }
}

CZEObjectItemData::~CZEObjectItemData() = default;

int CZEObjectItemData::GetSubId() const
{
    const auto* object = dynamic_cast<const CZEDBTUnitData*>(m_pRow);
    return m_nKind == 9 && object ? object->m_nSubType : -1;
}

int CZEObjectItemData::GetKindID() const { return m_pRow ? m_pRow->m_nKindID : -1; }

bool CZEObjectItemData::IsFlagged() const { return m_pRow && (m_pRow->m_nOpt & 0x2); }

std::string CZEObjectItemData::ReadRawData() const
{
    if (!m_pRow || m_pRow->m_nRowId < 0 || !m_pRow->m_pTable || !m_pRow->m_pTable->m_pDB ||
        !m_pRow->m_pTable->m_pDB->m_pConn)
        return {};
    char* sql = sqlite3_mprintf("SELECT RawData FROM \"%w\" WHERE rowid = %lld", m_pRow->m_pTable->m_strName.c_str(),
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

CVXIFObject* CZEObjectItemData::MakeProducer(CZEClipPlant* plant) const
{
    CVXInterface* engine = plant ? plant->GetEngine() : nullptr;
    if (!engine || !m_pRow)
        return nullptr;
    const int subKind = m_nKind == 9 ? std::max(0, GetSubId()) : 0;
    CVXIFObject* producer = plant->CreateUnitProducer(m_nKind, subKind, nullptr, 0, -1);
    if (!producer)
        return nullptr;
    const std::string raw = ReadRawData();
    if (!raw.empty()) {
        if (!ZE_ApplyUnitRawData(engine, producer, raw)) {
            engine->ReleaseObject(&producer);
            return nullptr;
        }
    } else if (m_nKind == 12) {
        EnterText(engine, producer, const_cast<CZEObjectItemData*>(this)->GetName());
    }
    return producer;
}

CZEMediaData* CZEObjectItemData::MakeUnit(CZEClipMgr* manager, int& unitIndex) const
{
    unitIndex = -1;
    CVXIFObject* producer = manager ? MakeProducer(manager->GetPlant()) : nullptr;
    if (!producer)
        return nullptr;
    const VXWChar* name = const_cast<CZEObjectItemData*>(this)->GetName();
    int index = -1;
    CZEMediaData* media = manager->GetOwnedPool()->NewUnit(producer, m_nKind, -1, name ? name : u"", index);
    if (!media) {
        if (CVXInterface* engine = manager->Engine())
            engine->ReleaseObject(&producer);
        return nullptr;
    }
    unitIndex = index;
    return media;
}

CZEBitmap* CZEObjectItemData::GetThumbImage()
{
    if (m_pThumb || m_bThumbTried)
        return m_pThumb;
    m_bThumbTried = true;
    if (m_pRow && m_pRow->m_nThumb > 0)
        return m_pThumb = ZE_LoadTileThumb(m_pRow->m_nThumb);
    // A frame of the unit itself, made once.
    CZEClipPlant* plant = ZE_GetClipPlant();
    if (CVXIFObject* producer = MakeProducer(plant)) {
        m_pThumb = MakeObjectThumb(plant->GetEngine(), producer);
        plant->GetEngine()->ReleaseObject(&producer);
    }
    return m_pThumb;
}

void CZEObjectItemData::DeleteRow()
{
    if (!m_pRow)
        return;
    CZEDBUnitData* row = m_pRow;
    m_pRow = nullptr;
    row->Delete();
    delete row;
}
