/*
 * Checks how a translated sentence tree becomes a list of output pieces, and what is written back
 * to the sentence record on the way. A test prepares a context from tokens, puts target words and
 * quotation marks on the leaves in place of the translation rules, and then calls AssembleOutput.
 * The output list shows order, capitals and punctuation; record_ holds the links between source
 * words and output pieces. It can be read only after assembly, since assembly fills in those
 * links.
 */
#include "engine/output_assembly.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "engine/tests/sentence_fixture.h"
#include "model/aux_node.h"
#include "model/trans_proxy.h"
#include "model/word_node.h"
#include "model/word_record_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

using Reading = FakeWordAnalyzer::Reading;

// The pairs "text" or "text/format data", joined by " | ".
std::string Pairs(const CStringPairList& list) {
    std::string dump;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        dump += (i == 0 ? "" : " | ") + Str(list.GetFirst(i));
        // Format data is shown only when there is some, so a plain piece is its bare text and a
        // formatted one reads like "ha/<b>".
        if (list.GetSecond(i).GetLength() != 0) {
            dump += "/" + Str(list.GetSecond(i));
        }
    }
    return dump;
}

// The leaves after START that the tokens gave, in order.
CNodeRef Leaf(const CSentenceContextRef& context, std::uint32_t index) {
    // The first child of the root is START, so index 0 is its next sibling. The count follows the
    // tree as it is now: a node inserted before a leaf moves that leaf's index up by one. The
    // index is not checked against the number of leaves.
    CNodeRef node = context.GetRoot().GetFirstChild().GetNextSibling();
    for (std::uint32_t i = 0; i < index; ++i) {
        node = node.GetNextSibling();
    }
    return node;
}

void SetTarget(const CNodeRef& node, const char* text) {
    // The target word sits on side 1 of the node, while the quotation mark below is set on the
    // default path.
    node.SetSynthAttr(CAccessPath::OnSide(1), kAttrTargetWord, CAttrValue(CDynString(text)));
}

void SetQuote(const CNodeRef& node, const char* quotation) {
    // The value is "opening|closing"; "0" stands for a word outside quotation marks.
    node.SetSynthAttr(CAccessPath(), kAttrQuoteMark, CAttrValue(CDynString(quotation)));
}

// A session translating its sentences the way the rules would: each word
// leaf gets the target text given for it.
class OutputAssemblyTest : public SentenceFixture {
protected:
    // Words and quotes are matched to the leaves by position, both from 0. Lists shorter than the
    // tokens leave the last leaves untouched, which is how end punctuation keeps its own text.
    std::string Translate(const CStringPairList& tokens, std::initializer_list<const char*> words,
                          std::initializer_list<const char*> quotes = {}) {
        // The context is kept in the fixture so that a test can go on to change its tree or query
        // it after assembly.
        context_ = Prepare(tokens);
        std::uint32_t i = 0;
        for (const char* word : words) {
            SetTarget(Leaf(context_, i++), word);
        }
        i = 0;
        for (const char* quote : quotes) {
            SetQuote(Leaf(context_, i++), quote);
        }
        return Assemble();
    }
    std::string Assemble() {
        CStringPairList output;
        AssembleOutput(*context_.GetBody(), output);
        return Pairs(output);
    }

    CSentenceContextRef context_{source_, target_, analyzer_, &record_};
};

TEST_F(OutputAssemblyTest, SpanishInvertedMarkAndEndPunctuation) {
    // The inverted mark becomes the first piece, but the capital goes to the first word after it:
    // "¿", then "Dónde".
    EXPECT_EQ(Translate(Tokens({"Where", "is", "it", "?"}), {"dónde", "está", "eso"}),
              "¿ | Dónde | está | eso | ?");
    // An opening quotation mark stays in front of the inverted mark.
    EXPECT_EQ(Translate(Tokens({"\x93", "Run", "!"}), {"\x93", "corre"}), "\x93 | ¡ | Corre | !");
    EXPECT_EQ(Translate(Tokens({"Run", "."}), {"corre"}), "Corre | .");
}

TEST(OutputAssemblyEnglishTest, EndPunctuationGoesBeforeAClosingMark) {
    // This needs English as the target, so it has a session of its own instead of the fixture's,
    // which puts out Spanish.
    SentenceSession spanish(kLangSpanish, kLangEnglish);
    const CSentenceContextRef context = spanish.Prepare(Tokens({"hola", "\x94", "."}));
    SetTarget(Leaf(context, 0), "hello");
    CStringPairList output;
    AssembleOutput(*context.GetBody(), output);
    EXPECT_EQ(Pairs(output), "hello | . | \x94");
}

TEST_F(OutputAssemblyTest, QuotedRunsGetTheirMarks) {
    const struct {
        // Neighbouring words with the same pair share one run: marks on x and y give one opening
        // mark before x and one closing mark after y. A different pair closes the first run and
        // opens another. A value without "|", as in the last row, gives no marks.
        std::initializer_list<const char*> quotes;
        const char* output;
    } cases[] = {
        {{"\x93|\x94", "\x93|\x94", "0"}, "\x93 | x | y | \x94 | z"},
        {{"0", "\x93|\x94", "0"}, "x | \x93 | y | \x94 | z"},
        {{"'|'", "\x93|\x94", "0"}, "' | x | ' | \x93 | y | \x94 | z"},
        {{"\x93|\x94", "0", "\x93|\x94"}, "\x93 | x | \x94 | y | \x93 | z | \x94"},
        {{"0", "'", "0"}, "x | y | z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Translate(Tokens({"a", "b", "c"}), {"x", "y", "z"}, c.quotes), c.output);
    }
}

TEST_F(OutputAssemblyTest, AQuotedRunAtTheEndIsClosedAfterTheEndPunctuation) {
    EXPECT_EQ(Translate(Tokens({"a", "b", "."}), {"x", "y"}, {"0", "\x93|\x94"}),
              "x | \x93 | y | . | \x94");
    // The pieces are x, the opening mark, y, the period and the closing mark: the map counts marks
    // as words.
    EXPECT_EQ(record_.GetContractionMap2().GetWordCount(), 5u);
}

TEST_F(OutputAssemblyTest, AWordOfTwoPiecesAppendsARecordAndWritesBackItsOwn) {
    // The dictionary entry has to exist before Translate, which analyses the tokens.
    Words().AddWord("been", {Reading("sido", kPosVerb)});
    // "ha sido" is split at the blank, and both pieces take the format data of "been". The empty
    // target of "gone" gives no piece.
    EXPECT_EQ(Translate(Tokens({"It", {"been", "<b>"}, "gone"}), {"eso", "ha sido", ""}),
              "Eso | ha/<b> | sido/<b>");
    // Three tokens and one record appended for the additional piece.
    ASSERT_EQ(record_.GetWordRecordCount(), 4u);
    const CWordRecordRef been = record_.GetWordRecord(1);
    // Index B is the position in the output: "eso" is 0, "ha" 1 and "sido" 2. The word's own
    // record takes the last piece, and the appended one takes "ha" and points back to word 1
    // through index A.
    EXPECT_EQ(been.GetIndexB(), 2);
    EXPECT_EQ(Str(been.GetText4()), "sido");
    EXPECT_EQ(Str(been.GetText2()), "been");
    EXPECT_EQ(Str(been.GetText3()), "sido");
    EXPECT_EQ(been.GetKind(), kPosVerb);
    const CWordRecordRef extra = record_.GetWordRecord(3);
    EXPECT_EQ(extra.GetIndexA(), 1);
    EXPECT_EQ(extra.GetIndexB(), 1);
    EXPECT_EQ(Str(extra.GetText4()), "ha");
    EXPECT_EQ(Str(extra.GetText3()), "sido");
    // A word without output has -1 as its output position.
    EXPECT_EQ(record_.GetWordRecord(2).GetIndexB(), -1);
    EXPECT_EQ(Str(record_.GetWordRecord(0).GetText4()), "eso");
}

TEST_F(OutputAssemblyTest, ACompoundWritesBackTheRootsOfItsParts) {
    Words().AddWord("foot", {Reading("pie", kPosNoun)});
    Words().AddWord("ball", {Reading("pelota", kPosNoun)});
    context_ = Prepare(Tokens({"football"}));
    CTransProxy compound;
    // The order of these calls is the order of the parts in the roots checked below.
    compound.AppendCompound(analyzer_.AnalyzeWord("foot", 0, nullptr));
    compound.AppendCompound(analyzer_.AnalyzeWord("ball", 0, nullptr));
    CTransChoiceRef choice;
    choice.AddCandidate(compound);
    const CNodeRef node = MakeWordNode(choice);
    SetTarget(node, "fútbol");
    // This node was made by hand and not from a token, so its supplement id has to be set here as
    // well.
    node.SetSynthAttr(CAccessPath(), kAttrSupplementId, CAttrValue(1));
    const CNodeRef old = Leaf(context_, 0);
    // The new node goes in first, because the old one marks the place; once deleted it could no
    // longer serve for that.
    old.InsertAfter(node);
    old.Delete();
    EXPECT_EQ(Assemble(), "fútbol");
    EXPECT_EQ(Str(record_.GetWordRecord(0).GetText2()), "#Bfoot--ball");
    EXPECT_EQ(Str(record_.GetWordRecord(0).GetText3()), "#Bpie--pelota");
}

TEST_F(OutputAssemblyTest, ValueSlotsTakeTheNodeAttributesUnlessMarked) {
    context_ = Prepare(Tokens({"went"}));
    CWordRecordRef word = record_.GetWordRecord(0);
    // The flag marks the slot, and a marked slot keeps its value: the present tense set on the
    // leaf does not replace this preterite. The edited record is put back before assembly so that
    // assembly finds the mark.
    word.SetPos0(kValueTnsPreterite, true);
    record_.SetWordRecord(0, word);
    const CNodeRef leaf = Leaf(context_, 0);
    SetTarget(leaf, "fue");
    leaf.SetSynthAttr(CAccessPath(), kAttrTense, CAttrValue(kValueTnsPresent));
    leaf.SetSynthAttr(CAccessPath::OnSide(1), kAttrNumber, CAttrValue(kValueNumPlural));
    leaf.SetSynthAttr(CAccessPath::OnSide(1), kAttrVoice, CAttrValue(1011));
    Assemble();
    const CWordRecordRef after = record_.GetWordRecord(0);
    EXPECT_TRUE(after.IsMarkedPos0());
    EXPECT_EQ(after.GetPos0(), static_cast<std::uint32_t>(kValueTnsPreterite));
    // Slot 5 was not marked, so it takes the number from the node, and it stays unmarked
    // afterwards.
    EXPECT_EQ(after.GetPos5(), static_cast<std::uint32_t>(kValueNumPlural));
    EXPECT_FALSE(after.IsMarkedPos5());
    EXPECT_EQ(after.GetPos(10), 1011u);
}

TEST_F(OutputAssemblyTest, AllCapitalsAndInsertedNodes) {
    context_ = Prepare(Tokens({"I", "SAID"}));
    SetTarget(Leaf(context_, 0), "yo");
    SetTarget(Leaf(context_, 1), "dije");
    const CNodeRef inserted = MakeWordNode(analyzer_.AnalyzeWord("so", 0, nullptr));
    SetTarget(inserted, "así");
    Leaf(context_, 1).InsertAfter(inserted);
    // Index 1 is still "SAID", since the new node went in behind it.
    const CNodeRef said = Leaf(context_, 1);
    // The text of the auxiliary is stored on the verb; the node made from the verb on the next
    // line puts it out as a piece.
    said.SetSynthAttr(CAccessPath::OnSide(1), kAttrAux, CAttrValue(CDynString("he")));
    said.InsertBefore(MakeAuxNode(context_.GetRoot(), said, CAuxNode::kAuxiliary));
    EXPECT_EQ(Assemble(), "YO | HE | DIJE | ASÍ");
    // The auxiliary stands for word 1 and the inserted word for none.
    EXPECT_EQ(record_.GetWordRecord(2).GetIndexA(), 1);
    EXPECT_EQ(record_.GetWordRecord(3).GetIndexA(), -1);
    // Capitals are applied to the output alone: the list has "ASÍ", the record keeps "así".
    EXPECT_EQ(Str(record_.GetWordRecord(3).GetText4()), "así");
}

TEST_F(OutputAssemblyTest, ASpanishQuestionJoinsItsOwnWordsWithTheirOwnKinds) {
    Words().AddWord("Of", {Reading("de", kPosPreposition)});
    Words().AddWord("the", {Reading("el", kPosArticle)});
    Words().AddWord("book", {Reading("libro", kPosNoun)});
    EXPECT_EQ(Translate(Tokens({"Of", "the", "book", "?"}), {"de", "el", "libro"}),
              "¿ | Del | libro | ?");
    // The map holds four words after the contraction: the inverted mark, "Del", "libro" and the
    // question mark.
    const CContractionMap map = record_.GetContractionMap2();
    CSentenceRecordRef kinds;
    CStringPairList pairs;
    context_->AssignOutputWordKinds(map, pairs, kinds);
    EXPECT_EQ(kinds.GetWordRecord(0).GetKind(), 0);
    // "Del" was joined from a preposition and an article and takes the kind of the article. The
    // inverted mark ahead of it must not shift the kinds by one.
    EXPECT_EQ(kinds.GetWordRecord(1).GetKind(), kPosArticle);
    EXPECT_EQ(kinds.GetWordRecord(2).GetKind(), kPosNoun);
}

} // namespace
