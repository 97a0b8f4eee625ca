/*
 * Turns a typed text into a float and, when asked, brings the text into line with the value. The
 * entry function settles the divisor, has the text checked and read, divides, clamps, and last
 * decides whether the text is printed anew. The number is read as a double and narrowed to float
 * only after the division. An invalid text is replaced by the current value, not reported to the
 * caller.
 */
#include "ZENumberText.h"

#include <charconv>

#include "VXLog.h"

namespace {

// Checks the text's form and reads it; false for an invalid text.
bool ReadNumber(const VXWChar* text, int length, int decimals, bool minusAllowed, double& number)
{
    bool negative = false, point = false;
    int fraction = 0;
    double whole = 0.0, scale = 1.0;
    for (int i = 0; i < length; ++i) {
        const VXWChar c = text[i];
        if (c == u'-') {
            if (i != 0 || !minusAllowed)
                return false;
            negative = true;
        } else if (c == u'.') {
            if (point)
                return false;
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            if (point) {
                // Counted digit by digit: with decimals 2, "1.25" is read as 1 + 0.2 + 0.05, and
                // "1.250" is refused at its last digit.
                if (++fraction > decimals)
                    return false;
                scale /= 10.0;
                whole += (c - u'0') * scale;
            } else {
                whole = whole * 10.0 + (c - u'0');
            }
        } else {
            return false;
        }
    }
    number = negative ? -whole : whole;
    return true;
}

CVXWString Print(float value, int decimals)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                      decimals < 0 ? 0 : decimals);
    CVXWString text;
    // A large value with many decimals can outgrow the buffer; the text is then empty.
    if (result.ec != std::errc())
        return text;
    for (const char* c = buffer; c != result.ptr; ++c)
        text += static_cast<VXWChar>(*c);
    return text;
}

} // namespace

float ZE_ParseNumberText(CVXWString& text, float current, float divisor, int decimals, bool minusAllowed,
                         int* rewrite, const SZE_NUMBER_RANGE* range)
{
    if (divisor == 0.0f) {
        VXI_LogOut(EVX_LOG_WARNING, "ZE_ParseNumberText: divisor 0 read as 1");
        divisor = 1.0f;
    }
    float value = current;
    bool valid = true, changed = false;
    if (text.GetLength() == 0) {
        value = 0.0f;
        changed = true;
    } else {
        double number = 0.0;
        valid = ReadNumber(text.GetString(), text.GetLength(), decimals, minusAllowed, number);
        if (valid)
            value = static_cast<float>(number / divisor);
    }
    // The 0 of an empty text is clamped as well: with minimum 1 it becomes 1.
    if (valid && range) {
        if (value < range->minimum) {
            value = range->minimum;
            changed = true;
        } else if (value > range->maximum) {
            value = range->maximum;
            changed = true;
        }
    }
    // With divisor 1, decimals 1 and maximum 10, "12.5" is rewritten as "10.0", while "7" stays as
    // typed and clears the flag.
    if (rewrite && *rewrite) {
        if (valid && !changed)
            *rewrite = 0;
        else
            text = Print(value, decimals);
    }
    return value;
}
