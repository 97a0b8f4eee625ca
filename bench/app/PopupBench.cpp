// The pop-ups, the guided tour and the media details at scale 1.5: each
// pop-up made, laid out and first pushed (p99 in the "p99_ms" counter); the
// 60-picture gradient grid against a frameless QWidget with 60 QToolButtons
// of the same pictures; the tour over a 1920 x 1080 window against a QDialog
// showing the same grabbed picture, and a step turned; the details of a
// 6000 x 4000 JPEG against QImageReader::size() and a Qt form of 20 labels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ZEAppPopups.h"
#include "ZEFileDetailInfoDlg.h"
#include "ZEMediaData.h"
#include "ZEPopupPresets.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"
#include "ZETutorialDlg.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEViewTypePopupWnd.h"
#include "ZEWaitWnd.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace popup_bench {

using namespace ui;
using Clock = std::chrono::steady_clock;

void PrepareScale()
{
    static const bool ready = [] {
        testkit::EnsureApp();
        ScreenOverride screen;
        screen.dpi = 144;
        screen.monitors.push_back({RECT{0, 0, 2880, 1620}, RECT{0, 0, 2880, 1580}});
        Screen::SetOverride(screen);
        CZEScaleInfo scale;
        scale.Init();
        ZE_CreateUIFontCache();
        static CZEUIResources resources;
        resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH);
        ZE_CreatePopupTracker();
        return true;
    }();
    (void)ready;
}

// Runs one timed step per iteration and reports the 99th percentile; between
// steps, untimed, what a user's pause lets happen.
template <class Step>
void Timed(benchmark::State& state, Step step, const std::function<void()>& pause = {})
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (pause) {
            state.PauseTiming();
            pause();
            state.ResumeTiming();
        }
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty())
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
}

struct Owner {
    Owner()
    {
        PrepareScale();
        window = std::make_unique<CZEShotColorWnd>(0x222222);
        window->CreateEx(0, ZE_WaitWndClassName(), u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, 0);
    }
    std::unique_ptr<CZEShotColorWnd> window;
};

// Made, laid out (created and sized) and first pushed (shown, painted).
void ShowOnce(CZERoundRectWnd& popup)
{
    const POINT at{100, 100};
    CZEXLayWnd::ShowAt(&popup, true, &at);
    if (popup.m_pCompanion)
        testkit::Render(popup.m_pCompanion->GetSafeHwnd());
    CZEXLayWnd::ShowAt(&popup, false, nullptr);
}

constexpr int kGradientPreset = 15; // 60 gradients of 48 x 30

void PopupMade(benchmark::State& state)
{
    Owner owner;
    const int which = int(state.range(0));
    Timed(state, [&] {
        std::unique_ptr<CZERoundRectWnd> popup;
        if (which == 0) {
            const SZE_POPUP_PRESET& p = kZEPopupPresets[kGradientPreset];
            auto grid = std::make_unique<CZEBasePopupWnd>(owner.window.get(), 0x353535, 3333);
            grid->m_nFirstId = p.firstId, grid->m_nCount = p.count, grid->m_nColumns = p.columns;
            grid->m_nRows = p.rows, grid->m_nItemWidth = p.itemWidth, grid->m_nItemHeight = p.itemHeight;
            grid->m_nValue = 7;
            popup = std::move(grid);
        } else if (which == 1) {
            auto ease = std::make_unique<CZEEaseGraphPopupWnd>(owner.window.get(), 0x353535, 3333);
            ease->SetValues(9, 0);
            popup = std::move(ease);
        } else if (which == 2) {
            auto colours = std::make_unique<CZEColorPresetPopupWnd>(owner.window.get(), 0x353535, 3333);
            colours->SetValue(16);
            popup = std::move(colours);
        } else {
            popup = std::make_unique<CZEViewTypePopupWnd>(owner.window.get(), 2,
                                                          which == 3 ? ZE_VIEW_POPUP_MEDIA : ZE_VIEW_POPUP_FAVOURITES);
        }
        if (popup->CreatePopup(owner.window.get()))
            ShowOnce(*popup);
    });
}
// 0 the gradient grid, 1 easing, 2 colour presets, 3 media view, 4 favourites.
BENCHMARK(PopupMade)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The same 60 pictures as tool buttons of a frameless QWidget.
void ToolButtonGrid(benchmark::State& state)
{
    PrepareScale();
    const SZE_POPUP_PRESET& p = kZEPopupPresets[kGradientPreset];
    std::vector<QPixmap> pictures;
    for (int i = 0; i < p.count; ++i)
        if (ZEImagePtr image = ZE_LoadScaledPngResource(p.firstId + i))
            pictures.push_back(QPixmap::fromImage(*image));
    Timed(state, [&] {
        QWidget grid(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        auto* layout = new QGridLayout(&grid);
        for (int i = 0; i < p.count; ++i) {
            auto* button = new QToolButton(&grid);
            button->setCheckable(true);
            if (size_t(i) < pictures.size())
                button->setIcon(QIcon(pictures[size_t(i)]));
            button->setIconSize(QSize(ZE_ScaleInt(p.itemWidth), ZE_ScaleInt(p.itemHeight)));
            layout->addWidget(button, i / p.columns, i % p.columns);
        }
        grid.show();
        benchmark::DoNotOptimize(grid.grab());
    });
}
BENCHMARK(ToolButtonGrid)->Unit(benchmark::kMillisecond);

// The tour over a 1920 x 1080 window, made and shown.
struct TourTarget {
    TourTarget()
    {
        PrepareScale();
        window = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        window->CreateEx(0, ZE_WaitWndClassName(), u"", WS_POPUP | WS_VISIBLE, 0, 0, 1920, 1080, nullptr, 0);
        testkit::Render(window->GetSafeHwnd());
    }
    std::unique_ptr<CZEShotColorWnd> window;
};

void TourShown(benchmark::State& state)
{
    TourTarget target;
    Timed(state, [&] {
        CZETutorialDlg tour(target.window.get(), 0);
        if (tour.Create(ZE_GUIDE_OVERLAY_TEMPLATE, target.window.get())) {
            tour.ShowWindow(SW_SHOW);
            benchmark::DoNotOptimize(testkit::Render(tour.GetSafeHwnd()));
            tour.DestroyWindow();
        }
        // The windows' deferred deletes, as the program's loop runs them once
        // the tour has closed: their pixel stores go back to the pool.
        testkit::DrainPosted();
    });
}
BENCHMARK(TourShown)->Unit(benchmark::kMillisecond);

void QtDialogOverPicture(benchmark::State& state)
{
    TourTarget target;
    Timed(state, [&] {
        QWidget* widget = GetWindowWidget(target.window->GetSafeHwnd());
        QDialog dialog(nullptr, Qt::FramelessWindowHint);
        QLabel* picture = new QLabel(&dialog);
        picture->setPixmap(widget->grab());
        dialog.resize(1920, 1080);
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab());
    });
}
BENCHMARK(QtDialogOverPicture)->Unit(benchmark::kMillisecond);

void TourStepTurned(benchmark::State& state)
{
    TourTarget target;
    CZETutorialDlg tour(target.window.get(), 0);
    if (!tour.Create(ZE_GUIDE_OVERLAY_TEMPLATE, target.window.get()) || !tour.GetMain()) {
        state.SkipWithError("no tour");
        return;
    }
    tour.ShowWindow(SW_SHOW);
    CZEGuideStepDlg& steps = tour.GetMain()->m_step;
    Timed(
        state,
        [&] {
            steps.m_nStep = (steps.m_nStep + 1) % ZE_GUIDE_STEP_COUNT;
            steps.ShowStep();
            testkit::Render(steps.GetSafeHwnd());
        },
        // The user reads the step before turning on: the pictures made for
        // the next turn meanwhile are ready.
        [&] {
            steps.PrepareNeighbours();
            CZEGuideStepDlg::SettlePictures();
        });
    tour.DestroyWindow();
}
BENCHMARK(TourStepTurned)->Unit(benchmark::kMillisecond);

// A 6000 x 4000 JPEG, written once.
const QString& BigJpeg()
{
    static const QString path = [] {
        const QString file = QDir::temp().filePath(QStringLiteral("popup-bench-6000x4000.jpg"));
        if (!QFileInfo::exists(file)) {
            QImage picture(6000, 4000, QImage::Format_RGB32);
            picture.fill(QColor(0x3C, 0x5A, 0x7A));
            picture.save(file, "JPEG", 80);
        }
        return file;
    }();
    return path;
}

class CBenchPicture : public CZENormalMData {
public:
    explicit CBenchPicture(const std::u16string& path) : CZENormalMData(2, path.c_str(), nullptr, u"picture") {}
};

void DetailsOfABigJpeg(benchmark::State& state)
{
    PrepareScale();
    CBenchPicture item(BigJpeg().toStdU16String());
    Timed(state, [&] {
        CZEFileDetailInfoDlg dialog(&item, nullptr);
        if (dialog.Create(ZE_FILE_DETAIL_TEMPLATE, nullptr)) {
            dialog.ShowWindow(SW_SHOW);
            benchmark::DoNotOptimize(testkit::Render(dialog.GetSafeHwnd()));
            dialog.DestroyWindow();
        }
    });
}
BENCHMARK(DetailsOfABigJpeg)->Unit(benchmark::kMillisecond);

void ReaderSizeAndQtForm(benchmark::State& state)
{
    PrepareScale();
    const QString path = BigJpeg();
    Timed(state, [&] {
        QImageReader reader(path);
        const QSize size = reader.size();
        QDialog form;
        auto* layout = new QVBoxLayout(&form);
        for (int i = 0; i < 20; ++i)
            layout->addWidget(new QLabel(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()), &form));
        form.resize(750, 700);
        form.show();
        benchmark::DoNotOptimize(form.grab());
    });
}
BENCHMARK(ReaderSizeAndQtForm)->Unit(benchmark::kMillisecond);

} // namespace popup_bench
