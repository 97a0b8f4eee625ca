// The effect content at 1280 x 720 on the GL chain: every shader source of
// the catalogue at its sheet defaults over the sheet scenes, each frame
// interleaved with a pass-through chain (its counter "vs_pass" is the ratio),
// and the classes that have a peer in Debian's movit against that peer at
// equal settings ("vs_movit"), as one-phase chains without the services'
// own-phase flag 0x200. Milliseconds per frame are render time (inputs are
// uploaded once), glFinish included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glad/gl.h>

#include "EffectDefaults.h"
#include "EffectRender.h"
#include "SheetScenes.h"
#include "VXEGLContext.h"
#include "VXGLVFCatalogRow.h"
#include "VXGLVFChain.h"
#include "VXGLVFFlatInput.h"
#include "VXGLVFProgramCache.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFShaderLib.h"
#include "VXResDataLoader.h"
#include "VXResMgr.h"

#ifdef VX_HAVE_MOVIT
#include "MovitPeers.h"
#endif

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Fixed iteration count of each benchmark; the averages in the counters are taken over these 12
// frames, after an unmeasured first one.
constexpr int kFrames = 12;

using Clock = std::chrono::steady_clock;

// Hands its input on unchanged: the cost of a one-node chain itself.
class PassThrough : public CVXGLVFEffect {
public:
    int GetTypeId() const override { return 9002; }
    // Adds the type to the key and returns a pointer to the library's scratch string rather than
    // to one of its own, so the shader library must be set before a chain asks for this source.
    const std::string* GetShaderSource(std::string& key) override
    {
        AppendTypeKey(key);
        std::string& scratch = VXGLVF_GetShaderLib()->GetScratch();
        scratch = "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc);\n}\n";
        return &scratch;
    }
};

// The GL context, shader library, pool, cache, pictures and a 1280 x 720
// target; made once for the run.
struct Host {
    // Members are destroyed in reverse order: the pass-through chain goes before the cache and
    // pool it points to, and the context goes last, while GL objects can still be released.
    std::unique_ptr<CVXEGLContext> context;
    std::unique_ptr<CVXGLVFShaderLib> library;
    std::unique_ptr<CVXGLVFRendPool> pool;
    std::unique_ptr<CVXGLVFProgramCache> cache;
    CVXEffectDefaults defaults;
    STVXEFFECT_PICTURE scenes[2];
    std::unique_ptr<CVXGLVFChain> passThrough;
    GLuint texture = 0, frameBuffer = 0;
    bool ready = false;
    bool movit = false;
    std::string why;

    // Built on the first call from a running benchmark, so registration before main needs no GL
    // context. Later benchmarks share the same object, including a failed one.
    static Host& Get()
    {
        static Host host;
        return host;
    }

    // Sets things up in order of dependence and returns at the first failure, leaving ready false
    // and the reason in why; the benchmarks test ready and skip with that text. Only the last step
    // sets ready, so a true value means the target and the pass-through chain both exist.
    Host()
    {
        context = CVXEGLContext::Create();
        if (!context || !context->MakeCurrent() || !VXI_CreateResLoader()) {
            why = "no GL context or shader pack";
            return;
        }
#ifdef VX_HAVE_MOVIT
        // A false result does not stop the setup: only BM_MovitPeer looks at it, and the content
        // benchmarks still run.
        movit = MovitPeersInit(); // probes the GPU on a context in its default state
#endif
        if (!VXI_CreateResMgr()) {
            why = "no resource manager";
            return;
        }
        library = std::make_unique<CVXGLVFShaderLib>(VXI_GetResLoader());
        if (!library->LoadCoreSources()) {
            why = "no core sources";
            return;
        }
        // Registers a plain pointer while the unique_ptr keeps ownership. It has to come before
        // the first chain is built, because PassThrough fetches its scratch string through
        // VXGLVF_GetShaderLib.
        VXGLVF_SetShaderLib(library.get());
        pool = std::make_unique<CVXGLVFRendPool>();
        cache = std::make_unique<CVXGLVFProgramCache>();
        if (!defaults.LoadFolder(VX_CONTENT_BENCH_DEFAULTS, why))
            return;
        scenes[0] = VXDrawSheetScene(EVXSheetScene::Day, kWidth, kHeight);
        scenes[1] = VXDrawSheetScene(EVXSheetScene::Dusk, kWidth, kHeight);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // A null pointer allocates the storage without filling it; the renders supply the pixels.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

        passThrough = std::make_unique<CVXGLVFChain>(float(kWidth), float(kHeight), pool.get(), cache.get());
        CVXGLVFNode* node = passThrough->AddEffect(new PassThrough);
        auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                           GL_UNSIGNED_BYTE, kWidth, kHeight, pool.get());
        // Points into scenes[0], which lives as long as the host and is not changed after this.
        input->SetPixelData(scenes[0].rgba.data());
        CVXGLVFNode::Connect(passThrough->AddInput(input), node);
        if (!passThrough->SetOutput(VXGLVF_GAMMA_SRGB, nullptr)) {
            why = "the pass-through chain does not build";
            return;
        }
        ready = true;
    }

    // Builds a catalogue row over the shared scenes, pool and cache. On failure the result has no
    // chain, which callers test before use, and they report why.
    STVXEFFECT_CHAIN Build(const STVXGLVF_EFFECT_ROW& row, const VXEffectValues& values, uint32_t clearFlags)
    {
        return VXBuildCatalogChain(pool.get(), cache.get(), row, values, scenes, kWidth, kHeight, {0.5f, 1.0f},
                                   clearFlags, why);
    }

    // Milliseconds of one render of chain, finished.
    template <typename Draw>
    double Time(Draw&& draw)
    {
        // Without glFinish the clock would stop once the commands are queued, so the GPU work
        // would be missing from the figure.
        const auto t0 = Clock::now();
        draw();
        glFinish();
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    double TimeChain(CVXGLVFChain& chain)
    {
        return Time([&] { chain.RenderToTarget(frameBuffer, 0, 0, kWidth, kHeight); });
    }
};

void BM_Content(benchmark::State& state, const STVXGLVF_EFFECT_ROW* row)
{
    // The first benchmark to get here pays for the whole host setup, outside its timed loop.
    Host& host = Host::Get();
    if (!host.ready) {
        state.SkipWithError(host.why.c_str());
        return;
    }
    STVXEFFECT_CHAIN built = host.Build(*row, host.defaults.Of(row->key), 0);
    if (!built.chain) {
        state.SkipWithError(host.why.c_str());
        return;
    }
    host.TimeChain(*built.chain); // first frame: upload and compile
    // The pass-through chain also gets an unmeasured frame, since its own upload and compile would
    // otherwise land in the first benchmark's pass_ms.
    host.TimeChain(*host.passThrough);
    double own = 0.0, pass = 0.0;
    // Each pass renders both chains in turn, so drift in clock speed or load touches both sums
    // alike. Only the effect's time goes to SetIterationTime, which takes seconds: 8 ms is passed
    // as 0.008.
    for (auto _ : state) {
        const double ms = host.TimeChain(*built.chain);
        own += ms;
        state.SetIterationTime(ms / 1000.0);
        pass += host.TimeChain(*host.passThrough);
    }
    // With 12 frames, own = 24 ms and pass = 6 ms give ms = 2, pass_ms = 0.5 and vs_pass = 4. A
    // zero pass sum yields 0 instead of a division by zero.
    state.counters["ms"] = own / double(state.iterations());
    state.counters["pass_ms"] = pass / double(state.iterations());
    state.counters["vs_pass"] = pass > 0.0 ? own / pass : 0.0;
    state.counters["phases"] = double(built.chain->GetPhases().size());
    state.counters["pass_phases"] = double(host.passThrough->GetPhases().size());
}

#ifdef VX_HAVE_MOVIT
// A class and its movit peer at equal settings.
struct Peer {
    const char* key;
    VXEffectValues values; // ours, over the sheet defaults
    const char* movitEffect;
    std::vector<MovitParam> movitParams;
};

// Blur 50: a deviation of 7.5 pixels at 1080, 5 at 720; Sharpen 50: a
// 2-pixel deviation at 1080 (1.33 at 720) added back 1.25 times.
const std::vector<Peer>& Peers()
{
    // Static because registration stores the address of each element; the vector must neither move
    // nor change while benchmarks run.
    static const std::vector<Peer> peers = {
        {"TRFade", {{"AMix", {0.5f}}, {"BMix", {0.5f}}}, "MixEffect",
         {{"strength_first", {0.5f}}, {"strength_second", {0.5f}}}},
        {"Blur", {{"u_intensity", {50.0f}}}, "BlurEffect", {{"radius", {5.0f}}}},
        {"Sharpen", {{"u_intensity", {50.0f}}}, "UnsharpMaskEffect", {{"radius", {1.33f}}, {"amount", {1.25f}}}},
        {"LiftGainGamma", {}, "LiftGammaGainEffect",
         {{"lift", {0.05f, 0.05f, 0.05f}}, {"gamma", {1.0f, 1.0f, 1.0f}}, {"gain", {1.2f, 1.2f, 1.2f}}}},
        {"VignetteCircle", {}, "VignetteEffect", {{"radius", {0.75f}}, {"inner_radius", {0.3f}}}},
        {"WhiteBalance", {{"u_kelvin_temp", {8000.0f}}, {"u_temperature_intensity", {100.0f}}}, "WhiteBalanceEffect",
         {{"neutral_color", {0.9f, 1.0f, 1.1f}}, {"output_color_temperature", {6600.0f}}}},
        {"Saturation", {{"Level", {0.5f}}}, "SaturationEffect", {{"saturation", {0.5f}}}},
    };
    return peers;
}

void BM_MovitPeer(benchmark::State& state, const Peer* peer)
{
    Host& host = Host::Get();
    if (!host.ready || !host.movit) {
        state.SkipWithError(host.ready ? "movit cannot start here" : host.why.c_str());
        return;
    }
    // Stays null when no catalogue key equals the peer's key; Build is then not called and the
    // benchmark is skipped below.
    const STVXGLVF_EFFECT_ROW* row = nullptr;
    for (const STVXGLVF_EFFECT_ROW& r : VXGLVF_EffectRows())
        if (std::string(peer->key) == r.key)
            row = &r;
    // A copy, so the overrides below do not leak into the defaults that BM_Content uses.
    VXEffectValues values = host.defaults.Of(peer->key);
    // Merges by name: an override replaces the numbers of a default with the same name and is
    // appended if there is none. For Saturation, an existing Level becomes 0.5 while the other
    // defaults stay.
    for (const STVXEFFECT_VALUE& v : peer->values) {
        bool replaced = false;
        for (STVXEFFECT_VALUE& w : values)
            if (w.name == v.name)
                w.numbers = v.numbers, replaced = true;
        if (!replaced)
            values.push_back(v);
    }
    STVXEFFECT_CHAIN built;
    if (row)
        built = host.Build(*row, values, 0x200);
    std::string error;
    std::vector<const uint8_t*> inputs = {host.scenes[0].rgba.data()};
    // Rows with more than one input, such as a transition, get the second scene too, in the order
    // in which the movit chain will receive them.
    if (row && row->inputs > 1)
        inputs.push_back(host.scenes[1].rgba.data());
    auto movitChain = MovitPeersMake(peer->movitEffect, peer->movitParams, inputs, kWidth, kHeight, error);
    if (!built.chain || !movitChain) {
        // If both chains failed, the reason for ours is reported and movit's is dropped.
        state.SkipWithError(built.chain ? error.c_str() : host.why.c_str());
        return;
    }
    // One unmeasured frame for each side, so neither average contains the first upload and
    // compile.
    host.TimeChain(*built.chain);
    host.Time([&] { movitChain->Render(host.frameBuffer); });
    double own = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double ms = host.TimeChain(*built.chain);
        own += ms;
        state.SetIterationTime(ms / 1000.0);
        // Draws into the same framebuffer at the same size as our chain, and through the same Time
        // with its glFinish, so the two sums compare like with like.
        theirs += host.Time([&] { movitChain->Render(host.frameBuffer); });
    }
    state.counters["ms"] = own / double(state.iterations());
    state.counters["movit_ms"] = theirs / double(state.iterations());
    state.counters["vs_movit"] = theirs > 0.0 ? own / theirs : 0.0;
    state.counters["phases"] = double(built.chain->GetPhases().size());
}
#endif

// One benchmark per source (and per peer), registered before main runs.
const bool g_registered = [] {
    // Rows without a shader are left out. The benchmark keeps &row and reads it when it runs, so
    // the rows have to outlive this loop. Manual time makes the reported figure the effect's own
    // render time, leaving out the interleaved reference render.
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        if (row.shader)
            benchmark::RegisterBenchmark((std::string("BM_Content/") + row.key).c_str(), BM_Content, &row)
                ->Iterations(kFrames)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
#ifdef VX_HAVE_MOVIT
    for (const Peer& peer : Peers())
        benchmark::RegisterBenchmark((std::string("BM_MovitPeer/") + peer.key).c_str(), BM_MovitPeer, &peer)
            ->Iterations(kFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
#endif
    return true;
}();

} // namespace
