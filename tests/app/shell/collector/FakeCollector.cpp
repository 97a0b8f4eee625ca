// A crash collector for the binding's tests: it writes every call it gets to
// the file named by QV_COLLECTOR_LOG, one line each, and answers the
// interface version of QV_COLLECTOR_VERSION (1 when unset). Its own data in
// the block is a pattern, so that the tests see it come back untouched.
// Built once with and once without "ResLanguage" (QV_NO_RES_LANGUAGE).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr size_t kSize = 32784;
unsigned char g_block[kSize];
bool g_filled = false;

void Log(const std::string& line)
{
    if (const char* path = std::getenv("QV_COLLECTOR_LOG"))
        if (FILE* file = std::fopen(path, "a")) {
            std::fprintf(file, "%s\n", line.c_str());
            std::fclose(file);
        }
}

// The ASCII of a UTF-16 field (others as '?').
std::string Text(const unsigned char* block, size_t offset)
{
    std::string text;
    for (size_t i = 0; i < 2048; ++i) {
        uint16_t unit;
        std::memcpy(&unit, block + offset + 2 * i, 2);
        if (!unit)
            break;
        text += unit < 128 ? char(unit) : '?';
    }
    return text;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void Init() { Log("Init"); }

__attribute__((visibility("default"))) const unsigned char* GetAppInfo()
{
    if (!g_filled) {
        std::memset(g_block, 0, kSize);
        std::memset(g_block + 0x1000, 0xAB, 0x3000);
        g_filled = true;
    }
    Log("GetAppInfo");
    return g_block;
}

__attribute__((visibility("default"))) void SetAppInfo(const unsigned char* block)
{
    bool own = true;
    for (size_t i = 0x1000; i < 0x4000; ++i)
        own = own && block[i] == 0xAB;
    uint64_t icon = 0, window = 0;
    std::memcpy(&icon, block + 0x8000, 8);
    std::memcpy(&window, block + 0x8008, 8);
    Log("SetAppInfo name=" + Text(block, 0) + " dump=" + Text(block, 0x4000) + " report=" + Text(block, 0x5000) +
        " home=" + Text(block, 0x6000) + " log=" + Text(block, 0x7000) + " own=" + (own ? "kept" : "changed") +
        " icon=" + std::to_string(icon) + " window=" + std::to_string(window));
    std::memcpy(g_block, block, kSize);
    g_filled = true;
}

__attribute__((visibility("default"))) void Finalization() { Log("Finalization"); }

__attribute__((visibility("default"))) int32_t GetLibVersion()
{
    Log("GetLibVersion");
    const char* version = std::getenv("QV_COLLECTOR_VERSION");
    return version ? std::atoi(version) : 1;
}

#ifndef QV_NO_RES_LANGUAGE
__attribute__((visibility("default"))) void ResLanguage() { Log("ResLanguage"); }
#endif
}
