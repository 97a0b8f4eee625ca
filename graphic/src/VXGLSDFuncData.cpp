/*
 * Parses a function's header, notes the token where its body begins and skips the block, leaving
 * the body to be translated later.
 */
#include "VXGLSDFuncData.h"

#include "VXGLSDValue.h"
#include "VXGLTokenStream.h"

CVXGLSDFuncData::~CVXGLSDFuncData() = default;

bool CVXGLSDFuncData::Parse(CVXGLParser& parser, CVXGLTokenStream& stream)
{
    if (!ParseHeader(parser, stream))
        return false;
    m_pBody = stream.Current();
    return stream.SkipBlock();
}

bool CVXGLSDFuncData::ParseParam(CVXGLParser&, CVXGLTokenStream& stream)
{
    return ParseParamInto(std::make_unique<CVXGLSDValue>(), stream);
}
