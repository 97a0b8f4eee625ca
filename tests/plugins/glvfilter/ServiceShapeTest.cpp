// The generated shapes and the shape mask blur on real MLT and the GL chain:
// the value marks, the pie chart's shares, thumbnails, the manager mutex of
// Double.Line.02, key frames and pairs of the mask blur, the corner pairs of
// Custom.Rect, and bad values from project files in every row.
#include "ServiceTestSupport.h"

#include <functional>
#include <future>

#include "VXGLVFGeneratorRow.h"
#include "VXMIAniKeyFrame.h"

namespace vxtest {
namespace {

// Renders one frame of a fresh clip with id on it, props set by the caller,
// at width x height; the effect the service left (null when none).
class ShapeServiceTest : public ServiceTest {
protected:
    CVXGLVFCatalogEffect* Render(const char* id, const std::function<void(mlt_properties)>& set, int width = kWidth,
                                 int height = kHeight, int svMode = 0, int position = 0)
    {
        mlt_producer producer = nullptr;
        mlt_filter filter = Clip(id, &producer);
        if (!filter)
            return nullptr;
        if (svMode)
            mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "SVMode", svMode);
        if (set)
            set(MLT_FILTER_PROPERTIES(filter));
        Picture(producer, position, width, height);
        return Effect(filter);
    }
};

// The marks: E lowers 2 and more by one; A scales by the asked aspect over
// 16:9 and never divides by an asked height of 0; K takes thousandths; P
// hundredths of a double; the rounded rectangle's corners are hundredths.
TEST_F(ShapeServiceTest, MarksConvertTheirValues)
{
    const std::pair<int, int> eases[] = {{0, 0}, {1, 1}, {2, 1}, {4, 3}, {13, 12}, {-4, -4}};
    for (const auto& [in, out] : eases) {
        CVXGLVFCatalogEffect* effect =
            Render("VXGLVF.Shaep.Line", [in = in](mlt_properties p) { mlt_properties_set_int(p, "ease.func.type", in); });
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(*effect->Int("u_ease_func_type"), out) << in;
        Release();
    }
    struct Size {
        int width, height;
        float expected;
    };
    for (const Size& s : {Size{192, 108, 0.5f}, Size{108, 108, 0.5f * 0.5625f}, Size{96, 0, 0.5f}}) {
        CVXGLVFCatalogEffect* effect = Render(
            "VXGLVF.Shape.Digital.Clock", [](mlt_properties p) { mlt_properties_set_double(p, "size", 0.5); },
            s.width, s.height);
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(*effect->Float("u_size"), s.expected) << s.width << "x" << s.height;
        Release();
    }
    CVXGLVFCatalogEffect* date = Render("VXGLVF.Shape.Digital.Date", [](mlt_properties p) {
        mlt_properties_set_int(p, "pos_x", 500);
        mlt_properties_set_int(p, "pos_y", 250);
    });
    ASSERT_NE(date, nullptr);
    EXPECT_FLOAT_EQ(date->Vec("u_center_pos")[0], 0.5f);
    EXPECT_FLOAT_EQ(date->Vec("u_center_pos")[1], 0.25f);
    EXPECT_FLOAT_EQ(date->Vec("u_resolution")[0], float(kWidth));
    Release();
    CVXGLVFCatalogEffect* rounded = Render("VXGLVF.Shape.Rounded.Rect", [](mlt_properties p) {
        mlt_properties_set_double(p, "opacity", 50.0);
        mlt_properties_set_int(p, "RotateAngle", 30);
        const std::pair<const char*, double> corners[] = {
            {"value.01", 10.0}, {"value.02", 20.0}, {"value.03", 30.0}, {"value.04", 40.0}};
        for (const auto& [name, value] : corners)
            mlt_properties_set_double(p, name, value);
    });
    ASSERT_NE(rounded, nullptr);
    EXPECT_FLOAT_EQ(*rounded->Float("u_opacity"), 0.5f);
    EXPECT_FLOAT_EQ(*rounded->Float("u_rotate_angle"), 30.0f);
    const float* curvature = rounded->Vec("u_curvature");
    EXPECT_FLOAT_EQ(curvature[0], 0.3f);
    EXPECT_FLOAT_EQ(curvature[1], 0.4f);
    EXPECT_FLOAT_EQ(curvature[2], 0.2f);
    EXPECT_FLOAT_EQ(curvature[3], 0.1f);
    // Never configured: 0 and opaque black.
    EXPECT_FLOAT_EQ(*rounded->Float("u_width"), 0.0f);
    EXPECT_FLOAT_EQ(rounded->Vec("u_color2")[3], 1.0f);
    EXPECT_EQ(rounded->GetFlags(), 0x201u);
}

// The pie chart: the counted values as shares in percent, the others 0, no
// chart without a positive sum; "count" outside 0-10 is taken as its bound.
TEST_F(ShapeServiceTest, PieChartShares)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> set;
        int chart;
        std::array<float, 10> values;
    };
    const Case cases[] = {
        {"defaults", {}, 1, {20, 20, 20, 20, 20, 0, 0, 0, 0, 0}},
        {"three", {{"count", 3}, {"value.01", 1}, {"value.02", 1}, {"value.03", 2}}, 1, {25, 25, 50, 0, 0, 0, 0, 0, 0, 0}},
        {"zeros", {{"value.01", 0}, {"value.02", 0}, {"value.03", 0}, {"value.04", 0}, {"value.05", 0}}, 0, {}},
        {"none", {{"count", 0}}, 0, {}},
        {"negative", {{"count", -3}}, 0, {}},
        {"many", {{"count", 40}}, 1, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
        {"huge", {{"count", std::numeric_limits<int>::max()}}, 1, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVXGLVFCatalogEffect* effect = Render("VXGLVF.Shape.Pie.Chart", [&c](mlt_properties p) {
            for (const auto& [name, value] : c.set)
                mlt_properties_set_int(p, name, value);
        });
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(*effect->Int("u_show_chart"), c.chart);
        for (int i = 0; i < 10; ++i)
            EXPECT_FLOAT_EQ(*effect->Float(("u_value" + std::to_string(i + 1)).c_str()), c.values[i]) << i;
        Release();
    }
}

// Thumbnails ("SVMode" 1 or 2) zero the durations of the lines, rectangle,
// circle and pie chart (which also stops animating); 3 and 0 keep them.
TEST_F(ShapeServiceTest, ThumbnailsShowTheFinishedShape)
{
    const auto set = [](mlt_properties p) { mlt_properties_set_double(p, "out.effect.duration", 1.5); };
    for (const char* id : {"VXGLVF.Shaep.Line", "VXGLVF.Shaep.Rect", "VXGLVF.Shaep.Circle",
                           "VXGLVF.Shape.Double.Line.01", "VXGLVF.Shape.Double.Line.02"}) {
        for (int mode : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(id) + " SVMode " + std::to_string(mode));
            CVXGLVFCatalogEffect* effect = Render(id, set, kWidth, kHeight, mode);
            ASSERT_NE(effect, nullptr);
            const bool thumbnail = mode == 1 || mode == 2;
            EXPECT_FLOAT_EQ(*effect->Float("u_out_effect_duration"), thumbnail ? 0.0f : 1.5f);
            // The enter defaults are 1.0 or 2.5.
            const float enter = *effect->Float("u_enter_effect_duration");
            EXPECT_TRUE(thumbnail ? enter == 0.0f : enter >= 1.0f) << enter;
            Release();
        }
    }
    for (int mode : {2, 3}) {
        CVXGLVFCatalogEffect* pie = Render("VXGLVF.Shape.Pie.Chart", nullptr, kWidth, kHeight, mode);
        ASSERT_NE(pie, nullptr);
        EXPECT_EQ(*pie->Int("u_animated"), mode == 2 ? 0 : 1);
        EXPECT_FLOAT_EQ(*pie->Float("u_effect_duration"), mode == 2 ? 0.0f : 2.5f);
        Release();
    }
}

// A filter below the shape that asks, from another thread, whether the
// manager mutex is free while the shape's upstream request runs.
struct MutexProbe {
    CVXGLVFManager* manager;
    int asked = 0;
    int taken = 0;
};

int ProbeGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    auto filter = static_cast<mlt_filter>(mlt_frame_pop_service(frame));
    auto* probe = static_cast<MutexProbe*>(filter->child);
    const bool free = std::async(std::launch::async, [probe] {
        if (!probe->manager->GetMutex().TryEnter())
            return false;
        probe->manager->GetMutex().Leave();
        return true;
    }).get();
    ++probe->asked;
    probe->taken += free ? 1 : 0;
    return mlt_frame_get_image(frame, image, format, width, height, writable);
}

mlt_frame ProbeProcess(mlt_filter filter, mlt_frame frame)
{
    mlt_frame_push_service(frame, filter);
    mlt_frame_push_get_image(frame, ProbeGetImage);
    return frame;
}

// Under "SVMode" 1 or 2, Double.Line.02 holds the manager mutex across its
// upstream request (from the store to the hand-over); otherwise it does not.
TEST_F(ShapeServiceTest, DoubleLine02HoldsTheManagerMutexForThumbnails)
{
    ReleaseContext();
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        mlt_producer producer = nullptr;
        Clip(nullptr, &producer);
        mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "SVMode", mode);
        MutexProbe probe{Manager()};
        mlt_filter below = mlt_filter_new();
        below->child = &probe;
        below->process = ProbeProcess;
        mlt_producer_attach(producer, below);
        mlt_filter_close(below);
        mlt_filter shape = Attach(producer, "VXGLVF.Shape.Double.Line.02");
        ASSERT_NE(shape, nullptr);
        EXPECT_FALSE(Picture(producer, 0).empty());
        EXPECT_EQ(probe.asked, 1);
        EXPECT_EQ(probe.taken, mode == 1 || mode == 2 ? 0 : 1);
        Release();
    }
}

// The mask blur reads its key frames at the service's position when it has
// them, else the pairs "offset" and "size" ((0, 0) when missing) and the
// ints; "type" and the rest always come from the plain properties.
TEST_F(ShapeServiceTest, MaskBlurReadsKeyFramesOrPairs)
{
    CVXGLVFCatalogEffect* bare = Render("VXGLVF.Shape.Mask.Blur", nullptr);
    ASSERT_NE(bare, nullptr);
    for (const char* name : {"u_pos_x", "u_pos_y", "u_width", "u_height", "u_angle"})
        EXPECT_FLOAT_EQ(*bare->Float(name), 0.0f) << name;
    EXPECT_EQ(*bare->Int("u_blur_intensity"), 50);
    EXPECT_EQ(*bare->Int("u_shape_type"), 2);
    Release();

    float offset[2] = {0.3f, 0.4f}, size[2] = {0.5f, 0.6f};
    CVXGLVFCatalogEffect* paired = Render("VXGLVF.Shape.Mask.Blur", [&](mlt_properties p) {
        mlt_properties_set_data(p, "offset", offset, 0, nullptr, nullptr);
        mlt_properties_set_data(p, "size", size, 0, nullptr, nullptr);
        mlt_properties_set_int(p, "intensity", 70);
        mlt_properties_set_int(p, "RotateAngle", 30);
        mlt_properties_set_int(p, "type_02", 3);
    });
    ASSERT_NE(paired, nullptr);
    EXPECT_FLOAT_EQ(*paired->Float("u_pos_x"), 0.3f);
    EXPECT_FLOAT_EQ(*paired->Float("u_pos_y"), 0.4f);
    EXPECT_FLOAT_EQ(*paired->Float("u_width"), 0.5f);
    EXPECT_FLOAT_EQ(*paired->Float("u_height"), 0.6f);
    EXPECT_FLOAT_EQ(*paired->Float("u_angle"), 30.0f);
    EXPECT_EQ(*paired->Int("u_blur_intensity"), 70);
    EXPECT_EQ(*paired->Int("u_effect_type"), 3);
    Release();

    CVXMIAniKeyFrame keys(100, 0, 99, -1.0f);
    keys.AddObject("intensity", 33);
    keys.AddObject("pos_x", 0.125f);
    keys.AddObject("pos_y", 0.25f);
    keys.AddObject("width", 0.375f);
    keys.AddObject("height", 0.5f);
    keys.AddObject("RotateAngle", 45.0f);
    CVXGLVFCatalogEffect* keyed = Render("VXGLVF.Shape.Mask.Blur", [&](mlt_properties p) {
        mlt_properties_set_data(p, "ani_kfrm", &keys, 0, nullptr, nullptr);
        mlt_properties_set_data(p, "offset", offset, 0, nullptr, nullptr);
        mlt_properties_set_int(p, "intensity", 70);
        mlt_properties_set_int(p, "invert", 1);
    });
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(*keyed->Int("u_blur_intensity"), 33);
    EXPECT_FLOAT_EQ(*keyed->Float("u_pos_x"), 0.125f);
    EXPECT_FLOAT_EQ(*keyed->Float("u_pos_y"), 0.25f);
    EXPECT_FLOAT_EQ(*keyed->Float("u_width"), 0.375f);
    EXPECT_FLOAT_EQ(*keyed->Float("u_height"), 0.5f);
    EXPECT_FLOAT_EQ(*keyed->Float("u_angle"), 45.0f);
    EXPECT_EQ(*keyed->Int("u_invert"), 1);
}

// Custom.Rect's default corners are pairs its properties own: read at every
// frame, replaced by the engine's own pair, freed with the service (the
// sanitizer run catches a corner freed early or never).
TEST_F(ShapeServiceTest, CustomRectDefaultPairsLiveWithTheirProperties)
{
    mlt_producer producer = nullptr;
    mlt_filter filter = Clip("VXGLVF.Shape.Custom.Rect", &producer);
    ASSERT_NE(filter, nullptr);
    // Other services come and go in between.
    for (int i = 0; i < 3; ++i)
        mlt_filter_close(mlt_factory_filter(m_profile.get(), "VXGLVF.Shape.Custom.Rect", nullptr));
    Picture(producer, 0);
    CVXGLVFCatalogEffect* effect = Effect(filter);
    ASSERT_NE(effect, nullptr);
    const std::pair<const char*, std::array<float, 2>> corners[] = {
        {"u_left_top", {0.2f, 0.2f}}, {"u_left_bottom", {0.2f, 0.8f}},
        {"u_right_bottom", {0.8f, 0.8f}}, {"u_right_top", {0.5f, 0.2f}}};
    for (const auto& [uniform, xy] : corners) {
        EXPECT_FLOAT_EQ(effect->Vec(uniform)[0], xy[0]) << uniform;
        EXPECT_FLOAT_EQ(effect->Vec(uniform)[1], xy[1]) << uniform;
    }
    static float engines[2] = {0.1f, 0.9f};
    mlt_properties_set_data(MLT_FILTER_PROPERTIES(filter), "position1", engines, 0, nullptr, nullptr);
    Picture(producer, 1);
    effect = Effect(filter);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->Vec("u_left_top")[0], 0.1f);
    EXPECT_FLOAT_EQ(effect->Vec("u_left_top")[1], 0.9f);
    EXPECT_FLOAT_EQ(effect->Vec("u_right_top")[0], 0.5f);
}

// Bad values from project files never crash: NaN, infinities, the int
// limits, empty and malformed texts in every property every generator row
// reads, pairs included.
TEST_F(ShapeServiceTest, BadValuesInEveryGeneratorRowNeverCrash)
{
    std::vector<const STVXGLVF_GEN_ROW*> rows;
    for (const auto& row : VXGLVF_BackgroundRows())
        rows.push_back(&row);
    for (const auto& row : VXGLVF_ShapeRows())
        rows.push_back(&row);
    rows.push_back(&VXGLVF_MaskBlurRow());
    const std::function<void(mlt_properties, const char*)> kinds[] = {
        [](mlt_properties p, const char* n) { mlt_properties_set_double(p, n, std::nan("")); },
        [](mlt_properties p, const char* n) { mlt_properties_set_double(p, n, HUGE_VAL); },
        [](mlt_properties p, const char* n) { mlt_properties_set_double(p, n, -HUGE_VAL); },
        [](mlt_properties p, const char* n) { mlt_properties_set_int(p, n, std::numeric_limits<int>::max()); },
        [](mlt_properties p, const char* n) { mlt_properties_set_int(p, n, std::numeric_limits<int>::min()); },
        [](mlt_properties p, const char* n) { mlt_properties_set(p, n, ""); },
        [](mlt_properties p, const char* n) { mlt_properties_set(p, n, "12abc;{x"); },
    };
    for (const STVXGLVF_GEN_ROW* row : rows) {
        SCOPED_TRACE(row->id);
        for (const auto& kind : kinds) {
            CVXGLVFCatalogEffect* effect = Render(row->id, [&](mlt_properties p) {
                for (const STVXGLVF_GEN_READ& read : row->Reads())
                    for (const char* name : {read.prop, read.fallbackProp})
                        if (name)
                            kind(p, name);
                kind(p, "Prop.Current.Time");
            });
            EXPECT_NE(effect, nullptr);
            Release();
        }
    }
}

} // namespace
} // namespace vxtest
