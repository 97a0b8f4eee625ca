// The value ids of the video effect kinds without a geometry family as the
// host interface publishes them: for each kind, every id with its framework
// property and type, and the properties a split or clone writes, in write
// order. Written out here, apart from the engine's own rows, so that the tests
// check those rows against the published catalogue.
#pragma once

#include <array>

namespace vxtest {

// One published value of one effect kind. Kind and id together make the key, because the ids start
// again at 100 in each kind and run on without gaps: kind 8 has 100 to 111, kind 18 has just 100.
// Neither an id nor a property name is enough alone: id 100 is "mirror" in kind 1 and "flip" in
// kind 2, while "intensity" is id 100 in kind 19 but 104 in kind 9.
struct CatalogueValue {
    // Rows of one kind stand together and the kinds rise through the table, but their numbers have
    // gaps: 3, 11, 12, 13, 17 and 36 have no rows here. A kind therefore cannot serve as an index
    // into either table and has to be searched for. Kind 4, for example, is the third entry of the
    // copy table, at index 2.
    int kind;
    // The last id of a kind is 99 plus its number of rows: kind 6 has 14 rows, so it ends at 113.
    // The ids do not settle the order in which a copy writes: in kind 7 Color1 is 110 and
    // Single.Line is 111, yet the copy writes Single.Line first.
    int id;
    // The spelling follows no single pattern and is part of the data: kind 38 has plain "air" and
    // "speed" where kind 4 has "Particle.Confetti.Air" and "Particle.Confetti.Speed". The pointer
    // refers to a string literal, which lives as long as the program and is not to be freed. Two
    // names have to be compared by their characters, since equal literals need not share an
    // address.
    const char* property;
    // The type belongs to the row and not to the property name: "offset" is false in kind 5 but
    // true in kinds 9 and 10, so choosing the type by name would go wrong. Ten of the 206 rows are
    // true, among them all four rows for "Input.Gamma".
    bool isFloat;
};

// The properties of one kind as a single ordered list, with one row per kind. The list holds the
// same names as the kind's rows in kVideoCatalogue, so the two tables have to change together: a
// value added to one alone makes them disagree. What this type adds is the order. It matters in
// kind 7, where Single.Line comes before Color1 against their ids; in the other kinds the list
// follows the ids.
struct CatalogueCopy {
    // The same number as in CatalogueValue, but found once in this table and once per value in the
    // other: kind 28 has ten value rows and one copy row. This makes the copy table the shorter
    // way to a list of the kinds, and the export test gathers its kinds from here.
    int kind;
    // Property names separated by "|", in the order a copy writes them.
    const char* order;
};

// clang-format off
inline constexpr std::array<CatalogueValue, 206> kVideoCatalogue{{
    {1, 100, "mirror", false},
    {1, 101, "invert", false},
    {2, 100, "flip", false},
    {4, 100, "Particle.Confetti.Bokeh_Count", false},
    {4, 101, "Particle.Confetti.Bokeh_Size", false},
    {4, 102, "Particle.Confetti.Speed", false},
    {4, 103, "Particle.Confetti.Direction", false},
    {4, 104, "Particle.Confetti.Air", false},
    {5, 100, "type", false},
    {5, 101, "offset", false},
    {5, 102, "sub.type", false},
    {5, 103, "bShow", false},
    {6, 100, "Particle.FloatShape.Count", false},
    {6, 101, "Particle.FloatShape.Type", false},
    {6, 102, "Particle.FloatShape.Speed", false},
    {6, 103, "Particle.FloatShape.RandomColorType", false},
    {6, 104, "Particle.FloatShape.BlurIntensity", false},
    {6, 105, "Particle.FloatShape.Exposure", false},
    {6, 106, "Particle.FloatShape.RotateSpeed", false},
    {6, 107, "Particle.FloatShape.Hovering", false},
    {6, 108, "Particle.FloatShape.Size", true},
    {6, 109, "Particle.FloatShape.Gamma", true},
    {6, 110, "Particle.FloatShape.SpawnWidth", true},
    {6, 111, "Particle.FloatShape.X_Pos", false},
    {6, 112, "Particle.FloatShape.Y_Pos", false},
    {6, 113, "Color1", false},
    {7, 100, "count", false},
    {7, 101, "size", false},
    {7, 102, "type", false},
    {7, 103, "speed", false},
    {7, 104, "life.time", false},
    {7, 105, "color.type", false},
    {7, 106, "rotate.speed", false},
    {7, 107, "intensity", false},
    {7, 108, "pos_x", false},
    {7, 109, "pos_y", false},
    {7, 110, "Color1", false},
    {7, 111, "Single.Line", false},
    {8, 100, "diagonal.slope.sliding01.nLineWidth", false},
    {8, 101, "diagonal.slope.sliding01.nAngle", false},
    {8, 102, "diagonal.slope.sliding01.nFeatherPct", false},
    {8, 103, "diagonal.slope.sliding01.nSpeed", false},
    {8, 104, "diagonal.slope.sliding01.nZoomFactor", false},
    {8, 105, "diagonal.slope.sliding01.nEaseFuncType", false},
    {8, 106, "diagonal.slope.sliding01.bReverseMoveDirection", false},
    {8, 107, "diagonal.slope.sliding01.bDoubleLine", false},
    {8, 108, "diagonal.slope.sliding01.bAlphaApplied", false},
    {8, 109, "Color1", false},
    {8, 110, "Color2", false},
    {8, 111, "repeat", false},
    {9, 100, "LineWidth", false},
    {9, 101, "RotateAngle", false},
    {9, 102, "feather", false},
    {9, 103, "speed", false},
    {9, 104, "intensity", false},
    {9, 105, "ease.func.type", false},
    {9, 106, "double", false},
    {9, 107, "Alpha.Applied", false},
    {9, 108, "Color1", false},
    {9, 109, "repeat", false},
    {9, 110, "offset", true},
    {10, 100, "direction.type", false},
    {10, 101, "intensity", false},
    {10, 102, "speed", false},
    {10, 103, "Alpha.Applied", false},
    {10, 104, "Color1", false},
    {10, 105, "repeat", false},
    {10, 106, "offset", true},
    {14, 100, "Input.Black", false},
    {14, 101, "Input.White", false},
    {14, 102, "Input.Gamma", true},
    {14, 103, "Output.Black", false},
    {14, 104, "Output.White", false},
    {15, 100, "kelvin_temp", false},
    {15, 101, "WB_tint_Q", false},
    {15, 102, "WB_tint_I", false},
    {15, 103, "contrast", false},
    {15, 104, "temperature_intensity", false},
    {16, 100, "speed", false},
    {16, 101, "size", false},
    {16, 102, "intensity", false},
    {18, 100, "out.effect.duration", true},
    {19, 100, "intensity", false},
    {19, 101, "Color1", false},
    {20, 100, "intensity", false},
    {21, 100, "intensity", false},
    {22, 100, "type", false},
    {22, 101, "intensity", false},
    {22, 102, "pos_x", false},
    {22, 103, "pos_y", false},
    {23, 100, "gray", false},
    {24, 100, "hue", false},
    {24, 101, "width", false},
    {24, 102, "invert", false},
    {24, 103, "bShow", false},
    {25, 100, "intensity", false},
    {25, 101, "invert", false},
    {25, 102, "Color1", false},
    {25, 103, "intensity_02", false},
    {25, 104, "Color.Blend.Type", false},
    {26, 100, "intensity", false},
    {26, 101, "intensity_02", false},
    {26, 102, "Color1", false},
    {26, 103, "use.color", false},
    {26, 104, "Color.Blend.Type", false},
    {27, 100, "brightness", false},
    {27, 101, "contrast", false},
    {28, 100, "shadows.r", false},
    {28, 101, "shadows.g", false},
    {28, 102, "shadows.b", false},
    {28, 103, "midtones.r", false},
    {28, 104, "midtones.g", false},
    {28, 105, "midtones.b", false},
    {28, 106, "highlights.r", false},
    {28, 107, "highlights.g", false},
    {28, 108, "highlights.b", false},
    {28, 109, "Preserve.Luminosity", false},
    {29, 100, "lift", false},
    {29, 101, "gain", false},
    {29, 102, "Input.Gamma", true},
    {30, 100, "exposure", false},
    {31, 100, "threshold", false},
    {31, 101, "softness", false},
    {31, 102, "Color1", false},
    {31, 103, "Color2", false},
    {32, 100, "size", false},
    {33, 100, "size", false},
    {34, 100, "intensity", false},
    {34, 101, "frequency", false},
    {34, 102, "gray", false},
    {34, 103, "shake", false},
    {34, 104, "flicker", false},
    {34, 105, "blotches", false},
    {34, 106, "grain", false},
    {34, 107, "vignette", false},
    {35, 100, "intensity", false},
    {35, 101, "Alpha.Applied", false},
    {37, 100, "amount", false},
    {37, 101, "intensity", false},
    {37, 102, "speed", false},
    {37, 103, "bShow", false},
    {37, 104, "Color1", false},
    {38, 100, "amount", false},
    {38, 101, "size", false},
    {38, 102, "RotateAngle", false},
    {38, 103, "air", false},
    {38, 104, "speed", false},
    {38, 105, "intensity", false},
    {38, 106, "bShow", false},
    {39, 100, "intensity", false},
    {39, 101, "intensity_02", false},
    {39, 102, "Input.Gamma", true},
    {40, 100, "intensity", false},
    {40, 101, "intensity_02", false},
    {41, 100, "exposure", false},
    {41, 101, "group.type", false},
    {41, 102, "sub.type", false},
    {41, 103, "Input.Gamma", true},
    {42, 100, "amount", false},
    {42, 101, "RotateAngle", false},
    {42, 102, "bShow", false},
    {42, 103, "intensity", false},
    {42, 104, "bShow02", false},
    {42, 105, "interval", false},
    {43, 100, "amount", false},
    {43, 101, "RotateAngle", false},
    {43, 102, "bShow", false},
    {43, 103, "intensity", false},
    {43, 104, "bShow02", false},
    {43, 105, "interval", false},
    {44, 100, "offset.x", false},
    {44, 101, "offset.y", false},
    {45, 100, "intensity", false},
    {46, 100, "amount", false},
    {46, 101, "Color1", false},
    {46, 102, "Color2", false},
    {47, 100, "intensity", false},
    {48, 100, "vibrance", false},
    {48, 101, "saturation", false},
    {49, 100, "use.hue", false},
    {49, 101, "skin.tone", false},
    {49, 102, "skin.threshold", false},
    {49, 103, "skin.hue", false},
    {50, 100, "count", false},
    {50, 101, "Bezel.Intensity", false},
    {50, 102, "Flat.Pannel", false},
    {51, 100, "count", false},
    {52, 100, "type", false},
    {52, 101, "intensity", false},
    {52, 102, "RotateAngle", false},
    {52, 103, "pos_x", false},
    {52, 104, "pos_y", false},
    {53, 100, "type", false},
    {53, 101, "intensity", false},
    {53, 102, "threshold", false},
    {53, 103, "softness", false},
    {53, 104, "invert", false},
    {53, 105, "opacity", false},
    {53, 106, "Color1", false},
    {53, 107, "Color2", false},
    {54, 100, "type", false},
    {54, 101, "count", false},
    {54, 102, "intensity", false},
    {54, 103, "RotateAngle", false},
    {54, 104, "pos_x", false},
    {54, 105, "pos_y", false},
}};

// Holds each kind of kVideoCatalogue once, in the same rising order. The size is written out by
// hand: a 49th row would not compile, but taking a row away without lowering the size still does.
// The array would then end in an element with kind 0 and a null order, which code that splits the
// string would read through. As the table is inline, the test sources that include this header
// share one object instead of holding a copy each.
inline constexpr std::array<CatalogueCopy, 48> kVideoCatalogueCopies{{
    {1, "mirror|invert"}, // Mirror
    {2, "flip"}, // Flip
    {4, "Particle.Confetti.Bokeh_Count|Particle.Confetti.Bokeh_Size|Particle.Confetti.Speed|Particle.Confetti.Direction|Particle.Confetti.Air"}, // ParticleConfetti
    {5, "type|offset|sub.type|bShow"}, // Screen4Screen
    {6, "Particle.FloatShape.Count|Particle.FloatShape.Type|Particle.FloatShape.Speed|Particle.FloatShape.RandomColorType|Particle.FloatShape.BlurIntensity|Particle.FloatShape.Exposure|Particle.FloatShape.RotateSpeed|Particle.FloatShape.Hovering|Particle.FloatShape.Size|Particle.FloatShape.Gamma|Particle.FloatShape.SpawnWidth|Particle.FloatShape.X_Pos|Particle.FloatShape.Y_Pos|Color1"}, // ParticleFloatShape
    {7, "count|size|type|speed|life.time|color.type|rotate.speed|intensity|pos_x|pos_y|Single.Line|Color1"}, // ParticleFloatShape02
    {8, "diagonal.slope.sliding01.nLineWidth|diagonal.slope.sliding01.nAngle|diagonal.slope.sliding01.nFeatherPct|diagonal.slope.sliding01.nSpeed|diagonal.slope.sliding01.nZoomFactor|diagonal.slope.sliding01.nEaseFuncType|diagonal.slope.sliding01.bReverseMoveDirection|diagonal.slope.sliding01.bDoubleLine|diagonal.slope.sliding01.bAlphaApplied|Color1|Color2|repeat"}, // DiagonalSlopeSliding01
    {9, "LineWidth|RotateAngle|feather|speed|intensity|ease.func.type|double|Alpha.Applied|Color1|repeat|offset"}, // DiagonalSlopeSliding02
    {10, "direction.type|intensity|speed|Alpha.Applied|Color1|repeat|offset"}, // DiagonalSlopeSliding03
    {14, "Input.Black|Input.White|Input.Gamma|Output.Black|Output.White"}, // ColorLevel
    {15, "kelvin_temp|WB_tint_Q|WB_tint_I|contrast|temperature_intensity"}, // WhiteBalance
    {16, "speed|size|intensity"}, // RainDrops
    {18, "out.effect.duration"}, // CRTTurnOff
    {19, "intensity|Color1"}, // ColorMonochrome
    {20, "intensity"}, // Blur
    {21, "intensity"}, // Sharpen
    {22, "type|intensity|pos_x|pos_y"}, // BlurCollects
    {23, "gray"}, // Invert
    {24, "hue|width|invert|bShow"}, // Isolate
    {25, "intensity|invert|Color1|intensity_02|Color.Blend.Type"}, // Emboss01
    {26, "intensity|intensity_02|Color1|use.color|Color.Blend.Type"}, // Emboss02
    {27, "brightness|contrast"}, // BrightnessNContrast
    {28, "shadows.r|shadows.g|shadows.b|midtones.r|midtones.g|midtones.b|highlights.r|highlights.g|highlights.b|Preserve.Luminosity"}, // ColorBalance
    {29, "lift|gain|Input.Gamma"}, // LiftGainGamma
    {30, "exposure"}, // Exposure
    {31, "threshold|softness|Color1|Color2"}, // Duotone
    {32, "size"}, // Mosaic
    {33, "size"}, // Billboard
    {34, "intensity|frequency|gray|shake|flicker|blotches|grain|vignette"}, // OldVideo
    {35, "intensity|Alpha.Applied"}, // RGBNoise
    {37, "amount|intensity|speed|bShow|Color1"}, // Snow01
    {38, "amount|size|RotateAngle|air|speed|intensity|bShow"}, // Snow02
    {39, "intensity|intensity_02|Input.Gamma"}, // Cartoon01
    {40, "intensity|intensity_02"}, // Cartoon02
    {41, "exposure|group.type|sub.type|Input.Gamma"}, // ColorLookupTable
    {42, "amount|RotateAngle|bShow|intensity|bShow02|interval"}, // Rain01
    {43, "amount|RotateAngle|bShow|intensity|bShow02|interval"}, // Rain02
    {44, "offset.x|offset.y"}, // Beautify01
    {45, "intensity"}, // Beautify02
    {46, "amount|Color1|Color2"}, // Tint
    {47, "intensity"}, // Luminance
    {48, "vibrance|saturation"}, // Vibrance
    {49, "use.hue|skin.tone|skin.threshold|skin.hue"}, // SkinTone
    {50, "count|Bezel.Intensity|Flat.Pannel"}, // VideoWall01
    {51, "count"}, // VideoWall02
    {52, "type|intensity|RotateAngle|pos_x|pos_y"}, // BumpMappingGrunge
    {53, "type|intensity|threshold|softness|invert|opacity|Color1|Color2"}, // BumpMappingGrunge02
    {54, "type|count|intensity|RotateAngle|pos_x|pos_y"}, // BumpMappingSeamless
}};
// clang-format on

} // namespace vxtest
