// CVXGLSDStructData: a structure of a shader text; its members are
// CVXGLSDValue, so it is written with GLSL types. Owned by the shader parser;
// its thread.
#pragma once

#include "VXDefs.h"
#include "VXGLStructData.h"

class VX_API CVXGLSDStructData : public CVXGLStructData {
public:
    ~CVXGLSDStructData() override;

    CVXGLValue* NewMember() override;
};
