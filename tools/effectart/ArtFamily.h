// The families of pictures the effects load from the image pack, drawn at
// build time by qveffectart. A family owns a range of image indices (the
// line numbers of tools/packs/VXEIData.txt) and draws each of them from code
// and small tables; no picture is kept in the repository.
#pragma once

#include <span>
#include <string>

#include <QImage>

namespace effectart {

// One entry of the image pack: its index and its path in the pack
// ("filter/lut/black_pearl/BP_01.png").
struct ArtEntry {
    int index = 0;
    std::string path;
};

// Draws one entry; a null image fails the build.
using ArtDraw = QImage (*)(const ArtEntry& entry);

struct ArtFamily {
    const char* name;
    int first; // first and last image index the family draws
    int last;
    ArtDraw draw;
};

// Every family, in one table (ArtFamilies.cpp); ranges never overlap.
std::span<const ArtFamily> Families();

} // namespace effectart
