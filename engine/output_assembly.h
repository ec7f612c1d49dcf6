#pragma once

#include "engine/sentence_context.h"
#include "model/string_pair_list.h"

// Turns the translated tree under the context's root into output pairs
// (an output word or mark, and its format data), appended to `output`:
// quotation marks around the runs of leaves the rules quoted, capitals on
// the first word, the end punctuation (with the Spanish inverted mark in
// front of a Spanish question or exclamation), adjacent target words joined
// and rewritten by the target language's rules, and a sentence written in
// capitals written so again. What each source word became is written back
// into its word record; the second contraction map, relating the output
// words to the pieces of the nodes' texts, is stored in the record.
//
// A quoted run that reaches the end of the sentence is closed after its
// last word; the end punctuation then stands before the closing mark.
void AssembleOutput(CSentenceContext& context, CStringPairList& output);
