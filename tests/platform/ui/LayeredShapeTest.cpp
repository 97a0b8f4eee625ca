// A layered window's shape from its picture: the bands of not-fully-clear
// pixels, and on an X server (CTest runs the RealX cases under Xvfb) the
// window beneath showing through the clear pixels without a compositor, and
// taking the pointer there with one.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "UiTestSupport.h"
#include "ui/LayeredShape.h"
#include "ui/Window.h"

#if VX_TEST_HAVE_XTEST
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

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

#if VX_TEST_HAVE_XTEST
// The test's own connection to the program's X server: the pointer moved by
// XTEST, the top-level window it is in as the server sees it, and a stand-in
// compositing manager (the owner of the screen's _NET_WM_CM_S selection,
// which is what the program asks; the server itself blends nothing).
class XServer {
public:
    XServer() : m_connection(xcb_connect(nullptr, &m_screenNumber))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < m_screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        m_root = it.rem ? it.data->root : XCB_NONE;
    }
    ~XServer()
    {
        const bool owned = m_owner != XCB_NONE;
        xcb_disconnect(m_connection); // gives the selection up
        // The program asks for the compositor at most once a second.
        if (owned)
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
    bool Ok() const { return m_root != XCB_NONE; }

    bool ClaimCompositor()
    {
        const std::string name = "_NET_WM_CM_S" + std::to_string(m_screenNumber);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.c_str()), nullptr);
        if (!atom)
            return false;
        m_owner = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_owner, m_root, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_connection, m_owner, atom->atom, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, atom->atom), nullptr);
        const bool claimed = owner && owner->owner == m_owner;
        std::free(owner);
        std::free(atom);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        return claimed;
    }

    // Moves the pointer to `at` until the server puts it in the top-level
    // window `want` (the program's shape requests come on its own
    // connection); the window it is in at the end.
    xcb_window_t PointerAt(QPoint at, xcb_window_t want)
    {
        xcb_window_t in = XCB_NONE;
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             in != want && std::chrono::steady_clock::now() < end;) {
            QCoreApplication::processEvents();
            xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(at.x()),
                                int16_t(at.y()), 0);
            xcb_query_pointer_reply_t* pointer =
                xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
            in = pointer ? pointer->child : XCB_NONE;
            std::free(pointer);
            if (in != want)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return in;
    }

    // Whether the window has a bounding shape of its own.
    bool Cut(xcb_window_t window)
    {
        xcb_shape_query_extents_reply_t* extents =
            xcb_shape_query_extents_reply(m_connection, xcb_shape_query_extents(m_connection, window), nullptr);
        const bool cut = extents && extents->bounding_shaped;
        std::free(extents);
        return cut;
    }

private:
    int m_screenNumber = 0;
    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_NONE, m_owner = XCB_NONE;
};

TEST_F(RealXLayered, UnderACompositorThePointerOverTheClearPixelsIsInTheWindowBeneath)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    XServer server;
    ASSERT_TRUE(server.Ok());
    ASSERT_TRUE(server.ClaimCompositor());
    QWidget beneath;
    beneath.setWindowFlags(Qt::FramelessWindowHint);
    beneath.setGeometry(200, 200, 120, 80);
    beneath.show();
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
    const auto beneathId = xcb_window_t(beneath.winId()), barId = xcb_window_t(GetWindowWidget(bar)->winId());
    EXPECT_EQ(server.PointerAt(QPoint(260, 240), barId), barId) << "the line";
    EXPECT_EQ(server.PointerAt(QPoint(210, 240), beneathId), beneathId) << "a clear pixel left of the line";
    EXPECT_EQ(server.PointerAt(QPoint(310, 270), beneathId), beneathId) << "a clear pixel right of the line";
    EXPECT_FALSE(server.Cut(barId)) << "the compositor blends the clear pixels: nothing is cut";

    // A new picture moves the line, and the pointer's way through with it.
    picture.fill(Qt::transparent);
    for (int y = 0; y < 80; ++y)
        for (int x = 10; x < 17; ++x)
            picture.setPixel(x, y, qRgba(0, 0, 255, 255));
    ASSERT_TRUE(UpdateLayeredWindow(bar, nullptr, nullptr, picture, nullptr, &blend, ULW_ALPHA));
    EXPECT_EQ(server.PointerAt(QPoint(213, 240), barId), barId) << "the moved line";
    EXPECT_EQ(server.PointerAt(QPoint(260, 240), beneathId), beneathId) << "the line's old place";
}
#endif

} // namespace
} // namespace uitest
