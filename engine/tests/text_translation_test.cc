/*
 * Checks the way a text takes through CTranslationEngine: it is split into tokens, handed to the
 * session's translator, and the output pieces are joined into one text again. The joining is
 * tested alone with a table of cases, the rest through an engine session whose translator is a
 * fake. That fake hands its input back as output, so a translated text shows what tokenizing and
 * joining did to it. A session must exist before a translator can be set in it, which the
 * fixture's SetUp sees to.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "engine/tests/abbreviation_engine.h"
#include "engine/tests/wide_text.h"
#include "engine/tests/word_by_word.h"
#include "engine/translation_engine.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"

namespace {

// The second string of each pair stays empty, since the joining is tested on the words alone.
CStringPairList Pieces(const std::vector<std::string>& pieces) {
    CStringPairList list;
    for (const std::string& piece : pieces) {
        list.AddPair(CDynString(piece.c_str()), CDynString());
    }
    return list;
}

std::vector<std::string> Firsts(const CStringPairList& list) {
    std::vector<std::string> firsts;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        firsts.emplace_back(list.GetFirst(i).GetStr());
    }
    return firsts;
}

struct JoinCase {
    const char* name;
    std::vector<std::string> pieces;
    // The position of the unfound word; -1 for none.
    int unfound;
    const char* opening;
    const char* closing;
    const char* joined;
};

class JoinOutputTextTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinOutputTextTest, JoinsThePieces) {
    const JoinCase& join = GetParam();
    const CStringPairList output = Pieces(join.pieces);
    // The negative mark has to be sorted out before the cast, or -1 would become a huge unsigned
    // position.
    const CSentenceRecordRef record = RecordOf(
        output, join.unfound < 0
                    ? std::vector<std::uint32_t>()
                    : std::vector<std::uint32_t>{static_cast<std::uint32_t>(join.unfound)});
    EXPECT_EQ(
        CTranslationEngine::JoinOutputText(output, record, join.opening, join.closing).GetStr(),
        std::string(join.joined));
}

// Blanks depend on the neighbours: "(", "a", ")" close up to "(a)". A hyphen beside a quote is
// dropped and the quote leans to one side, so "a", "-\"", "b" gives a "b with the blank before the
// quote. The marks go round the unfound piece before the blanks are settled: "foo" with "." gives
// "[foo].", but a marked "(" no longer holds on to the next word and gives "[(] b".
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinOutputTextTest,
    ::testing::Values(JoinCase{"Comma", {"Hello", ",", "world"}, -1, "", "", "Hello, world"},
                      JoinCase{"Parentheses", {"(", "a", ")"}, -1, "", "", "(a)"},
                      JoinCase{"DoubleHyphen", {"x", "--", "y"}, -1, "", "", "x--y"},
                      JoinCase{"Cent", {"5", "\xA2", "z"}, -1, "", "", "5\xA2z"},
                      JoinCase{"EscapedAngles", {"\\060", "b", "\\062"}, -1, "", "", "\\060b\\062"},
                      JoinCase{"HyphenAndQuote", {"a", "-\"", "b"}, -1, "", "", "a \"b"},
                      JoinCase{"QuoteAndHyphen", {"a", "'-", "b"}, -1, "", "", "a' b"},
                      JoinCase{"Brackets", {"a", "foo", "."}, 1, "[", "]", "a [foo]."},
                      JoinCase{"Star", {"foo"}, 0, "*", "", "*foo"},
                      JoinCase{"NoMarker", {"foo", "bar"}, 0, "", "", "foo bar"},
                      JoinCase{"MarkedOpening", {"(", "b"}, 0, "[", "]", "[(] b"},
                      JoinCase{"Nothing", {}, -1, "[", "]", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A translator that records what it is handed.
class RecordingTranslator : public CSentenceTranslatorBase {
public:
    void TranslateSentence(CEngineSession*, const CStringPairList& input, CStringPairList& output,
                           CSentenceRecordRef&, const CNodeRef&, const COptionSettings&,
                           TranslationProgressFn progress, void*) override {
        calls.push_back(Firsts(input));
        // Echoing the input keeps the expected texts equal to the joined tokens.
        output = input;
        with_progress = progress != nullptr;
        // The status is set anew on each call, because the engine resets it to 0 when it reads it.
        SetStatus(status);
    }

    std::vector<std::vector<std::string>> calls;
    bool with_progress = false;
    std::int32_t status = 0;
};

class TextTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = engine_.NewSession();
        // The session keeps the address of the fixture's translator, so a test can change its
        // status or read its calls afterwards.
        engine_.GetSession(session_)->direction.translator = &translator_;
    }
    std::vector<std::string> Tokens(const char* text) {
        return Firsts(engine_.TokenizeText(session_, CDynString(text)));
    }

    AbbreviationEngine engine_;
    RecordingTranslator translator_;
    std::int32_t session_ = -1;
};

TEST_F(TextTranslationTest, AFullStopIsSplitOffAllButAbbreviations) {
    using Texts = std::vector<std::string>;
    // The stop after "Dr" belongs to the abbreviation and stays; the one after "Smith" becomes a
    // token of its own.
    EXPECT_EQ(Tokens("Dr. Smith."), (Texts{"Dr.", "Smith", "."}));
    EXPECT_EQ(Tokens("Smith."), (Texts{"Smith", "."}));
    EXPECT_EQ(Tokens(""), Texts());
}

TEST_F(TextTranslationTest, SeveralSentencesGoThroughTheTranslatorOnce) {
    EXPECT_EQ(Narrow(engine_.Translate(session_, CWideString("One. Two."))), "One. Two.");
    // Fatal on purpose: the next line indexes the first call and must not run on an empty list.
    ASSERT_EQ(translator_.calls.size(), 1u);
    EXPECT_EQ(translator_.calls[0], (std::vector<std::string>{"One", ".", "Two", "."}));
    EXPECT_FALSE(translator_.with_progress);
    EXPECT_EQ(engine_.Error(session_), 0);
}

TEST_F(TextTranslationTest, ACharacterBeyondEightBitsReachesTheTranslatorAsAFullStop) {
    engine_.Translate(session_, CWideString(u"a\u0100b"));
    ASSERT_EQ(translator_.calls.size(), 1u);
    // The stop that replaces the character stands inside the word, so it is not split off and one
    // token arrives.
    EXPECT_EQ(translator_.calls[0], (std::vector<std::string>{"a.b"}));
}

TEST_F(TextTranslationTest, AFailedTranslationStillAnswersItsTextWithError11) {
    // Any status but 0 would do for a failure here; the session reports its own 11, not the
    // translator's 244.
    translator_.status = 244;
    EXPECT_EQ(Narrow(engine_.Translate(session_, CWideString("Hello, world"))), "Hello, world");
    EXPECT_EQ(translator_.GetStatus(), 0) << "the status is taken";
    EXPECT_EQ(engine_.Error(session_), 11);
}

TEST_F(TextTranslationTest, ADirectionWithoutTranslatorAnswersNothingWithError11) {
    engine_.GetSession(session_)->direction.translator = nullptr;
    EXPECT_EQ(Narrow(engine_.Translate(session_, CWideString("Hello"))), "");
    EXPECT_EQ(engine_.Error(session_), 11);
    // Only one session was opened, so the next number names none and the answer is empty again.
    EXPECT_EQ(Narrow(engine_.Translate(session_ + 1, CWideString("Hello"))), "");
}

} // namespace
