// Program texts laid out the way the chain generates them, for the tests of
// the shader pack's sources: the fragment header, the uniform declarations,
// one phase input "LKvID0", one node "vID0" whose source has "VXPFIX"
// replaced, and the footer. Test thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "VXData.h"
#include "VXGLVFShaderLib.h"

namespace vxtest {

inline std::string Text(const CVXData& data)
{
    return std::string(reinterpret_cast<const char*>(data.m_pData), static_cast<size_t>(data.m_nLength));
}

inline std::string ReplacePrefix(std::string source, const std::string& prefix)
{
    for (size_t at = 0; (at = source.find("VXPFIX", at)) != std::string::npos; at += prefix.size())
        source.replace(at, 6, prefix);
    return source;
}

// uniforms: {GLSL type, bare name} of the node, declared under its prefix.
inline std::string GeneratedProgram(const CVXGLVFShaderLib& library,
                                    const std::vector<std::pair<std::string, std::string>>& uniforms,
                                    const std::string& nodeSource)
{
    std::string text = Text(library.GetFragmentHeader());
    for (const auto& [type, name] : uniforms)
        text += "uniform " + type + " vID0_" + name + ";\n";
    text += "uniform sampler2D tex_LKvID0;\nvec4 LKvID0(vec2 tc) {\n\tvec4 tmp = tex2D(tex_LKvID0, tc);\n"
            "\treturn tmp;\n}\n\n";
    text += "#define INPUT LKvID0\n\n#define FUNCNAME vID0\n";
    text += ReplacePrefix(nodeSource, "vID0");
    text += "#undef FUNCNAME\n#undef INPUT\n\n#define INPUT vID0\n";
    text += Text(library.GetFooter());
    return text;
}

} // namespace vxtest
