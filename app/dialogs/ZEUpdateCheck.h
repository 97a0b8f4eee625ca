// The version check at start-up: asks the maker's version service whether a
// newer version of the program is offered. The answer is a launcher answer
// code (low 16 bits 40-44: a newer version of that update kind; 0, 5 and
// 31-34: none or a failure). The service's address is the machine setting
// "QORVANTEL/VersionCheck" (http or https); while it is empty nothing leaves
// the machine and the check fails. Blocking for at most 10 seconds; any
// thread.
#pragma once

// True with the service's answer code when it answered in time with a
// number; false otherwise (answer is then left as it was). checkBuild asks
// for build versions too.
bool ZE_LauncherCheckVersion(int checkBuild, int& answer);
// Whether an answer code announces a newer version.
bool ZE_IsNewerVersionAnswer(int answer);
// The program's version check: the update launcher beside the program
// answers when it is there (ZEUpdateLauncher.h), else the version service.
bool ZE_CheckForUpdate(int checkBuild, int& answer);
// Whether the launcher's version file "_QvVersion_temp_.ini" in the
// product's data folder (made when missing) was written within six hours of
// now, either way: the launcher asked lately, so the start-up does not.
bool ZE_VersionCheckedLately();
