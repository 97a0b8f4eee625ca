#include "ZEObjectItemData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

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

// The part of a w x h picture (4 bytes a pixel, top row first, alpha last)
// centred on what it draws, with a margin, in the shape of box and no larger
// than the picture (it may reach past an edge the drawing lies at); the
// whole picture when it draws nothing.
gdi::RECT InkCrop(const uint8_t* pixels, int w, int h, gdi::SIZE box)
{
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[(size_t(y) * w + x) * 4 + 3]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0 || box.cx <= 0 || box.cy <= 0)
        return {0, 0, w, h};
    const int margin = std::max(2, (bottom - top + 1) / 3);
    double cw = right - left + 1 + 2 * margin, ch = bottom - top + 1 + 2 * margin;
    const double aspect = double(box.cx) / box.cy;
    if (cw / ch < aspect)
        cw = ch * aspect;
    else
        ch = cw / aspect;
    // Never larger than the picture, nor enlarged more than three times (a
    // preview smaller than the player's would give blocks).
    const double fit = std::min({1.0, w / cw, h / ch});
    cw = std::max(cw * fit, std::min(double(w), box.cx / 3.0));
    ch = std::max(ch * fit, std::min(double(h), box.cy / 3.0));
    const int cropW = std::min(w, int(cw + 0.5)), cropH = std::min(h, int(ch + 0.5));
    const int x = (left + right + 1 - cropW) / 2, y = (top + bottom + 1 - cropH) / 2;
    return {x, y, x + cropW, y + cropH};
}

// A frame from the middle of the unit (texts and shapes may still be coming
// in at its start) on black, fitted into the tile's picture box; a text's
// tile shows its words (their part of the frame), which at the tile's size
// would otherwise be a speck. Null when the engine renders nothing.
CZEBitmap* MakeObjectThumb(CVXInterface* engine, CVXIFObject* producer, bool text)
{
    const double factor = ZE_GetScaleFactor();
    const gdi::SIZE box{int(96 * factor + 0.5), int(54 * factor + 0.5)};
    SVX_IMGDATA image;
    CVXIFObject* frame = engine->RenderFrameImage(producer, std::max(0, engine->GetClipLength(producer) / 2), 2, &image);
    if (!frame)
        return nullptr;
    CZEBitmap* picture = nullptr;
    int w = std::abs(image.width), h = std::abs(image.height);
    std::vector<uint8_t> part;
    const uint8_t* pixels = static_cast<const uint8_t*>(image.pixels);
    if (text && pixels && w > 0 && h > 0) {
        const gdi::RECT crop = InkCrop(pixels, w, h, box);
        const int cw = crop.right - crop.left, ch = crop.bottom - crop.top;
        // Outside the picture the part is clear (black on the tile).
        part.assign(size_t(cw) * ch * 4, 0);
        const int from = std::max(0, crop.left), to = std::min(w, crop.right);
        for (int y = std::max(0, crop.top); y < std::min(h, crop.bottom) && from < to; ++y)
            std::memcpy(&part[(size_t(y - crop.top) * cw + (from - crop.left)) * 4], pixels + (size_t(y) * w + from) * 4,
                        size_t(to - from) * 4);
        pixels = part.data();
        w = cw, h = ch;
    }
    if (pixels && w > 0 && h > 0) {
        const double scale = std::min(double(box.cx) / w, double(box.cy) / h);
        const gdi::SIZE size{std::max(1, int(w * scale)), std::max(1, int(h * scale))};
        // The engine's rows run top-down (a negative height says so).
        const SZE_RAW_IMAGE raw{image.rgbOrder == 0 ? 1 : 0, w, -h, pixels};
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
        m_pThumb = MakeObjectThumb(plant->GetEngine(), producer, GetKind() == 12);
        plant->GetEngine()->ReleaseObject(&producer);
    }
    return m_pThumb;
}

void CZEObjectItemData::DeleteRow()
{
    if (m_pRecord)
        m_pRecord->Delete();
}
