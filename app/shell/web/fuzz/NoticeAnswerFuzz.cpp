// libFuzzer entry for the notice answer's parser (see NoticeAnswerFuzz.h).
#include "NoticeAnswerFuzz.h"

#if defined(__SANITIZE_ADDRESS__)
#define VX_FUZZ_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_FUZZ_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(VX_FUZZ_ADDRESS_SANITIZER)
// The answer is parsed by jsoncpp, a system library built without frame
// pointers: the sanitizer's fast unwinder reads a made-up stack past its
// frames at every allocation there, and keeps each such stack for the life
// of the process (about 300 bytes an execution, a gigabyte within a few
// million; no allocation of the parser's is left). Allocation stacks are cut
// to the two frames that stay true; a fault's own stack is whole.
// ASAN_OPTIONS, when set, decides.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=2";
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVXWString url;
    vx::fuzz::RunNoticeAnswer(data, size, url);
    return 0;
}
