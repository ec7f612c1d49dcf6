/*
 * Turns the readings held in prototype_ into translation choices. For a word without groups, plain
 * readings become candidates and readings that carry a note go to the caller's scan-token list;
 * when no candidate results, the word's own text becomes a literal choice. A word with groups is
 * treated as a compound: each group gives a choice, and these are either joined into a single
 * candidate or returned side by side. Groups are ranges of positions in prototype_, so the order
 * of its readings must hold while choices are built.
 */
#include <cstdint>

#include "model/access_path.h"
#include "morphology/scan_token.h"
#include "morphology/scan_token_list.h"
#include "morphology/word_analyzer_body.h"
#include "morphology/word_readings.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/word_variants.h"

namespace {

// A reading that may become a candidate: not marked, no phrase, and with a
// translation.
bool IsUsable(const CWordRef& word, std::uint8_t index) {
    return word.IsEntryMarked(index) == 0 && !word.EntryHasNote(index) &&
           word.GetEntryAltText(index).GetLength() != 0;
}

void MarkTrue(CTransChoiceRef& choice, std::int32_t attribute) {
    choice.SetSynthAttr(CAccessPath(), attribute, CAttrValue(kValueTrue));
}

// The part of speech that heads a compound: that of the last group's first
// reading that may serve; for German, a capital makes the head a noun, and
// a noun head gives way to another part of speech of the same group.
std::uint8_t HeadPartOfSpeech(const CWordRef& word, const CDynString& text, std::int32_t language) {
    // The count is lowered by one before use, so the word must have at least one group;
    // BuildChoiceList returns before this call when there is none.
    const CGroupReadings last = ReadingsOf(word, word.GetPairCount() - 1);
    std::uint8_t head = 0;
    bool headFound = false;
    for (std::uint32_t i = last.first; i < last.end; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        if (word.IsEntryMarked(index) != 0 || word.EntryHasNote(index)) {
            continue;
        }
        const std::uint8_t partOfSpeech = word.GetEntryAt(index).GetPartOfSpeech();
        if (!headFound) {
            head = partOfSpeech;
            headFound = true;
        } else if (partOfSpeech != head) {
            // The first reading that differs from the head settles the matter. In German, noun
            // then verb gives the verb for a lower-case text and the noun for a capitalised one;
            // adjective then verb in lower case stays adjective. When all readings agree, the
            // capital is not consulted.
            if (!IsGermanCode(language)) {
                return head;
            }
            if (HasInitialCapital(text)) {
                return kPosNoun;
            }
            return head == kPosNoun ? partOfSpeech : head;
        }
    }
    return head;
}

} // namespace

CTransProxy CWordAnalyzerBody::PairCandidate(std::uint8_t index) {
    return ReadingPair(prototype_.GetEntryAt(index), GetLanguage(), GetOtherLanguage());
}

// The choice has no candidates when none of the group's readings is usable.
CTransChoiceRef CWordAnalyzerBody::GroupChoice(std::uint32_t group) {
    CTransChoiceRef choice;
    const CGroupReadings readings = ReadingsOf(prototype_, group);
    for (std::uint32_t i = readings.first; i < readings.end; ++i) {
        if (IsUsable(prototype_, static_cast<std::uint8_t>(i))) {
            choice.AddCandidate(PairCandidate(static_cast<std::uint8_t>(i)));
        }
    }
    return choice;
}

void CWordAnalyzerBody::AddScanToken(std::uint8_t index, CScanTokenListRef& context) {
    const CDynString detail = prototype_.GetEntryAt(index).GetNoteText();
    const CDynString pattern = detail + ":" + prototype_.GetEntryAltText(index);
    // A verb's phrase is met with the verb in any of its forms, so its
    // words match by root.
    const std::uint8_t byRoot = prototype_.GetEntryPartOfSpeech(index, false) == kPosVerb ? 1 : 0;
    // Built before SetReadingRoot below, so the token is given the root that the reading came
    // with.
    CScanToken token(GetLanguage(), prototype_.GetEntryRoot(index),
                     prototype_.GetEntryPartOfSpeech(index, true), prototype_.GetEntryTag(index),
                     pattern, CTransChoiceRef(), byRoot);
    // Joins the first left_count items with blanks to make the reading's new root. If the items
    // run out early, the partial text is dropped and the whole note text becomes the root.
    CDynString head;
    for (std::uint8_t item = 0; item < token.left_count; ++item) {
        if (!token.NextItem()) {
            head.Empty();
            break;
        }
        head.AppendChar(' ');
        head.Append(token.ItemText());
    }
    head.TrimLeft(' ');
    head.TrimRight(' ');
    SetReadingRoot(prototype_, index, head.GetLength() != 0 ? head : detail);

    // This follows SetReadingRoot so that the token is given the reading with its new root.
    token.SetReading(prototype_.GetEntryAt(index), GetOtherLanguage());
    CScanTokenList* list = context.Edit();
    if (list == nullptr) {
        return;
    }
    list->Append(token);
}

// True only when a plain reading became a candidate. Readings sent to the scan list do not count,
// so a word that has nothing else still gets a literal choice in BuildChoice.
bool CWordAnalyzerBody::AddReadingCandidates(CTransChoiceRef& choice, CScanTokenListRef* context) {
    bool added = false;
    for (std::uint8_t i = 0; i < prototype_.GetEntryCount(); ++i) {
        if (prototype_.IsEntryMarked(i) != 0 ||
            prototype_.GetEntryPartOfSpeech(i, true) == kPosNote) {
            continue;
        }
        if (!prototype_.EntryHasNote(i)) {
            if (prototype_.GetEntryAltText(i).GetLength() != 0) {
                choice.AddCandidate(PairCandidate(i));
                added = true;
            }
            continue;
        }
        const std::uint8_t own = prototype_.GetEntryPartOfSpeech(i, false);
        if (own != kPosPhrase && context != nullptr) {
            AddScanToken(i, *context);
        }
    }
    return added;
}

CTransChoiceRef CWordAnalyzerBody::BuildChoice(CScanTokenListRef* context) {
    CTransChoiceRef choice;
    if (prototype_.GetPairCount() != 0) {
        CTransProxy compound;
        for (std::uint32_t g = 0; g < prototype_.GetPairCount(); ++g) {
            compound.AppendCompound(GroupChoice(g));
        }
        choice.AddCandidate(compound);
        return choice;
    }
    if (!AddReadingCandidates(choice, context)) {
        choice = LiteralChoice(prototype_.GetExtText(), false);
    }
    return choice;
}

CTransChoiceArray CWordAnalyzerBody::BuildChoiceList(const CDynString& word, std::uint8_t,
                                                     CScanTokenListRef* context) {
    CTransChoiceArray choices;
    if (prototype_.GetPairCount() == 0) {
        choices.Add(BuildChoice(context));
        return choices;
    }
    // Decides the shape of the result. A German word of three groups headed by an adjective gives
    // one choice with one joined candidate; headed by a noun, it gives three choices, one for each
    // group.
    const bool compoundMode = IsGermanCode(GetLanguage()) &&
                              HeadPartOfSpeech(prototype_, word, GetLanguage()) != kPosNoun;
    CTransProxy compound;
    for (std::uint32_t g = 0; g < prototype_.GetPairCount(); ++g) {
        const CGroupReadings readings = ReadingsOf(prototype_, g);
        const auto first = static_cast<std::uint8_t>(readings.first);
        CTransChoiceRef choice;
        // The range test comes first because an empty group has no reading at `first`. A first
        // reading with part of speech 0 makes the group a literal, marked as an unknown word.
        if (readings.first < readings.end && prototype_.GetEntryAt(first).GetPartOfSpeech() == 0) {
            choice = LiteralChoice(prototype_.GetEntryAltText(first), false);
            MarkTrue(choice, kAttrUnknownWord);
        } else {
            choice = GroupChoice(g);
        }
        if (compoundMode) {
            compound.AppendCompound(choice);
        } else {
            MarkTrue(choice, kAttrIsFromCompound);
            choices.Add(choice);
        }
    }
    if (compoundMode) {
        CTransChoiceRef choice;
        choice.AddCandidate(compound);
        choices.Add(choice);
    }
    return choices;
}
