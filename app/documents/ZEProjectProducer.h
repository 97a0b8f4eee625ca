// The project file's producers: CZEProjectProducer keeps the file's path,
// its package folder (set for a package save, and for an open of a file
// whose root says "Relative"), the document and the missing-items list;
// CZEProjectLoader opens a file and checks its media; CZEProjectSaver writes
// the project in numbered steps (document, root attributes, media sections,
// track section, file), and in a package save maps every file path a writer
// stores to a name in "medias" (media) or "attr" (attribute files). The
// sections come from the program's CZEProjectContent. Made on the stack by
// one command; one thread at a time.
#pragma once

#include <memory>
#include <vector>

#include "QFTempData.h"
#include "VXWString.h"
#include "ZEProjDoc.h"
#include "ZEProjElement.h"

// Values of the root that the frame owns.
struct SZE_PROJECT_VIEW {
    float ratioX = 0; // player width / layout width
    float ratioY = 0; // player height / layout height
};

// True when no number of version is greater than the matching number of
// "1, 0, 0, 3" (each number compared on its own); false for a damaged text.
bool ZE_IsOldProjectVersion(const char* version);

class CZEProjectProducer {
public:
    CZEProjectProducer() = default;
    CZEProjectProducer(const CZEProjectProducer&) = delete;
    CZEProjectProducer& operator=(const CZEProjectProducer&) = delete;
    virtual ~CZEProjectProducer();

    // Clears paths and document, then keeps path (null stops there); with
    // package the folder becomes the path's folder.
    virtual void SetPath(const VXWChar* path, int package);
    // The folder (and subfolder name) where stored files of kind lie: 1
    // media "medias", 2 attribute files "attr", else the project's own
    // name; files of versions not newer than "1, 0, 0, 1" all lie in the
    // project-named folder. 0 without a package folder.
    virtual int GetStoragePath(int kind, CVXWString& folder, CVXWString* name);
    // 0 and out untouched: only a package save converts.
    virtual int ConvertPath(int kind, const VXWChar* path, CVXWString& out);
    virtual int OpenExisting();
    virtual int OpenNew();
    virtual void Close();
    virtual void ClearPaths();

    // Adds text unless an equal text is listed; null does nothing.
    void AddMissingItem(const VXWChar* text);
    const std::vector<CVXWString>& GetMissingItems() const { return m_missing; }

    // The file a stored path of kind means: as it stands, or in a package
    // joined to the storage folder. False (out empty) for a stored package
    // name that would leave its folder (a separator, "." or "..").
    bool ResolveStoredPath(int kind, const CVXWString& stored, CVXWString& out);

    const CVXWString& GetPath() const { return m_path; }
    const CVXWString& GetFolder() const { return m_folder; }
    CZEProjDoc* GetDoc() const { return m_doc.get(); }
    CZEProjElement* GetRoot() const { return m_root.get(); }

protected:
    CVXWString m_path;
    CVXWString m_folder;
    std::unique_ptr<CZEProjDoc> m_doc;
    std::unique_ptr<CZEProjElement> m_root;
    std::vector<CVXWString> m_missing;
};

class CZEProjectLoader : public CZEProjectProducer {
public:
    // SetPath and OpenExisting; a root with "Relative" not 0 makes the file's
    // folder the package folder. False for a missing path or a refused file.
    bool Open(const VXWChar* path);
    const char* GetVersionText() const { return m_doc ? m_doc->GetVersionText() : nullptr; }
    bool IsRelative() const { return m_root && m_root->GetIntAttribute("Relative") != 0; }
    // The file's folder with its trailing separator.
    const CVXWString& GetFileFolder() const { return m_fileFolder; }
    // Root "Resolution" ("%d:%d"): false when missing or damaged.
    bool GetResolution(int& width, int& height) const;
    // A new wrapper on the first section, null for none.
    std::unique_ptr<CZEProjElement> FirstSection() const { return m_root ? m_root->FirstChildElement() : nullptr; }
    // Lists the section's "CRClip" media that do not exist (a clip without
    // "Path" by its first child "CRCUnitArr") as missing items; true when
    // nothing of it is missing.
    bool CheckMedia(const CZEProjElement& section);

private:
    CVXWString m_fileFolder;
};

class CZEProjectSaver : public CZEProjectProducer {
public:
    enum : int { STATE_NONE = 0, STATE_DOCUMENT, STATE_ROOT, STATE_MEDIA, STATE_TRACKS, STATE_WRITTEN };

    explicit CZEProjectSaver(const SZE_PROJECT_VIEW& view = {}) : m_view(view) {}

    // A package folder is created when missing, with a new path map.
    void SetPath(const VXWChar* path, int package) override;
    int GetStoragePath(int kind, CVXWString& folder, CVXWString* name) override;
    // In a package save: maps path once into its storage folder and answers
    // the stored name; otherwise the path as it stands. 0 for a null path.
    int ConvertPath(int kind, const VXWChar* path, CVXWString& out) override;
    int OpenNew() override;
    void Close() override;
    void ClearPaths() override;

    // The steps; each works only in its state and answers the state after.
    int WriteRootAttributes(const VXWChar* backupOf);
    // mediaToCopy: the media the content lists for a copy (may be null).
    int WriteMediaSections(std::vector<CVXWString>* mediaToCopy = nullptr);
    int WriteTrackSection();
    int WriteFile();
    // Steps 0 to 4 while each raises the state by one, then Close; 1 when
    // the file was written.
    int Run(std::vector<CVXWString>* mediaToCopy = nullptr);
    int GetState() const { return m_nState; }
    // The document's text once the sections are written (the auto-backup's
    // thread writes it).
    std::string GetText() const { return m_doc ? m_doc->GetText() : std::string(); }
    // The path map of a package save, handed to the caller.
    std::unique_ptr<CQFFilePathMapArray> TakePathMap() { return std::move(m_pPathMap); }

private:
    SZE_PROJECT_VIEW m_view;
    int m_nState = STATE_NONE;
    std::unique_ptr<CQFFilePathMapArray> m_pPathMap;
};
