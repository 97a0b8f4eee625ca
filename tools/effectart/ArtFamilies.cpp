// The table of picture families. A family lives in a file of its own and
// joins here with one line.
#include "ArtFamily.h"
#include "FamilyOverlayArt.h"

namespace effectart {

QImage DrawAudioPicture(const ArtEntry& entry);
QImage DrawColorLookup(const ArtEntry& entry);
QImage DrawGrunge(const ArtEntry& entry);
QImage DrawGlyphSheet(const ArtEntry& entry);
QImage DrawSeamless(const ArtEntry& entry);
QImage DrawTextFill(const ArtEntry& entry);
QImage DrawMarble(const ArtEntry& entry);
QImage DrawDuotone(const ArtEntry& entry);

namespace {

constexpr ArtFamily kFamilies[] = {
    {"audio picture", 388, 388, &DrawAudioPicture},
    {"petals", 250, 264, &DrawPetals},
    {"rays", 326, 345, &DrawRays},
    {"grunge-vignettes", 382, 387, &DrawGrungeVignettes},
    {"colour lookup tables", 0, 181, &DrawColorLookup},
    {"grunge", 182, 249, &DrawGrunge},
    {"seamless tiles", 265, 304, &DrawSeamless},
    {"text fills", 305, 325, &DrawTextFill},
    {"glyph sheet", 346, 346, &DrawGlyphSheet},
    {"marble", 347, 351, &DrawMarble},
    {"duotone", 352, 381, &DrawDuotone},
};

} // namespace

std::span<const ArtFamily> Families()
{
    return {kFamilies};
}

} // namespace effectart
