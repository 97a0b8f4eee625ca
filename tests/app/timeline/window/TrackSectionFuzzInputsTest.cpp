// The track section fuzz target's kept inputs replayed through its own
// steps into the timeline dock on the real engine: nothing crashes, and a
// section read whole is written again as it is read back.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TimelineSuite.h"
#include "TrackSectionFuzz.h"

namespace {

class TrackSectionFuzzInputs : public timelinetest::TimelineSuite {
protected:
    void SetUp() override
    {
        TimelineSuite::SetUp();
        m_mgr->SetWindows(m_dock.get(), nullptr, nullptr);
    }
    void TearDown() override
    {
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        TimelineSuite::TearDown();
    }
};

TEST_F(TrackSectionFuzzInputs, ReplayWithoutHarm)
{
    ASSERT_NE(LoadVideo(), nullptr); // pool record 0 for the inputs' clips
    int replayed = 0, read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QV_TRACK_FUZZ_INPUTS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto run = vx::fuzz::RunTrackSection(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                                   m_dock.get());
        ++replayed;
        EXPECT_FALSE(Rows()->GetThumbMaker()->IsLoadMode());
        if (run.answer != 0)
            continue;
        ++read;
        // What was read is written again the same after a second read.
        std::string again = std::string(1, char(0)) + run.saved;
        const auto second = vx::fuzz::RunTrackSection(reinterpret_cast<const uint8_t*>(again.data()), again.size(),
                                                      m_dock.get());
        EXPECT_EQ(second.answer, 0);
        EXPECT_EQ(second.saved, run.saved);
    }
    EXPECT_GE(replayed, 5);
    EXPECT_GE(read, 1) << "the base input reads";
}

} // namespace
