/*
 * Splits a compound into part words and gathers their readings in the result word, with one packed
 * pair of integers for each part. SplitCompound screens the text and starts a CompoundSplitter,
 * whose passes work from the front of the remainder: German seeks a headword that begins the key,
 * other languages cut at hyphens. Record stores the part and shortens the remainder until a part
 * uses it up. Finish then turns the placeholder reading at index 0 into the reading of the whole
 * compound, taking its grammar from the last part.
 */
#include "morphology/compound_splitting.h"

#include <array>
#include <cstdint>

#include "core/char_tables.h"
#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/attr_values.h"
#include "model/dict_entry_ref.h"
#include "model/feature_bits.h"
#include "morphology/word_analyzer_body.h"
#include "morphology/word_readings.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/services/word_chars.h"
#include "surface/word_variants.h"

namespace {

// The case class of a form written with a capital after its first letter.
constexpr std::uint8_t kCaseClassCapitals = 2;
// A remainder of at most this many key characters must hold a vowel.
constexpr std::uint32_t kShortRemainder = 4;
// The prefixes tried when no headword begins the remainder, in this order.
constexpr std::array<const char*, 4> kPrefixes = {"um", "un", "ig", "ar"};
// A byte of a reading-group record.
constexpr std::uint32_t kLargestGroupByte = 0xFF;

// Knows lower case only, so callers fold the letter first. The 's' in "Arbeitszimmer" is such a
// letter: it joins two parts and belongs to neither.
bool IsLinkingLetter(char c) {
    return c == 'e' || c == 's' || c == 'n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when `text` begins with `prefix`, exactly; an empty prefix begins
// nothing.
bool BeginsWith(const CDynString& text, const CDynString& prefix) {
    return prefix.GetLength() != 0 && text.StartsWith(prefix, CDynString::kExact);
}

// One run of SplitCompound over one word: the remainder R still to analyse
// as written, its key K, the compound's translation C and the part word P.
class CompoundSplitter {
public:
    CompoundSplitter(CWordAnalyzerBody& body, const CDynString& word, CAnalyzedWordRef& results)
        : body_(body), language_(body.GetLanguage()), word_(word), results_(results),
          remainder_(word), key_(MakeEntryKey(word, language_)),
          part_(body.GetLanguage(), body.GetOtherLanguage()) {
        // The unsigned type keeps letters above 0x7F from turning negative. A character without
        // case, such as a digit, equals its own upper case and so counts as a capital here.
        const auto first = static_cast<unsigned char>(word.CharAt(0));
        initial_capital_ = UpperCaseOf(first) == first;
    }

    bool Run();

private:
    // What a pass ends with.
    enum class Pass { kRecord, kNextPass, kFailed };
    // The kinds of failure, by what they do to the status and the readings.
    enum class Failure { kRefused, kPartLookUp, kPrefixLookUp, kSpecialForms, kHyphenPart };

    Pass GermanPass();
    Pass HyphenPass();
    // Steps G10 and G11 once the part's headword Q is known.
    Pass AcceptPart(const CDynString& headword);
    // Records the part that P holds; `last` tells whether it was the last.
    bool Record(bool& last);
    bool Finish();
    // Moves the status of the failure's handle and clears the readings as
    // its kind says; always false.
    bool Fail(Failure failure);
    Pass Failed(Failure failure) {
        Fail(failure);
        return Pass::kFailed;
    }

    // Remainder and key must change together, since parts are matched against the key but cut from
    // the remainder.
    void SetRemainder(const CDynString& remainder) {
        remainder_ = remainder;
        key_ = MakeEntryKey(remainder_, language_);
    }
    // Drops R's first character and, when a '-' follows, that too.
    void DropFirstCharacter() {
        CDynString remainder = remainder_;
        remainder.Delete(0, 1);
        if (remainder.CharAt(0) == '-') {
            remainder.Delete(0, 1);
        }
        SetRemainder(remainder);
    }
    // TryForm and AnalyzeWithFeatures of `key` into `word`.
    bool LookUpWhole(const CDynString& key, CAnalyzedWordRef& word) {
        // The features are analysed only when the form was found, so false covers a miss as well
        // as a failed analysis.
        return body_.TryForm(CLangString(key, language_), word) && body_.AnalyzeWithFeatures(word);
    }

    CWordAnalyzerBody& body_;
    const std::int32_t language_;
    const CDynString word_;
    CAnalyzedWordRef& results_;
    CDynString remainder_;
    CDynString key_;
    CDynString translation_;
    CAnalyzedWordRef part_;
    bool initial_capital_ = false;
    bool first_part_ = true;
    // Set when the part in hand covers all of the remainder; Record then treats it as the last
    // part, whatever its form.
    bool whole_remainder_ = false;
    // True from the dropping of a linking letter until a part is accepted, which prevents two
    // letters being dropped in a row.
    bool linking_ = false;
    // Handed to the look-ups of the parts, which may set it.
    std::uint8_t length_ = 0;
};

bool CompoundSplitter::Run() {
    // Reading 0 is reserved for the compound before any part is merged, so the parts' readings
    // start at index 1 and Finish can fill the slot.
    const CDictEntryRef provisional(word_, kPosNoun, 0, CAttrValues(0xFF), CFeatureBits(),
                                    CDynString(), CDynString(), CDynString());
    if (!results_.AddEntry(provisional)) {
        body_.TakeWordStatus(results_);
        return false;
    }
    for (;;) {
        const Pass pass = language_ == kLangGerman ? GermanPass() : HyphenPass();
        if (pass == Pass::kFailed) {
            return false;
        }
        // Only a linking letter was dropped, so there is no part to record yet.
        if (pass == Pass::kNextPass) {
            continue;
        }
        bool last = false;
        if (!Record(last)) {
            return false;
        }
        if (last) {
            return Finish();
        }
    }
}

CompoundSplitter::Pass CompoundSplitter::GermanPass() {
    const std::uint32_t keyLength = key_.GetLength();
    // A remainder such as "EN" or "ER" would pass the vowel test below, so it is refused first.
    if (keyLength == 2 && key_.CharAt(0) == 'E') {
        return Failed(Failure::kRefused);
    }
    if (keyLength <= kShortRemainder) {
        std::uint32_t vowelEnd = 0;
        // Keeps the end of the last vowel, not the first: "HAUS" has vowels at indexes 1 and 2, so
        // vowelEnd becomes 3 and is handed to the look-ups as the length.
        for (std::uint32_t i = 0; i < keyLength; ++i) {
            const unsigned char base =
                LowerCaseOf(BaseLetterOf(static_cast<unsigned char>(key_.CharAt(i))));
            if (base == 'a' || base == 'e' || base == 'i' || base == 'o' || base == 'u') {
                vowelEnd = i + 1;
            }
        }
        if (vowelEnd == 0) {
            return Failed(Failure::kRefused);
        }
        length_ = static_cast<std::uint8_t>(vowelEnd);
    }

    part_.ClearEntries();
    std::uint32_t digits = 0;
    while (IsDigit(key_.CharAt(digits))) {
        ++digits;
    }
    // A leading run of digits is a part by itself, with its own text as the entry and no look-up.
    if (digits != 0) {
        part_.AddEntryFromText(key_.Mid(0, digits));
        return Pass::kRecord;
    }

    // From the second part on, the whole remainder is tried as one word before a shorter headword
    // is sought, so a known word is not cut further.
    if (!first_part_) {
        if (LookUpWhole(key_, part_)) {
            CDynString root = part_.GetEntryRoot(0);
            CLangString form(root, language_);
            // The order matters: this call rewrites the form into its key, and the comparison with
            // the remainder's key after it relies on that.
            if (!IsCapitalsPartWithoutHyphen(form, key_) &&
                body_.TestSpecialForms(part_, form.GetText() == key_, false)) {
                whole_remainder_ = true;
            }
        }
        if (body_.GetStatus() != 0) {
            return Pass::kFailed;
        }
        if (whole_remainder_) {
            CLangString form(part_.GetEntryRoot(0), language_);
            if (IsCapitalsPartWithoutHyphen(form, key_) ||
                !body_.TestSpecialForms(part_, form.GetText() == key_, first_part_)) {
                return Failed(Failure::kSpecialForms);
            }
            linking_ = false;
            return Pass::kRecord;
        }
    }

    part_.ClearEntries();
    const CDynString lookup =
        first_part_ ? key_.Mid(0, body_.GetFirstPartLimit()) : CDynString(key_);
    if (!body_.LookUpVariant(lookup, length_, part_)) {
        return Failed(Failure::kPartLookUp);
    }
    CDynString headword = part_.GetEntryRoot(0);
    if (headword.GetLength() == 0 && body_.AddHyphenPrefix(word_, remainder_, length_, part_)) {
        headword = part_.GetEntryRoot(0);
    }
    CLangString written(headword, language_);
    // A headword with inner capitals that no hyphen follows does not count, and emptying it sends
    // the search on to the prefixes.
    if (IsCapitalsPartWithoutHyphen(written, key_)) {
        headword.Empty();
    }
    headword = MakeEntryKey(headword, language_);
    if (first_part_) {
        // The body keeps this limit, so it outlasts the splitter: a headword of 7 key characters
        // makes a later first-part search look at 7 at most.
        body_.SetFirstPartLimit(headword.GetLength());
    }
    if (!BeginsWith(key_, headword)) {
        for (const char* prefix : kPrefixes) {
            // The prefixes are compared with the remainder as written, so "um" does not match
            // "Um". All have two letters and differ, so at most one can match.
            if (!remainder_.StartsWith(CDynString(prefix), CDynString::kExact)) {
                continue;
            }
            part_.ClearEntries();
            if (!body_.LookUpVariant(CDynString(prefix).Upper(), length_, part_)) {
                return Failed(Failure::kPrefixLookUp);
            }
            if (part_.GetRoot().GetLength() == 0) {
                body_.AddHyphenPrefix(word_, remainder_, length_, part_);
            }
            break;
        }
        headword = part_.GetRoot();
    }
    return AcceptPart(headword);
}

// Accepts the part when its headword begins the key. Otherwise it drops a linking letter and asks
// for another pass, or refuses the word.
CompoundSplitter::Pass CompoundSplitter::AcceptPart(const CDynString& headword) {
    if (BeginsWith(key_, headword)) {
        CLangString root(part_.GetEntryRoot(0), language_);
        if (!IsCapitalsPartWithoutHyphen(root, key_)) {
            const bool rootIsKey = root.GetText() == key_;
            // A part may have been found only because a linking letter was read as its first
            // letter. With "szimmer" left, the 's' is dropped on trial, and "zimmer" becomes the
            // last part if it is known as a whole word.
            if (!first_part_ && key_.GetLength() > root.GetText().GetLength() &&
                remainder_.GetLength() >= 3 && !linking_ &&
                IsLinkingLetter(static_cast<char>(
                    LowerCaseOf(static_cast<unsigned char>(remainder_.CharAt(0)))))) {
                const CDynString remainder = remainder_;
                CDynString dropped = remainder_;
                dropped.Delete(0, 1);
                SetRemainder(dropped);
                linking_ = true;
                CAnalyzedWordRef rest(language_, body_.GetOtherLanguage());
                // The result is not needed, because the comparison of the root with the key below
                // decides.
                LookUpWhole(key_, rest);
                CLangString restRoot(rest.GetEntryRoot(0), language_);
                if (!IsCapitalsPartWithoutHyphen(restRoot, key_) && restRoot.GetText() == key_ &&
                    body_.TestSpecialForms(rest, true, false)) {
                    part_ = rest;
                    whole_remainder_ = true;
                } else {
                    // The trial failed, so the letter goes back and the part found before it
                    // stands.
                    SetRemainder(remainder);
                }
            }
            // A part taken over from the trial has already passed this test.
            if (!whole_remainder_ && !body_.TestSpecialForms(part_, rootIsKey, first_part_)) {
                return Failed(Failure::kSpecialForms);
            }
            linking_ = false;
            return Pass::kRecord;
        }
    }

    // No part begins the remainder here: at most one linking letter, never
    // before the first part, may be dropped before the next pass.
    remainder_.SetAt(0, static_cast<char>(LowerCaseOf(static_cast<unsigned char>(key_.CharAt(0)))));
    // Three characters are the least allowed, so that one is left even when a '-' goes along with
    // the letter.
    if (remainder_.GetLength() < 3 || first_part_ || linking_ ||
        !IsLinkingLetter(remainder_.CharAt(0))) {
        return Failed(Failure::kRefused);
    }
    DropFirstCharacter();
    linking_ = true;
    return Pass::kNextPass;
}

// Takes the text up to the next '-', or all of the remainder when there is none. A text that
// cannot be looked up becomes a part of its own, so an unknown word does not end the split.
CompoundSplitter::Pass CompoundSplitter::HyphenPass() {
    body_.SetFirstPartLimit(0);
    part_.ClearEntries();
    std::uint16_t hyphen = 0;
    const CDynString text = remainder_.FindChar('-', hyphen, CDynString::kExact, 0)
                                ? remainder_.Mid(0, hyphen)
                                : remainder_;
    if (!LookUpWhole(MakeEntryKey(text, language_), part_)) {
        part_.ClearEntries();
        part_.AddEntryFromText(text);
        // The translation of a part that no dictionary knows is its text.
        part_.SetEntryAltText(0, text + results_.GetEntryAltText(0));
    }
    if (body_.GetStatus() != 0) {
        return Failed(Failure::kHyphenPart);
    }
    return Pass::kRecord;
}

// Works out which stretch of the word and of the translation the part covers, shortens the
// remainder and merges the part's readings. Start and first reading must be taken before the steps
// that change them.
bool CompoundSplitter::Record(bool& last) {
    CDynString form = MatchingReadingForm(part_, remainder_);
    // With a leading '-' the form stays empty, so the cut below removes just the hyphen.
    if (form.GetLength() == 0 && remainder_.CharAt(0) != '-') {
        form = remainder_;
    }
    // Characters leave the remainder only at its front, so the difference in length is the
    // position: in "Haus-Boot", 9 characters less the 4 of "Boot" give 5. Dropped letters and
    // hyphens fall between the parts.
    const std::uint32_t start = word_.GetLength() - remainder_.GetLength();
    std::uint32_t length = form.GetLength();

    std::uint32_t translationStart = translation_.GetLength();
    const CDynString translation = part_.GetEntryDetail(0);
    // After "house", the part "boat" gives "house-boat": the start is 5, plus 1 for the '-', and
    // the length is 10 - 6 = 4. A closing '*' is cut from each part because Finish adds one for
    // the whole.
    if (translation_.GetLength() != 0) {
        translation_.AppendChar('-');
        translation_.Append(translation);
        ++translationStart;
    } else {
        translation_ = translation;
    }
    if (CharFromEnd(translation_, 0) == '*') {
        translation_.CutEnd(1);
    }
    const std::uint32_t translationLength = translation_.GetLength() - translationStart;

    last = whole_remainder_ || MakeEntryKey(form, language_) == key_;
    if (!last) {
        CDynString remainder = remainder_;
        remainder.Delete(0, form.GetLength());
        if (remainder.CharAt(0) == '-') {
            remainder.Delete(0, 1);
        }
        SetRemainder(remainder);
    } else {
        // The last part gets all that is left, even when its reading's form is shorter than the
        // remainder.
        length = remainder_.GetLength();
        if (first_part_) {
            // A word found in one piece is no compound.
            return Fail(Failure::kRefused);
        }
    }

    // The record holds bytes: a word whose parts lie beyond them is not
    // split rather than recorded wrongly.
    if (start > kLargestGroupByte || length > kLargestGroupByte ||
        translationStart > kLargestGroupByte || translationLength > kLargestGroupByte) {
        return Fail(Failure::kRefused);
    }
    // The count before the merge is the index of the part's first reading.
    const std::uint32_t firstReading = results_.GetEntryCount();
    const std::uint32_t readings = part_.GetEntryCount();
    if (!results_.MergeEntriesFrom(part_)) {
        return Fail(Failure::kRefused);
    }
    first_part_ = false;
    // One byte for each value, lowest first: start 5, length 4, translation start 6 and
    // translation length 4 pack to 0x04060405. If the part adds one reading at index 2, the second
    // integer is 0x00020102.
    const auto low = static_cast<std::int32_t>(start | (length << 8) | (translationStart << 16) |
                                               (translationLength << 24));
    const auto high =
        static_cast<std::int32_t>(firstReading | (readings << 8) | (firstReading << 16));
    // A true result means here that the pair could not be added.
    if (results_.AddPair(low, high)) {
        body_.SetStatus(kStatusOutOfMemory);
        return Fail(Failure::kRefused);
    }
    return true;
}

// Builds the compound's own reading. Part of speech, tag, attributes and features come from the
// first reading of the last part, which is still held in part_.
bool CompoundSplitter::Finish() {
    translation_.AppendChar('*');
    std::uint8_t partOfSpeech = part_.GetEntryPartOfSpeech(0, true);
    const std::uint8_t tag = part_.GetEntryTag(0);
    CAttrValues attributes = part_.GetEntryAttributes(0);
    CFeatureBits features = part_.GetEntryFeatures(0);
    // A suffix has no part of speech to pass on, so one is chosen with the help of the word's
    // initial capital.
    if (partOfSpeech == kPosSuffix) {
        attributes = CAttrValues(0xFF);
        SuffixPartOfSpeech(initial_capital_, partOfSpeech, features);
    }
    const CDictEntryRef compound(word_, partOfSpeech, tag, attributes, features, translation_,
                                 CDynString(), CDynString());
    if (!results_.SetEntryAt(0, compound) || results_.RestHaveNoPartOfSpeech()) {
        return Fail(Failure::kRefused);
    }
    results_.SelectEntryAt(0);
    results_.SetExtText(word_);
    return true;
}

// Each kind clears the gathered readings; they differ in the handle whose status is taken. The two
// look-up kinds take one only when the body's status is still 0, so an earlier error is kept.
bool CompoundSplitter::Fail(Failure failure) {
    switch (failure) {
    case Failure::kRefused:
        body_.TakeWordStatus(results_);
        break;
    case Failure::kPartLookUp:
        if (body_.GetStatus() == 0) {
            body_.TakeWordStatus(part_);
        }
        break;
    case Failure::kPrefixLookUp:
        if (body_.GetStatus() == 0) {
            body_.TakeWordStatus(results_);
        }
        break;
    case Failure::kSpecialForms:
        body_.TakeWordStatus(part_);
        break;
    case Failure::kHyphenPart:
        break;
    }
    results_.ClearEntries();
    return false;
}

} // namespace

// Applies the same conditions as SplitCompound but touches no word, so it can be asked beforehand.
bool CWordAnalyzerBody::MaySplitCompound(const CDynString& word) const {
    return word.GetLength() <= kLongestCompound &&
           (GetLanguage() == kLangGerman || word.ContainsChar('-', CDynString::kExact, 0)) &&
           CharFromEnd(word, 0) != '*' && !word.ContainsChar(' ', CDynString::kExact, 0);
}

bool CWordAnalyzerBody::SplitCompound(CLangString& text, CAnalyzedWordRef& word) {
    const CDynString given = text.GetText();
    if (given.GetLength() > kLongestCompound ||
        (GetLanguage() != kLangGerman && !given.ContainsChar('-', CDynString::kExact, 0))) {
        return false;
    }
    if (CharFromEnd(given, 0) == '*') {
        return false;
    }
    // The refusals above leave the caller's readings alone; from here on they are gone, even when
    // a space refuses the text.
    word.ClearEntries();
    if (given.ContainsChar(' ', CDynString::kExact, 0)) {
        return false;
    }
    return CompoundSplitter(*this, given, word).Run();
}

// Gives the form of the first reading that begins the text, or else the first form that is not
// empty. Marked readings and those with a note are passed over, so the result is empty when no
// others exist.
CDynString MatchingReadingForm(const CWordRef& word, const CDynString& text) {
    CDynString fallback;
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        if (word.IsEntryMarked(i) != 0 || word.EntryHasNote(i)) {
            continue;
        }
        const CDictEntryRef& entry = word.GetEntryAt(i);
        // The auxiliary text comes first, then the first listed form, then the root.
        CDynString form = entry.GetAuxText();
        if (form.GetLength() == 0) {
            const CTaggedTextList& items = FormsOf(entry);
            if (items.GetCount() != 0) {
                form = items.GetAt(0).text;
            }
        }
        if (form.GetLength() == 0) {
            form = entry.GetRoot();
        }
        if (fallback.GetLength() == 0) {
            fallback = form;
        }
        if (BeginsWith(text, form)) {
            return form;
        }
    }
    return fallback;
}

// Also replaces the form by its key, whatever the answer, so callers must copy a text they still
// need as written.
bool IsCapitalsPartWithoutHyphen(CLangString& form, const CDynString& text) {
    std::uint8_t caseClass = 0;
    std::uint8_t accentFlag = 0;
    CDynString accentPattern;
    // The case class must be read before the form is turned into its key, since it depends on the
    // capitals as written.
    SpellingVariantsFor(form, caseClass, accentFlag, accentPattern);
    form = CLangString(MakeEntryKey(form.GetText(), form.GetLanguage()), form.GetLanguage());
    // With the key "TV", the text "TVTURM" gives true and "TV-TURM" gives false, because there the
    // hyphen follows.
    return caseClass == kCaseClassCapitals &&
           !text.StartsWith(form.GetText() + '-', CDynString::kExact);
}
