#include "server/text_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "server/tests/recording_engine.h"
#include "surface/sentence_split.h"

namespace {

// An engine that translates a text into its capitals (letters a to z) and
// keeps the texts it was handed; "etc." is its one abbreviation.
class CapitalsEngine : public RecordingEngine {
public:
    CWideString Translate(std::int32_t, const CWideString& text) override {
        std::u16string translation(text.GetData(), text.GetLength());
        texts.push_back(translation);
        for (char16_t& c : translation) {
            c = c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c;
        }
        return CWideString(translation.c_str());
    }

    std::vector<std::u16string> texts;
};

std::u16string Translated(CapitalsEngine& engine, const std::u16string& text) {
    const CWideString translation = TranslateTextBySentence(engine, 1, CWideString(text.c_str()));
    return std::u16string(translation.GetData(), translation.GetLength());
}

TEST(TranslateTextBySentence, HandsTheEngineOneSentenceAtATime) {
    const struct {
        std::u16string text;
        std::vector<std::u16string> sentences;
        std::u16string translation;
    } cases[] = {
        {u"", {u""}, u""},
        {u"  \n ", {u"  \n "}, u"  \n "},
        {u" The cat sleeps. ", {u" The cat sleeps. "}, u" THE CAT SLEEPS. "},
        {u" One.  Two!\nThree? four",
         {u"One.", u"Two!", u"Three?", u"four"},
         u"ONE. TWO! THREE? FOUR"},
        {u"He came etc. and left. Yes.",
         {u"He came etc. and left.", u"Yes."},
         u"HE CAME ETC. AND LEFT. YES."},
        {u"He said \"Go.\" (Then.) Fine",
         {u"He said \"Go.\"", u"(Then.)", u"Fine"},
         u"HE SAID \"GO.\" (THEN.) FINE"},
        // A piece that takes no blank before it keeps none at the seam.
        {u"Stop. , then go. ... Or not.",
         {u"Stop.", u", then go.", u"... Or not."},
         u"STOP., THEN GO.... OR NOT."},
        // The sentences end where the engine reads a full stop (a character
        // above 255 is one), but the engine gets the text as it came.
        {u"Tea\u4e00 caf\u00e9. Next.",
         {u"Tea\u4e00", u"caf\u00e9.", u"Next."},
         u"TEA\u4e00 CAF\u00e9. NEXT."},
    };
    for (const auto& c : cases) {
        CapitalsEngine engine;
        EXPECT_EQ(Translated(engine, c.text), c.translation);
        EXPECT_EQ(engine.texts, c.sentences);
    }
}

TEST(TranslateTextBySentence, AnEmptyTranslationAddsNoBlank) {
    class SilentEngine : public CapitalsEngine {
        CWideString Translate(std::int32_t session, const CWideString& text) override {
            const CWideString translation = CapitalsEngine::Translate(session, text);
            return text == CWideString("Two.") ? CWideString() : translation;
        }
    };
    SilentEngine engine;
    EXPECT_EQ(Translated(engine, u"One. Two. Three."), u"ONE. THREE.");
    EXPECT_EQ(engine.texts.size(), 3u);
}

// A long text of short sentences costs one engine call a sentence, each
// with no more than its sentence: the work grows with the text. Handed to
// the engine whole, 256 KB would take it hours.
TEST(TranslateTextBySentence, ALongTextGoesToTheEngineInSentences) {
    const std::u16string sentence = u"The cat sleeps.";
    std::u16string text;
    std::u16string expected;
    std::size_t count = 0;
    for (; text.size() < 256 * 1024; ++count) {
        text += (count == 0 ? u"" : u" ") + sentence;
        expected += (count == 0 ? u"" : u" ") + std::u16string(u"THE CAT SLEEPS.");
    }
    CapitalsEngine engine;
    EXPECT_EQ(Translated(engine, text), expected);
    ASSERT_EQ(engine.texts.size(), count);
    EXPECT_TRUE(std::all_of(engine.texts.begin(), engine.texts.end(),
                            [&](const std::u16string& handed) { return handed == sentence; }));
}

// A text without a sentence mark reaches the engine in runs of at most
// kMaxSentenceTokens words.
TEST(TranslateTextBySentence, ALongTextWithoutMarksGoesToTheEngineInBoundedRuns) {
    std::u16string text = u"cat";
    std::u16string expected = u"CAT";
    while (text.size() < 256 * 1024) {
        text += u" cat";
        expected += u" CAT";
    }
    CapitalsEngine engine;
    EXPECT_EQ(Translated(engine, text), expected);
    const std::size_t words = (text.size() + 1) / 4;
    EXPECT_EQ(engine.texts.size(), (words + kMaxSentenceTokens - 1) / kMaxSentenceTokens);
    for (const std::u16string& handed : engine.texts) {
        EXPECT_LE((handed.size() + 1) / 4, kMaxSentenceTokens);
    }
}

} // namespace
