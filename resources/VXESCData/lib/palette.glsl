// The colour presets by their number, as the panels' colour-type pop-up
// lists and pictures them: 1-15 are fixed sets of sRGB colours (rainbow,
// pastel, fire, ocean, forest, sunset, neon, autumn, candy, earth, ice,
// spring, festive, gold and silver, grey), six entries a set, the unused
// ones repeating the last. 0 (one colour) and the custom sets 16 and 17
// are the caller's. The table (VXPFIX_PALETTE_SIZES, VXPFIX_PALETTES) is made
// at build time from the pop-up's own palettes (tools/palettes). Needs
// color.glsl before it.
#include "lib/palette_table.glsl"

bool VXPFIX_is_palette(int type)
{
    return type >= 1 && type <= 15;
}

// The entry a pick in 0..1 chooses of set type (1-15), in linear light.
vec3 VXPFIX_palette_colour(int type, float pick)
{
    int set = clamp(type, 1, 15);
    int n = VXPFIX_PALETTE_SIZES[set];
    int i = clamp(int(floor(fract(pick) * float(n))), 0, n - 1);
    return VXPFIX_srgb_to_linear(VXPFIX_PALETTES[set * 6 + i]);
}
