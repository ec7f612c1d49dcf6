// The phrase book over small phrase files: which sentences it answers,
// in which language, and what a malformed group leaves out.
#include <gtest/gtest.h>

#include <string>

#include "converse/phrase_book.h"
#include "core/file_area.h"
#include "platform/tests/temp_directory.h"

namespace {

constexpr std::int32_t kEnglish = 9;
constexpr std::int32_t kSpanish = 10;
constexpr std::int32_t kFrench = 12;
constexpr std::int32_t kGerman = 7;

// Lines ended by CR LF, as the data tool writes them.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

class PhraseBookTest : public ::testing::Test {
protected:
    PhraseBook Load(const std::string& content) {
        directory_.Write("phrases.dat", content);
        return PhraseBook(AREA_AS_GIVEN, CDynString((directory_ / "phrases.dat").c_str()));
    }

    TempDirectory directory_;
};

const std::string kFixture = Lines({
    "E:Stray line before any group",
    "GROUP",
    "E:Good morning|Good day",
    "S:Buenos d\xED"
    "as",
    "G:Guten Morgen",
    "",
    "GROUP",
    "E:Hello|Hi",
    "S:Hola",
    "F:Bonjour",
    "GROUP",
    "e:Goodbye",
    "s:Adi\xF3s",
    "f:Au revoir",
    "",
    "GROUP",
    "E:Please",
    "X:a note",
    "F:S'il vous pla\xEEt",
    "GROUP",
    "E:Thank you",
    "X:one|two",
    "F:Merci",
    "S:Gracias",
});

TEST_F(PhraseBookTest, AnswersEitherEnglishVariantWhateverItsFirstLetterAndEndingBlanks) {
    const PhraseBook book = Load(kFixture);
    ASSERT_TRUE(book.IsLoaded());
    for (const char* sentence :
         {"Good morning", "good morning", "Good day", "good day", "Good morning  "}) {
        EXPECT_EQ(book.Answer(sentence, kEnglish, kSpanish), "Buenos d\xED"
                                                             "as")
            << sentence;
    }
    EXPECT_EQ(book.Answer("Buenos d\xED"
                          "as",
                          kSpanish, kEnglish),
              "Good morning");
    EXPECT_EQ(book.Answer("buenos d\xED"
                          "as ",
                          kSpanish, kEnglish),
              "Good morning");
    EXPECT_EQ(book.Answer("Good morning", kEnglish, kGerman), "Guten Morgen");
    EXPECT_EQ(book.Answer("Hi", kEnglish, kFrench), "Bonjour");
    // Languages are compared by their primary identifier.
    EXPECT_EQ(book.Answer("Hi", 0x0409, 0x040C), "Bonjour");
}

TEST_F(PhraseBookTest, AnswersNothingOutsideTheEnglishPairsOrWithoutALineInTheAnswerLanguage) {
    const PhraseBook book = Load(kFixture);
    EXPECT_EQ(book.Answer("Good morning", kEnglish, kFrench), "");
    EXPECT_EQ(book.Answer("Hola", kSpanish, kFrench), "");
    EXPECT_EQ(book.Answer("Hello", kEnglish, kEnglish), "");
    EXPECT_EQ(book.Answer("Hello", kEnglish, 25), "");
    EXPECT_EQ(book.Answer("Good evening", kEnglish, kSpanish), "");
    EXPECT_EQ(book.Answer("", kEnglish, kSpanish), "");
    EXPECT_EQ(book.Answer("Stray line before any group", kEnglish, kSpanish), "");
}

TEST_F(PhraseBookTest, LowerCaseTagsCountAndUnknownTagsSkipALineOrEndTheGroup) {
    const PhraseBook book = Load(kFixture);
    EXPECT_EQ(book.Answer("Goodbye", kEnglish, kSpanish), "Adi\xF3s");
    EXPECT_EQ(book.Answer("Au revoir", kFrench, kEnglish), "Goodbye");
    // Without '|' only the unknown line is skipped.
    EXPECT_EQ(book.Answer("S'il vous pla\xEEt", kFrench, kEnglish), "Please");
    // With '|' the rest of the group is not indexed, but still answers.
    EXPECT_EQ(book.Answer("Merci", kFrench, kEnglish), "");
    EXPECT_EQ(book.Answer("Gracias", kSpanish, kEnglish), "");
    EXPECT_EQ(book.Answer("Thank you", kEnglish, kFrench), "Merci");
}

TEST_F(PhraseBookTest, TextsAreComparedAfterBucketAndHash) {
    // "Jello" shares bucket and hash with "Hello"; "Helpl" and "Hello"
    // share them too (3 x 4 more at one place, 4 x 3 less at the next).
    ASSERT_EQ(PhraseHash("Helpl"), PhraseHash("Hello"));
    ASSERT_EQ(PhraseBucket("Helpl"), PhraseBucket("Hello"));
    const PhraseBook book =
        Load(Lines({"GROUP", "E:Hello", "S:Hola", "", "GROUP", "E:Helpl", "S:Otra", ""}));
    EXPECT_EQ(book.Answer("Jello", kEnglish, kSpanish), "");
    EXPECT_EQ(book.Answer("Hello", kEnglish, kSpanish), "Hola");
    EXPECT_EQ(book.Answer("Helpl", kEnglish, kSpanish), "Otra");
}

TEST_F(PhraseBookTest, ReadsLineFeedEndingsAndClosesTheFileAfterLoading) {
    const PhraseBook book = Load("GROUP\nE:Yes\nS:S\xED\n");
    EXPECT_EQ(book.Answer("Yes", kEnglish, kSpanish), "S\xED");
    // The file is not held: it can go while the book answers.
    std::filesystem::remove(directory_ / "phrases.dat");
    EXPECT_EQ(book.Answer("yes", kEnglish, kSpanish), "S\xED");
}

TEST_F(PhraseBookTest, AMissingFileAnswersNothing) {
    const PhraseBook book(AREA_AS_GIVEN, CDynString((directory_ / "none.dat").c_str()));
    EXPECT_FALSE(book.IsLoaded());
    EXPECT_EQ(book.Answer("Hello", kEnglish, kSpanish), "");
}

} // namespace
