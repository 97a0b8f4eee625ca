// libFuzzer entry for the project loader and the settings file (see
// ProjectLoadFuzz.h).
#include <filesystem>

#include "ProjectLoadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = std::filesystem::temp_directory_path().string();
    vx::fuzz::RunProjectLoad(data, size, folder);
    return 0;
}
