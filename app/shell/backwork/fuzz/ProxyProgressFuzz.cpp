// libFuzzer entry for the ffmpeg "frame=" reader (see ProxyProgressFuzz.h).
#include "ProxyProgressFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vx::fuzz::RunProxyProgress(data, size);
    return 0;
}
