// Helpers the track window's parts each wrote alike: the program's own
// clipboard and the search of a row's effects by their start. One
// definition, so that the timeline's sources also compile in one unity batch;
// a source takes them with a using-declaration (using zetrack::ProgramClipboard).
#pragma once

#include "ZEClipboard.h"
#include "ZEClipboardData.h"
#include "ZEEIFWrappers.h"

namespace zetrack {

// The program's clipboard behind the UI foundation's query.
inline CZEClipboard* ProgramClipboard() { return dynamic_cast<CZEClipboard*>(ZE_GetClipboard()); }

// The index of the first unit of <list> whose section starts at <start>; -1
// when none does.
inline int FindUnitStarting(const CZEEIFFieldData& list, int start)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (list[i] && list[i]->GetSectionStart() == start)
            return i;
    return -1;
}

} // namespace zetrack
