/*
 * Pins the fixed tables that map names to codes and codes to names, and the GLSL spelling of
 * types, intrinsics and sampling methods. A lookup by name takes a length as well, so it can read
 * a name from the middle of a longer text, and a miss gives 0 or null. The codes are written out
 * as numbers, so reordering a table makes these tests fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "VXGLTables.h"

namespace {

// Makes a null name comparable and printable, and makes the checks compare characters instead of
// pointers.
std::string Name(const char* text) { return text ? text : "<null>"; }

} // namespace

TEST(VXGLTablesTest, TypesHaveLanguageAndGLSLNames)
{
    struct SCase {
        int32_t code;
        const char* name;
        const char* glsl;
    };
    // The codes have gaps at 3 to 5 and at 11. Types with "<null>" have a code but no GLSL name.
    const SCase cases[] = {
        {1, "bool", "<null>"},
        {2, "int", "int"},
        {6, "float", "float"},
        {7, "float2", "vec2"},
        {8, "float3", "vec3"},
        {9, "float4", "vec4"},
        {10, "float4x4", "mat4x4"},
        {12, "texture", "<null>"},
        {13, "texture2d", "sampler2D"},
        {14, "texture_rect", "sampler2DRect"},
        {15, "VertInOut", "VertInOut"},
        {16, "SolidVertInOut", "SolidVertInOut"},
        {17, "SolidColoredVertInOut", "SolidColoredVertInOut"},
        {18, "def_sampler", "<null>"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(VXGL_GetTypeId(c.name, -1), c.code) << c.name;
        EXPECT_EQ(Name(VXGL_GetTypeName(c.code)), c.name);
        EXPECT_EQ(Name(VXGL_GetGLSLTypeName(c.code)), c.glsl) << c.name;
        // Codes from 15 up count as structure types in this lookup, so def_sampler gives 18 here
        // too, while float4 gives 0.
        EXPECT_EQ(VXGL_GetStructTypeId(c.name, -1), c.code >= 15 ? c.code : 0) << c.name;
    }
    // Covers the gaps and the values just outside the table, which must give null.
    for (int32_t unnamed : {0, 3, 4, 5, 11, 19, -1})
        EXPECT_EQ(VXGL_GetTypeName(unnamed), nullptr) << unnamed;
    // Only the first five characters are read, so this is "float" with code 6, not float4 with 9.
    EXPECT_EQ(VXGL_GetTypeId("float4", 5), 6);
    EXPECT_EQ(VXGL_GetTypeId("Float", -1), 0);
    // float3x3 has no type code, although shader bodies do translate it to mat3x3.
    EXPECT_EQ(VXGL_GetTypeId("float3x3", -1), 0);
    EXPECT_EQ(VXGL_GetTypeId(nullptr, 4), 0);
}

TEST(VXGLTablesTest, ParametersAndTechniquesByName)
{
    const char* params[] = {"image", "color", "color_range_min", "color_range_max", "color_matrix",
                            "width", "height", "width_i", "height_i", "width_d2", "height_d2",
                            "width_d2_i", "height_d2_i", "input_width", "input_height",
                            "input_width_i", "input_height_i", "input_width_i_d2",
                            "input_height_i_d2", "u_plane_offset", "v_plane_offset", "ViewProj",
                            "World"};
    // Ids start at 1 and the array at 0, so the order of params is the order of the ids.
    for (int32_t id = 1; id <= 23; ++id) {
        EXPECT_EQ(VXGL_GetParamId(params[id - 1], 0), id);
        EXPECT_EQ(Name(VXGL_GetParamName(id)), params[id - 1]);
    }
    // Length 5 cuts "widthx" to "width", id 6. Length 0 stands for the whole text, which matches
    // nothing.
    EXPECT_EQ(VXGL_GetParamId("widthx", 5), 6);
    EXPECT_EQ(VXGL_GetParamId("widthx", 0), 0);
    EXPECT_EQ(VXGL_GetParamName(24), nullptr);

    const char* techniques[] = {"Solid", "SolidColored", "Draw", "DrawMatrix", "Planar420",
                                "Planar444", "NV12", "NV12_Reverse", "UYVY_Reverse",
                                "YUY2_Reverse", "YVYU_Reverse", "I420_Reverse"};
    for (int32_t id = 1; id <= 12; ++id)
        EXPECT_EQ(VXGL_GetTechniqueId(techniques[id - 1], -1), id);
    // Draw is a technique, but a name that merely starts with it isn't.
    EXPECT_EQ(VXGL_GetTechniqueId("Drawn", -1), 0);
}

TEST(VXGLTablesTest, IntrinsicsSamplingAndSemantics)
{
    struct SCase {
        const char* name;
        int32_t code;
        const char* glsl;
    };
    // saturate and mul are known but have no GLSL name, because they become a clamp with two more
    // arguments and a product, not a renamed call.
    const SCase intrinsics[] = {
        {"atan2", 1, "atan2"}, {"ddx", 2, "dFdx"},        {"ddy", 3, "dFdy"},
        {"frac", 4, "fract"},  {"lerp", 5, "mix"},         {"fmod", 6, "mod"},
        {"rsqrt", 7, "inversesqrt"}, {"saturate", 8, "<null>"}, {"mul", 9, "<null>"},
        {"sqrt", 0, "<null>"},
    };
    for (const SCase& c : intrinsics) {
        // Starts with a marker, so the sqrt row proves that a miss also overwrites the pointer
        // with null.
        const char* glsl = "unset";
        EXPECT_EQ(VXGL_GetIntrinsic(c.name, -1, &glsl), c.code) << c.name;
        EXPECT_EQ(Name(glsl), c.glsl) << c.name;
    }

    EXPECT_EQ(Name(VXGL_GetSamplingFunction("Sample", -1)), "texture");
    EXPECT_EQ(Name(VXGL_GetSamplingFunction("SampleBias", -1)), "texture");
    EXPECT_EQ(Name(VXGL_GetSamplingFunction("SampleGrad", -1)), "textureGrad");
    EXPECT_EQ(Name(VXGL_GetSamplingFunction("SampleLevel", -1)), "textureLod");
    EXPECT_EQ(VXGL_GetSamplingFunction("Load", -1), nullptr);

    // TEXCOORD needs exactly one digit: TEXCOORD7 gives code 5 and index 7, while the bare word
    // and TEXCOORD12 are unknown.
    const SCase semantics[] = {
        {"POSITION", 1, nullptr}, {"NORMAL", 2, nullptr},    {"TANGENT", 3, nullptr},
        {"COLOR", 4, nullptr},    {"TEXCOORD7", 5, nullptr}, {"TARGET", 6, nullptr},
        {"TEXCOORD", 0, nullptr}, {"TEXCOORD12", 0, nullptr}, {"position", 0, nullptr},
    };
    for (const SCase& c : semantics) {
        // Starts at -1 to show that the index is set to 0 even when the name is unknown.
        int32_t index = -1;
        EXPECT_EQ(VXGL_GetSemantic(c.name, -1, &index), c.code) << c.name;
        EXPECT_EQ(index, c.code == 5 ? 7 : 0) << c.name;
    }
}
