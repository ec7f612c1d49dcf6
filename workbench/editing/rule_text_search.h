#pragma once

#include <cstdint>
#include <string_view>

// The rule editor's find: `pattern` is first escaped as the documents
// store their text ('\' "\092", '<' "\060", '>' "\062"), then looked for in
// `text` from `start` on, each character of both compared by its base
// letter lower-cased (no accents, no case). The position of the match, -1
// when there is none; `length` takes the escaped pattern's length.
std::int32_t FindInRuleText(std::string_view text, std::string_view pattern, std::int32_t start,
                            std::int32_t& length);
