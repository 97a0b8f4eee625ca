// The timeline at work: 500 clips on 8 tracks of the real engine in a
// 1920 x 400 dock. A full repaint as the screen shows it, one scroll step
// and one zoom step with its row recomputation, each to be within one 60 Hz
// frame (16.7 ms), and the naive floor of the same run: QPainter filling the
// 500 rectangles with their titles. Run once per UI scale (VX_WND_TEST_DPI).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "TimelineBenchFixture.h"
#include "ZETrackItem.h"
#include "ZETrackRulerWnd.h"
#include "ZEZoomCtrlBar.h"

namespace {

using timelinebench::Fixture;

void Repaint(CZETrackDockWnd* dock)
{
    dock->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
    benchmark::DoNotOptimize(ui::testkit::Render(dock->GetSafeHwnd()));
}

void BM_FullRepaint(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    for (auto _ : state)
        Repaint(f->Dock());
}

void BM_ScrollStep(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    CZETrackDockWnd* dock = f->Dock();
    const int step = std::max(1, int(dock->GetRuler()->GetPageWidth() * 0.3));
    int direction = 1;
    for (auto _ : state) {
        if (!dock->SetHScrollPos(dock->GetHScrollPos() + direction * step, false)) {
            direction = -direction;
            dock->SetHScrollPos(dock->GetHScrollPos() + direction * step, false);
        }
        benchmark::DoNotOptimize(ui::testkit::Render(dock->GetSafeHwnd()));
    }
    dock->SetHScrollPos(0, false);
}

void BM_ZoomStep(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    CZETrackDockWnd* dock = f->Dock();
    bool in = true;
    for (auto _ : state) {
        const int zoom = in ? 30 : 25;
        dock->GetZoomBar()->SetZoom(zoom);
        dock->ApplyZoom(float(zoom));
        benchmark::DoNotOptimize(ui::testkit::Render(dock->GetSafeHwnd()));
        in = !in;
    }
}

// The floor: the same 500 rectangles and titles painted straight with QPainter.
void BM_NaiveFloor(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    QImage picture(timelinebench::kWidth, timelinebench::kHeight, QImage::Format_ARGB32_Premultiplied);
    const QString title = QStringLiteral("testsrc2.mp4");
    const int rowHeight = ZE_ScaleInt(72) + 1;
    for (auto _ : state) {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor(0x1C, 0x1C, 0x1C));
        for (int c = 0; c < timelinebench::kClips; ++c) {
            const int track = c % 8, slot = c / 8;
            const QRect rect(slot * 50, track * rowHeight, 50, rowHeight - 1);
            painter.fillRect(rect, QColor(0x37, 0x30, 0x30));
            painter.drawText(rect.adjusted(4, 4, -2, -2), Qt::AlignLeft | Qt::AlignTop, title);
        }
        benchmark::DoNotOptimize(picture.bits());
    }
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveFloor)->Unit(benchmark::kMillisecond);

} // namespace
