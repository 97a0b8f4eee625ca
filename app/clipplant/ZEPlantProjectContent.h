// CZEPlantProjectContent: the clip plant's side of a project file over the
// clip manager: the engine's profile (size and frame rate) is written and put
// back through the manager. The media bin and track sections are written
// empty and skipped when read until the media bin and the timeline land. Registered with
// ZE_SetProjectContent while it lives unless another content is registered
// first (a test's). Owned by the engine host, which deletes it before the
// manager. GetProfile also runs on the auto-backup saver thread: it only
// reads the engine's profile.
#pragma once

#include "ZEProjectContent.h"

class CZEClipMgr;

class CZEPlantProjectContent final : public CZEProjectContent {
public:
    explicit CZEPlantProjectContent(CZEClipMgr* manager);
    CZEPlantProjectContent(const CZEPlantProjectContent&) = delete;
    CZEPlantProjectContent& operator=(const CZEPlantProjectContent&) = delete;
    ~CZEPlantProjectContent() override;

    void GetProfile(int& width, int& height, double& fps) override;
    void ChangeProfile(int width, int height, double fps) override;
    void Clear(bool keepProfile) override;
    int ReadSection(CZEProjElement& section, const CVXWString& folder, bool relative) override;
    bool WriteMediaBin(CZEProjElement& root, std::vector<CVXWString>* mediaToCopy) override;
    bool WriteTracks(CZEProjElement& root) override;

private:
    CZEClipMgr* m_pManager;
    bool m_bRegistered = false;
};
