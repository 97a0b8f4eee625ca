// Stand-ins for MLT services that later parts of the program provide: each is
// registered under its name only while the running repository lacks that
// name, so the real service takes over once its module is loaded. Test
// thread only, after MLT started (vxtest::MltTest).
#pragma once

#include "vxmlcore.h"

namespace vxtest {

// What a stand-in does.
enum class StandIn {
    SolidProducer,     // a producer of one colour ("resource", default opaque white) at the profile's size
    PassFilter,        // a filter that leaves frames as they are
    OverlayTransition, // a transition that composites b over a by b's alpha
    MixTransition,     // MLT's "luma" dissolve from a to b over its section
    MixTransFilter,    // a transition filter dissolving through "luma" over its section
    TextFilter,        // a pass filter publishing "max_tex_size" (kStandInMaxTexSize), as the GL text filter
};

inline constexpr int kStandInMaxTexSize = 8192;

// Registers a stand-in of kind under name unless the repository already has
// a service of that type and name. Answers true when name can be created
// afterwards (real or stand-in).
bool RegisterStandIn(StandIn kind, const char* name);

// Answers true when name is a stand-in registered by RegisterStandIn (of a
// kind other than a transition filter).
bool IsStandIn(const char* name);
// The same for a transition filter of that name.
bool IsTransFilterStandIn(const char* name);

// Answers true when the shader pack holds the effect source name: a real
// effect service renders only once its source has landed.
bool ShaderSourceLanded(const char* name);

// The stand-ins every engine test may rely on: "VXDRENDER.Mem" (producer),
// "VXDRENDER.BG" and "VXGLVFilter" (filters), "VXGLVF.Overlay" (transition).
void RegisterEngineStandIns();

} // namespace vxtest
