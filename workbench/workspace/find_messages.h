#pragma once

#include <cstdint>

#include "platform/ui/ui_string.h"

// The texts of the find dialog's questions and closing messages. Counts:
// for finding, 1 when something was found in this search, else 0; for
// replacing, the number of replacements.

// The pane and scope names (SearchAreaNames).
constexpr std::uint16_t kSourcePaneNameString = 15436;
constexpr std::uint16_t kTranslationPaneNameString = 15437;
constexpr std::uint16_t kSourceScopeString = 15438;
constexpr std::uint16_t kTranslationScopeString = 15439;
constexpr std::uint16_t kSelectionScopeString = 15440;

// The string of the question asked at an end of the text (15421–15424,
// 15427–15432).
std::uint16_t ContinueQuestionId(bool down, bool finding, std::int32_t count);
// The string of the closing message (15425, 15426, 15433–15435).
std::uint16_t CompletionMessageId(bool finding, std::int32_t count);

// `text` with its first "%s" made `name`, a second "%s" `find_text` and
// "%d" `count`, in one pass over the text: what the arguments hold is
// never read as a marker, and a '%' of the text followed by anything else
// stays as it is.
svl::String FillFindMessage(const svl::String& text, const svl::String& name,
                            const svl::String& find_text, std::int32_t count);

// The question and the closing message, filled from the string tables.
svl::String ContinueQuestion(bool down, bool finding, std::int32_t count, const svl::String& name,
                             const svl::String& find_text);
svl::String CompletionMessage(bool finding, std::int32_t count, const svl::String& name,
                              const svl::String& find_text);
