// The GL probes the manager's INIT handler runs once per start, and the
// process-wide values they and Start leave for the resampling and dither
// effects. Probes need the context current (under the manager mutex); the
// values are read by any consumer thread once the manager is initialised.
#pragma once

class CVXGLVFShaderLib;

// Entries of the Lanczos table per unit of distance: 2048 / 3.
constexpr float kVXGLVFLanczosTableScale = 682.6667f;

// The Lanczos table scale made by Start (0 while the manager is stopped).
float VXGLVF_GetLanczosTableScale();
void VXGLVF_SetLanczosTableScale(float scale);
// How finely the GPU interpolates between two texels (largest step seen).
float VXGLVF_GetTexelSubpixelPrecision();
// Mismatches of round-to-nearest when writing 8-bit colour (0 to 510).
int VXGLVF_GetWronglyRoundedCount();
// Forgets the measured values (Stop).
void VXGLVF_ResetProbeResults();

// Each probe draws with the library's vertex shader and 1-D texture source
// through a program cache of its own and stores its result; the value, or -1
// when it could not draw (logged; the stored value is then left at 0).
float VXGLVF_MeasureTexelPrecision(const CVXGLVFShaderLib& library);
int VXGLVF_MeasureRounding(const CVXGLVFShaderLib& library);
