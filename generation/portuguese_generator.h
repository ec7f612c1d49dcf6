#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "generation/base/target_generator.h"
#include "generation/romance_forms.h"

// The generator of Portuguese (1005): the whole verb group ("estar" for the
// progressive, "ser" for the passive, "ter" or, in formal address, "haver"
// for the perfect, "ir" and the infinitive for the near future, "ter
// que" and the other modal verbs, the clitic pronouns before the verb,
// "se" and "não"), the nominal words by number, gender and case, and
// ordinal numbers with their indicator ("1º", "1ª"), and the feminine of
// the numbers that the tables keep in one form ("duas", "ambas",
// "duzentas").
class CPortugueseGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;

    void InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    void InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    // Takes the attached "-se" off an infinitive ("lavar-se" becomes
    // "lavar").
    bool StripReflexive(CDynString& text) override;
    bool TestFeatureGroup(const CWordRef& word) override;
    // True.
    bool CheckAttribute(CWordRef& word, std::uint8_t partOfSpeech,
                        std::uint8_t valueIndex) override;
    CDynString AttributeLabel(std::uint8_t partOfSpeech, std::uint8_t valueIndex) override;
    bool HasFeaturePair(const CWordRef& word, std::uint8_t partOfSpeech,
                        std::uint8_t valueIndex) override;

    // The infinitive and the inflection class of the auxiliary verb of a
    // "Modal" value; empty and 255 for a value without one.
    static CDynString AuxiliaryVerbText(std::int32_t modal);
    static std::uint8_t AuxiliaryInflectionClass(std::int32_t modal);
    // What sets Portuguese apart among the Romance languages: the
    // pluperfect, the future subjunctive and the personal infinitive
    // (tense codes and form groups 10 to 12) and its pronouns.
    static const RomanceLanguage& Language();
};

// An infinitive with an accusative clitic of the third person joined after
// it, as Brazilian writing puts it ("ver" and "o": "vê-lo", "comprar" and
// "as": "comprá-las", "partir" and "a": "parti-la"); the clitic before an
// infinitive that does not end in "r".
CDynString InfinitiveWithClitic(const CDynString& infinitive, const CDynString& clitic);
