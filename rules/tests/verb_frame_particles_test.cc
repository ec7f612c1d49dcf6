// The verb's particle removed and added, and the adverbs after the verb
// translated and deleted.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/attr_operand.h"
#include "rules/tests/verb_frame_test_support.h"

namespace {

using Reading = FakeWordAnalyzer::Reading;

// Reads the root on side 1, the side whose word MakeAdverb changes; the tests compare it with the
// adverb they asked for.
std::string TargetRoot(const CNodeRef& word) {
    return word.GetEntry(CAccessPath::OnSide(1)).GetRoot().GetStr();
}

// The word's candidates in one line.
std::string Choice(const CNodeRef& word) {
    return word.GetTransChoice().ToText().GetStr();
}

class VerbFrameParticlesTest : public VerbFrameTest {
protected:
    // The flags in the last list decide where AddParticle puts the particle: "give" is only
    // Separable, "pick" is also AlwaysSeparated and "look" has neither. "it" and "that" carry
    // different parts of speech so that both kinds of pronoun are tried. "quickly" has two
    // readings, which gives MakeAdverb something to choose from.
    VerbFrameParticlesTest() {
        build_.Words().AddWord("up", {Reading("arriba", kPosPreposition)});
        build_.Words().AddWord("it", {Reading("it", kPosPersonalPronoun)});
        build_.Words().AddWord("that", {Reading("that", kPosPronoun)});
        build_.Words().AddWord("look", {Reading("look", kPosVerb)});
        build_.Words().AddWord("give", {Reading("give", kPosVerb, "", 0, {}, {"Separable"})});
        build_.Words().AddWord(
            "pick", {Reading("pick", kPosVerb, "", 0, {}, {"Separable", "AlwaysSeparated"})});
        build_.Words().AddWord("quickly",
                               {Reading("rapido", kPosAdverb), Reading("deprisa", kPosAdverb)});
    }

    // A group whose first child is its primary referent.
    CNodeRef Headed(std::int32_t type, std::initializer_list<CNodeRef> children) {
        const CNodeRef group = build_.Group(type, children);
        group.SetPrimaryRef(group.GetFirstChild());
        return group;
    }
    // An object of `role` whose primary referents lead to the word.
    CNodeRef Object(std::int32_t role, const char* word) {
        // Both levels are headed, so the chain of primary referents runs from the object through
        // the noun phrase to the word. The tests that need to know whether an object is a pronoun
        // build it this way.
        return TreeBuilder::With(
            Headed(kNodeObject, {Headed(kNodeNounPhrase, {build_.Word(word)})}), kAttrObjectType,
            role);
    }
    // Statement(VerbPhrase(VerbBar(<verb>) <after...>)); the verb phrase.
    CNodeRef Clause(const char* verb, std::vector<CNodeRef> after) {
        // The verb bar is headed by the verb, while the verb phrase gets no primary referent. The
        // nodes in `after` follow the bar in the order given.
        const CNodeRef phrase =
            build_.Group(kNodeVerbPhrase, {Headed(kNodeVerbBar, {build_.Word(verb)})});
        for (const CNodeRef& node : after) {
            phrase.AppendChild(node);
        }
        statement_ = build_.Group(kNodeStatement, {phrase});
        return phrase;
    }

    // Set by Clause, and replaced by each further call. A frame for a clause is therefore made
    // from it before the next Clause call.
    CNodeRef statement_;
};

TEST_F(VerbFrameParticlesTest, DeleteParticleTurnsThePhrasalObjectIntoADirectObject) {
    // The object has role 0 and follows the verb directly, which is what makes "for" the verb's
    // particle.
    const CNodeRef object = build_.Object(0, {build_.PrepPhrase("for", "book")});
    Clause("look", {object});
    std::unique_ptr<CVerbFrame> frame = Frame(statement_);
    ASSERT_TRUE(frame->IsParticle("for"));

    // The preposition phrase gives way to its own noun phrase, and the object takes the direct
    // role, both in the tree and in the frame's slot.
    frame->DeleteParticle();
    EXPECT_EQ(Shape(object), "Object(NounPhrase(book))");
    EXPECT_EQ(object.GetSynthAttr(CAccessPath(), kAttrObjectType).AsNumber(), kValueSxDirect);
    // Kind 200 is a noun phrase and 1051 the direct role. The preposition is gone from the slot
    // too, so no third part is printed.
    EXPECT_EQ(Slots(*frame), "200 1051");
    EXPECT_TRUE(frame->FindSlot(kValueSxDirect, "", false));
    // The frame keeps its particle slot, which is now a plain object.
    EXPECT_TRUE(frame->HasParticle());
    // With no preposition left in the particle slot, a second call changes nothing.
    frame->DeleteParticle();
    EXPECT_EQ(Shape(object), "Object(NounPhrase(book))");

    // A bare particle goes from the tree.
    const CNodeRef bare = build_.Object(kValueSxParticle, {build_.PrepBar({build_.Word("up")})});
    // The particle stands after the direct object here, since a bare preposition counts at a
    // distance from the verb as well.
    const CNodeRef phrase = Clause("look", {Object(kValueSxDirect, "it"), bare});
    frame = Frame(statement_);
    ASSERT_TRUE(frame->IsParticle("up"));
    frame->DeleteParticle();
    EXPECT_EQ(Shape(phrase), "VerbPhrase(VerbBar(look) Object(NounPhrase(it)))");
    // Only the tree loses the node. The slot list is not built again, so the particle stays listed
    // as slot 1 with its kind, role and preposition.
    EXPECT_EQ(Slots(*frame), "200 1051 | 203 1079 up");

    // No particle: nothing.
    const CNodeRef plain = Clause("look", {Object(kValueSxDirect, "book")});
    frame = Frame(statement_);
    frame->DeleteParticle();
    EXPECT_EQ(Shape(plain), "VerbPhrase(VerbBar(look) Object(NounPhrase(book)))");
}

TEST_F(VerbFrameParticlesTest, AddParticlePlacesTheParticleByTheTargetVerbAndItsObject) {
    const std::string up = "Object(PrepositionBar(up))";
    // In `shape` the # marks where the new particle object is expected; the loop puts the text of
    // `up` there.
    const struct {
        const char* verb;
        const char* object;
        std::int32_t role;
        bool adverbs;
        const char* shape;
    } cases[] = {
        // Separable: after a pronoun, before a noun.
        {"give", "it", kValueSxDirect, false, "VerbBar(give) Object(NounPhrase(it)) #"},
        {"give", "that", kValueSxDirect, false, "VerbBar(give) Object(NounPhrase(that)) #"},
        {"give", "book", kValueSxDirect, false, "VerbBar(give) # Object(NounPhrase(book))"},
        // Always separated: after any direct object.
        {"pick", "book", kValueSxDirect, false, "VerbBar(pick) Object(NounPhrase(book)) #"},
        {"pick", "it", kValueSxDirect, false, "VerbBar(pick) Object(NounPhrase(it)) #"},
        // Not separable: right after the verb, even before a pronoun.
        {"look", "it", kValueSxDirect, false, "VerbBar(look) # Object(NounPhrase(it))"},
        // An object of another role does not take the particle.
        {"pick", "book", kValueSxIndirect, false, "VerbBar(pick) # Object(NounPhrase(book))"},
        // An adverb group after the verb comes first.
        {"give", "it", kValueSxDirect, true,
         "VerbBar(give) AdverbGroup(quickly) Object(NounPhrase(it)) #"},
        {"give", "book", kValueSxDirect, true,
         "VerbBar(give) AdverbGroup(quickly) # Object(NounPhrase(book))"},
        {"look", nullptr, 0, false, "VerbBar(look) #"},
    };
    for (const auto& c : cases) {
        std::vector<CNodeRef> after;
        if (c.adverbs) {
            after.push_back(build_.Group(kNodeAdverbGroup, {build_.Word("quickly")}));
        }
        if (c.object != nullptr) {
            after.push_back(Object(c.role, c.object));
        }
        // A fresh tree for each row, because AddParticle changes the tree it works on.
        const CNodeRef phrase = Clause(c.verb, after);
        const std::unique_ptr<CVerbFrame> frame = Frame(statement_);
        frame->AddParticle("up");

        std::string expected = std::string("VerbPhrase(") + c.shape + ")";
        // Each shape must hold one #. Without it find returns npos and replace throws
        // std::out_of_range. The first row becomes VerbPhrase(VerbBar(give) Object(NounPhrase(it))
        // Object(PrepositionBar(up))).
        expected.replace(expected.find('#'), 1, up);
        EXPECT_EQ(Shape(phrase), expected) << c.verb << " " << (c.object ? c.object : "");
        // The added particle does not become a slot: the count is still that of the objects
        // present when the frame was built, and an adverb group is not counted.
        EXPECT_EQ(frame->GetSlots().GetCount(), c.object != nullptr ? 1u : 0u);
    }

    // The particle's bar holds a preposition word; without a verb bar
    // nothing is linked.
    const CNodeRef phrase = Clause("look", {});
    Frame(statement_)->AddParticle("up");
    const CNodeRef bar = phrase.GetLastChild().GetFirstChild();
    // The new nodes are headed at both levels, so the particle's word can be reached from its
    // object through primary referents.
    EXPECT_TRUE(phrase.GetLastChild().GetPrimaryRef().IsSame(bar));
    EXPECT_TRUE(bar.GetPrimaryRef().IsSame(bar.GetFirstChild()));
    EXPECT_TRUE(
        bar.GetFirstChild().IsAttr(CAccessPath(), CAttrOperand::PartOfSpeech(kPosPreposition)));
    // The particle is placed relative to the verb bar, so a phrase that has only an object offers
    // no place for it.
    const CNodeRef barless = build_.Group(kNodeVerbPhrase, {Object(kValueSxDirect, "it")});
    const std::unique_ptr<CVerbFrame> frame = Frame(build_.Group(kNodeStatement, {barless}));
    frame->AddParticle("up");
    EXPECT_EQ(Shape(barless), "VerbPhrase(Object(NounPhrase(it)))");
}

TEST_F(VerbFrameParticlesTest, MakeAdverbChoosesACandidateOrChangesTheWord) {
    const CNodeRef adverbs = build_.Group(kNodeAdverbGroup, {build_.Word("quickly")});
    // This refers to the node in the tree, so the changes made through the frame can be read from
    // it later.
    const CNodeRef word = adverbs.GetFirstChild();
    Clause("look", {adverbs});
    const std::unique_ptr<CVerbFrame> frame = Frame(statement_);

    // Without a selected adverb nothing changes.
    const std::string before = Choice(word);
    frame->MakeAdverb("pronto");
    EXPECT_EQ(Choice(word), before);

    // The adverb is found by its source text, and the selection it leaves is what both MakeAdverb
    // calls below work on.
    ASSERT_TRUE(frame->FindAdverb("quickly"));
    // "deprisa" is the second reading of "quickly", so the call selects an existing candidate and
    // the word is left with that one.
    frame->MakeAdverb("deprisa");
    EXPECT_EQ(TargetRoot(word), "deprisa");
    EXPECT_EQ(Choice(word), "Word((quickly, deprisa))") << "the candidate is chosen";
    // "pronto" is no reading of "quickly", so there is no candidate to choose and the target word
    // itself is changed.
    frame->MakeAdverb("pronto");
    EXPECT_EQ(TargetRoot(word), "pronto");

    // An adverb that is a group reaches its word through its primary
    // referents.
    const CNodeRef inner = build_.Word("quickly");
    const CNodeRef group = Headed(kNodeAdverbGroup, {Headed(kNodeAdverbGroup, {inner})});
    // The text is set on the group, so the search matches the group and not the inner word.
    group.SetSynthAttr(CAccessPath(), kAttrWord, CAttrValue("very quickly"));
    // One more group is needed around it, because the search compares the children of the adverb
    // group after the verb bar.
    Clause("look", {build_.Group(kNodeAdverbGroup, {group})});
    const std::unique_ptr<CVerbFrame> nested = Frame(statement_);
    ASSERT_TRUE(nested->FindAdverb("very quickly"));
    nested->MakeAdverb("rapido");
    // Two steps down the primary referents lead from the selected group to the word whose
    // candidate is chosen.
    EXPECT_EQ(TargetRoot(inner), "rapido");
    EXPECT_EQ(Choice(inner), "Word((quickly, rapido))");
}

TEST_F(VerbFrameParticlesTest, DeleteAdverbTakesTheSelectedAdverbOut) {
    const CNodeRef adverbs =
        build_.Group(kNodeAdverbGroup, {build_.Word("not"), build_.Word("yet")});
    Clause("look", {adverbs});
    const std::unique_ptr<CVerbFrame> frame = Frame(statement_);
    // Nothing has been selected yet, so this call must leave both adverbs in place.
    frame->DeleteAdverb();
    EXPECT_EQ(Shape(adverbs), "AdverbGroup(not yet)");
    ASSERT_TRUE(frame->FindAdverb("yet"));
    frame->DeleteAdverb();
    EXPECT_EQ(Shape(adverbs), "AdverbGroup(not)");
    // The frame still selects it.
    EXPECT_EQ(Shape(frame->GetSelectedAdverb()), "yet");
}

} // namespace
