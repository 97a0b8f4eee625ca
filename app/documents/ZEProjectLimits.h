// The most a project file may hold of what the program shows one by one:
// tracks of each kind, clips on one track and media in the media bin. A
// file past them is refused before anything of the open project changes
// (the timeline could not show it, and reading it would only use memory up).
// Counted from the elements themselves, in one pass over the file's tree.
// Free functions; any thread, on a document it alone reads.
#pragma once

namespace tinyxml2 {
class XMLElement;
}

inline constexpr int ZE_MAX_PROJECT_TRACKS = 100;           // video tracks; audio tracks alike
inline constexpr int ZE_MAX_PROJECT_TRACK_CLIPS = 50000;    // clips and blanks of one track
inline constexpr int ZE_MAX_PROJECT_MEDIA = 50000;          // media bin and owned-unit entries each

// What a project root holds past the limits.
enum EZE_PROJECT_LIMIT : int {
    ZE_PROJECT_WITHIN_LIMITS = 0,
    ZE_PROJECT_TOO_MANY_TRACKS = 1,
    ZE_PROJECT_TOO_MANY_TRACK_CLIPS = 2,
    ZE_PROJECT_TOO_MANY_MEDIA = 3,
};

// The first limit root's sections pass (media lists, then track arrays);
// 0 within all of them (or for a null root).
EZE_PROJECT_LIMIT ZE_CheckProjectLimits(const tinyxml2::XMLElement* root);
// The most of that kind (0 for ZE_PROJECT_WITHIN_LIMITS).
int ZE_GetProjectLimit(EZE_PROJECT_LIMIT limit);
