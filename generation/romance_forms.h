#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/dyn_string.h"
#include "generation/nominal_group.h"
#include "generation/pronoun_row.h"
#include "model/entry_ref.h"
#include "model/lex_entry_ref.h"
#include "model/node_ref.h"
#include "morphology/inflection/inflector_ref.h"

// The procedures that the Romance generators (Spanish, Portuguese, French,
// Italian) share. What differs between the languages only in values is
// data, a RomanceLanguage each.

// The inflector's tense codes of a verb.
enum RomanceTenseCode : std::uint8_t {
    kTensePresent = 1,
    kTensePast = 2,
    kTensePreterite = 3,
    kTenseImperfect = 4,
    kTenseFuture = 5,
    kTenseConditional = 6,
    kTenseInfinitive = 7,
    kTenseGerund = 29,
    kTensePastParticiple = 30,
};

// The moods of InflectFinite.
enum RomanceMood : std::uint8_t {
    kMoodNone = 0,
    kMoodIndicative = 1,
    kMoodSubjunctive = 2,
    kMoodImperative = 3,
    kMoodNegativeImperative = 4,
};

// A pair of codes: a "Tense" value and its tense code, or a tense code and
// its form group.
struct RomanceCodePair {
    std::int32_t from;
    std::uint8_t to;
};

// What sets one Romance language apart in the shared procedures.
struct RomanceLanguage {
    // "Tense" values with tense codes beyond those every language has.
    std::span<const RomanceCodePair> extra_tenses;
    // Tense codes with finite forms beyond those every language has.
    std::span<const RomanceCodePair> extra_finite_forms;
    // The pronoun table, in search order.
    std::span<const CPronounRow> pronouns;
    // Whether agreeing words other than nouns take form 5 (a verb 6) in the
    // fifth case, as nouns take form 5.
    bool fifth_case_for_agreeing_words;
    // Whether some nouns take a feminine plural in place of a masculine one
    // ("l'uovo", "le uova"), which every agreeing word then takes.
    bool feminine_plural_nouns = false;
};

// The person, number and gender a verb form agrees with, and whether a
// participle agrees.
struct VerbAgreement {
    // 1 to 6: first, second, third person singular, then plural.
    std::uint8_t person = 3;
    // 1 masculine, 2 feminine, 3 neuter.
    std::uint8_t gender = 1;
    // 1 singular, 2 plural.
    std::uint8_t number = 1;
    bool participle_agrees = false;
};

// The tense code of a "Tense" value; kTensePresent for the present and any
// value without a code.
std::uint8_t RomanceTenseCodeOf(std::int32_t tenseValue, const RomanceLanguage& language);
// The mood of a "Mood" value: the imperative (the negative one when
// `negative`), the indicative, the subjunctive; kMoodNone for any other
// value.
std::uint8_t RomanceMoodOf(std::int32_t moodValue, bool negative);

// The finite form of `text` for the tense code and mood, generated from
// `entry` (its tag byte the class): imperatives group 9 (the negative one
// in the singular for the second person), subjunctives 7 (present) or 8,
// the indicative by tense code, the gerund and the participle as
// InflectNonFinite. The text comes back unchanged for an infinitive, and
// without an inflector or inflection class.
CDynString InflectFinite(const CInflectorRef& inflector, const RomanceLanguage& language,
                         const CDynString& text, const CEntryRef& entry, std::uint8_t tenseCode,
                         std::uint8_t mood, const VerbAgreement& agreement);

// The gerund (kTenseGerund) or past participle (any other code) of `text`:
// group 1, form 1 for the gerund, else form 2, or, when the participle
// agrees, 2 or 3 (feminine) plus 2 in the plural.
CDynString InflectNonFinite(const CInflectorRef& inflector, const CDynString& text,
                            const CEntryRef& entry, std::uint8_t tenseCode,
                            const VerbAgreement& agreement);

// The second, short past participle of `text` (Portuguese "pago" beside
// "pagado") from group `group`, in the forms of InflectNonFinite's
// participle; empty when the verb's class has none.
CDynString InflectShortParticiple(const CInflectorRef& inflector, const CDynString& text,
                                  const CEntryRef& entry, std::uint8_t group,
                                  const VerbAgreement& agreement);

// The forms of address of CPronounRow::address, and of a node asking for
// a pronoun.
enum PronounAddress : std::uint8_t {
    kAddressPolite = 1,
    kAddressFamiliar = 2,
    kAddressEither = 3,
};

// What a pronoun node in a case other than the nominative, accusative,
// dative, reflexive and after a preposition gives.
enum class PronounOtherCase : std::uint8_t {
    kEmpty,
    kNominative,
};

// The text of the pronoun that the node stands for in its "Case", from the
// first row of the table with the node's person-number, a gender of 0 or
// the node's, and an address of kAddressEither or `address`
// (kAddressEither takes a row of any address); empty for an empty node or
// no row, and for another case as `otherCase` says.
CDynString PronounText(const CNodeRef& node, std::span<const CPronounRow> pronouns,
                       std::uint8_t address = kAddressEither,
                       PronounOtherCase otherCase = PronounOtherCase::kEmpty);

// `text` inflected as a nominal word of the entry's part of speech, agreeing
// with the "Case", "Number" and "Gender" of `agreement`. Words of other
// parts of speech, and every word without an inflector, come back
// unchanged; the empty text when the form does not exist.
CDynString InflectNominalWord(const CInflectorRef& inflector, const RomanceLanguage& language,
                              const CDynString& text, const CEntryRef& entry,
                              const CNodeRef& agreement);

// InflectNominalGroupWith (generation/nominal_group.h) with the Romance
// InflectNominalWord of the language as the inflection of each word, the
// text read as `style` says.
void InflectNominalGroup(const CInflectorRef& inflector, const RomanceLanguage& language,
                         const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer* analyzer,
                         const CWordAnalyzer* context,
                         const NominalGroupStyle& style = NominalGroupStyle());

// The label of value `valueIndex` of a part of speech: "Forms" for value 1
// of nouns, adjectives, demonstratives and possessive adjectives; for verbs
// the item of the inflector's label list of verbs; empty otherwise.
CDynString RomanceAttributeLabel(const CInflectorRef& inflector, std::uint8_t partOfSpeech,
                                 std::uint8_t valueIndex);
