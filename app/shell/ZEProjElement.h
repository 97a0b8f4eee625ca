// CZEProjElement: a cursor over one element of a project document: the first
// child as a new wrapper, the next sibling in place, integer and text
// attributes. A wrapper never owns or frees the XML it points at; whoever asks
// for one owns the wrapper. Shared with the clip plant, whose sections read
// and write themselves through it. Any thread that owns the document.
#pragma once

#include <memory>

#include "VXWString.h"

namespace tinyxml2 {
class XMLElement;
}

class CZEProjElement {
public:
    explicit CZEProjElement(tinyxml2::XMLElement* element) : m_element(element) {}

    tinyxml2::XMLElement* GetElement() const { return m_element; }
    // The element's name; "" for none.
    const char* GetName() const;
    bool IsNamed(const char* name) const;
    // A new wrapper on the first child element, null when there is none.
    std::unique_ptr<CZEProjElement> FirstChildElement() const;
    // Moves to the next sibling element; false (and no element) at the end.
    bool NextSiblingElement();
    // The attribute's integer value, 0 when missing or not a number.
    int GetIntAttribute(const char* name) const;
    double GetDoubleAttribute(const char* name) const;
    // The UTF-8 text, null when missing.
    const char* GetAttribute(const char* name) const;
    CVXWString GetWideTextAttribute(const char* name) const;
    void SetIntAttribute(const char* name, int value);
    void SetDoubleAttribute(const char* name, double value);
    void SetTextAttribute(const char* name, const char* utf8);
    // UTF-8 of text; a null text writes "0".
    void SetWideTextAttribute(const char* name, const VXWChar* text);
    // A new element under this one, linked last; null without an element.
    std::unique_ptr<CZEProjElement> InsertNewChild(const char* name);

private:
    tinyxml2::XMLElement* m_element;
};
