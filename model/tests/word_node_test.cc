/*
 * Exercises the node that stands for one word of a tree: its output text, its comparison with
 * other nodes, and the joining of a particle to a verb. A word node holds a shared choice of
 * readings, made by the analyzer, next to attributes for a source side 0 and a target side 1. The
 * output is put together from target attributes, while changing the source word runs a new
 * analysis and swaps the choice. The last test sets the collected entries of several node kinds
 * against the answers of the nodes themselves.
 */
#include "model/word_node.h"

#include <cstdint>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/boundary_node.h"
#include "model/group_node.h"
#include "model/number_node.h"
#include "model/punct_node.h"
#include "model/tested_entries.h"
#include "model/tests/fake_word_analyzer.h"
#include "model/tests/test_text.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

using Reading = FakeWordAnalyzer::Reading;

// Builds the operand that asks a node or a choice for a given part of speech.
CAttrOperand IsPart(std::uint8_t partOfSpeech) {
    return CAttrOperand(kAttrOperandPartOfSpeech, partOfSpeech, CAttrValue());
}

class WordNodeTest : public ::testing::Test {
protected:
    WordNodeTest()
        : fake_(new (std::nothrow) FakeWordAnalyzer(kLangGerman, kLangEnglish)), analyzer_(fake_),
          target_analyzer_() {}

    // A word node of the analysis of `text`, its source "Word" the text.
    CNodeRef Word(const char* text) const {
        // The analysis runs at once, so readings must be added to the fake before this helper is
        // called for their word.
        const CNodeRef node = MakeWordNode(analyzer_.AnalyzeWord(CDynString(text), 0, nullptr));
        node.SetSynthAttr(Side(0), kAttrWord, CAttrValue(CDynString(text)));
        return node;
    }

    // The analyzer owns the fake, and this pointer only gives access to its records. It must stay
    // declared ahead of analyzer_, because members are initialised in the order of declaration and
    // analyzer_ is built from it.
    FakeWordAnalyzer* fake_;
    CWordAnalyzer analyzer_;
    // Left empty, so a call on it needs no second fake and has no body to reach.
    CWordAnalyzer target_analyzer_;
};

} // namespace

TEST_F(WordNodeTest, TheOutputTextComesFromTheTargetAttributes) {
    const CNodeRef node = Word("Haus");
    EXPECT_EQ(node.GetNodeType(), kNodeWord);
    EXPECT_EQ(node.GetArchiveKind(), 1);
    const CAccessPath target = Side(1);
    const CAttrValue truth(static_cast<std::int32_t>(kValueTrue));
    node.SetSynthAttr(target, kAttrTargetWord, CAttrValue(CDynString(" `house")));
    // The leading blank is dropped, while the backquote stays in the text.
    EXPECT_EQ(Text(node.GetText()), "`house");

    node.SetSynthAttr(target, kAttrCapitalized, truth);
    EXPECT_EQ(Text(node.GetText()), "`House") << "the letter behind the backquote";
    node.SetSynthAttr(target, kAttrTrailingWords, CAttrValue(CDynString("on")));
    EXPECT_EQ(Text(node.GetText()), "`House on");
    node.SetSynthAttr(target, kAttrAllCaps, truth);
    // Full capitals reach the trailing words too and go further than the capitalised first letter,
    // which is still set.
    EXPECT_EQ(Text(node.GetText()), "`HOUSE ON");

    node.SetSynthAttr(target, kAttrHidden, truth);
    EXPECT_EQ(Text(node.GetText()), "ON") << "only the trailing words of a hidden word";
    // A number is not a text, so it adds nothing, and with the word itself hidden the output is
    // empty.
    node.SetSynthAttr(target, kAttrTrailingWords, CAttrValue(5));
    EXPECT_EQ(Text(node.GetText()), "");
}

TEST_F(WordNodeTest, TheChoiceIsShared) {
    const CNodeRef node = Word("Haus");
    const CTransChoiceRef choice = node.GetTransChoice();
    // Both calls must hand out the same body, as a handle to it is returned and not a fresh
    // analysis.
    EXPECT_EQ(choice.GetBody(), node.GetTransChoice().GetBody());
    EXPECT_EQ(Text(node.ToText()), Text(choice.ToText()));
    // A node built from an empty choice is valid and has an empty text.
    EXPECT_TRUE(MakeWordNode(CTransChoiceRef()).GetText().GetLength() == 0);
}

TEST_F(WordNodeTest, ComparisonIsBetweenWordsOnly) {
    const CNodeRef word = Word("Haus");
    const CNodeRef number = MakeNumberNode(CDynString("3"), kLangGerman);
    const CNodeRef punct = MakePunctNode(CDynString("."));
    EXPECT_FALSE(word.CompareWith(number, 0, 0)) << "a number has the word's type, not its kind";
    EXPECT_FALSE(word.CompareWith(punct, 0, 0));
    EXPECT_FALSE(word.AgreesWith(punct, 0, 0));
}

TEST_F(WordNodeTest, AParticleMakesAKnownVerbWithItsVerb) {
    fake_->AddWord("stehen", {Reading("stand", kPosVerb)});
    // The particle is put in front of the verb, "auf" + "stehen", and the result is looked up as a
    // word. The noun reading does not matter, since the lookup filters for verbs.
    fake_->AddWord("aufstehen", {Reading("get up", kPosVerb), Reading("rise", kPosNoun)});
    fake_->AddWord("Haus", {Reading("house", kPosNoun)});
    const CNodeRef particle = Word("auf");
    const CNodeRef verb = Word("stehen");
    EXPECT_TRUE(particle.IsParticleOf(verb, analyzer_));
    EXPECT_EQ(fake_->last_filter, kPosVerb);

    EXPECT_FALSE(Word("ab").IsParticleOf(verb, analyzer_)) << "abstehen is not known";
    // The joined form is made a known verb, so the answer false can come only from "Haus" not
    // being a separable particle.
    fake_->AddWord("Hausstehen", {Reading("stand at home", kPosVerb)});
    // A lookup would leave kPosVerb here, as it did above, so a remaining 0 proves that none took
    // place.
    fake_->last_filter = 0;
    EXPECT_FALSE(Word("Haus").IsParticleOf(verb, analyzer_)) << "no separable particle";
    EXPECT_EQ(fake_->last_filter, 0) << "a word that is no particle is not looked up";
    EXPECT_FALSE(particle.IsParticleOf(Word("Haus"), analyzer_)) << "not a verb";
    EXPECT_FALSE(particle.IsParticleOf(MakePunctNode(CDynString(",")), analyzer_));
    EXPECT_FALSE(particle.IsParticleOf(CNodeRef(), analyzer_));
}

TEST_F(WordNodeTest, ChangingTheWordKeepsItsPartsOfSpeechAndAttributes) {
    fake_->AddWord("laufen", {Reading("run", kPosVerb)});
    // The new word has a noun and a verb reading, but "laufen" was a verb only. The noun must
    // therefore be filtered out when the readings are taken over.
    fake_->AddWord("ablaufen", {Reading("expiry", kPosNoun), Reading("expire", kPosVerb)});
    const CNodeRef node = Word("laufen");
    node.SetSynthAttr(Side(0), kAttrNumber, CAttrValue(1015));
    node.SetSynthAttr(Side(1), kAttrGender, CAttrValue(1043));
    // This handle keeps the old choice alive, so the comparison of the two bodies below is between
    // two living objects.
    const CTransChoiceRef before = node.GetTransChoice();

    node.CombineParticle(CAccessPath(), CDynString("ab"), analyzer_, target_analyzer_);
    const CTransChoiceRef after = node.GetTransChoice();
    // The node receives a new choice instead of having the shared one altered under its other
    // holders.
    EXPECT_NE(after.GetBody(), before.GetBody());
    EXPECT_TRUE(after.HasAttr(CAccessPath(), IsPart(kPosVerb)));
    EXPECT_FALSE(after.HasAttr(CAccessPath(), IsPart(kPosNoun))) << "the old word had no noun";
    // Attributes belong to the node and not to the choice, so both sides survive the swap.
    EXPECT_EQ(node.GetSynthAttr(Side(0), kAttrNumber).AsNumber(), 1015);
    EXPECT_EQ(node.GetSynthAttr(Side(1), kAttrGender).AsNumber(), 1043);
    EXPECT_EQ(Text(node.GetEntry(CAccessPath()).GetRoot()), "ablaufen");
}

TEST_F(WordNodeTest, ChangingTheTargetWordAnalysesNothing) {
    const CNodeRef node = Word("Haus");
    const CTransChoiceRef before = node.GetTransChoice();
    // The fake writes the status it is entered with here, and the handle sets that to 0 first, so
    // a remaining -1 means no such call came in.
    fake_->status_on_entry = -1;
    node.ChangeWord(Side(1), CDynString("home"), analyzer_, target_analyzer_);
    EXPECT_EQ(fake_->status_on_entry, -1) << "the source analyzer was not asked";
    // A change on the target side leaves the source reading alone, so the root is the same as
    // before.
    EXPECT_EQ(Text(node.GetEntry(CAccessPath()).GetRoot()),
              Text(before.GetEntry(CAccessPath()).GetRoot()));
}

// The reading that screening answers a node's attribute tests from, for
// every kind of node, both sides and the three access modes: where a node
// gives one, it answers each test as the node's own IsAttr and HasAttr.
TEST_F(WordNodeTest, TheTestedEntriesOfEveryKindOfNodeAnswerAsTheNode) {
    fake_->AddWord("Haus", {Reading("house", kPosNoun)});
    const CNodeRef word = Word("Haus");
    const CNodeRef group = MakeGroupNode(kNodeNounPhrase, word);
    struct Case {
        const char* name;
        CNodeRef node;
        // Whether it gives a reading in the modes node, primary, referents.
        bool reads[3];
    };
    const Case cases[] = {
        {"word", word, {true, true, true}},
        {"punctuation", MakePunctNode(CDynString(",")), {true, true, true}},
        {"boundary", MakeBoundaryNode(true), {true, true, true}},
        {"number", MakeNumberNode(CDynString("3"), kLangGerman), {false, false, false}},
        {"group", group, {true, true, false}},
        {"group of a group", MakeGroupNode(kNodeSubject, group), {true, true, false}},
        {"group without a primary",
         MakeGroupNode(kNodeNounPhrase, CNodeRef()),
         {true, true, false}},
    };
    const auto root = [](const char* text) {
        return CAttrOperand(kAttrOperandRoot, 0, CAttrValue(CDynString(text)));
    };
    // The root is asked for in both languages, so an answer taken from the wrong text would differ
    // from the node's own.
    const CAttrOperand operands[] = {IsPart(kPosNoun), IsPart(kPosVerb), root("Haus"),
                                     root("house")};
    // Of the 7 * 2 * 3 = 42 combinations 30 give a reading: 6 each for word, punctuation and
    // boundary, and 4 each for the three groups. Each of these is tested with 4 operands.
    for (const Case& c : cases) {
        for (std::uint32_t side = 0; side < 2; ++side) {
            for (std::int32_t mode = 0; mode < 3; ++mode) {
                SCOPED_TRACE(std::string(c.name) + ", side " + std::to_string(side) + ", mode " +
                             std::to_string(mode));
                CTestedEntries entries;
                ASSERT_EQ(c.node->ReadTestedEntries(side, mode, entries), c.reads[mode]);
                // Without a reading the entries are not filled for this node, so there is nothing
                // to compare; the expected refusal was already checked above.
                if (!c.reads[mode]) {
                    continue;
                }
                CAccessPath path = Side(side);
                path.SetAccessMode(mode);
                for (const CAttrOperand& operand : operands) {
                    EXPECT_EQ(entries.IsAttr(operand), c.node.IsAttr(path, operand));
                    EXPECT_EQ(entries.HasAttr(operand), c.node.HasAttr(path, operand));
                }
            }
        }
    }
    // The comparisons above would also pass if both sides answered false throughout. This one
    // demands a true answer, reached through the group's primary word.
    CAccessPath primary = Side(1);
    primary.SetAccessMode(CAccessPath::kAccessPrimary);
    EXPECT_TRUE(group.IsAttr(primary, IsPart(kPosNoun))) << "the cases test a holding answer";
}
