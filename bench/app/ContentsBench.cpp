// The contents window at scale 1.5 over the shipped asset databases (copied
// into a private folder), each step until the window is painted:
// - BM_ContentsTabToEffects: a click on the effect tab from the media tab;
// - BM_ContentsEffectSearch: the effect page's all-items refresh with a
//   search text (two texts in turn);
// - BM_ContentsObjectCategories: the text page's category buttons in turn.
// Each step ends with the shown grid painted. Each is matched in the same
// iteration by a QListWidget (icon mode, the
// same tile and icon sizes) refilled with the same items and their pictures
// as icons and grabbed: for the tab switch a QStackedWidget turned from an
// empty page to that list. Counters: ours and the peer's p99 in ms, their
// ratio and the items shown; one 60 Hz frame is 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QStackedWidget>

#include "ShippedAssets.h"
#include "ZEAppState.h"
#include "ZEBitmap.h"
#include "ZEContentBar.h"
#include "ZEContentsWnd.h"
#include "ZEEffectContentWnd.h"
#include "ZEItemData.h"
#include "ZEMediaDlg.h"
#include "ZEMediaWnd.h"
#include "ZEObjItem.h"
#include "ZEObjectContentWnd.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;
using Clock = std::chrono::steady_clock;

constexpr int kEffectTab = 4, kTextTab = 1, kWidth = 860, kHeight = 480;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double P99(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(double(samples.size()) * 0.99))];
}

// The settings the window reads: English, the rest at their defaults.
class EnglishStore : public CZESettingStore {
public:
    void GetValue(int section, int key, uint8_t& value) const override
    {
        if (section == 4 && key == 0)
            value = ZE_LANGUAGE_ENGLISH;
    }
    void GetValue(int, int, CVXWString&) const override {}
};

// The process at 1.5 with the program's texts, fonts and looks.
void Prepare()
{
    static const bool ready = [] {
        testkit::EnsureApp();
        ScreenOverride screen;
        screen.dpi = 144;
        screen.monitors.push_back({RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}});
        Screen::SetOverride(screen);
        CZEScaleInfo scale;
        scale.Init();
        static CZEUIResources resources;
        resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH);
        ZE_CreateUIFontCache();
        ZE_InstallVisualManager();
        static EnglishStore store;
        ZE_SetSettingStore(&store);
        return true;
    }();
    (void)ready;
}

// The contents window in a host of its size, over the shipped databases.
class Contents {
public:
    Contents()
    {
        ZE_SetThreadMainWindow(m_frame.GetSafeHwnd());
        m_assetsOk = g_pZEDBMgr != nullptr;
        m_ok = m_assetsOk && m_wnd.CreateWnd(&m_host);
        if (m_ok) {
            m_wnd.MoveWindow(0, 0, ZE_ScaleInt(kWidth), ZE_ScaleInt(kHeight), TRUE);
            m_wnd.ShowWindow(SW_SHOW);
            testkit::DrainPosted();
        }
    }
    ~Contents()
    {
        m_wnd.DestroyWindow();
        testkit::DrainPosted();
        ZE_SetThreadMainWindow(nullptr);
    }
    bool Ok() const { return m_ok; }
    // Why the window is missing.
    const char* Error() const
    {
        return m_assetsOk ? "the contents window was not made" : "the shipped databases did not open";
    }
    // As a click on the tab's button does.
    void ShowTab(int tab)
    {
        m_wnd.GetTabBar()->SendMessage(WM_COMMAND, WPARAM(g_zeContentsTabs[size_t(tab)].buttonId), 0);
        testkit::DrainPosted();
    }
    // Paints the grid the step shows, as the peer grabs its list.
    void Paint(const CZEObjListCtrl* grid) { benchmark::DoNotOptimize(testkit::Render(grid->GetSafeHwnd())); }
    // The media page's list.
    const CZEObjListCtrl* Bin() const
    {
        CZEMediaDlg* bin = m_wnd.GetMediaWnd() ? m_wnd.GetMediaWnd()->GetBin() : nullptr;
        return bin ? bin->GetMediaList() : nullptr;
    }
    template <typename Page> Page* PageOf(int tab) const
    {
        return dynamic_cast<Page*>(m_wnd.GetTabDlg()->GetPage(tab));
    }

private:
    bool m_prepared = (Prepare(), true); // before the windows below
    vxtest::ShippedAssets m_assets;
    CZEAppState m_state;
    testkit::SpyParent m_frame{{}, 200, 100};
    testkit::SpyParent m_host{{}, ZE_ScaleInt(kWidth), ZE_ScaleInt(kHeight)};
    CZEContentsWnd m_wnd;
    bool m_assetsOk = false, m_ok = false;
};

// The Qt peer: a QListWidget of the grid's tiles, refilled with items of
// the same names and pictures (icons made once per item, outside the time).
class Peer {
public:
    Peer()
    {
        m_list.setViewMode(QListView::IconMode);
        m_list.setUniformItemSizes(true);
        m_list.setIconSize(QSize(ZE_ScaleInt(96), ZE_ScaleInt(54)));
        m_list.setGridSize(QSize(ZE_ScaleInt(110), ZE_ScaleInt(103)));
        m_list.setStyleSheet(QStringLiteral("QListWidget { background: #111111; color: #aaaaaa; }"));
        m_stack.addWidget(new QWidget); // the stack owns its pages
        m_stack.addWidget(&m_list);
        m_stack.resize(ZE_ScaleInt(kWidth), ZE_ScaleInt(kHeight));
        m_stack.show();
    }
    // The data of the grid's items, with their icons ready.
    std::vector<CZEItemData*> Take(const CZEObjListCtrl* grid)
    {
        std::vector<CZEItemData*> items;
        for (int i = 0; grid && i < grid->GetItemCount(); ++i)
            if (CZEItemData* data = grid->GetItem(i)->m_pData) {
                items.push_back(data);
                if (!m_icons.count(data)) {
                    const CZEBitmap* thumb = data->GetThumbImage();
                    QImage picture = thumb && thumb->GetPicture() ? *thumb->GetPicture() : QImage();
                    if (picture.isNull() && thumb && thumb->GetHandle())
                        picture = thumb->GetHandle()->Picture();
                    m_icons[data] = QIcon(QPixmap::fromImage(picture));
                }
            }
        return items;
    }
    void Fill(const std::vector<CZEItemData*>& items)
    {
        m_list.setUpdatesEnabled(false);
        m_list.clear();
        for (CZEItemData* data : items) {
            const VXWChar* name = data->GetName();
            m_list.addItem(new QListWidgetItem(m_icons[data], name ? QString::fromStdU16String(name) : QString()));
        }
        m_list.setUpdatesEnabled(true);
    }
    void Show(bool list) { m_stack.setCurrentIndex(list ? 1 : 0); }
    void Paint() { benchmark::DoNotOptimize(m_stack.currentWidget()->grab()); }

private:
    QStackedWidget m_stack;
    QListWidget& m_list = *new QListWidget; // owned by the stack
    std::map<CZEItemData*, QIcon> m_icons;
};

// Ours and the peer's samples into the counters.
void Report(benchmark::State& state, const std::vector<double>& ours, const std::vector<double>& peer, int items)
{
    const double a = P99(ours), b = P99(peer);
    const auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v)
            sum += x;
        return v.empty() ? 0 : sum / double(v.size());
    };
    state.counters["ours_p99_ms"] = a;
    state.counters["qt_p99_ms"] = b;
    state.counters["ratio_p99"] = b > 0 ? a / b : 0;
    state.counters["ours_mean_ms"] = mean(ours);
    state.counters["qt_mean_ms"] = mean(peer);
    state.counters["items"] = items;
}

void BM_ContentsTabToEffects(benchmark::State& state)
{
    Contents contents;
    if (!contents.Ok()) {
        state.SkipWithError(contents.Error());
        return;
    }
    Peer peer;
    contents.ShowTab(kEffectTab);
    auto* page = contents.PageOf<CZEEffectContentWnd>(kEffectTab);
    const CZEObjListCtrl* grid = page ? page->GetListDlg()->GetList() : nullptr;
    const CZEObjListCtrl* bin = contents.Bin();
    if (!grid || !bin) {
        state.SkipWithError("no effect page or media bin");
        return;
    }
    const std::vector<CZEItemData*> items = peer.Take(grid);
    peer.Fill(items);
    std::vector<double> ours, qt;
    for (auto _ : state) {
        state.PauseTiming();
        contents.ShowTab(0);
        contents.Paint(bin);
        peer.Show(false);
        peer.Paint();
        state.ResumeTiming();
        Clock::time_point start = Clock::now();
        contents.ShowTab(kEffectTab);
        contents.Paint(grid);
        ours.push_back(Ms(Clock::now() - start));
        start = Clock::now();
        peer.Show(true);
        peer.Paint();
        qt.push_back(Ms(Clock::now() - start));
    }
    Report(state, ours, qt, int(items.size()));
}
BENCHMARK(BM_ContentsTabToEffects)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_ContentsEffectSearch(benchmark::State& state)
{
    Contents contents;
    if (!contents.Ok()) {
        state.SkipWithError(contents.Error());
        return;
    }
    Peer peer;
    contents.ShowTab(kEffectTab);
    auto* page = contents.PageOf<CZEEffectContentWnd>(kEffectTab);
    CZEEffectContentListDlg* list = page ? page->GetListDlg() : nullptr;
    if (!list) {
        state.SkipWithError("no effect page");
        return;
    }
    const int all = list->GetCategory();
    const std::u16string texts[] = {u"e", u"o"};
    std::vector<double> ours, qt;
    size_t shown = 0;
    int turn = 0;
    for (auto _ : state) {
        const std::u16string& text = texts[turn++ % 2];
        Clock::time_point start = Clock::now();
        page->GetBar()->m_strSearchA = text;
        page->GetBar()->m_strSearchB = text;
        list->Refresh(all, true);
        contents.Paint(list->GetList());
        ours.push_back(Ms(Clock::now() - start));
        state.PauseTiming();
        const std::vector<CZEItemData*> items = peer.Take(list->GetList());
        shown = std::max(shown, items.size());
        state.ResumeTiming();
        start = Clock::now();
        peer.Fill(items);
        peer.Show(true);
        peer.Paint();
        qt.push_back(Ms(Clock::now() - start));
    }
    Report(state, ours, qt, int(shown));
}
BENCHMARK(BM_ContentsEffectSearch)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_ContentsObjectCategories(benchmark::State& state)
{
    Contents contents;
    if (!contents.Ok()) {
        state.SkipWithError(contents.Error());
        return;
    }
    Peer peer;
    contents.ShowTab(kTextTab);
    auto* page = contents.PageOf<CZEObjectContentWnd>(kTextTab);
    CZEObjectCategoryDlg* column = page ? page->GetCategories() : nullptr;
    if (!column || column->GetButtonCount() < 2) {
        state.SkipWithError("no text page with categories");
        return;
    }
    std::vector<double> ours, qt;
    size_t shown = 0;
    int turn = 0;
    for (auto _ : state) {
        const int category = turn++ % column->GetButtonCount();
        Clock::time_point start = Clock::now();
        column->SelectCategory(ZE_CATEGORY_FIRST_ID + category);
        testkit::DrainPosted();
        contents.Paint(page->GetListDlg()->GetList());
        ours.push_back(Ms(Clock::now() - start));
        state.PauseTiming();
        const std::vector<CZEItemData*> items = peer.Take(page->GetListDlg()->GetList());
        shown = std::max(shown, items.size());
        state.ResumeTiming();
        start = Clock::now();
        peer.Fill(items);
        peer.Show(true);
        peer.Paint();
        qt.push_back(Ms(Clock::now() - start));
    }
    Report(state, ours, qt, int(shown));
}
BENCHMARK(BM_ContentsObjectCategories)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
