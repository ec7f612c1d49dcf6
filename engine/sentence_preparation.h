#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "engine/sentence_context.h"
#include "model/node_ref.h"
#include "model/string_pair_list.h"
#include "model/trans_choice_array.h"
#include "model/trans_choice_ref.h"

// What ClassifyToken makes of a token.
enum TokenClass : std::int32_t {
    kTokenWord = 0,
    kTokenNumber = 1,
    kTokenPunctuation = 2,
};

// A word when some character is a letter of the tokenizer's classes, else a
// number when some character is a digit, else punctuation when some
// character is punctuation, '<', '-' or '>', else a word.
std::int32_t ClassifyToken(const CDynString& token);

// Makes the node of one reading and links it in after `current`, which then
// designates it: a number node of the reading's surface in `language` when
// the reading is an unknown word whose surface reads as a number other than
// 0, else a word node over a copy of the reading. The node gets
// `formatData` as "FormatData" and, when `contractedFrom` is not empty, that
// text as "FromContraction".
void AddWordNode(const CTransChoiceRef& reading, CNodeRef& current, const CDynString& formatData,
                 const CDynString& contractedFrom, std::int32_t language);

// Analyses one word token into `readings`, one per piece of a contraction,
// clitic or elision. While the context's first-word flag is set, the root's
// "FirstWordCaps" becomes "True" when the token's first character is its
// own upper-case image; the flag is cleared afterwards. Spanish polite
// pronouns are expanded before the analysis, which collects scan tokens into
// the context's token list.
void AnalyzeSentenceToken(CSentenceContext& context, CTransChoiceArray& readings,
                          const CNodeRef& root, const CDynString& token);

// Builds from the sentence's (token, format data) pairs what the rules start
// from: the tree under the context's root (START, one leaf per reading,
// number or punctuation mark, END), the root's globals, the first
// contraction map and the word records of the context's sentence record,
// with the user's choices that the records hold applied to the leaves.
//
// A final ".", ":", "!", "?" or ";" becomes no leaf but the root's
// "EndPunctuation". A "¿" or "¡" becomes no leaf either; its word record is
// kept, and the records after it are paired with their own leaves.
void PrepareSentence(CSentenceContext& context, const CStringPairList& tokens);
