/*
 * Checks how a media file's properties pass into CVXAVProperty and out again. SetInfo takes a
 * record of borrowed pointers and must copy all of it, and GetInfo fills a record of the same
 * type, with a null pointer for a stream it does not report. A refused record leaves the object
 * empty, and GetInfo then answers 0. FromInfo builds the same object from a producer's report, so
 * its results are read back through GetInfo too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VXAVInfo.h"
#include "VXAVProperty.h"

namespace {

// Only the pointer to the codec name is stored, so the caller's string must outlive the record.
// Null is allowed and makes the record one that SetInfo refuses.
SVX_VIDEO_PROPERTY Video(const char* codec)
{
    SVX_VIDEO_PROPERTY video;
    video.fFrameRate = 29.97f;
    video.nWidth = 1920;
    video.nHeight = 1080;
    video.nAspectNum = 16;
    video.nAspectDen = 9;
    video.nColorTransfer = 1;
    video.nBitRate = 8000000;
    video.pszCodec = codec;
    return video;
}

SVX_AUDIO_PROPERTY Audio(const char* codec)
{
    SVX_AUDIO_PROPERTY audio;
    audio.nChannels = 2;
    audio.nSampleRate = 48000;
    audio.pszCodec = codec;
    return audio;
}

TEST(AVPropertyTest, HoldsItsOwnCopies)
{
    std::string path = "/media/clip.mp4";
    std::string videoCodec = "h264";
    std::string audioCodec = "aac";
    SVX_VIDEO_PROPERTY video = Video(videoCodec.c_str());
    SVX_AUDIO_PROPERTY audio = Audio(audioCodec.c_str());
    // Everything but the duration is held by pointer, so a shallow copy of this record would
    // follow the changes made below.
    SVX_AV_PROPERTY info{path.c_str(), &video, &audio, SVX_MTIME{0, 1, 2, 3}};
    CVXAVProperty property;
    ASSERT_EQ(property.SetInfo(&info), 1);
    // What the caller gave may change or go.
    path = "changed";
    videoCodec = "changed";
    audioCodec = "changed";
    video.nWidth = 1;

    SVX_AV_PROPERTY out;
    ASSERT_EQ(property.GetInfo(&out), 1);
    EXPECT_STREQ(out.pszPath, "/media/clip.mp4");
    EXPECT_EQ(out.duration.minutes, 1);
    EXPECT_EQ(out.duration.frames, 3);
    ASSERT_NE(out.pVideo, nullptr);
    ASSERT_NE(out.pAudio, nullptr);
    EXPECT_STREQ(out.pVideo->pszCodec, "h264");
    EXPECT_EQ(out.pVideo->nWidth, 1920);
    EXPECT_EQ(out.pVideo->nBitRate, 8000000);
    EXPECT_FLOAT_EQ(out.pVideo->fFrameRate, 29.97f);
    EXPECT_STREQ(out.pAudio->pszCodec, "aac");
    EXPECT_EQ(out.pAudio->nSampleRate, 48000);
}

TEST(AVPropertyTest, RefusedRecordsLeaveItEmpty)
{
    // One stream without a codec name is enough to refuse the whole record; the valid audio beside
    // it is not kept.
    SVX_VIDEO_PROPERTY noCodec = Video(nullptr);
    SVX_AUDIO_PROPERTY audio = Audio("aac");
    SVX_AV_PROPERTY info{"/media/clip.mp4", &noCodec, &audio, {}};
    CVXAVProperty property;
    EXPECT_EQ(property.SetInfo(&info), 0);
    SVX_AV_PROPERTY out;
    // A leftover value shows that a failing GetInfo clears the record instead of leaving it
    // untouched.
    out.pszPath = "stale";
    EXPECT_EQ(property.GetInfo(&out), 0);
    EXPECT_EQ(out.pszPath, nullptr);
    EXPECT_EQ(out.pAudio, nullptr);

    EXPECT_EQ(property.SetInfo(nullptr), 0);
    // The path is required even when a stream is valid.
    SVX_AV_PROPERTY noPath{nullptr, nullptr, &audio, {}};
    EXPECT_EQ(property.SetInfo(&noPath), 0);
    EXPECT_EQ(property.SetAudioInfo(nullptr), 0);
    EXPECT_EQ(property.SetVideoInfo(&noCodec), 0);
    EXPECT_EQ(property.GetInfo(&out), 0);
    EXPECT_EQ(property.GetInfo(nullptr), 0);

    // Neither stream is accepted, yet there is nothing to report.
    SVX_AV_PROPERTY bare{"/media/clip.mp4", nullptr, nullptr, {}};
    // Accepting and reporting are separate: SetInfo answers 1 because nothing in the record is
    // wrong, while GetInfo needs at least one stream to answer 1.
    EXPECT_EQ(property.SetInfo(&bare), 1);
    EXPECT_EQ(property.GetInfo(&out), 0);
}

TEST(AVPropertyTest, AnEmptyCodecNameIsReportedAsNoStream)
{
    SVX_VIDEO_PROPERTY video = Video("mpeg4");
    // An empty name is not a null one: SetInfo accepts the record, and only this stream is missing
    // from what GetInfo reports.
    SVX_AUDIO_PROPERTY audio = Audio("");
    SVX_AV_PROPERTY info{"/media/clip.mp4", &video, &audio, {}};
    CVXAVProperty property;
    ASSERT_EQ(property.SetInfo(&info), 1);
    SVX_AV_PROPERTY out;
    ASSERT_EQ(property.GetInfo(&out), 1);
    EXPECT_NE(out.pVideo, nullptr);
    EXPECT_EQ(out.pAudio, nullptr);
    // After Clear the video that was just reported is gone as well.
    property.Clear();
    EXPECT_EQ(property.GetInfo(&out), 0);
}

TEST(AVPropertyTest, MadeFromAProducersReport)
{
    // A fresh report has neither stream flag set, and FromInfo then returns null and not an empty
    // object, so callers must check the result.
    SVX_AV_INFO info;
    EXPECT_EQ(CVXAVProperty::FromInfo(info), nullptr); // no stream

    info.path = "/media/song.mp3";
    info.hasAudio = true;
    info.audio.codec = "mp3";
    info.audio.channels = 2;
    info.audio.sampleRate = 44100;
    // 2 to the power of 40 does not fit in 32 bits. It is ignored while hasVideo is false and
    // comes into play when the flag is set further down.
    info.video.bitRate = int64_t{1} << 40; // not reported: no video stream
    std::unique_ptr<CVXAVProperty> audioOnly(CVXAVProperty::FromInfo(info));
    ASSERT_NE(audioOnly, nullptr);
    SVX_AV_PROPERTY out;
    ASSERT_EQ(audioOnly->GetInfo(&out), 1);
    EXPECT_EQ(out.pVideo, nullptr);
    EXPECT_STREQ(out.pAudio->pszCodec, "mp3");

    info.hasVideo = true;
    info.video.codec = "h264";
    info.frameRate = 25.0f;
    std::unique_ptr<CVXAVProperty> both(CVXAVProperty::FromInfo(info));
    ASSERT_NE(both, nullptr);
    ASSERT_EQ(both->GetInfo(&out), 1);
    ASSERT_NE(out.pVideo, nullptr);
    // 1099511627776 is cut to 2147483647; plain truncation to 32 bits would have given 0.
    EXPECT_EQ(out.pVideo->nBitRate, INT32_MAX); // the record's rate is 32-bit
    EXPECT_FLOAT_EQ(out.pVideo->fFrameRate, 25.0f);
}

} // namespace
