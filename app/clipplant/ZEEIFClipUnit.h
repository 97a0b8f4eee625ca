// CZEEIFClipUnit: the program's wrapper of the engine's unit behind a clip
// (what CVXInterface::GetClipObjUnit answers): its kind, length, section and
// picture size. The wrapper owns the engine unit and gives it back through
// the engine when it dies. The kinds with values of their own (text, shapes,
// backgrounds) extend it; this base keeps no values. UI thread.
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
    // Every value of the unit into values (none at this level).
    virtual void GetValues(CZEValueData& values) const { (void)values; }
    // Sets the unit's values from values (none at this level).
    virtual void SetValues(const CZEValueData& values) { (void)values; }

    CVXIFObjUnit* GetUnit() const { return m_pUnit; }

private:
    CVXIFObjUnit* m_pUnit;
    CVXInterface* m_pEngine;
};

// The clip's unit wrapped, or null for no clip or a clip without a unit.
CZEEIFClipUnit* ZE_NewClipUnitOf(CVXInterface* engine, CVXIFObject* clip);
