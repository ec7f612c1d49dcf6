#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "dictionary/entry_forms.h"
#include "dictionary/entry_list.h"

constexpr std::uint8_t kNounCode = 1;
constexpr std::uint8_t kVerbCode = 3;
// The tag of a sense that does not inflect.
constexpr std::uint8_t kDoesNotInflect = 0xFF;

inline std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// A sense of `root` with its part of speech, tag (inflection class) and
// translation, by `initials` at `stamp`.
inline CEntryForms Sense(const char* root, std::uint8_t partOfSpeech, std::uint8_t tag,
                         const char* translation, const char* initials = "",
                         std::int32_t stamp = 0) {
    CEntryForms sense;
    sense.SetForm1(CDynString(root));
    sense.SetPartOfSpeech(partOfSpeech);
    sense.SetTag(tag);
    sense.SetForm2(CDynString(translation));
    sense.SetForm5(CDynString(initials));
    sense.SetNumber(stamp);
    return sense;
}

// An English-Spanish entry list of `senses`.
inline CEntryList ListOf(const std::vector<CEntryForms>& senses) {
    CEntryList list(9, 10);
    for (const CEntryForms& sense : senses) {
        list.GetEntryFormsList()->Add(sense);
    }
    return list;
}
