// A 1280 x 720 rectangle frame with the aspect lock and a rotation, its
// bottom-right corner dragged 200 steps: each step through the mouse message
// (unrotating, the resize, the frame info, the owner's notice, the rotated
// paint and the layered push), and the resize geometry alone. Times are per
// round of 200 steps (and one back to the start); divide by 200 for a step.
#include <benchmark/benchmark.h>

#include <memory>

#include "ZEObjFrameWnd.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

constexpr int kSteps = 200;

struct FrameRig {
    FrameRig()
    {
        testkit::EnsureApp();
        static CZEUIResources resources;
        owner = std::make_unique<CZEWnd>();
        ZE_CreateZEWndEx(owner.get(), 0, nullptr);
        auto* info = new CZERectFrameInfo;
        info->m_nStyle = ZE_FRAME_RESIZE | ZE_FRAME_ASPECT_LOCK | ZE_FRAME_MOVE | ZE_FRAME_ROTATE;
        info->m_position[0] = 0.25f, info->m_position[1] = 0.25f;
        info->m_size[0] = 0.5f, info->m_size[1] = 0.5f;
        info->m_nValue = 15;
        data = std::make_unique<CZERectFrameData>(info, nullptr, SIZE{-1, -1});
        data->SetViewRect(0, 0, 1280, 720);
        link.m_pTarget = data.get();
        link.CreateFrame(owner.get());
        link.m_pFrame->SetWindowPos(nullptr, 0, 0, 1280, 720, SWP_NOZORDER | SWP_NOACTIVATE);
        link.SyncFromObject(0x08);
        link.SetHidden(false, ZE_FRAME_HIDE_PARTER);
    }
    ~FrameRig()
    {
        link.m_pFrame.reset();
        owner->DestroyWindow();
    }
    std::unique_ptr<CZEWnd> owner;
    std::unique_ptr<CZEObjFrameData> data;
    CZEObjFrameLink link;
};

// The bottom-right corner handle's screen point of the unrotated frame.
POINT CornerOnScreen(CZEFrameWnd& frame)
{
    const SZE_RECT& square = frame.m_handles[2];
    const QTransform turn = QTransform()
                                .translate(frame.m_ptCentre.x, frame.m_ptCentre.y)
                                .rotate(frame.m_nAngle)
                                .translate(-frame.m_ptCentre.x, -frame.m_ptCentre.y);
    const QPoint p = turn.map(QPoint(square.x + square.width / 2, square.y + square.height / 2));
    return POINT{p.x(), p.y()};
}

void FrameDragStep(benchmark::State& state)
{
    FrameRig rig;
    CZEFrameWnd& frame = *rig.link.m_pFrame;
    const POINT corner = CornerOnScreen(frame);
    for (auto _ : state) {
        frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y));
        frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(corner.x, corner.y));
        for (int i = 0; i < kSteps; ++i) {
            const int d = (i % 50) * 2 - 50; // out and back in
            frame.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(corner.x + d, corner.y + d / 2));
        }
        // Back onto the press point, so the next round starts on the same frame.
        frame.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(corner.x, corner.y));
        frame.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(corner.x, corner.y));
    }
    if (frame.m_nHitCode != 4)
        state.SkipWithError("the corner was not hit");
}
BENCHMARK(FrameDragStep)->Unit(benchmark::kMillisecond);

void FrameDragGeometry(benchmark::State& state)
{
    FrameRig rig;
    CZEFrameWnd& frame = *rig.link.m_pFrame;
    frame.m_nHitCode = 4;
    frame.m_dragCopy = frame.m_points;
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i) {
            const int d = (i % 50) * 2 - 50;
            benchmark::DoNotOptimize(frame.MoveBy(POINT{d, d / 2}));
        }
}
BENCHMARK(FrameDragGeometry)->Unit(benchmark::kMillisecond);

} // namespace
