// Each family of effect services end to end against the direct render of its
// class: the service made through MLT by its identifier at its defaults, run
// over colour clips with the conversion service and read back as RGBA, and
// the same catalogue class drawn by the contact sheets' renderer over the
// same colours with the same values. A service that loses, reorders or
// mis-scales a value, a conversion that mistreats the picture, or a chain
// that draws another effect shows as a mean difference.
//
// The values: a transition's are those its get-image writes from the init
// defaults ("reverse" 0 is `u_reverse` 1, "direction.type" 0), checked here
// as written; a filter's, background's and shape's are read back from the
// effect the service left in its kept chain after the frame, so time values
// (clip time in "iTime", enter and exit windows) are the frame's own.
#include "ServiceTestSupport.h"

#include <algorithm>

#include "EffectRender.h"
#include "VXGLVFCatalogRow.h"
#include "VXGLVFProgramCache.h"

namespace vxtest {
namespace {

// Mean of |service - direct| over all channels, in levels, once both carry
// one transfer curve (OnServiceCurve). They then agree within about half a
// level here (float against 8-bit pictures between passes, llvmpipe's
// rounding); three levels leaves room for that and stays far below the 8
// levels of "clearly different" that a lost value, a wrong class or a
// pass-through gives.
constexpr double kTolerance = 3.0;

constexpr const char* kOrange = "0xff8000ff";
constexpr const char* kBlue = "0x2060ffff";

STVXEFFECT_PICTURE FlatFrame(uint8_t r, uint8_t g, uint8_t b)
{
    STVXEFFECT_PICTURE p{kWidth, kHeight, {}};
    for (int i = 0; i < kWidth * kHeight; ++i)
        p.rgba.insert(p.rgba.end(), {r, g, b, 255});
    return p;
}

// The direct render decodes its inputs with BT.709's curve, as the services'
// path decodes these clips, but encodes its output with sRGB's, where the
// services' path encodes with BT.709's again: its output is re-encoded here
// (sRGB decoded, BT.709 encoded) so both sides carry one curve, and a picture
// drawn by it feeds the next direct render as the chain would hand it on.
uint8_t SrgbToBt709(uint8_t byte)
{
    const double v = byte / 255.0;
    const double l = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    const double e = l < 0.018 ? l * 4.5 : 1.099 * std::pow(l, 0.45) - 0.099;
    return static_cast<uint8_t>(std::lround(std::clamp(e, 0.0, 1.0) * 255.0));
}

STVXEFFECT_PICTURE OnServiceCurve(STVXEFFECT_PICTURE picture)
{
    for (size_t i = 0; i < picture.rgba.size(); ++i)
        if (i % 4 != 3)
            picture.rgba[i] = SrgbToBt709(picture.rgba[i]);
    return picture;
}

double MeanByteDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return a.empty() ? 1e9 : sum / static_cast<double>(a.size());
}

// Every value of the effect as the renderer takes it (samplers and images
// are the class's own; no chosen row has a matrix or an array).
VXEffectValues ValuesOf(CVXGLVFCatalogEffect& effect)
{
    VXEffectValues out;
    const auto values = effect.Row().Values();
    for (size_t k = 0; k < values.size(); ++k) {
        const STVXGLVF_UNIFORM_ROW& u = values[k];
        void* cell = effect.ValueAt(static_cast<int>(k));
        if (!cell)
            continue;
        STVXEFFECT_VALUE v{u.name, {}};
        const auto* ints = static_cast<const int32_t*>(cell);
        const auto* floats = static_cast<const float*>(cell);
        switch (u.kind) {
        case EVXGLVF_U_BOOL:
        case EVXGLVF_U_INT: v.numbers = {float(ints[0])}; break;
        case EVXGLVF_U_IVEC2: v.numbers = {float(ints[0]), float(ints[1])}; break;
        case EVXGLVF_U_FLOAT: v.numbers = {floats[0]}; break;
        case EVXGLVF_U_VEC2: v.numbers = {floats[0], floats[1]}; break;
        case EVXGLVF_U_VEC3: v.numbers = {floats[0], floats[1], floats[2]}; break;
        case EVXGLVF_U_VEC4: v.numbers = {floats[0], floats[1], floats[2], floats[3]}; break;
        default: ADD_FAILURE() << effect.Row().key << " value " << u.name << " has a kind this test does not copy";
            continue;
        }
        out.push_back(std::move(v));
    }
    return out;
}

class EndToEndLookTest : public ServiceTest {
protected:
    void SetUp() override
    {
        // The shipped pack, with every family's sources.
        ServiceTest::SetUp();
        CVXGLVFShaderLib* shipped = Shipped();
        ASSERT_NE(shipped, nullptr);
        VXGLVF_SetShaderLib(shipped);
        // When this runs first nothing has loaded its core sources yet, and
        // both paths would compile nothing.
        if (!shipped->IsLoaded()) {
            ASSERT_EQ(shipped->LoadCoreSources(), 1);
        }
    }
    void TearDown() override
    {
        for (mlt_tractor t : m_tractors)
            mlt_tractor_close(t);
        m_tractors.clear();
        ServiceTest::TearDown();
    }
    STVXEFFECT_PICTURE Direct(int typeId, const VXEffectValues& values, std::span<const STVXEFFECT_PICTURE> inputs,
                              STVXEFFECT_MOMENT moment)
    {
        const STVXGLVF_EFFECT_ROW* row = VXGLVF_FindEffectRow(typeId);
        EXPECT_NE(row, nullptr) << typeId;
        if (!row)
            return {};
        std::string error;
        STVXEFFECT_PICTURE out =
            VXRenderCatalogEffect(Manager(), &m_cache, *row, values, inputs, kWidth, kHeight, moment, error);
        EXPECT_TRUE(error.empty()) << error;
        return OnServiceCurve(std::move(out));
    }

    // The effect of filter in the chain record that last, the one nearest
    // the conversion, keeps for the clip.
    static CVXGLVFCatalogEffect* EffectIn(mlt_filter last, mlt_filter filter)
    {
        CVXGLVFEFData* data = ChainData(last);
        if (!data)
            return nullptr;
        for (const auto& [key, effect] : data->GetEffects())
            if (key.first == MLT_FILTER_PROPERTIES(filter))
                return dynamic_cast<CVXGLVFCatalogEffect*>(effect);
        return nullptr;
    }

    CVXGLVFProgramCache m_cache;
    std::vector<mlt_tractor> m_tractors;
};

// One filter service per folder of the video effects, and a shape, each over
// a two-colour gradient that a background service draws on an orange clip
// (a flat clip would let a flip, a blur or a lens pass as a pass-through);
// the direct render draws the gradient's class first and the effect over
// its picture. Frame 25 (one second) is past the shape's enter window and a
// clip time the animated ones use. Both sides the same way up: the
// gradient's first colour sits at the bottom right, where its shader's top
// down layout puts it, so a picture turned over differs by 5-30 levels.
TEST_F(EndToEndLookTest, OneFilterPerFamilyMatchesTheDirectRenderTheRightWayUp)
{
    constexpr const char* kGround = "VXGLVF.BG.2Color.Circle"; // backgrounds
    const char* const ids[] = {
        kGround,
        "VXGLVF.Crop.Circle",          // effects/alpha_crop_mask
        "VXGLVF.Halftone",             // effects/art
        "VXGLVF.Color.Monochrome",     // effects/color_adjust
        "VXGLVF.Magnifying.Glass",     // effects/distortion
        "VXGLVF.TrimPath.Line",        // effects/figure
        "VXGLVF.Blur",                 // effects/image_adjust
        "VXGLVF.Colormap",             // effects/lut
        "VXGLVF.Scan.Line",            // effects/property
        "VXGLVF.Flip",                 // effects/transform
        "VXGLVF.Glitch.01",            // effects/video
        "VXGLVF.Shaep.Circle",         // shapes
    };
    const STVXEFFECT_PICTURE orange[] = {FlatFrame(0xff, 0x80, 0x00)};
    constexpr int kPosition = 25;
    const STVXEFFECT_MOMENT moment{0.5f, kPosition / 25.0f};
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        mlt_producer producer = nullptr;
        mlt_filter ground = Clip(kGround, &producer, kOrange);
        ASSERT_NE(ground, nullptr);
        mlt_filter filter = id == kGround ? ground : Attach(producer, id);
        ASSERT_NE(filter, nullptr);
        const auto service = Picture(producer, kPosition);
        ASSERT_EQ(service.size(), size_t(kWidth) * kHeight * 4);
        CVXGLVFCatalogEffect* groundEffect = EffectIn(filter, ground);
        CVXGLVFCatalogEffect* effect = Effect(filter);
        ASSERT_NE(groundEffect, nullptr);
        ASSERT_NE(effect, nullptr);
        const STVXEFFECT_PICTURE gradient = Direct(groundEffect->GetTypeId(), ValuesOf(*groundEffect), orange, moment);
        STVXEFFECT_PICTURE direct = gradient;
        if (filter != ground) {
            const STVXEFFECT_PICTURE inputs[] = {gradient};
            direct = Direct(effect->GetTypeId(), ValuesOf(*effect), inputs, moment);
        }
        ASSERT_EQ(direct.rgba.size(), service.size());
        EXPECT_LE(MeanByteDifference(service, direct.rgba), kTolerance)
            << "the effect moves its input by " << MeanByteDifference(gradient.rgba, direct.rgba);
        Release();
    }
}

// A transition at progress 0.5 between an orange and a blue clip, planted as
// the engine plants it, against the class at 0.5 with what its get-image
// writes from the init defaults.
TEST_F(EndToEndLookTest, ATransitionHalfwayMatchesTheDirectRender)
{
    struct Case {
        const char* id;
        int typeId;
        VXEffectValues values;
    };
    const Case cases[] = {
        {"VXGLVF.TR.Wipe.To", 178, {{"u_reverse", {1}}, {"u_direction_type", {0}}}},
        {"VXGLVF.TR.Circle.Open.Close", 286, {{"u_reverse", {1}}, {"u_direction_type", {0}}}},
    };
    const STVXEFFECT_PICTURE inputs[] = {FlatFrame(0xff, 0x80, 0x00), FlatFrame(0x20, 0x60, 0xff)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mlt_tractor tractor = mlt_tractor_new();
        m_tractors.push_back(tractor);
        int track = 0;
        for (const char* colour : {kOrange, kBlue}) {
            mlt_producer clip = nullptr;
            Clip(nullptr, &clip, colour);
            mlt_tractor_set_track(tractor, clip, track++);
        }
        mlt_transition t = mlt_factory_transition(m_profile.get(), c.id, nullptr);
        ASSERT_NE(t, nullptr);
        mlt_transition_set_in_and_out(t, 0, 10);
        mlt_field_plant_transition(mlt_tractor_field(tractor), t, 0, 1);
        mlt_transition_close(t);
        const auto service = Picture(MLT_TRACTOR_PRODUCER(tractor), 5); // (5 - 0) / (10 - 0)
        ASSERT_EQ(service.size(), size_t(kWidth) * kHeight * 4);
        const STVXEFFECT_PICTURE direct = Direct(c.typeId, c.values, inputs, {0.5f, 0.2f});
        ASSERT_EQ(direct.rgba.size(), service.size());
        EXPECT_LE(MeanByteDifference(service, direct.rgba), kTolerance);
    }
}

} // namespace
} // namespace vxtest
