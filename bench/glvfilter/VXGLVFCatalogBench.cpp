// The per-frame CPU path of a kept chain for catalogue classes: construct on
// the store, fill, BindUniforms, delete the new object, then RefreshParams
// and SetFrame on the kept one; the generic row-driven class against a
// hand-written class of the same row (written here for the comparison only).
#include <benchmark/benchmark.h>

#include <framework/mlt.h>

#include <memory>

#include "VXGLVFCatalogEffects.h"

namespace {

// A frame of a 25 fps "color" producer at position 37, for SetFrame.
struct Frame {
    // Makes the profile, the producer and then one frame, as each needs the one before. If the
    // producer cannot be made, frame stays null.
    Frame()
    {
        mlt_factory_init(nullptr);
        profile = mlt_profile_init(nullptr);
        producer = mlt_factory_producer(profile, "color", "red");
        if (producer) {
            // The length feeds SetFrame: 250 frames at 25 fps give a duration of (250 - 1) / 25 =
            // 9.96 s.
            mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "length", 250);
            // The seek must come before the frame is fetched, as the frame takes its position from
            // the producer at that moment.
            mlt_producer_seek(producer, 37);
            mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0);
        }
    }
    ~Frame()
    {
        // Closed in reverse order of creation, since the frame refers to the producer and the
        // producer to the profile.
        mlt_frame_close(frame);
        mlt_producer_close(producer);
        mlt_profile_close(profile);
    }
    mlt_profile profile = nullptr;
    mlt_producer producer = nullptr;
    mlt_frame frame = nullptr;
};

// One shared frame, made at the first call, so MLT is started once and its setup stays outside the
// timed loops.
Frame& TheFrame()
{
    static Frame frame;
    return frame;
}

// Hand-written classes of three rows, as one would write them one by one.
class HandPosterize : public CVXGLVFEffect {
public:
    using CVXGLVFEffect::CVXGLVFEffect;
    int GetTypeId() const override { return 97; }
    // The comma expression appends the type to the key and then yields null; nothing is rendered
    // here, so no source is needed.
    const std::string* GetShaderSource(std::string& key) override { return AppendTypeKey(key), nullptr; }
    // Binds the member's address to the uniform name, sizes the store if it still needs it, then
    // writes the value. Index 0 here must match index 0 in RefreshParams.
    void BindUniforms()
    {
        BindUniform(EVXGLVF_U_INT, "u_level", &m_level);
        if (m_pParam->NeedsSizing())
            m_pParam->SetIntCount(1);
        m_pParam->SetInt(0, m_level);
    }
    // Reads the store back into the member. This is how a value written by a short-lived object
    // reaches the kept one, whose uniform is bound to its own member.
    int RefreshParams() override
    {
        m_level = m_pParam->GetInt(0);
        return 1;
    }
    int32_t m_level = 0;
};

class HandColorama : public CVXGLVFEffect {
public:
    using CVXGLVFEffect::CVXGLVFEffect;
    int GetTypeId() const override { return 265; }
    const std::string* GetShaderSource(std::string& key) override { return AppendTypeKey(key), nullptr; }
    void BindUniforms()
    {
        static const char* const ints[] = {"u_count", "u_channel", "u_invert", "u_show_color_bar", "u_opacity"};
        static const char* const values[] = {"u_value0", "u_value1", "u_value2", "u_value3", "u_value4", "u_value5",
            "u_value6", "u_value7", "u_value8", "u_value9"};
        static const char* const colours[] = {"u_color1", "u_color2", "u_color3", "u_color4", "u_color5", "u_color6",
            "u_color7", "u_color8", "u_color9", "u_color10"};
        // Entries 2 and 3, u_invert and u_show_color_bar, are bound as booleans but are stored as
        // int32_t like the rest, so one array serves all five.
        for (int i = 0; i < 5; ++i)
            BindUniform(i == 2 || i == 3 ? EVXGLVF_U_BOOL : EVXGLVF_U_INT, ints[i], &m_ints[i]);
        for (int k = 0; k < 10; ++k) {
            BindUniform(EVXGLVF_U_FLOAT, values[k], &m_values[k]);
            BindUniform(EVXGLVF_U_VEC4, colours[k], &m_colours[k]);
        }
        // The counts must cover the highest index written below: ints 0 to 4, floats and colours 0
        // to 9.
        if (m_pParam->NeedsSizing()) {
            m_pParam->SetIntCount(5);
            m_pParam->SetFloatCount(10);
            m_pParam->SetVtx4Count(10);
        }
        for (int i = 0; i < 5; ++i)
            m_pParam->SetInt(i, m_ints[i]);
        for (int k = 0; k < 10; ++k) {
            m_pParam->SetFloat(k, m_values[k]);
            m_pParam->SetVtx4(k, m_colours[k]);
        }
    }
    int RefreshParams() override
    {
        for (int i = 0; i < 5; ++i)
            m_ints[i] = m_pParam->GetInt(i);
        for (int k = 0; k < 10; ++k) {
            m_values[k] = m_pParam->GetFloat(k);
            // A store with no colour array, or a shorter one, leaves the remaining colours as they
            // were instead of reading past its end.
            if (m_pParam->m_pVtx4 && k < m_pParam->m_pVtx4->GetCount())
                m_colours[k] = m_pParam->GetVtx4(k);
        }
        return 1;
    }
    int32_t m_ints[5] = {};
    float m_values[10] = {};
    STVXGLVF_VERTEX4 m_colours[10] = {};
};

class HandPieChart : public CVXGLVFEffect {
public:
    using CVXGLVFEffect::CVXGLVFEffect;
    int GetTypeId() const override { return 169; }
    const std::string* GetShaderSource(std::string& key) override { return AppendTypeKey(key), nullptr; }
    void BindUniforms()
    {
        // The position in this list is the index into m_floats and into the store: 0 to 9 are the
        // values, 10 and 11 the radii, 12 and 13 the position, 14 u_duration and 15
        // u_effect_duration. SetFrame relies on 14, so entries cannot be reordered freely.
        static const char* const floats[] = {"u_value1", "u_value2", "u_value3", "u_value4", "u_value5", "u_value6",
            "u_value7", "u_value8", "u_value9", "u_value10", "u_outer_radius", "u_inner_radius", "u_pos_x", "u_pos_y",
            "u_duration", "u_effect_duration"};
        static const char* const colours[] = {"u_color1", "u_color2", "u_color3", "u_color4", "u_color5", "u_color6",
            "u_color7", "u_color8", "u_color9", "u_color10"};
        BindUniform(EVXGLVF_U_BOOL, "u_animated", &m_ints[0]);
        BindUniform(EVXGLVF_U_BOOL, "u_show_chart", &m_ints[1]);
        for (int k = 0; k < 16; ++k)
            BindUniform(EVXGLVF_U_FLOAT, floats[k], &m_floats[k]);
        // The time is bound but not written to the store below; it comes only from SetFrame on the
        // object that renders.
        BindUniform(EVXGLVF_U_FLOAT, "iTime", &m_time);
        BindUniform(EVXGLVF_U_VEC2, "u_resolution", &m_resolution);
        for (int k = 0; k < 10; ++k)
            BindUniform(EVXGLVF_U_VEC4, colours[k], &m_colours[k]);
        if (m_pParam->NeedsSizing()) {
            m_pParam->SetIntCount(2);
            m_pParam->SetFloatCount(16);
            m_pParam->SetVtxCount(1);
            m_pParam->SetVtx4Count(10);
        }
        for (int i = 0; i < 2; ++i)
            m_pParam->SetInt(i, m_ints[i]);
        for (int k = 0; k < 16; ++k)
            m_pParam->SetFloat(k, m_floats[k]);
        m_pParam->SetVtx(0, m_resolution);
        for (int k = 0; k < 10; ++k)
            m_pParam->SetVtx4(k, m_colours[k]);
    }
    // Also copies the stored float 14 over the duration, so SetFrame has to run after this for the
    // frame's own duration to remain.
    int RefreshParams() override
    {
        for (int i = 0; i < 2; ++i)
            m_ints[i] = m_pParam->GetInt(i);
        for (int k = 0; k < 16; ++k)
            m_floats[k] = m_pParam->GetFloat(k);
        if (m_pParam->m_pVtx && m_pParam->m_pVtx->GetCount() > 0)
            m_resolution = m_pParam->GetVtx(0);
        for (int k = 0; k < 10; ++k)
            if (m_pParam->m_pVtx4 && k < m_pParam->m_pVtx4->GetCount())
                m_colours[k] = m_pParam->GetVtx4(k);
        return 1;
    }
    // Derives time and duration from the frame: position 37 at 25 fps gives 37 / 25 = 1.48 s, and
    // a length of 250 gives 9.96 s in m_floats[14], which is u_duration.
    void SetFrame(mlt_frame frame) override
    {
        mlt_producer producer = mlt_frame_get_original_producer(frame);
        const double fps = producer ? mlt_producer_get_fps(producer) : 0.0;
        // Covers a missing producer as well as a zero rate. Both members then keep their values,
        // and neither the division nor the length query is reached.
        if (fps <= 0.0)
            return;
        m_time = static_cast<float>(mlt_frame_original_position(frame) / fps);
        m_floats[14] = static_cast<float>((mlt_producer_get_length(producer) - 1) / fps);
    }
    int32_t m_ints[2] = {};
    float m_floats[16] = {};
    float m_time = 0.0f;
    STVXGLVF_VERTEX m_resolution = {};
    STVXGLVF_VERTEX4 m_colours[10] = {};
};

// Fills a generic object the way a service walking the row does.
void FillGeneric(CVXGLVFCatalogEffect& effect, int frame)
{
    const auto values = effect.Row().Values();
    for (int k = 0; k < static_cast<int>(values.size()); ++k) {
        void* at = effect.ValueAt(k);
        // Values without an address in the object are skipped.
        if (!at)
            continue;
        if (values[k].kind == EVXGLVF_U_INT || values[k].kind == EVXGLVF_U_BOOL)
            *static_cast<int32_t*>(at) = frame;
        else
            *static_cast<float*>(at) = static_cast<float>(frame);
    }
}

// Measures one frame's worth of parameter passing with the row-driven class. The kept object and
// each new one share a single store, which is the only path between them.
template <int TypeId>
void BM_Generic(benchmark::State& state)
{
    CVXGLVFEFParam store;
    CVXGLVFRowEffect<TypeId> kept(&store);
    // Run once before the loop so that the kept object has its bindings, and the first sizing of
    // the store is not timed.
    kept.BindUniforms();
    mlt_frame frame = TheFrame().frame;
    int n = 0;
    for (auto _ : state) {
        auto fresh = std::make_unique<CVXGLVFRowEffect<TypeId>>(&store);
        // The number grows with each iteration, so the store receives new values every time rather
        // than a repeat of the old ones.
        FillGeneric(*fresh, ++n);
        fresh->BindUniforms();
        // The new object is gone before the kept one refreshes, so the values must have been
        // copied into the store by BindUniforms.
        fresh.reset();
        kept.RefreshParams();
        kept.SetFrame(frame);
        benchmark::DoNotOptimize(kept);
    }
}

template <class Hand>
void FillHand(Hand& effect, int frame)
{
    // Each test asks whether the class has that member, and a branch for a missing member is not
    // compiled. HandPosterize matches only m_level, HandColorama only m_values and HandPieChart
    // only m_floats, so exactly one branch runs for each. A new hand class needs a distinguishing
    // member here, or it is left unfilled.
    if constexpr (requires { effect.m_level; })
        effect.m_level = frame;
    if constexpr (requires { effect.m_values; }) {
        for (int32_t& i : effect.m_ints)
            i = frame;
        for (float& f : effect.m_values)
            f = static_cast<float>(frame);
        for (STVXGLVF_VERTEX4& c : effect.m_colours)
            c.x = static_cast<float>(frame);
    }
    if constexpr (requires { effect.m_floats; }) {
        for (int32_t& i : effect.m_ints)
            i = frame;
        for (float& f : effect.m_floats)
            f = static_cast<float>(frame);
        effect.m_resolution.x = static_cast<float>(frame);
        for (STVXGLVF_VERTEX4& c : effect.m_colours)
            c.x = static_cast<float>(frame);
    }
}

// Must keep the same steps in the same order as BM_Generic; otherwise the difference between the
// two would not be down to the classes alone.
template <class Hand>
void BM_Hand(benchmark::State& state)
{
    CVXGLVFEFParam store;
    Hand kept(&store);
    kept.BindUniforms();
    mlt_frame frame = TheFrame().frame;
    int n = 0;
    for (auto _ : state) {
        auto fresh = std::make_unique<Hand>(&store);
        FillHand(*fresh, ++n);
        fresh->BindUniforms();
        fresh.reset();
        kept.RefreshParams();
        kept.SetFrame(frame);
        benchmark::DoNotOptimize(kept);
    }
}

} // namespace

// Each pair uses the same type number on both sides, 97, 265 and 169, so the generic row and the
// hand-written class stand for the same effect.
BENCHMARK(BM_Generic<97>)->Name("Posterize/generic");
BENCHMARK(BM_Hand<HandPosterize>)->Name("Posterize/hand");
BENCHMARK(BM_Generic<265>)->Name("Colorama/generic");
BENCHMARK(BM_Hand<HandColorama>)->Name("Colorama/hand");
BENCHMARK(BM_Generic<169>)->Name("ShapePieChart/generic");
BENCHMARK(BM_Hand<HandPieChart>)->Name("ShapePieChart/hand");
