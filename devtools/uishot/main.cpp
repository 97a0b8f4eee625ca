// uishot: renders registered UI scenes to PNG so that a person can look at
// what the window layer draws. For each scene it writes one picture per
// top-level window (<scene>-<n>.png) and a desktop picture composed by
// itself (<scene>-desktop.png), which shows layered alpha correctly without
// a compositing manager; on a real X server (Xvfb) also <scene>-screen.png.
//   uishot --scene NAME|all [--scale F] --out DIR [--list]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "FastPng.h"
#include "ShotGuard.h"
#include "VXLog.h"
#include "scenes/ShotDatabases.h"
#include "scenes/ShotEngine.h"
#include "scenes/ShotMedia.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEVisualManager.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/Timers.h"
#include "ui/Window.h"
#include "ui/kit/VisualManager.h"
#include "ui/testkit/TestKit.h"

namespace {

constexpr int kDesktopWidth = 1280, kDesktopHeight = 800;
constexpr QRgb kDesktopColor = 0xFF3A4A5A;
// Far above what the slowest scene takes on a loaded machine under the
// sanitizers (seconds), far below the test's own timeout.
constexpr std::chrono::seconds kStepLimit(120);

struct Options {
    std::string scene;
    double scale = 1.0;
    QString out;
    bool list = false;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--scene" && hasValue)
            options.scene = argv[++i];
        else if (arg == "--scale" && hasValue)
            options.scale = QString::fromLatin1(argv[++i]).toDouble(); // QString parses with the C locale
        else if (arg == "--out" && hasValue)
            options.out = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--list")
            options.list = true;
        else
            return false;
    }
    return options.list || (!options.scene.empty() && !options.out.isEmpty() && options.scale >= 1.0 &&
                            options.scale <= 3.0);
}

// Runs what the scene has made due: posted messages, Qt's events, paints,
// and the timers that fall due within the window (a deferred layout, the
// first frames of an animation). It sleeps only until the next such timer,
// not for the rest of the window: the scenes that wait for a worker wait in
// BeforeShot for what they need.
void Settle(std::chrono::milliseconds window)
{
    const auto until = std::chrono::steady_clock::now() + window;
    for (;;) {
        QCoreApplication::processEvents();
        if (ui::testkit::DrainPosted() > 0)
            continue;
        const std::chrono::milliseconds next(ui::detail::MsUntilNextTimer());
        if (next.count() < 0 || std::chrono::steady_clock::now() + next >= until)
            return;
        std::this_thread::sleep_for(next);
    }
}

bool Shoot(const ZEShotSceneEntry& entry, const QString& out)
{
    std::unique_ptr<CZEShotScene> scene = entry.make();
    if (!scene || !scene->Build()) {
        std::fprintf(stderr, "uishot: scene %s could not be built\n", entry.name.c_str());
        return false;
    }
    Settle(std::chrono::milliseconds(50));
    scene->BeforeShot();
    Settle(std::chrono::milliseconds(50));

    // The desktop grows to hold a scene's windows that reach past it (the
    // larger scales' wider panes), so that its picture shows them whole.
    int desktopWidth = kDesktopWidth, desktopHeight = kDesktopHeight;
    for (ui::HWND hwnd : scene->TopLevels()) {
        gdi::RECT rect {};
        if (ui::IsWindowVisible(hwnd) && ui::GetWindowRect(hwnd, &rect)) {
            desktopWidth = std::max(desktopWidth, int(rect.right));
            desktopHeight = std::max(desktopHeight, int(rect.bottom));
        }
    }
    QImage desktop(desktopWidth, desktopHeight, QImage::Format_ARGB32_Premultiplied);
    desktop.fill(kDesktopColor);
    QPainter painter(&desktop);
    bool ok = true;
    int n = 0;
    for (ui::HWND hwnd : scene->TopLevels()) {
        const QImage picture = ui::testkit::Render(hwnd);
        if (picture.isNull())
            continue;
        const QString path = QStringLiteral("%1/%2-%3.png").arg(out).arg(QString::fromStdString(entry.name)).arg(n++);
        ok = UI_SavePngFast(picture, path) && ok;
        gdi::RECT rect {};
        ui::GetWindowRect(hwnd, &rect);
        if (ui::IsWindowVisible(hwnd))
            painter.drawImage(QPoint(rect.left, rect.top), picture);
    }
    painter.end();
    const QString stem = QStringLiteral("%1/%2").arg(out).arg(QString::fromStdString(entry.name));
    ok = UI_SavePngFast(desktop, stem + QStringLiteral("-desktop.png")) && ok;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && QGuiApplication::primaryScreen()) {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        ok = UI_SavePngFast(screen, stem + QStringLiteral("-screen.png")) && ok;
    }
    if (!ok)
        std::fprintf(stderr, "uishot: cannot write the pictures of %s into %s\n", entry.name.c_str(),
                     qPrintable(out));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: uishot --scene NAME|all [--scale 1.0-3.0] --out DIR | --list\n");
        return 2;
    }
    if (options.list) {
        for (const auto& entry : ZE_ShotScenes())
            std::printf("%s\n", entry.name.c_str());
        return 0;
    }
    ZE_IsolateShotEnvironment();
    CZEShotWatchdog watchdog;
    CVXLog::Open(nullptr, EVX_LOG_WARNING);
    ui::PrepareQtEnvironment();
    QApplication app(argc, argv);

    // The factor follows the DPI, as on a desktop set to that scale.
    ui::ScreenOverride screen;
    screen.dpi = int(std::lround(96 * options.scale));
    screen.monitors = {{{0, 0, kDesktopWidth, kDesktopHeight}, {0, 0, kDesktopWidth, kDesktopHeight}}};
    ui::Screen::SetOverride(screen);
    CZEScaleInfo scale;
    scale.Init();
    ZE_CreateUIFontCache();
    ZE_InstallVisualManager();
    int failed = 0;
    {
        CZEUIResources resources;
        if (!QDir().mkpath(options.out)) {
            std::fprintf(stderr, "uishot: cannot make %s\n", qPrintable(options.out));
            return 1;
        }
        int shot = 0;
        for (const auto& entry : ZE_ShotScenes()) {
            if (options.scene != "all" && options.scene != entry.name)
                continue;
            ++shot;
            watchdog.Begin("scene " + entry.name, kStepLimit);
            failed += Shoot(entry, options.out) ? 0 : 1;
        }
        watchdog.Begin("the release of the scenes' engine and databases", kStepLimit);
        if (!shot) {
            std::fprintf(stderr, "uishot: no scene named %s (see --list)\n", options.scene.c_str());
            failed = 1;
        }
        // The scenes' shared databases and engine go with their threads
        // before the tool.
        ZE_ReleaseShotDatabases();
        ZE_ReleaseShotEngine();
        ZE_ReleaseShotMedia(); // the engine held its files open
        Settle(std::chrono::milliseconds(10));
        watchdog.End();
    }
    ui::kit::VisualManager::SetInstance(nullptr);
    ZE_ReleaseUIFontCache();
    ui::detail::ShutdownQueue();
    CVXLog::Close();
    return failed ? 1 : 0;
}
