/*
 * Builds a string of random letters and digits, seeding a fresh generator from the system on each
 * call.
 */
#include "platform/random_name.h"

#include <random>

namespace platform {

std::string RandomNamePart(std::size_t length) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    // Both bounds are inclusive and sizeof counts the closing zero, so 63 - 2 = 61 is the index of
    // '9'.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    std::string part;
    part.reserve(length);
    for (std::size_t k = 0; k < length; ++k) {
        part += kLetters[letter(random)];
    }
    return part;
}

} // namespace platform
