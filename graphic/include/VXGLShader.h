// CVXGLShader: one compiled GLSL vertex or fragment shader made from a shader
// text of the effect language, with its parameters (uniforms), vertex input
// attributes and samplers. Owned by its effect pass; made, used and destroyed
// while the graphics context is current on the calling thread, through the
// render device that caches the programs linked from it.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLValueBuffer.h"
#include "VXString.h"

class CVXGLRendDevice;
class CVXGLSDParser;
class CVXGLTexture;
class CVXRGLSampler;

enum EVXGL_SHADER_PARAM_TYPE : int32_t {
    // texture2d parameters are kept under the code of "texture".
    EVXGL_SHADER_PARAM_TEXTURE = 12,
};

// One input attribute of a vertex shader.
struct STVXGL_SHADER_ATT {
    CVXString strName;
    // The digit after TEXCOORD.
    int32_t nTexCoordSet = 0;
    // EVXGL_SEMANTIC of its semantic.
    int32_t nCode = 0;
};

// One uniform of a shader: its type, name, value and, for a texture, the
// texture the effect gave it, its texture unit and its sampler index.
class VX_API CVXGLShaderParam {
public:
    CVXGLShaderParam() = default;
    CVXGLShaderParam(const CVXGLShaderParam&) = delete;
    CVXGLShaderParam& operator=(const CVXGLShaderParam&) = delete;

    bool IsTexture() const { return m_nType == EVXGL_SHADER_PARAM_TEXTURE; }

    int32_t m_nType = 0;
    CVXString m_strName;
    // Borrowed from the effect between Begin and End.
    CVXGLTexture* m_pTexture = nullptr;
    // A sampler the effect gave the parameter (borrowed), else null.
    CVXRGLSampler* m_pSampler = nullptr;
    int32_t m_nUnit = 0;
    // The position of the sampler state that samples it, -1 for none.
    int32_t m_nSamplerIndex = -1;
    int32_t m_nArraySize = 0;
    CVXGLValueBuffer m_value;
};

class VX_API CVXGLShader {
public:
    explicit CVXGLShader(CVXGLRendDevice* device) : m_pDevice(device) {}
    CVXGLShader(const CVXGLShader&) = delete;
    CVXGLShader& operator=(const CVXGLShader&) = delete;
    ~CVXGLShader() { Destroy(); }

    // Parses text of kind (EVXGL_SHADER_KIND), writes its GLSL and compiles
    // it; false, with the shader destroyed, on any failure (a compile error is
    // logged with the compiler's log).
    bool Create(int32_t kind, const char* text, int length);
    // Drops the program the render device linked from this shader, frees the
    // parameters, attributes and sampler references and the GL shader.
    void Destroy();

    // The first parameter named name (whole name), or null.
    CVXGLShaderParam* FindParam(const char* name) const;
    // The texture parameter on unit, or null.
    CVXGLShaderParam* FindTextureParam(int unit) const;

    int32_t m_nKind = 0;
    uint32_t m_nName = 0;
    // One reference each; null where a sampler state had no entries, so the
    // positions stay those of the sampler states in the text.
    CVXStack<CVXRGLSampler*> m_samplers;
    CVXStack<STVXGL_SHADER_ATT> m_attributes;
    CVXStack<CVXGLShaderParam*> m_params;
    CVXGLShaderParam* m_pViewProj = nullptr;
    CVXGLShaderParam* m_pWorld = nullptr;

private:
    bool Compile(const CVXString& glsl);
    void TakeParams(const CVXGLSDParser& parser);
    void TakeAttributes(const CVXGLSDParser& parser);
    void TakeSamplers(const CVXGLSDParser& parser);

    CVXGLRendDevice* m_pDevice;
};
