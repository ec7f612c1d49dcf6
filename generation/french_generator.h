#pragma once

#include <cstdint>
#include <span>

#include "core/dyn_string.h"
#include "generation/base/target_generator.h"
#include "generation/romance_forms.h"
#include "model/node_ref.h"

// The generator of French (1003): the whole verb group (the passive
// "être", the modal verbs, "être" or "avoir" for the perfect, the clitic
// pronouns before the verb or hyphenated after a positive imperative,
// "ne" with the negation word the rules chose, and the elision of "le",
// "me", "se" and the like before a vowel), the nominal words by number,
// gender and case, and the ordinals. A form that begins with a mute h is
// marked with a leading backquote, so that the output rules elide the
// word before it.
class CFrenchGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;

    void InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    void InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    // Takes "se " off the start of an infinitive ("se laver").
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
    // What sets French apart among the Romance languages.
    static const RomanceLanguage& Language();

    // The pronoun the node stands for (PronounText over the French rows);
    // a node whose "TargetWord" holds a '/' gives that text as it stands.
    static CDynString PronounText(const CNodeRef& node);
    // Elides a clitic or "ne" before a word that begins with a vowel: "je
    // le aime" becomes "je l'aime", "il se est" "il s'est". Each pattern of
    // the table ("le a", "se e", ...) is applied, in table order, wherever
    // it stands at the start of the text or after a blank; the vowel is
    // compared without case and accent ("me Écoute" becomes "m'Écoute"),
    // except for the first character of the text.
    static void ApplyElision(CDynString& text);

private:
    // The elision patterns in the order they are applied: a word, a blank
    // and the vowel that begins the next word. Entry 0 is not used.
    static std::span<const CDynString> ElisionPatterns();
};
