#pragma once

#include <cstdint>
#include <span>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "model/dict_entry_ref.h"
#include "model/word_ref.h"

// The fields of one LIF line, for writers that hold no dictionary entry.
struct LifLineFields {
    CDynString phrase; // "~" stands for the root; empty: the line's entry text is the root
    CDynString translation;
    std::int32_t partOfSpeech = 0;
    CDynString attributes; // attribute specifications' text
    CDynString comment;
    CDynString root;
    std::int32_t tag = 0;
    CDynString origin;
    std::int32_t time = 0;
};

// The writing side of LIF, the dictionaries' interchange text
// (dicttools/README.md describes the format).
class LifExporter {
public:
    // Writes one line per sense of `word`, in order, to `stream`, each ending
    // with CR LF whatever the stream's mode (LifLine). Before writing
    // anything, checks that every sense can be written: a text field
    // holding a TAB, CR, LF or zero byte would break the line apart, so such
    // a word writes nothing and the answer is false. False too when a write
    // fails; the lines before it stay written. True after the last line.
    // The stream reports some write errors only when its window is flushed:
    // the caller flushes and checks the stream's error at the end.
    static bool WriteHeadword(CBufferedFile& stream, const CWordRef& word);

    // The line of one sense, without its line end, as printf's
    // "%s\t%s\t%d\t%s\t%s\t%s\t%d\t%s\t%ld" would make it from: the entry
    // text, the translation (alternative text), the part of speech, the
    // attribute specifications' text, the comment (form text), the root,
    // the tag, the origin (the entry's own text) and the time stamp (its
    // second number). The entry text is the phrase (note text) with every
    // "~" replaced by the root, scanning left to right and going on after
    // the inserted root; the root itself when there is no phrase.
    static CDynString LifLine(const CDictEntryRef& sense);

    // True when no text field of `sense` holds a TAB, CR, LF or zero byte.
    static bool CanWrite(const CDictEntryRef& sense);

    // The same three for lines given by their fields. WriteLines writes
    // nothing and fails when one of `lines` cannot be written.
    static CDynString LifLine(const LifLineFields& fields);
    static bool CanWrite(const LifLineFields& fields);
    static bool WriteLines(CBufferedFile& stream, std::span<const LifLineFields> lines);
};
