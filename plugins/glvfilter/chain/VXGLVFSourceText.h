// Helpers with which the chain's own effects write their fragment source into
// the shader library's scratch string. Under the manager mutex (the scratch
// string is shared by all effects).
#pragma once

#include <string>

#include "VXGLVFEffect.h"

// The scratch string, cleared, after the effect's type key was appended to
// key; null (logged with who) while no shader library exists.
std::string* VXGLVF_BeginSource(CVXGLVFEffect& effect, std::string& key, const char* who);
// Appends core source index / the pack entry name; false (logged by the
// library) when it is missing, so the effect answers no source.
bool VXGLVF_AppendCoreSource(std::string& source, int index);
bool VXGLVF_AppendPackSource(std::string& source, const char* name);
