// CZEEIFClipUnit: the program's wrapper of the engine's unit behind a clip
// (what CVXInterface::GetClipObjUnit answers): its kind, length, section,
// picture size and values. The wrapper owns the engine unit and gives it
// back through the engine when it dies. The values it moves are those of
// the unit's kind (ZEEIFUnitValues.h); a text or picture unit's drawing
// object travels whole from one unit to another. UI thread.
#pragma once

#include <cstdint>

#include "QFObject.h"

class CVXIFObject;
class CVXIFObjUnit;
class CVXInterface;
class CZEValueData;

class CZEEIFClipUnit : public CQFObject {
public:
    // Owns unit (not null), released through engine.
    CZEEIFClipUnit(CVXIFObjUnit* unit, CVXInterface* engine) : m_pUnit(unit), m_pEngine(engine) {}
    CZEEIFClipUnit(const CZEEIFClipUnit&) = delete;
    CZEEIFClipUnit& operator=(const CZEEIFClipUnit&) = delete;
    ~CZEEIFClipUnit() override;

    // The engine's unit kind; subKind gets its sub-kind.
    int GetUnitKind(int* subKind = nullptr) const;
    int GetSubKind() const;
    int GetLength() const;
    // First and last frame of the unit.
    void GetSection(int& in, int& out) const;
    void GetPictureSize(int& width, int& height) const;
    // Every value of the unit's kind that the unit answers, into values
    // (replacing entries of the same keys).
    virtual void GetValues(CZEValueData& values) const;
    // Sets the unit's values from values: only keys of the unit's kind with
    // that key's type are written, the others are skipped. Answers the
    // number written.
    virtual int SetValues(const CZEValueData& values);
    // Loads target's drawing object (text or picture) from this unit's;
    // false when either unit has none.
    bool CopyObjectTo(CZEEIFClipUnit& target) const;

    CVXIFObjUnit* GetUnit() const { return m_pUnit; }

private:
    CVXIFObjUnit* m_pUnit;
    CVXInterface* m_pEngine;
};

// The clip's unit wrapped, or null for no clip or a clip without a unit.
CZEEIFClipUnit* ZE_NewClipUnitOf(CVXInterface* engine, CVXIFObject* clip);
