// Texture uploads on Mesa: RGB data keeps its channels in either byte order,
// making a texture leaves every unit's binding alone (so YCbCr planes made one
// after another all stay bound), and an effect texture takes a new pixel type
// or internal format on upload. Values are read back with glGetTexImage.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <vector>

#include "GLChainTest.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFTexture.h"
#include "VXGLVFYCbCrInput.h"

namespace vxtest {
namespace {

// Uploads small known pixel patterns through the texture classes and compares what GL then holds,
// byte for byte, with what went in. Patterns come from builders such as RgbPixels and Bytes, go up
// by one of several creation or upload paths, and come back through ReadTexture. A second group of
// tests fills several units with marker textures, makes new textures and checks that no unit's
// binding or the active unit moved. All of it works on the GL state of the base fixture's context,
// which outlives a single check, so tests put the active unit back to 0 when they finish.
class TextureUpload : public GLChainTest {};

// The level-0 texels of texture as format/type, into exactly bytes bytes.
std::vector<uint8_t> ReadTexture(GLuint texture, GLenum format, GLenum type, size_t bytes)
{
    // The caller's size has to match what format and type produce for the whole level, because GL
    // writes straight into this buffer without knowing its length.
    std::vector<uint8_t> texels(bytes);
    // The old binding is remembered and put back on the active unit, so a read in the middle of a
    // binding check does not disturb what is being checked.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, texture);
    // With GL's default pack alignment of 4, a 9-byte RGB row would be padded to 12, and two rows
    // would run to 21 bytes in an 18-byte buffer. The setting stays at 1 afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, type, texels.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    return texels;
}

// Copies the values' memory as it lies, in the machine's own byte order, which is how GL reads
// multi-byte client data by default. ReadTexture returns bytes too, so floats and halves can be
// compared with plain vector equality.
template <class T>
std::vector<uint8_t> Bytes(const std::vector<T>& values)
{
    std::vector<uint8_t> bytes(values.size() * sizeof(T));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

// ---------------------------------------------------------------------------
// RGB uploads: the data is R, G, B unless the BGR switch says B, G, R.

constexpr STVXGLVF_SIZE kRgbSize{3, 2}; // odd rows: 9 or 18 bytes, unpadded

// Six distinct pixels with distinct channels, in R, G, B order (or B, G, R).
std::vector<uint8_t> RgbPixels(GLenum type, bool bgr)
{
    std::vector<uint16_t> values;
    // Pixel 0 is 10, 20, 30 and pixel 5 is 210, 220, 230, so no two values in the image are equal
    // and a swapped channel or shifted row shows up as a mismatch.
    for (uint16_t pixel = 0; pixel < kRgbSize.width * kRgbSize.height; ++pixel) {
        const std::array<uint16_t, 3> rgb{uint16_t(10 + 40 * pixel), uint16_t(20 + 40 * pixel),
                                          uint16_t(30 + 40 * pixel)};
        // With bgr set, channel 0 takes rgb[2], so pixel 0 is stored as 30, 20, 10.
        for (int channel = 0; channel < 3; ++channel)
            values.push_back(rgb[bgr ? 2 - channel : channel]);
    }
    if (type == GL_UNSIGNED_SHORT) {
        // Multiplying by 257 maps the 8-bit range exactly onto the 16-bit one, since 255 * 257 is
        // 65535. The largest value here, 230, becomes 59110 and still fits.
        for (uint16_t& value : values)
            value = static_cast<uint16_t>(value * 257);
        return Bytes(values);
    }
    // Narrowing to bytes loses nothing because the largest value is 230.
    return std::vector<uint8_t>(values.begin(), values.end());
}

// The ways pixels can reach a texture: with the pooled texture's creation, by a separate upload
// after an empty creation, or the same two choices for an effect texture.
enum class RgbPath { Create, CreateThenUpload, EffectAllocate, EffectUpload };

// One row of the table. The bgr switch is both the order the test data is built in and the flag
// handed to the effect texture; the pooled texture's paths take no such flag, so their rows keep
// it at 0.
struct RgbCase {
    const char* name;
    uint32_t internalFormat;
    GLenum type;
    int bgr;
    RgbPath path;
};

class RgbUpload : public TextureUpload, public ::testing::WithParamInterface<RgbCase> {};

TEST_P(RgbUpload, KeepsRedGreenAndBlue)
{
    const RgbCase& c = GetParam();
    // The source follows the case's byte order, while the final comparison is against R, G, B
    // order, so a BGR row passes only if the upload swapped red and blue.
    const std::vector<uint8_t> data = RgbPixels(c.type, c.bgr != 0);
    // Both holders live outside the switch so that the texture still exists when it is read back
    // by name below.
    CVXGLVF2DTex pooled;
    std::unique_ptr<CVXGLVFXTexture> effect;
    GLuint name = 0;
    switch (c.path) {
    case RgbPath::Create:
        ASSERT_TRUE(pooled.Create(kRgbSize, c.internalFormat, data.data()));
        name = pooled.m_nName;
        break;
    case RgbPath::CreateThenUpload:
        ASSERT_TRUE(pooled.Create(kRgbSize, c.internalFormat, nullptr));
        pooled.Upload(0, 0, data.data(), static_cast<int>(kRgbSize.width));
        name = pooled.m_nName;
        break;
    case RgbPath::EffectAllocate:
    case RgbPath::EffectUpload:
        effect = std::make_unique<CVXGLVFXTexture>(c.internalFormat, 0, c.bgr, 0);
        if (c.path == RgbPath::EffectAllocate) {
            effect->Allocate(kRgbSize, data.data());
        } else {
            effect->Allocate(kRgbSize, nullptr);
            // This path names the pixel type explicitly, whereas the allocation with data above
            // has only the internal format to go by.
            effect->Upload(0, kRgbSize, c.internalFormat, c.type, data.data());
        }
        name = effect->m_nName;
        break;
    }
    ASSERT_NE(name, 0u);
    // Reading back in the upload's own type makes the comparison exact: 8-bit values survive a
    // round trip through 10-bit storage, and glGetTexImage returns sRGB texels as stored, without
    // converting them to linear.
    EXPECT_EQ(ReadTexture(name, GL_RGB, c.type, data.size()), RgbPixels(c.type, false)) << c.name;
    glActiveTexture(GL_TEXTURE0);
}

// Names become part of the test names, so they must be unique and contain only letters and digits
// here.
INSTANTIATE_TEST_SUITE_P(
    Table, RgbUpload,
    ::testing::Values(RgbCase{"Rgb8", GL_RGB8, GL_UNSIGNED_BYTE, 0, RgbPath::Create},
                      RgbCase{"Rgb8Upload", GL_RGB8, GL_UNSIGNED_BYTE, 0, RgbPath::CreateThenUpload},
                      RgbCase{"Srgb8", GL_SRGB8, GL_UNSIGNED_BYTE, 0, RgbPath::Create},
                      RgbCase{"Rgb10", GL_RGB10, GL_UNSIGNED_BYTE, 0, RgbPath::Create},
                      RgbCase{"Rgb16", GL_RGB16, GL_UNSIGNED_SHORT, 0, RgbPath::Create},
                      RgbCase{"Rgb16Upload", GL_RGB16, GL_UNSIGNED_SHORT, 0, RgbPath::CreateThenUpload},
                      RgbCase{"EffectRgb8", GL_RGB8, GL_UNSIGNED_BYTE, 0, RgbPath::EffectAllocate},
                      RgbCase{"EffectRgb8Bgr", GL_RGB8, GL_UNSIGNED_BYTE, 1, RgbPath::EffectAllocate},
                      RgbCase{"EffectRgb16Bgr", GL_RGB16, GL_UNSIGNED_SHORT, 1, RgbPath::EffectUpload}),
    [](const ::testing::TestParamInfo<RgbCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Making a texture leaves every unit's binding as it was.

class BindingsKept : public TextureUpload {
protected:
    static constexpr int kUnits = 4;
    // A unit other than 0, so code that simply resets the active unit to 0 is caught as well.
    static constexpr int kActive = 2;

    void SetUp() override
    {
        // The base fixture goes first because the GL calls below need its context.
        TextureUpload::SetUp();
        glGenTextures(kUnits, m_bound.data());
        for (int unit = 0; unit < kUnits; ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            // Binding a generated name creates the texture object, so each unit holds a different
            // non-zero name and a lost or swapped binding can be told apart.
            glBindTexture(GL_TEXTURE_2D, m_bound[unit]);
        }
        glActiveTexture(GL_TEXTURE0 + kActive);
    }
    void TearDown() override
    {
        // Units are cleared and unit 0 made active while the context still exists; the base
        // teardown comes last.
        for (int unit = 0; unit < kUnits; ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        glActiveTexture(GL_TEXTURE0);
        glDeleteTextures(kUnits, m_bound.data());
        TextureUpload::TearDown();
    }

    void ExpectBindingsKept(const char* what)
    {
        // The active unit is read before the loop, which changes it in order to query each unit.
        GLint active = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        EXPECT_EQ(active, GL_TEXTURE0 + kActive) << what;
        for (int unit = 0; unit < kUnits; ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            EXPECT_EQ(static_cast<GLuint>(bound), m_bound[unit]) << what << ", unit " << unit;
        }
        // Restores the starting state, so the next maker in a sequence is tested under the same
        // conditions.
        glActiveTexture(GL_TEXTURE0 + kActive);
    }

    std::array<GLuint, kUnits> m_bound{};
};

TEST_F(BindingsKept, WhileTexturesAreMade)
{
    const std::vector<uint8_t> texels(16 * 4, 0x7f);
    // Kept alive until checked: an effect texture's destructor unbinds its unit.
    CVXGLVF2DTex empty, filled;
    CVXGLVFFrmTex frame;
    std::unique_ptr<CVXGLVFXTexture> effect;
    // Order matters: the storage entry uses the effect texture that the entry before it makes. An
    // ASSERT inside a lambda leaves only that lambda, so the loop still goes on to check the
    // bindings.
    const std::pair<const char*, std::function<void()>> makers[] = {
        {"2-D texture", [&] { ASSERT_TRUE(empty.Create({4, 4}, GL_RGBA16F, nullptr)); }},
        {"2-D texture with data", [&] { ASSERT_TRUE(filled.Create({4, 4}, GL_RGBA8, texels.data())); }},
        {"frame texture", [&] { ASSERT_TRUE(frame.Create(4, 4)); }},
        {"effect texture", [&] { effect = std::make_unique<CVXGLVFXTexture>(GL_RGBA8, 1, 0, 1); }},
        {"effect texture storage", [&] { effect->Allocate({4, 4}, texels.data()); }},
    };
    for (const auto& [what, make] : makers) {
        make();
        ExpectBindingsKept(what);
    }
}

TEST_F(BindingsKept, WhenThePoolMakesATexture)
{
    // A new pool has nothing to hand out again, so this request has to make a texture.
    CVXGLVFRendPool pool;
    CVXGLVF2DTex* texture = pool.Get2DTex({8, 8}, GL_RG16F);
    ASSERT_NE(texture, nullptr);
    ExpectBindingsKept("Get2DTex");
    pool.Clear();
}

// Three planes taken from a cold pool one after another all stay bound on
// their units with their own pixels.
TEST_F(TextureUpload, PlanarYCbCrPlanesAllStayBound)
{
    constexpr uint32_t kWidth = 8, kHeight = 4;
    STVXGLVF_YCBCR_FORMAT format;
    format.chromaSubsamplingX = 2;
    format.chromaSubsamplingY = 2;
    // Chroma is halved both ways: 32 luma bytes and 8 for each 4 x 2 chroma plane, 48 in all.
    const size_t lumaBytes = kWidth * kHeight, chromaBytes = lumaBytes / 4;
    std::vector<uint8_t> bytes(lumaBytes + 2 * chromaBytes);
    // Bytes run from 16 to 63 without repeats, so planes swapped between units cannot compare
    // equal.
    std::iota(bytes.begin(), bytes.end(), uint8_t(16));
    const uint8_t* planes[3] = {bytes.data(), bytes.data() + lumaBytes, bytes.data() + lumaBytes + chromaBytes};
    const size_t planeBytes[3] = {lumaBytes, chromaBytes, chromaBytes};

    CVXGLVFRendPool pool;
    {
        // The input is given the pool's address, so the enclosing scope ends it before the pool is
        // cleared.
        CVXGLVFYCbCrInput input(format, 0, VXGLVF_GAMMA_REC709, kWidth, kHeight, CVXGLVFYCbCrInput::kPlanar,
                                GL_UNSIGNED_BYTE, &pool);
        input.SetPixelData(planes, 3);
        constexpr int kFirstUnit = 1;
        int unit = kFirstUnit;
        input.SetGLState(nullptr, &unit);
        // The unit counter is advanced once per plane, from 1 to 4, which tells the next user
        // where free units start.
        ASSERT_EQ(unit, kFirstUnit + 3);
        for (int i = 0; i < 3; ++i) {
            glActiveTexture(GL_TEXTURE0 + kFirstUnit + i);
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            ASSERT_NE(bound, 0) << "plane " << i;
            const std::vector<uint8_t> expected(planes[i], planes[i] + planeBytes[i]);
            EXPECT_EQ(ReadTexture(static_cast<GLuint>(bound), GL_RED, GL_UNSIGNED_BYTE, planeBytes[i]), expected)
                << "plane " << i;
            // Each unit is emptied once checked, so no plane stays bound when the pool is cleared.
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        glActiveTexture(GL_TEXTURE0);
    }
    pool.Clear();
}

// ---------------------------------------------------------------------------
// Effect textures: the pixel type of each upload describes its data.

// Half-float bit patterns and their values.
constexpr uint16_t kHalf[] = {0x3800, 0x3400, 0xBC00, 0x4000, 0x3C00, 0x0000, 0x3A00, 0xC000};
// Each number is exact in both half and float, so no tolerance is needed. For example 0x3A00 has
// exponent 14 and mantissa one half, giving 1.5 * 2^(14 - 15) = 0.75.
constexpr float kValues[] = {0.5f, 0.25f, -1.0f, 2.0f, 1.0f, 0.0f, 0.75f, -2.0f};

// One upload onto a texture that may differ from it in internal format, pixel type or both.
struct TypeCase {
    const char* name;
    uint32_t madeAs;         // internal format the texture is made with
    bool allocateFirst;      // storage of the size exists before the upload
    uint32_t internalFormat; // of the upload
    GLenum type;             // of the upload
    GLenum readFormat;
};

class EffectUpload : public TextureUpload, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(EffectUpload, TakesThePixelTypeItIsGiven)
{
    const TypeCase& c = GetParam();
    const int channels = c.readFormat == GL_RGBA ? 4 : 2;
    // The same eight numbers fill a 4 x 1 texture with two channels or a 2 x 1 texture with four,
    // so the readback is 32 bytes of float either way.
    const STVXGLVF_SIZE size{static_cast<uint32_t>(std::size(kValues) / channels), 1};
    std::vector<float> floats(std::begin(kValues), std::end(kValues));
    const std::vector<uint8_t> data =
        c.type == GL_HALF_FLOAT ? Bytes(std::vector<uint16_t>(std::begin(kHalf), std::end(kHalf))) : Bytes(floats);

    CVXGLVFXTexture texture(c.madeAs, 1, 0, 0);
    if (c.allocateFirst)
        texture.Allocate(size, nullptr);
    texture.Upload(3, size, c.internalFormat, c.type, data.data());
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
    EXPECT_EQ(texture.m_nPixelType, c.type) << c.name;
    EXPECT_EQ(ReadTexture(texture.m_nName, c.readFormat, GL_FLOAT, sizeof(kValues)), Bytes(floats)) << c.name;

    // A second upload of the same kind replaces the texels in place.
    std::reverse(floats.begin(), floats.end());
    // Reversed in step with the floats, so the new texels differ from the old ones and a skipped
    // second upload would be noticed.
    std::vector<uint16_t> halves(std::rbegin(kHalf), std::rend(kHalf));
    const std::vector<uint8_t> again = c.type == GL_HALF_FLOAT ? Bytes(halves) : Bytes(floats);
    texture.Upload(3, size, c.internalFormat, c.type, again.data());
    EXPECT_EQ(ReadTexture(texture.m_nName, c.readFormat, GL_FLOAT, sizeof(kValues)), Bytes(floats)) << c.name;
    glActiveTexture(GL_TEXTURE0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EffectUpload,
    ::testing::Values(
        // The resampling weights: made half, first upload re-specifies the size.
        TypeCase{"HalfIntoHalf", GL_RG16F, false, GL_RG16F, GL_HALF_FLOAT, GL_RG},
        // Same size and format, new type only: the in-place path.
        TypeCase{"HalfIntoAllocatedFloat", GL_RG32F, true, GL_RG32F, GL_HALF_FLOAT, GL_RG},
        TypeCase{"FloatIntoAllocatedHalf", GL_RG16F, true, GL_RG16F, GL_FLOAT, GL_RG},
        // New internal format.
        TypeCase{"HalfFormatAfterFloat", GL_RG32F, true, GL_RG16F, GL_HALF_FLOAT, GL_RG},
        TypeCase{"FourChannelsAfterTwo", GL_RG32F, true, GL_RGBA32F, GL_FLOAT, GL_RGBA}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vxtest
