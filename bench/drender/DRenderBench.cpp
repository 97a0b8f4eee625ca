// The raster producers at 1920 x 1080 through real MLT: a 20-line styled title
// (every frame of an unchanged title, and a new drawing each frame), blank
// frames beside zeroing a buffer of that size, and a 4000 x 3000 JPEG (first
// frame of a new producer, later frames) beside MLT's "pixbuf" producer.
#include "BenchFolder.h"
#include <benchmark/benchmark.h>

#include <framework/mlt.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "VXCClipAgent.h"
#include "VXGCUnitMgr.h"
#include "VXGPText.h"
#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogShadow.h"

// Times how long MLT producers take to deliver a 1080p RGBA frame. Scene sets up Qt, the MLT
// repository, the profile and the test picture once, and must exist before any producer is made.
// Title builds a styled text and attaches it to a text producer, and PullFrame fetches one frame
// with its image from whichever producer it is given. The benchmarks differ in what they do before
// the pull: nothing, marking the text for redrawing, or opening a new producer.
extern char** environ;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Ignores its arguments and returns a bare MLT filter with no processing of its own.
void* TextFilterStandIn(mlt_profile, mlt_service_type, const char*, const void*)
{
    return mlt_filter_new();
}

// MLT on the program's module folder, a 1080p 25 fps profile, a Qt
// application and a picture made once.
class Scene {
public:
    static Scene& Get()
    {
        // Kept on the heap and never deleted, so no teardown of Qt or MLT objects runs from a
        // static destructor at exit.
        static Scene* scene = new Scene;
        return *scene;
    }
    mlt_profile Profile() const { return m_profile; }
    const std::string& Jpeg() const { return m_jpeg; }

private:
    Scene()
    {
        // QGuiApplication keeps references to argc and argv for its whole life, so they are
        // static.
        static int argc = 1;
        static char name[] = "VXDRenderBench";
        static char* argv[] = {name, nullptr};
        // Must be set before the application is created, since the platform plugin is chosen then;
        // a value from the environment wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
        CVXGCUnitMgr::Create();
        // Loads the modules and creates the repository, so it has to come before the filter lookup
        // and any producer.
        mlt_factory_init(VX_MLT_MODULE_DIR);
        mlt_properties filters = mlt_repository_filters(mlt_factory_repository());
        // Registered only when the loaded modules offer no filter of that name, so an existing one
        // is not replaced.
        if (!mlt_properties_get_data(filters, "VXGLVF.Text", nullptr))
            mlt_repository_register(mlt_factory_repository(), mlt_service_filter_type, "VXGLVF.Text",
                                    TextFilterStandIn);
        m_profile = mlt_profile_init(nullptr);
        m_profile->width = kWidth;
        m_profile->height = kHeight;
        m_profile->frame_rate_num = 25;
        m_profile->frame_rate_den = 1;
        // Square pixels, so 1920 x 1080 gives the 16:9 display aspect set below; the three
        // settings must agree with the size.
        m_profile->sample_aspect_num = m_profile->sample_aspect_den = 1;
        m_profile->display_aspect_num = 16;
        m_profile->display_aspect_den = 9;
        m_profile->progressive = 1;
        m_profile->is_explicit = 1;
        m_jpeg = (vxbench::PrivateFolder() / "vxdrbench_4000x3000.jpg").string();
        // A picture already in the folder is reused, so the encoder runs only when it is absent.
        if (!std::filesystem::exists(m_jpeg)) {
            std::vector<std::string> args{VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-f", "lavfi", "-i",
                                          "testsrc2=size=4000x3000:rate=1", "-frames:v", "1", "-q:v", "3", m_jpeg};
            // These pointers refer to the strings in args, which must stay unchanged until the
            // process has been spawned.
            std::vector<char*> argv2;
            for (auto& a : args)
                argv2.push_back(a.data());
            // posix_spawn finds the end of the argument list by this null.
            argv2.push_back(nullptr);
            pid_t pid = 0;
            int status = 0;
            // posix_spawn does not search PATH, so the program must be given as a path. The wait
            // ensures the encoder has ended before the picture is opened.
            if (posix_spawn(&pid, argv2[0], nullptr, nullptr, argv2.data(), environ) == 0)
                waitpid(pid, &status, 0);
        }
    }

    mlt_profile m_profile = nullptr;
    std::string m_jpeg;
};

// Pulls one frame of producer at position with its 1080p image.
bool PullFrame(mlt_producer producer, int position)
{
    mlt_producer_seek(producer, position);
    mlt_frame frame = nullptr;
    if (mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0) != 0 || !frame)
        return false;
    // Format and size go in as the request and may come back changed, so they are local copies
    // rather than the constants.
    mlt_image_format format = mlt_image_rgba;
    int width = kWidth;
    int height = kHeight;
    uint8_t* image = nullptr;
    // MLT makes images on demand: fetching the frame alone would leave out most of the work. The
    // image belongs to the frame, so it is used only before the frame is closed.
    const bool ok = mlt_frame_get_image(frame, &image, &format, &width, &height, 0) == 0 && image;
    benchmark::DoNotOptimize(image);
    mlt_frame_close(frame);
    return ok;
}

// A title of 20 lines in one font, attached to a text producer.
struct Title {
    Title()
    {
        CVXLogFont font(u"NanumGothic", 0, 36);
        text.Create(&font);
        text.SetPageRes(ST_SIZE{kWidth, kHeight});
        text.SetMaxPageSize(4096);
        // Only the first string lacks a leading newline, so 20 insertions give 20 lines with no
        // empty one in front. Styling follows, since it goes through the runs these insertions
        // create.
        for (int i = 0; i < 20; ++i)
            text.InputString(i ? u"\nQor Vantel 한국어 자막 줄 title" : u"Qor Vantel 한국어 자막 줄 title", -1);
        // Styled like the sample title: gradient fill, outline and shadow.
        CVXLogGradientBrush fill(0xFFFF0000, 0xFFFFFF00, EVX_GRADIENT_VERTICAL);
        CVXLogSolidBorder border(0xFF00FF00, 0.1f);
        CVXLogShadow shadow(0xFF000000, 9, 0.05f);
        for (CVXGPStrLine* line : *text.GetLines())
            for (CVXGPString* run : *line) {
                // The number selects the part to set and must match the object passed: 5 for the
                // fill, 2 for the border, 6 for the shadow.
                text.ApplyPart(*run, 5, &fill);
                text.ApplyPart(*run, 2, &border);
                text.ApplyPart(*run, 6, &shadow);
            }
        text.InvalidData();
        producer = mlt_factory_producer(Scene::Get().Profile(), "VXDRENDER.GPTEXT", nullptr);
        if (producer) {
            // child is an untyped pointer, so this cast is right only for a service whose child is
            // a CVXCClipAgent.
            auto* agent = static_cast<CVXCClipAgent*>(producer->child);
            // mlt_service_get_frame takes the same lock, so the text cannot be attached in the
            // middle of a frame request.
            mlt_service_lock(MLT_PRODUCER_SERVICE(producer));
            agent->SetData(EVX_CLIPAGENT_ATTACH, &text);
            mlt_service_unlock(MLT_PRODUCER_SERVICE(producer));
        }
    }
    ~Title()
    {
        if (!producer)
            return;
        // The destructor body runs before the members are destroyed, so the text still exists
        // while the agent lets go of it. The detach must also precede the close, after which the
        // producer may be gone.
        mlt_service_lock(MLT_PRODUCER_SERVICE(producer));
        static_cast<CVXCClipAgent*>(producer->child)->SetData(EVX_CLIPAGENT_DETACH, nullptr);
        mlt_service_unlock(MLT_PRODUCER_SERVICE(producer));
        mlt_producer_close(producer);
    }
    CVXGPText text{nullptr};
    mlt_producer producer = nullptr;
};

void TitleUnchangedFrame(benchmark::State& state)
{
    Title title;
    // The first pull pays for the initial drawing outside the timing, and also shows that the
    // producer delivers at all.
    if (!title.producer || !PullFrame(title.producer, 0)) {
        state.SkipWithError("no text producer");
        return;
    }
    int position = 1;
    // Positions run 1 to 99, then 0 and round again, so consecutive pulls ask for different frames
    // of the same title.
    for (auto _ : state)
        PullFrame(title.producer, position++ % 100);
}
BENCHMARK(TitleUnchangedFrame)->Unit(benchmark::kMicrosecond);

// Draws the title again before each frame; prepare runs first.
template <class Prepare>
void TitleDrawing(benchmark::State& state, Prepare prepare)
{
    Title title;
    if (!title.producer) {
        state.SkipWithError("no text producer");
        return;
    }
    PullFrame(title.producer, 0); // drawn once outside the timing
    int position = 1;
    for (auto _ : state) {
        // Runs inside the timed loop, so marking the runs as changed counts towards the result.
        prepare(title.text);
        // Needed even when prepare does nothing: without it the pull would measure an unchanged
        // title.
        title.text.InvalidData();
        PullFrame(title.producer, position++ % 100);
    }
}

// Every run's outline and stroke made anew: a new title.
void TitleNewDrawing(benchmark::State& state)
{
    TitleDrawing(state, [](CVXGPText& text) {
        for (CVXGPStrLine* line : *text.GetLines())
            for (CVXGPString* run : *line)
                run->SetChanged();
    });
}
BENCHMARK(TitleNewDrawing)->Unit(benchmark::kMillisecond);

// Drawn again with every run as it was (a page redraw).
void TitleRedrawing(benchmark::State& state)
{
    TitleDrawing(state, [](CVXGPText&) {});
}
BENCHMARK(TitleRedrawing)->Unit(benchmark::kMillisecond);

void ZeroBuffer1080(benchmark::State& state)
{
    // 1920 x 1080 x 4 is 8,294,400 bytes, one RGBA frame.
    std::vector<uint8_t> buffer(size_t(kWidth) * kHeight * 4);
    for (auto _ : state) {
        std::memset(buffer.data(), 0, buffer.size());
        // Makes the compiler treat the zeroed memory as read, so the memset is not dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ZeroBuffer1080)->Unit(benchmark::kMicrosecond);

void MemFrame(benchmark::State& state)
{
    mlt_producer producer = mlt_factory_producer(Scene::Get().Profile(), "VXDRENDER.Mem", nullptr);
    if (!producer) {
        state.SkipWithError("no memory producer");
        return;
    }
    int position = 0;
    for (auto _ : state)
        PullFrame(producer, position++ % 100);
    mlt_producer_close(producer);
}
BENCHMARK(MemFrame)->Unit(benchmark::kMicrosecond);

// First frame of a new picture producer: open, decode, fit.
void PictureFirstFrame(benchmark::State& state, const char* service, bool prefix)
{
    const std::string arg = (prefix ? "0:" : "") + Scene::Get().Jpeg();
    // Looked up first, so a machine without the module reports a skipped benchmark instead of a
    // failed frame.
    if (!mlt_properties_get_data(mlt_repository_producers(mlt_factory_repository()), service, nullptr)) {
        state.SkipWithError("service not served");
        return;
    }
    for (auto _ : state) {
        // Opened and closed in each iteration, so no picture held by an earlier producer shortens
        // the next first frame.
        mlt_producer producer = mlt_factory_producer(Scene::Get().Profile(), service, arg.c_str());
        if (!producer || !PullFrame(producer, 0)) {
            state.SkipWithError("no frame");
            break;
        }
        mlt_producer_close(producer);
    }
}
// The second argument becomes part of the benchmark's name, as in PictureFirstFrame/pixbuf, and
// the rest are passed to the function.
BENCHMARK_CAPTURE(PictureFirstFrame, VXDRENDER, "VXDRENDER", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureFirstFrame, pixbuf, "pixbuf", false)->Unit(benchmark::kMillisecond);

void PictureLaterFrames(benchmark::State& state)
{
    const std::string arg = "0:" + Scene::Get().Jpeg();
    mlt_producer producer = mlt_factory_producer(Scene::Get().Profile(), "VXDRENDER", arg.c_str());
    // Opening the file and making the first image are paid here, so the loop measures only what
    // later frames cost.
    if (!producer || !PullFrame(producer, 0)) {
        state.SkipWithError("no picture producer");
        return;
    }
    int position = 1;
    for (auto _ : state)
        PullFrame(producer, position++ % 100);
    mlt_producer_close(producer);
}
BENCHMARK(PictureLaterFrames)->Unit(benchmark::kMicrosecond);

} // namespace
