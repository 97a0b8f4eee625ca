/*
 * Gathers in m_text every byte tinyxml2's printer emits; the typed attribute methods format a
 * value and push it into the start tag still open. A deferral cuts that text: what came before is
 * stored with the write to run later, and m_text starts afresh for what follows. Handing over the
 * parts passes on these pieces with the last m_text as their tail, and printing alternates stored
 * text with the output of each deferred write.
 */
#include "ZEXmlTextWriter.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

#include "ZEProjElement.h"
#include "ZEQtText.h"

CZEXmlTextWriter::CZEXmlTextWriter(int depth) : tinyxml2::XMLPrinter(nullptr, false, depth), m_depth(depth)
{
    // Not the first element of a document: the first element opens on a
    // line of its own, indented for its depth.
    ClearBuffer(false);
}

void CZEXmlTextWriter::Print(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Measuring consumes an argument list, so the first pass runs on a copy and args stays fresh
    // for the pass that writes.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length > 0) {
        const size_t at = m_text.size();
        m_text.resize(at + size_t(length));
        // The size given is one more than the growth because vsnprintf ends with a NUL, which
        // lands on the string's own terminator and adds no byte to the text.
        std::vsnprintf(m_text.data() + at, size_t(length) + 1, format, args);
    }
    va_end(args);
}

void CZEXmlTextWriter::IntAttribute(const char* name, int64_t value)
{
    // The longest int64_t, -9223372036854775808, takes 20 characters, so the NUL still fits.
    char buffer[24];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
    PushAttribute(name, buffer);
}

void CZEXmlTextWriter::RangeAttribute(const char* name, int start, int end)
{
    char buffer[32];
    // An int takes at most 11 characters, so each half fits; -5 and 7 give "-5:7".
    char* at = std::to_chars(buffer, buffer + 12, start).ptr;
    *at++ = ':';
    *std::to_chars(at, buffer + sizeof buffer - 1, end).ptr = '\0';
    PushAttribute(name, buffer);
}

void CZEXmlTextWriter::FloatAttribute(const char* name, float value)
{
    m_number.clear();
    ZE_AppendShortest(m_number, value);
    PushAttribute(name, m_number.c_str());
}

void CZEXmlTextWriter::WideTextAttribute(const char* name, const VXWChar* text)
{
    // A null text is written as "0", unlike TextAttribute, which writes an empty value. The
    // converted string lives until PushAttribute returns.
    PushAttribute(name, text ? ZE_ToUtf8(text).c_str() : "0");
}

void CZEXmlTextWriter::VIDAttribute(int id, int64_t value)
{
    char name[16];
    IntAttribute(ZE_VidName(name, id), value);
}

void CZEXmlTextWriter::VIDFloatAttribute(int id, float value)
{
    char name[16];
    FloatAttribute(ZE_VidName(name, id), value);
}

void CZEXmlTextWriter::VIDFPointAttribute(int id, float x, float y)
{
    char name[16];
    m_number.clear();
    ZE_AppendFixed(m_number, x);
    m_number += ':';
    ZE_AppendFixed(m_number, y);
    PushAttribute(ZE_VidName(name, id), m_number.c_str());
}

void CZEXmlTextWriter::VIDWideTextAttribute(int id, const VXWChar* text)
{
    char name[16];
    WideTextAttribute(ZE_VidName(name, id), text);
}

void CZEXmlTextWriter::PrintScratch(tinyxml2::XMLElement* element)
{
    if (!element)
        return;
    // Accept drives the base printer's own open and close, so m_depth does not move; the element
    // is closed again by the end, and both depths still agree.
    element->Accept(this);
    m_scratch.DeleteNode(element);
}

void CZEXmlTextWriter::PrintScratchChildren(tinyxml2::XMLElement* holder)
{
    if (!holder)
        return;
    for (tinyxml2::XMLElement* child = holder->FirstChildElement(); child; child = child->NextSiblingElement())
        child->Accept(this);
    m_scratch.DeleteNode(holder);
}

void CZEXmlTextWriter::PrintScratchContent(tinyxml2::XMLElement* holder)
{
    if (!holder)
        return;
    // Attributes go first: the first child printed ends the start tag, and after that none can be
    // added.
    for (const tinyxml2::XMLAttribute* attribute = holder->FirstAttribute(); attribute; attribute = attribute->Next())
        PushAttribute(attribute->Name(), attribute->Value());
    PrintScratchChildren(holder);
}

void CZEXmlTextWriter::DeferChildren(std::function<void(CZEXmlTextWriter&)> write)
{
    // The element's start tag ends here, as the first child's opening would
    // end it: the text after goes on as after a child.
    SealElementIfJustOpened();
    // m_depth counts the elements open now, so it is the depth of their children: a writer made
    // with 1 and holding one open element stores 2.
    m_deferred.push_back({std::move(m_text), m_depth, std::move(write)});
    m_text.clear();
}

CZEXmlTextParts CZEXmlTextWriter::Parts() const
{
    CZEXmlTextParts parts(m_text);
    parts.m_deferred = m_deferred;
    return parts;
}

CZEXmlTextParts CZEXmlTextWriter::TakeParts()
{
    CZEXmlTextParts parts(std::move(m_text));
    parts.m_deferred = std::move(m_deferred);
    m_text.clear();
    m_deferred.clear();
    return parts;
}

std::string CZEXmlTextWriter::TakeText()
{
    if (m_deferred.empty())
        return std::move(m_text);
    return TakeParts().Text();
}

void CZEXmlTextParts::PrintTo(const std::function<void(const std::string&)>& write) const
{
    for (const SDeferred& deferred : m_deferred) {
        write(deferred.before);
        // The new writer starts at the stored depth, so its lines indent as if written in place.
        // Its own deferrals are printed by the recursive call.
        CZEXmlTextWriter writer(deferred.depth);
        deferred.write(writer);
        writer.TakeParts().PrintTo(write);
    }
    write(m_tail);
}

void CZEXmlTextParts::AppendTo(std::string& out) const
{
    PrintTo([&out](const std::string& text) { out += text; });
}

std::string CZEXmlTextParts::Text() const
{
    if (m_deferred.empty())
        return m_tail;
    std::string text;
    AppendTo(text);
    return text;
}

bool ZE_InsertParsedElement(tinyxml2::XMLElement* parent, const std::string& text)
{
    tinyxml2::XMLDocument scratch;
    if (!parent || scratch.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !scratch.RootElement())
        return false;
    // A node belongs to the document that made it, and scratch ends with this function, so the
    // parent's document gets a deep copy.
    parent->InsertEndChild(scratch.RootElement()->DeepClone(parent->GetDocument()));
    return true;
}
