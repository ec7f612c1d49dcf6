#include "server/text_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "server/tests/recording_engine.h"
#include "surface/sentence_split.h"

namespace {

// An engine that translates a text into its capitals (letters a to z),
// keeps the texts it was handed, each character one byte of the engine's
// text, and answers "\x85" (Windows-1252 "…") for "...". "etc." is its one
// abbreviation; a text holding "~" it answers with nothing and error 11.
// Its unfound-word marker is `marker`: with "[]", the stand-in of a
// character that Windows-1252 lacks comes back marked as unfound.
class CapitalsEngine : public RecordingEngine {
public:
    CWideString GetOptionValueName(std::int32_t, std::int32_t) override {
        return CWideString(marker.c_str());
    }
    CWideString Translate(std::int32_t, const CWideString& text) override {
        std::u16string translation(text.GetData(), text.GetLength());
        texts.push_back(translation);
        if (translation.find(u'~') != std::u16string::npos) {
            lastError = 11;
            return CWideString();
        }
        for (char16_t& c : translation) {
            c = c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c;
        }
        if (translation == u"...") {
            translation = u"\x85";
        }
        const std::size_t standIn = translation.find(u'\x81');
        if (marker == "[]" && standIn != std::u16string::npos) {
            translation.replace(standIn, 1, u"[\x81]");
        }
        return CWideString(translation.c_str());
    }

    std::string marker = "None";
    std::vector<std::u16string> texts;
};

std::u16string Translated(CapitalsEngine& engine, const std::u16string& text) {
    const CWideString translation = TranslateClientText(engine, 1, CWideString(text.c_str()));
    return std::u16string(translation.GetData(), translation.GetLength());
}

// The sentences reach the engine one at a time; what stands between them
// (blanks, line ends, characters the engine's text lacks) comes back as it
// stood, as lvtrans keeps it.
TEST(TranslateClientText, HandsTheEngineOneSentenceAtATime) {
    const struct {
        std::u16string text;
        std::vector<std::u16string> sentences;
        std::u16string translation;
    } cases[] = {
        {u"", {}, u""},
        {u"  \n ", {}, u"  \n "},
        {u" The cat sleeps. ", {u"The cat sleeps."}, u" THE CAT SLEEPS. "},
        {u" One.  Two!\r\nThree? four",
         {u"One.", u"Two!", u"Three?", u"four"},
         u" ONE.  TWO!\r\nTHREE? FOUR"},
        {u"He came etc. and left. Yes.",
         {u"He came etc. and left.", u"Yes."},
         u"HE CAME ETC. AND LEFT. YES."},
        {u"He said \"Go.\" (Then.) Fine",
         {u"He said \"Go.\"", u"(Then.)", u"Fine"},
         u"HE SAID \"GO.\" (THEN.) FINE"},
        {u"Stop. , then go.", {u"Stop.", u", then go."}, u"STOP. , THEN GO."},
        // A sentence the engine answers with nothing stays as it was.
        {u"One. ~Two. Three.", {u"One.", u"~Two.", u"Three."}, u"ONE. ~Two. THREE."},
    };
    for (const auto& c : cases) {
        CapitalsEngine engine;
        EXPECT_EQ(Translated(engine, c.text), c.translation);
        EXPECT_EQ(engine.texts, c.sentences);
    }
}

// The characters that Windows-1252 has reach the engine as its bytes and
// come back as themselves; a run of those it lacks reaches it as one
// stand-in and comes back in its place, with the unfound-word marker the
// engine put around it taken off.
TEST(TranslateClientText, KeepsEveryCharacter) {
    const struct {
        std::u16string text;
        std::u16string handed;
        std::u16string translation;
        const char* marker;
    } cases[] = {
        {u"caf\u00e9 \u20ac \u201cok\u201d", u"caf\u00e9 \x80 \x93ok\x94",
         u"CAF\u00e9 \u20ac \u201cOK\u201d", "None"},
        {u"...", u"...", u"\u2026", "None"},
        {u"The \u2192\U0001F408 cat.", u"The \x81 cat.", u"THE \u2192\U0001F408 CAT.", "None"},
        {u"a\u4e00b.", u"a \x81 b.", u"A\u4e00B.", "None"},
        {u"x \u2192 y", u"x \x81 y", u"X \u2192 Y", "[]"},
        // The control characters of the bytes Windows-1252 leaves undefined
        // are characters it lacks.
        {u"a \u0081 b", u"a \x81 b", u"A \u0081 B", "None"},
    };
    for (const auto& c : cases) {
        CapitalsEngine engine;
        engine.marker = c.marker;
        EXPECT_EQ(Translated(engine, c.text), c.translation);
        EXPECT_EQ(engine.texts, std::vector<std::u16string>{c.handed});
    }
}

// A sentence that fails leaves its error for the client's Error, and the
// others are translated all the same.
TEST(TranslateClientText, LeavesASentencesErrorForTheClient) {
    CapitalsEngine engine;
    EXPECT_EQ(Translated(engine, u"~One. Two."), u"~One. TWO.");
    EXPECT_EQ(engine.Error(1), 11);
}

// A long text of short sentences costs one engine call a sentence, each
// with no more than its sentence: the work grows with the text. Handed to
// the engine whole, 256 KB would take it hours.
TEST(TranslateClientText, ALongTextGoesToTheEngineInSentences) {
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
TEST(TranslateClientText, ALongTextWithoutMarksGoesToTheEngineInBoundedRuns) {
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
