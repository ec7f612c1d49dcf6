/*
 * Checks how a project document finds words, searches, widens ranges, extracts plain text and
 * moves by paragraph in sentences that hold markup codes and escapes. The tests fill the fixture's
 * document with raw texts, call the method with a position or range, and compare results mostly as
 * strings made by Show. Offsets count raw bytes, codes included: <pa1n1024> takes ten, so the text
 * behind it starts at 10. The texts given to Fill are numbered from 1, since record 0 lies in
 * front of them. NextWord and Find use the range as both input and result, so calls can be
 * chained.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/tests/project_document_fixture.h"

namespace {

using ProjectDocumentTextTest = ProjectDocumentTest;

// Gives sentence:offset-sentence:offset, for example 1:14-1:17, so that a failed comparison prints
// both ranges readably.
std::string Show(const CTextRange& range) {
    return std::to_string(range.start.sentence) + ":" + std::to_string(range.start.offset) + "-" +
           std::to_string(range.end.sentence) + ":" + std::to_string(range.end.offset);
}

// Builds a range within one sentence. The end offset lies behind the last character: "cat" at 14,
// 15 and 16 is Range(1, 14, 17).
CTextRange Range(std::int32_t sentence, std::int32_t from, std::int32_t to) {
    return CTextRange(At(sentence, from), At(sentence, to));
}

TEST_F(ProjectDocumentTextTest, WordAtGivesTheWordAroundTheCaret) {
    // In Windows-1252 \x92 is the typographic apostrophe and \xE9 an e with an acute accent. The
    // escape \\060 is four characters in the text, a backslash and the decimal code of '<', so
    // "less" is 1-5, the escape 5-9 and "more" 9-13.
    Fill({"<pa1n1024>The cat.", " L\x92homme des \xE9tudiants' (vie)", " less\\060more"});
    struct Case {
        CTextPosition position;
        // The text is not a byte copy of the sentence: the typographic apostrophe in sentence 2
        // comes back as a straight one.
        std::string word;
        // The range can cover more than the returned word: 2:13-2:23 takes in the apostrophe at
        // 22, which the word leaves out. Without a word it is empty and stays at the position
        // asked for, even in sentence 9, which does not exist.
        CTextRange range;
    };
    const Case cases[] = {
        {At(1, 15), "cat", Range(1, 14, 17)},
        // Behind the word, on its period.
        {At(1, 17), "cat", Range(1, 14, 17)},
        // On a blank: the word behind it.
        {At(1, 13), "cat", Range(1, 14, 17)},
        // Before the paragraph code, and in record 0.
        {At(1, 0), "The", Range(1, 10, 13)},
        {At(0, 4), "The", Range(1, 10, 13)},
        {At(2, 3), "L'homme", Range(2, 1, 8)},
        {At(2, 14), "\xE9tudiants", Range(2, 13, 23)},
        // On an opening parenthesis: no word starts there.
        {At(2, 24), "", Range(2, 24, 24)},
        // A typed '<' stands between two words.
        {At(3, 10), "more", Range(3, 9, 13)},
        {At(3, 2), "less", Range(3, 1, 5)},
        {At(9, 0), "", Range(9, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(CTextRange::At(c.position)));
        CTextRange range;
        EXPECT_EQ(Text(document().WordAt(kTextSource, c.position, range)), c.word);
        EXPECT_EQ(Show(range), Show(c.range));
    }
}

TEST_F(ProjectDocumentTextTest, WordAtReadsTheSourceOfAnUntranslatedSentence) {
    Fill({"<pa1n1024>Hello world"});
    CTextRange range;
    // Sentence 1 has no translation yet, so the position is read against the source, where "world"
    // is 16-21.
    EXPECT_EQ(Text(document().WordAt(kTextTranslation, At(1, 17), range)), "world");
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 1, CDynString("Bonjour")));
    // Once a translation is set it is read itself, and offset 2 falls into "Bonjour" at 0-7.
    EXPECT_EQ(Text(document().WordAt(kTextTranslation, At(1, 2), range)), "Bonjour");
}

// The words NextWord steps through from the start of the document.
std::vector<std::string> Walk(CProjectDocument& document, std::vector<std::string>* ranges) {
    std::vector<std::string> words;
    // An empty range in front of sentence 1. NextWord moves it to the word it finds, and the next
    // call goes on from there.
    CTextRange range = CTextRange::At(At(1, 0));
    CDynString word;
    while (document.NextWord(kTextSource, range, word)) {
        words.push_back(Text(word));
        if (ranges != nullptr) {
            ranges->push_back(Show(range));
        }
    }
    // The failed last call has left the range on the last word, so this check holds just for
    // documents with a word in their last sentence.
    EXPECT_EQ(document.GetCount() - 1, range.end.sentence) << "the last word stays selected";
    return words;
}

TEST_F(ProjectDocumentTextTest, NextWordStepsOverCodesAndSentences) {
    // Sentence 2 is a single blank and must be passed over. The letter a is written as \x61
    // because a plain a would be read as one more hex digit of \x92. The escape \\062 fills 22-26,
    // so x starts at 26.
    Fill({"<pa1n1024>Say etc. and e.g. <ca1l1>this<ca1l0>.", " ",
          "<pa1n1024>\"L\x92\x61mi,\" 12 \\062x"});
    std::vector<std::string> ranges;
    EXPECT_EQ(Walk(document(), &ranges),
              (std::vector<std::string>{"Say", "etc", "and", "e.g", "this", "L'ami", "12", "x"}));
    // The final periods stay outside, "etc" ending at 17 and "e.g" at 26, while the period inside
    // "e.g" is kept.
    EXPECT_EQ(ranges,
              (std::vector<std::string>{"1:10-1:13", "1:14-1:17", "1:19-1:22", "1:23-1:26",
                                        "1:35-1:39", "3:11-3:16", "3:19-3:21", "3:26-3:27"}));
}

TEST_F(ProjectDocumentTextTest, NextWordKeepsTheFinalPeriodOfAnAbbreviation) {
    Fill({"<pa1n1024>Say etc. and e.g. now."});
    // Both lists carry the final period, but the listed forms are in capitals and the confirmed
    // ones are spelled as in the text.
    engine_.listed = {"ETC.", "E.G."};
    engine_.confirmed = {"etc.", "e.g."};
    Own();
    std::vector<std::string> ranges;
    EXPECT_EQ(Walk(document(), &ranges),
              (std::vector<std::string>{"Say", "etc.", "and", "e.g.", "now"}));
    // One more than the 1:14-1:17 of the test above, because the period at 17 now belongs to the
    // word.
    EXPECT_EQ(ranges[1], "1:14-1:18");
}

TEST_F(ProjectDocumentTextTest, NextWordAtTheEndLeavesTheRange) {
    // Sentence 2 is a paragraph code without text, so no word follows "Last".
    Fill({"<pa1n1024>Last.", "<pa1n1024>"});
    CTextRange range = Range(1, 10, 14);
    // Filled beforehand, so that a call which clears the word before failing is noticed.
    CDynString word("unchanged");
    EXPECT_FALSE(document().NextWord(kTextSource, range, word));
    EXPECT_EQ(Show(range), "1:10-1:14");
    EXPECT_EQ(Text(word), "unchanged");
}

TEST_F(ProjectDocumentTextTest, FindWalksTheSentencesOutsideCodes) {
    // Sentence 1: "The" 10-13, "cat" 14-17, "sat" 18-21, "on" 22-24,
    // "the" 25-28, "mat" 29-32. Sentence 2: "Cats" 1-5, "cat" 10-13,
    // "nip" 20-23. Sentence 3: "1024" 15-19, "cat" 20-23, "\060" 27-31.
    Fill({"<pa1n1024>The cat sat on the mat.", " Cats and cat<ca1l1>nip<ca1l0>.",
          "<pa1n1024>Page 1024 cat. 1 \\060 2"});
    struct Case {
        const char* what;
        // Forward the search starts at the end of this range, backward at its start. With `within`
        // set the range is the area searched instead, and a match must lie wholly inside it.
        CTextRange range;
        const char* pattern;
        bool match_case;
        bool whole_word;
        bool forward;
        bool within;
        // Without a value, Find must return false and leave the range as it was.
        std::optional<CTextRange> found;
    };
    // The two forward `within` cases for "mat" differ by one offset: the word is 29-32, so a
    // selection to 31 cuts off its last letter and one to 32 finds it. Backward the match nearest
    // the end wins, "the" at 25-28 and not "The" at 10-13.
    const Case cases[] = {
        {"whole word", Range(1, 10, 10), "cat", false, true, true, false, Range(1, 14, 17)},
        {"from the end of the range", Range(1, 14, 17), "cat", false, true, true, false,
         Range(2, 10, 13)},
        {"inside a longer word", Range(1, 14, 17), "cat", false, false, true, false,
         Range(2, 1, 4)},
        {"no whole word inside words", Range(1, 10, 10), "at", false, true, true, false,
         std::nullopt},
        {"whole word between codes", Range(1, 0, 0), "nip", false, true, true, false,
         Range(2, 20, 23)},
        {"whole word before a period", Range(3, 0, 0), "cat", false, true, true, false,
         Range(3, 20, 23)},
        {"never in a code", Range(1, 0, 0), "1024", false, false, true, false, Range(3, 15, 19)},
        {"never inside an escape", Range(1, 0, 0), "60", false, false, true, false, std::nullopt},
        {"only in codes", Range(1, 0, 0), "pa1", false, false, true, false, std::nullopt},
        {"case kept", Range(2, 5, 5), "Cat", true, false, true, false, std::nullopt},
        {"case kept, found", Range(1, 0, 0), "Cat", true, false, true, false, Range(2, 1, 4)},
        {"backward: the last before the range", Range(3, 0, 4), "cat", false, false, false, false,
         Range(2, 10, 13)},
        {"backward within the sentence", Range(1, 29, 29), "THE", false, true, false, false,
         Range(1, 25, 28)},
        {"a typed markup character", Range(1, 0, 0), "<", false, false, true, false,
         Range(3, 27, 31)},
        {"within a selection stops at its end", Range(1, 10, 31), "mat", false, false, true, true,
         std::nullopt},
        {"within a selection", Range(1, 10, 32), "mat", false, false, true, true, Range(1, 29, 32)},
        {"within a selection, backward", CTextRange(At(1, 10), At(2, 0)), "the", false, false,
         false, true, Range(1, 25, 28)},
        {"within a selection, backward, stops at its start", Range(1, 11, 24), "the", false, false,
         false, true, std::nullopt},
        {"nothing to look for", Range(1, 0, 0), "", false, false, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTextRange range = c.range;
        const bool found = document().Find(kTextSource, range, CDynString(c.pattern), c.match_case,
                                           c.whole_word, c.forward, c.within);
        ASSERT_EQ(found, c.found.has_value());
        // On a miss this compares with the input range, which checks that Find did not move it.
        EXPECT_EQ(Show(range), Show(c.found.value_or(c.range)));
    }
}

// A whole word may touch a comma, a hyphen or a quotation mark, straight or
// typographic ("casa," used to be passed over).
TEST_F(ProjectDocumentTextTest, WholeWordsEndAtCommasHyphensAndQuotes) {
    // The literal is split because the c and a of "casa" would otherwise be read as hex digits of
    // the escape before them.
    Fill({"<pa1n1024>la casa, la casa.", " \"casa\" \x93"
                                         "casa\x94 \xAB"
                                         "casa\xBB casa-cuna casas"});
    std::vector<std::string> found;
    CTextRange range = Range(1, 0, 0);
    // Each hit is the start of the next search, which goes on behind it; this is what brings the
    // loop to an end.
    while (document().Find(kTextSource, range, CDynString("casa"), false, true, true, false)) {
        found.push_back(Show(range));
    }
    // The hit at 2:22-2:26 is the first half of "casa-cuna". "casas" is missing because a letter
    // follows the match.
    EXPECT_EQ(found, (std::vector<std::string>{"1:13-1:17", "1:22-1:26", "2:2-2:6", "2:9-2:13",
                                               "2:16-2:20", "2:22-2:26"}));
}

TEST_F(ProjectDocumentTextTest, WidenRangeTakesCodesWholeAndLeavesRecordZero) {
    // Sentence 1: "<pa1n1024>" 0-10, "Un " 10-13, "<ca1l1>" 13-20, "gato"
    // 20-24, "<ca1l0>" 24-31, " a", the escape of "<" 33-37, "b".
    Fill({"<pa1n1024>Un <ca1l1>gato<ca1l0> a\\060b"});
    struct Case {
        const char* what;
        CTextRange range;
        const char* widened;
    };
    // An end inside a code moves outwards to its edge: 15 lies in <ca1l1> (13-20) and goes back to
    // 13, 27 lies in <ca1l0> (24-31) and goes on to 31. Ends on an edge or inside an escape stay.
    // A start in record 0 becomes 1:0.
    const Case cases[] = {
        {"outside codes", Range(1, 11, 22), "1:11-1:22"},
        {"both ends inside codes", Range(1, 15, 27), "1:13-1:31"},
        {"ends reversed", CTextRange(At(1, 27), At(1, 15)), "1:13-1:31"},
        {"at a code's edges", Range(1, 13, 31), "1:13-1:31"},
        {"at a code's '>'", Range(1, 19, 30), "1:13-1:31"},
        {"inside the paragraph code", Range(1, 3, 3), "1:0-1:10"},
        {"an escape is no code", Range(1, 33, 35), "1:33-1:35"},
        {"record 0", CTextRange(At(0, 4), At(1, 12)), "1:0-1:12"},
    };
    for (const Case& c : cases) {
        CTextRange range = c.range;
        document().WidenRange(kTextSource, range);
        EXPECT_EQ(Show(range), c.widened) << c.what;
    }
}

TEST_F(ProjectDocumentTextTest, PlainTextDropsCodesAndDecodesEscapes) {
    Fill({"<pa1n1024>First \\060 <ca1l1>one<ca1l0>.", " Second.", "<pa1n1024>Third."});
    struct Case {
        CTextRange range;
        std::string text;
    };
    // The paragraph code of sentence 3 becomes two blanks and CR LF, even when the range stops
    // right behind it at 3:10. Sentences 1 and 2 have no such code between them and are joined as
    // they are. Reversed ends are put in order first.
    const Case cases[] = {
        {Range(1, 16, 20), "<"},
        {CTextRange(At(1, 10), At(3, 16)), "First < one. Second.  \r\nThird."},
        {CTextRange(At(3, 12), At(1, 10)), "First < one. Second.  \r\nTh"},
        {CTextRange(At(2, 0), At(3, 10)), " Second.  \r\n"},
        {Range(1, 12, 12), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.range));
        // The old content shows that the text is replaced, also by an empty result.
        CDynString text("old");
        document().GetPlainText(kTextSource, c.range, text);
        EXPECT_EQ(Text(text), c.text);
    }
}

TEST_F(ProjectDocumentTextTest, ParagraphMovesStopAtParagraphCodes) {
    Fill({"<pa1n1024>A.", " B.", " C.", "<pa1n1024>D.", " E."});
    struct Case {
        CTextPosition from;
        bool forward;
        CTextPosition to;
    };
    // Paragraphs start at sentences 1 and 4. Backward from a paragraph's own start goes to the one
    // before, 4:0 to 1:0, and from the first one into record 0. Forward with no paragraph left,
    // 4:2 ends at the start of the last sentence, while 5:1 stays.
    const Case cases[] = {
        {At(2, 1), true, At(4, 0)},  {At(2, 0), true, At(4, 0)},  {At(4, 0), true, At(4, 0)},
        {At(4, 2), true, At(5, 0)},  {At(5, 1), true, At(5, 1)},  {At(3, 2), false, At(1, 0)},
        {At(4, 0), false, At(1, 0)}, {At(5, 1), false, At(4, 0)}, {At(1, 0), false, At(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(CTextRange::At(c.from)) + (c.forward ? " forward" : " backward"));
        CTextPosition position = c.from;
        document().MoveToParagraph(kTextSource, position, c.forward);
        EXPECT_EQ(Show(CTextRange::At(position)), Show(CTextRange::At(c.to)));
    }
    // The ends are reversed on purpose: the result is in order, and its start has moved from 3:1
    // back to the paragraph code at 1:0.
    CTextRange range(At(5, 1), At(3, 1));
    document().ParagraphStart(kTextSource, range);
    EXPECT_EQ(Show(range), "1:0-5:1");
}

TEST(ProjectDocumentCharAt, ZeroOutsideTheText) {
    const CDynString text("ab");
    EXPECT_EQ(CProjectDocument::CharAt(text, -1), '\0');
    EXPECT_EQ(CProjectDocument::CharAt(text, 0), 'a');
    EXPECT_EQ(CProjectDocument::CharAt(text, 1), 'b');
    // Index 2 is the length of the text, one past its last character, and gives zero just as a
    // negative index does.
    EXPECT_EQ(CProjectDocument::CharAt(text, 2), '\0');
}

} // namespace
