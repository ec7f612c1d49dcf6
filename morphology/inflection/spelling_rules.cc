#include "morphology/inflection/spelling_rules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <string_view>
#include <utility>

#include "core/char_tables.h"
#include "core/language_table.h"
#include "morphology/inflection/coded_string_record.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/vowel_groups.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/services/noun_ending.h"

// A spelling rule as FindRule weighs it, its text read once: what its body
// asks, where the body's elements stand in the record's text (which the held
// inflector keeps unchanged) and whether a condition comes first. Sixteen
// bytes, so that the rules met by one word share few cache lines.
struct CWeighedSpellingRule {
    // What the body asks of a word.
    enum class Kind : std::uint8_t {
        kShape,       // ">1": the whole word has one of the syllable shapes
        kVowelGroups, // ">2S": the word has at least two vowel groups
        kExact,       // "!": the ending is `elements`
        kPattern,     // "-" or "=": the ending matches the pattern `elements`
        kNothing,     // any other body: no ending matches
    };

    // The body after its first character.
    std::string_view Elements() const { return {elements, elements_length}; }

    // Where the elements begin in the record's text, and how many characters
    // they take (a rule text has at most kLongestRuleText).
    const char* elements = "";
    // The rule's record number, for the text of its condition.
    std::uint16_t number = 0;
    std::uint8_t elements_length = 0;
    Kind kind = Kind::kNothing;
    // The text begins with ">": the rule is weighed at every suffix length.
    bool any_length = false;
    // The text holds a colon: the rule applies only when ConditionHolds.
    bool has_condition = false;
    std::uint8_t suffix_length = 0;
    std::uint8_t result = 0;
};
static_assert(sizeof(CWeighedSpellingRule) <= 16);

namespace {

using Kind = CWeighedSpellingRule::Kind;

// Only this many final characters of a word meet the suffix rules.
constexpr std::uint32_t kLongestSuffix = 13;

// The letters of the pattern classes "@v" and "@c".
constexpr std::string_view kPatternVowels = "aeiou\xE4\xFC\xF6";
constexpr std::string_view kPatternConsonants = "bcdfghjklmnpqrstvwxyz";
// The letters of the shape classes "V" (and, negated, "C"), "L" and "K".
constexpr std::string_view kShapeVowels = "aeiou";
constexpr std::string_view kShapeLetters = "aiu";
constexpr std::string_view kNonFinalLetters = "aeiouwxy";

struct SyllableShape {
    // Set for the shapes of English.
    bool english;
    std::string_view shape;
};

constexpr std::array<SyllableShape, 9> kSyllableShapes = {{
    {false, "CVCVC"},
    {false, "VCCVC"},
    {true, "CVK"},
    {true, "CCVK"},
    {true, "VCLK"},
    {true, "VCCLK"},
    {true, "CVCit"},
    {true, "VCquVK"},
    {true, "CVCCLK"},
}};

// The gender feature bits that a noun may carry, and the one that makes a
// noun without gender masculine.
constexpr std::uint32_t kMasculine = 0x800;
constexpr std::uint32_t kFeminine = 0x1000;
constexpr std::uint32_t kNeuter = 0x2000;
constexpr std::uint32_t kBothGenders = 0x1000000;
constexpr std::uint32_t kMasculineByDefault = 0x100000;

bool Contains(std::string_view letters, char c) {
    return letters.find(c) != std::string_view::npos;
}

bool MatchesClass(char c, char letter) {
    const auto base = static_cast<char>(LowerCaseOf(BaseLetterOf(static_cast<unsigned char>(c))));
    if (letter == 'c') {
        return Contains(kPatternConsonants, base);
    }
    if (letter == 'v') {
        return Contains(kPatternVowels, base);
    }
    return true;
}

// True when `ending` matches the pattern elements `elements` as far as both
// go and no character of the ending is left over.
bool MatchesElements(std::string_view ending, std::string_view elements) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < ending.size() && j < elements.size()) {
        bool matches = true;
        if (elements[j] == '@') {
            ++j;
            matches = MatchesClass(ending[i], j < elements.size() ? elements[j] : '\0');
        } else {
            matches = ending[i] == elements[j];
        }
        if (!matches) {
            return false;
        }
        ++i;
        ++j;
    }
    return i >= ending.size();
}

// The kind of a rule body other than ">1" and ">2S", by its first character.
Kind KindOfBody(std::string_view body) {
    if (body.empty()) {
        return Kind::kNothing;
    }
    if (body[0] == '!') {
        return Kind::kExact;
    }
    return body[0] == '-' || body[0] == '=' ? Kind::kPattern : Kind::kNothing;
}

// True when `ending` matches a body of kind `kind` (kExact, kPattern or
// kNothing) whose elements are `elements`.
bool BodyMatches(std::string_view ending, Kind kind, std::string_view elements) {
    if (kind == Kind::kExact) {
        return ending == elements;
    }
    return kind == Kind::kPattern && MatchesElements(ending, elements);
}

CWeighedSpellingRule WeighedRuleOf(const CSpellingRuleRecord& rule, std::uint16_t number) {
    CWeighedSpellingRule weighed;
    weighed.number = number;
    weighed.suffix_length = rule.suffix_length;
    weighed.result = rule.result;
    const std::string_view text = rule.text.View();
    weighed.any_length = !text.empty() && text[0] == '>';
    if (text == ">1" || text == ">2S") {
        weighed.kind = text == ">1" ? Kind::kShape : Kind::kVowelGroups;
        return weighed;
    }
    std::string_view body = text;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        weighed.has_condition = true;
        body = text.substr(colon + 1);
    }
    weighed.kind = KindOfBody(body);
    if (weighed.kind != Kind::kNothing) {
        weighed.elements = body.data() + 1;
        weighed.elements_length = static_cast<std::uint8_t>(body.size() - 1);
    }
    return weighed;
}

bool MatchesShapeLetter(char c, char letter) {
    switch (letter) {
    case 'C':
        return !Contains(kShapeVowels, c);
    case 'V':
        return Contains(kShapeVowels, c);
    case 'K':
        return !Contains(kNonFinalLetters, c);
    case 'L':
        return Contains(kShapeLetters, c);
    default:
        return c == letter;
    }
}

// A set of final characters: bit c % 64 of word c / 64 for character c.
using FinalSet = std::array<std::uint64_t, 4>;

void Add(FinalSet& set, unsigned char c) {
    set[c / 64] |= std::uint64_t{1} << c % 64;
}

// Calls `visit` with each character of `set`, in ascending order.
template <typename Visit> void ForEachCharacter(const FinalSet& set, Visit visit) {
    for (std::uint32_t word = 0; word < set.size(); ++word) {
        for (std::uint64_t bits = set[word]; bits != 0; bits &= bits - 1) {
            visit(word * 64 + static_cast<std::uint32_t>(std::countr_zero(bits)));
        }
    }
}

// The last characters of the words to which `rule` may apply: a rule
// beginning with ">" is weighed at every suffix length; any other only at
// its own, where the last element of its body meets the last character. A
// body that matches nothing is weighed nowhere. FindRule and BodyMatches
// decide the rest.
FinalSet FinalCharactersOf(const CWeighedSpellingRule& rule) {
    FinalSet finals{};
    if (rule.kind == Kind::kNothing) {
        return finals;
    }
    if (rule.any_length) {
        finals.fill(~std::uint64_t{0});
        return finals;
    }
    const std::string_view elements = rule.Elements();
    const std::size_t length = rule.suffix_length;
    if (length == 0) {
        return finals;
    }
    if (rule.kind == Kind::kExact) {
        if (elements.size() == length) {
            Add(finals, static_cast<unsigned char>(elements.back()));
        }
        return finals;
    }
    // The elements in the order MatchesElements reads them; the one at
    // `length - 1` meets the last character.
    std::size_t j = 0;
    for (std::size_t i = 0; j < elements.size(); ++i, ++j) {
        const bool is_class = elements[j] == '@';
        if (is_class) {
            ++j;
        }
        if (i + 1 != length) {
            continue;
        }
        if (!is_class) {
            Add(finals, static_cast<unsigned char>(elements[j]));
            return finals;
        }
        const char letter = j < elements.size() ? elements[j] : '\0';
        for (std::uint32_t c = 0; c < 256; ++c) {
            if (MatchesClass(static_cast<char>(c), letter)) {
                Add(finals, static_cast<unsigned char>(c));
            }
        }
        return finals;
    }
    return finals;
}

} // namespace

CSpellingRules::CSpellingRules() = default;

CSpellingRules::~CSpellingRules() = default;

void CSpellingRules::SetInflector(const CInflectorRef& inflector) {
    inflector_ = inflector;
    rules_ = inflector_.Get() != nullptr ? &inflector_.Get()->GetSpellingRules() : nullptr;
    IndexFinalCharacters();
}

void CSpellingRules::IndexFinalCharacters() {
    final_index_of_.fill(kNoIndex);
    final_starts_.clear();
    final_rules_.clear();
    if (rules_ == nullptr) {
        return;
    }
    const CInflector& inflector = *inflector_.Get();
    std::array<std::uint16_t, 256> index_of{};
    index_of.fill(kNoIndex);
    std::uint16_t indexed = 0;
    for (std::uint32_t p = 0; p < 256; ++p) {
        const auto part_of_speech = static_cast<std::uint8_t>(p);
        if (inflector.SpellingRulesEnd(part_of_speech) >
            inflector.SpellingRulesStart(part_of_speech)) {
            index_of[p] = indexed++;
        }
    }
    try {
        std::vector<std::uint32_t> starts(static_cast<std::size_t>(indexed) * 256 + 1, 0);
        std::vector<CWeighedSpellingRule> sorted;
        std::vector<CWeighedSpellingRule> weighed;
        std::vector<FinalSet> finals;
        for (std::uint32_t p = 0; p < 256; ++p) {
            if (index_of[p] == kNoIndex) {
                continue;
            }
            const auto part_of_speech = static_cast<std::uint8_t>(p);
            const std::uint32_t first = inflector.SpellingRulesStart(part_of_speech);
            const std::uint32_t end = inflector.SpellingRulesEnd(part_of_speech);
            weighed.clear();
            finals.clear();
            // Each character's rules are counted, then laid down in table
            // order from the character's start.
            std::array<std::uint32_t, 256> fill{};
            for (std::uint32_t k = first; k < end; ++k) {
                const std::uint16_t number = inflector.SpellingRuleAt(k);
                weighed.push_back(WeighedRuleOf(rules_->GetAt(number), number));
                finals.push_back(FinalCharactersOf(weighed.back()));
                ForEachCharacter(finals.back(), [&fill](std::uint32_t c) { ++fill[c]; });
            }
            auto start = static_cast<std::uint32_t>(sorted.size());
            for (std::uint32_t c = 0; c < 256; ++c) {
                starts[static_cast<std::size_t>(index_of[p]) * 256 + c] = start;
                start += std::exchange(fill[c], start);
            }
            sorted.resize(start);
            for (std::size_t r = 0; r < weighed.size(); ++r) {
                ForEachCharacter(finals[r],
                                 [&](std::uint32_t c) { sorted[fill[c]++] = weighed[r]; });
            }
        }
        starts.back() = static_cast<std::uint32_t>(sorted.size());
        sorted.shrink_to_fit();
        final_starts_ = std::move(starts);
        final_rules_ = std::move(sorted);
        final_index_of_ = index_of;
    } catch (const std::bad_alloc&) {
        final_starts_.clear();
        final_rules_.clear();
    }
}

std::uint8_t CSpellingRules::FindRule(const CDynString& word, std::uint8_t partOfSpeech,
                                      const CFeatureBits& features) const {
    if (rules_ == nullptr) {
        return kNoRule;
    }
    // One pass in table order: a rule is weighed only at the suffix lengths
    // longer than that of the best rule so far, since a longer suffix wins
    // and at one length the earlier rule does.
    const std::string_view text = word.View();
    const std::uint32_t longest = std::min<std::uint32_t>(word.GetLength(), kLongestSuffix);
    std::uint32_t best_length = 0;
    std::uint8_t best = kNoRule;
    if (longest == 0) {
        return best;
    }
    // The cheap tests come first: most rules met are "!" rules of another
    // length than the word's.
    const auto weigh = [&](const CWeighedSpellingRule& rule) {
        if ((rule.kind == Kind::kExact && rule.suffix_length != text.size()) ||
            (!rule.any_length &&
             (rule.suffix_length <= best_length || rule.suffix_length > longest))) {
            return;
        }
        if (rule.kind == Kind::kShape || rule.kind == Kind::kVowelGroups) {
            if (rule.kind == Kind::kShape ? MatchesShape(word) : CountVowelGroups(word) >= 2) {
                best_length = longest;
                best = rule.result;
            }
            return;
        }
        if (rule.has_condition &&
            !ConditionHolds(partOfSpeech, features, rules_->GetAt(rule.number).text)) {
            return;
        }
        const std::uint32_t shortest = rule.any_length ? best_length + 1 : rule.suffix_length;
        for (std::uint32_t length = rule.any_length ? longest : rule.suffix_length;
             length >= shortest; --length) {
            if (BodyMatches(text.substr(text.size() - length), rule.kind, rule.Elements())) {
                best_length = length;
                best = rule.result;
                break;
            }
        }
    };
    if (const std::uint16_t index = final_index_of_[partOfSpeech]; index != kNoIndex) {
        const std::size_t at =
            static_cast<std::size_t>(index) * 256 + static_cast<unsigned char>(text.back());
        const CWeighedSpellingRule* const end = final_rules_.data() + final_starts_[at + 1];
        for (const CWeighedSpellingRule* rule = final_rules_.data() + final_starts_[at];
             rule != end && best_length < longest; ++rule) {
            weigh(*rule);
        }
        return best;
    }
    const CInflector& inflector = *inflector_.Get();
    const std::uint32_t end = inflector.SpellingRulesEnd(partOfSpeech);
    for (std::uint32_t k = inflector.SpellingRulesStart(partOfSpeech);
         k < end && best_length < longest; ++k) {
        const std::uint16_t number = inflector.SpellingRuleAt(k);
        weigh(WeighedRuleOf(rules_->GetAt(number), number));
    }
    return best;
}

bool CSpellingRules::ApplySpellingPatterns(CWordRef& word) const {
    const std::uint8_t count = word.GetEntryCount();
    for (std::uint8_t i = 0; i < count; ++i) {
        if (word.EntryHasNote(i)) {
            continue;
        }
        const std::uint8_t part_of_speech = word.GetEntryPartOfSpeech(i, false);
        CFeatureBits features = word.GetEntryFeatures(i);
        const std::uint32_t mask = features.GetMask();
        if (part_of_speech == kPosNoun && !word.IsEnglish() &&
            (mask & (kMasculine | kFeminine | kNeuter | kBothGenders)) == 0) {
            if ((mask & kMasculineByDefault) != 0) {
                word.SetEntryFeatures(i, CFeatureBits::CFeatureBitsOf(mask | kMasculine));
            } else {
                CDictEntryRef entry = word.GetEntryAt(i);
                SetDefaultNounGender(entry, word.GetLanguage());
                word.SetEntryAt(i, entry);
            }
            features = word.GetEntryFeatures(i);
        }
        if (word.GetEntryTag(i) != 0) {
            continue;
        }
        std::uint8_t tag = 0;
        if (i > 0 && word.GetEntryPartOfSpeech(i - 1, false) == part_of_speech) {
            tag = word.GetEntryTag(i - 1);
        }
        if (tag == 0) {
            tag = FindRule(word.GetEntryRoot(i), part_of_speech, features);
        }
        word.SetEntryTag(i, tag);
    }
    return true;
}

bool CSpellingRules::MatchPattern(const CDynString& ending, const CDynString& body) {
    const std::string_view text = body.View();
    const Kind kind = KindOfBody(text);
    return kind != Kind::kNothing && BodyMatches(ending.View(), kind, text.substr(1));
}

bool CSpellingRules::MatchesShape(const CDynString& word) const {
    const bool english =
        inflector_.Get() != nullptr && inflector_.Get()->GetLanguage() == kLangEnglish;
    const std::string_view text = word.View();
    for (const SyllableShape& row : kSyllableShapes) {
        if (row.english != english || row.shape.size() != text.size()) {
            continue;
        }
        bool matches = true;
        for (std::size_t i = 0; i < text.size() && matches; ++i) {
            matches = MatchesShapeLetter(text[i], row.shape[i]);
        }
        if (matches) {
            return true;
        }
    }
    return false;
}

bool CSpellingRules::ConditionHolds(std::uint8_t partOfSpeech, const CFeatureBits& features,
                                    const CDynString& text) {
    return GenderConditionHolds(partOfSpeech, features, text);
}

void SetDefaultNounGender(CEntryRef& entry, std::int32_t language) {
    const std::uint32_t gender =
        IsNounEndingFor(entry.GetRoot(), language) ? kFeminine : kMasculine;
    entry.MakeUnique();
    if (entry.IsEmpty()) {
        return;
    }
    CFeatureBits& features = entry.FeaturesRef();
    features.Assign(features.GetMask() | gender);
}
