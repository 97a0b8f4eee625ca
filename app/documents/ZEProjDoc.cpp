/*
 * Builds, loads and prints the XML documents on one shared base. Making or loading first frees the
 * old tree, and a load publishes the root and version only after parsing, root name and version
 * rule have all passed. The derived kinds supply just a root name, a version and a rule. Version
 * ranges sit in one process-wide table that loads of project and favourites files update. Printing
 * goes through a visitor that puts held text in place of placeholder elements, so large parts need
 * no tree of their own.
 */
#include "ZEProjDoc.h"

#include <array>
#include <cstring>
#include <cstdio>
#include <memory>

#include <tinyxml2.h>

#include "AtomicFile.h"
#include "VXLog.h"
#include "ZEProjectProducer.h"
#include "ZEQtText.h"
#include "ZEXmlTextWriter.h"

namespace {

SZE_VERSION_RANGE MakeRecord(const char* current, const char* oldest)
{
    SZE_VERSION_RANGE range;
    ZE_ParseVersionRange(range, current, oldest);
    return range;
}

// Built on first use, in the order of EZE_VERSION_RECORD, which indexes it; a new or moved
// enumerator needs the same change here.
std::array<SZE_VERSION_RANGE, 4>& Records()
{
    static std::array<SZE_VERSION_RANGE, 4> records {
        MakeRecord(ZE_PROJECT_VERSION, ZE_OLDEST_VERSION), MakeRecord(ZE_PROJECT_VERSION, ZE_OLDEST_VERSION),
        MakeRecord(ZE_SETTING_VERSION, ZE_OLDEST_VERSION), MakeRecord(ZE_FAVORITY_VERSION, ZE_OLDEST_VERSION)};
    return records;
}

bool InRecord(EZE_VERSION_RECORD which, const char* version)
{
    return ZE_IsVersionInRange(ZE_GetVersionRecord(which), version);
}

// Parses the file straight into the document's own buffer (sized from the
// file, read once); false for a file that does not open, read (a folder) or
// parse.
bool ParseFile(const std::string& path, tinyxml2::XMLDocument& doc)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    return file && doc.LoadFile(file.get()) == tinyxml2::XML_SUCCESS;
}

} // namespace

// The mask keeps the index within the four slots by wrapping, so 5 would select slot 1. The
// reference stays on the slot and shows later changes to it.
const SZE_VERSION_RANGE& ZE_GetVersionRecord(EZE_VERSION_RECORD which) { return Records()[size_t(which) & 3]; }

void ZE_SetVersionRecord(EZE_VERSION_RECORD which, const char* current, const char* oldest)
{
    Records()[size_t(which) & 3] = MakeRecord(current, oldest);
}

void ZE_SetVersionRecord(EZE_VERSION_RECORD which, const SZE_VERSION_RANGE& record) { Records()[size_t(which) & 3] = record; }

void ZE_ResetLoadedProjectVersion() { ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, ZE_PROJECT_VERSION, nullptr); }

// --- CZEProjDoc ---

CZEProjDoc::CZEProjDoc() = default;

CZEProjDoc::~CZEProjDoc() { Free(); }

void CZEProjDoc::Free()
{
    // The tree goes before the held texts because its placeholders carry raw pointers to them. The
    // root and version pointers lead into the tree too, so they are cleared with it.
    m_doc.reset();
    m_printed.clear();
    m_root = nullptr;
    m_version = nullptr;
    m_pProducer = nullptr;
}

int CZEProjDoc::MakeNew(const char* rootName, const char* version)
{
    // This also clears m_version, which stays null for a new document although the root gets a
    // "Version" attribute.
    Free();
    m_doc = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    m_doc->InsertEndChild(m_doc->NewDeclaration());
    m_root = m_doc->NewElement(rootName);
    m_doc->InsertEndChild(m_root);
    if (version)
        m_root->SetAttribute("Version", version);
    return 1;
}

int CZEProjDoc::Load(const VXWChar* path, const char* rootName, VersionRule rule)
{
    Free();
    // Created before the checks, so a failed load leaves a document whose m_root is null:
    // GetRootElement then gives null, while NewElement still works.
    m_doc = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    if (!path || !*path)
        return 0;
    if (!ParseFile(ZE_ToUtf8(path), *m_doc))
        return 0;
    tinyxml2::XMLElement* root = m_doc->FirstChildElement();
    if (!root || std::strcmp(root->Name(), rootName) != 0)
        return 0;
    const char* version = root->Attribute("Version");
    if (!version || !rule(version))
        return 0;
    m_root = root;
    // Points at the attribute's text inside m_doc, so it is valid only until the next Free or a
    // change of that attribute.
    m_version = version;
    return 1;
}

int CZEProjDoc::NewDocument(CZEProjectProducer* producer)
{
    const int made = MakeNew("CBRANWEKP", ZE_GetVersionRecord(ZE_VERSION_PROJECT).upperText.c_str());
    // Set after MakeNew, whose Free would otherwise clear it again.
    m_pProducer = producer;
    return made;
}

int CZEProjDoc::LoadFile(const VXWChar* path, CZEProjectProducer* producer)
{
    if (!Load(path, "CBRANWEKP", [](const char* v) { return InRecord(ZE_VERSION_PROJECT, v); }))
        return 0;
    // Only the loaded-project record changes. The test above uses the project record, so opening
    // an older file does not narrow what the next load accepts.
    ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, m_version, nullptr);
    m_pProducer = producer;
    return 1;
}

int CZEProjDoc::ConvertPath(int kind, const VXWChar* path, CVXWString& out)
{
    return m_pProducer ? m_pProducer->ConvertPath(kind, path, out) : 0;
}

bool CZEProjDoc::ResolveStoredPath(int kind, const CVXWString& stored, CVXWString& out)
{
    if (!m_pProducer)
        return CZEProjElementOwner::ResolveStoredPath(kind, stored, out);
    return m_pProducer->ResolveStoredPath(kind, stored, out);
}

void CZEProjDoc::AddMissingItem(const VXWChar* text)
{
    if (m_pProducer)
        m_pProducer->AddMissingItem(text);
}

namespace {

// Prints the tree, and the text its placeholders hold (their user data, set
// only by HoldPrintedElement) in their place.
class CSplicingPrinter : public tinyxml2::XMLPrinter {
public:
    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override
    {
        // User data is the only sign of a placeholder, so setting it on an element for another
        // purpose would make this cast wrong.
        const auto* text = static_cast<const CZEXmlTextParts*>(element.GetUserData());
        if (!text)
            return tinyxml2::XMLPrinter::VisitEnter(element, attribute);
        // The parent's start tag may still lack its closing bracket, since the printer delays it
        // until content follows. Without this call the spliced text would land inside that tag.
        SealElementIfJustOpened();
        text->PrintTo([this](const std::string& part) { Write(part.data(), part.size()); });
        // False skips the placeholder's children, but tinyxml2 still calls VisitExit for it.
        return false;
    }
    bool VisitExit(const tinyxml2::XMLElement& element) override
    {
        // No start tag was opened for a placeholder, so the base must not close one. True lets the
        // walk go on to the next sibling.
        return element.GetUserData() ? true : tinyxml2::XMLPrinter::VisitExit(element);
    }
};

} // namespace

bool CZEProjDoc::HoldPrintedElement(tinyxml2::XMLElement* placeholder, CZEXmlTextParts& text)
{
    // A placeholder from another document is refused, because its tree could outlive the text kept
    // here. On refusal the caller's text is not moved from.
    if (!m_doc || !placeholder || placeholder->GetDocument() != m_doc.get())
        return false;
    // Each text has its own allocation, so the pointers in user data stay valid when the vector
    // grows.
    m_printed.push_back(std::make_unique<CZEXmlTextParts>(std::move(text)));
    placeholder->SetUserData(m_printed.back().get());
    return true;
}

std::string CZEProjDoc::GetText() const
{
    if (!m_doc)
        return {};
    CSplicingPrinter printer;
    m_doc->Print(&printer);
    // CStrSize counts the terminating null, which is left out: a 10-character text reports 11.
    return std::string(printer.CStr(), size_t(printer.CStrSize() - 1));
}

int CZEProjDoc::SaveFile(const VXWChar* path) const
{
    if (!m_doc || !path || !*path)
        return 0;
    // Written from the printer's buffer: no second copy of the whole text.
    CSplicingPrinter printer;
    m_doc->Print(&printer);
    if (vx::WriteFileAtomic(ZE_ToUtf8(path), std::string_view(printer.CStr(), size_t(printer.CStrSize() - 1))))
        return 1;
    VXI_LogOut(EVX_LOG_WARNING, "CZEProjDoc::SaveFile: %s was not written", ZE_ToUtf8(path).c_str());
    return 0;
}

std::unique_ptr<CZEProjElement> CZEProjDoc::NewElement(const char* name)
{
    if (!m_doc)
        return nullptr;
    // The tree node belongs to m_doc and the returned object is a wrapper on it, so neither may be
    // used after Free.
    return std::make_unique<CZEProjElement>(m_doc->NewElement(name), this);
}

std::unique_ptr<CZEProjElement> CZEProjDoc::GetRootElement()
{
    return m_root ? std::make_unique<CZEProjElement>(m_root, this) : nullptr;
}

// Null becomes an empty text, which fails to parse and gives 0. The UTF-8 temporary lives until
// the call returns.
int CZEProjDoc::LoadFromText(const VXWChar* text) { return LoadFromUtf8(text ? ZE_ToUtf8(text) : std::string()); }

int CZEProjDoc::LoadFromUtf8(std::string_view text)
{
    // Clears the producer as well, so after a text load the base ConvertPath returns 0.
    Free();
    m_doc = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    if (m_doc->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return 0;
    m_root = m_doc->FirstChildElement();
    return m_root ? 1 : 0;
}

// --- the other kinds ---

int CZEFavorityDoc::NewDocument() { return MakeNew("CBRANWEKF", ZE_FAVORITY_VERSION); }

int CZEFavorityDoc::LoadFile(const VXWChar* path)
{
    // The versions this program reads, not the record: after an older file
    // the record names that file's version, which must not refuse the next
    // file of the program's own version (nor let one older than the oldest
    // in).
    static const SZE_VERSION_RANGE readable = MakeRecord(ZE_FAVORITY_VERSION, ZE_OLDEST_VERSION);
    // The rule is a plain function pointer, so the lambda cannot capture; it reaches the range
    // because that is static.
    if (!Load(path, "CBRANWEKF", [](const char* v) { return ZE_IsVersionInRange(readable, v); }))
        return 0;
    ZE_SetVersionRecord(ZE_VERSION_FAVORITY, m_version, ZE_OLDEST_VERSION);
    return 1;
}

// Writing and reading share the setting record, so changing it alters both the version put here
// and the range LoadFile accepts.
int CZESettingDoc::NewDocument() { return MakeNew("CBRANWEKS", ZE_GetVersionRecord(ZE_VERSION_SETTING).upperText.c_str()); }

int CZESettingDoc::LoadFile(const VXWChar* path)
{
    return Load(path, "CBRANWEKS", [](const char* v) { return InRecord(ZE_VERSION_SETTING, v); });
}

int CZEUserStyleDoc::NewDocument() { return MakeNew("CBRANWEKUS", ZE_USERSTYLE_VERSION); }

int CZEUserStyleDoc::LoadFile(const VXWChar* path)
{
    // Load has already refused a missing "Version", so accepting everything here still requires
    // the attribute.
    return Load(path, "CBRANWEKUS", [](const char*) { return true; });
}

int CZEUnitPresetDoc::NewDocument() { return MakeNew("QDCDBUnit", nullptr); }

// Needs no producer, unlike the base, so paths convert even after a text load; only a null path
// gives 0 and leaves the output alone.
int CZEUnitPresetDoc::ConvertPath(int /*kind*/, const VXWChar* path, CVXWString& out)
{
    if (!path)
        return 0;
    out = CVXWString(path);
    return 1;
}
