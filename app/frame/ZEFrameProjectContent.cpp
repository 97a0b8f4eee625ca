#include "ZEFrameProjectContent.h"

#include <algorithm>
#include <string>
#include <utility>

#include <tinyxml2.h>

#include "VXGeometry.h"
#include "VXLog.h"
#include "ZEClipMgr.h"
#include "ZEMediaDlg.h"
#include "ZEMediaPools.h"
#include "ZEProjElement.h"
#include "ZETrackDockWnd.h"

CZEFrameProjectContent::CZEFrameProjectContent(CZEClipMgr* manager, CZETrackDockWnd* dock, CZEMediaDlg* bin)
    : m_pManager(manager), m_pDock(dock), m_pBin(bin)
{
    if (!ZE_GetProjectContent()) {
        ZE_SetProjectContent(this);
        m_bRegistered = true;
    }
}

CZEFrameProjectContent::~CZEFrameProjectContent()
{
    if (m_bRegistered && ZE_GetProjectContent() == this)
        ZE_SetProjectContent(nullptr);
}

void CZEFrameProjectContent::GetProfile(int& width, int& height, double& fps)
{
    if (!m_pManager || !m_pManager->HasEngine())
        return;
    ST_SIZE size {};
    m_pManager->GetProjectSize(&size);
    width = size.width;
    height = size.height;
    fps = m_pManager->GetFPS();
}

void CZEFrameProjectContent::ChangeProfile(int width, int height, double fps)
{
    if (!m_pManager)
        return;
    const int size[2] = {width, height};
    m_pManager->ChangeProfile(size, fps, true);
}

void CZEFrameProjectContent::Clear(bool /*keepProfile*/)
{
    // The rows go before the media their clips play; until the track section
    // is read, an opened project also starts from the default tracks.
    if (m_pDock)
        m_pDock->InitTracks(false, false);
    // The bin's tiles point at pool records: they go first.
    m_clipIndexMap.clear();
    if (m_pBin && m_pManager) {
        CZEClipMgr* manager = m_pManager;
        m_pBin->SetClipMgr(nullptr);
        manager->ClearMediaPools();
        m_pBin->SetClipMgr(manager);
    } else if (m_pManager) {
        m_pManager->ClearMediaPools();
    }
}

namespace {

// A media list whose items its "Count" does not own: the bin reads such a
// list as empty, and the next save would drop every item in it.
bool HoldsUncountedItems(CZEProjElement& section)
{
    return section.GetIntAttribute("Count") <= 0 && section.GetElement()->FirstChildElement();
}

} // namespace

// Sections of windows that have not landed are skipped, not reported as
// damaged, so their files still open.
int CZEFrameProjectContent::ReadSection(CZEProjElement& section, const CVXWString& folder, bool relative)
{
    m_unreadFile = CVXWString();
    m_unrestored.clear();
    const bool mediaList = section.IsNamed("CRClipArr") || section.IsNamed("CROwneUnitArr");
    if (mediaList && m_pBin && HoldsUncountedItems(section)) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEFrameProjectContent: a media list holds items without a count");
        return 3;
    }
    if (section.IsNamed("CRClipArr") && m_pBin) {
        m_pBin->m_strMediaFolder = relative ? folder : CVXWString();
        m_clipIndexMap.clear();
        const int answer = m_pBin->LoadClipArr(&section, m_clipIndexMap);
        if (answer != 0)
            m_unreadFile = m_pBin->GetUnreadMediaFile();
        return answer;
    }
    if (section.IsNamed("CROwneUnitArr") && m_pBin)
        return m_pBin->LoadOwneUnitArr(&section);
    if (section.IsNamed("CRTrackArr") && m_pDock) {
        // Files written before the timeline saved its tracks hold an empty
        // section: they open with the default tracks.
        if (!section.GetElement()->FirstChildElement())
            return 0;
        m_pDock->ResetTimeline();
        const int answer = m_pDock->LoadXml(section.GetElement(), m_clipIndexMap);
        if (answer == 0)
            m_unrestored = m_pDock->GetDroppedClips();
        if (answer == 0 && m_pDock->GetLostMediaClips() > 0) {
            VXI_LogOut(EVX_LOG_WARNING, "CZEFrameProjectContent: %d track clips name media the media list lacks",
                       m_pDock->GetLostMediaClips());
            return 3;
        }
        return answer;
    }
    return 0;
}

CVXWString CZEFrameProjectContent::GetUnreadFile() const { return m_unreadFile; }

std::vector<CVXWString> CZEFrameProjectContent::GetUnrestoredItems() const { return m_unrestored; }

int CZEFrameProjectContent::GetOwnedUnitCount() const
{
    return m_pManager && m_pManager->GetOwnedPool() ? m_pManager->GetOwnedPool()->GetCount() : 0;
}

int CZEFrameProjectContent::DeleteOwnedUnitsAtHead(int count)
{
    CZEOwneUnitDataPool* pool = m_pManager ? m_pManager->GetOwnedPool() : nullptr;
    if (!pool)
        return 0;
    std::vector<CZEMediaData*> unused;
    for (int i = 0; i < std::min(count, pool->GetCount()); ++i) {
        CZEMediaData* unit = pool->GetAt(i);
        if (!unit)
            continue;
        // Files before "1, 0, 0, 3" let a clip play the list's unit itself:
        // deleting it would leave the clip without media.
        if (unit->IsReferenced())
            VXI_LogOut(EVX_LOG_INFO, "CZEFrameProjectContent: owned unit %d stays: a clip plays it", i);
        else
            unused.push_back(unit);
    }
    const int before = pool->GetCount();
    for (CZEMediaData* unit : unused)
        m_pManager->ReleaseMediaChecked(unit);
    return before - pool->GetCount();
}

// Empty sections until their owners write them: the file keeps its shape,
// and opening it puts the profile back (it goes with the media section).
bool CZEFrameProjectContent::WriteMediaBin(CZEProjElement& root, std::vector<CVXWString>* /*mediaToCopy*/)
{
    if (m_pBin)
        return m_pBin->SaveClipArr(root) && m_pBin->SaveOwneUnitArr(root);
    for (const char* name : {"CRClipArr", "CROwneUnitArr"}) {
        auto section = root.InsertNewChild(name);
        if (!section)
            return false;
        section->SetIntAttribute("Count", 0);
    }
    return true;
}

bool CZEFrameProjectContent::WriteTracks(CZEProjElement& root)
{
    if (m_pDock) {
        // Written straight as text: the document prints it in its place.
        std::string text;
        return m_pDock->SaveXmlText(text, root.GetDepth() + 1) && root.InsertPrintedChild("CRTrackArr", std::move(text));
    }
    return root.InsertNewChild("CRTrackArr") != nullptr;
}
