// CZEEIFClipUnit: the root of the program's wrappers of an engine unit (what
// CVXInterface::GetClipObjUnit answers for a clip): typed calls over the
// unit's values addressed by id, value snapshots, undo records and the
// unit's XML form. The wrapper owns the unit interface and gives it back to
// the engine when it dies. The wrappers themselves are made by the units
// library, which registers its factory (ZE_SetEIFClipUnitFactory); the clip
// plant only asks for them (ZE_NewClipUnitOf). The undo operations are the
// units library's, where the undo records live. UI thread.
#pragma once

#include <cstdint>

#include "QFObject.h"

class CUndoPairValueData;
class CUndoValueData;
class CVXIFObject;
class CVXIFObjUnit;
class CVXIFObjUnitFeature;
class CVXInterface;
class CZEProjAtt;
class CZEProjElement;
class CZEProjElementOwner;
class CZEValueData;
class CZEXmlTextWriter;
struct ST_SECTION;

// The typed setters of the generated clip panels: one per id.
#define ZE_EIF_INT_SETTER_IDS(X)                                                                                       \
    X(100) X(101) X(102) X(103) X(104) X(105) X(106) X(107) X(108) X(109) X(110) X(111) X(112) X(113) X(114) X(115)    \
        X(116) X(117) X(118) X(119) X(120) X(121) X(122) X(123)
#define ZE_EIF_FLOAT_SETTER_IDS(X) X(101) X(102) X(103) X(104) X(105) X(106) X(108) X(109)

class CZEEIFClipUnit : public CQFObject {
public:
    // Owns unit (not null) and borrows its feature object.
    explicit CZEEIFClipUnit(CVXIFObjUnit* unit);
    CZEEIFClipUnit(const CZEEIFClipUnit&) = delete;
    CZEEIFClipUnit& operator=(const CZEEIFClipUnit&) = delete;
    // Gives the unit back through the engine it came from.
    ~CZEEIFClipUnit() override;

    // The wrapper kind (1 text, 2 background, 3 shape, 4 audio/video, 5 track
    // clip, 6 moving picture, 8 picture); sub gets the sub-id or -1.
    virtual int GetKind(int* sub) const = 0;
    // In and out for another speed in percent, out capped at maxOut (-1 none).
    virtual int GetSectionAt(ST_SECTION* section, int maxOut, int speedPercent);
    virtual int GetSection(ST_SECTION* section);
    virtual int GetLength();
    virtual int GetWarpSpeed();
    virtual int GetWarpReverse();
    virtual int GetDurationByWarpSpeed(int speedPercent);
    virtual int GetWarpSpeedByDuration(int frames);
    virtual int HasVolume();
    virtual int GetLevel();
    virtual int SetLevel(int level);
    virtual int GetLevelRange(int* minimum, int* maximum);
    virtual int GetMute();
    virtual int SetMute(int mute);
    // Records the unit's parameters into list; 1.
    virtual int SnapshotValues(CZEValueData* list);
    // Sets every entry of list on the unit.
    virtual void ApplyValues(const CZEValueData* list);
    virtual void AddChangedValue(int id, CUndoPairValueData* record, const void* old) = 0;
    // The values changed since snapshot (null: a whole-state record with
    // marker); null when nothing changed.
    virtual CUndoValueData* MakeUndoData(const CZEValueData* snapshot, int marker) = 0;
    virtual void ApplyUndoData(CUndoValueData* record, int which) = 0;
    // Writes the unit's element; 0 when it could not be written whole (the
    // save then stops).
    virtual int SaveXml(CZEProjElement* element);
    // SaveXml's element as text, byte for byte: its attributes on the
    // element out opened last (no child yet), then its children; owner
    // stores the paths. This one prints SaveXml's element from a scratch
    // element; the kinds of many values write their text themselves.
    virtual int SaveXmlText(CZEXmlTextWriter& out, CZEProjElementOwner* owner);
    virtual int LoadXml(CZEProjElement* element);
    virtual void SetValueFromAttribute(int id, CZEProjAtt* attribute);
    virtual void SaveValues(CZEProjElement* element);
    virtual void ApplySelectedValue(int id, const CZEValueData* list);
    virtual void SnapshotCommonValues(CZEValueData* list);
    virtual void AddChangedCommonValue(int id, const int* old, CUndoPairValueData* record) = 0;

#define ZE_EIF_DECLARE_INT_SETTER(id) int SetIntValue##id(int value) { return SetCell(id, &value); }
#define ZE_EIF_DECLARE_FLOAT_SETTER(id) int SetFloatValue##id(float value) { return SetCell(id, &value); }
    ZE_EIF_INT_SETTER_IDS(ZE_EIF_DECLARE_INT_SETTER)
    ZE_EIF_FLOAT_SETTER_IDS(ZE_EIF_DECLARE_FLOAT_SETTER)
#undef ZE_EIF_DECLARE_INT_SETTER
#undef ZE_EIF_DECLARE_FLOAT_SETTER

    // The plant's conveniences over the slots above.
    int GetSubKind() const;
    void GetSection(int& in, int& out);
    void GetPictureSize(int& width, int& height) const;
    // Loads target's drawing object (text or picture) from this unit's;
    // false when either unit has none or their kinds differ.
    bool CopyObjectTo(CZEEIFClipUnit& target) const;

    CVXIFObjUnit* GetUnit() const { return m_pUnit; }
    CVXIFObjUnitFeature* GetFeature() const { return m_pFeature; }
    // The engine the unit goes back to (default: the clip plant's).
    void SetEngine(CVXInterface* engine) { m_pEngine = engine; }

protected:
    int SetCell(int id, const void* cell);

    CVXIFObjUnit* m_pUnit;
    CVXIFObjUnitFeature* m_pFeature;

private:
    CVXInterface* m_pEngine = nullptr;
};

// The units library's factory: a wrapper for the unit, null for a kind it
// does not wrap (the caller then still owns the unit).
using ZEEIFClipUnitFactory = CZEEIFClipUnit* (*)(CVXIFObjUnit* unit, int withAttributes);
void ZE_SetEIFClipUnitFactory(ZEEIFClipUnitFactory factory);
ZEEIFClipUnitFactory ZE_GetEIFClipUnitFactory();

// The clip's unit wrapped (without attribute records), or null for no clip,
// a clip without a unit or no registered factory.
CZEEIFClipUnit* ZE_NewClipUnitOf(CVXInterface* engine, CVXIFObject* clip);
// The same for a unit handle the caller gives up (released when no wrapper
// is made).
CZEEIFClipUnit* ZE_WrapClipUnit(CVXInterface* engine, CVXIFObjUnit* unit);
