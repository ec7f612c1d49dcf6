/*
 * Reads automation variants as 32-bit numbers or as texts. AsNumber hands the held value to
 * NumberOf, which has one case per kind; reals and parsed texts both end in RoundedNumber, and a
 * reference goes round again through AsNumber. A value that is no number comes back as nullopt,
 * which AsNumberOr swaps for the caller's fallback.
 */
#include "server/automation_variant.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

std::optional<std::int32_t> RoundedNumber(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // The default rounding mode rounds half to even, as automation does.
    const double rounded = std::nearbyint(value);
    // Tested after rounding, because converting a double outside the range is undefined:
    // 2147483647.4 becomes 2147483647 and passes, 2147483647.5 becomes 2147483648 and is refused.
    if (rounded < -2147483648.0 || rounded > 2147483647.0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Only digits, one sign, a decimal point and an exponent reach the parser:
// the standard parser would also take "inf" and "nan".
bool IsNumberCharacter(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'+' ||
           c == u'-';
}

std::optional<std::int32_t> TextNumber(const CWideString& text) {
    const char16_t* begin = text.GetData();
    const char16_t* end = begin + text.GetLength();
    while (begin != end && IsBlank(*begin)) {
        ++begin;
    }
    while (end != begin && IsBlank(end[-1])) {
        --end;
    }
    std::string narrow;
    for (const char16_t* c = begin; c != end; ++c) {
        if (!IsNumberCharacter(*c)) {
            return std::nullopt;
        }
        narrow.push_back(static_cast<char>(*c));
    }
    std::size_t start = 0;
    bool negative = false;
    // from_chars takes no leading plus, so the sign is cut off here and applied at the end: " -2.5
    // " is parsed as 2.5 and comes out as -2.
    if (!narrow.empty() && (narrow[0] == '+' || narrow[0] == '-')) {
        negative = narrow[0] == '-';
        start = 1;
    }
    // Refuses an empty text, a lone sign and a second sign; without this, from_chars would accept
    // the "-5" left over from "+-5".
    if (start == narrow.size() || narrow[start] == '+' || narrow[start] == '-') {
        return std::nullopt;
    }
    double value = 0;
    const char* first = narrow.data() + start;
    const char* last = narrow.data() + narrow.size();
    const auto [stop, error] = std::from_chars(first, last, value);
    // The whole text has to be used up: "12-3" stops after 12 and is refused.
    if (error != std::errc() || stop != last) {
        return std::nullopt;
    }
    return RoundedNumber(negative ? -value : value);
}

struct NumberOf {
    // An empty variant counts as 0, whereas an omitted one is no number.
    std::optional<std::int32_t> operator()(std::monostate) const { return 0; }
    std::optional<std::int32_t> operator()(AutomationVariant::Omitted) const {
        return std::nullopt;
    }
    std::optional<std::int32_t> operator()(std::int32_t value) const { return value; }
    std::optional<std::int32_t> operator()(bool value) const { return value ? -1 : 0; }
    std::optional<std::int32_t> operator()(double value) const { return RoundedNumber(value); }
    std::optional<std::int32_t> operator()(const CWideString& text) const {
        return TextNumber(text);
    }
    std::optional<std::int32_t> operator()(const AutomationVariant* target) const {
        return AsNumber(*target);
    }
};

} // namespace

const AutomationVariant& AutomationVariant::Dereferenced() const {
    if (const auto* target = std::get_if<const AutomationVariant*>(&value_)) {
        return **target;
    }
    return *this;
}

// Looks through a reference first. The pointer leads into the variant itself or its target, so it
// is good only while that one lives and keeps its text.
const CWideString* AutomationVariant::TextValue() const {
    return std::get_if<CWideString>(&Dereferenced().value_);
}

bool IsOmittedArgument(const AutomationVariant& argument) {
    return std::holds_alternative<AutomationVariant::Omitted>(argument.value());
}

std::optional<std::int32_t> AsNumber(const AutomationVariant& argument) {
    return std::visit(NumberOf{}, argument.value());
}

std::int32_t AsNumberOr(const AutomationVariant& argument, std::int32_t fallback) {
    return AsNumber(argument).value_or(fallback);
}
