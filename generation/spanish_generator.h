#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "generation/base/target_generator.h"
#include "generation/romance_forms.h"

// The generator of Spanish (1001): the whole verb group ("estar" for the
// progressive, "ser" for the passive, "haber" for the perfect, "ir a" for
// the near future, the modal verbs, the clitic pronouns before the verb or
// attached to it with the written accent the longer word needs, the
// impersonal "se" and "no"), and the nominal words by number, gender and
// case.
class CSpanishGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;

    void InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    void InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    // Takes "se" off an infinitive in "-arse", "-erse" or "-irse".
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
    // What sets Spanish apart among the Romance languages.
    static const RomanceLanguage& Language();
};
