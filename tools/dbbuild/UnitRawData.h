// The stored forms of the shipped object rows the object pages' add loads
// into a new unit ("<QDCDBUnit>" around the unit's element, as the program
// stores its user items), written by the program's own object writer.
#pragma once

#include <string>

// A sticker row: a picture unit (Type 8) naming the sticker pack's picture
// at index (resource type sticker); empty when it cannot be written.
std::string ZE_StickerRawData(int index);

// A text style row: a title unit (Type 7) holding a text object of the
// style's name drawn in the style's font, brushes, outline and shadow, and
// the cell of the frame the style's text is laid in ("VID504"); the style by
// its index in the text databases' row order. Empty for an index
// without a style or when it cannot be written.
std::string ZE_TextStyleRawData(int style, const std::string& name);
int ZE_TextStyleCount();

// A shape row: a shape unit (Type 3) of the engine's sub-id with no values
// of its own (the shape as its generator draws it, as its picture shows).
std::string ZE_ShapeRawData(int subId);
