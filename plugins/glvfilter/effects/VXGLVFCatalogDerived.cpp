// The derived values of the vignette, the white balance and the shapes that
// draw in and out (see VXGLVFCatalogDerived.h). Each function repeats, once per draw, the
// uniform-only part its source did per pixel block, with the same fits, so
// the pictures stay the same within float rounding.
#include "VXGLVFCatalogDerived.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "VXGLVFCatalogEffect.h"

namespace {

// A value from a project file: NaN takes the fallback, the rest is clamped.
float Clamped(float v, float low, float high, float fallback)
{
    return std::isnan(v) ? fallback : std::clamp(v, low, high);
}

float IntValue(CVXGLVFCatalogEffect& effect, const char* name)
{
    const int32_t* v = effect.Int(name);
    return v ? static_cast<float>(*v) : 0.0f;
}

float FloatValue(CVXGLVFCatalogEffect& effect, const char* name)
{
    const float* v = effect.Float(name);
    return v ? *v : 0.0f;
}

// lib/color.glsl's VXPFIX_srgb_to_linear: the same fourth-order fit.
float SrgbToLinear(float c)
{
    c = Clamped(c, 0.0f, 1.0f, 0.0f);
    if (c < 0.04045f)
        return c * 0.0773993805f;
    return 0.00132446957f + (0.0222741663f + (0.591761529f + (0.473353237f - 0.0888073817f * c) * c) * c) * c;
}

// Vignette (overlays/vignette/vignette_circle.frag): [0, 1] the centre in
// texture coordinates, [2, 3] the scale that makes the distance 1 on the
// circle (or ellipse) of radius 1, [4] the radius, [5] one over the soft
// width, [6..8] the tint's gain, [9..11] Color1 in linear light.
constexpr const char* kVignetteReads[] = {
    "u_radius", "u_blur_intensity", "u_pos_x", "u_pos_y", "u_use_ellipse", "u_resolution", "u_color1", "u_color2"};

void DeriveVignette(CVXGLVFCatalogEffect& effect, const STVXGLVF_SIZE& output, float* out)
{
    const float cx = std::clamp(IntValue(effect, "u_pos_x"), -5000.0f, 5000.0f) / 1000.0f;
    const float cy = std::clamp(IntValue(effect, "u_pos_y"), -5000.0f, 5000.0f) / 1000.0f;
    // The source measures y downward from the top; the distance does not
    // see the sign, so the centre moves to the chain's upward y.
    out[0] = cx;
    out[1] = 1.0f - cy;
    const int32_t* ellipse = effect.Int("u_use_ellipse");
    if (ellipse && *ellipse) {
        out[2] = out[3] = 2.0f;
    } else {
        // A frame size out of range falls back to the output's own size.
        const float* r = effect.Vec("u_resolution");
        float w = r ? r[0] : 0.0f, h = r ? r[1] : 0.0f;
        if (!(w >= 1.0f && h >= 1.0f && w < 65536.0f && h < 65536.0f)) {
            w = static_cast<float>(std::max(output.width, 1u));
            h = static_cast<float>(std::max(output.height, 1u));
        }
        const float half = 0.5f * std::sqrt(w * w + h * h);
        out[2] = w / half;
        out[3] = h / half;
    }
    out[4] = std::clamp(IntValue(effect, "u_radius"), 0.0f, 300.0f) / 100.0f;
    const float soft = 0.02f + (0.9f - 0.02f) * (std::clamp(IntValue(effect, "u_blur_intensity"), 0.0f, 100.0f) / 100.0f);
    out[5] = 1.0f / soft;
    const float* tint = effect.Vec("u_color2");
    const float* dark = effect.Vec("u_color1");
    for (int c = 0; c < 3; ++c) {
        out[6 + c] = SrgbToLinear(tint ? tint[c] : 0.0f) * 2.0f + 0.25f;
        out[9 + c] = SrgbToLinear(dark ? dark[c] : 0.0f);
    }
}

// White balance (effects/color_adjust/white_balance.frag): [0..2] the gains
// in linear light, [3] the mode (0 the input unchanged, 1 the gains alone, 2
// then tint and contrast in sRGB), [4..6] the tint's sRGB offset, [7] the
// contrast factor about mid grey.
constexpr const char* kWhiteBalanceReads[] = {
    "u_kelvin_temp", "u_WB_tint_Q", "u_WB_tint_I", "u_contrast", "u_temperature_intensity"};

// Black-body colour (sRGB-encoded, normalised) of a temperature in kelvin,
// after the well-known fit to the CIE data (Helland's approximation).
void Kelvin(float k, float rgb[3])
{
    const float t = k / 100.0f;
    rgb[0] = t <= 66.0f ? 1.0f : std::clamp(1.29293618f * std::pow(t - 60.0f, -0.1332047592f), 0.0f, 1.0f);
    rgb[1] = t <= 66.0f ? std::clamp(0.39008157f * std::log(t) - 0.63184144f, 0.0f, 1.0f)
                        : std::clamp(1.12989086f * std::pow(t - 60.0f, -0.0755148492f), 0.0f, 1.0f);
    rgb[2] = t >= 66.0f ? 1.0f
           : t <= 19.0f ? 0.0f
                        : std::clamp(0.54320679f * std::log(t - 10.0f) - 1.19625409f, 0.0f, 1.0f);
}

void DeriveWhiteBalance(CVXGLVFCatalogEffect& effect, const STVXGLVF_SIZE&, float* out)
{
    const float kelvin = Clamped(FloatValue(effect, "u_kelvin_temp"), 1000.0f, 40000.0f, 6600.0f);
    const float amount = Clamped(FloatValue(effect, "u_temperature_intensity"), 0.0f, 100.0f, 0.0f) * 0.01f;
    const float q = Clamped(FloatValue(effect, "u_WB_tint_Q"), -100.0f, 100.0f, 0.0f) * 0.01f;
    const float i = Clamped(FloatValue(effect, "u_WB_tint_I"), -100.0f, 100.0f, 0.0f) * 0.01f;
    const float k = Clamped(FloatValue(effect, "u_contrast"), -100.0f, 100.0f, 0.0f) * 0.01f;
    const bool tone = q != 0.0f || i != 0.0f || k != 0.0f;
    // 6600 K is white (Kelvin gives 1, 1, 1 there), so the gains are the
    // inverse of the light's colour, normalised to keep the luma.
    float light[3];
    Kelvin(kelvin, light);
    float gains[3];
    for (int c = 0; c < 3; ++c)
        gains[c] = 1.0f / std::max(SrgbToLinear(light[c]), 1.0e-3f);
    const float luma = gains[0] * 0.2126f + gains[1] * 0.7152f + gains[2] * 0.0722f;
    for (int c = 0; c < 3; ++c)
        out[c] = 1.0f + (gains[c] / luma - 1.0f) * amount;
    out[3] = kelvin == 6600.0f && !tone ? 0.0f : tone ? 2.0f : 1.0f;
    // YIQ: I is orange-blue, Q is purple-green.
    const float iAxis[3] = {0.956f, -0.272f, -1.106f};
    const float qAxis[3] = {0.621f, -0.647f, 1.703f};
    for (int c = 0; c < 3; ++c)
        out[4 + c] = i * 0.12f * iAxis[c] + q * 0.12f * qAxis[c];
    out[7] = k >= 0.0f ? 1.0f / std::max(1.0f - k * 0.9f, 0.1f) : 1.0f + k;
}

// The shapes' easing (lib/shapes2d.glsl's VXPFIX_gen_ease, the same curves
// by id, linear for any other id): the sources called it twice per pixel
// block through a ladder of thirty curves.
float BounceOut(float x)
{
    const float n = 7.5625f, d = 2.75f;
    if (x < 1.0f / d)
        return n * x * x;
    if (x < 2.0f / d) {
        x -= 1.5f / d;
        return n * x * x + 0.75f;
    }
    if (x < 2.5f / d) {
        x -= 2.25f / d;
        return n * x * x + 0.9375f;
    }
    x -= 2.625f / d;
    return n * x * x + 0.984375f;
}

float Ease(int id, float x)
{
    const float pi = 3.14159265f;
    const float c1 = 1.70158f, c2 = 2.5949094f;
    x = Clamped(x, 0.0f, 1.0f, 0.0f);
    const float t = 2.0f * x;
    using std::cos, std::pow, std::sin, std::sqrt;
    switch (id) {
    case 1: return 1.0f - cos(x * pi / 2.0f);
    case 2: return sin(x * pi / 2.0f);
    case 3: return -(cos(pi * x) - 1.0f) / 2.0f;
    case 4: return x * x;
    case 5: return 1.0f - (1.0f - x) * (1.0f - x);
    case 6: return t < 1.0f ? t * t / 2.0f : -((t - 1.0f) * (t - 3.0f) - 1.0f) / 2.0f;
    case 7: return x * x * x;
    case 8: return 1.0f - pow(1.0f - x, 3.0f);
    case 9: return x < 0.5f ? 4.0f * x * x * x : 1.0f - pow(-2.0f * x + 2.0f, 3.0f) / 2.0f;
    case 10: return x * x * x * x;
    case 11: return 1.0f - pow(1.0f - x, 4.0f);
    case 12: return x < 0.5f ? 8.0f * x * x * x * x : 1.0f - pow(-2.0f * x + 2.0f, 4.0f) / 2.0f;
    case 13: return x * x * x * x * x;
    case 14: return 1.0f - pow(1.0f - x, 5.0f);
    case 15: return x < 0.5f ? 16.0f * x * x * x * x * x : 1.0f - pow(-2.0f * x + 2.0f, 5.0f) / 2.0f;
    case 16: return x == 0.0f ? 0.0f : pow(2.0f, 10.0f * x - 10.0f);
    case 17: return x == 1.0f ? 1.0f : 1.0f - pow(2.0f, -10.0f * x);
    case 18:
        if (x == 0.0f || x == 1.0f)
            return x;
        return t < 1.0f ? pow(2.0f, 10.0f * (t - 1.0f)) / 2.0f : (2.0f - pow(2.0f, -10.0f * (t - 1.0f))) / 2.0f;
    case 19: return 1.0f - sqrt(std::max(1.0f - x * x, 0.0f));
    case 20: return sqrt(std::max(1.0f - (x - 1.0f) * (x - 1.0f), 0.0f));
    case 21:
        return t < 1.0f ? (1.0f - sqrt(std::max(1.0f - t * t, 0.0f))) / 2.0f
                        : (sqrt(std::max(1.0f - (t - 2.0f) * (t - 2.0f), 0.0f)) + 1.0f) / 2.0f;
    case 22: return x * x * ((c1 + 1.0f) * x - c1);
    case 23: {
        const float f = x - 1.0f;
        return f * f * ((c1 + 1.0f) * f + c1) + 1.0f;
    }
    case 24: {
        if (t < 1.0f)
            return t * t * ((c2 + 1.0f) * t - c2) / 2.0f;
        const float f = t - 2.0f;
        return (f * f * ((c2 + 1.0f) * f + c2) + 2.0f) / 2.0f;
    }
    case 25:
        if (x == 0.0f || x == 1.0f)
            return x;
        return -pow(2.0f, 10.0f * (x - 1.0f)) * sin((x - 1.075f) * 2.0f * pi / 0.3f);
    case 26:
        if (x == 0.0f || x == 1.0f)
            return x;
        return pow(2.0f, -10.0f * x) * sin((x - 0.075f) * 2.0f * pi / 0.3f) + 1.0f;
    case 27: {
        if (x == 0.0f || x == 1.0f)
            return x;
        const float s = sin((t - 1.1125f) * 2.0f * pi / 0.45f);
        return t < 1.0f ? -pow(2.0f, 10.0f * (t - 1.0f)) * s / 2.0f : pow(2.0f, -10.0f * (t - 1.0f)) * s / 2.0f + 1.0f;
    }
    case 28: return 1.0f - BounceOut(1.0f - x);
    case 29: return BounceOut(x);
    case 30: return x < 0.5f ? (1.0f - BounceOut(1.0f - t)) / 2.0f : (1.0f + BounceOut(t - 1.0f)) / 2.0f;
    default: return x;
    }
}

// The shapes that draw in and out (shape_rect, shape_circle, shape_line,
// shape_double_line_01/02): [0] how far the shape has come in, [1] how far
// it is from gone, both eased (lib/shapes2d.glsl's gen_enter and gen_leave).
constexpr const char* kShapeEaseReads[] = {
    "u_ease_func_type", "iTime", "u_duration", "u_enter_effect_duration", "u_out_effect_duration"};

void DeriveShapeEase(CVXGLVFCatalogEffect& effect, const STVXGLVF_SIZE&, float* out)
{
    const int32_t* type = effect.Int("u_ease_func_type");
    const int id = type ? *type : 0;
    const float t = FloatValue(effect, "iTime");
    const float enter = FloatValue(effect, "u_enter_effect_duration");
    const float clip = FloatValue(effect, "u_duration");
    const float leave = FloatValue(effect, "u_out_effect_duration");
    out[0] = Ease(id, enter > 0.0f ? Clamped(t / enter, 0.0f, 1.0f, 0.0f) : 1.0f);
    out[1] = Ease(id, leave <= 0.0f || clip <= 0.0f ? 1.0f : Clamped((clip - t) / leave, 0.0f, 1.0f, 0.0f));
}

// The spark shapes (spark_line, spark_circle): [0] the outer (head) and [1]
// the inner (tail) easing of the burst, u_inner_line_delay_pct behind.
constexpr const char* kSparkLineReads[] = {"u_ease_func_type", "iTime", "u_effect_duration", "u_inner_line_delay_pct"};
constexpr const char* kSparkCircleReads[] = {
    "u_ease_func_type", "iTime", "u_effect_duration", "u_inner_line_delay_pct", "u_duration"};

struct Spark {
    int id;
    float t, delay;
};

Spark SparkOf(CVXGLVFCatalogEffect& effect)
{
    const int32_t* type = effect.Int("u_ease_func_type");
    const float time = FloatValue(effect, "iTime");
    const float duration = std::max(FloatValue(effect, "u_effect_duration"), 1.0e-3f);
    return {type ? *type : 0, Clamped(time / duration, 0.0f, 1.0f, 0.0f),
        std::clamp(IntValue(effect, "u_inner_line_delay_pct"), 0.0f, 100.0f) / 100.0f};
}

void DeriveSparkLine(CVXGLVFCatalogEffect& effect, const STVXGLVF_SIZE&, float* out)
{
    const Spark s = SparkOf(effect);
    const float span = std::max(1.0f - s.delay, 1.0e-3f);
    out[0] = Ease(s.id, Clamped(s.t / span, 0.0f, 1.0f, 0.0f));
    out[1] = Ease(s.id, Clamped((s.t - s.delay) / span, 0.0f, 1.0f, 0.0f));
}

void DeriveSparkCircle(CVXGLVFCatalogEffect& effect, const STVXGLVF_SIZE&, float* out)
{
    Spark s = SparkOf(effect);
    // The whole clip ends the burst too, when the effect time is longer.
    const float clip = FloatValue(effect, "u_duration");
    if (clip > 0.0f && FloatValue(effect, "iTime") > clip)
        s.t = 1.0f;
    out[0] = Ease(s.id, s.t);
    out[1] = Ease(s.id, Clamped((s.t - s.delay) / std::max(1.0f - s.delay, 1.0e-3f), 0.0f, 1.0f, 0.0f));
}

constexpr STVXGLVF_DERIVED_ROW kDerivedRows[] = {
    {112, 12, kVignetteReads, static_cast<int>(std::size(kVignetteReads)), &DeriveVignette},
    {38, 8, kWhiteBalanceReads, static_cast<int>(std::size(kWhiteBalanceReads)), &DeriveWhiteBalance},
    {166, 2, kShapeEaseReads, static_cast<int>(std::size(kShapeEaseReads)), &DeriveShapeEase}, // ShapeLine
    {167, 2, kShapeEaseReads, static_cast<int>(std::size(kShapeEaseReads)), &DeriveShapeEase}, // ShapeCircle
    {168, 2, kShapeEaseReads, static_cast<int>(std::size(kShapeEaseReads)), &DeriveShapeEase}, // ShapeRect
    {194, 2, kShapeEaseReads, static_cast<int>(std::size(kShapeEaseReads)), &DeriveShapeEase}, // ShapeDoubleLine01
    {195, 2, kShapeEaseReads, static_cast<int>(std::size(kShapeEaseReads)), &DeriveShapeEase}, // ShapeDoubleLine02
    {175, 2, kSparkLineReads, static_cast<int>(std::size(kSparkLineReads)), &DeriveSparkLine}, // ShapeSparkLine
    {176, 2, kSparkCircleReads, static_cast<int>(std::size(kSparkCircleReads)), &DeriveSparkCircle}, // ShapeSparkCircle
};

} // namespace

const STVXGLVF_DERIVED_ROW* VXGLVF_FindDerivedRow(int typeId)
{
    for (const STVXGLVF_DERIVED_ROW& row : kDerivedRows)
        if (row.typeId == typeId)
            return &row;
    return nullptr;
}
