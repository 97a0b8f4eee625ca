// A layered window's shape from its picture: the bands of not-fully-clear
// pixels, and on an X server without a compositor (CTest runs the RealX
// cases under Xvfb) the window beneath showing through the clear pixels.
#include <chrono>
#include <cstring>
#include <thread>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "UiTestSupport.h"
#include "ui/LayeredShape.h"
#include "ui/Window.h"

namespace uitest {
namespace {

// Rows of '.' (clear), 'h' (half clear) and '#' (opaque).
QImage Picture(std::initializer_list<const char*> rows)
{
    const int width = int(std::strlen(*rows.begin()));
    QImage picture(width, int(rows.size()), QImage::Format_ARGB32_Premultiplied);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, row[x] == '#' ? qRgba(0, 255, 0, 255) : row[x] == 'h' ? qRgba(0, 1, 0, 1) : 0);
        ++y;
    }
    return picture;
}

TEST(LayeredShape, BandsCoverTheNotFullyClearPixelsAndJoinEqualRows)
{
    struct Case {
        const char* name;
        QImage picture;
        std::vector<QRect> bands;
    };
    const Case cases[] = {
        {"all clear", Picture({"....", "...."}), {}},
        {"all opaque", Picture({"###", "###", "###"}), {QRect(0, 0, 3, 3)}},
        {"a column", Picture({"..#..", "..#..", "..#.."}), {QRect(2, 0, 1, 3)}},
        {"two runs a row, nearly clear counts", Picture({"h..##", "h..##"}), {QRect(0, 0, 1, 2), QRect(3, 0, 2, 2)}},
        {"a head over a line", Picture({"###", ".#.", ".#."}), {QRect(0, 0, 3, 1), QRect(1, 1, 1, 2)}},
        {"a gap between bands", Picture({"#..", "...", "#.."}), {QRect(0, 0, 1, 1), QRect(0, 2, 1, 1)}},
        {"equal rows after clear rows", Picture({"...", "...", ".#.", ".#."}), {QRect(1, 2, 1, 2)}},
        {"equal colours, another alpha", Picture({"h#.", "##.", "##."}), {QRect(0, 0, 2, 3)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::detail::OpaqueBands(c.picture), c.bands) << c.name;
}

// The screen's pixel at a global point, grabbed from the root window.
QRgb ScreenPixel(QPoint at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0) | 0xFF000000u;
}

bool WaitForPixel(QPoint at, QRgb want)
{
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20); std::chrono::steady_clock::now() < end;) {
        QCoreApplication::processEvents();
        if (ScreenPixel(at) == want)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class RealXLayered : public UiTest {};

TEST_F(RealXLayered, TheWindowBeneathShowsThroughTheClearPixels)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    QWidget beneath;
    beneath.setWindowFlags(Qt::FramelessWindowHint);
    beneath.setStyleSheet("background: #ff0000");
    beneath.setGeometry(200, 200, 120, 80);
    beneath.show();
    ASSERT_TRUE(WaitForPixel(QPoint(210, 210), 0xFFFF0000u));

    // A cursor-bar-like picture: a line down the middle, clear around it.
    Probe bar;
    ASSERT_TRUE(bar.CreateTop(0, 0, 10, 10, WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_NOACTIVATE, WS_POPUP));
    QImage picture(120, 80, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 80; ++y)
        for (int x = 57; x < 64; ++x)
            picture.setPixel(x, y, qRgba(0, 0, 255, 255));
    const POINT at{200, 200};
    const SIZE size{120, 80};
    BLENDFUNCTION_ULW blend;
    ASSERT_TRUE(UpdateLayeredWindow(bar, &at, &size, picture, nullptr, &blend, ULW_ALPHA));
    ShowWindow(bar, SW_SHOWNA);
    EXPECT_TRUE(WaitForPixel(QPoint(260, 240), 0xFF0000FFu)) << "the line";
    EXPECT_TRUE(WaitForPixel(QPoint(210, 240), 0xFFFF0000u)) << "the clear pixels left of the line";
    EXPECT_EQ(ScreenPixel(QPoint(310, 270)), 0xFFFF0000u) << "the clear pixels right of the line";

    // A new picture moves the line: its old place shows the window beneath.
    picture.fill(Qt::transparent);
    for (int y = 0; y < 80; ++y)
        for (int x = 10; x < 17; ++x)
            picture.setPixel(x, y, qRgba(0, 0, 255, 255));
    ASSERT_TRUE(UpdateLayeredWindow(bar, nullptr, nullptr, picture, nullptr, &blend, ULW_ALPHA));
    EXPECT_TRUE(WaitForPixel(QPoint(213, 240), 0xFF0000FFu));
    EXPECT_TRUE(WaitForPixel(QPoint(260, 240), 0xFFFF0000u));
}

} // namespace
} // namespace uitest
