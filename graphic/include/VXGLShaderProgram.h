// CVXGLShaderProgram: a GL program linked from one vertex and one fragment
// shader, with the uniform locations of their parameters and the locations of
// the vertex inputs. Owned by the render device's program cache; made, used
// and deleted while the graphics context is current on the calling thread.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"

class CVXGLShader;
class CVXGLShaderParam;

struct STVXGL_SHADER_PROGRAM_PARAM {
    int32_t nLocation = -1;
    CVXGLShaderParam* pParam = nullptr;
};

class VX_API CVXGLShaderProgram {
public:
    CVXGLShaderProgram(CVXGLShader* vertex, CVXGLShader* fragment)
        : m_pVertex(vertex), m_pFragment(fragment)
    {
    }
    CVXGLShaderProgram(const CVXGLShaderProgram&) = delete;
    CVXGLShaderProgram& operator=(const CVXGLShaderProgram&) = delete;
    ~CVXGLShaderProgram();

    // Links the two shaders and finds the locations; false (logged with the
    // linker's log) when linking fails or a vertex input has no location.
    bool Link();
    bool Uses(const CVXGLShader* shader) const
    {
        return m_pVertex == shader || m_pFragment == shader;
    }

    uint32_t m_nName = 0;
    CVXGLShader* m_pVertex;
    CVXGLShader* m_pFragment;
    // The vertex shader's parameters first; parameters the program does not
    // use are left out.
    CVXStack<STVXGL_SHADER_PROGRAM_PARAM> m_uniforms;
    // One per input attribute of the vertex shader.
    CVXStack<int32_t> m_attributeLocations;
};
