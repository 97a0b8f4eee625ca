// A template dialog of 30 CZERoundButtons and 30 CZEStatics at scale 1.5:
// made, initialised and first painted, and repainted whole; against the same
// 60 widgets as a QDialog of QPushButton and QLabel with a dark style sheet.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ZEButton.h"
#include "ZEDialog.h"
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
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

constexpr int kTemplate = 9950, kPairs = 30, kFirstButton = 11000, kFirstLabel = 11100;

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
        static CZEUIResources resources;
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

} // namespace
