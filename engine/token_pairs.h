#pragma once

#include <cstdint>
#include <functional>

#include "core/code_pages.h"
#include "core/dyn_string.h"
#include "engine/interface/mt_api.h"
#include "engine/output_text.h"
#include "model/string_pair_list.h"

// Whether a word with its full stop ("Mr.") is an abbreviation.
using AbbreviationTest = std::function<bool(const CDynString& word)>;
// The second text of a token from the inline codes that stood before it.
using TokenCodes = std::function<CDynString(const CDynString& codes)>;

// The engine's IsAbbr for `session` as an abbreviation test; the engine
// must outlive the test.
AbbreviationTest EngineAbbreviations(MTApi& engine, std::int32_t session);

// Marks among the codes of a token, put there by MarkupTokenText: the token
// touched the token before it, or after it, with no blank between them.
// They begin with a character that no MDF code begins with, so that no code
// of a sentence reads as one.
inline constexpr const char* kJoinedBeforeMark = "<~joined-before>";
inline constexpr const char* kJoinedAfterMark = "<~joined-after>";

// `content`, the content of a document sentence in MDF form, as the
// markup tokenizer is to read it:
// - each run of characters that Windows-1252 lacks, "eu0" codes with
//   nothing between them (the byte kStandIn, which no text may hold,
//   counts as the code of U+0081), becomes its codes followed by the
//   stand-in, so that the codes come to the stand-in's token; a run that
//   touched what stands before or after it is set apart by a blank and
//   marked joined on that side;
// - codes that stand between a mark ('.', ',', ';', ':', '!', '?', ')',
//   ']') and a letter or digit, or between a letter or digit and a full stop,
//   get a blank before them and the token after them is marked joined to the
//   one before: the tokenizer, which passes over codes, would otherwise read
//   "tomorrow.<sup>1" as one word, or take a link's end out from between a
//   word and its full stop. So do codes of a link's start or end ("cH")
//   between any two characters other than blanks: a footnote's number
//   "<a>1</a>The" is the link's own word, and "The" stays after it.
// - a footnote's number right after a sentence's end mark and a word
//   ("garden.1") is set apart by a blank and marked joined to the mark.
CDynString MarkupTokenText(const CDynString& content);

// Adds a pair for every token of `text` (CTokenStream; a markup text, its
// escapes decoded and its codes given apart, when `markup` is set): the
// token and `secondOf` of the codes before it, called once per token in
// order. A word with its full stop (kind kTokenWordPeriod) stays whole
// when `isAbbreviation`, asked about such words only, accepts it;
// otherwise it becomes the word and a separate "." pair with the same
// second text. Answers the codes that follow the last token.
CDynString AddTextPairs(CStringPairList& list, const CDynString& text, bool markup,
                        const AbbreviationTest& isAbbreviation, const TokenCodes& secondOf);

// What a token's second text says besides its format: the codes of the run
// of characters its stand-in holds the place of, and its joins.
struct TokenMarks {
    CDynString kept;
    CWordJoins joins;
};

// Takes the joins and the codes of a kept run out of `text`, which keeps
// its other codes.
TokenMarks TakeTokenMarks(CDynString& text);
// The marks as a second text holds them: the run's codes, then the joins.
CDynString MarksText(const TokenMarks& marks);
