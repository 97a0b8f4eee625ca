// The asset databases the scenes of one uishot run share. Opening the set
// derives every database's key, which under the sanitizers took most of a
// contents scene's time: the first scene that asks opens copies of the
// shipped databases in a private folder, every later scene gets the same
// set, and the tool closes it before it exits. No scene writes to it.
#pragma once

class CZEDBMgr;

// The run's loaded set; null when it cannot open (asked again, it stays null).
CZEDBMgr* ZE_ShotDatabases();
// Closes the run's set (its loader joined) if one was opened.
void ZE_ReleaseShotDatabases();
