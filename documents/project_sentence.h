#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The kinds of a project sentence.
enum SentenceKind : std::int32_t {
    // A sentence to translate; the kind of a new record.
    kSentenceToTranslate = 1,
    // Also a sentence to translate, kept as read from files.
    kSentenceToTranslateToo = 2,
    // A sentence kept as it is: its source stands as its translation.
    kSentenceKeptAsIs = 3,
};

// The text kinds that select one text of a sentence.
enum SentenceTextKind : int {
    kTextSource = 0,
    kTextTranslation = 1,
    kTextQa = 2,
    kTextExtra = 3,
};

// One sentence of a project: its kind and four texts with inline MDF codes
// (documents/README.md). Copies share the texts.
struct CProjectSentence {
    std::int32_t kind = kSentenceToTranslate;
    CDynString source;
    // Empty while the sentence is not translated.
    CDynString translation;
    // The reference translation the quality checks measure against.
    CDynString qa_text;
    // A fourth text, only kept, copied and written.
    CDynString extra_text;

    // Kinds 1 and 2.
    bool IsTranslatable() const;
    // The text of `text_kind`, and in `own` whether it is the sentence's own
    // text of that kind. Kind 1 gives the translation, own when it is not
    // empty, else the source, own only for a kind-3 sentence; kinds 0, 2 and
    // 3 give their own text; any other value the source, not own.
    const CDynString& TextOfKind(int text_kind, bool& own) const;
    // For the file readers: with `keep_source` false a translation that is
    // not empty first becomes the source; then translation and QA text are
    // dropped (the extra text stays).
    void MakeSourceOnly(bool keep_source);
};

// True when `text` is empty or made only of inline codes back to back
// (each from a '<' to the next '>').
bool IsCodesOnly(const CDynString& text);
// True when `text` holds, outside inline codes, a character of code 33
// ('!') or above.
bool HasVisibleText(const CDynString& text);
// `text` without its inline codes and without blanks at either end.
CDynString TextWithoutCodes(const CDynString& text);
// Exchanges the line-break marks 30 and 13 of a text.
void SwapLineBreakMarks(CDynString& text);
// Outside inline codes, deletes at each position first the line feeds that
// stand there, then the carriage returns.
void StripLineBreaks(CDynString& text);
