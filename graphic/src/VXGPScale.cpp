#include "VXGPScale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Where each output position samples: the first of two neighbours and the
// second's weight out of 256.
struct STap {
    int first;
    int second;
    uint32_t weight;
};

std::vector<STap> Taps(int from, int to)
{
    std::vector<STap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        // The centre of output pixel i in input pixels, less half a pixel,
        // in 1/256ths (rounded as the texture unit rounds its weights).
        const int64_t at = ((2 * int64_t(i) + 1) * from * 256 + to) / (2 * int64_t(to)) - 128;
        const int64_t whole = at >> 8; // floor, also below 0
        const int first = int(std::clamp<int64_t>(whole, 0, from - 1));
        const int second = int(std::clamp<int64_t>(whole + 1, 0, from - 1));
        taps[size_t(i)] = {first, second, first == second ? 0u : uint32_t(at - whole * 256)};
    }
    return taps;
}

// Two channels of 8 bits in each half of a 32-bit pixel, mixed at once:
// a * (256 - weight) + b * weight, rounded, in 1/256ths.
constexpr uint32_t kPair = 0x00FF00FFu;

inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight)
{
    const uint32_t keep = 256 - weight;
    const uint32_t low = (((a & kPair) * keep + (b & kPair) * weight + 0x00800080u) >> 8) & kPair;
    const uint32_t high = (((a >> 8) & kPair) * keep + ((b >> 8) & kPair) * weight + 0x00800080u) & ~kPair;
    return low | high;
}

#ifdef __SSE2__
// Mix of eight 16-bit channels at once, the same rounding.
inline __m128i Mix16(__m128i a, __m128i b, __m128i keep, __m128i weight)
{
    const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, weight)),
                                      _mm_set1_epi16(0x80));
    return _mm_srli_epi16(sum, 8);
}
#endif

// One input row mixed across to the output's width.
void MixRow(const uint32_t* row, const std::vector<STap>& columns, uint32_t* out)
{
    size_t i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i < columns.size(); ++i) {
        const STap& tap = columns[i];
        if (tap.second != tap.first + 1)
            break; // the clamped edge, below
        // The two neighbours side by side, first's channels then second's.
        const __m128i pair = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + tap.first)), zero);
        const __m128i weights = _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - tap.weight)), _mm_set1_epi16(short(tap.weight)));
        const __m128i product = _mm_mullo_epi16(pair, weights);
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(product, _mm_srli_si128(product, 8)), _mm_set1_epi16(0x80));
        out[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_srli_epi16(sum, 8), zero)));
    }
#endif
    for (; i < columns.size(); ++i)
        out[i] = Mix(row[columns[i].first], row[columns[i].second], columns[i].weight);
}

// Two mixed rows into one output row.
void MixDown(const uint32_t* upper, const uint32_t* lower, uint32_t weight, int width, uint32_t* out)
{
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(short(256 - weight));
    const __m128i take = _mm_set1_epi16(short(weight));
    for (; i + 4 <= width; i += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
        const __m128i low = Mix16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), keep, take);
        const __m128i high = Mix16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), keep, take);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < width; ++i)
        out[i] = Mix(upper[i], lower[i], weight);
}

} // namespace

void VXGP_ScaleInto(const QImage& from, QImage& to, int x, int y, int width, int height)
{
    if (from.isNull() || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > to.width() ||
        y + height > to.height() || from.depth() != 32 || to.depth() != 32)
        return;
    const std::vector<STap> columns = Taps(from.width(), width);
    const std::vector<STap> rows = Taps(from.height(), height);
    // The two input rows last mixed across, by their index: the output's
    // rows that fall between the same two reuse them.
    std::vector<uint32_t> mixed(size_t(width) * 2);
    int held[2] = {-1, -1};
    auto across = [&](int row, int keep) -> const uint32_t* {
        for (int slot = 0; slot < 2; ++slot)
            if (held[slot] == row)
                return mixed.data() + size_t(slot) * size_t(width);
        const int slot = held[0] == keep ? 1 : 0;
        held[slot] = row;
        uint32_t* out = mixed.data() + size_t(slot) * size_t(width);
        MixRow(reinterpret_cast<const uint32_t*>(from.constScanLine(row)), columns, out);
        return out;
    };
    for (int j = 0; j < height; ++j) {
        const STap& tap = rows[size_t(j)];
        const uint32_t* upper = across(tap.first, -1);
        auto* out = reinterpret_cast<uint32_t*>(to.scanLine(y + j)) + x;
        if (tap.weight == 0)
            std::memcpy(out, upper, size_t(width) * 4);
        else
            MixDown(upper, across(tap.second, tap.first), tap.weight, width, out);
    }
}
