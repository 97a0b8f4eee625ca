// The clip plant's side of a project file for the shell's tests: a media bin
// "CRClipArr" of "CRClip" "Path" entries and an empty track section, with
// hooks to block or fail a write; a clip's "Unrestored" text is reported as
// an item the load could not restore; a section's "Refuse" answers in place
// of readAnswer (a damaged section of one file); a refused read can blame a
// file; the
// track section's read can add owned units, as an old project's tracks do,
// and those at the head can be deleted.
// Registered while it lives.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ZEProjElement.h"
#include "ZEProjectContent.h"

class ProjectContentStandIn final : public CZEProjectContent {
public:
    ProjectContentStandIn() { ZE_SetProjectContent(this); }
    ~ProjectContentStandIn() override { ZE_SetProjectContent(nullptr); }

    void GetProfile(int& w, int& h, double& f) override
    {
        w = width;
        h = height;
        f = fps;
    }
    void ChangeProfile(int w, int h, double f) override
    {
        width = w;
        height = h;
        fps = f;
        ++profileChanges;
    }
    void Clear(bool) override
    {
        media.clear();
        ++clears;
    }
    int ReadSection(CZEProjElement& section, const CVXWString& folder, bool relative) override
    {
        sections.emplace_back(section.GetName());
        if (section.IsNamed("CRTrackArr"))
            ownedUnits += unitsMadeByTracks;
        auto clip = section.IsNamed("CRClipArr") ? section.FirstChildElement() : nullptr;
        for (bool more = clip != nullptr; more; more = clip->NextSiblingElement()) {
            CVXWString path = relative ? folder : CVXWString();
            path += clip->GetWideTextAttribute("Path");
            media.push_back(path);
            // What the real readers report when a font face or picture is gone.
            const CVXWString lost = clip->GetWideTextAttribute("Unrestored");
            if (!lost.IsEmpty() && clip->GetOwner())
                clip->GetOwner()->AddMissingItem(lost.GetString());
        }
        return section.GetAttribute("Refuse") ? section.GetIntAttribute("Refuse") : readAnswer;
    }
    CVXWString GetUnreadFile() const override { return unreadFile; }
    int GetOwnedUnitCount() const override { return ownedUnits; }
    int DeleteOwnedUnitsAtHead(int count) override
    {
        const int gone = std::min(count, ownedUnits);
        ownedUnits -= gone;
        return gone;
    }
    bool WriteMediaBin(CZEProjElement& root, std::vector<CVXWString>* mediaToCopy) override
    {
        if (onWrite)
            onWrite();
        auto section = root.InsertNewChild("CRClipArr");
        section->SetIntAttribute("Count", int(media.size()));
        for (const CVXWString& path : media) {
            section->InsertNewChild("CRClip")->SetWideTextAttribute("Path", path.GetString());
            if (mediaToCopy)
                mediaToCopy->push_back(path);
        }
        return !failMediaBin;
    }
    bool WriteTracks(CZEProjElement& root) override
    {
        root.InsertNewChild("CRTrackArr");
        return true;
    }

    int width = 1280, height = 720;
    double fps = 25;
    std::vector<CVXWString> media;
    std::vector<std::string> sections;
    int readAnswer = 0;
    int ownedUnits = 0;
    int unitsMadeByTracks = 0;
    CVXWString unreadFile; // what a refused read blames
    int clears = 0;
    int profileChanges = 0;
    bool failMediaBin = false;
    std::function<void()> onWrite;
};
