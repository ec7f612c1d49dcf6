// Where typing ends a sentence, and which words are abbreviations.

#include "core/char_tables.h"
#include "core/lang_string.h"
#include "core/language_table.h"
#include "documents/project_document.h"
#include "documents/sentence_codes.h"
#include "engine/interface/mt_api.h"

namespace {

// A letter after which a sentence mark ends a sentence: 'A' to 'Z', 'a' to
// 'z' and their accented forms, so that "É" breaks as "E" does.
bool IsBreakLetter(char c) {
    // The cast comes first because plain char may be signed, and an accented letter would then be
    // passed on as a negative number.
    const unsigned char base = BaseLetterOf(static_cast<unsigned char>(c));
    return (base >= 'A' && base <= 'Z') || (base >= 'a' && base <= 'z');
}

// The character at `position`; 0 outside the text.
char CharOf(const CDynString& text, std::int64_t position) {
    // Signed 64-bit positions let IsSentenceBreak ask for p - 1 or p + 1 at either edge without
    // wrapping. The 0 returned there equals neither a blank, a quote nor a tab.
    return position >= 0 && position < text.GetLength()
               ? text.CharAt(static_cast<std::uint32_t>(position))
               : '\0';
}

// The position before the blanks that end at `position` (included).
std::int64_t SkipBlanksBack(const CDynString& text, std::int64_t position) {
    while (position > 0 && CharOf(text, position) == ' ') {
        --position;
    }
    return position;
}

} // namespace

bool CProjectDocument::IsAbbreviation(const CDynString& word) {
    const LanguagePairRef& owner = GetOwner();
    if (owner.IsEmpty()) {
        return false;
    }
    CEngineInterface* engine = owner.GetEngine();
    // The list is fetched again only when the engine or the session has changed, as InsertSource
    // may ask many times for one pasted text.
    if (abbreviations_engine_ != engine || abbreviations_session_ != owner.GetSession()) {
        abbreviations_ = engine->GetAbbreviations(owner.GetSession());
        abbreviations_engine_ = engine;
        abbreviations_session_ = owner.GetSession();
    }
    const std::int32_t language = LanguageOfLangId(engine->SessionSourceLang(owner.GetSession()));
    const CDynString key = MakeEntryKey(word, language);
    for (std::uint32_t i = 0; i < abbreviations_.GetCount(); ++i) {
        if (abbreviations_.GetAt(i) == key) {
            // Being listed is not enough: the first match hands the decision to the owner's
            // IsAbbr.
            return owner.IsAbbr(word);
        }
    }
    return false;
}

// `text` must already hold `c` at `position`. On true, `position` is where the new sentence
// starts; if it is left unchanged, `c` itself opens that sentence.
bool CProjectDocument::IsSentenceBreak(const CDynString& text, std::uint32_t& position, char c) {
    const std::int64_t p = position;
    if (p == 0) {
        return false;
    }
    const char next = CharOf(text, p + 1);
    if (c == '\t') {
        position += 1;
        return true;
    }
    if (c == '.' && next == ' ') {
        if (IsAbbreviation(WordEndingAt(text, position))) {
            return false;
        }
        position += 1;
        return true;
    }
    if (IsSentenceMark(c) && (next == ' ' || next == '"')) {
        // A closing quote stays with its sentence: when the mark typed at 4 gives `Stop!"`, the
        // split is at 6.
        position += next == ' ' ? 1 : 2;
        return true;
    }
    if (c == '"') {
        if (!IsSentenceMark(CharOf(text, SkipBlanksBack(text, p - 1)))) {
            return false;
        }
        position += 1;
        return true;
    }
    // From here on the break falls before `c`. A blank may follow other blanks, but a letter must
    // stand directly behind the mark.
    if (c != ' ' && !(IsBreakLetter(c) && IsSentenceMark(CharOf(text, p - 1)))) {
        return false;
    }
    const std::int64_t q = SkipBlanksBack(text, p - 1);
    const char before = CharOf(text, q);
    if (before == '.') {
        const CDynString word = WordEndingAt(text, static_cast<std::uint32_t>(q));
        return word.GetLength() > 1 && !IsAbbreviation(word);
    }
    if (before == '"') {
        return IsSentenceMark(CharOf(text, SkipBlanksBack(text, q - 1)));
    }
    return IsSentenceMark(before) || before == '\t';
}
