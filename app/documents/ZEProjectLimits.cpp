/*
 * Checks a parsed project tree for too many media, tracks or clips. The check takes the root's
 * sections in file order and stops at the first one over a limit, so a file that breaks several
 * limits gets only one answer. That answer can be passed to ZE_GetProjectLimit for the number that
 * was exceeded.
 */
#include "ZEProjectLimits.h"

#include <cstring>

#include <tinyxml2.h>

namespace {

// The child elements of element named name (any name for null), counting no
// further than past.
int CountChildren(const tinyxml2::XMLElement* element, const char* name, int past)
{
    int count = 0;
    // Stops at past + 1, which is enough to show the limit is passed: with past 100, an array of
    // 5000 tracks costs 101 steps.
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(name); child && count <= past;
         child = child->NextSiblingElement(name))
        ++count;
    return count;
}

bool IsNamed(const tinyxml2::XMLElement* element, const char* name) { return std::strcmp(element->Name(), name) == 0; }

} // namespace

EZE_PROJECT_LIMIT ZE_CheckProjectLimits(const tinyxml2::XMLElement* root)
{
    if (!root)
        return ZE_PROJECT_WITHIN_LIMITS;
    for (const tinyxml2::XMLElement* section = root->FirstChildElement(); section;
         section = section->NextSiblingElement()) {
        if (IsNamed(section, "CRClipArr") || IsNamed(section, "CROwneUnitArr")) {
            if (CountChildren(section, nullptr, ZE_MAX_PROJECT_MEDIA) > ZE_MAX_PROJECT_MEDIA)
                return ZE_PROJECT_TOO_MANY_MEDIA;
            continue;
        }
        if (!IsNamed(section, "CRTrackArr"))
            continue;
        // Each array is counted alone, so 100 video tracks and 100 audio tracks pass together.
        for (const tinyxml2::XMLElement* array = section->FirstChildElement(); array;
             array = array->NextSiblingElement()) {
            if (!IsNamed(array, "CRVideoTrackArr") && !IsNamed(array, "CRAudioTrackArr"))
                continue;
            // Counting the tracks first keeps the clip loop below to 100 tracks per array.
            if (CountChildren(array, "CRTrackList", ZE_MAX_PROJECT_TRACKS) > ZE_MAX_PROJECT_TRACKS)
                return ZE_PROJECT_TOO_MANY_TRACKS;
            for (const tinyxml2::XMLElement* track = array->FirstChildElement("CRTrackList"); track;
                 track = track->NextSiblingElement("CRTrackList"))
                if (CountChildren(track, nullptr, ZE_MAX_PROJECT_TRACK_CLIPS) > ZE_MAX_PROJECT_TRACK_CLIPS)
                    return ZE_PROJECT_TOO_MANY_TRACK_CLIPS;
        }
    }
    return ZE_PROJECT_WITHIN_LIMITS;
}

int ZE_GetProjectLimit(EZE_PROJECT_LIMIT limit)
{
    switch (limit) {
    case ZE_PROJECT_TOO_MANY_TRACKS: return ZE_MAX_PROJECT_TRACKS;
    case ZE_PROJECT_TOO_MANY_TRACK_CLIPS: return ZE_MAX_PROJECT_TRACK_CLIPS;
    case ZE_PROJECT_TOO_MANY_MEDIA: return ZE_MAX_PROJECT_MEDIA;
    default: return 0;
    }
}
