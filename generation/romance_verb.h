#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "generation/romance_forms.h"
#include "generation/verb_chain.h"
#include "model/lex_entry_ref.h"
#include "model/node_ref.h"
#include "model/trans_entry_ref.h"
#include "morphology/inflection/inflector_ref.h"

// How a Romance generator reads a verb group; the defaults are those of
// Spanish.
struct RomanceVerbStyle {
    // Whether "Modal_GoingTo" makes the future, as "Modal_Will" does (else
    // it stays for the generator).
    bool going_to_is_future = false;
    // Whether the rewrite of "Modal" ("Modal_Will" the future, "Modal_Would"
    // the conditional, "Modal_UsedTo" the imperfect; those and "Modal_Do"
    // then spent) is written into the candidate in the tree, which keeps it;
    // else only the verb's own copy of the entry has it, and the candidate
    // keeps its "Tense" and "Modal".
    bool rewrite_in_candidate = true;
    // Whether the word feature "ReflexiveVerb" makes the verb reflexive, as
    // the node's "VerbReflexive" does.
    bool reflexive_feature_counts = true;
};

// The verb group of a word node while a Romance generator builds it: the
// nodes it agrees with, its chain of words, the class of the outermost
// word and what its forms agree with.
class CRomanceVerb {
public:
    // Reads the word node `node` (whose target entry is a verb) as the
    // Romance generators do: the preceding text, the subject and the two
    // object nodes (the node-reference attributes resolved through `base`;
    // the subject is the node itself without one), the chain holding the
    // root, the class of the entry, the person from the subject ("Person"
    // and "Number"; third person under "PassiveVoice"), the tense code, the
    // agreement of a participle with the subject, or with "AgreeWith", a
    // reflexive verb's indirect object (the subject, now in the reflexive
    // case) and the subject's gender. The "Modal" rewrite is made first,
    // where `style` says.
    CRomanceVerb(const CNodeRef& node, const CNodeRef& base, const RomanceLanguage& language,
                 const RomanceVerbStyle& style = RomanceVerbStyle());

    const CTransEntryRef& GetEntry() const { return entry_; }
    // The entry's attribute as a number; 0 when absent.
    std::int32_t EntryNumber(std::int32_t attribute) const;
    bool EntryIsTrue(std::int32_t attribute) const;

    CVerbChain& Chain() { return chain_; }
    const CNodeRef& GetDirectObject() const { return direct_object_; }
    const CNodeRef& GetIndirectObject() const { return indirect_object_; }
    std::uint8_t GetTenseCode() const { return tense_code_; }
    void SetTenseCode(std::uint8_t code) { tense_code_ = code; }
    const VerbAgreement& GetAgreement() const { return agreement_; }
    // The mood of the entry's "Mood" for InflectFinite: the imperative is
    // the negative one under "Negative"; kMoodNone for any other value.
    std::uint8_t GetMood() const;
    const CDynString& GetPrecedingText() const { return preceding_; }
    // Whether the verb is reflexive: the node's "VerbReflexive", or the
    // word feature "ReflexiveVerb" where the style counts it.
    bool IsReflexive() const { return reflexive_; }

    // From now on a participle agrees, in the gender and number of `node`.
    void AgreeWith(const CNodeRef& node);
    // From now on a participle agrees, in the gender and number it has.
    void MakeParticipleAgree() { agreement_.participle_agrees = true; }

    // The working copy of the entry with the tag byte of the current class.
    const CEntryRef& CopyWithClass();

    // Adds `auxiliary` (of class `auxiliaryClass`) outside the chain; the
    // former outermost word becomes its gerund or participle (tense code
    // `tenseCode`, the participle agreeing when `agrees` is set).
    void AddAuxiliary(const CInflectorRef& inflector, const CDynString& auxiliary,
                      std::uint8_t auxiliaryClass, std::uint8_t tenseCode, bool agrees);
    // As AddAuxiliary with an agreeing participle, which is the short one of
    // group `shortGroup` where the verb has one ("foi pago").
    void AddAuxiliaryOverShortParticiple(const CInflectorRef& inflector,
                                         const CDynString& auxiliary, std::uint8_t auxiliaryClass,
                                         std::uint8_t shortGroup);
    // Adds `word` (of class `wordClass`) outside the chain, the former
    // outermost word staying as it is.
    void AddOuterWord(const CDynString& word, std::uint8_t wordClass);
    // Opens one more slot after the outermost word and puts `word` there.
    void InsertAfterOuter(const CDynString& word);
    // The outermost word made finite for the tense code and `mood`.
    void InflectOuter(const CInflectorRef& inflector, const RomanceLanguage& language,
                      std::uint8_t mood);
    // Puts the preceding text in front of the innermost word and writes
    // "Aux", "TargetWord" and "MorphologyDone" into the node.
    void Finish();

private:
    CNodeRef node_;
    CTransEntryRef entry_;
    CLexEntryRef copy_;
    CNodeRef subject_;
    CNodeRef direct_object_;
    CNodeRef indirect_object_;
    CVerbChain chain_;
    std::uint8_t class_ = 0;
    std::uint8_t tense_code_ = 0;
    VerbAgreement agreement_;
    CDynString preceding_;
    bool reflexive_ = false;
};

// The text of the node's "PrecedingWords" ("0" counting as empty) with a
// blank after it, then the lead of the node's compound.
CDynString PrecedingText(const CNodeRef& node);
