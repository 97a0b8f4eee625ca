// CZEUnitAdjustTarget: a unit wrapper as the target of the panels' rows.
// Reads go through CVXIFObjUnit::GetValue (a value the unit does not answer
// shows the row's default); single writes through the wrapper's typed
// setter of the id, whole writes through CVXIFObjUnit::SetValue. Lives on
// the stack for one action; UI thread.
#pragma once

#include "ZEAdjustRows.h"

class CZEEIFClipUnit;

class CZEUnitAdjustTarget final : public CZEAdjustTarget {
public:
    enum EMode { SINGLE, WHOLE };
    CZEUnitAdjustTarget(CZEEIFClipUnit* unit, EMode mode) : m_pUnit(unit), m_eMode(mode) {}

    bool Get(int id, bool keyed, const SZE_ADJUST_KEYS& keys, void* out) override;
    int Set(int id, bool keyed, const SZE_ADJUST_KEYS& keys, const void* in) override;
    bool DefaultOnMiss() const override { return true; }
    // The writes taken so far.
    int Writes() const { return m_nWrites; }

private:
    CZEEIFClipUnit* m_pUnit;
    EMode m_eMode;
    int m_nWrites = 0;
};

// The typed setter of id on unit (int or float by float), as the panels
// write one changed value; 0 when the wrapper has none for the id (the
// value then goes through CVXIFObjUnit::SetValue).
int ZE_SetUnitValueTyped(CZEEIFClipUnit* unit, int id, const void* value, bool isFloat);
