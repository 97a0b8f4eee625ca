#include "ZEContentsStartTimes.h"

SZEContentsStartTimes& ZE_ContentsStartTimes()
{
    static SZEContentsStartTimes times;
    return times;
}
