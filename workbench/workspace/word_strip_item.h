#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "model/contraction_map.h"
#include "model/string_pair_list.h"
#include "platform/ui/geometry.h"

// One piece of a sentence in the word strip: where it was drawn last
// (empty until then), its 1-based place in the contraction map (0 for the
// empty placeholder that always comes first), whether a blank goes before
// it, and its text. A stand-in for a run of characters Windows-1252 lacks
// shows those characters in place of its byte.
struct WordStripItem {
    svl::Rectangle rectangle;
    std::int32_t word = 0;
    bool blank_before = false;
    CDynString text;
    std::u32string characters;
};

// The strip of a sentence: the placeholder, then one item per entry of the
// contraction map in order. A word of one entry shows whole; the pieces of
// a split word show joined, only the first of them may take a blank. The
// blanks follow the engine's output spacing: none after a word that allows
// no blank after it ("(", "¿", "¡" ...), none before a whole word that
// allows none before it ("," a closing quote ...). A stand-in whose second
// text carries the codes of its run ("<eu0v+00008594>") shows the run's
// characters.
std::vector<WordStripItem> BuildWordStripItems(const CStringPairList& words,
                                               const CContractionMap& map);

// The most items one selection marks together.
constexpr std::size_t kMaxMarkedItems = 6;

// The items marked when `item` is selected: the item alone when its group
// (`links`, one entry per item) is -1 or missing, else the items of its
// group in item order, the first kMaxMarkedItems only.
std::vector<std::size_t> MarkedItemsOf(const std::vector<std::int32_t>& links, std::size_t item);
