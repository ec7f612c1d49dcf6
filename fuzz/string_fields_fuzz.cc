// Length-tagged fields and decimal numbers read from any text.

#include <cstddef>
#include <cstdint>

#include "core/dyn_string.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CDynString text = InputText(data, size);

    // Every whole field is taken; what is left is no whole field, and
    // popping it changes nothing.
    CDynString rest = text;
    while (rest.HasWholeField()) {
        const std::uint32_t before = rest.GetLength();
        rest.PopField();
        if (rest.GetLength() >= before) {
            __builtin_trap();
        }
    }
    const CDynString left = rest;
    if (rest.PopField().GetLength() != 0 || !(rest == left)) {
        __builtin_trap();
    }

    // Any text travels as one field.
    CDynString field;
    field.AppendField(text);
    if (!(field.PopField() == text) || field.GetLength() != 0) {
        __builtin_trap();
    }

    // Numbers: a value read is written and read back as itself.
    const std::int32_t value = text.ToInt();
    if (CDynString::FromLong(value, 0, 0, ' ').ToInt() != value) {
        __builtin_trap();
    }
    std::int16_t shortValue = 0;
    std::uint16_t ushortValue = 0;
    std::int32_t longValue = 0;
    std::uint32_t ulongValue = 0;
    unsigned char byte = 0;
    text.ToShortChecked(shortValue, 0);
    text.ToUShortChecked(ushortValue, 0);
    text.ToLongChecked(longValue, 0);
    text.ToULongChecked(ulongValue, 0);
    text.ToHexByte(byte);
    CDynString::FromULong(ulongValue, static_cast<std::uint8_t>(size), 1, '0');
    return 0;
}
