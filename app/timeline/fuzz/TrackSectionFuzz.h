// What the track section fuzz target does with one input, shared with the
// test that replays the inputs kept in inputs/: byte 0 picks the loaded
// project's version (bits 0-1: "1, 0, 0, 4", "1, 0, 0, 3", "1, 0, 0, 0") and
// the bin's index map (bits 2-7: saved indexes 0-5 name pool records 0-5 as
// media, old-form texts or shapes); the rest is parsed by tinyxml2 and its
// "CRTrackArr" (the root or the root's child) read into an emptied
// timeline, which is then written again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <tinyxml2.h>

#include "ZEProjDoc.h"
#include "ZETrackDockWnd.h"

namespace vx::fuzz {

// The read's answer, and the section written again when the read succeeded.
struct STrackSectionRun {
    int answer = -1;
    std::string saved;
};

inline STrackSectionRun RunTrackSection(const uint8_t* data, size_t size, CZETrackDockWnd* dock)
{
    STrackSectionRun run;
    if (!dock || size < 1)
        return run;
    static const char* const versions[] = {"1, 0, 0, 4", "1, 0, 0, 3", "1, 0, 0, 0", "1, 0, 0, 4"};
    ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, versions[data[0] & 3], nullptr);
    static const int kinds[] = {2, 6, 9, 2};
    CZEClipIndexMap map;
    for (int i = 0; i < 6; ++i)
        map[i] = {kinds[(data[0] >> (2 + i % 3 * 2)) & 3], i};
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    tinyxml2::XMLDocument document;
    document.Parse(text.c_str(), text.size());
    tinyxml2::XMLElement* root = document.RootElement();
    tinyxml2::XMLElement* section = root && std::strcmp(root->Name(), "CRTrackArr") == 0 ? root
                                    : root                                             ? root->FirstChildElement("CRTrackArr")
                                                                                       : nullptr;
    dock->ResetTimeline();
    run.answer = dock->LoadXml(section, map);
    if (run.answer == 0) {
        tinyxml2::XMLDocument out;
        tinyxml2::XMLElement* project = out.NewElement("CRProject");
        out.InsertEndChild(project);
        if (dock->SaveXml(project) == 1) {
            tinyxml2::XMLPrinter printer;
            out.Print(&printer);
            run.saved = printer.CStr();
        }
    }
    ZE_ResetLoadedProjectVersion();
    return run;
}

} // namespace vx::fuzz
