// The colour looks of the lookup-table effect: 182 pictures of 512 x 512,
// each a 64-level 3-D table laid out as 8 x 8 tiles of 64 x 64. Tile b
// (left to right, then top to bottom) holds blue level b; within a tile red
// runs left to right and green top to bottom. Input and output are
// sRGB-encoded, as effects/lut/color_lookup_table.frag reads them. Every
// look is one row of small grading steps; "sns_normal" is the identity.
#include <algorithm>
#include <array>
#include <cmath>

#include "ArtFamily.h"

namespace effectart {

namespace color_lookup {

// One look, applied in this order to sRGB-encoded colour:
//  hue     turns every colour about the grey axis (degrees);
//  temp    warms (+) or cools (-) by channel gains in linear light, tint
//          adds magenta (+) or green (-); gains are scaled so none exceeds 1;
//  sat     scales colour around the luma, mono mixes towards the luma;
//  contrast an S-curve (+) or a flattening (-) of each channel, then gamma
//          (above 1 darker);
//  shHue/shAmt, hiHue/hiAmt split toning of shadows and highlights, zero at
//          black and white so the ends never clip;
//  fade    lifts black, whites lowers white.
struct LookRecipe {
    float contrast, gamma, sat, temp, tint, hue, fade, whites, mono, shHue, shAmt, hiHue, hiAmt;
};

// By picture index; the groups of the effect are runs of these (black pearl
// 0-5, blue sapphire 6-17, camera film 18-29, compilation 30-53, emerald
// 54-59, old picture 60-73, pastel 74-81, retro 82-89, sns 90-131, sunlight
// 132-143, sunshine 144-153, turquoise 154-163, vintage 164-175, yellow
// topaz 176-181).
constexpr LookRecipe kLooks[] = {
    {0.23f, 1.21f, 0.45f, 0.02f, 0.21f, 0, 0.03f, 0.04f, 0, 20, 0.11f, 185, 0.16f}, // 0 black_pearl 01
    {0.45f, 1.2f, 0.85f, 0.26f, -0.16f, 0, 0.03f, 0.04f, 0.85f, 80, 0.2f, 270.98f, 0.09f}, // 1 black_pearl 02
    {0.67f, 1.06f, 0.72f, 0.04f, -0.05f, 0, 0.07f, 0.04f, 0.3f, 140, 0.11f, 330.98f, 0.16f}, // 2 black_pearl 03
    {0.38f, 1.02f, 0.47f, -0.06f, 0.21f, 0, 0.07f, 0.04f, 0.7f, 297, 0.25f, 5, 0.09f}, // 3 black_pearl 04
    {0.55f, 1.14f, 0.42f, -1.35f, -0.16f, 0, 0.03f, 0.04f, 0.13f, 288, 0.3f, 39.02f, 0.16f}, // 4 black_pearl 05
    {0.82f, 1.23f, 0.68f, -0.08f, -0.05f, 0, 0.03f, 0.04f, 0.1f, 57, 0.25f, 99.02f, 0.09f}, // 5 black_pearl 06
    {0.03f, 1.08f, 0.63f, -0.5f, 0.21f, 0, 0.02f, 0, 0, 235, 0.22f, 40, 0.16f}, // 6 blue_sapphire 01
    {0.25f, 1.1f, 1.17f, -0.33f, 0.05f, 0, 0.02f, 0, 0, 265, 0.22f, 85, 0.09f}, // 7 blue_sapphire 02
    {0.62f, 1.07f, 0.79f, 0.09f, -0.16f, 0, 0.06f, 0, 0, 32, 0.27f, 125.98f, 0.16f}, // 8 blue_sapphire 03
    {0.08f, 1.01f, 0.78f, -0.67f, -0.21f, 0, 0.06f, 0, 0, 159, 0.3f, 160, 0.09f}, // 9 blue_sapphire 04
    {0.2f, 0.95f, 0.48f, -0.48f, -0.05f, 0, 0.02f, 0, 0, 286, 0.3f, 185.98f, 0.16f}, // 10 blue_sapphire 05
    {0.62f, 0.9f, 0.94f, -0.35f, 0.16f, 0, 0.02f, 0, 0, 122, 0.27f, 205, 0.09f}, // 11 blue_sapphire 06
    {0.08f, 0.91f, 0.95f, -1.28f, 0.21f, 0, 0.06f, 0, 0, 249, 0.3f, 220, 0.16f}, // 12 blue_sapphire 07
    {0.25f, 0.95f, 0.6f, -1.15f, 0.05f, 0, 0.06f, 0, 0, 210, 0.3f, 235, 0.09f}, // 13 blue_sapphire 08
    {0.52f, 1.02f, 0.6f, -1.5f, -0.16f, 0, 0.02f, 0, 0, 309, 0.3f, 254.02f, 0.16f}, // 14 blue_sapphire 09
    {0.03f, 1.07f, 1.17f, -1.11f, -0.21f, 0, 0.02f, 0, 0, 145, 0.22f, 280, 0.09f}, // 15 blue_sapphire 10
    {0.3f, 1.1f, 0.95f, -1.3f, -0.05f, 0, 0.06f, 0, 0, 9, 0.3f, 314.02f, 0.16f}, // 16 blue_sapphire 11
    {0.57f, 1.08f, 0.75f, -1.43f, 0.16f, 0, 0.06f, 0, 0, 233, 0.3f, 355, 0.09f}, // 17 blue_sapphire 12
    {0.08f, 1.08f, 0.66f, 0.35f, 0.21f, 0, 0.06f, 0.03f, 0, 20, 0.11f, 185, 0.16f}, // 18 camera_film 01
    {0.45f, 1.1f, 0.99f, 0.87f, 0.05f, 12, 0.06f, 0.03f, 0, 147, 0.25f, 230, 0.09f}, // 19 camera_film 02
    {0.47f, 1.07f, 0.8f, 0.58f, -0.16f, 0, 0.1f, 0.03f, 0, 11, 0.26f, 270.98f, 0.16f}, // 20 camera_film 03
    {0.03f, 1.01f, 0.66f, 0.53f, -0.21f, -12, 0.1f, 0.03f, 0, 41, 0.3f, 305, 0.09f}, // 21 camera_film 04
    {0.4f, 0.95f, 0.61f, -0.33f, -0.05f, 0, 0.06f, 0.03f, 0, 168, 0.3f, 330.98f, 0.16f}, // 22 camera_film 05
    {0.67f, 0.9f, 0.99f, 0.49f, 0.16f, 12, 0.06f, 0.03f, 0, 267, 0.25f, 350, 0.09f}, // 23 camera_film 06
    {0.03f, 0.91f, 0.8f, -0.09f, 0.21f, 0, 0.1f, 0.03f, 0, 131, 0.26f, 5, 0.16f}, // 24 camera_film 07
    {0.25f, 0.95f, 0.73f, -1.5f, 0.05f, -12, 0.1f, 0.03f, 0, 286, 0.3f, 20, 0.09f}, // 25 camera_film 08
    {0.42f, 1.02f, 0.59f, -1.37f, -0.16f, 0, 0.06f, 0.03f, 0, 122, 0.3f, 39.02f, 0.16f}, // 26 camera_film 09
    {0.13f, 1.07f, 1.19f, -0.62f, -0.21f, 12, 0.06f, 0.03f, 0, 124, 0.3f, 65, 0.09f}, // 27 camera_film 10
    {0.45f, 1.1f, 0.84f, 0.24f, -0.05f, 0, 0.1f, 0.03f, 0, 57, 0.16f, 99.02f, 0.16f}, // 28 camera_film 11
    {0.57f, 1.08f, 0.82f, -0.23f, 0.16f, -12, 0.1f, 0.03f, 0, 184, 0.3f, 140, 0.09f}, // 29 camera_film 12
    {0.13f, 1.08f, 0.59f, 0.57f, 0.21f, 0, 0.02f, 0, 0, 117, 0.16f, 185, 0.16f}, // 30 compilation 01
    {0.35f, 1.1f, 1.09f, 0.66f, 0.15f, 8.49f, 0.02f, 0, 0, 132, 0.25f, 207.76f, 0.09f}, // 31 compilation 02
    {0.47f, 1.1f, 1.11f, 0.04f, 0.05f, 12, 0.06f, 0, 0, 244, 0.21f, 230, 0.16f}, // 32 compilation 03
    {-0.02f, 1.09f, 0.95f, 0.44f, -0.07f, 8.49f, 0.06f, 0, 0, 65, 0.2f, 251.21f, 0.09f}, // 33 compilation 04
    {0.25f, 1.07f, 0.71f, 0.1f, -0.16f, 0, 0.02f, 0, 0, 274, 0.21f, 270.98f, 0.16f}, // 34 compilation 05
    {0.47f, 1.04f, 1.31f, 0.09f, -0.21f, -8.49f, 0.02f, 0, 0, 289, 0.3f, 288.98f, 0.09f}, // 35 compilation 06
    {-0.07f, 1.01f, 0.98f, -1, -0.21f, -12, 0.06f, 0, 0, 166, 0.3f, 305, 0.16f}, // 36 compilation 07
    {0.15f, 0.98f, 0.73f, 0.33f, -0.15f, -8.49f, 0.06f, 0, 0, 56, 0.3f, 318.98f, 0.09f}, // 37 compilation 08
    {0.47f, 0.95f, 0.71f, -0.11f, -0.05f, 0, 0.02f, 0, 0, 334, 0.21f, 330.98f, 0.16f}, // 38 compilation 09
    {0.03f, 0.92f, 1.31f, -0.22f, 0.07f, 8.49f, 0.02f, 0, 0, 349, 0.3f, 341.21f, 0.09f}, // 39 compilation 10
    {0.05f, 0.9f, 0.78f, -1.04f, 0.16f, 12, 0.06f, 0, 0, 323, 0.3f, 350, 0.16f}, // 40 compilation 11
    {0.42f, 0.9f, 0.95f, -0.11f, 0.21f, 8.49f, 0.06f, 0, 0, 185, 0.2f, 357.76f, 0.09f}, // 41 compilation 12
    {-0.12f, 0.91f, 0.65f, -1.27f, 0.21f, 0, 0.02f, 0, 0, 62, 0.3f, 5, 0.16f}, // 42 compilation 13
    {0.15f, 0.92f, 1.16f, -1.5f, 0.15f, -8.49f, 0.02f, 0, 0, 271, 0.3f, 12.24f, 0.09f}, // 43 compilation 14
    {0.57f, 0.95f, 0.92f, -0.04f, 0.05f, -12, 0.06f, 0, 0, 327, 0.16f, 20, 0.16f}, // 44 compilation 15
    {-0.07f, 0.98f, 0.73f, -0.44f, -0.07f, -8.49f, 0.06f, 0, 0, 176, 0.3f, 28.79f, 0.09f}, // 45 compilation 16
    {0.25f, 1.02f, 0.52f, -1.15f, -0.16f, 0, 0.02f, 0, 0, 219, 0.3f, 39.02f, 0.16f}, // 46 compilation 17
    {0.32f, 1.05f, 1.21f, -1.49f, -0.21f, 8.49f, 0.02f, 0, 0, 137, 0.3f, 51.02f, 0.09f}, // 47 compilation 18
    {0.08f, 1.07f, 1.06f, -1.1f, -0.21f, 12, 0.06f, 0, 0, 318, 0.3f, 65, 0.16f}, // 48 compilation 19
    {0.1f, 1.09f, 0.84f, -1.38f, -0.15f, 8.49f, 0.06f, 0, 0, 167, 0.3f, 81.02f, 0.09f}, // 49 compilation 20
    {0.57f, 1.1f, 0.59f, 0.11f, -0.05f, 0, 0.02f, 0, 0, 57, 0.16f, 99.02f, 0.16f}, // 50 compilation 21
    {0.13f, 1.1f, 1.09f, 0.22f, 0.07f, -8.49f, 0.02f, 0, 0, 72, 0.25f, 118.79f, 0.09f}, // 51 compilation 22
    {0.25f, 1.08f, 1.11f, -0.36f, 0.16f, -12, 0.06f, 0, 0, 184, 0.21f, 140, 0.16f}, // 52 compilation 23
    {0.02f, 1.06f, 0.71f, -1.15f, 0.21f, -8.49f, 0.06f, 0, 0, 283, 0.3f, 162.24f, 0.09f}, // 53 compilation 24
    {0.03f, 1.08f, 0.63f, 0.09f, -0.24f, 0, 0, 0, 0, 185, 0.22f, 350, 0.16f}, // 54 emerald 01
    {0.4f, 1.07f, 0.94f, 0.67f, -0.61f, 0, 0, 0, 0, 342, 0.27f, 75.98f, 0.09f}, // 55 emerald 02
    {0.62f, 0.95f, 0.79f, 0.46f, -0.5f, 0, 0.04f, 0, 0, 42, 0.27f, 135.98f, 0.16f}, // 56 emerald 03
    {0.03f, 0.91f, 0.81f, -0.35f, -0.24f, 0, 0.04f, 0, 0, 5, 0.22f, 170, 0.09f}, // 57 emerald 04
    {0.25f, 1.02f, 0.63f, -0.58f, -0.61f, 0, 0, 0, 0, 65, 0.22f, 204.02f, 0.16f}, // 58 emerald 05
    {0.32f, 1.06f, 1.17f, -0.37f, -0.5f, 0, 0.02f, 0, 0, 125, 0.22f, 264.02f, 0.09f}, // 59 emerald 06
    {-0.12f, 1.14f, 0.32f, 0.67f, 0.21f, 0, 0.12f, 0.08f, 0.2f, 20, 0.11f, 40, 0.22f}, // 60 old_picture 01
    {0.15f, 1.15f, 0.56f, 0.47f, 0.08f, 0, 0.12f, 0.08f, 0.3f, 239.71f, 0.3f, 57.28f, 0.22f}, // 61 old_picture 02
    {0.42f, 1.14f, 0.46f, 0.2f, -0.11f, 0, 0.16f, 0.08f, 0.11f, 99.43f, 0.3f, 64.97f, 0.22f}, // 62 old_picture 03
    {-0.22f, 1.09f, 0.36f, -0.16f, -0.22f, 0, 0.16f, 0.08f, 0.03f, 319.14f, 0.3f, 58.83f, 0.22f}, // 63 old_picture 04
    {-0.2f, 1.03f, 0.3f, -1.5f, -0.16f, 0, 0.12f, 0.08f, 0.01f, 303.86f, 0.3f, 42.24f, 0.22f}, // 64 old_picture 05
    {0.42f, 0.98f, 0.54f, -0.07f, 0.02f, 0, 0.12f, 0.08f, 0.13f, 176.57f, 0.3f, 24.41f, 0.22f}, // 65 old_picture 06
    {-0.17f, 0.95f, 0.42f, -0.97f, 0.18f, 0, 0.16f, 0.08f, 0.02f, 230.29f, 0.3f, 15.23f, 0.22f}, // 66 old_picture 07
    {-0.3f, 0.95f, 0.3f, -1.15f, 0.21f, 0, 0.16f, 0.08f, 0, 118, 0.3f, 19.77f, 0.22f}, // 67 old_picture 08
    {-0.48f, 0.99f, 0.12f, -1.15f, 0.08f, 0, 0.12f, 0.08f, 0, 201.71f, 0.3f, 35.54f, 0.22f}, // 68 old_picture 09
    {-0.32f, 1.05f, 0.62f, -1.5f, -0.11f, 0, 0.12f, 0.08f, 0.04f, 210.43f, 0.3f, 53.77f, 0.22f}, // 69 old_picture 10
    {-0.45f, 1.1f, 0.11f, -1.15f, -0.22f, 0, 0.16f, 0.08f, 0, 61.14f, 0.3f, 64.37f, 0.22f}, // 70 old_picture 11
    {0.02f, 1.15f, 0.23f, -1.5f, -0.16f, 0, 0.16f, 0.08f, 0, 138.86f, 0.3f, 61.46f, 0.22f}, // 71 old_picture 12
    {-0.4f, 1.15f, 0.1f, -1.5f, 0.02f, 0, 0.12f, 0.08f, 0, 0.57f, 0.3f, 46.65f, 0.22f}, // 72 old_picture 13
    {-0.45f, 1.13f, 0.01f, -1.5f, 0.18f, 0, 0.12f, 0.08f, 0, 122.29f, 0.3f, 28.15f, 0.22f}, // 73 old_picture 14
    {-0.57f, 0.95f, 0.52f, 0.22f, 0.21f, 0, 0.14f, 0.02f, 0, 20, 0.11f, 185, 0.16f}, // 74 pastel 01
    {-0.3f, 0.96f, 0.94f, 0.09f, -0.07f, 0, 0.14f, 0.02f, 0, 259, 0.3f, 251.21f, 0.09f}, // 75 pastel 02
    {-0.13f, 0.89f, 0.83f, 0.4f, -0.21f, 0, 0.18f, 0.02f, 0, 110, 0.11f, 305, 0.16f}, // 76 pastel 03
    {-0.5f, 0.81f, 0.52f, 0.13f, 0.07f, 0, 0.18f, 0.02f, 0, 86, 0.3f, 341.21f, 0.09f}, // 77 pastel 04
    {-0.35f, 0.8f, 0.39f, -0.57f, 0.21f, 0, 0.14f, 0.02f, 0, 325, 0.3f, 5, 0.16f}, // 78 pastel 05
    {-0.23f, 0.86f, 0.86f, -1.49f, -0.07f, 0, 0.14f, 0.02f, 0, 107, 0.3f, 28.79f, 0.09f}, // 79 pastel 06
    {-0.45f, 0.95f, 0.61f, -0.75f, -0.21f, 0, 0.18f, 0.02f, 0, 55, 0.3f, 65, 0.16f}, // 80 pastel 07
    {-0.35f, 0.96f, 0.55f, -1.5f, 0.07f, 0, 0.18f, 0.02f, 0, 225, 0.3f, 118.79f, 0.09f}, // 81 pastel 08
    {-0.02f, 1.06f, 0.59f, 0.61f, 0.21f, 6, 0.09f, 0.05f, 0, 20, 0.11f, 185, 0.16f}, // 82 retro 01
    {0.25f, 1.07f, 1.06f, 0.48f, -0.07f, 14.49f, 0.09f, 0.05f, 0, 259, 0.3f, 251.21f, 0.09f}, // 83 retro 02
    {0.42f, 0.99f, 0.94f, 0.79f, -0.21f, -6, 0.13f, 0.05f, 0, 110, 0.11f, 305, 0.16f}, // 84 retro 03
    {0.13f, 0.9f, 0.61f, 0.87f, 0.07f, 14.49f, 0.13f, 0.05f, 0, 252, 0.25f, 341.21f, 0.09f}, // 85 retro 04
    {0.25f, 0.89f, 0.57f, -0.18f, 0.21f, 6, 0.09f, 0.05f, 0, 34, 0.21f, 5, 0.16f}, // 86 retro 05
    {0.37f, 0.96f, 0.85f, -0.05f, -0.07f, -2.49f, 0.09f, 0.05f, 0, 176, 0.3f, 28.79f, 0.09f}, // 87 retro 06
    {-0.12f, 1.05f, 0.83f, -1.06f, -0.21f, 18, 0.13f, 0.05f, 0, 152, 0.3f, 65, 0.16f}, // 88 retro 07
    {0.35f, 1.07f, 0.61f, 0.61f, 0.07f, -2.49f, 0.13f, 0.05f, 0, 72, 0.25f, 118.79f, 0.09f}, // 89 retro 08
    {0.15f, 1, 1.16f, 0.16f, 0.4f, 0, 0.1f, 0, 0, 330, 0.18f, 20, 0.14f}, // 90 sns 197
    {-0.38f, 0.87f, 0.68f, 0.16f, 0.24f, 0, 0.13f, 0, 0, 0, 0, 30, 0.14f}, // 91 sns Ade
    {0.3f, 0.76f, 1.24f, -0.16f, 0, 0, 0, 0, 0, 200, 0.14f, 0, 0}, // 92 sns Ama
    {0.45f, 1, 0.68f, 0.32f, 0, 0, 0.07f, 0, 0, 210, 0.18f, 40, 0.18f}, // 93 sns Ash
    {0.53f, 1.08f, 0.5f, 0.13f, -0.16f, 0, 0.08f, 0, 0, 125, 0.3f, 50, 0.18f}, // 94 sns Bran
    {-0.15f, 0.87f, 0.84f, -0.08f, -0.16f, 0, 0.13f, 0, 0, 150, 0.14f, 0, 0}, // 95 sns Brook
    {0.38f, 1, 0.86f, 0.59f, 0.32f, 0, 0.02f, 0, 0, 77, 0.19f, 30, 0.14f}, // 96 sns Charm
    {0.68f, 1, 1.48f, -0.16f, 0, 0, 0, 0, 0, 200, 0.22f, 35, 0.14f}, // 97 sns Claren
    {-0.23f, 0.92f, 0.44f, -0.11f, 0, 0, 0.1f, 0, 0, 125, 0.3f, 45, 0.11f}, // 98 sns Crem
    {0.7f, 0.92f, 0.63f, -0.3f, 0, 0, 0.05f, 0, 0, 248, 0.3f, 0, 0}, // 99 sns Dog
    {0.3f, 1, 0.6f, 0.72f, 0, 0, 0.1f, 0.05f, 0, 0, 0, 40, 0.22f}, // 100 sns Early
    {-0.5f, 0.84f, 0.46f, -0.89f, 0, 0, 0.18f, 0.04f, 0, 222, 0.3f, 0, 0}, // 101 sns Ging
    {0.3f, 0.76f, 0.86f, 0.67f, 0, 0, 0.07f, 0, 0, 97, 0.15f, 30, 0.11f}, // 102 sns Ginz
    {0.75f, 1.19f, -0.04f, -0.32f, 0, 0, 0.02f, 0, 0.3f, 260, 0.22f, 0, 0}, // 103 sns goth
    {0.53f, 1.05f, 1.32f, 0.64f, 0, 0, 0.02f, 0, 0, 0, 0, 35, 0.18f}, // 104 sns Hef
    {0.22f, 1, 0.93f, 0.75f, 0.16f, 0, 0.02f, 0, 0, 287, 0.27f, 25, 0.18f}, // 105 sns Helen
    {0.28f, 0.9f, 0.81f, -1.07f, 0.08f, 0, 0.02f, 0, 0, 194, 0.2f, 200, 0.14f}, // 106 sns Hud
    {0.47f, 1.05f, 0, -0.7f, 0, 0, 0.02f, 0, 0.24f, 28, 0.3f, 0, 0}, // 107 sns Ink
    {0.23f, 0.92f, 1.03f, -0.03f, -0.16f, 0, 0.02f, 0, 0, 125, 0.3f, 55, 0.14f}, // 108 sns Jun
    {-0.5f, 1, 1.48f, 1.36f, 0.16f, 0, 0.02f, 0, 0, 0, 0, 30, 0.22f}, // 109 sns Kelv
    {-0.15f, 0.76f, 0.56f, -0.59f, -0.08f, 0, 0, 0, 0, 325, 0.3f, 0, 0}, // 110 sns Lar
    {0.65f, 1.1f, 1.38f, -0.97f, 0, 0, 0.02f, 0, 0, 222, 0.3f, 0, 0}, // 111 sns Lo-F
    {0.15f, 0.92f, 0.52f, -0.89f, 0.08f, 0, 0.04f, 0, 0, 163, 0.3f, 0, 0}, // 112 sns Lud
    {0.23f, 1.08f, 0.55f, -1.43f, -0.32f, 0, 0.08f, 0, 0, 250, 0.3f, 0, 0}, // 113 sns Mav
    {-0.2f, 0.9f, 0.91f, -1.5f, 0.32f, 0, 0.02f, 0, 0, 84, 0.3f, 20, 0.18f}, // 114 sns May
    {0.6f, 0.92f, -0.6f, 0, 0, 0, 0.1f, 0.04f, 1, 0, 0, 0, 0}, // 115 sns Moo
    {0.07f, 1, 0.62f, 0.21f, 0.4f, 0, 0.16f, 0, 0, 355, 0.3f, 30, 0.22f}, // 116 sns Nash
    {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // 117 sns normal
    {0.2f, 1, 0.76f, -0.78f, -0.24f, 0, 0, 0, 0, 129, 0.3f, 55, 0.18f}, // 118 sns Perp
    {-0.4f, 0.81f, 0.58f, -0.03f, 0, 0, 0.2f, 0.03f, 0, 194, 0.2f, 0, 0}, // 119 sns Rey
    {0.07f, 0.76f, 0.88f, -1.19f, 0, 0, 0.07f, 0, 0, 250, 0.3f, 40, 0.18f}, // 120 sns Ris
    {-0.5f, 0.87f, 0.71f, -1.5f, 0, 0, 0.13f, 0, 0, 81, 0.3f, 0, 0}, // 121 sns Sier
    {0.15f, 0.88f, 0.97f, -0.75f, 0, 0, 0.02f, 0, 0, 125, 0.3f, 195, 0.11f}, // 122 sns Sky
    {-0.48f, 1, 0.39f, -1.15f, 0.24f, 0, 0.13f, 0, 0, 218, 0.3f, 0, 0}, // 123 sns Slum
    {-0.35f, 0.81f, 0.34f, -1.15f, 0, 0, 0.1f, 0, 0, 293, 0.3f, 30, 0.11f}, // 124 sns Stins
    {0.52f, 1.24f, 0.52f, 0.16f, 0.24f, 0, 0, 0, 0, 280, 0.18f, 0, 0}, // 125 sns Sut
    {0, 1, 1.16f, 0.96f, 0.16f, 0, 0.08f, 0, 0, 350, 0.22f, 35, 0.22f}, // 126 sns Toast
    {-0.33f, 1, 0.75f, -1.15f, 0.16f, 0, 0.09f, 0, 0, 278, 0.3f, 40, 0.18f}, // 127 sns Valen
    {-0.2f, 1, 0.41f, -0.8f, -0.08f, 0, 0.05f, 0, 0, 125, 0.3f, 45, 0.14f}, // 128 sns Vesp
    {-0.45f, 0.81f, 0.46f, -1.5f, -0.24f, 0, 0.1f, 0, 0, 30, 0.3f, 60, 0.22f}, // 129 sns Wald
    {0.33f, 1, 0, -0.7f, 0, 0, 0.07f, 0, 0.24f, 248, 0.3f, 300, 0.11f}, // 130 sns Will
    {0.6f, 1.05f, 1.14f, -1.43f, 0.16f, 0, 0.02f, 0, 0, 70, 0.3f, 50, 0.22f}, // 131 sns X-pr
    {-0.17f, 1, 0.77f, 0.87f, 0.21f, 0, 0.02f, 0, 0, 20, 0.11f, 38, 0.25f}, // 132 sunlight 01
    {-0.5f, 1, 1.43f, 1.04f, 0.05f, 0, 0.02f, 0, 0, 50, 0.2f, 57.43f, 0.25f}, // 133 sunlight 02
    {0.42f, 0.98f, 1.21f, 1.1f, -0.16f, 0, 0.04f, 0, 0, 80, 0.11f, 62.45f, 0.25f}, // 134 sunlight 03
    {0.13f, 0.93f, 0.79f, 1.4f, -0.21f, 0, 0.04f, 0, 0, 207, 0.25f, 49.35f, 0.25f}, // 135 sunlight 04
    {0.1f, 0.92f, 0.74f, 0.54f, -0.05f, 0, 0.02f, 0, 0, 334, 0.21f, 27.83f, 0.25f}, // 136 sunlight 05
    {-0.48f, 0.99f, 1.43f, 0.66f, 0.16f, 0, 0.02f, 0, 0, 170, 0.2f, 13.85f, 0.25f}, // 137 sunlight 06
    {-0.02f, 0.83f, 1.21f, 0.43f, 0.21f, 0, 0.04f, 0, 0, 200, 0.11f, 17.77f, 0.25f}, // 138 sunlight 07
    {0.25f, 0.87f, 0.95f, -0.09f, 0.05f, 0, 0.04f, 0, 0, 64, 0.3f, 36.69f, 0.25f}, // 139 sunlight 08
    {0.37f, 0.93f, 0.59f, 0.2f, -0.16f, 0, 0, 0, 0, 191, 0.26f, 56.58f, 0.25f}, // 140 sunlight 09
    {-0.12f, 0.99f, 1.37f, -0.1f, -0.21f, 0, 0.02f, 0, 0, 124, 0.3f, 62.69f, 0.25f}, // 141 sunlight 10
    {0.1f, 1.01f, 1.07f, -0.64f, -0.05f, 0, 0.04f, 0, 0, 182, 0.3f, 50.5f, 0.25f}, // 142 sunlight 11
    {0.02f, 0.99f, 0.74f, -1.15f, 0.16f, 0, 0.04f, 0, 0, 268, 0.3f, 29.04f, 0.25f}, // 143 sunlight 12
    {0.08f, 0.92f, 0.67f, 1.02f, 0.21f, 0, 0.02f, 0, 0, 117, 0.16f, 185, 0.16f}, // 144 sunshine 01
    {0.2f, 0.93f, 1.5f, 0.52f, 0, 0, 0.02f, 0, 0, 250, 0.3f, 238.63f, 0.09f}, // 145 sunshine 02
    {0.32f, 0.89f, 1.01f, 0.9f, -0.21f, 0, 0.06f, 0, 0, 23, 0.26f, 285.53f, 0.16f}, // 146 sunshine 03
    {-0.07f, 0.82f, 1.08f, 0.77f, -0.13f, 0, 0.06f, 0, 0, 128, 0.2f, 321.53f, 0.09f}, // 147 sunshine 04
    {0.1f, 0.77f, 0.65f, 0.51f, 0.13f, 0, 0.02f, 0, 0, 95, 0.26f, 346.63f, 0.16f}, // 148 sunshine 05
    {0.37f, 0.77f, 1.56f, 0.24f, 0.21f, 0, 0.02f, 0, 0, 200, 0.2f, 5, 0.09f}, // 149 sunshine 06
    {0.03f, 0.82f, 1.22f, -0.66f, 0, 0, 0.06f, 0, 0, 264, 0.3f, 23.37f, 0.16f}, // 150 sunshine 07
    {0.2f, 0.89f, 1.04f, -0.34f, -0.21f, 0, 0.06f, 0, 0, 106, 0.3f, 48.47f, 0.09f}, // 151 sunshine 08
    {0.52f, 0.93f, 0.67f, 0.49f, -0.13f, 0, 0.02f, 0, 0, 45, 0.16f, 84.47f, 0.16f}, // 152 sunshine 09
    {0.08f, 0.92f, 1.25f, 0.75f, 0.13f, 0, 0.02f, 0, 0, 81, 0.25f, 131.37f, 0.09f}, // 153 sunshine 10
    {0.03f, 1.08f, 0.7f, -0.17f, 0.21f, 0, 0, 0, 0, 205, 0.25f, 175, 0.16f}, // 154 turquoise 01
    {0.1f, 1.06f, 1.3f, 0.02f, 0, 0, 0.02f, 0, 0, 241, 0.25f, 196.91f, 0.14f}, // 155 turquoise 02
    {0.52f, 1.05f, 1.06f, -0.29f, -0.21f, 0, 0.04f, 0, 0, 111, 0.3f, 196.11f, 0.16f}, // 156 turquoise 03
    {0.18f, 0.97f, 0.72f, 0.27f, -0.13f, 0, 0.04f, 0, 0, 50, 0.3f, 173.43f, 0.14f}, // 157 turquoise 04
    {0.2f, 0.91f, 0.54f, -0.33f, 0.13f, 0, 0, 0, 0, 280, 0.3f, 152.38f, 0.16f}, // 158 turquoise 05
    {0.22f, 0.94f, 1.15f, -1.5f, 0.21f, 0, 0.02f, 0, 0, 247, 0.3f, 154.77f, 0.14f}, // 159 turquoise 06
    {0.13f, 0.96f, 1.01f, -1.5f, 0, 0, 0.04f, 0, 0, 89, 0.3f, 178.13f, 0.16f}, // 160 turquoise 07
    {0.3f, 1.04f, 0.86f, -1.19f, -0.21f, 0, 0.04f, 0, 0, 291, 0.3f, 198.24f, 0.14f}, // 161 turquoise 08
    {0.27f, 1.06f, 0.54f, -0.7f, -0.13f, 0, 0.02f, 0, 0, 64, 0.3f, 194.26f, 0.16f}, // 162 turquoise 09
    {-0.22f, 1.05f, 1.15f, -1.5f, 0.13f, 0, 0.02f, 0, 0, 31, 0.3f, 170.32f, 0.14f}, // 163 turquoise 10
    {-0.17f, 1.11f, 0.49f, 0.54f, 0.11f, 0, 0.1f, 0.06f, 0, 20, 0.11f, 185, 0.16f}, // 164 vintage 01
    {0.1f, 1.12f, 0.87f, 0.36f, -0.05f, 0, 0.1f, 0.06f, 0, 244, 0.3f, 230, 0.09f}, // 165 vintage 02
    {0.37f, 1.09f, 0.71f, 0.08f, -0.26f, 0, 0.14f, 0.06f, 0, 108, 0.3f, 270.98f, 0.16f}, // 166 vintage 03
    {-0.12f, 1.03f, 0.6f, 0.37f, -0.31f, 0, 0.14f, 0.06f, 0, 304, 0.3f, 305, 0.09f}, // 167 vintage 04
    {0, 0.96f, 0.38f, 0.56f, -0.15f, 0, 0.1f, 0.06f, 0, 71, 0.26f, 330.98f, 0.16f}, // 168 vintage 05
    {0.32f, 0.92f, 0.87f, -0.01f, 0.06f, 0, 0.1f, 0.06f, 0, 4, 0.3f, 350, 0.09f}, // 169 vintage 06
    {-0.22f, 0.92f, 0.59f, 0.11f, 0.11f, 0, 0.14f, 0.06f, 0, 131, 0.26f, 5, 0.16f}, // 170 vintage 07
    {-0.2f, 0.97f, 0.57f, -1.5f, -0.05f, 0, 0.14f, 0.06f, 0, 245, 0.3f, 20, 0.09f}, // 171 vintage 08
    {0.07f, 1.04f, 0.38f, -1.5f, -0.26f, 0, 0.1f, 0.06f, 0, 344, 0.3f, 39.02f, 0.16f}, // 172 vintage 09
    {-0.27f, 1.1f, 0.81f, -1.12f, -0.31f, 0, 0.1f, 0.06f, 0, 152, 0.3f, 65, 0.09f}, // 173 vintage 10
    {0.05f, 1.12f, 0.57f, -0.26f, -0.15f, 0, 0.14f, 0.06f, 0, 85, 0.3f, 99.02f, 0.16f}, // 174 vintage 11
    {-0.23f, 1.1f, 0.42f, -1.15f, 0.06f, 0, 0.14f, 0.06f, 0, 130, 0.3f, 140, 0.09f}, // 175 vintage 12
    {-0.02f, 1.03f, 0.73f, 0.8f, 0.06f, 0, 0, 0, 0, 20, 0.11f, 52, 0.27f}, // 176 yellow_topaz 01
    {0.05f, 1.01f, 1.37f, 1.04f, -0.31f, 0, 0.02f, 0, 0, 80, 0.2f, 76.45f, 0.27f}, // 177 yellow_topaz 02
    {0.42f, 0.9f, 1.16f, 0.82f, -0.2f, 0, 0.04f, 0, 0, 140, 0.11f, 41.83f, 0.27f}, // 178 yellow_topaz 03
    {0.13f, 0.86f, 0.76f, 0.72f, 0.06f, 0, 0.04f, 0, 0, 297, 0.25f, 31.77f, 0.27f}, // 179 yellow_topaz 04
    {0.35f, 0.97f, 0.59f, 0.48f, -0.31f, 0, 0, 0, 0, 357, 0.16f, 70.58f, 0.27f}, // 180 yellow_topaz 05
    {0.32f, 1.03f, 1.31f, 0, -0.2f, 0, 0.02f, 0, 0, 154, 0.3f, 64.5f, 0.27f}, // 181 yellow_topaz 06
};
static_assert(std::size(kLooks) == 182);

using Vec3 = std::array<float, 3>;

float ToLinear(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToSrgb(float c)
{
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

float Luma(const Vec3& c)
{
    return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2];
}

// Fully saturated colour of a hue in degrees, less its mean: a pure tint.
Vec3 HueOffset(float degrees)
{
    Vec3 c;
    for (int i = 0; i < 3; ++i) {
        const float k = std::fmod(degrees / 60.0f + (i == 0 ? 5.0f : i == 1 ? 3.0f : 1.0f), 6.0f);
        c[i] = 1.0f - std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
    }
    const float mean = (c[0] + c[1] + c[2]) / 3.0f;
    return {c[0] - mean, c[1] - mean, c[2] - mean};
}

Vec3 Apply(const LookRecipe& k, Vec3 s)
{
    if (k.hue != 0.0f) {
        // Rotation about the grey axis (Rodrigues).
        const float a = k.hue * 3.14159265f / 180.0f;
        const float cs = std::cos(a), sn = std::sin(a), t = (1.0f - cs) / 3.0f, r = std::sqrt(1.0f / 3.0f) * sn;
        const Vec3 in = s;
        s[0] = in[0] * (cs + t) + in[1] * (t - r) + in[2] * (t + r);
        s[1] = in[0] * (t + r) + in[1] * (cs + t) + in[2] * (t - r);
        s[2] = in[0] * (t - r) + in[1] * (t + r) + in[2] * (cs + t);
    }
    if (k.temp != 0.0f || k.tint != 0.0f) {
        Vec3 gain = {1.0f + 0.2f * k.temp, 1.0f - 0.16f * k.tint, 1.0f - 0.2f * k.temp};
        const float top = std::max({gain[0], gain[1], gain[2]});
        for (int i = 0; i < 3; ++i)
            s[i] = ToSrgb(ToLinear(std::clamp(s[i], 0.0f, 1.0f)) * gain[i] / top);
    }
    {
        const float y = Luma(s);
        const float sat = k.sat * (1.0f - k.mono);
        for (float& c : s)
            c = y + (c - y) * sat;
    }
    for (float& c : s) {
        c = std::clamp(c, 0.0f, 1.0f);
        c += k.contrast * (c * c * (3.0f - 2.0f * c) - c);
        c = std::pow(std::clamp(c, 0.0f, 1.0f), k.gamma);
    }
    if (k.shAmt != 0.0f || k.hiAmt != 0.0f) {
        const float y = std::clamp(Luma(s), 0.0f, 1.0f);
        const float shadow = 4.0f * y * (1.0f - y) * (1.0f - y) * k.shAmt;
        const float light = 4.0f * y * y * (1.0f - y) * k.hiAmt;
        const Vec3 sh = HueOffset(k.shHue), hi = HueOffset(k.hiHue);
        for (int i = 0; i < 3; ++i)
            s[i] += shadow * sh[i] + light * hi[i];
    }
    for (float& c : s)
        c = std::clamp(k.fade + std::clamp(c, 0.0f, 1.0f) * (1.0f - k.fade - k.whites), 0.0f, 1.0f);
    return s;
}

} // namespace color_lookup

QImage DrawColorLookup(const ArtEntry& entry)
{
    using namespace color_lookup;
    if (entry.index < 0 || entry.index >= static_cast<int>(std::size(kLooks)))
        return {};
    const LookRecipe& look = kLooks[entry.index];
    QImage image(512, 512, QImage::Format_RGB32);
    for (int b = 0; b < 64; ++b) {
        const int ox = (b % 8) * 64, oy = (b / 8) * 64;
        for (int g = 0; g < 64; ++g) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(oy + g)) + ox;
            for (int r = 0; r < 64; ++r) {
                const Vec3 out = Apply(look, {r / 63.0f, g / 63.0f, b / 63.0f});
                line[r] = qRgb(static_cast<int>(std::lround(out[0] * 255.0f)), static_cast<int>(std::lround(out[1] * 255.0f)),
                               static_cast<int>(std::lround(out[2] * 255.0f)));
            }
        }
    }
    return image;
}

} // namespace effectart
