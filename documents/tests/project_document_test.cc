/*
 * Drives a project document through the edits of its source and translation panes and compares the
 * stored sentences, the caret and the undo list. Positions are a sentence number and an offset
 * into the stored text, in which codes and escapes count with all their characters; a paragraph
 * code such as <pa1n1024> takes offsets 0 to 9, so visible text starts at 10. Sentences are
 * numbered from 1, since record 0 holds no text of the document. Source edits may split and join
 * sentences, while the translation keeps one text for each source sentence. Failed edits leave an
 * error that ClearError answers and takes away. Tests that run several cases call Reset and
 * InitNewDocument between them, because the fixture makes only one document for a test.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "documents/mdf_style_table.h"
#include "documents/tests/project_document_fixture.h"

namespace {

TEST_F(ProjectDocumentTest, TypingInTheSourceEndsSentences) {
    struct Case {
        const char* keys;
        // Entry keys in the session's list, and the words IsAbbr confirms.
        std::vector<std::string> listed;
        // A word counts as an abbreviation only when it is both listed and confirmed; the third
        // case lists WORD. without confirming it, and the sentence still ends.
        std::set<std::string> confirmed;
        // When typing, the blank after a mark opens the next sentence, unlike in the work
        // document's reading, where it closes the one before. A tab stays at the end of its
        // sentence. A capital directly after the period also cuts, as in Word.E, but a digit does
        // not, as in 3.14.
        Texts sentences;
    };
    const Case cases[] = {
        {"Word. A", {}, {}, {"<pa1n1024>Word.", " A"}},
        {"Word. A", {"WORD."}, {"Word."}, {"<pa1n1024>Word. A"}},
        {"Word. A", {"WORD."}, {}, {"<pa1n1024>Word.", " A"}},
        {"I. W", {}, {}, {"<pa1n1024>I.", " W"}},
        {"I. W", {"I."}, {"I."}, {"<pa1n1024>I. W"}},
        {"Word.E", {}, {}, {"<pa1n1024>Word.", "E"}},
        {"Word.\xC9", {}, {}, {"<pa1n1024>Word.", "\xC9"}},
        {"Pi is 3.14 or so", {}, {}, {"<pa1n1024>Pi is 3.14 or so"}},
        {"Go!\" Now", {}, {}, {"<pa1n1024>Go!\"", " Now"}},
        {"Name\tValue", {}, {}, {"<pa1n1024>Name\t", "Value"}},
        {"Why? No", {}, {}, {"<pa1n1024>Why?", " No"}},
    };
    for (const Case& c : cases) {
        document().Reset();
        document().InitNewDocument();
        engine_.listed = c.listed;
        engine_.confirmed = c.confirmed;
        // The engine's answers are set before the new session, because a document asks for the
        // list once and then keeps it.
        Own();
        // Typing starts at offset 0, inside the paragraph code, and the expected text shows that
        // the characters land behind it.
        const CTextPosition caret = Type(kTextSource, At(1, 0), c.keys);
        EXPECT_EQ(TextsOf(kTextSource), c.sentences) << c.keys;
        // The caret ends behind the last character typed: for "Word. A" that is (2, 2) when the
        // sentence is cut, and (1, 17) when the abbreviation keeps it whole.
        EXPECT_EQ(caret.sentence, static_cast<std::int32_t>(c.sentences.size())) << c.keys;
        EXPECT_EQ(caret.offset, static_cast<std::int32_t>(c.sentences.back().size())) << c.keys;
    }
}

TEST_F(ProjectDocumentTest, AbbreviationsAreAskedOnceAndConfirmedByTheSession) {
    engine_.listed = {"ETC.", "CAFE."};
    engine_.confirmed = {"etc.", "caf\xE9."};
    // Without an owner there is no session to ask, so the answer is no even for a word the engine
    // would confirm.
    EXPECT_FALSE(document().IsAbbreviation("etc.")) << "no owner";
    Own();
    EXPECT_TRUE(document().IsAbbreviation("etc."));
    EXPECT_TRUE(document().IsAbbreviation("caf\xE9.")) << "folded to its entry key";
    // Neither this word nor the next is in the list, so the session is not asked about them, which
    // the last check relies on.
    EXPECT_FALSE(document().IsAbbreviation("house."));
    EXPECT_FALSE(document().IsAbbreviation("ETC")) << "the period is part of the word";
    EXPECT_EQ(engine_.lists_asked, 1);
    EXPECT_EQ(engine_.asked, (std::vector<std::string>{"etc.", "caf\xE9."}))
        << "the session is asked only for listed words, unfolded";
}

TEST_F(ProjectDocumentTest, MarkupCharactersAreTypedAsEscapesAndDeletedWhole) {
    const struct {
        char key;
        const char* stored;
    } cases[] = {{'<', "\\060"}, {'>', "\\062"}, {'\\', "\\092"}};
    for (const auto& c : cases) {
        document().Reset();
        document().InitNewDocument();
        Fill({"<pa1n1024>ab"});
        // Offset 11 is between a and b. The stored escape has four characters, so the caret moves
        // to 15, and one Backspace or Delete must take all four; a part left behind would be
        // broken markup.
        CTextRange range = CTextRange::At(At(1, 11));
        ASSERT_TRUE(document().TypeChar(kTextSource, range, c.key));
        EXPECT_EQ(TextsOf(kTextSource), (Texts{std::string("<pa1n1024>a") + c.stored + "b"}));
        EXPECT_EQ(range.start, At(1, 15));
        ASSERT_TRUE(document().DeleteChar(kTextSource, range, false)) << "Backspace";
        EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>ab"}));
        EXPECT_EQ(range.start, At(1, 11));
        ASSERT_TRUE(document().TypeChar(kTextSource, range, c.key));
        // The caret goes back in front of the escape so that Delete meets it from the other side.
        range = CTextRange::At(At(1, 11));
        ASSERT_TRUE(document().DeleteChar(kTextSource, range, true)) << "Delete";
        EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>ab"}));
    }
}

TEST_F(ProjectDocumentTest, DeletingAWholeTranslationStoresAnEmptyCode) {
    Fill({"<pa1n1024>Hello.", " World."});
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 1, "<pa1n1024>Hallo."));
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 2, " Welt."));
    // The six characters of " Welt." are the whole translation. The text becomes "<>" instead of
    // an empty string, and the sentence keeps its place.
    CTextRange whole(At(2, 0), At(2, 6));
    ASSERT_TRUE(document().DeleteRange(kTextTranslation, whole));
    EXPECT_EQ(TextsOf(kTextTranslation), (Texts{"<pa1n1024>Hallo.", "<>"}));

    CTextRange caret = CTextRange::At(At(2, 0));
    // Typing at offset 0 replaces the "<>" instead of standing beside it, so the following insert
    // goes to offset 1, right behind the W.
    ASSERT_TRUE(document().TypeChar(kTextTranslation, caret, 'W'));
    CTextRange inserted;
    ASSERT_TRUE(document().InsertTextAt(kTextTranslation, "elt", At(2, 1), inserted));
    EXPECT_EQ(TextsOf(kTextTranslation), (Texts{"<pa1n1024>Hallo.", "Welt"}))
        << "typed text takes the place of the empty code";
    whole = CTextRange(At(2, 0), At(2, 4));
    ASSERT_TRUE(document().DeleteRange(kTextTranslation, whole));
    ASSERT_TRUE(document().InsertTextAt(kTextTranslation, "Welt", At(2, 0), inserted));
    EXPECT_EQ(TextsOf(kTextTranslation), (Texts{"<pa1n1024>Hallo.", "Welt"}));

    // The range runs from behind the paragraph code of sentence 1 to the middle of "Welt". In the
    // source such a deletion joins the two sentences; here they stay apart, so that each
    // translation remains with its source sentence.
    CTextRange across(At(1, 10), At(2, 2));
    ASSERT_TRUE(document().DeleteRange(kTextTranslation, across));
    EXPECT_EQ(TextsOf(kTextTranslation), (Texts{"<pa1n1024>", "lt"}))
        << "the translation pane keeps its sentences";
    EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>Hello.", " World."}));
}

TEST_F(ProjectDocumentTest, DeletingKeepsCharacterCodesAndJoinsSourceSentences) {
    Fill({"<pa1n1024>Hello <ca1l1>big", " world<ca1l0>.", "<pa1n1024>Next"});
    // Offset 16 is behind "Hello ". The range covers the code that turns bold on, the word "big"
    // and " wor". The code survives although it lies inside the range, so the code that turns bold
    // off later still has its partner.
    CTextRange range(At(1, 16), At(2, 4));
    ASSERT_TRUE(document().DeleteRange(kTextSource, range));
    EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>Hello <ca1l1>ld<ca1l0>.", "<pa1n1024>Next"}));
    EXPECT_EQ(range, CTextRange::At(At(1, 16)));

    // The caret stands just behind the paragraph code of the second sentence, so Backspace takes
    // away the paragraph break and no visible character. The caret lands at 33, the length of the
    // first sentence before the join.
    CTextRange caret = CTextRange::At(At(2, 10));
    ASSERT_TRUE(document().DeleteChar(kTextSource, caret, false)) << "Backspace at a paragraph";
    EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>Hello <ca1l1>ld<ca1l0>.Next"}));
    EXPECT_EQ(caret.start, At(1, 33));
}

TEST_F(ProjectDocumentTest, DeleteAndBackspaceAtSentenceEnds) {
    // Delete at the end of a sentence removes the boundary and, as a rule, no character; the
    // exception is a quotation mark that opens the next sentence, which goes with it. Codes
    // between the caret and the next character are skipped and kept, so the caret moves from 11 to
    // 18 over the seven characters of <ca1l1>. Deleting the '!' in Hi! " also takes the blank
    // before the quotation mark, and as no mark ends the sentence any more, the next one is
    // joined.
    const struct {
        const char* name;
        Texts sources;
        CTextPosition caret;
        // True is Delete, false is Backspace.
        bool forward;
        Texts after;
        CTextPosition moved;
    } cases[] = {
        {"joins the next sentence",
         {"<pa1n1024>Hello.", " World"},
         At(1, 16),
         true,
         {"<pa1n1024>Hello. World"},
         At(1, 16)},
        {"joins the next paragraph",
         {"<pa1n1024>Hello.", "<pa1n1024>Next"},
         At(1, 16),
         true,
         {"<pa1n1024>Hello.Next"},
         At(1, 16)},
        {"takes a closing quote along",
         {"<pa1n1024>Hi!", "<pa1n1024>\"So"},
         At(1, 13),
         true,
         {"<pa1n1024>Hi!So"},
         At(1, 13)},
        {"steps over codes",
         {"<pa1n1024>a<ca1l1>bc"},
         At(1, 11),
         true,
         {"<pa1n1024>a<ca1l1>c"},
         At(1, 18)},
        {"the mark before a closing quote",
         {"<pa1n1024>Hi! \"", " Next"},
         At(1, 12),
         true,
         {"<pa1n1024>Hi\" Next"},
         At(1, 12)},
        {"Backspace joins the sentence before",
         {"<pa1n1024>Hello.", " World"},
         At(2, 0),
         false,
         {"<pa1n1024>Hello. World"},
         At(1, 16)},
        {"Backspace at the first sentence",
         {"<pa1n1024>Hello."},
         At(1, 10),
         false,
         {"<pa1n1024>Hello."},
         At(1, 10)},
        {"Delete at the last sentence",
         {"<pa1n1024>Hello."},
         At(1, 16),
         true,
         {"<pa1n1024>Hello."},
         At(1, 16)},
    };
    for (const auto& c : cases) {
        document().Reset();
        document().InitNewDocument();
        Fill(c.sources);
        CTextRange range = CTextRange::At(c.caret);
        // The answer must be true exactly when the text changes, so at both ends of the document
        // the key answers false.
        EXPECT_EQ(document().DeleteChar(kTextSource, range, c.forward), c.after != c.sources)
            << c.name;
        EXPECT_EQ(TextsOf(kTextSource), c.after) << c.name;
        EXPECT_EQ(range.start, c.moved) << c.name;
    }
}

TEST_F(ProjectDocumentTest, AQuoteAtASentenceStartClosesTheSentenceBefore) {
    Fill({"<pa1n1024>Hi!", "Then"});
    CTextRange range = CTextRange::At(At(2, 0));
    // A quotation mark at the start of a sentence that follows an end mark is read as the closing
    // one. It is stored at the end of sentence 1, and the caret does not move because sentence 2
    // is unchanged.
    ASSERT_TRUE(document().TypeChar(kTextSource, range, '"'));
    EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>Hi!\"", "Then"}));
    EXPECT_EQ(range.start, At(2, 0));
}

TEST_F(ProjectDocumentTest, PastingCutsTheTextIntoSentences) {
    Fill({"<pa1n1031>Intro"});
    CTextRange range = CTextRange::At(At(1, 15));
    // A line break starts a new paragraph with the code of the paragraph pasted into, here 1031
    // and not the default 1024. With true as the last argument the caret goes behind the pasted
    // text: ten characters of code and five of "three" make 15.
    ASSERT_TRUE(document().Paste(kTextSource, range, " one\r\ntwo\r\nthree", true));
    EXPECT_EQ(TextsOf(kTextSource),
              (Texts{"<pa1n1031>Intro one", "<pa1n1031>two", "<pa1n1031>three"}));
    EXPECT_EQ(range.start, At(3, 15));

    document().Reset();
    document().InitNewDocument();
    Fill({"<pa1n1024>Start end"});
    range = CTextRange::At(At(1, 16));
    // "I." does not end the sentence because a lower-case word follows. The angle brackets are
    // plain text when pasted and so are stored as escapes. The remaining "end" joins the last
    // pasted sentence.
    ASSERT_TRUE(document().Paste(kTextSource, range, "then I. went home. Back at <home> ", false));
    EXPECT_EQ(TextsOf(kTextSource),
              (Texts{"<pa1n1024>Start then I. went home.", " Back at \\060home\\062 end"}));
    EXPECT_EQ(range.start, At(1, 16)) << "the caret stays at the start";
}

TEST_F(ProjectDocumentTest, APastedSentenceIsCutToTheLimit) {
    Fill({"<pa1n1024>"});
    CTextRange range = CTextRange::At(At(1, 10));
    // False does not mean that nothing happened: the part that fits is stored, and the error tells
    // that the rest was cut off.
    EXPECT_FALSE(document().Paste(kTextSource, range, CDynString('x', 1100), true));
    EXPECT_EQ(document().ClearError(), kDocumentSourceTooLong);
    const Texts sources = TextsOf(kTextSource);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].size(), CProjectDocument::kMaxSentenceLength);

    document().Reset();
    document().InitNewDocument();
    Fill({"<pa1n1024>"});
    range = CTextRange::At(At(1, 10));
    // The code and 1012 letters make 1022 characters, and the escape for '<' would bring them to
    // 1026. It is left out whole, and so is the text behind it, even though "b" alone would have
    // fitted.
    std::string long_text(1012, 'x');
    long_text += "<b>";
    EXPECT_FALSE(document().Paste(kTextSource, range, CDynString(long_text.c_str()), true));
    EXPECT_EQ(document().ClearError(), kDocumentSourceTooLong);
    EXPECT_EQ(TextsOf(kTextSource)[0], "<pa1n1024>" + std::string(1012, 'x'))
        << "an escape is not cut in two";
}

TEST_F(ProjectDocumentTest, LimitsOfTheTranslationPane) {
    Fill({"<pa1n1024>Hello"});
    // Ten characters of code and 1014 letters make 1024, a length that can be stored but takes no
    // further character.
    const std::string full = "<pa1n1024>" + std::string(1014, 'y');
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 1, CDynString(full.c_str())));
    CTextRange range = CTextRange::At(At(1, 12));
    EXPECT_FALSE(document().TypeChar(kTextTranslation, range, 'z'));
    EXPECT_EQ(document().ClearError(), kDocumentTranslationTooLong);
    EXPECT_EQ(TextsOf(kTextTranslation)[0], full) << "the character is not stored";

    CTextRange inserted;
    // Inserting has an error code of its own, so a caller can tell it from typing past the limit.
    EXPECT_FALSE(document().InsertTextAt(kTextTranslation, "z", At(1, 12), inserted));
    EXPECT_EQ(document().ClearError(), kDocumentInsertTooLong);

    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 1, "<pa1n1024>Hallo"));
    ASSERT_TRUE(
        document().InsertTextAt(kTextTranslation, " one\r\ntwo. Three", At(1, 15), inserted));
    EXPECT_EQ(TextsOf(kTextTranslation), (Texts{"<pa1n1024>Hallo one two. Three"}))
        << "no segmentation, line breaks as blanks";
    // The line break of two characters becomes one blank, so the inserted text is 15 characters
    // long and the range runs from 15 to 30.
    EXPECT_EQ(inserted, CTextRange(At(1, 15), At(1, 30)));

    range = CTextRange::At(At(1, 20));
    // A split would add a sentence that has no source, so the translation pane refuses it.
    EXPECT_FALSE(document().SplitParagraph(kTextTranslation, range, CMdfCodeList()));
    EXPECT_EQ(TextsOf(kTextTranslation), (Texts{"<pa1n1024>Hallo one two. Three"}));
    // The count includes record 0, so one sentence gives 2.
    EXPECT_EQ(document().GetCount(), 2);
}

TEST_F(ProjectDocumentTest, EnterDerivesAParagraphStyleOnce) {
    Fill({"<pa1n1024>Hello world"});
    CTextRange range = CTextRange::At(At(1, 15));
    // The list is the format in force at the caret. The new paragraph gets a style made from the
    // old one and this format, so the formatting moves into the style instead of standing in front
    // of " world".
    ASSERT_TRUE(document().SplitParagraph(kTextSource, range, List("<ca1l1>")));
    const Texts sources = TextsOf(kTextSource);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0], "<pa1n1024>Hello");
    // A paragraph code is ten characters long, so the first ten are the code with the number of
    // the derived style.
    const std::string code = sources[1].substr(0, 10);
    EXPECT_NE(code, "<pa1n1024>");
    EXPECT_EQ(sources[1].substr(10), " world");
    EXPECT_EQ(range.start, At(2, 10));

    CMdfStyleTable& styles = document().GetWorkDocument()->GetStyleTable();
    const std::uint16_t number =
        static_cast<std::uint16_t>(Code(code.c_str()).GetArg(0).GetNumber());
    // The derived style must go back to the same origin as the first style, not be one without
    // ties.
    EXPECT_EQ(styles.GetOrigin(number), styles.GetOrigin(CMdfStyleTable::kFirstNumber));
    const CMdfCodeList definition = styles.GetDefinition(number);
    bool bold = false;
    for (std::uint32_t i = 0; i < definition.GetCount(); ++i) {
        bold = bold || Text(definition.GetItem(i).GetText()) == "<ca1l1>";
    }
    EXPECT_TRUE(bold) << "derived with bold";

    const std::uint32_t style_count = styles.GetCount();
    // Splitting sentence 1 again starts from the same style and the same format, so it must find
    // the style made before. Without that, each press of Enter would add another style to the
    // table.
    range = CTextRange::At(At(1, 12));
    ASSERT_TRUE(document().SplitParagraph(kTextSource, range, List("<ca1l1>")));
    EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>He", code + "llo", code + " world"}));
    EXPECT_EQ(styles.GetCount(), style_count) << "the derived style is reused";
}

TEST_F(ProjectDocumentTest, ParagraphFormatAndJoins) {
    engine_.listed = {"DR."};
    engine_.confirmed = {"Dr."};
    Own();
    // The sentences test different reasons to join or stay: "Dr." is a confirmed abbreviation and
    // " Who then" has no mark, so both join what follows; " Ends." is a true end, and the last
    // sentence opens a paragraph.
    Fill({"<pa1n1024>Ask Dr.", " Who then", " Ends.", " Next", "<pa1n1024>Para"});
    CTextRange range(At(1, 10), At(5, 4));
    ASSERT_TRUE(document().JoinSentences(kTextSource, range));
    EXPECT_EQ(TextsOf(kTextSource),
              (Texts{"<pa1n1024>Ask Dr. Who then Ends.", " Next", "<pa1n1024>Para"}));
    // Two joins lower the sentence number of the range's end from 5 to 3.
    EXPECT_EQ(range.end, At(3, 14));

    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 3, "<pa1n1024>Absatz"));
    // The range starts in sentence 2, which has no paragraph code of its own, so only the
    // paragraph of sentence 3 gets a new style. The code is replaced in the source and in the
    // translation alike; otherwise the two panes would show different styles for one paragraph.
    ASSERT_TRUE(document().ApplyParagraphFormat(kTextSource, CTextRange(At(2, 0), At(3, 3)),
                                                List("<pb1n0001>")));
    const Texts sources = TextsOf(kTextSource);
    EXPECT_NE(sources[2].substr(0, 10), "<pa1n1024>");
    EXPECT_EQ(sources[2].substr(10), "Para");
    EXPECT_EQ(TextsOf(kTextTranslation)[2], sources[2].substr(0, 10) + "Absatz")
        << "the translation stays, with the new code";
    EXPECT_EQ(sources[0], "<pa1n1024>Ask Dr. Who then Ends.") << "only sentences of the range";

    range = CTextRange(At(2, 0), At(3, 3));
    // Merging takes out the paragraph code of sentence 3 and puts a blank between the texts, so
    // that the words do not run together.
    ASSERT_TRUE(document().MergeParagraphs(kTextSource, range));
    EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>Ask Dr. Who then Ends.", " Next Para"}));
}

TEST_F(ProjectDocumentTest, TheAccentKeyRunsThroughTheVariants) {
    Fill({"<pa1n1024>an"});
    const CDynString variants = GetLanguageCharMap(CSentenceDocument::kDefaultSourceLanguage);
    std::uint16_t found = 0;
    // The expected character is looked up in the language's own map, where the variants of a
    // letter stand side by side, so the test does not fix which accent comes next.
    ASSERT_TRUE(variants.FindChar('n', found, CDynString::kExact, 0));
    const char accented = variants.CharAt(found + 1u);
    // The key works on the character before the caret: at 12 this is the n at offset 11. The
    // second call brings the n back, so it has one variant in this map.
    ASSERT_TRUE(document().CycleAccent(kTextSource, At(1, 12)));
    EXPECT_EQ(TextsOf(kTextSource)[0], std::string("<pa1n1024>a") + accented);
    ASSERT_TRUE(document().CycleAccent(kTextSource, At(1, 12)));
    EXPECT_EQ(TextsOf(kTextSource)[0], "<pa1n1024>an") << "and back";
    EXPECT_FALSE(document().CycleAccent(kTextSource, At(1, 10))) << "'>' has no variants";
    // At offset 0 there is no character before the caret.
    EXPECT_FALSE(document().CycleAccent(kTextSource, At(1, 0)));
}

TEST_F(ProjectDocumentTest, UndoRestoresWhatEachEditChanged) {
    struct Case {
        const char* name;
        std::function<void(CProjectDocument&)> edit;
        // The range that Undo must answer, which is not always the caret before the edit. For
        // Backspace it runs from the end of sentence 2 at offset 8 to behind the paragraph code of
        // sentence 3, the stretch taken away. For the quotation mark it starts in sentence 1,
        // because that is the sentence changed.
        CTextRange before;
    };
    const Case cases[] = {
        {"typed over a selection",
         [](CProjectDocument& d) {
             CTextRange r(At(1, 11), At(1, 14));
             d.TypeChar(kTextSource, r, 'a');
         },
         CTextRange(At(1, 11), At(1, 14))},
        {"typed break",
         [](CProjectDocument& d) {
             CTextRange r = CTextRange::At(At(1, 15));
             d.TypeChar(kTextSource, r, '.');
         },
         CTextRange::At(At(1, 15))},
        {"pasted lines",
         [](CProjectDocument& d) {
             CTextRange r = CTextRange::At(At(1, 12));
             d.Paste(kTextSource, r, "x\r\ny. z\r\n", true);
         },
         CTextRange::At(At(1, 12))},
        {"Enter",
         [](CProjectDocument& d) {
             CTextRange r = CTextRange::At(At(2, 3));
             d.SplitParagraph(kTextSource, r, List("<ca1l1>"));
         },
         CTextRange::At(At(2, 3))},
        {"Backspace across a paragraph",
         [](CProjectDocument& d) {
             CTextRange r = CTextRange::At(At(3, 0));
             d.DeleteChar(kTextSource, r, false);
         },
         CTextRange(At(2, 8), At(3, 10))},
        {"deleted translation",
         [](CProjectDocument& d) {
             CTextRange r(At(1, 10), At(3, 11));
             d.DeleteChar(kTextTranslation, r, true);
         },
         CTextRange(At(1, 10), At(3, 11))},
        {"quote closing the sentence before",
         [](CProjectDocument& d) {
             CTextRange r = CTextRange::At(At(2, 0));
             d.TypeChar(kTextSource, r, '"');
         },
         CTextRange(At(1, 0), At(2, 0))},
    };
    for (const Case& c : cases) {
        document().Reset();
        document().InitNewDocument();
        Fill({"<pa1n1024>Hello world.", " Go home", "<pa1n1024>Last"});
        ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 1, "<pa1n1024>Hallo Welt."));
        ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 3, "<pa1n1024>Letzt"));
        const Texts sources = TextsOf(kTextSource);
        const Texts translations = TextsOf(kTextTranslation);
        c.edit(document());
        EXPECT_EQ(document().ClearError(), 0) << c.name;
        // Without this check an edit that did nothing would pass, since restoring nothing also
        // gives the old texts.
        EXPECT_TRUE(TextsOf(kTextSource) != sources || TextsOf(kTextTranslation) != translations)
            << c.name << ": the edit changed nothing";
        // One edit makes one step, even when it first deletes a selection or pastes several lines.
        ASSERT_EQ(document().GetUndoCount(), 1u) << c.name;
        int kind = -1;
        CTextRange range;
        ASSERT_TRUE(document().Undo(kind, range)) << c.name;
        // Both panes are compared for every case, because an edit of the source that splits or
        // joins sentences also touches the records of the translation.
        EXPECT_EQ(TextsOf(kTextSource), sources) << c.name;
        EXPECT_EQ(TextsOf(kTextTranslation), translations) << c.name;
        EXPECT_EQ(range, c.before) << c.name;
        EXPECT_FALSE(document().CanUndo()) << c.name;
    }
}

TEST_F(ProjectDocumentTest, TheUndoListKeepsTheNewest65Steps) {
    Fill({"<pa1n1024>"});
    CTextPosition caret = At(1, 10);
    // Each character typed is a step of its own, so 65 letters fill the list exactly and can all
    // be taken back.
    caret = Type(kTextSource, caret, std::string(65, 'a'));
    EXPECT_EQ(document().GetUndoCount(), 65u);
    int kind = -1;
    CTextRange range;
    for (int i = 0; i < 65; ++i) {
        ASSERT_TRUE(document().Undo(kind, range)) << i;
    }
    EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>"}));
    EXPECT_EQ(kind, kTextSource);
    EXPECT_EQ(range, CTextRange::At(At(1, 10)));

    // One letter more than the list holds. The first b loses its step, and so it is still there
    // after 65 undos.
    Type(kTextSource, At(1, 10), std::string(66, 'b'));
    EXPECT_EQ(document().GetUndoCount(), 65u) << "the oldest step was dropped";
    for (int i = 0; i < 65; ++i) {
        ASSERT_TRUE(document().Undo(kind, range)) << i;
    }
    EXPECT_FALSE(document().Undo(kind, range));
    EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>b"}));
}

TEST_F(ProjectDocumentTest, AnEditWithoutItsUndoStepIsNotMade) {
    Fill({"<pa1n1024>Hello"});
    CTextRange range = CTextRange::At(At(1, 15));
    ASSERT_TRUE(document().TypeChar(kTextSource, range, '!'));
    ASSERT_TRUE(document().CanUndo());
    // An error that is already pending keeps the undo step from being stored. The edit is then
    // refused, and the older steps go too, as the list would otherwise have a gap.
    document().SetError(kDocumentTextForm);
    EXPECT_FALSE(document().TypeChar(kTextSource, range, '?'));
    EXPECT_FALSE(document().CanUndo()) << "the undo list is cleared";
    // The error is still the one set above; the refused edit has not replaced it.
    EXPECT_EQ(document().ClearError(), kDocumentTextForm);
    EXPECT_EQ(TextsOf(kTextSource), (Texts{"<pa1n1024>Hello!"}));

    // Sentence 9 does not exist, so there is no text to save for the step.
    CTextRange beyond(At(1, 0), At(9, 0));
    EXPECT_FALSE(document().PushUndo(kTextSource, beyond));
    EXPECT_EQ(document().ClearError(), kDocumentNoSentence);
}

TEST_F(ProjectDocumentTest, PositionsStayOutOfRecordZeroAndBehindParagraphCodes) {
    Fill({"<pa1n1031>Hello", " world", "<pa1n1044>Next"});
    // The start in record 0 moves to the first sentence and behind its code, and the end at offset
    // 0 of sentence 3 moves to 10 in the same way.
    CTextRange range(At(0, 5), At(3, 0));
    document().AdjustRangeEnds(kTextSource, range);
    EXPECT_EQ(range, CTextRange(At(1, 10), At(3, 10)));
    CTextRange clamped(At(0, 5), At(0, 7));
    // Only the end is moved, and its offset 7 is kept even though that lies inside the paragraph
    // code. It needs no document, so it cannot know the codes.
    CProjectDocument::ClampRangeEnd(clamped);
    EXPECT_EQ(clamped, CTextRange(At(0, 5), At(1, 7)));

    CTextRange trimmed(At(1, 0), At(2, 6));
    document().TrimToContent(kTextSource, trimmed);
    EXPECT_EQ(trimmed, CTextRange(At(1, 10), At(2, 6)));

    // Sentence 2 has no paragraph code, so the answer comes from the sentence before it that opens
    // the paragraph.
    EXPECT_EQ(Text(document().ParagraphLead(kTextSource, 2)), "<pa1n1031>");
    EXPECT_EQ(Text(document().ParagraphLead(kTextSource, 3)), "<pa1n1044>");

    // The tracked start stands before the r of " world". The x typed in front of it moves it from
    // 3 to 4, while the end in sentence 3 stays.
    document().SetTrackedPositions(CTextRange(At(2, 3), At(3, 12)));
    CTextRange caret = CTextRange::At(At(2, 1));
    ASSERT_TRUE(document().TypeChar(kTextSource, caret, 'x'));
    EXPECT_EQ(document().GetTrackedPositions(), CTextRange(At(2, 4), At(3, 12)));
    CTextRange inserted;
    // The line break cuts sentence 2, and the rest becomes sentence 3 with a paragraph code. The
    // tracked r is now behind ten characters of code and "bwo", at 13, and the end moves from
    // sentence 3 to 4 with its offset unchanged.
    ASSERT_TRUE(document().InsertTextAt(kTextSource, "a.\r\nb", At(2, 2), inserted));
    EXPECT_EQ(TextsOf(kTextSource)[1], " xa.");
    EXPECT_EQ(TextsOf(kTextSource)[2], "<pa1n1031>bworld");
    EXPECT_EQ(document().GetTrackedPositions(), CTextRange(At(3, 13), At(4, 12)))
        << "the tracked positions stay on their text";
}

} // namespace
