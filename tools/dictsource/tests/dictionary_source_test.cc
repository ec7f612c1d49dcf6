/*
 * Feeds small dictionary sources, as vectors of text lines, to ParseDictionarySource and compares
 * what it fills in: the languages, description and headwords on success, the error's line and
 * message on failure. The tab-separated fields of an entry are, in order, headword, part of
 * speech, tag, translation, specifications, phrase and note. Most failure cases put one bad entry
 * after a good header, so that its fault is the one reported. TranslationHead works on a
 * translation's text alone and is tested without a source.
 */
#include "tools/dictsource/dictionary_source.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

const std::vector<std::string> kHeader = {"source: English", "target: Spanish",
                                          "description: ESGEN"};

std::vector<std::string> WithHeader(std::vector<std::string> entries) {
    std::vector<std::string> lines = kHeader;
    lines.insert(lines.end(), entries.begin(), entries.end());
    return lines;
}

TEST(DictionarySourceTest, ReadsTheHeaderAndGathersTheSensesOfAHeadword) {
    const std::vector<std::string> lines = {
        "# a comment",
        "",
        "description:  ESGEN ",
        "target: Spanish",
        "source: English",
        "cat\tNoun\t1\tgato",
        "  ",
        "black\tAdjective\t\tnegro\t+BeforeNoun  +Color=1,2+Dark",
        "cat\tverb\t255\tazotar\t\t~ about\ta note",
        "post office\tNoun\t\toficina* de correos\t\t\t",
    };
    DictionarySource source;
    DictionarySourceError error;
    // Stops the test on failure, since the checks below index headwords that a failed parse need
    // not have filled.
    ASSERT_TRUE(ParseDictionarySource(lines, source, error)) << error.line << error.message;
    EXPECT_EQ(source.sourceLanguage, kLangEnglish);
    EXPECT_EQ(source.targetLanguage, kLangSpanish);
    EXPECT_EQ(source.description, "ESGEN");
    ASSERT_EQ(source.headwords.size(), 3u);

    const DictionarySource::Headword& cat = source.headwords[0];
    EXPECT_EQ(cat.text, "cat");
    ASSERT_EQ(cat.senses.size(), 2u);
    EXPECT_EQ(cat.senses[0].line, 6);
    EXPECT_EQ(cat.senses[0].partOfSpeech, kPosNoun);
    EXPECT_EQ(cat.senses[0].tag, 1);
    EXPECT_EQ(cat.senses[0].translation, "gato");
    EXPECT_EQ(cat.senses[1].line, 9);
    EXPECT_EQ(cat.senses[1].partOfSpeech, kPosVerb);
    EXPECT_EQ(cat.senses[1].tag, 255);
    EXPECT_EQ(cat.senses[1].phrase, "~ about");
    EXPECT_EQ(cat.senses[1].note, "a note");

    const DictionarySource::Sense& black = source.headwords[1].senses[0];
    EXPECT_EQ(black.partOfSpeech, kPosAdjective);
    // An empty tag field reads as 0, a value that cannot be written out: the failure cases refuse
    // "0", "-1" and "256".
    EXPECT_EQ(black.tag, 0);
    // The blanks between two specifications are dropped, and the comma stays inside the one
    // specification "+Color=1,2".
    EXPECT_EQ(black.specifications, "+BeforeNoun+Color=1,2+Dark");
    EXPECT_EQ(source.headwords[2].text, "post office");
    EXPECT_EQ(source.headwords[2].senses[0].translation, "oficina* de correos");
}

TEST(DictionarySourceTest, NamesTheLineAndTheFaultOfABadSource) {
    struct Case {
        std::vector<std::string> lines;
        std::int32_t line;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"source: English", "target: Spanish", "cat\tNoun\t\tgato"}, 3, "must give source"},
        {{"source: Klingon"}, 1, "\"Klingon\" is no language"},
        {{"origin: English"}, 1, "\"origin\" is no header key"},
        {{"source:"}, 1, "has no value"},
        {{"source: Spanish", "target: Spanish", "description: X", "a\tNoun\t\tb"},
         4,
         "the same language"},
        {WithHeader({}), 0, "no entry"},
        {WithHeader({"cat\tNoun\t\tgato", "target: French"}), 5, "the line has 1 fields"},
        {WithHeader({"cat\tNoun\tgato"}), 4, "the line has 3 fields"},
        {WithHeader({"cat\tNoun\t\tgato\t\t\t\tmore"}), 4, "the line has 8 fields"},
        {WithHeader({"\tNoun\t\tgato"}), 4, "the headword is empty"},
        {WithHeader({"cat \tNoun\t\tgato"}), 4, "blanks at an end"},
        {WithHeader({"cat\tNuon\t\tgato"}), 4, "\"Nuon\" is no part of speech"},
        {WithHeader({"cat\tUnk.\t\tgato"}), 4, "\"Unk.\" is no part of speech"},
        {WithHeader({"cat\tNoun\t0\tgato"}), 4, "the tag \"0\""},
        {WithHeader({"cat\tNoun\t256\tgato"}), 4, "the tag \"256\""},
        {WithHeader({"cat\tNoun\t-1\tgato"}), 4, "the tag \"-1\""},
        {WithHeader({"cat\tNoun\t\t "}), 4, "the translation is empty"},
        {WithHeader({"cat\tNoun\t\tgato\tFeminine"}), 4, "\"Feminine\" is not \"+\""},
        {WithHeader({"cat\tNoun\t\tgato\t+Masculine Feminine"}), 4, "\"Feminine\""},
        {WithHeader({"cat\tNoun\t\tgato\t+"}), 4, "the specification \"+\""},
        {WithHeader({"cat\tNoun\t\tgato\t+Gender="}), 4, "\"+Gender=\""},
        {WithHeader({"cat\tNoun\t\tgato\t+Fem-inine"}), 4, "\"+Fem-inine\""},
    };
    for (const Case& c : cases) {
        DictionarySource source;
        DictionarySourceError error;
        EXPECT_FALSE(ParseDictionarySource(c.lines, source, error)) << c.message;
        EXPECT_EQ(error.line, c.line) << c.message;
        // Each case gives only a part of the message, so the wording around it may change, while
        // the line must match exactly.
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
}

TEST(DictionarySourceTest, FindsTheHeadOfATranslation) {
    // The head is the word that "*" follows, wherever it stands: "caballo de* carreras" gives
    // "de". Without a mark the whole text is the head, and a translation that starts with "@" has
    // none.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"gato", "gato"},
        {"oficina* de correos", "oficina"},
        {"tener* en cuenta", "tener"},
        {"de* pronto", "de"},
        {"caballo de* carreras", "de"},
        {"muy bien", "muy bien"},
        {"@cat", ""},
        {"", ""},
    };
    for (const auto& [translation, head] : cases) {
        EXPECT_EQ(TranslationHead(translation), head) << translation;
    }
}

} // namespace
