#pragma once

#include <functional>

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

// The nominal group of a word node, word by word: the words of its
// preceding words, its root and its trailing words (both attributes are
// cleared on the node). The agreement node is the one "AgreeWith" numbers
// through `base`, else the node itself. A single word is inflected with the
// target entry, marking the node "UnknownWord" when that gives nothing; of
// several words only those marked with a final '*' are, each analysed
// again by `analyzer` (a reading of the entry's part of speech, else of an
// adjective, noun, article or verb, in that order) and disambiguated twice
// with `context`. "TargetWord" (with the compound's lead) and
// "MorphologyDone" are written.
void InflectNominalGroupWith(const NominalWordInflection& inflect, const CNodeRef& node,
                             const CNodeRef& base, const CWordAnalyzer* analyzer,
                             const CWordAnalyzer* context);
