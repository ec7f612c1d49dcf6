#pragma once

#include "core/wide_string.h"

class TranslationContext;

// Whether a sentence read from the host is worth sending to the
// translator: not an empty text, nor a control character alone or with
// one more character (a paragraph mark and a cell mark). Characters are
// judged by their low byte; positions past the end read as 0.
bool IsTranslatable(const CWideString& text);

// The result text of the context from its source text: empty without a
// session; the whole source translated when it holds no tab; else each
// piece between tabs translated on its own (an empty piece as an empty
// text), every tab and the blanks after it copied as they are.
void TranslateSource(TranslationContext& context);

// The sentence without its trailing white space (blanks, tabs, line and
// paragraph ends, cell marks), and that white space.
void SplitTrailingSpace(const CWideString& text, CWideString& body, CWideString& trailing);
