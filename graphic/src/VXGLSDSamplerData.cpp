/*
 * Reads one pair such as key = value; from the token stream and stores it through AddEntry.
 */
#include "VXGLSDSamplerData.h"

#include "VXGLTokenStream.h"

CVXGLSDSamplerData::~CVXGLSDSamplerData() = default;

// key "=" value ";"
int CVXGLSDSamplerData::ParseEntry(CVXGLTokenStream& stream)
{
    if (!stream.Advance(true))
        return EVXGL_STEP_EOF;
    CVXGPStrLexer key;
    if (const int result = stream.GetName(key, ";"); result != EVXGL_STEP_DONE)
        return result;
    if (const int result = stream.Expect("=", ";"); result != EVXGL_STEP_DONE)
        return result;
    if (!stream.Advance(true))
        return EVXGL_STEP_EOF;
    // The value's text is copied before Expect reads on, and the pair is added after its semicolon
    // is found, so a broken entry stores nothing.
    const CVXGPStrLexer& value = stream.Current()->m_text;
    const CVXString text(value.m_pStr, value.Length());
    if (const int result = stream.Expect(";", ";"); result != EVXGL_STEP_DONE)
        return result;
    AddEntry(key, text);
    return EVXGL_STEP_DONE;
}
