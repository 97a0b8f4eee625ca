// Fifty light controls (labels, progress bars, picture statics) at scale 1.5
// painted by the factory through its transparent back buffer, against the
// same controls painted straight onto the window's context.
#include <benchmark/benchmark.h>

#include <memory>

#include <QPainter>

#include "ZEConControls.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEWnd.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Builds the same window of fifty controls for two benchmarks, one timing PaintTo and the other
// PaintAll. Both take the window's context once before the loop and give it back before the window
// is destroyed, so only painting is timed.
constexpr int kControls = 50;

// The window supplies the context and the factory holds and paints the controls. As one object, it
// can be passed to each control as its parent.
class CBenchHost : public CZEWnd, public CZEConFactory {};

// The process at 1.5 with fonts and resources, once.
void PrepareScale()
{
    // The library may call a benchmark function several times while it settles the iteration
    // count. The static flag keeps this set-up to the first call.
    static const bool ready = [] {
        testkit::EnsureApp();
        ScreenOverride screen;
        screen.dpi = 144;
        screen.monitors.push_back({RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}});
        // The override comes before Init, so the scale is taken from 144 dpi: 144 / 96 = 1.5.
        Screen::SetOverride(screen);
        CZEScaleInfo scale;
        scale.Init();
        ZE_CreateUIFontCache();
        static CZEUIResources resources;
        return true;
    }();
    (void)ready;
}

std::unique_ptr<CBenchHost> MakeHost()
{
    PrepareScale();
    auto host = std::make_unique<CBenchHost>();
    ZE_CreateZEWndEx(host.get(), 0, nullptr);
    host->SetWindowPos(nullptr, 0, 0, ZE_ScaleInt(600), ZE_ScaleInt(400), SWP_NOZORDER | SWP_NOACTIVATE);
    const gdi::HFONT font = ZE_GetUIFont(9, 0);
    for (int i = 0; i < kControls; ++i) {
        // Five columns by ten rows. The last control, i = 49, starts at (470, 352) and ends at
        // (575, 380) before scaling, inside the 600 x 400 window.
        const int x = ZE_ScaleInt(10 + (i % 5) * 115), y = ZE_ScaleInt(10 + (i / 5) * 38);
        const gdi::RECT rect{x, y, x + ZE_ScaleInt(105), y + ZE_ScaleInt(28)};
        // The three kinds alternate: 17 labels, 17 bars and 16 pictures.
        if (i % 3 == 0) {
            auto label = std::make_unique<CZEConStatic>(host.get());
            label->m_strText = u"Light label";
            label->m_hFont = font;
            label->m_nBorderWidth = 1;
            label->m_clrBorder = 0x2D2D2D;
            label->m_rect = rect;
            host->AddControl(std::move(label));
        } else if (i % 3 == 1) {
            auto bar = std::make_unique<CZEConProgress>(host.get());
            // Spreads the positions within 0 to 99: i = 1 gives 7, and i = 49 gives 343 % 100 =
            // 43.
            bar->m_nPos = (i * 7) % 100;
            bar->m_rect = rect;
            host->AddControl(std::move(bar));
        } else {
            auto picture = std::make_unique<CZEConBImageStatic>(host.get());
            picture->m_pPicture = std::make_unique<QImage>(ZE_ScaleInt(20), ZE_ScaleInt(20),
                                                           QImage::Format_ARGB32_Premultiplied);
            picture->m_pPicture->fill(QColor(0x30, 0x90, 0xF0));
            picture->m_nCentred = 1;
            picture->m_rect = rect;
            host->AddControl(std::move(picture));
        }
    }
    return host;
}

void FactoryPaintTo(benchmark::State& state)
{
    auto host = MakeHost();
    RECT client;
    host->GetClientRect(&client);
    gdi::Dc* dc = GetDC(host->GetSafeHwnd());
    for (auto _ : state)
        host->PaintTo(dc, client);
    ReleaseDC(host->GetSafeHwnd(), dc);
    host->DestroyWindow();
}
BENCHMARK(FactoryPaintTo)->Unit(benchmark::kMillisecond);

void StraightIntoTheContext(benchmark::State& state)
{
    auto host = MakeHost();
    RECT client;
    host->GetClientRect(&client);
    gdi::Dc* dc = GetDC(host->GetSafeHwnd());
    for (auto _ : state) {
        // A new painter in each iteration, so its construction and destruction count in the time.
        QPainter painter;
        if (dc->BeginPainter(painter))
            host->PaintAll(&painter, client);
    }
    ReleaseDC(host->GetSafeHwnd(), dc);
    host->DestroyWindow();
}
BENCHMARK(StraightIntoTheContext)->Unit(benchmark::kMillisecond);

} // namespace
