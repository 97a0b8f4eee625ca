// A generated background and a generated shape over a 1080p clip through the
// services as the engine uses them: a 1920 x 1080 "color" clip with the
// conversion service and the service attached, each frame pulled as RGBA
// (the conversion renders the chain on Mesa and reads it back). Reported per
// frame: milliseconds (wall time) and the chain's phases. Base lines: the
// clip with the conversion alone (MLT's CPU path, no chain) and with a
// neutral plain filter (the chain's own upload, phases and read-back). Real
// MLT on the program's module folder, the shipped shader pack, "VXGLVF_INIT"
// fired as the engine fires it.
#include <benchmark/benchmark.h>

#include <framework/mlt.h>

#include "VXGLVFChain.h"
#include "VXGLVFEFData.h"
#include "VXGLVFManager.h"
#include "VXGLVFServices.h"
#include "VXResDataLoader.h"
#include "vxmlcore.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// MLT, the resource loader, the manager started and initialised, and this
// program's services registered; made once for the run.
struct Services {
    mlt_profile profile = nullptr;
    bool ready = false;

    static Services& Get()
    {
        static Services services;
        return services;
    }

    Services()
    {
        if (!vxmlcore_factory_init(VX_MLT_MODULE_DIR) || !VXI_CreateResLoader())
            return;
        VXGLVF_RegisterServices(mlt_factory_repository());
        CVXGLVFManager* manager = VXGLVF_GetManager(0);
        if (!manager || (!manager->IsStarted() && manager->Start() != 1))
            return;
        mlt_events_fire(MLT_FILTER_PROPERTIES(manager->GetFilterHandle()), "VXGLVF_INIT", mlt_event_data_none());
        profile = mlt_profile_init(nullptr);
        profile->width = kWidth;
        profile->height = kHeight;
        profile->frame_rate_num = 25;
        profile->frame_rate_den = 1;
        profile->progressive = 1;
        profile->sample_aspect_num = profile->sample_aspect_den = 1;
        profile->display_aspect_num = 16;
        profile->display_aspect_den = 9;
        ready = manager->IsInitialised();
    }
};

mlt_filter Attach(mlt_producer producer, const char* id)
{
    mlt_filter filter = mlt_factory_filter(Services::Get().profile, id, nullptr);
    if (filter) {
        mlt_producer_attach(producer, filter);
        mlt_filter_close(filter);
    }
    return filter;
}

// Pulls one RGBA frame at position; false when none came.
bool Pull(mlt_producer producer, int position)
{
    mlt_producer_seek(producer, position);
    mlt_frame frame = nullptr;
    mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0);
    if (!frame)
        return false;
    mlt_properties_set(MLT_FRAME_PROPERTIES(frame), "consumer.color_trc", "bt709");
    mlt_image_format format = mlt_image_rgba;
    uint8_t* image = nullptr;
    int width = kWidth, height = kHeight;
    const bool ok = mlt_frame_get_image(frame, &image, &format, &width, &height, 0) == 0 && image;
    mlt_frame_close(frame);
    return ok;
}

// id: the service over the clip (null: the conversion alone).
void BM_Generator(benchmark::State& state, const char* id)
{
    Services& services = Services::Get();
    if (!services.ready) {
        state.SkipWithError("the GL effects could not start");
        return;
    }
    mlt_producer clip = mlt_factory_producer(services.profile, "color", "0x204060ff");
    if (!clip) {
        state.SkipWithError("no colour producer");
        return;
    }
    mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(clip), "length", 100000);
    mlt_producer_set_in_and_out(clip, 0, 99999);
    Attach(clip, "movit.convert");
    mlt_filter service = id ? Attach(clip, id) : nullptr;
    int position = 0;
    Pull(clip, position++); // builds the chain and its programs
    for (auto _ : state) {
        if (!Pull(clip, position++)) {
            state.SkipWithError("no frame");
            break;
        }
    }
    // The phases of the chain the last frame rendered.
    if (service) {
        auto* data = static_cast<CVXGLVFEFData*>(
            mlt_properties_get_data(MLT_FILTER_PROPERTIES(service), "VXGLVF_OBJ_EFData", nullptr));
        if (data && data->GetChain())
            state.counters["phases"] = static_cast<double>(data->GetChain()->GetPhases().size());
    }
    mlt_producer_close(clip);
}

// Wall time: Mesa renders on threads of its own.
BENCHMARK_CAPTURE(BM_Generator, ConversionOnly, nullptr)->Unit(benchmark::kMillisecond)->UseRealTime();
// A plain filter that leaves the picture as it is: the chain's own cost.
BENCHMARK_CAPTURE(BM_Generator, PlainFilterBrightness, "VXGLVF.brightness")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generator, BackgroundMonoColor, "VXGLVF.BG.Mono.Color")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generator, ShapeRect, "VXGLVF.Shaep.Rect")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
