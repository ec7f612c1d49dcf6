/*
 * Tests SentenceFields, which splits a sentence into leading text, core and trailing text, turns
 * the core into a list of words with codes for the engine, and turns the engine's list back into
 * pane text. For text from a document SetCurrentSentence has to come first; PaneTextToEngineText
 * in kSource mode then fills the start and end codes and moves inner codes to the trailing text,
 * and EngineTextToPaneText builds on that state. Where a translation would come in, tests change
 * the word list by hand or through WordByWord.
 */
#include "workbench/workspace/sentence_fields.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "documents/tests/project_document_fixture.h"
#include "engine/tests/word_by_word.h"
#include "workbench/workspace/tests/source_pane.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using Tokens = std::vector<std::string>;

Tokens FirstTexts(const CStringPairList& list) {
    Tokens tokens;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        tokens.push_back(Text(list.GetFirst(i)));
    }
    return tokens;
}

// The second texts stay empty, so these words carry no codes.
CStringPairList ListOf(const Tokens& tokens) {
    CStringPairList list;
    for (const std::string& token : tokens) {
        list.AddPair(CDynString(token.c_str()), CDynString());
    }
    return list;
}

bool Contains(const CDynString& text, const std::string& part) {
    return Text(text).find(part) != std::string::npos;
}

class SentenceFieldsTest : public ProjectDocumentTest {
protected:
    void SetUp() override {
        ProjectDocumentTest::SetUp();
        pane_.emplace(document(), document().GetPaneFormat());
        // The callback reads pane_ when it is called, so the pane is made first and outlives the
        // fields.
        fields_.emplace(
            document().GetPaneFormat(), forward_,
            [this](const CTextPosition& position) { return pane_->AttributesAt(position); });
    }
    void TearDown() override {
        fields_.reset();
        pane_.reset();
        // The reference to engine_ is dropped before the base fixture takes itself down.
        forward_ = LanguagePairRef();
        ProjectDocumentTest::TearDown();
    }

    // Sentence 1 holds `source` and becomes the current sentence.
    void Current(const char* source) {
        Fill({source});
        ASSERT_TRUE(fields().SetCurrentSentence(document(), 1));
    }
    CStringPairList Source() { return fields().PaneTextToEngineText(PaneTextMode::kSource); }
    SentenceFields& fields() { return *fields_; }

    LanguagePairRef forward_{&engine_, 3};
    std::optional<SourcePane> pane_;
    std::optional<SentenceFields> fields_;
};

TEST_F(SentenceFieldsTest, TheCurrentSentenceSplitsIntoLeadingTextCoreAndTrailingText) {
    Fill({"  <cb1l1>Hola mundo.<cb1l0> "});
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 1, CDynString("Hello world.")));
    ASSERT_TRUE(fields().SetCurrentSentence(document(), 1));
    EXPECT_EQ(fields().GetSentenceNumber(), 1);
    EXPECT_EQ(Text(fields().GetLeadingText()), "  <cb1l1>");
    EXPECT_EQ(Text(fields().GetSourceText()), "Hola mundo.");
    EXPECT_EQ(Text(fields().GetTrailingText()), "<cb1l0> ");
    EXPECT_EQ(Text(fields().GetTranslationText()), "Hello world.");
    // No conversion has run yet, and it is the conversion that sets these.
    EXPECT_EQ(Text(fields().GetStartCodes()), "");
    EXPECT_EQ(Text(fields().GetEndCodes()), "");

    // A sentence the document does not have changes nothing.
    EXPECT_FALSE(fields().SetCurrentSentence(document(), 7));
    EXPECT_EQ(fields().GetSentenceNumber(), 1);
    EXPECT_EQ(Text(fields().GetSourceText()), "Hola mundo.");
}

TEST_F(SentenceFieldsTest, AWordWithItsFullStopStaysWholeOnlyAsAnAbbreviation) {
    const struct {
        bool abbreviation;
        Tokens tokens;
    } cases[] = {
        {true, {"Sr.", "P\xE9rez", "lleg\xF3", "."}},
        {false, {"Sr", ".", "P\xE9rez", "lleg\xF3", "."}},
    };
    for (const auto& c : cases) {
        // The test engine confirms the words listed here; "Sr." then stays one word, else its full
        // stop becomes a word of its own.
        engine_.confirmed = c.abbreviation ? std::set<std::string>{"Sr."} : std::set<std::string>{};
        Current("Sr. P\xE9rez lleg\xF3.");
        EXPECT_EQ(FirstTexts(Source()), c.tokens) << "abbreviation " << c.abbreviation;
        // No translation is stored, so this mode has nothing to split.
        EXPECT_EQ(FirstTexts(fields().PaneTextToEngineText(PaneTextMode::kTranslation)), Tokens{});
    }
}

TEST_F(SentenceFieldsTest, EachTokenCarriesTheCharacterCodesInForceAtIt) {
    Current("El <cb1l1>gato<cb1l0> duerme.");
    const CStringPairList pairs = Source();
    ASSERT_EQ(FirstTexts(pairs), (Tokens{"El", "gato", "duerme", "."}));
    // The word in front of the codes and the words behind them carry <cb1l0>, "gato" alone
    // <cb1l1>: the second text states the setting in force, not a change.
    for (std::uint32_t i = 0; i < pairs.GetCount(); ++i) {
        EXPECT_EQ(Contains(pairs.GetSecond(i), "<cb1l1>"), i == 1) << i;
        EXPECT_EQ(Contains(pairs.GetSecond(i), "<cb1l0>"), i != 1) << i;
    }
    // The label is the format the sentence starts with, equal to the first word's codes and to the
    // start codes.
    EXPECT_EQ(Text(pairs.GetLabel()), Text(pairs.GetSecond(0)));
    EXPECT_EQ(Text(fields().GetStartCodes()), Text(pairs.GetLabel()));
    EXPECT_TRUE(Contains(fields().GetEndCodes(), "<cb1l0>"));
    EXPECT_EQ(Text(fields().GetTrailingText()), "");

    // The engine answers with the word it puts in the place of "gato".
    CStringPairList result = WordByWord(pairs);
    // WordByWord answers in capitals with the codes kept. In pane text a code is written where the
    // setting changes, after the space and before the next word.
    EXPECT_EQ(Text(fields().EngineTextToPaneText(result, RecordOf(result, {}))),
              "EL <cb1l1>GATO <cb1l0>DUERME.");
    EXPECT_EQ(Text(fields().GetTrailingText()), "") << "the format ends as the source's";
}

TEST_F(SentenceFieldsTest, CodesThatStandFirstReachTheEngineOnlyThroughTheLabel) {
    Current("<cb1l1>Hola mundo.");
    const CStringPairList pairs = Source();
    // The code stays in the leading text, so the pane text keeps it there while the label tells
    // the engine the starting format.
    EXPECT_EQ(Text(fields().GetLeadingText()), "<cb1l1>");
    EXPECT_EQ(FirstTexts(pairs), (Tokens{"Hola", "mundo", "."}));
    EXPECT_TRUE(Contains(pairs.GetLabel(), "<cb1l1>"));
    EXPECT_EQ(Text(fields().GetTrailingText()), "");
}

// Codes other than character formats leave the engine's input and follow
// the translation as they stood, a code that does not read as one too. One
// inside a word with its full stop comes from the tokenizer only after the
// last token; it was lost when the conversion stopped at the last token.
TEST_F(SentenceFieldsTest, StructuralCodesInsideTheSentenceFollowTheTranslation) {
    const struct {
        const char* source;
        // Codes keep their order, and in the first case the one from inside stands before the
        // space that ended the sentence.
        const char* trailing;
    } cases[] = {
        {"Hola <pa1n1024>mundo. ", "<pa1n1024> "},
        {"Hola <cH0n0001>mundo<ep0s\"x\"l0>.", "<cH0n0001><ep0s\"x\"l0>"},
        {"Hola <q!>mundo.", "<q!>"},
    };
    for (const auto& c : cases) {
        Current(c.source);
        // Source() must run before the trailing text is read: the conversion is what moves the
        // codes there.
        EXPECT_EQ(FirstTexts(Source()), (Tokens{"Hola", "mundo", "."})) << c.source;
        EXPECT_EQ(Text(fields().GetTrailingText()), c.trailing) << c.source;
    }
}

TEST_F(SentenceFieldsTest, ATypedLessThanSignReachesTheEngineAsItselfAndComesBackEscaped) {
    // The pane writes the sign as a backslash and its decimal code: \060 is <.
    Current("a \\060 b.");
    CStringPairList pairs = Source();
    EXPECT_EQ(FirstTexts(pairs), (Tokens{"a", "<", "b", "."}));
    // The space before b is gone, because < joins the word after it as an opening bracket does.
    EXPECT_EQ(Text(fields().EngineTextToPaneText(pairs, RecordOf(pairs, {}))), "a \\060b.");
}

// A character Windows-1252 lacks ("eu0" code) crosses the engine as a
// stand-in word and comes back where the stand-in stands, touching its
// neighbours as it did in the source; one whose stand-in the translation
// dropped follows its last word. Nothing of it goes to the trailing text.
TEST_F(SentenceFieldsTest, ACharacterWindows1252LacksComesBackInItsPlace) {
    const std::string arrow = "<eu0v+00008594>";
    const std::string standIn(1, kStandIn);
    const struct {
        std::string source;
        Tokens tokens;
        bool dropped;
        std::string text;
    } cases[] = {
        {"a " + arrow + " b.", {"a", standIn, "b", "."}, false, "a " + arrow + " b."},
        {"a" + arrow + "b.", {"a", standIn, "b", "."}, false, "a" + arrow + "b."},
        {"a " + arrow + arrow + " b.",
         {"a", standIn, "b", "."},
         false,
         "a " + arrow + arrow + " b."},
        // Bold from the start (which the label carries) to the arrow.
        {"<cb1l1>a " + arrow + "<cb1l0> b.",
         {"a", standIn, "b", "."},
         false,
         "a " + arrow + " <cb1l0>b."},
        {"a " + arrow + " b.", {"a", standIn, "b", "."}, true, "a b. " + arrow},
    };
    for (const auto& c : cases) {
        Current(c.source.c_str());
        const CStringPairList pairs = Source();
        EXPECT_EQ(FirstTexts(pairs), c.tokens) << c.source;
        CStringPairList result;
        // Codes in the result are written as changes from the label, so it is copied too. In the
        // <cb1l1> case the label already holds that setting, and the text shows just the later
        // <cb1l0>.
        result.SetLabel(pairs.GetLabel());
        for (std::uint32_t i = 0; i < pairs.GetCount(); ++i)
            if (!c.dropped || Text(pairs.GetFirst(i)) != standIn)
                result.AddPair(pairs.GetFirst(i), pairs.GetSecond(i));
        EXPECT_EQ(Text(fields().EngineTextToPaneText(result, RecordOf(result, {}))), c.text)
            << c.source;
        EXPECT_EQ(Text(fields().GetTrailingText()), "") << c.source;
    }
}

TEST_F(SentenceFieldsTest, TheStoredTranslationGoesToTheEngineWithoutCodes) {
    engine_.confirmed = {"Sr."};
    Current("Hola <pa1n1024>mundo.");
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 1,
                                           CDynString("<cb1l1>Hello<cb1l0> Sr. \\062.")));
    // Made current again, since the translation was stored after Current() had read the sentence.
    ASSERT_TRUE(fields().SetCurrentSentence(document(), 1));
    const CStringPairList pairs = fields().PaneTextToEngineText(PaneTextMode::kTranslation);
    EXPECT_EQ(FirstTexts(pairs), (Tokens{"Hello", "Sr.", ">", "."}));
    for (std::uint32_t i = 0; i < pairs.GetCount(); ++i) {
        EXPECT_EQ(Text(pairs.GetSecond(i)), "") << i;
    }
    EXPECT_EQ(Text(pairs.GetLabel()), "");
    // In kSource mode the <pa1n1024> would have moved to the trailing text; kTranslation leaves
    // the fields alone.
    EXPECT_EQ(Text(fields().GetTrailingText()), "") << "the fields stay as they were";
    EXPECT_EQ(Text(fields().GetStartCodes()), "");
}

// A character Windows-1252 lacks in the stored translation is a word of
// its own, the stand-in the engine's output had there, which carries its
// code: the word strips of a sentence keep the places the engine's words
// have and show the character.
TEST_F(SentenceFieldsTest, TheStoredTranslationKeepsACharacterWindows1252LacksAsAStandIn) {
    Current("The arrow <eu0v+00008594> shows.");
    ASSERT_TRUE(document().SetSentenceText(
        kTextTranslation, 1, CDynString("La <cb1l1>flecha<cb1l0> <eu0v+00008594> muestra.")));
    ASSERT_TRUE(fields().SetCurrentSentence(document(), 1));
    const CStringPairList pairs = fields().PaneTextToEngineText(PaneTextMode::kTranslation);
    EXPECT_EQ(FirstTexts(pairs), (Tokens{"La", "flecha", "\x81", "muestra", "."}));
    std::vector<std::string> seconds;
    for (std::uint32_t i = 0; i < pairs.GetCount(); ++i)
        seconds.push_back(Text(pairs.GetSecond(i)));
    // A second text that is not empty marks the character; the other codes are gone.
    EXPECT_EQ(seconds, (std::vector<std::string>{"", "", "<eu0v+00008594>", "", ""}));
}

TEST_F(SentenceFieldsTest, ResultTokensBecomeTranslationText) {
    // No sentence is made current here: spacing, escapes and literal marks come from the words and
    // the record alone.
    const struct {
        // A hyphen beside a quotation mark tells its side: -" opens and joins the next word, "-
        // closes and joins the one before; the hyphen itself is not shown.
        Tokens tokens;
        // Indexes of the words the record marks literal. Neighbours share one pair of codes: 1 and
        // 2 give <cz1l1>foo bar<cz1l0>.
        std::vector<std::uint32_t> literal;
        const char* text;
    } cases[] = {
        {{"(", "x", ")", ","}, {}, "(x),"},
        {{"\xBF", "Qu\xE9", "?"}, {}, "\xBFQu\xE9?"},
        {{"-\"", "Hola"}, {}, "\"Hola"},
        {{"Hola", "\"-", "dijo"}, {}, "Hola\" dijo"},
        {{"[", "a", "]", "$", "5", "%"}, {}, "[a] $5%"},
        {{"un", "foo", "bar", "gato"}, {1, 2}, "un <cz1l1>foo bar<cz1l0> gato"},
        {{"foo", "gato"}, {0}, "<cz1l1>foo<cz1l0> gato"},
        // The run ends with the sentence, not in the text after it.
        {{"el", "foo", "."}, {1, 2}, "el <cz1l1>foo.<cz1l0>"},
        {{"a\\b", "c>d", "<", "e", ">"}, {}, "a\\092b c\\062d \\060e\\062"},
        {{}, {}, ""},
    };
    for (const auto& c : cases) {
        CStringPairList result = ListOf(c.tokens);
        const CSentenceRecordRef record = RecordOf(result, c.literal);
        EXPECT_EQ(Text(fields().EngineTextToPaneText(result, record)), c.text) << c.text;
        for (std::uint32_t i = 0; i < result.GetCount(); ++i) {
            const bool literal =
                std::find(c.literal.begin(), c.literal.end(), i) != c.literal.end();
            EXPECT_EQ(IsLiteralResultWord(i, record), literal) << c.text << " word " << i;
        }
    }
}

// A word the user chose to keep literal comes back from the engine without
// the unknown word's flag; it stands untranslated all the same.
TEST_F(SentenceFieldsTest, AWordKeptLiteralByChoiceIsMarkedLiteral) {
    CStringPairList result = ListOf({"el", "cat", "duerme"});
    CSentenceRecordRef record = RecordOf(result, {});
    CWordRecordRef cat = record.GetWordRecord(1);
    // Nothing was listed as literal, so this flag alone marks "cat". The changed record is then
    // set back at its index.
    cat.SetFlag1(true);
    record.SetWordRecord(1, cat);
    EXPECT_EQ(Text(fields().EngineTextToPaneText(result, record)), "el <cz1l1>cat<cz1l0> duerme");
    EXPECT_FALSE(IsLiteralResultWord(0, record));
    EXPECT_TRUE(IsLiteralResultWord(1, record));
}

TEST_F(SentenceFieldsTest, ResultCodesAreReducedToTheChangesFromTheWordBefore) {
    Current("Hola mundo.");
    const CStringPairList pairs = Source();
    const CDynString plain = pairs.GetLabel();
    // plain already holds a cb1 setting; the code appended later overrides it.
    const CDynString italic = plain + CDynString("<cb1l1>");
    CStringPairList result;
    result.SetLabel(plain);
    result.AddPair(CDynString("Hello"), italic);
    result.AddPair(CDynString("big"), CDynString());
    result.AddPair(CDynString("world"), plain);
    // Worked from the label on: "Hello" differs from it by <cb1l1>, "big" has no codes and keeps
    // that, and "world" is back at the label's codes, which takes <cb1l0>.
    fields().ReduceResultCodes(result);
    EXPECT_EQ(Text(result.GetSecond(0)), "<cb1l1>");
    EXPECT_EQ(Text(result.GetSecond(1)), "") << "no codes: those of the word before";
    EXPECT_EQ(Text(result.GetSecond(2)), "<cb1l0>");
    EXPECT_EQ(Text(result.GetFirst(2)), "world");
}

TEST_F(SentenceFieldsTest, AnEmptyResultStillReturnsTheFormatToTheSourceEnd) {
    Current("Hola <cb1l1>mundo.");
    const CStringPairList pairs = Source();
    CStringPairList result;
    result.SetLabel(pairs.GetLabel());
    EXPECT_EQ(Text(fields().EngineTextToPaneText(result, CSentenceRecordRef())), "");
    // The source begins with <cb1l0> in force and ends with <cb1l1>. No word is left to carry the
    // change, so it goes to the trailing text.
    EXPECT_EQ(Text(fields().GetTrailingText()), "<cb1l1>");
}

} // namespace
