// The lists at scale 1.5: one wheel step with its repaint over a CZEListCtrl
// of 10,000 text rows and over a CZEObjListCtrl of 1,000 thumbnail tiles
// (view mode 2), against a QListView of the same items drawing the same text
// and thumbnails; and paging the open font combo through every installed
// family (each item in its own face), against a QFontComboBox's popup list.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QWheelEvent>

#include "ZEDib.h"
#include "ZEFontComboBox.h"
#include "ZEFontInfo.h"
#include "ZEItemData.h"
#include "ZEListCtrl.h"
#include "ZEObjListCtrl.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/ScrollBars.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Times one scroll step plus a full picture of the list, for a pair of lists at a time: text rows,
// thumbnail tiles and font names. Each benchmark fills its list and paints it once before the
// clock starts, then goes through Wheel, which wraps to the top when the end is reached. The width
// and height are device pixels and are not scaled, so both lists of a wheel pair cover the same
// area.
constexpr int kRows = 10000, kTiles = 1000, kWidth = 480, kHeight = 600;

void Prepare()
{
    // Runs once for the process, however often the benchmarks call it. The screen override must be
    // in place before the scale is initialised, and the font cache is made after that.
    static const bool ready = [] {
        testkit::EnsureApp();
        ScreenOverride screen;
        screen.dpi = 144;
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

// Pads the number to five digits, so 7 gives "Project 00007.qvxp" and the names of all 10,000 rows
// have the same length.
QString RowText(int i) { return QStringLiteral("Project %1.qvxp").arg(i, 5, 10, QLatin1Char('0')); }

// A row drawing its background and text, as the item delegate of the Qt view.
class BenchRow : public CZEListItem {
public:
    BenchRow(int extent, std::u16string text) : CZEListItem(extent), m_text(std::move(text)) {}
    // TakeRect gets the running rectangle by reference and returns this row's own part, which
    // bounds the fill and the text.
    void Draw(gdi::Dc* dc, RECT& running) override
    {
        RECT r = TakeRect(running);
        // The unselected background and the text grey are those of the Qt view's style sheet, so
        // both lists paint the same colours.
        dc->FillSolidRect(r, (m_nFlags & ZE_LIST_ITEM_SELECTED) ? 0x353535 : 0x222222);
        dc->SetBkMode(gdi::TRANSPARENT);
        dc->SetTextColor(0xAAAAAA);
        r.left += 8;
        dc->DrawText(m_text, &r, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_END_ELLIPSIS | gdi::DT_NOPREFIX);
    }

private:
    std::u16string m_text;
};

// Steps the wheel down, back to the top at the end.
template <class Step, class AtEnd, class Reset>
void Wheel(Step step, AtEnd atEnd, Reset reset)
{
    // The end is tested before the step, so every iteration makes exactly one step, even the one
    // that wraps. The cost of a reset falls inside the time of that iteration.
    if (atEnd())
        reset();
    step();
}

QImage Grab(QWidget& widget)
{
    QImage picture(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // Paints the widget and its children into the image before returning, without waiting for a
    // paint event.
    widget.render(&picture);
    return picture;
}

void SendWheel(QWidget* target, int delta)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    // The delta goes in as the angle, where -120 is one notch down; the pixel delta stays empty.
    // The position is the middle of the target, given in both local and global coordinates.
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so the event can live on the stack.
    QApplication::sendEvent(target, &event);
}

// ---- text rows ----

void OursListCtrlWheel(benchmark::State& state)
{
    Prepare();
    testkit::SpyParent parent({}, kWidth + 20, kHeight + 20);
    CZEListCtrl list(0, true);
    const int rowHeight = ZE_ScaleInt(20);
    list.Create(SIZE{kWidth, rowHeight}, RECT{0, 0, kWidth, kHeight}, &parent, 1);
    for (int i = 0; i < kRows; ++i)
        list.InsertItem(new BenchRow(rowHeight, RowText(i).toStdU16String()), -1, false);
    // One layout after all the rows are in. With rows of 30 pixels the content is 300,000 high,
    // and the end test below depends on that size.
    list.RecalcLayout();
    // The first full paint stays outside the clock.
    testkit::Render(list);
    for (auto _ : state) {
        // The high word of the first parameter carries the wheel delta, -120 for one notch down,
        // and the low word says that no key is held.
        Wheel([&] { list.SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, -120), 0); },
              [&] { return list.m_scroll.m_ptPos.y >= list.m_scroll.m_sizeAll.cy - list.m_scroll.m_sizePage.cy; },
              [&] { list.ScrollToPos(0); });
        benchmark::DoNotOptimize(testkit::Render(list));
    }
    list.DestroyWindow();
    testkit::DrainPosted();
}
BENCHMARK(OursListCtrlWheel)->Unit(benchmark::kMillisecond);

void QtListViewWheel(benchmark::State& state)
{
    Prepare();
    QStringList rows;
    for (int i = 0; i < kRows; ++i)
        rows << RowText(i);
    // The model is declared before the view, so it outlives it.
    QStringListModel model(rows);
    QListView view;
    view.setModel(&model);
    // Lets Qt take one row's size for all of them instead of measuring 10,000.
    view.setUniformItemSizes(true);
    view.setStyleSheet(QStringLiteral("QListView { background: #222222; color: #aaaaaa; } "
                                      "QListView::item { height: %1px; }")
                           .arg(ZE_ScaleInt(20)));
    view.resize(kWidth, kHeight);
    view.show();
    Grab(view);
    QScrollBar* bar = view.verticalScrollBar();
    for (auto _ : state) {
        // The wheel event goes to the viewport, the child widget that shows the rows and receives
        // mouse input.
        Wheel([&] { SendWheel(view.viewport(), -120); }, [&] { return bar->value() >= bar->maximum(); },
              [&] { bar->setValue(0); });
        benchmark::DoNotOptimize(Grab(view));
    }
}
BENCHMARK(QtListViewWheel)->Unit(benchmark::kMillisecond);

// ---- thumbnail tiles ----

QImage Thumbnail(int i)
{
    QImage picture(192, 108, QImage::Format_RGBA8888);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 192, 108);
    // The hue moves 37 degrees per picture and wraps at 360: i = 10 runs from 10 to 130. Since 37
    // and 360 share no factor, the 40 pictures in use all start from different hues.
    gradient.setColorAt(0, QColor::fromHsv((i * 37) % 360, 160, 220));
    gradient.setColorAt(1, QColor::fromHsv((i * 37 + 120) % 360, 200, 90));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

// Holds the tiles' data and their source pictures under the same index, so both tile benchmarks
// show the same images.
struct TileSet {
    std::vector<std::unique_ptr<CZEItemData>> data;
    std::vector<QImage> pictures;
    TileSet()
    {
        for (int i = 0; i < kTiles; ++i) {
            // Only 40 different pictures are drawn, each used for 25 of the 1,000 tiles, but every
            // tile gets an image and a bitmap of its own.
            pictures.push_back(Thumbnail(i % 40));
            auto item = std::make_unique<CZEItemData>(1);
            item->SetName(QStringLiteral("Clip %1.mp4").arg(i).toStdU16String().c_str());
            SZE_RAW_IMAGE raw;
            raw.format = 1;
            raw.width = pictures.back().width();
            // The negative height marks rows stored from the top down, as QImage keeps them. 108
            // becomes -108 here, and the target size below turns it back.
            raw.height = -pictures.back().height();
            // The pixel address stays good when the vector grows, because moving a QImage leaves
            // its pixel buffer where it is.
            raw.pixels = pictures.back().constBits();
            item->m_pThumb = new CZEBitmap;
            item->m_pThumb->CreateFrom(raw, gdi::SIZE{raw.width, -raw.height}, nullptr);
            data.push_back(std::move(item));
        }
    }
};

TileSet& Tiles()
{
    // Built on the first call and kept until the process ends, so making the thumbnails is not
    // repeated for each run.
    static TileSet tiles;
    return tiles;
}

void OursObjListWheel(benchmark::State& state)
{
    Prepare();
    testkit::SpyParent parent({}, kWidth + 20, kHeight + 20);
    CZEObjListCtrl list(64, true);
    list.Create(WS_VISIBLE, RECT{0, 0, kWidth, kHeight}, &parent, 1);
    // The list is given plain pointers; the static set holds the data and outlives the list.
    for (auto& data : Tiles().data)
        list.AddItem(data.get(), false);
    list.UpdateLayout(true);
    testkit::Render(list);
    for (auto _ : state) {
        Wheel([&] { list.SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, -120), 0); },
              [&] { return list.m_scroll.m_ptPos.y >= list.m_scroll.m_sizeAll.cy - list.m_scroll.m_sizePage.cy; },
              [&] {
                  // The scroller is moved directly here, so the layout has to be recalculated to
                  // follow the new position.
                  list.m_scroll.ScrollTo(true, 0);
                  list.RecalcLayout();
              });
        benchmark::DoNotOptimize(testkit::Render(list));
    }
    list.DeleteAllItems();
    list.DestroyWindow();
    testkit::DrainPosted();
}
BENCHMARK(OursObjListWheel)->Unit(benchmark::kMillisecond);

void QtIconViewWheel(benchmark::State& state)
{
    Prepare();
    QStandardItemModel model;
    for (int i = 0; i < kTiles; ++i) {
        // The image is converted to a pixmap during set-up, so the loop does not pay for it.
        auto* item = new QStandardItem(QIcon(QPixmap::fromImage(Tiles().pictures[size_t(i)])),
                                       QStringLiteral("Clip %1.mp4").arg(i));
        model.appendRow(item);
    }
    QListView view;
    view.setModel(&model);
    view.setViewMode(QListView::IconMode);
    view.setUniformItemSizes(true);
    // At 1.5 the icons are 144 x 81, so the 192 x 108 pictures are shown reduced. The grid cells
    // are 165 wide, which puts two in a row of 480.
    view.setIconSize(QSize(ZE_ScaleInt(96), ZE_ScaleInt(54)));
    view.setGridSize(QSize(ZE_ScaleInt(110), ZE_ScaleInt(103)));
    view.setStyleSheet(QStringLiteral("QListView { background: #222222; color: #aaaaaa; }"));
    view.resize(kWidth, kHeight);
    view.show();
    Grab(view);
    QScrollBar* bar = view.verticalScrollBar();
    for (auto _ : state) {
        Wheel([&] { SendWheel(view.viewport(), -120); }, [&] { return bar->value() >= bar->maximum(); },
              [&] { bar->setValue(0); });
        benchmark::DoNotOptimize(Grab(view));
    }
}
BENCHMARK(QtIconViewWheel)->Unit(benchmark::kMillisecond);

// ---- font list paging ----

void OursFontComboPage(benchmark::State& state)
{
    Prepare();
    testkit::SpyParent parent({}, 400, 700);
    CZEFontComboBox combo(17, 0x1C1C1C);
    combo.Create(WS_VISIBLE | kit::CBS_DROPDOWNLIST, RECT{0, 0, 360, 600}, &parent, 1);
    // Owns the font infos whose addresses the combo keeps as item data. They must live as long as
    // the combo's window, which is destroyed at the end, before this vector goes.
    std::vector<std::unique_ptr<CZEFontInfo>> fonts;
    for (const QString& family : QFontDatabase::families()) {
        const std::u16string face = family.toStdU16String();
        fonts.push_back(std::make_unique<CZESysFontInfo>(face.c_str()));
        // The data is attached at the index AddString returns, so each name keeps its own font
        // info wherever the combo places it.
        combo.SetItemData(combo.AddString(face.c_str()), reinterpret_cast<uintptr_t>(fonts.back().get()));
    }
    combo.SendMessage(kit::CB_SETITEMHEIGHT, 0, ZE_ScaleInt(28));
    combo.ShowDropDown(TRUE);
    // The open list is a window of its own; scrolling and painting address it directly and not the
    // combo.
    const HWND list = combo.GetListWindow();
    testkit::Render(list);
    for (auto _ : state) {
        Wheel([&] { SendMessage(list, WM_VSCROLL, SB_PAGEDOWN, 0); },
              [&] {
                  SCROLLINFO info;
                  info.fMask = SIF_ALL;
                  GetScrollInfo(list, SB_VERT, &info);
                  // nMax is the last valid unit, not a count. With nMax 99 and a page of 10 the
                  // last position is 90, and 90 + 10 > 99 ends the list. The cast keeps the
                  // comparison signed.
                  return info.nPos + int(info.nPage) > info.nMax;
              },
              [&] { SendMessage(list, WM_VSCROLL, SB_TOP, 0); });
        benchmark::DoNotOptimize(testkit::Render(list));
    }
    // Reported by both font benchmarks, so their times can be read against the number of fonts
    // each one lists.
    state.counters["families"] = double(fonts.size());
    combo.ShowDropDown(FALSE);
    combo.DestroyWindow();
    testkit::DrainPosted();
}
BENCHMARK(OursFontComboPage)->Unit(benchmark::kMillisecond);

void QtFontComboPage(benchmark::State& state)
{
    Prepare();
    // QFontComboBox fills itself from the installed fonts, so no items are added here.
    QFontComboBox combo;
    combo.resize(360, 30);
    combo.show();
    // The popup has to be open before the loop, so that its view is laid out and its scroll bar
    // has a range to page through.
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    Grab(*view);
    QScrollBar* bar = view->verticalScrollBar();
    for (auto _ : state) {
        Wheel([&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); },
              [&] { return bar->value() >= bar->maximum(); }, [&] { bar->setValue(0); });
        benchmark::DoNotOptimize(Grab(*view));
    }
    state.counters["families"] = double(combo.count());
    combo.hidePopup();
}
BENCHMARK(QtFontComboPage)->Unit(benchmark::kMillisecond);

} // namespace
