// The project profile a first clip offers: its picture size and frame rate
// as the project could take them (at most 4096 on a side, 23.97 to 60
// frames a second), and the question text that offers them.
#pragma once

#include "VXWString.h"

struct SZE_PROFILE {
    int width = 0;
    int height = 0;
    double rate = 0;
};

// The candidate for a picture of width × height at rate: the rate clamped to
// [23.97, 60], a side past 4096 scaled to fit keeping the aspect ratio. False
// (no candidate) unless every value is a positive finite number.
bool ZE_MakeProfileCandidate(int width, int height, double rate, SZE_PROFILE& out);
// Whether two profiles differ in size, or in the rate to a hundredth.
bool ZE_ProfilesDiffer(const SZE_PROFILE& a, const SZE_PROFILE& b);
// A rate as the question shows it: floored to a hundredth, no trailing zeros.
CVXWString ZE_FormatProfileRate(double rate);
// Text 9820 with the project's size and rate, then the candidate's; for a
// project never given a size, text 9821 with the candidate's alone.
CVXWString ZE_FormatProfileQuestion(const SZE_PROFILE& project, const SZE_PROFILE& candidate);
