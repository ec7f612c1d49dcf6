#pragma once

#include <functional>

#include "core/dyn_string.h"
#include "model/entry_ref.h"
#include "model/node_ref.h"

class CWordAnalyzer;

// How a generator inflects one word of a nominal group: `text` with
// `entry` (a copy carrying the word's tag byte and features), agreeing
// with `agreement`; the empty text when the form does not exist.
using NominalWordInflection = std::function<CDynString(
    const CDynString& text, const CEntryRef& entry, const CNodeRef& agreement)>;

// The nominal group of a word node, word by word: the words of its
// preceding words, its root and its trailing words (both attributes are
// cleared on the node), agreeing with the node that "AgreeWith" names (the
// node itself without one); a single word is inflected with the target
// entry, marking the node "UnknownWord" when that gives nothing; of
// several words only those marked with a final '*' are, each analysed
// again by `analyzer` (its reading of the entry's part of speech, else of
// an adjective, a noun, an article or a verb) and disambiguated twice with
// `context`. "TargetWord" (with the compound's lead) and "MorphologyDone"
// are written.
void InflectNominalGroup(const NominalWordInflection& inflectWord, const CNodeRef& node,
                         const CNodeRef& base, const CWordAnalyzer* analyzer,
                         const CWordAnalyzer* context);
