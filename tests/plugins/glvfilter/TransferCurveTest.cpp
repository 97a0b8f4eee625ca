// Output transfer choice, YCbCr matrices and the easing curves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <framework/mlt.h>
#include <glad/gl.h>

#include "MltPropertiesPtr.h"
#include "VXEaseCurve.h"
#include "VXGLVFEase.h"
#include "VXGLVFEffect.h"
#include "VXGLVFTransfer.h"
#include "VXGLVFYCbCrMatrix.h"

namespace {

using vxtest::PropertiesPtr;

// Checks colour and easing arithmetic against known numbers: which output curve a properties
// object selects, how YCbCr codes become RGB, and what each easing id returns. Most checks are
// tables, where a struct row feeds one parameterised test. The matrix tests go through Format,
// which fills in a colour format, and ToRgb, which applies the computed offsets and matrix on the
// CPU. No GL context is set up; GL names serve only as pixel type values.
struct TransferCase {
    const char* asked; // null: nothing set
    int curve;
    int written; // -1: "color_trc" stays unset
};

class OutputTransfer : public ::testing::TestWithParam<TransferCase> {};

TEST_P(OutputTransfer, ChoosesCurveAndWritesNumber)
{
    const TransferCase& c = GetParam();
    PropertiesPtr properties(mlt_properties_new());
    // A null row leaves the property absent, which is a different input from the empty string row.
    if (c.asked)
        mlt_properties_set(properties.get(), "consumer.color_trc", c.asked);
    // This call has to come first, because it also writes the "color_trc" property that the checks
    // below read.
    EXPECT_EQ(VXGLVF_GetOutputTransfer(properties.get()), c.curve);
    if (c.written < 0)
        EXPECT_EQ(mlt_properties_get(properties.get(), "color_trc"), nullptr);
    else
        EXPECT_EQ(mlt_properties_get_int(properties.get(), "color_trc"), c.written);
}

// Names and numbers lead to the same result, as with "bt709" and "1", and the number is what gets
// written. Matching is case-sensitive: "BT709" falls back to sRGB and writes nothing, as do "13",
// an empty string and an absent property.
INSTANTIATE_TEST_SUITE_P(
    Table, OutputTransfer,
    ::testing::Values(TransferCase{"1", VXGLVF_GAMMA_REC709, 1}, TransferCase{"6", VXGLVF_GAMMA_REC709, 6},
                      TransferCase{"8", VXGLVF_GAMMA_LINEAR, 8}, TransferCase{"14", VXGLVF_GAMMA_REC709, 14},
                      TransferCase{"15", VXGLVF_GAMMA_REC2020_12, 15},
                      TransferCase{"smpte170m", VXGLVF_GAMMA_REC709, 6},
                      TransferCase{"linear", VXGLVF_GAMMA_LINEAR, 8},
                      TransferCase{"bt709", VXGLVF_GAMMA_REC709, 1},
                      TransferCase{"bt2020_10bit", VXGLVF_GAMMA_REC709, 14},
                      TransferCase{"bt2020_12bit", VXGLVF_GAMMA_REC2020_12, 15},
                      TransferCase{"13", VXGLVF_GAMMA_SRGB, -1}, TransferCase{"BT709", VXGLVF_GAMMA_SRGB, -1},
                      TransferCase{"", VXGLVF_GAMMA_SRGB, -1}, TransferCase{nullptr, VXGLVF_GAMMA_SRGB, -1}));

TEST(OutputTransferNull, AnswersSrgb)
{
    EXPECT_EQ(VXGLVF_GetOutputTransfer(nullptr), VXGLVF_GAMMA_SRGB);
}

// RGB from 8-bit code values through the computed matrix.
std::array<double, 3> ToRgb(const STVXGLVF_YCBCR_FORMAT& format, std::array<double, 3> codes,
                            uint32_t type = GL_UNSIGNED_BYTE, double maxCode = 255.0)
{
    // The type given to the matrix and maxCode have to agree: 255 for bytes, 65535 for 16-bit
    // samples. They stand in for the normalising GL does when it samples a texture.
    float offsets[3];
    double m[9];
    VXGLVF_ComputeYCbCrMatrix(format, offsets, m, type);
    // Offsets are in normalised units, so they are subtracted after the division by maxCode and
    // before the matrix is applied.
    std::array<double, 3> v;
    for (int i = 0; i < 3; ++i)
        v[i] = codes[i] / maxCode - offsets[i];
    // The matrix is stored by columns: red is m[0] * Y + m[3] * Cb + m[6] * Cr.
    std::array<double, 3> rgb{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            rgb[row] += m[column * 3 + row] * v[column];
    return rgb;
}

STVXGLVF_YCBCR_FORMAT Format(int luma, int fullRange, int levels = 0)
{
    // Fields not set here keep the struct's own defaults. A levels value of 0 is what the 8-bit
    // cases pass.
    STVXGLVF_YCBCR_FORMAT format;
    format.lumaCoefficients = luma;
    format.fullRange = fullRange;
    format.numLevels = levels;
    return format;
}

TEST(YCbCrMatrix, LimitedRangeBt709ScalesLumaColumn)
{
    float offsets[3];
    double m[9];
    VXGLVF_ComputeYCbCrMatrix(Format(EVXGLVF_LUMA_REC709, 0), offsets, m, GL_UNSIGNED_BYTE);
    EXPECT_FLOAT_EQ(offsets[0], 16.0f / 255.0f);
    EXPECT_FLOAT_EQ(offsets[1], 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(offsets[2], 128.0f / 255.0f);
    // The first column is luma's share in each channel. Limited white shows why it is 255 / 219:
    // (235 - 16) / 255 * 255 / 219 = 1.
    for (int row = 0; row < 3; ++row)
        EXPECT_NEAR(m[row], 255.0 / 219.0, 1e-6) << row;
    // Red from Cr: 2 (1 - Kr) scaled to the limited chroma swing.
    EXPECT_NEAR(m[6], 2.0 * (1.0 - 0.2126) * 255.0 / 224.0, 1e-6);
}

TEST(YCbCrMatrix, SixteenBitContainerFoldsTheScale)
{
    float offsets8[3], offsets16[3];
    double m8[9], m16[9];
    const STVXGLVF_YCBCR_FORMAT format = Format(EVXGLVF_LUMA_REC709, 0, 1024);
    VXGLVF_ComputeYCbCrMatrix(format, offsets8, m8, GL_UNSIGNED_BYTE);
    VXGLVF_ComputeYCbCrMatrix(format, offsets16, m16, GL_UNSIGNED_SHORT);
    // With 1024 levels the top code is 1023, so a sample read from a 16-bit container is about
    // 64.06 times too small. Dividing the offsets and multiplying the matrix by w cancels that.
    // The cast to float matters, since its rounding near 64 can reach about 4e-6, more than the
    // matrix tolerance below.
    const double w = static_cast<float>(65535.0 / 1023.0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(offsets16[i], offsets8[i] / w, 1e-7);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(m16[i], m8[i] * w, 1e-6);
    // 10-bit limited white (940) in a 16-bit container gives white.
    const auto rgb = ToRgb(format, {940.0, 512.0, 512.0}, GL_UNSIGNED_SHORT, 65535.0);
    // The codes are the 8-bit ones times four: 940 is 4 * 235 and 512 is 4 * 128.
    for (double c : rgb)
        EXPECT_NEAR(c, 1.0, 1e-4);
}

// Codes are fractional, so the expected colour does not have to absorb the rounding to whole
// codes. Full-range chroma peaks at 128 + 127.5 = 255.5, just past what a byte can hold.
struct ColourCase {
    int luma;
    int fullRange;
    std::array<double, 3> codes;
    std::array<double, 3> rgb;
};

class YCbCrColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(YCbCrColour, ConvertsKnownColour)
{
    const ColourCase& c = GetParam();
    // For the first row, red comes out as (81.481 - 16) / 219 = 0.299 from luma plus 1.402 * (240
    // - 128) / 224 = 0.701 from Cr, together 1.
    const auto rgb = ToRgb(Format(c.luma, c.fullRange), c.codes);
    // The tolerance is half of one 8-bit step.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(rgb[i], c.rgb[i], 0.5 / 255.0) << "channel " << i;
}

// Code values of pure red, green, blue, white and black in each system.
INSTANTIATE_TEST_SUITE_P(
    Table, YCbCrColour,
    ::testing::Values(ColourCase{0, 0, {81.481, 90.203, 240.0}, {1, 0, 0}},
                      ColourCase{0, 0, {144.553, 53.797, 34.214}, {0, 1, 0}},
                      ColourCase{0, 0, {16, 128, 128}, {0, 0, 0}},
                      ColourCase{0, 0, {235, 128, 128}, {1, 1, 1}},
                      ColourCase{0, 1, {76.245, 84.972, 255.5}, {1, 0, 0}},
                      ColourCase{0, 1, {29.07, 255.5, 107.265}, {0, 0, 1}},
                      ColourCase{1, 0, {62.559, 102.336, 240.0}, {1, 0, 0}},
                      ColourCase{1, 0, {31.812, 240.0, 117.73}, {0, 0, 1}},
                      ColourCase{1, 1, {182.376, 29.716, 12.191}, {0, 1, 0}},
                      ColourCase{1, 1, {255, 128, 128}, {1, 1, 1}}));

TEST(YCbCrMatrix, UnknownSetGivesIdentityWithoutCrash)
{
    float offsets[3];
    double m[9];
    // A luma value of 7 matches no known set; the outputs must still be filled in, here with no
    // scaling and no chroma shift.
    VXGLVF_ComputeYCbCrMatrix(Format(7, 0), offsets, m, GL_UNSIGNED_BYTE);
    EXPECT_EQ(m[0], 1.0);
    EXPECT_EQ(m[4], 1.0);
    EXPECT_EQ(offsets[1], 0.0f);
}

TEST(Ease, EveryCurveRunsFromZeroToOne)
{
    // The ends are compared with a tolerance because curves built on powers or trigonometry need
    // not land exactly on 0 and 1.
    for (int id = 1; id <= 30; ++id) {
        EXPECT_NEAR(VXGLVF_Ease(id, 0.0f), 0.0f, 1e-5f) << id;
        EXPECT_NEAR(VXGLVF_Ease(id, 1.0f), 1.0f, 1e-5f) << id;
    }
    // Ids outside 1 to 30 return x unchanged, so the comparison can be exact.
    for (int id : {0, 31, -1, 1000})
        EXPECT_EQ(VXGLVF_Ease(id, 0.3f), 0.3f) << id;
}

struct EaseCase {
    int id;
    float x;
    float value;
};

class EaseValue : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValue, MatchesCurve)
{
    EXPECT_NEAR(VXGLVF_Ease(GetParam().id, GetParam().x), GetParam().value, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, EaseValue,
                         ::testing::Values(EaseCase{24, 0.25f, -0.0996818f}, EaseCase{29, 0.5f, 0.765625f},
                                           EaseCase{2, 0.5f, 0.70710678f}, EaseCase{4, 0.5f, 0.25f},
                                           EaseCase{6, 0.75f, 0.875f}, EaseCase{9, 0.25f, 0.0625f},
                                           EaseCase{12, 0.75f, 0.96875f}, EaseCase{15, 0.25f, 0.015625f},
                                           EaseCase{17, 0.5f, 0.96875f}, EaseCase{20, 1.0f, 1.0f},
                                           EaseCase{28, 0.5f, 0.234375f}, EaseCase{30, 0.25f, 0.1171875f},
                                           EaseCase{26, 0.5f, 1.015625f}, EaseCase{25, 0.5f, -0.015625f}));

// The curves key-frame interpolation defines alike are the base library's,
// each under the transitions' own id.
TEST(Ease, SharedCurvesAreTheBaseLibrarys)
{
    namespace ease = vx::ease;
    // Ids without an entry, such as 1, 6 and 18, are not compared with the base library here.
    const struct {
        int id;
        float (*curve)(float);
    } cases[] = {
        {2, ease::SineOut},     {3, ease::SineInOut},  {4, ease::QuadIn},      {5, ease::QuadOut},
        {7, ease::CubicIn},     {8, ease::CubicOut},   {9, ease::CubicInOut},  {10, ease::QuartIn},
        {11, ease::QuartOut},   {12, ease::QuartInOut}, {13, ease::QuintIn},   {14, ease::QuintOut},
        {15, ease::QuintInOut}, {16, ease::ExpoIn},    {17, ease::ExpoOut},    {19, ease::CircIn},
        {28, ease::BounceIn},   {29, ease::BounceOut}, {30, ease::BounceInOut},
    };
    // The -0.5 checks that both sides also agree below the normal range. Equality is exact, so
    // even a differently rounded formula would fail.
    for (float x : {-0.5f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f}) {
        for (const auto& c : cases)
            EXPECT_EQ(VXGLVF_Ease(c.id, x), c.curve(x)) << "id " << c.id << " x " << x;
        EXPECT_EQ(VXGLVF_BounceOut(x), ease::BounceOut(x)) << x;
    }
}

} // namespace
