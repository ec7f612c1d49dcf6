#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "generation/base/target_generator.h"
#include "generation/romance_forms.h"

// The generator of Italian (1004): the whole verb group ("stare" for the
// progressive, "essere" for the passive, "essere" or "avere" for the
// perfect with the participle's agreement, the modal verbs, the clitic
// pronouns combined ("glielo"), attached to the verb ("dammelo") or before
// it, "loro" after it, "si" and "non" with a second negation word), and
// the nominal words by number, gender and case. The second person is
// polite unless the node asks for the familiar address.
class CItalianGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;

    void InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    void InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    // Makes a reflexive infinitive plain ("lavarsi" becomes "lavare").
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
    // What sets Italian apart among the Romance languages: its pronouns, and
    // the fifth-case form of the agreeing words.
    static const RomanceLanguage& Language();
    // The pronoun text of the node: the familiar rows when its
    // "AddressFamiliar" is true, else the polite ones; the nominative in any
    // case but the accusative, dative, reflexive and after a preposition.
    static CDynString PronounOf(const CNodeRef& node);
    // `verb` with the clitics attached: the indirect and the direct object
    // pronoun combined ("me" + "lo" as "melo", "gli" or "le" as "glie",
    // "Le" as "Glie"); the verb's last character goes when `shorten` is set
    // or it ends in an apostrophe ("da'"), and after "da", "va", "di", "sta"
    // and "fa" the clitic's first consonant is doubled ("dammi"), unless
    // the clitic begins with "gl".
    static CDynString AttachClitics(const CDynString& verb, const CDynString& indirect,
                                    const CDynString& direct, bool shorten);
};
