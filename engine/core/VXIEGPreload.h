// The engine's side of VXIEG_Preload.
#pragma once

// Waits for the worker VXIEG_Preload started, if any; UI thread.
void VXIEG_JoinPreload();
