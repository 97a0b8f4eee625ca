// The effect catalogue against its tables: every row's id, source, values,
// kinds and store slots; the store a class sizes, what it writes and reads
// back (also over a store another object sized, a short or a frozen store);
// the constructors with arguments. No GL: nothing here draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "EffectCatalogueSupport.h"
#include "VXGLVFCatalogEffects.h"
#include "VXGLVFShaderLib.h"

namespace vxtest {
namespace {

// Joins a catalogue row to its fixture row by key. A key the fixture lacks gives a row with an
// empty key and no values, so loops over its values do nothing; the key check in
// RowsAreTheCatalogueTables is what reports such a row.
const FixtureRow& FixtureOf(const STVXGLVF_EFFECT_ROW& row)
{
    static const FixtureRow none;
    const auto& fixture = CatalogueFixture();
    const auto at = fixture.find(row.key);
    return at == fixture.end() ? none : at->second;
}

// Elements in one array of the store, or -1 when that array does not exist. This keeps "never
// allocated" apart from "allocated with zero elements", which the sizing tests rely on.
int StoreCount(const CVXGLVFEFParam& param, char array)
{
    switch (array) {
    case 'i': return param.m_pInts ? param.m_pInts->GetCount() : -1;
    case 'f': return param.m_pFloats ? param.m_pFloats->GetCount() : -1;
    case 'p': return param.m_pVtx ? param.m_pVtx->GetCount() : -1;
    case 'w': return param.m_pVtx3 ? param.m_pVtx3->GetCount() : -1;
    case 'q': return param.m_pVtx4 ? param.m_pVtx4->GetCount() : -1;
    default: return -1;
    }
}

// The value of the store at a fixture slot, as the first lane.
float StoreValue(const CVXGLVFEFParam& param, const FixtureValue& value, int lane = 0)
{
    // Ints are widened to float so that all arrays compare through one type; the test values are
    // small enough to convert exactly. The vector cases step from x to the later lanes, so lane
    // must stay below the lane count of that vertex type. Ints and floats ignore lane.
    switch (value.array) {
    case 'i': return static_cast<float>(param.GetInt(value.slot));
    case 'f': return param.GetFloat(value.slot);
    case 'p': {
        const STVXGLVF_VERTEX v = param.GetVtx(value.slot);
        return (&v.x)[lane];
    }
    case 'w': {
        const STVXGLVF_VERTEX3 v = param.GetVtx3(value.slot);
        return (&v.x)[lane];
    }
    case 'q': {
        const STVXGLVF_VERTEX4 v = param.GetVtx4(value.slot);
        return (&v.x)[lane];
    }
    default: return 0.0f;
    }
}

// Reads a field of the object, not of the store, trying the accessors in the order Fill uses. The
// result is thus directly comparable with StoreValue for the same fixture value and lane. A name
// that none of the accessors knows gives -1.
float FieldValue(CVXGLVFCatalogEffect& effect, const FixtureValue& value, int lane = 0)
{
    if (int32_t* i = effect.Int(value.name.c_str()))
        return static_cast<float>(*i);
    if (float* f = effect.Float(value.name.c_str()))
        return *f;
    if (float* v = effect.Vec(value.name.c_str()))
        return v[lane];
    return -1.0f;
}

// True when at least one value has a slot, which is when binding is expected to size the store.
bool Stored(const FixtureRow& row)
{
    return std::any_of(row.values.begin(), row.values.end(), [](const FixtureValue& v) { return v.array != 0; });
}

TEST(EffectCatalogue, RowsAreTheCatalogueTables)
{
    const auto rows = VXGLVF_EffectRows();
    // Stops the test on a wrong row count, since the family totals at the end add up to the same
    // number: 199 + 39 + 32 + 25 = 295.
    ASSERT_EQ(rows.size(), 295u);
    EXPECT_EQ(CatalogueFixture().size(), 295u);
    int families[4] = {};
    for (const STVXGLVF_EFFECT_ROW& row : rows) {
        SCOPED_TRACE(row.key);
        ++families[row.family];
        const FixtureRow& fixture = FixtureOf(row);
        // Fatal, because the checks below compare against this fixture row and would only add
        // noise if the lookup had failed.
        ASSERT_EQ(fixture.key, row.key);
        EXPECT_EQ(row.typeId, fixture.typeId);
        if (fixture.source == "core") {
            EXPECT_EQ(row.coreSource, row.typeId == 22 ? EVXGLVF_SRC_TRANSFORM : EVXGLVF_SRC_OVERLAY);
        } else {
            EXPECT_STREQ(row.shader, fixture.source.c_str());
        }
        // Must hold before the loop, which indexes both lists with the same k.
        ASSERT_EQ(row.uniforms.size(), fixture.values.size());
        for (int k = 0; k < static_cast<int>(row.uniforms.size()); ++k) {
            const STVXGLVF_UNIFORM_ROW& value = row.uniforms[k];
            const FixtureValue& expected = fixture.values[k];
            SCOPED_TRACE(expected.name);
            EXPECT_STREQ(value.name, expected.name.c_str());
            // An unbound uniform is listed in the fixture with kind "-", whatever kind its table
            // row carries.
            EXPECT_EQ(value.bound ? std::string(KindName(value.kind)) : std::string("-"), expected.kind);
            // Indexed by the row's array selector, so the order here has to follow that
            // enumeration: selector 2 gives 'f'. The zeros at both ends are the selectors that
            // have no store slot.
            const char arrays[] = {0, 'i', 'f', 'p', 'w', 'q', 0, 0};
            EXPECT_EQ(arrays[value.at], expected.array);
            // Without an array the slot number means nothing, so it is not compared.
            if (expected.array) {
                EXPECT_EQ(value.slot, expected.slot);
            }
        }
        EXPECT_EQ(row.alphaHandling,
            row.key == std::string("Overlay")             ? 4
                : row.family == EVXGLVF_FAMILY_TRANSITION ? 3
                                                          : 0);
        EXPECT_EQ(row.inputs, row.family == EVXGLVF_FAMILY_TRANSITION ? 2 : 1);
    }
    EXPECT_EQ(families[EVXGLVF_FAMILY_VIDEO], 199);
    EXPECT_EQ(families[EVXGLVF_FAMILY_TRANSITION], 39);
    EXPECT_EQ(families[EVXGLVF_FAMILY_BACKGROUND], 32);
    EXPECT_EQ(families[EVXGLVF_FAMILY_SHAPE], 25);
}

// Program keys are made of type ids, and an id names one source: ids are
// distinct and clear of the chain's own, sources are the pack's catalogue.
TEST(EffectCatalogue, TypeIdsAndSourcesAreDistinctAndInThePack)
{
    std::set<std::string> pack;
    std::ifstream list(std::string(VX_SOURCE_DIR) + "/tools/packs/VXESCData.txt");
    ASSERT_TRUE(list.good());
    // Keeps only shader paths. The search for a slash also rejects empty lines, so line[0] is read
    // only when there is a character to read.
    for (std::string line; std::getline(list, line);)
        if (line.find('/') != std::string::npos && line.ends_with(".frag") && line[0] != '#')
            pack.insert(line);
    const std::set<int> reserved = {1, 2, 3, 13, 14, 19, 21, 9, 10, 11, 12, 15, 16, 17, 20, 25, 26};
    std::set<int> ids;
    std::set<std::string> sources;
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        SCOPED_TRACE(row.key);
        // insert reports false in second when the id is already in the set, so a duplicate fails
        // at the later of the two rows.
        EXPECT_TRUE(ids.insert(row.typeId).second);
        EXPECT_GE(row.typeId, 4);
        // The range 4 to 312 holds 309 ids, and 14 of the reserved ones fall inside it. That
        // leaves 295, exactly one per row, so a new effect needs this limit raised as well as the
        // row counts.
        EXPECT_LE(row.typeId, 312);
        EXPECT_EQ(reserved.count(row.typeId), 0u);
        if (row.shader) {
            EXPECT_TRUE(pack.count(row.shader)) << row.shader;
            EXPECT_TRUE(sources.insert(row.shader).second) << row.shader;
            EXPECT_EQ(row.coreSource, -1);
        } else {
            EXPECT_TRUE(row.coreSource == EVXGLVF_SRC_OVERLAY || row.coreSource == EVXGLVF_SRC_TRANSFORM);
        }
    }
    // Two fewer than the 295 rows: the two rows without a shader take a core source and add
    // nothing to the set.
    EXPECT_EQ(sources.size(), 293u);
}

// BindUniforms appends each table's entries in binding order, and only the
// bound uniforms; samplers come where their appender puts them, never twice.
TEST(EffectCatalogue, TablesFollowTheBindingOrder)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        SCOPED_TRACE(row.key);
        const FixtureRow& fixture = FixtureOf(row);
        CVXGLVFEFParam param;
        CVXGLVFCatalogEffect effect(row, &param);
        effect.BindUniforms();
        effect.AppendServiceSamplers();
        for (EVXGLVF_UNIFORM kind : {EVXGLVF_U_BOOL, EVXGLVF_U_INT, EVXGLVF_U_FLOAT, EVXGLVF_U_VEC2, EVXGLVF_U_VEC3,
                 EVXGLVF_U_VEC4, EVXGLVF_U_SAMPLER}) {
            // Filtering the fixture by kind keeps its order, so values float, int, float give a
            // float table with the first and third names. Comparing whole lists catches a missing,
            // extra, repeated or misplaced entry, and an unbound value, whose kind "-" matches no
            // table, must not turn up.
            std::vector<std::string> expected, bound;
            for (const FixtureValue& value : fixture.values)
                if (value.kind == KindName(kind))
                    expected.push_back(value.name);
            const CVXGLVFEFValues& table = effect.GetValues(kind);
            for (int i = 0; i < table.GetCount(); ++i)
                bound.push_back(table.Get(i).GetName());
            EXPECT_EQ(bound, expected) << KindName(kind);
        }
    }
}

TEST(EffectCatalogue, FreshStoreIsSizedToTheRow)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        SCOPED_TRACE(row.key);
        const FixtureRow& fixture = FixtureOf(row);
        CVXGLVFEFParam param;
        // The overlay row is built without a store, so param must stay untouched and its fixture
        // row must use no slots.
        CVXGLVFCatalogEffect effect(row, row.hook == EVXGLVF_HOOK_OVERLAY ? nullptr : &param);
        effect.BindUniforms();
        for (char a : {'i', 'f', 'p', 'w', 'q'}) {
            const int count = fixture.Count(a);
            // An array the row does not use must be absent, not merely empty.
            EXPECT_EQ(StoreCount(param, a), count ? count : -1) << a;
        }
        EXPECT_EQ(param.m_nFlags, Stored(fixture) ? CVXGLVFEFParam::kSized : 0u);
    }
    struct Case {
        const char* key;
        char array;
        int count;
    };
    // Counts written out by hand, as a check that does not depend on the fixture. A count is the
    // highest slot plus one, not the number of values: DeNoise reaches i51 and so needs 52, and
    // Sepia needs 3 though it leaves i0 unused. A count of -1 pins an array that must not be
    // created.
    const Case cases[] = {{"DeNoise", 'i', 52}, {"Warhol", 'q', 16}, {"Transform", 'f', 3}, {"Transform", 'p', 1},
        {"Transform", 'i', -1}, {"Brightness", 'i', -1}, {"ColorLevels", 'i', -1}, {"Crop4Points", 'i', -1},
        {"Sepia", 'i', 3}};
    for (const Case& c : cases) {
        const auto it = std::find_if(VXGLVF_EffectRows().begin(), VXGLVF_EffectRows().end(),
            [&](const STVXGLVF_EFFECT_ROW& r) { return std::string(r.key) == c.key; });
        // Fatal, since the iterator is dereferenced below.
        ASSERT_NE(it, VXGLVF_EffectRows().end()) << c.key;
        CVXGLVFEFParam param;
        CVXGLVFCatalogEffect effect(*it, &param);
        effect.BindUniforms();
        EXPECT_EQ(StoreCount(param, c.array), c.count) << c.key << " " << c.array;
    }
}

// The kept object A takes the newest object B's values from the store, slot
// for slot as the tables place them (also where slots differ from binding
// order: DeNoise i50/i51, FarNNear f1, Sepia leaving i0, the shapes' iTime
// without slot, Colorama's pairs).
TEST(EffectCatalogue, RefreshGivesTheNewestObjectsValues)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        if (row.hook == EVXGLVF_HOOK_OVERLAY)
            continue;
        SCOPED_TRACE(row.key);
        const FixtureRow& fixture = FixtureOf(row);
        CVXGLVFEFParam param;
        CVXGLVFCatalogEffect a(row, &param);
        // Seed 1 gives the first value 1001 as an int, and seed 2 gives 2001, so a value left over
        // from the wrong object shows at once.
        Fill(a, fixture, 1);
        a.BindUniforms();
        {
            CVXGLVFCatalogEffect b(row, &param);
            Fill(b, fixture, 2);
            // Binding writes the fields of b over those of a in the shared store. Filling has to
            // come first, and b is gone before a refreshes, so the values must come from the store
            // and not from b.
            b.BindUniforms();
            for (const FixtureValue& value : fixture.values)
                if (value.array) {
                    // VectorSize is 0 for scalars, so the maximum with 1 gives them one pass at
                    // lane 0.
                    for (int lane = 0; lane < std::max(1, VectorSize(value.kind)); ++lane)
                        EXPECT_EQ(StoreValue(param, value, lane), FieldValue(b, value, lane)) << value.name;
                }
        }
        EXPECT_EQ(a.RefreshParams(), 1);
        // Filled but never bound: it holds the seed 2 values as a reference.
        CVXGLVFCatalogEffect expected(row, &param);
        Fill(expected, fixture, 2);
        for (const FixtureValue& value : fixture.values) {
            // Fill gives samplers no int value, so there is nothing to compare.
            if (value.kind == "sampler")
                continue;
            // A value without a slot keeps what it had.
            CVXGLVFCatalogEffect& source = value.array ? expected : a;
            for (int lane = 0; lane < std::max(1, VectorSize(value.kind)); ++lane)
                EXPECT_EQ(FieldValue(a, value, lane), FieldValue(source, value, lane)) << value.name;
        }
        // No Sepia value uses i0, so it must still be 0 after two objects have written to the
        // store.
        if (row.key == std::string("Sepia")) {
            EXPECT_EQ(param.GetInt(0), 0);
        }
    }
}

// A store frozen before anyone sized it: nothing is written; ints, bools and
// floats read back 0, vectors keep their value. A store sized short by
// hand: slots past its counts are dropped alike.
TEST(EffectCatalogue, FrozenOrShortStoreReadsZeroAndKeepsVectors)
{
    for (const bool frozen : {true, false}) {
        for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
            if (row.hook == EVXGLVF_HOOK_OVERLAY)
                continue;
            SCOPED_TRACE(std::string(row.key) + (frozen ? " frozen" : " short"));
            const FixtureRow& fixture = FixtureOf(row);
            CVXGLVFEFParam param;
            if (frozen) {
                param.m_nFlags = CVXGLVFEFParam::kFrozen;
            } else {
                // Leaves room for one int and one float and for no two-lane or four-lane vectors.
                // This must precede the binding, which then meets a store that already has its
                // counts.
                param.SetIntCount(1);
                param.SetFloatCount(1);
                param.SetVtxCount(0);
                param.SetVtx4Count(0);
            }
            CVXGLVFCatalogEffect effect(row, &param);
            Fill(effect, fixture, 3);
            effect.BindUniforms();
            // A second object with the same seed keeps the original values, because the refresh
            // overwrites those in effect.
            CVXGLVFCatalogEffect before(row, &param);
            Fill(before, fixture, 3);
            effect.RefreshParams();
            for (const FixtureValue& value : fixture.values) {
                if (!value.array)
                    continue;
                const bool vector = VectorSize(value.kind) > 0;
                // Only a scalar in slot 0 of the short store makes the round trip: an int filled
                // with 3001 comes back as 3001 from i0, but as 0 from i50. In the frozen store
                // even slot 0 reads 0.
                const bool kept = !frozen && !vector && value.slot == 0;
                const float want = vector || kept ? FieldValue(before, value) : 0.0f;
                EXPECT_EQ(FieldValue(effect, value), want) << value.name;
            }
        }
    }
}

// The 14 constructors with arguments bind as BindUniforms would, once, and
// set the flag word themselves.
TEST(EffectCatalogue, ConstructorsWithArgumentsBindOnce)
{
    // One store per object, so that no constructor writes over another's values. Declared before
    // the objects, the stores are also destroyed after them.
    CVXGLVFEFParam stores[14];
    const STVXGLVF_VERTEX size{1920.0f, 1080.0f};
    const STVXGLVF_VERTEX4 colour{0.25f, 0.5f, 0.75f, 1.0f};
    std::unique_ptr<CVXGLVFCatalogEffect> made[] = {
        std::make_unique<CVXGLVFBeautify02Effect>(&stores[0], int32_t{7}, size),
        std::make_unique<CVXGLVFBillboardEffect>(&stores[1], int32_t{7}, size),
        std::make_unique<CVXGLVFBlurEffect>(&stores[2], int32_t{7}, size),
        std::make_unique<CVXGLVFCartoon04Effect>(&stores[3], int32_t{7}, size),
        std::make_unique<CVXGLVFColorMonochromeEffect>(&stores[4], int32_t{7}, colour),
        std::make_unique<CVXGLVFDeNoise02Effect>(&stores[5], int32_t{7}, size),
        std::make_unique<CVXGLVFEmboss03Effect>(&stores[6], int32_t{7}, size),
        std::make_unique<CVXGLVFDirectionalBlurEffect>(&stores[7], 7.0f, 8.0f),
        std::make_unique<CVXGLVFMosaicEffect>(&stores[8], int32_t{7}, size),
        std::make_unique<CVXGLVFSharpenEffect>(&stores[9], int32_t{7}, size),
        std::make_unique<CVXGLVFVideoWall02Effect>(&stores[10], int32_t{7}, size),
        std::make_unique<CVXGLVFTRFadeEffect>(&stores[11], 7.0f, 8.0f),
        std::make_unique<CVXGLVFBGColorCheckerEffect>(&stores[12], int32_t{7}, size),
        std::make_unique<CVXGLVFBGGrassEffect>(&stores[13], int32_t{7}, colour),
    };
    int withArguments = 0;
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        withArguments += row.ctorArgs;
    // Ties the list above to the catalogue: another row with constructor arguments fails here
    // until it gets an entry in made and a store of its own.
    EXPECT_EQ(withArguments, 14);
    for (size_t m = 0; m < std::size(made); ++m) {
        CVXGLVFCatalogEffect& effect = *made[m];
        const STVXGLVF_EFFECT_ROW& row = effect.Row();
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(row.ctorArgs);
        // The blur also says that it reads its input many times.
        const std::string key = row.key;
        EXPECT_EQ(effect.GetFlags(), key == "TRFade" ? 0x100u : key == "Blur" ? 0x601u : 0x201u);
        // The same values through the store constructor and BindUniforms.
        CVXGLVFEFParam param;
        CVXGLVFCatalogEffect plain(row, &param);
        int n = 0;
        // Sets each field by kind, not by name, to what the constructor was given. The counter
        // moves on floats only, so the first float gets 7 and the second 8, in the order of the
        // constructor's arguments.
        for (const STVXGLVF_UNIFORM_ROW& value : row.Values()) {
            if (value.kind == EVXGLVF_U_INT)
                *plain.Int(value.name) = 7;
            else if (value.kind == EVXGLVF_U_FLOAT)
                *plain.Float(value.name) = n++ ? 8.0f : 7.0f;
            else if (value.kind == EVXGLVF_U_VEC2)
                std::copy_n(&size.x, 2, plain.Vec(value.name));
            else if (value.kind == EVXGLVF_U_VEC4)
                std::copy_n(&colour.x, 4, plain.Vec(value.name));
        }
        plain.BindUniforms();
        for (EVXGLVF_UNIFORM kind : {EVXGLVF_U_INT, EVXGLVF_U_FLOAT, EVXGLVF_U_VEC2, EVXGLVF_U_VEC4}) {
            // Equal counts show that the constructor bound just once, as a second binding would
            // append the names again. It is fatal because the loop reads both tables by the same
            // index.
            ASSERT_EQ(effect.GetValues(kind).GetCount(), plain.GetValues(kind).GetCount()) << KindName(kind);
            for (int i = 0; i < plain.GetValues(kind).GetCount(); ++i)
                EXPECT_STREQ(effect.GetValues(kind).Get(i).GetName(), plain.GetValues(kind).Get(i).GetName());
        }
        const FixtureRow& fixture = FixtureOf(row);
        // Compares what reached the two stores, lane by lane; a value without a slot reads 0 from
        // both.
        for (const FixtureValue& value : fixture.values)
            for (int lane = 0; lane < std::max(1, VectorSize(value.kind)); ++lane)
                EXPECT_EQ(StoreValue(stores[m], value, lane), StoreValue(param, value, lane)) << value.name;
        for (char a : {'i', 'f', 'p', 'q'})
            EXPECT_EQ(StoreCount(stores[m], a), StoreCount(param, a)) << a;
    }
}

} // namespace
} // namespace vxtest
