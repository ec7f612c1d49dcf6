/*
 * Looks words up in the dictionaries and completes what is found. LookUpForm takes the longest
 * path: it makes a key, tries it, then tries the text without an enclitic and, for English, with
 * other spellings, and passes a hit to AnalyzeWithFeatures, which puts the headword's readings in
 * place of a reference to it. A miss and a failure both come back as false and only a nonzero
 * status tells them apart, so GetStatus is tested before another attempt is made. Statuses of the
 * dictionaries and word handles are moved into the analyzer's own for that purpose.
 */
#include <array>
#include <cstdint>

#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "model/dict_entry_ref.h"
#include "morphology/inflection/inflector.h"
#include "morphology/word_analyzer_body.h"
#include "morphology/word_readings.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// British spellings and their American forms, tried on an English key in
// this order, each on the key as the rows before it left it.
struct SpellingVariant {
    // Because the changes add up, COLOURISE first becomes COLORISE and, if that is not found,
    // COLORIZE.
    const char* from;
    const char* to;
};
constexpr std::array<SpellingVariant, 5> EnglishSpellingVariants = {{
    {"OUR", "OR"},
    {"ISE", "IZE"},
    {"RED", "ERED"},
    {"RED", "ERRED"},
    {"RE", "ER"},
}};

// The parts of speech that a part of a compound may have, in the order
// they are tried.
constexpr std::array<std::uint8_t, 7> kSpecialForms = {
    kPosNoun, kPosAdjective, kPosVerb, kPosAdverb, kPosPrefix, kPosSuffix, kPosQuantifier,
};

// The translation text of a reference reading begins with this.
constexpr char kReferenceMark = '@';

bool EndsWith(const CDynString& text, char character) {
    // The length is tested first because 0 - 1 would wrap round to a huge position in unsigned
    // arithmetic.
    const std::uint32_t length = text.GetLength();
    return length != 0 && text.CharAt(length - 1) == character;
}

bool HasBlank(const CDynString& text) {
    return text.ContainsChar(' ', CDynString::kExact, 0);
}

// The first position of `character` in `text`; false when it has none.
bool Position(const CDynString& text, char character, std::uint32_t& position) {
    // FindChar reports a 16-bit position, so it is received here and widened; the caller's
    // variable stays untouched when nothing is found.
    std::uint16_t found = 0;
    if (!text.FindChar(character, found, CDynString::kExact, 0)) {
        return false;
    }
    position = found;
    return true;
}

bool IsReference(const CDynString& translation) {
    return translation.CharAt(0) == kReferenceMark;
}

// The form under which reading `index` counts as the same as a new
// reading whose look-up form is `lookup`: its look-up form, else (for a new
// reading without forms) its root or (with forms) its form items' texts,
// walked while they give `lookup`.
bool SameForm(const CWordRef& word, std::uint8_t index, const CDictEntryRef& added) {
    const CDictEntryRef& other = word.GetEntryAt(index);
    const CDynString lookup = added.GetAuxText();
    const CDynString otherLookup = other.GetAuxText();
    const CTaggedTextList& addedForms = FormsOf(added);
    if (addedForms.GetCount() == 0) {
        return (otherLookup.GetLength() != 0 ? otherLookup : other.GetRoot()) == lookup;
    }
    const CTaggedTextList& otherForms = FormsOf(other);
    CDynString form;
    for (std::uint32_t i = 0; i < addedForms.GetCount(); ++i) {
        // When the other reading has a look-up form, each turn compares that same text, so the
        // first turn settles the answer. Otherwise each of its form items, up to the number the
        // new reading has, must equal `lookup`.
        form = otherLookup.GetLength() != 0 ? otherLookup : otherForms.GetAt(i).text;
        if (!(form == lookup)) {
            return false;
        }
    }
    return true;
}

} // namespace

CWordBaseRef CWordAnalyzerBody::TemporaryWordFor(const CWordRef& word) const {
    // An empty handle would answer 999 for both languages, so the analyzer's own pair is used
    // instead.
    if (word.IsEmpty()) {
        return CWordBaseRef(GetLanguage(), GetOtherLanguage());
    }
    return CWordBaseRef(word.GetLanguage(), word.GetSecondLanguage());
}

void CWordAnalyzerBody::TakeDictionaryStatus() {
    const std::int32_t status = dictionaries_->TakeStatus();
    // Only a nonzero status is passed on, so a later success does not wipe out an earlier failure.
    if (status != 0) {
        SetStatus(status);
    }
}

void CWordAnalyzerBody::TakeWordStatus(CWordRef& word) {
    const std::int32_t status = word.TakeStatus();
    if (status != 0) {
        SetStatus(status);
    }
}

bool CWordAnalyzerBody::TryForm(const CLangString& form, CAnalyzedWordRef& word) {
    // LookUpKey leaves the word alone on a miss, so old readings are cleared here before the
    // generator sees it. The generator runs after a miss as well as after a hit, and its answer is
    // the result; only a failure stops before it.
    word.ClearEntries();
    const bool found = LookUpKey(form.GetText(), word);
    if (!found && GetStatus() != 0) {
        return false;
    }
    CTargetGenerator* generator = generator_.Get();
    return generator != nullptr && generator->AnalyzeForm(form, word);
}

bool CWordAnalyzerBody::LookUpKey(CDynString key, CAnalyzedWordRef& word) {
    if (dictionaries_ == nullptr) {
        return false;
    }
    // The search fills a temporary word, and `word` is assigned only after a hit.
    CWordBaseRef found = TemporaryWordFor(word);
    if (!dictionaries_->FindEntry(key, &found)) {
        TakeDictionaryStatus();
        return false;
    }
    word.AssignFrom(found);
    word.SetExtText(key);
    spelling_rules_.ApplySpellingPatterns(word);
    return true;
}

bool CWordAnalyzerBody::LookUpPrefix(CDynString key, std::uint8_t& length, CAnalyzedWordRef& word) {
    if (dictionaries_ == nullptr) {
        length = 0;
        return false;
    }
    CWordBaseRef found = TemporaryWordFor(word);
    if (!dictionaries_->FindLongestPrefix(key, &length, &found)) {
        TakeDictionaryStatus();
        return false;
    }
    word.AssignFrom(found);
    spelling_rules_.ApplySpellingPatterns(word);
    return true;
}

bool CWordAnalyzerBody::LookUpVariant(CDynString text, std::uint8_t& length,
                                      CAnalyzedWordRef& word) {
    // Only a failure ends the attempt. After a plain miss the method goes on with the readings
    // that the word already has and the first `length` characters as its text.
    if (!LookUpPrefix(text, length, word) && GetStatus() != 0) {
        return false;
    }
    word.SetExtText(text.Mid(0, length));
    return AnalyzeWithFeatures(word);
}

bool CWordAnalyzerBody::DictionaryContains(const CDynString& key) {
    if (dictionaries_ == nullptr) {
        return false;
    }
    const bool contained = dictionaries_->Contains(key);
    // Taken whatever the answer is, since a false may come from a failure and not from an absent
    // key.
    TakeDictionaryStatus();
    return contained;
}

bool CWordAnalyzerBody::LookUpForm(CLangString& text, CAnalyzedWordRef& word) {
    const CDynString given = text.GetText();
    // Refuses a text that has a blank and ends in a star, such as "ab c*", and one enclosed in
    // square brackets; "abc*" goes on to the look-up.
    if ((EndsWith(given, '*') && HasBlank(given)) ||
        (given.CharAt(0) == '[' && EndsWith(given, ']'))) {
        return false;
    }
    CDynString key = MakeEntryKey(given, text.GetLanguage());
    bool found = TryForm(CLangString(key, text.GetLanguage()), word);
    CDynString split;
    if (!found) {
        if (GetStatus() != 0) {
            return false;
        }
        // Works on a copy, so the caller's text changes only when an enclitic was really split
        // off.
        CLangString stripped = text;
        if (TryStripEnclitic(stripped, split, word)) {
            text = stripped;
            found = true;
        }
    }
    if (GetLanguage() == kLangEnglish) {
        for (std::uint32_t row = 0; !found && row < EnglishSpellingVariants.size(); ++row) {
            const CDynString from(EnglishSpellingVariants[row].from);
            std::uint16_t at = 0;
            if (!key.Find(from, at, CDynString::kExact, 0, -1, true)) {
                continue;
            }
            key.Delete(at, from.GetLength());
            key.Insert(at, CDynString(EnglishSpellingVariants[row].to));
            found = TryForm(CLangString(key, text.GetLanguage()), word);
            // Tested after every attempt, so that a failure is not taken for a miss and followed
            // by the next spelling.
            if (GetStatus() != 0) {
                return false;
            }
        }
    }
    if (!found || !AnalyzeWithFeatures(word)) {
        return false;
    }
    // Set only now because AnalyzeWithFeatures reads this text as the form wanted from a
    // reference, and until then it must be the text left by the look-up. `split` is empty when
    // nothing was stripped.
    word.SetExtText(given);
    word.SetExtText2(split);
    return true;
}

bool CWordAnalyzerBody::TryStripEnclitic(CLangString& text, CDynString& split,
                                         CAnalyzedWordRef& word) {
    const CDynString given = text.GetText();
    CLangString clitic;
    if (!EndsWith(given, '*') && !HasBlank(given) &&
        StripEncliticOrDiminutive(word, text, clitic)) {
        split = clitic.GetText();
        return true;
    }
    split.Empty();
    return false;
}

bool CWordAnalyzerBody::AnalyzeWithFeatures(CAnalyzedWordRef& word) {
    CAnalyzedWordRef headword(GetLanguage(), GetOtherLanguage());
    CInflector* inflector = generator_.GetInflectorRef().Get();
    std::uint32_t i = 0;
    while (i < word.GetEntryCount()) {
        const auto index = static_cast<std::uint8_t>(i);
        CDynString translation = word.GetEntryAltText(index);
        if (!IsReference(translation)) {
            // A reading is passed over only when it is no reference. After an insertion `i` stays
            // where it is and the loop walks over the new readings; none of them is a reference,
            // so the expansion cannot feed itself.
            ++i;
            continue;
        }
        CDynString form = word.GetExtText();
        std::uint32_t comma = 0;
        if (Position(translation, ',', comma)) {
            // For "@go, went" the comma is at 3 and a blank follows, so the form starts at 5:
            // "went" is the form and "go" the headword. Without a comma the form is the word's own
            // text.
            const std::uint32_t start =
                translation.CharAt(comma + 1) == ' ' ? comma + 2 : comma + 1;
            form = translation.Mid(start, translation.GetLength());
            translation = translation.Mid(0, comma);
        }
        translation.Delete(0, 1);
        // Kept apart from the key because the headword's readings are compared by root with the
        // spelling as written in the reference.
        const CDynString spelled = translation;
        const CDynString key = MakeEntryKey(translation, GetLanguage());
        const CDynString formKey = MakeEntryKey(form, GetLanguage());

        const bool found = LookUpKey(key, headword);
        const bool applied = found && inflector != nullptr &&
                             inflector->CheckReadings(CLangString(formKey, GetLanguage()), headword,
                                                      CLangString(key, GetLanguage()));
        // Read now because the reference's position is overwritten below, while its root is still
        // needed for each inserted reading.
        const CDynString referenceRoot = word.GetEntryRoot(index);
        if (!applied) {
            if (GetStatus() != 0) {
                return false;
            }
            if (headword.GetStatus() != 0) {
                TakeWordStatus(headword);
                return false;
            }
            // The headword was not found or does not give the form. The reference is only marked,
            // so the positions used by this loop stay valid until the final RemoveMarked.
            word.SetEntryMark(index, 1);
            ++i;
            continue;
        }

        for (std::uint8_t j = 0; j < headword.GetEntryCount(); ++j) {
            // A headword reading that is itself a reference is not followed, and one with another
            // root belongs to a different word; both are left out.
            if (IsReference(headword.GetEntryAltText(j)) ||
                !(headword.GetEntryRoot(j) == spelled)) {
                headword.SetEntryMark(j, 1);
            }
        }
        RemoveMarked(headword);
        const std::uint32_t added = headword.GetEntryCount();
        if (added == 0) {
            break;
        }

        // The readings after the reference move up to make room.
        const std::uint32_t count = word.GetEntryCount();
        // One reference goes and `added` readings come. With 3 readings, the reference at 1 and 2
        // to add, `last` is 3: reading 2 moves to 3, and positions 1 and 2 take the new ones.
        // Going downwards keeps a reading from being overwritten before it has moved.
        const std::uint32_t last = count + added - 2;
        for (std::uint32_t k = last; k >= i + added; --k) {
            if (!word.CopyEntryFrom(static_cast<std::uint8_t>(k), word,
                                    static_cast<std::uint8_t>(k - added + 1))) {
                TakeWordStatus(word);
                return false;
            }
        }
        for (std::uint32_t j = 0; j < added; ++j) {
            SetLookupForm(headword, static_cast<std::uint8_t>(j), referenceRoot);
            const auto at = static_cast<std::uint8_t>(i + j);
            if (!word.CopyEntryFrom(at, headword, static_cast<std::uint8_t>(j))) {
                TakeWordStatus(word);
                return false;
            }
            const CDictEntryRef reading = word.GetEntryAt(at);
            // Looks only at the readings after the inserted block. One with the same surface, tag,
            // part of speech and form is marked, so the inserted reading is the one that stays.
            for (std::uint32_t k = last; k >= i + added; --k) {
                const auto later = static_cast<std::uint8_t>(k);
                const CDictEntryRef other = word.GetEntryAt(later);
                if (other.GetSurface() == reading.GetSurface() &&
                    other.GetTag() == reading.GetTag() &&
                    other.GetPartOfSpeech() == reading.GetPartOfSpeech() &&
                    SameForm(word, later, reading)) {
                    word.SetEntryMark(later, 1);
                }
            }
        }
    }
    RemoveMarked(word);
    return true;
}

bool CWordAnalyzerBody::TestSpecialForms(CWordRef& word, bool noPrefix, bool noSuffix) {
    for (const std::uint8_t partOfSpeech : kSpecialForms) {
        // With both flags set, prefixes are skipped but suffixes are still tried; noSuffix takes
        // effect only when noPrefix is false.
        if ((partOfSpeech == kPosPrefix && noPrefix) ||
            (partOfSpeech == kPosSuffix && (noSuffix && !noPrefix))) {
            continue;
        }
        // Stops at the first part of speech that can be selected, so a word with both a noun and a
        // verb reading is tried as a noun first.
        if (word.SelectEntry(partOfSpeech)) {
            return true;
        }
    }
    return false;
}

bool CWordAnalyzerBody::AddHyphenPrefix(const CDynString& text, const CDynString&,
                                        std::uint8_t& length, CWordRef& word) {
    std::uint32_t hyphen = 0;
    if (!Position(text, '-', hyphen)) {
        return false;
    }
    const CDynString prefix = text.Mid(0, hyphen);
    // For "ex-king" the prefix is "ex" and the length 2. A leading hyphen sets the length to 0 and
    // fails; without a hyphen the length is left unchanged.
    length = static_cast<std::uint8_t>(hyphen);
    if (prefix.GetLength() == 0) {
        return false;
    }
    // The literal reading's own translation is the prefix already; the
    // prefix goes in front of the translation that reading 0 had before.
    const CDynString earlier = word.GetEntryAltText(0);
    word.AddEntryFromText(prefix);
    word.SetEntryAltText(0, prefix + earlier);
    return true;
}
