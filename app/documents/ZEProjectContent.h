// CZEProjectContent: the clip plant's side of a project file: the engine's
// profile, emptying the project and the sections it reads and writes (media
// bin "CRClipArr", owned units "CROwneUnitArr", tracks "CRTrackArr"). The clip
// plant registers it with ZE_SetProjectContent and keeps ownership; without
// one a project holds no media and no tracks. Reads and writes run on the UI
// thread (the auto-backup builds its document there too; only the printing
// and writing of the file run on its saver thread).
#pragma once

#include <vector>

#include "VXWString.h"

class CZEProjElement;

class CZEProjectContent {
public:
    virtual ~CZEProjectContent() = default;
    virtual void GetProfile(int& width, int& height, double& fps) = 0;
    virtual void ChangeProfile(int width, int height, double fps) = 0;
    // Empties timeline, media pools and contents; keepProfile 0 also removes
    // the tracks and applies the default profile.
    virtual void Clear(bool keepProfile) = 0;
    // Reads one section; media paths are relative to folder when relative.
    // 0 read, 2 the program must close, anything else: the section is damaged.
    virtual int ReadSection(CZEProjElement& section, const CVXWString& folder, bool relative) = 0;
    // The file whose content made the last damaged ReadSection fail; empty
    // when no single file is to blame.
    virtual CVXWString GetUnreadFile() const { return CVXWString(); }
    // What the last ReadSection read could not restore as the file has it
    // (entries naming each item and why); the project opens without them.
    virtual std::vector<CVXWString> GetUnrestoredItems() const { return {}; }
    // How many generated units the project owns (its owned-unit list).
    virtual int GetOwnedUnitCount() const { return 0; }
    // Deletes the first count units of the owned-unit list (an old file's
    // units its tracks replaced by units of their own); a unit a track clip
    // still plays stays. Answers how many went.
    virtual int DeleteOwnedUnitsAtHead(int count) { return (void)count, 0; }
    // Writes the media bin under root, storing paths through the element's
    // ConvertPath (in a package save the saver maps them to their copies and
    // lists each pair itself); mediaToCopy (a package save) takes any further
    // (source, copy) pairs. False on failure.
    virtual bool WriteMediaBin(CZEProjElement& root, std::vector<CVXWString>* mediaToCopy) = 0;
    virtual bool WriteTracks(CZEProjElement& root) = 0;
};

void ZE_SetProjectContent(CZEProjectContent* content);
CZEProjectContent* ZE_GetProjectContent();
