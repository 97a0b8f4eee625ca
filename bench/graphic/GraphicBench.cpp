// The graphics device on Mesa's software renderer: building each draw effect
// from its text (parse, GLSL, compile, link), and showing one 1080p frame
// (upload, draw fitted into a 1280 x 720 window, read back for the host).
#include <benchmark/benchmark.h>

#include <string>

#include "IVXHostTarget.h"
#include "VXData.h"
#include "VXGLEffect.h"
#include "VXGPDevice.h"
#include "VXGPEffectDonor.h"
#include "VXGraphic.h"
#include "VXIFFrame.h"
#include "VXIFGPDevice.h"
#include "VXIFGPFrame.h"
#include "VXIFGPSource.h"
#include "VXResDataLoader.h"

namespace {

// The device with the shipped shader pack, for the whole run.
CVXGraphic* Graphic()
{
    // The static is initialised on the first call only, so every benchmark shares one device and a
    // null result is kept rather than retried. The loader created here is the one
    // BM_BuildDrawEffect later fetches with VXI_GetResLoader(), which is why that benchmark calls
    // Graphic() first.
    static CVXGraphic* graphic = [] {
        VXI_CreateResLoader();
        return static_cast<CVXGraphic*>(VXIGP_LoadGraphic());
    }();
    return graphic;
}

// Stands in for the host window: it reports a fixed pixel size and drops each finished image.
// Handing the bits to DoNotOptimize keeps the compiler from treating the picture as unused.
class CDiscardingTarget : public IVXHostTarget {
public:
    explicit CDiscardingTarget(QSize size = {1280, 720}) : m_size(size) {}
    QSize GetPixelSize() const override { return m_size; }
    void Present(QImage image) override { benchmark::DoNotOptimize(image.constBits()); }

private:
    QSize m_size;
};

// An engine frame holding one RGBA picture.
class CPictureFrame : public CVXIFFrame {
public:
    explicit CPictureFrame(const QImage& picture)
        : m_picture(picture.convertToFormat(QImage::Format_RGBA8888))
    {
        // The description points into m_picture instead of holding its own pixels, so m_picture
        // must stay unmodified for as long as m_image is in use. The stride comes from the image
        // in bytes: a 1920-pixel RGBA row takes 7680.
        m_image.nWidth = m_picture.width();
        m_image.nHeight = m_picture.height();
        m_image.nStride = int(m_picture.bytesPerLine());
        m_image.pPixels = m_picture.constBits();
    }
    int LoadImage(int) override { return 0; }
    const SVX_FRAME_IMAGE* GetImage() override { return &m_image; }
    int GetSize(ST_SIZE* size) override
    {
        *size = {m_image.nWidth, m_image.nHeight};
        return 1;
    }
    int GetColorSpace(int* fullRange) override
    {
        *fullRange = 0;
        return EVX_COLOR_SPACE_BT709;
    }

private:
    QImage m_picture;
    SVX_FRAME_IMAGE m_image;
};

// Times one effect per run, chosen by its index in range(0). The text is read once before the
// loop, so file access stays out of the measurement.
void BM_BuildDrawEffect(benchmark::State& state)
{
    CVXGraphic* graphic = Graphic();
    CVXData text;
    const char* path = CVXGPEffectDonor::GetPath(int(state.range(0)));
    // The order of the tests matters: a null device stops the condition before the loader is
    // touched. Returning here is also before MakeCurrent, so there is no context to release.
    if (!graphic || !VXI_GetResLoader()->LoadStream(EVX_RES_TYPE_SHADER, path, &text)) {
        state.SkipWithError("no graphics device or shader pack");
        return;
    }
    state.SetLabel(path);
    graphic->MakeCurrent();
    for (auto _ : state) {
        // A new effect in each pass makes every Load start from nothing. Its destructor also runs
        // inside the loop, so it is timed too and finishes before DoneCurrent, even after the
        // break.
        CVXGLEffect effect(graphic);
        if (!effect.Load(reinterpret_cast<const char*>(text.m_pData), text.m_nLength)) {
            state.SkipWithError("the effect does not load");
            break;
        }
    }
    graphic->DoneCurrent();
}
// DenseRange includes its upper bound, hence the count minus 1.
BENCHMARK(BM_BuildDrawEffect)
    ->DenseRange(0, EVX_DRAW_EFFECT_COUNT - 1)
    ->Unit(benchmark::kMillisecond);

void BM_ShowFrame1080p(benchmark::State& state)
{
    if (!Graphic()) {
        state.SkipWithError("no graphics device");
        return;
    }
    QImage picture(1920, 1080, QImage::Format_RGBA8888);
    // The masks make each channel wrap every 256 steps, so the picture has varied content: at x =
    // 300, y = 10 the pixel is red 44, green 10, blue 54.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x + y) & 0xFF));
    CDiscardingTarget window;
    CVXIFGPDevice* device = VXIGP_CreateDevice();
    CVXIFGPSource* source = VXIGP_CreateSource();
    CVXIFGPFrame* frame = VXIGP_CreateFrame(new CPictureFrame(picture));
    // Both sides shrink by the same factor of 2/3 (1920 to 1280, 1080 to 720), so the picture
    // fills the window without bars.
    device->Create(&window, 1280, 720);
    for (auto _ : state) {
        if (!source->Upload(frame)) {
            // Leaves the loop with break rather than return so that the frame, source and device
            // below are still deleted.
            state.SkipWithError("the frame was not taken");
            break;
        }
        device->DrawSource(source);
    }
    VXIGP_DeleteFrame(&frame);
    VXIGP_DeleteSource(&source);
    VXIGP_DeleteDevice(&device);
}
BENCHMARK(BM_ShowFrame1080p)->Unit(benchmark::kMillisecond);

} // namespace

// The preview's 576 x 324 picture shown in the player's window (552 x 311 at
// UI scale 1.0, 444 x 250 at 1.5): copied and scaled on the CPU, or drawn
// through GL's two passes and read-back (range 1 = 0).
void BM_ShowPreviewInPlayer(benchmark::State& state)
{
    if (!Graphic()) {
        state.SkipWithError("no graphics device");
        return;
    }
    // Both windows keep the picture's 16:9 shape to the nearest pixel: 324 * 552 / 576 = 310.5
    // gives 311, and 324 * 444 / 576 = 249.75 gives 250.
    const QSize window = state.range(0) ? QSize(444, 250) : QSize(552, 311);
    QImage picture(576, 324, QImage::Format_RGBA8888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x + y) & 0xFF));
    CDiscardingTarget target(window);
    CVXIFGPDevice* device = VXIGP_CreateDevice();
    CVXIFGPSource* source = VXIGP_CreateSource();
    CVXIFGPFrame* frame = VXIGP_CreateFrame(new CPictureFrame(picture));
    device->Create(&target, window.width(), window.height());
    // The switch belongs to the concrete class, not the interface, and the cast is unchecked, so
    // VXIGP_CreateDevice must return a CVXGPDevice. It is set before the first draw so that this
    // draw already uses the chosen path.
    static_cast<CVXGPDevice*>(device)->SetCopiesPictures(state.range(1) != 0);
    device->DrawSource(source); // tells the source which copy to keep
    for (auto _ : state) {
        if (!source->Upload(frame)) {
            state.SkipWithError("the frame was not taken");
            break;
        }
        device->DrawSource(source);
    }
    state.SetLabel(state.range(1) ? "copied" : "drawn");
    VXIGP_DeleteFrame(&frame);
    VXIGP_DeleteSource(&source);
    VXIGP_DeleteDevice(&device);
}
// Gives four runs, every window size with every path: 0/0 is 552 x 311 drawn through GL, 1/1 is
// 444 x 250 copied on the CPU.
BENCHMARK(BM_ShowPreviewInPlayer)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
