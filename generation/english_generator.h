#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "generation/base/target_generator.h"
#include "model/entry_ref.h"
#include "model/node_ref.h"

// The generator of English (1000): the verb group ("be" for the passive and
// the progressive, "be going to", "want to", "have" for the perfect, the
// modal verbs, "had to", "do" for a negated simple verb, "not", the forms
// of "be" and the contracted negatives "don't", "doesn't", "didn't" and
// "won't"), the nominal words (number and possessive of nouns, comparison
// of adjectives and adverbs, case of personal pronouns) and the ordinals.
// English has no attribute-value layout: the feature and label questions
// keep the base answers.
class CEnglishGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;

    void InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    void InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override;
    // Takes the first " oneself" out of the text, wherever it stands.
    bool StripReflexive(CDynString& text) override;
    // True.
    bool IsEnglishGenerator() const override;

    // The text and the inflection class of the auxiliary verb of a "Modal"
    // value; empty and 255 for a value without one.
    static CDynString AuxiliaryVerbText(std::int32_t modal);
    static std::uint8_t AuxiliaryInflectionClass(std::int32_t modal);
    // "do not", "does not", "did not" and "will not" (the whole text,
    // exactly) contracted to "don't", "doesn't", "didn't" and "won't"; any
    // other text unchanged.
    static CDynString ContractNegative(const CDynString& text);
    // The present of "be" for person-number 1 to 6 ("am", "are", "is",
    // "are", "are", "are"); empty for any other.
    static CDynString PresentOfBe(std::uint8_t person);
    // The past of "be": "was" for persons 1 and 3, "were" for the others.
    static CDynString PastOfBe(std::uint8_t person);

    // The finite form of `verb` (`entry` carrying its class as the tag
    // byte) for the tense code, mood and person-number (0 counts as 3):
    // imperatives unchanged; the empty text for an entry without class;
    // the present ("be" by person, else form 2 in the third person
    // singular only), the past tenses ("was" or "were" for "be", else form
    // 3), the gerund (5) and the past participle (4); any other tense code
    // unchanged.
    CDynString InflectFinite(const CDynString& verb, const CEntryRef& entry, std::uint8_t tenseCode,
                             std::uint8_t mood, std::uint8_t person) const;
    // The past participle (tense code 30: form 4) or the gerund (29: form
    // 5) of `verb`; any other code leaves it unchanged.
    CDynString InflectNonFinite(const CDynString& verb, const CEntryRef& entry,
                                std::uint8_t tenseCode) const;
    // `text` inflected as a nominal word of the entry's part of speech:
    // nouns by the number of `agreement` and the entry's "IsPossessive",
    // adjectives and adverbs by the entry's "Comparison", personal pronouns
    // by the entry's "Case"; other words unchanged, and every word without
    // an inflector.
    CDynString InflectNominalWord(const CDynString& text, const CEntryRef& entry,
                                  const CNodeRef& agreement) const;
};
