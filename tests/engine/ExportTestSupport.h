// Checks of what an export wrote: ffprobe's view of the file, and the lines
// FFmpeg logged at error level while the export ran. Test thread only.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdarg>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "VXExportCommands.h"
#include "VXMltTest.h"

extern "C" {
#include <libavutil/log.h>
}

namespace vxtest {

// What ffprobe tells of a file: per stream its codec and frame count, and the
// container's duration.
struct Probe {
    std::vector<std::pair<std::string, std::string>> streams; // {codec_type, codec_name}
    int videoFrames = -1;
    double duration = 0;
};

inline Probe ProbeFile(const std::string& file, const TempDir& dir)
{
    std::string ffprobe = VX_FFMPEG_PROGRAM;
    ffprobe.replace(ffprobe.rfind("ffmpeg"), 6, "ffprobe");
    const std::string out = dir.File("probe.txt");
    Probe probe;
    if (!vxtest::RunProgram({ffprobe, "-v", "error", "-count_frames", "-show_entries",
                             "stream=codec_type,codec_name,nb_read_frames:format=duration", "-of",
                             "default=noprint_wrappers=1", "-o", out, file}))
        return probe;
    std::ifstream text(out);
    std::string line;
    std::string name;
    while (std::getline(text, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (key == "codec_name") {
            name = value;
        } else if (key == "codec_type") {
            probe.streams.emplace_back(value, name);
        } else if (key == "nb_read_frames" && !probe.streams.empty() && probe.streams.back().first == "video") {
            probe.videoFrames = std::stoi(value);
        } else if (key == "duration") {
            std::istringstream(value) >> probe.duration;
        }
    }
    return probe;
}

// Collects what FFmpeg logs at error level or worse while it lives (the
// encoders' option errors among them), passing every line on as before.
class FFmpegErrors {
public:
    FFmpegErrors() { av_log_set_callback(&Collect); }
    ~FFmpegErrors() { av_log_set_callback(&av_log_default_callback); }
    static std::vector<std::string> Take()
    {
        std::lock_guard lock(s_mutex);
        return std::exchange(s_lines, {});
    }

private:
    static void Collect(void* object, int level, const char* format, va_list args)
    {
        if (level <= AV_LOG_ERROR) {
            va_list copy;
            va_copy(copy, args);
            char line[1024];
            int prefix = 1;
            av_log_format_line(object, level, format, copy, line, sizeof line, &prefix);
            va_end(copy);
            std::lock_guard lock(s_mutex);
            s_lines.emplace_back(line);
        }
        av_log_default_callback(object, level, format, args);
    }
    static inline std::mutex s_mutex;
    static inline std::vector<std::string> s_lines;
};

// Waits for the encoder's own end of a started export.
inline bool WaitForExportEnd(std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!VXExport_IsEncodeStopped()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace vxtest
