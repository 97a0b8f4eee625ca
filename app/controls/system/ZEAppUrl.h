// The program's own link scheme inside its web pages:
// "davuri://openUrl/href=<address>" (the prefix and "openUrl/" in any case)
// asks to open <address> in the user's browser. Only one key=value pair is
// read, split at its first "=", so an address holding "=" or "&" is taken
// whole. Only a well-formed http or https address with a host, free of
// blanks and control characters, is opened, through the program's URL
// opener; nothing from a page reaches a command line or a local path.
#pragma once

#include "VXWString.h"

// The web address a program link asks to open; empty when url is no program
// link, has no "href" or its value is no web address.
CVXWString ZE_AppUrlTarget(const VXWChar* url);
// True (the navigation is cancelled) when url is a program link whose
// address was handed to the opener; false lets the navigation go on.
bool ZE_HandleAppUrl(const VXWChar* url);
