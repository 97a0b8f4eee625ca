/*
 * Turns shader text into a compiled GL shader plus the data needed to feed it. Create parses,
 * writes GLSL, compiles, and then copies params, vertex inputs and sampler states out of the
 * parser, which lives only for that call. WriteGLSL has to precede TakeParams, since translating
 * the bodies is what marks textures with their sampler index. Destroy gives everything back and
 * also opens Create, so an object can be used again.
 */
#include "VXGLShader.h"

#include <memory>

#include <glad/gl.h>

#include "VXGLParseLog.h"
#include "VXGLRendDevice.h"
#include "VXGLSDParamData.h"
#include "VXGLSDParser.h"
#include "VXGLTables.h"
#include "VXGLInfoLog.h"
#include "VXLog.h"
#include "VXRGLSampler.h"

namespace {

CVXString ShaderLog(GLuint shader) { return VXGL_InfoLog(shader, glGetShaderiv, glGetShaderInfoLog); }

} // namespace

bool CVXGLShader::Create(int32_t kind, const char* text, int length)
{
    // Runs before the kind is checked, so even a refused call drops the former shader.
    Destroy();
    if (kind != EVXGL_SHADER_VERTEX && kind != EVXGL_SHADER_FRAGMENT)
        return false;
    m_nKind = kind;
    CVXGLSDParser parser;
    parser.Init();
    parser.SetKind(kind);
    const char* what = kind == EVXGL_SHADER_VERTEX ? "Vertex shader text" : "Fragment shader text";
    if (!parser.Parse(text, length)) {
        VXGL_LogParseErrors(parser, what);
        return false;
    }
    CVXString glsl;
    if (!parser.WriteGLSL(glsl)) {
        VXI_LogOut(EVX_LOG_ERROR, "%s has no entry function \"main\"", what);
        return false;
    }
    if (!Compile(glsl))
        return false;
    TakeParams(parser);
    if (kind == EVXGL_SHADER_VERTEX)
        TakeAttributes(parser);
    TakeSamplers(parser);
    return true;
}

bool CVXGLShader::Compile(const CVXString& glsl)
{
    // Takes out a pending error, which the check after compiling would otherwise count as its own.
    glGetError();
    m_nName =
        glCreateShader(m_nKind == EVXGL_SHADER_VERTEX ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    if (!m_nName)
        return false;
    const GLchar* source = glsl.GetString();
    const GLint length = glsl.GetLength();
    glShaderSource(m_nName, 1, &source, &length);
    glCompileShader(m_nName);
    GLint compiled = GL_FALSE;
    glGetShaderiv(m_nName, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE || glGetError() != GL_NO_ERROR) {
        const CVXString log = ShaderLog(m_nName);
        VXI_LogOut(EVX_LOG_ERROR, "GLSL %s shader does not compile: %s\n%s",
                   m_nKind == EVXGL_SHADER_VERTEX ? "vertex" : "fragment",
                   log.IsEmpty() ? "(no log)" : log.GetString(), glsl.GetString());
        glDeleteShader(m_nName);
        // A nonzero name thus stands for a compiled shader, which CVXGLShaderProgram::Link relies
        // on.
        m_nName = 0;
        return false;
    }
    return true;
}

void CVXGLShader::TakeParams(const CVXGLSDParser& parser)
{
    // Texture units count textures alone, from 0 in parser order: for a texture, a float and a
    // texture they are 0, none and 1.
    int unit = 0;
    for (const CVXGLParamData* data : parser.GetParams()) {
        auto param = std::make_unique<CVXGLShaderParam>();
        param->m_nType =
            data->m_nType == EVXGL_TYPE_TEXTURE2D ? EVXGL_SHADER_PARAM_TEXTURE : data->m_nType;
        param->m_strName = VXGL_GetParamName(data->m_nId);
        param->m_nArraySize = data->m_nArraySize;
        param->m_nSamplerIndex = static_cast<const CVXGLSDParamData*>(data)->m_nSampler;
        param->m_value.Set(data->GetDefault(), data->GetDefaultLength());
        if (param->IsTexture())
            param->m_nUnit = unit++;
        // On failure the unique_ptr frees the param, though its unit stays used up. After a
        // successful Push m_params owns it and Destroy deletes it.
        if (!m_params.Push(param.get()))
            continue;
        CVXGLShaderParam* kept = param.release();
        // Borrowed from m_params; the first match is kept.
        if (!m_pViewProj && data->m_nId == EVXGL_PARAM_VIEWPROJ)
            m_pViewProj = kept;
        if (!m_pWorld && data->m_nId == EVXGL_PARAM_WORLD)
            m_pWorld = kept;
    }
}

void CVXGLShader::TakeAttributes(const CVXGLSDParser& parser)
{
    for (const CVXGLSDAtt* input : parser.GetInputs()) {
        STVXGL_SHADER_ATT attribute;
        attribute.strName = input->m_strName;
        // An input without a semantic is still pushed, because Link looks up an attribute for each
        // element and keeps the locations in the same order.
        if (input->m_pSemantic)
            attribute.nCode = VXGL_GetSemantic(input->m_pSemantic, -1, &attribute.nTexCoordSet);
        m_attributes.Push(attribute);
    }
}

void CVXGLShader::TakeSamplers(const CVXGLSDParser& parser)
{
    for (const CVXGLSamplerData* state : parser.GetSamplers()) {
        auto* sampler = new CVXRGLSampler();
        if (!sampler->Parse(*state)) {
            sampler->Release();
            // A state that does not parse is stored as null, not skipped, so later samplers keep
            // the positions that m_nSamplerIndex refers to.
            sampler = nullptr;
        }
        if (!m_samplers.Push(sampler) && sampler)
            sampler->Release();
    }
}

void CVXGLShader::Destroy()
{
    // The device is told first, while the params and the GL name still exist.
    if (m_pDevice)
        m_pDevice->ForgetShader(this);
    for (CVXRGLSampler* sampler : m_samplers)
        if (sampler)
            sampler->Release();
    m_samplers.RemoveAll();
    m_attributes.RemoveAll();
    for (CVXGLShaderParam* param : m_params)
        delete param;
    m_params.RemoveAll();
    m_pViewProj = nullptr;
    m_pWorld = nullptr;
    if (m_nName)
        glDeleteShader(m_nName);
    m_nName = 0;
}

CVXGLShaderParam* CVXGLShader::FindParam(const char* name) const
{
    if (!name)
        return nullptr;
    for (CVXGLShaderParam* param : m_params)
        if (param->m_strName == name)
            return param;
    return nullptr;
}

CVXGLShaderParam* CVXGLShader::FindTextureParam(int unit) const
{
    // The unit is tested for textures alone, as TakeParams gives no unit to other params.
    for (CVXGLShaderParam* param : m_params)
        if (param->IsTexture() && param->m_nUnit == unit)
            return param;
    return nullptr;
}
