// The sound of an export from its first sample: a timeline whose clip sounds
// from its start exports sound from the export's start, aligned with the
// source, as ffmpeg decodes both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExportTestSupport.h"
#include "InterfaceTestSupport.h"
#include "TempDir.h"

namespace vxtest {
namespace {

// The first second of a file's sound as ffmpeg decodes it: mono 48 kHz
// 16-bit samples.
std::vector<int16_t> Sound(const std::string& file)
{
    const std::string raw = file + ".s16";
    if (!RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-i", file, "-map", "0:a:0", "-t", "1", "-ac", "1", "-ar",
                     "48000", "-f", "s16le", raw}))
        return {};
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(uint8_t(bytes[2 * i]) | (uint8_t(bytes[2 * i + 1]) << 8));
    return samples;
}

// The index of the first sample louder than -40 dBFS; -1 for none.
int FirstSound(const std::vector<int16_t>& samples)
{
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::abs(int(samples[i])) > 328)
            return int(i);
    return -1;
}

class ExportSoundStartTest : public EngineInterfaceTest {
protected:
    void TearDown() override
    {
        m_if->StopExport();
        m_clip = Handle();
        m_track = Handle();
        EngineInterfaceTest::TearDown();
    }
    TempDir m_dir;
    Handle m_track;
    Handle m_clip;
};

// The sound's lag behind the source's in samples over the first tenth of a
// second, within half a period of the 440 Hz tone (-54 ... 54); 1000 when
// the two never agree.
int Lag(const std::vector<int16_t>& exported, const std::vector<int16_t>& source)
{
    int best = 1000;
    double bestScore = 0;
    for (int lag = -54; lag <= 54; ++lag) {
        double score = 0;
        for (int i = 100; i < 4800; ++i)
            if (i + lag >= 0 && size_t(i + lag) < exported.size() && size_t(i) < source.size())
                score += double(exported[i + lag]) * source[i];
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

// A timeline shown paused at its start, then exported: the sound of its clip
// (a video's, or a sound file's on an audio track) begins with the export's
// first samples and stays aligned with the source's.
TEST_F(ExportSoundStartTest, TheExportSoundsFromItsFirstSample)
{
    struct Case {
        const char* name;
        std::string file;
        int type;
    };
    const Case cases[] = {
        {"a video's sound", Media::Clip("red"), EVX_OBJ_VIDEO},
        {"a sound file on an audio track", Media::Tone(), EVX_OBJ_AUDIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_track = c.type == EVX_OBJ_AUDIO ? AudioTrack() : VideoTrack();
        m_clip = Handle(m_if->CreateClip(c.file.c_str(), c.type, 0, 0.0f, -1, 0, 0));
        ASSERT_TRUE(m_clip);
        ASSERT_GE(m_if->InsertClip(m_track.get(), m_clip.get(), 0, 9, -1), 0);
        SetSmallVideoExport();
        // The preview reads the first frame at rest, as a host shows it.
        m_if->PreviewTimeline(0);
        const std::string file = m_dir.File(std::string(c.type == EVX_OBJ_AUDIO ? "audio" : "video") + ".mp4");
        m_if->StartExport(file.c_str());
        ASSERT_TRUE(WaitForExportEnd());
        m_if->StopExport();

        const std::vector<int16_t> exported = Sound(file);
        const std::vector<int16_t> source = Sound(c.file);
        ASSERT_GE(exported.size(), 4800u);
        EXPECT_LE(FirstSound(exported), FirstSound(source) + 48);
        // Every 5 ms window of the first frame sounds.
        for (int window = 0; window < 8; ++window) {
            int peak = 0;
            for (int i = window * 240; i < (window + 1) * 240; ++i)
                peak = std::max(peak, std::abs(int(exported[i])));
            EXPECT_GT(peak, 1000) << "window " << window;
        }
        // The encoder's own delay is a fraction of a millisecond.
        EXPECT_LE(std::abs(Lag(exported, source)), 24);

        m_clip = Handle();
        m_track = Handle();
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
    }
}

} // namespace
} // namespace vxtest
