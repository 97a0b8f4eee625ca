/*
 * Computes the taps, each a weight and a texture position, for one direction of a Lanczos resize.
 * Compute first lists raw taps for every distinct output row, then CombineAll merges neighbouring
 * taps into single bilinear fetches, with an equal number per row so that the result forms a
 * rectangular table. The half precision table is tried first and measured against the raw taps by
 * RowError; if one row is too far off, the merge is repeated in float. After success either m_half
 * or m_float holds the table, and m_nSamples is its row length.
 */
#include "VXGLVFResampleWeights.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "VXGLVFProbe.h"
#include "VXLog.h"

namespace {

constexpr int kLanczosRadius = 3;
constexpr int kTableEntries = 2048;
// Largest squared error of one combined tap pair and of a whole row, about
// 0.7 and 1.4 levels at 8 bits.
constexpr float kMaxPairError = 0.5f / (255.0f * 255.0f);
constexpr double kMaxRowError = 2.0 / (255.0 * 255.0);
// Compute refuses sizes above 65536 on either side.
constexpr int kMaxSize = 1 << 16;

// The limit at 0 is 1, returned directly because the quotient would be 0/0.
double Sinc(double x)
{
    if (x == 0.0)
        return 1.0;
    const double px = 3.14159265358979323846 * x;
    return std::sin(px) / px;
}

// K(3k / 2048) for k = 0..2047, kept to six decimals; two zero entries past
// the end let x = 3 interpolate without a bounds test.
const std::vector<float>& LanczosTable()
{
    // Built on the first call and shared afterwards; the language makes this initialisation safe
    // across threads. Entry 0 is 1, and entry 1024 (x = 1.5) is -0.135095.
    static const std::vector<float> table = [] {
        std::vector<float> values(kTableEntries + 2, 0.0f);
        for (int k = 0; k < kTableEntries; ++k) {
            const double x = 3.0 * k / kTableEntries;
            values[k] = static_cast<float>(std::round(Sinc(x) * Sinc(x / 3.0) * 1e6) / 1e6);
        }
        return values;
    }();
    return table;
}

template <class T>
float ToFloat(T value)
{
    return static_cast<float>(value);
}

// What the combining needs to know about the source sampling.
struct Sampling {
    float subtexels;    // source size / texel precision (0: exact)
    float invSubtexels;
    float pixel;        // 1 / source size
    float invPixel;     // source size
};

// Merges two same-signed taps into one bilinear fetch; answers its squared
// error against the two taps it replaces.
template <class T>
float CombineTwo(float w1, float w2, float pos1, const Sampling& s, STVXGLVF_TAP<T>& out)
{
    // The fetch lies between the taps in proportion to their weights. For 0.3 and 0.1, t is 0.25
    // and the weight below becomes 0.25 / 0.625 = 0.4, which GL splits back into 0.3 and 0.1 with
    // no error. A sum near zero takes the middle, avoiding a division by zero.
    float t = std::fabs(w1 + w2) < 1e-6f ? 0.5f : w2 / (w1 + w2);
    out.pos = static_cast<T>(pos1 + t * s.pixel);
    // Storing the position as T may round it, so t is worked out again from the stored value;
    // weight and error then fit what is really fetched.
    t = (ToFloat(out.pos) - pos1) * s.invPixel;
    // The GPU rounds t to its subtexel grid; choose the weight for that t.
    if (s.subtexels > 0.0f)
        t = static_cast<float>(lrintf(t * s.subtexels)) * s.invSubtexels;
    // The least squares solution: the weight w for which (w(1-t) - w1)² + (wt - w2)² is smallest
    // at this fixed t.
    out.weight = static_cast<T>((w1 + t * (w2 - w1)) / (t * t + (1.0f - t) * (1.0f - t)));
    const float e1 = ToFloat(out.weight) * (1.0f - t) - w1;
    const float e2 = ToFloat(out.weight) * t - w2;
    return e1 * e1 + e2 * e2;
}

// Writes one row's taps (when out is given) saving at most maxSaved taps by
// trimming near-zero ends and combining neighbours; answers the taps saved.
template <class T>
int CombineRow(const STVXGLVF_TAP<float>* src, int count, int maxSaved, const Sampling& s,
               std::vector<STVXGLVF_TAP<T>>* out)
{
    // Trimming counts towards maxSaved as merging does. CombineAll relies on that limit to bring
    // rows with more to save down to the common length.
    int saved = 0;
    while (saved < maxSaved && count > 0 && std::fabs(src[0].weight) < 1e-6f) {
        ++src;
        --count;
        ++saved;
    }
    while (saved < maxSaved && count > 0 && std::fabs(src[count - 1].weight) < 1e-6f) {
        --count;
        ++saved;
    }
    for (int i = 0; i < count; ++i) {
        STVXGLVF_TAP<T> tap{static_cast<T>(src[i].weight), static_cast<T>(src[i].pos)};
        // One fetch spreads its weight with two non-negative shares, so it cannot stand for taps
        // of opposite sign. Pairs are taken greedily from the left, and a merged tap is not merged
        // again.
        if (i + 1 < count && saved < maxSaved && src[i].weight * src[i + 1].weight >= 0.0f) {
            STVXGLVF_TAP<T> combined;
            if (CombineTwo(src[i].weight, src[i + 1].weight, src[i].pos, s, combined) <=
                kMaxPairError) {
                tap = combined;
                ++i;
                ++saved;
            }
        }
        if (out)
            out->push_back(tap);
    }
    return saved;
}

template <class T>
void NormalizeRow(STVXGLVF_TAP<T>* taps, int count)
{
    // Rounding to T in the first pass can move the sum off 1 again; the second pass corrects most
    // of that. A row summing to 0 is left as it is, since it cannot be scaled.
    for (int pass = 0; pass < 2; ++pass) {
        float sum = 0.0f;
        for (int i = 0; i < count; ++i)
            sum += ToFloat(taps[i].weight);
        if (sum == 0.0f)
            return;
        const float inverse = 1.0f / sum;
        for (int i = 0; i < count; ++i)
            taps[i].weight = static_cast<T>(ToFloat(taps[i].weight) * inverse);
    }
}

// Sum of squared differences between the weights the bilinear taps spread
// onto source pixels and the raw weights.
template <class T>
double RowError(const STVXGLVF_TAP<float>* raw, int rawCount, const STVXGLVF_TAP<T>* taps,
                int count, int size, float precision)
{
    if (count == 0 || rawCount == 0)
        return 0.0;
    // The window spans both the pixels the fetches touch and those of the raw taps, so that a
    // weight present on one side alone still counts as error.
    int lower = static_cast<int>(std::floor(ToFloat(taps[0].pos) * size - 0.5f));
    int upper = static_cast<int>(std::ceil(ToFloat(taps[count - 1].pos) * size - 0.5f)) + 2;
    lower = std::min<int>(lower, lrintf(raw[0].pos * size - 0.5f));
    upper = std::max<int>(upper, lrintf(raw[rawCount - 1].pos * size - 0.5f) + 1);
    std::vector<float> effective(std::max(upper - lower, 0) + 1, 0.0f);
    const auto at = [&](int pixel) -> float* {
        const int index = pixel - lower;
        return index >= 0 && index < static_cast<int>(effective.size()) ? &effective[index] : nullptr;
    };
    for (int i = 0; i < count; ++i) {
        // Turns a texture position into pixel units with pixel centres at whole numbers: 0.5 in a
        // source of 4 gives 1.5, so pixels 1 and 2 each get half the weight.
        const float pixelPos = ToFloat(taps[i].pos) * size - 0.5f;
        const int x0 = static_cast<int>(std::floor(pixelPos));
        float f = pixelPos - x0;
        if (precision > 0.0f)
            f = static_cast<float>(lrintf(f / precision)) * precision;
        const float weight = ToFloat(taps[i].weight);
        if (float* w = at(x0))
            *w += weight * (1.0f - f);
        if (float* w = at(x0 + 1))
            *w += weight * f;
    }
    // Takes the wanted weights away from the effective ones; what remains in each entry is the
    // error of that pixel.
    for (int i = 0; i < rawCount; ++i)
        if (float* w = at(lrintf(raw[i].pos * size - 0.5f)))
            *w -= raw[i].weight;
    double sum = 0.0;
    for (float e : effective)
        sum += static_cast<double>(e) * e;
    return sum;
}

// Combines every row to the same tap count (the smallest saving of any row).
template <class T>
int CombineAll(const std::vector<STVXGLVF_TAP<float>>& raw, int rows, int taps, const Sampling& s,
               std::vector<STVXGLVF_TAP<T>>& out)
{
    // A counting run without output finds the saving that every row can reach, then a second run
    // writes the rows with that limit. If rows of 7 taps could save 3, 2 and 3, all save 2 and
    // come out with 5. The search ends early at 0, as no row can go lower.
    int saved = taps;
    for (int y = 0; y < rows && saved > 0; ++y)
        saved = std::min(saved, CombineRow<T>(&raw[y * taps], taps, taps, s, nullptr));
    const int samples = taps - saved;
    out.clear();
    out.reserve(static_cast<size_t>(rows) * samples);
    std::vector<STVXGLVF_TAP<T>> row;
    for (int y = 0; y < rows; ++y) {
        row.clear();
        CombineRow<T>(&raw[y * taps], taps, saved, s, &row);
        // Every row can save at least as much as the smallest saving, so rows
        // come out with exactly that many taps; pad or cut defensively.
        row.resize(samples, STVXGLVF_TAP<T>{static_cast<T>(0.0f), row.empty() ? static_cast<T>(0.0f) : row.back().pos});
        NormalizeRow(row.data(), samples);
        out.insert(out.end(), row.begin(), row.end());
    }
    return samples;
}

} // namespace

// Uses the kernel's symmetry and interpolates linearly between table entries; beyond the radius it
// is 0.
float CVXGLVFResampleWeights::Kernel(float x)
{
    x = std::fabs(x);
    if (x > kLanczosRadius)
        return 0.0f;
    const std::vector<float>& table = LanczosTable();
    const float position = x * kVXGLVFLanczosTableScale;
    // Capped at 2048, so index + 1 is at most 2049, the last of the 2050 entries.
    const int index = std::min(static_cast<int>(position), kTableEntries);
    const float fraction = position - index;
    return table[index] + fraction * (table[index + 1] - table[index]);
}

void CVXGLVFResampleWeights::Clear()
{
    m_nSamples = m_nRows = m_nLoops = m_nRawTaps = 0;
    m_half.clear();
    m_float.clear();
    m_raw.clear();
}

// Clears the old result before checking the arguments, so a refused call leaves empty tables and
// zero counts.
bool CVXGLVFResampleWeights::Compute(int source, int destination, float zoom, float offset,
                                     float texelPrecision, bool allowHalf)
{
    Clear();
    // Written as a negated comparison so that a NaN zoom is refused too.
    if (source <= 0 || destination <= 0 || source > kMaxSize || destination > kMaxSize ||
        !(zoom > 0.0f) || !std::isfinite(offset)) {
        VXI_LogOut(EVX_LOG_ERROR,
                   "CVXGLVFResampleWeights::Compute: bad pass %d -> %d, zoom %g, offset %g", source,
                   destination, zoom, offset);
        return false;
    }
    float scaling;
    if (std::fabs(zoom - 1.0f) < 1e-6f) {
        // Without zoom the tap pattern repeats, so one period is enough. For 1280 to 720 the
        // divisor is 80: 9 rows are computed and used 80 times, each period moving on 16 source
        // pixels.
        m_nLoops = std::gcd(source, destination);
        scaling = static_cast<float>(destination) / static_cast<float>(source);
    } else {
        // With zoom no repetition is assumed, and each output pixel gets its own row.
        m_nLoops = 1;
        scaling = zoom * destination / static_cast<float>(source);
    }
    m_nRows = destination / m_nLoops;
    // When shrinking, the kernel is widened to cover more source pixels. A scaling of 0.5625 gives
    // radius 5 and 11 taps; enlarging keeps r at 1, hence radius 3 and 7 taps.
    const float r = std::min(scaling, 1.0f);
    const int radius = static_cast<int>(lrintf(kLanczosRadius / r));
    const int taps = 2 * radius + 1;
    m_nRawTaps = taps;
    // The tables carry just the fraction of the offset: 2.3 leaves about 0.3, and the whole pixels
    // do not enter the weights.
    const float subpixel = offset - static_cast<float>(lrintf(offset));

    m_raw.resize(static_cast<size_t>(m_nRows) * taps);
    for (int y = 0; y < m_nRows; ++y) {
        // Maps the centre of output row y to source pixels. At scaling 0.5625, row 0 lands at
        // about 0.389 and row 1 at about 2.167, so their taps gather around pixels 0 and 2.
        const float centre = (y + 0.5f) / scaling - 0.5f;
        const int base = static_cast<int>(lrintf(centre));
        for (int i = 0; i < taps; ++i) {
            const int pixel = base + i - radius;
            const float x = std::fabs((pixel - centre - subpixel) * r);
            // The factor r makes up for the greater number of taps of a widened kernel and keeps
            // the row's sum near 1. Positions near the edges can lie outside 0 to 1.
            m_raw[static_cast<size_t>(y) * taps + i] = {r * Kernel(x),
                                                        (pixel + 0.5f) / static_cast<float>(source)};
        }
    }

    // A precision of 0 or less means that fetch positions are taken as exact, with no rounding to
    // a grid.
    const bool exact = !(texelPrecision > 0.0f);
    const Sampling sampling{exact ? 0.0f : source / texelPrecision,
                            exact ? 0.0f : texelPrecision / source, 1.0f / source,
                            static_cast<float>(source)};
    if (allowHalf) {
        m_nSamples = CombineAll(m_raw, m_nRows, taps, sampling, m_half);
        // One row above the limit rejects the whole half table, because all rows share one format.
        // The emptied m_half then leads on to the float merge.
        for (int y = 0; y < m_nRows; ++y)
            if (RowError(&m_raw[static_cast<size_t>(y) * taps], taps, &m_half[static_cast<size_t>(y) * m_nSamples],
                         m_nSamples, source, exact ? 0.0f : texelPrecision) > kMaxRowError) {
                m_half.clear();
                break;
            }
        if (!m_half.empty())
            return true;
    }
    // Sets m_nSamples anew, since float rounding can allow a different number of merges than half
    // did.
    m_nSamples = CombineAll(m_raw, m_nRows, taps, sampling, m_float);
    return true;
}
