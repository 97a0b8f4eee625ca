// MLT's log sent to a chosen stream, or nowhere.
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "vxmlcore.h"

namespace {

// Formats each MLT message into one string and writes it to the stream held here, which can be
// swapped atomically while other threads log.
std::atomic<FILE*> g_stream{nullptr};

std::string Prefix(void* service)
{
    if (!service)
        return {};
    auto properties = static_cast<mlt_properties>(service);
    const char* type = mlt_properties_get(properties, "mlt_type");
    const char* id = mlt_properties_get(properties, "mlt_service");
    return std::string("[") + (type ? type : "?") + " " + (id ? id : "?") + "] ";
}

void LogToStream(void* service, int level, const char* format, va_list args)
{
    FILE* stream = g_stream.load();
    if (!stream || !format || level > mlt_log_get_level())
        return;
    // Measuring the length uses up an argument list, so it works on a copy and args stays intact
    // for the second vsnprintf.
    va_list copy;
    va_copy(copy, args);
    const int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0)
        return;
    std::string line = Prefix(service);
    const size_t start = line.size();
    // One extra byte for vsnprintf's terminating zero: a 10-character prefix and 5-character
    // message give 16, cut back to 15 below.
    line.resize(start + static_cast<size_t>(length) + 1);
    vsnprintf(line.data() + start, static_cast<size_t>(length) + 1, format, args);
    line.resize(start + static_cast<size_t>(length));
    // One write per line, so lines of several threads do not interleave.
    fwrite(line.data(), 1, line.size(), stream);
}

} // namespace

extern "C" void mlt_log_set_streamptr(FILE* stream)
{
    // Stored before the callback is installed, so its first call finds the stream; after NULL it
    // stays installed and returns early.
    g_stream.store(stream);
    mlt_log_set_callback(LogToStream);
}
