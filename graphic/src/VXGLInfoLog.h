// The info log of a GL shader or program, for failure messages.
#pragma once

#include <glad/gl.h>

#include "VXString.h"

// getiv/getlog: glGetShaderiv/glGetShaderInfoLog or the program pair. Empty
// when the object has no log.
template <class GetIv, class GetLog>
CVXString VXGL_InfoLog(GLuint object, GetIv getiv, GetLog getlog)
{
    GLint length = 0;
    getiv(object, GL_INFO_LOG_LENGTH, &length);
    CVXString log;
    if (length > 1) {
        if (char* buffer = log.GetBuffer(length)) {
            getlog(object, length, nullptr, buffer);
            log.ReleaseBuffer();
        }
    }
    return log;
}
