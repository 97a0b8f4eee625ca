// A 20-line title mixing Latin (DejaVu Sans), Korean (NanumGothic) and
// Japanese (IPAGothic) runs, styled like the sample title (gradient
// background and fill, outline, shadow): layout alone, and drawing alone
// into a 1920x1080 premultiplied bitmap: with every outline and stroke kept,
// made anew, or one run changed; a character typed, laid out and drawn; and
// Qt alone on one thread as references.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "VXBitmap.h"
#include "VXGCUnitMgr.h"
#include "VXGPDC.h"
#include "VXGPString.h"
#include "VXGPText.h"
#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogShadow.h"
#include "VXWString.h"

namespace {

constexpr int kLines = 20;
constexpr int kHeight = 36; // 20 lines fit in 1080 rows

struct RunSpec {
    const char16_t* face;
    const char16_t* text;
};

const RunSpec kRuns[] = {
    {u"DejaVu Sans", u"Qor Vantel title "},
    {u"NanumGothic", u"한국어 자막 줄 "},
    {u"IPAGothic", u"日本語のタイトル"},
};

// The application, the unit manager and the title, made once for all
// benchmarks and kept until exit (the application is never destroyed, as
// Qt objects may still refer to it while statics are torn down).
class TitleScene {
public:
    static TitleScene& Get()
    {
        static TitleScene* scene = new TitleScene;
        return *scene;
    }
    CVXGPText& Text() { return m_text; }
    bool Ready() const { return m_ready; }

private:
    TitleScene()
    {
        static int argc = 1;
        static char name[] = "VXCommonBench";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
        CVXGCUnitMgr::Create();
        m_ready = m_text.Create(&m_font) == 1 && Build();
    }

    bool Build()
    {
        CVXGPStrLineArray& array = *m_text.GetLines();
        CVXGPString& model = *array.Get(0)->Get(0);
        std::vector<std::unique_ptr<CVXGPStrLine>> built;
        for (int i = 0; i < kLines; ++i) {
            auto line = std::make_unique<CVXGPStrLine>();
            for (const RunSpec& spec : kRuns) {
                CVXGPString* run = m_text.CopyRun(model, 0);
                if (!run)
                    return false;
                const std::u16string text = spec.text + std::u16string(i % 2 ? u" 2" : u"");
                run->m_strText.SetString(text.c_str(), int(text.size()));
                CVXLogFont font(spec.face, 0, kHeight);
                m_text.ApplyPart(*run, 1, &font);
                line->Add(run);
            }
            built.push_back(std::move(line));
        }
        array.DeleteAll();
        for (auto& line : built)
            array.Add(line.release());

        CVXLogGradientBrush background(0xFF000080, 0xFF0000FF, EVX_GRADIENT_VERTICAL);
        m_text.GetTextAtt()->SetObject(5, &background);
        CVXLogGradientBrush fill(0xFFFF0000, 0xFFFFFF00, EVX_GRADIENT_VERTICAL);
        CVXLogSolidBorder border(0xFF00FF00, 0.1f);
        CVXLogShadow shadow(0xFF000000, 9, 0.05f);
        // Part types: 2 border, 5 fill, 6 shadow.
        for (CVXGPStrLine* line : *m_text.GetLines())
            for (CVXGPString* run : *line) {
                m_text.ApplyPart(*run, 5, &fill);
                m_text.ApplyPart(*run, 2, &border);
                m_text.ApplyPart(*run, 6, &shadow);
            }
        m_text.InvalidData();
        return m_text.GetTextBox().width > 0;
    }

    CVXLogFont m_font{u"DejaVu Sans", 0, kHeight};
    CVXGPText m_text{nullptr};
    bool m_ready = false;
};

void TitleLayout(benchmark::State& state)
{
    TitleScene& scene = TitleScene::Get();
    if (!scene.Ready()) {
        state.SkipWithError("the title could not be built");
        return;
    }
    CVXGPText& text = scene.Text();
    for (auto _ : state) {
        text.InvalidData();
        benchmark::DoNotOptimize(text.GetTextBox());
    }
    const CVXSize box = text.GetTextBox();
    state.counters["box_w"] = box.width;
    state.counters["box_h"] = box.height;
}
BENCHMARK(TitleLayout)->Unit(benchmark::kMillisecond);

// CPU time of every thread of the process so far, in ms: with the machine
// shared, the work a draw does is steadier than its wall time.
double ProcessCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Draws the title into a 1920 x 1080 bitmap cleared first, as the text
// producer does; prepare runs before each draw, outside nothing: it is part
// of what a frame pays.
template <class Prepare>
void DrawTitle(benchmark::State& state, Prepare prepare)
{
    TitleScene& scene = TitleScene::Get();
    CVXBitmap bitmap;
    if (!scene.Ready() || bitmap.Create(ST_SIZE{1920, 1080}, 1) != 1) {
        state.SkipWithError("the title or its bitmap could not be made");
        return;
    }
    CVXGPText& text = scene.Text();
    text.GetTextBox(); // laid out once, outside the timing
    CVXGPDC dc;
    dc.SetBitmap(&bitmap);
    // Drawn once outside the timing: each case measures the draws that
    // follow a draw by the same context, as a producer's frames do.
    text.Draw(&dc, ST_FRECT{0, 0, 1920, 1080});
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state) {
        prepare(text);
        bitmap.Create(ST_SIZE{1920, 1080}, 1); // the same size: cleared
        text.Draw(&dc, ST_FRECT{0, 0, 1920, 1080});
        benchmark::ClobberMemory();
    }
    state.counters["all_threads_cpu_ms"] = benchmark::Counter(ProcessCpuMs() - cpuBefore, benchmark::Counter::kAvgIterations);
    dc.SetBitmap(nullptr);
}

// Kept outlines and strokes: what a page redraw pays.
void TitleDraw(benchmark::State& state)
{
    DrawTitle(state, [](CVXGPText&) {});
}
BENCHMARK(TitleDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every run's outline and stroke made anew: a new title.
void TitleDrawNew(benchmark::State& state)
{
    DrawTitle(state, [](CVXGPText& text) {
        for (CVXGPStrLine* line : *text.GetLines())
            for (CVXGPString* run : *line)
                run->SetChanged();
    });
}
BENCHMARK(TitleDrawNew)->Unit(benchmark::kMillisecond)->UseRealTime();

// One run edited: its outline and stroke anew, the rest kept.
void TitleDrawOneRunChanged(benchmark::State& state)
{
    DrawTitle(state, [](CVXGPText& text) { text.GetLines()->Get(10)->Get(1)->SetChanged(); });
}
BENCHMARK(TitleDrawOneRunChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// A character typed into the title at the caret in line 10's second run, the
// text laid out and drawn as the producer's next frame draws it: the typing
// path. The page is the one a title unit of a 1080p project gives its text
// (the edit refuses a line wider than it; the draw is scaled to it), so the
// case also times TitleDrawOneRunChanged's draw on that page, alternating
// with the typing, and reports typed / one run changed. The Backspace that
// takes the character out again, its layout and draw are outside the timing.
void TitleTypeChar(benchmark::State& state)
{
    TitleScene& scene = TitleScene::Get();
    CVXBitmap bitmap;
    if (!scene.Ready() || bitmap.Create(ST_SIZE{1920, 1080}, 1) != 1) {
        state.SkipWithError("the title or its bitmap could not be made");
        return;
    }
    CVXGPText& text = scene.Text();
    text.SetPageRes(ST_SIZE{1920, 1080});
    text.SetMaxPageSize(4096);
    int caret = 0;
    for (int i = 0; i < 10; ++i) {
        const CVXGPStrLine& line = *text.GetLines()->Get(i);
        for (int r = 0; r < line.GetCount(); ++r)
            caret += line.Get(r)->GetLength();
        caret += 2;
    }
    caret += text.GetLines()->Get(10)->Get(0)->GetLength() + 1; // after the second run's first character
    CVXGPDC dc;
    dc.SetBitmap(&bitmap);
    text.GetTextBox();
    text.Draw(&dc, ST_FRECT{0, 0, 1920, 1080});
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); };
    int typed = 0;
    double typing = 0, oneRun = 0;
    for (auto _ : state) {
        text.SetCurSel(CVXIdxRange{caret, caret});
        Clock::time_point start = Clock::now();
        typed += text.InputChar(u'x');
        benchmark::DoNotOptimize(text.GetTextBox());
        bitmap.Create(ST_SIZE{1920, 1080}, 1);
        text.Draw(&dc, ST_FRECT{0, 0, 1920, 1080});
        benchmark::ClobberMemory();
        const double seconds = since(start);
        typing += seconds;
        state.SetIterationTime(seconds);
        text.InputKey(8);
        text.GetTextBox();
        text.Draw(&dc, ST_FRECT{0, 0, 1920, 1080});
        // The reference on the same page.
        start = Clock::now();
        text.GetLines()->Get(10)->Get(1)->SetChanged();
        bitmap.Create(ST_SIZE{1920, 1080}, 1);
        text.Draw(&dc, ST_FRECT{0, 0, 1920, 1080});
        benchmark::ClobberMemory();
        oneRun += since(start);
    }
    if (typed != int(state.iterations()))
        state.SkipWithError("a character was refused");
    const double n = double(state.iterations());
    state.counters["typed_ms"] = typing * 1e3 / n;
    state.counters["one_run_changed_ms"] = oneRun * 1e3 / n;
    state.counters["ratio"] = oneRun > 0 ? typing / oneRun : 0;
    dc.SetBitmap(nullptr);
}
BENCHMARK(TitleTypeChar)->Unit(benchmark::kMillisecond)->UseManualTime();

// References on one thread, with Qt alone: the same runs as outlines stroked
// by QPainter::strokePath for every pass (shadow, border, fill), and as
// plain QPainter::drawText.
struct ReferenceRuns {
    struct Run {
        QFont font;
        QString text;
        QPointF at;
    };
    std::vector<Run> runs;
    ReferenceRuns()
    {
        for (int i = 0; i < kLines; ++i) {
            qreal x = 20;
            for (const RunSpec& spec : kRuns) {
                QFont font(QString::fromStdU16String(spec.face));
                font.setPixelSize(kHeight);
                const QString text = QString::fromStdU16String(spec.text) + (i % 2 ? " 2" : "");
                runs.push_back({font, text, QPointF(x, 10 + i * 52)});
                x += QFontMetricsF(font).horizontalAdvance(text);
            }
        }
    }
};

void TitleReferenceStrokePath(benchmark::State& state)
{
    TitleScene::Get();
    ReferenceRuns reference;
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient fill(0, 0, 0, kHeight);
    fill.setColorAt(0, Qt::red);
    fill.setColorAt(1, Qt::yellow);
    QPen border(QColor(0, 255, 0), kHeight * 0.1);
    QPen shadow(QColor(0, 0, 0, 128), kHeight * 0.1);
    for (auto _ : state) {
        image.fill(0);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& run : reference.runs) {
            QPainterPath path;
            path.addText(run.at + QPointF(0, kHeight), run.font, run.text);
            painter.save();
            painter.translate(3, 3);
            painter.strokePath(path, shadow);
            painter.fillPath(path, shadow.brush());
            painter.restore();
            painter.fillPath(path, fill);
            painter.strokePath(path, border);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TitleReferenceStrokePath)->Unit(benchmark::kMillisecond)->UseRealTime();

void TitleReferenceDrawText(benchmark::State& state)
{
    TitleScene::Get();
    ReferenceRuns reference;
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(0);
        QPainter painter(&image);
        painter.setPen(Qt::yellow);
        for (const auto& run : reference.runs) {
            painter.setFont(run.font);
            painter.drawText(run.at + QPointF(0, kHeight), run.text);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TitleReferenceDrawText)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
