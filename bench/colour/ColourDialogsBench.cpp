// The whole paint of the colour palette pop-up (with its opacity row) and of
// the extended colour dialog, children included: a full invalidation painted
// at once (Paint), and the same followed by composing the window's picture
// as a screen would (PaintAndCompose). The UI scale is the process's, from VX_BENCH_DPI (96
// for 1.0, 144 for 1.5; default 96), so each scale runs in a process of its
// own; the label names it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ZEColorExtDlg.h"
#include "ZEColorPaletteDlg.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

void Prepare()
{
    static const bool ready = [] {
        testkit::EnsureApp();
        ScreenOverride screen;
        const char* dpi = std::getenv("VX_BENCH_DPI");
        screen.dpi = dpi ? std::atoi(dpi) : 96;
        screen.monitors.push_back({RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}});
        Screen::SetOverride(screen);
        CZEScaleInfo scale;
        scale.Init();
        ZE_CreateUIFontCache();
        static CZEUIResources resources;
        ZE_InstallVisualManager();
        return true;
    }();
    (void)ready;
}

std::string ScaleLabel() { return "scale " + std::to_string(ZE_GetScaleFactor()).substr(0, 3); }

void Repaint(benchmark::State& state, Wnd& window)
{
    const bool compose = state.range(0) != 0;
    testkit::Render(window.GetSafeHwnd());
    for (auto _ : state) {
        if (compose) {
            window.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            benchmark::DoNotOptimize(testkit::Render(window.GetSafeHwnd()));
        } else {
            window.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
    }
    state.SetLabel(ScaleLabel() + (compose ? ", composed" : ""));
}

void ColourPalettePaint(benchmark::State& state)
{
    Prepare();
    CZEShotColorWnd owner(0x222222);
    ZE_CreateZEWndEx(&owner, 0, nullptr);
    owner.SetWindowPos(nullptr, 100, 100, 60, 30, SWP_NOZORDER | SWP_NOACTIVATE);
    {
        CZEColorPaletteDlg palette(0x3539E5, 1, 80, &owner);
        palette.Create(ZE_COLOR_PALETTE_TEMPLATE, &owner);
        palette.ShowWindow(SW_SHOWNA);
        Repaint(state, palette);
    }
    owner.DestroyWindow();
    testkit::DrainPosted();
}
BENCHMARK(ColourPalettePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ColourExtDialogPaint(benchmark::State& state)
{
    Prepare();
    {
        CZEColorExtDlg dialog(0x7A4BD6, nullptr);
        dialog.Create(ZE_COLOR_EXT_TEMPLATE, nullptr);
        dialog.ShowWindow(SW_SHOWNA);
        Repaint(state, dialog);
    }
    testkit::DrainPosted();
}
BENCHMARK(ColourExtDialogPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
