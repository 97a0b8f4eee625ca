// The program's effect and transition wrappers as the clip plant's factory:
// registered once at start (the plant then makes every add, paste, split,
// rebuild and project read through them). UI thread.
#pragma once

void ZE_RegisterEIFWrappers();
