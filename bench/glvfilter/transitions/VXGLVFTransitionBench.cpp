// Transitions through the services at 1080p on real MLT: "VXGLVF.Fade" and
// three shader transitions between two 4:2:0 pictures (the decoded bytes, on
// producers without normalising filters, each with the conversion service),
// MLT's own "luma"
// dissolve of the same pictures, movit's MixEffect on the same bytes, the
// fade's kept chain bare (without MLT), and
// "VXGLVF.Overlay" of a clip over the black base track; and three video
// effects on one 4:2:0 clip (lift/gain/gamma, saturation 1.5, circle
// vignette) through the services, as the same chain bare (its nodes and
// flags, without MLT) and as movit's LiftGammaGain, Saturation and Vignette
// effects on the same bytes. Milliseconds per frame (picture read back to
// RGBA) and the chain's render phases. VX_BENCH_FULL_SOURCES=1 draws every
// class through its full source (no pass-through at neutral values).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <glad/gl.h>

#include "VXEGLContext.h"
#include "VXGLVFCatalogIdentity.h"
#include "VXGLVFChain.h"
#include "VXGLVFEFData.h"
#include "VXGLVFImgData.h"
#include "VXGLVFManager.h"
#include "VXGLVFProgramCache.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFRender.h"
#include "VXGLVFServices.h"
#include "VXGLVFWinDevice.h"
#include "VXResDataLoader.h"
#include "vxmlcore.h"

#ifdef VX_HAVE_MOVIT
#include "MovitReference.h"
#endif

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kLuma = static_cast<size_t>(kWidth) * kHeight;
constexpr size_t kPictureBytes = kLuma * 3 / 2;

// Two 4:2:0 pictures, limited range: a horizontal luma ramp with colour, and
// a vertical one.
std::vector<uint8_t> MakePicture(bool vertical)
{
    std::vector<uint8_t> bytes(kPictureBytes);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            bytes[static_cast<size_t>(y) * kWidth + x] =
                static_cast<uint8_t>(16 + (vertical ? y * 219 / kHeight : x * 219 / kWidth));
    for (size_t i = kLuma; i < kLuma + kLuma / 4; ++i)
        bytes[i] = vertical ? 90 : 160;
    for (size_t i = kLuma + kLuma / 4; i < kPictureBytes; ++i)
        bytes[i] = vertical ? 170 : 100;
    return bytes;
}

// A producer of one 4:2:0 picture (copied into each frame, as a decoder hands
// over a new picture per frame).
int PictureGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    auto* source = static_cast<const std::vector<uint8_t>*>(
        mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "bench.picture", nullptr));
    auto* bytes = static_cast<uint8_t*>(mlt_pool_alloc(static_cast<int>(kPictureBytes)));
    std::memcpy(bytes, source->data(), kPictureBytes);
    mlt_frame_set_image(frame, bytes, static_cast<int>(kPictureBytes), mlt_pool_release);
    *image = bytes;
    *format = mlt_image_yuv420p;
    *width = kWidth;
    *height = kHeight;
    return 0;
}

int PictureGetFrame(mlt_producer producer, mlt_frame_ptr frame, int)
{
    *frame = mlt_frame_init(MLT_PRODUCER_SERVICE(producer));
    mlt_properties props = MLT_FRAME_PROPERTIES(*frame);
    mlt_properties_set_data(props, "bench.picture",
                            mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(producer), "bench.picture", nullptr), 0,
                            nullptr, nullptr);
    mlt_properties_set_int(props, "progressive", 1);
    mlt_properties_set_int(props, "colorspace", 709);
    mlt_properties_set_int(props, "width", kWidth);
    mlt_properties_set_int(props, "height", kHeight);
    mlt_properties_set_int(props, "format", mlt_image_yuv420p);
    mlt_frame_set_position(*frame, mlt_producer_position(producer));
    mlt_frame_push_get_image(*frame, PictureGetImage);
    mlt_producer_prepare_next(producer);
    return 0;
}

struct Bench {
    mlt_profile profile = nullptr;
    CVXGLVFManager* manager = nullptr;
    std::vector<uint8_t> first = MakePicture(false), second = MakePicture(true);
    bool ready = false;
    std::vector<mlt_producer> producers;

    static Bench& Get()
    {
        static Bench bench;
        return bench;
    }

    Bench()
    {
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        if (!vxmlcore_factory_init(nullptr) || !VXI_CreateResLoader())
            return;
        if (const char* full = getenv("VX_BENCH_FULL_SOURCES"); full && *full == '1')
            VXGLVF_SetPassThroughSources(false);
        // The program's copy of the services, so the manager is the one here.
        VXGLVF_RegisterServices(mlt_factory_repository());
        profile = mlt_profile_init(nullptr);
        profile->width = kWidth;
        profile->height = kHeight;
        profile->frame_rate_num = 25;
        profile->frame_rate_den = 1;
        profile->progressive = 1;
        profile->sample_aspect_num = profile->sample_aspect_den = 1;
        profile->display_aspect_num = 16;
        profile->display_aspect_den = 9;
        profile->colorspace = 709;
        manager = VXGLVF_GetManager(0);
        if (!manager || (!manager->IsStarted() && manager->Start() != 1))
            return;
        mlt_events_fire(MLT_FILTER_PROPERTIES(manager->GetFilterHandle()), "VXGLVF_INIT", mlt_event_data_none());
        ready = manager->IsInitialised();
    }

    // A clip of one picture, with the conversion service (GL) or MLT's own
    // converter (the "luma" dissolve) attached.
    mlt_producer Clip(const std::vector<uint8_t>* picture, const char* converter)
    {
        mlt_producer producer = mlt_producer_new(profile);
        producer->get_frame = PictureGetFrame;
        // As the factory gives every service it makes (the chain keys by it).
        static int made = 0;
        mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "_unique_id", 1000000 + ++made);
        mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(producer), "bench.picture",
                                const_cast<std::vector<uint8_t>*>(picture), 0, nullptr, nullptr);
        mlt_properties_set_position(MLT_PRODUCER_PROPERTIES(producer), "length", 100000);
        mlt_properties_set_position(MLT_PRODUCER_PROPERTIES(producer), "out", 99999);
        Attach(producer, converter);
        return producer;
    }
    mlt_producer Colour(const char* colour, const char* converter)
    {
        mlt_producer producer = mlt_factory_producer(profile, "color", colour);
        Attach(producer, converter);
        return producer;
    }
    void Attach(mlt_producer producer, const char* id)
    {
        if (mlt_filter filter = producer ? mlt_factory_filter(profile, id, nullptr) : nullptr) {
            mlt_producer_attach(producer, filter);
            mlt_filter_close(filter);
        }
        producers.push_back(producer);
    }
    void Release()
    {
        for (mlt_producer producer : producers)
            mlt_producer_close(producer);
        producers.clear();
    }
};

// What the manager's pool and program cache have made so far: after the warm
// frame a frame should make neither (reported as "made" and "programs").
struct Made {
    uint64_t objects = 0;
    size_t programs = 0;

    static Made Now(CVXGLVFManager* manager)
    {
        return {manager->GetRendPool()->GetMadeCount(), manager->GetProgramCache()->GetProgramCount()};
    }
    void Report(benchmark::State& state, CVXGLVFManager* manager) const
    {
        const Made now = Now(manager);
        state.counters["made"] = static_cast<double>(now.objects - objects);
        state.counters["programs"] = static_cast<double>(now.programs - programs);
    }
};

// One tractor of two tracks with transition id planted over them; frames
// pulled at position (the transition runs 0..100) and read as format.
void RunTractor(benchmark::State& state, mlt_producer a, mlt_producer b, const char* id, mlt_image_format wanted,
                bool chainPhases)
{
    Bench& bench = Bench::Get();
    mlt_tractor tractor = mlt_tractor_new();
    mlt_tractor_set_track(tractor, a, 0);
    mlt_tractor_set_track(tractor, b, 1);
    mlt_transition transition = mlt_factory_transition(bench.profile, id, nullptr);
    if (!transition) {
        state.SkipWithError("the transition cannot be made");
        mlt_tractor_close(tractor);
        return;
    }
    mlt_transition_set_in_and_out(transition, 0, 100);
    mlt_field_plant_transition(mlt_tractor_field(tractor), transition, 0, 1);
    int phases = 0;
    int rebuilds = -1; // the first frame's chain is not a rebuild
    const void* lastChain = nullptr;
    // One frame first: the chain is built and its program compiled once.
    bool warm = false;
    Made made;
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            mlt_frame first = nullptr;
            mlt_producer_seek(MLT_TRACTOR_PRODUCER(tractor), 50);
            mlt_service_get_frame(MLT_TRACTOR_SERVICE(tractor), &first, 0);
            mlt_image_format format = wanted;
            uint8_t* image = nullptr;
            int width = kWidth, height = kHeight;
            mlt_frame_get_image(first, &image, &format, &width, &height, 0);
            mlt_frame_close(first);
            made = Made::Now(bench.manager);
            warm = true;
            state.ResumeTiming();
        }
        mlt_producer_seek(MLT_TRACTOR_PRODUCER(tractor), 50);
        mlt_frame frame = nullptr;
        mlt_service_get_frame(MLT_TRACTOR_SERVICE(tractor), &frame, 0);
        mlt_properties_set(MLT_FRAME_PROPERTIES(frame), "consumer.color_trc", "bt709");
        mlt_image_format format = wanted;
        uint8_t* image = nullptr;
        int width = kWidth, height = kHeight;
        const int error = mlt_frame_get_image(frame, &image, &format, &width, &height, 0);
        if (error != 0 || !image || format != wanted)
            state.SkipWithError("no picture");
        benchmark::DoNotOptimize(image);
        mlt_frame_close(frame);
        if (chainPhases) {
            auto* data = static_cast<CVXGLVFEFData*>(
                mlt_properties_get_data(MLT_TRANSITION_PROPERTIES(transition), "VXGLVF_OBJ_EFData", nullptr));
            phases = data && data->GetChain() ? static_cast<int>(data->GetChain()->GetPhases().size()) : -1;
            // A chain built anew for a frame (rather than kept) shows here.
            const void* chain = data ? data->GetChain() : nullptr;
            rebuilds += chain != lastChain ? 1 : 0;
            lastChain = chain;
        }
    }
    if (chainPhases) {
        state.counters["phases"] = phases;
        state.counters["rebuilds"] = rebuilds;
        made.Report(state, bench.manager);
    }
    mlt_transition_close(transition);
    mlt_tractor_close(tractor);
}

// "VXGLVF.Fade" at its middle between the two pictures, read back as RGBA.
void BM_ServiceFade(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    if (!bench.ready) {
        state.SkipWithError("no GL side");
        return;
    }
    RunTractor(state, bench.Clip(&bench.first, "movit.convert"), bench.Clip(&bench.second, "movit.convert"),
               "VXGLVF.Fade", mlt_image_rgba, true);
    bench.Release();
}
BENCHMARK(BM_ServiceFade)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Shader transitions at their middle between the two pictures, the
// conversion of each drawn inside the transition's phase: one that reads
// both pictures where it stands (the iris), one at two warped points (the
// cube) and one along a ray of taps (the zoom).
constexpr const char* kShaderTransitions[] = {"VXGLVF.TR.Circle.Open.Close", "VXGLVF.TR.Cube.Rotate",
                                              "VXGLVF.TR.Complex.Zoom"};

void BM_ServiceShaderTransition(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    if (!bench.ready) {
        state.SkipWithError("no GL side");
        return;
    }
    const char* id = kShaderTransitions[state.range(0)];
    state.SetLabel(id);
    RunTractor(state, bench.Clip(&bench.first, "movit.convert"), bench.Clip(&bench.second, "movit.convert"), id,
               mlt_image_rgba, true);
    bench.Release();
}
BENCHMARK(BM_ServiceShaderTransition)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The chain the fade's services kept, rendered and read back without MLT:
// its two inputs take the same two pictures each frame (no decoder copy, no
// frames, no conversion services), its values stay as the services left
// them. The difference to BM_ServiceFade is what the services cost a frame.
void BM_BareFade(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    if (!bench.ready) {
        state.SkipWithError("no GL side");
        return;
    }
    mlt_tractor tractor = mlt_tractor_new();
    mlt_tractor_set_track(tractor, bench.Clip(&bench.first, "movit.convert"), 0);
    mlt_tractor_set_track(tractor, bench.Clip(&bench.second, "movit.convert"), 1);
    mlt_transition transition = mlt_factory_transition(bench.profile, "VXGLVF.Fade", nullptr);
    CVXGLVFEFData* data = nullptr;
    if (transition) {
        mlt_transition_set_in_and_out(transition, 0, 100);
        mlt_field_plant_transition(mlt_tractor_field(tractor), transition, 0, 1);
        mlt_producer_seek(MLT_TRACTOR_PRODUCER(tractor), 50);
        mlt_frame first = nullptr;
        mlt_service_get_frame(MLT_TRACTOR_SERVICE(tractor), &first, 0);
        mlt_properties_set(MLT_FRAME_PROPERTIES(first), "consumer.color_trc", "bt709");
        mlt_image_format format = mlt_image_rgba;
        uint8_t* image = nullptr;
        int width = kWidth, height = kHeight;
        mlt_frame_get_image(first, &image, &format, &width, &height, 0);
        mlt_frame_close(first);
        data = static_cast<CVXGLVFEFData*>(
            mlt_properties_get_data(MLT_TRANSITION_PROPERTIES(transition), "VXGLVF_OBJ_EFData", nullptr));
    }
    if (!data || data->GetImages().size() != 2) {
        state.SkipWithError("no GL side or no chain");
    } else {
        CVXGLVFChain* chain = data->GetChain();
        mlt_frame frame = mlt_frame_init(nullptr);
        const Made made = Made::Now(bench.manager);
        {
            CVXGLVFContextLock hold(bench.manager);
            CVXGLVFRender* render = bench.manager->GetRender();
            for (auto _ : state) {
                const uint8_t* pictures[] = {bench.first.data(), bench.second.data()};
                int i = 0;
                for (const auto& image : data->GetImages())
                    image.second->SetImage(pictures[i++]);
                void* picture = nullptr;
                if (render->PrepareTarget({kWidth, kHeight}, mlt_image_rgba)) {
                    picture = render->RenderAndRead(chain, frame);
                    render->ReleaseTarget();
                }
                if (!picture)
                    state.SkipWithError("no picture");
                benchmark::DoNotOptimize(picture);
            }
        }
        state.counters["phases"] = static_cast<double>(chain->GetPhases().size());
        made.Report(state, bench.manager);
        mlt_frame_close(frame);
    }
    if (transition)
        mlt_transition_close(transition);
    mlt_tractor_close(tractor);
    bench.Release();
}
BENCHMARK(BM_BareFade)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// MLT's own "luma" dissolve (no luma file: a plain cross-fade) of the same
// pictures on the CPU, in its own format (4:2:2).
void BM_MeltLuma(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    if (!bench.ready) {
        state.SkipWithError("no MLT");
        return;
    }
    RunTractor(state, bench.Clip(&bench.first, "avcolor_space"), bench.Clip(&bench.second, "avcolor_space"), "luma",
               mlt_image_yuv422, false);
    bench.Release();
}
BENCHMARK(BM_MeltLuma)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// "VXGLVF.Overlay" of a clip over the black base track, as every timeline
// frame pays it.
void BM_ServiceOverlay(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    if (!bench.ready) {
        state.SkipWithError("no GL side");
        return;
    }
    RunTractor(state, bench.Colour("0x000000ff", "movit.convert"), bench.Clip(&bench.first, "movit.convert"),
               "VXGLVF.Overlay", mlt_image_rgba, true);
    bench.Release();
}
BENCHMARK(BM_ServiceOverlay)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The three effects' services on one clip with the conversion service, the
// saturation at "ivalue" 150 (Level 1.5); the topmost filter keeps the chain.
mlt_filter ThreeEffectClip(Bench& bench, mlt_producer* clip)
{
    *clip = bench.Clip(&bench.first, "movit.convert");
    mlt_filter top = nullptr;
    for (const char* id : {"VXGLVF.Lift.Gain.Gamma", "VXGLVF.Saturation", "VXGLVF.Vignette.Circle"}) {
        top = mlt_factory_filter(bench.profile, id, nullptr);
        if (!top)
            return nullptr;
        if (std::strcmp(id, "VXGLVF.Saturation") == 0)
            mlt_properties_set_int(MLT_FILTER_PROPERTIES(top), "ivalue", 150);
        mlt_producer_attach(*clip, top);
        mlt_filter_close(top);
    }
    return top;
}

// One frame of clip read back as RGBA; false without a picture.
bool PullFrame(mlt_producer clip)
{
    mlt_producer_seek(clip, 10);
    mlt_frame frame = nullptr;
    mlt_service_get_frame(MLT_PRODUCER_SERVICE(clip), &frame, 0);
    mlt_properties_set(MLT_FRAME_PROPERTIES(frame), "consumer.color_trc", "bt709");
    mlt_image_format format = mlt_image_rgba;
    uint8_t* image = nullptr;
    int width = kWidth, height = kHeight;
    const bool got = mlt_frame_get_image(frame, &image, &format, &width, &height, 0) == 0 && image &&
                     format == mlt_image_rgba;
    benchmark::DoNotOptimize(image);
    mlt_frame_close(frame);
    return got;
}

CVXGLVFEFData* KeptChain(mlt_filter top)
{
    return static_cast<CVXGLVFEFData*>(mlt_properties_get_data(MLT_FILTER_PROPERTIES(top), "VXGLVF_OBJ_EFData", nullptr));
}

void BM_ServiceThreeEffects(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    mlt_producer clip = nullptr;
    mlt_filter top = bench.ready ? ThreeEffectClip(bench, &clip) : nullptr;
    if (!top || !PullFrame(clip) || !KeptChain(top)) {
        state.SkipWithError("no GL side or no chain");
        bench.Release();
        return;
    }
    const Made made = Made::Now(bench.manager);
    for (auto _ : state)
        if (!PullFrame(clip))
            state.SkipWithError("no picture");
    state.counters["phases"] = static_cast<double>(KeptChain(top)->GetChain()->GetPhases().size());
    made.Report(state, bench.manager);
    bench.Release();
}
BENCHMARK(BM_ServiceThreeEffects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The chain the services kept, rendered and read back without MLT: its
// input takes the same bytes each frame, its values stay as the services
// left them.
void BM_BareThreeEffects(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    mlt_producer clip = nullptr;
    mlt_filter top = bench.ready ? ThreeEffectClip(bench, &clip) : nullptr;
    CVXGLVFEFData* data = top && PullFrame(clip) ? KeptChain(top) : nullptr;
    if (!data || data->GetImages().empty()) {
        state.SkipWithError("no GL side or no chain");
        bench.Release();
        return;
    }
    CVXGLVFImgData* input = data->GetImages().begin()->second.get();
    CVXGLVFChain* chain = data->GetChain();
    mlt_frame frame = mlt_frame_init(nullptr);
    const Made made = Made::Now(bench.manager);
    {
        CVXGLVFContextLock hold(bench.manager);
        CVXGLVFRender* render = bench.manager->GetRender();
        for (auto _ : state) {
            input->SetImage(bench.first.data());
            void* picture = nullptr;
            if (render->PrepareTarget({kWidth, kHeight}, mlt_image_rgba)) {
                picture = render->RenderAndRead(chain, frame);
                render->ReleaseTarget();
            }
            if (!picture)
                state.SkipWithError("no picture");
            benchmark::DoNotOptimize(picture);
        }
    }
    state.counters["phases"] = static_cast<double>(chain->GetPhases().size());
    made.Report(state, bench.manager);
    mlt_frame_close(frame);
    bench.Release();
}
BENCHMARK(BM_BareThreeEffects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

#ifdef VX_HAVE_MOVIT
// Movit probes the GPU on a context in its default state: a context of its
// own on the same renderer, with a 1080p RGBA8 target read back as ours is.
struct MovitTarget {
    GLuint texture = 0, frameBuffer = 0;
    std::vector<uint8_t> readBack = std::vector<uint8_t>(kLuma * 4);

    // Null (and the error set on state) when movit cannot run here.
    static std::unique_ptr<MovitTarget> Make(benchmark::State& state)
    {
        static std::unique_ptr<CVXEGLContext> own = CVXEGLContext::Create();
        if (!own || !own->MakeCurrent()) {
            state.SkipWithError("no GL context");
            return nullptr;
        }
        static const bool movit = MovitReferenceInit();
        if (!movit) {
            state.SkipWithError("movit cannot start here");
            return nullptr;
        }
        return std::make_unique<MovitTarget>();
    }
    MovitTarget()
    {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~MovitTarget()
    {
        glDeleteFramebuffers(1, &frameBuffer);
        glDeleteTextures(1, &texture);
        CVXEGLContext::ReleaseCurrent();
    }
    void Read()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, readBack.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        benchmark::DoNotOptimize(readBack.data());
    }
};

// MixEffect on the same bytes with the same renderer: upload, render to a
// 1080p target with 8-bit dither, read back.
void BM_MovitMix(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    if (!bench.ready) {
        state.SkipWithError("no GL side");
        return;
    }
    std::unique_ptr<MovitTarget> target = MovitTarget::Make(state);
    if (!target)
        return;
    auto mix = MovitReferenceMakeMix(0.5f, kWidth, kHeight);
    for (auto _ : state) {
        mix->Render(bench.first.data(), bench.second.data(), target->frameBuffer);
        target->Read();
    }
    mix.reset();
}
BENCHMARK(BM_MovitMix)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// LiftGammaGain, Saturation 1.5 and Vignette on the same 4:2:0 bytes.
void BM_MovitThreeEffects(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    if (!bench.ready) {
        state.SkipWithError("no GL side");
        return;
    }
    std::unique_ptr<MovitTarget> target = MovitTarget::Make(state);
    if (!target)
        return;
    auto three = MovitReferenceMakeThree(kWidth, kHeight);
    for (auto _ : state) {
        three->Render(bench.first.data(), target->frameBuffer);
        target->Read();
    }
    three.reset();
}
BENCHMARK(BM_MovitThreeEffects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
#endif

} // namespace
