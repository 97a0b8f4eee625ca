// The drawn pictures of the object panes' state buttons as the build lays
// them out for the program: each of a button's state pictures exists at the
// button's size, the states are told apart, and each state wears the colour
// of its neighbours' (grey normal, white hot, the accent held and pressed).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <string>

#include "ShippedAssets.h"

namespace {

// The colour of the picture's most opaque pixel, its glyph's stroke.
QColor Stroke(const QImage& picture)
{
    QRgb best = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) > qAlpha(best))
                best = pixel;
        }
    return QColor::fromRgba(best);
}

QImage Load(int id)
{
    const auto path = vxtest::ShippedData() / "ZERes" / "png" / (std::to_string(id) + ".png");
    return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_ARGB32);
}

TEST(PanePictures, EachStateButtonHasItsStatePicturesAtItsSize)
{
    const QColor grey(0xAA, 0xAA, 0xAA), white(0xFF, 0xFF, 0xFF), accent(0xF2, 0x36, 0x56),
        disabled(0x44, 0x44, 0x44);
    const struct {
        const char* button;
        int width, height;
        int ids[4];
        QColor strokes[4];
    } cases[] = {
        // normal, hot, held, pressed (the selected mode)
        {"motion view", 20, 20, {2141, 2142, 2143, 2144}, {grey, white, accent, accent}},
        {"edit view", 20, 20, {2136, 2137, 2138, 2139}, {grey, white, accent, accent}},
        // normal, hot, disabled, held
        {"end of the clip", 64, 40, {3760, 3759, 3758, 3761}, {grey, white, disabled, accent}},
        {"across the cut", 64, 40, {3756, 3755, 3754, 3757}, {grey, white, disabled, accent}},
        {"start of the next", 64, 40, {3752, 3751, 3750, 3753}, {grey, white, disabled, accent}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QImage pictures[4];
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(c.ids[s]);
            pictures[s] = Load(c.ids[s]);
            EXPECT_FALSE(pictures[s].isNull()) << "not drawn";
            if (pictures[s].isNull())
                continue;
            EXPECT_EQ(pictures[s].size(), QSize(c.width, c.height));
            const QColor stroke = Stroke(pictures[s]);
            EXPECT_EQ(stroke.alpha(), 255);
            EXPECT_EQ(stroke.rgb(), c.strokes[s].rgb());
            for (int other = 0; other < s; ++other)
                EXPECT_NE(pictures[s], pictures[other]) << "the same picture as state " << other;
        }
    }
}

} // namespace
