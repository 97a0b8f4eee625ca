#include "ZEPlantProjectContent.h"

#include "VXGeometry.h"
#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEProjElement.h"

CZEPlantProjectContent::CZEPlantProjectContent(CZEClipMgr* manager) : m_pManager(manager)
{
    if (!ZE_GetProjectContent()) {
        ZE_SetProjectContent(this);
        m_bRegistered = true;
    }
}

CZEPlantProjectContent::~CZEPlantProjectContent()
{
    if (m_bRegistered && ZE_GetProjectContent() == this)
        ZE_SetProjectContent(nullptr);
}

void CZEPlantProjectContent::GetProfile(int& width, int& height, double& fps)
{
    CVXInterface* engine = m_pManager ? m_pManager->Engine() : nullptr;
    if (!engine)
        return;
    ST_SIZE size{};
    engine->GetProjectSize(&size);
    width = size.width;
    height = size.height;
    fps = engine->GetFPS();
}

void CZEPlantProjectContent::ChangeProfile(int width, int height, double fps)
{
    if (!m_pManager)
        return;
    const int size[2] = {width, height};
    m_pManager->ChangeProfile(size, fps, true);
}

// The media pools and tracks these would empty and read have not landed; a
// project's sections are skipped, not reported as damaged.
void CZEPlantProjectContent::Clear(bool /*keepProfile*/) {}

int CZEPlantProjectContent::ReadSection(CZEProjElement& /*section*/, const CVXWString& /*folder*/, bool /*relative*/)
{
    return 0;
}

// An empty media bin and an empty timeline: the sections are there, so that
// opening the file puts the profile back (it goes with the media section).
bool CZEPlantProjectContent::WriteMediaBin(CZEProjElement& root, std::vector<CVXWString>* /*mediaToCopy*/)
{
    for (const char* name : {"CRClipArr", "CROwneUnitArr"}) {
        auto section = root.InsertNewChild(name);
        if (!section)
            return false;
        section->SetIntAttribute("Count", 0);
    }
    return true;
}

bool CZEPlantProjectContent::WriteTracks(CZEProjElement& root)
{
    auto section = root.InsertNewChild("CRTrackArr");
    return section != nullptr;
}
