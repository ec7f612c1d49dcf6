#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/node_ref.h"

class CWordAnalyzer;

// The shape of a complement in the parse tree.
enum VerbFrameSlotKind : std::int32_t {
    // An Object or Particle node whose first child is a NounPhrase.
    SLOT_NounPhrase = 200,
    // First child a PrepositionPhrase holding a PrepositionBar and then a
    // NounPhrase.
    SLOT_PrepPhrase = 201,
    // First child an AdjectivePhrase.
    SLOT_AdjPhrase = 202,
    // First child a PrepositionBar: a preposition without object.
    SLOT_Particle = 203,
    // The noun phrase that the relative clause of the verb modifies.
    SLOT_Relativized = 204,
    // Any other first child, none, or a node of another type.
    SLOT_Other = 206,
};

// One complement of a clause's verb: its role, its shape and the nodes of
// the parse tree that make it up. A slot references these nodes and copies
// nothing of the tree; a node it references stays alive while it does, even
// after an operation took it out of the tree.
//
// A value: copies share the nodes and the preposition's text. The empty
// slot (the default) has code 0, kind 0 and no nodes.
class CVerbFrameSlot {
public:
    CVerbFrameSlot() = default;
    // Stores `slotNode` and analyses it (Analyze).
    explicit CVerbFrameSlot(const CNodeRef& slotNode);

    // Classifies `node` and fills the other fields from its subtree:
    //  - an Object or Particle node: the role from its ObjectType; the kind
    //    from its first child (NounPhrase 200, PrepositionPhrase 201,
    //    AdjectivePhrase 202, PrepositionBar 203, anything else or none
    //    206); for 201 the PrepositionPhrase, its PrepositionBar and the
    //    NounPhrase after it, for 201 and 203 the bar's words as the
    //    preposition;
    //  - a NounPhrase, the antecedent of a relative clause: kind 204, the
    //    antecedent's own NounPhrase, the role from the RelativeClause's
    //    ObjectType or else its RelativeBar's (a comma before the bar is
    //    passed over), the preposition of a PrepositionBar that begins the
    //    RelativeBar, and the relativized flag;
    //  - any other node: kind 206, code 0.
    // False when the node is empty or a child the shape needs is missing;
    // the fields found up to there are kept.
    bool Analyze();

    // The texts of the node's children joined by single blanks: a word's
    // Word attribute, any other node's own text. Empty for an empty node.
    static CDynString PhraseText(const CNodeRef& node);

    // Rebuilds the complement's subtree as a complement of `newKind` with
    // the role `code` and, for a prepositional complement, the preposition
    // `preposition`:
    //   200 from 201: the NounPhrase replaces the PrepositionPhrase under
    //       the slot node (nothing when the slot has no NounPhrase); from
    //       204: the RelativeBar loses its PrepositionBar; ObjectType
    //       becomes `code` and, from 201 and 204, ObjectPrep empty. From any
    //       other kind only ObjectType changes.
    //   201 from 200: a new PrepositionPhrase with a PrepositionBar holding
    //       a new preposition word wraps the NounPhrase; from 201: the bar
    //       keeps its word when that is a preposition (choosing or changing
    //       its target word), otherwise gets a new one; from 204: the same
    //       on the RelativeBar's PrepositionBar, made when it has none.
    //       ObjectType becomes `code`, the target side's ObjectPrep the
    //       preposition. Nothing from 202, 203 and 206.
    //   any other new kind: nothing.
    // The attributes go on the slot node, or on the RelativeBar for 204.
    // New nodes that become part of the complement are taken into the
    // slot's node links; its code, kind and preposition stay. New words are
    // analysed by `targetAnalyzer` and disambiguated with `sourceAnalyzer`.
    // Always true.
    bool Remake(std::int32_t code, std::int32_t newKind, const CDynString& preposition,
                const CWordAnalyzer& sourceAnalyzer, const CWordAnalyzer& targetAnalyzer);

    // A new complement, not linked into any tree: an Object node with role
    // `code` and ObjectPrep `preposition` whose noun phrase holds the head
    // word and, when `determiner` is not empty, a Determiner before it.
    // Kind 200 and 202 (and 201 without preposition) put the NounPhrase
    // under the Object, 201 a PrepositionPhrase holding the preposition's
    // bar and the NounPhrase, 203 the head word alone. The head word takes
    // the first of noun, adjective, pronoun, personal pronoun and verb that
    // its readings have (a verb in the infinitive), and its Number and
    // Gender from its forms; the determiner the first of article,
    // possessive adjective, demonstrative and adjective, and the head's
    // Number and Gender. Words are analysed by `targetAnalyzer` and
    // disambiguated with `sourceAnalyzer`. The slot answered holds the new
    // nodes; its node is empty, and nothing is analysed, for any other kind.
    static CVerbFrameSlot BuildObject(std::int32_t code, std::int32_t kind,
                                      const CDynString& preposition, const CDynString& determiner,
                                      const CDynString& headWord,
                                      const CWordAnalyzer& sourceAnalyzer,
                                      const CWordAnalyzer& targetAnalyzer);

    // The role: the ObjectType value of the slot's node (SX_Direct,
    // SX_Subject, ...), 0 when it has none.
    std::int32_t code = 0;
    // A VerbFrameSlotKind; 0 for the empty slot.
    std::int32_t kind = 0;
    // The preposition's words for kinds 201, 203 and 204.
    CDynString preposition;
    // The Object or Particle node; for 204 the NounPhrase that holds the
    // antecedent and its relative clause.
    CNodeRef node;
    // The NounPhrase (200, 201), the AdjectivePhrase (202), the
    // antecedent's own NounPhrase (204).
    CNodeRef phrase;
    // The PrepositionBar (201, 203, and 204 when the clause has one).
    CNodeRef preposition_bar;
    // The PrepositionPhrase (201).
    CNodeRef preposition_phrase;
    // The RelativeBar (204).
    CNodeRef relative_bar;
    // Set for a relativized antecedent whose analysis was complete.
    bool relativized = false;

private:
    // The parts of Analyze for an Object or Particle node and for the
    // antecedent of a relative clause.
    bool AnalyzeComplement();
    bool AnalyzeAntecedent();
};
