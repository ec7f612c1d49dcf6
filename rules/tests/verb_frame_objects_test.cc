// The complements of a verb frame remade, added and deleted.

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/attr_operand.h"
#include "rules/tests/verb_frame_test_support.h"

namespace {

using Reading = FakeWordAnalyzer::Reading;

// An attribute of a node in one line: "-" when the node has no value of
// its own or through its primary referent, else the value's text.
std::string Attr(const CNodeRef& node, std::int32_t attribute, std::uint32_t side = 0) {
    const CAttrValue value = node.GetSynthAttr(CAccessPath::OnSide(side), attribute);
    // Kind 0 means no value at all, so "-" stays distinct from an empty text, which comes back as
    // "". The tables below rely on that: a preposition that was emptied reads "", one that was
    // never set reads "-". A role reads as its decimal number, such as "1051" for kValueSxDirect.
    return value.GetKind() == 0 ? "-" : value.ToText().GetStr();
}

// The root of the word's target side (of its chosen candidate).
std::string TargetRoot(const CNodeRef& word) {
    return word.GetEntry(CAccessPath::OnSide(1)).GetRoot().GetStr();
}

bool IsPartOfSpeech(const CNodeRef& word, std::uint8_t partOfSpeech) {
    return word.IsAttr(CAccessPath(),
                       CAttrOperand(kAttrOperandPartOfSpeech, partOfSpeech, CAttrValue(0)));
}

// True when every group of the subtree has its primary referent where the
// frame's operations put it: a NounPhrase's and a PrepositionPhrase's is
// their last child (the NounBar after a Determiner, the noun phrase after
// the PrepositionBar), any other group's its first child.
bool PrimariesInPlace(const CNodeRef& node) {
    // Words and childless groups have no referent to check, so they end the recursion and count as
    // in place.
    if (node.GetNodeType() == kNodeWord || node.GetChildCount() == 0) {
        return true;
    }
    const std::int32_t type = node.GetNodeType();
    // In NounPhrase(Determiner(the) NounBar(book)) the expected referent is the NounBar, the last
    // child; in NounBar(book) it is the word, the first child.
    const CNodeRef expected = type == kNodeNounPhrase || type == kNodePrepositionPhrase
                                  ? node.GetLastChild()
                                  : node.GetFirstChild();
    if (!node.GetPrimaryRef().IsSame(expected)) {
        return false;
    }
    // One misplaced referent anywhere below fails the whole subtree, so a single call on the top
    // node covers a freshly built object.
    for (CNodeRef child = node.GetFirstChild(); !child.IsEmpty(); child = child.GetNextSibling()) {
        if (!PrimariesInPlace(child)) {
            return false;
        }
    }
    return true;
}

// Fixture for tests that build a small clause, take a frame over it, choose a slot with FindSlot
// and then let Make, AddObj or DeleteCurrentObject change the tree. The nodes are held by the test
// as well as by the tree, so it can check that a node was reused and not rebuilt.
class VerbFrameObjectsTest : public VerbFrameTest {
protected:
    VerbFrameObjectsTest() {
        // The target words matter: "to" has "a" alone, so any other preposition asked of it is no
        // candidate, while "at" has "a" and "en", which lets a test pick the second one.
        build_.Words().AddWord("to", {Reading("a", kPosPreposition)});
        build_.Words().AddWord("with", {Reading("con", kPosPreposition)});
        build_.Words().AddWord("at",
                               {Reading("a", kPosPreposition), Reading("en", kPosPreposition)});
    }

    // Statement(VerbPhrase(VerbBar(look) <object>)).
    CNodeRef Clause(const CNodeRef& object) {
        // The object is the complement after the verb, so where it gives the frame a slot and no
        // relative clause surrounds the statement, that slot has index 0.
        return build_.Group(kNodeStatement, {build_.Group(kNodeVerbPhrase, {VerbBar(), object})});
    }
};

// Runs Make on two starting shapes, a bare noun phrase and a prepositional phrase, and checks the
// resulting tree, the attributes on the object node, the identity of the noun phrase and the
// unchanged slot record.
TEST_F(VerbFrameObjectsTest, MakeRemakesTheCurrentSlotByRoleAndPreposition) {
    const std::string plain = "Object(NounPhrase(book))";
    const std::string withAbout =
        "Object(PrepositionPhrase(PrepositionBar(about) NounPhrase(book)))";
    struct Case {
        const char* what;
        // The slot: Object(SX_Direct, NounPhrase) or Object(0,
        // PrepositionPhrase "about").
        bool prepositional;
        // The role and the preposition handed to Make, not those the slot had before.
        std::int32_t code;
        const char* preposition;
        std::string shape;
        // The three attribute columns use the notation of Attr: the role as a number, then the
        // preposition on the source side and on the target side.
        const char* objectType;
        const char* sourcePrep;
        const char* targetPrep;
    };
    // Wrapping or changing a preposition writes the target side, and unwrapping writes an empty
    // text on the source side. For a direct object, Make(0, "with") gives role "0", source "-" and
    // target "with"; for the "about" object, Make(kValueSxDirect, "") gives "1051", "" and "-". A
    // role outside the table leaves both the tree and the old role as they were, even when a
    // preposition comes with it.
    const Case cases[] = {
        {"a direct object stays", false, kValueSxDirect, "", plain, "1051", "-", "-"},
        {"a preposition wraps the noun phrase", false, 0, "with",
         "Object(PrepositionPhrase(PrepositionBar(with) NounPhrase(book)))", "0", "-", "with"},
        {"an indirect object with a preposition", false, kValueSxIndirect, "to",
         "Object(PrepositionPhrase(PrepositionBar(to) NounPhrase(book)))", "1052", "-", "to"},
        {"an indirect object without one", false, kValueSxIndirect, "", plain, "1052", "-", "-"},
        {"a time with a preposition", false, kValueSxTime, "on",
         "Object(PrepositionPhrase(PrepositionBar(on) NounPhrase(book)))", "1078", "-", "on"},
        {"a subject takes no preposition", false, kValueSxSubject, "by", plain, "1075", "-", "-"},
        {"a role outside the table", false, kValueSxAgent, "by", plain, "1051", "-", "-"},
        {"a particle", false, kValueSxParticle, "up", plain, "1051", "-", "-"},
        {"a predicate adjective", false, kValueSxPredicateAdjective, "", plain, "1051", "-", "-"},
        {"a prepositional object made direct", true, kValueSxDirect, "", plain, "1051", "", "-"},
        {"no role and no preposition", true, 0, "", plain, "0", "", "-"},
        {"another preposition", true, kValueSxIndirect, "to",
         "Object(PrepositionPhrase(PrepositionBar(to) NounPhrase(book)))", "1052", "-", "to"},
        {"a prepositional object and a role outside the table", true, kValueSxAgent, "", withAbout,
         "0", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CNodeRef object = c.prepositional
                                    ? build_.Object(0, {build_.PrepPhrase("about", "book")})
                                    : build_.Object(kValueSxDirect, {build_.NounPhrase("book")});
        // Taken before Make runs, so that the check below compares the original node with whatever
        // stands in its place afterwards.
        const CNodeRef noun =
            c.prepositional ? object.GetFirstChild().GetLastChild() : object.GetFirstChild();
        const std::unique_ptr<CVerbFrame> frame = Frame(Clause(object));
        const std::int32_t role = c.prepositional ? 0 : kValueSxDirect;
        // A prepositional slot is looked up by role 0 and its own preposition, a direct one by its
        // role and an empty text.
        const char* selector = c.prepositional ? "about" : "";
        // Make works on the frame's current slot, which a successful FindSlot sets. Without this
        // step Make would change nothing and the rows that expect a new shape would fail.
        ASSERT_TRUE(frame->FindSlot(role, selector, false));

        frame->Make(c.code, c.preposition);

        EXPECT_EQ(Shape(object), c.shape);
        EXPECT_EQ(Attr(object, kAttrObjectType), c.objectType);
        EXPECT_EQ(Attr(object, kAttrObjectPrep), c.sourcePrep);
        EXPECT_EQ(Attr(object, kAttrObjectPrep, 1), c.targetPrep);
        // The noun phrase is the same node wherever it went, and the nodes
        // that were linked anew are primary referents.
        const CNodeRef first = object.GetFirstChild();
        const bool wrapped = first.GetNodeType() == kNodePrepositionPhrase;
        EXPECT_TRUE((wrapped ? first.GetLastChild() : first).IsSame(noun));
        // The two differ when Make changed the nesting: a noun phrase was wrapped in a new
        // prepositional phrase, or lifted out of one. Either way the object has a new first child,
        // which must also have become its primary referent.
        if (wrapped != c.prepositional) {
            EXPECT_TRUE(object.GetPrimaryRef().IsSame(first));
            EXPECT_TRUE(!wrapped || (first.GetPrimaryRef().IsSame(first.GetLastChild()) &&
                                     PrimariesInPlace(first.GetFirstChild())));
        } else if (wrapped && c.shape != withAbout) {
            // The phrase was already there and just its preposition changed, "about" giving way to
            // "to", so the referent to check is the one inside the preposition bar.
            EXPECT_TRUE(PrimariesInPlace(first.GetFirstChild()));
        }
        // The slot keeps its role and preposition: it is found as before.
        const CVerbFrameSlot& slot = frame->GetSlots().GetAt(0);
        EXPECT_EQ(slot.code, role);
        // The kind describes the slot as it was collected. A noun phrase that Make has wrapped is
        // still SLOT_NounPhrase here, although the tree now shows a PrepositionPhrase.
        EXPECT_EQ(slot.kind, c.prepositional ? SLOT_PrepPhrase : SLOT_NounPhrase);
        EXPECT_STREQ(slot.preposition.GetStr(), selector);
        EXPECT_TRUE(frame->FindSlot(role, selector, false));
    }
}

// When the bar already holds a preposition, Make keeps that word node and changes just its target
// side. The test holds on to the node and calls Make twice on the same current slot.
TEST_F(VerbFrameObjectsTest, MakeOnAPrepositionBarKeepsAPrepositionWord) {
    const CNodeRef object = build_.Object(0, {build_.PrepPhrase("at", "noon")});
    const CNodeRef bar = object.GetFirstChild().GetFirstChild();
    const CNodeRef word = bar.GetFirstChild();
    const std::unique_ptr<CVerbFrame> frame = Frame(Clause(object));
    ASSERT_TRUE(frame->FindSlot(0, "at", false));

    // A candidate with the preposition is chosen.
    frame->Make(kValueSxTime, "en");
    // "en" is the second reading of "at", so the word can stay and no new node is needed.
    ASSERT_TRUE(bar.GetFirstChild().IsSame(word));
    EXPECT_TRUE(bar.GetPrimaryRef().IsSame(word));
    EXPECT_EQ(TargetRoot(word), "en");
    EXPECT_EQ(Attr(object, kAttrObjectType), "1078");
    EXPECT_EQ(Attr(object, kAttrObjectPrep, 1), "en");

    // A preposition no candidate has becomes the word's target word.
    frame->Make(kValueSxTime, "sobre");
    EXPECT_TRUE(bar.GetFirstChild().IsSame(word));
    EXPECT_EQ(TargetRoot(word), "sobre");
    // The shape shows source words, so it still reads "at" after the target word has become
    // "sobre".
    EXPECT_EQ(Shape(object), "Object(PrepositionPhrase(PrepositionBar(at) NounPhrase(noon)))");
}

// The opposite case: a bar whose words cannot be kept is emptied and gets one new word for the
// requested preposition.
TEST_F(VerbFrameObjectsTest, MakeOnAPrepositionBarReplacesOtherWords) {
    // "in front": the first word is no preposition; both words go.
    const CNodeRef object =
        build_.Object(0, {build_.Group(kNodePrepositionPhrase,
                                       {build_.PrepBar({build_.Word("in"), build_.Word("front")}),
                                        build_.NounPhrase("house")})});
    const std::unique_ptr<CVerbFrame> frame = Frame(Clause(object));
    // A bar of several words is matched by its words joined with a space.
    ASSERT_TRUE(frame->FindSlot(0, "in front", false));
    frame->Make(0, "with");
    EXPECT_EQ(Shape(object), "Object(PrepositionPhrase(PrepositionBar(with) NounPhrase(house)))");
    const CNodeRef word = object.GetFirstChild().GetFirstChild().GetFirstChild();
    // The new word must stand as a preposition, because a later Make keeps the word of a bar on
    // that condition.
    EXPECT_TRUE(IsPartOfSpeech(word, kPosPreposition));
    EXPECT_TRUE(PrimariesInPlace(object.GetFirstChild().GetFirstChild()));
}

// A slot may lie outside the clause, in the relative bar that refers back to the antecedent. Make
// then puts a PrepositionBar straight into that bar, with no PrepositionPhrase around it. The test
// adds the preposition, changes it and takes it away again, all through one frame.
TEST_F(VerbFrameObjectsTest, MakeOnARelativizedAntecedentWorksOnTheRelativeBar) {
    // NounPhrase(NounPhrase(man) RelativeClause(RelativeBar(whom)
    // Statement(...))).
    const CNodeRef bar = build_.Object(kValueSxDirect, {build_.Word("whom")}, kNodeRelativeBar);
    const CNodeRef statement = Clause(build_.Object(kValueSxSubject, {build_.NounPhrase("it")}));
    const CNodeRef outer =
        build_.Group(kNodeNounPhrase, {build_.NounPhrase("man"),
                                       build_.Group(kNodeRelativeClause, {bar, statement})});
    const std::unique_ptr<CVerbFrame> frame = Frame(statement);
    // The second number of a pair is the role: 1051 is the direct object found through the
    // relative bar, 1075 the subject inside the clause. The relative slot comes first, which is
    // why the test reads it at index 0.
    ASSERT_EQ(Slots(*frame), "204 1051 | 200 1075");
    ASSERT_TRUE(frame->FindSlot(kValueSxDirect, "", false));

    frame->Make(kValueSxIndirect, "to");
    // The new bar goes in front of the relative word, giving "to whom".
    EXPECT_EQ(Shape(bar), "RelativeBar(PrepositionBar(to) whom)");
    EXPECT_EQ(Attr(bar, kAttrObjectType), "1052");
    EXPECT_EQ(Attr(bar, kAttrObjectPrep, 1), "to");
    const CNodeRef prepositionBar = bar.GetFirstChild();
    // The slot must remember the bar it was given; the next Make reuses that bar instead of
    // putting a second one before "whom".
    EXPECT_TRUE(frame->GetSlots().GetAt(0).preposition_bar.IsSame(prepositionBar));

    // The slot is still found by its old role; its bar is reused.
    ASSERT_TRUE(frame->FindSlot(kValueSxDirect, "", false));
    const CNodeRef to = prepositionBar.GetFirstChild();
    // "to" still has its own reading here. This fixes the starting point, so that "over" below can
    // be seen to come from the second Make.
    EXPECT_EQ(TargetRoot(to), "a");
    frame->Make(0, "over");
    EXPECT_EQ(Shape(bar), "RelativeBar(PrepositionBar(to) whom)");
    EXPECT_TRUE(bar.GetFirstChild().IsSame(prepositionBar));
    // The word node "to" is kept and takes "over" as its target word, as with a bar inside a
    // prepositional phrase, so the shape does not change.
    EXPECT_TRUE(prepositionBar.GetFirstChild().IsSame(to));
    EXPECT_EQ(TargetRoot(to), "over");
    EXPECT_EQ(Attr(bar, kAttrObjectPrep, 1), "over");
    // A role of 0 is written like any other and replaces the 1052 of the first Make.
    EXPECT_EQ(Attr(bar, kAttrObjectType), "0");

    frame->Make(kValueSxDirect, "");
    // A direct object without a preposition drops the bar again, so the relative bar has its first
    // shape back and the source preposition reads as an empty text.
    EXPECT_EQ(Shape(bar), "RelativeBar(whom)");
    EXPECT_EQ(Attr(bar, kAttrObjectType), "1051");
    EXPECT_EQ(Attr(bar, kAttrObjectPrep), "");
    EXPECT_EQ(Shape(outer.GetFirstChild()), "NounPhrase(man)");
}

// Requests that do not fit the slot must leave no trace. A half-done Make, with the attributes
// written but the tree unchanged, would fail here as much as a wrong tree.
TEST_F(VerbFrameObjectsTest, MakeLeavesWhatItCannotRemake) {
    struct Case {
        const char* what;
        CNodeRef object;
        // The role that chooses the slot, and whether one has it.
        std::int32_t role;
        bool found;
        std::int32_t code;
        const char* preposition;
    };
    // The first four slots hold no noun phrase that could be wrapped or lifted out: an adjective
    // phrase, a bare preposition bar, a single word, and a prepositional phrase around a gerund
    // phrase. In the last row the slot exists, but the lookup asks for an indirect object where
    // there is a direct one.
    const Case cases[] = {
        {"a prepositional request on an adjective phrase",
         build_.Object(kValueSxPredicateAdjective,
                       {build_.Group(kNodeAdjectivePhrase, {build_.Word("red")})}),
         kValueSxPredicateAdjective, true, 0, "with"},
        {"a prepositional request on a bare particle",
         build_.Object(kValueSxParticle, {build_.PrepBar({build_.Word("up")})}), kValueSxParticle,
         true, kValueSxIndirect, "to"},
        {"a prepositional request on another shape",
         build_.Object(kValueSxDirect, {build_.Word("that")}), kValueSxDirect, true, 0, "with"},
        {"a direct object from a prepositional phrase without its noun phrase",
         build_.Object(kValueSxIndirect,
                       {build_.Group(kNodePrepositionPhrase,
                                     {build_.PrepBar({build_.Word("of")}),
                                      build_.Group(kNodeGerundPhrase, {build_.Word("going")})})}),
         kValueSxIndirect, true, kValueSxDirect, ""},
        {"no current slot", build_.Object(kValueSxDirect, {build_.NounPhrase("it")}),
         kValueSxIndirect, false, 0, "with"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CNodeRef statement = Clause(c.object);
        const std::string before = Shape(statement);
        const std::string objectType = Attr(c.object, kAttrObjectType);
        const std::unique_ptr<CVerbFrame> frame = Frame(statement);
        // The lookup runs in the failing row too, since a failed FindSlot must leave Make without
        // a slot to work on.
        EXPECT_EQ(frame->FindSlot(c.role, "", false), c.found);

        frame->Make(c.code, c.preposition);

        EXPECT_EQ(Shape(statement), before);
        EXPECT_EQ(Attr(c.object, kAttrObjectType), objectType);
        // The builder sets no target preposition, so "-" shows that Make did not write one before
        // giving up.
        EXPECT_EQ(Attr(c.object, kAttrObjectPrep, 1), "-");
    }
}

// AddObj turns the head word "oneself" into the reflexive pronoun that fits the clause's subject,
// when the target is English. The rows vary the subject's person, number and gender and expect the
// matching word in the new object.
TEST_F(VerbFrameObjectsTest, AddObjMakesOneselfAgreeWithAnEnglishSubject) {
    struct Case {
        const char* what;
        bool subject;
        std::int32_t person;
        std::int32_t number;
        std::int32_t gender;
        bool spanishTarget;
        const char* pronoun;
    };
    const std::int32_t third = kValueThirdPerson;
    const std::int32_t singular = kValueNumSingular;
    const std::int32_t plural = kValueNumPlural;
    // Gender counts just for the third person singular: the plural row has a feminine subject and
    // still gives "themselves". Without a person there is nothing to agree with, so "oneself"
    // stays even though the subject has a number.
    const Case cases[] = {
        {"first person singular", true, kValueFirstPerson, singular, 0, false, "myself"},
        {"first person plural", true, kValueFirstPerson, plural, 0, false, "ourselves"},
        {"second person singular", true, kValueSecondPerson, singular, 0, false, "yourself"},
        {"second person plural", true, kValueSecondPerson, plural, 0, false, "yourselves"},
        {"third person masculine", true, third, singular, kValueGenMasculine, false, "himself"},
        {"third person feminine", true, third, singular, kValueGenFeminine, false, "herself"},
        {"third person without gender", true, third, singular, 0, false, "itself"},
        {"third person plural", true, third, plural, kValueGenFeminine, false, "themselves"},
        {"a subject without person", true, 0, plural, 0, false, "oneself"},
        {"no subject", false, 0, 0, 0, false, "oneself"},
        {"a Spanish target", true, third, singular, kValueGenFeminine, true, "oneself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The subject's values on the target side.
        CNodeRef subject;
        if (c.subject) {
            subject = build_.Object(kValueSxSubject, {build_.NounPhrase("she")});
            // Side 1 is the target side. The agreement reads the values there, so setting them on
            // the source side would not exercise it.
            TreeBuilder::With(subject, kAttrPerson, c.person, 1);
            TreeBuilder::With(subject, kAttrNumber, c.number, 1);
            TreeBuilder::With(subject, kAttrGender, c.gender, 1);
        }
        const CNodeRef phrase = build_.Group(kNodeVerbPhrase, {VerbBar()});
        // In the row without a subject the first reference is empty; the builder leaves empty
        // references out, and the statement has just its verb phrase.
        const CNodeRef statement = build_.Group(kNodeStatement, {subject, phrase});
        const std::unique_ptr<CVerbFrame> frame = Frame(statement, false, c.spanishTarget);

        frame->AddObj(kValueSxDirect, "", "", "oneself");

        EXPECT_EQ(Shape(phrase),
                  std::string("VerbPhrase(VerbBar(look) Object(NounPhrase(NounBar(") + c.pronoun +
                      "))))");
        // Looking for the subject leaves it as the current slot.
        EXPECT_EQ(frame->GetCurrentSlot(), c.subject && !c.spanishTarget ? 0 : CVerbFrame::kNoSlot);
    }
}

// The place of a new object depends on its role and on what already follows the verb. The rows
// vary whether an adverb group is there and which object "it" is, and compare the whole verb
// phrase.
TEST_F(VerbFrameObjectsTest, AddObjLinksTheObjectWhereItsRoleBelongs) {
    const char* book = "Object(NounPhrase(NounBar(book)))";
    struct Case {
        const char* what;
        bool adverbs;
        // The object after the verb: none, a direct or an indirect one.
        std::int32_t following;
        std::int32_t code;
        const char* preposition;
        std::string phrase;
    };
    const std::string with =
        "Object(PrepositionPhrase(PrepositionBar(with) NounPhrase(NounBar(book))))";
    const std::string to =
        "Object(PrepositionPhrase(PrepositionBar(to) NounPhrase(NounBar(book))))";
    const std::string it = "Object(NounPhrase(it))";
    const std::int32_t direct = kValueSxDirect;
    const std::int32_t indirect = kValueSxIndirect;
    // Objects that belong to the verb go right after it, or after the adverbs that follow it. An
    // indirect object with a preposition moves behind a direct object, "look it to book", but
    // stays in front of another indirect one. A time, or a preposition without a role, goes to the
    // end.
    const Case cases[] = {
        {"a direct object right after the verb", false, direct, direct, "",
         std::string("VerbBar(look) ") + book + " " + it},
        {"a direct object after the adverbs after the verb", true, 0, direct, "",
         std::string("VerbBar(look) AdverbGroup(often) ") + book},
        {"a predicate nominative", false, 0, kValueSxPredicateNominative, "",
         std::string("VerbBar(look) ") + book},
        {"a predicate adjective", false, 0, kValueSxPredicateAdjective, "",
         std::string("VerbBar(look) ") + book},
        {"a particle: the word alone", false, direct, kValueSxParticle, "up",
         "VerbBar(look) Object(up) " + it},
        {"a prepositional indirect object after a direct object", false, direct, indirect, "to",
         "VerbBar(look) " + it + " " + to},
        {"the same after the adverbs", true, direct, indirect, "to",
         "VerbBar(look) AdverbGroup(often) " + it + " " + to},
        {"an indirect object without preposition before the direct object", false, direct, indirect,
         "", std::string("VerbBar(look) ") + book + " " + it},
        {"a prepositional indirect object before another indirect object", false, indirect,
         indirect, "to", "VerbBar(look) " + to + " " + it},
        {"a time last in the verb phrase", true, direct, kValueSxTime, "with",
         "VerbBar(look) AdverbGroup(often) " + it + " " + with},
        {"no role, with a preposition, last", false, direct, 0, "with",
         "VerbBar(look) " + it + " " + with},
        {"a role outside the table adds nothing", false, direct, kValueSxAgent, "with",
         "VerbBar(look) " + it},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty references stand for the parts a row does not have, so one expression builds the
        // four layouts.
        const CNodeRef phrase = build_.Group(
            kNodeVerbPhrase,
            {VerbBar(),
             c.adverbs ? build_.Group(kNodeAdverbGroup, {build_.Word("often")}) : CNodeRef(),
             c.following != 0 ? build_.Object(c.following, {build_.NounPhrase("it")})
                              : CNodeRef()});
        const CNodeRef statement = build_.Group(kNodeStatement, {phrase});
        const std::unique_ptr<CVerbFrame> frame = Frame(statement);

        // A particle has no noun, so its head word is the particle itself.
        frame->AddObj(c.code, c.preposition, "", c.code == kValueSxParticle ? "up" : "book");

        EXPECT_EQ(Shape(phrase), "VerbPhrase(" + c.phrase + ")");
        // The new object is no slot of the frame.
        EXPECT_EQ(frame->GetSlots().GetCount(), c.following != 0 ? 1u : 0u);
    }
}

TEST_F(VerbFrameObjectsTest, AddObjWithoutAVerbBarOrVerbPhrasePlace) {
    // A subject goes before the verb phrase, any other role needs the verb
    // bar.
    const CNodeRef phrase =
        build_.Group(kNodeVerbPhrase, {build_.Object(kValueSxDirect, {build_.NounPhrase("it")})});
    const CNodeRef statement = build_.Group(kNodeStatement, {phrase});
    const std::unique_ptr<CVerbFrame> frame = Frame(statement);
    // Both calls need the verb bar to find their place, and this verb phrase has none, so they add
    // nothing.
    frame->AddObj(kValueSxDirect, "", "", "book");
    frame->AddObj(kValueSxIndirect, "to", "", "book");
    EXPECT_EQ(Shape(statement), "Statement(VerbPhrase(Object(NounPhrase(it))))");
    // These two find their place without a verb bar: the subject is linked in front of the verb
    // phrase, the time at the end of it.
    frame->AddObj(kValueSxSubject, "", "", "she");
    frame->AddObj(kValueSxTime, "", "", "noon");
    EXPECT_EQ(Shape(statement),
              "Statement(Object(NounPhrase(NounBar(she))) VerbPhrase(Object(NounPhrase(it)) "
              "Object(NounPhrase(NounBar(noon)))))");
}

// BuildObject makes the nodes and leaves linking them to its caller. The rows go through the slot
// kinds and check the tree, the attributes and which of the slot's node references are filled.
TEST_F(VerbFrameObjectsTest, BuildObjectShapesTheComplementByKind) {
    struct Case {
        const char* what;
        std::int32_t kind;
        const char* preposition;
        const char* determiner;
        const char* shape;
    };
    // The kind alone does not decide the shape: a prepositional object with an empty preposition
    // comes out as a plain noun phrase. A particle ignores the determiner.
    const Case cases[] = {
        {"a noun phrase with a determiner", SLOT_NounPhrase, "", "the",
         "Object(NounPhrase(Determiner(the) NounBar(book)))"},
        {"a prepositional object", SLOT_PrepPhrase, "with", "",
         "Object(PrepositionPhrase(PrepositionBar(with) NounPhrase(NounBar(book))))"},
        {"a prepositional object without preposition", SLOT_PrepPhrase, "", "",
         "Object(NounPhrase(NounBar(book)))"},
        {"an adjective complement", SLOT_AdjPhrase, "", "", "Object(NounPhrase(NounBar(book)))"},
        {"a particle drops its determiner", SLOT_Particle, "", "the", "Object(book)"},
        {"another kind", SLOT_Other, "with", "the", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CVerbFrameSlot slot =
            CVerbFrameSlot::BuildObject(kValueSxTime, c.kind, c.preposition, c.determiner, "book",
                                        build_.Analyzer(), build_.Analyzer());
        EXPECT_EQ(Shape(slot.node), c.shape);
        // SLOT_Other builds no node, so there is nothing further to check.
        if (slot.node.IsEmpty()) {
            continue;
        }
        EXPECT_EQ(Attr(slot.node, kAttrObjectType), "1078");
        // The preposition is stored on the source side, as an empty text when there is none. Make,
        // in contrast, writes a new preposition on the target side.
        EXPECT_EQ(Attr(slot.node, kAttrObjectPrep), c.preposition);
        EXPECT_TRUE(slot.node.GetParent().IsEmpty());
        EXPECT_TRUE(PrimariesInPlace(slot.node));
        // A particle's word hangs directly under the object, so its slot has no phrase to point
        // at.
        EXPECT_EQ(slot.phrase.IsEmpty(), c.kind == SLOT_Particle);
        EXPECT_EQ(slot.preposition_bar.IsEmpty(), c.preposition[0] == '\0');
        EXPECT_EQ(slot.preposition_phrase.IsEmpty(), c.preposition[0] == '\0');
    }
}

TEST_F(VerbFrameObjectsTest, TheDeterminerIsAReferenceButNotThePrimaryOne) {
    const CVerbFrameSlot slot = CVerbFrameSlot::BuildObject(
        kValueSxDirect, SLOT_NounPhrase, "", "the", "book", build_.Analyzer(), build_.Analyzer());
    const CNodeRef phrase = slot.phrase;
    ASSERT_EQ(Shape(phrase), "NounPhrase(Determiner(the) NounBar(book))");
    // The primary referent is listed first: 1.2 is the NounBar, the second child, and 1.1 the
    // determiner. Reversed, the determiner would be the head of the phrase.
    EXPECT_STREQ(phrase->ToText().GetStr(), "NounPhrase, ref={1.2, 1.1}");
    EXPECT_TRUE(PrimariesInPlace(phrase.GetFirstChild()));
    EXPECT_TRUE(PrimariesInPlace(phrase.GetLastChild()));
}

// The head and the determiner are looked up as words with several readings, and BuildObject has to
// choose one by part of speech and take number, gender and tense from it.
TEST_F(VerbFrameObjectsTest, BuildObjectChoosesTheWordsReadingsAndForms) {
    TreeBuilder german(kLangGerman, kLangEnglish);
    spanish_.Words().AddWord("casas", {Reading("house", kPosNoun, "", 0, {0, 8})});
    spanish_.Words().AddWord("las", {Reading("the", kPosArticle, "", 0, {0, 12})});
    spanish_.Words().AddWord("libro", {Reading("book", kPosNoun, "", 0, {0, 1})});
    // The possessive is deliberately second, so taking the first reading would fail. "das",
    // "bright", "it" and "this" are set up the same way, with the wanted reading after another.
    spanish_.Words().AddWord(
        "mi", {Reading("mine", kPosAdjective), Reading("my", kPosPossessiveAdjective)});
    german.Words().AddWord("Haus", {Reading("house", kPosNoun, "", 0, {0, 0, 0, 0, 0, 1})});
    german.Words().AddWord("das", {Reading("that", kPosPronoun), Reading("the", kPosArticle)});
    build_.Words().AddWord("light",
                           {Reading("luz", kPosNoun, "", 0, {0, 1}),
                            Reading("ligero", kPosAdjective), Reading("encender", kPosVerb)});
    build_.Words().AddWord("bright",
                           {Reading("brillar", kPosVerb), Reading("claro", kPosAdjective)});
    build_.Words().AddWord("run", {Reading("correr", kPosVerb)});
    build_.Words().AddWord("it",
                           {Reading("lo", kPosPersonalPronoun), Reading("ello", kPosPronoun)});
    build_.Words().AddWord("this",
                           {Reading("esto", kPosPronoun), Reading("este", kPosDemonstrative)});
    // A quantifier is none of the preferred determiner readings, yet the word must still become a
    // determiner with the reading it has.
    build_.Words().AddWord("some", {Reading("alguno", kPosQuantifier)});
    struct Case {
        const char* what;
        TreeBuilder* words;
        const char* determiner;
        const char* head;
        std::uint8_t headPartOfSpeech;
        const char* number;
        const char* gender;
        const char* tense;
        // 0 stands for a row without a determiner.
        std::uint8_t determinerPartOfSpeech;
    };
    const char* singular = "1015";
    const Case cases[] = {
        {"a feminine plural noun and its article", &spanish_, "las", "casas", kPosNoun, "1016",
         "1042", "-", kPosArticle},
        {"a masculine singular noun and a possessive", &spanish_, "mi", "libro", kPosNoun, singular,
         "1043", "-", kPosPossessiveAdjective},
        {"a neuter noun and the article reading", &german, "das", "Haus", kPosNoun, singular,
         "1044", "-", kPosArticle},
        {"the noun before the other readings", &build_, "", "light", kPosNoun, singular, "-", "-",
         0},
        // An English adjective or verb may be of either number.
        {"the adjective before the verb, and the demonstrative", &build_, "this", "bright",
         kPosAdjective, "1016", "-", "-", kPosDemonstrative},
        {"a verb in the infinitive", &build_, "", "run", kPosVerb, "1016", "-", "1001", 0},
        {"the pronoun before the personal pronoun", &build_, "", "it", kPosPronoun, singular, "-",
         "-", 0},
        {"a determiner of none of the parts of speech", &build_, "some", "run", kPosVerb, "1016",
         "-", "1001", kPosQuantifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first analyzer is the English one in every row; the second follows the row's
        // language and is the one that knows the head and the determiner.
        const CVerbFrameSlot slot =
            CVerbFrameSlot::BuildObject(kValueSxDirect, SLOT_NounPhrase, "", c.determiner, c.head,
                                        build_.Analyzer(), c.words->Analyzer());
        // The NounBar is the last child with or without a determiner, so this path reaches the
        // head word in both cases.
        const CNodeRef word = slot.phrase.GetLastChild().GetFirstChild();
        EXPECT_TRUE(IsPartOfSpeech(word, c.headPartOfSpeech));
        EXPECT_EQ(Attr(word, kAttrNumber), c.number);
        EXPECT_EQ(Attr(word, kAttrGender), c.gender);
        EXPECT_EQ(Attr(word, kAttrTense), c.tense);
        const CNodeRef determiner = slot.phrase.GetFirstChild();
        if (c.determinerPartOfSpeech == 0) {
            // Without a determiner the phrase starts with the NounBar itself, with no empty
            // Determiner in front.
            EXPECT_EQ(determiner.GetNodeType(), kNodeNounBar);
            continue;
        }
        ASSERT_EQ(determiner.GetNodeType(), kNodeDeterminer);
        const CNodeRef article = determiner.GetFirstChild();
        EXPECT_TRUE(IsPartOfSpeech(article, c.determinerPartOfSpeech));
        // The determiner takes the head's number and gender.
        EXPECT_EQ(Attr(article, kAttrNumber), c.number);
        // The reading of "mi" was added without any forms, so the 1043 expected of it has to come
        // from "libro".
        EXPECT_EQ(Attr(article, kAttrGender), c.gender);
    }
}

// Deleting works on the current slot. The test tries it with no slot, with the relative bar's slot
// and with an object inside the clause, and just the last may change the tree.
TEST_F(VerbFrameObjectsTest, DeleteCurrentObjectSparesARelativizedAntecedent) {
    const CNodeRef object = build_.Object(kValueSxDirect, {build_.NounPhrase("it")});
    const CNodeRef statement = Clause(object);
    const CNodeRef bar = build_.Object(kValueSxIndirect, {build_.Word("whom")}, kNodeRelativeBar);
    const CNodeRef outer =
        build_.Group(kNodeNounPhrase, {build_.NounPhrase("man"),
                                       build_.Group(kNodeRelativeClause, {bar, statement})});
    const CNodeRef root = build_.Root({outer});
    const std::unique_ptr<CVerbFrame> frame = Frame(statement);
    // The shape is taken from the root, so a change to the relative bar or the antecedent outside
    // the clause would show as well.
    const std::string before = Shape(root);

    frame->DeleteCurrentObject();
    EXPECT_EQ(Shape(root), before);
    // The slot is found and current, so what protects the relative bar is the deletion itself and
    // not a failed lookup.
    ASSERT_TRUE(frame->FindSlot(kValueSxIndirect, "", false));
    frame->DeleteCurrentObject();
    EXPECT_EQ(Shape(root), before);

    ASSERT_TRUE(frame->FindSlot(kValueSxDirect, "", false));
    frame->DeleteCurrentObject();
    EXPECT_EQ(Shape(statement), "Statement(VerbPhrase(VerbBar(look)))");
    // The test's own reference still holds the object, which lets it check that the node was
    // unlinked from the verb phrase.
    EXPECT_TRUE(object.GetParent().IsEmpty());
}

} // namespace
