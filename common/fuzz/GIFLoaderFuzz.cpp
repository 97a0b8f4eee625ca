// libFuzzer entry for the GIF loader (see PictureFuzz.h).
#include <QImageReader>

#include "PictureFuzz.h"

// A few bytes can announce a logical screen of many megapixels, which Qt
// allocates and fills for every frame; a lower limit keeps runs quick.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QImageReader::setAllocationLimit(16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vx::fuzz::RunGIF(data, size);
    return 0;
}
