#include "SheetSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "VXGLVFCatalogRow.h"

namespace {

constexpr STVXEFFECT_MOMENT kDefaultMoment{0.5f, 1.0f};
// Away from whole and half seconds, where motions of periods of 1/2, 1, 2
// or 4 seconds pass their rest position and would look like the defaults.
constexpr float kFurtherTimes[] = {0.2f, 2.7f, 6.3f};

const STVXGLVF_UNIFORM_ROW* Find(const STVXGLVF_EFFECT_ROW& row, const std::string& name)
{
    for (const STVXGLVF_UNIFORM_ROW& value : row.Values())
        if (name == value.name)
            return &value;
    return nullptr;
}

std::string Number(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// Low and high end of the scale a default value suggests.
std::pair<float, float> Scale(float v, EVXGLVF_UNIFORM kind)
{
    const float a = std::fabs(v);
    if (kind == EVXGLVF_U_FLOAT && v >= 0.0f && v <= 1.0f && v != std::floor(v))
        return {0.0f, 1.0f};
    if (v < 0.0f)
        return a <= 100.0f ? std::pair{-100.0f, 100.0f} : std::pair{-2.0f * a, 2.0f * a};
    if (a <= 1.0f && kind == EVXGLVF_U_FLOAT)
        return {0.0f, 1.0f};
    if (a <= 100.0f)
        return {0.0f, 100.0f};
    if (a <= 360.0f)
        return {0.0f, 360.0f};
    return {0.0f, 2.0f * a};
}

STVXSHEET_SETTING With(const VXEffectValues& defaults, const std::string& name, float value,
                       STVXEFFECT_MOMENT moment = kDefaultMoment)
{
    STVXSHEET_SETTING s{name + "=" + Number(value), defaults, moment};
    for (STVXEFFECT_VALUE& v : s.values)
        if (v.name == name)
            v.numbers = {value};
    return s;
}

bool SameValues(const VXEffectValues& a, const VXEffectValues& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const STVXEFFECT_VALUE& x, const STVXEFFECT_VALUE& y) {
               return x.name == y.name && x.numbers == y.numbers;
           });
}

// Values worth moving: plain numbers, not where the shape sits or how long
// the clip is, nor the transition's direction of play.
bool Place(const std::string& name)
{
    return name == "u_pos_x" || name == "u_pos_y";
}

bool Movable(const std::string& name)
{
    static const char* const kFixed[] = {"u_duration", "u_reverse", "u_resolution"};
    return !Place(name) && std::none_of(std::begin(kFixed), std::end(kFixed), [&](const char* f) { return name == f; });
}

} // namespace

std::vector<STVXSHEET_SETTING> VXSheetSettings(const STVXGLVF_EFFECT_ROW& row, const VXEffectValues& defaults)
{
    std::vector<STVXSHEET_SETTING> out{{"", defaults, kDefaultMoment}};
    if (row.inputs >= 2) {
        out.push_back({"p=0.25", defaults, {0.25f, 1.0f}});
        out.push_back({"p=0.75", defaults, {0.75f, 1.0f}});
        // Another variant halfway: the next choice of the first selector, or
        // the reversed direction of play.
        for (const STVXEFFECT_VALUE& v : defaults) {
            const STVXGLVF_UNIFORM_ROW* u = Find(row, v.name);
            if (u && u->kind == EVXGLVF_U_INT && !v.numbers.empty() && v.name != "u_reverse") {
                out.push_back(With(defaults, v.name, v.numbers[0] + 1.0f));
                return out;
            }
        }
        if (Find(row, "u_reverse"))
            out.push_back(With(defaults, "u_reverse", 0.0f));
        else
            out.push_back({"p=0.1", defaults, {0.1f, 1.0f}});
        return out;
    }
    if (Find(row, "iTime") || Find(row, "u_iTime")) {
        for (float t : kFurtherTimes)
            out.push_back({"t=" + Number(t), defaults, {0.5f, t}});
        return out;
    }
    // A still class looks the same at any time, so a further cell shows
    // something only where its values differ from the defaults and from the
    // cells before it.
    std::vector<STVXSHEET_SETTING> further;
    auto add = [&](STVXSHEET_SETTING s) {
        if (!SameValues(s.values, defaults) &&
            std::none_of(further.begin(), further.end(), [&](const STVXSHEET_SETTING& f) { return SameValues(f.values, s.values); }))
            further.push_back(std::move(s));
    };
    const STVXEFFECT_VALUE* first = nullptr;
    std::pair<float, float> firstScale;
    auto move = [&](bool places) {
        for (const STVXEFFECT_VALUE& v : defaults) {
            const STVXGLVF_UNIFORM_ROW* u = Find(row, v.name);
            if (!u || v.numbers.size() != 1 || (!Movable(v.name) && !(places && Place(v.name))))
                continue;
            if (u->kind == EVXGLVF_U_BOOL) {
                add(With(defaults, v.name, v.numbers[0] != 0.0f ? 0.0f : 1.0f));
                continue;
            }
            if (u->kind != EVXGLVF_U_INT && u->kind != EVXGLVF_U_FLOAT)
                continue;
            if (v.name == "choice") { // a picture choice: the next two pictures
                add(With(defaults, v.name, v.numbers[0] + 1.0f));
                add(With(defaults, v.name, v.numbers[0] + 2.0f));
                continue;
            }
            const auto [low, high] = v.name.find("angle") != std::string::npos ? std::pair{0.0f, 270.0f}
                                                                                  : Scale(v.numbers[0], u->kind);
            // The first value shows both ends, later ones their far end.
            if (!first) {
                first = &v;
                firstScale = {low, high};
            }
            if (further.empty())
                add(With(defaults, v.name, low));
            add(With(defaults, v.name, v.numbers[0] == high ? low : high));
        }
    };
    move(false);
    // A class with nothing else to move (a shape) moves where it sits.
    if (further.empty())
        move(true);
    for (const STVXEFFECT_VALUE& v : defaults) // then colours, inverted
        if (v.numbers.size() >= 3 && Find(row, v.name) && Find(row, v.name)->kind == EVXGLVF_U_VEC4) {
            STVXSHEET_SETTING s{v.name + " inverted", defaults, kDefaultMoment};
            for (STVXEFFECT_VALUE& w : s.values)
                if (w.name == v.name)
                    for (size_t c = 0; c < 3; ++c)
                        w.numbers[c] = 1.0f - w.numbers[c];
            add(std::move(s));
        }
    // Short of three: the first value at points between its ends.
    if (first)
        for (float at : {0.5f, 0.25f, 0.75f})
            if (further.size() < 3)
                add(With(defaults, first->name, firstScale.first + at * (firstScale.second - firstScale.first)));
    further.resize(std::min<size_t>(further.size(), 3));
    out.insert(out.end(), further.begin(), further.end());
    return out;
}
