// The update launcher "ZuVureroze" beside the program (with its settings
// file "ZuVureroze.ini"): started with one XML command as its only argument.
// Before it runs, its detached signature "ZuVureroze.sig" (CMS, DER or PEM)
// must verify against the maker's certificate (machine setting
// "QORVANTEL/MakerCertificate", a PEM file; none: nothing is signed) whose
// subject's common name and organisation both equal the maker's name
// (setting "QORVANTEL/MakerName", default "Qor"). The file that was verified
// is the file that runs: it is read and started through one descriptor.
// Its answer is the number it prints on its standard output, else its exit
// status; low 16 bits the answer code (40-44 a newer version of that update
// kind, 31-34 failures), high 16 bits an error number. Main thread.
#pragma once

#include <string>

#include "VXWString.h"

// The launcher's commands for a language setting (1 "kor", 3 "jpn", else
// "eng").
std::string ZE_LauncherVersionCommand(int checkBuild, int language);
std::string ZE_LauncherUpdateCommand(int kind, int language);
// Whether the file open at descriptor fd (read from its start) carries the
// maker's detached signature in signature.
bool ZE_IsMakerSignedFd(int fd, const std::string& signature);
// The same for a file by path (its ".sig" beside it).
bool ZE_IsMakerSigned(const std::string& path);
// The launcher's path in folder (when empty, the folder set below, else
// the program's).
std::string ZE_LauncherPath(const std::string& folder = {});
// For tests only: the folder the launcher is looked for in when a caller
// names none (empty again: the program's folder).
void ZE_SetLauncherFolder(const std::string& folder);
// Runs the version check with the launcher in folder and waits at most
// waitMs for its answer; false when it is missing, unsigned, did not end in
// time or could not run (answer then unchanged). One that did not end in
// time is sent SIGTERM; its end is collected in the background.
bool ZE_LauncherAskVersion(int checkBuild, int& answer, const std::string& folder = {}, int waitMs = 10000);
// Copies the launcher and its settings file into a private (0700) folder
// under the user's temporary folder, verifies the copy and starts it for
// the update kind without waiting (its end collected in the background);
// true when it started.
bool ZE_LauncherRunUpdate(int kind, const std::string& folder = {});
// For answer codes 31-34: texts 6915 and 6916 and the error line
// ("Error : %u (0x%x)" with the error number, else "Error : %u"); other
// codes leave text as it was. Always true.
bool ZE_GetLauncherErrorText(CVXWString& text, int exitCode);
