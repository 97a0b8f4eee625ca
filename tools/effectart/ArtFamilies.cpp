// The table of picture families. A family lives in a file of its own and
// joins here with one line.
#include "ArtFamily.h"
#include "FamilyOverlayArt.h"

namespace effectart {

QImage DrawAudioPicture(const ArtEntry& entry);
QImage DrawColorLookup(const ArtEntry& entry);

namespace {

constexpr ArtFamily kFamilies[] = {
    {"audio picture", 388, 388, &DrawAudioPicture},
    {"petals", 250, 264, &DrawPetals},
    {"rays", 326, 345, &DrawRays},
    {"grunge-vignettes", 382, 387, &DrawGrungeVignettes},
    {"colour lookup tables", 0, 181, &DrawColorLookup},
};

} // namespace

std::span<const ArtFamily> Families()
{
    return {kFamilies};
}

} // namespace effectart
