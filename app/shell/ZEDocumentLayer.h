// The seam to the XML document layer of documents and settings: the shell
// asks it for documents of a kind (project, favourites, settings, user
// styles), each with its root name and version rule. The layer registers
// itself at start with ZE_SetDocumentLayer and keeps ownership; until one is
// registered no document can be made, so a project open shows 6859, the
// settings save answers false and the settings stay in memory. Documents are
// owned by their caller. UI thread, except that the auto-backup saver makes
// and writes its own project document.
#pragma once

#include <memory>
#include <string>

#include "VXWString.h"

namespace tinyxml2 {
class XMLElement;
}

enum EZE_DOC_KIND : int {
    ZE_DOC_PROJECT = 0,   // root "CBRANWEKP", "Version" in the project range
    ZE_DOC_FAVORITY = 1,  // root "CBRANWEKF", "Version" in the favourites range
    ZE_DOC_SETTING = 2,   // root "CBRANWEKS", "Version" in the settings range
    ZE_DOC_USERSTYLE = 3, // root "CBRANWEKUS", any "Version"
};

// The version texts the program writes and the oldest it reads.
inline constexpr const char* ZE_PROJECT_VERSION = "1, 0, 0, 4";
inline constexpr const char* ZE_FAVORITY_VERSION = "1, 0, 0, 5";
inline constexpr const char* ZE_SETTING_VERSION = "1, 0, 0, 0";
inline constexpr const char* ZE_USERSTYLE_VERSION = "1, 0, 0, 4";
inline constexpr const char* ZE_OLDEST_VERSION = "0, 5, 0, 6";

// One XML document of one kind.
class CZEProjDoc {
public:
    virtual ~CZEProjDoc() = default;
    virtual EZE_DOC_KIND GetKind() const = 0;
    // A fresh document: declaration and the kind's root with its "Version".
    virtual bool NewDocument() = 0;
    // Reads the file and checks the root name and version of the kind; false
    // (and no root) for a missing, damaged or refused file.
    virtual bool LoadFile(const VXWChar* path) = 0;
    // The whole document as XML text.
    virtual std::string GetText() const = 0;
    // Writes the text in place of the file through the one atomic writer
    // (temporary file in the same folder, flushed, renamed over); false
    // leaves the old file as it was.
    bool SaveFile(const VXWChar* path) const;
    // The root element (owned by the document), null before a new or load.
    virtual tinyxml2::XMLElement* GetRoot() = 0;
    // The root's "Version" as read (null after NewDocument or without one).
    virtual const char* GetVersionText() const = 0;
};

using CZEFavorityDoc = CZEProjDoc;  // a document of kind ZE_DOC_FAVORITY
using CZEUserStyleDoc = CZEProjDoc; // a document of kind ZE_DOC_USERSTYLE
using CZESettingDoc = CZEProjDoc;   // a document of kind ZE_DOC_SETTING

class CZEDocumentLayer {
public:
    virtual ~CZEDocumentLayer() = default;
    // A new, empty document of the kind; null when it cannot be made.
    virtual std::unique_ptr<CZEProjDoc> NewDoc(EZE_DOC_KIND kind) = 0;
};

void ZE_SetDocumentLayer(CZEDocumentLayer* layer);
CZEDocumentLayer* ZE_GetDocumentLayer();
// A document of the kind from the registered layer; null without one.
std::unique_ptr<CZEProjDoc> ZE_NewDoc(EZE_DOC_KIND kind);
