// Where the time of the three-effect chain goes, stage by stage: one decoded
// 1080p 4:2:0 picture through "VXGLVF.Lift.Gain.Gamma", "VXGLVF.Saturation"
// (150) and "VXGLVF.Vignette.Circle" on real MLT with the conversion service
// (the chain the services build and keep), then
// - the whole frame through the services, read back as RGBA;
// - the kept chain rendered and read back bare (its renderer, no MLT), as
//   RGBA and as packed 4:2:2 (by the Y'CbCr pass or by the last phase);
// - the kept chain's phases drawn one by one, each followed by glFinish, the
//   first once with a new picture (upload and draw) and once without (draw
//   only: the input keeps its textures until it is given a new picture), and
//   the read-back of the last phase's target as the renderer does it (pixel
//   buffer, rows copied bottom up).
// VX_STAGE_DUMP=folder writes the read-back at three settings and compares
// each with the full sources' (see Dump); VX_STAGE_NOISE=1 takes a noise
// picture. VX_BENCH_FULL_SOURCES=1 draws every class through its full source (no
// pass-through at neutral values), to compare with the default.
// Counters are milliseconds per frame: upload = first phase with a new
// picture less without (also in this thread's CPU time, as the read-back); conversion = the services' frame less the bare
// render (MLT's frame, the producer's picture copy, the conversion service's
// bookkeeping). glFinish between stages serialises what Mesa may overlap, so
// the staged sum runs a little above the bare render.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <glad/gl.h>

#include <framework/mlt.h>

#include "VXGLVFCatalogIdentity.h"
#include "VXGLVFChain.h"
#include "VXGLVFEFData.h"
#include "VXGLVFImgData.h"
#include "VXGLVFManager.h"
#include "VXGLVFPhase.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFRender.h"
#include "VXGLVFServices.h"
#include "VXGLVFTexture.h"
#include "VXResDataLoader.h"
#include "vxmlcore.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kLuma = static_cast<size_t>(kWidth) * kHeight;
constexpr size_t kPictureBytes = kLuma * 3 / 2;
constexpr size_t kRgbaBytes = kLuma * 4;
constexpr int kMaxPhases = 8;

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// This thread's CPU time in milliseconds: the upload and the read-back run on
// the calling thread (Mesa's rasteriser threads shade), so their cost shows
// here without the noise of a loaded machine.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A 4:2:0 limited-range picture: a horizontal luma ramp with colour.
std::vector<uint8_t> MakePicture()
{
    std::vector<uint8_t> bytes(kPictureBytes);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            bytes[static_cast<size_t>(y) * kWidth + x] = static_cast<uint8_t>(16 + x * 219 / kWidth);
    std::memset(bytes.data() + kLuma, 160, kLuma / 4);
    std::memset(bytes.data() + kLuma + kLuma / 4, 100, kLuma / 4);
    // VX_STAGE_NOISE=1: every sample a fixed pseudo-random level instead,
    // so a read one texel off shows in the byte comparison.
    if (const char* noise = getenv("VX_STAGE_NOISE"); noise && *noise == '1') {
        uint32_t state = 1;
        for (uint8_t& b : bytes) {
            state = state * 1103515245u + 12345u;
            b = static_cast<uint8_t>(16 + (state >> 16) % 220);
        }
    }
    return bytes;
}

// A producer handing a copy of one 4:2:0 picture to each frame, as a decoder
// hands over a new picture per frame.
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

// MLT on the program's module folder with this program's services, the
// manager started and initialised as the engine fires it, and the clip with
// its three effects; made once for the run.
struct Stages {
    mlt_profile profile = nullptr;
    CVXGLVFManager* manager = nullptr;
    std::vector<uint8_t> picture = MakePicture();
    mlt_producer clip = nullptr;
    mlt_filter top = nullptr;

    static Stages& Get()
    {
        static Stages stages;
        return stages;
    }

    Stages()
    {
        if (!vxmlcore_factory_init(VX_MLT_MODULE_DIR) || !VXI_CreateResLoader())
            return;
        if (const char* full = getenv("VX_BENCH_FULL_SOURCES"); full && *full == '1')
            VXGLVF_SetPassThroughSources(false);
        VXGLVF_RegisterServices(mlt_factory_repository());
        manager = VXGLVF_GetManager(0);
        if (!manager || (!manager->IsStarted() && manager->Start() != 1))
            return;
        mlt_events_fire(MLT_FILTER_PROPERTIES(manager->GetFilterHandle()), "VXGLVF_INIT", mlt_event_data_none());
        if (!manager->IsInitialised())
            return;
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
        clip = mlt_producer_new(profile);
        clip->get_frame = PictureGetFrame;
        mlt_properties props = MLT_PRODUCER_PROPERTIES(clip);
        // As the factory gives every service it makes (the chain keys by it).
        mlt_properties_set_int(props, "_unique_id", 2000001);
        mlt_properties_set_data(props, "bench.picture", &picture, 0, nullptr, nullptr);
        mlt_properties_set_position(props, "length", 100000);
        mlt_properties_set_position(props, "out", 99999);
        for (const char* id : {"movit.convert", "VXGLVF.Lift.Gain.Gamma", "VXGLVF.Saturation", "VXGLVF.Vignette.Circle"}) {
            mlt_filter filter = mlt_factory_filter(profile, id, nullptr);
            if (!filter) {
                top = nullptr;
                return;
            }
            if (std::strcmp(id, "VXGLVF.Saturation") == 0)
                mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "ivalue", 150);
            mlt_producer_attach(clip, filter);
            mlt_filter_close(filter);
            top = filter;
        }
        if (!Pull())
            top = nullptr;
        // VX_STAGE_SHADERS=1 prints each phase's fragment shader (what llvmpipe compiles).
        if (const char* dump = getenv("VX_STAGE_SHADERS"); dump && *dump == '1' && Kept() && Kept()->GetChain())
            for (const auto& phase : Kept()->GetChain()->GetPhases())
                fprintf(stderr, "=== phase ===\n%s\n", phase->GetSource().c_str());
        if (const char* dir = getenv("VX_STAGE_DUMP"); dir && *dir)
            Dump(dir);
    }

    // VX_STAGE_DUMP=folder writes the read-back RGBA of the services' frame
    // at the benchmark's values and at others (each effect away from its
    // neutral values), so two builds can be compared byte for byte.
    void Dump(const std::string& dir)
    {
        struct Setting {
            const char* name;
            const char* lift;
            const char* gain;
            const char* gamma;
            const char* saturation;
            const char* radius;
        };
        const Setting settings[] = {
            {"bench", "50", "50", "1.0", "150", nullptr},
            {"graded", "62", "41", "1.37", "70", "40"},
            {"strong", "12", "95", "0.6", "300", "15"},
        };
        mlt_filter filters[3] = {};
        for (int i = 0; i < 3; ++i)
            filters[i] = mlt_service_filter(MLT_PRODUCER_SERVICE(clip), i + 1);
        std::vector<uint8_t> bytes;
        for (const Setting& setting : settings) {
            if (!filters[0] || !filters[1] || !filters[2])
                break;
            mlt_properties_set(MLT_FILTER_PROPERTIES(filters[0]), "lift", setting.lift);
            mlt_properties_set(MLT_FILTER_PROPERTIES(filters[0]), "gain", setting.gain);
            mlt_properties_set(MLT_FILTER_PROPERTIES(filters[0]), "Input.Gamma", setting.gamma);
            mlt_properties_set(MLT_FILTER_PROPERTIES(filters[1]), "ivalue", setting.saturation);
            if (setting.radius)
                mlt_properties_set(MLT_FILTER_PROPERTIES(filters[2]), "radius", setting.radius);
            if (!Pull(&bytes))
                continue;
            const std::string path = dir + "/" + setting.name + ".rgba";
            if (FILE* file = fopen(path.c_str(), "wb")) {
                fwrite(bytes.data(), 1, bytes.size(), file);
                fclose(file);
                fprintf(stderr, "wrote %s\n", path.c_str());
            }
            // The same frame with every class on its full source.
            std::vector<uint8_t> full;
            VXGLVF_SetPassThroughSources(false);
            const bool pulled = Pull(&full);
            VXGLVF_SetPassThroughSources(true);
            fprintf(stderr, "%s: full sources give %s\n", setting.name,
                    !pulled ? "no picture" : full == bytes ? "the same bytes" : "OTHER BYTES");
        }
        // Back to the benchmark's values.
        if (filters[0] && filters[1] && filters[2]) {
            mlt_properties_set(MLT_FILTER_PROPERTIES(filters[0]), "lift", "50");
            mlt_properties_set(MLT_FILTER_PROPERTIES(filters[0]), "gain", "50");
            mlt_properties_set(MLT_FILTER_PROPERTIES(filters[0]), "Input.Gamma", "1.0");
            mlt_properties_set(MLT_FILTER_PROPERTIES(filters[1]), "ivalue", "150");
        }
    }

    // One frame read back as RGBA through the services; with out, its bytes
    // are copied there.
    bool Pull(std::vector<uint8_t>* out = nullptr) const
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
        if (got && out)
            out->assign(image, image + kRgbaBytes);
        benchmark::DoNotOptimize(image);
        mlt_frame_close(frame);
        return got;
    }

    CVXGLVFEFData* Kept() const
    {
        return top ? static_cast<CVXGLVFEFData*>(
                         mlt_properties_get_data(MLT_FILTER_PROPERTIES(top), "VXGLVF_OBJ_EFData", nullptr))
                   : nullptr;
    }
};

// The whole frame through the services.
void BM_StageServicesFrame(benchmark::State& state)
{
    Stages& s = Stages::Get();
    if (!s.Kept()) {
        state.SkipWithError("no GL side or no chain");
        return;
    }
    for (auto _ : state)
        if (!s.Pull())
            state.SkipWithError("no picture");
    state.counters["phases"] = static_cast<double>(s.Kept()->GetChain()->GetPhases().size());
}
BENCHMARK(BM_StageServicesFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The kept chain rendered and read back by its renderer in format, a new
// picture each frame, without MLT; packs: whether its last phase may draw
// packed 4:2:2 itself.
void RenderBare(benchmark::State& state, mlt_image_format format, bool packs = true)
{
    Stages& s = Stages::Get();
    CVXGLVFEFData* data = s.Kept();
    if (!data || data->GetImages().empty()) {
        state.SkipWithError("no GL side or no chain");
        return;
    }
    CVXGLVFImgData* input = data->GetImages().begin()->second.get();
    mlt_frame frame = mlt_frame_init(nullptr);
    {
        CVXGLVFContextLock hold(s.manager);
        CVXGLVFRender* render = s.manager->GetRender();
        render->SetPacksInLastPhase(packs);
        for (auto _ : state) {
            input->SetImage(s.picture.data());
            void* picture = nullptr;
            if (render->PrepareTarget({kWidth, kHeight}, format)) {
                picture = render->RenderAndRead(data->GetChain(), frame);
                render->ReleaseTarget();
            }
            if (!picture || render->GetReadFormat() != format)
                state.SkipWithError("no picture");
            benchmark::DoNotOptimize(picture);
        }
        if (format == mlt_image_yuv422)
            state.counters["last_phase"] = render->DrewPackedInLastPhase() ? 1 : 0;
        render->SetPacksInLastPhase(true);
    }
    mlt_frame_close(frame);
}

void BM_StageBareFrame(benchmark::State& state) { RenderBare(state, mlt_image_rgba); }
BENCHMARK(BM_StageBareFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Into the encoder's packed 4:2:2, as the export asks: by the Y'CbCr pass
// after the chain's RGBA picture (0) or by the chain's last phase itself, a
// fragment per pixel pair (1).
void BM_StageBarePacked(benchmark::State& state) { RenderBare(state, mlt_image_yuv422, state.range(0) != 0); }
BENCHMARK(BM_StageBarePacked)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// An RGBA8 target of the output size with a pixel buffer for its read-back.
struct Target {
    GLuint texture = 0, frameBuffer = 0, pixels = 0;
    std::vector<uint8_t> image = std::vector<uint8_t>(kRgbaBytes);

    Target()
    {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGenBuffers(1, &pixels);
    }
    ~Target()
    {
        glDeleteBuffers(1, &pixels);
        glDeleteFramebuffers(1, &frameBuffer);
        glDeleteTextures(1, &texture);
    }
    // As the renderer reads back: through the pixel buffer, rows bottom up.
    void ReadBack()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, pixels);
        glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(kRgbaBytes), nullptr, GL_STREAM_READ);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (const void* mapped = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(kRgbaBytes),
                                                  GL_MAP_READ_BIT)) {
            const size_t row = static_cast<size_t>(kWidth) * 4;
            const auto* source = static_cast<const uint8_t*>(mapped);
            for (int y = 0; y < kHeight; ++y)
                std::memcpy(image.data() + static_cast<size_t>(y) * row,
                            source + static_cast<size_t>(kHeight - 1 - y) * row, row);
            glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        }
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        benchmark::DoNotOptimize(image.data());
    }
};

// Draws the chain's phases as its render does (sizes as its last render left
// them), the last into target, each followed by glFinish; ms[i] the time of
// phase i. False when a phase fails.
bool DrawPhases(CVXGLVFChain* chain, const Target& target, double* ms, double* cpu)
{
    const auto& phases = chain->GetPhases();
    glDisable(GL_DITHER);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    for (const auto& phase : phases)
        phase->m_nConsumers = 0;
    for (const auto& phase : phases)
        for (CVXGLVFPhase* input : phase->m_inputs)
            ++input->m_nConsumers;
    bool ok = true;
    for (size_t i = 0; ok && i < phases.size(); ++i) {
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        CVXGLVFPhase* phase = phases[i].get();
        if (i + 1 == phases.size()) {
            glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
            glViewport(0, 0, kWidth, kHeight);
            glDisable(GL_FRAMEBUFFER_SRGB);
        } else {
            glEnable(GL_FRAMEBUFFER_SRGB);
            phase->m_pOutputTex = chain->GetRendPool()->Get2DTex(phase->m_outputSize, chain->GetIntermediateFormat());
            ok = phase->m_pOutputTex != nullptr;
        }
        ok = ok && phase->Execute(chain->GetProgramCache(), chain->GetVertexBuffer());
        glFinish();
        if (i < kMaxPhases) {
            ms[i] += Ms(start);
            cpu[i] += ThreadCpuMs() - cpuStart;
        }
    }
    for (const auto& phase : phases) {
        phase->m_bMipmapDone = 0;
        phase->ReleaseOutput();
        phase->m_nConsumers = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    glDisable(GL_FRAMEBUFFER_SRGB);
    return ok;
}

// Each stage of the kept chain on its own.
void BM_StageSplit(benchmark::State& state)
{
    Stages& s = Stages::Get();
    CVXGLVFEFData* data = s.Kept();
    if (!data || data->GetImages().empty()) {
        state.SkipWithError("no GL side or no chain");
        return;
    }
    CVXGLVFImgData* input = data->GetImages().begin()->second.get();
    CVXGLVFChain* chain = data->GetChain();
    const size_t count = chain->GetPhases().size();
    double withUpload[kMaxPhases] = {}, drawOnly[kMaxPhases] = {};
    double withUploadCpu[kMaxPhases] = {}, drawOnlyCpu[kMaxPhases] = {};
    double readBack = 0.0, readBackCpu = 0.0;
    int64_t frames = 0;
    {
        CVXGLVFContextLock hold(s.manager);
        Target target;
        for (auto _ : state) {
            input->SetImage(s.picture.data());
            if (!DrawPhases(chain, target, withUpload, withUploadCpu) ||
                !DrawPhases(chain, target, drawOnly, drawOnlyCpu))
                state.SkipWithError("a phase failed");
            const auto start = Clock::now();
            const double cpuStart = ThreadCpuMs();
            target.ReadBack();
            readBack += Ms(start);
            readBackCpu += ThreadCpuMs() - cpuStart;
            ++frames;
        }
    }
    if (frames == 0)
        return;
    const double n = static_cast<double>(frames);
    state.counters["phases"] = static_cast<double>(count);
    state.counters["upload_ms"] = (withUpload[0] - drawOnly[0]) / n;
    double sum = (withUpload[0] - drawOnly[0]) / n + readBack / n;
    for (size_t i = 0; i < count && i < kMaxPhases; ++i) {
        state.counters["phase" + std::to_string(i + 1) + "_ms"] = drawOnly[i] / n;
        sum += drawOnly[i] / n;
    }
    state.counters["readback_ms"] = readBack / n;
    state.counters["upload_cpu_ms"] = (withUploadCpu[0] - drawOnlyCpu[0]) / n;
    state.counters["readback_cpu_ms"] = readBackCpu / n;
    state.counters["staged_sum_ms"] = sum;
}
BENCHMARK(BM_StageSplit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace
