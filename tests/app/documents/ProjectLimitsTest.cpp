// The project file's limits: tracks of each kind, clips on one track and
// media are counted from the elements (not their "Count") and refused past
// the most the program shows; effect rows, trans-filter lists and other
// sections count for nothing.
#include <string>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "ZEProjectLimits.h"

namespace {

// Builds project XML as text with exact numbers of tracks, clips and media, parses it with
// tinyxml2 and checks which limit ZE_CheckProjectLimits reports. Repeat and Tracks assemble the
// sections, and the sizes come from the program's own constants, so the cases follow when a limit
// changes.
std::string Repeat(const std::string& text, int times)
{
    std::string all;
    // The count must not be negative: converted to size_t it would become a huge size.
    all.reserve(text.size() * size_t(times));
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// Puts the clips on the first track and leaves the others empty. With 3 tracks and 2 clips it
// gives one list of two clips and two empty lists, each followed by a trans-filter list that must
// not count. "Count" stays 1 whatever the real numbers are; tracks must be at least 1.
std::string Tracks(const char* array, int tracks, int clipsOnFirst)
{
    const std::string first = "<CRTrackList Count=\"1\">" + Repeat("<CRTrackClip/>", clipsOnFirst) + "</CRTrackList>";
    return std::string("<") + array + " Count=\"1\">" + first + Repeat("<CRTrackList/><CRTrackTransEFList/>", tracks - 1) +
           "</" + array + ">";
}

} // namespace

TEST(ProjectLimits, EachKindIsRefusedOnlyPastItsMost)
{
    const int tracks = ZE_MAX_PROJECT_TRACKS, clips = ZE_MAX_PROJECT_TRACK_CLIPS, media = ZE_MAX_PROJECT_MEDIA;
    const struct {
        const char* name;
        std::string sections;
        // The first row fills video tracks, audio tracks, clips and both media sections to their
        // limits at once, so it passes only if each is counted separately. The following rows go
        // past a single limit.
        EZE_PROJECT_LIMIT limit;
    } cases[] = {
        {"the most of everything",
         "<CRClipArr Count=\"1\">" + Repeat("<CRClip/>", media) + "</CRClipArr><CROwneUnitArr>" +
             Repeat("<CRClip/>", media) + "</CROwneUnitArr><CRTrackArr>" + Tracks("CRVideoTrackArr", tracks, clips) +
             Tracks("CRAudioTrackArr", tracks, clips) + "<CRVideoEFTrackArr>" + Repeat("<CRTrackEFList/>", tracks + 5) +
             "</CRVideoEFTrackArr></CRTrackArr>",
         ZE_PROJECT_WITHIN_LIMITS},
        {"a video track more", "<CRTrackArr>" + Tracks("CRVideoTrackArr", tracks + 1, 1) + "</CRTrackArr>",
         ZE_PROJECT_TOO_MANY_TRACKS},
        {"an audio track more", "<CRTrackArr>" + Tracks("CRAudioTrackArr", tracks + 1, 1) + "</CRTrackArr>",
         ZE_PROJECT_TOO_MANY_TRACKS},
        {"a clip more on a track", "<CRTrackArr>" + Tracks("CRVideoTrackArr", 2, clips + 1) + "</CRTrackArr>",
         ZE_PROJECT_TOO_MANY_TRACK_CLIPS},
        {"a media more", "<CRClipArr>" + Repeat("<CRClip/>", media + 1) + "</CRClipArr>", ZE_PROJECT_TOO_MANY_MEDIA},
        {"an owned unit more", "<CRClipArr/><CROwneUnitArr>" + Repeat("<CRClip/>", media + 1) + "</CROwneUnitArr>",
         ZE_PROJECT_TOO_MANY_MEDIA},
        {"a hundred thousand empty tracks",
         "<CRTrackArr><CRVideoTrackArr>" + Repeat("<CRTrackList/>", 100000) + "</CRVideoTrackArr></CRTrackArr>",
         ZE_PROJECT_TOO_MANY_TRACKS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = "<CBRANWEKP Version=\"1, 0, 0, 4\">" + c.sections + "</CBRANWEKP>";
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(text.data(), text.size()), tinyxml2::XML_SUCCESS);
        EXPECT_EQ(ZE_CheckProjectLimits(doc.RootElement()), c.limit);
    }
    // Without a root there is nothing to count, so null is within the limits; that result has no
    // number of its own and gives 0.
    EXPECT_EQ(ZE_CheckProjectLimits(nullptr), ZE_PROJECT_WITHIN_LIMITS);
    EXPECT_EQ(ZE_GetProjectLimit(ZE_PROJECT_TOO_MANY_TRACKS), tracks);
    EXPECT_EQ(ZE_GetProjectLimit(ZE_PROJECT_WITHIN_LIMITS), 0);
}
