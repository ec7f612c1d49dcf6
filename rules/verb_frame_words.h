#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/node_ref.h"
#include "model/trans_choice_ref.h"
#include "model/word_analyzer.h"

// The target words that the verb-frame operations make or change.

// Disambiguates the choice with `sourceAnalyzer` twice in a row, so that
// the second pass settles on the best of the candidates the first kept.
void DisambiguateTwice(CTransChoiceRef& choice, const CWordAnalyzer& sourceAnalyzer);

// A new word node of the preposition `text`: analysed by `targetAnalyzer`,
// restricted to prepositions and disambiguated twice with `sourceAnalyzer`.
CNodeRef MakePrepositionWord(const CDynString& text, const CWordAnalyzer& sourceAnalyzer,
                             const CWordAnalyzer& targetAnalyzer);

// Gives `word` the target word `text` as a `partOfSpeech`: chooses the
// target candidate whose root it is when the word has one, else changes
// the word's target word to it (CNodeRef::ChangeWord).
void SetTargetWord(const CNodeRef& word, std::uint8_t partOfSpeech, const CDynString& text,
                   const CWordAnalyzer& sourceAnalyzer, const CWordAnalyzer& targetAnalyzer);

// A new group of `type` holding `child` as its first child and primary
// referent.
CNodeRef GroupOf(std::int32_t type, const CNodeRef& child);

// The first word node down the chain of primary referents from `node`
// (`node` itself when it is a word); empty when the chain ends without a
// word, or runs longer than any tree is deep (a cycle).
CNodeRef PrimaryWordOf(const CNodeRef& node);
