#include "ZEObjectItemData.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <sqlcipher/sqlite3.h>
#include <tinyxml2.h>

#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "VXMIDefs.h"
#include "ZEBitmap.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipUnitRegData.h"
#include "ZEDB.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZEMediaPools.h"
#include "ZEMediaThumb.h"
#include "ZEProjElement.h"
#include "ZEScale.h"

bool ZE_ApplyUnitRawData(CVXInterface* engine, CVXIFObject* producer, const std::string& raw)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(raw.c_str(), raw.size()) != tinyxml2::XML_SUCCESS)
        return false;
    tinyxml2::XMLElement* root = document.RootElement();
    tinyxml2::XMLElement* unitElement =
        root && std::string(root->Name()) == ZE_UNIT_RAW_ROOT ? root->FirstChildElement() : nullptr;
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
    return ZE_StoredUnitOf(unit.get());
}

namespace {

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
    return std::string("<") + ZE_UNIT_RAW_ROOT + ">" + unitElement + "</" + ZE_UNIT_RAW_ROOT + ">";
}

CZEObjectItemData::CZEObjectItemData(int kind, int table, CZEDBUnitData* row, bool preset)
    : CZEItemData(uint8_t(kind)), m_nTable(table), m_pRecord(ZE_NewUnitRegData(kind, table, row)), m_bPreset(preset)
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

CZEDBUnitData* CZEObjectItemData::GetRow() const { return m_pRecord ? m_pRecord->GetRow() : nullptr; }

int CZEObjectItemData::GetSubId() const { return m_pRecord ? m_pRecord->GetSubId() : -1; }

int CZEObjectItemData::GetKindID() const { return m_pRecord ? m_pRecord->GetKindID() : -1; }

bool CZEObjectItemData::IsFlagged() const { return m_pRecord && m_pRecord->IsOpt1(); }

std::string CZEObjectItemData::ReadRawData() const { return m_pRecord ? m_pRecord->ReadRawData() : std::string(); }

CVXIFObject* CZEObjectItemData::MakeProducer(CZEClipPlant* plant) const
{
    return m_pRecord ? m_pRecord->MakeProducer(plant) : nullptr;
}

CZEMediaData* CZEObjectItemData::MakeUnit(CZEClipMgr* manager, int& unitIndex) const
{
    unitIndex = -1;
    return m_pRecord ? m_pRecord->MakeUnit(manager, unitIndex) : nullptr;
}

CZEBitmap* CZEObjectItemData::GetThumbImage()
{
    if (m_pThumb || m_bThumbTried)
        return m_pThumb;
    m_bThumbTried = true;
    if (GetRow() && GetRow()->m_nThumb > 0)
        return m_pThumb = ZE_LoadTileThumb(GetRow()->m_nThumb);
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
    if (m_pRecord)
        m_pRecord->Delete();
}
