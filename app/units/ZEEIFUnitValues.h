// The values a clip-unit wrapper moves between an engine unit and a typed
// value list, by engine unit kind and sub-kind: the generated backgrounds'
// int parameters, the shapes' frame and per-kind parameters, and the common
// values of text and picture units. The meaning of each id is the engine
// unit's; the wrapper only moves them. UI thread.
#pragma once

#include <vector>

// One value: its id and the value list's type (ZE_VALUE_INT, ZE_VALUE_FLOAT,
// ZE_VALUE_FPOINT or ZE_VALUE_FSIZE), which is also the engine's layout.
struct SZE_UNIT_VALUE_ID {
    int id;
    int type;
    bool saved = true; // written into the unit's XML form
};

// The values of the engine unit kind (2 background, 3 shape, 6 moving
// picture, 7 text, 8 picture) and sub-kind, in the order they are read and written; empty
// for a kind or sub-kind without values. The lists are built once and live
// as long as the program.
const std::vector<SZE_UNIT_VALUE_ID>& ZE_GetUnitValueIds(int engineKind, int subKind);
