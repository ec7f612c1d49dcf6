/*
 * Turns the text of an edit field into an integer scaled by a fixed count of decimals, and back.
 * SetValue shows what FormatValue builds; GetValue parses the text, scales it by padding or
 * cutting the fraction, then clamps it or reports kNotANumber. Validate runs the strict parse and
 * formats the bounds for its error box. They share the range and decimals of SetRange, so a change
 * of decimals changes what a text already shown means.
 */
#include "workbench/shell/numeric_edit.h"

#include <cstdlib>
#include <string>

#include "platform/ui/message_box.h"
#include "platform/ui/resource.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/message_helpers.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

NumericEdit::NumericEdit(svl::Window* parent, svl::ResId id)
    : KeyFilterEdit(parent, id), parent_(parent) {}

void NumericEdit::SetRange(std::int32_t minimum, std::int32_t maximum, std::uint16_t decimals) {
    minimum_ = minimum;
    maximum_ = maximum;
    decimals_ = decimals;
}

std::string NumericEdit::FormatValue(std::int32_t value) const {
    const bool negative = value < 0;
    // Widened before the sign change, because -INT32_MIN does not fit in 32 bits.
    std::string digits = std::to_string(negative ? -static_cast<std::int64_t>(value) : value);
    if (decimals_ > 0) {
        // For 5 with 2 decimals, "5" gets 2 + 1 - 1 = 2 zeros and becomes "005"; the '.' then goes
        // in at index 1, giving "0.05".
        if (digits.size() <= decimals_)
            digits.insert(0, decimals_ + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals_, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

void NumericEdit::SetValue(std::int32_t value) {
    SetText(svl::String(FormatValue(value)));
}

std::int32_t NumericEdit::GetValue(bool strict) const {
    const std::string text = GetText().Bytes();
    const std::int32_t invalid = strict ? kNotANumber : 0;
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    std::size_t end = text.size();
    while (end > at && IsBlank(text[end - 1]))
        --end;
    if (at == end)
        return 0;
    std::string number;
    if (text[at] == '+' || text[at] == '-')
        number += text[at++];
    std::string whole;
    std::string fraction;
    bool point = false;
    for (; at < end; ++at) {
        const char c = text[at];
        // A second '.' fails this test and IsDigit as well, so the text counts as no number.
        if (c == '.' && !point) {
            point = true;
        } else if (IsDigit(c)) {
            (point ? fraction : whole) += c;
        } else {
            return invalid;
        }
    }
    // Scales by text: "-1.5" with 2 decimals has its fraction padded to "50" and gives "-150";
    // "1.239" has it cut to "23" and gives "123".
    fraction.resize(decimals_, '0');
    number += whole + fraction;
    if (whole.empty() && fraction.empty())
        number += '0';
    // Beyond 18 significant digits a value is out of any 32-bit range.
    const std::string all = whole + fraction;
    // Leading zeros are not counted, so a long run of zeros before a 7 is still 7.
    const std::size_t first = all.find_first_not_of('0');
    const std::size_t significant = first == std::string::npos ? 0 : all.size() - first;
    // The 64-bit extremes stand in for a number too long to parse, so the range checks below treat
    // it like any other value out of range.
    const long long value = significant > 18 ? (number[0] == '-' ? INT64_MIN : INT64_MAX)
                                             : std::strtoll(number.c_str(), nullptr, 10);
    if (value < minimum_)
        return strict ? kNotANumber : minimum_;
    if (value > maximum_)
        return strict ? kNotANumber : maximum_;
    return static_cast<std::int32_t>(value);
}

bool NumericEdit::Validate() {
    if (GetValue(true) != kNotANumber)
        return true;
    std::string text = svl::GetResMgr().GetString(kNumberOutOfRangeString).Bytes();
    if (minimum_ != kDefaultMinimum || maximum_ != kDefaultMaximum)
        text += " [" + FormatValue(minimum_) + "..." + FormatValue(maximum_) + "]";
    svl::ErrorBox box(parent_, kErrorBox, svl::String(text));
    box.SetTitle(svl::GetResMgr().GetString(kNumericErrorTitleString));
    box.Execute();
    MessageHookNoop();
    GrabFocus();
    return false;
}
