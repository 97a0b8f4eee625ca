// libFuzzer entry for the effect-language front end: every input is a text
// without a terminating zero, run through everything the device compiles.
#include <cstddef>
#include <cstdint>

#include "FrontEndDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vxtest::RunFrontEnd(data, size);
    return 0;
}
