// The typed value text a stored text unit of the content library keeps its
// attributes in: tokens KIND_ID="value", read into a value list with the
// unit's text object under key 8. User-interface thread.
#pragma once

#include "VXWString.h"
#include "ZEGPTextGCAttData.h"

class CZEValueData;

// What the describing ids (100-161) of a value text give: the style record
// completed as a text unit's, the text, and the text's alignment (113).
struct SZETextUnitStyle {
    CZEGPTextGCAttData style;
    CVXWString text;
    int32_t align = 0;
    bool enableBitsGiven = false; // id 158 was read
};

// Reads the describing ids into out and every other token into list; 1 when
// the whole text was read, 0 at a key without "_" (what came before stays).
int ZE_ReadTextUnitStyle(const VXWChar* text, SZETextUnitStyle& out, CZEValueData* list);

// 1 when the whole text was read and its text object built, else 0 (at once
// for a null text or list). A key without "_" ends reading with 0; a text
// object that cannot be built empties the list.
int ZE_ParseTextUnitValues(const VXWChar* text, CZEValueData* list);
// Adds one value of kind (0 byte, 1 int, 2 float, 3 point, 4 float point,
// 5 size, 6 float size, 9 string) under id from its text; another kind, or a
// pair without ":", adds nothing.
void ZE_AddTypedValueText(int id, int kind, const VXWChar* value, CZEValueData* list);
