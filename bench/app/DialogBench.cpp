// A template dialog of 30 CZERoundButtons and 30 CZEStatics at scale 1.5:
// made, initialised and first painted, and repainted whole; against the same
// 60 widgets as a QDialog of QPushButton and QLabel with a dark style sheet.
// The options dialog (its four pages made, the first composed paint) and the
// export dialog over the real engine with the nine shipped and 200 user
// presets (the presets loaded, the lists filled, the first paint), each
// against a Qt dialog of the same controls: the same numbers of labels,
// buttons, edits, combos and lists as ours, counted from our windows, the
// export's preset list a QListWidget of 209 rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

#include "UserFolders.h"
#include "VXGeometry.h"
#include "VXInterface.h"
#include "ZEAppSettingStore.h"
#include "ZEButton.h"
#include "ZEClipPlant.h"
#include "ZEDialog.h"
#include "ZEEngineHost.h"
#include "ZEExportDlg.h"
#include "ZEHotKeyMgr.h"
#include "ZEItemData.h"
#include "ZEOptionDlg.h"
#include "ZEOptionPageEdit.h"
#include "ZEOptionPageGeneral.h"
#include "ZEOptionPageHotkey.h"
#include "ZEOptionPageSave.h"
#include "ZEOptionTabs.h"
#include "ZEPresetFiles.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"
#include "ZEImgData.h"
#include "ZEScale.h"
#include "ZEStatic.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEVisualManager.h"
#include "ui/DialogTemplates.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/Button.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/ListBox.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

constexpr int kTemplate = 9950, kPairs = 30, kFirstButton = 11000, kFirstLabel = 11100;

CZEUIResources& Resources()
{
    static CZEUIResources resources;
    return resources;
}

// The process at 1.5 with the skin, the fonts and the resources, once.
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
        ZE_CreateUIFontCache();
        Resources();
        ZE_InstallVisualManager();
        DialogTemplate tmpl;
        tmpl.id = kTemplate;
        tmpl.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        tmpl.units = RECT{0, 0, 400, 300};
        tmpl.file = "bench";
        for (int i = 0; i < kPairs; ++i) {
            const int x = 8 + (i % 5) * 78, y = 8 + (i / 5) * 46;
            DialogItemTemplate label;
            label.className = u"STATIC";
            label.text = u"Label";
            label.id = kFirstLabel + i;
            label.style = WS_CHILD | WS_VISIBLE;
            label.units = RECT{x, y, x + 70, y + 10};
            tmpl.items.push_back(label);
            DialogItemTemplate button = label;
            button.className = u"BUTTON";
            button.text = u"Button";
            button.id = kFirstButton + i;
            button.units = RECT{x, y + 14, x + 70, y + 30};
            tmpl.items.push_back(button);
        }
        DialogTemplates::Add(tmpl);
        return true;
    }();
    (void)ready;
}

// The dialog: every button bound as a CZERoundButton (its rounded segment
// record is loaded and recoloured on every paint), every label as a
// CZEStatic.
class BenchDialog : public CZEDialog {
public:
    BenchDialog() : CZEDialog(kTemplate, nullptr)
    {
        m_bFramedCaption = TRUE;
        for (auto& button : m_buttons)
            button = std::make_unique<CZERoundButton>(0x222222, true, true);
    }

    ui::BOOL OnInitDialog() override
    {
        CZEDialog::OnInitDialog();
        for (int i = 0; i < kPairs; ++i) {
            m_labels[i].SubclassWindow(ui::GetDlgItem(m_hWnd, kFirstLabel + i));
            m_buttons[i]->SubclassWindow(ui::GetDlgItem(m_hWnd, kFirstButton + i));
        }
        return TRUE;
    }

    ~BenchDialog() override
    {
        for (auto& b : m_buttons)
            b->UnsubclassWindow();
        for (auto& l : m_labels)
            l.UnsubclassWindow();
    }

    std::unique_ptr<CZERoundButton> m_buttons[kPairs];
    CZEStatic m_labels[kPairs];
};

void OursCreateInitPaint(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        BenchDialog dialog;
        dialog.Create(kTemplate, nullptr);
        dialog.ShowWindow(SW_SHOWNA);
        benchmark::DoNotOptimize(testkit::Render(dialog));
        dialog.DestroyWindow();
        testkit::DrainPosted();
    }
}
BENCHMARK(OursCreateInitPaint)->Unit(benchmark::kMillisecond);

void OursRepaint(benchmark::State& state)
{
    Prepare();
    BenchDialog dialog;
    dialog.Create(kTemplate, nullptr);
    dialog.ShowWindow(SW_SHOWNA);
    testkit::Render(dialog);
    for (auto _ : state) {
        dialog.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        benchmark::DoNotOptimize(testkit::Render(dialog));
    }
    dialog.DestroyWindow();
    testkit::DrainPosted();
}
BENCHMARK(OursRepaint)->Unit(benchmark::kMillisecond);

const char* kDarkSheet =
    "QDialog { background: #222222; } "
    "QPushButton { background: #353535; color: #aaaaaa; border: none; border-radius: 5px; } "
    "QPushButton:hover { background: #444444; color: #ffffff; } "
    "QLabel { color: #aaaaaa; }";

std::unique_ptr<QDialog> MakeQtDialog()
{
    auto dialog = std::make_unique<QDialog>();
    dialog->setStyleSheet(QString::fromLatin1(kDarkSheet));
    dialog->resize(900, 740);
    for (int i = 0; i < kPairs; ++i) {
        const int x = 12 + (i % 5) * 176, y = 12 + (i / 5) * 112;
        auto* label = new QLabel(QStringLiteral("Label"), dialog.get());
        label->setGeometry(x, y, 158, 24);
        auto* button = new QPushButton(QStringLiteral("Button"), dialog.get());
        button->setGeometry(x, y + 34, 158, 38);
    }
    return dialog;
}

QImage Grab(QWidget& widget)
{
    QImage picture(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&picture);
    return picture;
}

void QtCreateInitPaint(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        std::unique_ptr<QDialog> dialog = MakeQtDialog();
        dialog->show();
        benchmark::DoNotOptimize(Grab(*dialog));
    }
}
BENCHMARK(QtCreateInitPaint)->Unit(benchmark::kMillisecond);

void QtRepaint(benchmark::State& state)
{
    Prepare();
    std::unique_ptr<QDialog> dialog = MakeQtDialog();
    dialog->show();
    Grab(*dialog);
    for (auto _ : state)
        benchmark::DoNotOptimize(Grab(*dialog));
}
BENCHMARK(QtRepaint)->Unit(benchmark::kMillisecond);

// --- The options and export dialogs ---

constexpr int kUserPresets = 200, kShippedPresets = 9;

// What both dialogs need, once for the run (the engine is never unloaded):
// private user folders, the English texts, a settings store, the shortcut
// keys and the engine on a 1280 × 720, 25 fps project, with 200 user presets
// in the presets folder.
struct DialogWorld {
    DialogWorld()
    {
        Prepare();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        setenv("GALLIUM_DRIVER", "softpipe", 0);
        Resources().LoadLanguageModule(ZE_LANGUAGE_ENGLISH);
        store.ResetAll();
        store.SetValue(4, 3, ZE_FromUtf8((folders.m_dir.Path() / "Videos").c_str()));
        ZE_SetSettingStore(&store);
        ZE_CreateHotKeys();
        engine = CZEEngineHost::Load().release();
        if (engine && engine->GetEngine()) {
            ST_SIZE size{1280, 720};
            engine->GetEngine()->SetProjectSize(&size);
            engine->GetPlant()->SetFPS(25.0);
        }
        CVXWString presets;
        if (!ZE_GetPresetsFolder(presets))
            return;
        const std::filesystem::path custom = std::filesystem::path(ZE_ToUtf8(presets)) / "custom";
        std::filesystem::create_directories(custom);
        for (int i = 0; i < kUserPresets; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "2026010112%04d-User set %03d", i, i);
            std::ofstream(custom / name) << "vcodec=H264(CPU)\nwidth=1280\nheight=720\nframe_rate_num=25000000\n"
                                            "frame_rate_den=1000000\ncrf=" << 18 + i % 10 << "\nacodec=AAC\nab=192\nf=mp4\n";
        }
    }

    UserFolders folders;
    CZEAppSettingStore store{nullptr};
    CZEEngineHost* engine = nullptr;
    ui::testkit::SpyParent parent{{26}, 1600, 1200};
};

DialogWorld& World()
{
    static DialogWorld* world = new DialogWorld;
    return *world;
}

// Our controls under a window by kind, as the Qt peer makes them; lists
// counts a window of a list class (its rows are the peer's to choose).
struct ControlCounts {
    int labels = 0, buttons = 0, edits = 0, combos = 0, lists = 0;
    int rows = 0; // of the longest list box
};

void CountControls(ui::HWND window, ControlCounts& counts)
{
    for (ui::HWND child = ui::GetWindow(window, ui::GW_CHILD); child; child = ui::GetWindow(child, ui::GW_HWNDNEXT)) {
        const std::u16string kind = ui::GetClassName(child);
        if (kind == u"STATIC")
            ++counts.labels;
        else if (kind == u"BUTTON")
            ++counts.buttons;
        else if (kind == u"EDIT")
            ++counts.edits;
        else if (kind == u"COMBOBOX")
            ++counts.combos;
        else if (kind == u"LISTBOX") {
            ++counts.lists;
            counts.rows = std::max(counts.rows, int(ui::SendMessage(child, ui::kit::LB_GETCOUNT, 0, 0)));
        } else if (kind.find(u"List") != std::u16string::npos)
            ++counts.lists;
        // A combo's own edit and list are the QComboBox's too.
        if (kind != u"COMBOBOX")
            CountControls(child, counts);
    }
}

// The peer's controls as the benchmark's counters.
void Count(benchmark::State& state, const ControlCounts& counts)
{
    state.counters["labels"] = counts.labels;
    state.counters["buttons"] = counts.buttons;
    state.counters["edits"] = counts.edits;
    state.counters["combos"] = counts.combos;
    state.counters["lists"] = counts.lists;
    state.counters["rows"] = counts.rows;
}

// Qt widgets of counts on page in a grid of cells, every list rows long.
void FillQtPage(QWidget* page, const ControlCounts& counts, int rows, QSize size)
{
    const int columns = 4, cellW = size.width() / columns, cellH = 40;
    int cell = 0;
    auto place = [&](QWidget* widget) {
        widget->setGeometry((cell % columns) * cellW + 8, (cell / columns) * cellH + 8, cellW - 16, cellH - 12);
        ++cell;
    };
    for (int i = 0; i < counts.labels; ++i)
        place(new QLabel(QStringLiteral("Label"), page));
    for (int i = 0; i < counts.buttons; ++i)
        place(new QPushButton(QStringLiteral("Button"), page));
    for (int i = 0; i < counts.edits; ++i)
        place(new QLineEdit(QStringLiteral("Text"), page));
    for (int i = 0; i < counts.combos; ++i) {
        auto* combo = new QComboBox(page);
        combo->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        place(combo);
    }
    const int top = (cell + columns - 1) / columns * cellH + 8;
    const int listH = counts.lists ? (size.height() - top - 8) / counts.lists : 0;
    for (int i = 0; i < counts.lists; ++i) {
        auto* list = new QListWidget(page);
        for (int r = 0; r < rows; ++r)
            list->addItem(QStringLiteral("Row %1").arg(r));
        list->setGeometry(8, top + i * listH, size.width() - 16, listH - 8);
    }
}

// The options dialog made modeless over the parent, its four pages made.
std::unique_ptr<CZEOptionDlg> OpenOptions()
{
    DialogWorld& world = World();
    auto dialog = std::make_unique<CZEOptionDlg>(&world.parent);
    if (!dialog->Create(ZE_OPTION_TEMPLATE, &world.parent))
        return nullptr;
    dialog->ShowWindow(SW_SHOWNA);
    testkit::DrainPosted();
    return dialog;
}

void OursOptionsOpenAndPaint(benchmark::State& state)
{
    World();
    for (auto _ : state) {
        std::unique_ptr<CZEOptionDlg> dialog = OpenOptions();
        if (!dialog || !dialog->m_pTabDlg) {
            state.SkipWithError("the options dialog did not open");
            return;
        }
        benchmark::DoNotOptimize(testkit::Render(*dialog));
        dialog->DestroyWindow();
        dialog.reset();
        testkit::DrainPosted();
    }
}
BENCHMARK(OursOptionsOpenAndPaint)->Unit(benchmark::kMillisecond);

// The Qt peer: a dialog of our size holding a tab widget with a page per
// options page, each with that page's controls, the lists as long as ours.
void QtOptionsOpenAndPaint(benchmark::State& state)
{
    std::unique_ptr<CZEOptionDlg> ours = OpenOptions();
    if (!ours || !ours->m_pTabDlg) {
        state.SkipWithError("the options dialog did not open");
        return;
    }
    CZEOptionTabDlg& tabs = *ours->m_pTabDlg;
    std::vector<ControlCounts> pages(4);
    const ui::HWND handles[4] = {tabs.m_pGeneral->GetSafeHwnd(), tabs.m_pEdit->GetSafeHwnd(), tabs.m_pSave->GetSafeHwnd(),
                                 tabs.m_pHotkey->GetSafeHwnd()};
    for (int i = 0; i < 4; ++i)
        CountControls(handles[i], pages[size_t(i)]);
    int rows = 0;
    for (const ControlCounts& page : pages)
        rows = std::max(rows, page.rows);
    ui::RECT frame{};
    ui::GetWindowRect(ours->GetSafeHwnd(), &frame);
    const QSize size(frame.right - frame.left, frame.bottom - frame.top);
    ours->DestroyWindow();
    ours.reset();
    testkit::DrainPosted();
    ControlCounts all;
    for (const ControlCounts& page : pages) {
        all.labels += page.labels, all.buttons += page.buttons, all.edits += page.edits;
        all.combos += page.combos, all.lists += page.lists;
    }
    all.rows = rows;
    Count(state, all);
    for (auto _ : state) {
        auto dialog = std::make_unique<QDialog>();
        dialog->setStyleSheet(QString::fromLatin1(kDarkSheet));
        dialog->resize(size);
        auto* tabWidget = new QTabWidget(dialog.get());
        tabWidget->setGeometry(0, 0, size.width(), size.height());
        for (int i = 0; i < 4; ++i) {
            auto* page = new QWidget;
            FillQtPage(page, pages[size_t(i)], rows, size - QSize(0, 40));
            tabWidget->addTab(page, QStringLiteral("Page %1").arg(i + 1));
        }
        dialog->show();
        benchmark::DoNotOptimize(Grab(*dialog));
    }
}
BENCHMARK(QtOptionsOpenAndPaint)->Unit(benchmark::kMillisecond);

// The export dialog made modeless: the presets loaded, the lists filled.
std::unique_ptr<CZEExportDlg> OpenExport()
{
    DialogWorld& world = World();
    if (!world.engine || !world.engine->GetManager())
        return nullptr;
    auto dialog = std::make_unique<CZEExportDlg>(world.engine->GetManager(), u"Summer trip", &world.parent);
    if (!dialog->Create(ZE_EXPORT_DLG_TEMPLATE, &world.parent))
        return nullptr;
    dialog->ShowWindow(SW_SHOWNA);
    testkit::DrainPosted();
    return dialog;
}

void OursExportOpenAndPaint(benchmark::State& state)
{
    World();
    for (auto _ : state) {
        std::unique_ptr<CZEExportDlg> dialog = OpenExport();
        if (!dialog) {
            state.SkipWithError("no engine or no export dialog");
            return;
        }
        benchmark::DoNotOptimize(testkit::Render(*dialog));
        dialog->DestroyWindow();
        dialog.reset();
        testkit::DrainPosted();
    }
}
BENCHMARK(OursExportOpenAndPaint)->Unit(benchmark::kMillisecond);

// The Qt peer: our controls by kind, the preset list a QListWidget of the 209
// presets.
void QtExportOpenAndPaint(benchmark::State& state)
{
    std::unique_ptr<CZEExportDlg> ours = OpenExport();
    if (!ours) {
        state.SkipWithError("no engine or no export dialog");
        return;
    }
    ControlCounts counts;
    CountControls(ours->GetSafeHwnd(), counts);
    counts.lists = std::max(counts.lists, 1);
    counts.rows = kShippedPresets + kUserPresets;
    ui::RECT frame{};
    ui::GetWindowRect(ours->GetSafeHwnd(), &frame);
    const QSize size(frame.right - frame.left, frame.bottom - frame.top);
    ours->DestroyWindow();
    ours.reset();
    testkit::DrainPosted();
    Count(state, counts);
    for (auto _ : state) {
        auto dialog = std::make_unique<QDialog>();
        dialog->setStyleSheet(QString::fromLatin1(kDarkSheet));
        dialog->resize(size);
        FillQtPage(dialog.get(), counts, counts.rows, size);
        dialog->show();
        benchmark::DoNotOptimize(Grab(*dialog));
    }
}
BENCHMARK(QtExportOpenAndPaint)->Unit(benchmark::kMillisecond);

} // namespace
