#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "model/entry_ref.h"
#include "model/feature_bits.h"
#include "model/word_ref.h"
#include "morphology/inflection/inflection_tables.h"
#include "morphology/inflection/inflector_ref.h"

// A rule as FindRule weighs it (spelling_rules.cc).
struct CWeighedSpellingRule;

// The spelling patterns of one language: the spelling rules of its
// inflection tables, which give a reading without a tag the inflection
// class that its root, part of speech and features call for, and the
// default gender of nouns.
//
// A rule (CSpellingRuleRecord) has a text, a part of speech, a result tag
// and a suffix length (the final characters of a word that it covers). Its
// text is an optional condition, gender letters ended by a colon ("MF:";
// see GenderConditionHolds, morphology/inflection/coded_string_record.h),
// then a body:
//   ">1"      the whole word has one of the syllable shapes (MatchesShape);
//   ">2S"     the word has at least two vowel groups (CountVowelGroups,
//             morphology/inflection/vowel_groups.h);
//   "!" text  the word is exactly that text;
//   "-" or "=" and pattern elements, one per final character: a literal
//             character (exact), or "@" and a class letter: "c" a
//             consonant, "v" a vowel (by the lower case of the character's
//             base letter: "É" and "ü" are vowels), any other letter or
//             none any character.
// Other texts beginning with ">" are tried at every suffix length and can
// match only through a body after a colon.
//
// The set points into the rule records of the inflector it holds; without
// one it has no rules. When it takes the inflector it reads each rule's
// text once (CWeighedSpellingRule, spelling_rules.cc) and sorts the rules
// of each part of speech by the final characters they can match, so that
// FindRule weighs only the rules that may apply to a word's last
// character; the sorting never changes afterwards, so a set shared by
// several sessions answers each alike.
class CSpellingRules {
public:
    // The tag that FindRule gives when no rule applies.
    static constexpr std::uint8_t kNoRule = 0xFF;

    // No inflector, no rules.
    CSpellingRules();
    ~CSpellingRules();
    CSpellingRules(const CSpellingRules&) = delete;
    CSpellingRules& operator=(const CSpellingRules&) = delete;

    // Holds `inflector` (dropping the one held before) and uses its rules.
    void SetInflector(const CInflectorRef& inflector);
    const CInflectorRef& GetInflector() const { return inflector_; }

    // The result of the first rule for part of speech `partOfSpeech` that
    // applies to `word` with the features `features`, kNoRule when none
    // does. Longer suffixes are tried first (only the last 13 characters of
    // a word count); at one length the rules go in table order, a rule
    // whose suffix length is that length or whose text begins with ">". A
    // "!" rule applies only when its suffix length is the word's length, a
    // rule with a condition only when ConditionHolds.
    std::uint8_t FindRule(const CDynString& word, std::uint8_t partOfSpeech,
                          const CFeatureBits& features) const;
    // Gives every reading of `word` without a note text its tag and, for a
    // noun of a language other than English that has no gender, a gender:
    // masculine when its features hold 0x100000, else SetDefaultNounGender.
    // A reading whose tag is set keeps it; otherwise it takes the tag of the
    // reading before it when that has the same part of speech, else
    // FindRule on its root (kNoRule marks it as not inflected). True.
    bool ApplySpellingPatterns(CWordRef& word) const;

    // True when `ending` (final characters of a word) matches the rule
    // body `body` ("!" text, or "-" / "=" pattern elements); a body longer
    // than the ending matches when the ending is a prefix of what it
    // describes.
    static bool MatchPattern(const CDynString& ending, const CDynString& body);
    // True when `word`, compared character by character as it stands, has
    // one of the syllable shapes: for English (an inflector of language
    // 1000) "CVK", "CCVK", "VCLK", "VCCLK", "CVCit", "VCquVK" and "CVCCLK",
    // for every other language "CVCVC" and "VCCVC". "C" is any character
    // but "aeiou", "V" one of "aeiou", "K" any but "aeiouwxy", "L" one of
    // "aiu"; other letters stand for themselves.
    bool MatchesShape(const CDynString& word) const;
    // The condition of a rule text (GenderConditionHolds).
    static bool ConditionHolds(std::uint8_t partOfSpeech, const CFeatureBits& features,
                               const CDynString& text);

private:
    // No final-character index for a part of speech.
    static constexpr std::uint16_t kNoIndex = 0xFFFF;

    // Reads the rules and sorts them by final character (final_rules_ and
    // its starts); without memory for it FindRule reads and weighs every
    // rule of a part of speech at each call.
    void IndexFinalCharacters();

    CInflectorRef inflector_;
    // The inflector's rule records, or null.
    const CDynArray<CSpellingRuleRecord>* rules_ = nullptr;
    // Per part of speech, its number in the final-character index, or
    // kNoIndex.
    std::array<std::uint16_t, 256> final_index_of_{};
    // For part of speech number n and final character c, the rules that
    // may apply to a word ending in c, in table order, stand in final_rules_
    // from final_starts_[n * 256 + c] up to the next start.
    std::vector<std::uint32_t> final_starts_;
    std::vector<CWeighedSpellingRule> final_rules_;
};

// Adds to the features of `entry` (on a body of its own) the feminine bit
// 0x1000 when its root ends as the feminine nouns of `language` do
// (IsNounEndingFor, surface/services/noun_ending.h), else the masculine bit
// 0x800.
void SetDefaultNounGender(CEntryRef& entry, std::int32_t language);
