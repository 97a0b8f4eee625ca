// What FFmpeg says while an export runs, and the wait for an export's own
// end. Test thread only, except where said.
#pragma once

#include <chrono>
#include <cstdarg>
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

// Waits for the encoder's own end of a started export.
inline bool WaitForExportEnd(std::chrono::seconds limit = std::chrono::seconds(30))
{
    return WaitFor([] { return VXExport_IsEncodeStopped() != 0; }, limit);
}

} // namespace vxtest
