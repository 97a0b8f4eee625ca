// CZEUnitCreator: the only maker of generated-clip panels. It turns a unit
// wrapper and the host's kind (8 background, 9 shape clip) into the panel of
// the unit's subkind: the record's rows, else the fallback over the unit's
// values, created hidden and unbound as a child of the caller's window from
// the record's template. Built on the caller's stack for one call; UI
// thread only.
#pragma once

#include <vector>

#include "ZEAdjustRecords.h"
#include "ui/Wnd.h"

class CZEBaseUnitAdjust;
class CZEEIFClipUnit;
struct SZE_UNIT_ADJUST_RECORD;

class CZEUnitCreator {
public:
    virtual ~CZEUnitCreator() = default;
    // The new panel (the caller owns it), or null: another kind, a subkind
    // without a panel, or a window that could not be made.
    virtual CZEBaseUnitAdjust* Create(CZEEIFClipUnit* unit, int kind, ui::Wnd* parent);
    CZEBaseUnitAdjust* CreateShapePanel(CZEEIFClipUnit* unit, ui::Wnd* parent) { return Create(unit, 9, parent); }

    static CZEBaseUnitAdjust* CreateBackgroundPanel(int subKind, ui::Wnd* parent, CZEEIFClipUnit* unit = nullptr);
    static CZEBaseUnitAdjust* CreateShapeClipPanel(int subKind, ui::Wnd* parent, CZEEIFClipUnit* unit = nullptr);
    // The panel of record on parent: the step behind both.
    static CZEBaseUnitAdjust* CreateFromRecord(const SZE_UNIT_ADJUST_RECORD& record, ui::Wnd* parent,
                                               CZEEIFClipUnit* unit);
};

// The fallback's rows over the values of the unit kind (8, 9) and subkind in
// their save order: ints as value rows (a background's colours as colour
// buttons), floats in thousandths, points and sizes as pairs; labels name the id
// (a negative label), defaults the engine unit's (a background's) or unit's
// values, ranges 0-100 widened to the value unit holds.
std::vector<SZE_ADJUST_ROW> ZE_UnitFallbackRows(int kind, int subKind, CZEEIFClipUnit* unit);
