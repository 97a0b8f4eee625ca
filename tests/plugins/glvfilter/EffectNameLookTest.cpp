// Effects that must look like their names at their defaults, drawn through
// the real chain on Mesa and judged by a property a viewer would name: fire
// fills the bottom of the frame in fire colours, rain drops on glass are
// round lenses that show the scene upside down, jigsaw knobs sit on a neck
// with the cut open under them, and a grunge texture has marks all over the
// frame at every scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ColorEffectLookSupport.h"

namespace vxtest {
namespace {

class EffectNameLook : public EffectLookTest {
protected:
    // The sheet defaults of key from its family file, with changes.
    static LookValues Defaults(const std::string& family, const std::string& key, const LookValues& changes = {})
    {
        LookValues values = ReadLookDefaults(family)[key];
        for (const auto& [name, value] : changes)
            values[name] = value;
        return values;
    }
};

// Flames at height 50 rise from the bottom edge over about half the frame:
// the bottom quarter is mostly fire (bright, red over green over blue), the
// band above it partly, and the top quarter keeps the picture.
TEST_F(EffectNameLook, FlameFillsTheBottomOfTheFrameWithFire)
{
    constexpr int w = 160, h = 90;
    const LookPicture night = Flat(w, h, 30, 40, 80);
    auto fire = [](const uint8_t* p) { return p[0] > 170 && p[0] > p[1] + 25 && p[1] > p[2] + 25; };
    for (float time : {1.0f, 2.5f, 6.0f}) {
        SCOPED_TRACE(time);
        const LookPicture out = Render("Flame", Defaults("video-b", "Flame"), night, time);
        auto share = [&](double from, double to) { // rows as parts of the height, top down
            int n = 0, all = 0;
            for (int y = static_cast<int>(from * h); y < static_cast<int>(to * h); ++y)
                for (int x = 0; x < w; ++x, ++all)
                    n += fire(out.At(x, y));
            return static_cast<double>(n) / all;
        };
        EXPECT_GT(share(0.75, 1.0), 0.7);
        EXPECT_GT(share(0.5, 0.75), 0.15);
        EXPECT_LT(share(0.0, 0.25), 0.02);
        int most = 0;
        for (int y = 0; y < h / 4; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k)
                    most = std::max(most, std::abs(out.At(x, y)[k] - night.At(x, y)[k]));
        EXPECT_LE(most, 6);
    }
}

// Drops on the glass over bands of red, green and blue, repeating in that
// order down the frame. A drop is a small lens: it shows what is behind it
// upside down, so the colours it brings from another band come from below
// in its upper half and from above in its lower half. Darker rims,
// highlights and the falling rain keep each pixel's strongest primary; a
// drop is where that primary changed or the picture darkened. The drops are
// many and small, not stains run together.
TEST_F(EffectNameLook, Rain02DropsAreSmallLensesShowingTheSceneUpsideDown)
{
    constexpr int w = 640, h = 360, band = 16;
    LookPicture bands(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = y / band % 3;
            bands.Set(x, y, k == 0 ? 200 : 40, k == 1 ? 200 : 40, k == 2 ? 200 : 40);
        }
    const LookPicture out =
        Render("Rain02", Defaults("video-b", "Rain02", {{"u_fog", "0"}, {"u_lightning", "0"}}), bands, 1.0f);
    auto primary = [](const uint8_t* p) { return p[0] >= p[1] && p[0] >= p[2] ? 0 : (p[1] >= p[2] ? 1 : 2); };
    auto brought = [&](int x, int y) { return primary(out.At(x, y)) != primary(bands.At(x, y)); };
    auto glass = [&](int x, int y) {
        const uint8_t *a = out.At(x, y), *b = bands.At(x, y);
        return brought(x, y) || std::max({a[0], a[1], a[2]}) + 8 < std::max({b[0], b[1], b[2]});
    };
    std::vector<bool> seen(static_cast<size_t>(w) * h, false);
    std::vector<int> areas;
    int upsideDown = 0, upright = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<size_t>(y) * w + x] || !glass(x, y))
                continue;
            // One drop: its 4-connected pixels and their rows.
            std::vector<std::pair<int, int>> drop, todo{{x, y}};
            seen[static_cast<size_t>(y) * w + x] = true;
            int top = y, bottom = y;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                drop.push_back({px, py});
                top = std::min(top, py), bottom = std::max(bottom, py);
                const int next[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
                for (const auto& [nx, ny] : next)
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && !seen[static_cast<size_t>(ny) * w + nx] &&
                        glass(nx, ny)) {
                        seen[static_cast<size_t>(ny) * w + nx] = true;
                        todo.push_back({nx, ny});
                    }
            }
            areas.push_back(static_cast<int>(drop.size()));
            const double middle = 0.5 * (top + bottom);
            for (const auto& [px, py] : drop)
                if (brought(px, py) && std::abs(py - middle) >= 1.0) {
                    const bool fromBelow = primary(out.At(px, py)) == (primary(bands.At(px, py)) + 1) % 3;
                    ++((py < middle) == fromBelow ? upsideDown : upright);
                }
        }
    ASSERT_GT(upsideDown + upright, 1000);
    EXPECT_GT(upsideDown, 3 * upright);
    EXPECT_GT(std::count_if(areas.begin(), areas.end(), [](int a) { return a >= 12; }), 60);
    EXPECT_LT(*std::max_element(areas.begin(), areas.end()), w * h / 200);
}

// Pieces of 180 pixels (density 2 at 360 rows) over flat grey. On every
// edge the cut opens where a knob's neck leaves it: at the middle of that
// opening nothing is cut for an eighth of a piece to either side, the
// knob's head ends on one side only, between a quarter and a half of a
// piece out, and it sits on a neck: a little out from the edge the knob is
// much narrower than at its head (a circle set on the edge is not).
TEST_F(EffectNameLook, JigsawKnobsSitOnANeckWithTheCutOpenUnderThem)
{
    constexpr int w = 640, h = 360, tile = 180;
    const LookPicture grey = Flat(w, h, 150, 150, 150);
    const LookPicture out =
        Render("JigsawPuzzle", Defaults("video-a", "JigsawPuzzle", {{"u_density", "2"}}), grey);
    // The cut darkens the picture; the bevel beside it changes it a little.
    auto cut = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && Luma(out.At(x, y)) < 110.0; };
    // The edges: vertical lines at x = 320 - 180 k, horizontal ones at
    // y = 180 - 180 k; each segment between crossings in (along, across).
    struct Segment {
        bool vertical;
        int line;  // x of a vertical edge, y of a horizontal one
        int start; // the segment's first row or column
    };
    std::vector<Segment> segments;
    for (int line : {140, 320, 500})
        for (int start : {0, 180})
            segments.push_back({true, line, start});
    for (int start : {140, 320})
        segments.push_back({false, 180, start});
    for (const Segment& s : segments) {
        SCOPED_TRACE(std::string(s.vertical ? "x " : "y ") + std::to_string(s.line) + " from " + std::to_string(s.start));
        auto at = [&](int along, int across) {
            return s.vertical ? cut(s.line + across, s.start + along) : cut(s.start + along, s.line + across);
        };
        // The edge is cut a quarter of a piece from its ends.
        EXPECT_TRUE(at(tile / 4, 0) || at(tile / 4, 1) || at(tile / 4, -1));
        // The opening near the middle: the longest run of uncut pixels on the line.
        int best = 0, bestStart = 0;
        for (int a = tile / 4, run = 0; a < tile * 3 / 4; ++a) {
            const bool open = !at(a, 0) && !at(a, -1) && !at(a, 1);
            run = open ? run + 1 : 0;
            if (run > best)
                best = run, bestStart = a - run + 1;
        }
        ASSERT_GT(best, tile / 20);
        const int middle = bestStart + best / 2;

        for (int across = -tile / 8; across <= tile / 8; ++across)
            EXPECT_FALSE(at(middle, across)) << "cut at " << across << " across the opening";
        // Where the head ends on each side.
        int ends = 0, side = 0;
        for (int sign : {-1, 1})
            for (int across = tile / 8; across <= tile / 2; ++across)
                if (at(middle, sign * across)) {
                    if (across >= tile / 4) {
                        ++ends;
                        side = sign;
                    }
                    break;
                }
        ASSERT_EQ(ends, 1);
        // The knob's width across the knob at a distance from the edge.
        auto width = [&](int across) {
            int n = 0;
            for (int a = middle; !at(a, side * across) && a < middle + tile / 3; ++a)
                ++n;
            for (int a = middle - 1; !at(a, side * across) && a > middle - tile / 3; --a)
                ++n;
            return n;
        };
        const int neck = width(tile / 14), head = width(tile * 2 / 9);
        EXPECT_GT(head * 10, neck * 14);
    }
}

// The grunge effects at their defaults (the first grunge picture): over the
// whole frame, each of twelve blocks holds marks and ground, and the luma
// varies at the scale of a pixel, of a few and of a block's part.
TEST_F(EffectNameLook, GrungeDefaultsHaveMarksAllOverAtEveryScale)
{
    constexpr int w = 192, h = 108;
    const LookPicture grey = Flat(w, h, 128, 128, 128);
    const struct {
        const char* family;
        const char* key;
    } cases[] = {{"generators", "BGGrungeTexture"}, {"video-a", "BumpMappingGrunge"}, {"video-a", "BumpMappingGrunge02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const LookPicture out = Render(c.key, Defaults(c.family, c.key), grey);
        std::vector<double> luma(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                luma[static_cast<size_t>(y) * w + x] = Luma(out.At(x, y));
        // The spread of the means of n x n squares within each 48 x 36 block.
        auto spread = [&](int bx, int by, int n) {
            double sum = 0.0, squares = 0.0;
            int count = 0;
            for (int y = by; y + n <= by + 36; y += n)
                for (int x = bx; x + n <= bx + 48; x += n) {
                    double mean = 0.0;
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i < n; ++i)
                            mean += luma[static_cast<size_t>(y + j) * w + x + i];
                    mean /= n * n;
                    sum += mean, squares += mean * mean, ++count;
                }
            return std::sqrt(std::max(squares / count - (sum / count) * (sum / count), 0.0));
        };
        for (int n : {1, 3, 6}) {
            SCOPED_TRACE(n);
            int marked = 0;
            for (int by = 0; by < h; by += 36)
                for (int bx = 0; bx < w; bx += 48)
                    marked += spread(bx, by, n) > 5.0;
            EXPECT_EQ(marked, 12);
        }
    }
}

} // namespace
} // namespace vxtest
