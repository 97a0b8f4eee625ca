// libFuzzer entry for the voice service's request reading (see
// VoiceRequestFuzz.h).
#include "VoiceRequestFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vx::fuzz::RunVoiceRequestInput(data, size);
    return 0;
}
