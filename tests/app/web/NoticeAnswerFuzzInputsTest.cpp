// Replays the notice-answer fuzz target's kept inputs through its own steps:
// good, odd and hostile answers give an address or nothing, never a fault.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "NoticeAnswerFuzz.h"
#include "ZEQtText.h"

TEST(NoticeAnswerFuzzInputs, EveryKeptInputGivesAnAddressOrNothing)
{
    // The address expected for a kept input, by file name; an empty string means that the answer
    // gives no address.
    const std::map<std::string, std::string> expected = {{"two-banners.json", "https://n/b c d"},
                                                         {"empty-banners.json", ""},
                                                         {"wrong-types.json", ""},
                                                         {"bad-utf8.json", ""},
                                                         {"deep-cut.json", ""}};
    int replayed = 0;
    // Directory order is unspecified, so results are looked up by name and not by position.
    for (const auto& entry : std::filesystem::directory_iterator(QV_FUZZ_INPUTS)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CVXWString url;
        vx::fuzz::RunNoticeAnswer(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), url);
        // A file without an entry is still replayed, though its address is not compared.
        if (expected.count(name))
            EXPECT_EQ(ZE_ToUtf8(url.GetString()), expected.at(name));
        ++replayed;
    }
    // Five entries need five files: an input added without an entry makes six and fails here, as
    // does a lost file or an empty directory.
    EXPECT_EQ(replayed, int(expected.size()));
}
