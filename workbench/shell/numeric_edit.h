#pragma once

#include <cstdint>
#include <string>

#include "workbench/shell/key_filter_edit.h"

// Interface texts of the number field.
constexpr std::uint16_t kNumericErrorTitleString = 15335; // "Error numérico"
constexpr std::uint16_t kNumberOutOfRangeString = 15336;  // "Número fuera de rango."

// A field for a number with a fixed count of decimals: values are integers
// scaled by 10 to the power of the decimals (150 is "1.50" with 2).
class NumericEdit : public KeyFilterEdit {
public:
    // The value of a text that is no number (or out of range, strictly).
    static constexpr std::int32_t kNotANumber = INT32_MIN;
    static constexpr std::int32_t kDefaultMinimum = -2147483647;
    static constexpr std::int32_t kDefaultMaximum = 2147483647;

    NumericEdit(svl::Window* parent, svl::ResId id);

    void SetRange(std::int32_t minimum, std::int32_t maximum, std::uint16_t decimals);
    // The value's digits with '.' before the last `decimals` of them,
    // padded with leading zeros so that one digit stands before the '.',
    // and the sign first: 5 with 2 decimals is "0.05", -5 is "-0.05".
    void SetValue(std::int32_t value);
    // The typed value: leading blanks and tabs skipped, one sign, digits
    // with at most one '.', trailing blanks and tabs; an empty text is 0.
    // Digits beyond the decimals are dropped, not rounded. A text that is
    // no number gives kNotANumber when strict, else 0; a value outside the
    // range gives kNotANumber when strict, else the nearer bound.
    std::int32_t GetValue(bool strict) const;
    // True when the text is a number in range; otherwise an error box
    // (title 15335) says 15336, with " [minimum...maximum]" when the range
    // is not the default one, the field takes the focus and the answer is
    // false.
    bool Validate();

private:
    // The value as SetValue shows it.
    std::string FormatValue(std::int32_t value) const;

    svl::Window* parent_;
    std::int32_t minimum_ = kDefaultMinimum;
    std::int32_t maximum_ = kDefaultMaximum;
    std::uint16_t decimals_ = 0;
};
