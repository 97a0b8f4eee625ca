/*
 * Forwards calls on a clip's engine unit, with fixed answers when there is no unit, and makes the
 * wrappers through a factory registered at run time. ZE_NewClipUnitOf gets the unit from the
 * engine, and ZE_WrapClipUnit passes it to the factory and notes the engine on the wrapper. The
 * destructor hands the unit back to that engine. Many virtual methods here are neutral defaults
 * for the derived kinds to override.
 */
#include "ZEEIFClipUnit.h"

#include "VXGeometry.h"
#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "ZEClipPlant.h"
#include "ZEProjElement.h"
#include "ZEValueData.h"
#include "ZEXmlTextWriter.h"

namespace {
// Null until a factory is registered; no wrapper can be made before that.
ZEEIFClipUnitFactory g_clipUnitFactory = nullptr;
} // namespace

CZEEIFClipUnit::CZEEIFClipUnit(CVXIFObjUnit* unit) : m_pUnit(unit), m_pFeature(unit ? unit->m_pFeature : nullptr) {}

// Uses the engine set by SetEngine, else the clip plant's. With neither, the unit is not released,
// so wrappers have to die while their engine is still there.
CZEEIFClipUnit::~CZEEIFClipUnit()
{
    CVXInterface* engine = m_pEngine;
    if (!engine)
        if (CZEClipPlant* plant = ZE_GetClipPlant())
            engine = plant->GetEngine();
    if (m_pUnit && engine)
        engine->ReleaseObjUnit(&m_pUnit);
    m_pFeature = nullptr;
}

// The section is written even without a unit, as {0, 0}; only the return value tells that apart
// from a real one.
int CZEEIFClipUnit::GetSectionAt(ST_SECTION* section, int maxOut, int speedPercent)
{
    int in = 0, out = 0;
    if (m_pUnit)
        m_pUnit->GetSectionAt(&in, &out, maxOut, speedPercent);
    if (section)
        *section = {in, out};
    return m_pUnit ? 1 : 0;
}

int CZEEIFClipUnit::GetSection(ST_SECTION* section)
{
    int in = 0, out = 0;
    if (m_pUnit)
        m_pUnit->GetSection(&in, &out);
    if (section)
        *section = {in, out};
    return m_pUnit ? 1 : 0;
}

int CZEEIFClipUnit::GetLength() { return m_pUnit ? m_pUnit->GetLength() : 0; }
int CZEEIFClipUnit::GetWarpSpeed() { return m_pUnit ? m_pUnit->GetWarpSpeed() : -1; }
int CZEEIFClipUnit::GetWarpReverse() { return m_pUnit ? m_pUnit->GetWarpReverse() : 0; }
// Without a unit the speed and duration conversions answer -1, while GetLength answers 0.
int CZEEIFClipUnit::GetDurationByWarpSpeed(int speedPercent) { return m_pUnit ? m_pUnit->GetDurationByWarpSpeed(speedPercent) : -1; }
int CZEEIFClipUnit::GetWarpSpeedByDuration(int frames) { return m_pUnit ? m_pUnit->GetWarpSpeedByDuration(frames) : -1; }
int CZEEIFClipUnit::HasVolume() { return m_pUnit ? m_pUnit->HasVolume() : 0; }
int CZEEIFClipUnit::GetLevel() { return 0; }
int CZEEIFClipUnit::SetLevel(int /*level*/) { return 0; }

int CZEEIFClipUnit::GetLevelRange(int* minimum, int* maximum)
{
    if (minimum)
        *minimum = 0;
    if (maximum)
        *maximum = 0;
    return 0;
}

int CZEEIFClipUnit::GetMute() { return 0; }
int CZEEIFClipUnit::SetMute(int /*mute*/) { return 0; }
int CZEEIFClipUnit::SnapshotValues(CZEValueData* /*list*/) { return 1; }

// Entries are set in list order, so a later entry with the same key wins.
void CZEEIFClipUnit::ApplyValues(const CZEValueData* list)
{
    if (!list || !m_pUnit)
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        const CZETypeValue* value = list->GetAt(i);
        m_pUnit->SetValue(value->m_nKey, value->GetValueAddress(), 0);
    }
}

// Nothing of its own to write: an audio or video clip's level and mute are
// its clip element's.
int CZEEIFClipUnit::SaveXml(CZEProjElement* /*element*/) { return 1; }
int CZEEIFClipUnit::LoadXml(CZEProjElement* /*element*/) { return 1; }

// Runs the virtual SaveXml on a scratch element and prints its content, so a kind that overrides
// only SaveXml gets matching text. The content is printed even when SaveXml answers 0; the caller
// learns of it from the result.
int CZEEIFClipUnit::SaveXmlText(CZEXmlTextWriter& out, CZEProjElementOwner* owner)
{
    tinyxml2::XMLElement* scratch = out.NewScratchElement("CRCUnitArr");
    CZEProjElement element(scratch, owner);
    const int saved = SaveXml(&element);
    out.PrintScratchContent(scratch);
    return saved;
}

void CZEEIFClipUnit::SetValueFromAttribute(int /*id*/, CZEProjAtt* /*attribute*/) {}
void CZEEIFClipUnit::SaveValues(CZEProjElement* /*element*/) {}
void CZEEIFClipUnit::ApplySelectedValue(int /*id*/, const CZEValueData* /*list*/) {}
void CZEEIFClipUnit::SnapshotCommonValues(CZEValueData* /*list*/) {}

int CZEEIFClipUnit::SetCell(int id, const void* cell) { return m_pUnit ? m_pUnit->SetValue(id, cell, 0) : 0; }

int CZEEIFClipUnit::GetSubKind() const
{
    int sub = -1;
    GetKind(&sub);
    return sub;
}

// Goes through the virtual overload, so a derived kind's own section is what the plant sees. An
// override has to fill the struct even when it fails, as the base does.
void CZEEIFClipUnit::GetSection(int& in, int& out)
{
    ST_SECTION section;
    GetSection(&section);
    in = section.in;
    out = section.out;
}

void CZEEIFClipUnit::GetPictureSize(int& width, int& height) const
{
    width = height = 0;
    if (m_pUnit)
        m_pUnit->GetClipResolution(&width, &height);
}

// Moves the drawing object across by a picker: this unit's feature creates it, the target loads
// from it, and the same feature releases it. The release comes after the load because the target
// reads from the picker.
bool CZEEIFClipUnit::CopyObjectTo(CZEEIFClipUnit& target) const
{
    auto* from = dynamic_cast<CVXIFGPObjUnitFeature*>(m_pFeature);
    auto* to = dynamic_cast<CVXIFGPObjUnitFeature*>(target.m_pFeature);
    if (!from || !to || target.GetKind(nullptr) != GetKind(nullptr))
        return false;
    CVXIFGPObjUnitPicker* picker = from->CreatePicker();
    if (!picker)
        return false;
    to->Load(picker);
    from->ReleasePicker(&picker);
    return true;
}

void ZE_SetEIFClipUnitFactory(ZEEIFClipUnitFactory factory) { g_clipUnitFactory = factory; }
ZEEIFClipUnitFactory ZE_GetEIFClipUnitFactory() { return g_clipUnitFactory; }

CZEEIFClipUnit* ZE_NewClipUnitOf(CVXInterface* engine, CVXIFObject* clip)
{
    // The factory is checked before the engine is asked, so no unit is fetched that nobody could
    // wrap.
    if (!engine || !clip || !g_clipUnitFactory)
        return nullptr;
    return ZE_WrapClipUnit(engine, engine->GetClipObjUnit(clip, 0, 0));
}

CZEEIFClipUnit* ZE_WrapClipUnit(CVXInterface* engine, CVXIFObjUnit* unit)
{
    if (!unit)
        return nullptr;
    if (!engine || !g_clipUnitFactory) {
        // The caller has already given the unit up, so it goes back to the engine here.
        if (engine)
            engine->ReleaseObjUnit(&unit);
        return nullptr;
    }
    CZEEIFClipUnit* wrapper = g_clipUnitFactory(unit, 0);
    if (!wrapper) {
        // A factory that answers null has not taken the unit, which leaves it to be released here.
        engine->ReleaseObjUnit(&unit);
        return nullptr;
    }
    // Without this the destructor would return the unit to the plant's engine, which need not be
    // the one it came from.
    wrapper->SetEngine(engine);
    return wrapper;
}
