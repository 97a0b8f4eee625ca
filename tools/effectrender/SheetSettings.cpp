#include "SheetSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "VXGLVFCatalogRow.h"

namespace {

constexpr STVXEFFECT_MOMENT kDefaultMoment{0.5f, 1.0f};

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

// Values worth moving: plain numbers, not where the shape sits or how long
// the clip is, nor the transition's direction of play.
bool Movable(const std::string& name)
{
    static const char* const kFixed[] = {"u_pos_x", "u_pos_y", "u_duration", "u_reverse", "u_resolution"};
    return std::none_of(std::begin(kFixed), std::end(kFixed), [&](const char* f) { return name == f; });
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
        for (float t : {0.2f, 2.5f, 6.0f})
            out.push_back({"t=" + Number(t), defaults, {0.5f, t}});
        return out;
    }
    std::vector<STVXSHEET_SETTING> further;
    for (const STVXEFFECT_VALUE& v : defaults) {
        const STVXGLVF_UNIFORM_ROW* u = Find(row, v.name);
        if (!u || v.numbers.size() != 1 || !Movable(v.name))
            continue;
        if (u->kind == EVXGLVF_U_BOOL) {
            further.push_back(With(defaults, v.name, v.numbers[0] != 0.0f ? 0.0f : 1.0f));
            continue;
        }
        if (u->kind != EVXGLVF_U_INT && u->kind != EVXGLVF_U_FLOAT)
            continue;
        if (v.name == "choice") { // a picture choice: the next two pictures
            further.push_back(With(defaults, v.name, v.numbers[0] + 1.0f));
            further.push_back(With(defaults, v.name, v.numbers[0] + 2.0f));
            continue;
        }
        const auto [low, high] = v.name.find("angle") != std::string::npos ? std::pair{0.0f, 270.0f}
                                                                              : Scale(v.numbers[0], u->kind);
        // The first value shows both ends, later ones their far end.
        if (further.empty())
            further.push_back(With(defaults, v.name, low));
        further.push_back(With(defaults, v.name, v.numbers[0] == high ? low : high));
    }
    for (const STVXEFFECT_VALUE& v : defaults) // then colours, inverted
        if (v.numbers.size() >= 3 && Find(row, v.name) && Find(row, v.name)->kind == EVXGLVF_U_VEC4) {
            STVXSHEET_SETTING s{v.name + " inverted", defaults, kDefaultMoment};
            for (STVXEFFECT_VALUE& w : s.values)
                if (w.name == v.name)
                    for (size_t c = 0; c < 3; ++c)
                        w.numbers[c] = 1.0f - w.numbers[c];
            further.push_back(std::move(s));
        }
    further.resize(std::min<size_t>(further.size(), 3));
    out.insert(out.end(), further.begin(), further.end());
    // Classes without such values (or with fewer) show other times.
    for (float t : {0.2f, 2.5f, 6.0f})
        if (out.size() < 4)
            out.push_back({"t=" + Number(t), defaults, {0.5f, t}});
    return out;
}
