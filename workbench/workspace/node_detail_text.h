#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/node_ref.h"

// The debugger's detail text of a node: a table with a column per
// candidate of the node (a part-of-speech header "Noun-->Noun", then a line
// per named attribute, "    Name = source, target"), built for at most 32
// candidates and 68 lines, no further column once the header is longer
// than 180 characters; the non-empty lines each end in "\r\n". A
// punctuation, start or end node gets its name (Strings 15591 to 15593),
// no node the empty text. A root node gives nothing: the text shown stays.
std::optional<std::string> NodeDetailText(const CNodeRef& node);

// The limits of the table.
constexpr std::int32_t kDetailMaxCandidates = 32;
constexpr std::int32_t kDetailMaxLines = 68;
constexpr std::size_t kDetailMaxHeader = 180;
