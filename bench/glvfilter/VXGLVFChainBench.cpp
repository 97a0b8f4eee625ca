// The GL chain on one 1080p RGBA8 frame to an 8-bit dithered output through
// 1, 3 and 6 multiply effects, each with and without an own phase per effect
// (flag 0x200): milliseconds per frame and the shares of upload and
// read-back, and the process's CPU milliseconds per frame (all threads, the
// renderer's too: steadier than the wall time on a shared machine). Movit
// runs the same chains as a reference when installed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <glad/gl.h>

#include "VXEGLContext.h"
#include "VXGLVFCatalogEffects.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFChain.h"
#include "VXGLVFFlatInput.h"
#include "VXGLVFProgramCache.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFShaderLib.h"
#include "VXResDataLoader.h"
#include "VXResMgr.h"

#ifdef VX_HAVE_MOVIT
#include "MovitReference.h"
#endif

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The CPU time of the whole process so far, in milliseconds.
double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class BenchMultiply : public CVXGLVFEffect {
public:
    explicit BenchMultiply(uint32_t extraFlags)
    {
        BindUniform(EVXGLVF_U_VEC4, "Factor", m_factor);
        // It reads at its pixel, as movit's multiply does (one to one).
        AddFlags(extraFlags | VXGLVF_EF_STRONG_ONE_TO_ONE);
    }
    int GetTypeId() const override { return 9001; }
    const std::string* GetShaderSource(std::string& key) override
    {
        AppendTypeKey(key);
        std::string& scratch = VXGLVF_GetShaderLib()->GetScratch();
        scratch = "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc) * VXPFIX_Factor;\n}\n";
        return &scratch;
    }

private:
    float m_factor[4] = {0.999f, 0.999f, 0.999f, 1.0f};
};

// The GL context, shader library, pool and cache, a 1080p target with its
// pixel buffer and the input picture; made once for the whole run.
struct Bench {
    std::unique_ptr<CVXEGLContext> context;
    std::unique_ptr<CVXGLVFShaderLib> library;
    std::unique_ptr<CVXGLVFRendPool> pool;
    std::unique_ptr<CVXGLVFProgramCache> cache;
    GLuint texture = 0, frameBuffer = 0, pixelBuffer = 0;
    std::vector<uint8_t> pixels, readBack;
    bool ready = false;
    bool movit = false;

    static Bench& Get()
    {
        static Bench bench;
        return bench;
    }

    Bench()
    {
        context = CVXEGLContext::Create();
        if (!context || !context->MakeCurrent() || !VXI_CreateResLoader())
            return;
#ifdef VX_HAVE_MOVIT
        // Movit probes the GPU on a context in its default state.
        movit = MovitReferenceInit();
#endif
        library = std::make_unique<CVXGLVFShaderLib>(VXI_GetResLoader());
        if (!library->LoadCoreSources())
            return;
        VXGLVF_SetShaderLib(library.get());
        pool = std::make_unique<CVXGLVFRendPool>();
        cache = std::make_unique<CVXGLVFProgramCache>();
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGenBuffers(1, &pixelBuffer);
        pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>((i * 7) & 0xff);
        readBack.resize(pixels.size());
        ready = true;
    }

    // Reads the target back through the pixel buffer, as the render object does.
    void ReadBack()
    {
        const GLsizeiptr size = static_cast<GLsizeiptr>(readBack.size());
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, pixelBuffer);
        glBufferData(GL_PIXEL_PACK_BUFFER, size, nullptr, GL_STREAM_READ);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (const void* mapped = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, size, GL_MAP_READ_BIT)) {
            std::memcpy(readBack.data(), mapped, readBack.size());
            glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        }
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
};

void ReportShares(benchmark::State& state, double upload, double render, double readBack, double cpu)
{
    const double frames = static_cast<double>(state.iterations());
    const double total = upload + render + readBack;
    state.counters["ms_per_frame"] = total / frames;
    state.counters["cpu_ms_per_frame"] = cpu / frames;
    state.counters["upload_share"] = total > 0 ? upload / total : 0;
    state.counters["readback_share"] = total > 0 ? readBack / total : 0;
}

// Args: number of multiply effects, own phase per effect (0/1).
void BM_Chain(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    if (!bench.ready) {
        state.SkipWithError("no GL context or shader pack");
        return;
    }
    auto chain = std::make_unique<CVXGLVFChain>(float(kWidth), float(kHeight), bench.pool.get(), bench.cache.get());
    auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                       GL_UNSIGNED_BYTE, kWidth, kHeight, bench.pool.get());
    CVXGLVFNode* last = chain->AddInput(input);
    for (int i = 0; i < state.range(0); ++i) {
        CVXGLVFNode* node = chain->AddEffect(new BenchMultiply(state.range(1) ? uint32_t{VXGLVF_EF_OWN_PHASE} : 0u));
        CVXGLVFNode::Connect(last, node);
        last = node;
    }
    if (!chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr)) {
        state.SkipWithError("the chain does not build");
        return;
    }
    double upload = 0, render = 0, readBack = 0;
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        input->SetPixelData(bench.pixels.data());
        int unit = 0;
        input->SetGLState(nullptr, &unit); // the render binds what this uploads
        glFinish();
        const auto t1 = Clock::now();
        chain->RenderToTarget(bench.frameBuffer, 0, 0, kWidth, kHeight);
        glFinish();
        const auto t2 = Clock::now();
        bench.ReadBack();
        const auto t3 = Clock::now();
        upload += Ms(t0, t1);
        render += Ms(t1, t2);
        readBack += Ms(t2, t3);
    }
    const double cpuUsed = ProcessCpuMs() - cpu;
    state.counters["phases"] = static_cast<double>(chain->GetPhases().size());
    ReportShares(state, upload, render, readBack, cpuUsed);
    chain.reset();
}
BENCHMARK(BM_Chain)
    ->ArgNames({"effects", "own_phase"})
    ->ArgsProduct({{1, 3, 6}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A textured class's picture reload and upload when its choice changes (a new
// picture each frame, the worst case) against the whole 1080p frame through
// the same chain: ms and share of the frame. Arg 0: the 512 x 512 lookup
// table; arg 1: a 256 x 256 tile picture.
template <class Effect>
void TexturedReload(benchmark::State& state, const char* choice, int first, int second)
{
    Bench& bench = Bench::Get();
    if (!bench.ready || !VXI_CreateResMgr()) {
        state.SkipWithError("no GL context, shader pack or image pack");
        return;
    }
    CVXGLVFEFParam store;
    auto* effect = new Effect(&store);
    effect->SetFlags(effect->Row().flags);
    effect->BindUniforms();
    effect->AppendServiceSamplers();
    auto chain = std::make_unique<CVXGLVFChain>(float(kWidth), float(kHeight), bench.pool.get(), bench.cache.get());
    auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                       GL_UNSIGNED_BYTE, kWidth, kHeight, bench.pool.get());
    CVXGLVFNode::Connect(chain->AddInput(input), chain->AddEffect(effect));
    if (!chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr)) {
        state.SkipWithError("the chain does not build");
        return;
    }
    double reload = 0, frame = 0;
    bool flip = false;
    for (auto _ : state) {
        *effect->Int(choice) = (flip = !flip) ? first : second;
        const auto t0 = Clock::now();
        int unit = 1; // after the one input, where the chain's draw puts it
        effect->SetGLState(nullptr, &unit);
        glFinish();
        const auto t1 = Clock::now();
        input->SetPixelData(bench.pixels.data());
        unit = 0;
        input->SetGLState(nullptr, &unit);
        chain->RenderToTarget(bench.frameBuffer, 0, 0, kWidth, kHeight);
        bench.ReadBack();
        const auto t2 = Clock::now();
        reload += Ms(t0, t1);
        frame += Ms(t0, t2);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["reload_ms"] = reload / frames;
    state.counters["frame_ms"] = frame / frames;
    state.counters["reload_share"] = frame > 0 ? reload / frame : 0;
    chain.reset();
}

void BM_TexturedReload(benchmark::State& state)
{
    if (state.range(0) == 0)
        TexturedReload<CVXGLVFColorLookupTableEffect>(state, "entry", 0, 1);
    else
        TexturedReload<CVXGLVFBGTileBackgroundEffect>(state, "choice", 1, 2);
}
BENCHMARK(BM_TexturedReload)->ArgName("tile")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VX_HAVE_MOVIT
// The same chains in movit (its upload happens inside its render).
void BM_MovitReference(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    if (!bench.ready || !bench.movit) {
        state.SkipWithError("movit cannot start here");
        return;
    }
    auto chain = MovitReferenceMakeChain(static_cast<int>(state.range(0)), kWidth, kHeight);
    double render = 0, readBack = 0;
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        chain->Render(bench.pixels.data(), bench.frameBuffer);
        glFinish();
        const auto t1 = Clock::now();
        bench.ReadBack();
        const auto t2 = Clock::now();
        render += Ms(t0, t1);
        readBack += Ms(t1, t2);
    }
    ReportShares(state, 0.0, render, readBack, ProcessCpuMs() - cpu);
    state.counters.erase("upload_share"); // inside movit's render, not measurable apart
}
BENCHMARK(BM_MovitReference)->ArgName("effects")->Arg(1)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace
