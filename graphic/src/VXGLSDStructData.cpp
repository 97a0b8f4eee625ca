/*
 * Makes the members of a struct CVXGLSDValue objects.
 */
#include "VXGLSDStructData.h"

#include "VXGLSDValue.h"

CVXGLSDStructData::~CVXGLSDStructData() = default;

CVXGLValue* CVXGLSDStructData::NewMember() { return new CVXGLSDValue(); }
