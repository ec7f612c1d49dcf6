/*
 * Finds a pattern in the rule text by trying each position from the start on and comparing folded
 * characters. Only the pattern is escaped here, so the text must already hold its markup
 * characters in escaped form.
 */
#include "workbench/editing/rule_text_search.h"

#include <string>

#include "core/char_tables.h"
#include "core/dyn_string.h"
#include "documents/mdf_text.h"

namespace {

unsigned char Folded(char c) {
    return LowerCaseOf(BaseLetterOf(static_cast<unsigned char>(c)));
}

} // namespace

std::int32_t FindInRuleText(std::string_view text, std::string_view pattern, std::int32_t start,
                            std::int32_t& length) {
    CDynString escaped(std::string(pattern).c_str());
    EscapeMarkup(escaped);
    const std::string_view wanted = escaped.View();
    // Set before the early return, so it is filled even without a match; the pattern "<" gives 4.
    length = static_cast<std::int32_t>(wanted.size());
    if (wanted.empty() || start < 0) {
        return -1;
    }
    for (std::size_t at = static_cast<std::size_t>(start); at + wanted.size() <= text.size();
         ++at) {
        std::size_t i = 0;
        while (i < wanted.size() && Folded(text[at + i]) == Folded(wanted[i])) {
            ++i;
        }
        if (i == wanted.size()) {
            return static_cast<std::int32_t>(at);
        }
    }
    return -1;
}
