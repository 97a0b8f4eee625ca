// Integers of style units read as the C library and tinyxml2 read them
// (atoi, strtoll, "%d" through sscanf), with the short decimals the program
// writes parsed here: those calls cost more than the rest of a unit's read.
// Any other text (spaces, a sign '+', hex, ten digits or more) still goes
// through the library, so every text reads as before. Any thread.
#pragma once

#include <cstdlib>
#include <tinyxml2.h>

// The leading "-?[0-9]{1,9}" of text: the end of its digits, value set. Null
// for text that starts otherwise or runs to a tenth digit.
inline const char* ZE_ShortDecimal(const char* text, int* value)
{
    const bool negative = *text == '-';
    const char* p = text + (negative ? 1 : 0);
    int n = 0;
    int count = 0;
    for (; p[count] >= '0' && p[count] <= '9'; ++count) {
        if (count == 9)
            return nullptr;
        n = n * 10 + (p[count] - '0');
    }
    if (count == 0)
        return nullptr;
    *value = negative ? -n : n;
    return p + count;
}

// std::atoi.
inline int ZE_AtoI(const char* text)
{
    int value = 0;
    return ZE_ShortDecimal(text, &value) ? value : std::atoi(text);
}

// std::strtoll(text, nullptr, 10).
inline long long ZE_StrToLL(const char* text)
{
    int value = 0;
    return ZE_ShortDecimal(text, &value) ? value : std::strtoll(text, nullptr, 10);
}

// XMLAttribute::QueryIntValue: true and value set when the text reads as an
// int, else false and value untouched.
inline bool ZE_QueryXmlInt(const tinyxml2::XMLAttribute& attribute, int* value)
{
    int n = 0;
    const char* end = ZE_ShortDecimal(attribute.Value(), &n);
    if (!end || *end != '\0')
        return attribute.QueryIntValue(value) == tinyxml2::XML_SUCCESS;
    *value = n;
    return true;
}

// XMLElement::IntAttribute: the attribute's int, fallback when it is missing
// or does not read.
inline int ZE_XmlIntAttribute(const tinyxml2::XMLElement& element, const char* name, int fallback)
{
    const tinyxml2::XMLAttribute* attribute = element.FindAttribute(name);
    int value = fallback;
    if (attribute)
        ZE_QueryXmlInt(*attribute, &value);
    return value;
}
