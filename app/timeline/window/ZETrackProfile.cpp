/*
 * Turns a clip's picture size and frame rate into a candidate project profile, compares two
 * profiles, and builds the question that offers the candidate. Comparison and rate text share one
 * flooring to hundredths, so two valid rates that count as equal also print alike.
 */
#include "ZETrackProfile.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ZEUIResources.h"

namespace {

constexpr int kMaxSide = 4096;
constexpr double kMinRate = 23.97, kMaxRate = 60.0;

bool PositiveFinite(double value) { return std::isfinite(value) && value > 0; }

// Floors instead of rounding: 23.976 gives 2397 and so shows as 23.97, not 23.98.
long long Hundredths(double rate) { return static_cast<long long>(std::floor(rate * 100)); }

std::u16string Widened(const std::string& text) { return std::u16string(text.begin(), text.end()); }

} // namespace

bool ZE_MakeProfileCandidate(int width, int height, double rate, SZE_PROFILE& out)
{
    if (width <= 0 || height <= 0 || !PositiveFinite(rate))
        return false;
    out.rate = std::clamp(rate, kMinRate, kMaxRate);
    out.width = width;
    out.height = height;
    // Only the longer side is set to the limit and the other follows the aspect ratio: 7680 x 4320
    // becomes 4096 x 2304. A square picture takes the else branch and gets 4096 on both sides.
    if (width > kMaxSide || height > kMaxSide) {
        const double aspect = double(width) / double(height);
        if (aspect > 1) {
            out.width = kMaxSide;
            // An extreme shape would round to 0 here: 10000 x 1 gives 0.41, which the lower bound
            // lifts to 1.
            out.height = std::max(1, int(std::lround(kMaxSide / aspect)));
        } else {
            out.height = kMaxSide;
            out.width = std::max(1, int(std::lround(aspect * kMaxSide)));
        }
    }
    return true;
}

bool ZE_ProfilesDiffer(const SZE_PROFILE& a, const SZE_PROFILE& b)
{
    return a.width != b.width || a.height != b.height || Hundredths(a.rate) != Hundredths(b.rate);
}

CVXWString ZE_FormatProfileRate(double rate)
{
    const long long hundredths = PositiveFinite(rate) ? Hundredths(rate) : 0;
    std::string text = std::to_string(hundredths / 100);
    // The tens digit is written even when it is 0, a last 0 is not: 2905 gives "29.05", 2950 gives
    // "29.5", 3000 gives "30".
    if (const int rest = int(hundredths % 100)) {
        text += '.';
        text += char('0' + rest / 10);
        if (rest % 10)
            text += char('0' + rest % 10);
    }
    return CVXWString(Widened(text).c_str());
}

CVXWString ZE_FormatProfileQuestion(const SZE_PROFILE& project, const SZE_PROFILE& candidate)
{
    // A project never given a size has none to name (not "0 x 0"): its
    // question names only the clip's.
    const bool sized = project.width > 0 && project.height > 0;
    std::vector<std::u16string> values;
    if (sized)
        values = {Widened(std::to_string(project.width)), Widened(std::to_string(project.height)),
                  ZE_FormatProfileRate(project.rate).GetString()};
    values.push_back(Widened(std::to_string(candidate.width)));
    values.push_back(Widened(std::to_string(candidate.height)));
    values.push_back(ZE_FormatProfileRate(candidate.rate).GetString());
    const CVXWString format = ZE_GetResText(sized ? 9820 : 9821);
    std::u16string text(format.GetString() ? format.GetString() : u"");
    // Each "%s" in turn takes the next value; a value never holds one.
    size_t at = 0;
    for (const std::u16string& value : values) {
        at = text.find(u"%s", at);
        if (at == std::u16string::npos)
            break;
        text.replace(at, 2, value);
        at += value.size();
    }
    return CVXWString(text.c_str());
}
