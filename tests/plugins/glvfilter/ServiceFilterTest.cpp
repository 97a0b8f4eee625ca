// The plain filter services on real MLT and the GL chain: the rows as served
// (identifiers, classes, defaults in order), a colour clip with the
// conversion service and a filter service on it, the frame rendered through the conversion service, and the
// values the service left in the chain's effect, read by uniform name.
#include "ServiceTestSupport.h"

#include "VXGLVFChainData.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFManager.h"

namespace vxtest {
namespace {

// Every row is served under its identifier with its class and its defaults,
// in the row's order and kinds.
TEST_F(ServiceTest, EveryRowIsServedWithItsDefaults)
{
    ASSERT_EQ(VXGLVF_FilterRows().size(), 198u);
    for (const STVXGLVF_FILTER_ROW& row : VXGLVF_FilterRows()) {
        SCOPED_TRACE(row.id);
        EXPECT_NE(VXGLVF_FindEffectRow(row.typeId), nullptr);
        EXPECT_LE(row.Reads().size(), 64u);
        mlt_filter filter = mlt_factory_filter(m_profile.get(), row.id, nullptr);
        ASSERT_NE(filter, nullptr);
        mlt_properties props = MLT_FILTER_PROPERTIES(filter);
        int last = -1;
        for (const STVXGLVF_FILTER_DEFAULT& value : row.Defaults()) {
            int at = -1;
            for (int i = 0; i < mlt_properties_count(props); ++i)
                if (std::string(mlt_properties_get_name(props, i)) == value.name)
                    at = i;
            EXPECT_GT(at, last) << value.name;
            last = std::max(last, at);
            if (value.isDouble)
                EXPECT_DOUBLE_EQ(mlt_properties_get_double(props, value.name), value.value) << value.name;
            else
                EXPECT_EQ(mlt_properties_get_int(props, value.name), static_cast<int>(value.value)) << value.name;
        }
        EXPECT_EQ(mlt_properties_get_data(props, "VXGLVFilter", nullptr), Manager());
        mlt_filter_close(filter);
    }
}

// The core saturation filter: "ivalue" 0 turns the orange clip grey, the
// default 100 leaves it orange.
TEST_F(ServiceTest, SaturationChangesTheFrame)
{
    mlt_producer producer = nullptr;
    mlt_filter filter = Clip("VXGLVF.Saturation", &producer);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(mlt_properties_get_int(MLT_FILTER_PROPERTIES(filter), "ivalue"), 100);
    const auto orange = Mean(Picture(producer, 0));
    EXPECT_NEAR(orange[0], 255, 3);
    EXPECT_NEAR(orange[1], 128, 3);
    EXPECT_NEAR(orange[2], 0, 3);
    mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "ivalue", 0);
    const auto grey = Mean(Picture(producer, 1));
    EXPECT_NEAR(grey[0], grey[1], 3);
    EXPECT_NEAR(grey[1], grey[2], 3);
    EXPECT_GT(grey[0], 40);
}

// A chain that cannot be finalised (an effect whose source is not in the
// pack) draws no frame: each of its frames is a transparent stand-in that
// says so (the frame's mark, the manager's count, which the engine reads),
// never a handle and never silent. A chain that draws marks nothing.
TEST_F(ServiceTest, AChainThatCannotBeFinalisedSaysItsFramesAreNotDrawn)
{
    CVXGLVFManager* manager = VXGLVF_GetManager(0);
    ASSERT_NE(manager, nullptr);
    struct Case {
        const char* service;
        bool drawn;
    };
    for (const Case c : {Case{"VXGLVF.Warhol", false}, Case{"VXGLVF.Saturation", true}}) {
        SCOPED_TRACE(c.service);
        mlt_producer producer = nullptr;
        mlt_filter filter = Clip(c.service, &producer);
        ASSERT_NE(filter, nullptr);
        for (int position : {0, 1}) {
            const int before = manager->GetInt("_vxglvf.undrawn");
            mlt_producer_seek(producer, position);
            mlt_frame frame = nullptr;
            mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0);
            ASSERT_NE(frame, nullptr);
            std::unique_ptr<mlt_frame_s, void (*)(mlt_frame)> closer(frame, mlt_frame_close);
            mlt_properties_set(MLT_FRAME_PROPERTIES(frame), "consumer.color_trc", "bt709");
            mlt_image_format format = mlt_image_rgba;
            uint8_t* image = nullptr;
            int width = kWidth, height = kHeight;
            ASSERT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
            ASSERT_EQ(format, mlt_image_rgba);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image[3], c.drawn ? 255 : 0);
            EXPECT_EQ(mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), VXGLVF_UNDRAWN), c.drawn ? 0 : 1);
            EXPECT_EQ(manager->GetInt("_vxglvf.undrawn"), before + (c.drawn ? 0 : 1));
        }
        ASSERT_NE(ChainData(filter), nullptr);
        EXPECT_EQ(VXGLVF_ChainFailed(ChainData(filter)->GetChain()), !c.drawn);
    }
}

// A second frame of the same shape reuses the chain: same record, same
// description, the new value in the kept effect.
TEST_F(ServiceTest, ASecondFrameReusesTheChainWithItsValues)
{
    mlt_producer producer = nullptr;
    mlt_filter filter = Clip("VXGLVF.Saturation", &producer);
    ASSERT_NE(filter, nullptr);
    ASSERT_FALSE(Picture(producer, 0).empty());
    CVXGLVFEFData* first = ChainData(filter);
    ASSERT_NE(first, nullptr);
    char expected[128];
    std::snprintf(expected, sizeof expected, "([%p](%dx%d:%d(25/1)))(%s)<%d>", static_cast<void*>(producer), kWidth,
                  kHeight, int(mlt_image_rgba), mlt_properties_get(MLT_FILTER_PROPERTIES(filter), "_unique_id"),
                  int(VXGLVF_GAMMA_REC709));
    EXPECT_EQ(first->GetDescription(), expected);
    CVXGLVFCatalogEffect* effect = Effect(filter);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(*effect->Float("Level"), 1.0f);
    EXPECT_EQ(effect->GetFlags(), 0x100u);

    mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "ivalue", 150);
    ASSERT_FALSE(Picture(producer, 1).empty());
    EXPECT_EQ(ChainData(filter), first);
    EXPECT_EQ(Effect(filter), effect);
    EXPECT_FLOAT_EQ(*effect->Float("Level"), 1.5f);
}

// Values by uniform name through a frame (their sources are not in the pack,
// so the chain does not draw; the record keeps what the service left).
struct ValueCase {
    const char* id;
    const char* property;
    int value;
    const char* uniform;
    int component;
    float expected;
};

TEST_F(ServiceTest, ValuesReachTheirUniforms)
{
    const ValueCase cases[] = {
        {"VXGLVF.Leter.Box", "margin.03", 100, "u_left_margin", 0, 56.0f}, // 100 ÷ (96 ÷ 54), truncated
        {"VXGLVF.Warhol", "index", 16, "u_index", 0, 15.0f},
        {"VXGLVF.Chromakey.01", "Color1", 0x00FF00, "u_color1", 1, 1.0f},
        {"VXGLVF.Chromakey.01", "Color1", 0x7F00FF00, "u_color1", 3, 1.0f},
        {"VXGLVF.Light.Leak", "Color1", 0x24BDFF, "u_color1", 2, 36 / 255.0f},
        {"VXGLVF.Page.Curl", "radius", 7, "u_radius", 0, 7.0f},
        {"VXGLVF.Colorama", "count", 40, "u_count", 0, 10.0f},
        {"VXGLVF.Colorama", "count", -3, "u_count", 0, 1.0f},
        {"VXGLVF.Posterize", "level", 2000000000, "u_level", 0, 2000000000.0f},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.property);
        mlt_producer producer = nullptr;
        mlt_filter filter = Clip(c.id, &producer);
        ASSERT_NE(filter, nullptr);
        mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), c.property, c.value);
        Picture(producer, 0);
        CVXGLVFCatalogEffect* effect = Effect(filter);
        ASSERT_NE(effect, nullptr);
        if (int32_t* i = effect->Int(c.uniform))
            EXPECT_EQ(*i, static_cast<int32_t>(c.expected));
        else if (float* v = effect->Vec(c.uniform))
            EXPECT_FLOAT_EQ(v[c.component], c.expected);
        else
            ADD_FAILURE() << "no uniform " << c.uniform;
    }
}

// Pairs: a required pair that is absent reads (0, 0); a pair × 1000 gives
// ints; Page.Curl's points are clamped to [0.0001, 1]; Zoom.Rect's pairs
// pass as they are.
TEST_F(ServiceTest, PairsReadZeroWhenAbsentAndClampWhereTheRowSays)
{
    mlt_producer producer = nullptr;
    mlt_filter chroma = Clip("VXGLVF.Chromakey.02", &producer);
    ASSERT_NE(chroma, nullptr);
    float offset[2] = {0.5f, 0.25f};
    mlt_properties_set_data(MLT_FILTER_PROPERTIES(chroma), "offset", offset, 0, nullptr, nullptr);
    Picture(producer, 0);
    CVXGLVFCatalogEffect* effect = Effect(chroma);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(*effect->Int("u_center_x"), 500);
    EXPECT_EQ(*effect->Int("u_center_y"), 250);

    mlt_filter curl = Clip("VXGLVF.Page.Curl", &producer);
    ASSERT_NE(curl, nullptr);
    float point[2] = {1.5f, -0.2f};
    mlt_properties_set_data(MLT_FILTER_PROPERTIES(curl), "position2", point, 0, nullptr, nullptr);
    Picture(producer, 0);
    effect = Effect(curl);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->Vec("u_left_bottom")[0], 1.0f);
    EXPECT_FLOAT_EQ(effect->Vec("u_left_bottom")[1], 0.0001f);
    // "position3" was never set: (0, 0), clamped.
    EXPECT_FLOAT_EQ(effect->Vec("u_right_bottom")[0], 0.0001f);

    // Zoom.Rect without key frames: the rectangle from the two pairs, as they are.
    mlt_filter zoom = Clip("VXGLVF.Zoom.Rect", &producer);
    ASSERT_NE(zoom, nullptr);
    float corner[2] = {0.1f, 0.2f}, size[2] = {0.3f, 0.4f};
    mlt_properties_set_data(MLT_FILTER_PROPERTIES(zoom), "offset", corner, 0, nullptr, nullptr);
    mlt_properties_set_data(MLT_FILTER_PROPERTIES(zoom), "size", size, 0, nullptr, nullptr);
    Picture(producer, 0);
    effect = Effect(zoom);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(*effect->Float("u_pos_x"), 0.1f);
    EXPECT_FLOAT_EQ(*effect->Float("u_pos_y"), 0.2f);
    EXPECT_FLOAT_EQ(*effect->Float("u_width"), 0.3f);
    EXPECT_FLOAT_EQ(*effect->Float("u_height"), 0.4f);
}

// The offset pair × 1000 places the waves and the flags; never given, it
// reads 0 for the waves but 100 for the flags' pole and sheet.
TEST_F(ServiceTest, WavePositionsFollowTheOffsetOrTheirOwnDefault)
{
    const struct {
        const char* id;
        int absent;
    } cases[] = {
        {"VXGLVF.Wave.01", 0},
        {"VXGLVF.Wave.02", 0},
        {"VXGLVF.Waving.Flag.01", 100},
        {"VXGLVF.Waving.Flag.02", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        mlt_producer producer = nullptr;
        mlt_filter filter = Clip(c.id, &producer);
        ASSERT_NE(filter, nullptr);
        Picture(producer, 0);
        CVXGLVFCatalogEffect* effect = Effect(filter);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->Int("u_pos_x"), nullptr);
        ASSERT_NE(effect->Int("u_pos_y"), nullptr);
        EXPECT_EQ(*effect->Int("u_pos_x"), c.absent);
        EXPECT_EQ(*effect->Int("u_pos_y"), c.absent);

        float offset[2] = {0.25f, 0.5f};
        mlt_properties_set_data(MLT_FILTER_PROPERTIES(filter), "offset", offset, 0, nullptr, nullptr);
        Picture(producer, 1);
        effect = Effect(filter);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(*effect->Int("u_pos_x"), 250);
        EXPECT_EQ(*effect->Int("u_pos_y"), 500);
    }
}

// Bad values from project files never crash: NaN, infinities and int limits
// in every double and int property of every row.
TEST_F(ServiceTest, BadValuesInEveryRowNeverCrash)
{
    const double doubles[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    const int ints[] = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (const STVXGLVF_FILTER_ROW& row : VXGLVF_FilterRows()) {
        SCOPED_TRACE(row.id);
        for (int k = 0; k < 2; ++k) {
            mlt_producer producer = nullptr;
            mlt_filter filter = Clip(row.id, &producer);
            ASSERT_NE(filter, nullptr);
            mlt_properties props = MLT_FILTER_PROPERTIES(filter);
            for (const STVXGLVF_FILTER_READ& read : row.Reads()) {
                for (const char* name : {read.prop, read.fallbackProp}) {
                    if (!name)
                        continue;
                    if (k == 0)
                        mlt_properties_set_double(props, name, doubles[std::strlen(name) % 3]);
                    else
                        mlt_properties_set_int(props, name, ints[std::strlen(name) % 2]);
                }
            }
            if (k == 1)
                mlt_properties_set(props, row.Reads()[0].prop ? row.Reads()[0].prop : "none", "");
            Picture(producer, 0);
        }
        Release();
    }
}

} // namespace
} // namespace vxtest

namespace vxtest {
namespace {

// Two consumer threads pulling GL frames at once: both get their pictures,
// and neither waits for ever on the other (one manager mutex, one context).
TEST_F(ServiceTest, TwoConsumersPullGLFramesAtOnce)
{
    mlt_producer first = nullptr, second = nullptr;
    mlt_filter a = Clip("VXGLVF.Saturation", &first);
    mlt_filter b = Clip("VXGLVF.Saturation", &second, "0x0080ffff");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    mlt_properties_set_int(MLT_FILTER_PROPERTIES(a), "ivalue", 0);
    // The test thread gives the context up, as a consumer thread would.
    ReleaseContext();
    std::atomic<int> grey{0}, blue{0};
    auto pull = [this](mlt_producer producer, std::atomic<int>& good, bool greyWanted) {
        for (int i = 0; i < 6; ++i) {
            const auto mean = Mean(Picture(producer, i));
            const bool isGrey = std::abs(mean[0] - mean[1]) < 3 && std::abs(mean[1] - mean[2]) < 3 && mean[0] > 40;
            const bool isBlue = mean[2] > 250 && mean[0] < 3;
            good += greyWanted ? isGrey : isBlue;
        }
    };
    std::thread one(pull, first, std::ref(grey), true);
    std::thread two(pull, second, std::ref(blue), false);
    one.join();
    two.join();
    EXPECT_EQ(grey.load(), 6);
    EXPECT_EQ(blue.load(), 6);
}

} // namespace
} // namespace vxtest
