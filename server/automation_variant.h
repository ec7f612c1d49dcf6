#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "core/wide_string.h"

// The value of an automation argument or result: empty, an omitted optional
// argument, a 32-bit number, a boolean, a double, a text, or a reference to
// another value (which must outlive the reference).
class AutomationVariant {
public:
    struct Omitted {};
    using Value = std::variant<std::monostate, Omitted, std::int32_t, bool, double, CWideString,
                               const AutomationVariant*>;

    AutomationVariant() = default;
    static AutomationVariant Omit() { return AutomationVariant(Omitted{}); }
    static AutomationVariant Number(std::int32_t value) { return AutomationVariant(value); }
    static AutomationVariant Boolean(bool value) { return AutomationVariant(value); }
    static AutomationVariant Real(double value) { return AutomationVariant(value); }
    static AutomationVariant Text(CWideString text) { return AutomationVariant(std::move(text)); }
    static AutomationVariant Reference(const AutomationVariant& target) {
        return AutomationVariant(&target);
    }

    const Value& value() const { return value_; }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }

    // The value a reference leads to; any other value is its own.
    const AutomationVariant& Dereferenced() const;

    // The text of a (dereferenced) text value; null for any other kind.
    const CWideString* TextValue() const;

private:
    explicit AutomationVariant(Value value) : value_(std::move(value)) {}

    Value value_;
};

// True for an omitted optional argument (a reference is not followed).
bool IsOmittedArgument(const AutomationVariant& argument);

// The value as a 32-bit number, converted the way automation converts a
// value to a 32-bit integer: empty is 0, true -1 and false 0, a double rounds
// half to even, a text is a decimal number with an optional sign, fraction
// and exponent between blanks, rounded the same way. None when the value is
// omitted, not numeric text, or out of the 32-bit range.
std::optional<std::int32_t> AsNumber(const AutomationVariant& argument);

// AsNumber, or `fallback` when the conversion fails.
std::int32_t AsNumberOr(const AutomationVariant& argument, std::int32_t fallback);
