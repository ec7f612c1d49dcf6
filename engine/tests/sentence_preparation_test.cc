/*
 * Checks how a list of tokens becomes a sentence: the tree of leaves between START and END, the
 * globals and flags of the context, and one word record for each map entry. Prepare makes a new
 * context each time but writes to the same record, which outlives it. A second run over that
 * record therefore applies the choices stored in it, and tests that want a fresh sentence replace
 * the record first. The later tests change word records between two runs, or call ApplyWordChoices
 * directly, and look at which readings stay open.
 */
#include "engine/sentence_preparation.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "engine/tests/sentence_fixture.h"
#include "engine/word_choices.h"
#include "model/trans_choice.h"
#include "model/trans_proxy.h"
#include "model/word_node.h"
#include "model/word_record_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

using Reading = FakeWordAnalyzer::Reading;

// The readings a word node still offers: the target root of every candidate
// that is not excluded, joined by blanks.
std::string OpenReadings(const CNodeRef& node) {
    // Restricting a word marks candidates as excluded and leaves them in the list, so the count
    // alone would not show what is still offered.
    const CTransChoiceRef choice = node.GetTransChoice();
    const CTransChoice* body = choice.GetBody();
    std::string open;
    // A node without a choice has no body; the test in the loop condition makes it give an empty
    // string.
    for (std::uint32_t i = 0; body != nullptr && i < body->GetCount(); ++i) {
        if (!body->IsExcluded(i)) {
            open += (open.empty() ? "" : " ") +
                    Str(body->GetCandidate(i).GetEntry(CAccessPath::OnSide(1)).GetRoot());
        }
    }
    return open;
}

// The leaf after START.
CNodeRef FirstLeaf(const CSentenceContextRef& context) {
    return context.GetRoot().GetFirstChild().GetNextSibling();
}

TEST(ClassifyTokenTest, LettersBeforeDigitsBeforePunctuation) {
    // One letter is enough for a word, so "3rd" is one despite its digit, and one digit outranks
    // punctuation, so "4,5" is a number. The empty token and a control character are none of the
    // three and count as words.
    const struct {
        const char* token;
        std::int32_t kind;
    } cases[] = {
        {"Hello", kTokenWord},    {"3rd", kTokenWord},      {"42", kTokenNumber},
        {"4,5", kTokenNumber},    {",", kTokenPunctuation}, {"<", kTokenPunctuation},
        {"-", kTokenPunctuation}, {">", kTokenPunctuation}, {"\"-", kTokenPunctuation},
        {"", kTokenWord},         {"\x01", kTokenWord},     {"é", kTokenWord},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyToken(c.token), c.kind) << c.token;
    }
}

TEST(SentenceContextRefTest, ARefusedBodyLeavesStatus3000) {
    CSentenceRecordRef record;
    // Makes the very next allocation fail, which is the one for the context's body.
    FailNextHeapAllocations(1);
    CSentenceContextRef context(kLangEnglish, kLangSpanish, CWordAnalyzer(), &record);
    // Switched off again before the checks, which may allocate themselves. The reference then has
    // no body, and its getters must answer with empty values instead of reaching through null.
    FailNextHeapAllocations(0);
    EXPECT_TRUE(context.IsEmpty());
    EXPECT_EQ(context.GetStatus(), 3000);
    EXPECT_TRUE(context.GetRoot().IsEmpty());
    EXPECT_EQ(context.GetTokenList().GetCount(), 0u);
}

TEST(SentenceContextRefTest, CopiesShareTheBodyAndAnEmptyAnalyzerReads999) {
    CSentenceRecordRef record;
    CSentenceContextRef context(kLangEnglish, kLangSpanish, CWordAnalyzer(), &record);
    const CSentenceContextRef copy = context;
    EXPECT_EQ(copy.GetBody(), context.GetBody());
    // 999 stands for the language when the analyzer is empty. The other values are those of a
    // context before any token has been prepared: a blank for no end mark, and the first word
    // still to come.
    EXPECT_EQ(context->GetAnalyzerLanguage(), 999);
    EXPECT_EQ(context->GetAnalyzerOtherLanguage(), 999);
    EXPECT_EQ(context->GetEndPunctuation(), ' ');
    EXPECT_TRUE(context->IsFirstWord());
    EXPECT_EQ(context.GetRoot().GetNodeType(), kNodeRoot);
}

using PrepareSentenceTest = SentenceFixture;

TEST_F(PrepareSentenceTest, SentenceShapesAndGlobals) {
    // A mark such as "." or "!" is withheld until it is known to end the sentence, and then goes
    // to the global instead of the tree. In "Why ? !" the "?" is followed by another mark, so it
    // becomes a leaf, yet still makes a question. A closing "\"-" after the "." leaves the "." as
    // the end mark. "..." and "?!" stay leaves even at the end, with no end punctuation.
    const struct {
        CStringPairList tokens;
        const char* leaves;
        const char* endPunctuation;
        bool question;
    } cases[] = {
        {Tokens({"Hello", ",", "world", "."}),
         "START | Word Hello #1 | Punct , #2 | Word world #3 | END", ".", false},
        {Tokens({"Why", "?", "!"}), "START | Word Why #1 | Punct ? #2 | END", "!", true},
        {Tokens({"Wait", "...", "now"}), "START | Word Wait #1 | Punct ... #2 | Word now #3 | END",
         "", false},
        {Tokens({"Go", ".", "\"-"}), "START | Word Go #1 | Punct \"- #2 | END", ".", false},
        {Tokens({"Sure", "?!"}), "START | Word Sure #1 | Punct ?! #2 | END", "", true},
        {Tokens({"Ten", "10", "items", "..."}),
         "START | Word Ten #1 | Number 10 #2 | Word items #3 | Punct ... #4 | END", "", false},
    };
    for (const auto& c : cases) {
        // Without this the records of the row before would still be there when the next row is
        // prepared.
        record_ = CSentenceRecordRef();
        const CSentenceContextRef context = Prepare(c.tokens);
        EXPECT_EQ(Leaves(context.GetRoot()), c.leaves);
        EXPECT_EQ(Str(Global(context, kGlobalEndPunctuation).ToText()), c.endPunctuation)
            << c.leaves;
        // The context keeps a single character with a blank for none, while the global keeps text
        // that is empty for none.
        EXPECT_EQ(context->GetEndPunctuation(),
                  c.endPunctuation[0] != 0 ? c.endPunctuation[0] : ' ');
        EXPECT_EQ(context->IsQuestion(), c.question) << c.leaves;
        EXPECT_EQ(Global(context, kGlobalIsQuestion).AsNumber(), c.question ? kValueTrue : 0);
        // The withheld mark counts too: "Hello , world ." has three leaves between START and END
        // but four records.
        EXPECT_EQ(record_.GetWordRecordCount(), c.tokens.GetCount()) << c.leaves;
    }
}

// The last entry, the withheld mark's, pairs with END; a boundary node keeps
// no attributes, so END shows no SupplementId.
TEST_F(PrepareSentenceTest, WordRecordsFollowTheMapAndTheLastPairsWithEnd) {
    const CSentenceContextRef context = Prepare(Tokens({"Hello", ",", "world", "."}));
    ASSERT_EQ(record_.GetWordRecordCount(), 4u);
    // With no contraction in the sentence, tokens, map entries and records run in step, so index A
    // is 0 to 3.
    for (std::uint32_t i = 0; i < 4; ++i) {
        const CWordRecordRef word = record_.GetWordRecord(i);
        EXPECT_EQ(word.GetIndexA(), static_cast<std::int32_t>(i));
        EXPECT_EQ(word.GetIndexB(), -1);
    }
    EXPECT_EQ(Str(record_.GetWordRecord(3).GetText1()), ".");
    EXPECT_EQ(record_.GetContractionMap1().GetEntryCount(), 4u);
    EXPECT_EQ(context.GetRoot().GetLastChild().GetNodeType(), kNodeEnd);
}

TEST_F(PrepareSentenceTest, FormatDataFollowsEveryLeafAndTheFlushedMark) {
    // The "?" is held back until "so" shows that the sentence goes on, and it must keep its own
    // "<q>" while it waits. The final "!" never becomes a leaf, so "<e>" appears nowhere.
    const CSentenceContextRef context =
        Prepare(Tokens({{"Why", "<b>"}, {"?", "<q>"}, {"so", "<s>"}, {"!", "<e>"}}));
    EXPECT_EQ(Leaves(context.GetRoot()),
              "START | Word Why #1 fmt=<b> | Punct ? #2 fmt=<q> | Word so #3 fmt=<s> | END");
}

TEST_F(PrepareSentenceTest, FirstWordCapitalsAndTheTokenAsAnalysed) {
    // Byte 0x92 is the curly apostrophe of Windows-1252. The analyzer is given a plain one, so
    // that its entries need just one spelling.
    const CSentenceContextRef context = Prepare(Tokens({"Don\x92t", "ask", "."}));
    EXPECT_EQ(Global(context, kGlobalFirstWordCaps).AsNumber(), kValueTrue);
    // Compared before the second sentence, because the fake goes on adding to these lists. The
    // full stop is missing: only words are analysed.
    EXPECT_EQ(Words().tokens, (std::vector<std::string>{"Don't", "ask"}));
    EXPECT_EQ(Words().first_word_flags, (std::vector<std::uint8_t>{1, 0}));
    EXPECT_FALSE(context->IsFirstWord());

    record_ = CSentenceRecordRef();
    const CSentenceContextRef lower = Prepare(Tokens({"ask", "."}));
    EXPECT_EQ(Global(lower, kGlobalFirstWordCaps).AsNumber(), 0);
}

TEST_F(PrepareSentenceTest, SpanishPoliteFormsAreExpandedBeforeAnalysis) {
    // The fixture's own session reads English, so another direction needs a session of its own,
    // with its own analyzer and record.
    SentenceSession spanish(kLangSpanish, kLangEnglish);
    spanish.Prepare(Tokens({"Ud", "come"}));
    EXPECT_EQ(spanish.Words().tokens[0], "usted");
}

TEST_F(PrepareSentenceTest, AContractionBecomesOneNodePerPieceAndSplitsItsEntry) {
    Words().AddToken("dela", {"de", "ela"});
    // Four pieces at most become nodes, so "ij" is left out. It does not count in the length the
    // starts are scaled by either: 1 + 2 + 3 + 2 = 8, not 10, which puts the second piece at 8 * 1
    // / 8 = 1.
    Words().AddToken("abcdefgh", {"a", "bc", "def", "gh", "ij"});
    const CSentenceContextRef context = Prepare(Tokens({{"dela", "<f>"}, "abcdefgh"}));
    EXPECT_EQ(Leaves(context.GetRoot()),
              "START | Word de #1 fmt=<f> from=dela | Word ela #2 fmt=<f> from=dela"
              " | Word a #3 from=abcdefgh | Word bc #4 from=abcdefgh | Word def #5 from=abcdefgh"
              " | Word gh #6 from=abcdefgh | END");
    const CContractionMap map = record_.GetContractionMap1();
    ASSERT_EQ(map.GetEntryCount(), 6u);
    // 4 * 2 / 5 = 1; then 8 * 1 / 8, 8 * 3 / 8, 8 * 6 / 8.
    const std::uint8_t starts[] = {0, 1, 0, 1, 3, 6};
    // Pieces of one token share its word index, so the two of "dela" have 0 and the four of
    // "abcdefgh" have 1.
    const std::int32_t words[] = {0, 0, 1, 1, 1, 1};
    for (std::uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(map.GetStart(static_cast<std::int32_t>(i)), starts[i]) << i;
        EXPECT_EQ(map.GetWordIndex(static_cast<std::int32_t>(i)), words[i]) << i;
    }
    // Each record holds the text of its piece, not that of the whole token.
    EXPECT_EQ(Str(record_.GetWordRecord(1).GetText1()), "ela");
    EXPECT_EQ(record_.GetWordRecordCount(), 6u);
}

TEST_F(PrepareSentenceTest, AnUnknownWordThatReadsAsANumberBecomesANumberNode) {
    // Both tokens contain a letter and so are classified as words. "3rd" can still be read as a
    // number once the analyzer does not know it, and its node holds 3. "0x" cannot, so it stays an
    // unknown word and its record gets flag 4.
    const CSentenceContextRef context = Prepare(Tokens({"3rd", "0x"}));
    EXPECT_EQ(Leaves(context.GetRoot()), "START | Number 3 #1 | Word 0x #2 | END");
    EXPECT_FALSE(record_.GetWordRecord(0).HasFlag4());
    EXPECT_TRUE(record_.GetWordRecord(1).HasFlag4());
}

TEST_F(PrepareSentenceTest, AFailedAnalysisGivesOneUnknownWordAndAnUnsplitEntry) {
    // The failed token must not stop the sentence: it becomes a word node with its own text,
    // marked unknown in the node and in the record, and "now" is prepared as usual.
    Words().FailToken("zzz");
    const CSentenceContextRef context = Prepare(Tokens({"zzz", "now"}));
    EXPECT_EQ(Leaves(context.GetRoot()), "START | Word zzz #1 | Word now #2 | END");
    EXPECT_EQ(FirstLeaf(context).GetSynthAttr(CAccessPath(), kAttrUnknownWord).AsNumber(),
              kValueTrue);
    EXPECT_EQ(record_.GetContractionMap1().GetEntryCount(), 2u);
    EXPECT_TRUE(record_.GetWordRecord(0).HasFlag4());
}

TEST_F(PrepareSentenceTest, InvertedMarksKeepTheirRecordsWithoutShiftingThePairing) {
    SentenceSession spanish(kLangSpanish, kLangEnglish);
    // "¿" gets no leaf but still uses up a map entry, a record and number 1, so "Dónde" is #2. If
    // it were skipped altogether, each later leaf would be paired with the record of its
    // neighbour.
    const CSentenceContextRef context = spanish.Prepare(Tokens({"¿", "Dónde", "está", "?"}));
    EXPECT_EQ(Leaves(context.GetRoot()), "START | Word Dónde #2 | Word está #3 | END");
    EXPECT_EQ(Str(spanish.record_.GetWordRecord(3).GetText1()), "?");
    EXPECT_EQ(Str(spanish.record_.GetWordRecord(0).GetText1()), "¿");
    EXPECT_EQ(spanish.record_.GetWordRecord(0).GetIndexA(), 0);
    EXPECT_TRUE(context->IsQuestion());
}

TEST_F(PrepareSentenceTest, AllCapitalsNeedAWordInCapitalsAndNoOtherLongWord) {
    EXPECT_TRUE(Prepare(Tokens({"I", "SAID"}))->IsAllCaps());
    record_ = CSentenceRecordRef();
    EXPECT_FALSE(Prepare(Tokens({"I", "SAID", "it"}))->IsAllCaps());
    record_ = CSentenceRecordRef();
    EXPECT_FALSE(Prepare(Tokens({"I", "a"}))->IsAllCaps());
}

// Word records as the interactive translation leaves them between runs.
class WordChoicesTest : public SentenceFixture {
protected:
    // Prepares the tokens once to make the records, lets `choose` change
    // record `index`, and prepares them again.
    template <typename Choose>
    CSentenceContextRef PrepareWith(const CStringPairList& tokens, std::uint32_t index,
                                    Choose choose) {
        // The first run makes the records with their texts. Choices are kept only in a record
        // whose text matches the token, so they cannot be set up beforehand in an empty one.
        Prepare(tokens);
        CWordRecordRef word = record_.GetWordRecord(index);
        choose(word);
        // Put back before the second run, which is the one that reads and applies the choice.
        record_.SetWordRecord(index, word);
        return Prepare(tokens);
    }
};

TEST_F(WordChoicesTest, TheLiteralFlagReplacesTheWordAndClearsTheUnknownFlag) {
    // The literal flag puts the token itself in as its own translation, so the target root is
    // "zork" as well. The expected leaf has no "<f>": the new word node does not take over the
    // format data. Flag 1 stays in the record and works again in the next run.
    const CSentenceContextRef context =
        PrepareWith(Tokens({{"zork", "<f>"}, "now"}), 0, [](CWordRecordRef& word) {
            word.SetFlag1(true);
            word.SetFlag4(true);
        });
    EXPECT_EQ(Leaves(context.GetRoot()), "START | Word zork #1 fixed | Word now #2 | END");
    EXPECT_FALSE(record_.GetWordRecord(0).HasFlag4());
    EXPECT_TRUE(record_.GetWordRecord(0).HasFlag1());
    EXPECT_EQ(Str(FirstLeaf(context).GetEntry(CAccessPath::OnSide(1)).GetRoot()), "zork");
}

TEST_F(WordChoicesTest, ExpressionsOffAndAPartOfSpeechRestrictTheWord) {
    Words().AddWord("run", {Reading("carrera", kPosNoun), Reading("correr", kPosVerb)});
    // The two choices act separately: flag 2 shows up as the leaf being fixed, and the part of
    // speech closes the noun "carrera".
    const CSentenceContextRef context = PrepareWith(Tokens({"run"}), 0, [](CWordRecordRef& word) {
        word.SetFlag2(true);
        word.SetKind(kPosVerb);
    });
    EXPECT_EQ(Leaves(context.GetRoot()), "START | Word run #1 fixed | END");
    EXPECT_EQ(OpenReadings(FirstLeaf(context)), "correr");
}

TEST_F(WordChoicesTest, ChosenRootsRestrictTheSourceAndTargetReadings) {
    Words().AddWord("bank", {Reading("banco", kPosNoun), Reading("orilla", kPosNoun),
                             Reading("confiar", kPosVerb)});
    // The part of speech closes "confiar" and the chosen target root closes "banco", which leaves
    // one reading of three.
    const CSentenceContextRef context = PrepareWith(Tokens({"bank"}), 0, [](CWordRecordRef& word) {
        word.SetKind(kPosNoun);
        word.SetText3("orilla");
    });
    EXPECT_EQ(OpenReadings(FirstLeaf(context)), "orilla");
}

// "put" read as a present (form code 28: the present persons, cell 2) and
// as a preterite (code 27: cell 3).
TEST_F(WordChoicesTest, AForcedTenseKeepsTheReadingsOfItsForm) {
    // A tense works only when it is marked: the same preterite, unmarked, leaves both readings
    // open. The past tense and 69 select no form here, so they close nothing even when marked.
    const struct {
        std::uint32_t value;
        bool marked;
        const char* readings;
    } cases[] = {
        {kValueTnsPreterite, true, "puse"},
        {kValueTnsPresent, true, "pongo"},
        {kValueTnsPastTense, true, "pongo puse"},
        {kValueTnsPreterite, false, "pongo puse"},
        {69, true, "pongo puse"},
    };
    // Each reading has its six low bits set in one cell only, so a forced form matches exactly one
    // of the two.
    Words().AddWord("put", {Reading("pongo", kPosVerb, "", 0, {0, 0, 0x3F, 0}),
                            Reading("puse", kPosVerb, "", 0, {0, 0, 0, 0x3F})});
    for (const auto& c : cases) {
        record_ = CSentenceRecordRef();
        const CSentenceContextRef context = PrepareWith(
            Tokens({"put"}), 0, [&](CWordRecordRef& word) { word.SetPos0(c.value, c.marked); });
        EXPECT_EQ(OpenReadings(FirstLeaf(context)), c.readings) << c.value << " " << c.marked;
        // The mark has to survive the second preparation, or the choice would be lost in the run
        // after it.
        EXPECT_EQ(record_.GetWordRecord(0).IsMarkedPos0(), c.marked);
    }
}

// A German noun read once in the nominative (case code 0) and once in the
// accusative (code 4).
TEST(ForcedCaseTest, AForcedCaseKeepsTheReadingsOfItsCase) {
    // The genitive belongs to neither reading and 0 forces nothing. In both rows all readings
    // stay, so a case the word does not have cannot leave it without any.
    const struct {
        std::uint32_t value;
        bool nominative;
        bool accusative;
    } cases[] = {
        {kValueCaseAccusative, false, true},
        {kValueCaseNominative, true, false},
        {kValueCaseGenitive, true, true},
        {0, true, true},
    };
    for (const auto& c : cases) {
        SentenceSession german(kLangGerman, kLangEnglish);
        german.Words().AddWord("Hund", {Reading("dog", kPosNoun), Reading("hound", kPosNoun)});
        CTransChoiceRef choice = german.analyzer_.AnalyzeWord("Hund", 0, nullptr);
        // Readings are selected from 1. The first gets the value 1, found below as case code 0,
        // and the second gets 2, found as code 4.
        for (std::int32_t n = 1; n <= 2; ++n) {
            CAccessPath path;
            path.SetTransSelector(n);
            CAttrValues cases;
            cases.SetAt(1, n == 1 ? 1 : 2);
            // The entry's present attributes are handed back in, so only its case values change.
            choice.SetAttributes(path, choice.GetEntry(path).GetAttributes(), cases, CAttrValues());
        }
        CNodeRef node = MakeWordNode(choice);
        CWordRecordRef word;
        // Set without the mark, and still applied, unlike the tense in the test before.
        word.SetPos3(c.value, false);
        CSentenceContextRef context(kLangGerman, kLangEnglish, german.analyzer_, &german.record_);
        // Called directly on a context that has prepared nothing, because the readings were built
        // by hand and a preparation would analyse the word anew.
        ApplyWordChoices(*context.GetBody(), node, word, 0);
        const auto caseOperand = [](std::int32_t code) {
            return CAttrOperand(kAttrOperandGroupForm, kPosNoun, CAttrValue(code));
        };
        // HasAttr looks at the readings still open, so false means that no reading with that case
        // is left.
        EXPECT_EQ(node.HasAttr(CAccessPath(), caseOperand(0)), c.nominative) << c.value;
        EXPECT_EQ(node.HasAttr(CAccessPath(), caseOperand(4)), c.accusative) << c.value;
    }
}

TEST_F(WordChoicesTest, ARecordOfAnotherWordIsEmptiedAndRefilled) {
    Prepare(Tokens({"one", "two"}));
    CWordRecordRef word = record_.GetWordRecord(1);
    // The text no longer matches the token "two", as when a sentence was edited between runs. Flag
    // 1 and the part of speech were chosen for "three" and must not reach "two".
    word.SetText1("three");
    word.SetFlag1(true);
    word.SetKind(kPosVerb);
    record_.SetWordRecord(1, word);
    const CSentenceContextRef context = Prepare(Tokens({"one", "two"}));
    const CWordRecordRef refilled = record_.GetWordRecord(1);
    EXPECT_EQ(Str(refilled.GetText1()), "two");
    // The record was filled again from the token, with its index as well as its text.
    EXPECT_EQ(refilled.GetIndexA(), 1);
    EXPECT_FALSE(refilled.HasFlag1());
    EXPECT_EQ(refilled.GetKind(), 0);
    EXPECT_EQ(Leaves(context.GetRoot()), "START | Word one #1 | Word two #2 | END");
}

TEST_F(WordChoicesTest, RecordsBeyondTheEntriesAreDropped) {
    Prepare(Tokens({"one", "two", "three"}));
    // The old record still has three entries. The two without a token have to go, or they would be
    // paired with nothing.
    Prepare(Tokens({"one"}));
    EXPECT_EQ(record_.GetWordRecordCount(), 1u);
}

TEST_F(WordChoicesTest, CompoundRootsRestrictEachPart) {
    Words().AddWord("foot", {Reading("pie", kPosNoun), Reading("patear", kPosVerb)});
    Words().AddWord("ball", {Reading("pelota", kPosNoun), Reading("baile", kPosNoun)});
    CTransProxy compound;
    // A compound is a single candidate made of parts, and each part keeps its own list of
    // readings.
    compound.AppendCompound(analyzer_.AnalyzeWord("foot", 0, nullptr));
    compound.AppendCompound(analyzer_.AnalyzeWord("ball", 0, nullptr));
    CTransChoiceRef choice;
    choice.AddCandidate(compound);
    const CNodeRef node = MakeWordNode(choice);
    CWordRecordRef word;
    word.SetText1("football");
    word.SetIndexA(0);
    // Names a root for each of the two parts, "foot" and "ball". Applied to the first part, it
    // leaves the noun "pie" and closes the verb "patear".
    word.SetText2("#Bfoot--ball");
    CSentenceContextRef context(source_, target_, analyzer_, &record_);
    // A second handle to the same node is passed in. The checks read through the first one, so the
    // restriction has to be made on the node itself.
    CNodeRef current = node;
    ApplyWordChoices(*context.GetBody(), current, word, 0);
    // The pair selector counts the parts from 1, so this path looks inside "foot".
    const CAccessPath part1 = [] {
        CAccessPath path;
        path.SetPairSelector(1);
        return path;
    }();
    EXPECT_FALSE(node.HasAttr(part1, CAttrOperand::PartOfSpeech(kPosVerb)));
    EXPECT_TRUE(node.HasAttr(part1, CAttrOperand::PartOfSpeech(kPosNoun)));
}

} // namespace
