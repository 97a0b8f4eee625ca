// The export frame rate as the fraction the encoder settings carry. Free
// function; any thread.
#pragma once

// The four NTSC rates (23.976, 29.97, 47.952, 59.94: tenfold rate 239, 299,
// 479, 599) give n / 1001; any other rate rate × 1,000,000 rounded over
// 1,000,000, so 12.5 fps stays 12.5 and whole rates are unchanged. A rate
// that is not finite or not above 0 gives 0 / 1,000,000.
void ZE_ExportRateFraction(double rate, int& numerator, int& denominator);
