// Validation of a number typed into an edit: digits, at most one decimal
// point with a limited count of decimals, a leading minus when allowed;
// divided by a divisor, clamped to a range, and the text rewritten when it
// was not already the value's own form. Numbers are read and printed in the
// C locale whatever the user's locale. Free function; any thread.
#pragma once

#include "VXWString.h"

struct SZE_NUMBER_RANGE {
    float minimum = 0.0f;
    float maximum = 0.0f;
};

// Answers the value: 0 for an empty text; current for an invalid text (the
// range not applied); else the text's number / divisor clamped to range.
// With *rewrite nonzero on entry: a valid, unchanged text keeps its text and
// *rewrite becomes 0; otherwise the text becomes the value printed with
// decimals digits after the point and *rewrite stays set. A divisor of 0
// counts as 1 (logged).
float ZE_ParseNumberText(CVXWString& text, float current, float divisor, int decimals, bool minusAllowed,
                         int* rewrite, const SZE_NUMBER_RANGE* range);
