// CZEProjectLoader: opens a project file through the document layer (root
// "CBRANWEKP", a version the program reads) and answers what the open flow
// asks of its root before anything of the current project changes: relative
// paths, pane ratios, profile, old format and missing media. Owned by the
// open flow; UI thread.
#pragma once

#include <memory>
#include <vector>

#include "VXWString.h"
#include "ZEDocumentLayer.h"
#include "ZEProjElement.h"

// True when no number of version is greater than the matching number of
// "1, 0, 0, 3" (each number compared on its own); false for a damaged text.
bool ZE_IsOldProjectVersion(const char* version);

class CZEProjectLoader {
public:
    // False for a missing path, no document layer or a refused file.
    bool Open(const VXWChar* path);
    CZEProjElement* GetRoot() const { return m_root.get(); }
    const char* GetVersionText() const { return m_doc ? m_doc->GetVersionText() : nullptr; }
    // Root "Relative" nonzero: media paths are relative to the file's folder.
    bool IsRelative() const { return m_root && m_root->GetIntAttribute("Relative") != 0; }
    // The file's folder with its trailing '/'.
    const CVXWString& GetFolder() const { return m_folder; }
    // Root "Resolution" ("%d:%d"): false when missing or damaged.
    bool GetResolution(int& width, int& height) const;
    // A new wrapper on the first section, null for none.
    std::unique_ptr<CZEProjElement> FirstSection() const { return m_root ? m_root->FirstChildElement() : nullptr; }
    // Appends the media of the section's "CRClip" children that do not exist
    // (a clip without "Path" is checked by its first child "CRCUnitArr");
    // true when nothing is missing.
    bool CheckMedia(const CZEProjElement& section, std::vector<CVXWString>& missing) const;

private:
    std::unique_ptr<CZEProjDoc> m_doc;
    std::unique_ptr<CZEProjElement> m_root;
    CVXWString m_folder;
};
