#pragma once

#include <cstdint>

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"

// `text` translated for the engine session `session`, one engine
// `Translate` call for each of its sentences, so that the work grows with
// the length of the text rather than with its square.
//
// The sentences are those of `SplitSentences` over the text as the engine
// reads it (a character above 255 is '.'), with the session's
// abbreviations. A text of one sentence or none goes to the engine whole,
// as it came. Otherwise the translations follow one another with one blank
// between them, none before one that begins with a piece the engine sets no
// blank before (","): the blanks that the engine puts between the sentences
// of a text. A sentence the engine could not translate leaves its error in
// the session (`Error`) and the others are translated all the same.
CWideString TranslateTextBySentence(MTApi& engine, std::int32_t session, const CWideString& text);
