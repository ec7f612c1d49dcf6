#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/language_table.h"

// A text tagged with its language, for accent-free matching of words.
class CLangString {
public:
    CLangString() = default;
    CLangString(CDynString text, std::int32_t language)
        : text_(std::move(text)), language_(language) {}
    virtual ~CLangString() = default;

    const CDynString& GetText() const { return text_; }
    std::int32_t GetLanguage() const { return language_; }

    // At most `count` characters from `position`, in the same language.
    CLangString Mid(std::uint32_t position, std::uint32_t count) const;

    // Replaces the text by its accent-free form: German spells umlauts, Æ, Œ
    // and ß out ("Größe" → "Groesse"); every other language keeps one base
    // letter per character.
    virtual void RemoveAccents();

private:
    CDynString text_;
    std::int32_t language_ = kLangDefault;
};

// The key under which every dictionary files a text (a headword, a root, a
// word to look up): the text made accent-free in `language`
// (CLangString::RemoveAccents, which for German also spells letters out, ß
// as "ss"), then upper case. Nothing else changes: blanks stay, and the
// text is not cut here. A word's root key has the same form, so that a
// record's key is the key of the roots it holds.
CDynString MakeEntryKey(const CDynString& text, std::int32_t language);

// The two texts joined, in a's language.
CLangString operator+(const CLangString& a, const CLangString& b);
