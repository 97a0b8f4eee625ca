// Program generation (the text a phase writes) and the program cache (shared
// programs, idle limit, failures never cached) on Mesa.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFChain.h"
#include "VXGLVFPhase.h"
#include "VXGLVFProgramCache.h"

namespace vxtest {
namespace {

constexpr uint32_t kSide = 8;

// The chains built here take their render pool and program cache from the one Manager, so two
// chains in a test can meet in the same program. A cache per chain would make the sharing test
// pointless.
class ProgramGeneration : public GLChainTest {
protected:
    std::unique_ptr<CVXGLVFChain> MakeChain()
    {
        return std::make_unique<CVXGLVFChain>(1.0f, 1.0f, Manager()->GetRendPool(), Manager()->GetProgramCache());
    }
    // input -> multiply -> output.
    std::unique_ptr<CVXGLVFChain> BuildMultiply(const FlatPicture& picture)
    {
        auto chain = MakeChain();
        CVXGLVFNode::Connect(chain->AddInput(picture.MakeInput(Manager()->GetRendPool())),
                             chain->AddEffect(new MultiplyTestEffect(0.5f)));
        // The tests read the phases, their source and their program straight after this call, with
        // no render in between, so the output has to be set before a chain is handed back.
        EXPECT_TRUE(chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));
        return chain;
    }
};

TEST_F(ProgramGeneration, IdenticalChainsShareOneProgram)
{
    FlatPicture picture(kSide, kSide, 1, 2, 3, 255);
    auto first = BuildMultiply(picture);
    auto second = BuildMultiply(picture);
    // Both are bare pointers into their chains. The phase behind b goes with the second chain at
    // the reset below, so only a may be used after it.
    const CVXGLVFPhase* a = first->GetPhases().back().get();
    const CVXGLVFPhase* b = second->GetPhases().back().get();
    EXPECT_EQ(a->GetKey(), b->GetKey());
    ASSERT_NE(a->GetProgram(), nullptr);
    EXPECT_EQ(a->GetProgram(), b->GetProgram());
    // One reference for each chain that uses the program: 2 with both alive, 1 once the second is
    // gone.
    EXPECT_EQ(a->GetProgram()->m_nRefs, 2);
    second.reset();
    EXPECT_EQ(a->GetProgram()->m_nRefs, 1);
}

TEST_F(ProgramGeneration, PrefixesAndUniformsPerNode)
{
    FlatPicture picture(kSide, kSide, 1, 2, 3, 255);
    auto chain = BuildMultiply(picture);
    const std::string& source = chain->GetPhases().back()->GetSource();
    EXPECT_EQ(source.find("VXPFIX"), std::string::npos);
    // The multiply node's uniform is declared and used under its prefix.
    const size_t declared = source.find("uniform vec4 vID");
    // Going on without a match would not fail cleanly: npos + 13 wraps round to 12, and the name
    // would be cut from unrelated text.
    ASSERT_NE(declared, std::string::npos);
    // "uniform vec4 " is 13 characters long, so the name starts at declared + 13, on its vID
    // prefix, and runs up to the semicolon.
    const std::string name = source.substr(declared + 13, source.find(';', declared) - declared - 13);
    EXPECT_NE(name.find("_Factor"), std::string::npos);
    // The name cut from the declaration must be the very one the function body multiplies by; a
    // prefix applied in only one of the two places fails here.
    EXPECT_NE(source.find("INPUT(tc) * " + name), std::string::npos);
    EXPECT_NE(source.find("uniform sampler2D tex_LKvID0;"), std::string::npos);
}

TEST_F(ProgramGeneration, TwoInputsAreNumbered)
{
    // Two inputs blended by one effect: INPUT1 and INPUT2, both undefined.
    class Blend : public SourceTestEffect {
    public:
        // A plain mean gives the same result whichever picture becomes INPUT1, so the pixel check
        // doesn't depend on the numbering.
        Blend() : SourceTestEffect(9010, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn 0.5 * (INPUT1(tc) + INPUT2(tc));\n}\n") {}
        int GetInputCount() const override { return 2; }
    };
    FlatPicture dark(kSide, kSide, 0, 0, 0, 255);
    FlatPicture light(kSide, kSide, 255, 255, 255, 255);
    auto chain = MakeChain();
    CVXGLVFNode* blend = chain->AddEffect(new Blend());
    CVXGLVFNode::Connect(chain->AddInput(dark.MakeInput(Manager()->GetRendPool())), blend);
    CVXGLVFNode::Connect(chain->AddInput(light.MakeInput(Manager()->GetRendPool())), blend);
    // Linear output keeps the mean readable as 0.5 * 255 = 127.5. Encoded as sRGB the same value
    // would come out near 188.
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_LINEAR, nullptr));
    const std::string& source = chain->GetPhases().back()->GetSource();
    // Each input reaches the blend through its conversions in this phase.
    for (const char* text : {"#define INPUT1 vID", "#define INPUT2 vID", "#undef INPUT1\n", "#undef INPUT2\n",
                             "uniform sampler2D tex_LKvID0;", "uniform sampler2D tex_LKvID1;"})
        EXPECT_NE(source.find(text), std::string::npos) << text;

    RenderTarget target(kSide, kSide);
    ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kSide, kSide));
    // Half of white in linear light, output linear: 127 or 128.
    const std::vector<uint8_t> pixels = target.Read();
    EXPECT_NEAR(pixels[0], 127.5, 1.0);
    // Both inputs are opaque, so the mean of their alphas is still 1.
    EXPECT_EQ(pixels[3], 255);
}

// Each test makes a cache of its own instead of using the Manager's, so the counts start from zero
// and hold only that test's programs.
class ProgramCache : public GLChainTest {
protected:
    static constexpr const char* kVertex = "#version 150\nin vec2 position;\nvoid main() { gl_Position = vec4(position, 0.0, 1.0); }\n";
    // The number is written into the text, so each n gives a different source to go with its own
    // key.
    static std::string Fragment(int n)
    {
        return "#version 150\nout vec4 c;\nvoid main() { c = vec4(" + std::to_string(n) + ".0); }\n";
    }
};

TEST_F(ProgramCache, SharesByKeyAndKeepsIdleProgramsUpToTheLimit)
{
    CVXGLVFProgramCache cache;
    std::vector<CVXGLVFMDVertObj*> programs;
    // The bound is inclusive on purpose: it makes one program more than may wait idle.
    for (int i = 0; i <= static_cast<int>(CVXGLVFProgramCache::kIdleLimit); ++i) {
        programs.push_back(cache.GetProgram(kVertex, Fragment(i), "k" + std::to_string(i)));
        ASSERT_NE(programs.back(), nullptr);
    }
    EXPECT_EQ(cache.GetProgram(kVertex, Fragment(0), "k0"), programs[0]);
    EXPECT_EQ(programs[0]->m_nRefs, 2);
    // Gives back the extra reference just taken, so that one release each in the loop below brings
    // every program to zero.
    cache.ReleaseProgram(programs[0]);
    for (CVXGLVFMDVertObj* program : programs)
        cache.ReleaseProgram(program);
    // 101 released: the last one found 100 waiting and went at once.
    EXPECT_EQ(cache.GetIdleCount(), CVXGLVFProgramCache::kIdleLimit);
    // The total counts waiting programs too; being equal to the idle count, it shows that none is
    // still in use and the surplus one is gone.
    EXPECT_EQ(cache.GetProgramCount(), CVXGLVFProgramCache::kIdleLimit);
    // A waiting program comes back as it was.
    CVXGLVFMDVertObj* again = cache.GetProgram(kVertex, Fragment(1), "k1");
    EXPECT_EQ(again->m_nRefs, 1);
    // k1 was released early enough to be among those waiting. Taking it again moves it out of the
    // idle list, hence one less.
    EXPECT_EQ(cache.GetIdleCount(), CVXGLVFProgramCache::kIdleLimit - 1);
    cache.ReleaseProgram(again);
}

TEST_F(ProgramCache, InstancesAreReusedUnderTheKey)
{
    CVXGLVFProgramCache cache;
    CVXGLVFMDVertObj* program = cache.GetProgram(kVertex, Fragment(1), "one");
    ASSERT_NE(program, nullptr);
    const uint32_t first = cache.TakeInstance(program);
    // The first taker gets the program's own GL name; a further link is needed only while that one
    // is out.
    EXPECT_EQ(first, program->m_nProgram);
    // A second user while the first draws gets its own linked instance.
    const uint32_t second = cache.TakeInstance(program);
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first);
    cache.PutInstance(program, second);
    cache.PutInstance(program, first);
    // Returned instances wait on the program's free list, the original and the extra one alike.
    EXPECT_EQ(program->m_free.size(), 2u);
    cache.ReleaseProgram(program);
}

TEST_F(ProgramCache, FailuresAreNotCached)
{
    CVXGLVFProgramCache cache;
    EXPECT_EQ(cache.GetProgram(kVertex, "#version 150\nvoid main() { broken }\n", "bad"), nullptr);
    EXPECT_EQ(cache.GetProgram(kVertex, "", "empty"), nullptr);
    // Links fail too: the fragment output is never written by a main.
    EXPECT_EQ(cache.GetProgram(kVertex, "#version 150\nout vec4 c;\nvec4 f() { return vec4(1.0); }\n", "nomain"),
              nullptr);
    // Counted after three failed requests under three different keys: none may leave an entry
    // behind.
    EXPECT_EQ(cache.GetProgramCount(), 0u);
    // GL never names a shader 0, so 0 can stand for failure.
    EXPECT_EQ(CVXGLVFProgramCache::CompileShader("#version 150\nvoid main() { x }\n", GL_FRAGMENT_SHADER), 0u);
}

} // namespace
} // namespace vxtest
