/*
 * Finds a letter by comparing the two case forms of a byte, stopping at the first difference.
 */
#include "engine/cased_letters.h"

#include "core/char_tables.h"

bool HasCasedLetter(const CDynString& text) {
    for (std::uint32_t k = 0; k < text.GetLength(); ++k) {
        // Unsigned, so that codes from 0x80 up do not turn negative.
        const auto c = static_cast<unsigned char>(text.CharAt(k));
        if (UpperCaseOf(c) != LowerCaseOf(c)) {
            return true;
        }
    }
    return false;
}
