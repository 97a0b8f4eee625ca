// CZEAdjustCreator: the only maker of effect panels. It turns an effect
// identity (kind 0 colour filter, 1 video effect, 2 audio filter; index)
// into the panel of its record: the family's rows when a family file gives
// them, else the fallback over the effect's parameter set, on the record's
// base, created hidden as a child of the caller's window from the record's
// template. Built on the caller's stack for one call; UI thread only.
#pragma once

#include <vector>

#include "ZEAdjustRecords.h"
#include "ui/Wnd.h"

class CZEBaseAdjust;

class CZEAdjustCreator {
public:
    virtual ~CZEAdjustCreator() = default;
    // The new panel (the caller owns it), or null: no panel for the
    // identity, or its window could not be made.
    virtual CZEBaseAdjust* CreateAdjust(int kind, int index, ui::Wnd* parent);
    CZEBaseAdjust* CreatePanel(int kind, int index, ui::Wnd* parent) { return CreateAdjust(kind, index, parent); }

    // The panel of record for (kind, index) on parent: the step behind
    // CreateAdjust, open to records of tests.
    static CZEBaseAdjust* CreateFromRecord(const SZE_ADJUST_RECORD& head, const SZE_ADJUST_RECORD& record, int kind,
                                           int index, ui::Wnd* parent);
};

// The record that gives (kind, index) its rows (a family's), else its head,
// else null.
const SZE_ADJUST_RECORD* ZE_FindAdjustRecord(int kind, int index);

// The fallback's rows over the effect's parameter set in save order: ints
// as value rows, floats in tenths, points and sizes as pairs, the lock and
// the frame's position and size (rectangle base) or its four points (four-
// point base) left to the base's block, which record learns; labels name
// the id (a negative label), ranges 0-100 widened to the value the selected
// clip's effect holds, defaults a new engine filter's.
std::vector<SZE_ADJUST_ROW> ZE_AdjustFallbackRows(SZE_ADJUST_RECORD& record, int kind, int index);

// Adds record's template to the store unless one of its id is there:
// a child page of 309 x 176 units holding its check boxes and combos.
void ZE_EnsureAdjustTemplate(const SZE_ADJUST_RECORD& record);
