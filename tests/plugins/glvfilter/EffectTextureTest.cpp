// The textured catalogue classes on Mesa: texture units after the phase's
// inputs, one per picture in phase order; wrap and filter per class; the
// sampler entries where their appender puts them; a picture the pack lacks
// drawn as one transparent texel; a kept object following a new choice.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "GLChainTest.h"
#include "VXGLVFCatalogEffects.h"
#include "VXGLVFTexture.h"
#include "VXImage.h"
#include "VXResMgr.h"

namespace vxtest {
namespace {

class EffectTexture : public GLChainTest {
protected:
    // Built as its service builds it.
    template <class Effect>
    std::unique_ptr<Effect> Make(int choice = 1)
    {
        auto effect = std::make_unique<Effect>(&m_stores.emplace_back());
        if (int32_t* value = effect->Int("choice"))
            *value = choice;
        effect->SetFlags(effect->Row().flags);
        effect->BindUniforms();
        effect->AppendServiceSamplers();
        return effect;
    }
    static GLint Parameter(const CVXGLVFXTexture* texture, GLenum name)
    {
        GLint value = -1;
        glBindTexture(GL_TEXTURE_2D, texture->m_nName);
        glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        glBindTexture(GL_TEXTURE_2D, 0);
        return value;
    }
    static int Samplers(const CVXGLVFEffect& effect, const char* name)
    {
        int count = 0;
        const CVXGLVFEFValues& table = effect.GetValues(EVXGLVF_U_SAMPLER);
        for (int i = 0; i < table.GetCount(); ++i)
            count += std::string(table.Get(i).GetName()) == name;
        return count;
    }

    std::list<CVXGLVFEFParam> m_stores;
};

TEST_F(EffectTexture, PicturesTakeTheUnitsAfterTheInputsInPhaseOrder)
{
    // Two inputs: unit 2, counter 3; then the next textured effect of the
    // phase takes 3.
    auto tile = Make<CVXGLVFBGTileBackgroundEffect>();
    auto halo = Make<CVXGLVFHaloEffect>();
    int unit = 2;
    tile->SetGLState(nullptr, &unit);
    EXPECT_EQ(*tile->Int("Tex1"), 2);
    halo->SetGLState(nullptr, &unit);
    EXPECT_EQ(*halo->Int("Tex1"), 3);
    EXPECT_EQ(unit, 4);

    // Petals take two units; a second call makes no new texture.
    auto petals = Make<CVXGLVFFlyingPetalsEffect>();
    unit = 3;
    petals->SetGLState(nullptr, &unit);
    EXPECT_EQ(*petals->Int("Tex1"), 3);
    EXPECT_EQ(*petals->Int("Tex2"), 4);
    EXPECT_EQ(unit, 5);
    const CVXGLVFXTexture* first = petals->GetTexture(0);
    const CVXGLVFXTexture* second = petals->GetTexture(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    unit = 3;
    petals->SetGLState(nullptr, &unit);
    EXPECT_EQ(petals->GetTexture(0), first);
    EXPECT_EQ(petals->GetTexture(1), second);
    EXPECT_EQ(unit, 5);
    glActiveTexture(GL_TEXTURE0);
}

// After one input picture the progress circle shows its one picture on
// unit 1.
TEST_F(EffectTexture, ProgressCircleShowsItsPictureOnTheUnitAfterOneInput)
{
    auto circle = Make<CVXGLVFShapeProgressCircleEffect>();
    int unit = 1;
    circle->SetGLState(nullptr, &unit);
    EXPECT_EQ(*circle->Int("Tex1"), 1);
    EXPECT_EQ(unit, 2);
    EXPECT_EQ(circle->GetLoadedPicture(0), 346);
    GLint bound = 0;
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), circle->GetTexture(0)->m_nName);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

TEST_F(EffectTexture, WrapAndFilterAreTheClasses)
{
    struct Case {
        std::unique_ptr<CVXGLVFCatalogEffect> effect;
        GLint wrap, filter;
    };
    Case cases[] = {
        {Make<CVXGLVFBGTileBackgroundEffect>(), GL_CLAMP_TO_EDGE, GL_NEAREST},
        {Make<CVXGLVFBGMarbleEffect>(), GL_CLAMP_TO_EDGE, GL_LINEAR},
        {Make<CVXGLVFHalo02Effect>(), GL_REPEAT, GL_LINEAR},
        {Make<CVXGLVFGrungeVignetteEffect>(), GL_CLAMP_TO_EDGE, GL_LINEAR},
        {Make<CVXGLVFFlyingPetalsEffect>(), GL_CLAMP_TO_EDGE, GL_NEAREST},
        {Make<CVXGLVFShapeProgressCircleEffect>(), GL_REPEAT, GL_NEAREST},
        {Make<CVXGLVFColorLookupTableEffect>(), GL_CLAMP_TO_EDGE, GL_LINEAR},
        {Make<CVXGLVFBumpMappingSeamlessEffect>(), GL_CLAMP_TO_EDGE, GL_LINEAR},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.effect->Row().key);
        int unit = 1;
        c.effect->SetGLState(nullptr, &unit);
        for (int k = 0; k < static_cast<int>(c.effect->Row().textures.size()); ++k) {
            const CVXGLVFXTexture* texture = c.effect->GetTexture(k);
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->m_nInternalFormat, static_cast<uint32_t>(GL_SRGB8_ALPHA8));
            EXPECT_EQ(Parameter(texture, GL_TEXTURE_WRAP_S), c.wrap);
            EXPECT_EQ(Parameter(texture, GL_TEXTURE_WRAP_T), c.wrap);
            EXPECT_EQ(Parameter(texture, GL_TEXTURE_MIN_FILTER), c.filter);
            EXPECT_EQ(Parameter(texture, GL_TEXTURE_MAG_FILTER), c.filter);
            // Never a zero-size texture, also for a picture the pack lacks.
            EXPECT_GE(texture->m_size.width, 1u);
            EXPECT_GE(texture->m_size.height, 1u);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

// The constructor appends the samplers of the four textured backgrounds and
// the petals; the service those of the other textured classes.
TEST_F(EffectTexture, SamplerEntriesComeFromTheirAppenderOnce)
{
    int textured = 0;
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        if (!row.textures.size())
            continue;
        SCOPED_TRACE(row.key);
        ++textured;
        CVXGLVFEFParam param;
        CVXGLVFCatalogEffect effect(row, &param);
        const bool byConstructor = row.family == EVXGLVF_FAMILY_BACKGROUND || row.typeId == 80;
        EXPECT_EQ(Samplers(effect, "Tex1"), byConstructor ? 1 : 0);
        effect.BindUniforms();
        effect.AppendServiceSamplers();
        EXPECT_EQ(Samplers(effect, "Tex1"), 1);
        EXPECT_EQ(Samplers(effect, "Tex2"), row.typeId == 80 ? 1 : 0);
    }
    EXPECT_EQ(textured, 13);
}

// A kept object takes a new choice through RefreshParams and shows the new
// picture at its next SetGLState.
TEST_F(EffectTexture, KeptObjectFollowsANewChoice)
{
    auto kept = Make<CVXGLVFBGGrungeTextureEffect>(1);
    int unit = 1;
    kept->SetGLState(nullptr, &unit);
    EXPECT_EQ(kept->GetLoadedPicture(0), 182);
    auto newest = std::make_unique<CVXGLVFBGGrungeTextureEffect>(kept->GetParam());
    *newest->Int("choice") = 2;
    newest->BindUniforms();
    newest.reset();
    kept->RefreshParams();
    unit = 1;
    kept->SetGLState(nullptr, &unit);
    EXPECT_EQ(kept->GetLoadedPicture(0), 183);
    glActiveTexture(GL_TEXTURE0);
}

// The pack's pictures are BGRA in memory (QImage's ARGB32); the upload must
// keep every channel where it belongs, so a blue texel stays blue.
TEST_F(EffectTexture, PictureChannelsSurviveTheUpload)
{
    ASSERT_NE(VXI_CreateResMgr(), nullptr);
    // Choice 37 is a cyan and magenta gradient: strong blue and strong red.
    auto tile = Make<CVXGLVFBGTileBackgroundEffect>(37);
    int unit = 1;
    tile->SetGLState(nullptr, &unit);
    const int id = tile->GetLoadedPicture(0);
    ASSERT_EQ(id, 282);
    const CVXGLVFXTexture* texture = tile->GetTexture(0);
    ASSERT_NE(texture, nullptr);

    CVXImage image;
    ASSERT_NE(image.Load(id, 0, nullptr), 0);
    const ST_SIZE size = image.GetSize();
    int bytes = 0;
    const unsigned char* bgra = image.LockDataPtr(bytes);
    ASSERT_NE(bgra, nullptr);
    ASSERT_GE(bytes, size.width * size.height * 4);
    std::vector<unsigned char> rgba(static_cast<size_t>(size.width) * size.height * 4);
    glBindTexture(GL_TEXTURE_2D, texture->m_nName);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);

    size_t mismatches = 0, blue = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        mismatches += rgba[i] != bgra[i + 2] || rgba[i + 1] != bgra[i + 1] || rgba[i + 2] != bgra[i] ||
                      rgba[i + 3] != bgra[i + 3];
        blue += bgra[i] >= bgra[i + 2] + 32 && rgba[i + 2] >= rgba[i] + 32;
    }
    image.UnLockDataPtr();
    EXPECT_EQ(mismatches, 0u);
    EXPECT_GT(blue, 0u) << "picture " << id << " has no clearly blue texel to check";
    glActiveTexture(GL_TEXTURE0);
}

} // namespace
} // namespace vxtest
