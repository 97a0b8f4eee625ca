// Every catalogue class in a real chain on Mesa: it compiles and links in a
// one-node chain (two inputs where it takes two) and draws. Sources come from
// the shipped pack where it has them, else from a stub made from the row
// that reads every uniform and sampler, in a private pack; programs go to a
// private cache, so no stub reaches the manager's.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "ShaderPackCopy.h"
#include "VXGLVFCatalogEffects.h"
#include "VXGLVFChain.h"
#include "VXGLVFProgramCache.h"

namespace vxtest {
namespace {

constexpr uint32_t kCatalogueWidth = 16;
constexpr uint32_t kCatalogueHeight = 8;

// A source that reads every uniform and sampler of the row (the chain
// declares them) and passes its first input on.
std::string StubSource(const STVXGLVF_EFFECT_ROW& row)
{
    std::string body = "vec4 FUNCNAME(vec2 tc)\n{\n\tfloat s = 0.0;\n";
    for (const STVXGLVF_UNIFORM_ROW& value : row.Values()) {
        if (!value.bound)
            continue;
        const std::string name = std::string("VXPFIX_") + value.name;
        switch (value.kind) {
        case EVXGLVF_U_BOOL: body += "\ts += " + name + " ? 1.0 : 0.0;\n"; break;
        case EVXGLVF_U_INT:
        case EVXGLVF_U_FLOAT: body += "\ts += float(" + name + ");\n"; break;
        case EVXGLVF_U_SAMPLER: body += "\ts += texture(" + name + ", tc).a;\n"; break;
        default: body += "\ts += " + name + ".x;\n"; break;
        }
    }
    body += row.inputs == 2 ? "\treturn INPUT1(tc) * 0.5 + INPUT2(tc) * 0.5 + vec4(s * 0.0);\n}\n"
                            : "\treturn INPUT(tc) + vec4(s * 0.0);\n}\n";
    return body;
}

// The shipped pack's catalogue sources, where it has them, else the stubs.
std::map<std::string, std::optional<std::string>> CatalogueSources(const char* leaveOut = nullptr)
{
    std::map<std::string, std::optional<std::string>> sources;
    CVXResDataLoader* loader = VXI_CreateResLoader();
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        if (!row.shader)
            continue;
        CVXData data;
        if (loader && loader->LoadStream(EVX_RES_TYPE_SHADER, row.shader, &data))
            sources[row.shader] = std::string(reinterpret_cast<const char*>(data.m_pData), data.m_nLength);
        else
            sources[row.shader] = StubSource(row);
    }
    if (leaveOut)
        sources[leaveOut] = std::nullopt;
    return sources;
}

class EffectCatalogueChain : public GLChainTest {
protected:
    void SetUp() override
    {
        GLChainTest::SetUp();
        m_pPrevious = VXGLVF_GetShaderLib();
    }
    void TearDown() override
    {
        VXGLVF_SetShaderLib(m_pPrevious);
        m_pLibrary.reset();
        m_pPack.reset();
        GLChainTest::TearDown();
    }
    // Binds the chain to a pack of the catalogue sources (leaveOut missing).
    void UsePack(const char* leaveOut = nullptr)
    {
        m_pPack = std::make_unique<ShaderPackCopy>(CatalogueSources(leaveOut));
        m_pLibrary = std::make_unique<CVXGLVFShaderLib>(m_pPack->Loader());
        ASSERT_EQ(m_pLibrary->LoadCoreSources(), 1);
        VXGLVF_SetShaderLib(m_pLibrary.get());
    }
    // A one-node chain of effect, built as its service builds it.
    std::unique_ptr<CVXGLVFChain> MakeChain(CVXGLVFCatalogEffect* effect)
    {
        effect->SetFlags(effect->Row().flags);
        effect->BindUniforms();
        effect->AppendServiceSamplers();
        auto chain = std::make_unique<CVXGLVFChain>(
            static_cast<float>(kCatalogueWidth), static_cast<float>(kCatalogueHeight), Manager()->GetRendPool(),
            &m_cache);
        CVXGLVFNode* node = chain->AddEffect(effect);
        for (int i = 0; i < effect->GetInputCount(); ++i)
            CVXGLVFNode::Connect(chain->AddInput(m_picture.MakeInput(Manager()->GetRendPool())), node);
        return chain;
    }
    bool Draws(CVXGLVFChain& chain)
    {
        if (!chain.SetOutput(VXGLVF_GAMMA_SRGB, nullptr))
            return false;
        RenderTarget target(kCatalogueWidth, kCatalogueHeight);
        return chain.RenderToTarget(target.FrameBuffer(), 0, 0, kCatalogueWidth, kCatalogueHeight);
    }
    CVXGLVFEFParam* Store(const STVXGLVF_EFFECT_ROW& row)
    {
        return row.hook == EVXGLVF_HOOK_OVERLAY ? nullptr : &m_stores[row.typeId];
    }

    CVXGLVFProgramCache m_cache;
    std::map<int, CVXGLVFEFParam> m_stores;
    const FlatPicture m_picture{kCatalogueWidth, kCatalogueHeight, 40, 120, 200, 255};

private:
    CVXGLVFShaderLib* m_pPrevious = nullptr;
    std::unique_ptr<ShaderPackCopy> m_pPack;
    std::unique_ptr<CVXGLVFShaderLib> m_pLibrary;
};

TEST_F(EffectCatalogueChain, EveryClassCompilesLinksAndDraws)
{
    ASSERT_NO_FATAL_FAILURE(UsePack());
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        SCOPED_TRACE(row.key);
        auto chain = MakeChain(new CVXGLVFCatalogEffect(row, Store(row)));
        EXPECT_TRUE(Draws(*chain));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// Overlay copies core source 9 and, without a store, refreshes nothing.
TEST_F(EffectCatalogueChain, OverlayDrawsTheCoreSourceAndRefreshesNothing)
{
    ASSERT_NO_FATAL_FAILURE(UsePack());
    auto* overlay = new CVXGLVFOverlayEffect();
    std::string key;
    const std::string* source = overlay->GetShaderSource(key);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(*source, VXGLVF_DataText(*VXGLVF_GetShaderLib()->GetCoreSource(EVXGLVF_SRC_OVERLAY)));
    EXPECT_EQ(key, "23 ");
    EXPECT_EQ(overlay->RefreshParams(), 0);
    auto chain = MakeChain(overlay);
    EXPECT_TRUE(Draws(*chain));
}

// Program keys are type ids: two classes of the same tables but other
// sources get two programs; a second identical chain reuses its program.
TEST_F(EffectCatalogueChain, ProgramsAreKeptPerClass)
{
    ASSERT_NO_FATAL_FAILURE(UsePack());
    CVXGLVFEFParam first, second, third;
    auto stripes01 = MakeChain(new CVXGLVFStripes01Effect(&first));
    ASSERT_TRUE(Draws(*stripes01));
    const size_t one = m_cache.GetProgramCount();
    auto stripes02 = MakeChain(new CVXGLVFStripes02Effect(&second));
    ASSERT_TRUE(Draws(*stripes02));
    const size_t two = m_cache.GetProgramCount();
    EXPECT_GT(two, one);
    auto again = MakeChain(new CVXGLVFStripes01Effect(&third));
    ASSERT_TRUE(Draws(*again));
    EXPECT_EQ(m_cache.GetProgramCount(), two);
}

// A source the pack lacks: the class answers no source (it used to answer
// the text the node before it left in the shared buffer, compiled and cached
// under its own key). The chain fails, nothing is cached for it, and the
// other class is unaffected.
TEST_F(EffectCatalogueChain, MissingSourceFailsWithoutCachingAnotherText)
{
    ASSERT_NO_FATAL_FAILURE(UsePack("effects/image_adjust/blur.frag"));
    CVXGLVFEFParam other, blur, otherAgain;
    auto before = MakeChain(new CVXGLVFBeautify01Effect(&other));
    ASSERT_TRUE(Draws(*before));
    const size_t programs = m_cache.GetProgramCount();

    auto* missing = new CVXGLVFBlurEffect(&blur, int32_t{4}, STVXGLVF_VERTEX{16.0f, 8.0f});
    std::string key;
    EXPECT_EQ(missing->GetShaderSource(key), nullptr);
    auto failing = std::make_unique<CVXGLVFChain>(
        static_cast<float>(kCatalogueWidth), static_cast<float>(kCatalogueHeight), Manager()->GetRendPool(),
        &m_cache);
    CVXGLVFNode::Connect(failing->AddInput(m_picture.MakeInput(Manager()->GetRendPool())), failing->AddEffect(missing));
    EXPECT_FALSE(failing->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));
    EXPECT_EQ(m_cache.GetProgramCount(), programs);

    auto after = MakeChain(new CVXGLVFBeautify01Effect(&otherAgain));
    EXPECT_TRUE(Draws(*after));
    EXPECT_EQ(m_cache.GetProgramCount(), programs);
}

} // namespace
} // namespace vxtest
