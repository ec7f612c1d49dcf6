#pragma once

#include <cstdint>
#include <span>

#include "core/dyn_string.h"
#include "generation/attr_value_layout.h"
#include "generation/base/target_generator.h"
#include "model/entry_ref.h"
#include "model/node_ref.h"

// The generator of German (1002). The verb group is split: the finite verb
// and, apart from it, the non-finite words that close the clause
// (infinitives, participles, a separated particle), each placed in the
// auxiliary attribute that the clause's verb order selects; it builds the
// passive with "werden" and "worden", the perfect with "haben" or "sein",
// the modal verbs, the future and the conditional with "werden", the
// separable verbs, "zu" and "nicht". Nominal words are declined by case,
// gender, number, adjective strength and degree.
class CGermanGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;

    void InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    // Writes the finite verb into "Aux" ("Aux2" in a verb-first clause,
    // after the tail in "Aux3" in a verb-last one), the non-finite tail
    // into "Aux3" and the empty text into "TargetWord".
    void InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    // Takes a leading "sich " off the text.
    bool StripReflexive(CDynString& text) override;
    // True when the layout has rows for the pair.
    bool CheckAttribute(CWordRef& word, std::uint8_t partOfSpeech,
                        std::uint8_t valueIndex) override;
    // The item of the inflector's label list of the part of speech.
    CDynString AttributeLabel(std::uint8_t partOfSpeech, std::uint8_t valueIndex) override;
    // The name of inflection `index` of a part of speech: the gender and
    // number columns of unknown words, the verb forms by mode ("Inf",
    // "Past", "Pres"; the index itself in any mode but 1), the degrees of
    // adverbs, the cases of the declined words; empty for an index without
    // a name.
    CDynString InflectionLabel(std::uint8_t partOfSpeech, std::uint8_t mode,
                               std::uint8_t index) override;
    // Reads the word's own analysed entry only, never its other entries.
    bool HasFeaturePair(const CWordRef& word, std::uint8_t partOfSpeech,
                        std::uint8_t valueIndex) override;

    // The infinitive and the inflection class of the auxiliary verb of a
    // "Modal" value; empty and 255 for a value without one.
    static CDynString AuxiliaryVerbText(std::int32_t modal);
    static std::uint8_t AuxiliaryInflectionClass(std::int32_t modal);
    // The rows of the German layout for the pair; empty for none.
    static std::span<const AttrValueLayout> FindLayoutRun(std::uint8_t partOfSpeech,
                                                          std::uint8_t valueIndex);

    // The finite form of a verb for the tense code, mood and person (1 to
    // 6, 0 counting as 3), made from `entry` (its tag byte the inflection
    // class): the form, then a blank and the separated particle when there
    // is one. Empty for an entry without inflection class; the text itself
    // without an inflector.
    CDynString InflectFinite(const CDynString& text, const CEntryRef& entry, std::uint8_t tenseCode,
                             std::uint8_t mood, std::uint8_t person) const;
    // The present participle (tense code 29) or the past participle (any
    // other code) of a verb, its particle in front.
    CDynString InflectNonFinite(const CDynString& text, const CEntryRef& entry,
                                std::uint8_t tenseCode) const;
    // `text` declined as a nominal word of the entry's part of speech: the
    // declension column (by gender and number of `agreement`, and for
    // adjectives by the entry's strength and degree) and the entry's case.
    // Words of other parts of speech, and every word without an inflector,
    // come back unchanged; the empty text when the form does not exist.
    CDynString InflectNominalWord(const CDynString& text, const CEntryRef& entry,
                                  const CNodeRef& agreement) const;
};
