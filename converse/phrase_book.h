#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "converse/phrase_text.h"
#include "core/dyn_string.h"

// The phrase book: everyday sentences answered at once, between English
// and the five other languages, from the file "phrases.dat" (Windows-1252
// lines):
//
//   GROUP                       a group of phrases of one meaning
//   E:Good morning.|Good morning   a language's tag, then its phrases
//   S:Buenos días.                 separated by '|'; the first one is the
//                                  answer, the others are accepted too
//   (an empty line or the next GROUP ends the group)
//
// Tags are E, S, F, I, G and P, in either case. Lines outside a group are
// skipped. A line of an unknown tag ends the indexing of its group when
// it holds a '|', else only that line is skipped. The file is read whole
// at load and closed; a missing file gives a phrase book that answers
// nothing.
class PhraseBook {
public:
    // An empty phrase book.
    PhraseBook();
    // The phrase book of the file `name` in the core's file area `area`.
    PhraseBook(int area, const CDynString& name);

    // Whether the file was read.
    bool IsLoaded() const { return loaded_; }

    // The phrase of `sentence`'s group in the other language, for a
    // session translating from `source` to `target` (Windows language
    // identifiers): an English sentence is answered in the target
    // language, a sentence of another language in English when the target
    // is English. Empty when one of the two is not English, when the
    // sentence is no phrase of the source language (blanks at its end and
    // the case of its first letter do not count) or its group has no line
    // in the answer's language.
    std::string Answer(std::string_view sentence, std::int32_t source, std::int32_t target) const;

private:
    // A phrase in the index: its hash, where its text stands, and the
    // first line of its group.
    struct Entry {
        std::uint32_t hash = 0;
        std::uint32_t line = 0;
        std::uint32_t start = 0;
        std::uint32_t length = 0;
        std::uint32_t group = 0;
    };
    using Index = std::array<std::vector<Entry>, kPhraseBucketCount>;

    void IndexGroups();
    // Files the phrases of the tagged line `line` under its language.
    void AddLine(std::uint32_t line, int language, std::uint32_t group);
    std::string_view Text(const Entry& entry) const;
    // The group whose first line is `group`: the first phrase of its first
    // line in `language`.
    std::string GroupAnswer(std::uint32_t group, int language) const;

    bool loaded_ = false;
    std::vector<std::string> lines_;
    std::array<Index, kPhraseLanguageCount> indexes_;
};
