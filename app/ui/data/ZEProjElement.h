// The element wrappers every saved object writes itself through:
// CZEProjElement, a cursor over one element of a document (children,
// siblings, typed attributes, the "VID" value attributes); CZEProjAtt, a
// cursor over an element's attributes; CZEProjUnitSaver, which links a child
// into its parent only once the child was written completely. Wrappers never
// own the XML they point at; whoever asks for one owns the wrapper, and no
// wrapper outlives its document. Numbers are written and read in the C
// locale whatever the user's. One thread at a time (the one that owns the
// document).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VXWString.h"

namespace tinyxml2 {
class XMLElement;
class XMLAttribute;
} // namespace tinyxml2

class CZEXmlTextParts;

// What an element needs of the document it lies in: the stored form of a
// file path (relative to a package folder, or as it stands).
class CZEProjElementOwner {
public:
    virtual ~CZEProjElementOwner() = default;
    // kind 1 media files, 2 attribute files (brush pictures); answers 1 and
    // sets out, or 0 leaving out untouched.
    virtual int ConvertPath(int kind, const VXWChar* path, CVXWString& out) = 0;
    // Lists text (a missing file or font face) for the person opening the
    // document; documents that keep no such list ignore it.
    virtual void AddMissingItem(const VXWChar* /*text*/) {}
    // The file a stored path of kind names: as it stands, or inside the
    // document's package folder. False for a package name that would leave
    // its folder.
    virtual bool ResolveStoredPath(int /*kind*/, const CVXWString& stored, CVXWString& out)
    {
        out = stored;
        return true;
    }
    // Takes text (CZEXmlTextWriter's, at placeholder's depth) to print in
    // place of placeholder; false, text untouched, when the document prints
    // only its tree.
    virtual bool HoldPrintedElement(tinyxml2::XMLElement* /*placeholder*/, CZEXmlTextParts& /*text*/) { return false; }
};

// tinyxml2's own integer setters format through snprintf; these give the
// same text ("%d", "%u") at a fraction of the cost, for writers that set
// many numbers.
void ZE_SetIntAttribute(tinyxml2::XMLElement* element, const char* name, int64_t value);
// "start:end", the frame ranges of the track section.
void ZE_SetRangeAttribute(tinyxml2::XMLElement* element, const char* name, int start, int end);

// The texts the setters below write, shared with CZEXmlTextWriter so that a
// section written straight as text keeps the tree's bytes: "%f" in the C
// locale ("0.500000"); the shortest text of a float that reads back the
// same ("0.5", "1e+10"); "VID<id>" into buffer, answered.
void ZE_AppendFixed(std::string& out, float value);
void ZE_AppendShortest(std::string& out, float value);
const char* ZE_VidName(char (&buffer)[16], int id);

class CZEProjAtt {
public:
    explicit CZEProjAtt(const tinyxml2::XMLAttribute* attribute) : m_attribute(attribute) {}

    const tinyxml2::XMLAttribute* GetAttribute() const { return m_attribute; }
    const char* GetName() const;
    const char* GetValue() const;
    // Moves to the next attribute; 0 (and no attribute) at the end.
    int Next();
    // The number after "VID" in the name, -1 for another name.
    int GetVID() const;
    // 0 when the value is no whole number within 32 bits.
    int GetInt() const;
    // Colours are written signed and read back unsigned.
    uint32_t GetUInt() const { return static_cast<uint32_t>(GetInt()); }
    // 0 when the value is no number (NaN and "0,5" included).
    float GetFloat() const;
    // Splits at the first ":"; a value without ":" gives 0 and 0.
    void GetFPoint(float& x, float& y) const;
    CVXWString GetWideText() const;
    // out = GetWideText(), without the temporary string.
    void GetWideText(CVXWString& out) const;

private:
    const tinyxml2::XMLAttribute* m_attribute;
};

class CZEProjElement {
public:
    explicit CZEProjElement(tinyxml2::XMLElement* element, CZEProjElementOwner* owner = nullptr)
        : m_element(element), m_pOwner(owner)
    {
    }

    tinyxml2::XMLElement* GetElement() const { return m_element; }
    CZEProjElementOwner* GetOwner() const { return m_pOwner; }
    // The element's name; "" for none.
    const char* GetName() const;
    bool IsNamed(const char* name) const;
    // A new wrapper on the first child element, null when there is none.
    std::unique_ptr<CZEProjElement> FirstChildElement() const;
    // Moves to the next sibling element and answers true; at the end answers
    // false and stays on this element.
    bool NextSiblingElement();
    // A cursor on the first attribute, null when there is none.
    std::unique_ptr<CZEProjAtt> FirstAttribute() const;
    // The same two by value, for readers that walk many elements: a wrapper
    // without element, a cursor without attribute, when there is none.
    CZEProjElement FirstChild() const;
    CZEProjAtt Attributes() const;
    // The attribute's integer value, 0 when missing or not a number.
    int GetIntAttribute(const char* name) const;
    double GetDoubleAttribute(const char* name) const;
    // The UTF-8 text, null when missing.
    const char* GetAttribute(const char* name) const;
    CVXWString GetWideTextAttribute(const char* name) const;

    void SetIntAttribute(const char* name, int value);
    void SetFloatAttribute(const char* name, float value);
    void SetDoubleAttribute(const char* name, double value);
    void SetTextAttribute(const char* name, const char* utf8);
    // UTF-8 of text; a null text writes "0", an empty one an empty value.
    void SetWideTextAttribute(const char* name, const VXWChar* text);
    // "x:y", each "%f" (0.5 and 1 give 0.500000:1.000000).
    void SetFPointAttribute(const char* name, float x, float y);
    // The integers joined by ":"; empty for none.
    void SetIntListAttribute(const char* name, int count, const int* values);
    // "Value": the floats ("%f") joined by ":"; empty for none.
    void SetFloatListValue(int count, const float* values);
    // The attribute "VID<id>" (VID105 for 105).
    void SetVIDAttribute(int id, int value);
    void SetVIDFloatAttribute(int id, float value);
    void SetVIDFPointAttribute(int id, float x, float y);
    void SetVIDWideTextAttribute(int id, const VXWChar* text);

    // The element and its subtree as XML text, without a declaration.
    void ToXmlText(CVXWString& out) const;
    // The stored form of a path, through the document; 0 without one.
    int ConvertPath(int kind, const VXWChar* path, CVXWString& out) const;

    // A new element of this document, not yet linked into the tree.
    std::unique_ptr<CZEProjElement> NewElement(const char* name) const;
    // Links child last under this element.
    bool InsertEndChild(CZEProjElement& child);
    // A new element under this one, linked last; null without an element.
    std::unique_ptr<CZEProjElement> InsertNewChild(const char* name);
    // How many elements enclose this one (0 for a document's root).
    int GetDepth() const;
    // Links last under this element the element name that text holds,
    // written by CZEXmlTextWriter at GetDepth() + 1: kept as text for the
    // document's print when the document can, else parsed into the tree.
    bool InsertPrintedChild(const char* name, std::string text);
    // The same for a writer's parts: the deferred elements are printed with
    // the document (or now, when it is parsed into the tree).
    bool InsertPrintedChild(const char* name, CZEXmlTextParts text);

private:
    tinyxml2::XMLElement* m_element;
    CZEProjElementOwner* m_pOwner;
};

// Writes one child completely before it appears in the parent: made with
// the parent and a new unlinked element of its document; Finish(1) links
// it last, Finish(0) leaves it unlinked (the document frees it).
class CZEProjUnitSaver {
public:
    CZEProjUnitSaver(CZEProjElement* parent, std::unique_ptr<CZEProjElement> child)
        : m_pParent(parent), m_pChild(std::move(child))
    {
    }
    // The child made by name in the parent's document.
    CZEProjUnitSaver(CZEProjElement* parent, const char* name)
        : m_pParent(parent), m_pChild(parent ? parent->NewElement(name) : nullptr)
    {
    }
    CZEProjUnitSaver(const CZEProjUnitSaver&) = delete;
    CZEProjUnitSaver& operator=(const CZEProjUnitSaver&) = delete;

    CZEProjElement* GetChild() const { return m_pChild.get(); }
    void Finish(int commit);

private:
    CZEProjElement* m_pParent;
    std::unique_ptr<CZEProjElement> m_pChild;
};
