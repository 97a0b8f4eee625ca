/*
 * Opens, checks and saves project files over a shared base that holds the path, package folder,
 * document and missing-media list. Loading reads the document first and takes its folder as the
 * package folder only if the root says so; stored names are then resolved through GetStoragePath.
 * Saving moves a state number forward step by step, and a step called out of turn writes nothing
 * and returns the state as it is. The base calls its own virtual methods, so the saver's Close and
 * ClearPaths also run from inside base code.
 */
#include "ZEProjectProducer.h"

#include <algorithm>
#include <cstdio>

#include "ZEFileUtil.h"
#include "ZEPaths.h"
#include "ZEProjectContent.h"
#include "ZEQtText.h"
#include "ZEVersion.h"

namespace {

CVXWString Join(const CVXWString& folder, const CVXWString& name)
{
    CVXWString joined = folder;
    joined += u"/";
    joined += name;
    return joined;
}

// Files of versions whose numbers are none greater than "1, 0, 0, 1" (each
// compared on its own) lie in the folder named after the project.
bool UsesKindFolders()
{
    static constexpr int kLastShared[4] = {1, 0, 0, 1};
    const SZE_VERSION_RANGE& loaded = ZE_GetVersionRecord(ZE_VERSION_LOADED_PROJECT);
    // One greater number is enough: 1, 0, 0, 2 gives true, 1, 0, 0, 1 gives false.
    for (int i = 0; i < 4; ++i)
        if (loaded.upper[i] > kLastShared[i])
            return true;
    return false;
}

// A stored package name stays inside its folder: one plain file name.
bool IsPlainFileName(const CVXWString& name)
{
    const QString text = ZE_ToQString(name);
    return !text.isEmpty() && text != QStringLiteral(".") && text != QStringLiteral("..") &&
           !text.contains(u'/') && !text.contains(u'\\') && !text.contains(u':');
}

} // namespace

bool ZE_IsOldProjectVersion(const char* version)
{
    static constexpr int kLastOld[4] = {1, 0, 0, 3};
    int numbers[4];
    if (!ZE_ParseVersionText(version, numbers))
        return false;
    // 1, 0, 0, 3 is old; 1, 0, 1, 0 is not, because its third number is greater than 0.
    for (int i = 0; i < 4; ++i)
        if (numbers[i] > kLastOld[i])
            return false;
    return true;
}

// --- CZEProjectProducer ---

CZEProjectProducer::~CZEProjectProducer() = default;

void CZEProjectProducer::SetPath(const VXWChar* path, int package)
{
    // Clearing comes before the null check, so a null path resets the producer.
    ClearPaths();
    Close();
    if (!path)
        return;
    m_path = CVXWString(path);
    if (package)
        ZE_GetFolderOfPath(m_folder, path, false);
}

int CZEProjectProducer::GetStoragePath(int kind, CVXWString& folder, CVXWString* name)
{
    folder.Empty();
    if (name)
        name->Empty();
    if (m_folder.IsEmpty())
        return 0;
    if ((kind == 1 || kind == 2) && !UsesKindFolders())
        kind = 0;
    CVXWString subfolder;
    if (kind == 1)
        subfolder = CVXWString(u"medias");
    else if (kind == 2)
        subfolder = CVXWString(u"attr");
    else if (!m_path.IsEmpty())
        ZE_GetFileNameFromPath(subfolder, m_path.GetString(), false);
    if (subfolder.IsEmpty())
        return 0;
    // With folder D:/work and kind 1 this gives D:/work/medias, and name gets just medias.
    folder = Join(m_folder, subfolder);
    if (name)
        *name = subfolder;
    return 1;
}

int CZEProjectProducer::ConvertPath(int /*kind*/, const VXWChar* /*path*/, CVXWString& /*out*/) { return 0; }

int CZEProjectProducer::OpenExisting()
{
    if (m_path.IsEmpty())
        return 0;
    Close();
    // Loading into a local document means a failed load leaves the producer closed, with its path
    // kept.
    auto doc = std::make_unique<CZEProjDoc>();
    if (!doc->LoadFile(m_path.GetString(), this))
        return 0;
    m_doc = std::move(doc);
    m_root = m_doc->GetRootElement();
    return 1;
}

int CZEProjectProducer::OpenNew()
{
    if (m_path.IsEmpty())
        return 0;
    Close();
    auto doc = std::make_unique<CZEProjDoc>();
    if (!doc->NewDocument(this))
        return 0;
    m_doc = std::move(doc);
    m_root = m_doc->GetRootElement();
    return 1;
}

void CZEProjectProducer::Close()
{
    // The root element was taken from the document, so it is released first.
    m_root.reset();
    m_doc.reset();
}

void CZEProjectProducer::ClearPaths()
{
    m_path.Empty();
    m_folder.Empty();
}

void CZEProjectProducer::AddMissingItem(const VXWChar* text)
{
    if (!text)
        return;
    const CVXWString item(text);
    if (std::find(m_missing.begin(), m_missing.end(), item) == m_missing.end())
        m_missing.push_back(item);
}

bool CZEProjectProducer::ResolveStoredPath(int kind, const CVXWString& stored, CVXWString& out)
{
    out.Empty();
    CVXWString folder;
    // Without a package folder the stored text is a path in its own right, so it is not tested as
    // a plain name.
    if (!GetStoragePath(kind, folder, nullptr)) {
        out = stored;
        return true;
    }
    if (!IsPlainFileName(stored))
        return false;
    out = Join(folder, stored);
    return true;
}

// --- CZEProjectLoader ---

bool CZEProjectLoader::Open(const VXWChar* path)
{
    // The package flag is 0 because only the loaded root tells whether the file is relative. A
    // null path leaves m_path empty, so OpenExisting refuses it.
    SetPath(path, 0);
    m_fileFolder.Empty();
    if (!OpenExisting())
        return false;
    ZE_GetFolderOfPath(m_fileFolder, path, true);
    if (IsRelative())
        ZE_GetFolderOfPath(m_folder, path, false);
    return true;
}

bool CZEProjectLoader::GetResolution(int& width, int& height) const
{
    const char* text = m_root ? m_root->GetAttribute("Resolution") : nullptr;
    // 1920:1080 fills both; a lone 1920 fills width yet gives false, so use neither value then.
    return text && std::sscanf(text, "%d:%d", &width, &height) == 2;
}

bool CZEProjectLoader::CheckMedia(const CZEProjElement& section)
{
    const size_t before = m_missing.size();
    // False when the element names no path.
    auto check = [&](const CZEProjElement& element) {
        // Most clips name no file: no wide text is made for them.
        const char* text = element.GetAttribute("Path");
        if (!text || !*text)
            return false;
        const CVXWString stored = element.GetWideTextAttribute("Path");
        if (stored.IsEmpty())
            return false;
        CVXWString path;
        // A name that ResolveStoredPath refuses counts as missing too, and the list gets the text
        // as stored, not the resolved path.
        if (!ResolveStoredPath(1, stored, path) || !ZE_FileExists(path.GetString()))
            AddMissingItem(stored.GetString());
        return true;
    };
    auto clip = section.FirstChildElement();
    for (bool more = clip != nullptr; more; more = clip->NextSiblingElement()) {
        // check answers true for a clip that names a path even when the file is gone, so the unit
        // below is tried only for clips without one.
        if (!clip->IsNamed("CRClip") || check(*clip))
            continue;
        auto unit = clip->FirstChildElement();
        if (unit && unit->IsNamed("CRCUnitArr"))
            check(*unit);
    }
    return m_missing.size() == before;
}

// --- CZEProjectSaver ---

void CZEProjectSaver::SetPath(const VXWChar* path, int package)
{
    // The base call drops the old path map through ClearPaths, so a save without a package ends up
    // with none.
    CZEProjectProducer::SetPath(path, package);
    if (m_folder.IsEmpty())
        return;
    ZE_CreateFolderPath(m_folder.GetString());
    m_pPathMap = std::make_unique<CQFFilePathMapArray>(m_folder.GetString());
}

int CZEProjectSaver::GetStoragePath(int kind, CVXWString& folder, CVXWString* name)
{
    const int found = CZEProjectProducer::GetStoragePath(kind, folder, name);
    if (found && !ZE_FileExists(folder.GetString()))
        ZE_CreateFolderPath(folder.GetString());
    return found;
}

int CZEProjectSaver::ConvertPath(int kind, const VXWChar* path, CVXWString& out)
{
    if (!path) {
        out.Empty();
        return 0;
    }
    // The given path is the fallback: it stays when there is no map, no storage folder or no
    // mapped name. Once TakePathMap has handed the map over, later paths stay unmapped as well.
    out = CVXWString(path);
    CVXWString folder, name;
    if (m_pPathMap && GetStoragePath(kind, folder, &name)) {
        CVXWString stored;
        if (m_pPathMap->MapPath(path, name.GetString(), stored))
            out = stored;
    }
    return 1;
}

int CZEProjectSaver::OpenNew()
{
    const int made = CZEProjectProducer::OpenNew();
    if (made)
        m_nState = STATE_DOCUMENT;
    return made;
}

void CZEProjectSaver::Close()
{
    CZEProjectProducer::Close();
    m_nState = STATE_NONE;
}

void CZEProjectSaver::ClearPaths()
{
    CZEProjectProducer::ClearPaths();
    m_pPathMap.reset();
}

int CZEProjectSaver::WriteRootAttributes(const VXWChar* backupOf)
{
    if (m_nState != STATE_DOCUMENT || !m_root)
        return m_nState;
    int width = 0, height = 0;
    double fps = 0;
    // With no content registered the zeros stay, and Resolution is written as 0:0.
    if (CZEProjectContent* content = ZE_GetProjectContent())
        content->GetProfile(width, height, fps);
    m_root->SetFloatAttribute("RatioX", m_view.ratioX);
    m_root->SetFloatAttribute("RatioY", m_view.ratioY);
    m_root->SetDoubleAttribute("Fps", fps);
    const std::string resolution = std::to_string(width) + ":" + std::to_string(height);
    m_root->SetTextAttribute("Resolution", resolution.c_str());
    if (backupOf)
        m_root->SetWideTextAttribute("Path", backupOf);
    m_nState = STATE_ROOT;
    return m_nState;
}

int CZEProjectSaver::WriteMediaSections(std::vector<CVXWString>* mediaToCopy)
{
    if (m_nState != STATE_ROOT || !m_root)
        return m_nState;
    // On loading, 1 makes the file's own folder the package folder, which is where the mapped
    // names are looked up.
    m_root->SetIntAttribute("Relative", m_folder.IsEmpty() ? 0 : 1);
    CZEProjectContent* content = ZE_GetProjectContent();
    // No content counts as success; a failed write keeps STATE_ROOT, so callers must compare the
    // answer with STATE_MEDIA.
    if (content && !content->WriteMediaBin(*m_root, mediaToCopy))
        return m_nState;
    m_nState = STATE_MEDIA;
    return m_nState;
}

int CZEProjectSaver::WriteTrackSection()
{
    if (m_nState != STATE_MEDIA || !m_root)
        return m_nState;
    CZEProjectContent* content = ZE_GetProjectContent();
    if (content && !content->WriteTracks(*m_root))
        return m_nState;
    m_nState = STATE_TRACKS;
    return m_nState;
}

int CZEProjectSaver::WriteFile()
{
    if (m_nState != STATE_TRACKS || !m_doc)
        return m_nState;
    if (m_doc->SaveFile(m_path.GetString()))
        m_nState = STATE_WRITTEN;
    return m_nState;
}

int CZEProjectSaver::Run(std::vector<CVXWString>* mediaToCopy)
{
    if (m_nState == STATE_NONE)
        OpenNew();
    // The chain stops at the first step that does not reach its state: if WriteTracks fails, the
    // state stays STATE_MEDIA and no file is written. A saver already taken past STATE_DOCUMENT
    // skips the chain.
    if (m_nState == STATE_DOCUMENT && WriteRootAttributes(nullptr) == STATE_ROOT &&
        WriteMediaSections(mediaToCopy) == STATE_MEDIA && WriteTrackSection() == STATE_TRACKS)
        WriteFile();
    // Read before Close resets the state. Close leaves the path map alone, so TakePathMap still
    // works after Run.
    const bool written = m_nState == STATE_WRITTEN;
    Close();
    return written ? 1 : 0;
}
