// The generated-clip panels as data: one constexpr record per panel, keyed
// by the host's unit kind (8 background, 9 shape clip) and the unit's
// subkind: its class name, dialog template, frame base, label-column texts,
// rows (the effect panels' row record) and the row options a unit panel
// adds: the order of whole writes, preset pop-ups and id presets. Constant data, any thread.
#pragma once

#include <cstdint>
#include <span>

#include "ZEAdjustRecords.h"

class CZEBaseUnitAdjust;

// The base between CZEBaseUnitAdjust and the panel.
enum EZE_UNIT_FRAME : uint8_t {
    ZE_UNIT_FRAME_NONE = 0,
    ZE_UNIT_FRAME_RECT = 1,     // CZERectFrameUnitAdjust (bar mode 0 or 1)
    ZE_UNIT_FRAME_FIXRECT = 2,  // CZEFixRectFrameUnitAdjust
    ZE_UNIT_FRAME_POLY = 3,     // CZEPolyFrameUnitAdjust
};

// A table a pop-up's item or a preset id looks up: the values it gives the
// target rows (a pair takes two, in thousandths), how many it gave (0: the
// rows keep theirs). current holds the target rows' values on entry.
using ZEUnitPresetFill = int (*)(int key, int* values);

// A pop-up whose item is no parameter but sets other rows from a table;
// the rows are then written as if moved.
struct SZE_UNIT_PRESET_POPUP {
    int row = -1;            // the pop-up's row
    ZEUnitPresetFill fill = nullptr;
    int targets[3] = {-1, -1, -1}; // the rows it sets
    int keyBase = 0;         // the table's key: keyBase + item
};

// The presets of the background preset window: ids first-last set the
// target rows (and, with popupRow, a pop-up's item first).
struct SZE_UNIT_ID_PRESET {
    int first = 0, last = -1;
    ZEUnitPresetFill fill = nullptr;
    int targets[6] = {-1, -1, -1, -1, -1, -1};
    int columns = 3; // of the preset window
};

// What a panel does differently from its rows, with its reason.
struct SZE_UNIT_ADJUST_RECORD;
struct SZE_UNIT_HOOKS {
    // Builds the panel of record (its rows) in place of the generic one.
    CZEBaseUnitAdjust* (*make)(const SZE_UNIT_ADJUST_RECORD* record) = nullptr;
    const char* reason = nullptr;
};

struct SZE_UNIT_ADJUST_RECORD {
    int kind = -1;    // 8 background, 9 shape clip
    int subKind = -1;
    const char* className = nullptr;
    int templateId = 0;
    EZE_UNIT_FRAME frame = ZE_UNIT_FRAME_NONE;
    int barMode = 0;  // the rectangle base's offset-scale bar (1: two extra buttons)
    std::span<const int> measure;           // label-column texts; empty: the value rows' labels
    std::span<const SZE_ADJUST_ROW> rows;   // empty: the fallback over the unit's values
    std::span<const int> order;             // the rows in load and whole-write order; empty: screen order
    std::span<const SZE_UNIT_PRESET_POPUP> popups;
    SZE_UNIT_ID_PRESET preset;
    const SZE_UNIT_HOOKS* hooks = nullptr;
    // The frame block among the rows: after row frameAfter (-1: first, at
    // the top; past the rows: after them).
    int frameAfter = 1 << 20;
    // The frame's reset values: position x, y, then the scale (square) or
    // width and height; lock 0/1. frameLock -1: read from the unit made.
    float frameDefaults[4] = {0, 0, 0, 0};
    int8_t frameLock = -1;
    // The rectangle base's angle row (its value the frame's angle), -1 none.
    int angleRow = -1;
    int scaleLabel = 0;         // the square base's scale label (0: 6061)
    bool barSize = false;       // the size pair limited to 0.1-1.0 by 0.02-1.0 (bars)
    bool bareColumn = false;    // the label column without its 75 minimum
    // The group column of rows marked group: max(50, 5 + the widest text).
    std::span<const int> groupMeasure;

    constexpr bool HasRows() const { return !rows.empty(); }
    constexpr bool HasFrameDefaults() const { return frameLock >= 0; }
    constexpr bool HasPresets() const { return preset.last >= preset.first && preset.first > 0; }
};

// The record of (kind, subKind), or null (no panel: background 17, out of
// range, another kind).
const SZE_UNIT_ADJUST_RECORD* ZE_FindUnitAdjustRecord(int kind, int subKind);
// Every record, backgrounds then shape clips.
std::span<const SZE_UNIT_ADJUST_RECORD> ZE_UnitAdjustRecords();
