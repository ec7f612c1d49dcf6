/*
 * Translates between the feature bits of a word and their names, and lists the features that
 * matter for a pair of languages, all from one constant table. The three scans walk the slots
 * upward from slot 1, so the order of the rows decides the order of the results and which of
 * several matches comes first. A bit means something only together with a part of speech: bit 0 is
 * "Animate" for a noun and "Reversible" for a verb. The part of speech is cut to its low byte
 * before it is compared, because the table stores it in one byte. The table is built at compile
 * time and nothing writes to it, so the calls need no set-up and no order.
 */
#include "rulelang/vocabulary/word_features.h"

#include <bit>
#include <string_view>

#include "core/language_table.h"
#include "core/message_catalog.h"
#include "core/message_hook.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

constexpr std::int32_t kEnglish = 9;
constexpr std::int32_t kSpanish = 10;
constexpr std::int32_t kGerman = 7;
constexpr std::int32_t kFrench = 12;
constexpr std::int32_t kItalian = 16;
constexpr std::int32_t kPortuguese = 22;
constexpr std::int32_t kAny = kFeatureAnyLanguage;
constexpr std::int32_t kNone = kFeatureNoLanguage;

// No scan below selects by this flag; CollectFeatureSpecs only copies it into the items it makes.
constexpr std::uint8_t kListed = 1;

// A feature slot; the second language is "none" where the first is and
// "any" everywhere else.
constexpr CWordFeatureInfo Feature(std::uint8_t partOfSpeech, const char* name, int bit,
                                   std::int32_t language, std::uint8_t listFlag,
                                   std::int32_t catalogueNumber) {
    // The shifted 1 is unsigned so that bit 31 ("Unit") gives 0x80000000 without running into a
    // sign bit. `bit` has to be 0 to 31; a larger shift in this constant table does not compile.
    return {.mask = 1u << bit,
            .catalogueNumber = catalogueNumber,
            .name = name,
            .partOfSpeech = partOfSpeech,
            .firstLanguage = language,
            .secondLanguage = language == kNone ? kNone : kAny,
            .listFlag = listFlag,
            .spare = 0};
}

// Row order is part of the behaviour. "Feminine" without a part of speech gives 0x1000 because the
// noun row stands before those of pronouns and titles. A row holds one first language, so a
// feature of several languages takes several rows with the same name and bit, as "ReflexiveVerb"
// does with five. The first and last rows are written out because Feature() cannot make a mask of
// 0 or a slot 0 entry with its own second language. When rows are added, kWordFeatureSlotCount
// must grow by the same number: missing rows would be filled with zeros and a null name, which the
// scans cannot read.
constexpr std::array<CWordFeatureInfo, kWordFeatureSlotCount> kWordFeatures = {{
    {1, 55, "<Unused>", kPosUnknown, kAny, kAny, 0, 0},

    Feature(kPosNoun, "Animate", 0, kAny, 0, 55),
    Feature(kPosNoun, "AspiratedH", 26, kFrench, 0, 77),
    Feature(kPosNoun, "City", 21, kAny, kListed, 71),
    Feature(kPosNoun, "Country", 22, kAny, kListed, 73),
    Feature(kPosNoun, "Day", 17, kAny, kListed, 70),
    Feature(kPosNoun, "Family", 1, kAny, kListed, 57),
    Feature(kPosNoun, "Human", 14, kAny, kListed, 56),
    Feature(kPosNoun, "Language", 30, kAny, 0, 81),
    Feature(kPosNoun, "Literal", 25, kAny, 0, 75),
    Feature(kPosNoun, "Mass", 3, kAny, 0, 67),
    Feature(kPosNoun, "Material", 5, kAny, 0, 82),
    Feature(kPosNoun, "Month", 16, kNone, kListed, 69),
    Feature(kPosNoun, "Nationality", 27, kAny, kListed, 59),
    Feature(kPosNoun, "Occupation", 19, kAny, kListed, 58),
    Feature(kPosNoun, "Place", 6, kAny, 0, 72),
    Feature(kPosNoun, "Plural", 15, kNone, 0, 64),
    Feature(kPosNoun, "Proper", 20, kAny, 0, 60),
    Feature(kPosNoun, "StressedA", 26, kSpanish, 0, 76),
    Feature(kPosNoun, "Time", 18, kAny, 0, 68),
    Feature(kPosNoun, "Unit", 31, kAny, 0, 78),
    Feature(kPosNoun, "Masculine", 11, kAny, 0, 0),
    Feature(kPosNoun, "Feminine", 12, kAny, 0, 0),
    Feature(kPosNoun, "Neuter", 13, kAny, 0, 0),
    Feature(kPosNoun, "BothGenders", 24, kAny, 0, 0),

    Feature(kPosPronoun, "Affirmative", 8, kNone, 0, 91),
    Feature(kPosPronoun, "Feminine", 1, kNone, 0, 84),
    Feature(kPosPronoun, "Human", 6, kAny, 0, 89),
    Feature(kPosPronoun, "Masculine", 2, kNone, 0, 85),
    Feature(kPosPronoun, "Negative", 7, kNone, 0, 90),
    Feature(kPosPronoun, "Neuter", 3, kNone, 0, 86),
    Feature(kPosPronoun, "Plural", 4, kAny, 0, 87),

    Feature(kPosPersonalPronoun, "Familiar", 6, kAny, 0, 98),
    Feature(kPosPersonalPronoun, "Feminine", 5, kAny, 0, 93),
    Feature(kPosPersonalPronoun, "First", 1, kAny, 0, 95),
    Feature(kPosPersonalPronoun, "Masculine", 7, kAny, 0, 94),
    Feature(kPosPersonalPronoun, "Plural", 0, kAny, 0, 92),
    Feature(kPosPersonalPronoun, "Second", 2, kAny, 0, 96),
    Feature(kPosPersonalPronoun, "Third", 3, kAny, 0, 97),

    Feature(kPosVerb, "Intransitive", 13, kAny, 0, 128),
    Feature(kPosVerb, "TakesDO", 16, kAny, 0, 120),
    Feature(kPosVerb, "TakesIDO", 27, kAny, 0, 115),
    Feature(kPosVerb, "AspiratedH", 9, kFrench, 0, 132),
    Feature(kPosVerb, "Auxiliary", 12, kNone, 0, 127),
    Feature(kPosVerb, "FollowedByGerund", 31, kAny, kListed, 107),
    Feature(kPosVerb, "FollowedByInf", 28, kAny, kListed, 106),
    Feature(kPosVerb, "ForceDative", 5, kNone, 0, 129),
    Feature(kPosVerb, "ForceDative", 5, kNone, 0, 129),
    Feature(kPosVerb, "ForceSubj", 14, kSpanish, 0, 102),
    Feature(kPosVerb, "ForceSubj", 14, kFrench, 0, 102),
    Feature(kPosVerb, "ForceSubj", 14, kItalian, 0, 102),
    Feature(kPosVerb, "ForceThat", 2, kEnglish, 0, 101),
    Feature(kPosVerb, "HumanDirObj", 21, kNone, 0, 114),
    Feature(kPosVerb, "IDONoDOReq", 25, kNone, kListed, 119),
    Feature(kPosVerb, "IDONoPrepDelete", 26, kNone, kListed, 121),
    Feature(kPosVerb, "IDOUseFor", 23, kNone, kListed, 117),
    Feature(kPosVerb, "IDOUseOf", 24, kNone, kListed, 118),
    Feature(kPosVerb, "IDOUseTo", 22, kNone, kListed, 116),
    Feature(kPosVerb, "Impersonal", 1, kAny, 0, 99),
    Feature(kPosVerb, "Linking", 15, kNone, 0, 103),
    Feature(kPosVerb, "Modal", 11, kNone, kListed, 126),
    Feature(kPosVerb, "NoAdjForm", 19, kNone, 0, 112),
    Feature(kPosVerb, "NoCompoundPast", 18, kNone, 0, 111),
    Feature(kPosVerb, "NoImperative", 17, kNone, 0, 110),
    Feature(kPosVerb, "NonHumanDirObj", 20, kNone, 0, 113),
    Feature(kPosVerb, "NoReorder", 4, kNone, 0, 105),
    Feature(kPosVerb, "ObjectIsVerb", 3, kNone, 0, 122),
    Feature(kPosVerb, "PastIsImperfect", 30, kNone, 0, 108),
    Feature(kPosVerb, "PastIsPreterite", 29, kNone, 0, 109),
    Feature(kPosVerb, "ReflexiveVerb", 7, kSpanish, 0, 124),
    Feature(kPosVerb, "ReflexiveVerb", 7, kFrench, 0, 124),
    Feature(kPosVerb, "ReflexiveVerb", 7, kItalian, 0, 124),
    Feature(kPosVerb, "ReflexiveVerb", 7, kGerman, 0, 124),
    Feature(kPosVerb, "ReflexiveVerb", 7, kPortuguese, 0, 124),
    Feature(kPosVerb, "Reversible", 0, kAny, 0, 100),
    Feature(kPosVerb, "SecondAux", 10, kAny, 0, 125),
    Feature(kPosVerb, "Separable", 6, kNone, 0, 123),
    Feature(kPosVerb, "ForceGE", 9, kNone, 0, 131),
    Feature(kPosVerb, "SupressGE", 8, kNone, 0, 130),

    Feature(kPosAdjective, "AspiratedH", 8, kFrench, 0, 138),
    Feature(kPosAdjective, "BeforeNoun", 7, kSpanish, 0, 137),
    Feature(kPosAdjective, "BeforeNoun", 7, kFrench, 0, 137),
    Feature(kPosAdjective, "BeforeNoun", 7, kItalian, 0, 137),
    Feature(kPosAdjective, "BeforeNoun", 7, kPortuguese, 0, 137),
    Feature(kPosAdjective, "Nationality", 10, kAny, 0, 139),

    Feature(kPosQuantifier, "Cardinal", 0, kAny, 0, 160),
    Feature(kPosQuantifier, "Ordinal", 1, kAny, 0, 159),

    Feature(kPosAdverb, "Continuous", 5, kAny, kListed, 148),
    Feature(kPosAdverb, "Intensifying", 1, kAny, kListed, 144),
    Feature(kPosAdverb, "Locative", 7, kAny, 0, 150),
    Feature(kPosAdverb, "Manner", 0, kAny, 0, 143),
    Feature(kPosAdverb, "Preverbal", 6, kSpanish, 0, 149),
    Feature(kPosAdverb, "Preverbal", 6, kEnglish, 0, 149),
    Feature(kPosAdverb, "Preverbal", 6, kFrench, 0, 149),
    Feature(kPosAdverb, "Preverbal", 6, kItalian, 0, 149),
    Feature(kPosAdverb, "Preverbal", 6, kPortuguese, 0, 149),
    Feature(kPosAdverb, "SentenceAdverb", 3, kAny, 0, 146),
    Feature(kPosAdverb, "Time", 4, kAny, 0, 147),

    Feature(kPosPreposition, "TakesDative", 0, kGerman, 0, 151),
    Feature(kPosPreposition, "TakesAccusative", 1, kGerman, 0, 152),
    Feature(kPosPreposition, "TakesGenitive", 2, kGerman, 0, 153),

    Feature(kPosArticle, "Definite", 0, kAny, 0, 154),
    Feature(kPosArticle, "Indefinite", 1, kAny, 0, 155),

    Feature(kPosTitle, "Feminine", 1, kAny, 0, 62),
    Feature(kPosTitle, "Masculine", 0, kAny, 0, 61),

    Feature(kPosConjunction, "Coordinating", 0, kAny, 0, 156),
    Feature(kPosConjunction, "Joining", 2, kAny, 0, 158),
    Feature(kPosConjunction, "Subordinating", 1, kAny, 0, 157),

    Feature(kPosSuffix, "Adjective", 3, kNone, 0, 164),
    Feature(kPosSuffix, "Adverb", 4, kNone, 0, 165),
    Feature(kPosSuffix, "Noun-Feminine", 1, kNone, 0, 162),
    Feature(kPosSuffix, "Noun-Masculine", 0, kNone, 0, 161),
    Feature(kPosSuffix, "Noun-Neuter", 2, kNone, 0, 163),

    {0, 0, "", kPosUnknown, kAny, kAny, 0, 0},
}};

// Comparing the two pointers with == would compare addresses. std::string_view compares the
// characters and, unlike strcmp, works in a constant expression, as the assertions below need.
constexpr bool SameText(const char* a, const char* b) {
    return std::string_view(a) == std::string_view(b);
}

// These two pin the first and the last feature slot. A row added or dropped between them moves
// "Noun-Neuter" away from slot 112 and stops the build; two rows that change places are not
// noticed.
static_assert(SameText(kWordFeatures[1].name, "Animate"));
static_assert(SameText(kWordFeatures[112].name, "Noun-Neuter"));

// Scans start after the placeholder in slot 0.
constexpr std::uint32_t kFirstFeatureSlot = 1;
// The empty last slot, which only FeatureSpecText and FeatureMaskByName visit.
constexpr std::uint32_t kEmptySlot = kWordFeatureSlotCount - 1;

} // namespace

// The table lives as long as the program, so a caller may keep references to its slots and
// pointers to their names.
const std::array<CWordFeatureInfo, kWordFeatureSlotCount>& WordFeatureTable() {
    return kWordFeatures;
}

// Takes no account of language: noun bit 26 gives both "AspiratedH" and "StressedA", although they
// belong to French and Spanish. Bits that no slot of the part of speech uses add nothing.
CDynString FeatureSpecText(std::int32_t partOfSpeech, std::uint32_t bits) {
    CDynString text;
    // The empty last slot has mask 0, which passes the mask test below for whatever bits are
    // given. Without this return, part of speech 0 with no bits would give "+" instead of the
    // empty text.
    if (bits == 0) {
        return text;
    }
    const std::uint8_t code = static_cast<std::uint8_t>(partOfSpeech & 0xFF);
    for (std::uint32_t slot = kFirstFeatureSlot; slot < kWordFeatureSlotCount; ++slot) {
        const CWordFeatureInfo& feature = kWordFeatures[slot];
        // `feature.mask & ~bits` keeps the mask bits that are absent from `bits`. With `bits`
        // 0x4000, the mask 0x4000 leaves 0 and matches, while the mask 0x20 leaves 0x20 and does
        // not.
        if (feature.partOfSpeech == code && (feature.mask & ~bits) == 0) {
            text.AppendChar('+');
            text.Append(feature.name);
        }
    }
    return text;
}

// The first match is enough although languages are not asked for, because rows that repeat a name
// within one part of speech also repeat its bit: the three verb rows "ForceSubj" all have bit 14.
// New rows have to keep to this, or the result would depend on their order.
std::uint32_t FeatureMaskByName(const CDynString& name, std::int32_t partOfSpeech) {
    const std::uint8_t code = static_cast<std::uint8_t>(partOfSpeech & 0xFF);
    for (std::uint32_t slot = kFirstFeatureSlot; slot < kWordFeatureSlotCount; ++slot) {
        const CWordFeatureInfo& feature = kWordFeatures[slot];
        // Part of speech 0 is a wildcard here, whereas the other two scans compare it like any
        // other code. The name must agree in length and in case, so "feminine" finds nothing.
        if ((code == kPosUnknown || feature.partOfSpeech == code) &&
            std::string_view(feature.name) == std::string_view(name.GetStr(), name.GetLength())) {
            return feature.mask;
        }
    }
    // The caller can tell this from a found feature, since the slots 1 to 112 all have a mask
    // other than 0.
    return 0;
}

std::int32_t CollectFeatureSpecs(std::int32_t partOfSpeech, std::int32_t sourceLanguage,
                                 std::int32_t targetLanguage, std::int32_t group,
                                 CStringCodeFlagArray& list) {
    const std::uint8_t code = static_cast<std::uint8_t>(partOfSpeech & 0xFF);
    // The table holds Windows language identifiers and the caller passes internal codes, so both
    // are translated before the loop; the raw codes would be compared with a different numbering.
    const std::int32_t source = LangIdOfLanguage(sourceLanguage);
    const std::int32_t target = LangIdOfLanguage(targetLanguage);
    std::int32_t appended = 0;
    // Stops before the empty slot, which is open to every language and would add a meaningless
    // item for part of speech 0. As it is, that part of speech collects nothing.
    for (std::uint32_t slot = kFirstFeatureSlot; slot < kEmptySlot; ++slot) {
        const CWordFeatureInfo& feature = kWordFeatures[slot];
        // The language test picks one row out of a repeated feature: for verbs and source
        // identifier 10, only the Spanish one of the three "ForceSubj" rows passes, so its label
        // is added once. In the present table the second language is "any" wherever the first is
        // not "none", so the target language never rules out a slot by itself.
        if (feature.partOfSpeech != code ||
            (feature.firstLanguage != kAny && feature.firstLanguage != source) ||
            (feature.secondLanguage != kAny && feature.secondLanguage != target)) {
            continue;
        }
        // An item that cannot be added is left out of the count and the scan goes on, so the
        // result can be smaller than the number of matching slots.
        if (list.Add(CStringCodeFlag(GetMessageText(feature.catalogueNumber, group),
                                     feature.listFlag, feature.spare))) {
            ++appended;
        }
    }
    return appended;
}

std::int32_t LowestBitIndex(std::uint32_t mask) {
    // std::countr_zero answers 32 for 0, which is outside the promised range of 0 to 31. The 0
    // returned instead is also the answer for mask 1, so only the message tells the two apart.
    if (mask == 0) {
        ReportMessage("b()");
        return 0;
    }
    // Counts the zeros below the lowest set bit: 0x60 is binary 1100000, with five of them, so the
    // answer is 5. Higher set bits have no influence.
    return std::countr_zero(mask);
}
