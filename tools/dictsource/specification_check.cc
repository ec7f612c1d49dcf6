#include "tools/dictsource/specification_check.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/german_particles.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rulelang/vocabulary/word_features.h"
#include "tools/dictsource/dictionary_source.h"

namespace {

// The values a specification takes.
enum class Values {
    kNone,
    // One part of speech, by tag or display name.
    kPartOfSpeech,
    // None, or one German separable particle.
    kParticle,
    // One number of final characters, 0 to kMostCharacters.
    kCharacters,
    // One linking element of a German compound's first part.
    kLinking,
};

// The values of "GerLink": the letters added to a noun's root before the
// next part of a compound, "Bare" for none and "Cut" for the root without
// its final "e".
constexpr std::string_view kLinkingValues[] = {"s",  "es",  "n",    "en", "e",
                                               "er", "ens", "Bare", "Cut"};

// The most characters "GerNounPl" can count: a headword's longest.
constexpr std::int32_t kMostCharacters = static_cast<std::int32_t>(kMaxHeadwordLength);

// A specification that a word can carry: for one part of speech (0 for
// all) in one language (internal code; 0 for all).
struct Known {
    std::string_view name;
    std::uint8_t partOfSpeech;
    std::int32_t language;
    Values values;
};

// The specifications that the engine reads by name, and who reads them.
constexpr Known kNamedSpecifications[] = {
    // The translation's part of speech (target resolution, reading
    // selection).
    {"TPofS", kPosUnknown, 0, Values::kPartOfSpeech},
    // The target resolution's second look-up strategy.
    {"NonHeadwordInTrans", kPosUnknown, 0, Values::kNone},
    // Where the verb frame puts a target verb's particle.
    {"AlwaysSeparated", kPosVerb, 0, Values::kNone},
    {"Separable", kPosVerb, 0, Values::kParticle},
    // A Spanish or Portuguese adjective of a state, which the rule bases
    // from English join to its subject with "estar" ("está cansado").
    {"Estar", kPosAdjective, kLangSpanish, Values::kNone},
    {"Estar", kPosAdjective, kLangPortuguese, Values::kNone},
    // A Spanish or Portuguese noun of a surface, which the rule bases to
    // English give "on" after "en" or "em" ("en la mesa": "on the table").
    {"Surface", kPosNoun, kLangSpanish, Values::kNone},
    {"Surface", kPosNoun, kLangPortuguese, Values::kNone},
    // The German inflector's umlaut span, and the German suffix entries.
    {"GerNounPl", kPosNoun, kLangGerman, Values::kCharacters},
    // The linking element of a German noun as a compound's first part.
    {"GerLink", kPosNoun, kLangGerman, Values::kLinking},
    {"Suffix", kPosUnknown, kLangGerman, Values::kNone},
};

// The named specifications, then the word features (without the
// placeholder and the empty last slot); a feature of no language counts
// for every language.
std::vector<Known> Vocabulary() {
    std::vector<Known> known(std::begin(kNamedSpecifications), std::end(kNamedSpecifications));
    const auto& features = WordFeatureTable();
    for (std::uint32_t slot = 1; slot + 1 < kWordFeatureSlotCount; ++slot) {
        const CWordFeatureInfo& feature = features[slot];
        const bool everyLanguage = feature.firstLanguage == kFeatureAnyLanguage ||
                                   feature.firstLanguage == kFeatureNoLanguage;
        known.push_back({feature.name, feature.partOfSpeech,
                         everyLanguage ? 0 : LanguageOfLangId(feature.firstLanguage),
                         Values::kNone});
    }
    return known;
}

const std::vector<Known>& TheVocabulary() {
    static const std::vector<Known> vocabulary = Vocabulary();
    return vocabulary;
}

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The sense that the specifications belong to.
struct Sense {
    std::uint8_t partOfSpeech;
    std::int32_t sourceLanguage;
    std::int32_t targetLanguage;

    bool CanCarry(const Known& known) const {
        return (known.partOfSpeech == kPosUnknown || known.partOfSpeech == partOfSpeech) &&
               (known.language == 0 || known.language == sourceLanguage ||
                known.language == targetLanguage);
    }
};

// The edit distance of two names, in halves: a letter put in, left out or
// changed, and two neighbours swapped ("Nuon", "Noun"), cost 2; a letter of
// the other case costs 1, so that "+feminine" is nearest to "+Feminine".
std::size_t Distance(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    const auto change = [&](char x, char y) -> std::size_t {
        return x == y ? 0 : lower(x) == lower(y) ? 1 : 2;
    };
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                d[i][j] = 2 * (i + j);
                continue;
            }
            d[i][j] = std::min(
                {d[i - 1][j] + 2, d[i][j - 1] + 2, d[i - 1][j - 1] + change(a[i - 1], b[j - 1])});
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
                lower(a[i - 2]) == lower(b[j - 1])) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 2);
            }
        }
    }
    return d[a.size()][b.size()];
}

// "; did you mean A?", "; did you mean A or B?", "; did you mean A, B or
// C?": the names of `names` nearest to `wanted`, at most three, each once,
// with `prefix` before each; empty when `names` is.
std::string Nearest(std::string_view wanted, const std::vector<std::string_view>& names,
                    const char* prefix) {
    std::vector<std::string_view> nearest;
    std::size_t best = 0;
    for (const std::string_view name : names) {
        const std::size_t distance = Distance(wanted, name);
        if (nearest.empty() || distance < best) {
            nearest.assign(1, name);
            best = distance;
        } else if (distance == best &&
                   std::find(nearest.begin(), nearest.end(), name) == nearest.end()) {
            nearest.push_back(name);
        }
    }
    nearest.resize(std::min<std::size_t>(nearest.size(), 3));
    std::string text;
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        text += i == 0 ? "; did you mean " : i + 1 == nearest.size() ? " or " : ", ";
        text += prefix;
        text += nearest[i];
    }
    return nearest.empty() ? text : text + "?";
}

std::string LanguagesOf(const Sense& sense) {
    return Text(GetLanguageName(sense.sourceLanguage)) + " or " +
           Text(GetLanguageName(sense.targetLanguage));
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool IsParticle(const CDynString& text) {
    CDynString particle = FindGermanParticle(text, CDynString());
    while (particle.GetLength() != 0 && !(particle == text)) {
        particle = FindGermanParticle(text, particle);
    }
    return particle.GetLength() != 0;
}

// The names of the parts of speech that a value of "TPofS" can give.
std::vector<std::string_view> PartOfSpeechNames() {
    std::vector<std::string_view> names;
    for (const CPartOfSpeechInfo& record : PartOfSpeechTable()) {
        if (record.code == kPosUnknown) {
            continue;
        }
        names.push_back(record.tag);
        if (record.englishName != nullptr) {
            names.push_back(record.englishName);
        }
    }
    return names;
}

// Empty when `values` are values of the kind; otherwise the fault, after
// the specification's text.
std::string CheckValues(Values kind, const CAttrValueList& values) {
    const std::uint32_t count = values.GetCount();
    const CAttrValue& first = values.GetAt(0);
    switch (kind) {
    case Values::kNone:
        return count == 0 ? std::string() : "takes no value";
    case Values::kPartOfSpeech: {
        if (count != 1) {
            return "takes one value, a part of speech";
        }
        const std::string name = Text(first.ToText());
        return PartOfSpeechNamed(name) != kPosUnknown
                   ? std::string()
                   : "unknown value " + Quoted(name) + Nearest(name, PartOfSpeechNames(), "");
    }
    case Values::kParticle:
        if (count > 1) {
            return "takes at most one value, a German separable particle";
        }
        return count == 0 || IsParticle(first.ToText())
                   ? std::string()
                   : "unknown value " + Quoted(Text(first.ToText())) +
                         ", which is no German separable particle";
    case Values::kCharacters:
        return count == 1 && first.GetKind() == CAttrValue::kKindNumber && first.AsNumber() >= 0 &&
                       first.AsNumber() <= kMostCharacters
                   ? std::string()
                   : "takes one value, a number of final characters from 0 to " +
                         std::to_string(kMostCharacters);
    case Values::kLinking: {
        const std::string value = count == 1 ? Text(first.ToText()) : std::string();
        const std::vector<std::string_view> values(std::begin(kLinkingValues),
                                                   std::end(kLinkingValues));
        if (std::find(values.begin(), values.end(), value) != values.end()) {
            return std::string();
        }
        return "takes one value, a linking element" + Nearest(value, values, "");
    }
    }
    return std::string();
}

// Empty when the sense can carry `specification`; otherwise the message.
std::string CheckOne(const CAttrSpec& specification, const Sense& sense) {
    const std::string_view name(specification.GetName().GetStr(),
                                specification.GetName().GetLength());
    const std::string shown = Text(specification.ToString());
    bool named = false;
    std::string fault;
    std::vector<std::string_view> carried;
    for (const Known& known : TheVocabulary()) {
        const bool carries = sense.CanCarry(known);
        if (carries) {
            carried.push_back(known.name);
        }
        if (known.name != name) {
            continue;
        }
        named = true;
        if (!carries) {
            continue;
        }
        const std::string valueFault = CheckValues(known.values, specification.GetValues());
        if (valueFault.empty()) {
            return std::string();
        }
        if (fault.empty()) {
            fault = shown + ": " + valueFault;
        }
    }
    if (!fault.empty()) {
        return fault;
    }
    if (named) {
        return shown + ": no " + PartOfSpeechTable()[sense.partOfSpeech].englishName + " of " +
               LanguagesOf(sense) + " carries it";
    }
    return shown + ": unknown" + Nearest(name, carried, "+");
}

} // namespace

std::string CheckSpecifications(const std::string& specifications, std::uint8_t partOfSpeech,
                                std::int32_t sourceLanguage, std::int32_t targetLanguage) {
    CAttrSpecList list;
    list.Parse(CDynString(specifications.c_str()));
    const Sense sense{partOfSpeech, sourceLanguage, targetLanguage};
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        std::string fault = CheckOne(list.GetAt(i), sense);
        if (!fault.empty()) {
            return fault;
        }
    }
    return std::string();
}
