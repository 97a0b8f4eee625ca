// The generated backgrounds and shapes on real MLT and the GL chain: the two
// lists as registered (identifiers, kinds, classes, order), the defaults each
// service sets in order, the manager reference each holds, and the values a
// background leaves in the chain's effect, read by uniform name.
#include "ServiceTestSupport.h"

#include "VXGLVFCatalogEffects.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFGeneratorRow.h"

namespace vxtest {
namespace {

// One expected entry: the identifier as it must be spelled, and the class id taken from the effect
// class's own Row(). The list test compares both with the registered names and the row tables,
// position by position.
struct Listed {
    const char* id;
    int typeId;
};

// Written out independently of the rows: identifier and class, in order.
const Listed kBackgrounds[] = {
    {"VXGLVF.BG.Mono.Color", CVXGLVFBGMonoColorEffect::Row().typeId},
    {"VXGLVF.BG.2Color.Linear", CVXGLVFBG2ColorLinearEffect::Row().typeId},
    {"VXGLVF.BG.2Color.Circle", CVXGLVFBG2ColorCircleEffect::Row().typeId},
    {"VXGLVF.BG.3Color.Linear", CVXGLVFBG3ColorLinearEffect::Row().typeId},
    {"VXGLVF.BG.3Color.Radial", CVXGLVFBG3ColorRadialEffect::Row().typeId},
    {"VXGLVF.BG.4Color.Linear", CVXGLVFBG4ColorLinearEffect::Row().typeId},
    {"VXGLVF.BG.4Color.Radial", CVXGLVFBG4ColorRadialEffect::Row().typeId},
    {"VXGLVF.BG.5Color.Linear", CVXGLVFBG5ColorLinearEffect::Row().typeId},
    {"VXGLVF.BG.Pastel", CVXGLVFBGPastelEffect::Row().typeId},
    {"VXGLVF.BG.Rainbow.01", CVXGLVFBGRainbow01Effect::Row().typeId},
    {"VXGLVF.BG.Rainbow.02", CVXGLVFBGRainbow02Effect::Row().typeId},
    {"VXGLVF.BG.Zigzag.Wave.Dot", CVXGLVFBGZigzagWaveDotEffect::Row().typeId},
    {"VXGLVF.BG.Diagonal.Stripe", CVXGLVFBGDiagonalStripeEffect::Row().typeId},
    {"VXGLVF.BG.Marble", CVXGLVFBGMarbleEffect::Row().typeId},
    {"VXGLVF.BG.Chess.Marble", CVXGLVFBGChessMarbleEffect::Row().typeId},
    {"VXGLVF.BG.Clay", CVXGLVFBGClayEffect::Row().typeId},
    {"VXGLVF.BG.Grass", CVXGLVFBGGrassEffect::Row().typeId},
    {"VXGLVF.BG.Noise.Emboss", CVXGLVFBGNoiseEmbossEffect::Row().typeId},
    {"VXGLVF.BG.Wood.Texture.01", CVXGLVFBGWoodTexture01Effect::Row().typeId},
    {"VXGLVF.BG.Wood.Texture.02", CVXGLVFBGWoodTexture02Effect::Row().typeId},
    {"VXGLVF.BG.Star.Nest.01", CVXGLVFBGStarNest01Effect::Row().typeId},
    {"VXGLVF.BG.Star.Nest.02", CVXGLVFBGStarNest02Effect::Row().typeId},
    {"VXGLVF.BG.Star.Nest.03", CVXGLVFBGStarNest03Effect::Row().typeId},
    {"VXGLVF.BG.Sunset.Cloud", CVXGLVFBGSunsetCloudEffect::Row().typeId},
    {"VXGLVF.BG.SMPTE.Color.Bar.01", CVXGLVFBGSMPTEColorBar01Effect::Row().typeId},
    {"VXGLVF.BG.Heart", CVXGLVFBGHeartEffect::Row().typeId},
    {"VXGLVF.BG.Loosening.paint", CVXGLVFBGLooseningPaintsEffect::Row().typeId},
    {"VXGLVF.BG.Tile.Background", CVXGLVFBGTileBackgroundEffect::Row().typeId},
    {"VXGLVF.BG.Grunge.Texture", CVXGLVFBGGrungeTextureEffect::Row().typeId},
    {"VXGLVF.BG.Duotone.Texture", CVXGLVFBGDuotoneTextureEffect::Row().typeId},
    {"VXGLVF.BG.Color.Checker", CVXGLVFBGColorCheckerEffect::Row().typeId},
    {"VXGLVF.BG.Weaving", CVXGLVFBGWeavingEffect::Row().typeId},
};

// Spelling is compared letter by letter, so the first three entries keep "Shaep" where the others
// have "Shape". Changing one here without the registered name fails the list test, and the order
// counts as much as the names.
const Listed kShapes[] = {
    {"VXGLVF.Shaep.Line", CVXGLVFShapeLineEffect::Row().typeId},
    {"VXGLVF.Shaep.Rect", CVXGLVFShapeRectEffect::Row().typeId},
    {"VXGLVF.Shaep.Circle", CVXGLVFShapeCircleEffect::Row().typeId},
    {"VXGLVF.Shape.Pie.Chart", CVXGLVFShapePieChartEffect::Row().typeId},
    {"VXGLVF.Shape.Progress.Circle", CVXGLVFShapeProgressCircleEffect::Row().typeId},
    {"VXGLVF.Shape.Progress.Bar", CVXGLVFShapeProgressBarEffect::Row().typeId},
    {"VXGLVF.Shape.Progress.Bar.02", CVXGLVFShapeProgressBar02Effect::Row().typeId},
    {"VXGLVF.Shape.Loading.01", CVXGLVFShapeLoading01Effect::Row().typeId},
    {"VXGLVF.Shape.Loading.02", CVXGLVFShapeLoading02Effect::Row().typeId},
    {"VXGLVF.Shape.Spark.Line", CVXGLVFShapeSparkLineEffect::Row().typeId},
    {"VXGLVF.Shape.Spark.Circle", CVXGLVFShapeSparkCircleEffect::Row().typeId},
    {"VXGLVF.Shape.Optical.Flares", CVXGLVFShapeOpticalFlaresEffect::Row().typeId},
    {"VXGLVF.Shape.Double.Line.01", CVXGLVFShapeDoubleLine01Effect::Row().typeId},
    {"VXGLVF.Shape.Double.Line.02", CVXGLVFShapeDoubleLine02Effect::Row().typeId},
    {"VXGLVF.Shape.Custom.Rect", CVXGLVFShapeCustomRectEffect::Row().typeId},
    {"VXGLVF.Shape.Rounded.Rect", CVXGLVFShapeRoundedRectEffect::Row().typeId},
    {"VXGLVF.Shape.Analog.Clock", CVXGLVFShapeAnalogClockEffect::Row().typeId},
    {"VXGLVF.Shape.Digital.Clock", CVXGLVFShapeDigitalClockEffect::Row().typeId},
    {"VXGLVF.Shape.Digital.Date", CVXGLVFShapeDigitalDateEffect::Row().typeId},
    {"VXGLVF.Shape.Digital.Timer.01", CVXGLVFShapeDigitalTimer01Effect::Row().typeId},
    {"VXGLVF.Shape.Digital.Timer.02", CVXGLVFShapeDigitalTimer02Effect::Row().typeId},
    {"VXGLVF.Shape.Star.01", CVXGLVFShapeStar01Effect::Row().typeId},
    {"VXGLVF.Shape.Flower.01", CVXGLVFShapeFlower01Effect::Row().typeId},
    {"VXGLVF.Shape.Flower.02", CVXGLVFShapeFlower02Effect::Row().typeId},
};

// Filled by Record in the order of the calls. Record's signature has no room for a context
// pointer, so the result goes through this global, which has to be cleared before each list is
// registered.
std::vector<std::pair<mlt_service_type, std::string>> g_registered;

// Stands in for MLT's own registration call. It ignores the repository, which is why the test can
// pass null for it, and the callback, so nothing is created while a list is recorded.
void Record(mlt_repository, mlt_service_type type, const char* id, mlt_register_callback)
{
    // The identifier is stored as a std::string, so the later comparison is by text and not by
    // pointer.
    g_registered.emplace_back(type, id);
}

// Reads the count from the manager's MLT properties. The tests compare it with a value taken
// earlier in the same test and not with a fixed number, since the set-up may hold references of
// its own.
int RefCount(CVXGLVFManager* manager)
{
    return mlt_properties_ref_count(manager->GetPropertyHandle());
}

// Both lists register their identifiers as filters, in order, spelled as
// listed; each row builds the class listed; "VXGLVF.Shape.Line" is not served.
TEST_F(ServiceTest, GeneratorListsRegisterInOrder)
{
    // This array and rows below are both indexed by l: 0 is the backgrounds, 1 the shapes.
    // Reordering one without the other would compare a list with the wrong table.
    const std::pair<void (*)(mlt_repository, VXGLVF_Registrar), std::span<const Listed>> lists[] = {
        {VXGLVF_RegisterBackgrounds, kBackgrounds}, {VXGLVF_RegisterShapes, kShapes}};
    const std::span<const STVXGLVF_GEN_ROW> rows[] = {VXGLVF_BackgroundRows(), VXGLVF_ShapeRows()};
    // The fixed sizes catch an entry removed from both the row table and the list above, which the
    // size comparisons in the loop would accept.
    ASSERT_EQ(std::size(kBackgrounds), 32u);
    ASSERT_EQ(std::size(kShapes), 24u);
    for (int l = 0; l < 2; ++l) {
        g_registered.clear();
        lists[l].first(nullptr, Record);
        const auto listed = lists[l].second;
        // Both sizes are asserted, not just expected, because the loop below indexes g_registered
        // and the row table with i from the written list. A shorter one would be read past its
        // end.
        ASSERT_EQ(g_registered.size(), listed.size());
        ASSERT_EQ(rows[l].size(), listed.size());
        for (size_t i = 0; i < listed.size(); ++i) {
            SCOPED_TRACE(listed[i].id);
            EXPECT_EQ(g_registered[i].first, mlt_service_filter_type);
            EXPECT_EQ(g_registered[i].second, listed[i].id);
            EXPECT_EQ(rows[l][i].typeId, listed[i].typeId);
        }
    }
    // The mask blur has an accessor of its own and is not among the 24 shapes above, so the loop
    // does not reach it.
    EXPECT_EQ(VXGLVF_MaskBlurRow().typeId, CVXGLVFShapeMaskBlurEffect::Row().typeId);
    EXPECT_EQ(mlt_factory_filter(m_profile.get(), "VXGLVF.Shape.Line", nullptr), nullptr);
    // Differs from the listed "VXGLVF.BG.Loosening.paint" only in the case of one letter, and
    // still must find nothing: identifiers are matched with their case.
    EXPECT_EQ(mlt_factory_filter(m_profile.get(), "VXGLVF.BG.Loosening.Paint", nullptr), nullptr);
}

// Every row (and the mask blur) is served with its defaults in the row's
// order and kinds, and holds one manager reference, which closing drops.
TEST_F(ServiceTest, EveryGeneratorIsServedWithItsDefaults)
{
    // Holds the addresses of the rows themselves. A span does not own its elements, so these stay
    // valid after the temporary span of each loop is gone.
    std::vector<const STVXGLVF_GEN_ROW*> all;
    for (const auto& row : VXGLVF_BackgroundRows())
        all.push_back(&row);
    for (const auto& row : VXGLVF_ShapeRows())
        all.push_back(&row);
    all.push_back(&VXGLVF_MaskBlurRow());
    // Taken once, before the first service is made. Each turn of the loop has to come back to this
    // number, so a reference kept by one row shows under that row's trace.
    const int before = RefCount(Manager());
    for (const STVXGLVF_GEN_ROW* row : all) {
        SCOPED_TRACE(row->id);
        // A generator row needs a matching row in the effect table under the same class id; the
        // two are looked up separately.
        EXPECT_NE(VXGLVF_FindEffectRow(row->typeId), nullptr);
        // The service reads at most 32 values a frame.
        EXPECT_LE(row->readCount, 32);
        mlt_filter filter = mlt_factory_filter(m_profile.get(), row->id, nullptr);
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(RefCount(Manager()), before + 1);
        mlt_properties props = MLT_FILTER_PROPERTIES(filter);
        // Position of the furthest default found so far. It starts at -1, the same value a missing
        // name gives, so the strict comparison below also fails when the very first default is
        // absent.
        int last = -1;
        for (const STVXGLVF_GEN_DEFAULT& value : row->Defaults()) {
            // Only the relative order is tested: other properties may lie between two defaults.
            // With positions 4, 6, 5 the third fails against 6, and the max keeps last at 6 for
            // whatever follows.
            int at = -1;
            for (int i = 0; i < mlt_properties_count(props); ++i)
                if (std::string(mlt_properties_get_name(props, i)) == value.name)
                    at = i;
            EXPECT_GT(at, last) << value.name;
            last = std::max(last, at);
            // The table holds its numbers in x and y whatever the kind, so each case converts them
            // to the type the service stored; y counts only for a pair.
            switch (value.kind) {
            case EVXGLVF_GEN_SETINT:
                EXPECT_EQ(mlt_properties_get_int(props, value.name), static_cast<int>(value.x)) << value.name;
                break;
            case EVXGLVF_GEN_SETDOUBLE:
                EXPECT_DOUBLE_EQ(mlt_properties_get_double(props, value.name), value.x) << value.name;
                break;
            // A pair is stored as a data pointer to two floats and not as text or a number, so it
            // is asserted non-null before it is read, and compared at float precision.
            case EVXGLVF_GEN_SETPAIR: {
                const auto* pair = static_cast<const float*>(mlt_properties_get_data(props, value.name, nullptr));
                ASSERT_NE(pair, nullptr) << value.name;
                EXPECT_FLOAT_EQ(pair[0], static_cast<float>(value.x));
                EXPECT_FLOAT_EQ(pair[1], static_cast<float>(value.y));
                break;
            }
            }
        }
        // The property holds the manager's pointer itself, so the addresses are compared.
        EXPECT_EQ(mlt_properties_get_data(props, "VXGLVFilter", nullptr), Manager());
        // The factory's reference is the only one here, as the filter was attached to nothing.
        // Closing it destroys the filter, and its manager reference has to go with it.
        mlt_filter_close(filter);
        EXPECT_EQ(RefCount(Manager()), before);
    }
}

// A hundred services made and closed leave the manager's count as it was.
TEST_F(ServiceTest, AHundredGeneratorsMadeAndClosedKeepTheManagerCount)
{
    const int before = RefCount(Manager());
    for (int i = 0; i < 100; ++i) {
        // Odd turns make the background and even turns the shape, fifty of each. One reference
        // lost by just one of the two kinds would leave the count 50 too high at the end.
        mlt_filter filter =
            mlt_factory_filter(m_profile.get(), i % 2 ? "VXGLVF.BG.Heart" : "VXGLVF.Shape.Pie.Chart", nullptr);
        ASSERT_NE(filter, nullptr);
        mlt_filter_close(filter);
    }
    EXPECT_EQ(RefCount(Manager()), before);
}

// The values a background's service hands its class, by uniform name, after
// one frame rendered on the orange clip.
TEST_F(ServiceTest, BackgroundValuesReachTheirUniforms)
{
    struct Case {
        const char* id;
        const char* property;
        int value; // set when the property is not null
        const char* uniform;
        // Always written as floats. A uniform that the effect holds as an int is compared with the
        // first one cast to int, so 3.0f stands for 3.
        std::array<float, 4> expected;
        int components;
    };
    // 0xD2 is 210 and 0x60 is 96. Divided by 255 they give about 0.824 and 0.376, the green and
    // blue expected of 0x60D2FF.
    const float k210 = 210 / 255.0f, k96 = 96 / 255.0f;
    // Rows with a null property check what the service hands over by default. The casts are there
    // because 0xAB60D2FF does not fit a signed int, which is what MLT's int properties take; the
    // high byte must not reach the fourth component, which stays 1.
    const Case cases[] = {
        // 0x60D2FF: red FF, green D2, blue 60, whatever the high byte.
        {"VXGLVF.BG.2Color.Circle", nullptr, 0, "u_color1", {1.0f, k210, k96, 1.0f}, 4},
        {"VXGLVF.BG.Mono.Color", "Color1", 0x60D2FF, "u_color1", {1.0f, k210, k96, 1.0f}, 4},
        {"VXGLVF.BG.Mono.Color", "Color1", static_cast<int>(0xAB60D2FFu), "u_color1", {1.0f, k210, k96, 1.0f}, 4},
        {"VXGLVF.BG.Mono.Color", "Color1", static_cast<int>(0xFF0000FFu), "u_color1", {1.0f, 0.0f, 0.0f, 1.0f}, 4},
        // Colours never set are opaque black.
        {"VXGLVF.BG.2Color.Linear", nullptr, 0, "u_color1", {0.0f, 0.0f, 0.0f, 1.0f}, 4},
        {"VXGLVF.BG.2Color.Linear", nullptr, 0, "u_color2", {0.0f, 0.0f, 0.0f, 1.0f}, 4},
        {"VXGLVF.BG.Zigzag.Wave.Dot", nullptr, 0, "u_color1", {0.0f, 0.0f, 0.0f, 1.0f}, 4},
        {"VXGLVF.BG.Zigzag.Wave.Dot", nullptr, 0, "u_color2", {0.0f, 0.0f, 0.0f, 1.0f}, 4},
        // The asked size.
        {"VXGLVF.BG.Heart", nullptr, 0, "u_resolution", {float(kWidth), float(kHeight)}, 2},
        {"VXGLVF.BG.Rainbow.02", "direction.type", 3, "u_direction", {3.0f}, 1},
        {"VXGLVF.BG.Marble", "type", 4, "choice", {4.0f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.uniform);
        mlt_producer producer = nullptr;
        mlt_filter filter = Clip(c.id, &producer);
        ASSERT_NE(filter, nullptr);
        // Has to come before the picture is requested, since that request is when the service
        // reads its properties.
        if (c.property)
            mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), c.property, c.value);
        // The pixels are not looked at. The request is made for its effect: it attaches the class
        // to the chain and hands it the values read below.
        Picture(producer, 0);
        CVXGLVFCatalogEffect* effect = Effect(filter);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetFlags(), 0x201u);
        // The table does not say how a uniform is held: the int lookup is tried first, then the
        // vector one, and a name found by neither is reported as a failure instead of passing
        // unseen.
        if (int32_t* i = effect->Int(c.uniform))
            EXPECT_EQ(*i, static_cast<int32_t>(c.expected[0]));
        else if (const float* v = effect->Vec(c.uniform))
            for (int k = 0; k < c.components; ++k)
                EXPECT_FLOAT_EQ(v[k], c.expected[k]) << k;
        else
            ADD_FAILURE() << "no uniform " << c.uniform;
        Release();
    }
}

// Weaving's two ints arrive as floats; Color.Checker and Grass bind through
// their value constructors, so the store holds their values too.
TEST_F(ServiceTest, WeavingFloatsAndValueConstructors)
{
    // Reused for all three clips: each Clip call overwrites it, so every Picture call renders the
    // clip made just before it.
    mlt_producer producer = nullptr;
    mlt_filter weaving = Clip("VXGLVF.BG.Weaving", &producer);
    ASSERT_NE(weaving, nullptr);
    mlt_properties_set_int(MLT_FILTER_PROPERTIES(weaving), "density", 7);
    Picture(producer, 0);
    CVXGLVFCatalogEffect* effect = Effect(weaving);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(*effect->Float("u_density"), 7.0f);
    // The test never sets this one, so 25 is the service's own default, carried over to float like
    // the density.
    EXPECT_FLOAT_EQ(*effect->Float("u_line_gap"), 25.0f);

    mlt_filter checker = Clip("VXGLVF.BG.Color.Checker", &producer);
    ASSERT_NE(checker, nullptr);
    mlt_properties_set_int(MLT_FILTER_PROPERTIES(checker), "thickness", 9);
    Picture(producer, 0);
    // The store is found through the filter's properties, while the effect is asked for its
    // uniforms by name. In the store values go by type and position: thickness is the first int
    // and the picture's size the first two-component vector.
    CVXGLVFEFParam* store = VXGLVF_GetEffectParam(MLT_FILTER_PROPERTIES(checker));
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->m_pInts, nullptr);
    EXPECT_EQ((*store->m_pInts)[0], 9);
    ASSERT_NE(store->m_pVtx, nullptr);
    EXPECT_FLOAT_EQ((*store->m_pVtx)[0].x, float(kWidth));
    EXPECT_FLOAT_EQ((*store->m_pVtx)[0].y, float(kHeight));
    ASSERT_NE(Effect(checker), nullptr);
    EXPECT_EQ(Effect(checker)->GetFlags(), 0x201u);

    mlt_filter grass = Clip("VXGLVF.BG.Grass", &producer);
    ASSERT_NE(grass, nullptr);
    // Red is the low byte, so 0x0000FF has to arrive as x = 1, y = 0 and, with opaque alpha, w =
    // 1.
    mlt_properties_set_int(MLT_FILTER_PROPERTIES(grass), "Color1", 0x0000FF);
    Picture(producer, 0);
    store = VXGLVF_GetEffectParam(MLT_FILTER_PROPERTIES(grass));
    ASSERT_NE(store->m_pVtx4, nullptr);
    EXPECT_FLOAT_EQ((*store->m_pVtx4)[0].x, 1.0f);
    EXPECT_FLOAT_EQ((*store->m_pVtx4)[0].y, 0.0f);
    EXPECT_FLOAT_EQ((*store->m_pVtx4)[0].w, 1.0f);
    // No int property was set on this filter, so the 5 is a default of the service.
    EXPECT_EQ((*store->m_pInts)[0], 5);
}

// Two frames with different values: each binds its own, and the store holds
// the last frame's.
TEST_F(ServiceTest, TheBackgroundStoreHoldsTheLastFramesValues)
{
    mlt_producer producer = nullptr;
    mlt_filter filter = Clip("VXGLVF.BG.Star.Nest.03", &producer);
    ASSERT_NE(filter, nullptr);
    mlt_properties props = MLT_FILTER_PROPERTIES(filter);
    mlt_properties_set_int(props, "zoom", 111);
    Picture(producer, 0);
    // Fetched after the first frame and kept across the second. The checks below therefore also
    // require the service to go on using the same store; m_pInts is read again through it each
    // time.
    CVXGLVFEFParam* store = VXGLVF_GetEffectParam(props);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->m_pInts, nullptr);
    // Positions in the int array follow the order of the values in the row: zoom is at 1 and
    // exposure at 2. A value inserted before them would shift both.
    EXPECT_EQ((*store->m_pInts)[1], 111);
    mlt_properties_set_int(props, "zoom", 222);
    mlt_properties_set_int(props, "exposure", 7);
    // A new position, so that a second frame is made and the changed properties are read again.
    Picture(producer, 1);
    EXPECT_EQ((*store->m_pInts)[1], 222);
    EXPECT_EQ((*store->m_pInts)[2], 7);
    // The effect is asked as well as the store, to show that the second frame's value was bound
    // and not just saved.
    EXPECT_EQ(*Effect(filter)->Int("u_zoom"), 222);
}

} // namespace
} // namespace vxtest

namespace vxtest {
namespace {

// A filter below the service whose picture request fails.
int FailGetImage(mlt_frame frame, uint8_t**, mlt_image_format*, int*, int*, int)
{
    // Takes off the filter that FailProcess pushed. MLT keeps services and get-image functions on
    // one stack of the frame, so leaving it there would hand the wrong entry to whatever pops
    // next. The non-zero return is MLT's sign of failure.
    mlt_frame_pop_service(frame);
    return 1;
}

mlt_frame FailProcess(mlt_filter filter, mlt_frame frame)
{
    // The filter goes on first and the function second, because the stack is last in, first out:
    // MLT pops the function to call it, and the function then pops its filter.
    mlt_frame_push_service(frame, filter);
    mlt_frame_push_get_image(frame, FailGetImage);
    return frame;
}

// Only a chain handle below is attached: a CPU picture (no conversion
// service) stays as it came, and a failed request stays a failure; neither
// leaves an effect (the sanitizer run sees it freed).
TEST_F(ServiceTest, GeneratorsAttachOnlyChainPictures)
{
    // Made straight from the factory and not by Clip, so that no conversion service is attached
    // and the picture below the background is plain memory. It is then added to the fixture's list
    // of producers.
    mlt_producer cpu = mlt_factory_producer(m_profile.get(), "color", "0xff8000ff");
    ASSERT_NE(cpu, nullptr);
    m_producers.push_back(cpu);
    mlt_filter background = Attach(cpu, "VXGLVF.BG.Mono.Color");
    ASSERT_NE(background, nullptr);
    // 0xff8000ff is red 255, green 128, blue 0. Finding the clip's own colour means the background
    // drew nothing over it.
    const auto orange = Mean(Picture(cpu, 0));
    EXPECT_NEAR(orange[0], 255, 3);
    EXPECT_NEAR(orange[1], 128, 3);
    EXPECT_EQ(Effect(background), nullptr);

    mlt_producer failing = nullptr;
    Clip(nullptr, &failing);
    // A bare filter with only its process function set. It is attached before the shape, so the
    // shape's get-image runs first and then asks this one for the picture below, which fails.
    mlt_filter below = mlt_filter_new();
    below->process = FailProcess;
    mlt_producer_attach(failing, below);
    // Attaching took a reference of the producer's own, so the local one is given back here and
    // the filter lives on with the clip.
    mlt_filter_close(below);
    mlt_filter shape = Attach(failing, "VXGLVF.Shape.Pie.Chart");
    ASSERT_NE(shape, nullptr);
    // The frame is fetched by hand because the test needs the raw image pointer, not pixels read
    // back.
    mlt_producer_seek(failing, 0);
    mlt_frame frame = nullptr;
    mlt_service_get_frame(MLT_PRODUCER_SERVICE(failing), &frame, 0);
    ASSERT_NE(frame, nullptr);
    mlt_image_format format = mlt_image_rgba;
    uint8_t* image = nullptr;
    int width = kWidth, height = kHeight;
    // MLT answers a failed request with a test picture of its own.
    mlt_frame_get_image(frame, &image, &format, &width, &height, 0);
    // A pending chain picture is passed on as the address of the filter, cast to an image pointer.
    // Finding the shape's address here would mean it had attached itself over a failed request.
    EXPECT_NE(image, reinterpret_cast<uint8_t*>(shape));
    mlt_frame_close(frame);
    EXPECT_EQ(Effect(shape), nullptr);
}

} // namespace
} // namespace vxtest
