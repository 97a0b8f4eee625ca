// Memory, processor and waiting functions of the base library. Free
// functions; any thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"

// Available physical memory in MiB (MemAvailable of /proc/meminfo); pageFile,
// when not null, receives the memory available with swap counted
// (MemAvailable + SwapFree), so a machine without swap is not out of memory.
// 0 when /proc cannot be read.
VX_API uint64_t VXI_GetAvailMem(uint64_t* pageFile);
// The process's resident memory (VmRSS) in MiB; 0 when /proc cannot be read.
VX_API uint64_t VXI_GetProcessUsageMem();
// Makes the current resident memory the process's baseline (0 at start) and
// answers it.
VX_API uint64_t VXI_SetPreProcessUsageMem();
// The resident memory minus the baseline, wrapping when it has shrunk below it.
VX_API uint64_t VXI_GetVariationProcessUsageMem();
// The number of processors the calling thread may run on (its CPU
// affinity), at least 1.
VX_API int VXI_GetMaxThreadsPerProcess();

// Sleeps milliseconds; above 10 ms in steps of 10 ms, after each of which a
// non-zero *stop (written by another thread; stop may be null) ends the
// stepping early. The remainder (milliseconds mod 10) is slept either way.
// 1 when no stop was seen, else 0.
VX_API int VXI_WaitToExpireTimeMS(int milliseconds, int* stop);
