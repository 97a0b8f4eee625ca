/*
 * Turns a picture's alpha into rectangles and sets them as the X shapes of a top-level window.
 * OpaqueBands reduces the picture to bands, and ShapeLayeredWindow scales these to device pixels
 * and sends them, after Composited has told whether the window must be cut as well. The caller's
 * LayeredShapeState remembers what was last sent, so the same one must be passed for a window from
 * call to call. Builds without XCB shape support get an empty ShapeLayeredWindow.
 */
#include "LayeredShape.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if VX_HAVE_XCB_SHAPE
#include <xcb/shape.h>
#include <xcb/xcb.h>
#endif

namespace ui::detail {

std::vector<QRect> OpaqueBands(const QImage& picture)
{
    const QImage argb = picture.format() == QImage::Format_ARGB32_Premultiplied
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QRect> bands;
    std::vector<std::pair<int, int>> previous, runs;
    // Bands from this index on belong to the current set of runs, the only ones an equal row may
    // lengthen. A fully clear row starts an empty set, so nothing grows across a gap: with x 2 to
    // 4 filled in rows 0, 1 and 3, the result is one band for rows 0 to 1 and another for row 3.
    size_t bandStart = 0;
    const int width = argb.width();
    const size_t rowBytes = size_t(width) * sizeof(uint32_t);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
        // A row equal to the one above has its runs (a busy cover's fill is
        // such rows, redrawn several times a second).
        if (y > 0 && std::memcmp(row, argb.constScanLine(y - 1), rowBytes) == 0) {
            for (size_t i = bandStart; i < bands.size(); ++i)
                bands[i].setBottom(y);
            continue;
        }
        runs.clear();
        for (int x = 0; x < width;) {
            if ((row[x] >> 24) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && (row[x] >> 24) != 0)
                ++x;
            runs.emplace_back(start, x);
        }
        if (runs == previous) {
            for (size_t i = bandStart; i < bands.size(); ++i)
                bands[i].setBottom(y);
            continue;
        }
        bandStart = bands.size();
        // Runs are half open but QRect's corners are inclusive, hence end - 1: the run (2, 5)
        // becomes x 2 to 4, width 3.
        for (const auto& [start, end] : runs)
            bands.emplace_back(QPoint(start, y), QPoint(end - 1, y));
        previous.swap(runs);
    }
    return bands;
}

#if VX_HAVE_XCB_SHAPE

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The screen number of $DISPLAY (":1.0" -> 0).
int ScreenNumber()
{
    const char* display = std::getenv("DISPLAY");
    const char* dot = display ? std::strrchr(display, '.') : nullptr;
    const char* colon = display ? std::strrchr(display, ':') : nullptr;
    // A dot counts only after the last colon, since one before it belongs to the host name:
    // "a.b:0" gives 0, "a.b:0.1" gives 1.
    return dot && colon && dot > colon ? std::atoi(dot + 1) : 0;
}

// Whether a compositing manager holds its selection; asked again at most
// once a second (one may start or stop while the program runs).
bool Composited(xcb_connection_t* connection)
{
    static QElapsedTimer asked;
    static bool composited = false;
    if (asked.isValid() && asked.elapsed() < 1000)
        return composited;
    // Started before the requests, so a failed answer also holds for a second instead of costing
    // new round trips on each call.
    asked.start();
    const std::string name = "_NET_WM_CM_S" + std::to_string(ScreenNumber());
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.c_str()), nullptr);
    if (!atom)
        return composited = false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    composited = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return composited;
}

} // namespace

void ShapeLayeredWindow(QWidget& window, const QImage& picture, LayeredShapeState& last)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.isWindow())
        return;
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window.winId());
    const bool cut = !Composited(connection);
    std::vector<QRect> bands = OpaqueBands(picture);
    // An empty list stands for "no shape"; a fully clear picture is one
    // empty rectangle, which takes the whole window away.
    if (bands.empty())
        bands.emplace_back();
    // The single empty rectangle of a fully clear picture differs from a fresh state's empty list,
    // so the first such picture is still sent.
    if (bands == last.bands && cut == last.cut)
        return;
    const qreal ratio = window.windowHandle() ? window.windowHandle()->devicePixelRatio() : 1.0;
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(bands.size());
    for (const QRect& band : bands) {
        // Edges are rounded outward so that a partly covered device pixel stays in the shape: at
        // ratio 1.5 a band with left 1 and width 1 runs from floor(1.5) = 1 to ceil(3.0) = 3.
        const int left = int(std::floor(band.left() * ratio));
        const int top = int(std::floor(band.top() * ratio));
        const int right = int(std::ceil((band.left() + band.width()) * ratio));
        const int bottom = int(std::ceil((band.top() + band.height()) * ratio));
        rectangles.push_back({int16_t(left), int16_t(top), uint16_t(right - left), uint16_t(bottom - top)});
    }
    // Unsorted promises the server nothing about order or overlap, and outward rounding can make
    // neighbouring bands overlap.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                         uint32_t(rectangles.size()), rectangles.data());
    // The bounding shape is touched only to cut, or to take away an earlier cut once a compositor
    // runs; a mask of XCB_NONE restores the default shape.
    if (cut)
        xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, id, 0,
                             0, uint32_t(rectangles.size()), rectangles.data());
    else if (last.cut)
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, XCB_NONE);
    // XCB buffers requests, so without the flush the new shape could wait until something else is
    // sent.
    xcb_flush(connection);
    last = {std::move(bands), cut};
}

#else

void ShapeLayeredWindow(QWidget&, const QImage&, LayeredShapeState&) {}

#endif

} // namespace ui::detail
