/*
 * Builds the preset rows of the shipped databases in memory and hands them out by database name.
 * Effect, overlay and transition rows start from lists of engine classes: a class's kind is looked
 * up in the program's records for its id, and words in its name pick the table it goes to. Shapes,
 * stickers, texts, backgrounds and samples come from constant arrays instead, where a position or
 * number is the identity. A title id is a fixed base plus that kind, index or number, so
 * renumbering or reordering a source changes ids that other data refers to. ZE_ShippedTexts walks
 * the same tables, which keeps the stored title ids and the names in step.
 */
#include "ShippedRows.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "VXTransitionKinds.h"
#include "VXVideoEffectKinds.h"
#include "ZEEIFEffectRecords.h"

namespace {

// One class as the kind lists give it. The kind joins it to the program's records and also offsets
// its text and picture ids, while the name is used both for grouping and for making the title.
struct SClass {
    int kind;
    const char* name;
    // Copied into the row as it stands; qvdbthumbs finds the class to draw by this string and
    // passes over a non-shape row whose service is empty.
    const char* service;
};

// Turns an entry of a kind list into an SClass, with the class name made a string. The video list
// passes a fourth argument, family, which is dropped here; the other two lists pass three, hence
// two macros.
#define VX_ROW4(kind, Name, service, family) {kind, #Name, service},
#define VX_ROW3(kind, Name, service) {kind, #Name, service},
// Rows keep the order of this list within their table, because Grouped appends them as it walks
// the array.
const SClass kVideo[] = {VX_VIDEO_EFFECT_KINDS(VX_ROW4)};
const SClass kTransFilters[] = {VX_TRANSFILTER_KINDS(VX_ROW3)};
const SClass kTransitions[] = {VX_TRANSITION_KINDS(VX_ROW3)};
#undef VX_ROW4
#undef VX_ROW3

// The colour and audio classes (kinds 1-6 and 1-4 of their categories).
const SClass kColour[] = {{1, "CVXCFilterSepia", "VXGLVF.sepia"},
                          {2, "CVXCFilterGray", "VXGLVF.grayscale"},
                          {3, "CVXCFilterBrightness", "VXGLVF.brightness"},
                          {4, "CVXCFilterSaturation", "VXGLVF.Saturation"},
                          {5, "CVXCFilterMultiLevelThreshold", "VXGLVF.Multilevel.Threshold"},
                          {6, "CVXCFilterHueSaturationBrightness", "VXGLVF.Hue.Saturation.Brightness"}};
const SClass kAudio[] = {{1, "CVXAEFilterFadeIn", ""}, {2, "CVXAEFilterFadeOut", ""}, {3, "CVXAEFilterGain", ""},
                         {4, "CVXAEFilterAudioWave", ""}};

// The program's effect id of an engine class, the id its wrapper factory
// takes and the rows carry (-1: none): the first id of the class's records
// (a class of several ids, such as the colour lookup tables or a
// transition with variants, is listed by its first).
template <typename Records>
int FirstIdOfKind(const Records& records, int kind)
{
    // Works on both record shapes: runs, which cover several consecutive ids and have firstId, and
    // single records, which have just id. The first match in record order wins, so the order of
    // the record tables decides which id stands for a class.
    for (const auto& record : records)
        if (record.kind == kind) {
            // Since this is a template, the branch not taken is not instantiated, so a run type
            // needs no id member and a plain record needs no firstId.
            if constexpr (requires { record.firstId; })
                return record.firstId;
            else
                return record.id;
        }
    // Grouped leaves out a class that gets -1, so an engine class the program has no record for is
    // not listed.
    return -1;
}
int VideoId(int kind) { return FirstIdOfKind(kZEVideoEffectRecords, kind); }
int ColourId(int kind) { return FirstIdOfKind(kZEColorFilterRecords, kind); }
int AudioId(int kind) { return FirstIdOfKind(kZEAudioFilterRecords, kind); }
// Trans-filters and transitions are stored as runs, so a class with several variants is listed
// once, under the first id of its first run.
int TransFilterId(int kind) { return FirstIdOfKind(kZETransFilterRuns, kind); }
int TransitionId(int kind) { return FirstIdOfKind(kZETransitionRuns, kind); }

// The text ids of the names: base + kind.
constexpr int kColourTexts = 8300, kAudioTexts = 8310, kVideoTexts = 8400, kTransFilterTexts = 8600,
              kTransitionTexts = 8700;
// Their pictures: ZE_SHIPPED_THUMBS + base + kind.
constexpr int kVideoThumbs = 0, kColourThumbs = 300, kTransFilterThumbs = 400, kTransitionThumbs = 500,
              kStickerThumbs = 600, kShapeThumbs = 700, kBackgroundThumbs = 800, kSampleThumbs = 900;

// A category by the words a class name holds ("=name": the whole name); the
// first match wins, the group without words takes the rest.
struct SGroup {
    // Becomes the name of the SShippedTable built from this group.
    const char* table;
    std::vector<const char*> words;
};

// Returns the index of the group a class belongs to. Words are searched for in the full class
// name, prefix included, and case counts. Groups are tried in order, so a name that fits two goes
// to the earlier: "CVXVEFilterBlur" equals a word of Basic and stops there, though Blur would also
// match it.
int GroupOf(const std::vector<SGroup>& groups, const std::string& name)
{
    // With no wordless group in the list, an unmatched name falls into the first table; for
    // trans-filters, whose groups all have words, that is "Fade".
    int rest = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        // Only remembers the wordless group and goes on, so groups listed after it can still claim
        // the name. If several had no words, the last would take the rest.
        if (groups[g].words.empty())
            rest = int(g);
        // A leading '=' asks for equality with the text after it, which is why the comparison uses
        // word + 1; other words match anywhere in the name.
        for (const char* word : groups[g].words)
            if (word[0] == '=' ? name == word + 1 : name.find(word) != std::string::npos)
                return int(g);
    }
    return rest;
}

// Turns a class list into one table per group. Both ids of a row come from its kind: a video class
// of kind 5 gets title id 8400 + 5 = 8405 and picture 20000 + 0 + 5 = 20005. A class whose name
// holds a skip word, or that has no program id, yields no row.
std::vector<SShippedTable> Grouped(const std::vector<SGroup>& groups, int type, const SClass* classes, size_t count,
                                   int (*idOf)(int kind), const char* prefix, int textBase, int thumbBase,
                                   const std::vector<std::string>& skip = {})
{
    std::vector<SShippedTable> tables;
    // The tables are created first, one per group and in the same order, so that the index from
    // GroupOf also selects the table. A group that no class matches remains as an empty table.
    for (const SGroup& group : groups)
        tables.push_back({group.table, {}});
    for (size_t i = 0; i < count; ++i) {
        const std::string name = classes[i].name;
        bool skipped = false;
        for (const std::string& word : skip)
            skipped = skipped || name.find(word) != std::string::npos;
        const int id = idOf(classes[i].kind);
        // The id test must come before the row is made: -1 is a "not found" mark here, not an id
        // to store.
        if (!skipped && id >= 0)
            tables[size_t(GroupOf(groups, name))].rows.push_back({type, id, ZE_TitleFromClassName(name, prefix),
                                                                  textBase + classes[i].kind, classes[i].service,
                                                                  ZE_SHIPPED_THUMBS + thumbBase + classes[i].kind});
    }
    return tables;
}

// Video effects that lay something over the picture: the overlay page's.
const std::vector<std::string> kOverlayWords = {"Particle", "Confetti", "Petals", "Sparks", "LightLeak", "Bokeh",
                                                "Snow", "Rain", "Garland", "Grunge", "BumpMapping", "MakeBorder",
                                                "Space", "Overlay", "Stripes", "Heart"};

// Effects are the video classes that hold no overlay word, plus the colour and audio classes added
// by hand afterwards.
std::vector<SShippedTable> Effects()
{
    // The order matters twice. Earlier groups win when words overlap, and the code below addresses
    // Colour as tables[1] and Audio as tables[10], so inserting or moving a group means changing
    // those indexes. The control character given to Audio cannot occur in a class name; it keeps
    // that group from being wordless, which would make it take the rest in place of "Art".
    const std::vector<SGroup> groups = {
        {"Basic", {"=CVXVEFilterMirror", "=CVXVEFilterFlip", "=CVXVEFilterTransform", "=CVXVEFilterBlur"}},
        {"Colour", {"Color", "Balance", "Tint", "Luminance", "Vibrance", "Skin", "tone", "Exposure", "Brightness",
                    "Gamma", "Toning", "Posterize", "Invert", "Isolate", "Sepia", "Gray", "Saturation", "Threshold"}},
        {"Blur", {"Blur", "Sharpen", "Gauss", "OutFocus", "DeNoise"}},
        {"Distort", {"Wave", "Warp", "Sphere", "Cylinder", "Cube", "Stretch", "Swirl", "Magnifying", "Displace",
                     "Perspective", "Wiggle", "Shake", "Trembling", "Pendulum", "Crop", "Zoom", "Flag", "Page"}},
        {"Stylise", {"Emboss", "Cartoon", "Mosaic", "Halftone", "Billboard", "Rotoscope", "Impasto", "Crosshatch",
                     "Neon", "WaterColor", "Ink", "Warhol"}},
        {"Light", {"Glow", "Bloom", "Halo", "Light", "Brilliant", "Vignette", "Flame", "Shadow"}},
        {"Film", {"OldVideo", "Film", "Grain", "Leter", "ScanLine", "Blinking", "Flicker", "Fade"}},
        {"Retro", {"OldTV", "TVNoise", "CRT", "ToyCamera", "VideoWall", "Screen"}},
        {"Glitch", {"Glitch", "Noise"}},
        {"Art", {}},
        {"Audio", {"\x01"}}, // filled from the audio classes below
    };
    std::vector<SShippedTable> tables = Grouped(groups, 1, kVideo, std::size(kVideo), VideoId, "CVXVEFilter", kVideoTexts, kVideoThumbs, kOverlayWords);
    // Colour classes go in front of the video effects already in the table. The insert position is
    // the class's own index in kColour, found by pointer difference, so Sepia lands at 0, Gray at
    // 1 and so on; inserting each at begin() would reverse them. Their type is 0, with ids from
    // the colour records.
    for (const SClass& colour : kColour)
        tables[1].rows.insert(tables[1].rows.begin() + (&colour - kColour),
                              {0, ColourId(colour.kind), ZE_TitleFromClassName(colour.name, "CVXCFilter"), kColourTexts + colour.kind,
                               colour.service, ZE_SHIPPED_THUMBS + kColourThumbs + colour.kind});
    // Audio rows have type 2, no service and picture id 0, so qvdbthumbs draws nothing for them.
    for (const SClass& audio : kAudio)
        if (audio.kind != 4) // the wave is a picture of the sound, not an effect on it
            tables[10].rows.push_back({2, AudioId(audio.kind), ZE_TitleFromClassName(audio.name, "CVXAEFilter"), kAudioTexts + audio.kind, "", 0});
    return tables;
}

// Picks the video classes that Effects skips, by the same kOverlayWords, so a class with a program
// id is in one of the two databases and not in both. Type, id, title id and picture id are formed
// as for an effect.
std::vector<SShippedTable> Overlays()
{
    // These words only sort what kOverlayWords has let in. A class that came in by "Grunge" or
    // "BumpMapping" alone matches none of them and goes to "Textures".
    const std::vector<SGroup> groups = {
        {"Frames", {"MakeBorder", "Stripes", "Overlay"}},
        {"Particles", {"Particle", "Confetti", "Petals", "Sparks", "Garland", "Heart", "Space"}},
        {"LightLeaks", {"LightLeak"}},
        {"Bokeh", {"Bokeh"}},
        {"Weather", {"Snow", "Rain"}},
        {"Textures", {}},
    };
    std::vector<SClass> overlays;
    for (const SClass& effect : kVideo)
        for (const std::string& word : kOverlayWords)
            if (std::string(effect.name).find(word) != std::string::npos) {
                overlays.push_back(effect);
                // One matching word is enough; without the break a class whose name holds two
                // overlay words would be listed twice.
                break;
            }
    return Grouped(groups, 1, overlays.data(), overlays.size(), VideoId, "CVXVEFilter", kVideoTexts, kVideoThumbs);
}

// The categories shared by trans-filters and transitions, which keeps their common tables in the
// same order. Transitions get two more at the end, the last of them wordless to catch unmatched
// classes.
std::vector<SGroup> UnitGroups(bool transitions)
{
    std::vector<SGroup> groups = {
        {"Fade", {"Fade", "Melt"}},
        {"Wipe", {"Wipe", "Blind", "Doorway"}},
        {"Slide", {"Push", "Pull", "Cover", "Shift", "Slide", "Split"}},
        {"Spin", {"Rotate"}},
        {"Zoom", {"Zoom", "FishEye", "Warp"}},
        {"Shape", {"OpenClose", "Circle", "Heart", "Diamond", "Ellipse", "Spread"}},
        {"Blur", {"Sprinkle", "Morph"}},
        {"Light", {"Flying", "Luminance"}},
        {"Glitch", {"Pixelate", "Doom"}},
        {"ThreeD", {"Cube", "Swap"}},
    };
    if (transitions) {
        groups.push_back({"Blend", {"Blend", "Matte", "Displacement"}});
        groups.push_back({"Other", {}});
    }
    return groups;
}

// The object pages' presets. Shapes: one row per sub-id of the engine's
// shape units, in sub-id order. Stickers: one table per folder of the
// sticker pack, the sub-type being the sticker's index in the pack. Texts:
// four tables of styles (the text databases have no TypeNID).
constexpr int kShapeTexts = 9400, kTextTexts = 9320, kStickerTexts = 9500;
// The position is the engine's sub-id and gives the row's sub-type, text id and picture id, so
// entries cannot be sorted or inserted midway. "Circle" at 2 has text 9402 and picture 20702.
const char* const kShapes[] = {"Line", "Rectangle", "Circle", "Pie Chart", "Progress Circle", "Progress Bar",
                               "Progress Bar 02", "Loading 01", "Loading 02", "Spark Line", "Spark Circle",
                               "Optical Flares", "Double Line 01", "Double Line 02", "Custom Rectangle",
                               "Rounded Rectangle", "Analog Clock", "Digital Clock", "Digital Date",
                               "Digital Timer 01", "Digital Timer 02", "Star", "Flower 01", "Flower 02"};
// A table name with its row names. The text styles use both; the background tables use the name
// alone and leave the list empty.
struct SNamedTable {
    const char* table;
    std::vector<const char*> names;
};
const SNamedTable kTextStyles[] = {
    {"Titles", {"Title", "Big Title"}},
    {"Subtitles", {"Subtitle", "Lower Third"}},
    {"Captions", {"Caption", "Quote"}},
    {"Credits", {"Credits", "The End"}},
};
// Folder names and sticker counts in pack order (QVECSTKData.txt).
const struct {
    const char* table;
    const char* name;
    // How many consecutive pictures of the pack belong to the folder. A wrong count shifts the
    // index of every sticker in the folders after it.
    int count;
} kStickerFolders[] = {{"Emoji", "Emoji", 10},    {"Arrow", "Arrow", 5},   {"Lifestyle", "Lifestyle", 8},
                       {"Effect", "Effect", 4},   {"Travel", "Travel", 8}, {"Kpop", "K-pop", 10}};

std::vector<SShippedTable> Shapes()
{
    SShippedTable table{"Basic", {}};
    for (size_t i = 0; i < std::size(kShapes); ++i)
        table.rows.push_back({0, int(i), kShapes[i], kShapeTexts + int(i), "", ZE_SHIPPED_THUMBS + kShapeThumbs + int(i)});
    return {table};
}

// Numbers the styles straight through the tables: "Title" is 9320, "Big Title" 9321 and "Subtitle"
// 9322. Restarting n for each table would give different names the same text id. The rows have no
// sub-type (-1) and no picture (0).
std::vector<SShippedTable> TextStyles()
{
    std::vector<SShippedTable> tables;
    int n = 0;
    for (const SNamedTable& group : kTextStyles) {
        SShippedTable table{group.table, {}};
        for (const char* name : group.names)
            table.rows.push_back({0, -1, name, kTextTexts + n++, "", 0});
        tables.push_back(table);
    }
    return tables;
}

// Two counters run side by side: i restarts at 1 in each folder and only numbers the title, while
// index runs on through the pack. The first sticker of the second folder is therefore "Arrow 1"
// with sub-type 10, text 9510 and picture 20610. qvdbthumbs uses the sub-type to pick the line of
// the sticker list.
std::vector<SShippedTable> Stickers()
{
    std::vector<SShippedTable> tables;
    int index = 0;
    for (const auto& folder : kStickerFolders) {
        SShippedTable table{folder.table, {}};
        for (int i = 1; i <= folder.count; ++i, ++index)
            table.rows.push_back({0, index, std::string(folder.name) + " " + std::to_string(i), kStickerTexts + index, "",
                                  ZE_SHIPPED_THUMBS + kStickerThumbs + index});
        tables.push_back(table);
    }
    return tables;
}

// The backgrounds: a row per sub-id of the engine's background units
// (TypeNID type), grouped into the five tables of the bin's background row;
// no sub-type (-1: the unit's own values).
constexpr int kBackgroundTexts = 9715;
// Sub-ids must run from 0 without gaps, as each one indexes kBackgroundTableOf and offsets the
// text and picture ids.
const struct {
    int subId;
    const char* title;
    const char* service;
} kBackgrounds[] = {
    {0, "Solid Color", "VXGLVF.BG.Mono.Color"},
    {1, "Two-Color Linear", "VXGLVF.BG.2Color.Linear"},
    {2, "Two-Color Circle", "VXGLVF.BG.2Color.Circle"},
    {3, "Three-Color Linear", "VXGLVF.BG.3Color.Linear"},
    {4, "Three-Color Radial", "VXGLVF.BG.3Color.Radial"},
    {5, "Four-Color Linear", "VXGLVF.BG.4Color.Linear"},
    {6, "Four-Color Radial", "VXGLVF.BG.4Color.Radial"},
    {7, "Five-Color Linear", "VXGLVF.BG.5Color.Linear"},
    {8, "Pastel", "VXGLVF.BG.Pastel"},
    {9, "Rainbow 01", "VXGLVF.BG.Rainbow.01"},
    {10, "Rainbow 02", "VXGLVF.BG.Rainbow.02"},
    {11, "Diagonal Stripes", "VXGLVF.BG.Diagonal.Stripe"},
    {12, "Zigzag", "VXGLVF.BG.Zigzag.Wave.Dot"},
    {13, "Marble", "VXGLVF.BG.Marble"},
    {14, "Chess Marble", "VXGLVF.BG.Chess.Marble"},
    {15, "Clay", "VXGLVF.BG.Clay"},
    {16, "Grass", "VXGLVF.BG.Grass"},
    {17, "Noise Emboss", "VXGLVF.BG.Noise.Emboss"},
    {18, "Wood Texture 01", "VXGLVF.BG.Wood.Texture.01"},
    {19, "Wood Texture 02", "VXGLVF.BG.Wood.Texture.02"},
    {20, "Star Nest 01", "VXGLVF.BG.Star.Nest.01"},
    {21, "Star Nest 02", "VXGLVF.BG.Star.Nest.02"},
    {22, "Star Nest 03", "VXGLVF.BG.Star.Nest.03"},
    {23, "Sunset Cloud", "VXGLVF.BG.Sunset.Cloud"},
    {24, "SMPTE Color Bars", "VXGLVF.BG.SMPTE.Color.Bar.01"},
    {25, "Hearts", "VXGLVF.BG.Heart"},
    {26, "Loosening Paint", "VXGLVF.BG.Loosening.paint"},
    {27, "Tiles", "VXGLVF.BG.Tile.Background"},
    {28, "Grunge Texture", "VXGLVF.BG.Grunge.Texture"},
    {29, "Duotone Texture", "VXGLVF.BG.Duotone.Texture"},
    {30, "Color Checker", "VXGLVF.BG.Color.Checker"},
    {31, "Weaving", "VXGLVF.BG.Weaving"},
};
// The row's tables by sub-id: solid colours, gradients, textures, patterns,
// motion.
const SNamedTable kBackgroundTables[] = {{"Solid colors", {}},
                                         {"Gradients", {}},
                                         {"Textures", {}},
                                         {"Patterns", {}},
                                         {"Motion", {}}};
// Indexed by sub-id; the value is a position in kBackgroundTables. Entry 8 is 4, which puts
// "Pastel" under "Motion", and entry 24 is 3, which puts "SMPTE Color Bars" under "Patterns".
constexpr int kBackgroundTableOf[] = {0, 1, 1, 1, 1, 1, 1, 1, 4, 4, 4, 3, 3, 2, 2, 2,
                                      2, 2, 2, 2, 4, 4, 4, 4, 3, 4, 4, 3, 2, 2, 3, 3};
// Catches a background added without a table entry, which would otherwise be read past the end of
// the array. It compares sizes only, not whether the sub-ids match the positions.
static_assert(std::size(kBackgroundTableOf) == std::size(kBackgrounds));

// Here the sub-id is stored as the row's type and the sub-type is -1, the reverse of shapes and
// stickers; qvdbthumbs reads the type to find the unit's values. Tables are made before the rows
// because sub-ids do not arrive in table order.
std::vector<SShippedTable> Backgrounds()
{
    std::vector<SShippedTable> tables;
    for (const SNamedTable& table : kBackgroundTables)
        tables.push_back({table.table, {}});
    for (const auto& background : kBackgrounds)
        tables[size_t(kBackgroundTableOf[background.subId])].rows.push_back(
            {background.subId, -1, background.title, kBackgroundTexts + background.subId, background.service,
             ZE_SHIPPED_THUMBS + kBackgroundThumbs + background.subId});
    return tables;
}

// The sample pack by the category row's three tables (texts 7267-7269:
// background music, sound effects, intros), a row per sample, its sub-type
// the sample number (0-15 the background pieces, 16-33 the intros, 34-55
// the sound effects), its picture the waveform make_samples.sh drew of it.
// The music keeps the program's titles (7802 on: the background pieces,
// then the intros); the sound effects are named 9850 on.
const char* const kMusicTitles[] = {
    "Abstract Reality", "Chuncheon and Autumn", "City Key", "Colors Of Life", "Dreaming Rain", "Dreams",
    "Eternal Sunshine", "Experience", "Fall", "Fly With Me", "How Are You", "Last Travel", "Lonely Heart",
    "Morning Kiss", "Prepare to be Boarded", "Wind Drop", "Attack", "Boy Meets Girl", "Boys", "Dark Impact",
    "Dirty", "Ending Effect", "Message", "Moonset", "Optical Flares Opening 01", "Optical Flares Opening 02", "Red",
    "Sea", "Shy", "Sunrise", "Sunset", "Wave", "Winter", "Woods"};
// In sample-number order starting at 34, so the entry at position i names sample 34 + i.
const char* const kSoundEffectTitles[] = {
    "Applause",          "Camera 01",         "Camera 02",         "Crow",          "Fireworks",
    "Harp 01",           "Harp 02",           "Harp 03",           "Noise",         "Notice 01",
    "Notice 02",         "Notice 03",         "Optical Flares 01", "Optical Flares 02", "Optical Flares 03",
    "Optical Flares 04", "Optical Flares 05", "Optical Flares 06", "Projector Sound", "Transition 01",
    "Transition 02",     "Transition 03"};
constexpr int kMusicTexts = 7802, kSoundEffectTexts = 9850;
// Samples are numbered music, intros, sound effects, but the tables are shown with sound effects
// second. That is why each table states its own first sample and first title instead of following
// on from the one before.
constexpr struct {
    const char* table;
    int firstSample, count;
    int firstTitle; // in kMusicTitles (-1: kSoundEffectTitles)
} kSampleTables[] = {{"Background music", 0, 16, 0}, {"Sound effects", 34, 22, -1}, {"Intros", 16, 18, 16}};
// The titles must cover the counts above: 16 music pieces and 18 intros share one array of 34, and
// 22 sound effects have their own. A changed count in kSampleTables has to be matched here by
// hand.
static_assert(std::size(kMusicTitles) == 34 && std::size(kSoundEffectTitles) == 22);

// Sample rows have type 1, the sample number as sub-type and no service. qvdbthumbs looks for the
// waveform under that same number.
std::vector<SShippedTable> Samples()
{
    std::vector<SShippedTable> tables;
    for (const auto& group : kSampleTables) {
        SShippedTable table{group.table, {}};
        for (int i = 0; i < group.count; ++i) {
            // The sample number and the title index are separate. The first intro is sample 16
            // with title 16, "Attack", text 7818 and picture 20916; the first sound effect is
            // sample 34 but title 0, "Applause", text 9850 and picture 20934.
            const int number = group.firstSample + i;
            const bool effect = group.firstTitle < 0;
            const int title = effect ? i : group.firstTitle + i;
            table.rows.push_back({1, number, effect ? kSoundEffectTitles[title] : kMusicTitles[title],
                                  (effect ? kSoundEffectTexts : kMusicTexts) + title, "",
                                  ZE_SHIPPED_THUMBS + kSampleThumbs + number});
        }
        tables.push_back(table);
    }
    return tables;
}

} // namespace

// Splits a class name into words after removing the prefix; a name that does not start with the
// prefix is split whole. Runs of capitals stay together until a capital that begins a new word:
// "OldTV" gives "Old TV" and "TVNoise" gives "TV Noise".
std::string ZE_TitleFromClassName(const std::string& className, const std::string& prefix)
{
    std::string name = className.rfind(prefix, 0) == 0 ? className.substr(prefix.size()) : className;
    std::string title;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // The blank stands in for the missing neighbour of the first character, so that name[i -
        // 1] is not read at 0.
        const char before = i ? name[i - 1] : ' ';
        const bool upperStart = std::isupper(static_cast<unsigned char>(c)) &&
                                (std::islower(static_cast<unsigned char>(before)) ||
                                 (std::isupper(static_cast<unsigned char>(before)) && i + 1 < name.size() &&
                                  std::islower(static_cast<unsigned char>(name[i + 1]))));
        // A space goes before the first digit of a number and not between its digits: "Rainbow01"
        // becomes "Rainbow 01". A capital right after a digit starts no word, so "2D" stays whole.
        const bool digitStart = std::isdigit(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(before));
        // The test on i prevents a leading space when the name begins with a digit, which would
        // count as a digit start after the blank.
        if (i && (upperStart || digitStart))
            title += ' ';
        title += c;
    }
    return title;
}

// Builds the tables anew on each call and returns them by value, so callers may keep or change
// them. An unknown name gives an empty list and not an error.
std::vector<SShippedTable> ZE_ShippedTables(const std::string& database)
{
    if (database == "zepeftunitdb")
        return Effects();
    if (database == "zepovlunitdb")
        return Overlays();
    // Both transition databases store type 0, unlike the video effects' 1, and differ in class
    // list, id lookup, prefix and id bases.
    if (database == "zeptftunitdb")
        return Grouped(UnitGroups(false), 0, kTransFilters, std::size(kTransFilters), TransFilterId, "CVXVETFilter", kTransFilterTexts,
                       kTransFilterThumbs);
    if (database == "zeptstunitdb")
        return Grouped(UnitGroups(true), 0, kTransitions, std::size(kTransitions), TransitionId, "CVXVETransition", kTransitionTexts,
                       kTransitionThumbs);
    if (database == "zepshpunitdb")
        return Shapes();
    if (database == "zepstiunitdb")
        return Stickers();
    // Compares only the start of the name, so text databases whose names continue after this
    // prefix all get the same styles; the other names must match exactly.
    if (database.rfind("zeptxtunitdb", 0) == 0)
        return TextStyles();
    if (database == "zepsauunitdb")
        return Samples();
    if (database == "zepbgrunitdb")
        return Backgrounds();
    return {};
}

// Collects the id and name of each row from the databases listed here. A database added to
// ZE_ShippedTables has to be added to this list too, or its rows would store title ids with no
// name in the result.
std::vector<std::pair<int, std::string>> ZE_ShippedTexts()
{
    std::vector<std::pair<int, std::string>> texts;
    for (const char* database :
         {"zepeftunitdb", "zepovlunitdb", "zeptftunitdb", "zeptstunitdb", "zepshpunitdb", "zepstiunitdb", "zeptxtunitdb",
          "zepbgrunitdb", "zepsauunitdb"})
        for (const SShippedTable& table : ZE_ShippedTables(database))
            for (const SShippedRow& row : table.rows)
                texts.emplace_back(row.titleId, row.title);
    std::sort(texts.begin(), texts.end());
    // Needs the sort above, since unique compares neighbours only. It removes pairs equal in both
    // id and name; one id with two different names would keep both entries.
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}
