/*
 * Reads the "key = value;" entries of a sampler state and writes the whole block back, once per
 * generated text until its flag is reset.
 */
#include "VXGLEFSamplerData.h"

#include "VXGLTables.h"
#include "VXGLTokenStream.h"

CVXGLEFSamplerData::~CVXGLEFSamplerData() = default;

int CVXGLEFSamplerData::ParseEntry(CVXGLTokenStream& stream)
{
    if (!stream.Advance(true))
        return EVXGL_STEP_EOF;
    CVXGPStrLexer key;
    if (const int result = stream.GetName(key, ";"); result != EVXGL_STEP_DONE)
        return result;
    if (const int result = stream.Expect("=", ";"); result != EVXGL_STEP_DONE)
        return result;
    // The value may span several tokens; they are joined with nothing between them up to the ";".
    CVXString value;
    for (;;) {
        if (!stream.Advance(true))
            return EVXGL_STEP_EOF;
        if (stream.Is(";"))
            break;
        const CVXGPStrLexer& text = stream.Current()->m_text;
        value.Append(text.m_pStr, text.Length());
    }
    // An entry such as "key = ;" is accepted but stores nothing.
    if (!value.IsEmpty())
        AddEntry(key, value);
    return EVXGL_STEP_DONE;
}

void CVXGLEFSamplerData::WriteOnce(CVXString& text)
{
    if (m_bWritten)
        return;
    m_bWritten = 1;
    text += "sampler_state ";
    text += VXGL_GetTypeName(m_nName);
    text += " {";
    // Keys and values are parallel arrays: one index names both halves of an entry.
    for (int i = 0; i < GetCount(); ++i) {
        text += "\n\t";
        text += m_arrKeys[i];
        text += " = ";
        text += m_arrValues[i];
        text += ";\n";
    }
    text += "\n};\n";
}
