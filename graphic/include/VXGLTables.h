// The shading language's closed vocabulary: type codes, built-in parameter
// ids, technique ids, intrinsic functions, sampling methods and semantics,
// with their names in the language and in GLSL. A name that is not in its
// table gets 0. Constant tables; any thread may call.
#pragma once

#include <cstdint>

#include "VXDefs.h"

enum EVXGL_TYPE : int32_t {
    EVXGL_TYPE_NONE = 0,
    EVXGL_TYPE_BOOL = 1,
    EVXGL_TYPE_INT = 2,
    EVXGL_TYPE_FLOAT = 6,
    EVXGL_TYPE_FLOAT2 = 7,
    EVXGL_TYPE_FLOAT3 = 8,
    EVXGL_TYPE_FLOAT4 = 9,
    EVXGL_TYPE_FLOAT4X4 = 10,
    EVXGL_TYPE_TEXTURE = 12,
    EVXGL_TYPE_TEXTURE2D = 13,
    EVXGL_TYPE_TEXTURE_RECT = 14,
    EVXGL_TYPE_VERTINOUT = 15,
    EVXGL_TYPE_SOLIDVERTINOUT = 16,
    EVXGL_TYPE_SOLIDCOLOREDVERTINOUT = 17,
    EVXGL_TYPE_DEF_SAMPLER = 18,
};

// Built-in parameter ids: a global variable is known by its name's id.
enum EVXGL_PARAM : int32_t {
    EVXGL_PARAM_NONE = 0,
    EVXGL_PARAM_IMAGE = 1,
    EVXGL_PARAM_COLOR = 2,
    EVXGL_PARAM_COLOR_RANGE_MIN = 3,
    EVXGL_PARAM_COLOR_RANGE_MAX = 4,
    EVXGL_PARAM_COLOR_MATRIX = 5,
    EVXGL_PARAM_WIDTH = 6,
    EVXGL_PARAM_HEIGHT = 7,
    EVXGL_PARAM_VIEWPROJ = 22,
    EVXGL_PARAM_WORLD = 23,
};

enum EVXGL_TECHNIQUE : int32_t {
    EVXGL_TECHNIQUE_NONE = 0,
    EVXGL_TECHNIQUE_SOLID = 1,
    EVXGL_TECHNIQUE_SOLIDCOLORED = 2,
    EVXGL_TECHNIQUE_DRAW = 3,
    EVXGL_TECHNIQUE_DRAWMATRIX = 4,
};

enum EVXGL_INTRINSIC : int32_t {
    EVXGL_INTRINSIC_NONE = 0,
    EVXGL_INTRINSIC_ATAN2 = 1,
    EVXGL_INTRINSIC_DDX = 2,
    EVXGL_INTRINSIC_DDY = 3,
    EVXGL_INTRINSIC_FRAC = 4,
    EVXGL_INTRINSIC_LERP = 5,
    EVXGL_INTRINSIC_FMOD = 6,
    EVXGL_INTRINSIC_RSQRT = 7,
    EVXGL_INTRINSIC_SATURATE = 8,
    EVXGL_INTRINSIC_MUL = 9,
};

// Attribute codes of semantics, as the shader object binds vertex inputs.
enum EVXGL_SEMANTIC : int32_t {
    EVXGL_SEMANTIC_NONE = 0,
    EVXGL_SEMANTIC_POSITION = 1,
    EVXGL_SEMANTIC_NORMAL = 2,
    EVXGL_SEMANTIC_TANGENT = 3,
    EVXGL_SEMANTIC_COLOR = 4,
    EVXGL_SEMANTIC_TEXCOORD = 5,
    EVXGL_SEMANTIC_TARGET = 6,
};

// Look-ups by name; a null text answers 0. A length of -1 means the text is
// zero-terminated, except for VXGL_GetParamId, where 0 (or below) means it.
// The type look-up tries the structure and sampler names first.
VX_API int32_t VXGL_GetTypeId(const char* text, int length);
// 15-18 for the structure and sampler-state names, else 0.
VX_API int32_t VXGL_GetStructTypeId(const char* text, int length);
VX_API int32_t VXGL_GetParamId(const char* text, int length);
VX_API int32_t VXGL_GetTechniqueId(const char* text, int length);

// Names by code; null for a code without one.
VX_API const char* VXGL_GetTypeName(int32_t code);
VX_API const char* VXGL_GetGLSLTypeName(int32_t code);
VX_API const char* VXGL_GetParamName(int32_t id);

// The intrinsic's code (1-9) or 0; glslName receives its GLSL name, null for
// saturate and mul, which are rewritten rather than renamed.
VX_API int32_t VXGL_GetIntrinsic(const char* text, int length, const char** glslName);
// The GLSL function of a texture sampling method, or null ("Load" and
// unknown methods are written as they stand).
VX_API const char* VXGL_GetSamplingFunction(const char* text, int length);
// The GLSL name of a type name inside a function body (float2 -> vec2,
// float3x3 -> mat3x3, texture2d -> sampler2D ...), or null to keep the name.
VX_API const char* VXGL_GetBodyTypeName(const char* text, int length);
// The attribute code of a semantic (EVXGL_SEMANTIC) or 0; index receives the
// coordinate set of TEXCOORD0-9, else 0.
VX_API int32_t VXGL_GetSemantic(const char* text, int length, int32_t* index);
