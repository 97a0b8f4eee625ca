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
// 0 - the main frame refused it (removed), or the queue ran empty while no
//     close is pending;
// 2 - WM_CLOSE (or WM_QUIT) is waiting (left queued), or the queue ran empty
//     while the application's close-pending bit 0x200 is set.
// Callers stop their operation on a nonzero answer.
int ZE_PumpPendingMessages();
