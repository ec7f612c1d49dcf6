#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/dyn_string.h"
#include "model/entry_ref.h"
#include "model/node_ref.h"

class CWordAnalyzer;

// The walk over the words of a nominal group that every generator takes in
// the same way; only how one word is inflected is the language's.

// One word `text` inflected with `entry` (a copy carrying the tag byte and
// features of its entry), agreeing with `agreement`; the empty text when
// the form does not exist.
using NominalWordInflection = std::function<CDynString(
    const CDynString& text, const CEntryRef& entry, const CNodeRef& agreement)>;

// How a language reads the text of a nominal group; the defaults are
// those of Spanish and English.
struct NominalGroupStyle {
    // The parts of speech that the marked words of a multi-word text are
    // read as, the first marked word taking the first; marked words beyond
    // them are read as usual.
    std::vector<std::uint8_t> marked_parts_of_speech;
    // Whether "Modal2" makes the text the entry's surface alone, without the
    // preceding words (else it marks the root for inflection), and trailing
    // words that the text already holds are not added again when the
    // entry's surface differs from its root.
    bool surface_for_modal2 = false;
    // Whether a hyphen separates the words of a text that holds one and
    // marks one of them (else only blanks do).
    bool hyphen_separates = false;
    // The text of a compound that the dictionary lacks, from the node and
    // its head's inflected text; when empty, the compound's lead joined
    // before the head ("casa-porta").
    std::function<CDynString(const CNodeRef& node, const CDynString& head)> compound_text;
};

// The nominal group of a word node, word by word: the words of its
// preceding words, its root and its trailing words (both attributes are
// cleared on the node), read as `style` says. The agreement node is the
// one "AgreeWith" numbers through `base`, else the node itself. A single
// word is inflected with the target entry, marking the node "UnknownWord"
// when that gives nothing; of several words only those marked with a
// final '*' are, each analysed again by `analyzer` (a reading of the part
// of speech the style requires, else of the entry's part of speech, else
// of an adjective, noun, article or verb, in that order) and disambiguated
// twice with `context`. "TargetWord" (with the compound's lead before it,
// or its parts after it as `style` says) and "MorphologyDone" are written.
void InflectNominalGroupWith(const NominalWordInflection& inflect, const CNodeRef& node,
                             const CNodeRef& base, const CWordAnalyzer* analyzer,
                             const CWordAnalyzer* context,
                             const NominalGroupStyle& style = NominalGroupStyle());
