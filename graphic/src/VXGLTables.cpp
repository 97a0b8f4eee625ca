/*
 * Translates between names of the shader dialect, numeric codes and GLSL spellings. The lookups
 * search small constant tables from the top, by name through Find or by code through FindCode, and
 * the VXGL_ functions hand out one column of the row found. An unknown name gives code 0 and an
 * unknown code gives null, so 0 cannot stand for a real entry where codes are looked up. The
 * strings handed out are literals that nobody frees, and names must match in full and in case.
 */
#include "VXGLTables.h"

#include <cstring>
#include <string_view>

namespace {

struct SName {
    int32_t code;
    const char* name;
    // Null where the table offers no GLSL spelling; VXGL_GetIntrinsic passes that null on, which
    // sets saturate and mul apart from plain renames.
    const char* glsl;
};

constexpr SName kTypes[] = {
    {EVXGL_TYPE_BOOL, "bool", nullptr},
    {EVXGL_TYPE_INT, "int", "int"},
    {EVXGL_TYPE_FLOAT, "float", "float"},
    {EVXGL_TYPE_FLOAT2, "float2", "vec2"},
    {EVXGL_TYPE_FLOAT3, "float3", "vec3"},
    {EVXGL_TYPE_FLOAT4, "float4", "vec4"},
    {EVXGL_TYPE_FLOAT4X4, "float4x4", "mat4x4"},
    {EVXGL_TYPE_TEXTURE, "texture", nullptr},
    {EVXGL_TYPE_TEXTURE2D, "texture2d", "sampler2D"},
    {EVXGL_TYPE_TEXTURE_RECT, "texture_rect", "sampler2DRect"},
    {EVXGL_TYPE_VERTINOUT, "VertInOut", "VertInOut"},
    {EVXGL_TYPE_SOLIDVERTINOUT, "SolidVertInOut", "SolidVertInOut"},
    {EVXGL_TYPE_SOLIDCOLOREDVERTINOUT, "SolidColoredVertInOut", "SolidColoredVertInOut"},
    {EVXGL_TYPE_DEF_SAMPLER, "def_sampler", nullptr},
};

// The ids are turned back into names for the GLSL text and the uniform lookup, so they must be
// unique: FindCode stops at the first match.
constexpr SName kParams[] = {
    {1, "image", nullptr},
    {2, "color", nullptr},
    {3, "color_range_min", nullptr},
    {4, "color_range_max", nullptr},
    {5, "color_matrix", nullptr},
    {6, "width", nullptr},
    {7, "height", nullptr},
    {8, "width_i", nullptr},
    {9, "height_i", nullptr},
    {10, "width_d2", nullptr},
    {11, "height_d2", nullptr},
    {12, "width_d2_i", nullptr},
    {13, "height_d2_i", nullptr},
    {14, "input_width", nullptr},
    {15, "input_height", nullptr},
    {16, "input_width_i", nullptr},
    {17, "input_height_i", nullptr},
    {18, "input_width_i_d2", nullptr},
    {19, "input_height_i_d2", nullptr},
    {20, "u_plane_offset", nullptr},
    {21, "v_plane_offset", nullptr},
    {22, "ViewProj", nullptr},
    {23, "World", nullptr},
};

// Whole names are compared, so Solid does not match SolidColored, nor NV12 the name NV12_Reverse.
constexpr SName kTechniques[] = {
    {1, "Solid", nullptr},         {2, "SolidColored", nullptr}, {3, "Draw", nullptr},
    {4, "DrawMatrix", nullptr},    {5, "Planar420", nullptr},    {6, "Planar444", nullptr},
    {7, "NV12", nullptr},          {8, "NV12_Reverse", nullptr}, {9, "UYVY_Reverse", nullptr},
    {10, "YUY2_Reverse", nullptr}, {11, "YVYU_Reverse", nullptr}, {12, "I420_Reverse", nullptr},
};

constexpr SName kIntrinsics[] = {
    {EVXGL_INTRINSIC_ATAN2, "atan2", "atan2"},
    {EVXGL_INTRINSIC_DDX, "ddx", "dFdx"},
    {EVXGL_INTRINSIC_DDY, "ddy", "dFdy"},
    {EVXGL_INTRINSIC_FRAC, "frac", "fract"},
    {EVXGL_INTRINSIC_LERP, "lerp", "mix"},
    {EVXGL_INTRINSIC_FMOD, "fmod", "mod"},
    {EVXGL_INTRINSIC_RSQRT, "rsqrt", "inversesqrt"},
    {EVXGL_INTRINSIC_SATURATE, "saturate", nullptr},
    {EVXGL_INTRINSIC_MUL, "mul", nullptr},
};

// Sample and SampleBias share a function because GLSL's texture takes the bias as an optional last
// argument.
constexpr SName kSamplingMethods[] = {
    {1, "Sample", "texture"},
    {2, "SampleBias", "texture"},
    {3, "SampleGrad", "textureGrad"},
    {4, "SampleLevel", "textureLod"},
};

// Holds the type names that change inside a function body; float and int are spelled alike in GLSL
// and pass through unlisted. The code column is not read for this table, which is why two rows can
// have 0.
constexpr SName kBodyTypes[] = {
    {EVXGL_TYPE_FLOAT2, "float2", "vec2"},
    {EVXGL_TYPE_FLOAT3, "float3", "vec3"},
    {EVXGL_TYPE_FLOAT4, "float4", "vec4"},
    {0, "float3x3", "mat3x3"},
    {0, "float3x4", "mat3x4"},
    {EVXGL_TYPE_FLOAT4X4, "float4x4", "mat4x4"},
    {EVXGL_TYPE_TEXTURE2D, "texture2d", "sampler2D"},
    {EVXGL_TYPE_TEXTURE_RECT, "texture_rect", "sampler2DRect"},
};

// TEXCOORD is missing here because VXGL_GetSemantic has to split off its digit.
constexpr SName kSemantics[] = {
    {EVXGL_SEMANTIC_POSITION, "POSITION", nullptr},
    {EVXGL_SEMANTIC_NORMAL, "NORMAL", nullptr},
    {EVXGL_SEMANTIC_TANGENT, "TANGENT", nullptr},
    {EVXGL_SEMANTIC_COLOR, "COLOR", nullptr},
    {EVXGL_SEMANTIC_TARGET, "TARGET", nullptr},
};

// The text as a view; a length below 0 (or at most 0 where zeroTerminated
// says so) means it ends at its zero.
std::string_view View(const char* text, int length, bool zeroMeansTerminated = false)
{
    // A string_view must not be built from a null pointer; the empty view made instead matches
    // nothing in Find.
    if (!text)
        return {};
    if (length < 0 || (zeroMeansTerminated && length == 0))
        return std::string_view(text);
    // The view borrows the caller's text and is valid only as long as that is.
    return std::string_view(text, size_t(length));
}

// N comes from the table itself, so rows can be added without keeping a count.
template <size_t N>
const SName* Find(const SName (&table)[N], std::string_view name)
{
    if (name.empty())
        return nullptr;
    for (const SName& entry : table)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

template <size_t N>
const SName* FindCode(const SName (&table)[N], int32_t code)
{
    for (const SName& entry : table)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

} // namespace

int32_t VXGL_GetTypeId(const char* text, int length)
{
    if (const int32_t code = VXGL_GetStructTypeId(text, length))
        return code;
    const SName* entry = Find(kTypes, View(text, length));
    return entry ? entry->code : 0;
}

int32_t VXGL_GetStructTypeId(const char* text, int length)
{
    const SName* entry = Find(kTypes, View(text, length));
    // Structs and sampler states are told from plain types by code, not by table position: a type
    // with a code below EVXGL_TYPE_VERTINOUT gives 0 here, even though its name is in the table.
    return entry && entry->code >= EVXGL_TYPE_VERTINOUT ? entry->code : 0;
}

int32_t VXGL_GetParamId(const char* text, int length)
{
    // Length 0 means zero-terminated here, while the other lookups take it as an empty name and
    // answer 0.
    const SName* entry = Find(kParams, View(text, length, true));
    return entry ? entry->code : 0;
}

int32_t VXGL_GetTechniqueId(const char* text, int length)
{
    const SName* entry = Find(kTechniques, View(text, length));
    return entry ? entry->code : 0;
}

const char* VXGL_GetTypeName(int32_t code)
{
    const SName* entry = code ? FindCode(kTypes, code) : nullptr;
    return entry ? entry->name : nullptr;
}

const char* VXGL_GetGLSLTypeName(int32_t code)
{
    const SName* entry = code ? FindCode(kTypes, code) : nullptr;
    return entry ? entry->glsl : nullptr;
}

const char* VXGL_GetParamName(int32_t id)
{
    const SName* entry = id ? FindCode(kParams, id) : nullptr;
    return entry ? entry->name : nullptr;
}

int32_t VXGL_GetIntrinsic(const char* text, int length, const char** glslName)
{
    const SName* entry = Find(kIntrinsics, View(text, length));
    // Also set when nothing is found, so the caller's pointer holds no stale value.
    if (glslName)
        *glslName = entry ? entry->glsl : nullptr;
    return entry ? entry->code : 0;
}

const char* VXGL_GetSamplingFunction(const char* text, int length)
{
    const SName* entry = Find(kSamplingMethods, View(text, length));
    return entry ? entry->glsl : nullptr;
}

const char* VXGL_GetBodyTypeName(const char* text, int length)
{
    const SName* entry = Find(kBodyTypes, View(text, length));
    return entry ? entry->glsl : nullptr;
}

int32_t VXGL_GetSemantic(const char* text, int length, int32_t* index)
{
    std::string_view name = View(text, length);
    int32_t code = 0;
    int32_t set = 0;
    constexpr std::string_view texcoord = "TEXCOORD";
    // Takes exactly one digit: TEXCOORD1 has 8 + 1 characters and gives set 1. TEXCOORD and
    // TEXCOORD10 fail the size test and, not being in kSemantics, end with code 0. The size test
    // also keeps back() from an empty view.
    if (name.size() == texcoord.size() + 1 && name.substr(0, texcoord.size()) == texcoord &&
        name.back() >= '0' && name.back() <= '9') {
        code = EVXGL_SEMANTIC_TEXCOORD;
        set = name.back() - '0';
    } else if (const SName* entry = Find(kSemantics, name)) {
        code = entry->code;
    }
    // Semantics from the table report set 0.
    if (index)
        *index = set;
    return code;
}
