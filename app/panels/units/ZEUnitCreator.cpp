/*
 * Builds the adjust panel of a generated clip. The host kind and the unit's subkind pick a record;
 * either the record's make hook builds the panel, or its rows go onto the frame base it names,
 * with rows derived from the unit's value ids standing in when it has none. The page template has
 * to be ensured before the panel's window is created from it. A unique_ptr holds the panel until
 * that succeeds, so each failure path deletes it and returns null.
 */
#include "ZEUnitCreator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "VXIFObjUnit.h"
#include "VXRColorUnitRows.h"
#include "ZEAdjustCreator.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFUnitValues.h"
#include "ZEGenericUnitAdjust.h"
#include "ZEPolyFrameUnitAdjust.h"
#include "ZERectFrameUnitAdjust.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEValueData.h"

namespace {

// The engine unit kind of a host kind.
int EngineKind(int kind) { return kind == 8 ? 2 : kind == 9 ? 3 : -1; }

// The values a frame base shows in its own controls.
bool FrameOwns(EZE_UNIT_FRAME frame, int id)
{
    switch (frame) {
    case ZE_UNIT_FRAME_RECT:
    case ZE_UNIT_FRAME_FIXRECT: return id >= 1 && id <= 5;
    // Half-open range: the four ids starting at ZE_UNIT_POLY_FIRST_POINT.
    case ZE_UNIT_FRAME_POLY: return id >= ZE_UNIT_POLY_FIRST_POINT && id < ZE_UNIT_POLY_FIRST_POINT + 4;
    default: return false;
    }
}

// The panel of record on its frame base over rows.
std::unique_ptr<CZEBaseUnitAdjust> MakeOnBase(const SZE_UNIT_ADJUST_RECORD& record, std::vector<SZE_ADJUST_ROW> rows)
{
    // Must run before the rows are moved into a panel. It drops the rows the base already has
    // controls for, which would otherwise appear twice: on a rectangle frame ids 1 to 5 go and id
    // 6 stays.
    std::erase_if(rows, [&](const SZE_ADJUST_ROW& row) { return FrameOwns(record.frame, row.id); });
    switch (record.frame) {
    case ZE_UNIT_FRAME_RECT: return std::make_unique<CZERectFrameUnitAdjust>(&record, std::move(rows), record.barMode);
    case ZE_UNIT_FRAME_FIXRECT: return std::make_unique<CZEFixRectFrameUnitAdjust>(&record, std::move(rows));
    case ZE_UNIT_FRAME_POLY: return std::make_unique<CZEPolyFrameUnitAdjust>(&record, std::move(rows));
    default: return std::make_unique<CZEGenericUnitAdjust>(&record, std::move(rows));
    }
}

} // namespace

std::vector<SZE_ADJUST_ROW> ZE_UnitFallbackRows(int kind, int subKind, CZEEIFClipUnit* unit)
{
    std::vector<SZE_ADJUST_ROW> rows;
    CVXIFObjUnit* engine = unit ? unit->GetUnit() : nullptr;
    // The subkind indexes the table directly, hence the bounds test first. Shape clips and
    // subkinds outside the table get null, and their defaults then come from the unit.
    const SVX_BG_UNIT* background =
        kind == 8 && subKind >= 0 && subKind < int(std::size(vxr_bg::kVXRColorUnits)) ? &vxr_bg::kVXRColorUnits[subKind]
                                                                                        : nullptr;
    for (const SZE_UNIT_VALUE_ID& value : ZE_GetUnitValueIds(EngineKind(kind), subKind)) {
        SZE_ADJUST_ROW row;
        row.id = value.id;
        row.label = -value.id;
        if (value.type == ZE_VALUE_FPOINT || value.type == ZE_VALUE_FSIZE) {
            row.kind = ZE_ADJ_PAIR;
            row.conv = ZE_ADJ_FLOAT_PAIR;
            float pair[2] = {0, 0};
            // A failed read or a non-finite number leaves the row's initial defaults, since NaN
            // and infinity have no per-mille value.
            if (engine && engine->GetValue(value.id, pair, 0) && std::isfinite(pair[0]) && std::isfinite(pair[1])) {
                row.def = ZE_AdjustToPerMille(pair[0]);
                row.def2 = ZE_AdjustToPerMille(pair[1]);
            }
            rows.push_back(row);
            continue;
        }
        row.kind = ZE_ADJ_VALUE;
        int current = 0;
        bool held = false;
        if (value.type == ZE_VALUE_FLOAT) {
            // In thousandths (shown as percents): frame fractions keep
            // their precision through a reset.
            row.conv = ZE_ADJ_FLOAT;
            row.count = 1000;
            row.valueKind = 2;
            float f = 0;
            held = engine && engine->GetValue(value.id, &f, 0) && std::isfinite(f);
            // A held 0.25 gives default 250 in the range 0 to 1000; 1.5 gives 1500 and lifts the
            // maximum to 1500, so the default always lies inside the range.
            row.def = held ? ZE_AdjustTruncScaled(f, 1000.0f) : 0;
            row.minimum = std::min(0, row.def);
            row.maximum = std::max(1000, row.def);
            rows.push_back(row);
            continue;
        } else {
            int32_t v = 0;
            held = engine && engine->GetValue(value.id, &v, 0);
            current = v;
        }
        // A background's property names its colours and defaults.
        const int at = value.id - 100;
        // Table entries start at value id 100, so id 102 reads entry 2. Ids below 100 give a
        // negative index and fall through to the held value.
        if (background && at >= 0 && at < background->count) {
            row.def = background->values[at].defaultValue;
            // Only the first five characters count, so a property with any suffix after "Color"
            // becomes a colour button. It leaves before the range code below, which is meant for
            // numbers.
            if (std::strncmp(background->values[at].property, "Color", 5) == 0) {
                row.kind = ZE_ADJ_COLOR;
                row.conv = ZE_ADJ_COLORREF;
                rows.push_back(row);
                continue;
            }
        } else if (held) {
            row.def = current;
        }
        row.minimum = std::min(0, row.def);
        row.maximum = std::max(100, row.def);
        // A background's default comes from the table, so the held value may lie outside the range
        // built around it. With default 50 and held value 130 the range grows from 0-100 to 0-130.
        if (held) {
            row.minimum = std::min(row.minimum, current);
            row.maximum = std::max(row.maximum, current);
        }
        rows.push_back(row);
    }
    return rows;
}

CZEBaseUnitAdjust* CZEUnitCreator::CreateFromRecord(const SZE_UNIT_ADJUST_RECORD& record, ui::Wnd* parent,
                                                    CZEEIFClipUnit* unit)
{
    std::unique_ptr<CZEBaseUnitAdjust> panel;
    // A make hook replaces the whole row and frame path, including TakeFrameDefaults; it may
    // answer null, which is caught below.
    if (record.hooks && record.hooks->make) {
        panel.reset(record.hooks->make(&record));
    } else {
        std::vector<SZE_ADJUST_ROW> rows;
        if (record.HasRows())
            rows.assign(record.rows.begin(), record.rows.end());
        else
            rows = ZE_UnitFallbackRows(record.kind, record.subKind, unit);
        panel = MakeOnBase(record, std::move(rows));
        // The unit may be null here, as the two static makers default it to that.
        panel->TakeFrameDefaults(unit);
    }
    if (!panel)
        return nullptr;
    // The page and the check boxes and combos it binds by id.
    SZE_ADJUST_RECORD page;
    page.templateId = record.templateId;
    // The page takes the record's own rows, not the filtered or fallback list handed to the panel.
    page.rows = record.rows;
    ZE_EnsureAdjustTemplate(page);
    if (!panel->Create(ui::UINT(record.templateId), parent)) {
        // Create can fail with a window already made; it is destroyed while the panel object still
        // exists, before the unique_ptr deletes that on return.
        if (panel->GetSafeHwnd())
            panel->DestroyWindow();
        return nullptr;
    }
    return panel.release();
}

CZEBaseUnitAdjust* CZEUnitCreator::CreateBackgroundPanel(int subKind, ui::Wnd* parent, CZEEIFClipUnit* unit)
{
    const SZE_UNIT_ADJUST_RECORD* record = ZE_FindUnitAdjustRecord(8, subKind);
    return record ? CreateFromRecord(*record, parent, unit) : nullptr;
}

CZEBaseUnitAdjust* CZEUnitCreator::CreateShapeClipPanel(int subKind, ui::Wnd* parent, CZEEIFClipUnit* unit)
{
    const SZE_UNIT_ADJUST_RECORD* record = ZE_FindUnitAdjustRecord(9, subKind);
    return record ? CreateFromRecord(*record, parent, unit) : nullptr;
}

CZEBaseUnitAdjust* CZEUnitCreator::Create(CZEEIFClipUnit* unit, int kind, ui::Wnd* parent)
{
    if (!unit)
        return nullptr;
    int subKind = 0;
    // Only the subkind is taken from the unit. The kind is the caller's, so the two must belong
    // together or the wrong record is looked up.
    unit->GetKind(&subKind);
    switch (kind) {
    case 8: return CreateBackgroundPanel(subKind, parent, unit);
    case 9: return CreateShapeClipPanel(subKind, parent, unit);
    default: return nullptr;
    }
}
