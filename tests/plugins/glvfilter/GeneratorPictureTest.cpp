// The generator families' pictures in the shipped image pack, loaded as the
// effects load them (CVXImage through the resource manager): every index a
// family owns is there, seamless tiles and text fills wrap without a seam,
// and neighbouring variants of a family clearly differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "GeneratorRender.h"
#include "VXImage.h"

namespace vxtest {
namespace {

// A loaded picture: its size and its B, G, R, A levels; v holds the grey
// level (the colour channels' mean).
struct Grey {
    int width = 0;
    int height = 0;
    std::vector<float> v;
    std::vector<uint8_t> bgra;
    float At(int x, int y) const { return v[static_cast<size_t>(y) * width + x]; }
};

// Decoded once per process: decoding is the slow part of these tests.
const Grey& Load(int id)
{
    static std::map<int, Grey> cache;
    auto found = cache.find(id);
    if (found != cache.end())
        return found->second;
    Grey& out = cache[id];
    CVXImage image;
    // As the effects load them: the glyph sheet keeps its transparency.
    if (!image.Load(id, id == 346 ? 0u : 0xFFFFFFFFu, nullptr))
        return out;
    int bytes = 0;
    const unsigned char* pixels = image.LockDataPtr(bytes);
    const ST_SIZE size = image.GetSize();
    if (pixels && size.width > 0 && size.height > 0 && bytes >= size.width * size.height * 4) {
        out.width = size.width;
        out.height = size.height;
        out.v.resize(static_cast<size_t>(size.width) * size.height);
        out.bgra.assign(pixels, pixels + out.v.size() * 4);
        for (size_t i = 0; i < out.v.size(); ++i)
            out.v[i] = (pixels[i * 4] + pixels[i * 4 + 1] + pixels[i * 4 + 2]) / 3.0f;
    }
    image.UnLockDataPtr();
    return out;
}

// The picture's four channels averaged down to w x h (channel-major).
std::vector<float> Shrunk(const Grey& g, int w, int h)
{
    std::vector<float> out(static_cast<size_t>(w) * h * 4, 0.0f);
    std::vector<int> count(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const size_t k = static_cast<size_t>(y * h / g.height) * w + x * w / g.width;
            for (int c = 0; c < 4; ++c)
                out[c * count.size() + k] += g.bgra[(static_cast<size_t>(y) * g.width + x) * 4 + c];
            ++count[k];
        }
    for (size_t k = 0; k < out.size(); ++k)
        out[k] /= std::max(count[k % count.size()], 1);
    return out;
}

using GeneratorPictures = GeneratorRender;

struct Range {
    int first;
    int last;
};
constexpr Range kOwned[] = {{182, 249}, {265, 304}, {305, 325}, {346, 346}, {347, 351}, {352, 381}};

TEST_F(GeneratorPictures, EveryOwnedIndexLoads)
{
    for (const Range& range : kOwned)
        for (int id = range.first; id <= range.last; ++id) {
            const Grey& g = Load(id);
            EXPECT_GT(g.width, 0) << id;
            EXPECT_GT(g.height, 0) << id;
        }
}

// Across each edge of a tile, the step from the last row (column) back to
// the first is no larger than the steps between neighbouring inner ones.
TEST_F(GeneratorPictures, TilesWrapWithoutASeam)
{
    for (const Range& range : {Range{265, 304}, Range{305, 325}}) {
        for (int id = range.first; id <= range.last; ++id) {
            const Grey& g = Load(id);
            ASSERT_GT(g.width, 2) << id;
            auto rowStep = [&](int a, int b) {
                double sum = 0.0;
                for (int x = 0; x < g.width; ++x)
                    sum += std::fabs(g.At(x, a) - g.At(x, b));
                return sum / g.width;
            };
            auto columnStep = [&](int a, int b) {
                double sum = 0.0;
                for (int y = 0; y < g.height; ++y)
                    sum += std::fabs(g.At(a, y) - g.At(b, y));
                return sum / g.height;
            };
            double innerRows = 0.0, innerColumns = 0.0;
            for (int i = 0; i + 1 < g.height; ++i)
                innerRows = std::max(innerRows, rowStep(i, i + 1));
            for (int i = 0; i + 1 < g.width; ++i)
                innerColumns = std::max(innerColumns, columnStep(i, i + 1));
            // A seam stands out well above the picture's own largest steps.
            EXPECT_LE(rowStep(g.height - 1, 0), innerRows * 1.1 + 0.5) << id;
            EXPECT_LE(columnStep(g.width - 1, 0), innerColumns * 1.1 + 0.5) << id;
        }
    }
}

// Neighbouring variants of each family clearly differ at 64 x 36 (a mean
// difference above 8 levels), and none is flat.
TEST_F(GeneratorPictures, VariantsOfEachFamilyClearlyDiffer)
{
    for (const Range& range : kOwned) {
        std::vector<float> previous;
        for (int id = range.first; id <= range.last; ++id) {
            const std::vector<float> small = Shrunk(Load(id), 64, 36);
            const size_t plane = small.size() / 4;
            float range = 0.0f;
            for (int c = 0; c < 4; ++c) {
                const auto [lo, hi] = std::minmax_element(small.begin() + c * plane, small.begin() + (c + 1) * plane);
                range = std::max(range, *hi - *lo);
            }
            EXPECT_GT(range, 16.0f) << id << " is flat";
            if (!previous.empty()) {
                double sum = 0.0;
                for (size_t k = 0; k < small.size(); ++k)
                    sum += std::fabs(small[k] - previous[k]);
                EXPECT_GT(sum / small.size(), 8.0) << id << " looks like " << id - 1;
            }
            previous = small;
        }
    }
}

} // namespace
} // namespace vxtest
