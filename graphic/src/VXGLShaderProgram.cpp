/*
 * Links a compiled vertex and fragment shader and records where their inputs and uniforms ended
 * up. m_attributeLocations runs parallel to the vertex shader's m_attributes, while m_uniforms
 * pairs locations with params borrowed from the shaders, which must outlive their use here. A
 * failed Link rolls everything back, so it can be tried again.
 */
#include "VXGLShaderProgram.h"

#include <glad/gl.h>

#include "VXGLShader.h"
#include "VXGLInfoLog.h"
#include "VXLog.h"
#include "VXString.h"

namespace {

CVXString ProgramLog(GLuint program) { return VXGL_InfoLog(program, glGetProgramiv, glGetProgramInfoLog); }

} // namespace

CVXGLShaderProgram::~CVXGLShaderProgram()
{
    if (m_nName)
        glDeleteProgram(m_nName);
}

bool CVXGLShaderProgram::Link()
{
    // A program that is already linked is left untouched and the call answers false.
    if (m_nName || !m_pVertex || !m_pFragment || !m_pVertex->m_nName || !m_pFragment->m_nName)
        return false;
    glGetError();
    m_nName = glCreateProgram();
    if (!m_nName)
        return false;
    glAttachShader(m_nName, m_pVertex->m_nName);
    glAttachShader(m_nName, m_pFragment->m_nName);
    glLinkProgram(m_nName);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_nName, GL_LINK_STATUS, &linked);
    bool ok = linked == GL_TRUE && glGetError() == GL_NO_ERROR;
    if (!ok) {
        const CVXString log = ProgramLog(m_nName);
        VXI_LogOut(EVX_LOG_ERROR, "GLSL program does not link: %s",
                   log.IsEmpty() ? "(no log)" : log.GetString());
    }
    for (int i = 0; ok && i < m_pVertex->m_attributes.GetCount(); ++i) {
        const CVXString& name = m_pVertex->m_attributes[i].strName;
        const GLint location = glGetAttribLocation(m_nName, name.GetString());
        // Location -1, also given for an input the linker dropped as unused, fails the whole link.
        ok = location >= 0 && glGetError() == GL_NO_ERROR && m_attributeLocations.Push(location);
        if (!ok)
            VXI_LogOut(EVX_LOG_ERROR, "GLSL program has no vertex input %s", name.GetString());
    }
    const CVXGLShader* shaders[] = {m_pVertex, m_pFragment};
    for (const CVXGLShader* shader : shaders) {
        for (int i = 0; ok && i < shader->m_params.GetCount(); ++i) {
            CVXGLShaderParam* param = shader->m_params[i];
            if (param->m_strName.IsEmpty())
                continue;
            const GLint location = glGetUniformLocation(m_nName, param->m_strName.GetString());
            ok = glGetError() == GL_NO_ERROR;
            // Unlike an input, a dropped uniform is just left out. One declared in both shaders
            // gets two entries with the same location, one for each param.
            if (ok && location >= 0)
                ok = m_uniforms.Push({location, param});
        }
    }
    // The linked program no longer needs the shaders; once detached, glDeleteShader can free them
    // at once.
    glDetachShader(m_nName, m_pVertex->m_nName);
    glDetachShader(m_nName, m_pFragment->m_nName);
    if (!ok) {
        glDeleteProgram(m_nName);
        m_nName = 0;
        m_uniforms.RemoveAll();
        m_attributeLocations.RemoveAll();
    }
    return ok;
}
