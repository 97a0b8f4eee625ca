/*
 * Turns an effect text into parameters and techniques whose passes hold compiled and linked
 * shaders, and finds both by id. Load parses the text, makes a parameter of each variable and then
 * builds the techniques; that order matters, because BuildShader looks its uniforms up among the
 * parameters. The effect owns both lists, while m_pCurrent, m_pViewProj and m_pWorld merely point
 * into them. The parser lives only as long as Load runs.
 */
#include "VXGLEffect.h"

#include "VXGLEFParser.h"
#include "VXGLParseLog.h"
#include "VXGLRendDevice.h"
#include "VXGLSDParser.h"
#include "VXGLShader.h"
#include "VXGLTables.h"
#include "VXGraphic.h"
#include "VXLog.h"

CVXGLEffect::~CVXGLEffect() { Free(); }

void CVXGLEffect::Free()
{
    // The pointers into the lists are dropped along with the lists. Techniques go before
    // parameters because the bindings in their passes point at the parameters.
    m_pCurrent = nullptr;
    m_techniques.DeleteAll();
    m_params.DeleteAll();
    m_pViewProj = nullptr;
    m_pWorld = nullptr;
}

bool CVXGLEffect::Load(const char* text, int length)
{
    // The old content goes first, so a failed load leaves an empty effect, not the previous one.
    Free();
    if (!m_pGraphic || !m_pGraphic->GetRendDevice())
        return false;
    CVXGLEFParser parser;
    parser.Init();
    parser.SetEffect(this);
    if (!parser.Parse(text, length)) {
        VXGL_LogParseErrors(parser, "Effect file");
        return false;
    }
    // A text without variables fails here, whereas one without techniques loads, since
    // BuildTechniques then has nothing to do.
    if (parser.GetParams().IsEmpty()) {
        VXI_LogOut(EVX_LOG_ERROR, "Effect file declares no global variable");
        return false;
    }
    for (const CVXGLParamData* variable : parser.GetParams()) {
        auto param = std::make_unique<CVXGLEffectParam>(variable->m_nId, variable->m_nType);
        param->m_default.Set(variable->GetDefault(), variable->GetDefaultLength());
        // The unique_ptr gives the parameter up only after the list has taken it, so a failed Add
        // still deletes it.
        if (m_params.Add(param.get()) < 0) {
            Free();
            return false;
        }
        CVXGLEffectParam* kept = param.release();
        // The first variable with the id is kept if the text declares several.
        if (!m_pViewProj && kept->m_nId == EVXGL_PARAM_VIEWPROJ)
            m_pViewProj = kept;
        if (!m_pWorld && kept->m_nId == EVXGL_PARAM_WORLD)
            m_pWorld = kept;
    }
    if (!BuildTechniques(parser)) {
        Free();
        return false;
    }
    return true;
}

bool CVXGLEffect::BuildTechniques(CVXGLEFParser& parser)
{
    CVXGLRendDevice* device = m_pGraphic->GetRendDevice();
    // Techniques and passes are completed before they join their lists. On failure the unfinished
    // ones delete themselves, and Load frees those already stored.
    for (const CVXGLEFMethodData* data : parser.GetTechniques()) {
        auto technique = std::make_unique<CVXGLEffectMethod>(data->m_nId, this);
        for (const CVXGLEFPassData* passData : data->m_arrPasses) {
            // Both stages are required; a pass with just one fails the whole load.
            if (passData->m_arrVertex.IsEmpty() || passData->m_arrPixel.IsEmpty()) {
                VXI_LogOut(EVX_LOG_ERROR, "Effect pass lacks its vertex or pixel shader");
                return false;
            }
            auto pass = std::make_unique<CVXGLEffectPass>();
            pass->m_pVertex = BuildShader(parser, passData->m_arrVertex, EVXGL_SHADER_VERTEX,
                                          pass->m_vertexBindings);
            if (!pass->m_pVertex)
                return false;
            pass->m_pFragment = BuildShader(parser, passData->m_arrPixel, EVXGL_SHADER_FRAGMENT,
                                            pass->m_fragmentBindings);
            // Linking now keeps a pass that cannot link from ever being drawn with.
            if (!pass->m_pFragment ||
                !device->LinkProgram(pass->m_pVertex.get(), pass->m_pFragment.get()))
                return false;
            if (technique->m_passes.Add(pass.get()) < 0)
                return false;
            pass.release();
        }
        if (m_techniques.Add(technique.get()) < 0)
            return false;
        technique.release();
    }
    return true;
}

std::unique_ptr<CVXGLShader> CVXGLEffect::BuildShader(CVXGLEFParser& parser,
                                                      const CVXGPTokenArray& expression,
                                                      int32_t kind, CVXGLShaderBindings& bindings)
{
    CVXString text;
    CVXArray<int32_t> uniformIds;
    // A text without an entry function fails to compile just below.
    parser.BuildShaderSource(text, expression, uniformIds);
    auto shader = std::make_unique<CVXGLShader>(m_pGraphic->GetRendDevice());
    if (!shader->Create(kind, text.GetString(), text.GetLength()))
        return nullptr;
    // Each uniform written into the text must have an effect parameter and be found by name in the
    // shader. A single miss rejects the shader, and with it the effect.
    for (const int32_t id : uniformIds) {
        CVXGLEffectParam* param = GetParam(id);
        CVXGLShaderParam* uniform = param ? shader->FindParam(VXGL_GetParamName(id)) : nullptr;
        if (!uniform) {
            const char* name = VXGL_GetParamName(id);
            VXI_LogOut(EVX_LOG_ERROR, "Shader lacks the uniform %s", name ? name : "(unnamed)");
            return nullptr;
        }
        // The binding holds plain pointers: the parameter belongs to the effect, the uniform to
        // the shader that the pass will own beside this list.
        if (bindings.Add({param, uniform}) < 0)
            return nullptr;
    }
    return shader;
}

void CVXGLEffect::SetFloat(int32_t id, float value)
{
    // An id the effect does not have is ignored without a message.
    if (CVXGLEffectParam* param = GetParam(id))
        param->SetValue(&value, sizeof(value));
}

CVXGLEffectMethod* CVXGLEffect::GetTechnique(int32_t id) const
{
    for (CVXGLEffectMethod* technique : m_techniques)
        if (technique->m_nId == id)
            return technique;
    return nullptr;
}

CVXGLEffectParam* CVXGLEffect::GetParam(int32_t id) const
{
    for (CVXGLEffectParam* param : m_params)
        if (param->m_nId == id)
            return param;
    return nullptr;
}

CVXGLEffectPass* CVXGLEffect::GetCurrentPass() const
{
    // Null unless a technique is between its Begin and End.
    return m_pCurrent ? m_pCurrent->m_pCurrentPass : nullptr;
}
