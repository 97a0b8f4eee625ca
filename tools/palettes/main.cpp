// vxpalettes: writes the colour presets' sets as the GLSL table that
// resources/VXESCData/lib/palette.glsl includes, from the palette header the
// colour preset pop-up's pictures are drawn from, so that the swatches and
// the shaders' colours come from one table.
//   vxpalettes --out FILE
#include <cstdio>
#include <string>

#include "ZEColorPresetPalettes.h"

namespace {

// The shaders' sets: 1-15 as the pop-up lists them, six entries a set, the
// unused ones repeating the last. Set 0 (one colour) stays black and size 0:
// the caller's colour stands for it, as for the custom sets 16 and 17.
constexpr int kShaderSets = 16;

std::string Table()
{
    std::string sizes, colours;
    char number[64];
    for (int set = 0; set < kShaderSets; ++set) {
        const SZE_COLOR_PRESET_PALETTE& palette = kZEColorPresetPalettes[set];
        const int count = set == 0 ? 0 : palette.count;
        sizes += (set ? ", " : "") + std::to_string(count);
        colours += set ? ",\n    " : "    ";
        for (int i = 0; i < ZE_COLOR_PRESET_MAX_COLOURS; ++i) {
            const uint32_t rgb = count ? palette.colours[i < count ? i : count - 1] : 0;
            std::snprintf(number, sizeof number, "%svec3(%f, %f, %f)", i ? ", " : "", ((rgb >> 16) & 0xFF) / 255.0,
                          ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
            colours += number;
        }
    }
    const std::string n = std::to_string(kShaderSets), entries = std::to_string(kShaderSets * ZE_COLOR_PRESET_MAX_COLOURS);
    return "// Made by tools/palettes from app/controls/colour/ZEColorPresetPalettes.h.\n"
           "const int VXPFIX_PALETTE_SIZES[" + n + "] = int[" + n + "](" + sizes + ");\n"
           "const vec3 VXPFIX_PALETTES[" + entries + "] = vec3[" + entries + "](\n" + colours + ");\n";
}

} // namespace

static_assert(ZE_COLOR_PRESET_COUNT >= kShaderSets && ZE_COLOR_PRESET_MAX_COLOURS == 6,
              "palette.glsl indexes six entries a set");

int main(int argc, char** argv)
{
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: vxpalettes --out FILE\n");
        return 2;
    }
    const std::string text = Table();
    const std::string temporary = std::string(argv[2]) + ".tmp";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (out && std::fclose(out) != 0)
        written = false;
    if (!written || std::rename(temporary.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "vxpalettes: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
