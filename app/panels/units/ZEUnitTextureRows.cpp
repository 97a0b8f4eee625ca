// The texture backgrounds' records: sliders, colours and switches (chess
// marble, clay, grass, woods) and the picture pop-ups with colour pairs and
// id presets (duotone, grunge, marble, tile, weaving).
#include <iterator>

#include "ZEUnitFamilies.h"
#include "ZEUnitRowMakers.h"

using namespace zeunitrows;

namespace {

// ---- Colour pairs and presets ----------------------------------------------

#include "ZETextureTableData.inc"

// Variant, colour 1, colour 2; an id outside the table gives nothing.
int DuotonePreset(int id, int* values)
{
    // Ids 2209 to 2238 become variants 1 to 30: 2211 gives variant 3 and table row 2. The same
    // limits stand in the record's preset and have to change with these.
    if (id < 2209 || id > 2238)
        return 0;
    values[0] = id - 2208;
    values[1] = kDuotone[id - 2209][0];
    values[2] = kDuotone[id - 2209][1];
    // The result is the number of values filled in; 0 means that values was left untouched.
    return 3;
}
// Variant, both colours and the three sliders.
int MarblePreset(int id, int* values)
{
    // Five ids, 2314 to 2318: 2316 gives variant 3 and table row 2.
    if (id < 2314 || id > 2318)
        return 0;
    values[0] = id - 2313;
    // Five numbers of the table row land in values[1] to values[5], so the caller's array needs
    // room for six.
    for (int k = 0; k < 5; ++k)
        values[k + 1] = kMarble[id - 2314][k];
    return 6;
}

// ---- Rows ------------------------------------------------------------------

constexpr SZE_ADJUST_ROW kChessMarble[] = {
    Colour(6383, 105, 0xF5F8FA), Colour(6384, 106, 0x507993, true), Slider(6254, 100, 5, 1, 50),
    Slider(6020, 101, 1, 0, 10), Slider(6258, 102, 1, 0, 10), Check(6385, 103, 10503, 0)};
constexpr int kChessMarbleMeasure[] = {6254, 6020, 6258, 6383, 6384};
// The check at row 5 is written before the colours and sliders, though it is last on screen.
constexpr int kChessMarbleOrder[] = {5, 0, 1, 2, 3, 4};

constexpr SZE_ADJUST_ROW kClay[] = {Colour(6011, 105, 0xA1ADAE),        Slider(6259, 100, 30, 1, 100),
                                    Slider(6387, 101, 500, 0, 1000, true), Slider(6179, 102, 150, 100, 200),
                                    Slider(6421, 103, 0, -100, 100),     Slider(6114, 104, 0, -100, 100)};
constexpr int kClayMeasure[] = {6259, 6387, 6179, 6421, 6114};

constexpr SZE_ADJUST_ROW kGrass[] = {Colour(6011, 101, 0x00FF00), Slider(6260, 100, 5, 1, 5)};
constexpr int kGrassMeasure[] = {6260};

constexpr SZE_ADJUST_ROW kWood1[] = {
    Colour(6011, 105, 0x74CEFC), Check(6073, 104, 10663, 0, true), Slider(6220, 100, 0, 0, 360),
    Slider(6261, 101, 1, 1, 10), Slider(6262, 102, 1, 1, 10),     Slider(6263, 103, 1, 1, 10),
    Check(6289, 106, 11288, 0)};
constexpr int kWood1Measure[] = {6220, 6261, 6262, 6263};

constexpr SZE_ADJUST_ROW kWood2[] = {Slider(6220, 100, 0, 0, 360), Slider(6173, 101, 50, 0, 100),
                                     Slider(6264, 102, 1, 1, 10), Slider(6265, 103, 5, 1, 10)};
constexpr int kWood2Measure[] = {6220, 6173, 6264, 6265};

// Variant pop-up, colour pairs, both colours and three sliders.
constexpr SZE_ADJUST_ROW kDuotone2[] = {
    Popup(6035, 100, 4, 1, 30),  Popup(6180, -1, 21, 17, 35, true), Colour(6429, 104, 0xF1EFEC),
    Colour(6430, 105, 0xFE4F30, true), Slider(6173, 101, 90, 1, 100), Slider(6288, 102, 50, 0, 100),
    Slider(6289, 103, 100, 0, 100)};
// Same layout as kDuotone2, so both can share the measure list and pop-up table below; its record
// has no preset.
constexpr SZE_ADJUST_ROW kGrunge[] = {
    Popup(6035, 100, 7, 1, 40),  Popup(6180, -1, 21, 5, 35, true), Colour(6429, 104, 0x36D1FF),
    Colour(6430, 105, 0x6A5528, true), Slider(6173, 101, 80, 1, 100), Slider(6288, 102, 50, 0, 100),
    Slider(6289, 103, 50, 0, 100)};
constexpr SZE_ADJUST_ROW kMarble2[] = {
    Popup(6035, 100, 31, 1, 5),  Popup(6180, -1, 21, 17, 35, true), Colour(6429, 104, 0xFDF8EB),
    Colour(6430, 105, 0x16120D, true), Slider(6173, 101, 80, 1, 100), Slider(6288, 102, 50, 0, 100),
    Slider(6289, 103, 100, 0, 100)};
// Shared by duotone, grunge and marble, whose rows have the same seven labels in the same
// sequence.
constexpr int kPairedMeasure[] = {6173, 6288, 6289, 6180, 6429, 6430};
// Choosing in row 1 fills rows 2 and 3 with a colour pair; -1 marks the unused place. One table
// serves three panels only while the pop-up stays at row 1 and the colours at rows 2 and 3 in each
// of them.
constexpr SZE_UNIT_PRESET_POPUP kPairedPopups[] = {{.row = 1, .fill = ZE_TextureColourPair, .targets = {2, 3, -1}}};

constexpr SZE_ADJUST_ROW kTile[] = {Popup(6035, 100, 5, 1, 40), Slider(6265, 101, 3, 1, 10),
                                    Slider(6107, 102, 0, -360, 360)};
constexpr int kTileMeasure[] = {6265, 6107};

constexpr SZE_ADJUST_ROW kWeaving[] = {Popup(6180, -1, 21, 4, 35), Colour(6429, 102, 0x00F7FF),
                                       Colour(6430, 103, 0x9B29B8, true), Slider(6254, 100, 10, 2, 30),
                                       Slider(6256, 101, 25, 0, 100)};
constexpr int kWeavingMeasure[] = {6254, 6256, 6180, 6429};
// Weaving has no variant pop-up above, so each index is one lower than in kPairedPopups.
constexpr SZE_UNIT_PRESET_POPUP kWeavingPopups[] = {{.row = 0, .fill = ZE_TextureColourPair, .targets = {1, 2, -1}}};

// In a preset, value k goes to row targets[k]. Marble's six skip row 1, the colour-pair pop-up:
// the variant goes to row 0, the colours to 2 and 3, the sliders to 4, 5 and 6. Duotone fills
// three, and -1 marks the places left over. A row moved in kMarble2 or kDuotone2 has to be
// followed in targets.
constexpr SZE_UNIT_ADJUST_RECORD kRecords[] = {
    {.kind = 8, .subKind = 13, .className = "CZETextureMarbleBkgd", .templateId = 252, .measure = kPairedMeasure,
     .rows = kMarble2, .popups = kPairedPopups,
     .preset = {.first = 2314, .last = 2318, .fill = MarblePreset, .targets = {0, 2, 3, 4, 5, 6}, .columns = 3}},
    {.kind = 8, .subKind = 14, .className = "CZETextureChessMarbleBkgd", .templateId = 187,
     .measure = kChessMarbleMeasure, .rows = kChessMarble, .order = kChessMarbleOrder},
    {.kind = 8, .subKind = 15, .className = "CZETextureClayBkgd", .templateId = 188, .measure = kClayMeasure,
     .rows = kClay},
    {.kind = 8, .subKind = 16, .className = "CZETextureGrassBkgd", .templateId = 189, .measure = kGrassMeasure,
     .rows = kGrass},
    {.kind = 8, .subKind = 18, .className = "CZETextureWood1Bkgd", .templateId = 191, .measure = kWood1Measure,
     .rows = kWood1},
    {.kind = 8, .subKind = 19, .className = "CZETextureWood2Bkgd", .templateId = 192, .measure = kWood2Measure,
     .rows = kWood2, .bareColumn = true},
    {.kind = 8, .subKind = 27, .className = "CZETextureTileBkgd", .templateId = 250, .measure = kTileMeasure,
     .rows = kTile},
    {.kind = 8, .subKind = 28, .className = "CZETextureGrungeBkgd", .templateId = 252, .measure = kPairedMeasure,
     .rows = kGrunge, .popups = kPairedPopups},
    {.kind = 8, .subKind = 29, .className = "CZETextureDuotoneBkgd", .templateId = 398, .measure = kPairedMeasure,
     .rows = kDuotone2, .popups = kPairedPopups,
     .preset = {.first = 2209, .last = 2238, .fill = DuotonePreset, .targets = {0, 2, 3, -1, -1, -1}, .columns = 3}},
    {.kind = 8, .subKind = 31, .className = "CZETextureWeavingBkgd", .templateId = 508, .measure = kWeavingMeasure,
     .rows = kWeaving, .popups = kWeavingPopups},
};

} // namespace

// Reached through the fill pointers of the pop-up tables above, with items counted from 1: item 3
// copies kPairs[2].
int ZE_TextureColourPair(int item, int* colours)
{
    // Zero, a negative item or one past the table leaves colours as the caller set them, and the
    // result is 2 all the same.
    if (item >= 1 && item <= int(std::size(kPairs))) {
        colours[0] = kPairs[item - 1][0];
        colours[1] = kPairs[item - 1][1];
    }
    return 2;
}

// Views the static table; no record is copied.
std::span<const SZE_UNIT_ADJUST_RECORD> ZE_TextureUnitRecords() { return kRecords; }
