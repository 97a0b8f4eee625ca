// Every uniform of each generated background and shape is active in its
// linked program: the source reads it, so the value its service binds can
// change the picture (a uniform the compiler drops would be a dead control).
// A class that derives values on the CPU (VXGLVFCatalogDerived.h) has its
// array declared too, and a value it derives from counts as read
// (CatalogDerivedValues checks that each one changes the array).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GLChainTest.h"
#include "ShaderTestSupport.h"
#include "VXGLVFCatalogDerived.h"
#include "VXGLVFCatalogRow.h"

namespace vxtest {
namespace {

using GeneratorUniformsActive = GLChainTest;

TEST_F(GeneratorUniformsActive, EveryUniformOfEveryRowIsActive)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        if (row.family != EVXGLVF_FAMILY_BACKGROUND && row.family != EVXGLVF_FAMILY_SHAPE)
            continue;
        std::string source;
        ASSERT_EQ(ShaderLib()->LoadSource(source, row.shader, 0), 1) << row.key;
        std::vector<std::pair<std::string, std::string>> uniforms;
        for (const STVXGLVF_UNIFORM_ROW& value : row.Values())
            if (value.bound)
                uniforms.push_back({VXGLVF_UniformTypeName(value.kind), value.name});
        const STVXGLVF_DERIVED_ROW* derived = VXGLVF_FindDerivedRow(row.typeId);
        std::vector<std::pair<std::string, std::string>> declared = uniforms;
        if (derived)
            declared.push_back({"float", std::string(kVXGLVFDerivedName) + "[" + std::to_string(derived->count) + "]"});
        const auto derivedFrom = [derived](const std::string& name) {
            for (int k = 0; derived && k < derived->readCount; ++k)
                if (name == derived->reads[k])
                    return true;
            return false;
        };
        std::string log;
        const GLuint program =
            LinkProgram(Text(ShaderLib()->GetVertexShader()), GeneratedProgram(*ShaderLib(), declared, source), &log);
        ASSERT_NE(program, 0u) << row.key << "\n" << log;
        for (const auto& [type, name] : uniforms)
            if (!derivedFrom(name))
                EXPECT_NE(glGetUniformLocation(program, ("vID0_" + name).c_str()), -1) << row.key << " " << name;
        if (derived)
            EXPECT_NE(glGetUniformLocation(program, (std::string("vID0_") + kVXGLVFDerivedName).c_str()), -1)
                << row.key;
        glDeleteProgram(program);
    }
}

} // namespace
} // namespace vxtest
