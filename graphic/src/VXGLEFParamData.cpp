/*
 * Limits a variable's declaration to one per generated text, until its flag is reset, and reads
 * the string initialiser of a variable.
 */
#include "VXGLEFParamData.h"

#include "VXGLTokenStream.h"
#include "VXMemory.h"

CVXGLEFParamData::~CVXGLEFParamData() = default;

void CVXGLEFParamData::WriteDecl(CVXString& text, CVXArray<int32_t>* uniformIds)
{
    if (m_bWritten)
        return;
    m_bWritten = 1;
    CVXGLParamData::WriteDecl(text, uniformIds);
}

int CVXGLEFParamData::ParseValue(CVXGLTokenStream& stream)
{
    if (!stream.Advance(true))
        return EVXGL_STEP_EOF;
    int length = 0;
    char* bytes = stream.Current()->m_nKind == EVXGP_TOKEN_STRING
                      ? CVXGLTokenStream::Unescape(*stream.Current(), &length)
                      : nullptr;
    if (!bytes) {
        stream.ReportError("Expected '%s'", "string");
        return stream.Recover(";");
    }
    // The default keeps one byte beyond the text, its terminator: a three-character string is
    // stored as 4 bytes. SetDefault copies them, so the buffer can be freed at once.
    SetDefault(bytes, length + 1);
    VXI_Free(bytes);
    return EVXGL_STEP_DONE;
}
