/*
 * Keeps style units in step with an engine attribute and writes them into style records. A refresh
 * asks the engine for a part's object, then keeps, replaces or drops the held unit; reading,
 * detaching and ApplyTo use only what is held, so a refresh has to come first. A text has two
 * records over the same engine attribute, one for the object's brush and one for the runs' parts,
 * and calls for one part are routed by its number.
 */
#include "ZEEIFGPAtt.h"

#include <vector>

#include "VXIFObjUnit.h"
#include "VXLogObject.h"
#include "ZEGPTextGCAttData.h"
#include "ZELogGCUnit.h"
#include "ZEStyleData.h"

CZEEIFGPUnitAtt::~CZEEIFGPUnitAtt() = default;

// Null means that this record does not mirror the part, and Refresh then does nothing. Both brush
// parts share m_pBrush, so flag bit 0 admits just one of them: when it is set, 5 is mirrored and 4
// refused.
std::unique_ptr<CZELogGCUnit>* CZEEIFGPUnitAtt::Holder(int part)
{
    switch (part) {
    case 4: return (m_nFlags & 1) ? nullptr : &m_pBrush;
    case 5: return (m_nFlags & 1) ? &m_pBrush : nullptr;
    case 7: return &m_pImage;
    case 1: return m_bText ? &m_pFont : nullptr;
    case 2: return m_bText ? &m_pBorder : nullptr;
    case 6: return m_bText ? &m_pShadow : nullptr;
    default: return nullptr;
    }
}

void CZEEIFGPUnitAtt::ResetParts()
{
    m_pBrush.reset();
    m_pImage.reset();
    m_pFont.reset();
    m_pBorder.reset();
    m_pShadow.reset();
}

void CZEEIFGPUnitAtt::Refresh(int part)
{
    std::unique_ptr<CZELogGCUnit>* holder = Holder(part);
    if (!holder || !m_pEngine)
        return;
    const CVXLogObject* object = m_pEngine->GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE(part));
    if (!object) {
        holder->reset();
        return;
    }
    // Keeping the unit also keeps pointers from GetPart valid; a replacement deletes the old unit.
    if (*holder && (*holder)->m_nCode == int32_t(object->GetHashCode()))
        return;
    holder->reset(ZE_CreateGCUnit(object));
}

// Part 7 is not read here; a picture gets its image unit through RefreshPart(7).
void CZEEIFGPUnitAtt::RefreshAll() { Refresh((m_nFlags & 1) ? 5 : 4); }

void CZEEIFGPUnitAtt::RefreshPart(int part)
{
    if (part == 4 || part == 5 || part == 7)
        Refresh(part);
}

const CZELogGCUnit* CZEEIFGPUnitAtt::GetPart(int part) const
{
    // Both brush parts answer the one brush holder.
    switch (part) {
    case 4:
    case 5: return m_pBrush.get();
    case 7: return m_pImage.get();
    case 1: return m_pFont.get();
    case 2: return m_pBorder.get();
    case 6: return m_pShadow.get();
    default: return nullptr;
    }
}

CZELogGCUnit* CZEEIFGPUnitAtt::DetachPart(int part)
{
    switch (part) {
    case 4:
    case 5: return m_pBrush.release();
    case 7: return m_pImage.release();
    case 1: return m_pFont.release();
    case 2: return m_pBorder.release();
    case 6: return m_pShadow.release();
    default: return nullptr;
    }
}

void CZEEIFGPUnitAtt::ApplyTo(CZEGPObjGCAttData& target) const
{
    const int brush = (m_nFlags & 1) ? 5 : 4;
    const std::vector<int> parts = m_bText ? std::vector<int> {1, 2, 6, brush} : std::vector<int> {brush};
    for (const int part : parts) {
        CZEGCUnitData* data = target.GetUnitData(part);
        if (!data)
            continue;
        if (const CZELogGCUnit* unit = GetPart(part))
            unit->ExportTo(*data);
        else
            data->m_nFlags &= ~1;
    }
}

void CZEEIFGPStrAtt::RefreshAll()
{
    if (!m_pEngine)
        return;
    const int hash = m_pEngine->GetHashCode();
    // The hash alone is not enough: ResetParts empties the holders but leaves m_nLastHash, so with
    // font and brush both gone the parts are read again.
    if (hash == m_nLastHash && (m_pFont || m_pBrush))
        return;
    for (const int part : {1, 2, 6, 4})
        Refresh(part);
    m_nLastHash = hash;
}

void CZEEIFGPStrAtt::RefreshPart(int part)
{
    if (part == 1 || part == 2 || part == 6)
        Refresh(part);
    else
        CZEEIFGPUnitAtt::RefreshPart(part);
    if (m_pEngine)
        m_nLastHash = m_pEngine->GetHashCode();
}

CZEEIFGPObjAtt::CZEEIFGPObjAtt(CVXIFGPObjAtt* engine, bool text)
    : m_pEngine(engine), m_object(std::make_unique<CZEEIFGPUnitAtt>(engine, 1))
{
    if (text)
        m_pString = std::make_unique<CZEEIFGPStrAtt>(engine);
}

CZEEIFGPObjAtt::~CZEEIFGPObjAtt()
{
    if (m_pEngine)
        m_pEngine->Clear();
}

CZEEIFGPUnitAtt* CZEEIFGPObjAtt::RecordOf(int part) const
{
    // For a text, part 4 goes to the runs' record and part 5 to the object's; without a string
    // record every part ends at the object's.
    if (part == 5 || part == 7 || !m_pString)
        return m_object.get();
    return m_pString.get();
}

void CZEEIFGPObjAtt::ResetParts()
{
    m_object->ResetParts();
    m_pString.reset();
    if (m_pEngine)
        m_pEngine->Clear();
}

void CZEEIFGPObjAtt::RefreshAll()
{
    m_object->RefreshAll();
    if (m_pString)
        m_pString->RefreshAll();
}

void CZEEIFGPObjAtt::RefreshPart(int part) { RecordOf(part)->RefreshPart(part); }
const CZELogGCUnit* CZEEIFGPObjAtt::GetPart(int part) const { return RecordOf(part)->GetPart(part); }
CZELogGCUnit* CZEEIFGPObjAtt::DetachPart(int part) { return RecordOf(part)->DetachPart(part); }

void CZEEIFGPObjAtt::ApplyTo(CZEGPObjGCAttData& target) const
{
    if (!m_pString) {
        // A picture's record hands on its picture.
        if (CZEGCUnitData* data = target.GetUnitData(7)) {
            // With no picture held the target's part 7 stays as it was, whereas the records' own
            // ApplyTo switches missing parts off.
            if (const CZELogGCUnit* unit = m_object->GetPart(7))
                unit->ExportTo(*data);
        }
        return;
    }
    // The two records write different parts, 5 here and 1, 2, 6 and 4 below, so neither overwrites
    // the other.
    m_object->ApplyTo(target);
    m_pString->ApplyTo(target);
}
