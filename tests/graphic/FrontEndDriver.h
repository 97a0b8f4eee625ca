// Runs the whole effect-language front end (lexer, preprocessor, effect-file
// parser, shader-text building, shader parser and GLSL writer) over bytes
// that have no terminating zero. Shared by the fuzz target and the test that
// replays the inputs it found.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

#include "VXGLEFParser.h"
#include "VXGLSDParser.h"
#include "VXString.h"

namespace vxtest {

inline void WriteShader(const char* text, int length, int32_t kind)
{
    CVXGLSDParser parser;
    parser.Init();
    parser.SetKind(kind);
    parser.Parse(text, length);
    CVXString glsl;
    parser.WriteGLSL(glsl);
}

inline void RunFrontEnd(const uint8_t* data, size_t size)
{
    if (size > size_t(INT_MAX))
        return;
    // An exactly sized copy: a read past the length is caught by the sanitizer.
    std::unique_ptr<char[]> text(new char[size ? size : 1]);
    if (size)
        std::memcpy(text.get(), data, size);
    const int length = int(size);

    CVXGLEFParser effect;
    effect.Init();
    effect.Parse(text.get(), length);
    for (const CVXGLEFMethodData* technique : effect.GetTechniques()) {
        for (const CVXGLEFPassData* pass : technique->m_arrPasses) {
            const CVXGPTokenArray* shaders[] = {&pass->m_arrVertex, &pass->m_arrPixel};
            for (int32_t kind = EVXGL_SHADER_VERTEX; kind <= EVXGL_SHADER_FRAGMENT; ++kind) {
                CVXString source;
                CVXArray<int32_t> ids;
                effect.BuildShaderSource(source, *shaders[kind], ids);
                WriteShader(source.GetString(), source.GetLength(), kind);
            }
        }
    }
    WriteShader(text.get(), length, EVXGL_SHADER_VERTEX);
    WriteShader(text.get(), length, EVXGL_SHADER_FRAGMENT);
}

} // namespace vxtest
