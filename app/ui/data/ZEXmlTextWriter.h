// CZEXmlTextWriter: elements written straight as indented XML text, byte for
// byte what tinyxml2 prints for the same tree, without building the tree
// first: a section of thousands of elements costs about its printing.
// Elements that objects write through the element wrappers are made in a
// scratch document and printed in place. The text of an element at depth d
// starts with its line break, as it stands inside its parent's print, so a
// document printer can put it in place of an element of its own
// (CZEProjElement::InsertPrintedChild). A writer may leave whole elements
// to be printed later (DeferChildren): the parts it hands over print them
// in place, on the thread that prints (the auto-backup's saver). One thread
// at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "VXWString.h"

class CZEXmlTextWriter;

// A writer's text with the elements it left to print later, each at its
// place. Printing runs the deferred writes (again at each print): they may
// only read what they own. Any one thread; the parts do not change.
class CZEXmlTextParts {
public:
    CZEXmlTextParts() = default;
    explicit CZEXmlTextParts(std::string text) : m_tail(std::move(text)) {}
    // The whole text appended to out, or handed to write piece by piece.
    void AppendTo(std::string& out) const;
    void PrintTo(const std::function<void(const std::string&)>& write) const;
    std::string Text() const;

private:
    friend class CZEXmlTextWriter;
    struct SDeferred {
        std::string before; // the text written before it
        int depth;          // the depth of the elements it writes
        std::function<void(CZEXmlTextWriter&)> write;
    };
    std::vector<SDeferred> m_deferred;
    std::string m_tail;
};

class CZEXmlTextWriter : private tinyxml2::XMLPrinter {
public:
    // depth: the depth of the first element written (1 for a child of a
    // document's root).
    explicit CZEXmlTextWriter(int depth);

    void OpenElement(const char* name)
    {
        tinyxml2::XMLPrinter::OpenElement(name, false);
        ++m_depth;
    }
    void CloseElement()
    {
        tinyxml2::XMLPrinter::CloseElement(false);
        --m_depth;
    }
    // Attributes of the element just opened, formatted as the element
    // wrappers set them ("%d"; "start:end"; UTF-8 as it stands).
    void IntAttribute(const char* name, int64_t value);
    void RangeAttribute(const char* name, int start, int end);
    void TextAttribute(const char* name, const char* utf8) { PushAttribute(name, utf8 ? utf8 : ""); }
    // As CZEProjElement's setters of the same names write them.
    void FloatAttribute(const char* name, float value);
    void WideTextAttribute(const char* name, const VXWChar* text);
    void VIDAttribute(int id, int64_t value);
    void VIDFloatAttribute(int id, float value);
    void VIDFPointAttribute(int id, float x, float y);
    void VIDWideTextAttribute(int id, const VXWChar* text);

    // An unlinked element of the scratch document, for an object to write
    // itself into (or under); PrintScratch prints it here, and
    // PrintScratchChildren only its child elements; both free it.
    tinyxml2::XMLElement* NewScratchElement(const char* name) { return m_scratch.NewElement(name); }
    void PrintScratch(tinyxml2::XMLElement* element);
    void PrintScratchChildren(tinyxml2::XMLElement* holder);
    // The holder's attributes on the element just opened, in their order,
    // then its child elements; frees it.
    void PrintScratchContent(tinyxml2::XMLElement* holder);

    // Child elements of the element open now, written by write into a
    // writer of their depth when the text is printed; write must write at
    // least one element, and only from what it owns (a copy made now).
    void DeferChildren(std::function<void(CZEXmlTextWriter&)> write);

    // The text written so far, deferred elements printed.
    std::string Text() const { return m_deferred.empty() ? m_text : Parts().Text(); }
    // The text written, handed over (the writer is empty after); TakeParts
    // leaves the deferred elements unprinted.
    std::string TakeText();
    CZEXmlTextParts TakeParts();

private:
    // Every byte the printer writes goes straight to the text: no buffer
    // regrown and copied out at the end.
    void Write(const char* data, size_t size) override { m_text.append(data, size); }
    void Putc(char ch) override { m_text.push_back(ch); }
    void Print(const char* format, ...) override;

    std::string m_number; // the formatting space of the number attributes

    CZEXmlTextParts Parts() const;

    std::string m_text; // since the last deferred element
    std::vector<CZEXmlTextParts::SDeferred> m_deferred;
    int m_depth;
    tinyxml2::XMLDocument m_scratch;
};

// Parses text (one element, as CZEXmlTextWriter writes it) and links a copy
// of its element last under parent; false when the text holds no element.
bool ZE_InsertParsedElement(tinyxml2::XMLElement* parent, const std::string& text);
