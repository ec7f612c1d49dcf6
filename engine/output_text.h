#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/dyn_string.h"
#include "core/option_settings.h"
#include "model/contraction_map.h"
#include "model/sentence_record_ref.h"

// How the output pieces of a sentence become text, shared by the text
// translation and the document translation's markup.

// A piece before which no blank goes (",", ")", "\062", ...).
bool IsNoBlankBefore(const CDynString& piece);
// A piece after which no blank goes ("(", "$", "\060", ...).
bool IsNoBlankAfter(const CDynString& piece);
// Appends `piece` to `text`; a hyphen with a double quote or an
// apostrophe, in either order, is appended as the quote alone.
void AppendOutputPiece(CDynString& text, const CDynString& piece);

// What goes around each unfound word, from the value of the option
// "Unfound Word Marker" in `settings`: "*" before it for "*", "[" and "]"
// around it for "[]", nothing for any other value.
struct CUnfoundWordMarker {
    CDynString opening;
    CDynString closing;
};
CUnfoundWordMarker UnfoundWordMarker(const COptionSettings& settings);

// Whether a word touched its neighbours in the source with no blank
// between them: no blank goes on a joined side.
struct CWordJoins {
    bool before = false;
    bool after = false;
};

// Writes a translation's words one after another as MDF text: each word
// escaped (EscapeMdfText), a blank before it unless the word before forbids
// one after it or the word itself one before it, or a join of either says
// no blank, the codes given for it in front of it, and each run of literal
// words between "<cz1l1>" and "<cz1l0>", each such word between the
// marker's opening and closing.
class CMarkupWordWriter {
public:
    CMarkupWordWriter() = default;
    explicit CMarkupWordWriter(const CUnfoundWordMarker& marker) : marker_(marker) {}

    void AddWord(const CDynString& word, const CDynString& codes, bool literal,
                 CWordJoins joins = {});
    // Appends `kept`, MDF text written as it stands (the codes of characters
    // the engine did not see), after `codes`, as a word that is never
    // literal: a literal run before it is closed.
    void AddKept(const CDynString& kept, const CDynString& codes, CWordJoins joins);
    // The text written. A literal run still open is closed, so that the
    // marking ends with its sentence and does not run on into what follows.
    CDynString Finish() const;

private:
    CUnfoundWordMarker marker_;
    CDynString text_;
    bool blank_due_ = false;
    bool previous_literal_ = false;
};

// Which output positions came from a word record with the unknown-word
// flag: the position's entry in the sentence record's second contraction
// map names the record (the first one whose index B is that entry); a
// position that names no record is no unfound word. The records are indexed
// once, so that a sentence costs one pass over them, not one for each
// output piece.
class CUnfoundWords {
public:
    explicit CUnfoundWords(const CSentenceRecordRef& record);

    bool IsUnfound(std::uint32_t position) const;

private:
    CContractionMap map_;
    std::unordered_map<std::int32_t, bool> flags_;
};
