// The phrase book the build puts in the run directory: common English
// phrases answered in each other language, and answered back.
#include <gtest/gtest.h>

#include <string>

#include "converse/phrase_book.h"
#include "core/file_area.h"

namespace {

// Given as the source or the target number of Answer, so one constant serves both directions.
constexpr std::int32_t kEnglish = 9;

TEST(ShippedPhrasesTest, CommonPhrasesGoToEveryLanguageAndBack) {
    const PhraseBook book(AREA_AS_GIVEN, CDynString(LV_RUN_DIR "/phrases.dat"));
    // Stops here when the book did not load; otherwise all 60 phrase and language pairs below
    // would fail and hide the cause.
    ASSERT_TRUE(book.IsLoaded());
    const char* const phrases[] = {
        "Good morning.", "Thank you.",       "Where is the station?",  "Goodbye.",
        "Please.",       "Excuse me.",       "How much does it cost?", "I don't understand.",
        "Yes.",          "What time is it?", "Do you speak English?",  "The bill, please.",
    };
    for (const std::int32_t language : {10, 12, 16, 7, 22}) {
        for (const char* phrase : phrases) {
            const std::string answer = book.Answer(phrase, kEnglish, language);
            EXPECT_FALSE(answer.empty()) << phrase << " to " << language;
            // The way back must restore the exact text, so no two of these phrases may share one
            // answer in a language.
            EXPECT_EQ(book.Answer(answer, language, kEnglish), phrase) << answer;
        }
    }
}

TEST(ShippedPhrasesTest, TypedFormsWithoutPunctuationOrCapitalAreUnderstood) {
    const PhraseBook book(AREA_AS_GIVEN, CDynString(LV_RUN_DIR "/phrases.dat"));
    // The literal is split after \xED because a hex escape takes every hex digit that follows, and
    // the "a" of "as" is one.
    EXPECT_EQ(book.Answer("good morning", kEnglish, 10), "Buenos d\xED"
                                                         "as.");
    EXPECT_EQ(book.Answer("where is the station", kEnglish, 7), "Wo ist der Bahnhof?");
    // No split is needed here: an "n" or a space follows each escape, and neither is a hex digit.
    EXPECT_EQ(book.Answer("D\xF3nde est\xE1 la estaci\xF3n?", 10, kEnglish),
              "Where is the station?");
    EXPECT_EQ(book.Answer("merci beaucoup", 12, kEnglish), "Thank you very much.");
    EXPECT_EQ(book.Answer("Obrigada.", 22, kEnglish), "Thank you.");
}

} // namespace
