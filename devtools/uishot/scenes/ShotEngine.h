// The engine the scenes of one uishot run share. A process loads the engine
// once: the first scene that asks loads it, every later scene gets the same
// one, and the tool takes it down (its threads joined) before it exits.
#pragma once

class CZEEngineHost;

// The run's engine; null when it cannot start (asked again, it stays null).
CZEEngineHost* ZE_ShotEngine();
// Unloads the run's engine if one was loaded; the scenes using it are gone.
void ZE_ReleaseShotEngine();
