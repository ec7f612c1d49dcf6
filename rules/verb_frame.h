#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_string.h"
#include "model/node_ref.h"
#include "model/word_analyzer.h"
#include "rules/verb_frame_slot.h"
#include "rules/verb_frame_slot_list.h"

// The view of one clause on which the rules of a VERBFRAME ruleset work: the
// Statement node, its verb phrase and verb bar, and the complements the
// verb governs as slots, a relativized antecedent first when the clause is
// a relative clause. The rules choose a slot by role or by preposition (the
// current slot) or an adverb after the verb (the selected adverb) and change
// the clause through them.
//
// The frame references nodes of the activation's tree and owns none of it;
// destroying it changes nothing in the tree. It keeps pointers to the rule
// session's two word analyzers, which outlive every activation and so every
// frame. An activation owns at most one frame.
//
// Frames come from the general heap (core/heap_seam.h): made with
// new (std::nothrow), which answers null when the heap refuses.
class CVerbFrame {
public:
    static constexpr std::int32_t kStatusBuilt = 0;
    static constexpr std::int32_t kStatusBuildFailed = 1;
    // The current slot when there is none.
    static constexpr std::int32_t kNoSlot = -1;

    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    // Builds the frame of the clause `verbNode` (Build); the status is
    // kStatusBuildFailed when that fails. The source analyzer's language
    // says whether the source is English, which the particle rule asks; the
    // target analyzer makes the words that the frame's operations add.
    CVerbFrame(const CNodeRef& verbNode, const CWordAnalyzer& sourceAnalyzer,
               const CWordAnalyzer& targetAnalyzer);
    CVerbFrame(const CVerbFrame&) = delete;
    CVerbFrame& operator=(const CVerbFrame&) = delete;
    ~CVerbFrame() = default;

    // Chooses the first slot that has the role `code` (when it is not 0);
    // or, with code 0, whose preposition is `preposition` (when that is not
    // empty) and which is not a bare particle; or, for SX_Direct with no
    // preposition and `particle` set, the verb's particle slot when it is a
    // prepositional object (the object of a phrasal verb). Failing that, a
    // passive frame asked for SX_Direct chooses as for SX_Subject. The
    // chosen slot becomes the current slot; without one the current slot is
    // none and the answer false. Code 0 with an empty preposition chooses
    // nothing.
    bool FindSlot(std::int32_t code, const CDynString& preposition, bool particle);
    // The current slot's node; a shared empty node when there is no current
    // slot.
    const CNodeRef& CurrentSlotNode() const;
    // Selects the first child, whose Word attribute is `text`, of the
    // AdverbGroup that directly follows the verb bar; the selected adverb
    // is empty, and the answer false, when there is none.
    bool FindAdverb(const CDynString& text);
    // True when the frame has a particle slot whose preposition is exactly
    // `text`.
    bool IsParticle(const CDynString& text) const;

    // Rebuilds the current slot's complement as the complement that `code`
    // and `preposition` ask for (CVerbFrameSlot::Remake); nothing without a
    // current slot. The slot keeps its code, kind and preposition, so it is
    // still found as before.
    void Make(std::int32_t code, const CDynString& preposition);
    // Builds a new complement (CVerbFrameSlot::BuildObject) and links it
    // into the clause where its role belongs: SX_Direct,
    // SX_PredicateNominative, SX_PredicateAdjective and SX_Particle right
    // after the verb bar, or after an AdverbGroup that directly follows it;
    // SX_Indirect there too, but after a direct object standing there when
    // it has a preposition; SX_Subject before the verb phrase; any other role
    // last in the verb phrase. Nothing is built for a role of kind
    // SLOT_Other, and nothing is linked where the frame has no verb bar or
    // verb phrase. With an English target the head word "oneself" becomes
    // the reflexive pronoun of the subject's Person, Number and Gender
    // (target side) when the frame has an SX_Subject slot; looking for it
    // leaves that slot, or none, as the current slot. The new complement is
    // no slot of the frame.
    void AddObj(std::int32_t code, const CDynString& preposition, const CDynString& determiner,
                const CDynString& headWord);
    // Deletes the current slot's node from the tree, unless the slot is a
    // completely analysed relativized antecedent; nothing without a current
    // slot.
    void DeleteCurrentObject();

    // Removes the verb's particle: a prepositional object that is the
    // particle becomes a direct object (its slot then has role SX_Direct,
    // kind SLOT_NounPhrase and no preposition); a bare particle's node is
    // deleted from the tree. Nothing without a particle slot or for any
    // other kind. The frame keeps its particle slot.
    void DeleteParticle();
    // Adds an Object holding a PrepositionBar with the preposition word
    // `text` after the verb bar, or after the AdverbGroup that directly
    // follows it. When a direct object stands right there and the target
    // verb is "Separable", the particle goes after that object instead
    // when the verb is also "AlwaysSeparated" or the object is a pronoun
    // or personal pronoun (target side). Nothing is linked without a verb
    // bar. The particle is no slot of the frame.
    void AddParticle(const CDynString& text);
    // Gives the selected adverb's word (the first word down its primary
    // referents) the target word `text`: the target candidate whose adverb
    // root it is when there is one, else a changed target word. Nothing
    // without a selected adverb or a word below it.
    void MakeAdverb(const CDynString& text);
    // Deletes the selected adverb's node from the tree; the frame keeps
    // selecting it. Nothing without a selected adverb.
    void DeleteAdverb();

    std::int32_t GetStatus() const { return status_; }
    // The Statement node the frame was built on.
    const CNodeRef& GetVerbNode() const { return verb_node_; }
    // The last VerbPhrase the build entered; empty when none.
    const CNodeRef& GetVerbPhrase() const { return verb_phrase_; }
    // The last VerbBar the build met; empty when none.
    const CNodeRef& GetVerbBar() const { return verb_bar_; }
    const CVerbFrameSlotList& GetSlots() const { return slots_; }
    // Set when a verb bar of the clause is in the passive voice.
    bool IsPassive() const { return passive_; }
    // The index of the slot the last FindSlot chose, kNoSlot for none.
    std::int32_t GetCurrentSlot() const { return current_slot_; }
    // The adverb the last FindAdverb chose; empty when none.
    const CNodeRef& GetSelectedAdverb() const { return selected_adverb_; }
    // Whether a slot is the verb's particle, and which (only meaningful
    // when one is).
    bool HasParticle() const { return has_particle_; }
    std::uint32_t GetParticleSlot() const { return particle_slot_; }
    const CWordAnalyzer& GetSourceAnalyzer() const { return *source_analyzer_; }
    const CWordAnalyzer& GetTargetAnalyzer() const { return *target_analyzer_; }

private:
    // Analyses the verb node: the antecedent of a relative clause, then the
    // children of the Statement and of each VerbPhrase child, one level
    // deep, collecting Object and Particle nodes as slots. False when the
    // node is not a Statement, has no VerbPhrase child or a VerbPhrase
    // inside one, or stands after a RelativeBar without a RelativeClause in
    // a NounPhrase above it.
    bool Build();
    // Appends the slot of `node` and, for an English source, makes it the
    // verb's particle when it is a bare preposition, or a prepositional
    // object that is the first complement after the verb bar (`afterVerb`)
    // of an active verb or a Particle node.
    void AddSlot(const CNodeRef& node, bool afterVerb);
    // The current slot; null when there is none.
    CVerbFrameSlot* CurrentSlot();
    // Where a direct object goes: the AdverbGroup that directly follows the
    // verb bar, or the verb bar itself (empty when there is none).
    CNodeRef AfterVerb() const;

    std::int32_t status_ = kStatusBuilt;
    CNodeRef verb_node_;
    CNodeRef verb_phrase_;
    CNodeRef verb_bar_;
    CVerbFrameSlotList slots_;
    bool passive_ = false;
    std::int32_t current_slot_ = kNoSlot;
    CNodeRef selected_adverb_;
    const CWordAnalyzer* source_analyzer_;
    const CWordAnalyzer* target_analyzer_;
    bool has_particle_ = false;
    std::uint32_t particle_slot_ = 0;
};
