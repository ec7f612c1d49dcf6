/*
 * Tests a character against a fixed Windows-1252 set; the view leaves out the closing zero, so
 * '\0' is no delimiter.
 */
#include "documents/word_delimiters.h"

#include <string_view>

namespace {

// In Windows-1252: '¡' 161, '¿' 191, '“' 147, '”' 148, '‘' 145.
constexpr std::string_view kWordDelimiters = ".:;\xA1!\xBF?, ~`@#$%^&*/<>()[]{}\"\\\t\x93\x94\x91";
static_assert(kWordDelimiters.size() == 33);

} // namespace

bool IsWordDelimiter(char c) {
    return kWordDelimiters.find(c) != std::string_view::npos;
}
