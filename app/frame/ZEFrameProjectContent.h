// CZEFrameProjectContent: the program's one side of a project file over the
// clip manager: the engine's profile (size and frame rate) is written and
// put back through the manager, and emptying the project empties the
// manager's media pools; a new or opened project starts from the timeline's
// default tracks. The sections belong to the windows that own them
// (the media bin's "CRClipArr" and "CROwneUnitArr", the timeline dock's
// "CRTrackArr"); without its owner a section is written empty and skipped
// when read. The bin's clip index map of the last read resolves the clips of
// the track section, which is read into an emptied timeline; an empty one
// (files from before the tracks were saved) leaves the default tracks. What
// the readers would silently drop (a media list without its count, a track
// clip whose media the list did not hold) refuses the section: a save would
// lose it for good. Made and registered by the main
// frame once its panes exist, and deleted before them. GetProfile also runs
// on the auto-backup saver thread: it only reads the engine's profile.
#pragma once

#include "ZEProjectContent.h"

#include <map>
#include <utility>

class CZEClipMgr;
class CZEMediaDlg;
class CZETrackDockWnd;

class CZEFrameProjectContent final : public CZEProjectContent {
public:
    // Registers itself unless another content is registered (a test's).
    // dock (may be null) is the timeline reset with the project.
    // bin (may be null) reads and writes the media sections.
    CZEFrameProjectContent(CZEClipMgr* manager, CZETrackDockWnd* dock, CZEMediaDlg* bin = nullptr);
    CZEFrameProjectContent(const CZEFrameProjectContent&) = delete;
    CZEFrameProjectContent& operator=(const CZEFrameProjectContent&) = delete;
    ~CZEFrameProjectContent() override;

    void GetProfile(int& width, int& height, double& fps) override;
    void ChangeProfile(int width, int height, double fps) override;
    void Clear(bool keepProfile) override;
    int ReadSection(CZEProjElement& section, const CVXWString& folder, bool relative) override;
    CVXWString GetUnreadFile() const override;
    std::vector<CVXWString> GetUnrestoredItems() const override;
    int GetOwnedUnitCount() const override;
    int DeleteOwnedUnitsAtHead(int count) override;
    bool WriteMediaBin(CZEProjElement& root, std::vector<CVXWString>* mediaToCopy) override;
    bool WriteTracks(CZEProjElement& root) override;

    // Read position of a "CRClip" -> (type, pool position).
    std::map<int, std::pair<int, int>> m_clipIndexMap;

private:
    CZEClipMgr* m_pManager;
    CZETrackDockWnd* m_pDock;
    CZEMediaDlg* m_pBin;
    bool m_bRegistered = false;
    CVXWString m_unreadFile; // the media file the last section read blamed
    std::vector<CVXWString> m_unrestored; // the clips the last track read left out
};
