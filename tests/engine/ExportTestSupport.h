// What FFmpeg says while an export runs, and the wait for an export's own
// end. Test thread only, except where said.
#pragma once

#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "VXExportCommands.h"
#include "VXMltTest.h"

extern "C" {
#include <libavutil/log.h>
}

namespace vxtest {

// Collects what FFmpeg logs at error level or worse while it lives (the
// encoders' option errors among them), passing every line on as before.
// FFmpeg calls it from the encoder's threads.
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

// Waits for the encoder's own end of a started export. The limit only
// stops a hung export: a software GL renderer on a busy two-core machine
// takes well over half a minute for a hundred frames, and the sanitizer
// build on eight cores at a load of 45 exports about one frame a second.
inline bool WaitForExportEnd(std::chrono::seconds limit = std::chrono::seconds(900))
{
    return WaitFor([] { return VXExport_IsEncodeStopped() != 0; }, limit);
}

// The same for a long export into file: it may take as long as it needs
// while it keeps making frames (a loaded machine renders software GL
// slowly); false when neither the engine's frame count nor the file grew for
// stall, or at the outer limit. The file alone is no measure: the encoder
// holds frames back and the muxer writes in blocks, so a small picture's file
// can stand still for minutes while frames are made.
inline bool WaitForGrowingExportEnd(const std::string& file, std::chrono::seconds stall = std::chrono::seconds(180),
                                    std::chrono::seconds limit = std::chrono::seconds(1800))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    std::uintmax_t seen = 0;
    int32_t made = -1;
    auto grew = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < until) {
        if (WaitFor([] { return VXExport_IsEncodeStopped() != 0; }, std::chrono::seconds(5)))
            return true;
        bool progressed = false;
        SVX_EXPORT_FRAME_INFO info;
        while (VXExport_GetFrameInfo(&info)) {
            std::free(info.image.pixels);
            if (info.position > made) {
                made = info.position;
                progressed = true;
            }
        }
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file, error);
        if (!error && bytes > seen) {
            seen = bytes;
            progressed = true;
        }
        if (progressed)
            grew = std::chrono::steady_clock::now();
        else if (std::chrono::steady_clock::now() - grew > stall)
            return false;
    }
    return false;
}

// The RGBA picture (width x height) of a video file's frame index, counted
// from 0, as ffmpeg decodes it; empty when it cannot be read. The file's
// frames are decoded in one ffmpeg run and kept while the file stays as it
// is (its size and time): tests read many frames of one export, and each
// run of the decoder costs far more than its frames.
inline Picture ExportedPicture(const std::string& file, int index, int width, int height)
{
    // Frames kept of one file at most; a later one is decoded alone.
    constexpr int kKept = 600;
    const size_t frameBytes = static_cast<size_t>(width) * height * 4;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    const auto written = std::filesystem::last_write_time(file, error);
    if (error || index < 0)
        return {};
    const std::string key = file + "|" + size + "|" + std::to_string(bytes) + "|" +
                            std::to_string(written.time_since_epoch().count());
    static std::map<std::string, std::vector<Picture>> decoded;
    auto found = decoded.find(key);
    if (found == decoded.end()) {
        std::vector<Picture> frames;
        const std::string raw = file + "." + size + ".all.rgba";
        if (RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-i", file, "-vf", "scale=" + size, "-vsync", "0",
                        "-frames:v", std::to_string(kKept), "-f", "rawvideo", "-pix_fmt", "rgba", raw})) {
            std::ifstream in(raw, std::ios::binary);
            const std::vector<uint8_t> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (size_t at = 0; at + frameBytes <= all.size(); at += frameBytes)
                frames.emplace_back(all.begin() + at, all.begin() + at + frameBytes);
        }
        found = decoded.emplace(key, std::move(frames)).first;
    }
    const std::vector<Picture>& frames = found->second;
    if (index < static_cast<int>(frames.size()))
        return frames[index];
    if (static_cast<int>(frames.size()) < kKept)
        return {}; // the file has no such frame
    const std::string raw = file + "." + std::to_string(index) + ".rgba";
    if (!RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-i", file, "-vf",
                     "select=eq(n\\," + std::to_string(index) + "),scale=" + size, "-vsync", "0", "-frames:v", "1",
                     "-f", "rawvideo", "-pix_fmt", "rgba", raw}))
        return {};
    std::ifstream in(raw, std::ios::binary);
    Picture picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (picture.size() != frameBytes)
        return {};
    return picture;
}

} // namespace vxtest
