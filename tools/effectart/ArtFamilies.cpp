// The table of picture families. A family lives in a file of its own and
// joins here with one line.
#include "ArtFamily.h"

namespace effectart {

QImage DrawColorLookup(const ArtEntry& entry);

namespace {

constexpr ArtFamily kFamilies[] = {
    {nullptr, 0, -1, nullptr}, // keeps the table non-empty; owns no index
    {"colour lookup tables", 0, 181, &DrawColorLookup},
};

} // namespace

std::span<const ArtFamily> Families()
{
    return {kFamilies};
}

} // namespace effectart
