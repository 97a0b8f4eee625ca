/*
 * Reads and writes the attributes of one XML element and steps through its children and siblings.
 * A wrapper without an element is valid: reads give 0, null or empty text, and writes do nothing.
 * Doubles are converted without regard to the locale, so a file reads the same on every system.
 */
#include "ZEProjElement.h"

#include <charconv>
#include <cstring>

#include <tinyxml2.h>

#include "ZEQtText.h"

const char* CZEProjElement::GetName() const { return m_element ? m_element->Name() : ""; }

bool CZEProjElement::IsNamed(const char* name) const { return m_element && std::strcmp(m_element->Name(), name) == 0; }

std::unique_ptr<CZEProjElement> CZEProjElement::FirstChildElement() const
{
    tinyxml2::XMLElement* child = m_element ? m_element->FirstChildElement() : nullptr;
    return child ? std::make_unique<CZEProjElement>(child) : nullptr;
}

bool CZEProjElement::NextSiblingElement()
{
    // Past the last sibling the pointer is lost, so the wrapper cannot step back or be used on the
    // parent's children again.
    m_element = m_element ? m_element->NextSiblingElement() : nullptr;
    return m_element != nullptr;
}

int CZEProjElement::GetIntAttribute(const char* name) const { return m_element ? m_element->IntAttribute(name, 0) : 0; }

double CZEProjElement::GetDoubleAttribute(const char* name) const
{
    // C-locale parse: the file's decimal point is '.' whatever the user's locale.
    const char* text = GetAttribute(name);
    double value = 0;
    if (text) {
        // from_chars does not skip leading blanks itself. It stops at the first character that
        // does not fit, so " 29.97x" gives 29.97, while "abc" fails and gives 0.
        while (*text == ' ')
            ++text;
        if (std::from_chars(text, text + std::strlen(text), value).ec != std::errc())
            value = 0;
    }
    return value;
}

const char* CZEProjElement::GetAttribute(const char* name) const { return m_element ? m_element->Attribute(name) : nullptr; }

CVXWString CZEProjElement::GetWideTextAttribute(const char* name) const
{
    const char* text = GetAttribute(name);
    return text ? ZE_FromQString(QString::fromUtf8(text)) : CVXWString();
}

void CZEProjElement::SetIntAttribute(const char* name, int value)
{
    if (m_element)
        m_element->SetAttribute(name, value);
}

void CZEProjElement::SetDoubleAttribute(const char* name, double value)
{
    char buffer[64];
    // Writes the shortest text that reads back to the same double, such as "0.1". to_chars adds no
    // terminator, so one byte of the buffer is held back for it.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    if (m_element)
        m_element->SetAttribute(name, buffer);
}

void CZEProjElement::SetTextAttribute(const char* name, const char* utf8)
{
    if (m_element)
        m_element->SetAttribute(name, utf8 ? utf8 : "");
}

void CZEProjElement::SetWideTextAttribute(const char* name, const VXWChar* text)
{
    // The temporary UTF-8 string lives until the call ends, which is enough because tinyxml2
    // copies the value.
    if (m_element)
        m_element->SetAttribute(name, text ? ZE_ToUtf8(text).c_str() : "0");
}

std::unique_ptr<CZEProjElement> CZEProjElement::InsertNewChild(const char* name)
{
    return m_element ? std::make_unique<CZEProjElement>(m_element->InsertNewChildElement(name)) : nullptr;
}
