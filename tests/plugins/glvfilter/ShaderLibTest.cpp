// CVXGLVFShaderLib: version pick, source loading by name and offset, and the
// core sources, over the shipped pack and over packs with a source left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "GLChainTest.h"
#include "ShaderPackCopy.h"
#include "ShaderTestSupport.h"
#include "VXGLVFShaderLib.h"
#include "VXResDataLoader.h"
#include "ZEColorPresetPalettes.h"

namespace {

using vxtest::GLChainTest;
using vxtest::ShaderPackCopy;

// Checks the shader library in three ways: how a driver's version text becomes a number, how
// sources are found and placed into a string, and what a failed load leaves behind. The parser and
// palette tests are plain ones, while the loading tests run on the GL fixture. Each test makes its
// own library and loader binding, so one test's loaded sources cannot hide another's failure. The
// last test bypasses the library and reads overlay texts straight from a loader.
struct VersionCase {
    const char* text;
    int version;
};

// The text has to begin with the number: "GLSL 4.50" gives 0, and whatever follows the number is
// ignored. The part after the point counts as a decimal fraction, so "4.5" and "4.50" both give
// 450.
TEST(ShaderLibVersion, LeadingNumberTimesHundred)
{
    const VersionCase cases[] = {
        {"1.30", 130},          {"1.40", 140},         {"1.50 NVIDIA via Cg compiler", 150},
        {"3.30", 330},          {"4.60 - Build 31.0", 460}, {"4.50", 450},
        {"1.20", 120},          {"4.5", 450},          {"", 0},
        {"GLSL 4.50", 0},
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(CVXGLVFShaderLib::ParseVersion(c.text), c.version) << c.text;
    EXPECT_EQ(CVXGLVFShaderLib::ParseVersion(nullptr), 0);
}

class ShaderLibTest : public GLChainTest {};

TEST_F(ShaderLibTest, LoadsEveryCoreSourceForTheDriver)
{
    CVXGLVFShaderLib library(VXI_GetResLoader());
    ASSERT_EQ(library.LoadCoreSources(), 1);
    EXPECT_GE(library.GetVersion(), 150);
    EXPECT_TRUE(library.IsLoaded());
    // Valid indices run from 0 to EVXGLVF_SRC_COUNT - 1; the count itself is one past the end and
    // must answer null.
    for (int i = 0; i < EVXGLVF_SRC_COUNT; ++i) {
        const CVXData* source = library.GetCoreSource(i);
        ASSERT_NE(source, nullptr) << CVXGLVFShaderLib::CoreSourceName(i);
        EXPECT_GT(source->m_nLength, 0) << CVXGLVFShaderLib::CoreSourceName(i);
    }
    EXPECT_EQ(library.GetCoreSource(EVXGLVF_SRC_COUNT), nullptr);
    // Generated nodes sample their input through tex2D, so the fragment header has to carry that
    // name.
    EXPECT_NE(std::strstr(reinterpret_cast<const char*>(library.GetFragmentHeader().m_pData), "tex2D"), nullptr);
    EXPECT_GT(library.GetVertexShader().m_nLength, 0);
    EXPECT_GT(library.GetFooter().m_nLength, 0);
    EXPECT_GT(library.GetComputeHeader().m_nLength, 0);
    EXPECT_FALSE(library.GetTexture1DSource().empty());
}

// The pack carries only the "150" texts: below 1.50 nothing loads, and
// nothing half-loaded is kept.
TEST_F(ShaderLibTest, VersionsWithoutTheirSourcesFail)
{
    for (const char* text : {"1.20", "1.30", "1.40"}) {
        CVXGLVFShaderLib library(VXI_GetResLoader());
        EXPECT_EQ(library.LoadCoreSourcesFor(text), 0) << text;
        EXPECT_FALSE(library.IsLoaded());
        EXPECT_EQ(library.GetComputeHeader().m_nLength, 0);
        EXPECT_EQ(library.GetFragmentHeader().m_nLength, 0);
    }
    // A 3.30 driver is served by the "150" texts, yet GetVersion keeps the driver's own 330 rather
    // than the version of the texts picked.
    CVXGLVFShaderLib library(VXI_GetResLoader());
    EXPECT_EQ(library.LoadCoreSourcesFor("3.30"), 1);
    EXPECT_EQ(library.GetVersion(), 330);
}

TEST_F(ShaderLibTest, LoadSourcePlacesTheTextAtTheOffset)
{
    CVXGLVFShaderLib library(VXI_GetResLoader());
    std::string whole;
    ASSERT_EQ(library.LoadSource(whole, "identity.frag", 0), 1);
    ASSERT_FALSE(whole.empty());

    // An offset past the end pads with NUL bytes: "ab" fills 0 and 1, zeros fill 2 to 4, and the
    // source starts at 5. The expected string is given its length, 5, because a plain literal
    // would end at the first NUL.
    std::string padded = "ab";
    ASSERT_EQ(library.LoadSource(padded, "identity.frag", 5), 1);
    EXPECT_EQ(padded, std::string("ab\0\0\0", 5) + whole);

    // An offset inside the text cuts it there before the source goes in, so "defgh" is gone
    // whatever the source's length.
    std::string replaced = "abcdefgh";
    ASSERT_EQ(library.LoadSource(replaced, "identity.frag", 3), 1);
    EXPECT_EQ(replaced, "abc" + whole);

    std::string appended = "x";
    ASSERT_EQ(library.LoadSource(appended, "text/enter/00.frag", appended.size()), 1);
    EXPECT_EQ(appended.front(), 'x');
    EXPECT_GT(appended.size(), 1u);
}

TEST_F(ShaderLibTest, MissingSourcesAnswerZeroAndChangeNothing)
{
    CVXGLVFShaderLib library(VXI_GetResLoader());
    std::string text = "kept";
    // Names are matched exactly, including case, and relative to the pack's root folder, so
    // putting the root's own name in front finds nothing.
    for (const char* name : {"footer.comp", "vs.130.vert", "Identity.frag", "VXESCData/identity.frag", ""})
        EXPECT_EQ(library.LoadSource(text, name, 0), 0) << name;
    EXPECT_EQ(library.LoadSource(text, nullptr, 0), 0);
    EXPECT_EQ(text, "kept");

    // Core sources exist only once loaded.
    EXPECT_EQ(library.CopyCoreSource(text, EVXGLVF_SRC_IDENTITY, 0), 0);
    ASSERT_EQ(library.LoadCoreSources(), 1);
    EXPECT_EQ(library.CopyCoreSource(text, -1, 0), 0);
    EXPECT_EQ(library.CopyCoreSource(text, EVXGLVF_SRC_COUNT, 0), 0);
    EXPECT_EQ(text, "kept");
    // Same offset rule as LoadSource: offset 2 keeps "ke" of "kept" and drops "pt".
    ASSERT_EQ(library.CopyCoreSource(text, EVXGLVF_SRC_IDENTITY, 2), 1);
    EXPECT_EQ(text, "ke" + vxtest::Text(*library.GetCoreSource(EVXGLVF_SRC_IDENTITY)));

    // Without a loader, both kinds of load answer 0.
    CVXGLVFShaderLib unbound(nullptr);
    EXPECT_EQ(unbound.LoadSource(text, "identity.frag", 0), 0);
    EXPECT_EQ(unbound.LoadCoreSources(), 0);
}

// Any missing text fails the whole load and keeps nothing, so no program is
// ever built from a partial set.
TEST_F(ShaderLibTest, AnyMissingSourceEmptiesTheLibrary)
{
    for (const char* name : {"resample.frag", "alpha_division.frag", "header.comp", "header.150.frag",
                             "vs.150.vert", "footer.frag", "texture1d.150.frag"}) {
        // The library reads through the pack's loader, so the pack is declared first and outlives
        // it.
        ShaderPackCopy pack({{name, std::nullopt}});
        CVXGLVFShaderLib library(pack.Loader());
        EXPECT_EQ(library.LoadCoreSources(), 0) << name;
        EXPECT_FALSE(library.IsLoaded()) << name;
        EXPECT_EQ(library.GetCoreSource(EVXGLVF_SRC_ALPHA_DIVISION), nullptr) << name;
        EXPECT_EQ(library.GetFragmentHeader().m_nLength, 0) << name;
        EXPECT_EQ(library.GetVertexShader().m_nLength, 0) << name;
        EXPECT_TRUE(library.GetTexture1DSource().empty()) << name;
    }
    // An unchanged copy must load, which shows that the failures above come from the missing entry
    // and not from the copying.
    ShaderPackCopy complete;
    CVXGLVFShaderLib library(complete.Loader());
    EXPECT_EQ(library.LoadCoreSources(), 1);
}

// The colour presets' table the overlays compile is the pop-up's palettes:
// sets 1-15 with their sizes, six entries a set, the unused ones repeating
// the last, set 0 left to the caller. Read from the shipped pack, as the
// chain reads it, for every overlay that picks colours from a preset.
TEST(ShaderPalettes, TheOverlaysCompileThePopupsPalettes)
{
    CVXResDataLoader* loader = VXI_CreateResLoader();
    ASSERT_NE(loader, nullptr);
    // Collects the numbers between opening and the first ");". The vec3 entries inside the table
    // close with ")," so they do not end it early. The word vec3 is removed first, or its 3 would
    // be read as a value. A missing table gives an empty list, which the size checks below then
    // catch.
    const auto numbers = [](const std::string& source, const std::string& opening) {
        std::vector<double> out;
        const size_t at = source.find(opening);
        if (at == std::string::npos)
            return out;
        const size_t end = source.find(");", at);
        std::string body = source.substr(at + opening.size(), end - at - opening.size());
        body = std::regex_replace(body, std::regex("vec3"), "");
        const std::regex number(R"([-0-9.]+)");
        for (auto it = std::sregex_iterator(body.begin(), body.end(), number); it != std::sregex_iterator(); ++it)
            out.push_back(std::strtod(it->str().c_str(), nullptr));
        return out;
    };
    for (const char* name : {"overlays/particle/magic_particles.frag", "overlays/deco/garland_01.frag",
                             "overlays/deco/particle_float_shape_01.frag", "overlays/deco/particle_float_shape_02.frag",
                             "overlays/deco/spurting_heart.frag"}) {
        SCOPED_TRACE(name);
        CVXData data;
        ASSERT_TRUE(loader->LoadStream(EVX_RES_TYPE_SHADER, name, &data));
        const std::string source = vxtest::Text(data);
        const std::vector<double> sizes = numbers(source, "VXPFIX_PALETTE_SIZES[16] = int[16](");
        const std::vector<double> colours = numbers(source, "VXPFIX_PALETTES[96] = vec3[96](");
        ASSERT_EQ(sizes.size(), 16u);
        // 16 sets of 6 colours with 3 channels each make 288 numbers.
        ASSERT_EQ(colours.size(), 16u * 6 * 3);
        EXPECT_EQ(sizes[0], 0);
        for (int set = 1; set < 16; ++set) {
            const SZE_COLOR_PRESET_PALETTE& palette = kZEColorPresetPalettes[set];
            EXPECT_EQ(sizes[size_t(set)], palette.count) << "set " << set;
            for (int i = 0; i < 6; ++i) {
                // Clamping the index gives the repeated entries: with a count of 4, entries 4 and
                // 5 are compared with colour 3.
                const uint32_t rgb = palette.colours[std::min(i, palette.count - 1)];
                // Red is the top byte, so the shifts are 16, 8 and 0. Set 2, entry 1, green is
                // number (2 * 6 + 1) * 3 + 1 = 40 of the flat list.
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(colours[size_t((set * 6 + i) * 3 + k)], ((rgb >> (16 - 8 * k)) & 0xFF) / 255.0, 1e-6)
                        << "set " << set << " entry " << i << " channel " << k;
            }
        }
    }
}

} // namespace
