// The program's XML documents over tinyxml2: CZEProjDoc, the project file
// (root "CBRANWEKP"), and the favourites (CZEFavorityDoc, "CBRANWEKF"),
// settings (CZESettingDoc, "CBRANWEKS"), user-style (CZEUserStyleDoc,
// "CBRANWEKUS") and unit-description (CZEUnitPresetDoc, "QDCDBUnit", read
// from text only) documents. Each kind checks its root name and "Version"
// when it reads a file; every file is written through the atomic writer
// (temporary file in the same folder, flushed, renamed over), so a failed
// write leaves the old file whole. Elements reach their document's path
// rule (ConvertPath) through CZEProjElementOwner. Owned by their caller;
// no wrapper outlives its document. One thread at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VXWString.h"
#include "ZEProjElement.h"
#include "ZEVersion.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

class CZEProjectProducer;

// The version texts the program writes and the oldest it reads.
inline constexpr const char* ZE_PROJECT_VERSION = "1, 0, 0, 4";
inline constexpr const char* ZE_FAVORITY_VERSION = "1, 0, 0, 5";
inline constexpr const char* ZE_SETTING_VERSION = "1, 0, 0, 0";
inline constexpr const char* ZE_USERSTYLE_VERSION = "1, 0, 0, 4";
inline constexpr const char* ZE_OLDEST_VERSION = "0, 5, 0, 6";

// The four version records: what the program writes and reads of each
// kind. The loaded-project record tells section readers which version the
// open project file has; the favourites record the favourites file's.
enum EZE_VERSION_RECORD : int {
    ZE_VERSION_PROJECT = 0,
    ZE_VERSION_LOADED_PROJECT = 1,
    ZE_VERSION_SETTING = 2,
    ZE_VERSION_FAVORITY = 3,
};
// The record (UI thread; the start values until a load changes them).
const SZE_VERSION_RANGE& ZE_GetVersionRecord(EZE_VERSION_RECORD which);
void ZE_SetVersionRecord(EZE_VERSION_RECORD which, const char* current, const char* oldest);
void ZE_SetVersionRecord(EZE_VERSION_RECORD which, const SZE_VERSION_RANGE& record);
// A plain project save: the loaded-project record becomes "1, 0, 0, 4".
void ZE_ResetLoadedProjectVersion();

class CZEProjDoc : public CZEProjElementOwner {
public:
    CZEProjDoc();
    CZEProjDoc(const CZEProjDoc&) = delete;
    CZEProjDoc& operator=(const CZEProjDoc&) = delete;
    ~CZEProjDoc() override;

    // A fresh project document: declaration, root and "Version"; 1 or 0.
    virtual int NewDocument(CZEProjectProducer* producer);
    // Reads and accepts a project file (root name, "Version" in range; the
    // loaded-project record takes the file's version); 1 or 0.
    virtual int LoadFile(const VXWChar* path, CZEProjectProducer* producer);
    // The producer's stored form of a path; 0 without a producer.
    int ConvertPath(int kind, const VXWChar* path, CVXWString& out) override;
    // Into the producer's missing list; nothing without a producer.
    void AddMissingItem(const VXWChar* text) override;
    // The producer's rule; as it stands without a producer.
    bool ResolveStoredPath(int kind, const CVXWString& stored, CVXWString& out) override;
    // Placeholders of this document print as the text they hold (GetText,
    // SaveFile); their tree stays empty.
    bool HoldPrintedElement(tinyxml2::XMLElement* placeholder, CZEXmlTextParts& text) override;

    // 1 when the whole document is in place of the file.
    int SaveFile(const VXWChar* path) const;
    // A new element of this document, not yet linked into the tree.
    std::unique_ptr<CZEProjElement> NewElement(const char* name);
    // A wrapper on the root, null without one.
    std::unique_ptr<CZEProjElement> GetRootElement();
    // Parses the whole text; 1 when it has a root element (no name or
    // version test).
    int LoadFromText(const VXWChar* text);
    // The same for UTF-8 text (a document this program printed).
    int LoadFromUtf8(std::string_view text);

    tinyxml2::XMLElement* GetRoot() const { return m_root; }
    const char* GetVersionText() const { return m_version; }
    CZEProjectProducer* GetProducer() const { return m_pProducer; }
    // The whole document as indented XML text.
    std::string GetText() const;

protected:
    // How a kind accepts a file's "Version" (never null when called).
    using VersionRule = bool (*)(const char* version);
    int MakeNew(const char* rootName, const char* version);
    int Load(const VXWChar* path, const char* rootName, VersionRule rule);
    void Free();

    std::unique_ptr<tinyxml2::XMLDocument> m_doc;
    // The texts placeholders print (their user data points here).
    std::vector<std::unique_ptr<CZEXmlTextParts>> m_printed;
    tinyxml2::XMLElement* m_root = nullptr;
    const char* m_version = nullptr;
    CZEProjectProducer* m_pProducer = nullptr;
};

class CZEFavorityDoc : public CZEProjDoc {
public:
    using CZEProjDoc::LoadFile;
    using CZEProjDoc::NewDocument;
    int NewDocument();
    // The favourites record takes the file's version.
    int LoadFile(const VXWChar* path);
};

class CZESettingDoc : public CZEProjDoc {
public:
    using CZEProjDoc::LoadFile;
    using CZEProjDoc::NewDocument;
    int NewDocument();
    int LoadFile(const VXWChar* path);
};

class CZEUserStyleDoc : public CZEProjDoc {
public:
    using CZEProjDoc::LoadFile;
    using CZEProjDoc::NewDocument;
    int NewDocument();
    // Any "Version" is read; a file without one is refused.
    int LoadFile(const VXWChar* path);
};

// Unit descriptions of the asset databases: the text form of a "CRCUnitArr"
// element; paths are kept as they stand.
class CZEUnitPresetDoc : public CZEProjDoc {
public:
    using CZEProjDoc::NewDocument;
    int NewDocument();
    int ConvertPath(int kind, const VXWChar* path, CVXWString& out) override;
};
