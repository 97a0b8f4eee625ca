// Test support of the clip plant and the editing model: a window that
// records what the plant posts to the main frame, a recording engine for the
// calls the real engine cannot show, and the real engine's media made by
// ffmpeg. UI (test) thread unless a test says otherwise.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "VXNullInterface.h"
#include "VXTextFunc.h"
#include "VXMltTest.h"
#include "ZEWnd.h"
#include "ui/MessageLoop.h"
#include "ui/testkit/TestKit.h"

namespace plantest {

// One message that reached the frame.
struct Posted {
    ui::UINT message;
    ui::WPARAM wParam;
    ui::LPARAM lParam;
    bool operator==(const Posted&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Posted& p)
{
    return out << (p.message == ui::ZE_ENGINE_EVENT ? "event(" : "command(") << p.wParam << ", " << p.lParam << ")";
}

inline Posted Event(ui::WPARAM w, ui::LPARAM l) { return {ui::ZE_ENGINE_EVENT, w, l}; }
inline Posted Command(ui::WPARAM w, ui::LPARAM l) { return {ui::ZE_FRAME_COMMAND, w, l}; }

// Stands in for the main frame: a top-level window that keeps the engine
// events and frame commands it receives, in order.
class FrameRecorder : public CZEWnd {
public:
    FrameRecorder() { EXPECT_TRUE(ZE_CreateZEWndEx(this, 0, nullptr)); }
    ~FrameRecorder() override
    {
        if (GetSafeHwnd())
            DestroyWindow();
    }
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::ZE_ENGINE_EVENT || message == ui::ZE_FRAME_COMMAND) {
            received.push_back({message, wParam, lParam});
            if (onMessage)
                onMessage(received.back());
            return 0;
        }
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
    // Drains the queue and hands over what arrived.
    std::vector<Posted> Take()
    {
        ui::testkit::DrainPosted();
        return std::exchange(received, {});
    }

    std::vector<Posted> received;
    std::function<void(const Posted&)> onMessage;
};

// An engine that records the calls the plant and the manager make and
// answers a timeline handle, a duration, play times and named commands as a
// test sets them.
class RecordingEngine : public CVXNullInterface {
public:
    std::vector<std::string> calls;
    int duration = 100;
    int sectionIn = 0, sectionOut = 99;
    VXValue commandAnswer = VXValue::Bool(false);
    std::vector<std::pair<std::string, VXValue>> commands;
    // The preview's request count, and what happens as a play request arrives.
    uint32_t generation = 0;
    std::function<void()> onPlay;

    CVXIFObject* Handle(int n) { return reinterpret_cast<CVXIFObject*>(&m_handles[n]); }

    CVXIFObject* GetMultiTrack() override { return Handle(0); }
    void ReleaseObject(CVXIFObject** object) override
    {
        calls.push_back("ReleaseObject");
        if (object)
            *object = nullptr;
    }
    void PreviewTimeline(int frame) override { calls.push_back("PreviewTimeline " + std::to_string(frame)); }
    void PreviewClip(CVXIFObject*) override { calls.push_back("PreviewClip"); }
    void Seek(int frame) override { calls.push_back("Seek " + std::to_string(frame)); }
    void Play() override
    {
        calls.push_back("Play");
        if (onPlay)
            onPlay();
    }
    uint32_t GetPreviewGeneration() override { return generation; }
    void Pause() override { calls.push_back("Pause"); }
    int GetSection(CVXIFObject*, int* in, int* out) override
    {
        *in = sectionIn;
        *out = sectionOut;
        return 1;
    }
    void SetSection(CVXIFObject*, int in, int out) override
    {
        calls.push_back("SetSection " + std::to_string(in) + " " + std::to_string(out));
    }
    int GetDurationTime(CVXIFObject*, SVX_MTIME* time) override
    {
        *time = {};
        return duration;
    }
    int GetPlayTimeAt(CVXIFObject*, int position, SVX_MTIME* time) override
    {
        *time = {0, 0, uint8_t(position / 25), uint8_t(position % 25)};
        return 1;
    }
    VXValue CallNamedCommand(const char* name, VXValue argument) override
    {
        commands.emplace_back(name, static_cast<VXValue&&>(argument));
        return commandAnswer;
    }

private:
    int m_handles[8] = {};
};

// Media made by ffmpeg once per program.
struct TestMedia {
    // 101 frames of testsrc2 at 25 fps with a tone.
    static std::string Video()
    {
        return vxtest::Media::Make("testsrc2_101.mp4",
                                   {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-f", "lavfi", "-i",
                                    "sine=frequency=440:duration=4.04", "-frames:v", "101", "-c:v", "libx264",
                                    "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"});
    }
    // 320 frames of testsrc2 at 25 fps without sound, for edits that need
    // long clips.
    static std::string LongVideo()
    {
        return vxtest::Media::Make("testsrc2_320.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25",
                                                        "-frames:v", "320", "-c:v", "libx264", "-preset",
                                                        "ultrafast", "-pix_fmt", "yuv420p"});
    }
    // Two frames of 8000 × 2000 (Motion JPEG: cheap at that size) and a
    // second of 120 fps, for the first clip's profile question.
    static std::string HugeVideo()
    {
        return vxtest::Media::Make("color_8000x2000.avi", {"-f", "lavfi", "-i", "color=c=teal:s=8000x2000:r=25",
                                                           "-frames:v", "2", "-c:v", "mjpeg", "-q:v", "31",
                                                           "-pix_fmt", "yuvj420p"});
    }
    static std::string FastVideo()
    {
        return vxtest::Media::Make("testsrc2_120fps.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=120",
                                                           "-frames:v", "120", "-c:v", "libx264", "-preset",
                                                           "ultrafast", "-pix_fmt", "yuv420p"});
    }
    static std::string Wav() { return vxtest::Media::Tone(); }
    static std::string Png()
    {
        return vxtest::Media::Make("picture.png", {"-f", "lavfi", "-i", "testsrc2=size=64x48", "-frames:v", "1"});
    }
};

} // namespace plantest
