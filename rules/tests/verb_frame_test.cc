// The frame of a clause: its build over the tree, the slots of its
// complements, and the choice of a slot, a particle and an adverb.

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "rules/rule_activation.h"
#include "rules/tests/verb_frame_test_support.h"

namespace {

TEST_F(VerbFrameTest, ClausesThatGiveNoFrame) {
    const CNodeRef outsideClause = build_.Group(kNodeStatement, {build_.Group(kNodeVerbPhrase)});
    // The root puts a relative bar right before the statement with no relative clause around the
    // two, which is the case that must be refused.
    const CNodeRef firstRoot = build_.Root({build_.Group(kNodeRelativeBar), outsideClause});
    const CNodeRef clauseOutsideNounPhrase =
        build_.Group(kNodeStatement, {build_.Group(kNodeVerbPhrase)});
    // Here the relative clause is present, but its parent is the root and not a noun phrase, so
    // there is no antecedent to take.
    const CNodeRef secondRoot = build_.Root({build_.Group(
        kNodeRelativeClause, {build_.Group(kNodeRelativeBar), clauseOutsideNounPhrase})});
    struct Case {
        const char* what;
        CNodeRef node;
    };
    const Case cases[] = {
        {"no node", CNodeRef()},
        {"not a statement", build_.Group(kNodeVerbPhrase, {VerbBar()})},
        {"no verb phrase",
         build_.Group(kNodeStatement, {VerbBar(), build_.Object(kValueSxDirect)})},
        {"a verb phrase in the verb phrase",
         build_.Group(kNodeStatement,
                      {build_.Group(kNodeVerbPhrase, {build_.Group(kNodeVerbPhrase)})})},
        {"after a relative bar outside a relative clause", outsideClause},
        {"a relative clause outside a noun phrase", clauseOutsideNounPhrase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A frame object is returned for these clauses as well, even for an empty node. Failure
        // shows only in the status, so callers must check that and not the pointer.
        EXPECT_EQ(Frame(c.node)->GetStatus(), CVerbFrame::kStatusBuildFailed);
    }
}

TEST_F(VerbFrameTest, SlotsComeFromTheStatementAndItsVerbPhrasesInTreeOrder) {
    // Statement(Object VerbPhrase(VerbBar Object) Object VerbPhrase(Object
    // VerbBar build_.NounPhrase(Object))): the object inside the noun phrase is two
    // levels down and no slot.
    const CNodeRef secondBar = VerbBar();
    // The indirect object stands before the verb bar, which shows that a slot does not depend on
    // which side of the verb its object is. The time object is wrapped in a noun phrase to put it
    // out of reach.
    const CNodeRef secondPhrase = build_.Group(
        kNodeVerbPhrase, {build_.Object(kValueSxIndirect, {build_.NounPhrase("him")}), secondBar,
                          build_.Group(kNodeNounPhrase, {build_.Object(kValueSxTime)})});
    const CNodeRef statement = build_.Group(
        kNodeStatement,
        {build_.Object(kValueSxSubject, {build_.NounPhrase("she")}),
         build_.Group(kNodeVerbPhrase, {VerbBar(kValuePassiveVoice),
                                        build_.Object(kValueSxDirect, {build_.NounPhrase("it")})}),
         build_.Object(0, {build_.PrepPhrase("at", "noon")}), secondPhrase});
    // Taken before the build, to show at the end that building a frame only reads the tree.
    const std::string before = Shape(statement);

    const std::unique_ptr<CVerbFrame> frame = Frame(statement);

    ASSERT_EQ(frame->GetStatus(), CVerbFrame::kStatusBuilt);
    // Each entry is kind, role and, if there is one, preposition. The subject (1075) comes from
    // the statement, the direct object (1051) from the first verb phrase, "at" from the statement
    // again, and the indirect object (1052) from the second phrase. The time object is absent.
    EXPECT_EQ(Slots(*frame), "200 1075 | 200 1051 | 201 0 at | 200 1052");
    EXPECT_TRUE(frame->GetVerbNode().IsSame(statement));
    // With two verb phrases in the statement, the later one supplies the frame's verb phrase and
    // verb bar.
    EXPECT_TRUE(frame->GetVerbPhrase().IsSame(secondPhrase));
    EXPECT_TRUE(frame->GetVerbBar().IsSame(secondBar));
    // The first verb bar was passive; a later active one does not undo it.
    EXPECT_TRUE(frame->IsPassive());
    // Building selects nothing; a slot becomes current through FindSlot.
    EXPECT_EQ(frame->GetCurrentSlot(), CVerbFrame::kNoSlot);
    EXPECT_EQ(Shape(statement), before);
}

TEST_F(VerbFrameTest, SlotShapes) {
    const std::int32_t direct = kValueSxDirect;
    // The fields after `node` are what Analyze must return and leave in the slot. Where it returns
    // false for a preposition phrase that lacks a part, the kind is still 201 and the parts that
    // were found are still set, so a false result does not mean an untouched slot.
    struct Case {
        const char* what;
        CNodeRef node;
        bool analysed;
        std::int32_t kind;
        std::int32_t code;
        const char* preposition;
        // The phrase, preposition bar and preposition phrase found.
        bool phrase;
        bool bar;
        bool prepPhrase;
    };
    const Case cases[] = {
        {"noun phrase", build_.Object(direct, {build_.NounPhrase("dog")}), true, 200, direct, "",
         true, false, false},
        {"noun phrase of a particle node",
         build_.Object(direct, {build_.NounPhrase("dog")}, kNodeParticle), true, 200, direct, "",
         true, false, false},
        {"adjective phrase",
         build_.Object(kValueSxPredicateAdjective,
                       {build_.Group(kNodeAdjectivePhrase, {build_.Word("red")})}),
         true, 202, kValueSxPredicateAdjective, "", true, false, false},
        {"prepositional phrase of a two-word preposition",
         build_.Object(0, {build_.Group(kNodePrepositionPhrase,
                                        {build_.PrepBar({build_.Word("in"), build_.Word("front")}),
                                         build_.NounPhrase("house")})}),
         true, 201, 0, "in front", true, true, true},
        {"prepositional phrase without a bar",
         build_.Object(0, {build_.Group(kNodePrepositionPhrase, {build_.NounPhrase("house")})}),
         false, 201, 0, "", false, false, true},
        {"prepositional phrase without a noun phrase",
         build_.Object(
             0, {build_.Group(kNodePrepositionPhrase, {build_.PrepBar({build_.Word("of")})})}),
         false, 201, 0, "", false, true, true},
        {"bare preposition", build_.Object(kValueSxParticle, {build_.PrepBar({build_.Word("up")})}),
         true, 203, kValueSxParticle, "up", false, true, false},
        {"object of another shape", build_.Object(direct, {build_.Word("that")}), true, 206, direct,
         "", false, false, false},
        {"object without children", build_.Object(direct), true, 206, direct, "", false, false,
         false},
        {"node of another type",
         TreeBuilder::With(build_.Group(kNodeAdverbPhrase), kAttrObjectType, direct), true, 206, 0,
         "", false, false, false},
        {"no node", CNodeRef(), false, 0, 0, "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVerbFrameSlot slot;
        // The slot is filled and analysed by hand, so these shapes are tested without a clause or
        // a frame around them.
        slot.node = c.node;
        EXPECT_EQ(slot.Analyze(), c.analysed);
        EXPECT_EQ(slot.kind, c.kind);
        // The adverb phrase row carries a direct role as an attribute and still gives code 0: the
        // role is not taken from a node of that type.
        EXPECT_EQ(slot.code, c.code);
        // The words of a preposition bar are joined by a space, as in "in front" from its two
        // words.
        EXPECT_STREQ(slot.preposition.GetStr(), c.preposition);
        EXPECT_EQ(slot.phrase.IsEmpty(), !c.phrase);
        EXPECT_EQ(slot.preposition_bar.IsEmpty(), !c.bar);
        EXPECT_EQ(slot.preposition_phrase.IsEmpty(), !c.prepPhrase);
        // Analyze leaves this flag clear for all these shapes. It is set for an antecedent when a
        // frame is built, as the next test shows.
        EXPECT_FALSE(slot.relativized);
    }
}

TEST_F(VerbFrameTest, TheAntecedentOfARelativeClauseIsTheFirstSlot) {
    struct Case {
        const char* what;
        // Put before the relative bar in the clause.
        bool comma;
        // Puts a string node before the relative bar. Unlike a comma, it keeps the bar from being
        // found: the antecedent is still the first slot with the clause's role, but it has no
        // preposition and is not relativized.
        bool otherLead;
        // The clause's role wins over the bar's. With 1052 on the clause and 1051 on the bar the
        // slot gets 1052; with 0 on the clause it gets the bar's 1051.
        std::int32_t clauseRole;
        std::int32_t barRole;
        bool preposition;
        const char* slots;
        bool relativized;
    };
    const std::int32_t direct = kValueSxDirect;
    const std::int32_t indirect = kValueSxIndirect;
    const Case cases[] = {
        {"the clause's role and the bar's preposition", false, false, indirect, direct, true,
         "204 1052 to | 200 1051", true},
        {"the bar's role when the clause has none", false, false, 0, direct, false,
         "204 1051 | 200 1051", true},
        {"a comma before the bar", true, false, indirect, direct, true, "204 1052 to | 200 1051",
         true},
        {"another node before the bar", false, true, indirect, direct, true, "204 1052 | 200 1051",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clause has a direct object of its own. It gives the second entry, "200 1051", and
        // shows that the antecedent is put before the clause's own slots.
        const CNodeRef statement = build_.Group(
            kNodeStatement,
            {build_.Group(kNodeVerbPhrase,
                          {VerbBar(), build_.Object(direct, {build_.NounPhrase("it")})})});
        // An empty reference in a child list stands for a child left out, so one expression builds
        // the bar with or without its preposition.
        const CNodeRef bar = build_.Object(
            c.barRole,
            {c.preposition ? build_.PrepBar({build_.Word("to")}) : CNodeRef(), build_.Word("whom")},
            kNodeRelativeBar);
        const CNodeRef clause =
            build_.Object(c.clauseRole,
                          {c.comma ? build_.Punct(",") : CNodeRef(),
                           c.otherLead ? build_.String("x") : CNodeRef(), bar, statement},
                          kNodeRelativeClause);
        const CNodeRef antecedent = build_.NounPhrase("man");
        // The clause must sit in a noun phrase next to the antecedent, or the build fails as in
        // the first test.
        const CNodeRef outer = build_.Group(kNodeNounPhrase, {antecedent, clause});

        const std::unique_ptr<CVerbFrame> frame = Frame(statement);

        ASSERT_EQ(frame->GetStatus(), CVerbFrame::kStatusBuilt);
        EXPECT_EQ(Slots(*frame), c.slots);
        const CVerbFrameSlot& slot = frame->GetSlots().GetAt(0);
        // The slot's node is the whole outer noun phrase, while its phrase is just the antecedent
        // inside it. Code that changes the slot's node therefore touches the relative clause too.
        EXPECT_TRUE(slot.node.IsSame(outer));
        EXPECT_TRUE(slot.phrase.IsSame(antecedent));
        EXPECT_EQ(slot.relativized, c.relativized);
        EXPECT_EQ(slot.relative_bar.IsSame(bar), c.relativized);
        // The preposition bar is the first child of the relative bar, so it can be found only when
        // the relative bar was found and has a preposition.
        EXPECT_EQ(slot.preposition_bar.IsSame(bar.GetFirstChild()), c.relativized && c.preposition);
    }
}

TEST_F(VerbFrameTest, TheParticleOfAnEnglishVerb) {
    const std::int32_t direct = kValueSxDirect;
    struct Case {
        const char* what;
        // The particle is looked for only when the source is not Spanish; the last row has two
        // candidates and must give none.
        bool spanishSource;
        std::int32_t voice;
        // The complements after the verb bar, "-" a node that is none.
        std::vector<CNodeRef> after;
        bool hasParticle;
        // Counts slots, not child nodes. After an adverb group the object "at" is still slot 0,
        // while in "at", "up", "it", "down" the last one is slot 3.
        std::uint32_t particleSlot;
        const char* particle;
    };
    // The type matters for a passive verb: a prepositional object is then no particle, but the
    // same content in a particle node is.
    const auto prepObject = [&](const char* preposition, std::int32_t type = kNodeObject) {
        return build_.Object(0, {build_.PrepPhrase(preposition, "book")}, type);
    };
    // This one has the particle role and a preposition bar with no noun phrase. Such a node
    // replaces a particle found before it, so the last one wins.
    const auto bare = [&](const char* preposition) {
        return build_.Object(kValueSxParticle, {build_.PrepBar({build_.Word(preposition)})});
    };
    const Case cases[] = {
        {"the first prepositional object after the verb",
         false,
         0,
         {prepObject("at"), prepObject("with")},
         true,
         0,
         "at"},
        {"other nodes between do not count",
         false,
         0,
         {build_.Group(kNodeAdverbGroup, {build_.Word("quickly")}), prepObject("at")},
         true,
         0,
         "at"},
        {"a prepositional object after another object",
         false,
         0,
         {build_.Object(direct, {build_.NounPhrase("it")}), prepObject("at")},
         false,
         0,
         ""},
        {"a bare preposition anywhere, the last one winning",
         false,
         0,
         {prepObject("at"), bare("up"), build_.Object(direct, {build_.NounPhrase("it")}),
          bare("down")},
         true,
         3,
         "down"},
        {"a passive verb's prepositional object",
         false,
         kValuePassiveVoice,
         {prepObject("at")},
         false,
         0,
         ""},
        {"a passive verb's prepositional particle node",
         false,
         kValueTruePassiveVoice,
         {prepObject("at", kNodeParticle)},
         true,
         0,
         "at"},
        {"a Spanish source", true, 0, {prepObject("at"), bare("up")}, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The verb bar comes first and the complements are appended after it, because the choice
        // depends on what follows the verb.
        const CNodeRef phrase = build_.Group(kNodeVerbPhrase, {VerbBar(c.voice)});
        for (const CNodeRef& node : c.after) {
            phrase.AppendChild(node);
        }
        const std::unique_ptr<CVerbFrame> frame =
            Frame(build_.Group(kNodeStatement, {phrase}), c.spanishSource);

        EXPECT_EQ(frame->HasParticle(), c.hasParticle);
        // The index has a meaning only when there is a particle, so it is not compared for the
        // other rows.
        if (c.hasParticle) {
            EXPECT_EQ(frame->GetParticleSlot(), c.particleSlot);
        }
        // The rows without a particle pass an empty string here, so this also checks that an empty
        // name does not match a missing particle.
        EXPECT_EQ(frame->IsParticle(c.particle), c.hasParticle);
        EXPECT_FALSE(frame->IsParticle("over"));
    }
}

TEST_F(VerbFrameTest, FindSlotByRoleByPrepositionAndAsTheObjectOfAPhrasalVerb) {
    // Statement(Object(SX_Subject) VerbPhrase(Object(up) VerbBar
    // Object(at ...) Object(with ...) Object(SX_Direct))), English source:
    // the object "at", the first after the verb, is the particle slot.
    const std::int32_t direct = kValueSxDirect;
    // In tree order the slots are 0 the subject, 1 "up", 2 "at", 3 "with" and 4 the direct object.
    // The bare "up" would win if it came after the verb, but it stands before the verb bar and so
    // leaves the choice to "at".
    const CNodeRef statement = build_.Group(
        kNodeStatement,
        {build_.Object(kValueSxSubject, {build_.NounPhrase("she")}),
         build_.Group(kNodeVerbPhrase,
                      {build_.Object(kValueSxParticle, {build_.PrepBar({build_.Word("up")})}),
                       VerbBar(), build_.Object(0, {build_.PrepPhrase("at", "book")}),
                       build_.Object(0, {build_.PrepPhrase("with", "care")}),
                       build_.Object(direct, {build_.NounPhrase("it")})})});
    // A code other than 0 is matched by role and the preposition is ignored, apart from the
    // phrasal case. With code 0 the preposition decides, compared with case. The particle flag
    // lets the particle slot pass for a direct object, but only when no preposition is given:
    // direct with "" gives slot 2, direct with "at" gives slot 4.
    struct Case {
        const char* what;
        std::int32_t code;
        const char* preposition;
        bool particle;
        std::int32_t chosen;
    };
    const std::int32_t none = CVerbFrame::kNoSlot;
    const Case cases[] = {
        {"by role", kValueSxSubject, "", false, 0},
        {"by role, whatever the preposition", kValueSxParticle, "down", false, 1},
        {"by preposition", 0, "with", false, 3},
        {"by preposition, the phrasal verb's object too", 0, "at", false, 2},
        {"never a bare particle by its preposition", 0, "up", false, none},
        {"a preposition that differs in case", 0, "At", false, none},
        {"no role and no preposition", 0, "", true, none},
        {"a role no slot has", kValueSxIndirect, "", true, none},
        {"the phrasal verb's object before a later direct object", direct, "", true, 2},
        {"the direct object without the particle flag", direct, "", false, 4},
        {"no phrasal object when a preposition is asked for", direct, "at", true, 4},
    };
    // One frame serves every row, so each lookup starts from the selection the last one left. A
    // search that finds nothing must reset it: the row for "at" leaves slot 2, and the row for
    // "up" after it expects no slot.
    const std::unique_ptr<CVerbFrame> frame = Frame(statement);
    ASSERT_EQ(frame->GetParticleSlot(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(frame->FindSlot(c.code, c.preposition, c.particle), c.chosen != none);
        EXPECT_EQ(frame->GetCurrentSlot(), c.chosen);
        // The index is cast and used only when a slot is expected, since kNoSlot is no position in
        // the list. Without a current slot the node must be empty.
        const CNodeRef expected =
            c.chosen == none ? CNodeRef()
                             : frame->GetSlots().GetAt(static_cast<std::uint32_t>(c.chosen)).node;
        EXPECT_TRUE(frame->CurrentSlotNode().IsSame(expected));
    }
}

TEST_F(VerbFrameTest, ThePhrasalObjectAndThePassiveSubjectStandInForTheDirectObject) {
    // Statement(Object(SX_Subject) [Object(SX_Direct)] VerbPhrase(VerbBar
    // Particle(at ...))).
    const std::int32_t direct = kValueSxDirect;
    // The slots are 0 the subject and 1 the particle node. With directFirst the direct object
    // takes index 1 and the particle node moves to 2. A particle node is used because a plain
    // prepositional object would not count for the passive rows.
    const auto frameOf = [&](std::int32_t voice, bool spanishSource, bool directFirst) {
        return Frame(
            build_.Group(
                kNodeStatement,
                {build_.Object(kValueSxSubject, {build_.NounPhrase("it")}),
                 directFirst ? build_.Object(direct, {build_.NounPhrase("them")}) : CNodeRef(),
                 build_.Group(kNodeVerbPhrase,
                              {VerbBar(voice),
                               build_.Object(0, {build_.PrepPhrase("at", "x")}, kNodeParticle)})}),
            spanishSource);
    };
    struct Case {
        const char* what;
        std::int32_t voice;
        bool spanishSource;
        bool directFirst;
        bool particle;
        std::int32_t chosen;
    };
    const std::int32_t none = CVerbFrame::kNoSlot;
    const std::int32_t passive = kValuePassiveVoice;
    // For a passive verb the subject answers for the missing direct object, but it comes last:
    // when the flag is set and there is a particle, slot 1 is chosen before the subject in slot 0.
    // With a Spanish source there is no particle, so the subject is chosen even with the flag.
    const Case cases[] = {
        {"the phrasal object when asked for", 0, false, false, true, 1},
        {"no phrasal object without the flag", 0, false, false, false, none},
        {"an earlier direct object comes first", 0, false, true, true, 1},
        {"no particle with a Spanish source", 0, true, false, true, none},
        {"the passive verb's subject", passive, false, false, false, 0},
        {"the passive verb's phrasal object when asked for", passive, false, false, true, 1},
        {"the passive verb's subject with a Spanish source", passive, true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CVerbFrame> frame = frameOf(c.voice, c.spanishSource, c.directFirst);
        EXPECT_EQ(frame->FindSlot(direct, "", c.particle), c.chosen != none);
        EXPECT_EQ(frame->GetCurrentSlot(), c.chosen);
        if (c.chosen != none) {
            // Index 1 is the particle node in one row and the direct object in another, so the
            // index alone would not tell them apart. The node type does.
            EXPECT_EQ(frame->CurrentSlotNode().GetNodeType(),
                      c.chosen == 0 || c.directFirst ? kNodeObject : kNodeParticle);
        }
    }
}

TEST_F(VerbFrameTest, FindAdverbLooksAfterTheVerbBarOnly) {
    const CNodeRef adverbs =
        build_.Group(kNodeAdverbGroup, {build_.Word("not"), build_.Word("yet")});
    const std::unique_ptr<CVerbFrame> frame =
        Frame(build_.Group(kNodeStatement, {build_.Group(kNodeVerbPhrase, {VerbBar(), adverbs})}));
    EXPECT_TRUE(frame->FindAdverb("yet"));
    // The selected node is the matching child itself, not the adverb group around it.
    EXPECT_TRUE(frame->GetSelectedAdverb().IsSame(adverbs.GetLastChild()));
    // The comparison heeds case, and a failed search also clears the selection made just before.
    EXPECT_FALSE(frame->FindAdverb("Yet"));
    EXPECT_TRUE(frame->GetSelectedAdverb().IsEmpty());

    // An adverb group that does not follow the verb bar directly.
    const std::unique_ptr<CVerbFrame> apart = Frame(build_.Group(
        kNodeStatement,
        {build_.Group(kNodeVerbPhrase,
                      {VerbBar(), build_.Object(kValueSxDirect, {build_.NounPhrase("it")}),
                       build_.Group(kNodeAdverbGroup, {build_.Word("yet")})})}));
    EXPECT_FALSE(apart->FindAdverb("yet"));
    EXPECT_TRUE(apart->GetSelectedAdverb().IsEmpty());
}

TEST(VerbFrameSlotListTest, AppendGetAtAndClear) {
    TreeBuilder build;
    CVerbFrameSlotList list;
    // Each slot gets its own role, from kValueSxDirect up to kValueSxDirect + 6, so a slot lost or
    // moved when the list grows would show in its code.
    for (std::int32_t i = 0; i < 7; ++i) {
        CVerbFrameSlot slot(build.Object(kValueSxDirect + i));
        ASSERT_TRUE(list.Append(slot));
    }
    EXPECT_EQ(list.GetCount(), 7u);
    // The list grows by more than one slot at a time, so seven slots leave room for four more.
    EXPECT_EQ(list.GetCapacity(), 11u);
    EXPECT_EQ(list.GetAt(6).code, kValueSxDirect + 6);
    // An object without children has no phrase to classify. The kind is set although the test
    // never calls Analyze.
    EXPECT_EQ(list.GetAt(6).kind, SLOT_Other);
    // A position past the end gives an empty slot and not an error. It is one shared object, as
    // the equal addresses for 7 and 100 show, so callers must check the count to know whether a
    // slot is real.
    const CVerbFrameSlot& outside = list.GetAt(7);
    EXPECT_EQ(outside.code, 0);
    EXPECT_EQ(outside.kind, 0);
    EXPECT_TRUE(outside.node.IsEmpty());
    EXPECT_EQ(&outside, &list.GetAt(100));
    // Clearing gives back the storage as well as the slots, and leaves no error status behind.
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 0u);
    EXPECT_EQ(list.GetStatus(), 0);
}

TEST(VerbFrameSlotListTest, AFailedGrowthFreesEverySlot) {
    TreeBuilder build;
    const CNodeRef object = build.Object(kValueSxDirect);
    CVerbFrameSlotList list;
    // Five slots fill the list's first storage, so the next Append has to allocate.
    for (std::int32_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(list.Append(CVerbFrameSlot(object)));
    }
    // Read after the five appends, so the number includes the references those slots hold.
    const std::int32_t held = object->GetRefCount();
    // Set right before the Append under test, because any allocation in between would use up the
    // one failure.
    FailNextHeapAllocations(1);
    EXPECT_FALSE(list.Append(CVerbFrameSlot(object)));
    EXPECT_EQ(list.GetStatus(), kStatusOutOfMemory);
    // A failed growth does not keep the old slots: the list is left empty with no storage. A
    // caller whose Append fails has lost the earlier slots too, not just the new one.
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 0u);
    // Each of the five slots held one reference to the object and has released it. The slot passed
    // to the failed Append was a temporary and is gone by now.
    EXPECT_EQ(object->GetRefCount(), held - 5);
}

TEST_F(VerbFrameTest, AnActivationOwnsItsFrameAndTheFrameOwnsNoNode) {
    const CNodeRef object = build_.Object(kValueSxDirect, {build_.NounPhrase("it")});
    const CNodeRef statement =
        build_.Group(kNodeStatement, {build_.Group(kNodeVerbPhrase, {VerbBar(), object})});
    const CNodeRef root = build_.Root({statement});
    const std::string before = Shape(root);
    // Both counts are read once the tree is complete, so they include what the tree and the locals
    // hold, and any later difference comes from the frame.
    const std::int32_t statementRefs = statement->GetRefCount();
    const std::int32_t objectRefs = object->GetRefCount();

    // The nothrow form returns null when memory runs out, which is why the pointer is asserted
    // before it is used.
    CRuleActivation* act =
        new (std::nothrow) CRuleActivation(nullptr, "frame", nullptr, root, nullptr);
    ASSERT_NE(act, nullptr);
    // The activation takes over the frame's unique_ptr, so from here the frame lives as long as
    // the activation.
    act->verb_frame = Frame(statement);
    // While it lives, the frame does hold counted references to the statement and to the nodes in
    // its slots.
    EXPECT_GT(statement->GetRefCount(), statementRefs);
    EXPECT_GT(object->GetRefCount(), objectRefs);
    // Deleting the activation must destroy the frame too, which drops those references.
    delete act;

    // The counts are back at their starting values, so nothing leaked and nothing was released
    // twice, and the tree outlives the frame unchanged.
    EXPECT_EQ(statement->GetRefCount(), statementRefs);
    EXPECT_EQ(object->GetRefCount(), objectRefs);
    EXPECT_EQ(Shape(root), before);
}

} // namespace
