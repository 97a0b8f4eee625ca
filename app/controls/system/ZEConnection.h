// Whether the computer is online, and opening web pages only then. The check
// connects (nothing is sent) to two addresses of the machine settings, group
// "QORVANTEL" values "ConnectCheck" (the maker's site) and
// "ConnectCheckFallback" (a widely reachable site), each with a short time-out,
// under the wait cursor. UI thread (it blocks for at most both time-outs).
#pragma once

#include <functional>

#include "VXWString.h"
#include "ui/UiTypes.h"

inline constexpr int ZE_TEXT_OFFLINE = 6897;

bool ZE_IsInternetConnected();
// Opens an http or https URL in the user's browser when online; offline shows
// 6897. Any other scheme is refused (false, nothing opened).
bool ZE_OpenUrlIfOnline(const VXWChar* url, ui::HWND owner = nullptr);

// What opens a checked web page (QDesktopServices; tests catch the pages).
using ZEUrlOpener = std::function<bool(const VXWChar* url)>;
void ZE_SetUrlOpener(ZEUrlOpener opener);
// Replaces the connection check (a tool that renders the frame offline;
// null restores the real check).
void ZE_SetConnectionCheck(std::function<bool()> check);
