// The stored form of a shipped sticker row: the picture unit's description
// document the sticker page's add loads into a new picture unit.
#pragma once

#include <string>

// "<QDCDBUnit><CRCUnit Type="8"><GPObjectArr ...>" naming the sticker pack's
// picture at index (resource type sticker), written by the program's own
// object writer; empty when it cannot be written.
std::string ZE_StickerRawData(int index);
