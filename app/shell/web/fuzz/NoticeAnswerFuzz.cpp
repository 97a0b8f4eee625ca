// libFuzzer entry for the notice answer's parser (see NoticeAnswerFuzz.h).
#include "NoticeAnswerFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVXWString url;
    vx::fuzz::RunNoticeAnswer(data, size, url);
    return 0;
}
