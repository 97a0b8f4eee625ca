// libFuzzer entry for the animated-PNG loader (see PictureFuzz.h).
#include "PictureFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vx::fuzz::RunAPNG(data, size);
    return 0;
}
