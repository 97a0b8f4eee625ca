// libFuzzer entry for the pack reader (see PackReaderFuzz.h).
#include "PackReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vx::pack::fuzz::Run(data, size);
    return 0;
}
