/*
 * Finds the readings of a word and turns them into a translation choice. LookUp fills prototype_
 * from the cache, a form look-up or a compound split; AnalyzeWord then builds the choice from it
 * and adds the case marks. Both rely on the status as well: false from LookUp may mean an unknown
 * word or a failure, and only the status tells which. LookUpExact fills the caller's word instead,
 * without the cache or compound splitting.
 */
#include <cstdint>

#include "core/char_tables.h"
#include "core/lang_string.h"
#include "model/access_path.h"
#include "model/trans_choice.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/table_file.h"
#include "morphology/word_analyzer_body.h"
#include "morphology/word_readings.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Compound splitting goes on while the first part may be longer than this.
constexpr std::uint32_t kShortestFirstPart = 2;

void MarkTrue(CTransChoiceRef& choice, std::int32_t attribute) {
    choice.SetSynthAttr(CAccessPath(), attribute, CAttrValue(kValueTrue));
}

} // namespace

// On true, prototype_ holds the readings, including those that do not match a nonzero filter.
// Misses are cached whatever the filter, fresh hits only when it is 0.
bool CWordAnalyzerBody::LookUp(const CDynString& word, std::uint8_t initialPosition,
                               std::uint8_t filter) {
    bool found = cache_.Lookup(word, initialPosition, 0, prototype_);
    // An entry count of zero is how a remembered miss looks, so it answers false without a new
    // search.
    if (found && prototype_.GetEntryCount() == 0) {
        return false;
    }
    if (!found) {
        prototype_.ClearEntries();
        if (prototype_.GetStatus() != 0) {
            TakeWordStatus(prototype_);
            return false;
        }
        CLangString text(word, GetLanguage());
        if (LookUpForm(text, prototype_)) {
            found = SelectReadings(initialPosition, text, prototype_);
        } else {
            if (GetStatus() != 0) {
                return false;
            }
            first_part_limit_ = MakeEntryKey(word, GetLanguage()).GetLength();
            const bool maySplit = MaySplitCompound(word);
            while (maySplit && !found && first_part_limit_ > kShortestFirstPart) {
                // Each round starts from the whole word again, so nothing a failed split did to
                // the text carries over.
                text = CLangString(word, GetLanguage());
                const std::uint32_t limit = first_part_limit_;
                if (SplitCompound(text, prototype_)) {
                    found = SelectReadings(initialPosition, text, prototype_);
                }
                // The split may move the limit. Capping it at this round's value and then taking
                // one off makes it shrink each round, so the loop ends: from 7, a split that
                // leaves 5 gives 4 next, and one that leaves 9 gives 6.
                if (first_part_limit_ > limit) {
                    first_part_limit_ = limit;
                }
                if (first_part_limit_ != 0) {
                    --first_part_limit_;
                }
            }
            // An error during splitting must leave before the code below, which would cache it as
            // an unknown word.
            if (GetStatus() != 0) {
                return false;
            }
        }
        if (!found) {
            // A word that is not known stays unknown until the dictionaries
            // change: the rules ask again and again whether a word and the
            // one after it join, and every miss would split compounds anew.
            prototype_.ClearEntries();
            if (prototype_.GetStatus() == 0) {
                cache_.Insert(word, initialPosition, 0, prototype_);
            }
            return false;
        }
        if (filter == 0) {
            cache_.Insert(word, initialPosition, 0, prototype_);
            return true;
        }
    }
    if (filter == 0) {
        return true;
    }
    for (std::uint8_t i = 0; i < prototype_.GetEntryCount(); ++i) {
        if (prototype_.GetEntryPartOfSpeech(i, true) == filter) {
            return true;
        }
    }
    return false;
}

// Has the side effects of LookUp: prototype_ no longer holds the readings of the word looked up
// before.
bool CWordAnalyzerBody::IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                                    std::uint8_t filter) {
    return LookUp(word, initialPosition, filter);
}

CTransChoiceRef CWordAnalyzerBody::AnalyzeWord(const CDynString& word, std::uint8_t initialPosition,
                                               CScanTokenListRef* context) {
    bool capitalized = HasInitialCapital(word);
    const bool fullStop = word.ContainsChar('.', CDynString::kExact, 0);
    bool allCaps = word == word.Upper();

    const bool found = LookUp(word, initialPosition, 0);
    CTransChoiceRef choice;
    if (GetStatus() != 0) {
        return choice;
    }
    if (found) {
        if (table_file_ != nullptr && table_file_->PairFlag(GetLanguage(), GetOtherLanguage())) {
            const CTransChoiceArray choices = BuildChoiceList(word, initialPosition, context);
            if (choices.GetCount() != 0) {
                choice = choices.GetAt(0);
            }
        } else {
            choice = BuildChoice(context);
        }
        // Reads prototype_, so it must still hold the readings LookUp left for this word.
        if (initialPosition != 0 && capitalized) {
            ApplyDictionaryCase(capitalized, allCaps);
        }
        choice.SetSynthAttr(CAccessPath(), kAttrLiteralWord, CAttrValue(word));
        const CTransChoice* body = choice.GetBody();
        if (body != nullptr && body->GetCount() != 0 && body->GetCandidate(0).IsCompound()) {
            choice.SetSynthAttr(CAccessPath(), kAttrWord, CAttrValue(word));
        }
    } else {
        // An unknown "etc." or "x" gets the proper flag for its full stop or its single character,
        // even without a capital.
        choice = LiteralChoice(word, fullStop || capitalized || word.GetLength() == 1);
        MarkTrue(choice, kAttrUnknownWord);
    }
    if (capitalized) {
        MarkTrue(choice, kAttrCapitalized);
    }
    if (allCaps) {
        MarkTrue(choice, kAttrAllCaps);
    }
    return choice;
}

// Only clears flags. For "The" with the dictionary surface "the", capitalized is dropped; "THE"
// loses it too but keeps allCaps. "A" with the surface "a" loses both, since one capital letter
// does not show that the word was written in capitals. If every reading has a note, both flags
// stay as they were.
void CWordAnalyzerBody::ApplyDictionaryCase(bool& capitalized, bool& allCaps) const {
    // The dictionary's spelling of the first reading that is no phrase tells
    // whether the capital is the word's own.
    for (std::uint8_t i = 0; i < prototype_.GetEntryCount(); ++i) {
        if (prototype_.EntryHasNote(i)) {
            continue;
        }
        const CDynString surface = prototype_.GetEntryAt(i).GetSurface();
        const auto first = static_cast<unsigned char>(surface.CharAt(0));
        if (UpperCaseOf(first) != first) {
            capitalized = false;
            allCaps = allCaps && surface.GetLength() != 1;
        }
        return;
    }
}

// In form mode the normalized key is looked up and readings are selected by the text as written.
// Otherwise only readings whose root equals the text exactly are kept.
bool CWordAnalyzerBody::LookUpExact(const CDynString& text, CAnalyzedWordRef& word, bool formMode) {
    word.ClearEntries();
    SetStatus(0);
    CLangString written(text, GetLanguage());
    CLangString key(MakeEntryKey(text, GetLanguage()), GetLanguage());
    if (formMode) {
        return LookUpForm(key, word) && SelectReadings(0, written, word);
    }
    if (!LookUpKey(key.GetText(), word)) {
        return false;
    }
    // Marking first and removing afterwards keeps the indexes steady during the loop, and the
    // later steps see only the readings that remain.
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        if (!(word.GetEntryRoot(i) == text)) {
            word.SetEntryMark(i, 1);
        }
    }
    RemoveMarked(word);
    if (CInflector* inflector = generator_.GetInflectorRef().Get()) {
        inflector->SetClassAttributes(word, -1);
    }
    if (!AnalyzeWithFeatures(word)) {
        return false;
    }
    word.SetExtText(text);
    word.SetExtText2(CDynString());
    // A headword whose readings all had another root is not found.
    return word.GetEntryCount() != 0;
}

CTransChoiceRef CWordAnalyzerBody::LiteralChoice(const CDynString& text, bool proper) const {
    CTransChoiceRef choice;
    choice.Reset(
        CTransToken{text, kPosNoun, proper ? 1 : 0, text, GetLanguage(), GetOtherLanguage()});
    return choice;
}
