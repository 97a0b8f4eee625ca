#include "VXGLVFPhase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>

#include <glad/gl.h>

#include "VXGLVFAlphaEffect.h"
#include "VXGLVFFFixEffect.h"
#include "VXGLVFFlatInput.h"
#include "VXGLVFFrmBuffer.h"
#include "VXGLVFGammaEffect.h"
#include "VXGLVFInput.h"
#include "VXGLVFNode.h"
#include "VXGLVFProgramCache.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFResizeEffect.h"
#include "VXGLVFShaderLib.h"
#include "VXGLVFTexture.h"
#include "VXLog.h"

namespace {

// The kinds in the order the uniforms are declared (float arrays last).
constexpr EVXGLVF_UNIFORM kDeclarationOrder[] = {
    EVXGLVF_U_BOOL, EVXGLVF_U_INT,  EVXGLVF_U_FLOAT, EVXGLVF_U_VEC2,  EVXGLVF_U_VEC3,    EVXGLVF_U_VEC4,
    EVXGLVF_U_IVEC2, EVXGLVF_U_MAT3, EVXGLVF_U_IMAGE, EVXGLVF_U_SAMPLER, EVXGLVF_U_FLOATARRAY,
};

// Copies source with every "VXPFIX" replaced by prefix.
void AppendPrefixed(std::string& out, const std::string& source, const std::string& prefix)
{
    static const std::string kToken = "VXPFIX";
    size_t from = 0;
    for (size_t at; (at = source.find(kToken, from)) != std::string::npos; from = at + kToken.size()) {
        out.append(source, from, at - from);
        out += prefix;
    }
    out.append(source, from, std::string::npos);
}

// Whether programs can read a float's bits (floatBitsToUint) through the
// extension, which a 1.50 program must name; asked once of the driver.
bool HasBitEncoding()
{
    static const bool has = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
            if (name && std::strcmp(name, "GL_ARB_shader_bit_encoding") == 0)
                return true;
        }
        return false;
    }();
    return has;
}

bool ReadsAtItsPixel(const CVXGLVFNode* node)
{
    return node->IsInput() || node->GetEffect()->ReadsAtItsPixel();
}

// A held float array as the program's constant: nine significant digits
// give back each float exactly (the values are zero or normal), the point
// kept so that each is a float literal.
std::string ConstantArrayText(const std::string& name, const std::vector<float>& values)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(9);
    text << std::showpoint << "const float " << name << "[" << values.size() << "] = float[" << values.size() << "](";
    for (size_t i = 0; i < values.size(); ++i)
        text << (i ? ", " : "") << values[i];
    text << ");\n";
    return text.str();
}

// The values' bits, for the program's key.
std::string BitsText(const std::vector<float>& values)
{
    std::string text;
    for (float v : values) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        char part[12];
        snprintf(part, sizeof part, "%08x", static_cast<unsigned>(bits));
        text += part;
    }
    return text;
}

std::string Numbered(const char* format, size_t n)
{
    char text[32];
    snprintf(text, sizeof(text), format, static_cast<unsigned>(n));
    return text;
}

} // namespace

void VXGLVF_OrthoMatrix(VXMatrix4& m, float left, float top, float right, float bottom, float n, float f)
{
    m.Init();
    m.m[0] = 2.0f / (right - left);
    m.m[5] = -2.0f / (bottom - top);
    m.m[10] = -2.0f / (f - n);
    m.m[12] = -(left + right) / (right - left);
    m.m[13] = (top + bottom) / (bottom - top);
    m.m[14] = -(n + f) / (f - n);
    m.m[15] = 1.0f;
}

CVXGLVFPhase::CVXGLVFPhase(CVXGLVFNode* output, CVXGLVFRendPool* pool) : m_pOutput(output), m_pPool(pool)
{
    m_model.Identity();
    m_projection.Identity();
    output->m_pPhase = this;
}

CVXGLVFPhase::~CVXGLVFPhase()
{
    if (m_pKept)
        m_pPool->Put2DTex(m_pKept);
    if (m_pBoxedLast)
        m_pPool->Put2DTex(m_pBoxedLast);
    ReleaseOutside();
    if (m_pCache && m_pProgram)
        m_pCache->ReleaseProgram(m_pProgram);
}

bool CVXGLVFPhase::WriteInputSamplers(std::string& body)
{
    for (size_t i = 0; i < m_inputs.size(); ++i) {
        const std::string name = Numbered("LKvID%u", i);
        m_inputs[i]->m_pOutput->m_strPhaseInput = name;
        // An input written as transparent black keeps its uniforms (unused),
        // so that both programs of a split draw have the same ones.
        const bool clear = (m_nClearMask >> i & 1) != 0;
        const std::string written = clear ? name + "_whole" : name;
        if (clear) {
            body += "vec4 " + name + "(vec2 tc) {\n\treturn vec4(0.0);\n}\n\n";
            m_strKey += name + "(clear)";
        }
        if (m_inputs[i] == m_pFolded) {
            if (!WriteFolded(m_pFolded, 1, written, body))
                return false;
            continue;
        }
        const int colour = i < m_compiledConstants.size() ? m_compiledConstants[i] : -1;
        if (colour >= 0) {
            // A one-colour picture read at its texels is that colour: a
            // constant, which the compiler carries through the effects.
            std::string value;
            for (int c = 0; c < 4; ++c)
                value += std::string(c ? ", " : "") + ((colour >> c) & 1 ? "1.0" : "0.0");
            body += "vec4 " + name + "(vec2 tc) {\n\treturn vec4(" + value + ");\n}\n\n";
            m_strKey += name + "(one" + std::to_string(colour) + ")";
            continue;
        }
        if (!clear) {
            body += "uniform sampler2D tex_" + name + ";\nvec4 " + name + "(vec2 tc) {\n\tvec4 tmp = tex2D(tex_" +
                    name + ", tc);\n\treturn tmp;\n}\n\n";
            m_strKey += name;
        }
        auto value = std::make_unique<CVXGLVFEFValue>();
        value->SetName(name.c_str(), true);
        value->m_pValue = &m_samplerUnits[i];
        m_fixed.push_back({value.get(), -1});
        m_fixedValues.push_back(std::move(value));
    }
    return true;
}

std::vector<CVXGLVFPhase*> CVXGLVFPhase::FoldedPhases() const
{
    std::vector<CVXGLVFPhase*> folded;
    for (CVXGLVFPhase* phase = m_pFolded; phase; phase = phase->m_pFolded)
        folded.push_back(phase);
    return folded;
}

bool CVXGLVFPhase::ReadsOnlyFolded() const
{
    return m_inputs.empty() || (m_inputs.size() == 1 && m_pFolded == m_inputs[0]);
}

bool CVXGLVFPhase::WriteFolded(const CVXGLVFPhase* folded, size_t level, const std::string& name, std::string& body)
{
    // The phase it draws inside itself in turn comes first, under names of
    // its own level ("vFD0" the first level's nodes, "vF2D0" the second's).
    if (folded->m_pFolded) {
        const std::string inner = "LKvF" + std::to_string(level + 1) + "D";
        folded->m_pFolded->m_pOutput->m_strPhaseInput = inner;
        if (!WriteFolded(folded->m_pFolded, level + 1, inner, body))
            return false;
    }
    const std::vector<CVXGLVFNode*>& nodes = folded->m_nodes;
    const std::string prefix = level == 1 ? std::string("vFD") : "vF" + std::to_string(level) + "D";
    for (size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->m_strPrefix = prefix + std::to_string(i);
    for (CVXGLVFNode* node : nodes)
        if (!WriteFunction(node, body))
            return false;
    // Its own draw ran its rows downward when it read no phase (the texel at
    // tc held its pixel at the mirror of tc) and upward when it read one.
    body += "vec4 " + name + "(vec2 tc)\n{\n\tvec4 v = " + folded->m_pOutput->m_strPrefix +
            (folded->m_inputs.empty() ? "(vec2(tc.x, 1.0 - tc.y));\n" : "(tc);\n");
    // An 8-bit picture alone hands out its codes, their curve's values or
    // their quotients by alpha: zero or normal half floats of at most 255,
    // which the cut of the mantissa alone keeps.
    const auto* flat = nodes.size() == 1 ? dynamic_cast<const CVXGLVFFlatInput*>(nodes[0]->GetEffect()) : nullptr;
    if (flat && flat->GetComponentType() == GL_UNSIGNED_BYTE) {
        body += "\treturn uintBitsToFloat(floatBitsToUint(v) & 0xFFFFE000u);\n}\n\n";
        m_strKey += name + "(half8)";
        return true;
    }
    // The value its half-float texture kept, as Mesa's software renderer
    // converts: toward zero, subnormals on their steps of 2^-24, finite
    // values past the largest half float clamped to it, infinities kept,
    // NaNs made quiet with the top of their payload, the sign kept also
    // where the value falls to zero, as the reader's unfiltered read hands it
    // back (a GPU rounding to nearest differs by under a step of the half
    // float). The driver's min answers the bound for a NaN, so what is not
    // finite is its own bound; a NaN takes the subnormal path, whose
    // arithmetic makes it quiet, before the mantissa's cut. On llvmpipe this
    // costs a few hundredths of a six-level fold more than clamping what is
    // not finite, and less than the rounding on the bits as integers.
    body += "\tvec4 b = abs(v);\n"
            "\tvec4 a = min(b, mix(vec4(65504.0), b, not(lessThanEqual(b, vec4(3.40282347e38)))));\n"
            "\tvec4 steps = floor(a * 16777216.0) * (1.0 / 16777216.0);\n"
            "\tvec4 kept = mix(steps, a, greaterThanEqual(a, vec4(6.103515625e-05)));\n"
            "\treturn uintBitsToFloat((floatBitsToUint(kept) & 0xFFFFE000u) | (floatBitsToUint(v) & 0x80000000u));\n}\n\n";
    m_strKey += name + "(half16)";
    return true;
}

bool CVXGLVFPhase::WriteFunction(CVXGLVFNode* node, std::string& body)
{
    const size_t n = node->m_incoming.size();
    for (size_t j = 0; j < n; ++j) {
        const CVXGLVFNode* input = node->m_incoming[j];
        body += "#define INPUT";
        if (n > 1)
            body += std::to_string(j + 1);
        if (j < node->m_linkTypes.size() && node->m_linkTypes[j] == 1) {
            body += " " + input->m_strPhaseInput + "\n";
            m_strKey += input->m_strPhaseInput;
        } else if (j != 0 && input->HasFlag(VXGLVF_EF_COMPUTE)) {
            body += "(tc) CS_OUTPUT_VAL\n";
            m_strKey += "(tc)";
        } else {
            body += " " + input->m_strPrefix + "\n";
            m_strKey += input->m_strPrefix;
        }
    }
    if (n)
        body += "\n";
    body += "#define FUNCNAME " + node->m_strPrefix + "\n";
    m_strKey += node->m_strPrefix;
    if (node == m_pCompute) {
        const std::string& p = node->m_strPrefix;
        body += "#define NORMALIZE_TEXTURE_COORDS(tc) ((tc) * " + p + "_inv_output_size + " + p +
                "_output_texcoord_adjust)\n";
        m_strKey += "HasOP ";
    }
    const std::string* source = node->GetEffect()->GetShaderSource(m_strKey);
    if (!source || source->empty()) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFPhase::Compile: effect %d has no shader source", node->GetTypeId());
        return false;
    }
    AppendPrefixed(body, *source, node->m_strPrefix);
    body += "#undef FUNCNAME\n";
    m_strKey.append(" ").append(std::to_string(n)).append(" ");
    if (n == 1)
        body += "#undef INPUT\n";
    else
        for (size_t k = 1; k <= n; ++k)
            body += "#undef INPUT" + std::to_string(k) + "\n";
    body += "\n";
    return true;
}

void CVXGLVFPhase::WriteUniformDeclarations(const std::vector<CVXGLVFNode*>& nodes, size_t& held, std::string& header)
{
    for (CVXGLVFNode* node : nodes) {
        const CVXGLVFEffect* effect = node->GetEffect();
        for (EVXGLVF_UNIFORM kind : kDeclarationOrder) {
            const CVXGLVFEFValues& table = effect->GetValues(kind);
            if (table.GetCount() == 0)
                continue;
            CVXGLVFMDValues values{node->m_strPrefix, {}};
            for (int i = 0; i < table.GetCount(); ++i) {
                const CVXGLVFEFValue& value = table.Get(i);
                if (kind == EVXGLVF_U_FLOATARRAY && (value.m_nFlags & CVXGLVFEFValue::kConstantWhileHeld) &&
                    held++ < m_compiledHeld.size() && !m_compiledHeld[held - 1].empty()) {
                    const std::string name = node->m_strPrefix + "_" + value.GetName();
                    header += ConstantArrayText(name, m_compiledHeld[held - 1]);
                    m_strKey += name + "=" + BitsText(m_compiledHeld[held - 1]);
                    continue;
                }
                header.append("uniform ").append(VXGLVF_UniformTypeName(kind)).append(" ");
                header.append(node->m_strPrefix).append("_").append(value.GetName());
                if (kind == EVXGLVF_U_FLOATARRAY)
                    header.append("[").append(std::to_string(value.m_nCount)).append("]");
                header += ";\n";
                values.entries.push_back({&value, -1});
            }
            m_maps[kind].push_back(std::move(values));
        }
    }
}

bool CVXGLVFPhase::Compile(CVXGLVFProgramCache* cache)
{
    m_pCache = cache;
    CVXGLVFShaderLib* library = VXGLVF_GetShaderLib();
    if (!cache || !library || !library->IsLoaded()) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFPhase::Compile: %s", cache ? "the shader sources are not loaded" : "no program cache");
        return false;
    }
    if (m_nodes.empty()) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFPhase::Compile: the phase has no node");
        return false;
    }
    const bool compute = m_pCompute != nullptr;
    // A phase compiled again (another source variant) starts afresh; so
    // does the program of its split draws.
    if (!m_nClearMask)
        ReleaseOutside();
    if (m_pProgram)
        cache->ReleaseProgram(m_pProgram);
    m_pProgram = nullptr;
    m_fixed.clear();
    m_fixedValues.clear();
    for (auto& map : m_maps)
        map.clear();
    m_variants.clear();
    for (const CVXGLVFNode* node : m_nodes)
        m_variants.push_back(node->GetEffect()->GetVariant());
    if (compute)
        m_pFolded = nullptr;
    m_compiledConstants = ConstantInputs();
    m_compiledHeld = HeldArrays();
    m_foldedVariants.clear();
    for (const CVXGLVFPhase* folded : FoldedPhases())
        for (const CVXGLVFNode* node : folded->m_nodes)
            m_foldedVariants.push_back(node->GetEffect()->GetVariant());
    std::string header = VXGLVF_DataText(compute ? library->GetComputeHeader() : library->GetFragmentHeader());
    if (m_pFolded) {
        // Extensions are named right after the version line.
        const size_t line = header.find('\n');
        header.insert(line == std::string::npos ? header.size() : line + 1,
                      "#extension GL_ARB_shader_bit_encoding : require\n");
    }
    std::string body;
    // A phase drawn halved reads its inputs at the four corners around its
    // pixel's centre, which it hands them first (PHASE_CENTRE): an input
    // whose samples there share one texel, 4:2:0 chroma, reads it once.
    // Not for a phase that folds another, whose reads run mirrored.
    if (m_bHalved && !m_bQuartered && !compute && !m_pFolded)
        body = "#define PHASE_HALVED 1\nvec2 PHASE_CENTRE;\n";
    m_strKey.clear();
    if (!WriteInputSamplers(body))
        return false;
    for (size_t i = 0; i < m_nodes.size(); ++i)
        m_nodes[i]->m_strPrefix = Numbered("vID%u", i);
    for (CVXGLVFNode* node : m_nodes)
        if (!WriteFunction(node, body))
            return false;
    const std::string& last = m_nodes.back()->m_strPrefix;
    body += "#define INPUT ";
    if (compute) {
        body += m_pCompute->m_strPrefix + "\n";
        m_strKey += m_pCompute->m_strPrefix;
        if (m_pCompute == m_nodes.back()) {
            body += "#define CS_POSTPROC(tc) CS_OUTPUT_VAL\n";
            m_strKey += "cs_out";
        } else {
            body += "#define CS_POSTPROC " + last + "\n";
            m_strKey += "cs_pro" + last;
        }
        std::string footer;
        if (!library->LoadSource(footer, "footer.comp", 0)) {
            VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFPhase::Compile: the compute footer is missing");
            return false;
        }
        body += footer;
        CVXGLVFEffect* effect = m_pCompute->GetEffect();
        effect->BindUniform(EVXGLVF_U_IVEC2, "output_size", m_outputSizeI);
        effect->BindUniform(EVXGLVF_U_VEC2, "inv_output_size", m_invOutputSize);
        effect->BindUniform(EVXGLVF_U_VEC2, "output_texcoord_adjust", m_texcoordAdjust);
    } else if (m_bHalved) {
        // The mean of the four pixels of the whole at the corners of a
        // quarter of this pixel (the texel centres of the whole); drawn at a
        // quarter, the same corners lie between four texels of the whole,
        // whose mean each filtered read takes.
        body += last + "\n";
        m_strKey += last + (m_bQuartered ? " quartered" : " halved");
        body += "uniform vec2 PHASE_QUARTER;\nvoid main()\n{\n\tvec2 q = PHASE_QUARTER;\n";
        if (!m_pFolded && !m_bQuartered)
            body += "\tPHASE_CENTRE = tc;\n";
        body += "\tFragColor = 0.25 * (INPUT(tc - q) + INPUT(tc + vec2(q.x, -q.y)) + INPUT(tc + vec2(-q.x, q.y)) + "
                "INPUT(tc + q));\n}\n";
    } else if (!m_strPacking.empty()) {
        body += last + "\n";
        m_strKey += last + " packed " + m_strPacking;
        body += m_strPacking;
    } else {
        body += last + "\n";
        m_strKey += last;
        body += VXGLVF_DataText(library->GetFooter());
    }
    m_bCompiledHalved = m_bHalved && !compute;
    m_bCompiledQuartered = m_bCompiledHalved && m_bQuartered;
    m_strCompiledPacking = m_strPacking;
    m_pCompiledFolded = m_pFolded;
    size_t held = 0;
    WriteUniformDeclarations(m_nodes, held, header);
    for (const CVXGLVFPhase* folded : FoldedPhases())
        WriteUniformDeclarations(folded->m_nodes, held, header);
    m_strSource = header + body;
    m_nSourceWords = -1;
    if (compute) {
        m_pProgram = cache->GetComputeProgram(m_strSource, m_strKey);
        auto value = std::make_unique<CVXGLVFEFValue>("outbuf", &m_nOutbufUnit);
        m_fixed.push_back({value.get(), -1});
        m_fixedValues.push_back(std::move(value));
    } else {
        m_pProgram = cache->GetProgram(VXGLVF_DataText(library->GetVertexShader()), m_strSource, m_strKey);
    }
    if (!m_pProgram) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFPhase::Compile: no program for key \"%s\"", m_strKey.c_str());
        return false;
    }
    ResolveLocations();
    return true;
}

void CVXGLVFPhase::ResolveLocations()
{
    const GLuint program = m_pProgram->m_nProgram;
    m_attributes.clear();
    for (const char* name : {"position", "texcoord"}) {
        const GLint location = glGetAttribLocation(program, name);
        if (location >= 0 && std::find(m_attributes.begin(), m_attributes.end(), location) == m_attributes.end())
            m_attributes.push_back(location);
    }
    std::sort(m_attributes.begin(), m_attributes.end());
    for (STVXGLVF_MD_VALUE& fixed : m_fixed)
        fixed.location = glGetUniformLocation(program, (std::string("tex_") + fixed.value->GetName()).c_str());
    for (auto& map : m_maps)
        for (CVXGLVFMDValues& values : map)
            for (STVXGLVF_MD_VALUE& entry : values.entries) {
                const std::string name =
                    values.prefix.empty() ? entry.value->GetName() : values.prefix + "_" + entry.value->GetName();
                entry.location = glGetUniformLocation(program, name.c_str());
            }
    m_nProjLocation = glGetUniformLocation(program, "VPROJ");
    m_nHalfStepLocation = m_bCompiledHalved ? glGetUniformLocation(program, "PHASE_QUARTER") : -1;
}

void CVXGLVFPhase::SetOrtho(const STVXGLVF_SIZE& size)
{
    m_model.Identity();
    VXGLVF_OrthoMatrix(m_projection, 0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height),
                       -100.0f, 100.0f);
    // Drawn packed, a fragment stands for a pixel pair.
    glViewport(m_rect[0], m_rect[1], (m_rect[2] - m_rect[0]) / (m_strPacking.empty() ? 1 : 2), m_rect[3] - m_rect[1]);
}

bool CVXGLVFPhase::DrawsOneColour(float rgba[4]) const
{
    // A float target keeps the colour as the draw would write it (no
    // quantising, no sRGB encoding of the clear).
    if (m_pCompute || (!m_pOutputTex && !m_bDropped) || m_nodes.size() != 1 || !m_nodes[0]->IsInput())
        return false;
    const auto format = static_cast<GLenum>(m_pOutputTex ? m_pOutputTex->m_nInternalFormat : m_nDroppedFormat);
    if (format != GL_RGBA16F && format != GL_RGBA32F)
        return false;
    return static_cast<CVXGLVFInput*>(m_nodes[0]->GetEffect())->GetOneColour(rgba);
}

bool CVXGLVFPhase::BindOutput(const float* clear, bool clears)
{
    if (m_pCompute) {
        if (m_pOutputTex) {
            glBindImageTexture(static_cast<GLuint>(m_nOutbufUnit), m_pOutputTex->m_nName, 0, GL_FALSE, 0,
                               GL_WRITE_ONLY, static_cast<GLenum>(m_pOutputTex->m_nInternalFormat));
        }
        m_outputSizeI[0] = static_cast<int32_t>(m_outputSize.width);
        m_outputSizeI[1] = static_cast<int32_t>(m_outputSize.height);
        m_invOutputSize[0] = 1.0f / static_cast<float>(m_outputSize.width);
        m_invOutputSize[1] = 1.0f / static_cast<float>(m_outputSize.height);
        m_texcoordAdjust[0] = 0.5f / static_cast<float>(m_outputSize.width);
        m_texcoordAdjust[1] = 0.5f / static_cast<float>(m_outputSize.height);
        return true;
    }
    if (m_pOutputTex) {
        m_pFrameBuffer = m_pPool->TakeFrameBufferFor(m_pOutputTex);
        if (!m_pFrameBuffer)
            return false;
        glBindFramebuffer(GL_FRAMEBUFFER, m_pFrameBuffer->m_nName);
    }
    if (clear)
        glClearColor(clear[0], clear[1], clear[2], clear[3]);
    else
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    if (clears)
        glClear(GL_COLOR_BUFFER_BIT);
    SetOrtho(m_outputSize);
    const VXVector3 scale{static_cast<float>(m_outputSize.width), static_cast<float>(m_outputSize.height), 1.0f};
    m_model.Scale_i(&scale, &m_model);
    return true;
}

void CVXGLVFPhase::UploadUniforms()
{
    for (const STVXGLVF_MD_VALUE& fixed : m_fixed)
        if (fixed.location >= 0)
            glUniform1iv(fixed.location, 1, static_cast<const GLint*>(fixed.value->m_pValue));
    constexpr EVXGLVF_UNIFORM kUploadOrder[] = {
        EVXGLVF_U_BOOL, EVXGLVF_U_INT,  EVXGLVF_U_FLOAT, EVXGLVF_U_IVEC2,   EVXGLVF_U_VEC2,       EVXGLVF_U_VEC3,
        EVXGLVF_U_VEC4, EVXGLVF_U_MAT3, EVXGLVF_U_IMAGE, EVXGLVF_U_SAMPLER, EVXGLVF_U_FLOATARRAY,
    };
    for (EVXGLVF_UNIFORM kind : kUploadOrder) {
        for (const CVXGLVFMDValues& values : m_maps[kind]) {
            for (const STVXGLVF_MD_VALUE& entry : values.entries) {
                if (entry.location < 0)
                    continue;
                const void* p = entry.value->m_pValue;
                const GLint at = entry.location;
                switch (kind) {
                case EVXGLVF_U_BOOL: glUniform1i(at, *static_cast<const int32_t*>(p) ? 1 : 0); break;
                case EVXGLVF_U_INT:
                case EVXGLVF_U_IMAGE:
                case EVXGLVF_U_SAMPLER: glUniform1iv(at, 1, static_cast<const GLint*>(p)); break;
                case EVXGLVF_U_FLOAT: glUniform1fv(at, 1, static_cast<const GLfloat*>(p)); break;
                case EVXGLVF_U_IVEC2: glUniform2iv(at, 1, static_cast<const GLint*>(p)); break;
                case EVXGLVF_U_VEC2: glUniform2fv(at, 1, static_cast<const GLfloat*>(p)); break;
                case EVXGLVF_U_VEC3: glUniform3fv(at, 1, static_cast<const GLfloat*>(p)); break;
                case EVXGLVF_U_VEC4: glUniform4fv(at, 1, static_cast<const GLfloat*>(p)); break;
                case EVXGLVF_U_MAT3: {
                    const double* d = static_cast<const double*>(p);
                    GLfloat f[9];
                    for (int i = 0; i < 9; ++i)
                        f[i] = static_cast<GLfloat>(d[i]);
                    glUniformMatrix3fv(at, 1, GL_FALSE, f);
                    break;
                }
                case EVXGLVF_U_FLOATARRAY:
                    glUniform1fv(at, entry.value->m_nCount, static_cast<const GLfloat*>(p));
                    break;
                default: break;
                }
            }
        }
    }
}

bool CVXGLVFPhase::ReadsWithMipmaps(const CVXGLVFPhase* input) const
{
    for (const CVXGLVFNode* node : m_nodes) {
        if (node->m_nMipmapNeed != 0)
            continue;
        const size_t links = std::min(node->m_incoming.size(), node->m_linkTypes.size());
        for (size_t j = 0; j < links; ++j)
            if (node->m_linkTypes[j] == 1 && node->m_incoming[j] == input->m_pOutput)
                return true;
    }
    return false;
}

bool CVXGLVFPhase::DrawsAtTexelsOf(const CVXGLVFPhase* input) const
{
    // This phase draws (whole, when halved) at the size of the input's
    // picture, which covers the input's whole frame.
    const STVXGLVF_SIZE size = input->m_outputSize;
    const uint32_t scale = m_bHalved ? 2 : 1;
    return size == input->m_virtualSize && input->m_rect[0] == 0 && input->m_rect[1] == 0 &&
           m_outputSize.width * scale == size.width && m_outputSize.height * scale == size.height &&
           static_cast<uint32_t>(m_rect[2] - m_rect[0]) * scale == size.width &&
           static_cast<uint32_t>(m_rect[3] - m_rect[1]) * scale == size.height;
}

std::vector<int> CVXGLVFPhase::ConstantInputs() const
{
    // A colour whose every channel is 0 or 1 is the same value in any
    // texture format and rounding, so the constant is the texel exactly.
    std::vector<int> colours(m_inputs.size(), -1);
    if (m_pCompute || !ReadsAtItsPixels())
        return colours;
    for (size_t i = 0; i < m_inputs.size(); ++i) {
        const CVXGLVFPhase* input = m_inputs[i];
        float rgba[4];
        if (input == m_pFolded || ReadsWithMipmaps(input) || !DrawsAtTexelsOf(input) || !input->DrawsOneColour(rgba))
            continue;
        int colour = 0;
        for (int c = 0; c < 4 && colour >= 0; ++c)
            colour = rgba[c] == 1.0f ? colour | 1 << c : rgba[c] == 0.0f ? colour : -1;
        colours[i] = colour;
    }
    return colours;
}

bool CVXGLVFPhase::CanFold(const CVXGLVFPhase* input) const
{
    if (m_pCompute || input->m_pCompute || !input->ReadsOnlyFolded() || input->m_bHalved || input->m_nConsumers != 1 ||
        ReadsWithMipmaps(input) || !HasBitEncoding())
        return false;
    int links = 0;
    for (const CVXGLVFNode* node : m_nodes)
        for (size_t j = 0; j < node->m_incoming.size() && j < node->m_linkTypes.size(); ++j)
            links += node->m_incoming[j] == input->m_pOutput && node->m_linkTypes[j] == 1 ? 1 : 0;
    if (links != 1 || !std::all_of(m_nodes.begin(), m_nodes.end(), ReadsAtItsPixel) ||
        !std::all_of(input->m_nodes.begin(), input->m_nodes.end(), ReadsAtItsPixel) || !DrawsAtTexelsOf(input))
        return false;
    // Its own pixel positions would be this phase's, which may run the rows
    // the other way.
    if (input->SourceHas(kFragCoord))
        return false;
    float colour[4];
    const bool flat = input->m_nodes.size() == 1 && input->m_nodes[0]->IsInput() &&
                      static_cast<CVXGLVFInput*>(input->m_nodes[0]->GetEffect())->GetOneColour(colour);
    return !flat;
}

bool CVXGLVFPhase::Execute(CVXGLVFProgramCache* cache, uint32_t vertexBuffer)
{
    if (!m_pProgram || !cache) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFPhase::Execute: the phase has no program");
        return false;
    }
    for (size_t i = 0; i < m_inputs.size(); ++i) {
        CVXGLVFPhase* input = m_inputs[i];
        if (CVXGLVF2DTex* texture = input->m_pOutputTex) {
            const bool mipmaps = ReadsWithMipmaps(input);
            texture->BindAt(static_cast<int>(i), mipmaps);
            // The mark is on the producing phase, so a second consumer of the
            // same texture does not build the levels again this frame.
            if (mipmaps && !input->m_bMipmapDone) {
                texture->GenerateMipmaps();
                input->m_bMipmapDone = 1;
            }
        }
        m_samplerUnits[i] = static_cast<int32_t>(i);
    }
    // The values this draw derives, which the program may hold.
    for (CVXGLVFPhase* phase : FoldedPhases())
        for (CVXGLVFNode* node : phase->m_nodes)
            node->GetEffect()->DeriveValues(phase->m_outputSize);
    for (CVXGLVFNode* node : m_nodes)
        node->GetEffect()->DeriveValues(m_outputSize);
    // Values that change an effect's source (its variant) on a kept chain
    // take the program of that source: compiled once, then from the cache.
    // So do held values that change or settle.
    if (!m_pCompute &&
        (VariantsChanged() || m_bHalved != m_bCompiledHalved || m_bQuartered != m_bCompiledQuartered ||
         m_pFolded != m_pCompiledFolded || m_strPacking != m_strCompiledPacking ||
         ConstantInputs() != m_compiledConstants || HeldArrays() != m_compiledHeld) &&
        !Compile(cache))
        return false;
    // Inputs transparent outside small boxes: the program without their
    // reads for the rest, compiled once for them.
    std::vector<std::array<int32_t, 4>> boxes;
    const uint32_t clearMask = ClearInputs(boxes);
    const bool split = clearMask && ((m_outside.mask == clearMask && m_outside.program) ||
                                     (m_outside.mask != clearMask && CompileOutside(cache, clearMask)));
    m_nSplitNow = 0;
    const uint32_t program = cache->TakeInstance(m_pProgram);
    if (!program)
        return false;
    glUseProgram(program);
    // The picture the phase holds until this draw, and its box.
    m_bLastBoxed = m_bBoxed;
    std::copy(m_box, m_box + 4, m_lastBox);
    m_bBoxed = false;
    m_bDrewPart = false;
    float colour[4];
    const bool oneColour = DrawsOneColour(colour);
    // The chain's target is cleared as it is drawn, whole or in part.
    const bool intoTarget = !m_pOutputTex && !m_pCompute && !oneColour;
    // Its own last boxed picture, transparent black outside m_lastBox, is
    // cleared once the new box is known.
    const bool intoLastBoxed = m_pOutputTex && m_pOutputTex == m_pBoxedLast && m_bLastBoxed && !oneColour &&
                               WholeRect();
    m_pBoxedLast = nullptr;
    std::vector<uint8_t> targetState;
    bool drawn = BindOutput(oneColour ? colour : nullptr, !intoTarget && !intoLastBoxed);
    std::vector<uint8_t> state;
    if (drawn && oneColour && m_pOutputTex)
        state = OneColourState(colour);
    if (drawn && !oneColour) {
        // Whether the phase reads its chain inputs only at its pixels (the
        // effects' variants may have changed since the last frame).
        const bool pointReads = std::all_of(m_nodes.begin(), m_nodes.end(), [](const CVXGLVFNode* node) {
            return node->IsInput() || node->GetEffect()->ReadsAtItsPixel();
        });
        // Pictures of earlier phases hold their rows in GL's order (bottom
        // first), uploaded inputs top first; a phase's own target is GL's
        // order, the chain's target top first. The projection turns the rows
        // over where a phase reads earlier phases into its own target; the
        // inputs this phase reads directly turn theirs over unless it draws
        // only from inputs into its own target.
        const bool flip = (m_pFrameBuffer && !m_inputs.empty()) || !m_strPacking.empty();
        const bool flipInputs = !m_pCompute && !(m_pFrameBuffer && m_inputs.empty());
        int unit = static_cast<int>(m_inputs.size());
        // A folded phase's effects state as for their own draw into its
        // texture: inputs read at their pixel, in their uploaded row order
        // where it reads no phase, sizes the folded one's.
        const std::vector<CVXGLVFPhase*> folded = FoldedPhases();
        for (CVXGLVFPhase* phase : folded)
            for (CVXGLVFNode* node : phase->m_nodes) {
                if (node->IsInput())
                    node->GetEffect()->SetInputOption(VXGLVF_OPT_POINT_READS, 1);
                node->GetEffect()->SetInputOption(VXGLVF_OPT_FLIP_ROWS, phase->m_inputs.empty() ? 0 : 1);
                node->GetEffect()->SetGLState(phase, &unit);
            }
        for (CVXGLVFNode* node : m_nodes) {
            if (node->IsInput())
                node->GetEffect()->SetInputOption(VXGLVF_OPT_POINT_READS, pointReads ? 1 : 0);
            // Effects that upload a picture of their own read it as an input.
            node->GetEffect()->SetInputOption(VXGLVF_OPT_FLIP_ROWS, flipInputs ? 1 : 0);
            node->GetEffect()->SetGLState(this, &unit);
        }
        BindUnfilteredInputs();

        VXMatrix4 projection = m_projection;
        if (flip)
            for (int row = 0; row < 4; ++row)
                projection.At(row, 1) = -projection.At(row, 1);
        glFrontFace(flip ? GL_CW : GL_CCW);
        VXMatrix4 product;
        product.Mul(m_model, projection);
        VXMatrix4 vproj;
        vproj.Transpose(product);

        UploadUniforms();
        if (m_nProjLocation >= 0)
            glUniformMatrix4fv(m_nProjLocation, 1, GL_FALSE, vproj.m);
        if (m_nHalfStepLocation >= 0)
            glUniform2f(m_nHalfStepLocation, 0.25f / static_cast<float>(m_outputSize.width),
                        0.25f / static_cast<float>(m_outputSize.height));
        if (m_pCompute) {
            uint32_t dims[3];
            m_pCompute->GetEffect()->GetComputeDimensions(m_outputSize, dims);
            glDispatchCompute(dims[0], dims[1], dims[2]);
            glMemoryBarrier(GL_TEXTURE_FETCH_BARRIER_BIT | GL_TEXTURE_UPDATE_BARRIER_BIT);
        } else {
            STVXGLVF_VTXARRAY* array = m_pPool->GetVertexArray(vertexBuffer, m_attributes);
            int32_t box[4];
            // The target is cleared to transparent black: a boxed draw
            // leaves the rest so.
            m_bBoxed = DrawnBox(box);
            if (m_bBoxed)
                std::copy(box, box + 4, m_box);
            m_bBoxedWhole = m_bBoxed && WholeRect();
            if (intoLastBoxed)
                ClearLastBoxed();
            if (intoTarget) {
                // What the target holds outside the part that changes is what
                // this draw would give there.
                if (!m_pFolded)
                    targetState = DrawState();
                m_bDrewPart = m_bTargetHeld && !targetState.empty() && targetState == m_targetState &&
                              ChangedPart(m_part);
                if (m_bDrewPart) {
                    glEnable(GL_SCISSOR_TEST);
                    glScissor(m_part[0], m_part[1], m_part[2] - m_part[0], m_part[3] - m_part[1]);
                }
                glClear(GL_COLOR_BUFFER_BIT);
            }
            if (!array) {
                drawn = false;
            } else if (m_bBoxed) {
                DrawRects(*array, {{box[0], box[1], box[2], box[3]}});
            } else if (split) {
                m_nSplitNow = clearMask;
                DrawRects(*array, boxes);
                drawn = DrawOutside(cache, vertexBuffer, boxes, vproj);
                glUseProgram(program);
            } else {
                glBindVertexArray(array->name);
                glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
                glBindVertexArray(0);
            }
            if (m_bDrewPart)
                glDisable(GL_SCISSOR_TEST);
            if (array)
                m_pPool->PutVertexArray(array);
        }
        // A phase drawing a folded one inside reads more than its nodes.
        if (drawn && m_pOutputTex && !m_pFolded)
            state = DrawState();
        if (drawn)
            NoteDrawnArrays();
        for (CVXGLVFNode* node : m_nodes)
            node->GetEffect()->ClearGLState(this);
        for (CVXGLVFPhase* phase : folded)
            for (CVXGLVFNode* node : phase->m_nodes)
                node->GetEffect()->ClearGLState(phase);
    }
    m_targetState = drawn && intoTarget ? std::move(targetState) : std::vector<uint8_t>();
    // A picture drawn from nothing but stamped nodes is kept for the next
    // frames while their state stays.
    if (m_pKept && m_pKept != m_pOutputTex)
        m_pPool->Put2DTex(m_pKept);
    m_pKept = state.empty() ? nullptr : m_pOutputTex;
    m_bDropped = false;
    m_keptState = std::move(state);
    cache->PutInstance(m_pProgram, program);
    if (m_pFrameBuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        m_pPool->PutFrameBuffer(m_pFrameBuffer);
        m_pFrameBuffer = nullptr;
    }
    for (CVXGLVFPhase* input : m_inputs)
        if (--input->m_nConsumers <= 0)
            input->ReleaseOutput();
    return drawn;
}

namespace {

// The rectangles (left, top, right, bottom) that tile what of [0, width) x
// [0, height) no box covers: band by band between the boxes' rows.
std::vector<std::array<int32_t, 4>> Uncovered(const std::vector<std::array<int32_t, 4>>& boxes, int32_t width,
                                              int32_t height)
{
    std::vector<int32_t> rows{0, height};
    for (const auto& box : boxes)
        rows.insert(rows.end(), {box[1], box[3]});
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::array<int32_t, 4>> rects;
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        const int32_t top = rows[r], bottom = rows[r + 1];
        std::vector<std::pair<int32_t, int32_t>> spans;
        for (const auto& box : boxes)
            if (box[1] <= top && box[3] >= bottom)
                spans.emplace_back(box[0], box[2]);
        std::sort(spans.begin(), spans.end());
        int32_t x = 0;
        for (const auto& [from, to] : spans) {
            if (from > x)
                rects.push_back({x, top, from, bottom});
            x = std::max(x, to);
        }
        if (x < width)
            rects.push_back({x, top, width, bottom});
    }
    return rects;
}

} // namespace

void CVXGLVFPhase::DrawRects(const STVXGLVF_VTXARRAY& array, const std::vector<std::array<int32_t, 4>>& rects) const
{
    // A phase's own target holds its rows in GL's order (bottom first), the
    // chain's target top first.
    const int32_t height = m_rect[3] - m_rect[1];
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(array.name);
    for (const auto& r : rects) {
        if (r[0] >= r[2] || r[1] >= r[3])
            continue;
        const int32_t y = m_pFrameBuffer ? height - r[3] : r[1];
        const int32_t pair = m_strPacking.empty() ? 1 : 2; // a packed fragment's pixels
        int32_t x0 = m_rect[0] + r[0] / pair, x1 = x0 + (r[2] - r[0]) / pair;
        int32_t y0 = m_rect[1] + y, y1 = y0 + r[3] - r[1];
        if (m_bDrewPart) {
            // Only the part that changed is drawn again (Execute).
            x0 = std::max(x0, m_part[0]);
            y0 = std::max(y0, m_part[1]);
            x1 = std::min(x1, m_part[2]);
            y1 = std::min(y1, m_part[3]);
            if (x0 >= x1 || y0 >= y1)
                continue;
        }
        glScissor(x0, y0, x1 - x0, y1 - y0);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

bool CVXGLVFPhase::DrawOutside(CVXGLVFProgramCache* cache, uint32_t vertexBuffer,
                               const std::vector<std::array<int32_t, 4>>& boxes, const VXMatrix4& vproj)
{
    const uint32_t outside = cache->TakeInstance(m_outside.program);
    if (!outside)
        return false;
    glUseProgram(outside);
    const std::vector<int32_t> locations = Locations();
    const std::vector<int32_t> attributes = m_attributes;
    SetLocations(m_outside.locations);
    m_attributes = m_outside.attributes;
    UploadUniforms();
    if (m_nProjLocation >= 0)
        glUniformMatrix4fv(m_nProjLocation, 1, GL_FALSE, vproj.m);
    STVXGLVF_VTXARRAY* array = m_pPool->GetVertexArray(vertexBuffer, m_attributes);
    if (array) {
        DrawRects(*array, Uncovered(boxes, m_rect[2] - m_rect[0], m_rect[3] - m_rect[1]));
        m_pPool->PutVertexArray(array);
    }
    SetLocations(locations);
    m_attributes = attributes;
    cache->PutInstance(m_outside.program, outside);
    return array != nullptr;
}

uint32_t CVXGLVFPhase::ClearInputs(std::vector<std::array<int32_t, 4>>& boxes) const
{
    boxes.clear();
    if (std::getenv("VXGLVF_WHOLE_PHASES") || m_pCompute || m_bHalved || m_inputs.size() > 32 || !ReadsAtItsPixels())
        return 0;
    const int32_t width = m_rect[2] - m_rect[0], height = m_rect[3] - m_rect[1];
    struct Candidate {
        uint32_t bit;
        std::array<int32_t, 4> box;
        int64_t area;
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < m_inputs.size(); ++i) {
        const CVXGLVFPhase* input = m_inputs[i];
        int32_t box[4];
        if ((i < m_compiledConstants.size() && m_compiledConstants[i] >= 0) || ReadsWithMipmaps(input) ||
            !DrawsAtTexelsOf(input) || !input->ClearOutside(box, input == m_pFolded))
            continue;
        // Drawn packed, a fragment stands for a pixel pair: whole pairs.
        const bool packed = !m_strPacking.empty();
        const std::array<int32_t, 4> clipped{std::clamp(packed ? box[0] & ~1 : box[0], 0, width),
                                             std::clamp(box[1], 0, height),
                                             std::clamp(packed ? (box[2] + 1) & ~1 : box[2], 0, width),
                                             std::clamp(box[3], 0, height)};
        const int64_t area = clipped[0] < clipped[2] && clipped[1] < clipped[3]
                                 ? int64_t{clipped[2] - clipped[0]} * (clipped[3] - clipped[1])
                                 : 0;
        candidates.push_back({1u << i, clipped, 2 * area});
    }
    // The smallest boxes first, while they leave most of the phase outside
    // (a second program is then worth its compile).
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.area < b.area; });
    uint32_t mask = 0;
    int64_t covered = 0;
    for (const Candidate& c : candidates) {
        if ((covered + c.area) * 2 > int64_t{width} * height)
            break;
        covered += c.area;
        mask |= c.bit;
        // Whether the reader meets the box's rows as they are or turned
        // over depends on how the chain turned each picture on its way
        // (uploads, its own phase, a fold): the whole program draws both,
        // which is the whole draw's picture either way.
        if (c.area) {
            boxes.push_back(c.box);
            boxes.push_back({c.box[0], height - c.box[3], c.box[2], height - c.box[1]});
        }
    }
    return mask;
}

bool CVXGLVFPhase::ClearOutside(int32_t box[4], bool folded) const
{
    if (m_pCompute || m_bHalved)
        return false;
    if (!folded && m_bBoxed) {
        std::copy(m_box, m_box + 4, box);
        return true;
    }
    if (m_nodes.size() != 1 || !m_nodes[0]->IsInput())
        return false;
    auto* flat = dynamic_cast<CVXGLVFFlatInput*>(m_nodes[0]->GetEffect());
    return flat && m_outputSize == flat->GetSize() && m_virtualSize == m_outputSize && flat->GetClearBox(box);
}

bool CVXGLVFPhase::CompileOutside(CVXGLVFProgramCache* cache, uint32_t mask)
{
    // The same text but for those inputs, under the main program's state:
    // its uniforms are the same ones, found at their own locations.
    ReleaseOutside();
    CVXGLVFMDObject* main = m_pProgram;
    const std::string key = m_strKey, source = m_strSource;
    const std::vector<int32_t> locations = Locations();
    const std::vector<int32_t> attributes = m_attributes;
    m_pProgram = nullptr;
    m_nClearMask = mask;
    const bool ok = Compile(cache);
    m_nClearMask = 0;
    const bool same = ok && Locations().size() == locations.size();
    if (same) {
        m_outside.program = m_pProgram;
        m_outside.locations = Locations();
        m_outside.attributes = m_attributes;
    } else if (m_pProgram) {
        cache->ReleaseProgram(m_pProgram);
    }
    m_pProgram = main;
    m_strKey = key;
    m_strSource = source;
    m_nSourceWords = -1;
    m_attributes = attributes;
    if (same) {
        SetLocations(locations);
    } else {
        // The main program's uniforms again; no second try for these inputs.
        m_pProgram = nullptr;
        cache->ReleaseProgram(main);
        Compile(cache);
    }
    m_outside.mask = mask;
    return same;
}

void CVXGLVFPhase::ReleaseOutside()
{
    if (m_outside.program && m_pCache)
        m_pCache->ReleaseProgram(m_outside.program);
    m_outside = {};
}

std::vector<int32_t> CVXGLVFPhase::Locations() const
{
    std::vector<int32_t> locations;
    for (const STVXGLVF_MD_VALUE& fixed : m_fixed)
        locations.push_back(fixed.location);
    for (const auto& map : m_maps)
        for (const CVXGLVFMDValues& values : map)
            for (const STVXGLVF_MD_VALUE& entry : values.entries)
                locations.push_back(entry.location);
    locations.push_back(m_nProjLocation);
    locations.push_back(m_nHalfStepLocation);
    return locations;
}

void CVXGLVFPhase::SetLocations(const std::vector<int32_t>& locations)
{
    size_t at = 0;
    const auto next = [&] { return at < locations.size() ? locations[at++] : -1; };
    for (STVXGLVF_MD_VALUE& fixed : m_fixed)
        fixed.location = next();
    for (auto& map : m_maps)
        for (CVXGLVFMDValues& values : map)
            for (STVXGLVF_MD_VALUE& entry : values.entries)
                entry.location = next();
    m_nProjLocation = next();
    m_nHalfStepLocation = next();
}

bool CVXGLVFPhase::DrawnBox(int32_t box[4]) const
{
    // Into its own target (cleared), whole, drawing nothing inside itself,
    // ended by an effect that knows where it draws over a transparent
    // input, read through conversions that keep transparent black so.
    if (std::getenv("VXGLVF_WHOLE_PHASES") || !m_pFrameBuffer || !m_pOutputTex || m_pCompute || m_bHalved || m_pFolded || m_nodes.empty() ||
        m_nodes.back() != m_pOutput)
        return false;
    for (const CVXGLVFNode* node : m_nodes) {
        if (node == m_pOutput || node->IsInput())
            continue;
        const CVXGLVFEffect* effect = node->GetEffect();
        const auto* resize = dynamic_cast<const CVXGLVFResizeEffect*>(effect);
        if (!dynamic_cast<const CVXGLVFGammaEffect*>(effect) && !dynamic_cast<const CVXGLVFAlphaEffect*>(effect) &&
            !(resize && resize->HasClearBorder()))
            return false;
    }
    if (!m_pOutput->GetEffect()->GetDrawnBox(m_outputSize, box))
        return false;
    return box[0] >= 0 && box[1] >= 0 && box[2] <= static_cast<int32_t>(m_outputSize.width) &&
           box[3] <= static_cast<int32_t>(m_outputSize.height) && box[0] <= box[2] && box[1] <= box[3];
}

bool CVXGLVFPhase::ChangedPart(int32_t part[4]) const
{
    if (std::getenv("VXGLVF_WHOLE_PHASES") || m_pCompute || m_pFolded || m_bHalved || m_pOutputTex ||
        !ReadsAtItsPixels() || m_rect[0] != 0 || m_rect[1] != 0 ||
        m_rect[2] != static_cast<int32_t>(m_outputSize.width) || m_rect[3] != static_cast<int32_t>(m_outputSize.height))
        return false;
    // Rows top first, as the inputs' boxes.
    int32_t box[4] = {static_cast<int32_t>(m_outputSize.width), static_cast<int32_t>(m_outputSize.height), 0, 0};
    const auto add = [&box](const int32_t b[4]) {
        if (b[0] >= b[2] || b[1] >= b[3])
            return;
        box[0] = std::min(box[0], b[0]);
        box[1] = std::min(box[1], b[1]);
        box[2] = std::max(box[2], b[2]);
        box[3] = std::max(box[3], b[3]);
    };
    for (const CVXGLVFPhase* input : m_inputs) {
        if (!DrawsAtTexelsOf(input) || ReadsWithMipmaps(input))
            return false;
        if (input->m_bKeptNow)
            continue;
        if (!input->m_bBoxed || !input->m_bLastBoxed)
            return false;
        add(input->m_box);
        add(input->m_lastBox);
    }
    if (box[0] >= box[2] || box[1] >= box[3]) {
        std::fill(part, part + 4, 0);
        return true;
    }
    // The boxes are the picture's rows top first; the chain's output flip
    // leaves the target's rows in GL's order, the bottom one first. Without
    // that one flip the rows would not be known.
    size_t flips = 0;
    for (const CVXGLVFNode* node : m_nodes)
        if (!node->IsInput() && node->GetEffect()->GetTypeId() == CVXGLVFFFixEffect::kFlipVertical &&
            dynamic_cast<const CVXGLVFFFixEffect*>(node->GetEffect()))
            ++flips;
    if (flips != 1)
        return false;
    const int32_t height = static_cast<int32_t>(m_outputSize.height);
    part[0] = box[0];
    part[1] = height - box[3];
    part[2] = box[2];
    part[3] = height - box[1];
    return true;
}

bool CVXGLVFPhase::ReadsAtItsPixels() const
{
    // Whether the phase reads its chain inputs only at its pixels (the
    // effects' variants may have changed since the last frame).
    return std::all_of(m_nodes.begin(), m_nodes.end(), [](const CVXGLVFNode* node) {
        return node->IsInput() || node->GetEffect()->ReadsAtItsPixel();
    });
}

void CVXGLVFPhase::PrepareNodes(bool ownTarget)
{
    const bool pointReads = ReadsAtItsPixels();
    // Pictures of earlier phases hold their rows in GL's order (bottom
    // first), uploaded inputs top first; a phase's own target is GL's
    // order, the chain's target top first. The projection turns the rows
    // over where a phase reads earlier phases into its own target; the
    // inputs this phase reads directly turn theirs over unless it draws
    // only from inputs into its own target.
    const bool flipInputs = !m_pCompute && !(ownTarget && m_inputs.empty());
    int unit = static_cast<int>(m_inputs.size());
    for (CVXGLVFNode* node : m_nodes) {
        if (node->IsInput())
            node->GetEffect()->SetInputOption(VXGLVF_OPT_POINT_READS, pointReads ? 1 : 0);
        // Effects that upload a picture of their own read it as an input.
        node->GetEffect()->SetInputOption(VXGLVF_OPT_FLIP_ROWS, flipInputs ? 1 : 0);
        node->GetEffect()->SetGLState(this, &unit);
    }
}

namespace {

void Put(std::vector<uint8_t>& state, const void* p, size_t n)
{
    const auto* bytes = static_cast<const uint8_t*>(p);
    state.insert(state.end(), bytes, bytes + n);
}

} // namespace

std::vector<uint8_t> CVXGLVFPhase::OneColourState(const float rgba[4]) const
{
    std::vector<uint8_t> state(1, 1);
    Put(state, rgba, 4 * sizeof(float));
    Put(state, &m_outputSize, sizeof m_outputSize);
    Put(state, m_rect, sizeof m_rect);
    Put(state, &m_bHalved, sizeof m_bHalved);
    Put(state, &m_bQuartered, sizeof m_bQuartered);
    return state;
}

std::vector<uint8_t> CVXGLVFPhase::DrawState() const
{
    // The first byte tells a draw's state from a clear's.
    std::vector<uint8_t> state(1, 0);
    const auto put = [&state](const void* p, size_t n) { Put(state, p, n); };
    for (const CVXGLVFNode* node : m_nodes) {
        const uint64_t stamp = node->GetEffect()->GetContentStamp();
        if (!stamp)
            return {};
        put(&stamp, sizeof stamp);
        for (size_t j = 0; j < node->m_incoming.size(); ++j) {
            const int centres = node->GetEffect()->ReadsInputAtTexelCentres(static_cast<int>(j));
            put(&centres, sizeof centres);
        }
    }
    put(&m_pProgram, sizeof m_pProgram);
    put(&m_outputSize, sizeof m_outputSize);
    put(&m_virtualSize, sizeof m_virtualSize);
    put(m_rect, sizeof m_rect);
    put(&m_bHalved, sizeof m_bHalved);
    put(&m_bQuartered, sizeof m_bQuartered);
    for (const CVXGLVFPhase* input : m_inputs) {
        const bool mipmaps = ReadsWithMipmaps(input);
        put(&mipmaps, sizeof mipmaps);
        put(&input->m_outputSize, sizeof input->m_outputSize);
    }
    for (const STVXGLVF_MD_VALUE& fixed : m_fixed)
        put(fixed.value->m_pValue, sizeof(GLint));
    for (int kind = 0; kind < EVXGLVF_U_KINDS; ++kind) {
        size_t bytes = 0;
        switch (kind) {
        case EVXGLVF_U_BOOL:
        case EVXGLVF_U_INT:
        case EVXGLVF_U_IMAGE:
        case EVXGLVF_U_SAMPLER:
        case EVXGLVF_U_FLOAT: bytes = 4; break;
        case EVXGLVF_U_IVEC2:
        case EVXGLVF_U_VEC2: bytes = 8; break;
        case EVXGLVF_U_VEC3: bytes = 12; break;
        case EVXGLVF_U_VEC4: bytes = 16; break;
        case EVXGLVF_U_MAT3: bytes = 9 * sizeof(double); break;
        default: break;
        }
        for (const CVXGLVFMDValues& values : m_maps[kind])
            for (const STVXGLVF_MD_VALUE& entry : values.entries) {
                if (entry.location < 0)
                    continue;
                const size_t n = kind == EVXGLVF_U_FLOATARRAY
                                     ? sizeof(float) * static_cast<size_t>(std::max(entry.value->m_nCount, 0))
                                     : bytes;
                if (!n)
                    return {}; // a kind whose bytes are not known here
                put(&entry.location, sizeof entry.location);
                put(entry.value->m_pValue, n);
            }
    }
    // Held arrays are constants of the program, no uniforms.
    ForEachHoldable([&put](const CVXGLVFEFValue& value) {
        put(value.m_pValue, sizeof(float) * static_cast<size_t>(std::max(value.m_nCount, 0)));
    });
    return state;
}

bool CVXGLVFPhase::KeepsLastPicture()
{
    const bool inputsKept = std::all_of(m_inputs.begin(), m_inputs.end(),
                                        [](const CVXGLVFPhase* input) { return input->m_bKeptNow; });
    m_bKeptNow = false;
    if ((m_pKept || m_bDropped) && !m_pCompute && !m_pFolded && inputsKept && !VariantsChanged() &&
        m_bHalved == m_bCompiledHalved && m_bQuartered == m_bCompiledQuartered) {
        m_pOutputTex = m_pKept; // the target a draw would have (a clear needs a float one)
        float colour[4];
        std::vector<uint8_t> state;
        if (DrawsOneColour(colour)) {
            state = OneColourState(colour);
        } else {
            PrepareNodes(true);
            state = DrawState();
            for (CVXGLVFNode* node : m_nodes)
                node->GetEffect()->ClearGLState(this);
        }
        m_bKeptNow = !state.empty() && state == m_keptState;
        if (!m_bKeptNow)
            m_pOutputTex = nullptr;
    }
    if (m_bKeptNow)
        return true;
    if (m_pBoxedLast)
        m_pPool->Put2DTex(m_pBoxedLast);
    m_pBoxedLast = nullptr;
    // A picture drawn only inside its box is drawn again into the same
    // texture, which needs clearing only where a box was or is.
    if (m_pKept && m_bBoxed && m_bBoxedWhole && !m_pCompute && !m_bHalved)
        m_pBoxedLast = m_pKept;
    else if (m_pKept)
        m_pPool->Put2DTex(m_pKept);
    m_pKept = nullptr;
    m_bDropped = false;
    m_keptState.clear();
    return false;
}

void CVXGLVFPhase::DropKeptPicture()
{
    float colour[4];
    if (!m_pKept || !m_bKeptNow || !m_inputs.empty() || m_bReadAgain || !DrawsOneColour(colour))
        return;
    if (m_pOutputTex == m_pKept)
        m_pOutputTex = nullptr;
    m_nDroppedFormat = m_pKept->m_nInternalFormat;
    m_pPool->Delete2DTex(m_pKept);
    m_pKept = nullptr;
    m_bDropped = true;
}

bool CVXGLVFPhase::DrawIfDropped(CVXGLVFProgramCache* cache, uint32_t vertexBuffer, uint32_t internalFormat)
{
    if (!m_bDropped || !m_bKeptNow || m_pOutputTex)
        return true;
    // Its readers draw now and then: it keeps its picture from now on, rather
    // than taking a new store for each of their draws.
    m_bReadAgain = true;
    m_pOutputTex = m_pPool->Get2DTex(m_outputSize, internalFormat);
    return m_pOutputTex && Execute(cache, vertexBuffer);
}

void CVXGLVFPhase::BindUnfilteredInputs()
{
    // A phase all of whose effects read at their pixel, drawn at an input's
    // size, reads that input at its texel centres.
    const bool pointReads = ReadsAtItsPixels();
    for (size_t i = 0; i < m_inputs.size(); ++i) {
        CVXGLVF2DTex* texture = m_inputs[i]->m_pOutputTex;
        if (!texture || ReadsWithMipmaps(m_inputs[i]))
            continue;
        if (pointReads && DrawsAtTexelsOf(m_inputs[i])) {
            texture->BindAt(static_cast<int>(i), 0, true);
            continue;
        }
        // Every reader of the input in this phase must read at texel centres.
        int readers = 0;
        bool centres = true;
        for (const CVXGLVFNode* node : m_nodes)
            for (size_t j = 0; j < node->m_incoming.size(); ++j)
                if (node->m_incoming[j] == m_inputs[i]->m_pOutput) {
                    ++readers;
                    centres = centres && node->GetEffect()->ReadsInputAtTexelCentres(static_cast<int>(j)) != 0;
                }
        if (readers > 0 && centres)
            texture->BindAt(static_cast<int>(i), 0, true);
    }
}

template <class F>
void CVXGLVFPhase::ForEachHoldable(F&& f) const
{
    const auto walk = [&f](const std::vector<CVXGLVFNode*>& nodes) {
        for (const CVXGLVFNode* node : nodes) {
            const CVXGLVFEFValues& table = node->GetEffect()->GetValues(EVXGLVF_U_FLOATARRAY);
            for (int i = 0; i < table.GetCount(); ++i)
                if (table.Get(i).m_nFlags & CVXGLVFEFValue::kConstantWhileHeld)
                    f(table.Get(i));
        }
    };
    walk(m_nodes);
    for (const CVXGLVFPhase* folded : FoldedPhases())
        walk(folded->m_nodes);
}

std::vector<std::vector<float>> CVXGLVFPhase::HeldArrays() const
{
    std::vector<std::vector<float>> held;
    if (m_pCompute)
        return held;
    ForEachHoldable([this, &held](const CVXGLVFEFValue& value) {
        const auto* values = static_cast<const float*>(value.m_pValue);
        const size_t n = static_cast<size_t>(std::max(value.m_nCount, 0));
        const auto last = std::find_if(m_drawnArrays.begin(), m_drawnArrays.end(),
                                       [&value](const auto& drawn) { return drawn.first == &value; });
        const bool same = last != m_drawnArrays.end() && last->second.size() == n &&
                          std::memcmp(last->second.data(), values, n * sizeof(float)) == 0;
        const bool literal =
            std::all_of(values, values + n, [](float v) { return v == 0.0f || std::isnormal(v); });
        held.push_back(same && literal ? std::vector<float>(values, values + n) : std::vector<float>());
    });
    return held;
}

void CVXGLVFPhase::NoteDrawnArrays()
{
    m_drawnArrays.clear();
    ForEachHoldable([this](const CVXGLVFEFValue& value) {
        const auto* values = static_cast<const float*>(value.m_pValue);
        m_drawnArrays.emplace_back(&value, std::vector<float>(values, values + std::max(value.m_nCount, 0)));
    });
}

bool CVXGLVFPhase::VariantsChanged() const
{
    for (size_t i = 0; i < m_nodes.size() && i < m_variants.size(); ++i)
        if (m_nodes[i]->GetEffect()->GetVariant() != m_variants[i])
            return true;
    size_t at = 0;
    for (const CVXGLVFPhase* folded = m_pCompiledFolded; folded; folded = folded->m_pFolded)
        for (const CVXGLVFNode* node : folded->m_nodes)
            if (at >= m_foldedVariants.size() || node->GetEffect()->GetVariant() != m_foldedVariants[at++])
                return true;
    return at != m_foldedVariants.size();
}

void CVXGLVFPhase::ReleaseOutput()
{
    if (m_pOutputTex && m_pOutputTex != m_pKept)
        m_pPool->Put2DTex(m_pOutputTex);
    // Left when the draw failed before it took the texture over.
    if (m_pBoxedLast && m_pBoxedLast != m_pOutputTex)
        m_pPool->Put2DTex(m_pBoxedLast);
    m_pOutputTex = nullptr;
    m_pBoxedLast = nullptr;
}

CVXGLVF2DTex* CVXGLVFPhase::TakeOutputTexture(uint32_t internalFormat)
{
    CVXGLVF2DTex* last = m_pBoxedLast;
    if (last && last->GetSize() == m_outputSize && last->m_nInternalFormat == static_cast<int32_t>(internalFormat))
        return last;
    if (last)
        m_pPool->Put2DTex(last);
    m_pBoxedLast = nullptr;
    return m_pPool->Get2DTex(m_outputSize, internalFormat);
}

bool CVXGLVFPhase::SourceHas(uint32_t words) const
{
    if (m_nSourceWords < 0) {
        const auto holds = [this](const char* word) { return m_strSource.find(word) != std::string::npos; };
        uint32_t words = holds("gl_FragCoord") ? kFragCoord : 0u;
        words |= holds("dFdx") || holds("dFdy") || holds("fwidth") ? kSlope : 0u;
        words |= holds("texelFetch") ? kTexelFetch : 0u;
        m_nSourceWords = words;
    }
    return (static_cast<uint32_t>(m_nSourceWords) & words) != 0;
}

bool CVXGLVFPhase::WholeRect() const
{
    return m_rect[0] == 0 && m_rect[1] == 0 && m_rect[2] == static_cast<int32_t>(m_outputSize.width) &&
           m_rect[3] == static_cast<int32_t>(m_outputSize.height);
}

void CVXGLVFPhase::ClearLastBoxed() const
{
    if (!m_bBoxed) {
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // The draw writes every pixel of its box (no program of a boxed phase
    // discards, and nothing blends): only the old box's strips outside the
    // new one are cleared, none while the title only grows. Rows top first
    // in the boxes, GL's order (bottom first) in the texture.
    const int32_t* o = m_lastBox;
    const int32_t* n = m_box;
    const int32_t top = std::max(o[1], std::min(n[1], o[3]));
    const int32_t bottom = std::min(o[3], std::max(n[3], o[1]));
    const int32_t strips[4][4] = {
        {o[0], o[1], o[2], top},                            // above the new box
        {o[0], bottom, o[2], o[3]},                         // below it
        {o[0], top, std::min(o[2], n[0]), bottom},          // left of it
        {std::max(o[0], n[2]), top, o[2], bottom},          // right of it
    };
    const int32_t height = static_cast<int32_t>(m_outputSize.height);
    bool scissored = false;
    for (const auto& r : strips) {
        if (r[0] >= r[2] || r[1] >= r[3])
            continue;
        if (!scissored)
            glEnable(GL_SCISSOR_TEST);
        scissored = true;
        glScissor(r[0], height - r[3], r[2] - r[0], r[3] - r[1]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (scissored)
        glDisable(GL_SCISSOR_TEST);
}
