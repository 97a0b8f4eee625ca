// The message pump of long operations on the UI thread: it keeps the user
// interface alive between steps and tells the operation when to stop. Free
// function; UI thread only.
#pragma once

#include "ui/UiTypes.h"

// The registered message a second instance posts to hand its command line
// over.
inline constexpr char16_t ZE_EXT_COMMAND_MESSAGE_NAME[] = u"WM_QORVANTEL_EXT_COMMAND";

// Dispatches the waiting messages and answers:
// 1 - the first waiting message is the external command and the main frame
//     took it over (it stays queued for the ordinary loop);
// 0 - the main frame refused it (removed), or what was waiting when it began
//     has run (messages posted meanwhile wait for the next call) while no
//     close is pending;
// 2 - WM_CLOSE (or WM_QUIT) is waiting (left queued), or what was waiting has
//     run while the application's close-pending bit 0x200 is set.
// Callers stop their operation on a nonzero answer.
int ZE_PumpPendingMessages();
