/*
 * Builds, loads and prints the program's XML documents with tinyxml2 and offers them as a document
 * layer. A table row for each kind holds the root name and version that are written to new
 * documents and used to check loaded ones. A load exposes its root only after its checks have
 * passed, so a refused file leaves the document without root and version.
 */
#include "ZEXmlDocumentLayer.h"

#include <cstring>

#include <tinyxml2.h>

#include "ZEQtText.h"
#include "ZEVersion.h"

namespace {

struct KindRule {
    const char* root;
    const char* version;
    bool checkRange;
};

// The rows are indexed by EZE_DOC_KIND, so their order has to follow that enumeration.
constexpr KindRule kRules[] = {
    {"CBRANWEKP", ZE_PROJECT_VERSION, true},
    {"CBRANWEKF", ZE_FAVORITY_VERSION, true},
    {"CBRANWEKS", ZE_SETTING_VERSION, true},
    {"CBRANWEKUS", ZE_USERSTYLE_VERSION, false},
};

class XmlDoc final : public CZEProjDoc {
public:
    explicit XmlDoc(EZE_DOC_KIND kind) : m_kind(kind) {}
    EZE_DOC_KIND GetKind() const override { return m_kind; }

    bool NewDocument() override
    {
        m_doc.Clear();
        m_root = nullptr;
        m_doc.InsertEndChild(m_doc.NewDeclaration());
        m_root = m_doc.NewElement(Rule().root);
        m_root->SetAttribute("Version", Rule().version);
        m_doc.InsertEndChild(m_root);
        // A new document carries a "Version" attribute but has read none from a file, so
        // GetVersionText gives null.
        m_version = nullptr;
        return true;
    }

    bool LoadFile(const VXWChar* path) override
    {
        m_doc.Clear();
        // Both pointers refer into the parsed document, so they are reset along with it and do not
        // outlast its nodes.
        m_root = nullptr;
        m_version = nullptr;
        if (!path || m_doc.LoadFile(ZE_ToUtf8(path).c_str()) != tinyxml2::XML_SUCCESS)
            return false;
        tinyxml2::XMLElement* root = m_doc.FirstChildElement();
        if (!root || std::strcmp(root->Name(), Rule().root) != 0)
            return false;
        const char* version = root->Attribute("Version");
        if (!version)
            return false;
        if (Rule().checkRange) {
            SZE_VERSION_RANGE range;
            ZE_ParseVersionRange(range, Rule().version, ZE_OLDEST_VERSION);
            if (!ZE_IsVersionInRange(range, version))
                return false;
        }
        m_root = root;
        m_version = version;
        return true;
    }

    std::string GetText() const override
    {
        tinyxml2::XMLPrinter printer;
        m_doc.Print(&printer);
        // CStrSize counts the closing zero, which the string leaves out.
        return std::string(printer.CStr(), size_t(printer.CStrSize() - 1));
    }

    tinyxml2::XMLElement* GetRoot() override { return m_root; }
    const char* GetVersionText() const override { return m_version; }

private:
    const KindRule& Rule() const { return kRules[m_kind]; }

    EZE_DOC_KIND m_kind;
    tinyxml2::XMLDocument m_doc;
    tinyxml2::XMLElement* m_root = nullptr;
    const char* m_version = nullptr;
};

} // namespace

CZEXmlDocumentLayer::CZEXmlDocumentLayer()
{
    if (!ZE_GetDocumentLayer())
        ZE_SetDocumentLayer(this);
}

CZEXmlDocumentLayer::~CZEXmlDocumentLayer()
{
    if (ZE_GetDocumentLayer() == this)
        ZE_SetDocumentLayer(nullptr);
}

std::unique_ptr<CZEProjDoc> CZEXmlDocumentLayer::NewDoc(EZE_DOC_KIND kind)
{
    // Keeps the index into kRules within the table.
    if (kind < ZE_DOC_PROJECT || kind > ZE_DOC_USERSTYLE)
        return nullptr;
    return std::make_unique<XmlDoc>(kind);
}
