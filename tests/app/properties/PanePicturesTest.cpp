// The drawn pictures of the panes' and the contents window's buttons as the
// build lays them out for the program: each of a state button's pictures
// exists at the button's size, the states are told apart, and each state
// wears the colour of its neighbours' (grey normal, white hot, the accent
// held and pressed). The effect panels' choice pictures (strips, pop-up
// items, look-up-table thumbnails) exist at their buttons' size, opaque
// where the choice is shown, and no two choices of a panel look alike. The
// transitions' previews exist for every id.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ShippedAssets.h"
#include "ZEAdjustChoiceData.h"
#include "ZEEIFEffectRecords.h"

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
        // The contents tabs: normal, toggled (the tab shown), hot, pressed.
        {"media tab", 22, 22, {2752, 2753, 2754, 2755}, {grey, white, white, accent}},
        {"text tab", 22, 22, {3714, 3715, 3716, 3717}, {grey, white, white, accent}},
        {"image tab", 22, 22, {625, 626, 627, 628}, {grey, white, white, accent}},
        {"object tab", 22, 22, {3718, 3719, 3720, 3721}, {grey, white, white, accent}},
        {"effect tab", 22, 22, {2756, 2757, 2758, 2759}, {grey, white, white, accent}},
        {"overlay tab", 22, 22, {2760, 2761, 2762, 2763}, {grey, white, white, accent}},
        {"trans-filter tab", 22, 22, {3722, 3723, 3724, 3725}, {grey, white, white, accent}},
        {"transition tab", 22, 22, {2764, 2765, 2766, 2767}, {grey, white, white, accent}},
        // The text page's first row: normal, checked (the style on), hot,
        // pressed.
        {"bold", 30, 30, {752, 753, 754, 755}, {grey, accent, white, accent}},
        {"italic", 30, 30, {756, 757, 758, 759}, {grey, accent, white, accent}},
        {"underline", 30, 30, {760, 761, 762, 763}, {grey, accent, white, accent}},
        {"align left", 30, 30, {828, 827, 829, 830}, {grey, accent, white, accent}},
        {"align centre", 30, 30, {832, 831, 833, 834}, {grey, accent, white, accent}},
        {"align right", 30, 30, {836, 835, 837, 838}, {grey, accent, white, accent}},
        // The text page's style preset button: normal, hot, held, pressed.
        {"style preset", 30, 30, {3726, 3727, 3728, 3729}, {grey, white, accent, accent}},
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

// The ids of count choices from first on.
std::vector<int> Ids(int first, int count)
{
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

TEST(PanePictures, EachChoiceIsDrawnAtItsButtonsSizeOpaqueAndApartFromTheOthers)
{
    // Opaque: the whole picture (the choice shown on the sample scene), or
    // its middle (a glyph on a drawn screen).
    enum Opaque { Whole, Middle };
    std::vector<int> pip = Ids(2788, 10), pipCells = Ids(2798, 23), aspect = Ids(2739, 12);
    pip.insert(pip.end(), pipCells.begin(), pipCells.end());
    std::vector<int> looks;
    for (const SZE_LUT_FAMILY& family : kLutFamilies) {
        const std::vector<int> ids = Ids(family.firstImage, family.count);
        looks.insert(looks.end(), ids.begin(), ids.end());
    }
    const struct {
        const char* choices;
        std::vector<int> ids;
        int width, height;
        Opaque opaque;
    } cases[] = {
        {"picture in picture layouts and cells", pip, 66, 40, Middle},
        {"fixed-aspect layouts and cells", aspect, 66, 40, Middle},
        {"page peel corners", Ids(2691, 4), 66, 40, Whole},
        {"toning gradings", Ids(2617, 6), 66, 40, Whole},
        {"zoom window places", Ids(1931, 5), 30, 30, Middle},
        {"Warhol tiles", Ids(2586, 4), 66, 40, Whole},
        {"light leak types", Ids(11141, 3), 66, 40, Whole},
        {"area shapes", Ids(1136, 2), 30, 30, Middle},
        {"censor ways", Ids(1763, 2), 66, 40, Whole},
        {"look-up tables", looks, 144, 81, Whole},
        {"directions", Ids(1178, 8), 30, 30, Middle},
        {"duotone presets", Ids(1521, ZE_DUOTONE_PRESET_COUNT), 66, 56, Whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices);
        std::vector<QImage> pictures;
        for (const int id : c.ids) {
            SCOPED_TRACE(id);
            const QImage picture = Load(id);
            EXPECT_FALSE(picture.isNull()) << "not drawn";
            if (picture.isNull())
                continue;
            EXPECT_EQ(picture.size(), QSize(c.width, c.height));
            if (c.opaque == Whole)
                EXPECT_TRUE(picture.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32) ==
                            picture)
                    << "not opaque";
            else
                EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 255);
            for (size_t other = 0; other < pictures.size(); ++other)
                EXPECT_NE(picture, pictures[other]) << "the same picture as " << c.ids[other];
            pictures.push_back(picture);
        }
    }
    EXPECT_EQ(looks.size(), 182u);
}

// Each duotone preset's picture is a scene in its own two colours: every
// pixel lies between the shadow and the highlight colour, and the scene's
// light and shade spread it over much of that way.
TEST(PanePictures, EachDuotonePresetShowsItsPair)
{
    for (int i = 0; i < ZE_DUOTONE_PRESET_COUNT; ++i) {
        SCOPED_TRACE(1521 + i);
        const QImage picture = Load(1521 + i);
        ASSERT_FALSE(picture.isNull()) << "not drawn";
        const uint32_t light = kZEDuotonePresets[i].first, dark = kZEDuotonePresets[i].second;
        // COLORREF 0x00BBGGRR.
        const double l[3] = {double(light & 0xFF), double((light >> 8) & 0xFF), double((light >> 16) & 0xFF)};
        const double d[3] = {double(dark & 0xFF), double((dark >> 8) & 0xFF), double((dark >> 16) & 0xFF)};
        double span = 0;
        for (int k = 0; k < 3; ++k)
            span += (l[k] - d[k]) * (l[k] - d[k]);
        double lowest = 1, highest = 0, farthest = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                const double p[3] = {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
                double t = 0;
                for (int k = 0; k < 3; ++k)
                    t += (p[k] - d[k]) * (l[k] - d[k]);
                t = span > 0 ? std::clamp(t / span, 0.0, 1.0) : 0.0;
                double off = 0;
                for (int k = 0; k < 3; ++k)
                    off = std::max(off, std::abs(d[k] + (l[k] - d[k]) * t - p[k]));
                farthest = std::max(farthest, off);
                lowest = std::min(lowest, t);
                highest = std::max(highest, t);
            }
        EXPECT_LE(farthest, 2.0) << "a pixel not between the pair's colours";
        EXPECT_GT(highest - lowest, 0.5) << "the scene's light and shade do not show";
        EXPECT_GT(highest, 0.9) << "the highlights are not in the first colour";
    }
}

// The transparent screen's 36 views: each opaque at the pop-up item's
// size; views whose cuts differ look different. A cut keeps the side its
// angle faces (half a turn on, the other side) as far across the frame as
// its offset, also a level one; the table repeats some views (items 1 and
// 14, 5 and 18), and only different cuts need different pictures.
TEST(PanePictures, TheScreenViewsShowTheirCuts)
{
    std::vector<std::pair<std::pair<int, int>, QImage>> views;
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE(1721 + i);
        const QImage picture = Load(1721 + i);
        EXPECT_FALSE(picture.isNull()) << "not drawn";
        if (picture.isNull())
            continue;
        EXPECT_EQ(picture.size(), QSize(66, 40));
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 255);
        EXPECT_EQ(qAlpha(picture.pixel(65, 39)), 255);
        const std::pair<int, int> cut{((kScreenPresets[2 * i] % 360) + 360) % 360, kScreenPresets[2 * i + 1]};
        for (const auto& [otherCut, other] : views)
            if (otherCut != cut)
                EXPECT_NE(picture, other) << "a view of another cut looks the same";
        views.push_back({cut, picture});
    }
}

// The transitions' and trans-filters' previews, the transition panes'
// icons: one per id of every run, opaque at the icon box's 1.5 size, and
// the four directions of a wipe, a push and a cover differ.
TEST(PanePictures, EveryTransitionIdHasItsPreview)
{
    for (const bool transitions : {true, false}) {
        SCOPED_TRACE(transitions ? "transitions" : "trans-filters");
        int previews = 0;
        for (const SZE_TRANSITION_RUN& run : transitions ? std::span<const SZE_TRANSITION_RUN>(kZETransitionRuns)
                                                         : std::span<const SZE_TRANSITION_RUN>(kZETransFilterRuns)) {
            std::vector<QImage> variants;
            for (int k = 0; k < run.count; ++k, ++previews) {
                SCOPED_TRACE(testing::Message() << run.name << " id " << run.firstId + k << ", picture " << run.preview + k);
                const QImage picture = Load(run.preview + k);
                ASSERT_FALSE(picture.isNull()) << "not drawn";
                EXPECT_EQ(picture.size(), QSize(144, 81));
                EXPECT_EQ(qAlpha(picture.pixel(72, 40)), 255);
                variants.push_back(picture);
            }
            const std::string name = run.name;
            if (name == "WipeTo" || name == "PushNSpreadTo" || name == "CoverTo")
                for (size_t a = 0; a < variants.size(); ++a)
                    for (size_t b = a + 1; b < variants.size(); ++b)
                        EXPECT_NE(variants[a], variants[b]) << run.name << " variants " << a << " and " << b << " look alike";
        }
        EXPECT_EQ(previews, transitions ? ZE_TRANSITION_ID_COUNT : ZE_TRANSFILTER_ID_COUNT);
    }
}

} // namespace
